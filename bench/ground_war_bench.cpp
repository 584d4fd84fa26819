// The ground war's heaviest frame: every facility table full on the screen, half of the
// producing kinds standing and half in ruins with their works, and the SAKANA, MUSHI and KURAGE
// pools full around the sea base, as a whole mission frame next to the 16 ms budget.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/charge_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"

namespace {

// The MUSHI's retarget trace goes to standard output; it is kept out of the figures.
struct QuietStdout {
  int saved;
  QuietStdout() {
    std::fflush(stdout);
    saved = dup(1);
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, 1);
    close(sink);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
  }
};

void fillGroundWar() {
  mapOrigin = {0, 0};
  for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
    const int32_t column = 1 + i % 8 * 3, row = 1 + i / 8 * 6;
    placeShireitou(i & 1, column, row);
    placeKouzyou(i & 1, column, row + 1);
    placeKuukou(i & 1, column + 1, row + 2);
    placeMinato(i & 1, column + 1, row + 3);
    placeSouko(column + 2, row + 4);
    placeIseki(column + 2, row + 5);
    placeGohreath(column, row + 5);
  }
  for (FacilityRecord* table : {shireitouTable, kouzyouTable, kuukouTable, minatoTable})
    for (int i = 1; i < FACILITY_TABLE_SIZE; i += 2) table[i].hp = 1 + i % 3;  // works of 1 to 3 MUSHI
  for (int i = 0; i < SAKANA_POOL_SIZE; ++i) {
    spawnSakana(float(40 + i * 8), float(60 + i % 8 * 30));
    spawnMushi(float(20 + i * 8), float(300 - i % 8 * 30));
    spawnKurage(float(30 + i * 8), float(100 + i % 5 * 40));
  }
}

void BM_GroundWarFrame(benchmark::State& state) {
  QuietStdout quiet;
  harnessStart();
  loadImageBank();
  loadImageBankExtras();
  resetNewGame();
  areaLetter = 'A';
  missionNumber = 1;
  missionType = MISSION_TYPE_BAKUGEKI;
  prepareNextMission();
  weatherCode = 13;
  nowMs = 1000;
  resetMissionState();
  fillGroundWar();
  remainingPoints = 1 << 30;
  scrollDeltaDiv30 = {0.05f, 0.02f};
  double totalMs = 0;
  for (auto _ : state) {
    // Bombs bursting over the first facilities, as a bombing run leaves them.
    for (int b = 0; b < BOMB_SLOT_COUNT; ++b) bombs[b] = {float(20 + b * 72), 20, 2, 0};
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
BENCHMARK(BM_GroundWarFrame)->Unit(benchmark::kMillisecond);

}  // namespace
