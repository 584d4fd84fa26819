// The ground war's heaviest frame: every facility table full on the screen, half of the
// producing kinds standing and half in ruins with their works, and the SAKANA, MUSHI and KURAGE
// pools full around the sea base, as a whole mission frame beside the same frame empty and the
// 16 ms budget.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "field/terrain_map.h"
#include "mission_frame_bench.h"
#include "player/charge_bomb.h"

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
  launchBenchMission('A', 1);
  setMissionParameters();
  weatherCode = 13;
  nowMs = 1000;
  const bool full = state.range(0) != 0;
  resetMissionState();
  if (full) fillGroundWar();
  remainingPoints = 1 << 30;
  timeMissionFrames(state, [full] {
    // Bombs bursting over the first facilities, as a bombing run leaves them.
    if (full)
      for (int b = 0; b < BOMB_SLOT_COUNT; ++b) bombs[b] = {float(20 + b * 72), 20, 2, 0};
  });
  state.counters["records"] = full ? double(7 * FACILITY_TABLE_SIZE + SAKANA_POOL_SIZE + MUSHI_POOL_SIZE + KURAGE_POOL_SIZE) : 0;
  harnessStop();
}
BENCHMARK(BM_GroundWarFrame)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
