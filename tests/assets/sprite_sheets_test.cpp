// The generated sprite, effect, boss and weather sheets, read back through the game's image bank.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "harness/harness.h"
#include "shell/image_bank.h"

namespace {

struct MinimumSize {
  const char* stem;
  int width, height;  // the least every blitter needs; "free" sizes are 1 x 1
};

// Stems must match the bank's exactly, including case. The table is also the work list of two
// tests: a row left out is simply not checked, and the weather test picks its sheets from here by
// the prefix ImgAir. Strip widths are whole cells, as with ImgMeA, whose 576 pixels hold 24 cells
// of 24.
const MinimumSize kSpriteSheets[] = {
    {"ImgBase", 240, 24},
    {"ImgMeA", 576, 24},
    {"ImgMeB", 576, 24},
    {"ImgKemu", 576, 168},
    {"ImgFeild", 576, 24},
    {"ImgShot", 576, 24},
    {"ImgShotB", 576, 16},
    {"ImgShotL_A", 168, 49},
    {"ImgShotL_B", 24, 24},
    {"ImgBombA", 336, 24},
    {"ImgBombB", 336, 24},
    {"ImgBombS", 192, 48},
    {"ImgScopeA_A", 1056, 24},
    {"ImgScopeA_B", 576, 24},
    {"ImgScopeB_A", 960, 24},
    {"ImgScopeB_B", 576, 24},
    {"ImgScopeC_A", 576, 24},
    {"ImgScopeC_B", 576, 24},
    {"ImgScopeD", 1056, 24},
    {"ImgItem0", 120, 96},
    {"ImgItem1", 24, 24},
    {"ImgItem2", 120, 24},
    {"ImgKosame", 384, 144},
    {"ImgExA1A1", 150, 150},
    {"ImgExA1A2", 150, 150},
    {"ImgExA1A3", 150, 150},
    {"ImgExA1A4", 150, 150},
    {"ImgExA1B1", 150, 150},
    {"ImgExA1B2", 150, 150},
    {"ImgExA1B3", 150, 150},
    {"ImgExA1B4", 150, 150},
    {"ImgExB1", 384, 24},
    {"ImgExB2", 384, 24},
    {"ImgExB3", 384, 24},
    {"ImgExB4", 384, 24},
    {"ImgEnemyA0", 480, 24},
    {"ImgEnemyA1", 480, 24},
    {"ImgEnemyA2", 264, 24},
    {"ImgEnemyA3", 264, 24},
    {"ImgEnemyB0", 384, 24},
    {"ImgEnemyB1", 384, 24},
    {"ImgEnemyB2", 192, 24},
    {"ImgEnemyC0", 384, 24},
    {"ImgEnemyC1", 384, 24},
    {"ImgEnemyC2", 192, 24},
    {"ImgEnemyCx", 192, 24},
    {"ImgEnemyDA0", 528, 48},
    {"ImgEnemyDA1", 72, 48},
    {"ImgEnemyDB", 528, 48},
    {"ImgEnemyDC0", 80, 10},
    {"ImgEnemyDC1", 48, 24},
    {"ImgEnemyDC2", 48, 24},
    {"ImgEnemyDC3", 48, 24},
    {"ImgEnemyDC4", 48, 24},
    {"ImgEnemyDC5", 48, 24},
    {"ImgEnemyDC6", 48, 24},
    {"ImgEnemyDC7", 48, 24},
    {"ImgEnemyDC8", 48, 24},
    {"ImgEnemyDC9", 96, 48},
    {"ImgEnemyDD0", 80, 10},
    {"ImgEnemyDD1", 48, 24},
    {"ImgEnemyDD2", 48, 24},
    {"ImgEnemyDD3", 48, 24},
    {"ImgEnemyDD4", 48, 24},
    {"ImgEnemyDD5", 48, 24},
    {"ImgEnemyDD6", 48, 24},
    {"ImgEnemyDD7", 48, 24},
    {"ImgEnemyDD8", 48, 24},
    {"ImgEnemyE0a", 384, 96},
    {"ImgEnemyE0b", 384, 96},
    {"ImgEnemyE1", 192, 48},
    {"ImgEnemyF0", 384, 48},
    {"ImgEnemyFa0", 48, 48},
    {"ImgEnemyFa1", 288, 36},
    {"ImgEnemyFa2", 288, 36},
    {"ImgEnemyFa3", 288, 36},
    {"ImgEnemyFa4", 192, 36},
    {"ImgEnemyFa5", 288, 24},
    {"ImgEnemyFb1", 288, 36},
    {"ImgEnemyFb2", 288, 36},
    {"ImgEnemyFb3", 288, 36},
    {"ImgEnemyFb4", 192, 36},
    {"ImgEnemyFb5", 288, 24},
    {"ImgBossA_A", 528, 96},
    {"ImgBossA_B", 528, 96},
    {"ImgBossA_C", 528, 96},
    {"ImgBossA_D", 264, 24},
    {"ImgBossA_E", 264, 48},
    {"ImgBossA_F", 132, 96},
    {"ImgBossA_G", 192, 96},
    {"ImgBossA_Xa", 1152, 576},
    {"ImgBossA_Xb", 1920, 96},
    {"ImgBossB_A", 528, 96},
    {"ImgBossB_B", 528, 96},
    {"ImgBossB_C", 528, 96},
    {"ImgBossB_D", 264, 24},
    {"ImgBossB_E", 264, 48},
    {"ImgBossB_F", 132, 96},
    {"ImgStartEneA", 144, 96},
    {"ImgStartEneB", 144, 120},
    {"ImgStartEneMS", 66, 22},
    {"ImgStartEneCari", 576, 48},
    {"ImgStartEneCariC", 384, 48},
    {"ImgStartEneBoss", 1536, 96},
    {"ImgStartExB4", 192, 24},
    {"ImgHitA", 336, 48},
    {"ImgHitB", 672, 48},
    {"ImgHitC", 672, 48},
    {"ImgHitD", 672, 48},
    {"ImgHitE", 720, 48},
    {"ImgHitF", 672, 48},
    {"ImgHitG", 312, 24},
    {"ImgHitH", 312, 24},
    {"ImgHitK", 216, 24},
    {"ImgBossC_A", 48, 240},
    {"ImgBossC_B", 360, 48},
    {"ImgBossC_C", 36, 320},
    {"ImgBossC_D", 48, 120},
    {"ImgBossC_E", 62, 480},
    {"ImgBossC_F", 240, 48},
    {"ImgBossC_G", 27, 16},
    {"ImgBossC_H", 54, 6},
    {"ImgBossC_I", 48, 27},
    {"ImgBossC_x", 48, 192},
    {"ImgEneGx", 288, 144},
    {"ImgEneG0", 192, 192},
    {"ImgEneG1", 288, 288},
    {"ImgEneG2", 288, 288},
    {"ImgEneG3", 384, 48},
    {"bulletA", 24, 12},
    {"bulletB", 8, 5},
    {"bulletC", 176, 11},
    {"bulletD", 88, 11},
    {"ImgShotH", 23, 12},
    {"ImgShotHk", 108, 12},
    {"lasA", 432, 192},
    {"lasB", 432, 192},
    {"lasC", 432, 192},
    {"lasD", 432, 192},
    {"lasE", 432, 192},
    {"lasF", 432, 192},
    {"lasG", 432, 192},
    {"lasH", 432, 192},
    {"lasI", 432, 192},
    {"lasJ", 432, 192},
    {"lasK", 432, 192},
    {"lasL", 432, 192},
    {"lasM", 432, 192},
    {"lasN", 432, 192},
    {"lasO", 432, 192},
    {"lasP", 384, 48},
    {"ImgAirA0", 1, 1},
    {"ImgAirA1", 1, 1},
    {"ImgAirA2", 1, 1},
    {"ImgAirA3", 1, 1},
    {"ImgAirA4", 1, 1},
    {"ImgAirA5", 1, 1},
    {"ImgAirA6", 1, 1},
    {"ImgAirA7", 1, 1},
    {"ImgAirB0", 1, 1},
    {"ImgAirB1", 1, 1},
    {"ImgAirB2", 1, 1},
    {"ImgAirB3", 1, 1},
    {"ImgAirB4", 1, 1},
    {"ImgAirB5", 1, 1},
    {"ImgAirB6", 1, 1},
    {"ImgAirB7", 1, 1},
    {"ImgAirC0", 1, 1},
    {"ImgAirC1", 1, 1},
    {"ImgAirC2", 1, 1},
    {"ImgAirC3", 1, 1},
    {"ImgAirC4", 1, 1},
    {"ImgAirC5", 1, 1},
    {"ImgAirC6", 1, 1},
    {"ImgAirC7", 1, 1},
    {"ImgAirD0", 1, 1},
    {"ImgAirD1", 1, 1},
    {"ImgAirD2", 1, 1},
    {"ImgAirD3", 1, 1},
    {"ImgAirD4", 1, 1},
    {"ImgAirD5", 1, 1},
    {"ImgAirD6", 1, 1},
    {"ImgAirD7", 1, 1},
    {"ImgAirE0", 1, 1},
    {"ImgAirE1", 1, 1},
    {"ImgAirE2", 1, 1},
    {"ImgAirE3", 1, 1},
    {"ImgAirE4", 1, 1},
    {"ImgAirE5", 1, 1},
    {"ImgAirE6", 1, 1},
    {"ImgAirE7", 1, 1},
    {"ImgAirF0", 1, 1},
    {"ImgAirF1", 1, 1},
    {"ImgAirF2", 1, 1},
    {"ImgAirF3", 1, 1},
    {"ImgAirF4", 1, 1},
    {"ImgAirF5", 1, 1},
    {"ImgAirF6", 1, 1},
    {"ImgAirF7", 1, 1},
    {"ImgAirG0", 1, 1},
    {"ImgAirG1", 1, 1},
    {"ImgAirG2", 1, 1},
    {"ImgAirG3", 1, 1},
    {"ImgAirG4", 1, 1},
    {"ImgAirG5", 1, 1},
    {"ImgAirG6", 1, 1},
    {"ImgAirG7", 1, 1},
    {"ImgAirH0", 1, 1},
    {"ImgAirH1", 1, 1},
    {"ImgAirH2", 1, 1},
    {"ImgAirH3", 1, 1},
    {"ImgAirH4", 1, 1},
    {"ImgAirH5", 1, 1},
    {"ImgAirH6", 1, 1},
    {"ImgAirH7", 1, 1},
};

// Compares the text of the stems, not their pointers. The result is nullptr when the stem is
// unknown or its handle is null, which is why each test asserts on it before reading pixels.
SDL_Surface* sheetNamed(const char* stem) {
  for (const ImageSheet& sheet : imageSheets)
    if (std::strcmp(sheet.stem, stem) == 0) return *sheet.handle;
  return nullptr;
}

// Reads one pixel of a surface with 4 bytes per pixel; another depth would make the x * 4 offset
// wrong. Rows are stepped by pitch, which counts bytes and may include padding beyond the width.
// Coordinates are not checked, so callers must keep them inside the sheet.
SDL_Color colourAt(SDL_Surface* s, int x, int y) {
  SDL_LockSurface(s);
  uint32_t raw = *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4);
  SDL_UnlockSurface(s);
  SDL_Color c;
  Uint8 a;
  SDL_GetRGBA(raw, s->format, &c.r, &c.g, &c.b, &a);
  // Alpha travels in the colour's spare byte, so the tests below read .unused as the pixel's
  // opacity.
  c.unused = a;
  return c;
}

