// The flower petals: their pools, depth and wind, bounds, kinds and respawns.
#include <gtest/gtest.h>

#include <cmath>

#include "field/flower_petals.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/weather_fixture.h"

namespace {

// Loads the 27 petal pictures by set, kind and size. The sheets are 50 by 50, larger than the
// biggest square drawn, so a test can tell that a petal is cut to its own size.
class PetalTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface** handles[3][3][3] = {{{&imgHanaAa0, &imgHanaAa1, &imgHanaAa2},
                                       {&imgHanaAb0, &imgHanaAb1, &imgHanaAb2},
                                       {&imgHanaAc0, &imgHanaAc1, &imgHanaAc2}},
                                      {{&imgHanaBa0, &imgHanaBa1, &imgHanaBa2},
                                       {&imgHanaBb0, &imgHanaBb1, &imgHanaBb2},
                                       {&imgHanaBc0, &imgHanaBc1, &imgHanaBc2}},
                                      {{&imgHanaCa0, &imgHanaCa1, &imgHanaCa2},
                                       {&imgHanaCb0, &imgHanaCb1, &imgHanaCb2},
                                       {&imgHanaCc0, &imgHanaCc1, &imgHanaCc2}}};
    for (int set = 0; set < 3; ++set)
      for (int kind = 0; kind < 3; ++kind)
        for (int size = 0; size < 3; ++size) sheets().put(*handles[set][kind][size], 50, 50, colour(set, kind, size));
  }
  // One channel for each index: set 1, kind 1, size 2 gives (150, 120, 190).
  static uint32_t colour(int set, int kind, int size) { return rgb(100 + 50 * set, 60 + 60 * kind, 30 + 80 * size); }
};

TEST_F(PetalTest, APetalBornAtTheLeftEdgeLeavesAfterFiveCalls) {
  // Fills all slots with petals in mid-screen, so the one under test is the only one near an edge.
  for (PetalPool& pool : petalPools)
    for (int i = 0; i < PETALS_PER_POOL; ++i) pool.state[i] = 1, pool.x[i] = 300, pool.y[i] = 200;
  petalPools[0].x[0] = -54.0f;
  petalPools[0].y[0] = 100.0f;
  const float expected[4] = {-56.0f, -58.0f, -60.0f, -62.0f};
  for (float x : expected) {
    updateFlowerPetals();
    EXPECT_EQ(petalPools[0].x[0], x);
    EXPECT_EQ(petalPools[0].state[0], 1);
  }
  EXPECT_EQ(petalPools[0].y[0], 96.0f);
  // The bound is checked before the move: -60 was still allowed and moved on to -62, and this call
  // finds it past the limit and frees it where it is.
  updateFlowerPetals();
  EXPECT_EQ(petalPools[0].state[0], 0);
  EXPECT_EQ(petalPools[0].x[0], -62.0f);  // freed without a move
  updateFlowerPetals();
  EXPECT_EQ(petalPools[0].state[0], 1);  // respawned at an edge
}

TEST_F(PetalTest, ThePoolsMoveByTheirDepthFractionAndWind) {
  struct Case {
    int pool, index;
    float dx, dy;
  } cases[] = {
      {0, 0, 6.0f - 2.0f, 12.0f - 1.0f},  {0, 3, 4.0f - 2.0f, 8.0f - 1.0f},   {0, 17, 2.0f - 2.0f, 4.0f - 1.0f},
      {1, 2, 2.0f - 2.25f, 4.0f - 1.25f}, {1, 8, 2.0f - 2.25f, 4.0f - 1.25f}, {1, 9, 1.0f - 2.25f, 2.0f - 1.25f},
      {2, 1, 5.0f - 2.0f, 10.0f - 1.0f},  {2, 4, 2.0f - 2.5f, 4.0f - 1.5f},   {2, 16, 2.0f - 2.5f, 4.0f - 1.5f},
      {3, 0, 2.0f - 2.75f, 4.0f - 1.75f}, {3, 5, 2.0f - 2.75f, 4.0f - 1.75f}, {3, 12, 1.0f - 2.75f, 2.0f - 1.75f},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    scrollDelta2Div9 = {4.0f, 8.0f};
    scrollDeltaDiv12 = {2.0f, 4.0f};
    scrollDeltaDiv30 = {1.0f, 2.0f};
    PetalPool& pool = petalPools[c.pool];
    pool.state[c.index] = 1;
    pool.x[c.index] = 300.0f;
    pool.y[c.index] = 200.0f;
    updateFlowerPetals();
    EXPECT_EQ(pool.x[c.index], 300.0f + c.dx) << "pool " << c.pool + 1 << " index " << c.index;
    EXPECT_EQ(pool.y[c.index], 200.0f + c.dy) << "pool " << c.pool + 1 << " index " << c.index;
  }
}

