// Enemy kinds: the small air and ground enemies, ZYAMA, SU and the crawlers, the squids, the sea
// enemies and the enemy projectiles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sprite_families.h"

namespace {
float rad(float deg) { return deg * kPi / 180.0f; }

// Tapering tentacle from (x0, y0) toward (x1, y1), waving sideways by `wave` with the given phase.
void tentacle(Pen& p, float x0, float y0, float x1, float y1, float w0, float wave, float phase, Rgba col,
              bool club = false) {
  float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
  // The unit normal of the straight root-to-tip line, used to push points sideways. The two ends
  // must differ, because len divides here.
  float nx = -dy / len, ny = dx / len;
  const int n = 12;
  float px = x0, py = y0;
  for (int i = 1; i <= n; ++i) {
    // The factor t pins the root and lets the tip swing furthest, so an arm stays attached to its
    // body whatever the phase.
    float t = float(i) / n, off = std::sin(t * 3.0f + phase) * wave * t;
    float x = x0 + dx * t + nx * off, y = y0 + dy * t + ny * off;
    // Width tapers to 0.3 of w0 at the tip: an arm that starts 5 wide ends 1.5 wide.
    float w = w0 * (1.0f - 0.7f * t);
    p.line(px, py, x, y, w, col);
    // Steps 3, 6, 9 and 12 get a lighter spot, shifted along the normal and scaled with the local
    // width so that it stays on the arm.
    if (i % 3 == 0) p.circle(x + nx * w * 0.2f, y + ny * w * 0.2f, w * 0.22f, shade(col, 1.35f));
    px = x;
    py = y;
  }
  // After the loop (px, py) is the waved tip, not (x1, y1), so the club follows the swing.
  if (club) p.ellipse(px, py, w0 * 0.55f, w0 * 0.55f, shade(col, 0.85f));
}

// --- bases drawn facing +x for the 16- and 8-direction sheets ---

void zakoRight(Pen& p, int, int, int) {
  Rgba body = hex(0x6a8a4a), dark = hex(0x3a4e28);
  // The darker shape goes down first and a slightly smaller one covers it, which leaves a dark
  // outline. The fuselage comes after wings and tail to hide where they join.
  p.poly({9, 12, 12, 2.5f, 15, 2.5f, 14, 12, 15, 21.5f, 12, 21.5f}, dark);  // straight wings
  p.poly({10, 12, 12.5f, 3.5f, 14.2f, 3.5f, 13.2f, 12, 14.2f, 20.5f, 12.5f, 20.5f}, body);
  p.poly({3, 12, 5, 7.5f, 7, 8, 6.5f, 12, 7, 16, 5, 16.5f}, dark);  // tail
  p.ellipse(12, 12, 9, 2.6f, dark);
  p.ellipse(12, 12, 8.2f, 2.0f, body);
  p.ellipse(16, 12, 2.2f, 1.2f, hex(0xffd040));
  p.circle(12.8f, 4.5f, 0.9f, hex(0xff3030));
  p.circle(12.8f, 19.5f, 0.9f, hex(0xff3030));
}

void hayabusaRight(Pen& p, int, int, int) {
  Rgba body = hex(0x3a66c8), light = hex(0xe8eefc);
  // As in zakoRight, the dark shape must come before the lighter one, or the outline would cover
  // the body colour. The plan mirrors about y = 12.
  p.poly({22, 12, 8, 2, 10, 9, 4, 10, 4, 14, 10, 15, 8, 22}, hex(0x203a78));  // swept delta
  p.poly({20.5f, 12, 9, 3.5f, 11, 9.5f, 5, 10.8f, 5, 13.2f, 11, 14.5f, 9, 20.5f}, body);
  p.line(9, 4.5f, 17, 10.5f, 1.0f, light);
  p.line(9, 19.5f, 17, 13.5f, 1.0f, light);
  p.poly({17, 12, 19, 9.5f, 19.5f, 12, 19, 14.5f}, light);  // canards
  p.ellipse(14, 12, 2.4f, 1.1f, hex(0x90f0ff));
  p.glow(4, 12, 3, hex(0xff9030, 220));
}

void sakanaRight(Pen& p, int, int, int) {
  Rgba hull = hex(0x2a8a98), dark = hex(0x145058);
  p.poly({22, 12, 17, 6.5f, 7, 7, 2, 4, 4, 12, 2, 20, 7, 17, 17, 17.5f}, dark);  // fish-shaped hull, tail fin aft
  p.poly({20.5f, 12, 16.5f, 7.5f, 7.5f, 8, 4.5f, 6.5f, 5.5f, 12, 4.5f, 17.5f, 7.5f, 16, 16.5f, 16.5f}, hull);
  p.line(8, 12, 19, 12, 1.0f, hex(0xe0f8f8));      // deck line
  p.poly({10, 12, 14, 9, 14, 15}, hex(0x1a6470));  // dorsal fin
  p.circle(18, 10.3f, 0.9f, hex(0xffffff));
  p.circle(18.2f, 10.3f, 0.45f, hex(0x101010));
}

void mushiRight(Pen& p, int, int, int) {
  Rgba shell = hex(0x8a5a2a), dark = hex(0x4a2e12);
  // Legs are drawn before the shell so that it hides their inner ends. They leave the body at x =
  // 8, 12.2 and 16.4, with the feet 2 units further back.
  for (int k = 0; k < 3; ++k) {  // six legs
    float x = 8 + 4.2f * k;
    p.line(x, 12, x - 2, 3, 1.1f, dark);
    p.line(x, 12, x - 2, 21, 1.1f, dark);
  }
  p.ellipse(11, 12, 8, 6, dark);
  p.ellipse(11, 12, 7.2f, 5.2f, shell);
  p.line(4, 12, 18, 12, 0.8f, dark);  // wing-case seam
  p.ellipse(9, 9.5f, 2.5f, 1.2f, shade(shell, 1.3f));
  p.circle(19, 12, 3.2f, dark);
  p.line(21, 10.5f, 23.5f, 8, 0.8f, dark);
  p.line(21, 13.5f, 23.5f, 16, 0.8f, dark);
  p.circle(20, 10.8f, 0.7f, hex(0xffe040));
  p.circle(20, 13.2f, 0.7f, hex(0xffe040));
}

// The missile lies along y = 5.5. Exhaust glow and fins come first, so the body line covers the
// points where they meet it.
void missileRight(Pen& p, int, int, int) {
  p.glow(1.8f, 5.5f, 2.6f, hex(0xffa030, 230));
  p.line(2.5f, 3.2f, 4.5f, 5.5f, 0.9f, hex(0x707070));
  p.line(2.5f, 7.8f, 4.5f, 5.5f, 0.9f, hex(0x707070));
  p.line(2.5f, 5.5f, 8.5f, 5.5f, 2.0f, hex(0xd8d8d8));
  p.circle(9, 5.5f, 1.1f, hex(0xff3020));
}

// The colours of one crawler kind, and whether its segments carry legs. crawlerRight picks an
// entry by variant, which must be 0 to 2.
struct CrawlerLook {
  Rgba back, belly, eye;
  bool legs;
};

void crawlerRight(Pen& p, int, int row, int variant) {
  static const CrawlerLook looks[3] = {{hex(0x2a2038), hex(0x6a4a8a), hex(0xff2020), false},
                                       {hex(0x3a9a3a), hex(0xd8e070), hex(0xffe020), false},
                                       {hex(0xc8401a), hex(0xffa040), hex(0xffffff), true}};
  const CrawlerLook& L = looks[variant];
  float s = p.width() / 24.0f;  // the MUKADE uses the same drawing at half size
  // The plan has no offset, so the same scaling serves x, y, radii and line widths. In a cell 12
  // units wide, s is 0.5 and X(12) gives 6. A raw number passed to the pen would not shrink with
  // the rest.
  auto X = [&](float v) { return v * s; };
  if (L.legs) {
    // k takes -1 and 1, putting the feet at 1 and 23 on the plan. The legs precede the segment so
    // that its disc covers their roots, and they appear on head and tail rows too.
    for (int k = -1; k <= 1; k += 2) {
      p.line(X(12), X(12), X(9), X(12 + k * 11), X(1.6f), shade(L.back, 0.6f));
      p.line(X(15), X(12), X(13), X(12 + k * 11), X(1.6f), shade(L.back, 0.6f));
    }
  }
  if (row == 0) {  // head
    p.ellipse(X(12), X(12), X(9.5f), X(7.5f), shade(L.back, 0.6f));
    p.ellipse(X(12), X(12), X(8.8f), X(6.8f), L.back);
    p.ellipse(X(14), X(12), X(4.5f), X(3.2f), L.belly);
    p.circle(X(16.5f), X(8), X(1.6f), L.eye);
    p.circle(X(16.5f), X(16), X(1.6f), L.eye);
    if (variant == 2) {
      p.line(X(20), X(9), X(23.5f), X(6), X(1.2f), L.back);
      p.line(X(20), X(15), X(23.5f), X(18), X(1.2f), L.back);
    } else {
      p.line(X(20.5f), X(12), X(23.5f), X(12), X(0.9f), hex(0xff4060));  // tongue
    }
  } else if (row == 3) {  // tail
    p.poly({X(18), X(5.5f), X(18), X(18.5f), X(2), X(12)}, shade(L.back, 0.6f));
    p.poly({X(17), X(6.5f), X(17), X(17.5f), X(4), X(12)}, L.back);
    p.line(X(6), X(12), X(16), X(12), X(1.6f), L.belly);
  } else {  // body segments, two patterns that alternate along the body
    p.circle(X(12), X(12), X(8.5f), shade(L.back, 0.6f));
    p.circle(X(12), X(12), X(7.8f), L.back);
    if (row == 1) {
      p.rect(X(10), X(4.5f), X(4), X(15), L.belly);
    } else {
      p.circle(X(12), X(12), X(3.6f), L.belly);
      p.circle(X(12), X(12), X(1.6f), L.back);
    }
  }
}

// --- squids, all parts drawn in the squid's own 75 x 75 space ---

void squidLayer(Pen& q, int kind, int part, float curl) {
  Rgba skin = kind == 0 ? hex(0xf0e0e8) : hex(0x60d070);
  Rgba dark = kind == 0 ? hex(0xc04060) : hex(0x207a38);
  // curl runs from 0 to 1 and drives both values: the sway grows from 2 to 5 units while the phase
  // advances 2.4 radians, so the arms bend further and also ripple.
  float wave = 2.0f + 3.0f * curl, ph = curl * 2.4f;
  switch (part) {
    case -1:  // base: fins and the shadow of the mantle
      q.poly({10, 18, 18, 10, 30, 12, 12, 30}, alphaScaled(skin, 0.7f));
      q.poly({14, 14, 22, 8, 26, 12, 12, 26}, alphaScaled(dark, 0.6f));
      q.ellipse(36, 36, 20, 20, hex(0x101828, 60));
      break;
    case 0: {  // body: the mantle, tip toward the upper left, eyes where the arms start
      // The mantle is laid out along the x axis and turned 45 degrees about (30, 30), which takes
      // its tip from (-16, 0) to about (18.7, 18.7). Redrawing the outline at 0.88 scale leaves
      // the dark rim.
      std::vector<float> mantle = {-16, 0, -8, -9, 10, -10, 16, -6, 17, 0, 16, 6, 10, 10, -8, 9};
      q.shape(mantle, 30, 30, 45, 1.0f, dark);
      q.shape(mantle, 30, 30, 45, 0.88f, skin);
      q.shape({-10, 0, 6, -4, 12, 0, 6, 4}, 30, 30, 45, 1.0f, shade(skin, 1.25f));
      for (int k = 0; k < 4; ++k) q.circle(22 + 3.5f * k, 24 + 1.5f * k, 1.0f, alphaScaled(dark, 0.7f));
      q.circle(37, 32, 3.2f, hex(0xffffff));
      q.circle(32, 37, 3.2f, hex(0xffffff));
      q.circle(38, 33, 1.7f, hex(0x101010));
      q.circle(33, 38, 1.7f, hex(0x101010));
      break;
    }
    case 1:  // arm 1: two short arms at the mouth
      // The two arms of a pair get different phases, so they do not wave in step.
      tentacle(q, 40, 44, 58, 54, 5, wave * 0.6f, ph, dark);
      tentacle(q, 44, 40, 54, 58, 5, wave * 0.6f, ph + 1.5f, skin);
      break;
    case 2:  // arm 2: the long clubbed arms
      tentacle(q, 44, 48, 70, 66, 5, wave, ph + 0.7f, skin, true);
      tentacle(q, 48, 44, 66, 70, 5, wave, ph + 2.2f, dark, true);
      break;
    case 3:  // arm 3: down to the lower left
      tentacle(q, 20, 48, 10, 78, 6, wave, ph + 1.1f, skin);
      tentacle(q, 24, 47, 18, 78, 4, wave * 0.8f, ph + 2.9f, dark);
      break;
    default:  // arm 4: out to the upper right
      tentacle(q, 48, 20, 78, 10, 6, wave, ph + 1.1f, skin);
      tentacle(q, 47, 24, 78, 18, 4, wave * 0.8f, ph + 2.9f, dark);
      break;
  }
}

// Top-left corner of a part's cell in the squid's own space. It becomes the pen's origin, so a
// point is drawn at its squid position minus this corner.
struct SquidBox {
  float x, y;
};
// Indexed by part: the body, then arms 1 to 4. Arm 3 starts at (20, 48), which its corner (3, 45)
// puts at (17, 3) in the cell. Moving a corner shifts that part within its cell.
const SquidBox kSquidBoxes[5] = {{12, 12}, {24, 24}, {36, 36}, {3, 45}, {45, 3}};

// The variant picks the ship and the row is its animation step. Bow spray follows a sine with a
// period of eight rows: fullest at row 2, smallest at row 6. Rows also turn the first ship's gun
// 45 degrees at a time, light the second's lamp on odd rows, raise the third's fin and give the
// last its spout on even rows.
void seaShipRight(Pen& p, int, int row, int variant) {
  float s = p.width() / 24.0f;  // ships are drawn on a 24-unit plan, scaled to their cell
  auto X = [&](float v) { return v * s; };
  float spray = 0.5f + 0.5f * std::sin(row * kPi / 4);
  p.glow(X(22), X(12), X(3 + spray * 2), hex(0xffffff, 180));
  if (variant == 0) {  // SAME: a grey shark gunboat
    p.poly({X(23), X(12), X(17), X(7), X(4), X(8), X(1), X(5), X(2), X(12), X(1), X(19), X(4), X(16), X(17), X(17)},
           hex(0x1e242c));
    p.poly({X(21.5f), X(12), X(16.5f), X(8), X(5), X(9), X(3.5f), X(12), X(5), X(15), X(16.5f), X(16)}, hex(0xa8b4c4));
    p.line(X(17), X(10), X(21), X(12), X(0.8f), hex(0xffffff));
    p.line(X(17), X(14), X(21), X(12), X(0.8f), hex(0xffffff));
    p.poly({X(9), X(12), X(13), X(10), X(14), X(12), X(13), X(14)}, hex(0x404850));
    float a = rad(row * 45.0f);
    p.line(X(11), X(12), X(11) + X(3) * std::cos(a), X(12) + X(3) * std::sin(a), X(1.2f), hex(0x202830));
  } else if (variant == 1) {  // SYACHI: a black and white orca cruiser with a tall fin tower
    p.ellipse(X(12), X(12), X(11.5f), X(6), hex(0x101418));
    p.ellipse(X(16), X(9), X(3), X(1.6f), hex(0xf4f4f4));
    p.ellipse(X(16), X(15), X(3), X(1.6f), hex(0xf4f4f4));
    p.ellipse(X(8), X(12), X(4), X(2.2f), hex(0xc8ccd0));
    p.poly({X(9), X(12), X(14), X(10.5f), X(14), X(13.5f)}, hex(0x2a3038));
    p.circle(X(5), X(12), X(1.5f), (row % 2) ? hex(0xff4040) : hex(0x602020));
    p.line(X(3), X(9), X(3), X(15), X(1.0f), hex(0x606870));
  } else if (variant == 2) {  // KAZIKI: a slim blue swordfish destroyer with a long ram
    p.line(X(16), X(12), X(23.8f), X(12), X(0.9f), hex(0xc0c8d0));
    p.ellipse(X(11), X(12), X(7), X(3.6f), hex(0x1a3a80));
    p.ellipse(X(11), X(12), X(6.2f), X(2.8f), hex(0x3a70d0));
    p.poly({X(6), X(12), X(12), X(3 + spray), X(14), X(12)}, hex(0x2050a8));  // sail fin
    p.poly({X(4), X(12), X(1), X(8), X(1.5f), X(12), X(1), X(16)}, hex(0x1a3a80));
    p.line(X(7), X(12), X(15), X(12), X(0.7f), hex(0xe0e8ff));
  } else {  // KUZIRA: a broad whale carrier with a flight deck
    p.ellipse(X(12), X(12), X(11.5f), X(8.5f), hex(0x3a4a66));
    p.ellipse(X(11.5f), X(12), X(10.5f), X(7.5f), hex(0x6a7c9a));
    p.rect(X(4), X(9.5f), X(14), X(5), hex(0x4a5464));
    for (int k = 0; k < 4; ++k) p.rect(X(5 + 3.5f * k), X(11.7f), X(2), X(0.6f), hex(0xffffff));
    p.poly({X(1), X(12), X(-1), X(7), X(3), X(10), X(3), X(14), X(-1), X(17)}, hex(0x3a4a66));
    p.circle(X(19), X(8), X(0.9f), hex(0xffffff));
    if (row % 2 == 0) p.glow(X(16), X(6), X(2.5f), hex(0xd0f0ff, 200));  // spout
  }
}

// Two trails of foam spread from near (24, 18) back to x = 2, growing smaller and fainter as t
// rises. The row widens the spread in proportion to t: at row 3 the far puffs sit 16.8 from the
// axis instead of 15, while the near ones keep their place.
void wakeRight(Pen& p, int, int row, int) {
  float swell = float(row);
  Rgba foam = hex(0xf0f8ff);
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 5; ++k) {
      float t = k / 4.0f, x = 24 - 22 * t, y = 18 + side * (3 + 12 * t + swell * 0.6f * t);
      p.glow(x, y, 3.2f - t * 1.2f + swell * 0.3f, alphaScaled(foam, 0.75f - t * 0.45f), 1.0f);
    }
  }
  p.glow(18, 18, 8 + swell, alphaScaled(hex(0xc0e8ff), 0.35f), 1.2f);
}

