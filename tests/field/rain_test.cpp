// The rain's ripples and streaks: their timers, frames, cells and slide with the terrain.
#include <gtest/gtest.h>

#include "field/rain.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"
#include "support/weather_fixture.h"

namespace {

class RainTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface* sheets[2];
    for (int pool = 0; pool < 2; ++pool) {
      sheets[pool] = makeSolidSheet(950, 190, 0, 0, 0);
      for (int cell = 0; cell < 5; ++cell) {
        SDL_Rect r = {Sint16(190 * cell), 0, 190, 190};
        SDL_FillRect(sheets[pool], &r,
                     SDL_MapRGBA(sheets[pool]->format, uint8_t(40 + 40 * cell), uint8_t(100 + 50 * pool), 9, 255));
      }
    }
    replaceSheet(imgRainA, sheets[0]);
    replaceSheet(imgRainB, sheets[1]);
  }
  void TearDown() override {
    replaceSheet(imgRainA, nullptr);
    replaceSheet(imgRainB, nullptr);
    WeatherLayers::TearDown();
  }
  // The ripple cell seen at (x, y), -1 for none.
  int cellAt(int x, int y, int pool) {
    uint32_t colour = rgbAt(x, y);
    for (int cell = 0; cell < 5; ++cell)
      if (colour == rgb(40 + 40 * cell, 100 + 50 * pool, 9)) return cell;
    return -1;
  }
};

// The gap has to be longer than 300 ms: after a start at 1000, a call at 1300 starts nothing and
// one at 1301 does.
TEST_F(RainTest, EachPoolStartsAtMostOneRippleEvery300Ms) {
  updateRainRipples();
  // A ripple is not drawn in the call that starts it; it waits at frame 0 for the next one.
  EXPECT_TRUE(screenIsBackground());
  for (RainRipple* pool : {rainRipplesA, rainRipplesB}) {
    EXPECT_EQ(pool[0].state, 1);
    EXPECT_EQ(pool[0].frame, 0);
    // 95 is half a cell, so the middle of a ripple falls anywhere from 0 to 599 across and from 0
    // to 374 down.
    EXPECT_TRUE(pool[0].x >= -95 && pool[0].x < 505 && pool[0].y >= -95 && pool[0].y < 280);
    EXPECT_EQ(pool[1].state, 0);
  }
  EXPECT_EQ(lastRippleStartMsA, 1000u);
  EXPECT_EQ(lastRippleStartMsB, 1000u);
  nowMs = 1300;
  updateRainRipples();
  EXPECT_EQ(rainRipplesA[1].state, 0);
  nowMs = 1301;
  updateRainRipples();
  EXPECT_EQ(rainRipplesA[1].state, 1);
  EXPECT_EQ(rainRipplesB[1].state, 1);
  EXPECT_EQ(rainRipplesA[2].state, 0);  // one start per call
  EXPECT_EQ(lastRippleStartMsA, 1301u);
}

TEST_F(RainTest, ARippleShowsElevenFramesAndIsFreedInTheTwelfthCall) {
  // Two calls for each cell, except that the last one stays for a third: frames 8, 9 and 10 all
  // show cell 4.
  const int expectedCells[11] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
  lastRippleStartMsA = lastRippleStartMsB = nowMs;  // no new starts
  rainRipplesA[0] = {1, 100, 50, 0};
  rainRipplesB[4] = {1, 300, 150, 0};
  for (int call = 0; call < 11; ++call) {
    fillScreen(background);
    updateRainRipples();
    EXPECT_EQ(cellAt(101, 51, 0), expectedCells[call]) << "call " << call;
    // The far corner of the ripple at (300, 150): 300 + 189 and 150 + 189.
    EXPECT_EQ(cellAt(489, 339, 1), expectedCells[call]) << "call " << call;
    EXPECT_EQ(cellAt(99, 51, 0), -1);
  }
  fillScreen(background);
  updateRainRipples();
  EXPECT_EQ(rainRipplesA[0].state, 0);
  EXPECT_EQ(rainRipplesB[4].state, 0);
  EXPECT_TRUE(screenIsBackground());
  // A freed slot starts again no earlier than the next call, once the gap has passed.
  nowMs += 301;
  updateRainRipples();
  EXPECT_EQ(rainRipplesA[0].state, 1);
  EXPECT_EQ(rainRipplesA[0].frame, 0);
}

// The sum is cut toward zero, so the direction depends on the sign: 100 - 0.7 = 99.3 becomes 99,
// while -50 - 0.7 = -50.7 stays at -50.
TEST_F(RainTest, RipplesSlideWithTheTerrainTruncatedTowardZero) {
  struct Case {
    int start;
    float delta;
    int expected;
  } cases[] = {{100, 0.7f, 100}, {100, -0.7f, 99}, {-50, 0.7f, -49}, {-50, -0.7f, -50}, {10, 2.5f, 12}};
  for (const Case& c : cases) {
    startCaseAfresh();
    lastRippleStartMsA = lastRippleStartMsB = nowMs;
    rainRipplesA[2] = {1, c.start, c.start, 3};
    scrollDeltaDiv30 = {c.delta, c.delta};
    updateRainRipples();
    EXPECT_EQ(rainRipplesA[2].x, c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(rainRipplesA[2].y, c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(rainRipplesA[2].frame, 4);
  }
}

TEST_F(RainTest, RippleFramesPickTheirCellsAndOthersDrawNothing) {
  struct Case {
    int frame, cell;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 2}, {7, 3}, {8, 4}, {9, 4}, {10, 4}, {11, -1}, {-1, -1}};
  for (const Case& c : cases) {
    startCaseAfresh();
    fillScreen(background);
    // The position is cut to whole pixels, 200.9 to 200, so the cell ends at 389 and 390 must be
    // background.
    drawRainA(c.frame, 200.9f, 100.0f);
    EXPECT_EQ(cellAt(200, 100, 0), c.cell) << c.frame;
    EXPECT_EQ(cellAt(390, 100, 0), -1);
    fillScreen(background);
    drawRainB(c.frame, 0.0f, 0.0f);
    EXPECT_EQ(cellAt(189, 189, 1), c.cell) << c.frame;
  }
}

TEST_F(RainTest, TwoStreaksAreFlashedAtRandomPoints) {
  // Draws the four numbers in the order the streaks use them, then seeds again so that
  // drawRainStreaks meets the same ones.
  gameSrand(777);
  int x1 = gameRand() % 600, y1 = gameRand() % 375, x2 = gameRand() % 600, y2 = gameRand() % 375;
  gameSrand(777);
  drawRainStreaks();
  const uint32_t streak = raw(0xff0011ffu);
  EXPECT_EQ(pixelAt(x1, y1), streak);
  // A streak is 72 pixels tall, from y1 to y1 + 71. The guards skip probes below the screen or in
  // a column that the other streak may have painted.
  if (y1 + 71 < 375) {
    EXPECT_EQ(pixelAt(x1, y1 + 71), streak);
  }
  if (y1 + 72 < 375 && x1 != x2) {
    EXPECT_EQ(pixelAt(x1, y1 + 72), background);
  }
  if (x1 + 1 != x2) {
    EXPECT_EQ(pixelAt(x1 + 1, y1), background);
  }
  EXPECT_EQ(pixelAt(x2, y2), streak);
}

}  // namespace
