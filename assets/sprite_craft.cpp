// The craft SUZAKU and what it carries: shots, bombs, lock and scope frames, pickups, the giant
// flyby and the UFOs.
#include <cmath>
#include <vector>

#include "sprite_families.h"

namespace {
float rad(float deg) { return deg * kPi / 180.0f; }

// A point at distance d from the cell centre along deg (0 = +x, clockwise on screen).
void polar(float cx, float cy, float deg, float d, float& x, float& y) {
  x = cx + d * std::cos(rad(deg));
  y = cy + d * std::sin(rad(deg));
}

const Rgba kRed = hex(0xd8262a), kDarkRed = hex(0x7e1216), kOrange = hex(0xff9a2a), kYellow = hex(0xffde4a);

// Like the other pictures here whose names end in Up, this is drawn once with the nose towards the
// top of a 24 by 24 cell, and paintRotated turns it to the heading. The body comes after the wings
// and tail to cover their roots.
void craftUp(Pen& p, int, int, int) {
  // Wings swept back like a bird's, each with three feather notches.
  for (int side = -1; side <= 1; side += 2) {
    // Mirrors an offset about the centre line x = 12, so X(10.5) is 22.5 on one side and 1.5 on
    // the other.
    auto X = [&](float dx) { return 12 + side * dx; };
    p.poly({X(1), 8, X(10.5f), 13.5f, X(10.5f), 15.5f, X(8.5f), 14.8f, X(8), 16.6f, X(6), 15.4f, X(5.2f), 17.2f,
            X(3.2f), 15.6f, X(1), 16},
           kRed);
    p.line(X(2), 11, X(9.5f), 14.2f, 0.9f, kOrange);
  }
  p.poly({12, 16, 8.6f, 22.4f, 10.6f, 21.4f, 12, 23.2f, 13.4f, 21.4f, 15.4f, 22.4f}, kDarkRed);  // tail feathers
  p.ellipse(12, 11.5f, 2.7f, 8.2f, kDarkRed);
  p.ellipse(12, 11, 2.1f, 7.6f, kRed);
  p.poly({12, 1.2f, 10.6f, 5.2f, 13.4f, 5.2f}, kYellow);  // beak
  p.ellipse(12, 8.2f, 1.1f, 2.0f, hex(0x9af0ff));
  p.ellipse(11.7f, 7.6f, 0.5f, 0.8f, hex(0xffffff));
}

// Uses the same cell coordinates as craftUp, with the flame around the tail at y = 20, so it lines
// up with the craft when both are shown at the same column.
void afterburnerUp(Pen& p, int, int, int) {
  p.glow(12, 21.5f, 4.5f, hex(0xff6a10, 200), 1.2f);
  p.ellipse(12, 20.5f, 2.0f, 3.6f, hex(0xff8a20, 230));
  p.ellipse(12, 19.8f, 1.2f, 2.4f, hex(0xffe070));
  p.ellipse(12, 19.2f, 0.6f, 1.3f, hex(0xffffff));
}

void shieldUp(Pen& p, int, int, int) {
  p.glow(12, 12, 11.5f, hex(0x40e0ff, 70), 0.6f);
  p.ring(12, 12, 10.6f, 1.0f, hex(0x7ff4ff, 170));
  for (int k = 0; k < 6; ++k) {  // hexagonal facets that give the field its texture
    float x, y;
    polar(12, 12, 30 + 60 * k, 6.5f, x, y);
    p.circle(x, y, 0.8f, hex(0xc8ffff, 140));
  }
  std::vector<float> arc;
  // Nine points from 225 to 315 degrees form a highlight over the top of the ring, since 270
  // points up when y grows downward.
  for (int k = 0; k <= 8; ++k) {
    float x, y;
    polar(12, 12, 225 + 11.25f * k, 11.2f, x, y);
    arc.push_back(x);
    arc.push_back(y);
  }
  // arc holds x and y in turn, so a step of 2 moves one point on. The test leaves room for a pair
  // of points: with 18 values the last start is 14, giving eight segments.
  for (size_t i = 0; i + 3 < arc.size(); i += 2)
    p.line(arc[i], arc[i + 1], arc[i + 2], arc[i + 3], 1.6f, hex(0xffffff, 220));
}

void shotUp(Pen& p, int, int, int) {
  p.glow(12, 12, 6.5f, hex(0xffd040, 150), 1.5f);
  p.ellipse(12, 12, 1.7f, 5.5f, hex(0xffc830));
  // The white core sits slightly ahead of the middle, which gives the shot a leading end.
  // rearShotUp moves its core the other way, to 12.6, as it flies backwards.
  p.ellipse(12, 11.2f, 0.9f, 3.8f, hex(0xffffff));
}

void rearShotUp(Pen& p, int, int, int) {
  p.glow(12, 12, 4.0f, hex(0x40ff90, 160), 1.4f);
  p.ellipse(12, 12, 1.3f, 3.4f, hex(0x50ff80));
  p.ellipse(12, 12.6f, 0.6f, 2.2f, hex(0xeaffea));
}

void scopeSquare(Canvas& sq, int variant) {
  Pen p(sq, 1);
  // The radius leaves 12 pixels to the edge, so at the top of the square the ring runs through the
  // middle of the 24 high strip cut there. For the 288 square, c is 144 and r is 132.
  float size = float(sq.width), c = size / 2, r = c - 12;
  Rgba colour = variant == 0   ? hex(0xffb030)
                : variant == 1 ? hex(0x40d8ff)
                : variant == 2 ? hex(0x60ff70)
                               : hex(0xff4040);
  p.ring(c, c, r, 6, alphaScaled(colour, 0.18f));
  p.ring(c, c, r - 2.5f, 1.2f, alphaScaled(colour, 0.85f));
  p.ring(c, c, r + 3, 1.0f, alphaScaled(colour, 0.55f));
  for (int k = 0; k < 72; ++k) {  // scale ticks, long ones every 15 degrees
    float x0, y0, x1, y1, len = k % 3 == 0 ? 7.0f : 3.0f;
    // Ticks start inside the ring at r - 4 and grow outward, so long ones end at r + 3, on the
    // outer ring, and short ones at r - 1.
    polar(c, c, k * 5.0f, r - 4, x0, y0);
    polar(c, c, k * 5.0f, r - 4 + len, x1, y1);
    p.line(x0, y0, x1, y1, k % 3 == 0 ? 1.4f : 1.0f, alphaScaled(colour, k % 3 == 0 ? 0.95f : 0.6f));
  }
  if (variant == 3) {  // the lock frame: heavy corner brackets around the craft
    for (int q = 0; q < 4; ++q) {
      // Bit 0 of q picks the right side and bit 1 the bottom; dx and dy then point inward, so both
      // arms of a bracket run along the edges from its corner.
      float sx = (q & 1) ? size - 6 : 6, sy = (q & 2) ? size - 6 : 6, dx = (q & 1) ? -1 : 1, dy = (q & 2) ? -1 : 1;
      p.line(sx, sy, sx + dx * 30, sy, 3, colour);
      p.line(sx, sy, sx, sy + dy * 30, 3, colour);
    }
  }
}

// A piece of a scope square: w wide, 24 high as fixed by paintScopeStrips, with its top left
// corner at dx, dy in the square.
struct Strip {
  int w, dx, dy;
};

// Lists the pieces in the order they are packed. A strip's place on the sheet is the sum of the
// widths before it, so changing the order or a width moves those that follow. For variant 0 the
// widths add up to 1056.
std::vector<Strip> scopeStrips(int variant) {
  std::vector<Strip> s;
  auto add = [&](int w, int dx, int dy) { s.push_back({w, dx, dy}); };
  if (variant == 0) {  // ring A, 288 square
    add(192, 48, 0), add(48, 24, 24), add(48, 216, 24), add(48, 0, 48), add(48, 240, 48);
    // The comma joins both calls into one statement, so the loop without braces adds the left and
    // right strip each time.
    for (int j = 0; j < 6; ++j) add(24, 0, 72 + 24 * j), add(24, 264, 72 + 24 * j);
    add(48, 0, 216), add(48, 240, 216), add(48, 24, 240), add(48, 216, 240), add(192, 48, 264);
  } else if (variant == 1) {  // ring B, 264 square
    add(168, 48, 0), add(48, 24, 24), add(48, 192, 24), add(48, 0, 48), add(48, 216, 48);
    for (int j = 0; j < 5; ++j) add(24, 0, 72 + 24 * j), add(24, 240, 72 + 24 * j);
    add(48, 0, 192), add(48, 216, 192), add(48, 24, 216), add(48, 192, 216), add(168, 48, 240);
  } else if (variant == 2) {  // pointer frame, 168 square
    add(120, 24, 0), add(48, 0, 24), add(48, 120, 24);
    for (int j = 0; j < 3; ++j) add(24, 0, 48 + 24 * j), add(24, 144, 48 + 24 * j);
    add(48, 0, 120), add(48, 120, 120), add(120, 24, 144);
  } else {  // lock frame, 192 square
    add(144, 24, 0), add(192, 0, 24);
    for (int j = 0; j < 4; ++j) add(48, 0, 48 + 24 * j), add(48, 144, 48 + 24 * j);
    add(192, 0, 144), add(144, 24, 168);
  }
  return s;
}

// The solid disc of 0.72 r fills the star almost to the roots of its teeth at 0.78 r, and the dark
// disc on top reads as the axle hole.
void gear(Pen& p, float x, float y, float r, float deg, Rgba col) {
  p.star(x, y, r, r * 0.78f, 8, deg, col);
  p.circle(x, y, r * 0.72f, col);
  p.circle(x, y, r * 0.3f, hex(0x203040));
}

const Canvas& flybyPicture() {
  static Canvas pic;
  // Painted on the first call and kept, so the panels of the flyby are cut from a single picture
  // and meet at their edges.
  if (pic.width) return pic;
  pic = Canvas(600, 300);
  Pen p(pic, 1);
  Rgba hull = hex(0x6a6a88), dark = hex(0x3a3a52), light = hex(0xa8a8c8);
  // A vast mothership seen from above, nose to the left.
  p.poly({20, 150, 120, 70, 430, 40, 560, 80, 590, 150, 560, 220, 430, 260, 120, 230}, dark);
  // The same outline again, slightly smaller and lighter, leaves the dark one showing as a border;
  // the fins use the same method.
  p.poly({34, 150, 128, 80, 428, 52, 552, 88, 578, 150, 552, 212, 428, 248, 128, 220}, hull);
  p.poly({200, 60, 330, 4, 400, 4, 380, 48}, dark);  // swept fins
  p.poly({200, 240, 330, 296, 400, 296, 380, 252}, dark);
  p.poly({205, 62, 330, 10, 392, 10, 374, 50}, hull);
  p.poly({205, 238, 330, 290, 392, 290, 374, 250}, hull);
  p.ellipse(300, 150, 180, 46, shade(hull, 1.2f));
  p.ellipse(300, 150, 120, 24, light);
  for (int k = 0; k < 14; ++k)
    p.line(110 + 30 * k, 96, 110 + 30 * k, 204, 1.5f, alphaScaled(dark, 0.7f));  // panel seams
  p.line(60, 150, 560, 150, 2, dark);
  for (int k = 0; k < 18; ++k) {
    p.rect(130 + 22 * k, 112, 8, 4, hex(0xffe080));
    p.rect(130 + 22 * k, 184, 8, 4, hex(0xffe080));
  }
  p.ellipse(90, 150, 26, 18, hex(0x304060));
  p.ellipse(86, 146, 14, 8, hex(0x80c0ff));
  for (int k = 0; k < 4; ++k) {  // engines at the stern
    float y = 96 + 36 * k;
    p.rect(560, y, 30, 14, dark);
    // The glow is centred 4 pixels from the right edge of the picture with a radius of 18, so its
    // far side falls outside the canvas.
    p.glow(596, y + 7, 18, hex(0x60d0ff, 230), 1.2f);
  }
  return pic;
}
}  // namespace

