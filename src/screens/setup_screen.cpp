/*
 * Draws the two equipment screens and carries out what the player does on the first of them. Both
 * stamp their entry time on an agreed screenPhase, then let the elapsed time bring in the rows,
 * and use further phases to play each sound once. The chosen-mission screen then hands the row
 * under the cursor to toggleEquipment, which moves item points and energy rates, while its last
 * row launches or goes back to the map. The first screen takes no menu action and launches when
 * its time is up. Both share setupSlideOffset, which each way out has to wind back to
 * SETUP_SLIDE_START.
 */
#include "screens/setup_screen.h"

#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "field/chip_theme.h"
#include "field/flower_petals.h"
#include "field/scene_blitters.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/kaizyou_kichi.h"
#include "player/ufos.h"
#include "screens/campaign_links.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

uint32_t setupEntryTime = 0;
uint32_t firstSetupEntryTime = 0;
int32_t setupSlideOffset = SETUP_SLIDE_START;

const char* const firstSetupMissileName = "HANAMIZU MISSILE";

enum { ROW_X0 = 150, ROW_Y0 = 96, ROW_Y1 = 108, ROW_STEP = 24 };

struct SetupRowLayout {
  int16_t nameX;   // N
  int16_t frameX;  // F
  int16_t rule;    // U: underscores before the cost frame
  int16_t valueX;  // V
};
// The columns depend on each other: valueX is frameX plus 6 pixels for each underscore and for the
// 10 characters of "COST:ITEM_". For the first row that is 0 + 6 * (46 + 10) = 336. Change rule or
// frameX and valueX has to follow, or the numbers leave their gaps.
static const SetupRowLayout rowLayout[EQUIPMENT_SLOT_COUNT] = {
    {330, 0, 46, 336},  {186, 6, 41, 312}, {222, 60, 28, 288}, {246, 12, 32, 264},
    {246, 18, 27, 240}, {150, 6, 25, 216}, {90, 54, 14, 198},  {90, 54, 9, 168},
};

// These are used as format strings with one double passed along, so a text may hold at most one
// floating-point conversion, and a literal percent sign would have to be doubled. Texts without a
// conversion ignore the argument.
static const char* const slotDescriptions[EQUIPMENT_SLOT_COUNT] = {
    "SEAT WO KAKUTYOU SHI ZYOSYU WO TOUZYOU SASERU",
    "TEKI MISSILE WO GEIGEKI SURU TOKUSYU AUTO MISSILE. ENERGY COST %.3f/1PATSU",
    "LOW COST NA 2 RENSYA BOMB",
    "OMONI TEKI NO KOTAI ZYOUHOU WO HYOUZI SURU SOUCHI",
    "AREA & MAP NI KANSURU ZYOUHOU WO HYOUZI SASERU",
    "KOUHOU NI SHOT WO HASSYA SURU, ENERGY COST %.3f/1PATSU",
    "ZIKI ZENTAI NO KIDOU SEINOU WO POWER UP SASERU SUPER ENGINE",
    "TEKI WO TSUIBI SURU AUTO LASER, KIRAI NI KOUKA DAI, KEHAI DE ATERU. ENERGY COST %.3f/1PATSU",
};
static const double slotShotCost[EQUIPMENT_SLOT_COUNT] = {0, 0.586, 0, 0, 0, 0.631, 0, 1.331};

// Cut to length by the precision in each format, so it must be at least as long as the largest
// rule, 46. The header and total lines need 77 and 70 and therefore join two copies.
#define UNDERSCORES "__________________________________________________"

static void (*const setupPages[EQUIPMENT_SLOT_COUNT])(float, float) = {
    drawSetUpA1, drawSetUpA2, drawSetUpA3, drawSetUpA4, drawSetUpA5, drawSetUpA6, drawSetUpA7, drawSetUpA8,
};

static int itemCostOf(int slot) { return int(slotItemCost[slot]); }
// The half is added before "%.f" rounds, so the shown figure leans upward: 1.2 becomes 1.7 and
// prints as 2. The total line prints the plain rates, so it need not equal the sum of the shown
// figures.
static float shownEnergyOf(int slot) { return slotEnergyCost[slot] + 0.5f; }
static float rowNameX(int k) { return float(ROW_X0 + rowLayout[k].nameX); }
static float rowNameY(int k) { return float(ROW_Y0 + ROW_STEP * k); }
static float rowFrameX(int k) { return float(ROW_X0 + rowLayout[k].frameX); }
static float rowValueX(int k) { return float(ROW_X0 + rowLayout[k].valueX); }
static float rowLowerY(int k) { return float(ROW_Y1 + ROW_STEP * k); }
static float rowMarkX(int k) { return float(ROW_X0 + 414 - ROW_STEP * k); }

