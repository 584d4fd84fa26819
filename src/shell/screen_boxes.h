// The screen zones a kind is drawn, hit or exploded in, each written once. The game's two boxes are
// the large one (-72 < x < 672, -72 < y < 447) and the small one (-24 < x < 624, -24 < y < 399),
// both strict. Some kinds test the same box with some or all edges included, or a box of their
// own; those edges are theirs and are kept, so each variant has its own name.
#pragma once

namespace screen_box_detail {
inline bool strictly(float x, float y, float left, float top, float right, float bottom) {
  return x > left && x < right && y > top && y < bottom;
}
inline bool lowEdgesIn(float x, float y, float left, float top, float right, float bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}
inline bool edgesIn(float x, float y, float left, float top, float right, float bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}
inline bool highEdgesIn(float x, float y, float left, float top, float right, float bottom) {
  return x > left && x <= right && y > top && y <= bottom;
}
}  // namespace screen_box_detail

// What "visible" means for most kinds: the large box, strict.
inline bool insideLargeBox(float x, float y) { return screen_box_detail::strictly(x, y, -72, -72, 672, 447); }
// The crawlers' drawing and the PSYCHO LASER's head: the large box with its left and top edges in.
inline bool insideLargeBoxLowEdgesIn(float x, float y) {
  return screen_box_detail::lowEdgesIn(x, y, -72, -72, 672, 447);
}
// The big wipe explosion and the shots' lifetime: the large box with every edge in.
inline bool insideLargeBoxEdgesIn(float x, float y) { return screen_box_detail::edgesIn(x, y, -72, -72, 672, 447); }

// Enemy bullets and the exhaust puffs: the small box, strict.
inline bool insideSmallBox(float x, float y) { return screen_box_detail::strictly(x, y, -24, -24, 624, 399); }
// The small wipe explosion and the FLASH BOMB's small blasts: the small box with every edge in.
inline bool insideSmallBoxEdgesIn(float x, float y) { return screen_box_detail::edgesIn(x, y, -24, -24, 624, 399); }

// The screen itself, strict: the boost streaks.
inline bool insideScreen(float x, float y) { return screen_box_detail::strictly(x, y, 0, 0, 600, 375); }
// The dust specks: the screen with its right and bottom edges in, its left and top out.
inline bool insideDustBox(float x, float y) { return screen_box_detail::highEdgesIn(x, y, 0, 0, 600, 375); }
// The air particles: the screen widened by their margin on every side, every edge in.
inline bool insideAirParticleBox(float x, float y, float margin) {
  return screen_box_detail::edgesIn(x, y, -margin, -margin, 600.0f + margin, 375.0f + margin);
}
// A spent enemy bullet sparks only in -5 < x < 600, -5 < y < 375, strict.
inline bool insideBulletSparkBox(float x, float y) { return screen_box_detail::strictly(x, y, -5, -5, 600, 375); }

// The PSYCHO LASER locks only on a target half a cell inside the screen's right and bottom and
// half a cell past its left and top: -12 < x < 588, -12 < y < 363, strict.
inline bool insidePsychoLaserBox(float x, float y) { return screen_box_detail::strictly(x, y, -12, -12, 588, 363); }

// The screen itself less one cell at the left and top, strict: the map chips and the appearing
// small kinds.
inline bool insideScreenBox(float x, float y) { return screen_box_detail::strictly(x, y, -24, -24, 600, 375); }
// The UFOs and pickups, bounds included; the right edge is 599, not 600.
inline bool insideScreenWindow(float x, float y) { return screen_box_detail::edgesIn(x, y, -24, -24, 599, 375); }

// The sea kinds fire only in -12 < x < 612, -12 < y < 387, strict.
inline bool insideSeaFireBox(float x, float y) { return screen_box_detail::strictly(x, y, -12, -12, 612, 387); }
// The UFO POWER shield blows up a shuriken within 36 pixels of the craft's centre, every edge in:
// 264 <= x <= 336, 151 <= y <= 223.
inline bool insideUnmoShieldBox(float x, float y) { return screen_box_detail::edgesIn(x, y, 264, 151, 336, 223); }
// The HEBI's and MUKADE's inner zones, outside which a head turns back: their left and top edges
// in.
inline bool insideHebiInnerBox(float x, float y) { return screen_box_detail::lowEdgesIn(x, y, 48, 24, 552, 351); }
inline bool insideMukadeInnerBox(float x, float y) { return screen_box_detail::lowEdgesIn(x, y, 168, 72, 432, 303); }