void paintBase(Pen& p, int col, int, int) {
  Rgba deck = hex(0x8c98a8), dark = hex(0x4a5668);
  p.poly({7, 1, 17, 1, 23, 7, 23, 17, 17, 23, 7, 23, 1, 17, 1, 7}, dark);
  p.poly({7.6f, 2.2f, 16.4f, 2.2f, 21.8f, 7.6f, 21.8f, 16.4f, 16.4f, 21.8f, 7.6f, 21.8f, 2.2f, 16.4f, 2.2f, 7.6f},
         deck);
  p.ring(12, 12, 5.5f, 1.0f, hex(0xf0f0f0));  // landing circle
  p.rect(4, 11.3f, 3, 1.4f, hex(0xffd040));
  p.rect(17, 11.3f, 3, 1.4f, hex(0xffd040));
  p.circle(12, 12, 2.4f, dark);
  // Steps of 36 degrees close the circle after ten columns.
  float a = 36.0f * col, x, y;  // the radar bar turns once per loop
  polar(12, 12, a, 4.5f, x, y);
  p.line(12, 12, x, y, 1.4f, hex(0x40ff80));
  p.circle(12, 12, 1.1f, hex(0xe0ffe0));
  // The lamps change in pairs of columns: 0 and 1 are blue, 2 is bright red, 3 is dark red, then 4
  // and 5 are blue again. The parity picks the shade of red and shows just in the red pairs.
  bool on = col % 2 == 0;
  Rgba lamp = on ? hex(0xff3030) : hex(0x602020);
  for (float lx : {4.0f, 20.0f})
    for (float ly : {4.0f, 20.0f}) p.circle(lx, ly, 1.0f, (col / 2) % 2 ? lamp : hex(0x40c0ff));
}

