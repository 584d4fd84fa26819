// What the frame benchmarks share: the image sheets loaded once for the whole run (and freed
// at its end), the SDL floor measured once in the same run, and the counters every frame
// benchmark prints beside its time: the 16 ms budget and the floor.
#pragma once
#include <benchmark/benchmark.h>

// Inside a harness session: every sheet of the data folder, read on the first call only.
void loadBenchSheetsOnce();
// Frees every loaded sheet and empties the handles; the next load reads them again.
void releaseBenchSheets();

// SDL's own cost on this machine, in the game's real mode (full screen at the desktop's depth):
// one 24 x 24 blit with per-pixel alpha, one copy of the whole screen, one present. Measured on
// the first call, which must come outside a harness session.
struct SdlFloor {
  double alphaBlit24Us;
  double screenCopyMs;
  double presentMs;
};
const SdlFloor& sdlFloor();

// The three floors as counters of a benchmark.
void reportFloor(benchmark::State& state);
// frame_ms, budget_ms, the three floors and the frame's cost in whole-screen copies.
void reportFrame(benchmark::State& state, double frameMs);
