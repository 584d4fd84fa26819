#include "shell/platform/platform.h"
#include "support/campaign_fixture.h"
#include "support/screen_pictures.h"

class SetupScreen : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    screenState = SCREEN_SETUP;
    screenPhase = SCREEN_PHASE_MAP_SHOWN;
    areaLetter = 'A';
    missionNumber = 4;
    energyRates.flight = 1.024f;
  }
  void frameAt(uint32_t ms) {
    nowMs = ms;
    runSetupScreen();
  }
  void press(int32_t action, uint8_t slot) {
    menuAction = action;
    toggleEquipment(slot);
  }
};

TEST_F(SetupScreen, FittingNeedsTheItemPoints) {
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
  for (uint32_t t = 10016; t < 10000 + SETUP_ROWS_IN_MS; t += 16) frameAt(t);
  EXPECT_EQ(setupSlideOffset, 0);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_ROWS_IN);
  menuCursor = 5;
  frameAt(10000 + SETUP_CURSOR_HOME_MS + 100);
  EXPECT_EQ(menuCursor, 0);
  frameAt(10000 + SETUP_ROWS_IN_MS);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_READY);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
}

TEST_F(SetupScreen, UnownedRowsAreSkippedAfter2010ms) {
  equipmentSlots[SLOT_ZYOSYU].owned = 1;
  equipmentSlots[SLOT_PSYCHO_LASER].owned = 1;
  frameAt(10000);
  // Before 2010 ms the cursor may rest on an unowned row, which ignores the buttons.
  menuCursor = 3;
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
  for (int i = 0; i < 10; ++i) frameAt(t += 16);
  EXPECT_EQ(menuCursor, SLOT_PSYCHO_LASER);
  // Moving up from the launch row walks back to ZYOSYU.
  menuCursor = SETUP_LAUNCH_ROW;
  keyboardInput.up = 1;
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
  equipmentSlots[SLOT_ZYOSYU].owned = 1;
  itemPoints = 5;
  frameAt(10000);
  frameAt(12100);
  keyboardInput.button1 = 1;
  frameAt(12116);
  EXPECT_EQ(itemPoints, 3);
  EXPECT_FLOAT_EQ(energyRates.flight + energyRates.equipment, 1.024f + 1.63f);
}

TEST_F(SetupScreen, LaunchBooksTheMissionAndBlocks) {
  frameAt(10000);
  frameAt(12100);
  menuCursor = SETUP_LAUNCH_ROW;
  remainingPoints = 0;
  uint32_t slept = headless.delayedMsTotal;
  keyboardInput.button1 = 1;
  frameAt(12116);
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
  keyboardInput.button2 = 1;  // read by nobody
  nowMs = 20000;
  runFirstSetupScreen();
  EXPECT_EQ(screenPhase, FIRST_SETUP_PHASE_NAMES);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 0);
  struct Step {
    uint32_t at;
    int32_t phase;
  };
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
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CANCEL)), 1);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  uint32_t slept = headless.delayedMsTotal;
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
  EXPECT_EQ(std::strlen(firstSetupMissileName), std::strlen("HANAGATA MISSILE"));
  EXPECT_STRNE(firstSetupMissileName, "HANAGATA MISSILE");
  EXPECT_STREQ(firstSetupMissileName + 8, " MISSILE");
}

TEST_F(SetupScreen, PictureArtefact) {
  harnessLoadImages();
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