// This and the wrappers below turn their picture by kCraftStep per column, so equal columns mean
// equal headings for craft, flame, shield and shots. Giving one of them another step would pull it
// out of line with the rest.
void paintCraft(Pen& p, int col, int row, int v) { paintRotated(p, craftUp, kCraftStep * col, col, row, v); }
void paintAfterburner(Pen& p, int col, int row, int v) {
  paintRotated(p, afterburnerUp, kCraftStep * col, col, row, v);
}
void paintShield(Pen& p, int col, int row, int v) { paintRotated(p, shieldUp, kCraftStep * col, col, row, v); }
void paintShot(Pen& p, int col, int row, int v) { paintRotated(p, shotUp, kCraftStep * col, col, row, v); }
void paintRearShot(Pen& p, int col, int row, int v) { paintRotated(p, rearShotUp, kCraftStep * col, col, row, v); }

void paintExhaust(Pen& p, int col, int row, int) {
  // Behind the tail at the heading of the launch; older puffs are larger and fainter.
  float a = rad(kCraftStep * col), tx = 8.5f * std::sin(a), ty = 8.5f * std::cos(a);
  float cx = 12 + tx, cy = 12 + ty, age = float(row);
  // Row 0 gives radius 2.2 and opacity 0.85; row 4 gives 6.0 and 0.41. The colour reaches full
  // grey at row 4 too, because the age is divided by 4.
  float r = 2.2f + age * 0.95f, alpha = 0.85f - age * 0.11f;
  Rgba c = mixColour(hex(0xffc080), hex(0x9a9aa0), age / 4.0f);
  for (int k = 0; k < 4; ++k) {
    // The column is added as a phase, so the four blobs scatter differently from heading to
    // heading and the smoke does not look stamped.
    float ox = std::cos(k * 1.9f + col) * r * 0.4f, oy = std::sin(k * 2.3f + col) * r * 0.4f;
    p.glow(cx + ox, cy + oy, r, alphaScaled(c, alpha), 0.9f);
  }
}

