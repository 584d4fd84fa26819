// The craft's weapons played through the real mission frame: a scripted pilot reads the game's
// own records (the sea base, the bombs, the pools, the slots) to steer, charge, drop and fire.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "player/flash_bomb.h"
#include "screens/menu_input.h"
#include "screens/setup_screen.h"
#include "shell/game_state.h"
#include "shell/image_bank.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "support/mission_launch.h"

namespace {

// Where the base's pad must lie, seen from the craft, when a bomb is let go so that the bomb
// bursts on it: both drift with the ground, the base creeps up an eighth of a pixel a frame.
constexpr float kPadAheadOfDrop = -20;

class WeaponsPilot : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
    gameSrand(2024);
    launchNewRunMission('A', 1, WEATHER_APPARE);
    enterScreen(SCREEN_MISSION);
    releaseAllKeys();
    headlessClearSoundLog();
  }
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
  static void hold(int key, bool held) { setKey(key, held); }
  // The direction keys that fly toward a point given relative to the craft; the world then
  // brings that point under the craft.
  static void steerToward(float dx, float dy) {
    hold(SDLK_LEFT, dx < -4);
    hold(SDLK_RIGHT, dx > 4);
    hold(SDLK_UP, dy < -4);
    hold(SDLK_DOWN, dy > 4);
  }
  // Holds fire while flying the base under the craft; lets go once the charge is ready with the
  // base where the burst will find it. False if that never came about.
  static bool chargeAndDropOverTheBase() {
    hold(SDLK_a, true);
    for (int f = 0; f < 1500; ++f) {
      const float dx = kaizyouKichiOffset.x;
      const float dy = kaizyouKichiOffset.y - kPadAheadOfDrop;
      steerToward(dx, dy);
      const bool release = bombState == BOMB_READY && std::fabs(dx) < 8 && std::fabs(dy) < 10;
      if (release) hold(SDLK_a, false);
      runPasses(1);
      if (release) return true;
    }
    return false;
  }
  static int chunks(int id, int channel) {
    int n = 0;
    for (int i = 0; i < headless.soundLogCount && i < HEADLESS_SOUND_LOG_SIZE; ++i) {
      const SoundCall& c = headless.soundLog[i];
      if (c.kind == SOUND_CALL_CHUNK && c.id == id && c.channel == channel) ++n;
    }
    return n;
  }
  // Records entering, active or leaving that the blast reaches, and all records in use.
  template <int N>
  static int liveInBlast(const EnemyRecord (&pool)[N]) {
    int n = 0;
    for (const EnemyRecord& r : pool)
      n += (r.state == ENEMY_ENTERING || r.state == ENEMY_ACTIVE) && r.x >= -600 && r.x <= 1200 && r.y >= -375 &&
           r.y <= 750;
    return n;
  }
  template <int N>
  static int liveRecords(const EnemyRecord (&pool)[N]) {
    int n = 0;
    for (const EnemyRecord& r : pool) n += r.state != ENEMY_FREE;
    return n;
  }
  static float distanceToCraft(const EnemyRecord& r) {
    return std::hypot(r.x + 12 - SUZAKU_CENTRE_X, r.y + 12 - SUZAKU_CENTRE_Y);
  }
  template <int N>
  static const EnemyRecord* nearestActive(const EnemyRecord (&pool)[N]) {
    const EnemyRecord* best = nullptr;
    for (const EnemyRecord& r : pool)
      if (r.state == ENEMY_ACTIVE && (best == nullptr || distanceToCraft(r) < distanceToCraft(*best))) best = &r;
    return best;
  }
  static int firstBusyBomb() {
    for (int i = 0; i < BOMB_SLOT_COUNT; ++i)
      if (bombs[i].state != BOMB_SLOT_FREE) return i;
    return -1;
  }
  // Frames until the bomb in slot i is gone, by a hit or a miss.
  static void waitForBomb(int i) {
    for (int f = 0; f < 200 && bombs[i].state != BOMB_SLOT_FREE; ++f) runPasses(1);
  }
  // Frames while a bomb is in the air; the base's shield mends a little every frame, so the
  // hit is the one frame's fall, with that frame's mending added back.
  template <typename Flying>
  static float shieldLostWhileBombFlies(Flying flying) {
    float biggestDrop = 0;
    for (int f = 0; f < 200 && flying(); ++f) {
      const float before = kaizyouKichiShield;
      runPasses(1);
      if (before - kaizyouKichiShield > biggestDrop) biggestDrop = before - kaizyouKichiShield;
    }
    return biggestDrop + 0.125f + kaizyouKichiShieldRegen;
  }
};

