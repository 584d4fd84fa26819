// A mission frame with every SU and SHIRO SU nest, every HEBI and MUKADE and the KURO HEBI
// standing on the screen, beside the same frame with those pools empty, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "mission_frame_bench.h"

namespace {

// Spread over the upper part of the screen, away from the craft at (288, 175).
void fillNests(SuRecord* pool, int size, const char* name, int salt) {
  for (int i = 0; i < size; ++i) {
    SuRecord& s = pool[i];
    s.name = name;
    s.state = SU_ACTIVE;
    s.x = float((i * 37 + salt * 53) % 540);
    s.y = float((i * 23 + salt * 31) % 100);
    s.speed = 1.6f;
    s.heading = (i * 47) % 360;
    for (int p = 0; p < SU_PART_COUNT; ++p) s.partAlive[p] = 1, s.partHp[p] = 1000;
    s.animCounter = i % 160;
    s.birthMs = nowMs;
    s.wanderCounter = 0;
  }
}

void fillCrawler(CrawlerRecord& c, const char* name, int32_t state, int i) {
  c.name = name;
  c.state = state;
  c.hp = 100000;
  c.mode = 1 + i % 23;
  c.speed = 2.0f;
  c.turnRate = 16.875f;
  c.phaseCounter = i * 7 % 500;
  c.birthMs = c.modeRollMs = nowMs;
  const float x = float(60 + (i * 41) % 480), y = float(30 + (i * 29) % 110);
  for (int s = 0; s < CRAWLER_SEGMENT_COUNT; ++s) {
    c.segX[s] = x - float(s) * 9;
    c.segY[s] = y;
    c.segAngle[s] = float((i * 23) % 360);
  }
}

void fillPools() {
  carrierCount = fighterCount = 0;
  fillNests(suPool, SU_POOL_SIZE, "SU xx", 1);
  fillNests(shiroSuPool, SHIRO_SU_POOL_SIZE, "SHIRO SU", 2);
  for (int i = 0; i < HEBI_POOL_SIZE; ++i) fillCrawler(hebiPool[i], "HEBI", CRAWLER_FIGHTING, i);
  for (int i = 0; i < MUKADE_POOL_SIZE; ++i) fillCrawler(mukadePool[i], "MUKADE", CRAWLER_FIGHTING, i + 16);
  fillCrawler(kuroHebi, "KURO HEBI", KURO_HEBI_FIGHTING, 3);
  carrierCount = SU_POOL_SIZE + SHIRO_SU_POOL_SIZE;
  fighterCount = HEBI_POOL_SIZE + MUKADE_POOL_SIZE + 1;
}

void BM_MissionFrameNestsAndCrawlersFull(benchmark::State& state) {
  launchBenchFight('A', 7, WEATHER_HARE_AFTER_BOSS);
  const bool full = state.range(0) != 0;
  LiveCount records;
  timeMissionFrames(state, [full, &records] {
    if (full) fillPools();
    records.add(liveIn(suPool, SU_FREE) + liveIn(shiroSuPool, SU_FREE) + liveIn(hebiPool, CRAWLER_FREE) +
                liveIn(mukadePool, CRAWLER_FREE) + (kuroHebi.state != KURO_HEBI_ABSENT));
  });
  reportLive(state, "records", records);
  kuroHebi = {};
  harnessStop();
}
BENCHMARK(BM_MissionFrameNestsAndCrawlersFull)->ArgName("pools_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
