/*
 * Runs each weather layer's update and draw routines directly and compares positions, states and
 * pixels with worked values. The layers read shared globals: the scroll deltas, the frame phases,
 * the clock and the random generator. The base fixture sets these to known values before each
 * test, and a test then changes just the ones its layer should react to. Picture sheets are
 * swapped for solid colours, one per picture, so that a single pixel names the picture drawn
 * there. Many bounds are tested in pairs, with one value that is just kept and one that is just
 * past.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "field/air_particles.h"
#include "field/dust_and_flyby.h"
#include "field/flower_petals.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"
#include "harness/harness.h"
#include "weather_fixture.h"
#include "player/player_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"

namespace {

// A pixel that still holds this value counts as not drawn on, so no test sheet may use this
// colour.
const uint32_t background = 0x00123456;

// The raw value a fill leaves in the screen's own format.
uint32_t raw(uint32_t value) {
  // A fill stores its value unconverted, so a 2-byte screen keeps only the low 16 bits: 0xff0011ff
  // becomes 0x11ff. The 4-byte case is split off because shifting a 32-bit 1 by 32 is undefined.
  return screenSurface->format->BytesPerPixel == 4 ? value : value & ((1u << (8 * screenSurface->format->BytesPerPixel)) - 1);
}

// Packs a colour as 0xRRGGBB, the form that rgbAt() results are compared with and that
// SheetSwap::put() takes apart again.
uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Each layer follows its own choice of these deltas. With all of them at zero, a test that sets
// one can tell which layer reads it, and what movement remains is the layer's own drift.
void zeroDeltas() {
  PointF* const deltas[] = {&scrollVelocity,   &scrollDeltaDiv72, &scrollDeltaDiv30, &scrollDeltaDiv12,
                            &scrollDelta2Div9, &scrollDeltaFull,  &scrollDeltaDiv15, &scrollDeltaDiv18};
  for (PointF* delta : deltas) *delta = {0.0f, 0.0f};
}

// Sheets of one colour each, put in place of the generated ones for a test and freed after it.
class SheetSwap {
 public:
  // Remembers the address of the handle and not the surface, so the destructor can clear the
  // global itself. The handle must therefore outlive this object, as the image globals do.
  void put(SDL_Surface*& handle, int width, int height, uint32_t colour) {
    replaceSheet(handle, makeSolidSheet(width, height, uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)));
    handles_.push_back(&handle);
  }
  ~SheetSwap() {
    for (SDL_Surface** handle : handles_) replaceSheet(*handle, nullptr);
  }

 private:
  std::vector<SDL_Surface**> handles_;
};

class WeatherLayers : public ::testing::Test {
 protected:
  // The harness has to be up before the screen can be filled. The fixed seed makes the random
  // placements repeat from run to run. The flyby is cleared separately because
  // resetLayersToProgramStart() leaves it out.
  void SetUp() override {
    harnessStart();
    gameSrand(12345);
    zeroDeltas();
    resetLayersToProgramStart();
    giantFlyby = {};
    frameParity = framePhase3 = framePhase4 = 0;
    // With the ripple stamps at 0, a clock of 1000 is already past the 300 ms gap, so the first
    // rain call may start ripples.
    nowMs = 1000;
    fillScreen(background);
  }
  void TearDown() override {
    // The sheets go before the harness stops, while the surfaces and handles are still in use by
    // it.
    sheets_.reset();
    harnessStop();
  }
  // Made on first use, so a test that swaps no sheet has nothing to put back.
  SheetSwap& sheets() {
    if (!sheets_) sheets_.reset(new SheetSwap);
    return *sheets_;
  }
  // Looks at the whole screen and stops at the first changed pixel, so even a single stray dot
  // fails the test.
  bool screenIsBackground() {
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (pixelAt(x, y) != background) return false;
    return true;
  }

 private:
  std::unique_ptr<SheetSwap> sheets_;
};

// ---- dust specks ----

const uint32_t speckPixels[5] = {0xff00ffffu, 0xff00ddffu, 0xff00bbffu, 0xff0099ffu, 0xff0077ffu};
// Three specks share a group: 0 to 2 are group 0, 9 to 11 are group 3, and 12 upward are group 4.
// The group selects the entry in speckPixels.
int speckGroup(int index) { return index < 3 ? 0 : index < 6 ? 1 : index < 9 ? 2 : index < 12 ? 3 : 4; }

TEST_F(WeatherLayers, SpecksArePlacedInTheFirstCallAndDrawnFromTheSecond) {
  // An empty slot is only placed in this call; drawing it at once would break the blank screen
  // expected next.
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
      // Only group 0 skips a frame, the one with parity 1; the other groups are drawn on both.
      uint32_t expected = parity == 1 && i < 3 ? background : raw(speckPixels[speckGroup(i)]);
      // The deltas are zero, so a speck still lies where it was drawn when its pixel is read here.
      EXPECT_EQ(pixelAt(speck.x, speck.y), expected) << "speck " << i << " parity " << parity;
      EXPECT_EQ(speck.width, 1);  // the fill's clipping leaves the speck's own rectangle alone
    }
  }
}

// The sum is cut to a whole number: 100 + 0.7 stays 100, while 100 - 0.7 = 99.3 becomes 99. Groups
// scale the deltas differently: 0.5 already moves speck 6 by a full pixel, and -0.75 takes speck
// 12 to 98, where the plain sum 99.25 would give 99. A speck that ends on 600 stays in use, but
// one that ends on 601 or on 0 is freed.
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
    updateDustSpecks();  // places all
    zeroDeltas();
    c.delta->x = c.value;
    dustSpecks[c.index].x = int16_t(c.startX);
    dustSpecks[c.index].y = 200;
    updateDustSpecks();
    EXPECT_EQ(dustSpecks[c.index].x, c.expectedX) << "speck " << c.index << " value " << c.value;
    EXPECT_EQ(dustSpecks[c.index].y, 200);
    EXPECT_EQ(dustSpecks[c.index].state, c.expectedState) << "speck " << c.index << " at " << c.startX;
    // Frees all specks, so that the next case's first call places them afresh and a freed or moved
    // one does not carry over.
    for (DustSpeck& speck : dustSpecks) speck = {};
  }
}

// ---- giant flyby ----

class GiantFlybyTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface** panels[8] = {&imgExA1A1, &imgExA1A2, &imgExA1A3, &imgExA1A4,
                               &imgExA1B1, &imgExA1B2, &imgExA1B3, &imgExA1B4};
    // Panels 0 to 3 form the upper row and 4 to 7 the lower. Green rises by 20 per panel, so panel
    // 5, the second of the lower row, is (200, 100, 40).
    for (int i = 0; i < 8; ++i) sheets().put(*panels[i], 150, 150, rgb(200, 20 * i, 40));
  }
  uint32_t panelColour(int i) { return rgb(200, 20 * i, 40); }
};

TEST_F(GiantFlybyTest, StartsOnTheFirstFrameAndAppearsAfterFifteenMinutes) {
  nowMs = 5000;
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.state, 1);
  // The first call only notes the clock; the delay is counted from this stamp and not from zero.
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
    // One move was made above and this loop makes 2799, so 2800 half pixels take x from 600 to
    // -800. At frame 600 there have been 601 moves, which gives 600 - 300.5 = 299.5.
    updateGiantFlyby();
    if (frame == 600) {
      EXPECT_EQ(giantFlyby.x, 299.5f);
      EXPECT_EQ(rgbAt(301, 152), panelColour(0));
      // 150 pixels right of and below the first sample, so it falls in the second column of the
      // lower row.
      EXPECT_EQ(rgbAt(451, 302), panelColour(5));
    }
  }
  EXPECT_EQ(giantFlyby.x, -800.0f);
  EXPECT_EQ(giantFlyby.state, 1);
  // Exactly -800 is still in flight; it takes one more call to finish it.
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.state, 2);
  // The x left by the finishing call is read and not assumed; what matters is that later calls no
  // longer change it.
  float x = giantFlyby.x;
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.x, x);  // finished until the next mission
}

TEST_F(GiantFlybyTest, TheClockDifferenceIsUnsigned) {
  // This start lies 4096 ms before the clock wraps, so the later time is 895904, a smaller number
  // than the start. Only an unsigned difference gives 900000 here; a signed or direct comparison
  // would keep the flyby waiting.
  nowMs = 0xfffff000u;
  updateGiantFlyby();
  nowMs = 0xfffff000u + 900000u;  // past the wrap of the 32-bit clock
  updateGiantFlyby();
  EXPECT_EQ(giantFlyby.x, 599.5f);
}

// y folds only when it passes a limit: 375.5 goes to -300 and -300.5 to 375, while 375 and -300
// themselves stay. The two axes follow different deltas, y scrollDeltaDiv30 and x
// scrollDeltaDiv72, so x is 100 - 0.5 + 0.25 = 99.75 in each case.
TEST_F(GiantFlybyTest, FollowsTheFarLayerAndFoldsVertically) {
  struct Case {
    float startY, deltaY, expectedY;
  } cases[] = {{375.0f, 0.5f, -300.0f}, {375.0f, 0.0f, 375.0f}, {-300.0f, -0.5f, 375.0f}, {-300.0f, 0.0f, -300.0f}};
  for (const Case& c : cases) {
    giantFlyby = {100.0f, c.startY, 1, 0};
    // The start stamp is 0 in the state set above, so this clock value is the first at which the
    // flyby moves.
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
  // Each call adds 3.0 - 0.5, so 100 calls carry x from 590 to 840, well past the right edge,
  // without a fold.
  EXPECT_EQ(giantFlyby.x, 840.0f);
  // At 65636 the low 16 bits of the coordinate would put the picture at 100.
  scrollDeltaDiv72.x = 0.5f;
  // The scroll of 0.5 cancels the drift, so x stays at 65636, which is 65536 + 100. A coordinate
  // cut to 16 bits would therefore show the picture on screen.
  giantFlyby = {65636.0f, 100.0f, 1, 0};
  fillScreen(background);
  updateGiantFlyby();
  EXPECT_TRUE(screenIsBackground());
  EXPECT_EQ(giantFlyby.state, 1);
  // The same call at a plain 100 does draw, which proves that the blank screen above came from the
  // range check and not from the set-up.
  giantFlyby = {100.0f, 100.0f, 1, 0};
  updateGiantFlyby();
  EXPECT_EQ(rgbAt(101, 101), panelColour(0));
}

// ---- sea overlay ----

class SeaOverlayTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface** panels[32] = {&imgSeaA1, &imgSeaA2, &imgSeaA3, &imgSeaA4, &imgSeaB1, &imgSeaB2, &imgSeaB3, &imgSeaB4,
                                &imgSeaC1, &imgSeaC2, &imgSeaC3, &imgSeaC4, &imgSeaD1, &imgSeaD2, &imgSeaD3, &imgSeaD4,
                                &imgSeaE1, &imgSeaE2, &imgSeaE3, &imgSeaE4, &imgSeaF1, &imgSeaF2, &imgSeaF3, &imgSeaF4,
                                &imgSeaG1, &imgSeaG2, &imgSeaG3, &imgSeaG4, &imgSeaH1, &imgSeaH2, &imgSeaH3, &imgSeaH4};
    // Eight rows of four panels, 624 by 192 each, make a picture of 2496 by 1536. Those sizes
    // return in the fold limits tested below.
    for (int i = 0; i < 32; ++i) sheets().put(*panels[i], 624, 192, panelColour(i / 4, i % 4));
  }
  static uint32_t panelColour(int row, int column) { return rgb(10 + 20 * row, 30 + 40 * column, 7); }
};

// Screen point (10, 10) shows picture point (10 - x, 10 - y). For drawSea at (-624, -192) that is
// (634, 202), which lies in column 1 and row 1. A quarter counts from its own corner, so the
// bottom ones start at row 4 and the right ones at column 2.
TEST_F(SeaOverlayTest, PanelsLieAtTheirOffsetsInThePictureAndInEachQuarter) {
  struct Case {
    void (*draw)(float, float);
    float x, y;
    int row, column;  // of the panel expected at screen (10, 10)
  } cases[] = {
      {drawSea, 0, 0, 0, 0},               {drawSea, -624, -192, 1, 1},        {drawSea, -1872.5f, -1344, 7, 3},
      {drawSeaTopLeft, -624, -576, 3, 1},   {drawSeaBottomLeft, 0, 0, 4, 0},    {drawSeaBottomLeft, -624, -576, 7, 1},
      {drawSeaTopRight, 0, -192, 1, 2},     {drawSeaBottomRight, -624, 0, 4, 3},
  };
  for (const Case& c : cases) {
    fillScreen(background);
    c.draw(c.x, c.y);
    EXPECT_EQ(rgbAt(10, 10), panelColour(c.row, c.column)) << c.x << ", " << c.y;
  }
  // A quarter ends after two panels across and four down.
  fillScreen(background);
  // A quarter is 1248 by 768, so at this place it ends at screen (8, 8): (5, 5) is still its last
  // panel and (9, 9) is outside.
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
    // Each call drifts by (-0.5, 0.25), drawn or not. After phase 1 the overlay is at (-101,
    // -99.5).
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
  // The drift is added before the test, so 600 + 0.75 - 0.5 = 600.25 folds, while 374.75 + 0.25 =
  // 375 lies on the limit and stays. A fold puts the coordinate exactly on the opposite limit, and
  // the excess of 0.25 is dropped.
  for (const Case& c : cases) {
    seaOverlayPosition = c.start;
    scrollDeltaDiv30 = c.delta;
    updateSeaOverlay();
    EXPECT_EQ(seaOverlayPosition.x, c.expected.x) << c.start.x << ", " << c.start.y;
    EXPECT_EQ(seaOverlayPosition.y, c.expected.y) << c.start.x << ", " << c.start.y;
  }
}

// The quarters fold by the size of the whole picture: 600 - 2496 = -1896 and 375 - 1536 = -1161.
// So 600.75 - 0.5 = 600.25 goes to -1896. As with the whole picture, a fold in x leaves y untested
// in that call, which is why -2000 only drifts to -1999.75.
TEST_F(SeaOverlayTest, QuartersFoldByOnePeriodAndDrawOnlyWhileInView) {
  struct Case {
    PointF start, expected;
  } cases[] = {
      {{600.75f, 0.0f}, {-1896.0f, 0.25f}},   {{-1895.75f, 0.0f}, {600.0f, 0.25f}},
      {{0.0f, 374.875f}, {-0.5f, -1161.0f}},  {{0.0f, -1161.5f}, {-0.5f, 375.0f}},
      {{700.0f, -2000.0f}, {-1896.0f, -1999.75f}},  // y waits for the next frame
  };
  for (const Case& c : cases) {
    for (PointF& quarter : seaQuarterPositions) quarter = c.start;
    updateSeaOverlayQuarters();
    for (const PointF& quarter : seaQuarterPositions) {
      EXPECT_EQ(quarter.x, c.expected.x) << c.start.x << ", " << c.start.y;
      EXPECT_EQ(quarter.y, c.expected.y) << c.start.x << ", " << c.start.y;
    }
  }
  // The start arrangement after one drift: each quarter's top-left panel where it should be.
  resetLayersToProgramStart();
  giantFlyby = {};
  scrollDeltaDiv30 = {0.5f, -0.25f};  // cancels the drift
  seaQuarterPositions[SEA_TOP_LEFT] = {0.0f, 0.0f};
  seaQuarterPositions[SEA_BOTTOM_LEFT] = {0.0f, -768.0f};
  seaQuarterPositions[SEA_TOP_RIGHT] = {-1248.0f, 0.0f};
  seaQuarterPositions[SEA_BOTTOM_RIGHT] = {-1248.0f, -768.0f};
  fillScreen(background);
  updateSeaOverlayQuarters();
  // In this arrangement the other three quarters end at the screen's left or top edge, so only the
  // top-left one can be seen.
  EXPECT_EQ(rgbAt(10, 10), panelColour(0, 0));
  // Drawn while x < 600 and y < 375; the last drawn, bottom right, lies on top.
  struct View {
    PointF at;
    bool drawn;
    int x, y;
  } views[] = {{{599.0f, 0.0f}, true, 599, 10}, {{600.0f, 0.0f}, false, 599, 10},
               {{0.0f, 374.0f}, true, 10, 374}, {{0.0f, 375.0f}, false, 10, 374}};
  for (const View& v : views) {
    // All four quarters are put on the same spot. The last one drawn covers the rest, so its first
    // panel, row 4 and column 2, is the one expected. The scroll set above still cancels the
    // drift, so the quarters are drawn exactly at the limit under test.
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

// ---- rain ----

class RainTest : public WeatherLayers {
 protected:
  // Each rain picture is a strip of five 190-pixel cells. Red tells the cell and green the pool,
  // so cell 2 of the second pool is (120, 150, 9). The strips have several colours, which
  // SheetSwap cannot make, so this fixture sets and clears the two handles itself.
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface* sheets[2];
    for (int pool = 0; pool < 2; ++pool) {
      sheets[pool] = makeSolidSheet(950, 190, 0, 0, 0);
      for (int cell = 0; cell < 5; ++cell) {
        SDL_Rect r = {Sint16(190 * cell), 0, 190, 190};
        SDL_FillRect(sheets[pool], &r, SDL_MapRGBA(sheets[pool]->format, uint8_t(40 + 40 * cell), uint8_t(100 + 50 * pool), 9, 255));
      }
    }
    replaceSheet(imgRainA, sheets[0]);
    replaceSheet(imgRainB, sheets[1]);
  }
  void TearDown() override {
    // Cleared before the base tear-down, because that one stops the harness.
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

TEST_F(RainTest, EachPoolStartsAtMostOneRippleEvery300Ms) {
  updateRainRipples();
  // A ripple started in this call is not yet drawn; it first shows in the next.
  EXPECT_TRUE(screenIsBackground());
  for (RainRipple* pool : {rainRipplesA, rainRipplesB}) {
    EXPECT_EQ(pool[0].state, 1);
    EXPECT_EQ(pool[0].frame, 0);
    // The ranges are the screen's 600 by 375 moved back by 95, half a cell, so the middle of a
    // ripple falls on the screen.
    EXPECT_TRUE(pool[0].x >= -95 && pool[0].x < 505 && pool[0].y >= -95 && pool[0].y < 280);
    EXPECT_EQ(pool[1].state, 0);
  }
  EXPECT_EQ(lastRippleStartMsA, 1000u);
  EXPECT_EQ(lastRippleStartMsB, 1000u);
  // 1300 - 1000 is exactly 300 and starts nothing; the gap must be exceeded, which 1301 does.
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

// A cell lasts two frames and the last one three, which makes eleven shown frames, 0 to 10. The
// twelfth call finds frame 11, draws nothing and frees the slot.
TEST_F(RainTest, ARippleShowsElevenFramesAndIsFreedInTheTwelfthCall) {
  const int expectedCells[11] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
  lastRippleStartMsA = lastRippleStartMsB = nowMs;  // no new starts
  rainRipplesA[0] = {1, 100, 50, 0};
  // Another slot in the other pool shows that ripples age on their own, whatever their index.
  rainRipplesB[4] = {1, 300, 150, 0};
  for (int call = 0; call < 11; ++call) {
    fillScreen(background);
    updateRainRipples();
    EXPECT_EQ(cellAt(101, 51, 0), expectedCells[call]) << "call " << call;
    // The last pixel of the 190-pixel cell: 300 + 189 and 150 + 189.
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

TEST_F(RainTest, RipplesSlideWithTheTerrainTruncatedTowardZero) {
  struct Case {
    int start;
    float delta;
    int expected;
  } cases[] = {{100, 0.7f, 100}, {100, -0.7f, 99}, {-50, 0.7f, -49}, {-50, -0.7f, -50}, {10, 2.5f, 12}};
  lastRippleStartMsA = lastRippleStartMsB = nowMs;
  for (const Case& c : cases) {
    rainRipplesA[2] = {1, c.start, c.start, 3};
    scrollDeltaDiv30 = {c.delta, c.delta};
    updateRainRipples();
    EXPECT_EQ(rainRipplesA[2].x, c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(rainRipplesA[2].y, c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(rainRipplesA[2].frame, 4);
  }
}

// The cell is half the frame number, held at 4 for frame 10; 11 and -1 are outside and draw
// nothing. The place is cut as well, so 200.9 draws from 200 and the picture ends before 390.
TEST_F(RainTest, RippleFramesPickTheirCellsAndOthersDrawNothing) {
  struct Case {
    int frame, cell;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 2}, {7, 3}, {8, 4}, {9, 4}, {10, 4}, {11, -1}, {-1, -1}};
  for (const Case& c : cases) {
    fillScreen(background);
    drawRainA(c.frame, 200.9f, 100.0f);
    EXPECT_EQ(cellAt(200, 100, 0), c.cell) << c.frame;
    EXPECT_EQ(cellAt(390, 100, 0), -1);
    fillScreen(background);
    drawRainB(c.frame, 0.0f, 0.0f);
    EXPECT_EQ(cellAt(189, 189, 1), c.cell) << c.frame;
  }
}

TEST_F(RainTest, TwoStreaksAreFlashedAtRandomPoints) {
  // The test draws the same four numbers that the routine will, in the order x1, y1, x2, y2, and
  // then seeds again. A change in the order or the number of draws in drawRainStreaks() breaks
  // this test.
  gameSrand(777);
  int x1 = gameRand() % 600, y1 = gameRand() % 375, x2 = gameRand() % 600, y2 = gameRand() % 375;
  gameSrand(777);
  drawRainStreaks();
  const uint32_t streak = raw(0xff0011ffu);
  EXPECT_EQ(pixelAt(x1, y1), streak);
  // A streak is one pixel wide and 72 high, so offset 71 is its last pixel. The conditions skip
  // points below the screen and columns where the second streak may lie.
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

// ---- sky layers ----

class SkyTest : public WeatherLayers {
 protected:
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

// Each sample falls in a different piece. The two background samples lie right of the upper pair
// and above the lower pair, so a piece that is moved or too large shows up there.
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
  // Each call moves the group by (4.5, -3): from (0, 375), 625 calls lead to (2812.5, -1500). That
  // y is still kept, and the next call passes it and restarts the group at 750.
  for (int call = 0; call < 625; ++call) updateSkyAGroup();
  EXPECT_EQ(skyAPosition.y, -1500.0f);
  EXPECT_EQ(skyAPosition.x, 2812.5f);
  updateSkyAGroup();
  EXPECT_EQ(skyAPosition.y, 750.0f);
  const float fromBelow[5] = {-750.0f, -600.0f, 0.0f, 900.0f, 750.0f};
  // The restart x is random, so the test accepts any of the five places and nothing else.
  EXPECT_NE(std::find(fromBelow, fromBelow + 5, skyAPosition.x), fromBelow + 5);
  // Carried down by the world it leaves through the bottom and restarts above.
  struct Case {
    float startY;
    float expectedY;
  } cases[] = {{1128.5f, -750.0f}, {1128.0f, 1125.0f}};
  // The climb of 3 comes before the test: 1128.5 ends at 1125.5 and restarts above, while 1128
  // ends on 1125 and stays.
  for (const Case& c : cases) {
    skyAPosition = {0.0f, c.startY};
    updateSkyAGroup();
    EXPECT_EQ(skyAPosition.y, c.expectedY) << c.startY;
  }
  const float fromAbove[5] = {-750.0f, -900.0f, 0.0f, 600.0f, 750.0f};
  // Twenty restarts, because a single random pick could hide a wrong entry. The two lists differ,
  // with -900 and 600 here against -600 and 900 from below.
  for (int i = 0; i < 20; ++i) {
    skyAPosition = {0.0f, 1200.0f};
    updateSkyAGroup();
    EXPECT_NE(std::find(fromAbove, fromAbove + 5, skyAPosition.x), fromAbove + 5);
  }
  // The group follows the weather layer of the world.
  skyAPosition = {0.0f, 0.0f};
  scrollDelta2Div9 = {-1.5f, 2.0f};
  updateSkyAGroup();
  // The drift and the scroll add up: 4.5 - 1.5 = 3 and -3 + 2 = -1.
  EXPECT_EQ(skyAPosition.x, 3.0f);
  EXPECT_EQ(skyAPosition.y, -1.0f);
}

TEST_F(SkyTest, TheBLayersSlideAtTheirOwnStepsAndReset) {
  scrollDelta2Div9 = scrollDeltaDiv12 = scrollDeltaFull = {5.0f, 5.0f};  // not followed
  skyB1Position = {600.0f, 375.0f};
  // The step is (-1.5, -1). From (600, 375), y reaches -400 after 775 calls while x is only at
  // -562.5, so it is the y limit that causes this reset, and it puts both coordinates back to 0.
  for (int call = 0; call < 775; ++call) updateSkyB1Layer();
  EXPECT_EQ(skyB1Position.y, -400.0f);
  updateSkyB1Layer();
  EXPECT_EQ(skyB1Position.x, 0.0f);
  EXPECT_EQ(skyB1Position.y, 0.0f);
  // From (0, 0) both coordinates arrive at their limits, -600 and -400, after 400 calls. They are
  // kept there for that call and reset by the next.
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

// The first and third layers are drawn when the parity is 0, the second when the phase of three is
// not 0. Six frames cover each pairing of the two counters once.
TEST_F(SkyTest, TheBLayersDrawFourCopiesOnTheirFrames) {
  struct Case {
    void (*draw)(float, float);
    uint32_t colour;
    int offsets[4][2];
    bool drawnOn[6];  // frames 0..5, parity = frame % 2, phase 3 = frame % 3
  } cases[] = {
      {drawSkyB1, rgb(50, 0, 200), {{0, 0}, {300, 100}, {600, 400}, {900, 500}}, {true, false, true, false, true, false}},
      {drawSkyB2, rgb(60, 0, 200), {{0, 0}, {300, 100}, {600, 400}, {900, 500}}, {false, true, true, false, true, true}},
      {drawSkyB3, rgb(70, 0, 200), {{0, 100}, {300, 0}, {600, 500}, {900, 400}}, {true, false, true, false, true, false}},
  };
  for (const Case& c : cases)
    for (int frame = 0; frame < 6; ++frame) {
      frameParity = frame % 2;
      framePhase3 = frame % 3;
      fillScreen(background);
      c.draw(-550.0f, -350.0f);
      int seen = 0;
      for (int copy = 0; copy < 4; ++copy) {
        int x = c.offsets[copy][0] - 550 + 10, y = c.offsets[copy][1] - 350 + 10;
        // At (-550, -350) the first two copies are off screen. The third and fourth have their
        // sample points at x 60 and 360, so exactly two are checked on each frame.
        if (x < 0 || y < 0 || x >= 600 || y >= 375) continue;
        ++seen;
        EXPECT_EQ(rgbAt(x, y) == c.colour, c.drawnOn[frame]) << "frame " << frame << " copy " << copy;
      }
      EXPECT_EQ(seen, 2);
    }
}

// ---- flower petals ----

class PetalTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    SDL_Surface** handles[3][3][3] = {
        {{&imgHanaAa0, &imgHanaAa1, &imgHanaAa2}, {&imgHanaAb0, &imgHanaAb1, &imgHanaAb2}, {&imgHanaAc0, &imgHanaAc1, &imgHanaAc2}},
        {{&imgHanaBa0, &imgHanaBa1, &imgHanaBa2}, {&imgHanaBb0, &imgHanaBb1, &imgHanaBb2}, {&imgHanaBc0, &imgHanaBc1, &imgHanaBc2}},
        {{&imgHanaCa0, &imgHanaCa1, &imgHanaCa2}, {&imgHanaCb0, &imgHanaCb1, &imgHanaCb2}, {&imgHanaCc0, &imgHanaCc1, &imgHanaCc2}}};
    for (int set = 0; set < 3; ++set)
      for (int kind = 0; kind < 3; ++kind)
        for (int size = 0; size < 3; ++size) sheets().put(*handles[set][kind][size], 50, 50, colour(set, kind, size));
  }
  static uint32_t colour(int set, int kind, int size) { return rgb(100 + 50 * set, 60 + 60 * kind, 30 + 80 * size); }
};

// The other petals are parked in mid-screen so that they do not disturb the one under test. It
// drifts by (-2, -1) a call. The bound is tested before the move: at -60 it still moves to -62,
// and the fifth call finds -62, past the bound, and frees it where it is.
TEST_F(PetalTest, APetalBornAtTheLeftEdgeLeavesAfterFiveCalls) {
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
  updateFlowerPetals();
  EXPECT_EQ(petalPools[0].state[0], 0);
  EXPECT_EQ(petalPools[0].x[0], -62.0f);  // freed without a move
  updateFlowerPetals();
  EXPECT_EQ(petalPools[0].state[0], 1);  // respawned at an edge
}

TEST_F(PetalTest, ThePoolsMoveByTheirDepthFractionAndWind) {
  scrollDelta2Div9 = {4.0f, 8.0f};
  scrollDeltaDiv12 = {2.0f, 4.0f};
  scrollDeltaDiv30 = {1.0f, 2.0f};
  struct Case {
    int pool, index;
    float dx, dy;
  } cases[] = {
      {0, 0, 6.0f - 2.0f, 12.0f - 1.0f},  {0, 3, 4.0f - 2.0f, 8.0f - 1.0f},    {0, 17, 2.0f - 2.0f, 4.0f - 1.0f},
      {1, 2, 2.0f - 2.25f, 4.0f - 1.25f}, {1, 8, 2.0f - 2.25f, 4.0f - 1.25f},  {1, 9, 1.0f - 2.25f, 2.0f - 1.25f},
      {2, 1, 5.0f - 2.0f, 10.0f - 1.0f},  {2, 4, 2.0f - 2.5f, 4.0f - 1.5f},    {2, 16, 2.0f - 2.5f, 4.0f - 1.5f},
      {3, 0, 2.0f - 2.75f, 4.0f - 1.75f}, {3, 5, 2.0f - 2.75f, 4.0f - 1.75f},  {3, 12, 1.0f - 2.75f, 2.0f - 1.75f},
  };
  for (const Case& c : cases) {
    PetalPool& pool = petalPools[c.pool];
    pool.state[c.index] = 1;
    pool.x[c.index] = 300.0f;
    pool.y[c.index] = 200.0f;
    updateFlowerPetals();
    EXPECT_EQ(pool.x[c.index], 300.0f + c.dx) << "pool " << c.pool + 1 << " index " << c.index;
    EXPECT_EQ(pool.y[c.index], 200.0f + c.dy) << "pool " << c.pool + 1 << " index " << c.index;
  }
}

// The bound itself is still inside: 660 and 435 stay, and half a pixel more frees the petal. The
// place given is the one tested, since the test comes before the move.
TEST_F(PetalTest, FreeBoundsLieSixtyPixelsOutsideTheScreen) {
  struct Case {
    float x, y;
    int state;
  } cases[] = {{660.0f, 100.0f, 1}, {660.5f, 100.0f, 0}, {-60.0f, 100.0f, 1}, {-60.5f, 100.0f, 0},
               {300.0f, 435.0f, 1}, {300.0f, 435.5f, 0}, {300.0f, -60.0f, 1}, {300.0f, -60.5f, 0}};
  for (const Case& c : cases) {
    petalPools[3].state[9] = 1;
    petalPools[3].x[9] = c.x;
    petalPools[3].y[9] = c.y;
    updateFlowerPetals();
    EXPECT_EQ(petalPools[3].state[9], c.state) << c.x << ", " << c.y;
  }
}

TEST_F(PetalTest, EveryPetalIsDrawnOnItsPoolsFramesWithItsKindAndSize) {
  const int set[4] = {0, 1, 2, 2};
  const int squares[3] = {42, 32, 21};
  // The index alone decides how a petal looks: 0 to 2 are the large ones, 3 to 8 the middle and 9
  // to 17 the small, with the three kinds in equal runs within each size. Index 7 is thus kind 2
  // in size 1.
  const int kindOf[18] = {0, 1, 2, 0, 0, 1, 1, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2};
  const int sizeOf[18] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  // The first pool is drawn on parity 0, the second on parity 1, the third on phase 0 of three and
  // the fourth on phase 0 of four. The counters are set by hand, so a row need not be a
  // combination that occurs in play.
  struct Frames {
    int parity, phase3, phase4;
    bool drawn[4];
  } frames[] = {{0, 0, 0, {true, false, true, true}}, {1, 1, 1, {false, true, false, false}},
                {0, 2, 3, {true, false, false, false}}, {1, 0, 2, {false, true, true, false}}};
  for (const Frames& f : frames)
    for (int pool = 0; pool < 4; ++pool) {
      frameParity = f.parity;
      framePhase3 = f.phase3;
      framePhase4 = f.phase4;
      // Empty pools only respawn their petals outside the screen in this call, so nothing but the
      // pool under test can leave a pixel.
      for (PetalPool& other : petalPools) other = {};
      for (int i = 0; i < PETALS_PER_POOL; ++i) {
        petalPools[pool].state[i] = 1;
        // A grid of six by three, spaced 100 by 120, keeps the largest petal, 42 pixels, clear of
        // its neighbours.
        petalPools[pool].x[i] = float(100 * (i % 6) + 10);
        petalPools[pool].y[i] = float(120 * (i / 6) + 10);
      }
      fillScreen(background);
      updateFlowerPetals();
      for (int i = 0; i < PETALS_PER_POOL; ++i) {
        // Read after the update, because a petal is drawn where its move has taken it.
        int x = int(petalPools[pool].x[i]), y = int(petalPools[pool].y[i]);
        int square = squares[sizeOf[i]];
        if (f.drawn[pool]) {
          EXPECT_EQ(rgbAt(x, y), colour(set[pool], kindOf[i], sizeOf[i])) << "pool " << pool + 1 << " index " << i;
        }
        EXPECT_EQ(pixelAt(x + square - 1, y + square - 1) != background, f.drawn[pool]) << "pool " << pool + 1 << " index " << i;
        // One pixel past the square must stay blank, which catches a petal drawn at the full size
        // of its sheet.
        EXPECT_EQ(pixelAt(x + square, y + square - 1), background) << "pool " << pool + 1 << " index " << i;
      }
    }
}

// The kinds run from 'a' to 'c' and the sizes from 0 to 2; 'd' and the backquote are the
// characters just after and just before the valid kinds.
TEST_F(PetalTest, OtherKindsAndSizesDrawNothing) {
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
      // Petals enter 54 pixels outside, at -54, 654 or 429. That is inside the free bound of 60,
      // so a new petal is not freed at once, and far enough out for the largest square to be
      // unseen.
      bool onSide = (x == -54.0f || x == 654.0f) && y >= 0.0f && y < 375.0f && y == std::floor(y);
      bool onTopOrBottom = (y == -54.0f || y == 429.0f) && x >= 0.0f && x < 600.0f && x == std::floor(x);
      EXPECT_TRUE(onSide || onTopOrBottom) << x << ", " << y;
    }
}

// ---- air, storm and snow particles ----

class AirTest : public WeatherLayers {
 protected:
  void SetUp() override {
    WeatherLayers::SetUp();
    for (int set = 0; set < 8; ++set)
      for (int frame = 0; frame < 8; ++frame) sheets().put(imgAir[set][frame], 6, 6, colour(set, frame));
  }
  static uint32_t colour(int set, int frame) { return rgb(20 + 25 * set, 20 + 25 * frame, 222); }
};

const int airMargins[6] = {96, 72, 60, 48, 36, 24};
// For each pool, how far outside the screen a particle may go before it is freed. Each value is
// larger than the margin above, so a particle that enters at its margin can live.
const int airBounds[6] = {102, 84, 72, 60, 48, 36};

// Numbers the six pools in one row: 0 to 2 are the air pools and 3 to 5 the storm pools, matching
// the two tables above.
AirParticle& airSlot(int pool, int slot) {
  return pool < 3 ? airParticlePools.air[pool][slot] : airParticlePools.storm[pool - 3][slot];
}

// The place along an edge runs from -2m up to but not including the screen size less m. With m =
// 96, the x along the top is -192 to 503.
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
      // In the air pools the picture is fixed by the slot and not drawn at random.
      EXPECT_EQ(p.frame, slot);
      EXPECT_TRUE(onEdge(p, airMargins[pool])) << "pool " << pool << " slot " << slot << " at " << p.x << ", " << p.y;
    }
  // Some edge places lie past the free bound and are placed again; let them settle.
  for (int i = 0; i < 50; ++i) updateAirParticles();
  // Put in view by hand, since the entered particles stand outside the screen and would leave
  // nothing to see.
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

// The bound is tested after the move, in the same call. In pool 0 it is 600 + 102 = 702: 500 + 202
// stays and 500 + 202.5 is freed. On the left of pool 1 it is -84, and at the bottom of pool 2 it
// is 375 + 72 = 447.
TEST_F(AirTest, AirMovesWithTheFullScrollAndIsFreedPastItsBound) {
  updateAirParticles();
  struct Case {
    int pool;
    PointF start, delta;
    int state;
  } cases[] = {
      {0, {500.0f, 100.0f}, {202.5f, 0.0f}, 0}, {0, {500.0f, 100.0f}, {202.0f, 0.0f}, 1},
      {1, {100.0f, 100.0f}, {-184.5f, 0.0f}, 0}, {1, {100.0f, 100.0f}, {-184.0f, 0.0f}, 1},
      {2, {100.0f, 300.0f}, {0.0f, 147.5f}, 0},  {2, {100.0f, 300.0f}, {0.0f, 147.0f}, 1},
  };
  for (const Case& c : cases) {
    for (auto& pool : airParticlePools.air)
      for (AirParticle& other : pool) other = {-50.0f, -50.0f, 1, 0};
    AirParticle& p = airParticlePools.air[c.pool][3];
    p = {c.start.x, c.start.y, 1, 3};
    scrollDeltaFull = c.delta;
    fillScreen(background);
    updateAirParticles();
    EXPECT_EQ(rgbAt(int(c.start.x) + 1, int(c.start.y) + 1), colour(c.pool, 3)) << "drawn before its move";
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
  const float factors[3] = {1.2f, 1.4f, 1.6f};
  for (int pool = 3; pool < 6; ++pool) {
    AirParticle& p = airSlot(pool, 7);
    p = {300.0f, 200.0f, 1, 6};
    fillScreen(background);
    updateStormParticles();
    // The pixel is read near the old place, (300, 200), although p has already moved on by the
    // time of the checks below.
    EXPECT_EQ(rgbAt(301, 201), colour(pool, 6));
    // The three pools move 1.2, 1.4 and 1.6 times the scroll, so a scroll of 5 takes the first to
    // 306 and the last to 308.
    EXPECT_EQ(p.x, 300.0f + factors[pool - 3] * 5.0f);
    EXPECT_EQ(p.y, 200.0f + factors[pool - 3] * -2.5f);
  }
  // Freed past its own bound.
  scrollDelta2Div9 = {0.0f, 0.0f};
  for (int pool = 3; pool < 6; ++pool) {
    AirParticle& p = airSlot(pool, 2);
    // With the scroll at zero the particle stays half a pixel past its bound, for pool 3 at 660.5,
    // and must be freed.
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
      // Pools 2 and 5 enter at the edges even on the first snow frame; the other four are spread
      // over the whole area.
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
      // The sway is a whole number from 2 to 6 times the pool's scale, with either sign: 0.4 to
      // 1.2 in the first pool and 0.25 to 0.75 in the second.
      for (int k = 2; k <= 6; ++k) allowed = allowed || std::fabs(flake.sway) == float(k) * scale;
      EXPECT_TRUE(allowed) << flake.sway;
    }
  }
  fillScreen(background);
  // Moved into view by hand, since flakes enter outside the screen. The pixel at this very place
  // shows that the next call draws the flake before it falls.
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
  // The three deltas differ in both axes, so a pool that follows the wrong one misses its value.
  // Pool 0 goes from (300, 200) to (301.25, 203), and pool 3 moves the other way, to (299.125,
  // 199.5).
  const PointF expected[6] = {{1.25f, 3.0f}, {1.125f, 1.5f}, {1.75f, 2.25f}, {-0.875f, -0.5f}, {-0.75f, 1.0f}, {-0.25f, 0.25f}};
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
  // 0.75 is the x of scrollDeltaDiv12 and 0.25 the flake's own sway, which gives 301. The 2.0
  // below equals the y of scrollDeltaDiv30, and with the fall of 1.5 it gives 103.5.
  EXPECT_EQ(flake.x, 300.0f + (0.75f + 0.25f));
  EXPECT_EQ(flake.y, 100.0f + (2.0f + 1.5f));
}

TEST_F(AirTest, FlakeSwayChangesSignOnEvery61stCall) {
  updateSnowParticles();
  SnowParticle& flake = airParticlePools.snow[0][20];
  flake = {300.0f, 20.0f, 0.4f, 1, 0, 3};
  // The counter reaches 60 with the sign unchanged; the next call turns the sway round and
  // restarts the count.
  for (int call = 1; call <= 60; ++call) updateSnowParticles();
  EXPECT_EQ(flake.swayFrames, 60);
  EXPECT_EQ(flake.sway, 0.4f);
  updateSnowParticles();
  EXPECT_EQ(flake.swayFrames, 0);
  EXPECT_EQ(flake.sway, -0.4f);
  // The fall goes on through the turn: 61 calls lead to 111.5. After 61 more the flake is at 203,
  // still on screen, so it is never freed during the test.
  EXPECT_EQ(flake.y, 20.0f + 61 * 1.5f);
  for (int call = 1; call <= 61; ++call) updateSnowParticles();
  EXPECT_EQ(flake.sway, 0.4f);
}

// The first pool's bound is 24 and the second's 20. The fall comes before the test, so at the
// bottom 397.5 + 1.5 = 399 is the last place kept, and 398 ends at 399.5 and is freed. In the
// second pool 394 ends at 395.5, past 395.
TEST_F(AirTest, FlakesAreFreedOutsideTheirBounds) {
  updateSnowParticles();
  struct Case {
    int pool;
    float x, y;
    int state;
  } cases[] = {{0, 624.0f, 100.0f, 1}, {0, 624.5f, 100.0f, 0}, {0, 300.0f, 397.5f, 1}, {0, 300.0f, 398.0f, 0},
               {1, 620.0f, 100.0f, 1}, {1, 620.5f, 100.0f, 0}, {1, -20.0f, 100.0f, 1}, {1, 300.0f, 394.0f, 0}};
  for (const Case& c : cases) {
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
  // The last valid frame does draw, so the blank screen above is due to the frame numbers 8 and
  // -1.
  drawAirH(7, 10, 10);
  EXPECT_EQ(rgbAt(10, 10), colour(7, 7));
  updateSnowParticles();
  AirParticlePools before = airParticlePools;
  resetAirParticles();
  // The flakes of the first pool must stay where they were; a reset that cleared them would put x
  // back to 0.
  for (int slot = 0; slot < SNOW_POOL_SIZE; ++slot) EXPECT_EQ(airParticlePools.snow[0][slot].x, before.snow[0][slot].x);
}

}  // namespace