TEST_F(WeaponsPilot, AChargedBombDroppedOverTheSeaBaseBurstsOnItsPad) {
  ASSERT_TRUE(chargeAndDropOverTheBase());
  const int bomb = firstBusyBomb();
  ASSERT_GE(bomb, 0);
  EXPECT_EQ(chunks(seId(SE_MY_BOMB), 1), 1);  // dropped
  const float damage = shieldLostWhileBombFlies([bomb] { return bombs[bomb].state != BOMB_SLOT_FREE; });
  EXPECT_EQ(chunks(seId(SE_ROUND_HIT), 4), 1);     // the burst hit the base
  EXPECT_EQ(chunks(voiceId(VOICE_HAZURE), 5), 0);  // and did not miss
  EXPECT_GE(damage, 35);
  EXPECT_LE(damage, 64);
}

TEST_F(WeaponsPilot, ABombBurstingOverBareGroundMissesWithASpark) {
  hold(SDLK_a, true);
  for (int f = 0; f < 100 && bombState != BOMB_READY; ++f) runPasses(1);
  ASSERT_EQ(bombState, BOMB_READY);
  hold(SDLK_a, false);  // the base lies too close behind: it creeps out from under the bomb
  runPasses(1);
  const int bomb = firstBusyBomb();
  ASSERT_GE(bomb, 0);
  waitForBomb(bomb);
  EXPECT_EQ(chunks(seId(SE_ROUND_HIT), 4), 0);
  EXPECT_EQ(chunks(voiceId(VOICE_HAZURE), 5), 1);
  EXPECT_EQ(kaizyouKichiUnderAttack, 0);
}

TEST_F(WeaponsPilot, TheHomingBombFallsOntoTheBaseWithoutALock) {
  techHomingBomb = 1;
  ASSERT_TRUE(chargeAndDropOverTheBase());
  EXPECT_EQ(homingBombs.state[0], HOMING_FALLING);
  const float damage = shieldLostWhileBombFlies([] { return homingBombs.state[0] != HOMING_FREE; });
  EXPECT_EQ(chunks(seId(SE_ROUND_HIT), 4), 1);
  EXPECT_GE(damage, 33);  // the base's own homing bands
  EXPECT_LE(damage, 53);
}

TEST_F(WeaponsPilot, TheFlashBombKeyClearsTheEnemiesThatCameInOverTheView) {
  missionType = MISSION_TYPE_KUUSEN;  // mines and decoys come in from the edges
  int live = 0;
  for (int f = 0; f < 3000 && live < 5; ++f) {
    runPasses(1);
    live = liveInBlast(dangoPool) + liveInBlast(hoshiPool) + liveInBlast(otoriPoolA) + liveInBlast(otoriPoolB);
  }
  ASSERT_GE(live, 5);
  const int32_t destroyedBefore = destroyedCount;
  const int stockBefore = flashBombStock;
  playerEnergy = 300;
  enemyBulletPool[9].state = SHOT_FLYING;  // a bullet in flight, cleared without a count
  hold(SDLK_SPACE, true);
  runPasses(1);
  hold(SDLK_SPACE, false);
  EXPECT_EQ(flashBombStock, stockBefore - 1);
  EXPECT_EQ(chunks(seId(SE_ENEMY_DESTROY_1), 2), 1);
  EXPECT_EQ(chunks(seId(SE_HIT_2), 5), 1);
  EXPECT_EQ(liveInBlast(dangoPool) + liveInBlast(hoshiPool), 0);
  EXPECT_EQ(liveInBlast(otoriPoolA) + liveInBlast(otoriPoolB), 0);
  EXPECT_GE(destroyedCount - destroyedBefore, live);                       // every one of them a kill, no reward
  EXPECT_EQ(kiraiCount, liveRecords(dangoPool) + liveRecords(hoshiPool));  // the class counters follow
  EXPECT_EQ(dummyCount, liveRecords(otoriPoolA) + liveRecords(otoriPoolB));
  EXPECT_EQ(enemyBulletPool[9].state, SHOT_FREE);
  EXPECT_GT(playerEnergy, 300 + 250 + 70 - 1);  // a quarter of the maximum and 70, less a frame's drain
  // The next press of the key, after a frame with it up, spends the next charge.
  runPasses(1);
  hold(SDLK_SPACE, true);
  runPasses(1);
  EXPECT_EQ(flashBombStock, stockBefore - 2);
}