// Petal centres lie at 0.55 r with radius 0.45 r, so the flower's outer edge is exactly r.
void heartFlower(Pen& p, float cx, float cy, float r, float deg) {
  for (int k = 0; k < 5; ++k) {
    float a = rad(deg + 72.0f * k);
    p.circle(cx + r * 0.55f * std::cos(a), cy + r * 0.55f * std::sin(a), r * 0.45f, hex(0xff80c0));
  }
  p.circle(cx, cy, r * 0.35f, hex(0xffe040));
}
}  // namespace

void paintDango(Pen& p, int col, int, int) {
  static const uint32_t colours[3] = {0xff9ab8, 0xfaf4ea, 0x8ad070};
  // The stick turns 18 degrees per column, a full turn in 20. Half a turn does not repeat the
  // picture, because the two end balls differ in colour.
  float a = rad(18.0f * col), cs = std::cos(a), sn = std::sin(a);
  p.line(12 - 11 * cs, 12 - 11 * sn, 12 + 11 * cs, 12 + 11 * sn, 1.0f, hex(0xc8a060));
  for (int k = -1; k <= 1; ++k) p.ball(12 + 6.2f * k * cs, 12 + 6.2f * k * sn, 3.8f, 3.8f, hex(colours[k + 1]));
}

void paintHoshi(Pen& p, int col, int, int) {
  float twinkle = 0.5f + 0.5f * std::cos(col * 2 * kPi / 10);
  p.glow(12, 12, 11, alphaScaled(hex(0xffe060), 0.35f + 0.35f * twinkle));
  // A five-pointed star matches itself every 72 degrees, so 3.6 degrees per column repeats after
  // 20 columns, during which the ten-column twinkle runs twice. The eyes use fixed positions and
  // do not turn with it.
  p.star(12, 12, 10.5f, 4.4f, 5, -90 + 3.6f * col, hex(0xd89a10));
  p.star(12, 12, 9.2f, 3.8f, 5, -90 + 3.6f * col, hex(0xffe040));
  p.circle(12, 12, 2.2f, hex(0xfffbe0));
  p.circle(10.4f, 11.5f, 0.8f, hex(0x402000));
  p.circle(13.6f, 11.5f, 0.8f, hex(0x402000));
}

