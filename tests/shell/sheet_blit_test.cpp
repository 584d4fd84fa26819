// The sheet blits against SDL's own calls, over single sheets and whole mission frames, and the
// registry that keeps a sheet's runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "field/field_background.h"
#include "field/map_drawing.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "shell/sheet_blit.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"
#include "support/surface_bytes.h"
#include "support/weather_fixture.h"

// The fast drawing paths against the straightforward ones: every optimised routine must leave
// the very pixels (raw values, the unused byte included) that SDL's own calls would.
class SheetBlits : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    harnessLoadImages();
  }
  void TearDown() override {
    setSheetBlitMode(SHEET_BLIT_BY_RULE);
    harnessStop();
  }

  struct BlitCall {
    SDL_Rect source, destination;
    bool wholeSheet;
  };
  // Cells, strips and whole sheets at places on, across and off the screen's edges.
  static std::vector<BlitCall> callsFor(const SDL_Surface* sheet, uint32_t seed) {
    Noise n{seed};
    std::vector<BlitCall> calls;
    for (int i = 0; i < 14; ++i) {
      BlitCall c = {};
      int cell = i % 3 == 0 ? 24 : i % 3 == 1 ? 48 : n.in(1, 200);
      c.source = {Sint16(n.in(-30, sheet->w)), Sint16(n.in(-30, sheet->h)), Uint16(cell), Uint16(n.in(1, cell))};
      if (i % 5 == 0) c.source = {Sint16(24 * n.in(0, sheet->w / 24)), 0, 24, 24};
      c.wholeSheet = i % 4 == 3;
      c.destination = {Sint16(n.in(-sheet->w - 40, 640)), Sint16(n.in(-sheet->h - 40, 410)), 7, 9};
      calls.push_back(c);
    }
    return calls;
  }
  // The screen after the calls in one mode, with the rectangles and results SDL gave back.
  std::vector<uint8_t> drawIn(SheetBlitMode mode, SDL_Surface* sheet, const std::vector<BlitCall>& calls,
                              std::vector<SDL_Rect>* rects, std::vector<int>* results) {
    setSheetBlitMode(mode);
    fillWithNoise(screenSurface, 99);
    for (BlitCall c : calls) {
      results->push_back(blitSheet(sheet, c.wholeSheet ? nullptr : &c.source, screenSurface, &c.destination));
      rects->push_back(c.destination);
    }
    return surfaceBytes(screenSurface);
  }
  void expectSameAsPlain(SDL_Surface* sheet, const char* name, uint32_t seed) {
    SCOPED_TRACE(name);
    std::vector<BlitCall> calls = callsFor(sheet, seed);
    std::vector<SDL_Rect> plainRects, rects;
    std::vector<int> plainResults, results;
    std::vector<uint8_t> plain = drawIn(SHEET_BLIT_PLAIN, sheet, calls, &plainRects, &plainResults);
    for (SheetBlitMode mode : {SHEET_BLIT_RUNS, SHEET_BLIT_BY_RULE}) {
      rects.clear();
      results.clear();
      ASSERT_EQ(firstDifference(drawIn(mode, sheet, calls, &rects, &results), plain), -1) << "mode " << mode;
      for (size_t i = 0; i < calls.size(); ++i) {
        ASSERT_EQ(results[i], plainResults[i]) << i;
        ASSERT_EQ(rects[i].x, plainRects[i].x) << i;
        ASSERT_EQ(rects[i].y, plainRects[i].y) << i;
        ASSERT_EQ(rects[i].w, plainRects[i].w) << i;
        ASSERT_EQ(rects[i].h, plainRects[i].h) << i;
      }
    }
  }
};

