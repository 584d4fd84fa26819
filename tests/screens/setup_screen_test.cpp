/*
 * Checks how equipment is fitted, paid for and taken off, how the setup screen opens and moves its
 * cursor, and how it leads to the mission or back to the map. Cases either call toggleEquipment
 * directly or run single frames at chosen times, the first frame being the entry from which the
 * later ones are timed. Fitting moves item points, the booked used points and the equipment energy
 * rate together, and a launch passes control to the mission screen. The first setup screen, which
 * runs on time alone, is covered too, and both screens' texts are compared state by state.
 */
#include "shell/platform/platform.h"
#include "support/campaign_fixture.h"
#include "support/drawn_texts.h"
#include "support/screen_pictures.h"

class SetupScreen : public CampaignTest {
 protected:
  // SCREEN_PHASE_MAP_SHOWN is the phase in which the setup screen's next frame acts as its entry.
  // Area A's mission 4 matters to the launch case, which expects that mission's type and points.
  void SetUp() override {
    CampaignTest::SetUp();
    screenState = SCREEN_SETUP;
    screenPhase = SCREEN_PHASE_MAP_SHOWN;
    areaLetter = 'A';
    missionNumber = 4;
    energyRates.flight = 1.024f;
  }
  // The first call of a case is the entry and sets the time base, which is why most cases begin
  // with 10000 and write later times as offsets from it.
  void frameAt(uint32_t ms) {
    nowMs = ms;
    runSetupScreen();
  }
  // Goes straight to toggleEquipment, without the cursor, the timing or the owned check of the
  // screen's frames. A case can therefore fit a slot that it never marked as owned.
  void press(int32_t action, uint8_t slot) {
    menuAction = action;
    toggleEquipment(slot);
  }
};

TEST_F(SetupScreen, FittingNeedsTheItemPoints) {
  // ZYOSYU costs 2 points, so with 1 point the press changes nothing and plays the cancel switch
  // on channel 1. SCANNER costs exactly the 1 point left, which shows that the last point may be
  // spent.
  itemPoints = 1;
  press(MENU_ACTION_CONFIRM, SLOT_ZYOSYU);
  EXPECT_EQ(itemPoints, 1);
  EXPECT_EQ(equipmentSlots[SLOT_ZYOSYU].chosen, 0);
  const SoundCall* refusal = lastSoundCall(SOUND_CALL_CHUNK);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->id, switchId(SWITCH_CANCEL));
  EXPECT_EQ(refusal->channel, 1);

  press(MENU_ACTION_CONFIRM, SLOT_SCANNER);
  EXPECT_EQ(itemPoints, 0);
  EXPECT_EQ(runTotals.usedItemPoints, 1);
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].fitted, 1);
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].setupOk, 1);
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].chosen, 1);
  EXPECT_FLOAT_EQ(energyRates.equipment, 0.83f);
}

TEST_F(SetupScreen, FitAndTakeOffRestoreEverything) {
  // The engine costs 3: points go from 7 to 4 while used points go from 4 to 7, and the cancel
  // reverses both. The second confirm must not charge again.
  itemPoints = 7;
  runTotals.usedItemPoints = 4;
  press(MENU_ACTION_CONFIRM, SLOT_TSUBAME_ENGINE);
  press(MENU_ACTION_CONFIRM, SLOT_TSUBAME_ENGINE);  // already chosen: nothing
  EXPECT_EQ(itemPoints, 4);
  EXPECT_EQ(runTotals.usedItemPoints, 7);
  press(MENU_ACTION_CANCEL, SLOT_TSUBAME_ENGINE);
  EXPECT_EQ(itemPoints, 7);
  EXPECT_EQ(runTotals.usedItemPoints, 4);
  EXPECT_FLOAT_EQ(energyRates.equipment, 0);
  EXPECT_EQ(equipmentSlots[SLOT_TSUBAME_ENGINE].fitted, 0);
  EXPECT_EQ(screenState, SCREEN_SETUP);
  // A second cancel on the same row goes back to the map.
  setupSlideOffset = 0;
  // The cursor and the slide offset are given values other than their reset ones, so that the
  // checks below prove the way back to the map resets them.
  menuCursor = 6;
  press(MENU_ACTION_CANCEL, SLOT_TSUBAME_ENGINE);
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_REVEAL_RESTART);
  EXPECT_EQ(menuCursor, 0);
  EXPECT_EQ(setupSlideOffset, SETUP_SLIDE_START);
}