void paintOtori(Pen& p, int col, int, int variant) {
  Rgba body = variant == 0 ? hex(0xe8f4ff) : hex(0xffa040);
  Rgba wing = variant == 0 ? hex(0x80b8f0) : hex(0xd06018);
  float flap = std::cos(col * 2 * kPi / 11);  // 1 wings up, -1 down
  for (int side = -1; side <= 1; side += 2) {
    // The wing tip moves from y = 5 to y = 15 over the beat and is pulled in by up to 1.5 units at
    // both extremes, so the span is widest when the wings are level.
    float tipX = 12 + side * (10.5f - std::abs(flap) * 1.5f), tipY = 10 - flap * 5;
    p.poly({12.0f + side * 1.5f, 9, tipX, tipY, 12 + side * 7.5f, 13.5f, 12.0f + side * 1.5f, 14}, wing);
    p.line(12.0f + side * 2, 11, tipX, tipY, 0.8f, shade(wing, 1.3f));
  }
  p.poly({12, 15, 9.5f, 21.5f, 12, 20, 14.5f, 21.5f}, wing);  // tail
  p.ellipse(12, 12.5f, 2.8f, 5, body);
  p.circle(12, 6.5f, 2.4f, body);
  p.poly({11, 5, 13, 5, 12, 2}, hex(0xffd020));
  p.circle(11, 6.2f, 0.5f, hex(0x101010));
  p.circle(13, 6.2f, 0.5f, hex(0x101010));
}

