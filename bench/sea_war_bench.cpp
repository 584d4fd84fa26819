// A SENKAN mission frame with every ship and squid record standing on the screen, every wake
// drawn (a frame whose framePhase3 is 1) and no other enemy, beside the same frame with every
// enemy pool empty and the 16 ms budget.
#include <benchmark/benchmark.h>

#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "enemy_pools.h"
#include "field/weather.h"
#include "mission_frame_bench.h"

namespace {

// Spread over the screen around the craft, each at a different direction and step of the swell;
// every release just stamped, so the frame times the fleet itself.
void fillShips(SeaEnemyRecord (&pool)[SEA_ENEMY_POOL_SIZE], const char* name, int salt) {
  for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
    SeaEnemyRecord& r = pool[i];
    r = SeaEnemyRecord{name,
                       float((i * 41 + salt * 67) % 550),
                       float((i * 29 + salt * 43) % 320),
                       0.5f,
                       ENEMY_ACTIVE,
                       1,
                       uint32_t((i + salt) & 7),
                       (i * 7 + salt) % 160,
                       30,
                       0,
                       0,
                       {}};
    for (uint32_t& w : r.releaseMs) w = nowMs;
    r.releaseMs[SEA_ENEMY_MISSILE_WORD] = 0;
  }
  shipCount += SEA_ENEMY_POOL_SIZE;
}

// In the upper half, clear of the craft at (288, 175), every part standing.
void fillSquids(SquidRecord (&pool)[SQUID_POOL_SIZE], const char* name, int salt) {
  for (int i = 0; i < SQUID_POOL_SIZE; ++i) {
    SquidRecord& r = pool[i];
    r = SquidRecord{name,
                    float((i * 37 + salt * 53) % 520),
                    float((i * 17 + salt * 11) % 70),
                    1.8f,
                    ENEMY_ACTIVE,
                    {1, 1, 1, 1, 1},
                    {16, 12, 12, 10, 10},
                    (i + salt) % 84,
                    0,
                    0,
                    nowMs,
                    {nowMs, nowMs},
                    0,
                    0};
  }
  carrierCount += SQUID_POOL_SIZE;
}

void fillSeaWar() {
  shipCount = carrierCount = 0;
  fillShips(samePool, "SAME", 1);
  fillShips(syachiPool, "SYACHI", 2);
  fillShips(kazikiPool, "KAZIKI", 3);
  fillShips(kuziraPool, "KUZIRA", 4);
  fillSquids(ikaPool, "IKA", 5);
  fillSquids(midoriIkaPool, "MIDORI IKA", 6);
  framePhase3 = 0;  // stepped to 1: the wakes show
}

void BM_SenkanFrameSeaPoolsFull(benchmark::State& state) {
  launchBenchFight('A', 2, WEATHER_HARE);
  const bool full = state.range(0) != 0;
  LiveCount records;
  timeMissionFrames(state, [full, &records] {
    emptyEnemyPools();  // what the mission spawned in the frames before
    if (full) fillSeaWar();
    else framePhase3 = 0;
    records.add(liveIn(samePool, ENEMY_FREE) + liveIn(syachiPool, ENEMY_FREE) + liveIn(kazikiPool, ENEMY_FREE) +
                liveIn(kuziraPool, ENEMY_FREE) + liveIn(ikaPool, ENEMY_FREE) + liveIn(midoriIkaPool, ENEMY_FREE));
  });
  reportLive(state, "records", records);
  harnessStop();
}
BENCHMARK(BM_SenkanFrameSeaPoolsFull)->ArgName("pools_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
