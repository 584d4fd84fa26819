// The shell's own cost: one main-loop pass over an empty screen, and start-up up to the first
// pass. Headless, so the sound check's and the pacer's sleeps cost nothing here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench_support.h"
#include "harness/harness.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

// A letter no screen has: the pass runs the shell around an empty screen.
const uint8_t NO_SCREEN = 'Q';

static void BM_MainLoopPassOnEmptyScreen(benchmark::State& state) {
  startBenchHarness();
  screenState = NO_SCREEN;
  for (auto _ : state) runMainLoopPass();
  harnessStop();
}
BENCHMARK(BM_MainLoopPassOnEmptyScreen);

namespace {

// The thread's processor time since the last step, and the step's mark moved on.
double msSince(double& start) {
  const double now = threadMs();
  const double ms = now - start;
  start = now;
  return ms;
}

}  // namespace

// Start-up to the first title frame step by step, in the program's order: video, fonts (with
// the loading screen), sounds (with the joystick), the sound check, sheets, the first pass, each
// in the thread's processor time. The check's waits pass on the virtual clock: check_wait_ms is
// what they take in the game, beside_check_ms what start-up costs besides them, which is what
// the check's length adds to (beside_check_wall_ms the same on the wall clock, the check's own
// work included, for a machine that runs nothing else).
static void BM_StartUpToFirstPass(benchmark::State& state) {
  releaseBenchSheets();
  double steps[6] = {}, waits = 0, wall = 0;
  for (auto _ : state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A fresh start first: it puts the platform back too, which would undo the headless start.
    restoreFreshProcessState();
    platformStartHeadless();
    double at = threadMs();
    const auto wallStart = std::chrono::steady_clock::now();
    initVideo();
    steps[0] += msSince(at);
    loadFonts();
    showLoadingScreen();
    steps[1] += msSince(at);
    openJoystick();
    loadSounds();
    steps[2] += msSince(at);
    const uint32_t clockBefore = headless.clockMs;
    runSoundCheck();
    waits += headless.clockMs - clockBefore;
    steps[3] += msSince(at);
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const auto sheetsStart = std::chrono::steady_clock::now();
    loadImageBank();
    loadImageBankExtras();
    steps[4] += msSince(at);
    playVoice(VOICE_MOERO_TAIYOH, 0, 0);
    runMainLoopPass();
    steps[5] += msSince(at);
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sheetsStart).count();
    state.PauseTiming();
    shutdownGame();
    platformStopHeadless();
    releaseBenchSheets();
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  const char* const names[6] = {"video_ms", "fonts_ms", "sounds_ms", "check_ms", "sheets_ms", "first_pass_ms"};
  double total = 0;
  for (int i = 0; i < 6; ++i) {
    state.counters[names[i]] = steps[i] / n;
    total += steps[i] / n;
  }
  state.counters["check_wait_ms"] = waits / n;
  state.counters["beside_check_ms"] = total - steps[3] / n;
  state.counters["beside_check_wall_ms"] = wall / n;
  state.counters["allowed_ms"] = 300;
}
BENCHMARK(BM_StartUpToFirstPass)->Unit(benchmark::kMillisecond)->Iterations(3);
