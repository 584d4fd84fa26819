// The air, storm and snow particles: their pools, motion, bounds and frames.
#include <gtest/gtest.h>

#include <cmath>

#include "field/air_particles.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "support/weather_fixture.h"

namespace {

// Gives all 64 air pictures a colour of their own, so one pixel read back tells both the set and
// the frame that were drawn. The sheets are 6 by 6, so the tests sample at a particle's corner or
// one pixel inside it.
class AirTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    for (int set = 0; set < 8; ++set)
      for (int frame = 0; frame < 8; ++frame) sheets().put(imgAir[set][frame], 6, 6, colour(set, frame));
  }
  // Red carries the set and green the frame: set 1, frame 5 gives (45, 145, 222). Index 7 gives
  // 195, so neither channel overflows.
  static uint32_t colour(int set, int frame) { return rgb(20 + 25 * set, 20 + 25 * frame, 222); }
};

const int airMargins[6] = {96, 72, 60, 48, 36, 24};
// How far past the screen a particle may go before it is freed. In pool 0 an edge place at 600 +
// 96 is within the limit of 702, but one at -2 * 96 = -192 is already past -102.
const int airBounds[6] = {102, 84, 72, 60, 48, 36};

// Numbers the air and storm pools as one range, so pool 4 is storm[1]. It returns a reference
// because the tests also place particles through it.
AirParticle& airSlot(int pool, int slot) {
  return pool < 3 ? airParticlePools.air[pool][slot] : airParticlePools.storm[pool - 3][slot];
}

// Exact comparison works because the margins are whole numbers. Along the edge the range is half
// open: for m = 24, x runs from -48 to just below 576.
bool onEdge(const AirParticle& p, int m) {
  bool alongTopOrBottom = (p.y == float(-m) || p.y == float(375 + m)) && p.x >= float(-2 * m) && p.x < float(600 - m);
  bool alongSides = (p.x == float(-m) || p.x == float(600 + m)) && p.y >= float(-2 * m) && p.y < float(375 - m);
  return alongTopOrBottom || alongSides;
}

TEST_F(AirTest, AirSlotsKeepTheirPictureAndStandStillWithoutWorldMotion) {
  updateAirParticles();
  EXPECT_TRUE(screenIsBackground());
  for (int pool = 0; pool < 3; ++pool)
    for (int slot = 0; slot < AIR_POOL_SIZE; ++slot) {
      const AirParticle& p = airSlot(pool, slot);
      EXPECT_EQ(p.state, 1);
      EXPECT_EQ(p.frame, slot);
      EXPECT_TRUE(onEdge(p, airMargins[pool])) << "pool " << pool << " slot " << slot << " at " << p.x << ", " << p.y;
    }
  // Some edge places lie past the free bound and are placed again; let them settle.
  for (int i = 0; i < 50; ++i) updateAirParticles();
  // Put on the screen so there is something to draw. The copy is taken after this, so this
  // particle too must keep its x through the 500 calls.
  airParticlePools.air[1][5] = {300.0f, 200.0f, 1, 5};
  AirParticlePools before = airParticlePools;
  for (int i = 0; i < 500; ++i) updateAirParticles();
  for (int pool = 0; pool < 3; ++pool)
    for (int slot = 0; slot < AIR_POOL_SIZE; ++slot) {
      EXPECT_EQ(airSlot(pool, slot).x, before.air[pool][slot].x);
      EXPECT_EQ(airSlot(pool, slot).state, 1);
    }
  EXPECT_EQ(rgbAt(300, 200), colour(1, 5));
}

// The cases come in pairs half a pixel apart: in pool 0, 500 + 202 = 702 is kept and 702.5 is
// freed, so the limit itself still counts as inside.
TEST_F(AirTest, AirMovesWithTheFullScrollAndIsFreedPastItsBound) {
  struct Case {
    int pool;
    PointF start, delta;
    int state;
  } cases[] = {
      {0, {500.0f, 100.0f}, {202.5f, 0.0f}, 0},  {0, {500.0f, 100.0f}, {202.0f, 0.0f}, 1},
      {1, {100.0f, 100.0f}, {-184.5f, 0.0f}, 0}, {1, {100.0f, 100.0f}, {-184.0f, 0.0f}, 1},
      {2, {100.0f, 300.0f}, {0.0f, 147.5f}, 0},  {2, {100.0f, 300.0f}, {0.0f, 147.0f}, 1},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    updateAirParticles();  // the first frame places every particle
    // The others wait off the screen but inside the bounds of all three pools, so they do not
    // cover the sampled pixel.
    for (auto& pool : airParticlePools.air)
      for (AirParticle& other : pool) other = {-50.0f, -50.0f, 1, 0};
    AirParticle& p = airParticlePools.air[c.pool][3];
    p = {c.start.x, c.start.y, 1, 3};
    scrollDeltaFull = c.delta;
    fillScreen(background);
    updateAirParticles();
    EXPECT_EQ(rgbAt(int(c.start.x) + 1, int(c.start.y) + 1), colour(c.pool, 3)) << "drawn before its move";
    // The move is expected in the freed cases too: the bound is judged on the position after the
    // step.
    EXPECT_EQ(p.x, c.start.x + c.delta.x);
    EXPECT_EQ(p.state, c.state) << "pool " << c.pool << " delta " << c.delta.x << ", " << c.delta.y;
  }
}