// The sea's surface kinds: the large box's left and top edges, the screen's right and bottom.
inline bool insideSurfaceBox(float x, float y) { return screen_box_detail::strictly(x, y, -72, -72, 600, 375); }
// KAIZYOU KICHI's own bounds: the surface box with its top edge at -24.
inline bool insideKaizyouKichiBox(float x, float y) { return screen_box_detail::strictly(x, y, -72, -24, 600, 375); }
// KURAGE's own box: the surface box with its top edge at -48.
inline bool insideKurageBox(float x, float y) { return screen_box_detail::strictly(x, y, -72, -48, 600, 375); }

// A shuriken flies only in -72 < x < 672, -48 < y < 423, strict: the large box across, a cell
// shorter at the top and the bottom.
inline bool insideShurikenBox(float x, float y) { return screen_box_detail::strictly(x, y, -72, -48, 672, 423); }
// The flower petals live in -60..660 x -60..435, every edge in.
inline bool insidePetalBox(float x, float y) { return screen_box_detail::edgesIn(x, y, -60, -60, 660, 435); }

// The carriers, SU nests and squids are wider than a cell: -96 < x < 696, -72 < y < 447, strict.
inline bool insideWideBox(float x, float y) { return screen_box_detail::strictly(x, y, -96, -72, 696, 447); }
// The carriers and SU nests appearing: the wide box reaching a cell further up and down,
// -96 < x < 696, -96 < y < 471, strict.
inline bool insideAppearingBox(float x, float y) { return screen_box_detail::strictly(x, y, -96, -96, 696, 471); }
// The ZYAMA SHIRO fights only in -120 < x < 720, -96 < y < 471, strict.
inline bool insideZyamaShiroBox(float x, float y) { return screen_box_detail::strictly(x, y, -120, -96, 720, 471); }

// Enemy missiles live and spark only in -120 < x < 720, -120 < y < 495, strict; a HANAGATA
// MISSILE flies on in the same box with its left and top edges in.
inline bool insideMissileBox(float x, float y) { return screen_box_detail::strictly(x, y, -120, -120, 720, 495); }
inline bool insideMissileBoxLowEdgesIn(float x, float y) {
  return screen_box_detail::lowEdgesIn(x, y, -120, -120, 720, 495);
}

// The large bodies' outer zone, -144..744 x -144..519, in the three edge styles its users give.
inline bool insideOuterBox(float x, float y) { return screen_box_detail::strictly(x, y, -144, -144, 744, 519); }
inline bool insideOuterBoxLowEdgesIn(float x, float y) {
  return screen_box_detail::lowEdgesIn(x, y, -144, -144, 744, 519);
}
inline bool insideOuterBoxEdgesIn(float x, float y) { return screen_box_detail::edgesIn(x, y, -144, -144, 744, 519); }

// The KAME is drawn and fought only in -168 <= x < 744, -96 <= y < 447: its left and top edges in.
inline bool insideKameBox(float x, float y) { return screen_box_detail::lowEdgesIn(x, y, -168, -96, 744, 447); }

// The YAKKAI bosses, appearing or in view: -288 < x < 888, -144 < y < 519, strict.
inline bool insideYakkaiBox(float x, float y) { return screen_box_detail::strictly(x, y, -288, -144, 888, 519); }
// A YAKKAI carrier is drawn and hit only in -342 < x < 792, -244 < y < 620, strict.
inline bool insideYakkaiCarrierBox(float x, float y) { return screen_box_detail::strictly(x, y, -342, -244, 792, 620); }
// The LASUBOSU's tiles run and take the FLASH BOMB only while it is within -480 < x < 1080,
// -480 < y < 855, strict.
inline bool insideLasubosuBox(float x, float y) { return screen_box_detail::strictly(x, y, -480, -480, 1080, 855); }

// The screen with views around it, each way. Half a view: a MANZI takes its bearing on the craft
// only in -300 < x < 900, -187.5 < y < 562.5, strict.
inline bool insideHalfViewAroundBox(float x, float y) {
  return screen_box_detail::strictly(x, y, -300, -187.5f, 900, 562.5f);
}
// One view: a hunting ZAKO aims at the craft only in -600 < x < 1200, -375 < y < 750, strict; the
// FLASH BOMB reaches the same box with every edge in.
inline bool insideOneViewAroundBox(float x, float y) {
  return screen_box_detail::strictly(x, y, -600, -375, 1200, 750);
}
inline bool insideOneViewAroundBoxEdgesIn(float x, float y) {
  return screen_box_detail::edgesIn(x, y, -600, -375, 1200, 750);
}
// Two views: a HAYABUSA aims at the craft only in -1200 < x < 1800, -750 < y < 1125, strict.
inline bool insideTwoViewsAroundBox(float x, float y) {
  return screen_box_detail::strictly(x, y, -1200, -750, 1800, 1125);
}
// A sea quarter may show on the screen only in -1250 < x < 600, -770 < y < 375, strict.
inline bool insideSeaQuarterBox(float x, float y) { return screen_box_detail::strictly(x, y, -1250, -770, 600, 375); }