// One drawing facing +x serves all headings: column 0 shows it unturned, and later columns turn it
// by a further sector. Row and variant pass through to the base painter, which some bases ignore.
void paintZako(Pen& p, int col, int row, int v) { paintRotated(p, zakoRight, -kSector16 * col, col, row, v); }
void paintHayabusa(Pen& p, int col, int row, int v) { paintRotated(p, hayabusaRight, -kSector16 * col, col, row, v); }
void paintSakana(Pen& p, int col, int row, int v) { paintRotated(p, sakanaRight, -kSector16 * col, col, row, v); }
void paintMushi(Pen& p, int col, int row, int v) { paintRotated(p, mushiRight, -kSector16 * col, col, row, v); }

void paintManzi(Pen& p, int col, int, int) {
  // A hub with three curved blades that spins through its 8 cells (120 degrees of symmetry).
  float spin = 15.0f * col;
  for (int k = 0; k < 3; ++k) {
    float a = spin + 120.0f * k;
    p.shape({0, -1.8f, 10.5f, -3.5f, 11, 0, 8, 2.8f, 0, 1.8f}, 12, 12, a, 1.0f, hex(0x7a3ab0));
    p.shape({1, -1, 9.5f, -2.6f, 9.8f, -0.5f, 1, 0.8f}, 12, 12, a, 1.0f, hex(0xc080f0));
  }
  p.ball(12, 12, 4.5f, 4.5f, hex(0x9a50d0));
  p.circle(12, 12, 1.8f, hex(0xff4080));
}

