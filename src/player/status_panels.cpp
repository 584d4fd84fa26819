/*
 * Draws the text panels from the global state and steps a few values on the way: the mission
 * clock, the blink counter and the position readouts. drawStatusPanels runs it all; the title,
 * input, record and sea-base panels are called every time, while the group in drawLeftPanels
 * depends on panelDamage. The clock advances inside drawRecordPanel, so without that call mission
 * time stands still. The blink counter is stepped last, so all panels of one pass see the same
 * count.
 */
#include "player/status_panels.h"

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/map_drawing.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/text.h"

int32_t panelBlinkCounter = 0;
PointF mapOriginReadout = {};
PointF kaizyouKichiAddressReadout = {};
uint32_t missionClockTickTime = 0;

namespace {

// Low energy and a weak sea-base shield blink: shown on 17 frames of the 33-frame cycle.
bool blinkShown() { return panelBlinkCounter <= 16; }

// Passing null to a %s format is undefined, so a missing text becomes an empty one.
const char* textOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// level is a pointer to a member, so one table of rows serves both devices: input.*row.level reads
// the flag from whichever InputFlags is passed in.
struct InputRow {
  const char* label;
  float x;
  float dy;
  int32_t InputFlags::* level;
};
const InputRow inputRows[] = {
    {"UP      :", 24, 0, &InputFlags::up},       {"DOWN    :", 108, 0, &InputFlags::down},
    {"LEFT    :", 24, 6, &InputFlags::left},     {"RIGHT   :", 108, 6, &InputFlags::right},
    {"BOTTUN 1:", 24, 12, &InputFlags::button1}, {"BOTTUN 2:", 108, 12, &InputFlags::button2},
};

void drawInputBlock(const char* heading, float headingY, float rowY, const InputFlags& input) {
  drawTextB6(screenSurface, 12, headingY, "%s", heading);
  for (const InputRow& row : inputRows) {
    const float y = rowY + row.dy;
    drawTextB6(screenSurface, row.x, y, "%s", row.label);
    if (input.*row.level == 1) drawTextA6(screenSurface, row.x + 54, y, " ON");
    else drawTextB6(screenSurface, row.x + 54, y, "OFF");
  }
}

// The slot names as the panel shortens them, and the KYOUKA level a slot carries.
struct SlotRow {
  const char* name;
  // Points at the live level, so the panel needs no update when it changes; null for a slot
  // without levels. The rows must keep the order of the SLOT_ values, because drawSlotPanel uses
  // one index for both tables.
  const int32_t* level;
};
// clang-format off
const SlotRow slotRows[EQUIPMENT_SLOT_COUNT] = {
    {"ZYOSYU", &zyosyuLevel},           {"HANAGATA MISS", &hanagataMissileLevel}, {"LOVELY BOMB", &lovelyBombLevel},
    {"SCANNER", nullptr},               {"RADAR", nullptr},                       {"OSHIRI SHOT", &oshiriShotLevel},
    {"TSUBAME ENGINE", nullptr},        {"PSYCHO LASER", &psychoLaserLevel},
};
// clang-format on

void stepMissionClock() {
  // One call adds at most one second and the next is measured from this call, so a long gap
  // between calls also counts as a single second.
  if (nowMs - missionClockTickTime >= MISSION_CLOCK_SECOND_MS) {
    missionClock.seconds += 1;
    missionClockTickTime = nowMs;
  }
  if (missionClock.seconds > 59) {
    missionClock.minutes += 1;
    missionClock.seconds = 0;
  }
}

void drawPair(float y, const char* leftFormat, int32_t left, const char* rightFormat, int32_t right) {
  drawTextB6(screenSurface, 432, y, leftFormat, left);
  drawTextB6(screenSurface, 516, y, rightFormat, right);
}

// A figure for display, not the drain itself: it includes lastShot, which fireShotVolley has
// already taken from playerEnergy.
float energyRateSum() {
  float sum = energyRates.flight + energyRates.equipment + energyRates.lastShot + energyRates.lastBomb;
  for (float spare : energyRates.spare) sum += spare;
  return sum;
}

}  // namespace