static void drawFilledCostFrame(int k) {
  drawTextB6(screenSurface, rowFrameX(k), rowLowerY(k), "%.*sCOST:ITEM_%d, ENERGY_%.fML/SEC", rowLayout[k].rule,
             UNDERSCORES, itemCostOf(k), shownEnergyOf(k));
}

static void drawEmptyCostFrame(int k, const char* filler) {
  drawTextB6(screenSurface, rowFrameX(k), rowLowerY(k), "%.*sCOST:ITEM_%s, ENERGY_%sML/SEC", rowLayout[k].rule,
             UNDERSCORES, filler, filler);
}

static void drawSetupHeader() {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, 12, 12, "%s", menuBarText("SETUP", bar));
  drawTextA12(screenSurface, 564, 42, "%2d", itemPoints);
  drawTextA6(screenSurface, 12, 48, "%.77sEQUIPMENT ITEM", UNDERSCORES UNDERSCORES);
  drawTextB6(screenSurface, 12, 66, "MAX ENERGY");
  drawTextB12(screenSurface, 78, 60, "%.f", playerMaxEnergy);
}

static void drawTotalCost(float totalCost) {
  drawTextA6(screenSurface, 12, 318, "%.70sTOTAL ENERGY COST/SEC", UNDERSCORES UNDERSCORES);
  drawTextA12(screenSurface, 564, 318, "%2.0f", totalCost);
}

// Draws first and steps afterwards, so the panel appears at 375, 300, 225, 150, 75 and then rests
// at 0. The test is for exactly 0, so the start must stay a multiple of the step or the panel
// would slide past its place.
static void drawPanel() {
  drawTitleA();
  drawResultA(0, float(setupSlideOffset));
  if (setupSlideOffset != 0) setupSlideOffset -= SETUP_SLIDE_STEP;
}

static void drawTechnologies() {
  if (unmoPower > 0) drawTextA6(screenSurface, 12, 78, "UFO POWER:");
  bool quickTurn = isUnmoOwned(unmoMi), sutekiShield = isUnmoOwned(unmoKika), kantsuuBullet = isUnmoOwned(unmoIwa);
  if (quickTurn || sutekiShield || kantsuuBullet) {
    drawTextB6(screenSurface, 12, 84, "UTYUU NO TECHNOLOGY:");
    int32_t frame = unmoMi.anim;
    if (quickTurn) {
      drawUnmoMiSprite(frame, 18, 90);
      drawTextB6(screenSurface, 42, 90, "ADD");
      drawTextB6(screenSurface, 18, 114, "1.QUICK TURN");
    }
    if (sutekiShield) {
      drawUnmoKikaSprite(frame, 60, 90);
      drawTextB6(screenSurface, 84, 90, "ADD");
      drawTextB6(screenSurface, 18, 120, "2.SUTEKI SHIELD");
    }
    if (kantsuuBullet) {
      drawUnmoIwaSprite(frame, 102, 90);
      drawTextB6(screenSurface, 126, 90, "ADD");
      drawTextB6(screenSurface, 18, 126, "3.KANTSUU BULLET");
    }
  }
  // One counter drives the UFO and KODAIZIN sprites alike, running 0 to 32. It advances even when
  // no UFO is owned, since the sprites below still need it, and those are drawn one count ahead of
  // the ones above.
  unmoMi.anim = unmoMi.anim < 32 ? unmoMi.anim + 1 : 0;

  if (kodaiTechCount > 0) {
    drawTextB6(screenSurface, 12, 138, "KODAI NO TECHNOLOGY:");
    for (int i = 0; i < kodaizinAllyCount; ++i) {
      drawKodaizinSprite(unmoMi.anim, float(18 + 42 * i), 144);
      drawTextB6(screenSurface, float(42 + 42 * i), 144, "ADD");
    }
    if (techTebureShot >= 1) drawTextB6(screenSurface, 18, 168, "1.TEBURE SHOT");
    if (techHomingBomb >= 1) drawTextB6(screenSurface, 18, 174, "2.HOMING BOMB");
    if (techCustomEngine >= 1) drawTextB6(screenSurface, 18, 180, "3.CUSTOM ENGINE");
    if (techTedareShot >= 1) drawTextB6(screenSurface, 18, 186, "4.TEDARE SHOT");
  }

  if (kaizyouKichiFighterAttackLevel > 0 || kaizyouKichiShipAttackLevel > 0 || kaizyouKichiEnergyRegen > 0 ||
      kaizyouKichiShieldRegen > 0) {
    drawTextA6(screenSurface, 12, 282, "KAIZYOU KICHI POWER:");
    drawKaizyouKichiSprite(12, 288);
    if (kaizyouKichiFighterAttackLevel > 0)
      drawTextB6(screenSurface, 36, 288, "ATTACK TO THE FIGHTER +%d", kaizyouKichiFighterAttackLevel);
    if (kaizyouKichiShipAttackLevel > 0)
      drawTextB6(screenSurface, 36, 294, "ATTACK TO THE SHIP    +%d", kaizyouKichiShipAttackLevel);
    if (kaizyouKichiEnergyRegen > 0)
      drawTextB6(screenSurface, 36, 300, "ENEGRY KAIFUKU SPEED  +%1.f", kaizyouKichiEnergyRegen * 16);
    if (kaizyouKichiShieldRegen > 0)
      drawTextB6(screenSurface, 36, 306, "SHIELD KAIFUKU SPEED  +%1.f", kaizyouKichiShieldRegen * 16);
  }
}