void paintKurage(Pen& p, int col, int, int) {
  // Width and height pulse in opposition, so the dome flattens as it spreads: 10.2 by 5.7 at
  // column 2, 7.8 by 7.3 at column 6.
  float pulse = std::sin(col * 2 * kPi / 8);
  Rgba dome = hex(0xff90d0, 200);
  for (int k = 0; k < 5; ++k) {
    float x = 6 + 3 * k;
    // Arms start at y = 13, behind the dome drawn afterwards, and end at 22.5, so the length
    // tentacle divides by cannot be zero. Adding k to the phase makes neighbours lag each other.
    tentacle(p, x, 13, x + std::sin(col + k) * 1.5f, 22.5f, 1.2f, 1.2f, col * 0.8f + k, hex(0xffb0e0, 190));
  }
  p.ellipse(12, 10, 9 + pulse * 1.2f, 6.5f - pulse * 0.8f, dome);
  p.ellipse(12, 9, 6.5f + pulse, 4 - pulse * 0.5f, hex(0xffd0f0, 220));
  p.rect(2, 12.5f, 20, 1.0f, hex(0xff60b0, 200));
  p.circle(10, 9, 1.0f, hex(0xffffff));
}

void paintWaterRing(Pen& p, int col, int, int) {
  // Each column widens the ring by one unit and takes 0.07 off its opacity. That stays above zero
  // up to column 10, where it is 0.05.
  float r = 4 + col * 1.0f, a = 0.75f - col * 0.07f;
  p.ring(12, 12, r, 1.3f, alphaScaled(hex(0xe8f8ff), a));
  p.ring(12, 12, r * 0.6f, 0.9f, alphaScaled(hex(0xa0d8ff), a * 0.8f));
  p.glow(12, 12, r + 2, alphaScaled(hex(0x80c8ff), a * 0.3f), 1.0f);
}

