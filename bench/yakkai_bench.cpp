// A KUUSEN mission frame with every YAKKAI record flying in range with all its parts, and the
// same frame with the carrier pool empty, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include "bosses/yakkai.h"
#include "enemies/small_enemies.h"
#include "mission_frame_bench.h"

namespace {

// Spread over the screen and its margins, away from the craft, each at its own animation step;
// no launch due, the guns at rest.
void fillCarrierPool() {
  carrierCount = 0;
  for (int i = 0; i < YAKKAI_POOL_SIZE; ++i) {
    lastYakkaiEdgeSpawnMs = nowMs - 27000;
    spawnYakkaiFromEdge();
    YakkaiRecord& r = yakkaiPool[i];
    r.x = float((i * 61) % 700) - 150.0f;
    r.y = float((i * 29) % 160) - 60.0f;  // above the craft at (288, 175)
    r.animCounter = (i * 7) % 124;
    for (uint32_t& c : r.turretCounter) c = 0;
    for (uint32_t& c : r.missileCounter) c = 0;
    r.coreFireCounter = 0;
  }
}

void BM_MissionFrameCarrierPoolFull(benchmark::State& state) {
  launchBenchFight('C', 10);
  const bool full = state.range(0) != 0;
  LiveCount carriers;
  timeMissionFrames(state, [full, &carriers] {
    for (YakkaiRecord& r : yakkaiPool) r.state = YAKKAI_FREE;
    if (full) fillCarrierPool();
    carriers.add(liveIn(yakkaiPool, YAKKAI_FREE));
  });
  reportLive(state, "carriers", carriers);
  harnessStop();
}
BENCHMARK(BM_MissionFrameCarrierPoolFull)->ArgName("pool_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
