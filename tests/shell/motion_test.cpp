/*
 * Checks the arithmetic that moves things over a scrolling map: steppers turn an angle or a
 * direction index into a fixed pair of components, add a layer's scroll and update a position in
 * place, and wraps send a position past one bound to the opposite one. The steppers read the
 * global scroll deltas and the wraps the global map size, so the fixture sets a known state before
 * each test. Results are compared exactly, without a tolerance, which the chosen inputs allow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"

namespace {

struct MotionTest : ::testing::Test {
  // The scroll at rest, as the program starts; a 50 x 30 world.
  void SetUp() override {
    // Tests here write the scroll deltas and the map origin and do not put them back, so the reset
    // comes before each one. The map size is set after it, where the reset cannot overwrite it.
    restoreFreshProcessState();
    mapWidth = 50;
    mapHeight = 30;
  }
};

using AngleStepper = void (*)(float, float*, float*, float);
using IndexStepper = void (*)(uint32_t, float*, float*, float);

// One call of a stepper from the origin: with speed 1 and no scroll, cx and cy are both the table
// entry and the final position.
struct AngleCase {
  const char* name;
  AngleStepper step;
  float angle;
  float cx, cy;
};

// From (0, 0) at speed 1 with no scroll, the position becomes the chosen components.
TEST_F(MotionTest, AngleSteppersPickTheSectorBelowABoundary) {
  // Sixteen sectors are 22.5 degrees wide and centred on multiples of 22.5, so the first ends at
  // 11.25; twenty-four are 15 wide and end at 7.5. A boundary belongs to the sector below it, and
  // nextafter gives the very next float, which must already fall in the sector above. Past 348.75
  // or 352.5 the circle closes on the first sector again.
  const AngleCase cases[] = {
      {"16 at 0", moveAngle16Layer15, 0.0f, 1.0f, 0.0f},
      {"16 at 11.25", moveAngle16Layer15, 11.25f, 1.0f, 0.0f},
      {"16 above 11.25", moveAngle16Layer15, std::nextafter(11.25f, 360.0f), 0.883f, 0.353f},
      {"16 at 90", moveAngle16Layer30, 90.0f, 0.0f, 1.0f},
      {"16 at 348.75", moveAngle16Layer15, 348.75f, 0.883f, -0.353f},
      {"16 above 348.75", moveAngle16Layer15, std::nextafter(348.75f, 360.0f), 1.0f, 0.0f},
      {"16 at 360", moveAngle16Layer30, 360.0f, 1.0f, 0.0f},
      {"16 back at 0", moveAngle16BackLayer30, 0.0f, -1.0f, 0.0f},
      {"16 back at 110", moveAngle16BackLayer30, 110.0f, 0.353f, -0.883f},
      {"24 at 7.5", moveAngle24Layer30, 7.5f, 1.0f, 0.0f},
      {"24 above 7.5", moveAngle24Layer30, std::nextafter(7.5f, 360.0f), 0.943f, 0.354f},
      {"24 at 352.5", moveAngle24Layer15, 352.5f, 0.943f, -0.354f},
      {"24 above 352.5", moveAngle24Layer15, std::nextafter(352.5f, 360.0f), 1.0f, 0.0f},
      {"24 at 360", moveAngle24Layer30, 360.0f, 1.0f, 0.0f},
      {"24 at 200", moveAngle24Layer15, 200.0f, -0.943f, -0.354f},
  };
  for (const AngleCase& c : cases) {
    float x = 0, y = 0;
    c.step(c.angle, &x, &y, 1.0f);
    EXPECT_EQ(x, c.cx) << c.name;
    EXPECT_EQ(y, c.cy) << c.name;
  }
}

TEST_F(MotionTest, AnglesOutsideTheCircleLeaveThePositionAlone) {
  // With deltas other than zero, a stepper that skipped the motion but still added the scroll
  // would fail too.
  scrollDeltaDiv15 = {3, 4};
  scrollDeltaDiv30 = {3, 4};
  const AngleStepper steppers[] = {moveAngle16Layer15, moveAngle16Layer30, moveAngle16BackLayer30, moveAngle24Layer30,
                                   moveAngle24Layer15};
  // Both ends of 0 to 360 are valid angles, so the first two lie just outside. NaN compares false
  // with everything and must not slip into a sector by way of a failed test.
  const float angles[] = {-0.001f, 360.001f, std::nanf(""), -INFINITY};
  for (AngleStepper step : steppers)
    for (float angle : angles) {
      float x = 5, y = 6;
      step(angle, &x, &y, 2.0f);
      EXPECT_EQ(x, 5.0f) << angle;
      EXPECT_EQ(y, 6.0f) << angle;
    }
}

struct IndexCase {
  IndexStepper step;
  uint32_t index;
  float cx, cy;
};

// The 32-way steppers use one entry for two neighbouring indices: 8 gives the same components as
// index 4 of the 16-way one, and 31 the same as 15. Past the end the last entry holds, even for
// 0xffffffff, which is what -1 becomes as an unsigned index.
TEST_F(MotionTest, IndexSteppersShareEntriesAndClampToTheLast) {
  // clang-format off
  const IndexCase cases[] = {
      {moveDir32Layer15, 0, -0.088f, -1.0f},  {moveDir32Layer15, 1, -0.088f, -1.0f},
      {moveDir32Layer30, 8, -1.0f, -0.088f},  {moveDir32Layer30, 17, -0.088f, 1.0f},
      {moveDir32Layer15, 31, 0.353f, -0.883f}, {moveDir32Layer15, 40, 0.353f, -0.883f},
      {moveDir16Layer30, 4, -1.0f, -0.088f},  {moveDir16Layer30, 12, 1.0f, -0.088f},
      {moveDir16Layer30, 15, 0.353f, -0.883f}, {moveDir16Layer30, 16, 0.353f, -0.883f},
      {moveDir32Layer30, 0xffffffffu, 0.353f, -0.883f},
  };
  // clang-format on
  for (const IndexCase& c : cases) {
    float x = 0, y = 0;
    c.step(c.index, &x, &y, 1.0f);
    EXPECT_EQ(x, c.cx) << c.index;
    EXPECT_EQ(y, c.cy) << c.index;
  }
}

TEST_F(MotionTest, EachStepperAddsItsOwnLayerDelta) {
  scrollDeltaDiv15 = {1.5f, -2.0f};
  scrollDeltaDiv30 = {0.25f, 0.5f};
  struct {
    // Lambdas without captures convert to plain function pointers, which lets angle and index
    // steppers share one table. Speed 0 cancels the motion, leaving only the delta of the layer.
    void (*move)(float*, float*);
    PointF delta;
  } cases[] = {
      {[](float* x, float* y) { moveDir32Layer15(3, x, y, 0); }, {1.5f, -2.0f}},
      {[](float* x, float* y) { moveDir32Layer30(3, x, y, 0); }, {0.25f, 0.5f}},
      {[](float* x, float* y) { moveDir16Layer30(3, x, y, 0); }, {0.25f, 0.5f}},
      {[](float* x, float* y) { moveAngle16Layer15(30, x, y, 0); }, {1.5f, -2.0f}},
      {[](float* x, float* y) { moveAngle16Layer30(30, x, y, 0); }, {0.25f, 0.5f}},
      {[](float* x, float* y) { moveAngle16BackLayer30(30, x, y, 0); }, {0.25f, 0.5f}},
      {[](float* x, float* y) { moveAngle24Layer30(30, x, y, 0); }, {0.25f, 0.5f}},
      {[](float* x, float* y) { moveAngle24Layer15(30, x, y, 0); }, {1.5f, -2.0f}},
  };
  for (auto& c : cases) {
    float x = 10, y = 20;
    c.move(&x, &y);
    EXPECT_EQ(x, 10 + c.delta.x);
    EXPECT_EQ(y, 20 + c.delta.y);
  }
}

// x + (delta + c * speed) in single precision: grouped the other way the 1 would be lost.
TEST_F(MotionTest, TheStepAddsDeltaAndMotionBeforeThePosition) {
  // 16777216 is 2 to the 24th, above which floats lie 2 apart. Delta and motion first make 2,
  // giving 16777218; adding either 1 to the position by itself would round back to 16777216.
  scrollDeltaDiv30 = {1.0f, 0.0f};
  float x = 16777216.0f, y = 0;
  moveAngle16Layer30(0, &x, &y, 1.0f);
  EXPECT_EQ(x, 16777218.0f);
}

TEST_F(MotionTest, RandomHeadingsFollowTheGeneratorAndCoverEveryDirectionOnce) {
  gameSrand(1234);
  uint32_t seed = 1234u * 22695477u + 1u;  // srand draws one value and drops it
  bool seen[16] = {};
  for (int i = 0; i < 64; ++i) {
    seed = seed * 22695477u + 1u;
    // A draw is 15 bits taken from bit 16 of the seed up, and its low four bits choose the sector.
    // The unsigned product wraps at 32 bits, as the generator needs.
    const int k = int((seed >> 16) & 0x7fff) & 15;
    float heading = -1;
    pickRandomHeading(&heading);
    // The heading is the upper edge of sector k, not its centre: k = 2 gives 56.25, which still
    // picks the same components as 45. The largest, 348.75, stays inside the circle.
    ASSERT_EQ(heading, 11.25f + 22.5f * float(k));
    float x = 0, y = 0, cx = 0, cy = 0;
    moveAngle16Layer15(heading, &x, &y, 1.0f);
    moveAngle16Layer15(22.5f * float(k), &cx, &cy, 1.0f);  // the sector's centre
    EXPECT_EQ(x, cx);
    EXPECT_EQ(y, cy);
    seen[k] = true;
  }
  // The seed is fixed, so whether 64 draws reach all sixteen sectors does not vary from run to
  // run.
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(seen[k]) << k;
}

struct WrapCase {
  float x, y;
  float wantX, wantY;
};

// mapWidth 50, mapHeight 30: full bounds 2400 x 1470, half 1200 x 735.
TEST_F(MotionTest, WorldWrapJumpsToTheOppositeBoundAndTestsYOnlyWhenXStayed) {
  // clang-format off
  const WrapCase full[] = {
      {2400.5f, 7, -2400, 7},   {2400, 7, 2400, 7},       {-2400.5f, 7, 2400, 7},
      {0, 1470.5f, 0, -1470},   {0, -1471, 0, 1470},      {0, 1470, 0, 1470},
      {2401, 2000, -2400, 2000},
  };
  // clang-format on
  for (const WrapCase& c : full) {
    // The bounds themselves stay put, and a wrapped value lands exactly on the opposite bound with
    // the overshoot dropped. In the last case x wraps, so y keeps 2000 although it is beyond 1470.
    float x = c.x, y = c.y;
    wrapWorldPosition(&x, &y);
    EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
  }
  const WrapCase half[] = {
      {1200.5f, 0, -1200, 0}, {1200, 0, 1200, 0}, {-1201, 0, 1200, 0},
      {0, 735.5f, 0, -735},   {0, -736, 0, 735},  {-1300, 900, 1200, 900},
  };
  for (const WrapCase& c : half) {
    float x = c.x, y = c.y;
    wrapWorldPositionHalf(&x, &y);
    EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
  }
}

// Horizontal bounds 900 and -(50 * 24 + 300); vertical 562.5 and -(30 * 24 + 187).
TEST_F(MotionTest, MapOriginWrapsAroundTheScreen) {
  // clang-format off
  const WrapCase cases[] = {
      {900.25f, 0, -1500, 0},    {900, 0, 900, 0},        {-1500.5f, 0, 900, 0},
      {0, 562.75f, 0, -907},     {0, 562.5f, 0, 562.5f},  {0, -907.5f, 0, 562.5f},
      {901, 600, -1500, 600},
  };
  // clang-format on
  for (const WrapCase& c : cases) {
    // The two sides are not symmetric: 900.25 goes to -1500, while -1500.5 goes to 900. At (901,
    // 600) only x wraps in this call.
    float x = c.x, y = c.y;
    wrapMapOrigin(&x, &y);
    EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
  }
  // Starting from other values proves that the reset writes both coordinates. It places the origin
  // on the upper bounds, the last position that does not wrap.
  mapOrigin = {1, 2};
  resetMapOrigin();
  EXPECT_EQ(mapOrigin.x, 900.0f);
  EXPECT_EQ(mapOrigin.y, 562.5f);
}

}  // namespace