// Loads every sheet of ./data through the image bank, as the start-up does.
class SpriteSheets : public ::testing::Test {
 protected:
  // Runs before every test, so each one starts from a freshly loaded bank.
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
  }
  void TearDown() override {
    // The surfaces go before the harness stops, and each handle is cleared so that no freed
    // pointer is left in the bank for the next test's load.
    for (const ImageSheet& sheet : imageSheets) {
      platformFreeSurface(*sheet.handle);  // as the game frees: the registry forgets it too
      *sheet.handle = nullptr;
    }
    harnessStop();
  }
};

TEST_F(SpriteSheets, EverySheetLoadsAndHoldsEveryCellItsBlittersRead) {
  for (const MinimumSize& m : kSpriteSheets) {
    SDL_Surface* s = sheetNamed(m.stem);
    ASSERT_NE(s, nullptr) << m.stem;
    EXPECT_GE(s->w, m.width) << m.stem;
    EXPECT_GE(s->h, m.height) << m.stem;
    EXPECT_NE(s->format->Amask, 0u) << m.stem;
    bool drawn = false;
    // Both loops also stop on drawn, so the scan ends at the first pixel that is not fully clear;
    // only an empty sheet is read to the end.
    for (int y = 0; y < s->h && !drawn; ++y)
      for (int x = 0; x < s->w && !drawn; ++x) drawn = colourAt(s, x, y).unused > 0;
    EXPECT_TRUE(drawn) << m.stem << " is empty";
  }
}

