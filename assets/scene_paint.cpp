/*
 * Colours are mixed, noise is sampled and simple shapes and stroke letters are drawn onto a
 * Canvas. The noise is layered: tileFbm sums tileNoise at shrinking cells, and tileNoise blends
 * latticeHash values at wrapped lattice points, so a given position and seed always give the same
 * value. Shapes clip to the canvas or go through its drawing calls. Text widths and drawing share
 * one glyph table and spacing.
 */
#include "scene_paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Rgba mixRgba(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The uint8_t operands promote to int, so q - p may be negative: 200 to 100 at t 0.25 gives 175.
  auto m = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba shadeRgba(Rgba c, float k) {
  // The long literals match what lround returns, as std::clamp needs one type. Clamping comes
  // before the narrowing, so 200 * 1.5 gives 255 instead of wrapping.
  auto s = [k](uint8_t v) { return uint8_t(std::clamp(std::lround(v * k), 0l, 255l)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

Rgba withAlpha(Rgba c, int alpha) { return {c.r, c.g, c.b, uint8_t(std::clamp(alpha, 0, 255))}; }

float smoothStep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float latticeHash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeping the top 24 bits lets float hold the value exactly, so the result never rounds up to 1.
  return float(h >> 8) / 16777216.0f;
}

// In C++ % keeps the sign, so -1 with n 4 gives -1, then 3; the second % brings non-negative
// inputs back into range.
static int wrapIndex(int i, int n) { return ((i % n) + n) % n; }

float tileNoise(float x, float y, int periodX, int periodY, int cell, uint32_t seed) {
  int nx = std::max(1, periodX / cell), ny = std::max(1, periodY / cell);
  float fx = x / cell, fy = y / cell;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // The right and lower neighbours wrap too, which hides the seam: with period 48 and cell 16, x =
  // 40 blends column 2 with column 0.
  int x0 = wrapIndex(ix, nx), x1 = wrapIndex(ix + 1, nx), y0 = wrapIndex(iy, ny), y1 = wrapIndex(iy + 1, ny);
  float a = latticeHash(x0, y0, seed), b = latticeHash(x1, y0, seed);
  float c = latticeHash(x0, y1, seed), d = latticeHash(x1, y1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float tileFbm(float x, float y, int periodX, int periodY, int cell, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, total = 0;
  for (int o = 0; o < octaves && cell >= 2; ++o) {
    // Each octave shifts the seed so that it doesn't reuse the lattice values of the one before.
    sum += tileNoise(x, y, periodX, periodY, cell, seed + 101u * o) * amp;
    total += amp;
    amp *= 0.5f;
    cell /= 2;
  }
  return total > 0 ? sum / total : 0;
}

void softDisc(Canvas& c, float cx, float cy, float radius, Rgba colour) {
  if (radius <= 0) return;
  int x0 = std::max(0, int(std::floor(cx - radius))), x1 = std::min(c.width - 1, int(std::ceil(cx + radius)));
  int y0 = std::max(0, int(std::floor(cy - radius))), y1 = std::min(c.height - 1, int(std::ceil(cy + radius)));
  float inv = 1.0f / (radius * radius);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float q = 1 - (dx * dx + dy * dy) * inv;
      if (q <= 0) continue;
      // Squaring q flattens the fade at the rim: at half the radius q is 0.75, so alpha 200
      // becomes 112.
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
  // The sides leave out the top and bottom rows, so corners aren't painted twice.
  fillRect(c, x, y + 1, 1, h - 2, colour);
  fillRect(c, x + w - 1, y + 1, 1, h - 2, colour);
}

Canvas cropCanvas(const Canvas& src, int x, int y, int w, int h) {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (src.inside(x + i, y + j)) out.at(i, j) = src.at(x + i, y + j);
  return out;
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

float strokeTextWidth(const char* text, float h) {
  float w = 0;
  for (const char* p = text; *p; ++p)
    if (const StrokeGlyph* g = findGlyph(*p)) w += (g->width + kLetterGap) * h / 6.0f;
  // The gap after the last letter is taken off: "HE" at height 60 is 102 - 16 = 86 wide.
  return w > 0 ? w - kLetterGap * h / 6.0f : 0;
}

void strokeText(Canvas& c, const char* text, float x, float y, float h, float sw, Rgba colour) {
  float unit = h / 6.0f;
  for (const char* p = text; *p; ++p) {
    const StrokeGlyph* g = findGlyph(*p);
    if (!g) continue;
    const char* s = g->strokes;
    size_t n = std::strlen(s);
    // A group is four digits and a space, hence the step of 5; an empty stroke list draws nothing.
    for (size_t i = 0; i + 3 < n; i += 5) {
      float ax = x + (s[i] - '0') * unit, ay = y + (s[i + 1] - '0') * unit;
      float bx = x + (s[i + 2] - '0') * unit, by = y + (s[i + 3] - '0') * unit;
      drawLine(c, ax, ay, bx, by, sw, colour);
    }
    // This advance must match strokeTextWidth, or centred text would drift; characters without a
    // glyph take no room in either.
    x += (g->width + kLetterGap) * unit;
  }
}