TEST_F(SetupScreen, RowsComeInThenTheScreenTurnsInteractive) {
  frameAt(10000);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_ROWS_IN);
  EXPECT_EQ(setupSlideOffset, 300);
  // Stops before SETUP_ROWS_IN_MS: the rows have finished sliding, yet the phase must not have
  // changed.
  for (uint32_t t = 10016; t < 10000 + SETUP_ROWS_IN_MS; t += 16) frameAt(t);
  EXPECT_EQ(setupSlideOffset, 0);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_ROWS_IN);
  // A cursor parked on row 5 must be sent back to the first row by a frame 100 ms past
  // SETUP_CURSOR_HOME_MS.
  menuCursor = 5;
  frameAt(10000 + SETUP_CURSOR_HOME_MS + 100);
  EXPECT_EQ(menuCursor, 0);
  // The phase changes at exactly SETUP_ROWS_IN_MS, not a millisecond after it, and the confirm
  // switch sounds once as it does.
  frameAt(10000 + SETUP_ROWS_IN_MS);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_READY);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
}

TEST_F(SetupScreen, UnownedRowsAreSkippedAfter2010ms) {
  // Only the first and the last equipment rows are owned, so the cursor has six unowned rows to
  // cross in either direction.
  equipmentSlots[SLOT_ZYOSYU].owned = 1;
  equipmentSlots[SLOT_PSYCHO_LASER].owned = 1;
  frameAt(10000);
  // Before 2010 ms the cursor may rest on an unowned row, which ignores the buttons.
  menuCursor = 3;
  // button2 is cancel: on an owned or launch row it would act, but here the screen must stay and
  // the cursor must not move.
  keyboardInput.button2 = 1;
  frameAt(10000 + 1500);
  EXPECT_EQ(screenState, SCREEN_SETUP);
  EXPECT_EQ(menuCursor, 3);
  keyboardInput = {};
  // Moving down from ZYOSYU walks past rows 1..6, one per frame, to PSYCHO LASER.
  menuCursor = 0;
  menuLastDirection = 0;
  keyboardInput.down = 1;
  uint32_t t = 10000 + 2100;
  frameAt(t);
  keyboardInput = {};
  // The key is already released, so the walk goes on by itself. Leaving row 0 and crossing rows 1
  // to 6 fits within these ten frames, and the spare ones show that the cursor stops on the owned
  // row.
  for (int i = 0; i < 10; ++i) frameAt(t += 16);
  EXPECT_EQ(menuCursor, SLOT_PSYCHO_LASER);
  // Moving up from the launch row walks back to ZYOSYU.
  menuCursor = SETUP_LAUNCH_ROW;
  keyboardInput.up = 1;
  // PSYCHO LASER lies directly above the launch row and is owned, so one frame is enough. The
  // second press steps onto an unowned row and needs the walk again.
  frameAt(t += 300);
  keyboardInput = {};
  EXPECT_EQ(menuCursor, SLOT_PSYCHO_LASER);
  keyboardInput.up = 1;
  frameAt(t += 300);
  keyboardInput = {};
  for (int i = 0; i < 10; ++i) frameAt(t += 16);
  EXPECT_EQ(menuCursor, SLOT_ZYOSYU);
}

TEST_F(SetupScreen, TheFitShowsInTheHeaderFromTheNextFrame) {
  // Unlike a direct press, a confirm through the screen's frames needs the row to be owned.
  equipmentSlots[SLOT_ZYOSYU].owned = 1;
  itemPoints = 5;
  frameAt(10000);
  // 2100 ms after the entry the rows are in and the buttons are read. The cursor rests on row 0,
  // so the confirm goes to ZYOSYU.
  frameAt(12100);
  keyboardInput.button1 = 1;
  frameAt(12116);
  // ZYOSYU takes 2 of the 5 points and adds 1.63 to the flight rate of 1.024, which makes 2.654 in
  // all.
  EXPECT_EQ(itemPoints, 3);
  EXPECT_FLOAT_EQ(energyRates.flight + energyRates.equipment, 1.024f + 1.63f);
}