static void leaveForMissionMap() {
  menuCursor = 0;
  menuLastDirection = 0;
  screenPhase = SCREEN_PHASE_REVEAL_RESTART;
  setupSlideOffset = SETUP_SLIDE_START;
  screenState = SCREEN_MISSION_MAP;
}

static void launchChosenMission() {
  prepareNextMission();
  platformHaltMusic();
  playVoice(VOICE_ARE_YOU_READY, 0, 0);
  // The voice has to be started before this wait and the channels halted after it, or the line
  // would not get its 1500 ms.
  platformDelay(LAUNCH_PAUSE_MS);  // the whole program waits
  platformHaltChannel(-1);
  menuCursor = 0;
  screenPhase = SCREEN_PHASE_ENTRY;
  setupSlideOffset = SETUP_SLIDE_START;
  screenState = SCREEN_MISSION;
  setMissionParameters();
  startMissionMusicAndWeather();
}

// Keeps fitted, chosen and setupOk in step, and moves the same cost between itemPoints and the
// used total. With 5 points and a cost of 3, confirm leaves 2 and cancel brings back 5; a cost
// equal to the points left still fits. Confirm on a slot already chosen does nothing.
void toggleEquipment(uint8_t slot) {
  if (slot >= EQUIPMENT_SLOT_COUNT) return;
  EquipmentSlot& s = equipmentSlots[slot];
  int cost = itemCostOf(slot);
  if (menuAction == MENU_ACTION_CONFIRM && s.chosen == 0) {
    if (itemPoints >= cost) {
      energyRates.equipment += slotEnergyCost[slot];
      s.fitted = 1;
      s.chosen = 1;
      s.setupOk = 1;
      itemPoints -= cost;
      runTotals.usedItemPoints = uint8_t(runTotals.usedItemPoints + cost);
    } else {
      playSwitch(SWITCH_CANCEL, 0, 1);
    }
  } else if (menuAction == MENU_ACTION_CANCEL && s.chosen != 0) {
    energyRates.equipment -= slotEnergyCost[slot];
    s.fitted = 0;
    s.chosen = 0;
    s.setupOk = 0;
    itemPoints += cost;
    runTotals.usedItemPoints = uint8_t(runTotals.usedItemPoints - cost);
  } else if (menuAction == MENU_ACTION_CANCEL) {
    setupSlideOffset = SETUP_SLIDE_START;
    menuCursor = 0;
    screenPhase = SCREEN_PHASE_REVEAL_RESTART;
    screenState = SCREEN_MISSION_MAP;
  }
}