TEST_F(SheetBlits, EveryLoadedSheetDrawsByRunsAndSkipsClearCellsWithThePlainBlitsPixels) {
  ASSERT_TRUE(canDrawRunsOnto(imgHitA, screenSurface));  // else the runs would never be tried
  uint32_t seed = 1;
  for (const ImageSheet& sheet : imageSheets) {
    if (*sheet.handle == nullptr) continue;
    ASSERT_TRUE(isSheetRegistered(*sheet.handle)) << sheet.stem;
    expectSameAsPlain(*sheet.handle, sheet.stem, seed++);
  }
  for (int set = 0; set < 8; ++set)
    for (int frame = 0; frame < 8; ++frame) expectSameAsPlain(imgAir[set][frame], "ImgAir", seed++);
  expectSameAsPlain(fontB6, "fontB6", seed++);
}

TEST_F(SheetBlits, EveryAlphaOverEveryBackgroundAsSdlBlendsIt) {
  // Each pixel its own alpha and colour; clear and opaque columns and rows between them.
  SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 40, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
  Noise n{5};
  for (int y = 0; y < raw->h; ++y)
    for (int x = 0; x < raw->w; ++x) {
      uint32_t alpha = y % 9 == 0 ? 0 : y % 9 == 1 ? 255 : uint32_t(x);
      static_cast<uint32_t*>(raw->pixels)[y * raw->pitch / 4 + x] = alpha << 24 | (n.next() & 0xffffff);
    }
  SDL_Surface* sheet = SDL_DisplayFormatAlpha(raw);
  SDL_FreeSurface(raw);
  registerSheet(sheet);
  ASSERT_TRUE(isSheetRegistered(sheet));
  EXPECT_FALSE(isSheetOpaque(sheet));
  EXPECT_TRUE(isSheetRectClear(sheet, 0, 0, 1, 40) == false);  // column 0 has the opaque rows
  EXPECT_TRUE(isSheetRectClear(sheet, 1, 0, 255, 1));          // row 0 is wholly clear
  for (uint32_t seed = 100; seed < 140; ++seed) expectSameAsPlain(sheet, "gradient", seed);
  forgetSheet(sheet);
  EXPECT_FALSE(isSheetRegistered(sheet));
  SDL_FreeSurface(sheet);
}

// A registered display-format sheet whose pixel (x, y) is pixel(x, y), ARGB.
template <typename Pixel>
SDL_Surface* makeRegisteredSheet(int width, int height, Pixel pixel) {
  SDL_Surface* raw =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) static_cast<uint32_t*>(raw->pixels)[y * raw->pitch / 4 + x] = pixel(x, y);
  SDL_Surface* sheet = SDL_DisplayFormatAlpha(raw);
  SDL_FreeSurface(raw);
  registerSheet(sheet);
  return sheet;
}

TEST_F(SheetBlits, CellsAnywhereAlongAWideSheetOfShortMixedRunsDrawThePlainPixels) {
  // Runs of 1 to 13 pixels with gaps of 1 to 3, opaque, translucent or both, across 1000 columns:
  // sources start and end inside runs, inside gaps and on every column of the run index.
  SDL_Surface* sheet = makeRegisteredSheet(1000, 7, [](int x, int y) {
    const int period = 17 + y;
    const int at = (x + 5 * y) % period, length = 1 + (x / period + y) % 13;
    if (at >= length) return 0x00ffffffu & uint32_t(x * 40503);
    const uint32_t alpha = (x / period) % 3 == 0   ? 255
                           : (x / period) % 3 == 1 ? uint32_t(1 + (x * 37) % 254)
                           : at % 2                ? 255u
                                                   : 90u;
    return alpha << 24 | (uint32_t(x * 2654435761u) >> 8);
  });
  ASSERT_TRUE(isSheetRegistered(sheet));
  for (uint32_t seed = 200; seed < 260; ++seed) expectSameAsPlain(sheet, "short runs", seed);
  forgetSheet(sheet);
  SDL_FreeSurface(sheet);
}

