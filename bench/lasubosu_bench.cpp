// The last-boss frame: the whole formation of 61 tiles on the screen in its fight, firing and
// launching, next to the same area's frame without the boss, beside the 16 ms budget.
#include <benchmark/benchmark.h>

#include "bosses/lasubosu.h"
#include "mission_frame_bench.h"

namespace {

void BM_MissionFrameLasubosu(benchmark::State& state) {
  launchBenchLastFight();
  const bool boss = state.range(0) != 0;
  lasubosu = {};
  timeMissionFrames(state, [boss] {
    if (boss) standLasubosuFormation();
  });
  state.counters["tiles"] = boss ? double(LASUBOSU_TILE_COUNT) : 0;
  harnessStop();
}
BENCHMARK(BM_MissionFrameLasubosu)->ArgName("boss")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