TEST_F(SpriteSheets, WeatherParticlesAreMostlyTransparent) {
  for (const MinimumSize& m : kSpriteSheets) {
    if (std::strncmp(m.stem, "ImgAir", 6) != 0) continue;
    SDL_Surface* s = sheetNamed(m.stem);
    ASSERT_NE(s, nullptr) << m.stem;
    int clear = 0, faint = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint8 a = colourAt(s, x, y).unused;
        // A clear pixel counts as faint too, since 0 is below 128.
        clear += a == 0;
        faint += a < 128;
      }
    EXPECT_GT(clear, 0) << m.stem;
    // Doubling the count avoids rounding on odd areas: a 5 x 5 sheet needs 13 faint pixels, as 26
    // > 25 while 24 is not.
    EXPECT_GT(faint * 2, s->w * s->h) << m.stem;
  }
}

// Callers keep drawing the cell after an animation for the rest of the effect's life.
TEST_F(SpriteSheets, TheEndCellsOfTheHitAnimationsAreEmpty) {
  // The cell's left edge in pixels and its side; cells are square and lie in the sheet's top row.
  struct EndCell {
    const char* stem;
    int x, size;
  };
  // Each x is the last cell within the minimum width listed above: for ImgHitA 288 + 48 = 336, for
  // ImgHitE 672 + 48 = 720. If an animation gains cells, both tables must change together.
  const EndCell cells[] = {{"ImgHitA", 288, 48}, {"ImgHitB", 624, 48}, {"ImgHitC", 624, 48},
                           {"ImgHitD", 624, 48}, {"ImgHitE", 672, 48}, {"ImgHitF", 624, 48},
                           {"ImgHitG", 288, 24}, {"ImgHitH", 288, 24}, {"ImgHitK", 192, 24}};
  for (const EndCell& e : cells) {
    SDL_Surface* s = sheetNamed(e.stem);
    ASSERT_NE(s, nullptr) << e.stem;
    int shown = 0, firstShown = 0;
    for (int y = 0; y < e.size; ++y)
      for (int x = 0; x < e.size; ++x) {
        shown += colourAt(s, e.x + x, y).unused > 0;
        // Counted over the cell at x = 0 as a control: a wholly blank sheet would otherwise pass
        // the check for an empty end cell.
        firstShown += colourAt(s, x, y).unused > 0;
      }
    EXPECT_EQ(shown, 0) << e.stem;
    EXPECT_GT(firstShown, 0) << e.stem;  // while the first cell has the animation's start
  }
}