TEST_F(PetalTest, FreeBoundsLieSixtyPixelsOutsideTheScreen) {
  struct Case {
    float x, y;
    int state;
  } cases[] = {{660.0f, 100.0f, 1}, {660.5f, 100.0f, 0}, {-60.0f, 100.0f, 1}, {-60.5f, 100.0f, 0},
               {300.0f, 435.0f, 1}, {300.0f, 435.5f, 0}, {300.0f, -60.0f, 1}, {300.0f, -60.5f, 0}};
  for (const Case& c : cases) {
    startCaseAfresh();
    petalPools[3].state[9] = 1;
    petalPools[3].x[9] = c.x;
    petalPools[3].y[9] = c.y;
    updateFlowerPetals();
    EXPECT_EQ(petalPools[3].state[9], c.state) << c.x << ", " << c.y;
  }
}

TEST_F(PetalTest, EveryPetalIsDrawnOnItsPoolsFramesWithItsKindAndSize) {
  // Pools 2 and 3 share the third picture set.
  const int set[4] = {0, 1, 2, 2};
  const int squares[3] = {42, 32, 21};
  // The index fixes both kind and size: 3 large petals, 6 middle ones and 9 small ones, each size
  // split evenly among the three kinds.
  const int kindOf[18] = {0, 1, 2, 0, 0, 1, 1, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2};
  const int sizeOf[18] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  struct Frames {
    int parity, phase3, phase4;
    bool drawn[4];
  } frames[] = {{0, 0, 0, {true, false, true, true}},
                {1, 1, 1, {false, true, false, false}},
                {0, 2, 3, {true, false, false, false}},
                {1, 0, 2, {false, true, true, false}}};
  // Pools 0 and 1 take turns by parity. In these rows pool 2 is drawn where framePhase3 is 0 and
  // pool 3 where framePhase4 is 0.
  for (const Frames& f : frames)
    for (int pool = 0; pool < 4; ++pool) {
      startCaseAfresh();
      frameParity = f.parity;
      framePhase3 = f.phase3;
      framePhase4 = f.phase4;
      for (int i = 0; i < PETALS_PER_POOL; ++i) {
        petalPools[pool].state[i] = 1;
        // A grid of 6 by 3 with steps of 100 and 120, wide enough that squares of up to 42 pixels
        // cannot touch.
        petalPools[pool].x[i] = float(100 * (i % 6) + 10);
        petalPools[pool].y[i] = float(120 * (i / 6) + 10);
      }
      fillScreen(background);
      updateFlowerPetals();
      for (int i = 0; i < PETALS_PER_POOL; ++i) {
        // Read after the call, since a petal is drawn where its move has left it, with the
        // fraction cut off.
        int x = int(petalPools[pool].x[i]), y = int(petalPools[pool].y[i]);
        int square = squares[sizeOf[i]];
        if (f.drawn[pool]) {
          EXPECT_EQ(rgbAt(x, y), colour(set[pool], kindOf[i], sizeOf[i])) << "pool " << pool + 1 << " index " << i;
        }
        EXPECT_EQ(pixelAt(x + square - 1, y + square - 1) != background, f.drawn[pool])
            << "pool " << pool + 1 << " index " << i;
        // The column just past the square must be background although the sheet goes on, which
        // fixes the width exactly.
        EXPECT_EQ(pixelAt(x + square, y + square - 1), background) << "pool " << pool + 1 << " index " << i;
      }
    }
}

TEST_F(PetalTest, OtherKindsAndSizesDrawNothing) {
  // The kinds run from 'a' to 'c' and the sizes from 0 to 2; these calls go one step past each
  // end.
  drawHanaA('d', 0, 10, 10);
  drawHanaB('a', 3, 10, 10);
  drawHanaC('`', 1, 10, 10);
  drawHanaC('c', -1, 10, 10);
  EXPECT_TRUE(screenIsBackground());
  drawHanaB('b', 2, 10.9f, 10.9f);
  EXPECT_EQ(rgbAt(10, 10), colour(1, 1, 2));
}

TEST_F(PetalTest, FreedPetalsRespawnAtAnEdgeWithoutBeingDrawn) {
  updateFlowerPetals();
  EXPECT_TRUE(screenIsBackground());
  for (const PetalPool& pool : petalPools)
    for (int i = 0; i < PETALS_PER_POOL; ++i) {
      EXPECT_EQ(pool.state[i], 1);
      float x = pool.x[i], y = pool.y[i];
      // New petals enter 54 pixels outside the screen, within the free bound of 60, so the next
      // call does not free them again at once. Their place along the edge is a whole number.
      bool onSide = (x == -54.0f || x == 654.0f) && y >= 0.0f && y < 375.0f && y == std::floor(y);
      bool onTopOrBottom = (y == -54.0f || y == 429.0f) && x >= 0.0f && x < 600.0f && x == std::floor(x);
      EXPECT_TRUE(onSide || onTopOrBottom) << x << ", " << y;
    }
}

}  // namespace