void drawStatusTitlePanel() {
  drawTextB12(screenSurface, 12, 12, "VELMORANTH");
  drawTextB6(screenSurface, 132, 11, "____________________________________________________________________________");
  drawTextB6(screenSurface, 132, 17, "VERS %.1f", 1.0);
  drawTextB6(screenSurface, 12, 24, "STATUS______________________");
  drawTextB6(screenSurface, 12, 102, "EXPANTION EQUIPMENTS________");
  // The headings go by owned, but drawScannerPanel and drawRadarPanel test fitted, so a device
  // that is unlocked but not fitted shows a heading with nothing under it.
  if (equipmentSlots[SLOT_SCANNER].owned == 1) drawTextB6(screenSurface, 420, 48, "SCANNER INFORMATIONS________");
  if (equipmentSlots[SLOT_RADAR].owned == 1) drawTextB6(screenSurface, 420, 156, "RADAR INFORMATIONS__________");
  drawTextB6(screenSurface, 420, 282, "TARGET______________________");
  // Renewed when framePhase4 is 0 and held in between, so the digits don't change on every frame.
  // The unit is 24 px: an origin of 60 reads 2.50.
  if (framePhase4 == 0) mapOriginReadout = {mapOrigin.x / 24.0f, mapOrigin.y / 24.0f};
  drawTextB6(screenSurface, 438, 360, "X:%7.2f/Y:%6.2f", mapOriginReadout.x, mapOriginReadout.y);
}

// The keyboard block adds 18 to the y it is given: with 298 and 312 the joystick heading is at 298
// and its rows at 304, 310 and 316, and the keyboard heading follows at 330.
void drawInputPanel(float yJoystick, float yKeyboard) {
  drawInputBlock("INPUT JOYSTICK______________", yJoystick, yJoystick + 6, joystickInput);
  drawInputBlock("INPUT KEYBOARD______________", yKeyboard + 18, yKeyboard + 24, keyboardInput);
}

void drawRecordPanel(float y) {
  // The hundredths are not measured; each frame draws a random number from 0 to 98.
  missionClock.hundredths = uint8_t(gameRand() % 99);
  stepMissionClock();
  const float row = y + 6;
  // %2d pads with a blank, so the leading zeros are drawn separately into the blank places.
  // Characters are 6 px wide: after the five of TIME: from 432, the minutes start at 462, the
  // seconds at 480 and the hundredths at 498, and 7 seconds reads 07.
  if (missionClock.minutes == 0) drawTextB6(screenSurface, 462, row, "00");
  else if (missionClock.minutes < 10) drawTextB6(screenSurface, 462, row, "0");
  if (missionClock.seconds <= 9) drawTextB6(screenSurface, 480, row, "0");
  if (missionClock.hundredths <= 9) drawTextB6(screenSurface, 498, row, "0");
  drawTextB6(screenSurface, 420, y, "AREA %c-%d RECORD____________", areaLetter, int(missionNumber));
  drawTextB6(screenSurface, 432, row, "TIME:%2d'%2d'%2d", int(missionClock.minutes), int(missionClock.seconds),
             int(missionClock.hundredths));
  drawTextB6(screenSurface, 522, row, "DAMAGE:%4.f", double(missionDamage));
  drawTextB6(screenSurface, 432, y + 12, "DESTROY:%4d", destroyedCount);
}

