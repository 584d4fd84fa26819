// A KUUSEN mission frame with every DANGO, HOSHI and OTORI record standing on the screen and no
// other enemy, and the same frame with every enemy pool empty, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include "enemies/small_enemies.h"
#include "enemy_pools.h"
#include "mission_frame_bench.h"

namespace {

// Spread over the screen, away from the craft, each kind at a different step of its animation.
template <int N>
void fillPool(EnemyRecord (&pool)[N], const char* name, int32_t hp, int32_t& counter, int salt) {
  for (int i = 0; i < N; ++i) {
    EnemyRecord& r = pool[i];
    r.name = name;
    r.state = ENEMY_ACTIVE;
    r.x = float((i * 37 + salt * 53) % 560);
    r.y = float((i * 23 + salt * 31) % 150);  // the upper half: the craft sits at (288, 175)
    r.speed = 1.0f;
    r.mode = (i + salt) & 31;
    r.hp = hp;
    r.animCounter = i % 20;
    r.birthMs = nowMs;
    r.lastHitMs = r.lastContactMs = 0;
  }
  counter += N;
}

void fillSmallPools() {
  kiraiCount = dummyCount = 0;
  fillPool(dangoPool, "DANGO xx", 11, kiraiCount, 1);
  fillPool(hoshiPool, "HOSHI xx", 1, kiraiCount, 2);
  fillPool(otoriPoolA, "OTORI xx", 1, dummyCount, 3);
  fillPool(otoriPoolB, "OTORI xx", 1, dummyCount, 4);
}

void BM_MissionFrameSmallPoolsFull(benchmark::State& state) {
  launchBenchFight('A', 7);
  const bool full = state.range(0) != 0;
  LiveCount records;
  timeMissionFrames(state, [full, &records] {
    emptyEnemyPools();  // what the mission spawned in the frames before
    if (full) fillSmallPools();
    records.add(liveIn(dangoPool, ENEMY_FREE) + liveIn(hoshiPool, ENEMY_FREE) + liveIn(otoriPoolA, ENEMY_FREE) +
                liveIn(otoriPoolB, ENEMY_FREE));
  });
  reportLive(state, "records", records);
  harnessStop();
}
BENCHMARK(BM_MissionFrameSmallPoolsFull)->ArgName("pools_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
