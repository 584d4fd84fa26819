// Mission B-11 flown headless through the real main loop: a scripted pilot bombs the KUUKOU
// down, the SHIRO YAKKAI comes with the storm, the pilot shoots it to pieces and catches the
// UFO it leaves; the test reads the boss, the facilities, the pop-ups and the UFO to follow it.
// Nothing sets the quota, a hit or the boss's state. Beside it, the picture of the boss in
// flight over mission B-8.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bosses/yakkai.h"
#include "enemies/facilities.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"
#include "support/carrier_fixture.h"
#include "support/field_offsets.h"
#include "support/screen_pictures.h"
#include "trace/call_trace.h"

namespace {

class ShiroYakkaiMission : public ::testing::Test {
 protected:
  YakkaiRecord was = {};
  int partsFallen = 0, partsPaid = 0;
  bool corePaid = false;

  void SetUp() override {
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBack("spawnZyamaFromEdge", true);
    holdBack("updateZyama", true);
    holdBack("spawnZyama", true);
    // The carriers the airfields build have their own tests.
    holdBack("spawnYakkai", true);
    harnessStart();
    harnessLoadImages();
    gameSrand(4242);
    resetNewGame();
    areaLetter = 'B';
    missionNumber = 11;
    // Against the missiles of the boss's fighters the pilot flies with the HANAGATA MISSILE.
    fitOnSetupScreen(SLOT_HANAGATA_MISSILE);
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
    ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_ABSENT);
    enterScreen(SCREEN_MISSION);
  }
  void TearDown() override {
    holdBack("spawnZyamaFromEdge", false);
    holdBack("updateZyama", false);
    holdBack("spawnZyama", false);
    holdBack("spawnYakkai", false);
    releaseAllKeys();
    harnessStop();
  }

  static float rewardOf(char group) {
    switch (group) {
      case 'A': return 13.79f;
      case 'B': return 11.28f;
      case 'C': return 8.11f;
      default: return 5.53f;
    }
  }

  // One pass of the main loop, then what it did to the boss.
  void fly() {
    was = shiroYakkai;
    runPasses(1);
    ASSERT_EQ(screenState, SCREEN_MISSION);
    const YakkaiRecord& b = shiroYakkai;
    if (was.state != SHIRO_YAKKAI_FIGHTING) return;
    for (const PieceGeometry& g : carrierGeometry) {
      if (g.index == CORE || was.partAlive[g.index] != 1 || b.partAlive[g.index] != 0 || b.coreAlive != 1) continue;
      ++partsFallen;
      partsPaid += popupNear(rewardOf(g.group), b.x + float(g.anchorX), b.y + float(g.anchorY));
    }
    if (was.coreAlive == 1 && b.coreAlive == 0) corePaid = popupNear(243.79f, b.x + 84, b.y + 36);
  }

  // The direction keys that fly toward a point given relative to the drop point.
  static void steerByKeys(float dx, float dy) {
    setKey(SDLK_LEFT, dx < -3);
    setKey(SDLK_RIGHT, dx > 3);
    setKey(SDLK_UP, dy < -3);
    setKey(SDLK_DOWN, dy > 3);
  }

  // Flies over each standing KUUKOU in turn, charging on the way and dropping over it.
  void bombTheAirfields(uint32_t ms) {
    const uint32_t until = nowMs + ms;
    bool charging = false;
    while (nowMs < until && kuukouCount > 0 && !HasFatalFailure()) {
      const FacilityRecord* target = nullptr;
      float best = 0, dx = 0, dy = 0;
      for (const FacilityRecord& r : kuukouTable) {
        if (r.state != FACILITY_INTACT || r.hp <= 0) continue;
        const float x = dropOffsetX(r.x);
        const float y = dropOffsetY(r.y);
        if (target == nullptr || std::hypot(x, y) < best) target = &r, best = std::hypot(x, y), dx = x, dy = y;
      }
      if (target == nullptr) {
        releaseAllKeys();
      } else {
        steerByKeys(dx, dy);
        setKey(SDLK_z, best > 600);  // the boost costs energy
        if (charging && bombState == BOMB_READY && std::fabs(dx) < 8 && std::fabs(dy) < 8) {
          setKey(SDLK_a, false);
          charging = false;
        } else {
          setKey(SDLK_a, true);
          charging = true;
        }
      }
      fly();
    }
    releaseAllKeys();
  }

