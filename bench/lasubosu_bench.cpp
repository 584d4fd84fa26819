// The last-boss frame: the whole formation of 61 tiles on the screen in its fight, firing and
// launching, next to the same area's frame without the boss, beside the 16 ms budget.
#include <benchmark/benchmark.h>

#include "bosses/lasubosu.h"
#include "mission_frame_bench.h"

namespace {

// The formation's tiles standing in the fight.
int lasubosuTilesStanding() {
  if (lasubosu.state != LASUBOSU_FIGHT) return 0;
  int standing = 0;
  for (uint32_t alive : lasubosu.tileAlive) standing += alive != 0;
  return standing;
}

void BM_MissionFrameLasubosu(benchmark::State& state) {
  launchBenchLastFight();
  const bool boss = state.range(0) != 0;
  lasubosu = {};
  LiveCount tiles;
  timeMissionFrames(state, [boss, &tiles] {
    if (boss) standLasubosuFormation();
    tiles.add(lasubosuTilesStanding());
  });
  reportLive(state, "tiles", tiles);
  harnessStop();
}
BENCHMARK(BM_MissionFrameLasubosu)->ArgName("boss")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
