/*
 * Checks how the boss's tiles are animated, laid out and drawn, by swapping its three sheets for
 * coded ones and reading pixels back. A test sets lasubosu.animCounter, calls a draw function, and
 * cellAt then says which sheet, column and row must lie at a point. The shared counter decides the
 * column and the offset tables the place; a formation draw also stores the tile's place in tileX
 * and tileY.
 */
#include "harness/harness.h"

#include <gtest/gtest.h>

#include "bosses/lasubosu.h"
#include "bosses/lasubosu_sprites.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"

class LasubosuSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    // The marks differ by sheet, so a pixel read back also tells which sheet it came from.
    replaceSheet(imgLasA, makeCodedSheet(48, 11));
    replaceSheet(imgLasN, makeCodedSheet(48, 22));
    replaceSheet(imgLasP, makeCodedSheet(48, 33));
  }
  void TearDown() override { harnessStop(); }
  // The coded cell (column, row) of a sheet drawn with its corner at (x, y).
  static bool cellAt(int x, int y, int column, int row, uint8_t mark) {
    // Column 7 of row 1 is code 23: red 46, blue 232, and the sheet's mark as green.
    int code = row * 16 + column;
    return rgbAt(x, y) == mapRgbTo(uint8_t(code * 2), mark, uint8_t(255 - code));
  }
  static uint32_t mapRgbTo(uint8_t r, uint8_t g, uint8_t b) {
    // The round trip through the screen's pixel format gives the expected colour the rounding a
    // drawn pixel suffers.
    Uint8 rr, gg, bb;
    SDL_GetRGB(SDL_MapRGB(screenSurface->format, r, g, b), screenSurface->format, &rr, &gg, &bb);
    return uint32_t(rr) << 16 | uint32_t(gg) << 8 | bb;
  }
};

TEST_F(LasubosuSprites, TheSharedAnimationHoldsRampsAndHoldsOver285Steps) {
  struct Case {
    int32_t counter;
    int32_t column;
  };
  // Counters 0 to 99 hold column 0, frames of seven steps climb from 100, 142 to 241 hold 336, and
  // 242 to 283 descend: 249 opens the second frame down, 336 - 2 * 48 = 240.
  const Case cases[] = {{0, 0},     {99, 0},    {100, 48},  {106, 48},  {107, 96}, {141, 288}, {142, 336},
                        {241, 336}, {242, 288}, {248, 288}, {249, 240}, {283, 48}, {284, 0}};
  for (const Case& c : cases) {
    lasubosu.animCounter = c.counter;
    EXPECT_EQ(stepLasubosuAnimFrame(0), c.column) << c.counter;
    EXPECT_EQ(lasubosu.animCounter, c.counter);
  }
  // The counter moves before the column is chosen: 283 becomes 284, then wraps to 0, and 99
  // already gives 48.
  lasubosu.animCounter = 283;
  EXPECT_EQ(stepLasubosuAnimFrame(1), 0);
  EXPECT_EQ(stepLasubosuAnimFrame(1), 0);
  EXPECT_EQ(lasubosu.animCounter, 0);
  lasubosu.animCounter = 99;
  EXPECT_EQ(stepLasubosuAnimFrame(1), 48);
}

TEST_F(LasubosuSprites, TheFormationTurnsEachSheetsFirstPartAboutTheCentre) {
  struct Case {
    int tile;
    int16_t x, y;
  };
  // clang-format off
  const Case cases[] = {
      {0, 144, 0},    {1, 384, 144},  {2, 240, 384},  {3, 0, 240},    {4, 192, 0},    {7, 0, 192},
      {11, 0, 144},   {12, 48, 48},   {13, 336, 48},  {14, 336, 336}, {15, 48, 336},  {18, 288, 336},
      {23, 48, 240},  {26, 192, 336}, {29, 336, 240}, {33, 336, 288}, {36, 96, 96},   {38, 288, 288},
      {41, 288, 144}, {44, 192, 96},  {47, 96, 192},  {50, 144, 288}, {52, 144, 144}, {54, 240, 240},
      {57, 240, 192}, {59, 144, 192}, {60, 192, 192},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A quarter turn takes (x, y) to (384 - y, x), so tile 0 at (144, 0) leads to tile 1 at (384,
    // 144).
    EXPECT_EQ(lasubosuTileOffsetX[c.tile], c.x) << c.tile;
    EXPECT_EQ(lasubosuTileOffsetY[c.tile], c.y) << c.tile;
  }
}

TEST_F(LasubosuSprites, InFormationATileKeepsItsWholePixelPlaceAndAFallenOneShowsItsRuin) {
  lasubosu.animCounter = 150;  // column 336, frame 7
  fillScreen(0);
  drawLasubosuTile(1, LASUBOSU_DRAW_FORMATION, 1, 10.75f, 20.5f);
  // The origin is cut to whole pixels before the offset is added: 10 + 384 and 20 + 144.
  EXPECT_FLOAT_EQ(lasubosu.tileX[1], 394);
  EXPECT_FLOAT_EQ(lasubosu.tileY[1], 164);
  EXPECT_TRUE(cellAt(394, 164, 7, 1, 11));
  drawLasubosuTile(54, LASUBOSU_DRAW_FORMATION, 0, 10.75f, 20.5f);
  EXPECT_TRUE(cellAt(250, 260, 8, 2, 22));  // the fallen cell at column 384
  // The core has no fallen cell: it animates whatever it is told.
  drawLasPTile(LASUBOSU_DRAW_FORMATION, 10.75f, 20.5f);
  EXPECT_FLOAT_EQ(lasubosu.tileX[60], 202);
  EXPECT_FLOAT_EQ(lasubosu.tileY[60], 212);
  EXPECT_TRUE(cellAt(202, 212, 7, 0, 33));
  // Rising, a tile shows the frame at its own place and keeps no position.
  lasubosu.tileX[2] = -1;
  drawLasATile(LASUBOSU_DRAW_RISE, 0, 2, 300.9f, 100.2f);
  EXPECT_TRUE(cellAt(300, 100, 7, 2, 11));
  EXPECT_FLOAT_EQ(lasubosu.tileX[2], -1);
  // Numbers outside the boss draw nothing.
  fillScreen(0);
  drawLasubosuTile(61, LASUBOSU_DRAW_RISE, 1, 0, 0);
  drawLasubosuTile(-1, LASUBOSU_DRAW_RISE, 1, 0, 0);
  EXPECT_EQ(rgbAt(0, 0), 0u);
}

TEST_F(LasubosuSprites, TheFigureStepsOnceAndDrawsEveryTileAnimated) {
  lasubosu.animCounter = 99;
  for (uint32_t& alive : lasubosu.tileAlive) alive = 0;  // the figure ignores the fight's ruins
  fillScreen(0);
  drawLasubosuFigure(50, 0);
  // A step for each tile drawn would move the counter on by 61 instead of 1.
  EXPECT_EQ(lasubosu.animCounter, 100);
  EXPECT_TRUE(cellAt(50 + 144, 0, 1, 0, 11));    // tile 0, frame 2 (column 48)
  EXPECT_TRUE(cellAt(50 + 144, 144, 1, 0, 22));  // tile 52
  EXPECT_TRUE(cellAt(50 + 192, 192, 1, 0, 33));  // the core
}
