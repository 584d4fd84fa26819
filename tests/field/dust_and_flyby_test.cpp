// The dust specks and the giant flyby, drawn over a plain screen from stand-in sheets.
#include <gtest/gtest.h>

#include "field/dust_and_flyby.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "support/weather_fixture.h"

namespace {

// ---- dust specks ----

const uint32_t speckPixels[5] = {0xff00ffffu, 0xff00ddffu, 0xff00bbffu, 0xff0099ffu, 0xff0077ffu};
// Three specks to each of the first four groups and the rest in the last: speck 7 is in group 2
// and takes the third colour.
int speckGroup(int index) { return index < 3 ? 0 : index < 6 ? 1 : index < 9 ? 2 : index < 12 ? 3 : 4; }

TEST_F(WeatherLayers, SpecksArePlacedInTheFirstCallAndDrawnFromTheSecond) {
  updateDustSpecks();
  EXPECT_TRUE(screenIsBackground());
  for (const DustSpeck& speck : dustSpecks) {
    EXPECT_EQ(speck.state, 1u);
    EXPECT_EQ(speck.width, 1);
    EXPECT_EQ(speck.height, 1);
    EXPECT_TRUE(speck.x >= 0 && speck.x < 600 && speck.y >= 0 && speck.y < 375);
  }
  for (int parity = 0; parity < 2; ++parity) {
    fillScreen(background);
    frameParity = parity;
    updateDustSpecks();
    for (int i = 0; i < DUST_SPECK_COUNT; ++i) {
      const DustSpeck& speck = dustSpecks[i];
      // The first three specks are left out on frames of parity 1, so the background must show
      // through there.
      uint32_t expected = parity == 1 && i < 3 ? background : raw(speckPixels[speckGroup(i)]);
      EXPECT_EQ(pixelAt(speck.x, speck.y), expected) << "speck " << i << " parity " << parity;
      EXPECT_EQ(speck.width, 1);  // the fill's clipping leaves the speck's own rectangle alone
    }
  }
}

// The sum is truncated, not the step: 100 - 0.7 = 99.3 gives 99, though the step alone would
// truncate to 0. Speck 12 reaches 98 with -0.75, so its step is larger than the bare delta, which
// would give 99. At the edges 600 is kept, while 601 and 0 are freed.
TEST_F(WeatherLayers, SpecksMoveByTheirGroupFractionTruncatedTowardZero) {
  struct Case {
    int index;
    PointF* delta;
    float value;
    int startX, expectedX;
    uint32_t expectedState;
  } cases[] = {
      {3, &scrollDeltaDiv12, 0.7f, 100, 100, 1},   {3, &scrollDeltaDiv12, -0.7f, 100, 99, 1},
      {6, &scrollDeltaDiv12, 0.5f, 100, 101, 1},   {0, &scrollDeltaDiv15, 1.0f, 100, 101, 1},
      {12, &scrollDelta2Div9, 1.0f, 100, 101, 1},  {9, &scrollDelta2Div9, 1.0f, 100, 101, 1},
      {12, &scrollDelta2Div9, -0.75f, 100, 98, 1}, {3, &scrollDeltaDiv12, 1.0f, 599, 600, 1},
      {3, &scrollDeltaDiv12, 1.0f, 600, 601, 0},   {3, &scrollDeltaDiv12, -1.0f, 1, 0, 0},
      {6, &scrollDeltaDiv15, 5.0f, 100, 100, 1},  // the other groups' deltas do not move it
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    updateDustSpecks();  // places all
    c.delta->x = c.value;
    dustSpecks[c.index].x = int16_t(c.startX);
    // Well inside the screen, so that only x can decide whether the speck is freed.
    dustSpecks[c.index].y = 200;
    updateDustSpecks();
    EXPECT_EQ(dustSpecks[c.index].x, c.expectedX) << "speck " << c.index << " value " << c.value;
    EXPECT_EQ(dustSpecks[c.index].y, 200);
    EXPECT_EQ(dustSpecks[c.index].state, c.expectedState) << "speck " << c.index << " at " << c.startX;
  }
}

// ---- giant flyby ----

class GiantFlybyTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface** panels[8] = {&imgExA1A1, &imgExA1A2, &imgExA1A3, &imgExA1A4,
                               &imgExA1B1, &imgExA1B2, &imgExA1B3, &imgExA1B4};
    // Eight panels in two rows of four make a picture of 600 by 300. Green tells them apart in
    // steps of 20.
    for (int i = 0; i < 8; ++i) sheets().put(*panels[i], 150, 150, rgb(200, 20 * i, 40));
  }
  uint32_t panelColour(int i) { return rgb(200, 20 * i, 40); }
};

