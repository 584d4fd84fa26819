// Painting helpers of the sprite sheets: a scaled pen for supersampled cells, colours, soft shapes,
// crops and the materialise look that every appearance animation shares.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"

Rgba hex(uint32_t rgb, int alpha = 255);
Rgba mixColour(Rgba a, Rgba b, float t);  // t 0 gives a, 1 gives b
Rgba withAlpha(Rgba c, float alpha);      // alpha 0..1 times the colour's own
Rgba shade(Rgba c, float f);              // f below 1 darkens, above 1 lightens toward white

// Draws in logical cell coordinates onto a canvas that is `scale` times larger (and shifted by the
// origin), so the same painter serves supersampled cells and crops of a large picture.
struct Pen {
  Canvas& c;
  float s;
  float ox = 0, oy = 0;
  Pen(Canvas& canvas, float scale, float originX = 0, float originY = 0)
      : c(canvas), s(scale), ox(originX), oy(originY) {}
  float X(float x) const { return (x - ox) * s; }
  float Y(float y) const { return (y - oy) * s; }
  float width() const { return c.width / s; }
  float height() const { return c.height / s; }

  void rect(float x, float y, float w, float h, Rgba col);
  void circle(float x, float y, float r, Rgba col);
  void ellipse(float x, float y, float rx, float ry, Rgba col);
  void line(float x0, float y0, float x1, float y1, float w, Rgba col);
  void poly(std::vector<float> pts, Rgba col);
  void ring(float x, float y, float r, float w, Rgba col, int segments = 48);
  // Soft radial spot: alpha falls from the centre to nothing at r, with the given power.
  void glow(float x, float y, float r, Rgba col, float power = 1.5f);
  // Ellipse lit from the upper left: dark rim, lighter highlight.
  void ball(float x, float y, float rx, float ry, Rgba col);
  // Regular star of n points (outer radius r, inner ri), first point at angle deg (0 = +x, clockwise).
  void star(float x, float y, float r, float ri, int n, float deg, Rgba col);
  // Polygon of (x, y) pairs turned by deg (clockwise on screen) about (cx, cy) and moved there.
  void shape(const std::vector<float>& local, float cx, float cy, float deg, float scale, Rgba col);
};

// One cell of a sheet: column, row and the sheet's own variant number (which of a family of sheets).
using CellPainter = void (*)(Pen& p, int col, int row, int variant);

// Paints one cell at `scale` times its size and returns it box-filtered down to w x h.
Canvas paintCell(CellPainter painter, int w, int h, int scale, int col, int row, int variant = 0);
// Box filter by a whole factor (premultiplied alpha).
Canvas downsampled(const Canvas& src, int factor);
Canvas cropped(const Canvas& src, int x, int y, int w, int h);
Canvas flipped(const Canvas& src, bool horizontal, bool vertical);
// Multiplies every alpha by f (0..1).
void fade(Canvas& c, float f);
// Replaces every colour by a mix toward tint, keeping alpha.
void tint(Canvas& c, Rgba toward, float t);

// Materialise look of stage t (0 first sparks, 1 the whole figure): scan bands reveal the figure
// out of a tinted ghost, with a bright seam where the reveal runs.
Canvas materialised(const Canvas& full, float t, Rgba glowColour, uint32_t seed);

// Smooth value noise in 0..1, deterministic for (x, y, seed).
float valueNoise(float x, float y, uint32_t seed);
float hashUnit(int x, int y, uint32_t seed);