void drawEnergyPanel(float y) {
  // The warning level rises with the equipment's drain: at a rate of 1.5 it is 420, and at or
  // below that the energy figures blink. The rate, flash and speed lines below stay steady.
  if (playerEnergy > energyRates.equipment * 100.0f + 270.0f || blinkShown()) {
    drawTextB6(screenSurface, 12, y + 6, "ENERGY:NOW/MAX");
    drawTextA12(screenSurface, 24, y + 12, "%10.3f", double(playerEnergy));
    drawTextB6(screenSurface, 144, y + 12, "/");
    drawTextA6(screenSurface, 150, y + 12, "%5.f", double(playerMaxEnergy));
    drawTextB6(screenSurface, 144, y + 18, "ML/SEC");
  }
  drawTextB6(screenSurface, 12, y + 30, "ENERGY SYOUHI RATE:");
  drawTextA12(screenSurface, 24, y + 36, "%10.3f", double(energyRateSum()));
  drawTextB6(screenSurface, 144, y + 42, "ML/SEC");
  drawTextB6(screenSurface, 12, y + 54, "FLASH:");
  drawTextA12(screenSurface, 12, y + 60, "%2d", flashBombStock);
  drawTextB6(screenSurface, 36, y + 66, "KO");
  drawTextB6(screenSurface, 60, y + 54, "SPEED:");
  drawTextA12(screenSurface, 24, y + 60, "%11.3f", double(playerSpeed));
  drawTextB6(screenSurface, 156, y + 66, "KM/M");
}

void drawSlotPanel(float y) {
  for (int n = 1; n <= EQUIPMENT_SLOT_COUNT; ++n) {
    const SlotRow& slot = slotRows[n - 1];
    const EquipmentSlot& state = equipmentSlots[n - 1];
    // Each slot takes 24 px, so with y at 102 slot 1 is at 108 and slot 8 at 276.
    const float row = y + 6 + 24 * (n - 1);
    if (slot.level != nullptr && *slot.level > 0)
      drawTextB6(screenSurface, 12, row, "SLOT No.%d:KYOUKA %d", n, *slot.level);
    else drawTextB6(screenSurface, 12, row, "SLOT No.%d:", n);
    // A slot that is not owned keeps its number line, and its level if it has one, but shows no
    // name.
    if (state.owned != 1) continue;
    // The font tells a fitted device from one that is just owned.
    if (state.fitted == 1) drawTextA12(screenSurface, 24, row + 6, "%s", slot.name);
    else drawTextB12(screenSurface, 24, row + 6, "%s", slot.name);
  }
}

void drawScannerPanel(float y) {
  if (equipmentSlots[SLOT_SCANNER].fitted != 1) return;
  drawTextB6(screenSurface, 420, y, "SUZAKU:");
  drawTextB6(screenSurface, 432, y + 6, "ANGLE:%6d", playerHeading);
  drawTextB6(screenSurface, 516, y + 6, "TURN :%6d", turnInterval);
  // From 7 upward the number gives way to MAX.
  if (unmoPower >= 7) drawTextB6(screenSurface, 432, y + 12, "POWER:   MAX");
  else drawTextB6(screenSurface, 432, y + 12, "POWER:%6d", int(unmoPower));
  drawTextB6(screenSurface, 516, y + 12, "TENKI:%6s", textOrEmpty(weatherName));
  drawTextB6(screenSurface, 432, y + 18, "ITEM :%6d", itemPoints);
  drawTextB6(screenSurface, 420, y + 30, "SEIZO SPEED:");
  // The delays are kept in milliseconds and shown in seconds, so 2500 reads 2.50.
  drawTextB6(screenSurface, 432, y + 36, "SHISET:%5.2f", facilityProductionDelayMs * 0.001);
  drawTextB6(screenSurface, 516, y + 36, "CARRIR:%5.2f", carrierProductionDelayMs * 0.001);
  drawTextB6(screenSurface, 420, y + 48, "ENEMY:");
  drawPair(y + 54, "FIGHTER:%4d", fighterCount, "KIRAI  :%4d", kiraiCount);
  drawPair(y + 60, "SHIP   :%4d", shipCount, "DUMMY  :%4d", dummyCount);
  drawPair(y + 66, "TANK   :%4d", tankCount, "CARRIER:%4d", carrierCount);
  drawPair(y + 78, "SHIREI :%4d", shireitouCount, "KOUZYOU:%4d", kouzyouCount);
  drawPair(y + 84, "KUUKOU :%4d", kuukouCount, "MINATO :%4d", minatoCount);
  drawPair(y + 90, "SOUKO  :%4d", soukoCount, "GOHRETH:%4d", gohreathCount);
}