TEST_F(GiantFlybyTest, StartsOnTheFirstFrameAndAppearsAfterFifteenMinutes) {
  nowMs = 5000;
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.state, 1);
  EXPECT_EQ(giantFlyby.startMs, 5000u);
  EXPECT_EQ(giantFlyby.x, 600.0f);
  EXPECT_EQ(giantFlyby.y, 150.0f);
  nowMs = 5000 + 899999;
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.x, 600.0f);  // 1 ms short: nothing
  nowMs = 5000 + 900000;
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.x, 599.5f);
  // Half a pixel per frame with no world motion: (600 + 800) / 0.5 frames to reach -800.
  for (int frame = 1; frame < 2800; ++frame) {
    updateGiantFlyby();
    // After 601 moves x is 600 - 300.5 = 299.5. The samples fall just inside panel 0 and, 150
    // pixels right and down, panel 5 in the second row.
    if (frame == 600) {
      EXPECT_EQ(giantFlyby.x, 299.5f);
      EXPECT_EQ(rgbAt(301, 152), panelColour(0));
      EXPECT_EQ(rgbAt(451, 302), panelColour(5));
    }
  }
  EXPECT_EQ(giantFlyby.x, -800.0f);
  EXPECT_EQ(giantFlyby.state, 1);
  // Exactly -800 still counts as in flight, so it takes one more call to finish.
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.state, 2);
  float x = giantFlyby.x;
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.x, x);  // finished until the next mission
}

TEST_F(GiantFlybyTest, TheClockDifferenceIsUnsigned) {
  nowMs = 0xfffff000u;
  updateGiantFlyby();
  // The clock now reads 895904, less than at the start, yet the 32-bit unsigned difference is
  // still 900000, just enough to set off.
  nowMs = 0xfffff000u + 900000u;  // past the wrap of the 32-bit clock
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.x, 599.5f);
}

TEST_F(GiantFlybyTest, FollowsTheFarLayerAndFoldsVertically) {
  struct Case {
    float startY, deltaY, expectedY;
  } cases[] = {{375.0f, 0.5f, -300.0f}, {375.0f, 0.0f, 375.0f}, {-300.0f, -0.5f, 375.0f}, {-300.0f, 0.0f, -300.0f}};
  for (const Case& c : cases) {
    startCaseAfresh();
    // With a start time of 0 and the clock at the delay, the flight moves in this very call: x
    // gets 0.25 from the world and loses its own 0.5.
    giantFlyby = {100.0f, c.startY, 1, 0};
    nowMs = GIANT_FLYBY_DELAY_MS;
    scrollDeltaDiv30.y = c.deltaY;
    scrollDeltaDiv72.x = 0.25f;
    updateGiantFlyby();
    EXPECT_EQ(giantFlyby.y, c.expectedY) << c.startY << " + " << c.deltaY;
    EXPECT_EQ(giantFlyby.x, 99.75f);
  }
}

TEST_F(GiantFlybyTest, HasNoHorizontalWrapAndIsNotDrawnPastTheDrawingRange) {
  // Carried right by the world, it stays in flight.
  giantFlyby = {590.0f, 100.0f, 1, 0};
  nowMs = GIANT_FLYBY_DELAY_MS;
  scrollDeltaDiv72.x = 3.0f;
  for (int i = 0; i < 100; ++i) updateGiantFlyby();
  EXPECT_EQ(giantFlyby.state, 1);
  // Each call adds 3 and takes off 0.5, so 100 calls carry it from 590 to 840, beyond the right
  // edge where it started.
  EXPECT_EQ(giantFlyby.x, 840.0f);
  // At 65636 the low 16 bits of the coordinate would put the picture at 100.
  scrollDeltaDiv72.x = 0.5f;
  giantFlyby = {65636.0f, 100.0f, 1, 0};
  fillScreen(background);
  updateGiantFlyby();
  EXPECT_TRUE(screenIsBackground());
  EXPECT_EQ(giantFlyby.state, 1);
  // The same call with x at 100 does draw, which shows that the empty screen above came from the
  // coordinate alone.
  giantFlyby = {100.0f, 100.0f, 1, 0};
  updateGiantFlyby();
  EXPECT_EQ(rgbAt(101, 101), panelColour(0));
}

}  // namespace
