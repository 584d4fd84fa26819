/*
 * Checks which sheet cell the effect drawing routines put on the screen and where it lands. The
 * fixture gives the image handles tagged sheets whose pixels tell their sheet, column and row, so
 * a test draws and then reads the screen back instead of comparing pictures. Most tests go through
 * drawAndRead, which clears the screen, runs one routine at (100, 100) and returns the cell found
 * at that routine's corner. frameParity is shared with the flickering routines and must be set
 * before they draw. The mosaic test uses plain coloured panels and installs and empties them
 * itself.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/effect_sprites.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/tagged_sheets.h"

namespace {

// A raw pixel value: fillScreen writes it and pixelAt is compared with it unchanged, so an
// untouched pixel is recognised without any colour conversion.
const uint32_t background = 0x00123456;

// The cell index drawn at (x, y) by the sheet tagged blue, or -1.
int cellAt(int x, int y, uint8_t blue, int* row = nullptr) {
  int tag = 0;
  const SheetCell c = sheetCellAt(x, y, &tag);
  // A cell of another sheet counts as a miss too, so a routine that draws from the wrong handle
  // fails. On a miss row keeps its old value.
  if (c == NO_CELL || tag != blue) return -1;
  if (row != nullptr) *row = c.row;
  return c.column;
}

uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
// Goes through SDL_GetRGB so that the comparison does not depend on how the screen format orders
// its channels.
uint32_t rgbAt(int x, int y) {
  uint8_t r, g, b;
  SDL_GetRGB(pixelAt(x, y), screenSurface->format, &r, &g, &b);
  return rgb(r, g, b);
}

// One tagged sheet. The pointer to the handle lets SetUp and TearDown replace the image that the
// routines read; blue must differ between entries, because it is how cellAt tells the sheets
// apart.
struct SheetUse {
  SDL_Surface** handle;
  int cellWidth, cellHeight, columns, rows;
  uint8_t blue;
};

// clang-format off
const SheetUse sheets[] = {
    {&imgHitA, 48, 48, 7, 1, 101},         {&imgHitB, 48, 48, 14, 1, 102},  {&imgHitC, 48, 48, 14, 1, 103},
    {&imgHitD, 48, 48, 14, 1, 104},        {&imgHitE, 48, 48, 15, 1, 105},  {&imgHitF, 48, 48, 14, 1, 106},
    {&imgHitG, 24, 24, 13, 1, 107},        {&imgHitH, 24, 24, 13, 1, 108},  {&imgHitK, 24, 24, 9, 1, 109},
    {&imgStartEneA, 24, 24, 6, 3, 110},    {&imgStartEneB, 24, 24, 6, 5, 111}, {&imgStartEneMS, 11, 11, 6, 2, 112},
    {&imgStartEneCari, 72, 48, 8, 1, 113}, {&imgStartEneCariC, 48, 48, 8, 1, 114},
    {&imgStartEneBoss, 192, 96, 8, 1, 115}, {&imgStartExB4, 24, 24, 8, 1, 116},
};
// clang-format on

class EffectSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    // The harness comes first, then the sheets. TearDown goes the other way and empties the
    // handles while the harness is still running.
    harnessStart();
    for (const SheetUse& use : sheets)
      replaceSheet(*use.handle, makeTaggedSheet(use.cellWidth, use.cellHeight, use.columns, use.rows, use.blue));
    fillScreen(background);
  }
  void TearDown() override {
    for (const SheetUse& use : sheets) replaceSheet(*use.handle, nullptr);
    harnessStop();
  }
};

enum Routine {
  HIT_A,
  HIT_B,
  HIT_C,
  HIT_D,
  // HIT_E0 and HIT_E1 are the two modes of one routine, drawHitE, which reads the same sheet in
  // both.
  HIT_E0,
  HIT_E1,
  HIT_F,
  HIT_G,
  HIT_H,
  HIT_K,
  ENE_A,
  ENE_B,
  ENE_MS,
  CARI,
  CARI_C,
  BOSS,
  EX_B4
};

struct Expect {
  Routine routine;
  int frame;
  int cell;  // source column / cell width
};

// Draws at (100, 100); returns the cell found where the routine's destination starts.
int drawAndRead(Routine routine, int frame, int* row = nullptr, uint16_t sourceY = 0) {
  // Without this a routine that draws nothing would be credited with the cell left by the previous
  // call.
  fillScreen(background);
  switch (routine) {
    // Reading at 88 means that the cell starts 12 pixels left of and above the given point; the
    // routines read at (100, 100) start on the point itself.
    case HIT_A: drawHitA(frame, 100, 100); return cellAt(88, 88, 101, row);
    case HIT_B: drawHitB(frame, 100, 100); return cellAt(88, 88, 102, row);
    case HIT_C: drawHitC(frame, 100, 100); return cellAt(88, 88, 103, row);
    case HIT_D: drawHitD(frame, 100, 100); return cellAt(100, 100, 104, row);
    case HIT_E0: drawHitE(0, frame, 100, 100); return cellAt(88, 88, 105, row);
    case HIT_E1: drawHitE(1, frame, 100, 100); return cellAt(88, 88, 105, row);
    case HIT_F: drawHitF(frame, 100, 100); return cellAt(88, 88, 106, row);
    case HIT_G: drawHitG(frame, 100, 100); return cellAt(88, 88, 107, row);
    case HIT_H: drawHitH(frame, 100, 100); return cellAt(88, 88, 108, row);
    case HIT_K: drawHitK(frame, 100, 100); return cellAt(100, 100, 109, row);
    case ENE_A: drawStartEneA(frame, sourceY, 100, 100); return cellAt(100, 100, 110, row);
    case ENE_B: drawStartEneB(frame, sourceY, 100, 100); return cellAt(100, 100, 111, row);
    case ENE_MS: drawStartEneMS(frame, sourceY, 100, 100); return cellAt(100, 100, 112, row);
    case CARI: drawStartEneCari(frame, 100, 100); return cellAt(100, 100, 113, row);
    case CARI_C: drawStartEneCariC(frame, 100, 100); return cellAt(100, 100, 114, row);
    case BOSS: drawStartEneBoss(frame, 100, 100); return cellAt(100, 100, 115, row);
    case EX_B4: drawStartExB4(frame, 100, 100); return cellAt(100, 100, 116, row);
  }
  return -1;
}

// The cases sit on both sides of each change of cell. In mode 1 drawHitE runs forward and then
// back at two frames a cell: frame 26 gives 26 / 2 = 13, frame 30 gives 13 - (30 - 28) / 2 = 12,
// frame 53 gives 13 - 25 / 2 = 1, and 54 is the end cell 14. The drawStartExB4 cases change one
// frame later than a plain division by ten: (20 - 1) / 10 = 1 and (21 - 1) / 10 = 2.
TEST_F(EffectSprites, FramesChooseTheirCells) {
  frameParity = 1;  // drawHitK shows on odd frames
  // clang-format off
  const Expect cases[] = {
      // drawHitA: 0 up to frame 0, then one cell a frame, end cell 288 from 6 on.
      {HIT_A, -11, 0}, {HIT_A, 0, 0}, {HIT_A, 5, 5}, {HIT_A, 6, 6}, {HIT_A, 500, 6},
      {HIT_B, -3, 0}, {HIT_B, 12, 12}, {HIT_B, 13, 13},
      // Outside the animation the end cell 624.
      {HIT_C, -12, 13}, {HIT_C, -1, 13}, {HIT_C, 0, 0}, {HIT_C, 12, 12}, {HIT_C, 13, 13},
      {HIT_F, -24, 13}, {HIT_F, 7, 7},
      {HIT_D, -1, 13}, {HIT_D, 0, 0}, {HIT_D, 1, 0}, {HIT_D, 25, 12}, {HIT_D, 26, 13},
      {HIT_E0, -1, 14}, {HIT_E0, 27, 13}, {HIT_E0, 28, 14},
      {HIT_E1, 25, 12}, {HIT_E1, 26, 13}, {HIT_E1, 29, 13}, {HIT_E1, 30, 12}, {HIT_E1, 53, 1}, {HIT_E1, 54, 14},
      {HIT_E1, -1, 14},
      {HIT_G, -1, 12}, {HIT_G, 0, 0}, {HIT_G, 11, 11}, {HIT_G, 12, 12}, {HIT_H, 12, 12}, {HIT_H, 3, 3},
      // Smoke: a cell per 15 frames, cell 8 from 120 on.
      {HIT_K, 0, 0}, {HIT_K, 14, 0}, {HIT_K, 15, 1}, {HIT_K, 119, 7}, {HIT_K, 120, 8}, {HIT_K, 400, 8},
      {ENE_A, -5, 0}, {ENE_A, 39, 0}, {ENE_A, 40, 1}, {ENE_A, 70, 2}, {ENE_A, 109, 4}, {ENE_A, 110, 5}, {ENE_A, 999, 5},
      {ENE_B, 90, 3},
      {ENE_MS, 29, 0}, {ENE_MS, 30, 1}, {ENE_MS, 80, 5},
      {CARI, 129, 6}, {CARI, 130, 7}, {CARI_C, 120, 6}, {BOSS, 130, 7}, {BOSS, 0, 0},
      {EX_B4, 10, 0}, {EX_B4, 11, 1}, {EX_B4, 20, 1}, {EX_B4, 21, 2}, {EX_B4, 70, 6}, {EX_B4, 71, 7}, {EX_B4, 300, 7},
  };
  // clang-format on
  for (const Expect& c : cases) {
    SCOPED_TRACE(testing::Message() << "routine " << c.routine << " frame " << c.frame);
    EXPECT_EQ(drawAndRead(c.routine, c.frame), c.cell);
  }
}

// sourceY is a pixel offset into the sheet, not a row number: 48 / 24 is row 2, 96 / 24 is row 4,
// and for the 11-pixel cells 11 / 11 is row 1.
TEST_F(EffectSprites, AppearanceRowsComeFromSourceY) {
  int row = -1;
  EXPECT_EQ(drawAndRead(ENE_A, 45, &row, 48), 1);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(drawAndRead(ENE_B, 0, &row, 96), 0);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(drawAndRead(ENE_MS, 55, &row, 11), 2);
  EXPECT_EQ(row, 1);
  // The cell is exactly its size: nothing of the next row or column shows.
  drawStartEneMS(0, 0, 100, 100);
  // An 11-pixel cell at 100 covers 100 to 110, so 111 is the first pixel outside. The draw before
  // it covered the same square, so the background around it is still intact.
  EXPECT_EQ(pixelAt(111, 100), background);
  EXPECT_EQ(pixelAt(100, 111), background);
}

TEST_F(EffectSprites, FlickeringRoutinesDrawOnlyOnTheirParity) {
  for (int parity = 0; parity < 2; ++parity) {
    frameParity = parity;
    // Even and odd frame numbers are mixed to show that frameParity decides, not the frame passed
    // in. The two routines show on opposite parities.
    for (int frame : {0, 37, 120}) {
      EXPECT_EQ(drawAndRead(HIT_K, frame) >= 0, parity == 1);
      fillScreen(background);
      drawStartEneAFlicker(frame, 48, 100, 100);
      EXPECT_EQ(cellAt(100, 100, 110) >= 0, parity == 0);
    }
  }
}

TEST_F(EffectSprites, UnknownItemGetModeDrawsNothing) {
  // A valid mode first, as proof that the sheet and the position would show something: frame 3
  // gives 3 / 2 = cell 1.
  EXPECT_EQ(drawAndRead(HIT_E0, 3), 1);
  fillScreen(background);
  drawHitE(2, 3, 100, 100);
  drawHitE(-1, 3, 100, 100);
  EXPECT_EQ(pixelAt(88, 88), background);
}

TEST_F(EffectSprites, CentredSpritesClipAtTheScreenEdge) {
  drawHitG(2, 5, 50);  // drawn from (-7, 38): seven columns fall off
  // 24 - 7 = 17 columns remain, at x 0 to 16, so 17 is background again.
  EXPECT_EQ(cellAt(0, 38, 107), 2);
  EXPECT_EQ(cellAt(16, 38, 107), 2);
  EXPECT_EQ(pixelAt(17, 38), background);
  EXPECT_EQ(pixelAt(599, 38), background);  // nothing wraps
}

// The order of the steps shows in the cases: 5.5 is cut to 5 and then gives -7, while subtracting
// first would give -6.5 and so -6. Rounding down instead of toward zero would put -3.7 at -16, not
// -15.
TEST_F(EffectSprites, PositionsAreCutTowardZeroBeforeTheOffset) {
  // The 24-pixel hit cell is drawn from trunc(p) - 12 on both axes.
  const struct {
    float at;
    int first;
  } cases[] = {{200.9f, 188}, {5.5f, -7}, {0.5f, -12}, {-0.5f, -12}, {-3.7f, -15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    fillScreen(background);
    drawHitG(0, c.at, c.at);
    // The far corner is tested in every case because it stays on the screen even when the cell
    // starts at -15; the near corner is read only when it is on the screen.
    const int last = c.first + 23;
    EXPECT_EQ(cellAt(last, last, 107), 0);
    EXPECT_EQ(pixelAt(last + 1, last), background);
    EXPECT_EQ(pixelAt(last, last + 1), background);
    if (c.first > 0) {
      EXPECT_EQ(cellAt(c.first, c.first, 107), 0);
      EXPECT_EQ(pixelAt(c.first - 1, c.first), background);
    }
  }
}

TEST_F(EffectSprites, EmptySheetDrawsNothing) {
  replaceSheet(imgHitA, nullptr);
  drawHitA(2, 100, 100);
  EXPECT_EQ(pixelAt(88, 88), background);
}

TEST_F(EffectSprites, FlybyMosaicLaysEightSheetsInTwoRows) {
  SDL_Surface** const parts[8] = {&imgExA1A1, &imgExA1A2, &imgExA1A3, &imgExA1A4,
                                  &imgExA1B1, &imgExA1B2, &imgExA1B3, &imgExA1B4};
  for (int i = 0; i < 8; ++i) replaceSheet(*parts[i], makeSolidSheet(150, 150, uint8_t(20 * i + 5), 7, 9));
  // From a fractional corner the panels still meet edge to edge: each keeps its first and
  // last column and row.
  drawExA1(-200.5f, 10.5f);
  // The corner is cut once and the panel offsets are added afterwards. Panel 2 must start at -200
  // + 300 = 100; cutting -200.5 + 300 = 99.5 by itself would put it at 99, over the last column of
  // panel 1.
  for (int i = 0; i < 8; ++i) {
    int left = -200 + 150 * (i % 4), top = 10 + 150 * (i / 4);
    SCOPED_TRACE(i);
    // Panels 0 and 4 end at x -51 and cannot be seen. Panels 1 and 5 start at -50 and are read
    // from x 0.
    if (left + 149 < 0) continue;
    int x = left < 0 ? 0 : left;
    const uint32_t colour = rgb(uint8_t(20 * i + 5), 7, 9);
    EXPECT_EQ(rgbAt(x, top), colour);
    EXPECT_EQ(rgbAt(left + 149, top), colour);
    if (top + 149 < 375) {
      EXPECT_EQ(rgbAt(left + 149, top + 149), colour);
    }
  }
  // These eight handles are not in the sheets table, so TearDown would leave them filled.
  for (SDL_Surface** part : parts) replaceSheet(*part, nullptr);
}

}  // namespace