void paintZyamaCore(Pen& p, int col, int row, int variant) {
  Rgba shell = variant == 0 ? hex(0x3a5a4a) : hex(0xd8d8e0);
  Rgba energy =
      row == 0 ? (variant == 0 ? hex(0x40ff80) : hex(0x60c0ff)) : (variant == 0 ? hex(0xff6030) : hex(0xffd040));
  // t opens the core over columns 0 to 10: the energy ellipse grows from 4 by 2 to 16 by 4.5,
  // staying inside the dark 17 by 5.5 opening. Row 0 and the other rows differ in energy colour.
  float t = col / 10.0f;
  p.rect(2, 3, 44, 18, shade(shell, 0.5f));
  p.rect(3, 4, 42, 16, shell);
  p.ellipse(24, 12, 17, 5.5f, hex(0x101418));
  p.ellipse(24, 12, 4 + 12 * t, 2 + 2.5f * t, energy);
  p.glow(24, 12, 8 + 10 * t, alphaScaled(energy, 0.5f + 0.4f * t));
  p.ellipse(24, 12, 2 + 6 * t, 1 + 1.2f * t, hex(0xffffff));
  // One lamp of the four is lit per column, and it steps backwards: k = 0 at column 0, then 3, 2
  // and 1.
  for (int k = 0; k < 4; ++k) p.rect(5 + 11 * k, 5, 5, 1.2f, (k + col) % 4 == 0 ? energy : shade(shell, 0.7f));
}

void paintZyamaBody(Pen& p, int, int, int) {
  Rgba hull = hex(0x4a6a58), dark = hex(0x26382e);
  p.poly({6, 2, 66, 2, 71, 12, 71, 36, 66, 46, 6, 46, 1, 36, 1, 12}, dark);
  p.poly({7, 3.5f, 65, 3.5f, 69.5f, 12.5f, 69.5f, 35.5f, 65, 44.5f, 7, 44.5f, 2.5f, 35.5f, 2.5f, 12.5f}, hull);
  p.rect(24, 1, 24, 4, hex(0xd0b040));
  p.rect(24, 43, 24, 4, hex(0xd0b040));
  for (float bx : {12.0f, 60.0f})
    for (float by : {12.0f, 36.0f}) p.circle(bx, by, 10, dark);  // bay sockets
  // Joins the four sockets into one dark recess of 48 by 24, large enough for the 44 by 18 casing
  // that paintZyamaCore draws.
  p.rect(12, 12, 48, 24, dark);
  p.line(36, 1, 36, 12, 1.0f, dark);
  p.line(36, 36, 36, 47, 1.0f, dark);
}

