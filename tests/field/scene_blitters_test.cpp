#include <gtest/gtest.h>

#include "field/scene_blitters.h"
#include "shell/image_bank.h"
#include "support/stand_in_sheets.h"

namespace {

class SceneBlitters : public testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    fillScreen(0);
  }
  void TearDown() override { harnessStop(); }
  SheetSwap sheets;
};

}  // namespace

TEST_F(SceneBlitters, MissionChipsTakeTheirCells) {
  sheets.put(&imgMissionChip, makeCellSheet(1, 6, 2));
  struct Case {
    void (*draw)(float, float);
    int column, row;
  } cases[] = {{drawMissionChipHidden, 0, 0},         {drawMissionChipOpen, 1, 0},
               {drawMissionChipCleared, 2, 0},        {drawMissionChipSelectMark, 4, 0},
               {drawMissionChipCursor, 5, 0},         {drawMissionChipPathH, 0, 1},
               {drawMissionChipPathV, 1, 1},          {drawMissionChipCornerDownRight, 2, 1},
               {drawMissionChipCornerDownLeft, 3, 1}, {drawMissionChipCornerUpRight, 4, 1},
               {drawMissionChipCornerUpLeft, 5, 1}};
  for (const Case& c : cases) {
    fillScreen(0);
    // Fractions are dropped, so the 24-pixel chip covers 10 to 33 across and 20 to 43 down.
    c.draw(10.9f, 20.2f);
    EXPECT_EQ(rgbAt(10, 20), cellColour(1, c.column, c.row));
    EXPECT_EQ(rgbAt(33, 43), cellColour(1, c.column, c.row));
    EXPECT_EQ(rgbAt(34, 20), 0u);
  }
  // The select mark blinks.
  frameParity = 1;
  fillScreen(0);
  drawMissionChipSelectMark(10.0f, 20.0f);
  EXPECT_EQ(rgbAt(10, 20), 0u);
}

TEST_F(SceneBlitters, RebuildWorksChipByFrameClippedToItsStrip) {
  sheets.put(&imgMapKouzi, makeCellSheet(2, 4, 1));
  drawMapKouzi(2, 0.0f, 0.0f);
  EXPECT_EQ(rgbAt(0, 0), cellColour(2, 2, 0));
  // The strip has columns 0 to 3, so 4 is the first frame outside it. Two billion times the
  // 24-pixel cell width would not fit in 32 bits, and it must still draw nothing.
  for (int32_t frame : {4, 100, -1, 2000000000}) {
    fillScreen(0);
    drawMapKouzi(frame, 0.0f, 0.0f);
    EXPECT_EQ(rgbAt(0, 0), 0u) << frame;
  }
}

TEST_F(SceneBlitters, MenuPicturesLieAtTheirOffsets) {
  SDL_Surface** panels[8] = {&imgScrollA1, &imgScrollA2, &imgScrollA3, &imgScrollA4,
                             &imgScrollB1, &imgScrollB2, &imgScrollB3, &imgScrollB4};
  for (int i = 0; i < 8; ++i) sheets.put(panels[i], makeSolidSheet(300, 375, uint8_t(10 + i), 1, 1));
  drawScroll(-1200.0f, 0.0f);  // wholly off the screen
  EXPECT_EQ(rgbAt(0, 0), 0u);
  // The panels form two rows of four, each 300 by 375. This shift brings the second panel of the
  // lower row to the corner.
  drawScroll(-300.0f, -375.0f);
  EXPECT_EQ(rgbAt(0, 0), packRgb(15, 1, 1));    // B2
  EXPECT_EQ(rgbAt(300, 0), packRgb(16, 1, 1));  // B3

  sheets.put(&imgTitleA1, makeSolidSheet(300, 375, 50, 1, 1));
  sheets.put(&imgTitleA2, makeSolidSheet(300, 375, 51, 1, 1));
  drawTitleA();
  EXPECT_EQ(rgbAt(299, 374), packRgb(50, 1, 1));
  EXPECT_EQ(rgbAt(300, 0), packRgb(51, 1, 1));

  SDL_Surface** results[4] = {&imgResultA1, &imgResultA2, &imgResultA3, &imgResultA4};
  for (int i = 0; i < 4; ++i) sheets.put(results[i], makeSolidSheet(75, 10, uint8_t(60 + i), 1, 1));
  drawResultA(100.0f, 200.0f);
  // The four parts lie side by side, 75 pixels apart, starting at the given x.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rgbAt(100 + 75 * i, 200), packRgb(uint8_t(60 + i), 1, 1));

  sheets.put(&imgSetUpA8, makeSolidSheet(20, 20, 70, 1, 1));
  drawSetUpA8(5.0f, 5.0f);
  EXPECT_EQ(rgbAt(5, 5), packRgb(70, 1, 1));
}
