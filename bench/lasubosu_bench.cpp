// The last-boss frame: the whole formation of 61 tiles on the screen in its fight, firing and
// launching, next to the same area's frame without the boss, beside the 16 ms budget.
#include <benchmark/benchmark.h>

#include "bosses/lasubosu.h"
#include "field/weather.h"
#include "mission_frame_bench.h"

namespace {

// The fight with the formation held over the screen, every tile standing and far from falling.
void standFormation() {
  LasubosuRecord& b = lasubosu;
  b.name = "LASUBOSU";
  b.state = LASUBOSU_FIGHT;
  b.x = 84;
  b.y = -30;
  b.direction = 0;
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    b.tileAlive[t] = 1;
    b.tileHp[t] = t == LASUBOSU_CORE_TILE ? LASUBOSU_CORE_HP : LASUBOSU_TILE_HP;
  }
}

void BM_MissionFrameLasubosu(benchmark::State& state) {
  launchBenchMission('E', 5);
  missionPhase = MISSION_PHASE_LAST_BOSS;
  missionType = 12;
  remainingPoints = 100000;  // the trigger stays quiet
  weatherCode = 5;           // KUMORI, the fight's sky
  weatherName = "KUMORI";
  nowMs = 1000;
  const bool boss = state.range(0) != 0;
  lasubosu = {};
  timeMissionFrames(state, [boss] {
    if (boss) standFormation();
  });
  state.counters["tiles"] = boss ? double(LASUBOSU_TILE_COUNT) : 0;
  harnessStop();
}
BENCHMARK(BM_MissionFrameLasubosu)->ArgName("boss")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
