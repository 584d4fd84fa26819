// The shell's own cost: one main-loop pass over an empty screen, and start-up up to the first
// pass. Headless, so the sound check's and the pacer's sleeps cost nothing here.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "harness/harness.h"
#include "shell/main_loop.h"

static void BM_MainLoopPassOnEmptyScreen(benchmark::State& state) {
  harnessStart();
  screenState = 'Q';
  for (auto _ : state) runMainLoopPass();
  harnessStop();
}
BENCHMARK(BM_MainLoopPassOnEmptyScreen);

// Start-up loads every sheet anew; the shutdown frees thirteen, the rest are freed here.
static void BM_StartUpToFirstPass(benchmark::State& state) {
  releaseBenchSheets();
  for (auto _ : state) {
    harnessStartUpGame();
    runMainLoopPass();
    state.PauseTiming();
    shutdownGame();
    platformStopHeadless();
    releaseBenchSheets();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstPass)->Unit(benchmark::kMillisecond)->Iterations(3);