void paintSuCore(Pen& p, int col, int, int variant) {
  // Over columns 0 to 7 the eye brightens from its dull to its bright colour while the pupil
  // doubles in radius, from 1.2 to 2.4.
  float t = col / 7.0f;
  Rgba eye = variant == 0 ? mixColour(hex(0x801010), hex(0xff4020), t) : mixColour(hex(0x103080), hex(0x40c0ff), t);
  p.circle(5, 5, 4.8f, hex(0x201010));
  p.circle(5, 5, 3.8f, eye);
  p.circle(5, 5, 1.2f + 1.2f * t, hex(0xffffff, 200));
}

void paintSuNest(Pen& p, int col, int, int) {
  Rgba wall = col ? hex(0xb07828) : hex(0xa06a20), dark = hex(0x5a3a10);
  p.circle(24, 24, 22, dark);
  p.circle(24, 24, 20.5f, wall);
  for (int k = 0; k < 6; ++k) {  // honeycomb cells on the wall
    // The wall cells turn 10 degrees per column, and a non-zero column also takes the lighter wall
    // colour.
    float a = rad(60.0f * k + 30 + col * 10);
    p.star(24 + 13 * std::cos(a), 24 + 13 * std::sin(a), 4.2f, 3.6f, 6, 0, shade(wall, 0.75f));
  }
  p.ring(24, 24, 7, 2, dark);
  // The core is drawn under the nest: keep its hole clear.
  for (int y = 0; y < p.c.height; ++y)
    for (int x = 0; x < p.c.width; ++x) {
      // The pen's origin is not added here, so this centre is right only for a pen that starts at
      // (0, 0).
      float dx = (x + 0.5f) / p.s - 24, dy = (y + 0.5f) / p.s - 24;
      // Writes transparent pixels directly, since blending a clear colour would leave the nest in
      // place. It must come last, or later drawing would fill the hole again. The 5.6 radius
      // leaves 0.8 of room around the core's 4.8.
      if (dx * dx + dy * dy < 5.6f * 5.6f) p.c.at(x, y) = {0, 0, 0, 0};
    }
}

void paintSuShell(Pen& p, int col, int, int variant) {
  // Corners of eight overlapping 24-unit cells in the 48-unit nest: four corner plates, then four
  // side plates. No cell is centred on (24, 24), so the angle below is always defined.
  static const float boxes[8][2] = {{0, 0}, {24, 0}, {0, 24}, {24, 24}, {12, 0}, {0, 12}, {24, 12}, {12, 24}};
  int kind = variant / 8, i = variant % 8;
  Pen q(p.c, p.s, boxes[i][0], boxes[i][1]);  // draw in the nest's coordinates
  float cx = boxes[i][0] + 12, cy = boxes[i][1] + 12;
  // Turns the plate to face away from the nest's centre. Cell 6 has its centre at (36, 24), giving
  // 0 degrees; cell 0 at (12, 12) gives -135.
  float deg = std::atan2(cy - 24, cx - 24) * 180.0f / kPi;
  Rgba plate = kind == 0 ? hex(0xc88a30) : hex(0xe4e8f0), edge = kind == 0 ? hex(0x6a4010) : hex(0x5a6a90);
  std::vector<float> scale = {-6, -9, 4, -8, 8.5f, 0, 4, 8, -6, 9, -3, 0};
  q.shape(scale, cx, cy, deg, 1.0f, edge);
  q.shape(scale, cx, cy, deg, 0.82f, plate);
  // A non-zero column lightens the inner mark instead of darkening it; plate and edge stay the
  // same.
  q.shape({0, -6, 5, 0, 0, 6, 2, 0}, cx, cy, deg, 1.0f, col ? shade(plate, 1.4f) : shade(plate, 0.8f));
}

void paintCrawler(Pen& p, int col, int row, int v) { paintRotated(p, crawlerRight, -kSector16 * col, col, row, v); }

void paintSquidGallery(Pen& p, int col, int, int) {
  float curl = col / 7.0f;
  // Fits an 80-unit span starting at -2 into 48 units, a scale of 0.6, so arms that end at 78
  // reach the cell's edge. The loop then layers base, body and arms in that order.
  Pen q(p.c, p.s * 48.0f / 80.0f, -2, -2);
  for (int part = -1; part <= 4; ++part) squidLayer(q, 0, part, curl);
}

void paintSquidBase(Pen& p, int, int, int) {
  // Uses the same origin as the body's entry in kSquidBoxes, so base and body line up when their
  // cells share a position.
  Pen q(p.c, p.s, 12, 12);
  squidLayer(q, 0, -1, 0);
}

