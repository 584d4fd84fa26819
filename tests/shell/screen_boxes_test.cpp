// The screen zones: each variant's edges, probed on the edge and half a pixel either side.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/screen_boxes.h"

namespace {

struct BoxCase {
  const char* name;
  bool (*inside)(float, float);
  float x;
  float y;
  bool expected;
};

const BoxCase BOX_CASES[] = {
    // The large box is strict on all four edges; its two variants let in the edges they name.
    {"large, left edge", insideLargeBox, -72.0f, 0.0f, false},
    {"large, just in at the left", insideLargeBox, -71.5f, 0.0f, true},
    {"large, bottom edge", insideLargeBox, 0.0f, 447.0f, false},
    {"large low edges in, left edge", insideLargeBoxLowEdgesIn, -72.0f, -72.0f, true},
    {"large low edges in, right edge", insideLargeBoxLowEdgesIn, 672.0f, 0.0f, false},
    {"large low edges in, bottom edge", insideLargeBoxLowEdgesIn, 0.0f, 447.0f, false},
    {"large edges in, far corner", insideLargeBoxEdgesIn, 672.0f, 447.0f, true},
    {"large edges in, past the right", insideLargeBoxEdgesIn, 672.5f, 0.0f, false},
    // The small box and its inclusive twin.
    {"small, right edge", insideSmallBox, 624.0f, 0.0f, false},
    {"small, top edge", insideSmallBox, 0.0f, -24.0f, false},
    {"small, just in at the bottom", insideSmallBox, 0.0f, 398.5f, true},
    {"small edges in, near corner", insideSmallBoxEdgesIn, -24.0f, -24.0f, true},
    {"small edges in, past the bottom", insideSmallBoxEdgesIn, 0.0f, 399.5f, false},
    // The UFOs' and pickups' window ends at 599, the screen box at 600.
    {"window, right edge", insideScreenWindow, 599.0f, 375.0f, true},
    {"window, half past the right", insideScreenWindow, 599.5f, 0.0f, false},
    {"screen box, left edge", insideScreenBox, -24.0f, 0.0f, false},
    {"screen box, half short of the right", insideScreenBox, 599.5f, 374.5f, true},
    {"screen box, bottom edge", insideScreenBox, 0.0f, 375.0f, false},
    // The sea's surface kinds: wide on the left and top, the screen's right and bottom.
    {"surface, far left", insideSurfaceBox, -71.5f, -71.5f, true},
    {"surface, right edge", insideSurfaceBox, 600.0f, 0.0f, false},
    // The carriers' box is wider than the large one only across.
    {"wide, past the large left", insideWideBox, -95.5f, 0.0f, true},
    {"wide, left edge", insideWideBox, -96.0f, 0.0f, false},
    {"wide, large top edge", insideWideBox, 0.0f, -72.0f, false},
    // The outer zone in its three styles.
    {"outer, left edge", insideOuterBox, -144.0f, 0.0f, false},
    {"outer low edges in, left edge", insideOuterBoxLowEdgesIn, -144.0f, -144.0f, true},
    {"outer low edges in, bottom edge", insideOuterBoxLowEdgesIn, 0.0f, 519.0f, false},
    {"outer edges in, far corner", insideOuterBoxEdgesIn, 744.0f, 519.0f, true},
    // The YAKKAI bosses' box.
    {"yakkai, far left", insideYakkaiBox, -287.5f, -143.5f, true},
    {"yakkai, right edge", insideYakkaiBox, 888.0f, 0.0f, false},
    {"yakkai, past the outer bottom", insideYakkaiBox, 0.0f, 518.5f, true},
};

TEST(ScreenBoxes, EachVariantKeepsItsOwnEdges) {
  for (const BoxCase& c : BOX_CASES) EXPECT_EQ(c.inside(c.x, c.y), c.expected) << c.name;
}

TEST(ScreenBoxes, NoPositionThatIsNotANumberIsInside) {
  bool (*const boxes[])(float, float) = {
      insideLargeBox,           insideLargeBoxLowEdgesIn, insideLargeBoxEdgesIn, insideSmallBox, insideSmallBoxEdgesIn,
      insideScreenBox,          insideScreenWindow,       insideSurfaceBox,      insideWideBox,  insideOuterBox,
      insideOuterBoxLowEdgesIn, insideOuterBoxEdgesIn,    insideYakkaiBox};
  for (auto inside : boxes) {
    EXPECT_FALSE(inside(std::nanf(""), 0.0f));
    EXPECT_FALSE(inside(0.0f, std::nanf("")));
    EXPECT_TRUE(inside(0.0f, 0.0f));
  }
}

}  // namespace
