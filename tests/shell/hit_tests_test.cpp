/*
 * Checks the overlap tests between a caller's rectangle and the craft, the sea base and the weapon
 * slots, along with the float to 16-bit conversion of positions. The tests write positions
 * straight into the shared game state and probe the boxes, mostly with 1 x 1 rectangles just
 * inside and just outside an edge. The fixture restores the start state before each test, so the
 * expected numbers hold only for a craft and base that have not moved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/hit_tests.h"

namespace {

// Narrows plain ints to the SDL_Rect fields: positions are signed 16-bit and sizes unsigned, so a
// width of 65535 is possible but a position above 32767 is not.
SDL_Rect rect(int x, int y, int w, int h) { return SDL_Rect{Sint16(x), Sint16(y), Uint16(w), Uint16(h)}; }

// Every test starts from the program's own start: the craft alive, the sea base at rest, no shot out.
struct HitTest : ::testing::Test {
  void SetUp() override { restoreFreshProcessState(); }
};

// 65541 - 65536 = 5 and -40000 + 65536 = 25536. NaN, the infinities and 1e20 must give 0 by an
// explicit rule, since C++ leaves the conversion of a float that does not fit the integer type
// undefined.
TEST(Coordinates, FloatsTruncateTowardZeroAndKeepTheLow16Bits) {
  const struct {
    float value;
    int16_t want;
    // clang-format off
  } cases[] = {
      {1.9f, 1},          {-1.9f, -1},     {-0.7f, 0},          {32767.9f, 32767},
      {32768.0f, -32768}, {65541.0f, 5},   {-40000.0f, 25536},  {std::nanf(""), 0},
      {INFINITY, 0},      {-INFINITY, 0},  {1e20f, 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(toCoordinate16(c.value), c.want) << c.value;
}

struct PlayerCase {
  SDL_Rect r;
  int32_t want;
};

// The craft's box covers x 296 to 303 and y 183 to 190. Touching edges do not count and a
// rectangle with no width or height hits nothing. The 65535 case needs sums wider than 16 bits:
// -10 + 65535 would wrap to -11 and miss.
TEST_F(HitTest, CraftBoxOverlapsOnlyPastItsEdges) {
  // clang-format off
  const PlayerCase cases[] = {
      {rect(288, 175, 8, 8), 0},  // right edge 296 touches the box's left edge
      {rect(289, 176, 8, 8), 1},  {rect(304, 183, 8, 8), 0}, {rect(303, 190, 8, 8), 1},
      {rect(296, 191, 8, 8), 0},  {rect(296, 175, 8, 8), 0}, {rect(296, 183, 0, 8), 0},
      {rect(296, 183, 8, 0), 0},  {rect(-10, 0, 65535, 65535), 1},
  };
  // clang-format on
  for (const PlayerCase& c : cases) EXPECT_EQ(overlapsPlayer(&c.r), c.want) << c.r.x << "," << c.r.y;
  playerDead = 1;
  // Exactly the craft's own box, so playerDead alone can be the cause of the 0.
  const SDL_Rect same = rect(296, 183, 8, 8);
  EXPECT_EQ(overlapsPlayer(&same), 0);
}

// At rest the base covers 48 x 48 pixels from (276, 201) and the core 12 x 12 from (294, 213).
TEST_F(HitTest, SeaBaseBoxesFollowTheOffset) {
  const PlayerCase base[] = {
      {rect(276, 201, 1, 1), 1}, {rect(323, 248, 1, 1), 1}, {rect(275, 201, 1, 1), 0},
      {rect(324, 201, 1, 1), 0}, {rect(276, 200, 1, 1), 0}, {rect(276, 249, 1, 1), 0},
  };
  for (const PlayerCase& c : base) EXPECT_EQ(overlapsKaizyouKichi(&c.r), c.want) << c.r.x << "," << c.r.y;
  const PlayerCase core[] = {
      {rect(294, 213, 1, 1), 1}, {rect(305, 224, 1, 1), 1}, {rect(293, 213, 1, 1), 0},
      {rect(306, 213, 1, 1), 0}, {rect(294, 212, 1, 1), 0}, {rect(294, 225, 1, 1), 0},
  };
  for (const PlayerCase& c : core) EXPECT_EQ(overlapsKaizyouKichiCore(&c.r), c.want) << c.r.x << "," << c.r.y;
  // The offset is added before the cut. Cutting -3.2 by itself would put the top at 201 - 3 = 198,
  // and the probe at y 197 would miss.
  kaizyouKichiOffset = {10.7f, -3.2f};  // base at trunc(286.7), trunc(197.8)
  const SDL_Rect left = rect(285, 197, 1, 1), inside = rect(286, 197, 1, 1);
  EXPECT_EQ(overlapsKaizyouKichi(&left), 0);
  EXPECT_EQ(overlapsKaizyouKichi(&inside), 1);
  // The sea base itself is not tested for presence.
  kaizyouKichiPresent = 0;
  EXPECT_EQ(overlapsKaizyouKichi(&inside), 1);
}

TEST_F(HitTest, WeaponPositionsTruncateTowardZero) {
  const SDL_Rect justLeft = rect(-1, 0, 1, 1);
  // Rounding down would place this shot at -1, where the probe would hit it.
  shots[0].x = -0.7f;  // tested at 0
  EXPECT_EQ(overlapsMainShot(&justLeft, 0), 0);
  shots[0].x = -1.2f;  // tested at -1
  EXPECT_EQ(overlapsMainShot(&justLeft, 0), 1);
  shots[1].x = 1;  // a caller's x -10 with width 12 reaches to 2
  // The caller's x must stay signed: -10 + 12 = 2 passes the shot at 1, while -10 read as unsigned
  // would lie far to the right.
  const SDL_Rect reaching = rect(-10, 0, 12, 1);
  EXPECT_EQ(overlapsMainShot(&reaching, 1), 1);
  shots[2] = ShotSlot{65836.0f, 0, 1, 1, 0};  // low 16 bits: 300
  const SDL_Rect at300 = rect(300, 0, 1, 1);
  EXPECT_EQ(overlapsMainShot(&at300, 2), 1);
  shots[3] = ShotSlot{std::nanf(""), 0, 1, 1, 0};  // a NaN is tested at 0
  const SDL_Rect atZero = rect(0, 0, 1, 1);
  EXPECT_EQ(overlapsMainShot(&atZero, 3), 1);
}

// Each weapon box: where it starts and how big it is, seen through a 1 x 1 probe.
TEST_F(HitTest, WeaponBoxesHaveTheirOffsetsAndSizes) {
  bombs[7] = BombSlot{100, 50, BOMB_SLOT_BURST, 0};
  rearShots[2] = ShotSlot{100, 50, 1, 1, 0};
  hanagataMissiles[5].x = 100;
  hanagataMissiles[5].y = 50;
  psychoBeams[5].x[0] = 100;
  psychoBeams[5].y[0] = 50;
  psychoBeams[5].x[1] = 0;  // only the head point counts
  shots[4].x = 100;
  shots[4].y = 50;
  const struct {
    int32_t (*test)(const SDL_Rect*, int);
    int slot;
    int first, size;
  } cases[] = {
      {overlapsMainShot, 4, 0, 24},        {overlapsBomb, 7, 6, 12},       {overlapsOshiriShot, 2, 6, 12},
      {overlapsHanagataMissile, 5, 0, 12}, {overlapsPsychoLaser, 5, 0, 5},
  };
  for (const auto& c : cases) {
    // For the bomb this gives 100 + 6 = 106 to 106 + 12 - 1 = 117, so 105 and 118 must miss. The
    // same offset and size serve for y.
    const int lo = 100 + c.first, hi = lo + c.size - 1;
    const SDL_Rect inLo = rect(lo, 50 + c.first, 1, 1), inHi = rect(hi, 50 + c.first + c.size - 1, 1, 1);
    const SDL_Rect outLo = rect(lo - 1, 50 + c.first, 1, 1), outHi = rect(hi + 1, 50 + c.first, 1, 1);
    const SDL_Rect below = rect(lo, 50 + c.first + c.size, 1, 1);
    EXPECT_EQ(c.test(&inLo, c.slot), 1) << c.slot;
    EXPECT_EQ(c.test(&inHi, c.slot), 1) << c.slot;
    EXPECT_EQ(c.test(&outLo, c.slot), 0) << c.slot;
    EXPECT_EQ(c.test(&outHi, c.slot), 0) << c.slot;
    EXPECT_EQ(c.test(&below, c.slot), 0) << c.slot;
  }
  // Lies where the beam's second point was put, away from the head at (100, 50).
  const SDL_Rect tail = rect(0, 0, 1, 1);
  EXPECT_EQ(overlapsPsychoLaser(&tail, 5), 0);
}

TEST_F(HitTest, SlotsOutsideTheirPoolOverlapNothing) {
  // Reaches from -32768 up to 32766 on both axes, so a miss can come only from the slot number.
  const SDL_Rect everything = rect(-32768, -32768, 65535, 65535);
  const struct {
    int32_t (*test)(const SDL_Rect*, int);
    int count;
  } cases[] = {
      {overlapsMainShot, SHOT_SLOT_COUNT},        {overlapsBomb, BOMB_SLOT_COUNT},
      {overlapsOshiriShot, REAR_SHOT_SLOT_COUNT}, {overlapsHanagataMissile, HANAGATA_MISSILE_SLOT_COUNT},
      {overlapsPsychoLaser, PSYCHO_BEAM_COUNT},
  };
  for (const auto& c : cases) {
    // The last slot hits although no shot was put in it: these tests compare boxes and leave it to
    // the caller to know whether the slot is in use.
    EXPECT_EQ(c.test(&everything, c.count - 1), 1);
    EXPECT_EQ(c.test(&everything, c.count), 0);
    EXPECT_EQ(c.test(&everything, -1), 0);
    EXPECT_EQ(c.test(&everything, 1 << 30), 0);
  }
}

}  // namespace