void paintSquidPart(Pen& p, int col, int, int variant) {
  // The eight steps match the col / 7 of paintSquidGallery, so a column shows the same pose in
  // both. col must stay within 0 to 7.
  static const float curlOf[8] = {0, 1 / 7.0f, 2 / 7.0f, 3 / 7.0f, 4 / 7.0f, 5 / 7.0f, 6 / 7.0f, 1};
  // Five parts per kind: variant 7 is kind 1, part 2, the green squid's clubbed arms.
  int kind = variant / 5, part = variant % 5;
  Pen q(p.c, p.s, kSquidBoxes[part].x, kSquidBoxes[part].y);
  squidLayer(q, kind, part, curlOf[col]);
}

// Eight headings of 45 degrees make the full circle, against the finer sectors used for the air
// enemies.
void paintWake(Pen& p, int col, int row, int v) { paintRotated(p, wakeRight, -45.0f * col, col, row, v); }
void paintSeaShip(Pen& p, int col, int row, int v) { paintRotated(p, seaShipRight, -45.0f * col, col, row, v); }

// A four-pointed star repeats every 90 degrees, so 45 degrees per column gives two alternating
// pictures.
void paintShuriken(Pen& p, int col, int, int) {
  p.star(6, 6, 5.8f, 1.8f, 4, col * 45.0f, hex(0x8890a0));
  p.star(6, 6, 4.6f, 1.3f, 4, col * 45.0f, hex(0xd0d8e8));
  p.circle(6, 6, 1.2f, hex(0x303440));
}

void paintEnemyBulletSheet(Canvas& sheet, int) {
  // Two 5 x 5 frames at x 0 and x 3 share columns 3 and 4.
  Canvas hi(sheet.width * 8, sheet.height * 8);
  // The pen scale equals the canvas enlargement, so coordinates stay in final sheet pixels. The
  // factor passed to downsampled must match both, or the sheet would come back at another size.
  Pen p(hi, 8);
  p.glow(2.5f, 2.5f, 2.5f, hex(0xff4030), 0.6f);
  p.circle(2.5f, 2.5f, 1.1f, hex(0xfff0d0));
  // The second glow spills over the columns shared with the first frame, but the bright cores are
  // 3 apart with radius 1.1 and stay separate.
  p.glow(5.5f, 2.5f, 2.5f, hex(0xff9020), 0.6f);
  p.circle(5.5f, 2.5f, 1.1f, hex(0xffffe0));
  sheet = downsampled(hi, 8);
}

void paintEnemyMissile(Pen& p, int col, int row, int v) {
  paintRotated(p, missileRight, -kSector16 * col, col, row, v);
}

void paintMissileSmoke(Pen& p, int col, int, int) {
  // The puff grows from 2 to 5.4, just inside the 5.5 from its centre to the cell's edge, while
  // its opacity falls from 0.85 to 0.15.
  float t = col / 7.0f;
  p.glow(5.5f, 5.5f, 2 + 3.4f * t, alphaScaled(hex(0xd0d0d0), 0.85f - 0.7f * t), 0.9f);
}

void paintHanagataSheet(Canvas& sheet, int) {
  Canvas hi(sheet.width * 6, sheet.height * 6);
  Pen p(hi, 6);
  heartFlower(p, 6, 6, 5.5f, -90);                 // the flower-shaped interceptor
  p.ring(17.5f, 5.5f, 4.2f, 1.0f, hex(0xff80c0));  // its target mark
  // Four ticks run from 5.2 to 2.5 units from the mark's centre, crossing the ring and leaving the
  // middle open.
  p.line(17.5f, 0.3f, 17.5f, 3, 1, hex(0xffffff));
  p.line(17.5f, 8, 17.5f, 10.7f, 1, hex(0xffffff));
  p.line(12.3f, 5.5f, 15, 5.5f, 1, hex(0xffffff));
  p.line(20, 5.5f, 22.7f, 5.5f, 1, hex(0xffffff));
  sheet = downsampled(hi, 6);
}

void paintHanagataTrail(Pen& p, int col, int, int) {
  // Column 8 is a small steady glint outside the fade. The formula below is meant for columns 0 to
  // 7, where opacity falls from 0.9 to 0.15 as the glow widens.
  if (col == 8) {
    p.glow(6, 6, 2, hex(0xffc0e0, 60));
    return;
  }
  float t = col / 7.0f;
  p.glow(6, 6, 2.5f + 3 * t, alphaScaled(hex(0xffa0d0), 0.9f - 0.75f * t), 1.0f);
  if (col < 3) p.circle(6, 6, 1.2f, hex(0xffffff));
}
