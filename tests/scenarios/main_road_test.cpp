// The campaign's main road, headless, with scripted keys on the virtual clock: title, first
// setup, the first mission, the campaign map, A4 chosen, equipment fitted and taken off, launch.
#include "support/campaign_fixture.h"
#include "support/passes.h"

class MainRoad : public StartedGameTest {
 protected:
  // In-mission frames, until the mission ends or the time is up.
  void missionFor(uint32_t ms) {
    uint32_t start = headless.clockMs;
    while (headless.clockMs - start < ms && screenState == SCREEN_MISSION) {
      runPasses(1);
    }
  }
  int lastMusic() const {
    const SoundCall* call = lastSoundCall(SOUND_CALL_MUSIC);
    return call ? call->id : -1;
  }
};

TEST_F(MainRoad, FromTheTitleToTheSecondLaunch) {
  // Title: START.
  ASSERT_EQ(screenState, SCREEN_TITLE);
  missionStatus[7] = MISSION_CLEARED;  // left over from an earlier run
  runTotals.destroyed = 99;
  setKey(SDLK_a, true);
  runPasses(1);
  setKey(SDLK_a, false);
  ASSERT_EQ(screenState, SCREEN_FIRST_SETUP);
  for (int32_t status : missionStatus) EXPECT_EQ(status, MISSION_HIDDEN);
  EXPECT_EQ(runTotals.destroyed, 0);
  EXPECT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
  EXPECT_EQ(areaLetter, 'A');
  EXPECT_EQ(missionNumber, FIRST_MISSION_NUMBER);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_ENTRY);

  // First setup: music 0, then the launch by itself, whatever is pressed.
  setKey(SDLK_z, true);
  runForMs(1000);
  EXPECT_EQ(lastMusic(), 0);
  runForMs(1500);
  setKey(SDLK_z, false);
  ASSERT_EQ(screenState, SCREEN_MISSION);
  EXPECT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
  EXPECT_EQ(weatherCode, FIRST_MISSION_WEATHER);
  EXPECT_EQ(lastMusic(), 1);
  EXPECT_GT(mapWidth, 0);  // the start map is loaded; its facilities add their quota once they are placed

  // The first mission, cleared by its quota.
  remainingPoints = 0;
  missionFor(100);
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  EXPECT_EQ(missionStatus[1], MISSION_OPEN);
  EXPECT_EQ(missionStatus[4], MISSION_OPEN);
  missionFor(8100);
  ASSERT_EQ(screenState, SCREEN_MISSION_MAP);

  // The campaign map: the reveal, then A4 one step to the right of the first node.
  destroyedCount = 320;
  runForMs(100);
  EXPECT_EQ(lastMusic(), 0);
  EXPECT_FLOAT_EQ(energyRates.flight, 1.024f);
  runForMs(MAP_REVEAL_MS + 100);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_MAP_SHOWN);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(mapCursorColumn, 1);
  EXPECT_EQ(mapCursorRow, 0);
  tapKey(SDLK_a);
  ASSERT_EQ(screenState, SCREEN_SETUP);
  EXPECT_EQ(areaLetter, 'A');
  EXPECT_EQ(missionNumber, 4);

  // The setup screen: SCANNER is owned; the cursor skips to it, fits it, takes it off, fits again.
  equipmentSlots[SLOT_SCANNER].owned = 1;
  itemPoints = 3;
  runForMs(2200);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_SETUP_READY);
  EXPECT_EQ(menuCursor, SLOT_SCANNER);
  tapKey(SDLK_a);
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].fitted, 1);
  EXPECT_EQ(itemPoints, 2);
  runForMs(300);
  tapKey(SDLK_z);
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].fitted, 0);
  EXPECT_EQ(itemPoints, 3);
  EXPECT_EQ(screenState, SCREEN_SETUP);
  runForMs(300);
  tapKey(SDLK_a);
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].fitted, 1);
  EXPECT_EQ(runTotals.usedItemPoints, 1);

  // Down to the launch row (the unowned rows are passed over) and launch.
  runForMs(300);
  tapKey(SDLK_DOWN);
  runForMs(300);
  EXPECT_EQ(menuCursor, SETUP_LAUNCH_ROW);
  tapKey(SDLK_a);
  ASSERT_EQ(screenState, SCREEN_MISSION);
  EXPECT_EQ(missionType, MISSION_TYPE_SENKAN);
  EXPECT_EQ(remainingPoints, 1500);  // A4's map adds nothing, its bonus 1500
  EXPECT_EQ(equipmentSlots[SLOT_SCANNER].fitted, 1);
  EXPECT_EQ(lastMusic(), 19);
}