  // Goes for the boss's core, firing from a distance and keeping off its body.
  void fightTheBoss(uint32_t ms) {
    const uint32_t until = nowMs + ms;
    AirPilot pilot;
    pilot.boostBeyond = 400;  // the boss flies slower than the craft
    while (nowMs < until && shiroYakkai.state == SHIRO_YAKKAI_FIGHTING && !HasFatalFailure()) {
      pilot.steer(true, shiroYakkai.x + 96, shiroYakkai.y + 48, 160, true);
      fly();
    }
    releaseAllKeys();
  }

  // Flies onto the UFO while it wanders.
  void catchTheUfo(uint32_t ms) {
    const uint32_t until = nowMs + ms;
    while (nowMs < until && shiroYakkai.state == SHIRO_YAKKAI_UFO_OUT && !HasFatalFailure()) {
      if (unmoKika.state == UNMO_WANDERING) chaseUfo(unmoKika);
      fly();
    }
    releaseAllKeys();
  }

  // Flies on, away from where the boss will come, until it is so.
  void waitFor(uint32_t ms, bool (*done)()) {
    const uint32_t until = nowMs + ms;
    AirPilot pilot;
    while (nowMs < until && !done() && !HasFatalFailure()) {
      pilot.steer(true, SUZAKU_CENTRE_X + 100, SUZAKU_CENTRE_Y + 200, 0, false);
      fly();
    }
    releaseAllKeys();
  }
};

TEST_F(ShiroYakkaiMission, TheLastAirfieldBringsTheBossWhichFallsToThePilotAndLeavesItsUfo) {
  ASSERT_EQ(kuukouCount, 3);
  bombTheAirfields(600000);
  ASSERT_EQ(kuukouCount, 0);
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);  // other facilities stand
  // The music fades out first; then the storm and the boss.
  EXPECT_EQ(shiroYakkai.state, SHIRO_YAKKAI_ABSENT);
  waitFor(20000, [] { return shiroYakkai.state == SHIRO_YAKKAI_MATERIALISING; });
  ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_MATERIALISING);
  EXPECT_EQ(missionType, MISSION_TYPE_CARRIER_ESCORT);
  EXPECT_EQ(weatherCode, WEATHER_BOSS_STORM);
  EXPECT_STREQ(weatherName, "ARASHI");
  ASSERT_NE(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 7);
  const uint32_t arrivalMs = nowMs;
  waitFor(40000, [] { return shiroYakkai.state == SHIRO_YAKKAI_FIGHTING; });
  ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_FIGHTING);
  // 11 s of waiting, 841 frames of materialising and the start-up frame.
  EXPECT_GE(nowMs - arrivalMs, 11001u + 841 * 16);
  EXPECT_LT(nowMs - arrivalMs, 11001u + 843 * 16 + 16);
  EXPECT_STREQ(shiroYakkai.name, "SHIRO YAKKAI");

  fightTheBoss(300000);
  ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_UFO_OUT);
  EXPECT_TRUE(corePaid);
  EXPECT_GE(partsFallen, 4);
  EXPECT_GE(partsPaid, partsFallen - 1);
  EXPECT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
  // The UFO's own step has placed it at the core and set it wandering.
  EXPECT_EQ(unmoKika.state, UNMO_WANDERING);
  catchTheUfo(30000);
  EXPECT_EQ(shiroYakkai.state, SHIRO_YAKKAI_DONE);
  EXPECT_GE(unmoKika.state, UNMO_TOUCHED);  // the SUTEKI SHIELD owned
  EXPECT_EQ(weatherCode, WEATHER_HARE_AFTER_BOSS);
  EXPECT_STREQ(weatherName, "HARE");
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 2);
  EXPECT_EQ(playerDead, 0);
}

// The boss brought to its trigger's threshold in B-8, for its picture only: the first frames of
// the fight show it whole at its starting point.
TEST_F(ShiroYakkaiMission, APictureOfTheBossInFlight) {
  resetNewGame();
  areaLetter = 'B';
  missionNumber = 8;
  prepareNextMission();
  setMissionParameters();
  startMissionMusicAndWeather();
  enterScreen(SCREEN_MISSION);
  remainingPoints = 1400;
  waitFor(60000, [] { return shiroYakkai.state == SHIRO_YAKKAI_FIGHTING; });
  ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_FIGHTING);
  for (int i = 0; i < 30; ++i) fly();
  ASSERT_EQ(shiroYakkai.coreAlive, 1u);
  expectScreenHash(0xA8FAD905A5043FDEull, "shiro_yakkai_in_flight");
}

}  // namespace
