// A mission launched for the frame benchmarks, and the timing of its frames beside the 16 ms
// budget and SDL's floor.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_support.h"
#include "bosses/lasubosu.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"

// A new run's launch of the mission, with the generated sheets (read once for the whole run).
inline void launchBenchMission(uint8_t area, uint8_t number) {
  sdlFloor();
  startBenchHarness();
  loadBenchSheetsOnce();
  resetNewGame();
  areaLetter = area;
  missionNumber = number;
  prepareNextMission();
}

// The mission with its type and quota from the table (the quota raised far out of reach),
// by default under the KAISEI sky whose layers lie over the enemies, its clock at 1000 ms.
inline void launchBenchFight(uint8_t area, uint8_t number, int32_t weather = WEATHER_KAISEI) {
  launchBenchMission(area, number);
  setMissionParameters();
  remainingPoints = 100000;
  weatherCode = weather;
  nowMs = 1000;
}

// The last mission in the last boss's fight under its KUMORI sky, the trigger kept quiet, its
// clock at 1000 ms.
inline void launchBenchLastFight() {
  launchBenchMission('E', 5);
  missionPhase = MISSION_PHASE_LAST_BOSS;
  missionType = MISSION_TYPE_LAST_BOSS;
  remainingPoints = 100000;
  weatherCode = WEATHER_KUMORI;
  weatherName = "KUMORI";
  nowMs = 1000;
}

// Mission frames by both ways, the world's clock moving on; prepare runs untimed before each.
template <typename Prepare>
void timeMissionFrames(benchmark::State& state, Prepare prepare) {
  timeFramesBothWays(state, prepare, [] {
    stepFrameCounters();
    runMissionFrame();
    nowMs += 16;
  });
}

// The last boss in its fight with the formation held over the screen, every tile standing and
// far from falling.
inline void standLasubosuFormation() {
  LasubosuRecord& b = lasubosu;
  b.name = "LASUBOSU";
  b.state = LASUBOSU_FIGHT;
  b.x = 84;
  b.y = -30;
  b.direction = 0;
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    b.tileAlive[t] = 1;
    b.tileHp[t] = t == LASUBOSU_CORE_TILE ? LASUBOSU_CORE_HP : LASUBOSU_TILE_HP;
  }
}
