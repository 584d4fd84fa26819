// The KAME through the real main loop: a bomber pilot finds the passing wreck of D-3 and bombs
// it five times, then in D-4 waits out the assembly and bombs the ship as it cruises and launches. The pilot reads
// only the game's own records (the ship, the bombs, the charge) to steer, charge and drop.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/kame.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/game_state.h"
#include "shell/image_bank.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "support/mission_launch.h"
#include "trace/call_trace.h"

namespace {

// Every part's hit points after the wreck's five hits: plates, light rows, hatches, bays.
const int32_t KAME_PART_HP_AFTER_WRECK[KAME_PART_COUNT] = {256, 256, 256, 256, 256, 256, 256, 256, 96,  96,  96,  96,
                                                           96,  96,  96,  96,  64,  64,  64,  64,  128, 128, 128, 128};

class KameMission : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
    gameSrand(4242);
    startCallTrace();
  }
  void TearDown() override {
    stopCallTrace();
    releaseAllKeys();
    harnessStop();
  }
  void launch(uint8_t mission) {
    launchNewRunMissionKeepingRun('D', mission);
    enterScreen(SCREEN_MISSION);
    releaseAllKeys();
  }
  // A later mission of the same run: what the run carries (the wreck's hits) stays.
  static void launchNewRunMissionKeepingRun(uint8_t area, uint8_t number) {
    areaLetter = area;
    missionNumber = number;
    missionType = MISSION_TYPE_BAKUGEKI;
    prepareNextMission();
    remainingPoints = 1000;  // a mission near its end: the D-4 boss is due
    weatherCode = WEATHER_APPARE;
  }
  static void steerToward(float dx, float dy) {
    setKey(SDLK_LEFT, dx < -4);
    setKey(SDLK_RIGHT, dx > 4);
    setKey(SDLK_UP, dy < -4);
    setKey(SDLK_DOWN, dy > 4);
  }
  // One frame of the bomber: fly the point where the ship will be when the bomb bursts under
  // the craft, hold the charge and let go over it. The bomb falls with the ground; the ship
  // also cruises on its own, so the pilot leads it by its own motion over the fall.
  bool bomberFrame(float aimX, float aimY) {
    const float ownX = kame.x - lastShipX - scrollDeltaDiv30.x;
    const float ownY = kame.y - lastShipY - scrollDeltaDiv30.y;
    const bool steady = std::fabs(ownX) < 4 && std::fabs(ownY) < 4;  // not a wrap or a spawn
    const float lead = steady ? float(BOMB_FALL_FRAMES + BOMB_BURST_FRAMES / 2) : 0.0f;
    const float dx = kame.x + aimX + ownX * lead - SUZAKU_CENTRE_X;
    const float dy = kame.y + aimY + ownY * lead - SUZAKU_CENTRE_Y;
    steerToward(dx, dy);
    // Far behind a ship that cruises away nearly as fast as the craft: the boost catches up.
    const bool cruising = steady && std::hypot(ownX, ownY) > 0.1f;
    setKey(SDLK_z, cruising && std::hypot(dx, dy) > 300);
    const bool release = bombState == BOMB_READY && std::fabs(dx) < 40 && std::fabs(dy) < 20;
    setKey(SDLK_a, !release);
    lastShipX = kame.x;
    lastShipY = kame.y;
    runPasses(1);
    return release;
  }
  float lastShipX = 0, lastShipY = 0;
};

TEST_F(KameMission, TheBomberBreaksTheWreckOfD3ThenBombsTheShipOfD4) {
  resetNewGame();
  launch(3);
  runPasses(2);
  ASSERT_EQ(kame.state, KAME_PASSING_WRECK);
  int drops = 0;
  for (int f = 0; f < 20000 && kame.wreckHits < KAME_WRECK_HITS_FULL; ++f) drops += bomberFrame(72, 36);
  ASSERT_EQ(kame.wreckHits, KAME_WRECK_HITS_FULL) << drops << " bombs let go";
  EXPECT_FALSE(tracedCallsNamed("spawnBuhinB").empty());  // the broken wreck's parts
  for (int f = 0; f < 60; ++f) runPasses(1);
  EXPECT_EQ(kame.wreckHits, KAME_WRECK_HITS_FULL);
  releaseAllKeys();

  // D-4: the quota runs low, the music fades, the ship assembles and comes to fight.
  launch(4);
  // A craft that has come this far in a run has grown its energy; this pilot only bombs and
  // never dodges the eight light rows' missiles.
  playerMaxEnergy = playerEnergy = 60000;
  int frames = 0;
  while (kame.state != KAME_FIGHTING && frames < 4000) {
    runPasses(1);
    ++frames;
  }
  ASSERT_EQ(kame.state, KAME_FIGHTING);
  EXPECT_GT(frames, 876);
  EXPECT_EQ(kame.totalHp, 1024);
  EXPECT_EQ(missionType, MISSION_TYPE_ALL_OUT);
  // The ship cruises, releases from its hatches and bays and fires its light rows' missiles
  // while the bomber catches up with it and bombs it.
  clearTracedCalls();
  bool hurt = false;
  for (int f = 0; f < 3000 && !hurt && kame.state == KAME_FIGHTING; ++f) {
    bomberFrame(72, 36);
    hurt = kame.totalHp < 1024;
    for (int p = 0; p < KAME_PART_COUNT; ++p) hurt = hurt || kame.partHp[p] < KAME_PART_HP_AFTER_WRECK[p];
  }
  EXPECT_TRUE(hurt);
  int shipMissiles = 0;  // "MIS B", from the light rows
  for (const TracedCall& c : tracedCallsNamed("spawnEnemyMissile")) shipMissiles += c.args[0] == 1;
  EXPECT_GE(shipMissiles, 1);
  EXPECT_GT(dummyCount + fighterCount + kiraiCount, 0);  // what the hatches and bays let out
}

}  // namespace