void paintLaserSegment(Pen& p, int col, int row, int) {
  // One thickness per row, so row must be 0 to 6.
  static const float thickness[7] = {3.6f, 3.0f, 2.6f, 2.2f, 1.8f, 1.4f, 1.0f};
  float x0, y0, x1, y1, w = thickness[row];
  // The segment runs 3.2 either way from the centre of a cell 7 units wide, 6.4 in all, so it
  // nearly spans the cell.
  polar(3.5f, 3.5f, kSector24 * col, 3.2f, x1, y1);
  polar(3.5f, 3.5f, kSector24 * col + 180, 3.2f, x0, y0);
  p.line(x0, y0, x1, y1, w + 1.2f, hex(0xb040ff, 150));
  p.line(x0, y0, x1, y1, w, hex(0xd080ff));
  // The lower limit keeps the white core visible in the thin rows: at width 1.0 the product is
  // 0.4, so 0.6 is used, while at 1.8 it is 0.72 and stands.
  p.line(x0, y0, x1, y1, std::max(0.6f, w * 0.4f), hex(0xffffff));
}

void paintLaserMark(Pen& p, int, int, int) {
  Rgba c = hex(0xd070ff);
  p.ring(12, 12, 8, 1.4f, c);
  p.ring(12, 12, 4, 0.8f, alphaScaled(c, 0.6f));
  for (int k = 0; k < 4; ++k) {
    float x0, y0, x1, y1;
    // The four ticks lie on the diagonals and cross the outer ring, running from radius 6 to 11
    // through its 8.
    polar(12, 12, 90.0f * k + 45, 6, x0, y0);
    polar(12, 12, 90.0f * k + 45, 11, x1, y1);
    p.line(x0, y0, x1, y1, 1.6f, hex(0xffffff));
  }
  p.circle(12, 12, 1.2f, hex(0xffffff));
}

