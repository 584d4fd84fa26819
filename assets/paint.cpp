/*
 * Does the pixel work for pictures held in a Canvas: arithmetic on colours with separate alpha,
 * shapes, whole-image transforms, lattice noise and stroke lettering. Pen methods take cell
 * coordinates, convert them with the pen's scale and origin, and hand the result to routines that
 * work in canvas pixels. paintCell joins the two ends by running a painter on an enlarged canvas
 * and averaging it down. The noise functions all start from latticeBits, so equal coordinates and
 * seed repeat the same pattern. No mutable state is kept between calls.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Adding 0.5 before the truncating cast rounds to nearest. Clamping first keeps the largest value
// at 255.5, which still truncates to 255 and cannot wrap.
uint8_t clampByte(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
}  // namespace

Rgba hex(uint32_t rgb, int alpha) {
  return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), uint8_t(std::clamp(alpha, 0, 255))};
}

Rgba mixColour(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t), clampByte(a.b + (b.b - a.b) * t),
          clampByte(a.a + (b.a - a.a) * t)};
}

Rgba alphaScaled(Rgba c, float f) { return {c.r, c.g, c.b, clampByte(c.a * std::clamp(f, 0.0f, 1.0f))}; }

Rgba withAlpha(Rgba c, int alpha) { return {c.r, c.g, c.b, uint8_t(std::clamp(alpha, 0, 255))}; }

// Unlike shade, a factor above 1 multiplies the channels, so black stays black and bright channels
// saturate at 255.
Rgba scaledColour(Rgba c, float k) {
  auto s = [k](uint8_t v) { return uint8_t(std::clamp(std::lround(v * k), 0l, 255l)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

Rgba shade(Rgba c, float f) {
  if (f <= 1.0f) return {clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f), c.a};
  // The excess over 1 is the share of the way to white: f = 1.55 takes a channel of 100 to 100 +
  // 155 * 0.55, stored as 185. From f = 2 on the result is plain white.
  float t = std::min(f - 1.0f, 1.0f);
  return {clampByte(c.r + (255 - c.r) * t), clampByte(c.g + (255 - c.g) * t), clampByte(c.b + (255 - c.b) * t), c.a};
}

float smoothStep(float e0, float e1, float x) {
  // The edges must differ, since their distance is the divisor. With e0 above e1 the curve falls
  // instead of rising.
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void Pen::rect(float x, float y, float w, float h, Rgba col) {
  // Both edges are rounded, not the position and the size, so rectangles that share an edge in
  // cell coordinates meet without gap or overlap. At scale 3, x = 0.5 and w = 0.5 cover pixel 2
  // only, and a neighbour starting at 1.0 begins at pixel 3.
  int x0 = int(std::lround(X(x))), y0 = int(std::lround(Y(y)));
  int x1 = int(std::lround(X(x + w))), y1 = int(std::lround(Y(y + h)));
  fillRect(c, x0, y0, x1 - x0, y1 - y0, col);
}
void Pen::circle(float x, float y, float r, Rgba col) { fillEllipse(c, X(x), Y(y), r * s, r * s, col); }
void Pen::ellipse(float x, float y, float rx, float ry, Rgba col) { fillEllipse(c, X(x), Y(y), rx * s, ry * s, col); }
void Pen::line(float x0, float y0, float x1, float y1, float w, Rgba col) {
  drawLine(c, X(x0), Y(y0), X(x1), Y(y1), w * s, col);
}
// Taken by value because the points are converted to canvas pixels in place; the caller's list
// keeps its cell coordinates.
void Pen::poly(std::vector<float> pts, Rgba col) {
  for (size_t i = 0; i + 1 < pts.size(); i += 2) {
    pts[i] = X(pts[i]);
    pts[i + 1] = Y(pts[i + 1]);
  }
  fillPolygon(c, pts, col);
}
void Pen::ring(float x, float y, float r, float w, Rgba col) {
  // A band wider than twice r would give a negative inner radius, which fillRing squares into a
  // hole; holding it at 0 yields a full disc.
  fillRing(c, X(x), Y(y), std::max(0.0f, (r - w * 0.5f) * s), (r + w * 0.5f) * s, col);
}
void Pen::glow(float x, float y, float r, Rgba col, float power) {
  float cx = X(x), cy = Y(y), rr = r * s;
  if (rr <= 0) return;
  int x0 = int(std::floor(cx - rr)), x1 = int(std::ceil(cx + rr));
  int y0 = int(std::floor(cy - rr)), y1 = int(std::ceil(cy + rr));
  for (int j = std::max(0, y0); j <= std::min(c.height - 1, y1); ++j)
    for (int i = std::max(0, x0); i <= std::min(c.width - 1, x1); ++i) {
      // Distances are measured from pixel centres, hence the half. The later skip at d >= 1 also
      // keeps the base of pow positive. Halfway out with power 1.5 the factor is about 0.354, so
      // alpha 255 becomes 90.
      float dx = i + 0.5f - cx, dy = j + 0.5f - cy;
      float d = std::sqrt(dx * dx + dy * dy) / rr;
      if (d >= 1.0f) continue;
      blendPixel(c, i, j, alphaScaled(col, std::pow(1.0f - d, power)));
    }
}
void Pen::ball(float x, float y, float rx, float ry, Rgba col) {
  ellipse(x, y, rx, ry, shade(col, 0.55f));
  // Painted over the dark ellipse, so the order matters. The body reaches 0.94 of the radius on
  // the left and top but 0.78 on the right and bottom, which leaves a thicker dark rim at the
  // lower right.
  ellipse(x - rx * 0.08f, y - ry * 0.08f, rx * 0.86f, ry * 0.86f, col);
  ellipse(x - rx * 0.3f, y - ry * 0.32f, rx * 0.35f, ry * 0.3f, alphaScaled(shade(col, 1.55f), 0.85f));
}
void Pen::star(float x, float y, float r, float ri, int n, float deg, Rgba col) {
  std::vector<float> pts;
  // Outer and inner corners alternate, 180 / n degrees apart: five points give ten corners at 36
  // degree steps, even k on the outer radius.
  for (int k = 0; k < 2 * n; ++k) {
    float a = (deg + 180.0f * k / n) * kPi / 180.0f, rad = (k & 1) ? ri : r;
    pts.push_back(x + rad * std::cos(a));
    pts.push_back(y + rad * std::sin(a));
  }
  poly(pts, col);
}
void Pen::shape(const std::vector<float>& local, float cx, float cy, float deg, float scale, Rgba col) {
  float a = deg * kPi / 180.0f, cs = std::cos(a), sn = std::sin(a);
  std::vector<float> pts(local.size());
  for (size_t i = 0; i + 1 < local.size(); i += 2) {
    // Scaling and turning happen about the local origin before the move, so that origin lands
    // exactly on (cx, cy). The points are still in cell coordinates; poly converts them.
    float lx = local[i] * scale, ly = local[i + 1] * scale;
    pts[i] = cx + lx * cs - ly * sn;
    pts[i + 1] = cy + lx * sn + ly * cs;
  }
  poly(pts, col);
}

Canvas downsampled(const Canvas& src, int f) {
  if (f <= 1) return src;
  // Integer division drops a remainder: a width of 10 with factor 3 gives 3 columns and ignores
  // the last source column.
  Canvas out(src.width / f, src.height / f);
  float n = float(f * f);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const Rgba& p = src.at(x * f + i, y * f + j);
          // Colours are weighted by alpha so that clear pixels don't darken edges. One opaque red
          // pixel among three clear ones at factor 2 stays full red (255 / 1) with alpha 64 (a
          // quarter of 255).
          float pa = p.a / 255.0f;
          r += p.r * pa;
          g += p.g * pa;
          b += p.b * pa;
          a += pa;
        }
      if (a > 0) out.at(x, y) = {clampByte(r / a), clampByte(g / a), clampByte(b / a), clampByte(a / n * 255.0f)};
    }
  return out;
}

Canvas paintCell(CellPainter painter, int w, int h, int scale, int col, int row, int variant) {
  Canvas hi(w * scale, h * scale);
  // The pen holds a reference to the large canvas, which must therefore outlive it. The painter
  // still draws in 0..w by 0..h.
  Pen p(hi, float(scale));
  painter(p, col, row, variant);
  return downsampled(hi, scale);
}

Canvas cropped(const Canvas& src, int x, int y, int w, int h) {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (src.inside(x + i, y + j)) out.at(i, j) = src.at(x + i, y + j);
  return out;
}

Canvas flipped(const Canvas& src, bool horizontal, bool vertical) {
  Canvas out(src.width, src.height);
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i)
      out.at(i, j) = src.at(horizontal ? src.width - 1 - i : i, vertical ? src.height - 1 - j : j);
  return out;
}

void tint(Canvas& c, Rgba toward, float t) {
  for (Rgba& p : c.pixels) {
    // mixColour blends alpha as well, so the original is saved and put back.
    uint8_t a = p.a;
    p = mixColour(p, toward, t);
    p.a = a;
  }
}

uint32_t latticeBits(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates are fine. Multiplication
  // carries only upward; the shifts below fold high bits back into the low ones.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// A float holds 24 bits exactly, so the result never rounds up to 1.
float latticeHashLow(int x, int y, uint32_t seed) { return float(latticeBits(x, y, seed) & 0xffffff) / 16777216.0f; }

float latticeHash(int x, int y, uint32_t seed) { return float(latticeBits(x, y, seed) >> 8) / 16777216.0f; }

float valueNoise(float x, float y, uint32_t seed) {
  // floor, not a cast, keeps the fraction in range below zero: -0.25 gives cell -1 and fraction
  // 0.75.
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  return latticeNoise(ix, iy, x - ix, y - iy, [seed](int cx, int cy) { return latticeHashLow(cx, cy, seed); });
}

namespace {
// The remainder in C++ takes the sign of i, so n is added before a second one: -1 with n = 4 gives
// 3. n must be positive.
int wrapIndex(int i, int n) { return ((i % n) + n) % n; }
}  // namespace

float tileNoise(float x, float y, int periodX, int periodY, int cell, uint32_t seed) {
  // Lattice points per period, at least 1 so that wrapIndex never divides by zero. Period 64 with
  // cell 16 gives 4, and lattice column 4 reads the hash of column 0, which closes the seam.
  int nx = std::max(1, periodX / cell), ny = std::max(1, periodY / cell);
  float fx = x / cell, fy = y / cell;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  return latticeNoise(ix, iy, fx - ix, fy - iy,
                      [=](int cx, int cy) { return latticeHash(wrapIndex(cx, nx), wrapIndex(cy, ny), seed); });
}
float tileFbm(float x, float y, int periodX, int periodY, int cell, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, total = 0;
  for (int o = 0; o < octaves && cell >= 2; ++o) {
    // Each octave has its own seed, so the layers don't repeat one pattern. Cell 16 with four
    // octaves uses cells 16, 8, 4 and 2 with weights 1, 0.5, 0.25 and 0.125; dividing by their
    // sum, 1.875, restores the range.
    sum += tileNoise(x, y, periodX, periodY, cell, seed + 101u * o) * amp;
    total += amp;
    amp *= 0.5f;
    cell /= 2;
  }
  return total > 0 ? sum / total : 0;
}

Canvas materialised(const Canvas& full, float t, Rgba glowColour, uint32_t seed) {
  Canvas out(full.width, full.height);
  t = std::clamp(t, 0.0f, 1.0f);
  for (int y = 0; y < full.height; ++y)
    for (int x = 0; x < full.width; ++x) {
      const Rgba& p = full.at(x, y);
      // Bands reveal from the top with a ragged front; the noise keeps it from looking mechanical.
      float v = 0.55f * (float(y) / std::max(1, full.height - 1)) + 0.45f * latticeHashLow(x / 2, y, seed);
      // The front runs from -0.1 to 1.15 while v stays within 0..1, so at t = 0 the whole figure
      // is ghost, and at t = 1 every visible pixel is past the seam and keeps its own colour.
      float front = t * 1.25f - 0.1f;
      if (p.a > 0) {
        if (v < front - 0.06f) {
          out.at(x, y) = mixColour(p, {glowColour.r, glowColour.g, glowColour.b, p.a}, (1.0f - t) * 0.6f);
        } else if (v < front) {
          out.at(x, y) = alphaScaled(mixColour(glowColour, {255, 255, 255, 255}, 0.6f), p.a / 255.0f);
        } else {
          out.at(x, y) = alphaScaled(glowColour, p.a / 255.0f * (0.12f + 0.3f * t));  // the ghost of what forms
        }
      } else if (t < 0.5f && latticeHashLow(x, y, seed + 7) < 0.035f * (1.0f - 2 * t)) {
        out.at(x, y) = alphaScaled(glowColour, 0.8f);  // loose sparks before the shape has formed
      }
    }
  return out;
}

void softDisc(Canvas& c, float cx, float cy, float radius, Rgba colour) {
  if (radius <= 0) return;
  int x0 = std::max(0, int(std::floor(cx - radius))), x1 = std::min(c.width - 1, int(std::ceil(cx + radius)));
  int y0 = std::max(0, int(std::floor(cy - radius))), y1 = std::min(c.height - 1, int(std::ceil(cy + radius)));
  float inv = 1.0f / (radius * radius);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Falloff from the squared distance, which needs no root. Halfway to the rim q is 0.75, and
      // its square leaves about 56% of the alpha.
      float q = 1 - (dx * dx + dy * dy) * inv;
      if (q <= 0) continue;
      blendPixel(c, x, y, withAlpha(colour, int(colour.a * q * q)));
    }
}

void fillRing(Canvas& c, float cx, float cy, float inner, float outer, Rgba colour) {
  int x0 = std::max(0, int(std::floor(cx - outer))), x1 = std::min(c.width - 1, int(std::ceil(cx + outer)));
  int y0 = std::max(0, int(std::floor(cy - outer))), y1 = std::min(c.height - 1, int(std::ceil(cy + outer)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float d2 = dx * dx + dy * dy;
      if (d2 >= inner * inner && d2 <= outer * outer) blendPixel(c, x, y, colour);
    }
}

void strokeRect(Canvas& c, int x, int y, int w, int h, Rgba colour) {
  fillRect(c, x, y, w, 1, colour);
  fillRect(c, x, y + h - 1, w, 1, colour);
  // The sides skip the top and bottom rows so that corner pixels aren't painted twice.
  fillRect(c, x, y + 1, 1, h - 2, colour);
  fillRect(c, x + w - 1, y + 1, 1, h - 2, colour);
}

void makeOpaque(Canvas& c) {
  for (Rgba& p : c.pixels) p.a = 255;
}

// Each letter: strokes on a grid of sixths of the height (x right, y down, 6 = baseline), as "x0y0x1y1" groups.
struct StrokeGlyph {
  char ch;
  int width;  // in grid units
  const char* strokes;
};

// In 'A', "0620" is the left leg, from (0, 6) on the baseline up to (2, 0). Only the characters
// listed here can be drawn.
static const StrokeGlyph kGlyphs[] = {
    {'A', 4, "0620 2046 1434"},
    {'E', 3, "0006 0030 0323 0636"},
    {'H', 4, "0006 4046 0343"},
    {'L', 3, "0006 0636"},
    {'M', 4, "0600 0023 2340 4046"},
    {'N', 4, "0600 0046 4640"},
    {'O', 4, "1030 3041 4145 4536 3616 1605 0501 0110"},
    {'R', 4, "0600 0030 3041 4142 4233 3303 2346"},
    {'T', 4, "0040 2026"},
    {'V', 4, "0026 2640"},
    {' ', 2, ""},
};
static const float kLetterGap = 1.6f;

static const StrokeGlyph* findGlyph(char ch) {
  for (const StrokeGlyph& g : kGlyphs)
    if (g.ch == ch) return &g;
  return nullptr;
}

// Width of the grid boxes without the gap after the last letter: "HE" at h = 60 is 56 + 46 - 16 =
// 86. Unlisted characters add nothing, just as strokeText skips them without advancing.
float strokeTextWidth(const char* text, float h) {
  float w = 0;
  for (const char* p = text; *p; ++p)
    if (const StrokeGlyph* g = findGlyph(*p)) w += (g->width + kLetterGap) * h / 6.0f;
  return w > 0 ? w - kLetterGap * h / 6.0f : 0;
}

void strokeText(Canvas& c, const char* text, float x, float y, float h, float sw, Rgba colour) {
  float unit = h / 6.0f;
  for (const char* p = text; *p; ++p) {
    const StrokeGlyph* g = findGlyph(*p);
    if (!g) continue;
    const char* s = g->strokes;
    size_t n = std::strlen(s);
    // Four digits and a space make a step of 5; the last group has no space, so only its four
    // digits must fit. Writing the test as i + 3 < n avoids unsigned underflow for short strings.
    for (size_t i = 0; i + 3 < n; i += 5) {
      float ax = x + (s[i] - '0') * unit, ay = y + (s[i + 1] - '0') * unit;
      float bx = x + (s[i + 2] - '0') * unit, by = y + (s[i + 3] - '0') * unit;
      drawLine(c, ax, ay, bx, by, sw, colour);
    }
    x += (g->width + kLetterGap) * unit;
  }
}
