// ZYAMA carriers through the real main loop of a KUUSEN mission: they come in from the edges,
// launch their "CA" minions and fall piece by piece to a gunner pilot who reads only the game's
// own records to steer and fire.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bosses/zyama.h"
#include "enemies/facilities.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "pilots/facility_bomber.h"
#include "player/charge_bomb.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"

namespace {

class ZyamaMission : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
    gameSrand(777);
    resetNewGame();
    areaLetter = 'A';
    missionNumber = 7;
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(missionType, MISSION_TYPE_KUUSEN);  // the edge carriers' skies
    enterScreen(SCREEN_MISSION);
    releaseAllKeys();
  }
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
  static float distance(const ZyamaRecord& r) {
    return std::hypot(r.x + 36 - SUZAKU_CENTRE_X, r.y + 24 - SUZAKU_CENTRE_Y);
  }
  // One frame of the gunner: shoots what hunts the craft first, else keeps its distance from
  // the target and shoots it from there; tapping fire as a player does. It sets off a FLASH BOMB
  // when low on energy and, if asked, as soon as the target is on the screen.
  void gunnerFrame(const ZyamaRecord* target, bool flashOnTarget = false) {
    bool shoot = false;
    float x = 0, y = 0;
    if (nearestThreatToCraft(160, &x, &y)) {
      shoot = steerCraftToward(x, y);
    } else if (target != nullptr) {
      const float tx = target->x + 36, ty = target->y + 24;
      const float keepOff = target->speed > 3 ? 150.0f : 90.0f;  // a fast boss rams what comes near
      if (distance(*target) < keepOff) steerCraftToward(2 * SUZAKU_CENTRE_X - tx, 2 * SUZAKU_CENTRE_Y - ty);
      else shoot = steerCraftToward(tx, ty) && distance(*target) < 300;
    }
    firePressed = shoot && !firePressed;
    setKey(SDLK_a, firePressed);
    // A fast target far away is caught up with on the boost.
    setKey(SDLK_z, target != nullptr && target->speed > 3 && distance(*target) > 260);
    const bool targetOnScreen =
        target != nullptr && target->x > -24 && target->x < 576 && target->y > -24 && target->y < 351;
    flashFrame(flashOnTarget && targetOnScreen);
    runPasses(1);
  }
  // Low on energy, a FLASH BOMB: it clears the small enemies and gives energy back.
  void flashFrame(bool wanted = false) {
    flashPressed = (wanted || playerEnergy < 300) && !flashPressed;
    setKey(SDLK_SPACE, flashPressed);
  }
  bool firePressed = false;
  bool flashPressed = false;
};

TEST_F(ZyamaMission, CarriersComeInLaunchTheirMinionsAndFallPieceByPieceToTheGunner) {
  ZyamaRecord before[ZYAMA_POOL_SIZE];
  bool entered = false, launched = false, bayFell = false, coreFell = false;
  for (int f = 0; f < 12000 && !(coreFell && bayFell && launched); ++f) {
    std::memcpy(before, zyamaPool, sizeof before);
    const ZyamaRecord* target = nullptr;
    for (const ZyamaRecord& r : zyamaPool)
      if (r.state == ZYAMA_ACTIVE && (target == nullptr || distance(r) < distance(*target))) target = &r;
    gunnerFrame(target);
    ASSERT_EQ(screenState, SCREEN_MISSION) << "frame " << f;
    for (int i = 0; i < ZYAMA_POOL_SIZE; ++i) {
      const ZyamaRecord& was = before[i];
      const ZyamaRecord& r = zyamaPool[i];
      if (was.state == ZYAMA_FREE && r.state == ZYAMA_ACTIVE) {
        entered = true;
        EXPECT_STREQ(r.name, "ZYAMA BA");
      }
      if (was.state == ZYAMA_ACTIVE && r.state == ZYAMA_ACTIVE)
        for (int b = 0; b < ZYAMA_BAY_COUNT; ++b) bayFell = bayFell || (was.partAlive[b] == 1 && r.partAlive[b] == 0);
      if (was.state == ZYAMA_ACTIVE && r.state == ZYAMA_FREE && r.coreAlive == 0) coreFell = true;
    }
    for (const EnemyRecord& z : zakoPool)
      if (z.state == ENEMY_ACTIVE && z.name != nullptr && std::string(z.name) == "ZAKO CA") launched = true;
  }
  EXPECT_TRUE(entered);
  EXPECT_TRUE(launched);
  EXPECT_TRUE(bayFell);
  EXPECT_TRUE(coreFell);
}

// C-5: while a MINATO stands the boss stays away; once the last has fallen it comes with the
// clouds from far outside the view, and the gunner shoots it down; its UFO comes out.
TEST_F(ZyamaMission, TheZyamaShiroComesOnItsTriggerAndFallsToTheGunner) {
  releaseAllKeys();
  clearMission('B', 8);  // the way into area C
  areaLetter = 'C';
  missionNumber = 5;
  prepareNextMission();
  setMissionParameters();
  startMissionMusicAndWeather();
  remainingPoints = 100000;  // the quota kept open so that the mission goes on
  playerMaxEnergy = playerEnergy = 60000;
  enterScreen(SCREEN_MISSION);
  // While a MINATO stands the boss stays away; the pilot bombs them down one by one, flying the
  // drop point over the nearest, and sets off a FLASH BOMB when the ports' guard wears it low.
  ASSERT_GT(minatoCount, 0);
  runPasses(1);  // hands off the buttons first, so that the first hold of fire is a fresh press
  FacilityBomber bomber;
  for (int f = 0; f < 30000 && minatoCount > 0 && screenState == SCREEN_MISSION; ++f) {
    const FacilityRecord* port = nullptr;
    float best = 1e9f;
    for (const FacilityRecord& m : minatoTable) {
      const float d = std::hypot(dropOffsetX(m.x), dropOffsetY(m.y));
      if (m.state == FACILITY_INTACT && m.hp > 0 && d < best) best = d, port = &m;
    }
    if (port != nullptr) bomber.steerOver(port->x, port->y);
    else releaseAllKeys();  // the last one hit is on its way down
    flashFrame();
    runPasses(1);
    if (minatoCount > 0) {
      ASSERT_EQ(zyamaShiro.state, ZYAMA_SHIRO_ABSENT) << "frame " << f;
    }
  }
  ASSERT_EQ(minatoCount, 0) << "energy " << playerEnergy;
  releaseAllKeys();
  EXPECT_EQ(zyamaShiro.state, ZYAMA_SHIRO_START);
  EXPECT_EQ(weatherCode, WEATHER_KUMORI);
  runPasses(1);
  ASSERT_EQ(zyamaShiro.state, ZYAMA_SHIRO_FIGHTING);
  // A craft that has come to area C has grown its energy; this gunner chases on the boost and
  // spends its FLASH BOMBs on the boss, which halve what it has left.
  playerMaxEnergy = playerEnergy = 60000;
  for (int f = 0; f < 40000 && zyamaShiro.state == ZYAMA_SHIRO_FIGHTING; ++f) {
    gunnerFrame(&zyamaShiro, true);
    ASSERT_EQ(screenState, SCREEN_MISSION) << "frame " << f << " energy " << playerEnergy;
  }
  ASSERT_EQ(zyamaShiro.state, ZYAMA_SHIRO_BEATEN);
  EXPECT_EQ(zyamaShiro.coreAlive, 0u);
  EXPECT_GE(unmoIwa.state, UNMO_RELEASED);  // the UNMO IWA is out
}

}  // namespace
