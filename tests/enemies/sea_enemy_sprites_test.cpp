// The sea kinds' sprites: the column by direction, the row by the swell frame, the wake one
// frame in three under the hull, the dying ship's flicker and the frame that keeps its row.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/sea_enemies.h"
#include "harness/harness.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/stand_in_sheets.h"
#include "support/tagged_sheets.h"

namespace {

struct Cell {
  int tag, column, row;
  bool operator==(const Cell& o) const { return tag == o.tag && column == o.column && row == o.row; }
};
// Tag 0 belongs to none of the sheets put up below, whose tags run from 1 to 5, so bare background
// cannot pass for a drawn cell.
const Cell nothing = {0, -1, -1};

Cell cellAt(int x, int y) {
  int tag = 0;
  const SheetCell c = sheetCellAt(x, y, &tag);
  return c == NO_CELL ? nothing : Cell{tag, c.column, c.row};
}

const int WAKE = 1, SAME = 2, SYACHI = 3, KAZIKI = 4, KUZIRA = 5;

struct Kind {
  const char* name;
  void (*draw)(int32_t, int32_t, int32_t, float, float);
  int tag;
  int cell;
  // From the hull's top left to the wake's, on both axes. It centres the 36 pixel wake under the
  // hull: (24 - 36) / 2 = -6 for SAME, (48 - 36) / 2 = 6 for KUZIRA.
  int wakeOffset;
  bool animated;
};
const Kind kinds[] = {{"SAME", drawSameSprite, SAME, 24, -6, true},
                      {"SYACHI", drawSyachiSprite, SYACHI, 36, 0, true},
                      {"KAZIKI", drawKazikiSprite, KAZIKI, 36, 0, true},
                      {"KUZIRA", drawKuziraSprite, KUZIRA, 48, 6, false}};

class SeaSprites : public TaggedSheetTest {
 protected:
  void SetUp() override {
    TaggedSheetTest::SetUp();
    sheets->put(&imgEneGx, makeTaggedSheet(36, 36, 8, 4, WAKE));
    sheets->put(&imgEneG0, makeTaggedSheet(24, 24, 8, 8, SAME));
    sheets->put(&imgEneG1, makeTaggedSheet(36, 36, 8, 8, SYACHI));
    sheets->put(&imgEneG2, makeTaggedSheet(36, 36, 8, 8, KAZIKI));
    sheets->put(&imgEneG3, makeTaggedSheet(48, 48, 8, 1, KUZIRA));
    framePhase3 = 0;
  }
};

// The row climbs by one every ten frames up to 7, then falls as 16 - frame / 10: 119 gives 5, 140
// gives 2. Frame 160 picks no row and keeps the last one drawn, so the order of the steps matters:
// after 159 it shows 1, after 35 it shows 3.
TEST_F(SeaSprites, TheHullsRowFollowsTheSwellAndItsColumnTheDirection) {
  struct Step {
    int32_t frame;
    int row;
  } const steps[] = {{0, 0},   {9, 0},   {10, 1},  {69, 6},  {70, 7},  {99, 7}, {100, 6},
                     {119, 5}, {140, 2}, {150, 1}, {159, 1}, {160, 1}, {35, 3}, {160, 3}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    for (int32_t direction = 0; direction < 8; ++direction) {
      for (const Step& s : steps) {
        fillScreen(mapRgb(0, 0, 0));
        k.draw(direction, s.frame, 1, 200.9f, 100.2f);  // truncated to (200, 100)
        const Cell expected = {k.tag, direction, k.animated ? s.row : 0};
        EXPECT_EQ(cellAt(200, 100), expected) << "frame " << s.frame;
        EXPECT_EQ(cellAt(200 + k.cell - 1, 100 + k.cell - 1), expected);
      }
    }
  }
}

// The wake's rows run 0 1 2 3 2 1, ten frames each, and repeat: 155 is 35 frames into its third
// round, so row 3. Frame 160 keeps that row, since the calls at phases 0 and 2 between them draw
// nothing and leave it alone.
TEST_F(SeaSprites, TheWakeFlickersOneFrameInThreeUnderTheHull) {
  struct Swell {
    int32_t frame;
    int row;
  } const swells[] = {{0, 0}, {15, 1}, {25, 2}, {35, 3}, {45, 2}, {55, 1}, {65, 0}, {155, 3}, {160, 3}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    for (const Swell& s : swells) {
      for (int phase = 0; phase < 3; ++phase) {
        framePhase3 = phase;
        frameParity = 1;  // a dying ship's hull is hidden on odd frames: the wake shows whole
        fillScreen(mapRgb(0, 0, 0));
        k.draw(5, s.frame, 0, 200, 100);
        const int wx = 200 + k.wakeOffset, wy = 100 + k.wakeOffset;
        const Cell expected = phase == 1 ? Cell{WAKE, 5, s.row} : nothing;
        EXPECT_EQ(cellAt(wx, wy), expected) << "frame " << s.frame << " phase " << phase;
        EXPECT_EQ(cellAt(wx + 35, wy + 35), expected);
        EXPECT_EQ(cellAt(wx + 36, wy + 36), nothing);
      }
    }
  }
  // Off its phase the wake keeps what it last drew: frame 160 shows the row of the last drawn call.
  framePhase3 = 1;
  drawSeaWake(45, 0, 0, 0);
  framePhase3 = 0;
  drawSeaWake(5, 0, 0, 0);
  framePhase3 = 1;
  fillScreen(mapRgb(0, 0, 0));
  // Row 2 comes from frame 45; frame 5 would have left row 0, but its call was off the phase. The
  // second argument is a pixel offset into the sheet: 36 is one cell, hence column 1.
  drawSeaWake(160, 36, 300, 200);
  EXPECT_EQ(cellAt(300, 200), (Cell{WAKE, 1, 2}));
}

// The hull shows while the parity is not above maxParity: 0 hides it on odd frames, 1 lets it show
// on both.
TEST_F(SeaSprites, ADyingShipShowsOnEvenFramesWhileItsWakeStillFlickers) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    struct Draw {
      int32_t maxParity;
      int parity;
      bool hull;
    } const draws[] = {{0, 0, true}, {0, 1, false}, {1, 0, true}, {1, 1, true}};
    for (const Draw& d : draws) {
      frameParity = d.parity;
      framePhase3 = 1;
      fillScreen(mapRgb(0, 0, 0));
      k.draw(2, 20, d.maxParity, 200, 100);
      // The centre lies in both hull and wake, and the hull goes on top, so a hidden hull uncovers
      // the wake's tag.
      EXPECT_EQ(cellAt(200 + k.cell / 2, 100 + k.cell / 2).tag, d.hull ? k.tag : WAKE)
          << d.maxParity << "/" << d.parity;
    }
  }
}

TEST_F(SeaSprites, WithoutTheirSheetsNothingIsDrawn) {
  sheets.reset();
  SDL_Surface* saved[5] = {imgEneGx, imgEneG0, imgEneG1, imgEneG2, imgEneG3};
  imgEneGx = imgEneG0 = imgEneG1 = imgEneG2 = imgEneG3 = nullptr;
  // Phase 1 here and maxParity 1 below would show both wake and hull, and (210, 110) lies inside
  // all four hulls and their wakes.
  framePhase3 = 1;
  fillScreen(mapRgb(0, 0, 0));
  for (const Kind& k : kinds) k.draw(3, 30, 1, 200, 100);
  EXPECT_EQ(cellAt(210, 110), nothing);
  imgEneGx = saved[0];
  imgEneG0 = saved[1];
  imgEneG1 = saved[2];
  imgEneG2 = saved[3];
  imgEneG3 = saved[4];
}

}  // namespace