TEST_F(SheetBlits, EachRectangleTakesThePathItsSheetsRuleGivesOnEveryRegistration) {
  const auto opaque = [](int x, int y) { return 0xff000000u | uint32_t(x * 977 + y * 131); };
  const auto haze = [](int x, int y) { return 0x64000000u | uint32_t(x * 977 + y * 131); };
  const auto speckle = [](int x, int y) { return (x + y) % 2 == 0 ? 0xff000000u | uint32_t(x * 977) : 0u; };
  // Lone dots too far apart to share a run.
  const auto dotted = [](int x, int y) { return x % 6 == y % 6 ? 0x90000000u | uint32_t(x * 977) : 0u; };
  struct Case {
    const char* kind;
    SDL_Surface* sheet;
    int width, height;
    bool byRuns;
  };
  // Two registrations of the same pixels: the rule reads the sheet, nothing else.
  for (int registration = 0; registration < 2; ++registration) {
    SCOPED_TRACE(registration);
    SDL_Surface* tile = makeRegisteredSheet(48, 48, opaque);
    SDL_Surface* mist = makeRegisteredSheet(96, 48, haze);
    SDL_Surface* grain = makeRegisteredSheet(96, 96, speckle);
    SDL_Surface* dots = makeRegisteredSheet(96, 96, dotted);
    const Case cases[] = {
        {"opaque tile, a pixel", tile, 1, 1, true},    {"opaque tile, a cell", tile, 24, 24, true},
        {"opaque tile, whole", tile, 48, 48, true},    {"haze, a small cell", mist, 6, 6, true},
        {"haze, whole", mist, 96, 48, true},           {"speckle, a cell", grain, 24, 24, true},
        {"lone dots, a few pixels", dots, 2, 2, true}, {"lone dots, a cell", dots, 24, 24, false},
        {"lone dots, whole", dots, 96, 96, false},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(drawsRectByRuns(c.sheet, screenSurface, c.width, c.height), c.byRuns) << c.kind;
      setSheetBlitMode(SHEET_BLIT_PLAIN);
      EXPECT_FALSE(drawsRectByRuns(c.sheet, screenSurface, c.width, c.height)) << c.kind;
      setSheetBlitMode(SHEET_BLIT_RUNS);
      EXPECT_TRUE(drawsRectByRuns(c.sheet, screenSurface, c.width, c.height)) << c.kind;
      setSheetBlitMode(SHEET_BLIT_BY_RULE);
    }
    // The dots are drawn as SDL draws them whichever path a rectangle takes.
    expectSameAsPlain(dots, "lone dots", 300 + uint32_t(registration));
    for (SDL_Surface* sheet : {tile, mist, grain, dots}) {
      forgetSheet(sheet);
      SDL_FreeSurface(sheet);
    }
  }
  // Neither an unregistered sheet nor a target of another format is drawn by runs.
  SDL_Surface* loose = makeSolidSheet(24, 24, 1, 2, 3);
  EXPECT_FALSE(drawsRectByRuns(loose, screenSurface, 24, 24));
  SDL_Surface* tile = makeRegisteredSheet(48, 48, opaque);
  SDL_Surface* narrow = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 16, 0xf800, 0x07e0, 0x001f, 0);
  EXPECT_FALSE(drawsRectByRuns(tile, narrow, 24, 24));
  EXPECT_TRUE(drawsRectByRuns(tile, screenSurface, 24, 24));
  SDL_FreeSurface(narrow);
  forgetSheet(tile);
  SDL_FreeSurface(tile);
  SDL_FreeSurface(loose);
}

