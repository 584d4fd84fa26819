// A dogfight frame: every ZAKO, HAYABUSA and MANZI record, every enemy bullet, missile and
// shuriken and every missile smoke puff on the screen in a KUUSEN mission and no other enemy,
// beside the same frame with every enemy pool empty, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include "mission_frame_bench.h"
#include "enemy_pools.h"

namespace {

// Spread over the screen away from the craft at (288, 175), headings all round.
template <int N>
void fillFighters(EnemyRecord (&pool)[N], const char* name, int32_t hp, float speed, int salt) {
  for (int i = 0; i < N; ++i) {
    EnemyRecord& r = pool[i];
    r = {};
    r.name = name;
    r.state = ENEMY_ACTIVE;
    r.x = float((i * 41 + salt * 59) % 560);
    r.y = float((i * 29 + salt * 37) % 140);
    r.heading = float((i * 23) % 360);
    r.aimHeading = float((i * 17 + 5) % 360);
    r.speed = speed;
    r.hp = hp;
    r.mode = 1 + i % 23;
    r.animCounter = i % 8;
    r.actionTimer = uint32_t(i % 120);
    r.missileCounter = uint32_t(i % 360);
    r.birthMs = nowMs;
  }
  fighterCount += N;
}

template <int N>
void fillShots(EnemyShotRecord (&pool)[N], const char* name, uint32_t state, int32_t hp, int salt) {
  for (int i = 0; i < N; ++i) {
    EnemyShotRecord& s = pool[i];
    s = {};
    s.name = name;
    s.state = state;
    s.x = float((i * 53 + salt * 19) % 580);
    s.y = float((i * 31 + salt * 11) % 150);
    s.angle = float((i * 29) % 360);
    s.speed = 3;
    s.vx = 0.5f;
    s.vy = 0.25f;
    s.hp = hp;
    s.animCounter = i % 6;
    s.birthMs = nowMs;
  }
}

void fillDogfight() {
  fighterCount = kiraiCount = 0;
  fillFighters(zakoPool, "ZAKO xx", 1, 1.9f, 1);
  fillFighters(hayabusaPool, "HAYABUSA xx", 2, 3.6f, 2);
  fillFighters(manziPool, "MANZI xx", 3, 3.4f, 3);
  fillShots(enemyBulletPool, "TAMA", SHOT_FLYING, 0, 4);
  fillShots(enemyMissilePool, "MIS A", MISSILE_FLYING, 1, 5);
  fillShots(shurikenPool, "SYURIKEN", SHOT_FLYING, 8, 6);
  kiraiCount += SHURIKEN_POOL_SIZE;
  for (int i = 0; i < MISSILE_SMOKE_POOL_SIZE; ++i)
    missileSmokePool[i] = {float((i * 43) % 590), float((i * 7) % 160), 1, uint32_t(3 + i % 80)};
}

// The fighters, the shots and the smoke puffs that live.
int liveDogfight() {
  int live = liveIn(zakoPool, ENEMY_FREE) + liveIn(hayabusaPool, ENEMY_FREE) + liveIn(manziPool, ENEMY_FREE) +
             liveIn(enemyBulletPool, SHOT_FREE) + liveIn(enemyMissilePool, SHOT_FREE) + liveIn(shurikenPool, SHOT_FREE);
  for (const SmokePuff& puff : missileSmokePool) live += puff.active != 0;
  return live;
}

void BM_DogfightFrame(benchmark::State& state) {
  launchBenchFight('C', 10);
  const bool full = state.range(0) != 0;
  LiveCount records;
  timeMissionFrames(state, [full, &records] {
    emptyEnemyPools();  // what the mission spawned in the frames before
    if (full) fillDogfight();
    records.add(liveDogfight());
  });
  reportLive(state, "records", records);
  harnessStop();
}
BENCHMARK(BM_DogfightFrame)->ArgName("pools_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
