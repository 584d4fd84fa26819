// What the frame benchmarks share: the image sheets loaded once for the whole run (and freed
// at its end), the SDL floor measured once in the same run, and the counters every frame
// benchmark prints beside its time: the 16 ms budget, the floor, and the same frame drawn by
// SDL's plain blit.
#pragma once
#include <benchmark/benchmark.h>

#include "shell/sheet_blit.h"

// The harness's start for a benchmark. A start puts the game's state back as the program began,
// which empties the backdrop pictures the loaded sheets were composed into: they are freed before
// and composed again after, so that no picture is lost and every frame draws as the game's does.
void startBenchHarness();
// Inside a harness session: every sheet of the data folder, read on the first call only.
void loadBenchSheetsOnce();
// Frees every loaded sheet and empties the handles; the next load reads them again.
void releaseBenchSheets();

// SDL's own cost on this machine, in the thread's processor time as the frames are timed: one
// 24 x 24 blit with per-pixel alpha, one copy of the whole screen, one present. The mode is the
// game's (full screen at the desktop's depth) but on SDL's dummy video driver, as every benchmark
// runs: a present there shows nothing, it costs only what SDL does before a display would.
// Measured on the first call, which must come outside a harness session.
struct SdlFloor {
  double alphaBlit24Us;
  double screenCopyMs;
  double presentMs;
};
const SdlFloor& sdlFloor();

// The processor time of the calling thread, in milliseconds: what a step or a frame costs the
// game itself, whatever else the machine runs meanwhile.
double threadMs();

// The three floors as counters of a benchmark (the present's named for the dummy driver).
void reportFloor(benchmark::State& state);
// frame_ms, budget_ms, the three floors and the frame's cost in whole-screen copies, both in the
// thread's processor time.
void reportFrame(benchmark::State& state, double frameMs);
// The same and, beside the game's frame, the frame by SDL's plain blit: sdl_ms, and vs_faster,
// the game's frame over the faster of the two (1 where the game's path is the faster).
void reportFrameBothWays(benchmark::State& state, double frameMs, double sdlMs);

// What the timed frames found alive: a count taken untimed just before each frame, after its
// prepare, so that a benchmark's figure says what its frames drew, not what its pools can hold.
struct LiveCount {
  double sum = 0;
  double frames = 0;
  void add(int live) {
    sum += live;
    frames += 1;
  }
};
// The mean over the frames timed, as the named counter.
void reportLive(benchmark::State& state, const char* counter, const LiveCount& live);

// The records of a pool in any state but its free one.
template <typename Record, int N, typename State>
int liveIn(const Record (&pool)[N], State freeState) {
  int live = 0;
  for (const Record& r : pool) live += r.state != static_cast<decltype(r.state)>(freeState);
  return live;
}

// Each iteration times FRAME_BLOCK frames by the game's path and as many by SDL's plain blit,
// the order swapped every iteration so that neither way always comes first; a block covers every
// phase of the frame counters, so both ways draw alike. prepare runs untimed before each frame.
// The times are the thread's processor time, so that the pair stays fair on a busy machine.
enum { FRAME_BLOCK = 12 };
template <typename Prepare, typename Frame>
void timeFramesBothWays(benchmark::State& state, Prepare prepare, Frame frame) {
  double totalMs[2] = {0, 0};
  int frames[2] = {0, 0};
  int iteration = 0;
  for (auto _ : state) {
    for (int half = 0; half < 2; ++half) {
      const int way = (iteration + half) % 2;  // 0 the game's path, 1 SDL's plain blit
      setSheetBlitMode(way == 0 ? SHEET_BLIT_BY_RULE : SHEET_BLIT_PLAIN);
      for (int f = 0; f < FRAME_BLOCK; ++f) {
        prepare();
        const double start = threadMs();
        frame();
        benchmark::ClobberMemory();
        totalMs[way] += threadMs() - start;
        ++frames[way];
      }
    }
    ++iteration;
  }
  setSheetBlitMode(SHEET_BLIT_BY_RULE);
  reportFrameBothWays(state, totalMs[0] / frames[0], totalMs[1] / frames[1]);
}
