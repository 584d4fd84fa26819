/*
 * Times the frame benchmarks by the calling thread's processor clock and turns the results into
 * counters, set against a floor of raw SDL costs. The floor is measured once and cached, and the
 * reporting functions build on each other down to it. Two flags carry the sheets' state between
 * benchmarks, so that a load, a release and a later reload stay in step with the backdrop
 * pictures.
 */
#include "bench_support.h"

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "field/field_background.h"
#include "harness/harness.h"
#include "shell/image_bank.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"

namespace {

bool sheetsLoaded = false;
// Stays set through a release, so that sheets loaded a second time don't register the exit handler
// again.
bool cleanupRegistered = false;

// The peak resident memory, for comparison with the game's, once the sheets are gone.
void endOfRun() {
  releaseBenchSheets();
  rusage usage = {};
  // ru_maxrss is a high-water mark, so freeing the sheets first doesn't lower it; Linux gives it
  // in kilobytes, hence the division by 1024.
  getrusage(RUSAGE_SELF, &usage);
  // On the error stream, apart from the table of figures.
  std::fprintf(stderr, "benchmark peak resident memory: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
}

double millisecondsSince(double start) { return threadMs() - start; }

SdlFloor measureFloor() {
  SdlFloor floor = {0, 0, 0};
  // SDL reads this variable when its video starts, so it must be set before platformInit.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platformStopHeadless();
  if (!platformInit()) return floor;
  SDL_Surface* screen = platformSetVideoMode(600, 375, platformDesktopBitsPerPixel(), SDL_FULLSCREEN);
  if (screen != nullptr) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 40, 80, 120));
    // A cell of half-transparent pixels: SDL blends every one of them.
    SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 24, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
    SDL_FillRect(raw, nullptr, 0x80c06020);
    SDL_Surface* cell = SDL_DisplayFormatAlpha(raw);
    SDL_Surface* picture = SDL_DisplayFormat(screen);
    const int blits = 4000, copies = 200, presents = 120;
    double start = threadMs();
    for (int i = 0; i < blits; ++i) {
      // The remainders keep the whole cell on the screen: x reaches at most 569 + 24 = 593 of 600,
      // y 344 + 24 = 368 of 375, so no blit is clipped.
      SDL_Rect at = {Sint16(i * 37 % 570), Sint16(i * 53 % 345), 0, 0};
      SDL_BlitSurface(cell, nullptr, screen, &at);
    }
    // Milliseconds in total to microseconds each: 8 ms over 4000 blits is 2.
    floor.alphaBlit24Us = millisecondsSince(start) * 1000.0 / blits;
    start = threadMs();
    for (int i = 0; i < copies; ++i) {
      SDL_Rect at = {0, 0, 0, 0};
      SDL_BlitSurface(picture, nullptr, screen, &at);
    }
    floor.screenCopyMs = millisecondsSince(start) / copies;
    for (int i = 0; i < 10; ++i) platformFlip(screen);
    start = threadMs();
    for (int i = 0; i < presents; ++i) platformFlip(screen);
    floor.presentMs = millisecondsSince(start) / presents;
    SDL_FreeSurface(cell);
    SDL_FreeSurface(raw);
    SDL_FreeSurface(picture);
  }
  platformQuit();
  return floor;
}

}  // namespace

void startBenchHarness() {
  releaseBackdropPictures();
  harnessStart();
  // Before the first load there are no sheets to compose from.
  if (sheetsLoaded) prepareBackdropPictures();
}

void loadBenchSheetsOnce() {
  if (sheetsLoaded) return;
  sheetsLoaded = true;
  harnessKeepsLoadedSheets = true;
  harnessLoadImages();
  if (!cleanupRegistered) std::atexit(endOfRun);
  cleanupRegistered = true;
}

void releaseBenchSheets() {
  // A live sheet is in the registry; one the game's own shutdown freed has left it.
  for (const ImageSheet& sheet : imageSheets) {
    if (isSheetRegistered(*sheet.handle)) platformFreeSurface(*sheet.handle);
    *sheet.handle = nullptr;
  }
  releaseBackdropPictures();
  sheetsLoaded = false;
  harnessKeepsLoadedSheets = false;
}

double threadMs() {
  timespec now = {};
  // Only differences between two readings on the same thread mean anything; time spent asleep is
  // not counted.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

const SdlFloor& sdlFloor() {
  // Measuring ends in platformQuit, so a first call during a session would shut the platform under
  // it; later calls only read the stored result.
  static const SdlFloor floor = measureFloor();
  return floor;
}

void reportFloor(benchmark::State& state) {
  const SdlFloor& floor = sdlFloor();
  state.counters["floor_blit24_us"] = floor.alphaBlit24Us;
  state.counters["floor_copy_ms"] = floor.screenCopyMs;
  state.counters["floor_dummy_present_ms"] = floor.presentMs;
}

void reportFrame(benchmark::State& state, double frameMs) {
  state.counters["frame_ms"] = frameMs;
  state.counters["budget_ms"] = 16;
  reportFloor(state);
  // A floor that could not be measured is zero, and the counter is then left out.
  if (sdlFloor().screenCopyMs > 0) state.counters["in_copies"] = frameMs / sdlFloor().screenCopyMs;
}

void reportFrameBothWays(benchmark::State& state, double frameMs, double sdlMs) {
  reportFrame(state, frameMs);
  state.counters["sdl_ms"] = sdlMs;
  // A 6 ms frame against SDL's 4 gives 1.5; against 9 it gives 1.
  state.counters["vs_faster"] = frameMs / (sdlMs < frameMs ? sdlMs : frameMs);
}

void reportLive(benchmark::State& state, const char* counter, const LiveCount& live) {
  state.counters[counter] = live.frames > 0 ? live.sum / live.frames : 0;
}
