// A KUUSEN mission frame with every DANGO, HOSHI and OTORI record standing on the screen, and
// the same frame with empty pools, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>

#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"

namespace {

// Spread over the screen, away from the craft, each kind at a different step of its animation.
template <int N>
void fillPool(EnemyRecord (&pool)[N], const char* name, int32_t hp, int32_t& counter, int salt) {
  for (int i = 0; i < N; ++i) {
    EnemyRecord& r = pool[i];
    r.name = name;
    r.state = ENEMY_ACTIVE;
    r.x = float((i * 37 + salt * 53) % 560);
    r.y = float((i * 23 + salt * 31) % 150);  // the upper half: the craft sits at (288, 175)
    r.speed = 1.0f;
    r.mode = (i + salt) & 31;
    r.hp = hp;
    r.animCounter = i % 20;
    r.birthMs = nowMs;
    r.lastHitMs = r.lastContactMs = 0;
  }
  counter += N;
}

void fillSmallPools() {
  kiraiCount = dummyCount = 0;
  fillPool(dangoPool, "DANGO xx", 11, kiraiCount, 1);
  fillPool(hoshiPool, "HOSHI xx", 1, kiraiCount, 2);
  fillPool(otoriPoolA, "OTORI xx", 1, dummyCount, 3);
  fillPool(otoriPoolB, "OTORI xx", 1, dummyCount, 4);
}

void BM_MissionFrameSmallPoolsFull(benchmark::State& state) {
  harnessStart();
  loadImageBank();
  loadImageBankExtras();
  resetNewGame();
  areaLetter = 'A';
  missionNumber = 7;
  prepareNextMission();
  setMissionParameters();
  remainingPoints = 100000;
  weatherCode = 8;  // KAISEI: its sky over the enemies
  nowMs = 1000;
  double totalMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0)) fillSmallPools();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    stepFrameCounters();
    runMissionFrame();
    nowMs += 16;
    benchmark::ClobberMemory();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["frame_ms"] = totalMs / double(state.iterations());
  state.counters["budget_ms"] = 16;
  state.counters["records"] = state.range(0) ? double(DANGO_POOL_SIZE + HOSHI_POOL_SIZE + 2 * OTORI_POOL_SIZE) : 0;
  harnessStop();
}
BENCHMARK(BM_MissionFrameSmallPoolsFull)->ArgName("pools_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