void runSetupScreen() {
  if (screenPhase == SCREEN_PHASE_MAP_SHOWN) {
    setupEntryTime = nowMs;
    screenPhase = SCREEN_PHASE_SETUP_ROWS_IN;
  }
  uint32_t elapsed = nowMs - setupEntryTime;
  drawPanel();

  if (elapsed > SETUP_PAGES_FROM_MS && menuCursor >= 0 && menuCursor < EQUIPMENT_SLOT_COUNT) {
    if (equipmentSlots[menuCursor].owned) setupPages[menuCursor](0, 0);
    else skipUnownedSetupRow();
  }

  drawMenuBackdrop();
  // Read before the rows handle their action, so a change made below reaches the total and the
  // item points on the next frame.
  float totalCost = energyRates.flight + energyRates.equipment;
  drawSetupHeader();
  drawTechnologies();
  drawTotalCost(totalCost);

  if (elapsed < SETUP_ROWS_IN_MS) {
    for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) {
      // Row 0 appears at 150 ms and row 7 at 1200, so all eight stand together for the last 150
      // ms. The return below keeps the cursor and the actions out of this stage.
      if (elapsed < uint32_t(150 * (k + 1))) continue;
      drawTextB12(screenSurface, rowNameX(k), rowNameY(k), "%s", slotNames[k]);
      drawFilledCostFrame(k);
    }
    if (elapsed >= SETUP_CURSOR_HOME_MS) {
      menuCursor = 0;
      menuLastDirection = 0;
    }
    return;
  }

  drawTextB12(screenSurface, 324, 342, "HASSHIN TO NEXT AREA ?");
  if (screenPhase == SCREEN_PHASE_SETUP_ROWS_IN) {
    playSwitch(SWITCH_CONFIRM, 0, -1);
    screenPhase = SCREEN_PHASE_SETUP_READY;
  }
  for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) drawEmptyCostFrame(k, " ");
  handleSetupCursorInput();
  for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) {
    const EquipmentSlot& slot = equipmentSlots[k];
    if (!slot.owned) {
      drawTextB6(screenSurface, rowValueX(k), rowLowerY(k), "-         -");
      continue;
    }
    if (menuCursor != k) {
      drawTextB12(screenSurface, rowNameX(k), rowNameY(k), "%s", slotNames[k]);
      // The nine blanks step over ", ENERGY_" in the frame drawn earlier, which lines up for an
      // item cost of one digit.
      drawTextB6(screenSurface, rowValueX(k), rowLowerY(k), "%d         %.f", itemCostOf(k), shownEnergyOf(k));
    } else {
      drawTextA12(screenSurface, rowNameX(k), rowNameY(k), "%s", slotNames[k]);
      drawTextA6(screenSurface, rowValueX(k), rowLowerY(k), "%d         %.f", itemCostOf(k), shownEnergyOf(k));
      drawTextB6(screenSurface, 12, 330, slotDescriptions[k], slotShotCost[k]);
      // At most one row acts per frame: the only cursor change in this call sets it to 0, and the
      // rows still to come have higher numbers.
      toggleEquipment(uint8_t(k));
    }
    // Read through the reference after the toggle, so the mark already shows this frame's change.
    if (slot.setupOk == 1) drawTextA12(screenSurface, rowMarkX(k), rowNameY(k), "OK");
    else drawTextB12(screenSurface, rowMarkX(k), rowNameY(k), "NG");
  }

  if (menuCursor == SETUP_LAUNCH_ROW) {
    drawTextA12(screenSurface, 324, 342, "HASSHIN TO NEXT AREA ?");
    if (menuAction == MENU_ACTION_CONFIRM) launchChosenMission();
    else if (menuAction == MENU_ACTION_CANCEL) leaveForMissionMap();
  }
}

void runFirstSetupScreen() {
  if (screenPhase == FIRST_SETUP_PHASE_ENTRY) {
    firstSetupEntryTime = nowMs;
    playMusic(MUSIC_SETUP, -1);
    screenPhase = FIRST_SETUP_PHASE_NAMES;
  }
  uint32_t elapsed = nowMs - firstSetupEntryTime;
  drawPanel();
  drawMenuBackdrop();
  drawSetupHeader();
  drawTotalCost(energyRates.flight);

  if (elapsed < FIRST_SETUP_NAMES_UNTIL_MS) {
    for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) {
      if (elapsed < uint32_t(200 * (k + 1))) continue;
      const char* name = k == SLOT_HANAGATA_MISSILE ? firstSetupMissileName : slotNames[k];
      drawTextB12(screenSurface, rowNameX(k), rowNameY(k), "%s", name);
      drawFilledCostFrame(k);
    }
  } else {
    for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) drawEmptyCostFrame(k, "-");
    if (screenPhase == FIRST_SETUP_PHASE_NAMES) {
      playSwitch(SWITCH_CANCEL, 0, -1);
      screenPhase = FIRST_SETUP_PHASE_COSTS;
    }
  }
  // The stages are separate tests in time order, not alternatives, so a single late frame past
  // 2200 ms still goes through costs and ready before it launches.
  if (elapsed >= FIRST_SETUP_READY_MS) {
    drawTextA12(screenSurface, 432, 342, "LET'S HASSHIN");
    if (screenPhase == FIRST_SETUP_PHASE_COSTS) {
      playSwitch(SWITCH_CONFIRM, 0, -1);
      screenPhase = FIRST_SETUP_PHASE_READY;
    }
  }
  if (elapsed >= FIRST_SETUP_LAUNCH_MS) {
    // Seeded before the weather is started below, so whatever that call rolls comes from this
    // seed.
    gameSrand(unsigned(platformCalendarTime()));  // the one seeding of the run
    platformHaltMusic();
    playVoice(VOICE_ARE_YOU_READY, 0, 0);
    platformDelay(LAUNCH_PAUSE_MS);
    menuCursor = 0;
    screenPhase = SCREEN_PHASE_ENTRY;
    setupSlideOffset = SETUP_SLIDE_START;
    screenState = SCREEN_MISSION;
    startMissionMusicAndWeather();
    // Set last so that it replaces any code the call above leaves here.
    weatherCode = FIRST_MISSION_WEATHER;  // the rolled name stays
  }
}