TEST_F(WeaponsPilot, TheHanagataMissileInterceptsEveryFlyingMissileAtItsCadence) {
  fitOnSetupScreen(SLOT_HANAGATA_MISSILE);
  ASSERT_EQ(equipmentSlots[SLOT_HANAGATA_MISSILE].fitted, 1);
  // A salvo of missiles around the view, more than the two level-0 slots can take at once.
  const int salvo[] = {2, 9, 30, 41, 55, 63};
  // They are fresh and hover, turning on the spot: high in the view, so that the world carries
  // them down through it within their 4500 ms.
  for (int i = 0; i < 6; ++i) {
    EnemyShotRecord& m = enemyMissilePool[salvo[i]];
    m.name = "MIS A";
    m.state = MISSILE_FLYING;
    m.hp = 1;
    m.x = 80.0f + 90.0f * float(i);
    m.y = i % 2 ? 0.0f : 60.0f;
    m.speed = 0;
    m.birthMs = nowMs;
  }
  uint32_t lastLaunch[2] = {0, 0};
  int launches = 0;
  const float energyBefore = playerEnergy;
  for (int f = 0; f < 900; ++f) {
    runPasses(1);
    for (int s = 0; s < 2; ++s) {
      if (hanagataMissiles[s].lastLaunchTime == lastLaunch[s]) continue;
      if (lastLaunch[s] != 0) {
        EXPECT_GE(hanagataMissiles[s].lastLaunchTime - lastLaunch[s], 750u) << "slot " << s;
      }
      lastLaunch[s] = hanagataMissiles[s].lastLaunchTime;
      ++launches;
    }
    EXPECT_NE(hanagataMissiles[2].state, 1);  // level 0: two slots only
  }
  for (int t : salvo) EXPECT_TRUE(enemyMissilePool[t].hp <= 0 || enemyMissilePool[t].state == SHOT_FREE) << t;
  EXPECT_GE(launches, 6);
  EXPECT_LT(playerEnergy, energyBefore - 0.586f * float(launches) + 0.01f);
}

TEST_F(WeaponsPilot, ThePsychoLaserCurlsOntoTheMinesThatComeInAndKillsThem) {
  fitOnSetupScreen(SLOT_PSYCHO_LASER);
  ASSERT_EQ(equipmentSlots[SLOT_PSYCHO_LASER].fitted, 1);
  missionType = MISSION_TYPE_KUUSEN;
  struct Flight {
    int32_t state, kind, target;
    uint32_t launchTime;
  } was[2] = {};
  int kills = 0;
  for (int f = 0; f < 4000 && kills < 3; ++f) {
    // Toward the nearest mine, so that the mines come into view.
    const EnemyRecord* nearest = nearestActive(dangoPool);
    const EnemyRecord* star = nearestActive(hoshiPool);
    if (nearest == nullptr || (star != nullptr && distanceToCraft(*star) < distanceToCraft(*nearest))) nearest = star;
    if (nearest != nullptr) steerToward(nearest->x + 12 - SUZAKU_CENTRE_X, nearest->y + 12 - SUZAKU_CENTRE_Y);
    const int32_t destroyedBefore = destroyedCount;
    runPasses(1);
    for (int b = 0; b < 2; ++b) {
      const PsychoBeam& beam = psychoBeams[b];
      if (beam.launchTime != was[b].launchTime && was[b].launchTime != 0) {
        EXPECT_GE(beam.launchTime - was[b].launchTime, uint32_t(PSYCHO_REARM_MS)) << "beam " << b;
      }
      // A beam that ends in the frame its mine dies of it.
      const EnemyRecord* target = was[b].kind == PSYCHO_TARGET_DANGO   ? &dangoPool[was[b].target]
                                  : was[b].kind == PSYCHO_TARGET_HOSHI ? &hoshiPool[was[b].target]
                                                                       : nullptr;
      if (was[b].state == 1 && beam.state == 0 && target != nullptr && target->state == ENEMY_FREE &&
          destroyedCount > destroyedBefore)
        ++kills;
      was[b] = {beam.state, beam.targetKind, beam.targetIndex, beam.launchTime};
    }
    EXPECT_NE(psychoBeams[2].state, 1);  // level 0: two beams only
  }
  EXPECT_GE(kills, 3);
}

}  // namespace