void paintBomb(Pen& p, int col, int, int variant) {
  // A size lasts for two columns, first without and then with the blink. Columns 6 and 7 form pair
  // 3, with s = 1 - 0.255 = 0.745.
  int pair = col / 2;
  bool blink = col % 2 == 1;
  float s = 1.0f - 0.085f * pair;  // it falls away from the view, so it shrinks pair by pair
  if (variant == 0) {
    Rgba body = hex(0x5a6a3a);
    // Positions are offsets from 12 multiplied by s, so the bomb shrinks about the cell centre and
    // does not drift. The fins go first and the ball covers their upper ends.
    p.line(12, 12 + 5 * s, 12 - 4 * s, 12 + 8 * s, 1.4f * s, hex(0x3a4424));
    p.line(12, 12 + 5 * s, 12 + 4 * s, 12 + 8 * s, 1.4f * s, hex(0x3a4424));
    p.ball(12, 12, 3.6f * s, 6.2f * s, body);
    p.rect(12 - 3.4f * s, 12 + 1 * s, 6.8f * s, 1.2f * s, hex(0xe0c040));
    p.circle(12, 12 - 4.2f * s, 1.2f * s, blink ? hex(0xff3030) : hex(0x702020));
    if (blink) p.glow(12, 12 - 4.2f * s, 4 * s, hex(0xff4040, 160));
  } else {
    Rgba pink = hex(0xff5aa0);
    float r = 3.6f * s;
    // The heart is two circles and a triangle. It is drawn dark first and then slightly smaller in
    // pink, which leaves the dark shape as an outline.
    p.circle(12 - r * 0.8f, 11 - r * 0.4f, r, shade(pink, 0.7f));
    p.circle(12 + r * 0.8f, 11 - r * 0.4f, r, shade(pink, 0.7f));
    p.poly({12 - r * 1.75f, 11, 12 + r * 1.75f, 11, 12, 11 + r * 2.4f}, shade(pink, 0.7f));
    p.circle(12 - r * 0.8f, 11 - r * 0.4f, r * 0.85f, pink);
    p.circle(12 + r * 0.8f, 11 - r * 0.4f, r * 0.85f, pink);
    p.poly({12 - r * 1.55f, 11, 12 + r * 1.55f, 11, 12, 11 + r * 2.1f}, pink);
    p.circle(12 - r * 1.0f, 10 - r * 0.6f, r * 0.35f, hex(0xffd0e8));
    if (blink) p.star(12, 11.5f, 5.5f * s, 1.2f * s, 4, 45, hex(0xffffff, 220));
  }
}

void paintLockMarker(Pen& p, int col, int row, int) {
  if (row == 0) {  // locked: red brackets closing in and pulsing
    // Over columns 0 to 7 the distance falls from 9.5 to 6.35. Eight steps of 11.25 degrees make a
    // quarter turn, so the four brackets are back on their starting angles when the loop restarts,
    // though further out.
    float d = 9.5f - 0.45f * col, a = 11.25f * col;
    Rgba c = col % 2 ? hex(0xff6060) : hex(0xff2020);
    for (int k = 0; k < 4; ++k) {
      float x, y, x1, y1, x2, y2;
      polar(12, 12, a + 90 * k + 45, d, x, y);
      // The arms leave the point at 150 degrees either side of the outward direction, so they fold
      // back towards the centre and the tip faces out.
      polar(x, y, a + 90 * k + 45 + 150, 4, x1, y1);
      polar(x, y, a + 90 * k + 45 - 150, 4, x2, y2);
      p.line(x, y, x1, y1, 1.5f, c);
      p.line(x, y, x2, y2, 1.5f, c);
    }
    p.circle(12, 12, 1.4f, hex(0xffffff));
  } else {  // searching: a green ring with a sweep running round
    Rgba c = hex(0x50ff60);
    for (int k = 0; k < 8; ++k) {
      // The eight dashes span 22 of their 45 degrees, and the ring looks the same again after four
      // columns. The sweep below starts at the top and needs eight columns for its full turn.
      float x0, y0, x1, y1, a = 45.0f * k + 11.25f * col;
      polar(12, 12, a, 9, x0, y0);
      polar(12, 12, a + 22, 9, x1, y1);
      p.line(x0, y0, x1, y1, 1.1f, alphaScaled(c, 0.8f));
    }
    float x, y;
    polar(12, 12, 45.0f * col - 90, 7.5f, x, y);
    p.line(12, 12, x, y, 1.0f, alphaScaled(c, 0.7f));
    p.circle(x, y, 1.5f, hex(0xd0ffd0));
  }
}

void paintScopeMark(Pen& p, int col, int, int variant) {
  // Four points shared by the three marks: the tip at 10 along the heading, two sides at 4 across
  // it, and a notch at 2 ahead of the centre, which makes the back of the first mark concave.
  float a = kSector24 * col, tx, ty, lx, ly, rx, ry, bx, by;
  polar(12, 12, a, 10, tx, ty);
  polar(12, 12, a + 90, 4, lx, ly);
  polar(12, 12, a - 90, 4, rx, ry);
  polar(12, 12, a, 2, bx, by);
  if (variant == 0) {
    p.poly({tx, ty, lx, ly, bx, by, rx, ry}, hex(0xffb030));
    p.line(bx, by, tx, ty, 1.0f, hex(0xfff0c0));
  } else if (variant == 1) {
    float mx, my;
    polar(12, 12, a, 5, mx, my);
    // With the notch moved forward to 5, this mark is a slimmer chevron than the first.
    p.poly({tx, ty, lx, ly, mx, my, rx, ry}, hex(0x40d8ff));
    p.circle(mx, my, 1.2f, hex(0xe0f8ff));
  } else {
    float sx, sy;
    polar(12, 12, a, 6, sx, sy);
    // The base corners are midway between the sides and the dot, which puts them 3 ahead and 2 to
    // either side: a narrow spike with the dot near its foot.
    p.poly({tx, ty, (lx + sx) / 2, (ly + sy) / 2, (rx + sx) / 2, (ry + sy) / 2}, hex(0x60ff70));
    p.circle(sx, sy, 1.6f, hex(0x60ff70, 200));
  }
}

