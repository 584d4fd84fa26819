/*
 * Checks the loaded scenery, title, result and map sheets against a table of sizes and
 * transparency rules. The compact table is expanded into one case per sheet, and each case is
 * looked up by stem in the image bank, which the suite fills once before its tests run. The tests
 * then measure the surfaces in place: their dimensions, and how many pixels are fully opaque or
 * fully clear. The tests only read the surfaces, so they can share that single load and run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "shell/image_bank.h"

namespace {

// What a sheet's alpha must be: layer-1 tiles, the title halves and the radar strip cover what is
// under them; panels drawn over other pictures need transparent pixels.
enum Alpha { ANY, OPAQUE, OVERLAY };

// The scene half of the sheets with the least size each blitter needs; each name joins its prefix.
struct SheetFamily {
  const char* prefix;
  // Suffixes separated by spaces; where the list continues in a second string literal, the first
  // must end in a space or two names would fuse into one.
  const char* names;
  // A minimum of 1 only asks that the sheet is not empty in that direction. For opaque ImgBack
  // sheets the same numbers also serve as the exact size.
  int minWidth, minHeight;
  Alpha alpha;
};

// clang-format off
const SheetFamily kSceneSheets[] = {
    {"ImgScroll", "A1 A2 A3 A4 B1 B2 B3 B4", 300, 375, OVERLAY},
    {"ImgTitle", "A1 A2", 300, 375, OPAQUE},
    {"ImgSetUp", "A1 A2 A3 A4 A5 A6 A7 A8", 1, 1, ANY},
    {"ImgResult", "A1 A2 A3 A4", 75, 1, ANY},
    {"ImgBack", "A0 A1 A2 A3 D0 D1 D2 D3 E0 E1 E2 E3 F00 F01 F02 F03 F04 F05 H0 H1 H2 H3", 48, 48, OPAQUE},
    {"ImgBack", "C00 C01 C02 C03 C04 C05 C06 C07 C08 C09 C10 C11 C12 C13 C14 C15", 24, 24, OPAQUE},
    {"ImgBack", "B0 B1 B2 B3 F06 F07 F08 F09 F10 F11 H4 H5 H6 H7", 48, 48, OVERLAY},
    {"ImgBack", "G0 G1 G2 G3 G4 G5", 24, 24, OVERLAY},
    {"ImgSea", "A1 A2 A3 A4 B1 B2 B3 B4 C1 C2 C3 C4 D1 D2 D3 D4 E1 E2 E3 E4 F1 F2 F3 F4 G1 G2 G3 G4 H1 H2 H3 H4",
     624, 192, OVERLAY},
    {"ImgRain", "A B", 950, 190, OVERLAY},
    {"ImgSky", "AA1 AA2 AB1 AB2 B1 B2 B3", 1, 1, OVERLAY},
    {"ImgHana", "Aa0 Ab0 Ac0 Ba0 Bb0 Bc0 Ca0 Cb0 Cc0", 42, 42, OVERLAY},
    {"ImgHana", "Aa1 Ab1 Ac1 Ba1 Bb1 Bc1 Ca1 Cb1 Cc1", 32, 32, OVERLAY},
    {"ImgHana", "Aa2 Ab2 Ac2 Ba2 Bb2 Bc2 Ca2 Cb2 Cc2", 21, 21, OVERLAY},
    {"Img", "Fubuki", 1, 1, ANY},
    {"Img", "MissionChip", 144, 48, ANY},
    {"ImgMap", "Kouzi", 72, 24, ANY},
    {"ImgMap", "Bonchi0 Bonchi1 Bonchi3 Sangaku0 Sangaku1 Sangaku3 Metal0 Metal1 Metal3 Line0 Line3 "
               "Izigen0 Izigen1 Izigen3 Iseki0 Iseki1 Iseki3", 360, 24, ANY},
    {"ImgMap", "Line1", 240, 24, ANY},
    {"ImgMap", "Bonchi2 Sangaku2 Metal2 Line2 Izigen2 Iseki2", 216, 24, ANY},
    {"ImgMap", "ToshiA0 ToshiA1 ToshiB0 ToshiB1 ToshiC0 ToshiC1 LoadA0 LoadA1 LoadB0 LoadB1 LoadC0 LoadC1 "
               "Hana0 Honkyoti", 216, 24, ANY},
    {"ImgMap", "Tizyoue0 Tizyoue1 Tizyoue2 Tizyoue3", 144, 24, ANY},
    {"ImgMapTarget", "A0 A1 A2 A3 A4 B0 B1 B2 B3 B4 H", 216, 24, ANY},
    {"ImgMapTarget", "C0 C1 C2 C3 C4", 192, 24, ANY},
    {"ImgMapTarget", "I0 I1 I2 I3", 192, 48, ANY},
    {"ImgMapTarget", "I4", 24, 48, ANY},
    {"ImgMap", "Rader", 22, 1, OPAQUE},
    {"Img", "Gohreath", 48, 48, ANY},
};
// clang-format on

struct SheetCase {
  std::string stem;
  int minWidth, minHeight;
  Alpha alpha;
};

// Joins each family's prefix to every suffix in turn: "ImgBack" with "C00 C01" yields ImgBackC00
// and ImgBackC01, both with the family's size and alpha rule.
std::vector<SheetCase> sceneSheetCases() {
  std::vector<SheetCase> cases;
  for (const SheetFamily& f : kSceneSheets) {
    std::istringstream names(f.names);
    std::string name;
    while (names >> name) cases.push_back({f.prefix + name, f.minWidth, f.minHeight, f.alpha});
  }
  return cases;
}

// Returns nullptr both for a stem the bank does not list and for a listed sheet whose handle is
// still null, so callers must check before use. The surface stays the bank's and is not to be
// freed here.
SDL_Surface* bankSheet(const std::string& stem) {
  for (const ImageSheet& sheet : imageSheets)
    if (stem == sheet.stem) return *sheet.handle;
  return nullptr;
}

// Counts pixels by alpha: fully opaque, fully transparent.
void countAlpha(SDL_Surface* s, int& opaque, int& transparent) {
  // Partly transparent pixels fall in neither count, so the two need not add up to the sheet's
  // area.
  opaque = transparent = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixelAt(x, y, s), s->format, &r, &g, &b, &a);
      if (a == 255) ++opaque;
      if (a == 0) ++transparent;
    }
  SDL_UnlockSurface(s);
}

// The generated data/ read through the game's own image bank, as at start-up.
class SceneSheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harnessStart();
    loadSceneImages();
    loadMapImages();
  }
  static void TearDownTestSuite() { harnessStop(); }
};

TEST_F(SceneSheets, EverySheetLoadsAtLeastAsLargeAsItsBlittersRead) {
  std::vector<SheetCase> cases = sceneSheetCases();
  // Pins the table's size, so a suffix lost or fused by an edit fails here; change the number
  // whenever a name is added or removed.
  ASSERT_EQ(cases.size(), 216u);
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.stem);
    SDL_Surface* s = bankSheet(c.stem);
    ASSERT_NE(s, nullptr) << "not loaded (or not a sheet of the bank)";
    EXPECT_GE(s->w, c.minWidth);
    EXPECT_GE(s->h, c.minHeight);
    // Without an alpha mask SDL_GetRGBA reports 255 for every pixel, and the counts below would
    // say nothing about transparency.
    EXPECT_NE(s->format->Amask, 0u) << "converted without alpha";
    int opaque, transparent;
    countAlpha(s, opaque, transparent);
    EXPECT_LT(transparent, s->w * s->h) << "nothing drawn";
  }
}

TEST_F(SceneSheets, SheetsUnderNothingAreOpaqueAndSheetsOverOthersLetThemThrough) {
  for (const SheetCase& c : sceneSheetCases()) {
    if (c.alpha == ANY) continue;
    SCOPED_TRACE(c.stem);
    SDL_Surface* s = bankSheet(c.stem);
    ASSERT_NE(s, nullptr);
    int opaque, transparent;
    countAlpha(s, opaque, transparent);
    if (c.alpha == OPAQUE) {
      EXPECT_EQ(opaque, s->w * s->h);
    } else {
      EXPECT_GT(transparent, 0);
      // Soft edges do not count as opaque. A 48 x 48 overlay has 2304 pixels, so at most 1151 of
      // them may be fully opaque.
      EXPECT_LT(opaque, s->w * s->h / 2) << "an overlay should be mostly see-through";
    }
  }
}

// Layer-1 tiles are laid edge to edge at fixed pitches, so their size must be exact.
TEST_F(SceneSheets, LayerOneTilesHaveExactlyTheirPitch) {
  for (const SheetCase& c : sceneSheetCases()) {
    // rfind with position 0 is a prefix test; ImgBack sheets marked OVERLAY are left out.
    if (c.stem.rfind("ImgBack", 0) != 0 || c.alpha != OPAQUE) continue;
    SCOPED_TRACE(c.stem);
    SDL_Surface* s = bankSheet(c.stem);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, c.minWidth);
    EXPECT_EQ(s->h, c.minHeight);
  }
}

}  // namespace
