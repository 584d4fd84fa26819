// The whole campaign route of the headless run (its pilots, its calendar second, its script),
// with the game's own processor time for every mission frame: the median, the 99th percentile
// and the heaviest frame of real play, with its mission and frame, beside the 16 ms budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "bench_support.h"
#include "harness/harness.h"
#include "pilots/campaign_route.h"
#include "pilots/route_legs.h"
#include "screens/campaign_state.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "support/passes.h"

namespace {

struct FrameTime {
  float ms;
  uint8_t stop;
  uint32_t frame;  // of its mission, from 0
};
enum { MOST_FRAMES = 400000 };
FrameTime frameTimes[MOST_FRAMES];
int frameCount = 0;
bool timingFrames = false;
int currentStop = 0;
uint32_t stopFrame = 0;

}  // namespace

// Every main-loop pass of the program goes through here (the link wraps runMainLoopPass for
// this binary, as tests/trace/traced_calls.def lists it): a pass that runs the mission screen
// while the route is flown is timed.
static int timedPass(int (*pass)()) {
  if (!timingFrames || screenState != SCREEN_MISSION) return pass();
  const double start = threadMs();
  const int more = pass();
  const float ms = float(threadMs() - start);
  if (frameCount < MOST_FRAMES) frameTimes[frameCount++] = {ms, uint8_t(currentStop), stopFrame};
  ++stopFrame;
  return more;
}
// A renamed routine, a changed signature or another shape stops the build here.
#define TIMED_V(name, mangled)                                                   \
  static_assert(std::is_same_v<decltype(&::name), int (*)()>,                    \
                #name " no longer has the signature traced_calls.def gives it"); \
  extern "C" int __real_##mangled();                                             \
  extern "C" int __wrap_##mangled() { return timedPass(__real_##mangled); }
#define TRACED_MANGLED(shape, name, mangled) TIMED_##shape(name, mangled)
#include "timed_calls_mangled.inc"
#undef TRACED_MANGLED

namespace {

void BM_CampaignRouteFrames(benchmark::State& state) {
  releaseBenchSheets();
  int stopsWon = 0;
  // The stop where the route ended before its last, and how: the frames of the stops after it
  // were never timed, so the figures would be of part of the route.
  static char stopped[128];
  for (auto _ : state) {
    frameCount = 0;
    stopsWon = 0;
    stopped[0] = '\0';
    harnessStartUpGame();
    headless.calendarTime = 1700000000;
    runPasses(40);
    setKey(SDLK_a, true);
    runPasses(1);
    setKey(SDLK_a, false);
    runUntil([] { return screenState == SCREEN_MISSION; }, 400);
    for (int stop = 0; stop < CAMPAIGN_ROUTE_LENGTH; ++stop) {
      const RouteStop& at = campaignRoute[stop];
      if (stop > 0 && !chooseAndLaunch(at.area, at.number)) {
        std::snprintf(stopped, sizeof stopped, "the route stopped at stop %d %c%d: it was not launched", stop, at.area,
                      at.number);
        break;
      }
      currentStop = stop;
      stopFrame = 0;
      timingFrames = true;
      const RouteLeg& leg = routeLegFor(stop);
      const bool won = leg.fly(leg.budget);
      timingFrames = false;
      std::fprintf(stderr, "  stop %2d %c%d: %s in %u mission frames\n", stop, at.area, at.number, won ? "won" : "lost",
                   stopFrame);
      if (!won) {
        std::snprintf(stopped, sizeof stopped, "the route stopped at stop %d %c%d: it was lost after %u mission frames",
                      stop, at.area, at.number, stopFrame);
        break;
      }
      ++stopsWon;
    }
    releaseAllKeys();
    state.PauseTiming();
    shutdownGame();
    platformStopHeadless();
    releaseBenchSheets();
    state.ResumeTiming();
  }
  if (stopped[0] != '\0') {
    state.SkipWithError(stopped);
    return;
  }
  if (frameCount == 0) {
    state.SkipWithError("no mission frame was flown");
    return;
  }
  static float sorted[MOST_FRAMES];
  for (int i = 0; i < frameCount; ++i) sorted[i] = frameTimes[i].ms;
  std::sort(sorted, sorted + frameCount);
  // The five heaviest, on the error stream, for finding what makes them heavy.
  static FrameTime heaviestFirst[MOST_FRAMES];
  std::copy(frameTimes, frameTimes + frameCount, heaviestFirst);
  const int shown = frameCount < 5 ? frameCount : 5;
  std::partial_sort(heaviestFirst, heaviestFirst + shown, heaviestFirst + frameCount,
                    [](const FrameTime& a, const FrameTime& b) { return a.ms > b.ms; });
  for (int i = 0; i < shown; ++i)
    std::fprintf(stderr, "  heavy frame %.3f ms: %c%d frame %u\n", double(heaviestFirst[i].ms),
                 campaignRoute[heaviestFirst[i].stop].area, campaignRoute[heaviestFirst[i].stop].number,
                 heaviestFirst[i].frame);
  const FrameTime worst = heaviestFirst[0];
  const RouteStop& where = campaignRoute[worst.stop];
  char label[64];
  std::snprintf(label, sizeof label, "heaviest: %c%d frame %u", where.area, where.number, worst.frame);
  state.SetLabel(label);
  state.counters["frames"] = frameCount;
  state.counters["stops_won"] = stopsWon;
  state.counters["median_ms"] = sorted[frameCount / 2];
  state.counters["p99_ms"] = sorted[int(int64_t(frameCount) * 99 / 100)];
  state.counters["max_ms"] = worst.ms;
  state.counters["max_stop"] = worst.stop;
  state.counters["max_frame"] = worst.frame;
  state.counters["budget_ms"] = 16;
}
BENCHMARK(BM_CampaignRouteFrames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