void paintScopeStrips(Canvas& sheet, int variant) {
  // These must match the coordinates in scopeStrips: the last strip of variant 0 starts at y = 264
  // and ends at 288, the full size.
  static const int sizes[4] = {288, 264, 168, 192};
  Canvas sq(sizes[variant], sizes[variant]);
  scopeSquare(sq, variant);
  int sx = 0;
  for (const Strip& s : scopeStrips(variant)) {
    // Strips are laid side by side in a row 24 high. Pixels are copied as they are, and the checks
    // skip whatever falls outside either canvas. The inside of the square that no strip covers is
    // not stored.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < s.w; ++x)
        if (sheet.inside(sx + x, y) && sq.inside(s.dx + x, s.dy + y)) sheet.at(sx + x, y) = sq.at(s.dx + x, s.dy + y);
    sx += s.w;
  }
}

void paintPickup(Pen& p, int col, int row, int) {
  // Columns 0 to 4 swing from -24 to 24 degrees, with column 2 upright. The bob is 0 there and 1
  // at the ends, and just the gear of row 0 uses it.
  float tilt = (col - 2) * 12.0f, bob = std::abs(col - 2) * 0.5f;
  Canvas flat(p.c.width, p.c.height);
  // The item is drawn upright on its own canvas at the scale of p, then turned as a whole, so the
  // drawings below need not know about the tilt.
  Pen q(flat, p.s);
  if (row == 0) {  // BUHIN: a machine part
    gear(q, 12, 12 + bob, 8, 0, hex(0xa8b4c4));
    q.rect(10.5f, 3, 3, 4, hex(0x6a7888));
  } else if (row == 1) {  // HAKASE: a scientist in a white coat
    q.poly({6, 22, 8, 12, 16, 12, 18, 22}, hex(0xf4f4f4));
    q.line(12, 12, 12, 22, 0.8f, hex(0xb0b0b0));
    q.circle(12, 8, 4, hex(0xf0c8a0));
    q.ellipse(8.5f, 6, 2, 2.5f, hex(0xffffff));
    q.ellipse(15.5f, 6, 2, 2.5f, hex(0xffffff));
    q.ring(10.3f, 8.3f, 1.2f, 0.6f, hex(0x202020));
    q.ring(13.7f, 8.3f, 1.2f, 0.6f, hex(0x202020));
    q.line(18, 14, 21, 10, 1.5f, hex(0xf4f4f4));
  } else if (row == 2) {  // BUHIN B: a golden circuit chip
    q.rect(6, 6, 12, 12, hex(0x8a6a10));
    q.rect(7, 7, 10, 10, hex(0xf0c030));
    for (int k = 0; k < 4; ++k) {
      q.rect(7.5f + 2.6f * k, 3, 1.2f, 3, hex(0xd0d0d0));
      q.rect(7.5f + 2.6f * k, 18, 1.2f, 3, hex(0xd0d0d0));
    }
    q.rect(10, 10, 4, 4, hex(0xfff0a0));
  } else {  // UTYUUZIN: an alien
    q.line(9, 6, 7, 1.5f, 0.8f, hex(0x40c040));
    q.line(15, 6, 17, 1.5f, 0.8f, hex(0x40c040));
    q.circle(7, 1.8f, 1.1f, hex(0xff6060));
    q.circle(17, 1.8f, 1.1f, hex(0xff6060));
    q.ellipse(12, 11, 7, 7.5f, hex(0x60e060));
    q.poly({7, 14, 17, 14, 12, 22}, hex(0x60e060));
    q.ellipse(9, 11, 2.2f, 3, hex(0x101010));
    q.ellipse(15, 11, 2.2f, 3, hex(0x101010));
    q.circle(8.4f, 10, 0.7f, hex(0xffffff));
    q.circle(14.4f, 10, 0.7f, hex(0xffffff));
  }
  paste(p.c, rotated(flat, tilt), 0, 0);
  // Drawn straight onto the cell after the turn, as a glint at the moment the item passes upright.
  if (col == 2) p.star(19, 5, 3, 0.7f, 4, 0, hex(0xffffff, 230));
}

void paintBotamochi(Pen& p, int, int, int) {
  p.ellipse(12, 19, 9, 3, hex(0x308030, 200));  // leaf under it
  p.ball(12, 13, 8, 6.5f, hex(0x6a2c3e));
  AssetRandom rnd(17);
  // The specks stay on the ball: even the corner 6, 9 of their range gives (6 / 8)² + (4 / 6.5)² =
  // 0.94, which is inside its edge.
  for (int k = 0; k < 14; ++k) p.circle(6 + rnd.unit() * 12, 9 + rnd.unit() * 8, 0.7f, hex(0x44182a));
  p.ellipse(15, 16, 2.5f, 1.4f, hex(0xf8f4ec));  // a bit of rice showing
}