TEST_F(SetupScreen, LaunchBooksTheMissionAndBlocks) {
  frameAt(10000);
  frameAt(12100);
  menuCursor = SETUP_LAUNCH_ROW;
  // Zeroed so that the 1500 found afterwards can only come from the launch setting the mission's
  // parameters.
  remainingPoints = 0;
  uint32_t slept = headless.delayedMsTotal;
  keyboardInput.button1 = 1;
  frameAt(12116);
  // The pause is slept inside the launching frame itself. It is measured as a difference, since
  // the headless total may already hold earlier delays.
  EXPECT_EQ(headless.delayedMsTotal - slept, uint32_t(LAUNCH_PAUSE_MS));
  EXPECT_EQ(screenState, SCREEN_MISSION);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_ENTRY);
  EXPECT_EQ(menuCursor, 0);
  EXPECT_EQ(setupSlideOffset, SETUP_SLIDE_START);
  EXPECT_EQ(missionType, MISSION_TYPE_SENKAN);
  EXPECT_EQ(remainingPoints, 1500);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ARE_YOU_READY)), 1);
  EXPECT_NE(lastSoundCall(SOUND_CALL_HALT_MUSIC), nullptr);
}

TEST_F(SetupScreen, CancelOnTheLaunchRowKeepsTheEquipment) {
  // On its own row, cancel would take a fitted slot off. On the launch row it only leaves for the
  // map, so the radar must still be fitted.
  equipmentSlots[SLOT_RADAR] = {1, 1, 1, 1};
  frameAt(10000);
  frameAt(12100);
  menuCursor = SETUP_LAUNCH_ROW;
  keyboardInput.button2 = 1;
  frameAt(12116);
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_REVEAL_RESTART);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].fitted, 1);
}

TEST_F(SetupScreen, FirstSetupLaunchesByItselfAt2200ms) {
  screenState = SCREEN_FIRST_SETUP;
  screenPhase = FIRST_SETUP_PHASE_ENTRY;
  // Left pressed for the whole case, to show that cancel can neither stop nor hurry this screen.
  keyboardInput.button2 = 1;  // read by nobody
  nowMs = 20000;
  runFirstSetupScreen();
  EXPECT_EQ(screenPhase, FIRST_SETUP_PHASE_NAMES);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 0);
  struct Step {
    uint32_t at;
    int32_t phase;
  };
  // Each change falls exactly on its time: at 1799 ms the names still stand, at 1800 the costs
  // phase begins, and 2000 likewise starts the last phase. The steps must stay in rising order,
  // because the phase carries over from one to the next.
  const Step steps[] = {{1799, FIRST_SETUP_PHASE_NAMES},
                        {1800, FIRST_SETUP_PHASE_COSTS},
                        {1999, FIRST_SETUP_PHASE_COSTS},
                        {2000, FIRST_SETUP_PHASE_READY},
                        {2199, FIRST_SETUP_PHASE_READY}};
  for (const Step& s : steps) {
    nowMs = 20000 + s.at;
    runFirstSetupScreen();
    EXPECT_EQ(screenPhase, s.phase) << s.at;
    EXPECT_EQ(screenState, SCREEN_FIRST_SETUP);
  }
  // Counted over the whole run so far, so each switch sounds once although several frames fall in
  // every phase.
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CANCEL)), 1);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  uint32_t slept = headless.delayedMsTotal;
  // Marker values that the launch must leave alone. The ordinary launch would replace both from
  // the mission's parameters.
  missionType = MISSION_TYPE_BAKUGEKI;
  remainingPoints = 7;
  nowMs = 22200;
  runFirstSetupScreen();
  EXPECT_EQ(screenState, SCREEN_MISSION);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_ENTRY);
  EXPECT_EQ(weatherCode, FIRST_MISSION_WEATHER);
  EXPECT_EQ(headless.delayedMsTotal - slept, uint32_t(LAUNCH_PAUSE_MS));
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ARE_YOU_READY)), 1);
  EXPECT_EQ(missionType, MISSION_TYPE_BAKUGEKI);  // no table parameters for the first mission
  EXPECT_EQ(remainingPoints, 7);
}

