// A typical mission frame, and SDL's own floor beside which every frame benchmark is read.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "mission_frame_bench.h"
#include "shell/input.h"

namespace {

// The floor alone: one line of the run with its three figures.
void BM_SdlFloor(benchmark::State& state) {
  const SdlFloor& floor = sdlFloor();
  for (auto _ : state) benchmark::DoNotOptimize(floor.presentMs);
  reportFloor(state);
}
BENCHMARK(BM_SdlFloor)->Iterations(1);

// Mission A1 (BAKUGEKI over the town backdrop and its terrain map) in HARE, the commonest
// weather (the sea overlay on one frame in three and the sky over all), the craft flying and
// turning through the real mission frame.
void BM_TypicalMissionFrame(benchmark::State& state) {
  launchBenchMission('A', 1);
  missionType = MISSION_TYPE_BAKUGEKI;
  remainingPoints = 1000;
  weatherCode = WEATHER_HARE;
  nowMs = 1000;
  int frame = 0;
  timeMissionFrames(state, [&frame] {
    setKey(SDLK_LEFT, frame++ % 240 < 40);
    readInput();
  });
  releaseAllKeys();
  harnessStop();
}
BENCHMARK(BM_TypicalMissionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
