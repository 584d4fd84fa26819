#include "support/campaign_fixture.h"
#include "support/screen_pictures.h"

class CampaignMap : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    nowMs = 50000;
    screenState = SCREEN_MISSION_MAP;
    keyState = platformKeyState();
  }
  // One frame of the map at this time, with the keyboard as given.
  void frameAt(uint32_t ms) {
    nowMs = ms;
    runMissionMapScreen();
  }
  // Entry frame, reveal restart and the reveal, up to the map proper.
  void enterAndReveal() {
    screenPhase = 'A';
    frameAt(50000);
    frameAt(50016);
    frameAt(50016 + MAP_REVEAL_MS);
  }
};

TEST_F(CampaignMap, EntryBooksTheMissionAndTakesEquipmentOff) {
  missionClock = {2, 30, 0};
  destroyedCount = 700;
  missionDamage = 12.5f;
  missionGohreathDestroyed = 3;
  kaizyouKichiEnergyStore = 100;
  energyRates.flight = 2.458f;
  energyRates.equipment = 3.1f;
  equipmentSlots[SLOT_RADAR] = {1, 1, 1, 1};
  frameAt(50000);
  EXPECT_EQ(screenPhase, 'B');
  EXPECT_EQ(runTotals.minutes, 2);
  EXPECT_EQ(runTotals.seconds, 30);
  EXPECT_EQ(runTotals.destroyed, 700);
  EXPECT_FLOAT_EQ(runTotals.damage, 12.5f);
  EXPECT_EQ(runTotals.gohreath, 3);
  EXPECT_FLOAT_EQ(kaizyouKichiEnergyStore, 600);
  EXPECT_FLOAT_EQ(energyRates.flight, 1.024f);
  EXPECT_FLOAT_EQ(energyRates.equipment, 0);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].owned, 1);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].fitted, 0);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].setupOk, 0);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].chosen, 0);
  ASSERT_NE(lastSoundCall(SOUND_CALL_HALT_CHANNEL), nullptr);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL)->channel, -1);
  const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->id, 0);
  EXPECT_EQ(music->loops, -1);

  // Back from the setup screen: the reveal restarts, nothing is booked again.
  frameAt(50016);
  EXPECT_EQ(screenPhase, 'C');
  EXPECT_EQ(mapRevealStartTime, 50016u);
  screenPhase = 'B';
  frameAt(60000);
  EXPECT_EQ(mapRevealStartTime, 60000u);
  EXPECT_EQ(runTotals.destroyed, 700);
  EXPECT_FLOAT_EQ(kaizyouKichiEnergyStore, 600);
}

TEST_F(CampaignMap, SeaBaseBonusTiers) {
  struct Case { int32_t destroyed; float bonus; };
  const Case cases[] = {{0, 0},       {499, 499},   {500, 500},   {999, 500},   {1000, 1000}, {1999, 1000},
                        {2000, 1250}, {2999, 1250}, {3000, 1500}, {3999, 1500}, {4000, 2000}, {4999, 2000},
                        {5000, 2500}, {90000, 2500}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(seaBaseBonusFor(c.destroyed), c.bonus) << c.destroyed;
}

TEST_F(CampaignMap, MusicSixteenOnceC0IsCleared) {
  missionStatus[24] = MISSION_CLEARED;
  frameAt(50000);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 16);
}

TEST_F(CampaignMap, RevealTakesNoInputThenSoundsOnce) {
  missionStatus[1] = MISSION_OPEN;
  screenPhase = 'A';
  frameAt(50000);
  frameAt(50016);
  keyboardInput.right = 1;
  keyState = platformKeyState();
  setKey(SDLK_x, true);
  frameAt(50016 + MAP_REVEAL_MS - 1);
  EXPECT_EQ(mapCursorColumn, 0);
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(screenPhase, 'C');
  setKey(SDLK_x, false);
  frameAt(50016 + MAP_REVEAL_MS);
  EXPECT_EQ(screenPhase, 'D');
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  EXPECT_EQ(mapCursorColumn, 1);
  frameAt(50016 + MAP_REVEAL_MS + 16);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
}