TEST_F(SetupScreen, FirstSetupJokeNameKeepsTheLength) {
  // Both names are 16 characters long and are drawn from the same x, so the row ends at the same
  // place on either screen. Only the first eight characters may differ.
  EXPECT_EQ(std::strlen(firstSetupMissileName), std::strlen("HANAGATA MISSILE"));
  EXPECT_STRNE(firstSetupMissileName, "HANAGATA MISSILE");
  EXPECT_STREQ(firstSetupMissileName + 8, " MISSILE");
}

TEST_F(SetupScreen, PictureArtefact) {
  harnessLoadImages();
  // Mixes the states a row can have: owned but not fitted, fitted, and not owned. The equipment
  // rate is written by hand to go with the scanner, because setting the slot directly books
  // nothing.
  equipmentSlots[SLOT_ZYOSYU].owned = 1;
  equipmentSlots[SLOT_SCANNER] = {1, 1, 1, 1};
  equipmentSlots[SLOT_TSUBAME_ENGINE].owned = 1;
  itemPoints = 6;
  playerMaxEnergy = 100;
  energyRates.flight = 1.024f;
  energyRates.equipment = 0.83f;
  enterScreen(SCREEN_SETUP);
  runForMs(2500);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_READY);
  fillScreen(0);  // one frame alone, whatever earlier frames left
  runPasses(1);
  expectScreenMatchesPicture("setup_screen");
}

