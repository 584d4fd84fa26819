/*
 * Checks the text log end to end: real draw calls go through the link-time wrappers, and the
 * expectations compare what was logged. Coded font sheets give each character its own mark, so a
 * screen pixel tells which letter was drawn there. The failing side is tested too, by catching the
 * expectation's own failure message.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/main_loop.h"
#include "shell/text.h"
#include "support/drawn_texts.h"

namespace {

class TextLog : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL));
    fillScreen(mapRgb(0, 0, 90));
  }
  void TearDown() override { harnessStop(); }
};

TEST_F(TextLog, LogsEachTextFormattedWithItsFaceAndPlaceAndStillDrawsIt) {
  drawTextB6(screenSurface, 1, 1, "BEFORE THE LOG");
  startTextLog();
  drawTextB6(screenSurface, 12.5f, 20, "SHIELD %d%%", 75);
  drawTextA12(screenSurface, 0, 300, "%s", "GAME OVER");
  stopTextLog();
  drawTextB6(screenSurface, 1, 1, "AFTER THE LOG");
  expectTextsDrawn({{FACE_B6, 12.5f, 20, "SHIELD 75%"}, {FACE_A12, 0, 300, "GAME OVER"}}, "the test's screen");
  EXPECT_EQ(rgbAt(12, 20), glyphMark(fontB6, 6, 'S'));
  // The 7 is character 7 of SHIELD 75%, counted from 0, so with 6-pixel cells it starts at 12 + 42
  // = 54.
  EXPECT_EQ(rgbAt(12 + 6 * 7, 20), glyphMark(fontB6, 6, '7'));
}

TEST_F(TextLog, AnotherWordFaceOrPlaceFailsAndNamesTheScreen) {
  startTextLog();
  drawTextB6(screenSurface, 10, 20, "READY");
  const DrawnText others[] = {
      {FACE_B6, 10, 20, "READY!"}, {FACE_A6, 10, 20, "READY"}, {FACE_B6, 11, 20, "READY"}, {FACE_B6, 10, 19, "READY"}};
  for (const DrawnText& other : others) {
    EXPECT_NONFATAL_FAILURE(expectTextsDrawn({other}, "the READY screen"), "the READY screen");
    EXPECT_NONFATAL_FAILURE(expectTextsInclude({other}, "the READY screen"), "{FACE_B6, 10, 20, \"READY\"}");
  }
  drawTextB6(screenSurface, 0, 0, "GO");
  // The log now holds two texts, so an exact list naming one must fail and mention the extra.
  EXPECT_NONFATAL_FAILURE(expectTextsDrawn({{FACE_B6, 10, 20, "READY"}}, "two texts"), "GO");
  expectTextsInclude({{FACE_B6, 0, 0, "GO"}}, "two texts");
  expectNoTextWith("STOP", "two texts");
  EXPECT_NONFATAL_FAILURE(expectNoTextWith("EA", "two texts"), "READY");
}

}  // namespace
