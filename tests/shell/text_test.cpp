/*
 * Draws strings with the text routines and reads single pixels back to see which font cell landed
 * where. The fixture swaps in coded sheets, whose cells glyphMark can tell apart, and fills the
 * screen with a known colour, so an untouched pixel is recognised too.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "shell/main_loop.h"
#include "shell/text.h"

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL));
    replaceSheet(fontA12, makeCodedSheet(FONT_CELL_LARGE));
    background = mapRgb(0, 0, 90);
    fillScreen(background);
  }
  void TearDown() override { harnessStop(); }
  uint32_t background = 0;
};

TEST_F(Text, EachCharacterIsItsCodesCellAtTruncatedPositions) {
  drawTextB6(screenSurface, 12.7f, 12.2f, "AB");
  EXPECT_EQ(rgbAt(12, 12), glyphMark(fontB6, 6, 'A'));
  EXPECT_EQ(rgbAt(18, 12), glyphMark(fontB6, 6, 'B'));  // 18.7 truncated
  // Two cells of 6 pixels from x 12 end at 23, so 24 is the first pixel left alone.
  EXPECT_EQ(rgbAt(24, 12), background & 0xffffff);
  drawTextA12(screenSurface, 100, 200, "%d%%", 7);
  EXPECT_EQ(rgbAt(100, 200), glyphMark(fontA12, 12, '7'));
  EXPECT_EQ(rgbAt(112, 200), glyphMark(fontA12, 12, '%'));
}

TEST_F(Text, EmptyTextAndMissingSheetsDrawNothing) {
  drawTextB6(screenSurface, 0, 0, "%s", "");
  replaceSheet(fontB12, nullptr);
  drawTextB12(screenSurface, 0, 0, "HELLO");
  for (int x = 0; x < 60; ++x) EXPECT_EQ(rgbAt(x, 0), background & 0xffffff);
}

TEST_F(Text, HighBytesAdvanceThePenWithoutDrawing) {
  // The hex escape ends before Z, which is no hex digit, so the string is two characters.
  drawTextB6(screenSurface, 0, 0, "\xb0Z");
  for (int x = 0; x < 6; ++x) EXPECT_EQ(rgbAt(x, 0), background & 0xffffff);
  EXPECT_EQ(rgbAt(6, 0), glyphMark(fontB6, 6, 'Z'));
}

TEST_F(Text, RunsPastTheRightEdgeAndIsClipped) {
  // X covers 594 to 599 and Y would start at 600, past the edge.
  drawTextB6(screenSurface, 594, 0, "XY");
  EXPECT_EQ(rgbAt(594, 0), glyphMark(fontB6, 6, 'X'));
  EXPECT_EQ(rgbAt(0, 6), background & 0xffffff);  // nothing wraps to the next line
}

TEST_F(Text, OverLongTextIsCutAtTheBuffer) {
  std::string longText(400, 'W');
  drawTextB6(screenSurface, -1200, 0, "%s", longText.c_str());
  // 255 characters from x -1200 end at x 330; nothing of the cut part reaches the screen.
  EXPECT_EQ(rgbAt(324, 0), glyphMark(fontB6, 6, 'W'));
  // All 400 characters would run on to x 1200 and cover this pixel.
  EXPECT_EQ(rgbAt(330, 0), background & 0xffffff);
}
