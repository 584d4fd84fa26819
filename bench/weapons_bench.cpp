// The craft's weapons at their fullest: every bomb slot (plain or homing), all six HANAGATA
// interceptors with a full trail, all six PSYCHO LASER beams on their DANGO, in a mission frame
// over A1; and the FLASH BOMB's blast over full pools.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "enemies/enemy_shots.h"
#include "enemies/surface_enemies.h"
#include "harness/harness.h"
#include "mission_frame_bench.h"
#include "player/flash_bomb.h"
#include "shell/game_state.h"
#include "shell/image_bank.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"

namespace {

void launchWeaponsMission() {
  launchBenchMission('A', 1);
  missionType = MISSION_TYPE_BAKUGEKI;
  remainingPoints = 100000;
  weatherCode = WEATHER_APPARE;
  nowMs = 100000;
}

template <typename Record, int N, typename State>
void fillPool(Record (&pool)[N], State live, int hp) {
  for (int i = 0; i < N; ++i) {
    pool[i].state = live;
    pool[i].x = float(i * 37 % 560);
    pool[i].y = float(i * 53 % 340);
    pool[i].hp = hp;
  }
}

// Every slot busy and mid-flight, refilled before each frame.
void busyEverySlot(bool homing) {
  techHomingBomb = homing ? 1 : 0;
  for (uint8_t slot : {SLOT_HANAGATA_MISSILE, SLOT_PSYCHO_LASER, SLOT_LOVELY_BOMB, SLOT_SCANNER})
    equipmentSlots[slot].fitted = 1;
  psychoLaserLevel = hanagataMissileLevel = 2;
  playerEnergy = 1000;
  bombState = BOMB_READY;
  bombChargeStart = nowMs;
  for (int i = 0; i < BOMB_SLOT_COUNT; ++i) {
    bombs[i] = {float(100 + 40 * i), 150, BOMB_SLOT_FALLING, 20};
    // The homing bombs' marks, alive and just born, so that their own step runs and draws them.
    sakanaPool[i] = {};
    sakanaPool[i].name = "SAKANA";
    sakanaPool[i].state = SAKANA_ALIVE;
    sakanaPool[i].x = float(80 + 50 * i);
    sakanaPool[i].y = 60;
    sakanaPool[i].hp = 35;
    sakanaPool[i].birthMs = sakanaPool[i].lastHitMs = sakanaPool[i].lastContactMs = nowMs;
    sakanaPool[i].actionTimer = nowMs;
    homingBombs.state[i] = HOMING_GUIDED;
    homingBombs.frame[i] = 30;
    homingBombs.x[i] = float(100 + 40 * i);
    homingBombs.y[i] = 150;
    homingBombs.heading[i] = 90;
    homingBombs.speed[i] = 1.8f;
    homingBombs.turnRate[i] = 7.8975f;
    homingBombs.targetKind[i] = LOCK_TARGET_SAKANA;
    homingBombs.targetIndex[i] = i;
  }
  for (int s = 0; s < HANAGATA_MISSILE_SLOT_COUNT; ++s) {
    enemyMissilePool[s].state = MISSILE_FLYING;
    enemyMissilePool[s].hp = 1;
    enemyMissilePool[s].x = float(40 + 100 * s);
    enemyMissilePool[s].y = 30;
    hanagataMissiles[s] = {float(200 + 20 * s), 250, 270, 90, 1, s, nowMs};  // 1 flying, a state with no name
  }
  // 1 a trail's puff live, a state with no name.
  for (int t = 0; t < HANAGATA_TRAIL_COUNT; ++t) hanagataTrails[t] = {float(t * 4), float(t * 2), 1, t % 24};
  for (int b = 0; b < PSYCHO_BEAM_COUNT; ++b) {
    dangoPool[b].state = ENEMY_ACTIVE;
    dangoPool[b].x = float(60 + 90 * b);
    dangoPool[b].y = 320;
    dangoPool[b].hp = 9;
    launchPsychoLaser(b, b, PSYCHO_TARGET_DANGO, dangoPool[b].x, dangoPool[b].y);
  }
}

// The beams' DANGO call the hook in their own update, inside the frame.
void BM_WeaponsFrameEverySlotBusy(benchmark::State& state) {
  launchWeaponsMission();
  const bool homing = state.range(0) == 1;
  timeMissionFrames(state, [homing] { busyEverySlot(homing); });
  harnessStop();
}
BENCHMARK(BM_WeaponsFrameEverySlotBusy)->ArgName("homing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FlashBombBlastEveryPoolFull(benchmark::State& state) {
  launchWeaponsMission();
  timeFramesBothWays(
      state,
      [] {
        resetEffectPools();
        fillPool(dangoPool, ENEMY_ACTIVE, 9);
        fillPool(hoshiPool, ENEMY_ACTIVE, 9);
        fillPool(otoriPoolA, ENEMY_ACTIVE, 1);
        fillPool(otoriPoolB, ENEMY_ACTIVE, 1);
        fillPool(zakoPool, ENEMY_ACTIVE, 1);
        fillPool(hayabusaPool, ENEMY_ACTIVE, 3);
        fillPool(manziPool, ENEMY_ACTIVE, 3);
        fillPool(samePool, ENEMY_ACTIVE, 40);
        fillPool(enemyMissilePool, MISSILE_FLYING, 1);
        fillPool(shurikenPool, SHOT_FLYING, 8);
        for (YakkaiRecord& y : yakkaiPool) {
          y.state = YAKKAI_ACTIVE;
          y.coreAlive = 1;
          y.coreHp = 40;
          for (uint32_t& alive : y.partAlive) alive = 1;
        }
      },
      [] { runFlashBombBlast(); });
  harnessStop();
}
BENCHMARK(BM_FlashBombBlastEveryPoolFull)->Unit(benchmark::kMillisecond);

}  // namespace
