// The KOSAME rain's frame with all 108 of its items falling over the screen and the three UFOs
// and the KODAIZIN in view, and the last fight's frame with the four allies circling the craft, each
// beside the same frame without them, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include "field/weather.h"
#include "mission_frame_bench.h"
#include "player/kodaizin_allies.h"
#include "player/kosame_rain.h"
#include "player/ufos.h"

namespace {

// Spread over the screen above the craft, out of its reach, each at its own frame.
void fillItems(FallingItem (&pool)[FALLING_ITEM_COUNT], int count, int salt) {
  for (int i = 0; i < count; ++i)
    pool[i] = {FALLING_ITEM_FALLING, i % 3, i % 17, float((i * 37 + salt * 53) % 560), float((i * 23 + salt) % 110)};
}

// One in eleven drops is a HOUZYU.
enum { BENCH_HOUZYU = KOSAME_DROPS / 11, BENCH_BOTAMOCHI = KOSAME_DROPS - BENCH_HOUZYU };

// The three UFOs and the KODAIZIN, each with its state in view: the UFOs wandering, the KODAIZIN
// waiting.
const struct {
  UnmoRecord* record;
  int32_t inView;
} ufosAndKodaizin[4] = {{&unmoMi, UNMO_WANDERING},
                        {&unmoKika, UNMO_WANDERING},
                        {&unmoIwa, UNMO_WANDERING},
                        {&ruinKodaizin, KODAIZIN_WAITING}};

void placeRainAndUfos() {
  fillItems(botamochiPool, BENCH_BOTAMOCHI, 1);
  fillItems(houzyuPool, BENCH_HOUZYU, 2);
  for (int i = 0; i < 4; ++i) {
    UnmoRecord& r = *ufosAndKodaizin[i].record;
    r.state = ufosAndKodaizin[i].inView;
    r.soundState = UNMO_SOUND_HUMMING;
    r.x = float(60 + 120 * i);
    r.y = 300;
    r.appearTime = nowMs;
  }
}

// The items falling and the UFOs and the KODAIZIN in view.
int rainAndUfosInView() {
  int live = liveIn(botamochiPool, FALLING_ITEM_FREE) + liveIn(houzyuPool, FALLING_ITEM_FREE);
  for (const auto& ufo : ufosAndKodaizin) live += ufo.record->state == ufo.inView;
  return live;
}

// The allies the fight draws: of those it counts, the ones flying out or in formation.
int alliesFlying() {
  int flying = 0;
  for (int i = 0; i < kodaizinAllyCount && i < KODAIZIN_ALLY_COUNT; ++i)
    flying += kodaizinAllies[i].state == ALLY_FLYING_OUT || kodaizinAllies[i].state == ALLY_IN_FORMATION;
  return flying;
}

void BM_KosameRainFrameFull(benchmark::State& state) {
  launchBenchMission('C', 7);
  remainingPoints = 0;
  kosameEventState = KOSAME_RAINING;
  kosameDropTotal = KOSAME_DROPS;  // KOSAME stays put: every frame is a full one
  weatherCode = WEATHER_KOSAME_EVENT;
  missionPhase = MISSION_PHASE_KOSAME;
  nowMs = 1000;
  const bool full = state.range(0) != 0;
  LiveCount records;
  timeMissionFrames(state, [full, &records] {
    kosame.x = 276;
    kosame.y = 24;
    if (full) placeRainAndUfos();
    records.add(rainAndUfosInView());
  });
  reportLive(state, "records", records);
  harnessStop();
}
BENCHMARK(BM_KosameRainFrameFull)->ArgName("pools_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LastFightFrameAllies(benchmark::State& state) {
  launchBenchLastFight();
  const bool allies = state.range(0) != 0;
  kodaizinAllyCount = allies ? KODAIZIN_ALLY_COUNT : 0;
  LiveCount flying;
  timeMissionFrames(state, [allies, &flying] {
    standLasubosuFormation();
    const float corners[4][2] = {{240, 127}, {336, 233}, {336, 127}, {240, 233}};
    for (int i = 0; allies && i < KODAIZIN_ALLY_COUNT; ++i)
      kodaizinAllies[i] = {corners[i][0], corners[i][1], ALLY_IN_FORMATION, 900, 1000, 0, i, 0, 0, 0};
    flying.add(alliesFlying());
  });
  reportLive(state, "allies", flying);
  lasubosu = {};
  harnessStop();
}
BENCHMARK(BM_LastFightFrameAllies)->ArgName("allies")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
