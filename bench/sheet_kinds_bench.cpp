// One blit of a cell, drawn by runs and by SDL's plain blit, for each kind of sheet the game
// has (opaque tiles, sprites with a soft rim, glows, haze, speckle, sparse particles, lone dots)
// at each cell size: the measurements the sheet blit's choice of path stands on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench_support.h"
#include "harness/harness.h"
#include "shell/main_loop.h"
#include "shell/sheet_blit.h"

namespace {

enum Kind { OPAQUE, SPRITE, GLOW, HAZE, SPECKLE, SPARSE, DOTTED, KIND_COUNT };
const char* const kindNames[KIND_COUNT] = {"opaque", "sprite", "glow", "haze", "speckle", "sparse", "dotted"};
enum { CELLS = 8 };

uint32_t alphaOf(Kind kind, int cell, int x, int y) {
  const float centre = float(cell - 1) / 2, r = std::hypot(float(x) - centre, float(y) - centre) / float(cell);
  switch (kind) {
    case OPAQUE: return 255;
    case SPRITE: return r < 0.35f ? 255 : r < 0.5f ? 128 : 0;
    case GLOW: return r < 0.5f ? uint32_t(1 + 200 * (1 - 2 * r)) : 0;
    case HAZE: return 100;
    case SPECKLE: return (x + y) % 2 == 0 ? 255 : 0;
    case SPARSE: return (uint32_t(x * 7919 + y * 104729) * 2654435761u >> 24) < 6 ? 200 : 0;
    case DOTTED: return x % 6 == y % 6 ? 144 : 0;
    default: return 0;
  }
}

// A strip of CELLS cells of one kind, in the display format, registered as a loaded sheet is.
SDL_Surface* makeKindSheet(Kind kind, int cell) {
  SDL_Surface* raw =
      SDL_CreateRGBSurface(SDL_SWSURFACE, cell * CELLS, cell, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell * CELLS; ++x) {
      uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(raw->pixels) + y * raw->pitch);
      row[x] = alphaOf(kind, cell, x % cell, y) << 24 | uint32_t(x * 2654435761u) >> 8;
    }
  SDL_Surface* sheet = SDL_DisplayFormatAlpha(raw);
  SDL_FreeSurface(raw);
  registerSheet(sheet);
  return sheet;
}

// Every cell at a spread of places; one pass in the mode given, its processor time in
// nanoseconds a blit.
double drawPass(SDL_Surface* sheet, int cell, SheetBlitMode mode, int pass) {
  setSheetBlitMode(mode);
  const int places = 24;
  const double start = threadMs();
  for (int p = 0; p < places; ++p)
    for (int c = 0; c < CELLS; ++c) {
      SDL_Rect source = {Sint16(c * cell), 0, Uint16(cell), Uint16(cell)};
      SDL_Rect at = {Sint16((p * 97 + c * 61 + pass * 13) % (600 - cell)),
                     Sint16((p * 53 + c * 29 + pass * 7) % (375 - cell)), 0, 0};
      blitSheet(sheet, &source, screenSurface, &at);
    }
  benchmark::DoNotOptimize(screenSurface->pixels);
  return (threadMs() - start) * 1e6 / (places * CELLS);
}

void BM_SheetKindBlit(benchmark::State& state) {
  const Kind kind = Kind(state.range(0));
  const int cell = int(state.range(1));
  startBenchHarness();
  SDL_Surface* sheet = makeKindSheet(kind, cell);
  SDL_FillRect(screenSurface, nullptr, SDL_MapRGB(screenSurface->format, 40, 80, 120));
  // The two paths in turn, so that both see the same machine.
  double runsNs = 0, sdlNs = 0, ruleNs = 0;
  int pass = 0;
  for (auto _ : state) {
    runsNs += drawPass(sheet, cell, SHEET_BLIT_RUNS, pass);
    sdlNs += drawPass(sheet, cell, SHEET_BLIT_PLAIN, pass);
    ruleNs += drawPass(sheet, cell, SHEET_BLIT_BY_RULE, pass);
    ++pass;
  }
  state.SetLabel(kindNames[kind]);
  state.counters["runs_ns"] = runsNs / pass;
  state.counters["sdl_ns"] = sdlNs / pass;
  state.counters["rule_ns"] = ruleNs / pass;
  state.counters["rule_vs_faster"] = ruleNs / (runsNs < sdlNs ? runsNs : sdlNs);
  setSheetBlitMode(SHEET_BLIT_BY_RULE);
  forgetSheet(sheet);
  SDL_FreeSurface(sheet);
  harnessStop();
}
BENCHMARK(BM_SheetKindBlit)
    ->ArgNames({"kind", "cell"})
    ->ArgsProduct({{OPAQUE, SPRITE, GLOW, HAZE, SPECKLE, SPARSE, DOTTED}, {6, 24, 96}});

}  // namespace