TEST_F(SheetBlits, AClearCellIsNotBlittedButReportsTheRectangleSdlWouldHave) {
  // A 24 x 24 sheet with one visible pixel at (20, 3).
  SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 24, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
  SDL_FillRect(raw, nullptr, 0);
  static_cast<uint32_t*>(raw->pixels)[3 * raw->pitch / 4 + 20] = 0xff80ff80;
  SDL_Surface* sheet = SDL_DisplayFormatAlpha(raw);
  SDL_FreeSurface(raw);
  registerSheet(sheet);
  EXPECT_TRUE(isSheetRectClear(sheet, 0, 0, 20, 24));
  EXPECT_TRUE(isSheetRectClear(sheet, 0, 4, 24, 20));
  EXPECT_FALSE(isSheetRectClear(sheet, 20, 3, 1, 1));
  const uint32_t marker = mapRgb(9, 8, 7);
  fillScreen(marker);
  SDL_Rect source = {0, 0, 20, 24}, at = {-5, 360, 0, 0};
  EXPECT_EQ(blitSheet(sheet, &source, screenSurface, &at), 0);
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 360);
  EXPECT_EQ(at.w, 15);
  EXPECT_EQ(at.h, 15);
  EXPECT_EQ(pixelAt(0, 360), marker);
  // The registry holds its own reference: a sheet freed while registered stays readable.
  SDL_FreeSurface(sheet);
  EXPECT_TRUE(isSheetRegistered(sheet));
  SDL_Rect whole = {100, 100, 0, 0};
  blitSheet(sheet, nullptr, screenSurface, &whole);
  EXPECT_EQ(rgbAt(120, 103), 0x80ff80u);
  forgetSheet(sheet);
}

