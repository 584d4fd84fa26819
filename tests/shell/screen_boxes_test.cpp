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
    // The screen itself: strict for the streaks; the specks keep the right and bottom edges only.
    {"screen, left edge", insideScreen, 0.0f, 10.0f, false},
    {"screen, just in at the top left", insideScreen, 0.5f, 0.5f, true},
    {"screen, right edge", insideScreen, 600.0f, 10.0f, false},
    {"dust, left edge", insideDustBox, 0.0f, 10.0f, false},
    {"dust, top edge", insideDustBox, 10.0f, 0.0f, false},
    {"dust, far corner", insideDustBox, 600.0f, 375.0f, true},
    {"dust, past the right", insideDustBox, 600.5f, 10.0f, false},
    // A spent bullet sparks a little past the screen's left and top only.
    {"spark, left edge", insideBulletSparkBox, -5.0f, 0.0f, false},
    {"spark, just in at the top left", insideBulletSparkBox, -4.5f, -4.5f, true},
    {"spark, bottom edge", insideBulletSparkBox, 0.0f, 375.0f, false},
    // The PSYCHO LASER's targets: half a cell either way of the screen's edges.
    {"psycho laser, just in at the top left", insidePsychoLaserBox, -11.5f, -11.5f, true},
    {"psycho laser, left edge", insidePsychoLaserBox, -12.0f, 0.0f, false},
    {"psycho laser, right edge", insidePsychoLaserBox, 588.0f, 0.0f, false},
    {"psycho laser, just in at the bottom", insidePsychoLaserBox, 0.0f, 362.5f, true},
    // The sea's surface kinds: wide on the left and top, the screen's right and bottom; the sea
    // base and KURAGE come in less far from the top.
    {"surface, far left", insideSurfaceBox, -71.5f, -71.5f, true},
    {"surface, right edge", insideSurfaceBox, 600.0f, 0.0f, false},
    {"sea base, far left", insideKaizyouKichiBox, -71.5f, 0.0f, true},
    {"sea base, top edge", insideKaizyouKichiBox, 0.0f, -24.0f, false},
    {"sea base, just in at the top", insideKaizyouKichiBox, 0.0f, -23.5f, true},
    {"kurage, top edge", insideKurageBox, 0.0f, -48.0f, false},
    {"kurage, just in at the top", insideKurageBox, 0.0f, -47.5f, true},
    {"kurage, right edge", insideKurageBox, 600.0f, 0.0f, false},
    // The carriers' box is wider than the large one only across.
    {"wide, past the large left", insideWideBox, -95.5f, 0.0f, true},
    {"wide, left edge", insideWideBox, -96.0f, 0.0f, false},
    {"wide, large top edge", insideWideBox, 0.0f, -72.0f, false},
    {"appearing, past the wide top", insideAppearingBox, -95.5f, -95.5f, true},
    {"appearing, top edge", insideAppearingBox, 0.0f, -96.0f, false},
    {"appearing, just in at the bottom", insideAppearingBox, 0.0f, 470.5f, true},
    {"appearing, right edge", insideAppearingBox, 696.0f, 0.0f, false},
    {"zyama shiro, past the appearing left", insideZyamaShiroBox, -119.5f, -95.5f, true},
    {"zyama shiro, right edge", insideZyamaShiroBox, 720.0f, 0.0f, false},
    {"zyama shiro, bottom edge", insideZyamaShiroBox, 0.0f, 471.0f, false},
    // The outer zone in its three styles.
    {"outer, left edge", insideOuterBox, -144.0f, 0.0f, false},
    {"outer low edges in, left edge", insideOuterBoxLowEdgesIn, -144.0f, -144.0f, true},
    {"outer low edges in, bottom edge", insideOuterBoxLowEdgesIn, 0.0f, 519.0f, false},
    {"outer edges in, far corner", insideOuterBoxEdgesIn, 744.0f, 519.0f, true},
    // The YAKKAI bosses' box.
    {"yakkai, far left", insideYakkaiBox, -287.5f, -143.5f, true},
    {"yakkai, right edge", insideYakkaiBox, 888.0f, 0.0f, false},
    {"yakkai, past the outer bottom", insideYakkaiBox, 0.0f, 518.5f, true},
    {"yakkai carrier, far corner", insideYakkaiCarrierBox, -341.5f, -243.5f, true},
    {"yakkai carrier, right edge", insideYakkaiCarrierBox, 792.0f, 0.0f, false},
    {"yakkai carrier, bottom edge", insideYakkaiCarrierBox, 0.0f, 620.0f, false},
    // The LASUBOSU's reach.
    {"lasubosu, far corner", insideLasubosuBox, -479.5f, -479.5f, true},
    {"lasubosu, right edge", insideLasubosuBox, 1080.0f, 0.0f, false},
    {"lasubosu, just in at the bottom", insideLasubosuBox, 0.0f, 854.5f, true},
    {"lasubosu, bottom edge", insideLasubosuBox, 0.0f, 855.0f, false},
};

TEST(ScreenBoxes, EachVariantKeepsItsOwnEdges) {
  for (const BoxCase& c : BOX_CASES) EXPECT_EQ(c.inside(c.x, c.y), c.expected) << c.name;
}

// The air particles' box grows with their margin, its edges in.
TEST(ScreenBoxes, TheAirParticlesBoxIsTheScreenWidenedByTheirMargin) {
  EXPECT_TRUE(insideAirParticleBox(-48.0f, -48.0f, 48.0f));
  EXPECT_FALSE(insideAirParticleBox(-48.5f, 0.0f, 48.0f));
  EXPECT_TRUE(insideAirParticleBox(648.0f, 423.0f, 48.0f));
  EXPECT_FALSE(insideAirParticleBox(0.0f, 423.5f, 48.0f));
  EXPECT_TRUE(insideAirParticleBox(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(insideAirParticleBox(-0.5f, 0.0f, 0.0f));
  EXPECT_FALSE(insideAirParticleBox(600.5f, 0.0f, 0.0f));
}

TEST(ScreenBoxes, NoPositionThatIsNotANumberIsInside) {
  bool (*const boxes[])(float, float) = {insideLargeBox,       insideLargeBoxLowEdgesIn, insideLargeBoxEdgesIn,
                                         insideSmallBox,       insideSmallBoxEdgesIn,    insideScreenBox,
                                         insideScreenWindow,   insideSurfaceBox,         insideWideBox,
                                         insideOuterBox,       insideOuterBoxLowEdgesIn, insideOuterBoxEdgesIn,
                                         insideYakkaiBox,      insideKaizyouKichiBox,    insideKurageBox,
                                         insideBulletSparkBox, insideAppearingBox,       insideLasubosuBox,
                                         insidePsychoLaserBox, insideZyamaShiroBox,      insideYakkaiCarrierBox};
  for (auto inside : boxes) {
    EXPECT_FALSE(inside(std::nanf(""), 0.0f));
    EXPECT_FALSE(inside(0.0f, std::nanf("")));
    EXPECT_TRUE(inside(0.0f, 0.0f));
  }
}

}  // namespace
