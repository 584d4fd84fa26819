// A sheet that leaves the registry must not be drawn through its entry afterwards: a new sheet
// made after it, even at the same address, is drawn as its own pixels.
#include <gtest/gtest.h>

#include <cstdint>

#include "harness/harness.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"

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
  struct Way { const char* name; bool throughPlatform; };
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