void paintHouzyu(Pen& p, int col, int, int) {
  p.glow(12, 13, 11, hex(0xffd860, 150), 1.2f);
  p.poly({12, 2, 7, 10, 17, 10}, hex(0xd8e8ff));
  p.ball(12, 14, 7, 7, hex(0xd8e8ff));
  // Column 0 puts the shine at the upper left, column 2 at the top and column 4 at the upper
  // right.
  float a = -150 + 30.0f * col, x, y;  // the shine slides across as it swings
  polar(12, 14, a, 4, x, y);
  p.circle(x, y, 1.6f, hex(0xffffff));
  p.ring(12, 14, 7.5f, 0.8f, hex(0xffc040));
}

void paintKosame(Pen& p, int col, int row, int) {
  // Two rows of eight columns form one loop of 16 steps, and the motions below are tuned to close
  // over it: the bob makes one full wave, the walk two, the ribs turn 11.25 * 16 = 180 degrees and
  // the rain falls 4.5 * 16 = 72, its wrap height. Changing a speed alone would make the loop
  // jump.
  int n = row * 8 + col;
  float bob = std::sin(n * kPi / 8) * 1.5f;
  // Falling drops around her.
  for (int k = 0; k < 5; ++k) {
    // The offset of 17 per drop staggers the heights, and fmod brings a drop back at the top: for
    // k = 4 and n = 0 the sum is 78, so it starts at 6.
    float x = 4 + 10 * k, y = std::fmod(10 + 17.0f * k + 4.5f * n, 72.0f);
    p.line(x, y, x - 1, y + 4, 1.0f, hex(0x80c0ff, 180));
  }
  float cy = 38 + bob;
  // Umbrella with turning ribs.
  Rgba um = hex(0xff7090);
  p.ellipse(24, cy - 20, 20, 11, shade(um, 0.7f));
  p.ellipse(24, cy - 21, 19, 10, um);
  p.rect(2, cy - 20, 44, 12, hex(0, 0));
  for (int k = 0; k < 4; ++k) {
    // Ribs are kept within half a turn, the side facing the viewer. The cosine takes them from x =
    // 5 at 0 degrees to 43 near 180, where they leave at the right and come back at the left.
    float a = std::fmod(n * 11.25f + 45.0f * k, 180.0f);
    float x = 24 - 19 * std::cos(rad(a));
    p.line(24, cy - 31, x, cy - 20, 1.0f, hex(0xffffff, 200));
  }
  p.rect(3, cy - 21, 42, 1.8f, hex(0xffd0e0));
  p.line(24, cy - 31, 24, cy + 2, 1.2f, hex(0x604020));
  p.circle(24, cy - 32, 1.2f, hex(0xffe060));
  // The girl.
  p.circle(24, cy - 8, 5.5f, hex(0xf4d0b0));
  p.ellipse(24, cy - 11, 6.5f, 4, hex(0x283878));
  p.rect(17.5f, cy - 11, 2.4f, 8, hex(0x283878));
  p.rect(28.1f, cy - 11, 2.4f, 8, hex(0x283878));
  p.circle(22, cy - 7, 0.8f, hex(0x202020));
  p.circle(26, cy - 7, 0.8f, hex(0x202020));
  p.poly({19, cy - 2, 29, cy - 2, 33, cy + 16, 15, cy + 16}, hex(0x60b8f0));
  p.rect(15, cy + 14, 18, 2, hex(0xffffff));
  p.line(29, cy + 1, 25, cy - 1, 1.6f, hex(0xf4d0b0));
  // The legs lengthen and shorten in opposite ways by up to 1.5. The shoes use the same step, so
  // they keep overlapping the leg ends by 1.
  float step = std::sin(n * kPi / 4) * 1.5f;
  p.rect(20, cy + 16, 2.5f, 6 + step, hex(0xf4d0b0));
  p.rect(25.5f, cy + 16, 2.5f, 6 - step, hex(0xf4d0b0));
  p.rect(19.5f, cy + 21 + step, 3.5f, 2, hex(0xc03040));
  p.rect(25, cy + 21 - step, 3.5f, 2, hex(0xc03040));
}

void paintFlybyPanel(Canvas& sheet, int variant) {
  const Canvas& pic = flybyPicture();
  // Four panels across and two down: variant 5 starts at 150, 150. Variants 0 to 7 cover the 600
  // by 300 picture exactly.
  Canvas part = cropped(pic, 150 * (variant % 4), 150 * (variant / 4), 150, 150);
  // Replaces the whole sheet, size included, instead of copying into it, so anything painted there
  // before is lost.
  sheet = part;
}