TEST_F(SheetBlits, TheClearPixelsBetweenNearbyVisibleOnesStayClear) {
  // Row 0: visible at columns 0, 4 and 9 (gaps of 3 and 4, blended as one run), then at 20
  // after a gap of 10; row 1 is clear.
  SDL_Surface* sheet = makeRegisteredSheet(24, 2, [](int x, int y) {
    return y == 0 && (x == 0 || x == 4 || x == 9 || x == 20) ? 0x80ff4020u : 0x00123456u;
  });
  const struct {
    int x, width;
    bool clear;
  } cases[] = {{1, 3, true}, {5, 4, true}, {10, 10, true}, {1, 4, false}, {8, 2, false}, {3, 18, false}, {21, 3, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(isSheetRectClear(sheet, c.x, 0, c.width, 2), c.clear) << c.x << " + " << c.width;
    // A clear stretch is not drawn at all; either way the screen shows what SDL leaves.
    const uint32_t marker = mapRgb(9, 8, 7);
    fillScreen(marker);
    SDL_Rect source = {Sint16(c.x), 0, Uint16(c.width), 2}, at = {100, 100, 0, 0};
    EXPECT_EQ(blitSheet(sheet, &source, screenSurface, &at), 0);
    EXPECT_EQ(at.w, c.width);
    if (c.clear) {
      for (int x = 0; x < c.width; ++x) EXPECT_EQ(pixelAt(100 + x, 100), marker) << c.x << " + " << x;
    }
  }
  for (uint32_t seed = 400; seed < 410; ++seed) expectSameAsPlain(sheet, "gaps", seed);
  forgetSheet(sheet);
  SDL_FreeSurface(sheet);
}

TEST_F(SheetBlits, AnUnregisteredSheetTakesSdlsOwnBlit) {
  SDL_Surface* sheet = makeSolidSheet(24, 24, 10, 20, 30);
  SDL_SetAlpha(sheet, 0, 255);  // copied, not blended: nothing here may skip its pixels
  EXPECT_FALSE(isSheetRegistered(sheet));
  SDL_Rect at = {50, 50, 0, 0};
  blitSheet(sheet, nullptr, screenSurface, &at);
  EXPECT_EQ(rgbAt(50, 50), 0x0a141eu);
  SDL_FreeSurface(sheet);
}

// The mission frame as the game draws it, with every fast path in this process and with SDL's
// plain blits, tile-by-tile backdrops and dots worked out cell by cell in a copy of it made by
// fork(), so that both start from the very same state; the copy sends each frame over a pipe.
class FastFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    harnessLoadImages();
  }
  void TearDown() override {
    useFastPaths(true);
    harnessStop();
  }
  static void useFastPaths(bool on) {
    setSheetBlitMode(on ? SHEET_BLIT_BY_RULE : SHEET_BLIT_PLAIN);
    setBackdropComposition(on);
    setSmallMapCache(on);
  }

  struct Mission {
    uint8_t area, number;
    int32_t type, weather;
  };

  // Frames of one mission: the craft turns and boosts, effects burst; each frame to the sink.
  template <typename Sink>
  static void fly(const Mission& m, Sink&& sink) {
    backdropLayer1Offset = {-95.5f, 40.25f};
    backdropLayer2Offset = {0.75f, -47.5f};
    backdropAnimFrame = 1;
    backdropCAnimFrame = 2;
    resetNewGame();
    areaLetter = m.area;
    missionNumber = m.number;
    prepareNextMission();
    missionType = m.type;
    remainingPoints = 1000;
    weatherCode = m.weather;
    fillWithNoise(screenSurface, 3);
    Noise n{11};
    for (int frame = 0; frame < 72; ++frame) {
      setKey(SDLK_LEFT, frame % 30 < 12);
      setKey(SDLK_UP, frame % 20 >= 14);
      setKey(SDLK_z, frame % 36 >= 10);  // boost: the world moves fast and the grids fold
      readInput();
      if (frame % 3 == 0) {
        float x = float(n.in(-30, 600)), y = float(n.in(-30, 380));
        spawnExplosionBig(firstFreeEffectSlot(EFFECT_EXPLOSION_BIG), x, y);
        spawnExplosionSmall(firstFreeEffectSlot(EFFECT_EXPLOSION_SMALL), y, x);
        spawnHitSmall(firstFreeEffectSlot(EFFECT_HIT_SMALL), x + 7, y);
        runSmokePuffs(0, x, y);
      }
      stepFrameCounters();
      runMissionFrame();
      drawSmallMap(162);
      nowMs += 16;
      sink(frame, surfaceBytes(screenSurface));
    }
    releaseAllKeys();
  }

  // The first frame and pixel where the fast frames differ from the plain ones, or "".
  static std::string compareWithPlain(const Mission& m) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
      close(pipeEnds[0]);
      useFastPaths(false);
      fly(m, [&](int, const std::vector<uint8_t>& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
          ssize_t n = write(pipeEnds[1], bytes.data() + done, bytes.size() - done);
          if (n <= 0) _exit(1);
          done += size_t(n);
        }
      });
      close(pipeEnds[1]);
      _exit(0);
    }
    close(pipeEnds[1]);
    useFastPaths(true);
    std::string difference;
    fly(m, [&](int frame, const std::vector<uint8_t>& bytes) {
      std::vector<uint8_t> plain(bytes.size());
      size_t done = 0;
      while (done < plain.size()) {
        ssize_t n = read(pipeEnds[0], plain.data() + done, plain.size() - done);
        if (n <= 0) break;
        done += size_t(n);
      }
      int at = done == plain.size() ? firstDifference(bytes, plain) : 0;
      if (at >= 0 && difference.empty()) {
        const int pixel = at / screenSurface->format->BytesPerPixel;
        difference = "frame " + std::to_string(frame) + " at (" + std::to_string(pixel % SCREEN_WIDTH) + ", " +
                     std::to_string(pixel / SCREEN_WIDTH) + ")";
      }
    });
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (difference.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) difference = "the plain copy failed";
    return difference;
  }
};

TEST_F(FastFrames, EveryBackdropWeatherAndEffectDrawsThePlainPixels) {
  const Mission missions[] = {
      {'A', 1, MISSION_TYPE_BAKUGEKI, WEATHER_HARE},      // opaque quads, sea and sky
      {'B', 3, MISSION_TYPE_BAKUGEKI, 1},                 // sea quarters, ripples, streaks
      {'C', 2, MISSION_TYPE_BAKUGEKI, WEATHER_KUMORI},    // opaque animated tiles, air
      {'D', 5, MISSION_TYPE_BAKUGEKI, WEATHER_ARASHI},    // AREA X, storm
      {'A', 2, MISSION_TYPE_SENKAN, WEATHER_OHYUKI},      // 24-pixel tiles under translucent quads, snow
      {'C', 4, MISSION_TYPE_ALL_OUT, WEATHER_APPARE},     // 24-pixel tiles under translucent animated tiles
      {'E', 5, MISSION_TYPE_KUUSEN, WEATHER_BOSS_STORM},  // with the translucent overlay
      {'F', 5, MISSION_TYPE_SEA_ONLY, WEATHER_ENDING},
      {'A', 0, MISSION_TYPE_ISEKI_CHOUSA, WEATHER_KAISEI},  // a ruin
  };
  // The backdrops of areas A, C and F are wholly opaque: their grids are copied, not blitted.
  for (SDL_Surface* tile : {imgBackA0, imgBackF00, imgBackC00, imgBackE2}) ASSERT_TRUE(isSheetOpaque(tile));
  for (const Mission& m : missions)
    EXPECT_EQ(compareWithPlain(m), "") << char(m.area) << int(m.number) << " weather " << m.weather;
}

