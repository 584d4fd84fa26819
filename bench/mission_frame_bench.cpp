// A typical mission frame, and SDL's own floor beside which every frame benchmark is read.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"
#include "field/weather.h"

namespace {

// The floor alone: one line of the run with its three figures.
void BM_SdlFloor(benchmark::State& state) {
  const SdlFloor& floor = sdlFloor();
  for (auto _ : state) benchmark::DoNotOptimize(floor.presentMs);
  reportFrame(state, 0);
}
BENCHMARK(BM_SdlFloor)->Iterations(1);

// Mission A1 (BAKUGEKI over the town backdrop and its terrain map) in HARE, the commonest
// weather (the sea overlay on one frame in three and the sky over all), the craft flying and
// turning through the real mission frame.
void BM_TypicalMissionFrame(benchmark::State& state) {
  sdlFloor();
  harnessStart();
  loadBenchSheetsOnce();
  resetNewGame();
  areaLetter = 'A';
  missionNumber = 1;
  missionType = 0;
  prepareNextMission();
  remainingPoints = 1000;
  weatherCode = 14;
  nowMs = 1000;
  int frame = 0;
  double totalMs = 0;
  for (auto _ : state) {
    setKey(SDLK_LEFT, frame % 240 < 40);
    readInput();
    auto start = std::chrono::steady_clock::now();
    stepFrameCounters();
    runMissionFrame();
    nowMs += 16;
    benchmark::ClobberMemory();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frame;
  }
  releaseAllKeys();
  reportFrame(state, totalMs / double(state.iterations()));
  harnessStop();
}
BENCHMARK(BM_TypicalMissionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