TEST_F(AirTest, StormDebrisEntersAtTheEdgesAndMovesByItsFactor) {
  updateStormParticles();
  EXPECT_TRUE(screenIsBackground());
  for (int pool = 3; pool < 6; ++pool)
    for (int slot = 0; slot < STORM_POOL_SIZE; ++slot) {
      const AirParticle& p = airSlot(pool, slot);
      EXPECT_EQ(p.state, 1);
      EXPECT_TRUE(p.frame >= 0 && p.frame < 8);
      EXPECT_TRUE(onEdge(p, airMargins[pool])) << "pool " << pool << " at " << p.x << ", " << p.y;
    }
  scrollDelta2Div9 = {5.0f, -2.5f};
  // With a delta of (5, -2.5), pool 3 goes from (300, 200) to about (306, 197). The picture is
  // looked for at the starting point, which a 6-pixel sheet drawn after the move would no longer
  // cover.
  const float factors[3] = {1.2f, 1.4f, 1.6f};
  for (int pool = 3; pool < 6; ++pool) {
    AirParticle& p = airSlot(pool, 7);
    p = {300.0f, 200.0f, 1, 6};
    fillScreen(background);
    updateStormParticles();
    EXPECT_EQ(rgbAt(301, 201), colour(pool, 6));
    EXPECT_EQ(p.x, 300.0f + factors[pool - 3] * 5.0f);
    EXPECT_EQ(p.y, 200.0f + factors[pool - 3] * -2.5f);
  }
  // Freed past its own bound.
  scrollDelta2Div9 = {0.0f, 0.0f};
  for (int pool = 3; pool < 6; ++pool) {
    AirParticle& p = airSlot(pool, 2);
    // Half a pixel beyond the bound, 660.5 for pool 3. The delta was cleared first so that no
    // motion shifts the value under test.
    p = {float(600 + airBounds[pool]) + 0.5f, 100.0f, 1, 0};
    updateStormParticles();
    EXPECT_EQ(p.state, 0) << pool;
  }
}

TEST_F(AirTest, TheFirstSnowFramePlacesEverythingAndTheNextDrawsIt) {
  updateSnowParticles();
  EXPECT_TRUE(screenIsBackground());
  for (int pool = 0; pool < 6; ++pool) {
    int slots = pool < 3 ? AIR_POOL_SIZE : STORM_POOL_SIZE, m = airMargins[pool];
    for (int slot = 0; slot < slots; ++slot) {
      const AirParticle& p = airSlot(pool, slot);
      EXPECT_EQ(p.state, 1);
      if (pool < 3) {
        EXPECT_EQ(p.frame, slot);
      }
      // Pools 2 and 5 start on the edges. The others are spread over the field as well: pool 0 may
      // take x from -192 to below 504 and y from -192 to below 279.
      if (pool == 2 || pool == 5) {
        EXPECT_TRUE(onEdge(p, m)) << "pool " << pool;
      } else {
        EXPECT_TRUE(p.x >= float(-2 * m) && p.x < float(600 - m) && p.y >= float(-2 * m) && p.y < float(375 - m))
            << "pool " << pool << " at " << p.x << ", " << p.y;
      }
    }
  }
  for (int flakes = 0; flakes < 2; ++flakes) {
    const float entry = flakes == 0 ? 12.0f : 8.0f, scale = flakes == 0 ? 0.2f : 0.125f;
    for (const SnowParticle& flake : airParticlePools.snow[flakes]) {
      EXPECT_EQ(flake.state, 1);
      EXPECT_EQ(flake.swayFrames, 0);
      bool sides = (flake.x == -entry || flake.x == 600.0f + entry) && flake.y >= 0.0f && flake.y < 375.0f;
      bool ends = (flake.y == -entry || flake.y == 375.0f + entry) && flake.x >= 0.0f && flake.x < 600.0f;
      EXPECT_TRUE(sides || ends) << flake.x << ", " << flake.y;
      bool allowed = false;
      // The sway may point either way, but its size is 2 to 6 steps of the scale: 0.4 to 1.2 for
      // the first flakes, 0.25 to 0.75 for the second.
      for (int k = 2; k <= 6; ++k) allowed = allowed || std::fabs(flake.sway) == float(k) * scale;
      EXPECT_TRUE(allowed) << flake.sway;
    }
  }
  fillScreen(background);
  // Only the coordinates change, so the flake keeps the frame it was given, which the check below
  // reads back from the pool.
  airParticlePools.snow[0][10].x = 250.0f;
  airParticlePools.snow[0][10].y = 150.0f;
  airParticlePools.air[0][4].x = 420.0f;
  airParticlePools.air[0][4].y = 50.0f;
  updateSnowParticles();
  EXPECT_EQ(rgbAt(250, 150), colour(6, airParticlePools.snow[0][10].frame));
  EXPECT_EQ(rgbAt(420, 50), colour(0, 4));
}