// What the frames of the setup screen read, from the rows coming in to the launch row chosen:
// one case per state whose lines differ, the whole frame where it first shows the state's lines,
// and only what a later state changes (beside what it must no longer show).
TEST_F(SetupScreen, EachStateDrawsItsLines) {
  // ms counts from the entry frame. With whole set, texts must be everything the frame draws;
  // otherwise they need only be among it. gone is a piece of text that no line of the frame may
  // contain, which catches lines of an earlier state that are still drawn.
  struct Case {
    const char* screen;
    uint32_t ms;
    int32_t cursor;
    bool technologies, whole;
    std::vector<DrawnText> texts;
    const char* gone;
  };
  // clang-format off
  const Case cases[] = {
      {"the setup screen's rows coming in", 700, 0, false, true, {
           {FACE_B6, 12, 12, "SETUP___________________________________________________________________________________________"},
           {FACE_A12, 564, 42, " 3"},
           {FACE_A6, 12, 48, "_____________________________________________________________________________EQUIPMENT ITEM"},
           {FACE_B6, 12, 66, "MAX ENERGY"},
           {FACE_B12, 78, 60, "120"},
           {FACE_A6, 12, 318, "______________________________________________________________________TOTAL ENERGY COST/SEC"},
           {FACE_A12, 564, 318, " 1"},
           {FACE_B12, 480, 96, "ZYOSYU"},
           {FACE_B6, 150, 108, "______________________________________________COST:ITEM_2, ENERGY_2ML/SEC"},
           {FACE_B12, 336, 120, "HANAGATA MISSILE"},
           {FACE_B6, 156, 132, "_________________________________________COST:ITEM_2, ENERGY_1ML/SEC"},
           {FACE_B12, 372, 144, "LOVELY BOMB"},
           {FACE_B6, 210, 156, "____________________________COST:ITEM_2, ENERGY_2ML/SEC"},
           {FACE_B12, 396, 168, "SCANNER"},
           {FACE_B6, 162, 180, "________________________________COST:ITEM_1, ENERGY_1ML/SEC"},
       }, "HASSHIN"},
      {"the setup screen on a fitted slot", 1500, SLOT_HANAGATA_MISSILE, true, true, {
           {FACE_B6, 12, 12, "SETUP___________________________________________________________________________________________"},
           {FACE_A12, 564, 42, " 3"},
           {FACE_A6, 12, 48, "_____________________________________________________________________________EQUIPMENT ITEM"},
           {FACE_B6, 12, 66, "MAX ENERGY"},
           {FACE_B12, 78, 60, "120"},
           {FACE_A6, 12, 78, "UFO POWER:"},
           {FACE_B6, 12, 84, "UTYUU NO TECHNOLOGY:"},
           {FACE_B6, 42, 90, "ADD"},
           {FACE_B6, 18, 114, "1.QUICK TURN"},
           {FACE_B6, 84, 90, "ADD"},
           {FACE_B6, 18, 120, "2.SUTEKI SHIELD"},
           {FACE_B6, 126, 90, "ADD"},
           {FACE_B6, 18, 126, "3.KANTSUU BULLET"},
           {FACE_B6, 12, 138, "KODAI NO TECHNOLOGY:"},
           {FACE_B6, 42, 144, "ADD"},
           {FACE_B6, 84, 144, "ADD"},
           {FACE_B6, 18, 168, "1.TEBURE SHOT"},
           {FACE_B6, 18, 174, "2.HOMING BOMB"},
           {FACE_B6, 18, 180, "3.CUSTOM ENGINE"},
           {FACE_B6, 18, 186, "4.TEDARE SHOT"},
           {FACE_A6, 12, 282, "KAIZYOU KICHI POWER:"},
           {FACE_B6, 36, 288, "ATTACK TO THE FIGHTER +2"},
           {FACE_B6, 36, 294, "ATTACK TO THE SHIP    +3"},
           {FACE_B6, 36, 300, "ENEGRY KAIFUKU SPEED  +4"},
           {FACE_B6, 36, 306, "SHIELD KAIFUKU SPEED  +4"},
           {FACE_A6, 12, 318, "______________________________________________________________________TOTAL ENERGY COST/SEC"},
           {FACE_A12, 564, 318, " 1"},
           {FACE_B12, 324, 342, "HASSHIN TO NEXT AREA ?"},
           {FACE_B6, 150, 108, "______________________________________________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 156, 132, "_________________________________________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 210, 156, "____________________________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 162, 180, "________________________________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 168, 204, "___________________________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 156, 228, "_________________________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 204, 252, "______________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 204, 276, "_________COST:ITEM_ , ENERGY_ ML/SEC"},
           {FACE_B6, 486, 108, "-         -"},
           {FACE_A12, 336, 120, "HANAGATA MISSILE"},
           {FACE_A6, 462, 132, "2         1"},
           {FACE_B6, 12, 330, "TEKI MISSILE WO GEIGEKI SURU TOKUSYU AUTO MISSILE. ENERGY COST 0.586/1PATSU"},
           {FACE_A12, 540, 120, "OK"},
           {FACE_B6, 438, 156, "-         -"},
           {FACE_B6, 414, 180, "-         -"},
           {FACE_B12, 396, 192, "RADAR"},
           {FACE_B6, 390, 204, "1         2"},
           {FACE_B12, 468, 192, "NG"},
           {FACE_B6, 366, 228, "-         -"},
           {FACE_B6, 348, 252, "-         -"},
           {FACE_B6, 318, 276, "-         -"},
       }, "COST:ITEM_2"},
      {"the setup screen on the launch row", 1500, SETUP_LAUNCH_ROW, true, false, {
           {FACE_B12, 336, 120, "HANAGATA MISSILE"},
           {FACE_B6, 462, 132, "2         1"},
           {FACE_A12, 324, 342, "HASSHIN TO NEXT AREA ?"},
       }, "TEKI MISSILE"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Back to the entry phase, so that each case opens the screen anew and does not depend on the
    // one before.
    screenPhase = SCREEN_PHASE_MAP_SHOWN;
    itemPoints = 3;
    playerMaxEnergy = 120;
    // The slots below are set directly and not through toggleEquipment, so the energy rate of the
    // fitted missile has to be supplied here.
    energyRates.equipment = slotEnergyCost[SLOT_HANAGATA_MISSILE];
    for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) equipmentSlots[k] = {};
    // The missile is owned and fitted and reads "OK"; the radar, only owned, reads "NG". The rows
    // left cleared show dashes for their costs and no name.
    equipmentSlots[SLOT_HANAGATA_MISSILE] = {1, 1, 1, 1};
    equipmentSlots[SLOT_RADAR].owned = 1;
    // One flag drives every technology and base bonus. At level 1 the attack levels 2 and 3 read
    // "+2" and "+3" and a regeneration of 0.25 reads "+4"; at level 0 none of these lines is
    // expected.
    const int level = c.technologies ? 1 : 0;
    unmoPower = int8_t(level);
    for (UnmoRecord* ufo : {&unmoMi, &unmoKika, &unmoIwa}) ufo->state = c.technologies ? UNMO_OWNED : 0;
    kodaiTechCount = techTebureShot = techHomingBomb = techCustomEngine = techTedareShot = level;
    kodaizinAllyCount = 2 * level;
    kaizyouKichiFighterAttackLevel = 2 * level;
    kaizyouKichiShipAttackLevel = 3 * level;
    kaizyouKichiEnergyRegen = kaizyouKichiShieldRegen = 0.25f * float(level);
    frameAt(10000);
    // Set after the entry frame, so that nothing done at the entry can move the cursor before the
    // frame under test.
    menuCursor = c.cursor;
    // Started only now, so the log holds the texts of one frame and not those of the entry.
    startTextLog();
    frameAt(10000 + c.ms);
    // The launch row case lists only what moving the cursor changes: the missile row goes back to
    // the B faces and the launch line takes the A face, which marks the chosen row.
    if (c.whole) expectTextsDrawn(c.texts, c.screen);
    else expectTextsInclude(c.texts, c.screen);
    expectNoTextWith(c.gone, c.screen);
  }
}

// The first setup screen names its rows, then blanks their costs, then says it goes by itself; its
// header and total are the setup screen's own, held above.
TEST_F(SetupScreen, FirstSetupDrawsTheLinesOfEachStep) {
  screenState = SCREEN_FIRST_SETUP;
  screenPhase = FIRST_SETUP_PHASE_ENTRY;
  nowMs = 20000;
  runFirstSetupScreen();
  // The times fall inside the three phases, which change at 1800 and 2000 ms, and must rise
  // because the screen is entered only once. gone holds a text of a neighbouring phase: "MISSILE",
  // for one, must have disappeared once the costs are blank.
  struct Case {
    const char* screen;
    uint32_t ms;
    std::vector<DrawnText> texts;
    const char* gone;
  };
  // clang-format off
  const Case cases[] = {
      {"the first setup screen naming its rows", 700, {
           {FACE_B12, 480, 96, "ZYOSYU"},
           {FACE_B6, 150, 108, "______________________________________________COST:ITEM_2, ENERGY_2ML/SEC"},
           {FACE_B12, 336, 120, "HANAMIZU MISSILE"},
           {FACE_B6, 156, 132, "_________________________________________COST:ITEM_2, ENERGY_1ML/SEC"},
           {FACE_B12, 372, 144, "LOVELY BOMB"},
           {FACE_B6, 210, 156, "____________________________COST:ITEM_2, ENERGY_2ML/SEC"},
       }, "LET'S"},
      {"the first setup screen with its costs blank", 1900, {
           {FACE_B6, 150, 108, "______________________________________________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 156, 132, "_________________________________________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 210, 156, "____________________________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 162, 180, "________________________________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 168, 204, "___________________________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 156, 228, "_________________________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 204, 252, "______________COST:ITEM_-, ENERGY_-ML/SEC"},
           {FACE_B6, 204, 276, "_________COST:ITEM_-, ENERGY_-ML/SEC"},
       }, "MISSILE"},
      {"the first setup screen about to launch", 2100, {
           {FACE_A12, 432, 342, "LET'S HASSHIN"},
       }, "COST:ITEM_2"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Restarted for every case; otherwise texts of the earlier phases would still be in the log
    // and trip the check for what must be gone.
    startTextLog();
    nowMs = 20000 + c.ms;
    runFirstSetupScreen();
    expectTextsInclude(c.texts, c.screen);
    expectNoTextWith(c.gone, c.screen);
  }
}
