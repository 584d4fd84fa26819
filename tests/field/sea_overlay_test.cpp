// The sea overlay and its quarters: where each panel lies, the frames it is drawn on, and its folds.
#include <gtest/gtest.h>

#include "field/dust_and_flyby.h"
#include "field/sea_overlay.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/weather_fixture.h"

namespace {

class SeaOverlayTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface** panels[32] = {&imgSeaA1, &imgSeaA2, &imgSeaA3, &imgSeaA4, &imgSeaB1, &imgSeaB2, &imgSeaB3, &imgSeaB4,
                                &imgSeaC1, &imgSeaC2, &imgSeaC3, &imgSeaC4, &imgSeaD1, &imgSeaD2, &imgSeaD3, &imgSeaD4,
                                &imgSeaE1, &imgSeaE2, &imgSeaE3, &imgSeaE4, &imgSeaF1, &imgSeaF2, &imgSeaF3, &imgSeaF4,
                                &imgSeaG1, &imgSeaG2, &imgSeaG3, &imgSeaG4, &imgSeaH1, &imgSeaH2, &imgSeaH3, &imgSeaH4};
    for (int i = 0; i < 32; ++i) sheets().put(*panels[i], 624, 192, panelColour(i / 4, i % 4));
  }
  static uint32_t panelColour(int row, int column) { return rgb(10 + 20 * row, 30 + 40 * column, 7); }
};

TEST_F(SeaOverlayTest, PanelsLieAtTheirOffsetsInThePictureAndInEachQuarter) {
  struct Case {
    void (*draw)(float, float);
    float x, y;
    int row, column;  // of the panel expected at screen (10, 10)
    // clang-format off
  } cases[] = {
      {drawSea, 0, 0, 0, 0},               {drawSea, -624, -192, 1, 1},        {drawSea, -1872.5f, -1344, 7, 3},
      {drawSeaTopLeft, -624, -576, 3, 1},   {drawSeaBottomLeft, 0, 0, 4, 0},    {drawSeaBottomLeft, -624, -576, 7, 1},
      {drawSeaTopRight, 0, -192, 1, 2},     {drawSeaBottomRight, -624, 0, 4, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    startCaseAfresh();
    fillScreen(background);
    c.draw(c.x, c.y);
    EXPECT_EQ(rgbAt(10, 10), panelColour(c.row, c.column)) << c.x << ", " << c.y;
  }
  // A quarter ends after two panels across and four down.
  fillScreen(background);
  drawSeaTopLeft(-1240, -760);
  EXPECT_EQ(rgbAt(5, 5), panelColour(3, 1));
  EXPECT_EQ(pixelAt(9, 9), background);
}

TEST_F(SeaOverlayTest, DrawnOnlyOnOneFrameInThreeButMovedOnEvery) {
  seaOverlayPosition = {-100.0f, -100.0f};
  for (int phase = 0; phase < 3; ++phase) {
    fillScreen(background);
    framePhase3 = phase;
    updateSeaOverlay();
    EXPECT_EQ(seaOverlayPosition.x, -100.5f - 0.5f * float(phase));
    EXPECT_EQ(seaOverlayPosition.y, -99.75f + 0.25f * float(phase));
    EXPECT_EQ(pixelAt(300, 200) == background, phase != 0) << phase;
    fillScreen(background);
    updateSeaOverlayQuarters();
    EXPECT_EQ(pixelAt(300, 200) == background, phase != 0) << phase;
  }
}

TEST_F(SeaOverlayTest, TheWholePictureFoldsToTheOppositeEdge) {
  // From the program's start: x folds first, then again with the leftward drift.
  updateSeaOverlay();
  EXPECT_EQ(seaOverlayPosition.x, -2496.0f);
  EXPECT_EQ(seaOverlayPosition.y, -1535.75f);
  updateSeaOverlay();
  EXPECT_EQ(seaOverlayPosition.x, 600.0f);
  EXPECT_EQ(seaOverlayPosition.y, -1535.5f);
  struct Case {
    PointF start, delta, expected;
  } cases[] = {
      {{600.0f, 0.0f}, {0.75f, 0.0f}, {-2496.0f, 0.25f}},    {{-2496.0f, 0.0f}, {0.25f, 0.0f}, {600.0f, 0.25f}},
      {{0.0f, 375.0f}, {0.5f, 0.0f}, {0.0f, -1536.0f}},      {{0.0f, -1536.0f}, {0.5f, -0.5f}, {0.0f, 375.0f}},
      {{601.0f, 500.0f}, {0.0f, 0.0f}, {-2496.0f, 500.25f}},  // y is not tested when x folded
      {{0.0f, 374.75f}, {0.5f, 0.0f}, {0.0f, 375.0f}},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    seaOverlayPosition = c.start;
    scrollDeltaDiv30 = c.delta;
    updateSeaOverlay();
    EXPECT_EQ(seaOverlayPosition.x, c.expected.x) << c.start.x << ", " << c.start.y;
    EXPECT_EQ(seaOverlayPosition.y, c.expected.y) << c.start.x << ", " << c.start.y;
  }
}

TEST_F(SeaOverlayTest, QuartersFoldByOnePeriodAndDrawOnlyWhileInView) {
  struct Case {
    PointF start, expected;
  } cases[] = {
      {{600.75f, 0.0f}, {-1896.0f, 0.25f}},        {{-1895.75f, 0.0f}, {600.0f, 0.25f}},
      {{0.0f, 374.875f}, {-0.5f, -1161.0f}},       {{0.0f, -1161.5f}, {-0.5f, 375.0f}},
      {{700.0f, -2000.0f}, {-1896.0f, -1999.75f}},  // y waits for the next frame
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    for (PointF& quarter : seaQuarterPositions) quarter = c.start;
    updateSeaOverlayQuarters();
    for (const PointF& quarter : seaQuarterPositions) {
      EXPECT_EQ(quarter.x, c.expected.x) << c.start.x << ", " << c.start.y;
      EXPECT_EQ(quarter.y, c.expected.y) << c.start.x << ", " << c.start.y;
    }
  }
  // The start arrangement after one drift: each quarter's top-left panel where it should be.
  startCaseAfresh();
  scrollDeltaDiv30 = {0.5f, -0.25f};  // cancels the drift
  fillScreen(background);
  updateSeaOverlayQuarters();
  EXPECT_EQ(rgbAt(10, 10), panelColour(0, 0));
  // Drawn while x < 600 and y < 375; the last drawn, bottom right, lies on top.
  struct View {
    PointF at;
    bool drawn;
    int x, y;
    // clang-format off
  } views[] = {{{599.0f, 0.0f}, true, 599, 10}, {{600.0f, 0.0f}, false, 599, 10},
               {{0.0f, 374.0f}, true, 10, 374}, {{0.0f, 375.0f}, false, 10, 374}};
  // clang-format on
  for (const View& v : views) {
    startCaseAfresh();
    scrollDeltaDiv30 = {0.5f, -0.25f};
    for (PointF& quarter : seaQuarterPositions) quarter = v.at;
    fillScreen(background);
    updateSeaOverlayQuarters();
    if (v.drawn) {
      EXPECT_EQ(rgbAt(v.x, v.y), panelColour(4, 2)) << v.at.x << ", " << v.at.y;
    } else {
      EXPECT_TRUE(screenIsBackground()) << v.at.x << ", " << v.at.y;
    }
  }
}

}  // namespace
