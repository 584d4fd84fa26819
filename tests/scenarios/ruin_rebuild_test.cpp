// A ruin rebuilt through the real mission frame: a KOUZYOU sends its MUSHI on its own timer,
// each walks to the nearest ruin and is taken in, the works grow on the map, and the fourth
// brings the facility back with its voice, its quota and its chip.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/image_bank.h"
#include "shell/mission_frame.h"
#include "support/facility_fixture.h"

class RuinRebuild : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
    gameSrand(16);
    resetNewGame();
    areaLetter = 'A';
    missionNumber = 1;
    prepareNextMission();
    setMissionParameters();
    weatherCode = WEATHER_APPARE;
    // Mission A1's field with a layer C of this test's own: a KOUZYOU and, six cells east, the
    // ruin of a SHIREITOU.
    resetMissionState();
    putBackAsAtStart(mapLayerC);
    readMapText(layerCMap(mapWidth, mapHeight, {{30, 20, 471}, {36, 20, 492}}));
    mapOrigin = {-520, -300};
    enterScreen(SCREEN_MISSION);
    releaseAllKeys();
    headlessClearSoundLog();
  }
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
};

TEST_F(RuinRebuild, FourMushiFromAKouzyouRebuildTheRuinInTheMissionFrame) {
  FacilityRecord& ruin = shireitouTable[0];
  ASSERT_EQ(ruin.state, FACILITY_RUIN);
  const int32_t quota = remainingPoints;
  bool pictured = false;
  int32_t most = 0;
  for (int pass = 0; pass < 60 * 60 * 6 && ruin.state == FACILITY_RUIN; ++pass) {
    // The craft circles over the ruin, keeping it in view.
    const float dx = ruin.x - 288, dy = ruin.y - 175;
    setKey(SDLK_LEFT, dx < -3);
    setKey(SDLK_RIGHT, dx > 3);
    setKey(SDLK_UP, dy < -3);
    setKey(SDLK_DOWN, dy > 3);
    runPasses(1);
    if (ruin.state == FACILITY_RUIN) most = std::max(most, ruin.hp);
    if (!pictured && ruin.hp == 2) {
      saveSurfacePng(screenSurface, artefactPath("ruin_being_rebuilt.png"));
      pictured = true;
    }
  }
  ASSERT_EQ(ruin.state, FACILITY_INTACT) << "MUSHI inside " << ruin.hp;
  EXPECT_EQ(most, 3);
  EXPECT_TRUE(pictured);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_SHISETSU_FUKKATSU)), 1);
  EXPECT_EQ(mapLayerC[20][36], 470);
  EXPECT_EQ(mapClassC[20][36], MAP_CLASS_FACILITY);
  EXPECT_EQ(shireitouCount, 1);
  EXPECT_GE(remainingPoints, quota + 15000 - 100);  // a few kills on the way may take points
  EXPECT_GE(ruin.hp, 72);
  EXPECT_LE(ruin.hp, 131);
}
