// The heaviest field frame: the ending stage over the largest map (mapF), its 24-pixel backdrop
// grid of 720 tiles, every chip on the screen and the small map, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench_support.h"
#include "field/field_background.h"
#include "field/map_drawing.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "field/weather_composers.h"
#include "harness/harness.h"
#include "mission_frame_bench.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"

namespace {

// Sheets the data folder lacks get opaque stand-ins of their size, so every blit happens.
void fillMissingSheets() {
  for (const ImageSheet& sheet : imageSheets) {
    if (*sheet.handle != nullptr) continue;
    if (sheet.family != IMAGE_FAMILY_MAP && sheet.family != IMAGE_FAMILY_SCENE) continue;
    bool back = std::strncmp(sheet.stem, "ImgBack", 7) == 0;
    bool small = back && (sheet.stem[7] == 'C' || sheet.stem[7] == 'G');
    if (std::strcmp(sheet.stem, "ImgMapRader") == 0) *sheet.handle = makeSolidSheet(22, 1, 200, 100, 0);
    else if (back) *sheet.handle = makeSolidSheet(small ? 24 : 48, small ? 24 : 48, 20, 60, 90);
    else *sheet.handle = makeSolidSheet(360, 48, 90, 140, 60);
  }
}

void startHeaviestField() {
  sdlFloor();
  startBenchHarness();
  loadBenchSheetsOnce();
  fillMissingSheets();
  areaLetter = 'F';
  missionNumber = 5;
  missionType = MISSION_TYPE_SEA_ONLY;
  weatherCode = WEATHER_ENDING;
  loadMapFile();
  mapOrigin = {-600.0f, -400.0f};
  scrollDeltaDiv72 = {0.1f, 0.05f};
  scrollDeltaDiv30 = {0.0f, 0.0f};
}

void BM_HeaviestFieldFrame(benchmark::State& state) {
  startHeaviestField();
  timeFramesBothWays(
      state, [] {},
      [] {
        drawFieldBackground();
        composeEndingFrame();
        drawSmallMap(162);
        frameParity ^= 1;
      });
  state.counters["map_cells"] = double(mapWidth * mapHeight);
  harnessStop();
}
BENCHMARK(BM_HeaviestFieldFrame)->Unit(benchmark::kMillisecond);

// The small map alone, as drawn, and as one blit per cell and layer would draw it.
void BM_SmallMap(benchmark::State& state) {
  startHeaviestField();
  frameParity = 0;
  for (auto _ : state) drawSmallMap(162);
  harnessStop();
}
BENCHMARK(BM_SmallMap)->Unit(benchmark::kMillisecond);

void BM_SmallMapOneBlitPerDot(benchmark::State& state) {
  startHeaviestField();
  for (auto _ : state)
    for (int32_t r = 0; r < mapHeight; ++r)
      for (int32_t c = 0; c < mapWidth; ++c) {
        drawMapRaderDot(mapClassA[r][c], float(432 + c), float(168 + r));
        drawMapRaderDot(mapClassB[r][c], float(432 + c), float(168 + r));
        drawMapRaderDot(mapClassC[r][c], float(432 + c), float(168 + r));
      }
  harnessStop();
}
BENCHMARK(BM_SmallMapOneBlitPerDot)->Unit(benchmark::kMillisecond);

// The heaviest weather, OHYUKI with its 168 snow particles (the ending's sky and petals come
// next), as a whole mission frame over mission A1 with the generated sheets, the world moving.
void BM_HeaviestWeatherFrame(benchmark::State& state) {
  launchBenchMission('A', 1);
  missionType = MISSION_TYPE_BAKUGEKI;
  remainingPoints = 1000;
  weatherCode = int32_t(state.range(0));
  nowMs = 1000;
  scrollDeltaDiv30 = {0.1f, 0.05f};
  timeMissionFrames(state, [] {});
  harnessStop();
}
BENCHMARK(BM_HeaviestWeatherFrame)
    ->ArgName("weather")
    ->Arg(WEATHER_OHYUKI)
    ->Arg(WEATHER_ENDING)
    ->Unit(benchmark::kMillisecond);

}  // namespace
