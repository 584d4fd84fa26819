/*
 * Draws shapes and pictures onto RGBA canvases with straight, not premultiplied, alpha and passes
 * finished rows to the PNG writer. The shapes and paste all end in blendPixel, which clips and
 * blends, so they may reach past the edges. Shapes are tested at pixel centres, x + 0.5 and y +
 * 0.5, which gives them hard edges. rotated instead fills a new canvas directly.
 */
#include "canvas.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "png_write.h"

Canvas::Canvas(int w, int h, Rgba fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}

void blendPixel(Canvas& c, int x, int y, Rgba s) {
  if (!c.inside(x, y) || s.a == 0) return;
  Rgba& d = c.at(x, y);
  // Over a fully transparent pixel the source is stored as it is, so the hidden colour there never
  // tints it.
  if (s.a == 255 || d.a == 0) {
    d = s;
    return;
  }
  float sa = s.a / 255.0f, da = d.a / 255.0f;
  // The colours are weighted by their share of the resulting alpha and divided by it to stay
  // straight. Alpha 128 over alpha 128 gives 0.502 + 0.502 * 0.498 = 0.752, stored as 192.
  float oa = sa + da * (1 - sa);
  auto mix = [&](uint8_t sc, uint8_t dc) { return uint8_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa)); };
  d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), uint8_t(std::lround(oa * 255))};
}

void fillRect(Canvas& c, int x, int y, int w, int h, Rgba colour) {
  // Clipped here as well, so a rectangle far larger than the canvas costs no more than the visible
  // part.
  for (int j = std::max(0, y); j < std::min(c.height, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(c.width, x + w); ++i) blendPixel(c, i, j, colour);
}

void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) blendPixel(c, x, y, colour);
    }
}

void fillCircle(Canvas& c, float cx, float cy, float radius, Rgba colour) {
  fillEllipse(c, cx, cy, radius, radius, colour);
}

void drawLine(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  // A line is at least one pixel wide, so that a thin one does not slip between pixel centres.
  float half = std::max(width, 1.0f) * 0.5f;
  int minx = int(std::floor(std::min(x0, x1) - half)), maxx = int(std::ceil(std::max(x0, x1) + half));
  int miny = int(std::floor(std::min(y0, y1) - half)), maxy = int(std::ceil(std::max(y0, y1) + half));
  for (int y = miny; y <= maxy; ++y)
    for (int x = minx; x <= maxx; ++x) {
      float px = x + 0.5f - x0, py = y + 0.5f - y0;
      // t is the nearest point along the segment, 0 at the start and 1 at the end. Clamping it
      // rounds the ends; a segment of no length keeps t at 0 and becomes a dot.
      float t = len > 0 ? std::clamp((px * dx + py * dy) / (len * len), 0.0f, 1.0f) : 0.0f;
      float ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= half * half) blendPixel(c, x, y, colour);
    }
}

void fillPolygon(Canvas& c, const std::vector<float>& p, Rgba colour) {
  size_t n = p.size() / 2;
  if (n < 3) return;
  float miny = p[1], maxy = p[1];
  for (size_t i = 0; i < n; ++i) {
    miny = std::min(miny, p[2 * i + 1]);
    maxy = std::max(maxy, p[2 * i + 1]);
  }
  std::vector<float> xs;
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    float sy = y + 0.5f;
    xs.clear();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float yi = p[2 * i + 1], yj = p[2 * j + 1];
      // The one-sided comparison counts a corner shared by two edges correctly when it lies
      // exactly on the scan line, and it skips level edges, whose yj - yi would divide by zero.
      if ((yi > sy) != (yj > sy)) xs.push_back(p[2 * i] + (sy - yi) / (yj - yi) * (p[2 * j] - p[2 * i]));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit, which leaves holes where the outline overlaps
    // itself. Crossings at 2.0 and 5.0 fill pixels 2 to 4, whose centres lie between them.
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int x = int(std::ceil(xs[k] - 0.5f)); x <= int(std::floor(xs[k + 1] - 0.5f)); ++x)
        blendPixel(c, x, y, colour);
  }
}

void paste(Canvas& dst, const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i) blendPixel(dst, x + i, y + j, src.at(i, j));
}

Canvas rotated(const Canvas& src, float degrees) {
  Canvas out(src.width, src.height);
  float rad = degrees * kPi / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  float cx = src.width * 0.5f, cy = src.height * 0.5f;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Screen y grows downward, so a counter-clockwise turn on screen uses -sin here.
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Works backwards: each output pixel finds its place in src, so the turned picture has no
      // gaps. The final -0.5 turns a centre position back into an index. Corners that turn out of
      // the frame are lost.
      float sx = cs * dx - sn * dy + cx - 0.5f;
      float sy = sn * dx + cs * dy + cy - 0.5f;
      int ix = int(std::floor(sx)), iy = int(std::floor(sy));
      float fx = sx - ix, fy = sy - iy;
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks the column and bit 1 the row of the four neighbours; their weights add
        // up to 1.
        int px = ix + (k & 1), py = iy + (k >> 1);
        float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        if (!src.inside(px, py)) continue;
        const Rgba& s = src.at(px, py);
        // Colour is weighted by alpha too, so transparent neighbours do not darken the rim. Those
        // outside src add nothing, which fades the edge.
        float a = s.a / 255.0f * w;
        acc[0] += s.r * a;
        acc[1] += s.g * a;
        acc[2] += s.b * a;
        acc[3] += a;
      }
      // Below about 1/255 the alpha would round down to nothing, and dividing by it would be
      // pointless or a division by zero.
      if (acc[3] > 0.004f)
        out.at(x, y) = {uint8_t(std::min(255.0f, acc[0] / acc[3])), uint8_t(std::min(255.0f, acc[1] / acc[3])),
                        uint8_t(std::min(255.0f, acc[2] / acc[3])), uint8_t(std::min(255.0f, acc[3] * 255.0f))};
    }
  return out;
}

bool savePng(const Canvas& c, const std::string& path, int& error) {
  // Cleared first, so that a value left by an earlier call is not taken for the cause of this
  // failure.
  errno = 0;
  bool ok = writeRgbaPng(path, c.width, c.height, 6, [&c](int y, uint8_t*) {
    // Rows are read straight from pixels, which relies on Rgba being four bytes in r, g, b, a
    // order.
    return reinterpret_cast<const uint8_t*>(&c.pixels[size_t(y) * c.width]);
  });
  error = ok ? 0 : errno != 0 ? errno : EIO;  // libpng's own faults leave errno alone
  return ok;
}