// The nest is drawn over its core, so the core must show through the middle.
TEST_F(SpriteSheets, TheSuNestLeavesItsCoreVisible) {
  SDL_Surface* nest = sheetNamed("ImgEnemyDC9");
  ASSERT_NE(nest, nullptr);
  for (int cell = 0; cell < 2; ++cell) {
    // Samples the centre of each 48-pixel cell, at x = 24 and x = 72, which must be fully clear.
    EXPECT_EQ(colourAt(nest, 48 * cell + 24, 24).unused, 0) << cell;
    // Straight above the centre, 4 pixels from the top edge, the nest itself must be fully opaque,
    // so an empty cell cannot pass.
    EXPECT_EQ(colourAt(nest, 48 * cell + 24, 4).unused, 255) << cell;
  }
}

// Heading cells: the craft turns counter-clockwise from nose up in 15-degree cells; the enemy
// missile clockwise from +x in 22.5-degree cells. The nose is found by its colour.
TEST_F(SpriteSheets, HeadingCellsPointAlongTheirHeadings) {
  struct Case {
    const char* stem;
    int cellSize, cell;
    // Unit vectors with y growing downwards, so nose up is (0, -1).
    float dx, dy;  // expected pointing direction on screen
    // Selects which nose colour is searched for: the craft's or the missile's.
    bool craft;
  };
  // Half the square root of two, which gives the diagonals length 1.
  const float r = 0.70710678f;
  // Craft cell 6 is 6 x 15 = 90 degrees counter-clockwise from up, which is left (-1, 0); cell 3
  // is 45 degrees, up and left. Missile cell 4 is 4 x 22.5 = 90 degrees clockwise from +x, which
  // is down the screen (0, 1).
  const Case cases[] = {
      {"ImgMeA", 24, 0, 0, -1, true},  {"ImgMeA", 24, 6, -1, 0, true},   {"ImgMeA", 24, 12, 0, 1, true},
      {"ImgMeA", 24, 18, 1, 0, true},  {"ImgMeA", 24, 3, -r, -r, true},  {"bulletC", 11, 0, 1, 0, false},
      {"bulletC", 11, 4, 0, 1, false}, {"bulletC", 11, 8, -1, 0, false}, {"bulletC", 11, 2, r, r, false}};
  for (const Case& c : cases) {
    SDL_Surface* s = sheetNamed(c.stem);
    ASSERT_NE(s, nullptr);
    // Sums the offsets of the nose pixels from the cell's centre; the sum points from the centre
    // towards the nose.
    float sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < c.cellSize; ++y)
      for (int x = 0; x < c.cellSize; ++x) {
        SDL_Color p = colourAt(s, c.cell * c.cellSize + x, y);
        // The craft's nose is strong in red and green with less blue, the missile's strong in red
        // alone. Pixels at half opacity or below are ignored, so faint edges do not pull the
        // direction.
        bool nose =
            p.unused > 128 && (c.craft ? (p.r > 220 && p.g > 180 && p.b < 140) : (p.r > 200 && p.g < 100 && p.b < 100));
        if (!nose) continue;
        // The half pixel measures from pixel centres: in a 24-pixel cell, columns 11 and 12 give
        // -0.5 and +0.5, so a symmetric nose adds no sideways bias.
        sx += x + 0.5f - c.cellSize / 2.0f;
        sy += y + 0.5f - c.cellSize / 2.0f;
        ++n;
      }
    // With no nose pixel the sum is zero and the division by len below would have no meaning, so
    // the test stops here.
    ASSERT_GT(n, 0) << c.stem << " cell " << c.cell;
    // The sum is not divided by n, because scaling to unit length removes that factor anyway.
    float len = std::sqrt(sx * sx + sy * sy);
    // The dot product of two unit vectors is the cosine of the angle between them. Above 0.9
    // allows about 25 degrees either way, room for coarse pixels, while a quarter turn gives 0 and
    // a reversed sprite -1.
    EXPECT_GT((sx * c.dx + sy * c.dy) / len, 0.9f) << c.stem << " cell " << c.cell;
  }
}

}  // namespace
