// A whole mission frame in each weather, over mission A1 with the generated sheets, next to the
// 16 ms budget; the snow (168 particles) and the ending (sky B, petals, sky A) are the heaviest.
#include <benchmark/benchmark.h>

#include <chrono>

#include "field/weather.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"

namespace {

void BM_WeatherFrame(benchmark::State& state) {
  harnessStart();
  loadImageBank();
  loadImageBankExtras();
  resetNewGame();
  areaLetter = 'A';
  missionNumber = 1;
  missionType = 0;
  prepareNextMission();
  remainingPoints = 1000;
  weatherCode = int32_t(state.range(0));
  nowMs = 1000;
  // The world moving under the craft, so every layer slides and respawns.
  scrollDeltaDiv30 = {0.1f, 0.05f};
  double totalMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    stepFrameCounters();
    runMissionFrame();
    nowMs += 16;
    benchmark::ClobberMemory();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["frame_ms"] = totalMs / double(state.iterations());
  state.counters["budget_ms"] = 16;
  harnessStop();
}
BENCHMARK(BM_WeatherFrame)
    ->ArgName("weather")
    ->Arg(0)->Arg(3)->Arg(5)->Arg(7)->Arg(8)->Arg(13)->Arg(14)
    ->Arg(WEATHER_BOSS_STORM)->Arg(WEATHER_KOSAME_EVENT)->Arg(WEATHER_RAIN)->Arg(WEATHER_ENDING)
    ->Unit(benchmark::kMillisecond);

}  // namespace
