// The sky layers: the A group's climb and restart, the B layers' steps, copies and frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/sky_layers.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/weather_fixture.h"

namespace {

class SkyTest : public WeatherLayers {
 protected:
  // Each sheet gets a colour of its own, so one pixel tells which piece was drawn there.
  void SetUp() override {
    WeatherLayers::SetUp();
    sheets().put(imgSkyAA1, 150, 150, rgb(1, 200, 1));
    sheets().put(imgSkyAA2, 150, 150, rgb(2, 200, 2));
    sheets().put(imgSkyAB1, 150, 150, rgb(3, 200, 3));
    sheets().put(imgSkyAB2, 150, 150, rgb(4, 200, 4));
    sheets().put(imgSkyB1, 100, 60, rgb(50, 0, 200));
    sheets().put(imgSkyB2, 100, 60, rgb(60, 0, 200));
    sheets().put(imgSkyB3, 100, 60, rgb(70, 0, 200));
  }
};

// A probe at screen (x, y) shows picture point (x + 100, y + 100): (200, 0) is point (300, 100),
// inside imgSkyAA1, and (350, 0) is point (450, 100), inside imgSkyAA2.
TEST_F(SkyTest, TheAGroupDrawsItsFourPiecesAtTheirOffsets) {
  drawSkyA(-100.0f, -100.0f);
  EXPECT_EQ(rgbAt(200, 0), rgb(1, 200, 1));
  EXPECT_EQ(rgbAt(350, 0), rgb(2, 200, 2));
  EXPECT_EQ(rgbAt(0, 85), rgb(3, 200, 3));
  EXPECT_EQ(rgbAt(50, 85), rgb(4, 200, 4));
  EXPECT_EQ(pixelAt(500, 0), background);
  EXPECT_EQ(pixelAt(10, 60), background);
}

TEST_F(SkyTest, TheAGroupClimbsAndRestartsFromOneOfFivePoints) {
  // With no scroll a call moves the group by (4.5, -3), so 625 calls cover (2812.5, -1875).
  // Landing exactly on y = -1500 is still allowed; the next call goes past it and restarts at 750.
  for (int call = 0; call < 625; ++call) updateSkyAGroup();
  EXPECT_EQ(skyAPosition.y, -1500.0f);
  EXPECT_EQ(skyAPosition.x, 2812.5f);
  updateSkyAGroup();
  EXPECT_EQ(skyAPosition.y, 750.0f);
  const float fromBelow[5] = {-750.0f, -600.0f, 0.0f, 900.0f, 750.0f};
  EXPECT_NE(std::find(fromBelow, fromBelow + 5, skyAPosition.x), fromBelow + 5);
  // Carried down by the world it leaves through the bottom and restarts above.
  struct Case {
    // The step comes before the bound: 1128.5 - 3 = 1125.5 is past 1125 and restarts at -750,
    // while 1128 lands on 1125 and stays.
    float startY;
    float expectedY;
  } cases[] = {{1128.5f, -750.0f}, {1128.0f, 1125.0f}};
  for (const Case& c : cases) {
    startCaseAfresh();
    skyAPosition = {0.0f, c.startY};
    updateSkyAGroup();
    EXPECT_EQ(skyAPosition.y, c.expectedY) << c.startY;
  }
  const float fromAbove[5] = {-750.0f, -900.0f, 0.0f, 600.0f, 750.0f};
  for (int i = 0; i < 20; ++i) {
    skyAPosition = {0.0f, 1200.0f};
    updateSkyAGroup();
    EXPECT_NE(std::find(fromAbove, fromAbove + 5, skyAPosition.x), fromAbove + 5);
  }
  // The group follows the weather layer of the world.
  skyAPosition = {0.0f, 0.0f};
  // The scroll adds to the group's own step: 4.5 - 1.5 = 3 and -3 + 2 = -1.
  scrollDelta2Div9 = {-1.5f, 2.0f};
  updateSkyAGroup();
  EXPECT_EQ(skyAPosition.x, 3.0f);
  EXPECT_EQ(skyAPosition.y, -1.0f);
}

TEST_F(SkyTest, TheBLayersSlideAtTheirOwnStepsAndReset) {
  scrollDelta2Div9 = scrollDeltaDiv12 = scrollDeltaFull = {5.0f, 5.0f};  // not followed
  // The step is (-1.5, -1): after 775 calls y is 375 - 775 = -400, which is kept. The next call
  // sends both coordinates to 0, though x was only at -562.5.
  skyB1Position = {600.0f, 375.0f};
  for (int call = 0; call < 775; ++call) updateSkyB1Layer();
  EXPECT_EQ(skyB1Position.y, -400.0f);
  updateSkyB1Layer();
  EXPECT_EQ(skyB1Position.x, 0.0f);
  EXPECT_EQ(skyB1Position.y, 0.0f);
  for (int call = 0; call < 400; ++call) updateSkyB1Layer();
  EXPECT_EQ(skyB1Position.x, -600.0f);
  updateSkyB1Layer();
  EXPECT_EQ(skyB1Position.x, 0.0f);
  updateSkyB2Layer();
  EXPECT_EQ(skyB2Position.x, -6.0f);
  EXPECT_EQ(skyB2Position.y, -4.0f);
  updateSkyB3Layer();
  EXPECT_EQ(skyB3Position.x, -3.0f);
  EXPECT_EQ(skyB3Position.y, -2.0f);
}

TEST_F(SkyTest, TheBLayersDrawFourCopiesOnTheirFrames) {
  struct Case {
    void (*draw)(float, float);
    uint32_t colour;
    int offsets[4][2];
    bool drawnOn[6];  // frames 0..5, parity = frame % 2, phase 3 = frame % 3
    // clang-format off
  } cases[] = {
      {drawSkyB1, rgb(50, 0, 200), {{0, 0}, {300, 100}, {600, 400}, {900, 500}},
       {true, false, true, false, true, false}},
      {drawSkyB2, rgb(60, 0, 200), {{0, 0}, {300, 100}, {600, 400}, {900, 500}},
       {false, true, true, false, true, true}},
      {drawSkyB3, rgb(70, 0, 200), {{0, 100}, {300, 0}, {600, 500}, {900, 400}},
       {true, false, true, false, true, false}},
  };
  // clang-format on
  for (const Case& c : cases)
    for (int frame = 0; frame < 6; ++frame) {
      startCaseAfresh();
      // Six frames give every pairing of parity and phase, which separates the layers that follow
      // parity from skyB2, which draws when the phase is not 0.
      frameParity = frame % 2;
      framePhase3 = frame % 3;
      fillScreen(background);
      c.draw(-550.0f, -350.0f);
      int seen = 0;
      for (int copy = 0; copy < 4; ++copy) {
        // The probe lies 10 pixels inside the copy: offset (600, 400) gives (60, 60), while offset
        // (300, 100) gives x = -240 and is skipped.
        int x = c.offsets[copy][0] - 550 + 10, y = c.offsets[copy][1] - 350 + 10;
        if (x < 0 || y < 0 || x >= 600 || y >= 375) continue;
        ++seen;
        EXPECT_EQ(rgbAt(x, y) == c.colour, c.drawnOn[frame]) << "frame " << frame << " copy " << copy;
      }
      // Without this count a loop that skipped all four copies would pass.
      EXPECT_EQ(seen, 2);
    }
}

}  // namespace