void drawRadarPanel(float y) {
  // With the 114 from drawLeftPanels the map gets 162, 6 px below the radar heading's y of 156.
  if (equipmentSlots[SLOT_RADAR].fitted == 1) drawSmallMap(int32_t(y + 48));
}

void drawPointsPanel(float y) {
  drawTextB6(screenSurface, 420, y + 6, "NOKORI POINT");
  drawTextA12(screenSurface, 432, y + 6, "%13d", remainingPoints);
}

void drawKaizyouKichiPanel(float y) {
  drawTextB6(screenSurface, 420, y, "KAIZYOU KICHI INFORMATIONS__");
  // Without a shield just the heading remains; the negated test also stops on NaN.
  if (!(kaizyouKichiShield > 0)) return;
  // Renewed before the blink test below, so the address stays current through the hidden frames.
  if (framePhase4 == 0) kaizyouKichiAddressReadout = {kaizyouKichiOffset.x / 24.0f, kaizyouKichiOffset.y / 24.0f};
  // Below half the maximum the whole block blinks: with a maximum of 100, 49 blinks and 50 is
  // steady.
  if (kaizyouKichiShieldMax * 0.5f > kaizyouKichiShield && !blinkShown()) return;
  drawTextB6(screenSurface, 420, y + 6, "ENERGY FOR HOKYUU:");
  drawTextA12(screenSurface, 384, y + 12, "%13.3f", double(kaizyouKichiEnergyStore));
  drawTextB6(screenSurface, 540, y + 12, "/");
  drawTextA6(screenSurface, 540, y + 12, "%6.f", double(playerMaxEnergy));
  drawTextB6(screenSurface, 540, y + 18, "ML/---");
  drawTextB6(screenSurface, 420, y + 30, "SHILED:");
  // The format rounds to a whole number, and the added half keeps a small remainder visible: a
  // shield of 0.2 reads 1, not 0.
  const double shownShield = double(kaizyouKichiShield) + 0.5;
  if (kaizyouKichiUnderAttack == 1) {
    drawTextB12(screenSurface, 420, y + 36, "%4.f", shownShield);
    drawTextA6(screenSurface, 192, y + 42, "KAIZYOU KICHI GA DAMEGE WO UKETERU! >>");
  } else {
    drawTextA12(screenSurface, 420, y + 36, "%4.f", shownShield);
  }
  drawTextB6(screenSurface, 468, y + 36, "/    KO");
  drawTextA6(screenSurface, 474, y + 36, "%4.f", double(kaizyouKichiShieldMax) + 0.5);
  drawTextB6(screenSurface, 468, y + 42, "NOW/MAX");
  drawTextB6(screenSurface, 528, y + 30, "ADDRESS:");
  drawTextA6(screenSurface, 528, y + 36, "X:%8.3f", double(kaizyouKichiAddressReadout.x));
  drawTextA6(screenSurface, 528, y + 42, "Y:%8.3f", double(kaizyouKichiAddressReadout.y));
}

// Grouped by what panelDamage can take away, not by side: the scanner and points panels are drawn
// from x 420.
void drawLeftPanels() {
  drawEnergyPanel(24);
  drawSlotPanel(102);
  drawScannerPanel(54);
  drawRadarPanel(114);
  drawPointsPanel(282);
}

void drawStatusPanels() {
  drawStatusTitlePanel();
  drawInputPanel(298, 312);
  drawRecordPanel(24);
  drawKaizyouKichiPanel(306);
  // At 1 the group flashes up on counts 0 to 2 of the blink cycle; at values other than 0 and 1 it
  // is not drawn.
  if (panelDamage == 0 || (panelDamage == 1 && panelBlinkCounter < 3)) drawLeftPanels();
  panelBlinkCounter = panelBlinkCounter < PANEL_BLINK_CYCLE_TOP ? panelBlinkCounter + 1 : 0;
}
