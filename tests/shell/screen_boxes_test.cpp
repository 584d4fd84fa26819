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
    // The sea kinds fire in a box half a cell past the screen on every side, strict.
    {"sea fire, left edge", insideSeaFireBox, -12.0f, 0.0f, false},
    {"sea fire, just in at the top left", insideSeaFireBox, -11.5f, -11.5f, true},
    {"sea fire, right edge", insideSeaFireBox, 612.0f, 0.0f, false},
    {"sea fire, just in at the bottom", insideSeaFireBox, 0.0f, 386.5f, true},
    {"sea fire, bottom edge", insideSeaFireBox, 0.0f, 387.0f, false},
    // A shuriken's box: the large box across, a cell shorter at the top and bottom, strict.
    {"shuriken, left edge", insideShurikenBox, -72.0f, 0.0f, false},
    {"shuriken, just in at the top left", insideShurikenBox, -71.5f, -47.5f, true},
    {"shuriken, top edge", insideShurikenBox, 0.0f, -48.0f, false},
    {"shuriken, right edge", insideShurikenBox, 672.0f, 0.0f, false},
    {"shuriken, bottom edge", insideShurikenBox, 0.0f, 423.0f, false},
    {"shuriken, just in at the bottom", insideShurikenBox, 0.0f, 422.5f, true},
    // The petals' box, every edge in.
    {"petal, near corner", insidePetalBox, -60.0f, -60.0f, true},
    {"petal, far corner", insidePetalBox, 660.0f, 435.0f, true},
    {"petal, past the left", insidePetalBox, -60.5f, 0.0f, false},
    {"petal, past the bottom", insidePetalBox, 0.0f, 435.5f, false},
    // The UFO POWER shield around the craft, every edge in.
    {"shield, near corner", insideUnmoShieldBox, 264.0f, 151.0f, true},
    {"shield, far corner", insideUnmoShieldBox, 336.0f, 223.0f, true},
    {"shield, past the left", insideUnmoShieldBox, 263.5f, 187.0f, false},
    {"shield, past the right", insideUnmoShieldBox, 336.5f, 187.0f, false},
    {"shield, past the top", insideUnmoShieldBox, 300.0f, 150.5f, false},
    {"shield, past the bottom", insideUnmoShieldBox, 300.0f, 223.5f, false},
    // The crawlers' inner zones keep their left and top edges only.
    {"hebi inner, near corner", insideHebiInnerBox, 48.0f, 24.0f, true},
    {"hebi inner, past the left", insideHebiInnerBox, 47.5f, 100.0f, false},
    {"hebi inner, right edge", insideHebiInnerBox, 552.0f, 100.0f, false},
    {"hebi inner, just in at the far corner", insideHebiInnerBox, 551.5f, 350.5f, true},
    {"hebi inner, bottom edge", insideHebiInnerBox, 100.0f, 351.0f, false},
    {"mukade inner, near corner", insideMukadeInnerBox, 168.0f, 72.0f, true},
    {"mukade inner, past the top", insideMukadeInnerBox, 200.0f, 71.5f, false},
    {"mukade inner, right edge", insideMukadeInnerBox, 432.0f, 100.0f, false},
    {"mukade inner, just in at the far corner", insideMukadeInnerBox, 431.5f, 302.5f, true},
    {"mukade inner, bottom edge", insideMukadeInnerBox, 200.0f, 303.0f, false},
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
    // The missiles' box, strict, and the HANAGATA MISSILE's, with its left and top edges in.
    {"missile, left edge", insideMissileBox, -120.0f, 0.0f, false},
    {"missile, just in at the top left", insideMissileBox, -119.5f, -119.5f, true},
    {"missile, right edge", insideMissileBox, 720.0f, 0.0f, false},
    {"missile, bottom edge", insideMissileBox, 0.0f, 495.0f, false},
    {"missile low edges in, near corner", insideMissileBoxLowEdgesIn, -120.0f, -120.0f, true},
    {"missile low edges in, past the left", insideMissileBoxLowEdgesIn, -120.5f, 0.0f, false},
    {"missile low edges in, right edge", insideMissileBoxLowEdgesIn, 720.0f, 0.0f, false},
    {"missile low edges in, bottom edge", insideMissileBoxLowEdgesIn, 0.0f, 495.0f, false},
    {"missile low edges in, just in at the far corner", insideMissileBoxLowEdgesIn, 719.5f, 494.5f, true},
    // The KAME's box keeps its left and top edges only.
    {"kame, near corner", insideKameBox, -168.0f, -96.0f, true},
    {"kame, past the left", insideKameBox, -168.5f, 0.0f, false},
    {"kame, past the top", insideKameBox, 0.0f, -96.5f, false},
    {"kame, right edge", insideKameBox, 744.0f, 0.0f, false},
    {"kame, bottom edge", insideKameBox, 0.0f, 447.0f, false},
    {"kame, just in at the far corner", insideKameBox, 743.5f, 446.5f, true},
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
    // The screen with half a view, one view and two views around it, strict; the FLASH BOMB's
    // one view keeps every edge.
    {"half view, left edge", insideHalfViewAroundBox, -300.0f, 0.0f, false},
    {"half view, just in at the top left", insideHalfViewAroundBox, -299.5f, -187.0f, true},
    {"half view, top edge", insideHalfViewAroundBox, 0.0f, -187.5f, false},
    {"half view, right edge", insideHalfViewAroundBox, 900.0f, 0.0f, false},
    {"half view, bottom edge", insideHalfViewAroundBox, 0.0f, 562.5f, false},
    {"half view, just in at the bottom", insideHalfViewAroundBox, 0.0f, 562.0f, true},
    {"one view, left edge", insideOneViewAroundBox, -600.0f, 0.0f, false},
    {"one view, just in at the top left", insideOneViewAroundBox, -599.5f, -374.5f, true},
    {"one view, right edge", insideOneViewAroundBox, 1200.0f, 0.0f, false},
    {"one view, bottom edge", insideOneViewAroundBox, 0.0f, 750.0f, false},
    {"one view edges in, near corner", insideOneViewAroundBoxEdgesIn, -600.0f, -375.0f, true},
    {"one view edges in, far corner", insideOneViewAroundBoxEdgesIn, 1200.0f, 750.0f, true},
    {"one view edges in, past the right", insideOneViewAroundBoxEdgesIn, 1200.5f, 0.0f, false},
    {"one view edges in, past the top", insideOneViewAroundBoxEdgesIn, 0.0f, -375.5f, false},
    {"two views, left edge", insideTwoViewsAroundBox, -1200.0f, 0.0f, false},
    {"two views, just in at the top left", insideTwoViewsAroundBox, -1199.5f, -749.5f, true},
    {"two views, right edge", insideTwoViewsAroundBox, 1800.0f, 0.0f, false},
    {"two views, bottom edge", insideTwoViewsAroundBox, 0.0f, 1125.0f, false},
    // A sea quarter shows from far up and left of the screen up to the screen's own edges, strict.
    {"sea quarter, left edge", insideSeaQuarterBox, -1250.0f, 0.0f, false},
    {"sea quarter, just in at the top left", insideSeaQuarterBox, -1249.5f, -769.5f, true},
    {"sea quarter, top edge", insideSeaQuarterBox, 0.0f, -770.0f, false},
    {"sea quarter, right edge", insideSeaQuarterBox, 600.0f, 0.0f, false},
    {"sea quarter, bottom edge", insideSeaQuarterBox, 0.0f, 375.0f, false},
    {"sea quarter, just in at the far corner", insideSeaQuarterBox, 599.5f, 374.5f, true},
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
  bool (*const boxes[])(float, float) = {
      insideLargeBox,          insideLargeBoxLowEdgesIn,   insideLargeBoxEdgesIn,
      insideSmallBox,          insideSmallBoxEdgesIn,      insideScreenBox,
      insideScreenWindow,      insideSurfaceBox,           insideWideBox,
      insideOuterBox,          insideOuterBoxLowEdgesIn,   insideOuterBoxEdgesIn,
      insideYakkaiBox,         insideKaizyouKichiBox,      insideKurageBox,
      insideBulletSparkBox,    insideAppearingBox,         insideLasubosuBox,
      insidePsychoLaserBox,    insideZyamaShiroBox,        insideYakkaiCarrierBox,
      insideSeaFireBox,        insideShurikenBox,          insidePetalBox,
      insideMissileBox,        insideMissileBoxLowEdgesIn, insideKameBox,
      insideHalfViewAroundBox, insideOneViewAroundBox,     insideOneViewAroundBoxEdgesIn,
      insideTwoViewsAroundBox, insideSeaQuarterBox};
  for (auto inside : boxes) {
    EXPECT_FALSE(inside(std::nanf(""), 0.0f));
    EXPECT_FALSE(inside(0.0f, std::nanf("")));
    EXPECT_TRUE(inside(0.0f, 0.0f));
  }
}

// The zones that do not hold the screen's corner, each probed at a point inside it.
TEST(ScreenBoxes, NoPositionThatIsNotANumberIsInsideTheZonesAroundTheCraft) {
  struct Zone {
    bool (*inside)(float, float);
    float x;
    float y;
  };
  const Zone zones[] = {
      {insideUnmoShieldBox, 300, 187}, {insideHebiInnerBox, 300, 187}, {insideMukadeInnerBox, 300, 187}};
  for (const Zone& z : zones) {
    EXPECT_FALSE(z.inside(std::nanf(""), z.y));
    EXPECT_FALSE(z.inside(z.x, std::nanf("")));
    EXPECT_TRUE(z.inside(z.x, z.y));
  }
}

}  // namespace