TEST_F(AirTest, SnowDriftsByTheTableOfEachPool) {
  updateSnowParticles();  // places all
  scrollDelta2Div9 = {0.25f, 0.5f};
  scrollDeltaDiv30 = {0.125f, 2.0f};
  scrollDeltaDiv12 = {0.75f, 1.25f};
  // The whole step of each pool, scroll and own drift together. The six delta components all
  // differ, so following the wrong layer would change the sum, and all values are binary
  // fractions, so the comparison can be exact.
  const PointF expected[6] = {{1.25f, 3.0f},    {1.125f, 1.5f}, {1.75f, 2.25f},
                              {-0.875f, -0.5f}, {-0.75f, 1.0f}, {-0.25f, 0.25f}};
  for (int pool = 0; pool < 6; ++pool) {
    AirParticle& p = airSlot(pool, 1);
    p.x = 300.0f;
    p.y = 200.0f;
    p.state = 1;
    updateSnowParticles();
    EXPECT_EQ(p.x, 300.0f + expected[pool].x) << "pool " << pool;
    EXPECT_EQ(p.y, 200.0f + expected[pool].y) << "pool " << pool;
  }
  // The flakes fall 1.5 a frame with their sway on the near weather layer.
  SnowParticle& flake = airParticlePools.snow[1][0];
  flake = {300.0f, 100.0f, 0.25f, 1, 0, 2};
  updateSnowParticles();
  EXPECT_EQ(flake.x, 300.0f + (0.75f + 0.25f));
  EXPECT_EQ(flake.y, 100.0f + (2.0f + 1.5f));
}

TEST_F(AirTest, FlakeSwayChangesSignOnEvery61stCall) {
  updateSnowParticles();
  SnowParticle& flake = airParticlePools.snow[0][20];
  // Starting at y = 20 keeps the flake on the screen for all 122 calls: at 1.5 a call it ends at
  // 203, so it is never freed and placed again midway.
  flake = {300.0f, 20.0f, 0.4f, 1, 0, 3};
  for (int call = 1; call <= 60; ++call) updateSnowParticles();
  EXPECT_EQ(flake.swayFrames, 60);
  EXPECT_EQ(flake.sway, 0.4f);
  updateSnowParticles();
  EXPECT_EQ(flake.swayFrames, 0);
  EXPECT_EQ(flake.sway, -0.4f);
  EXPECT_EQ(flake.y, 20.0f + 61 * 1.5f);
  for (int call = 1; call <= 61; ++call) updateSnowParticles();
  EXPECT_EQ(flake.sway, 0.4f);
}

TEST_F(AirTest, FlakesAreFreedOutsideTheirBounds) {
  struct Case {
    int pool;
    float x, y;
    int state;
  } cases[] = {{0, 624.0f, 100.0f, 1}, {0, 624.5f, 100.0f, 0}, {0, 300.0f, 397.5f, 1}, {0, 300.0f, 398.0f, 0},
               {1, 620.0f, 100.0f, 1}, {1, 620.5f, 100.0f, 0}, {1, -20.0f, 100.0f, 1}, {1, 300.0f, 394.0f, 0}};
  // The vertical cases allow for the fall within the call: 397.5 + 1.5 = 399 is the limit of 375 +
  // 24 and is kept, while 398 ends at 399.5 and is freed. The second flakes have a margin of 20.
  for (const Case& c : cases) {
    startCaseAfresh();
    updateSnowParticles();  // the first frame places every flake
    SnowParticle& flake = airParticlePools.snow[c.pool][5];
    flake = {c.x, c.y, 0.0f, 1, 0, 0};
    updateSnowParticles();  // +1.5 down
    EXPECT_EQ(flake.state, c.state) << "pool " << c.pool << " " << c.x << ", " << c.y;
  }
}

TEST_F(AirTest, FramesOutsideTheSetDrawNothingAndTheResetKeepsThePools) {
  drawAirA(8, 10, 10);
  drawAirH(-1, 10, 10);
  EXPECT_TRUE(screenIsBackground());
  drawAirH(7, 10, 10);
  EXPECT_EQ(rgbAt(10, 10), colour(7, 7));
  updateSnowParticles();
  // The pools are filled before the copy, so the comparison is made on real entry positions.
  AirParticlePools before = airParticlePools;
  resetAirParticles();
  for (int slot = 0; slot < SNOW_POOL_SIZE; ++slot) EXPECT_EQ(airParticlePools.snow[0][slot].x, before.snow[0][slot].x);
}

}  // namespace