TEST_F(CampaignMap, CursorWrapsOnBothAxes) {
  enterAndReveal();
  struct Case { int col, row; int SDLKey; int wantCol, wantRow; };
  const Case cases[] = {
      {0, 3, SDLK_LEFT, 10, 3}, {10, 3, SDLK_RIGHT, 0, 3}, {4, 0, SDLK_UP, 4, 6}, {4, 6, SDLK_DOWN, 4, 0}};
  uint32_t t = nowMs;
  for (const Case& c : cases) {
    mapCursorColumn = c.col;
    mapCursorRow = c.row;
    keyboardInput = {};
    keyboardInput.up = c.SDLKey == SDLK_UP;
    keyboardInput.down = c.SDLKey == SDLK_DOWN;
    keyboardInput.left = c.SDLKey == SDLK_LEFT;
    keyboardInput.right = c.SDLKey == SDLK_RIGHT;
    t += 1000;
    frameAt(t);
    EXPECT_EQ(mapCursorColumn, c.wantCol);
    EXPECT_EQ(mapCursorRow, c.wantRow);
  }
}

TEST_F(CampaignMap, ConfirmStartsOnlyOpenNodes) {
  missionStatus[4] = MISSION_OPEN;      // A4 at (1, 0)
  missionStatus[1] = MISSION_CLEARED;   // A1 at (0, 3)
  enterAndReveal();
  struct Case { int col, row; bool starts; };
  const Case cases[] = {{0, 0, false}, {0, 3, false}, {2, 5, false}, {3, 0, false}, {1, 0, true}};
  uint32_t t = nowMs;
  for (const Case& c : cases) {
    screenState = SCREEN_MISSION_MAP;
    mapCursorColumn = c.col;
    mapCursorRow = c.row;
    keyboardInput = {};
    keyboardInput.button1 = 1;
    t += 1000;
    frameAt(t);
    keyboardInput = {};
    frameAt(t + 16);
    EXPECT_EQ(screenState == SCREEN_SETUP, c.starts) << c.col << "," << c.row;
  }
  EXPECT_EQ(areaLetter, 'A');
  EXPECT_EQ(missionNumber, 4);
  EXPECT_EQ(screenPhase, 'D');
}

TEST_F(CampaignMap, C0ClearedLocksTheCursorOnAreaX) {
  missionStatus[24] = MISSION_CLEARED;
  missionStatus[36 + 5] = MISSION_OPEN;
  enterAndReveal();
  EXPECT_EQ(mapCursorColumn, AREA_X_COLUMN);
  EXPECT_EQ(mapCursorRow, AREA_X_ROW);
  headlessClearSoundLog();
  keyboardInput.left = 1;
  frameAt(nowMs + 1000);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_MOVE)), 1);
  EXPECT_EQ(mapCursorColumn, AREA_X_COLUMN);
  EXPECT_EQ(mapCursorRow, AREA_X_ROW);
  keyboardInput = {};
  keyboardInput.button1 = 1;
  frameAt(nowMs + 1000);
  EXPECT_EQ(screenState, SCREEN_SETUP);
  EXPECT_EQ(areaLetter, 'D');
  EXPECT_EQ(missionNumber, AREA_X_NUMBER);
}

TEST_F(CampaignMap, TitleKeyWinsOverAChosenNodeAndStopsAllSound) {
  missionStatus[4] = MISSION_OPEN;
  enterAndReveal();
  mapCursorColumn = 1;
  mapCursorRow = 0;
  keyboardInput.button1 = 1;
  keyState = platformKeyState();
  setKey(SDLK_x, true);
  headlessClearSoundLog();
  frameAt(nowMs + 1000);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(screenPhase, 'A');
  EXPECT_EQ(mapCursorColumn, 0);
  EXPECT_EQ(mapCursorRow, 0);
  EXPECT_NE(lastSoundCall(SOUND_CALL_HALT_MUSIC), nullptr);
  ASSERT_NE(lastSoundCall(SOUND_CALL_HALT_CHANNEL), nullptr);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL)->channel, -1);
}

TEST_F(CampaignMap, JoystickButtonOneIsATitleKeyToo) {
  attachJoystick("PAD");
  joystick = platformJoystickOpen(0);
  enterAndReveal();
  setJoystickButton(1, true);
  frameAt(nowMs + 1000);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  platformJoystickClose(joystick);
  joystick = nullptr;
}

TEST_F(CampaignMap, PictureArtefact) {
  harnessLoadImages();
  clearMission('A', FIRST_MISSION_NUMBER);
  clearMission('A', 4);
  clearMission('A', 8);
  missionStatus[24] = MISSION_HIDDEN;
  screenPhase = 'A';
  enterScreen(SCREEN_MISSION_MAP);
  runForMs(MAP_REVEAL_MS + 200);
  EXPECT_EQ(screenPhase, 'D');
  fillScreen(0);  // one frame alone, whatever earlier frames left
  runPasses(1);
  expectScreenMatchesPicture("campaign_map");
}