// A sheet that leaves the registry must not be drawn through its entry afterwards: a new sheet
// made after it, even at the same address, is drawn as its own pixels.
namespace {

class SheetRegistry : public ::testing::Test {
 protected:
  void SetUp() override { harnessStart(); }
  void TearDown() override { harnessStop(); }

  // Two 24 x 24 cells: one opaque in the colour given, the other wholly clear.
  static SDL_Surface* makeHalfSheet(bool leftVisible, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* sheet = makeSolidSheet(48, 24, r, g, b);
    SDL_Rect clear = {Sint16(leftVisible ? 24 : 0), 0, 24, 24};
    SDL_FillRect(sheet, &clear, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    return sheet;
  }
  // The colour each cell of a sheet leaves on a cleared screen.
  static void drawCells(SDL_Surface* sheet, uint32_t* left, uint32_t* right) {
    fillScreen(0);
    for (int cell = 0; cell < 2; ++cell) {
      SDL_Rect source = {Sint16(24 * cell), 0, 24, 24}, at = {Sint16(100 + 50 * cell), 100, 0, 0};
      blitSheet(sheet, &source, screenSurface, &at);
    }
    *left = rgbAt(110, 110);
    *right = rgbAt(160, 110);
  }
};

TEST_F(SheetRegistry, ANewSheetAfterAFreedRegisteredOneIsDrawnAsItself) {
  struct Way {
    const char* name;
    bool throughPlatform;
  };
  const Way ways[] = {{"platformFreeSurface", true}, {"SDL_FreeSurface alone", false}};
  for (const Way& way : ways) {
    // The old sheet: left cell clear, right cell red, registered as the image bank does.
    SDL_Surface* old = makeHalfSheet(false, 200, 0, 0);
    registerSheet(old);
    ASSERT_TRUE(isSheetRegistered(old)) << way.name;
    ASSERT_TRUE(isSheetRectClear(old, 0, 0, 24, 24)) << way.name;
    const SDL_Surface* oldAddress = old;
    if (way.throughPlatform) platformFreeSurface(old);
    else SDL_FreeSurface(old);
    // New sheets of the same size and format, laid out the other way round; the allocator is
    // free to hand out the old address again.
    for (int round = 0; round < 8; ++round) {
      SDL_Surface* fresh = makeHalfSheet(true, 0, 180, uint8_t(20 * round));
      EXPECT_FALSE(isSheetRegistered(fresh)) << way.name << " round " << round;
      uint32_t left = 0, right = 0;
      drawCells(fresh, &left, &right);
      EXPECT_EQ(left, 0x00b400u | uint32_t(20 * round)) << way.name << " round " << round;
      EXPECT_EQ(right, 0u) << way.name << " round " << round;
      SDL_FreeSurface(fresh);
    }
    // Freed by its owner alone, the sheet is still the registry's until forgotten.
    if (!way.throughPlatform) {
      EXPECT_TRUE(isSheetRegistered(oldAddress));
      forgetSheet(const_cast<SDL_Surface*>(oldAddress));
    }
    EXPECT_FALSE(isSheetRegistered(oldAddress)) << way.name;
  }
}

}  // namespace
