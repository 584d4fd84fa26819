// The ground war's heaviest frame: every facility table full on the screen, half of the
// producing kinds standing and half in ruins with their works, and the SAKANA, MUSHI and KURAGE
// pools full around the sea base, as a whole mission frame beside the same frame empty and the
// 16 ms budget. Between two timed frames, untimed, the pools are filled again: every timed frame
// finds them full on the screen, whatever the length of the run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "mission_frame_bench.h"
#include "player/charge_bomb.h"
#include "shell/screen_boxes.h"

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

// Where the i-th record of each surface pool stands when the pools are filled.
float sakanaX(int i) { return float(40 + i * 8); }
float sakanaY(int i) { return float(60 + i % 8 * 30); }
float mushiX(int i) { return float(20 + i * 8); }
float mushiY(int i) { return float(300 - i % 8 * 30); }
float kurageX(int i) { return float(30 + i * 8); }
float kurageY(int i) { return float(100 + i % 5 * 40); }

// A surface record alive on the screen, where the frame draws it and its bombs hit it.
bool onScreen(const EnemyRecord& r, uint32_t alive) { return r.state == alive && insideSurfaceBox(r.x, r.y); }

// A pool's record back where it was first filled: the live ones that drifted off the screen are
// moved back, a free slot is spawned again (a spawn takes the first free slot, the one at hand as
// the pool is walked in order).
void refillPool(EnemyRecord* pool, int size, uint32_t alive, float (*x)(int), float (*y)(int),
                void (*spawn)(float, float)) {
  for (int i = 0; i < size; ++i) {
    if (pool[i].state == alive && !insideSurfaceBox(pool[i].x, pool[i].y)) pool[i].x = x(i), pool[i].y = y(i);
    if (pool[i].state == ENEMY_FREE) spawn(x(i), y(i));
  }
}

// The bombs and the sea base thin the pools out and the live ones drift away: a full frame must
// stay full however long it runs.
void refillSurfacePools() {
  refillPool(sakanaPool, SAKANA_POOL_SIZE, SAKANA_ALIVE, sakanaX, sakanaY, spawnSakana);
  refillPool(mushiPool, MUSHI_POOL_SIZE, MUSHI_ALIVE, mushiX, mushiY, spawnMushi);
  refillPool(kuragePool, KURAGE_POOL_SIZE, KURAGE_ALIVE, kurageX, kurageY, spawnKurage);
}

// The facilities placed and the surface records alive on the screen, as a frame finds them.
int liveRecords() {
  int live = 0;
  for (const FacilityRecord* table :
       {shireitouTable, kouzyouTable, kuukouTable, minatoTable, soukoTable, isekiTable, gohreathTable})
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) live += table[i].state != FACILITY_FREE;
  for (int i = 0; i < SAKANA_POOL_SIZE; ++i) live += onScreen(sakanaPool[i], SAKANA_ALIVE);
  for (int i = 0; i < MUSHI_POOL_SIZE; ++i) live += onScreen(mushiPool[i], MUSHI_ALIVE);
  for (int i = 0; i < KURAGE_POOL_SIZE; ++i) live += onScreen(kuragePool[i], KURAGE_ALIVE);
  return live;
}

// The producing facilities standing; the rest lie in ruins, the MUSHI rebuilding them and the
// bombs knocking them down again.
int standingProducers() {
  int standing = 0;
  for (const FacilityRecord* table : {shireitouTable, kouzyouTable, kuukouTable, minatoTable})
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) standing += table[i].state == FACILITY_INTACT;
  return standing;
}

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
    spawnSakana(sakanaX(i), sakanaY(i));
    spawnMushi(mushiX(i), mushiY(i));
    spawnKurage(kurageX(i), kurageY(i));
  }
}

void BM_GroundWarFrame(benchmark::State& state) {
  QuietStdout quiet;
  launchBenchMission('A', 1);
  setMissionParameters();
  weatherCode = WEATHER_APPARE;
  nowMs = 1000;
  const bool full = state.range(0) != 0;
  resetMissionState();
  if (full) fillGroundWar();
  remainingPoints = 1 << 30;
  LiveCount records, standing;
  timeMissionFrames(state, [full, &records, &standing] {
    if (full) {
      refillSurfacePools();
      // Bombs bursting over the first facilities, as a bombing run leaves them.
      for (int b = 0; b < BOMB_SLOT_COUNT; ++b) bombs[b] = {float(20 + b * 72), 20, BOMB_SLOT_BURST, 0};
    }
    records.add(liveRecords());
    standing.add(standingProducers());
  });
  // What each timed frame found, on average: every record in the full frame.
  reportLive(state, "records", records);
  reportLive(state, "standing", standing);
  harnessStop();
}
BENCHMARK(BM_GroundWarFrame)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