void paintUfo(Pen& p, int col, int, int variant) {
  // Sixteen columns of 22.5 degrees make a full turn; the variants derive their motion from this
  // angle, some at half or double speed.
  float a = 22.5f * col;
  if (variant == 0) {  // UNMO MI: a silver saucer with running lights
    p.glow(12, 13, 11, hex(0x80ffff, 90));
    p.ellipse(12, 13.5f, 10.5f, 4.6f, hex(0x707888));
    p.ellipse(12, 13, 10, 4, hex(0xc8d0dc));
    p.ellipse(12, 10.5f, 4.5f, 4, hex(0x60e0ff));
    p.ellipse(10.8f, 9.5f, 1.6f, 1.2f, hex(0xe0ffff));
    for (int k = 0; k < 8; ++k) {
      float x = 12 + 8.5f * std::cos(rad(45.0f * k + a)), y = 13 + 3.4f * std::sin(rad(45.0f * k + a));
      // Lamps on the far side, where the sine is low, are left out, so the lights seem to pass
      // behind the dome. The colours alternate, so the pattern repeats after four columns.
      if (std::sin(rad(45.0f * k + a)) > -0.2f) p.circle(x, y, 0.9f, k % 2 ? hex(0xff4040) : hex(0xffe040));
    }
  } else if (variant == 1) {  // UNMO KIKA: a turning geometric crystal
    p.glow(12, 12, 11.5f, hex(0xff60ff, 100));
    float s = 8.5f;
    std::vector<float> outer, inner;
    for (int k = 0; k < 4; ++k) {
      // The outer square turns at half speed one way and the inner one at full speed the other
      // way. A square repeats every 90 degrees, so they close after eight and four columns.
      outer.push_back(12 + s * std::cos(rad(a * 0.5f + 90 * k)));
      outer.push_back(12 + s * std::sin(rad(a * 0.5f + 90 * k)));
      inner.push_back(12 + s * 0.55f * std::cos(rad(-a + 45 + 90 * k)));
      inner.push_back(12 + s * 0.55f * std::sin(rad(-a + 45 + 90 * k)));
    }
    p.poly(outer, hex(0x9a30c8));
    p.poly(inner, hex(0xf0a0ff));
    p.circle(12, 12, 1.6f, hex(0xffffff));
  } else if (variant == 2) {  // UNMO IWA: a flying rock with glowing seams
    Canvas flat(p.c.width, p.c.height);
    Pen q(flat, p.s);
    q.poly({5, 9, 9, 4, 15, 4.5f, 20, 8, 20.5f, 15, 16, 20, 9, 20.5f, 4, 15}, hex(0x7a6248));
    q.poly({7, 9, 10, 6, 15, 6.5f, 18, 9, 18, 14, 14, 17, 9, 18, 6.5f, 14}, hex(0x9a8060));
    // Doubling the angle gives two pulses per turn of the rock. The seams are drawn on the flat
    // canvas so that they turn with it.
    float pulse = 0.5f + 0.5f * std::sin(rad(a * 2));
    Rgba seam = mixColour(hex(0xff6010), hex(0xffe060), pulse);
    q.line(8, 9, 12, 12, 1.0f, seam);
    q.line(12, 12, 16, 9, 1.0f, seam);
    q.line(12, 12, 13, 17, 1.0f, seam);
    q.circle(12, 12, 1.5f, seam);
    paste(p.c, rotated(flat, a), 0, 0);
  } else {  // KODAIZIN: an ancient being with a halo
    // The bob is added to the glow, halo, head, robe and arms alike, so the figure moves as one.
    // The pulse brightens the glow and lifts the hands by up to 2 at the same time.
    float bob = std::sin(rad(a)) * 1.0f, pulse = 0.5f + 0.5f * std::cos(rad(a));
    p.glow(12, 12 + bob, 11, alphaScaled(hex(0xffe080), 0.4f + 0.4f * pulse));
    p.ring(12, 5.5f + bob, 4, 0.8f, hex(0xfff0a0));
    p.circle(12, 6.5f + bob, 2.6f, hex(0xe8c070));
    p.poly({12, 9 + bob, 6, 21 + bob, 18, 21 + bob}, hex(0xd8a040));
    p.line(12, 11 + bob, 5, 8 + bob - pulse * 2, 1.3f, hex(0xd8a040));
    p.line(12, 11 + bob, 19, 8 + bob - pulse * 2, 1.3f, hex(0xd8a040));
    p.circle(11, 6.3f + bob, 0.5f, hex(0x402000));
    p.circle(13, 6.3f + bob, 0.5f, hex(0x402000));
  }
}
