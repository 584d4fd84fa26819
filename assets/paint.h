// The painting kit of every sheet: colours, a pen that draws in cell coordinates onto supersampled
// cells, soft shapes, crops, the lattice hash and its value noise, stroke letters, and the
// materialise look that every appearance animation shares.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"

Rgba hex(uint32_t rgb, int alpha = 255);
Rgba mixColour(Rgba a, Rgba b, float t);  // t 0 gives a, 1 gives b (alpha mixed too)
Rgba withAlpha(Rgba c, int alpha);        // the colour with alpha 0..255 in place of its own
Rgba alphaScaled(Rgba c, float f);        // the colour with its own alpha times f (0..1)
Rgba shade(Rgba c, float f);              // f below 1 darkens, above 1 lightens toward white
Rgba scaledColour(Rgba c, float k);       // the colour channels times k (clamped), alpha kept
float smoothStep(float e0, float e1, float x);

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
  void ring(float x, float y, float r, float w, Rgba col);  // r the middle of the band, w its width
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
// The w x h piece of src at (x, y); what lies outside src stays transparent.
Canvas cropped(const Canvas& src, int x, int y, int w, int h);
Canvas flipped(const Canvas& src, bool horizontal, bool vertical);
// Replaces every colour by a mix toward tint, keeping alpha.
void tint(Canvas& c, Rgba toward, float t);

// Materialise look of stage t (0 first sparks, 1 the whole figure): scan bands reveal the figure
// out of a tinted ghost, with a bright seam where the reveal runs.
Canvas materialised(const Canvas& full, float t, Rgba glowColour, uint32_t seed);

// The lattice hash: well-mixed bits for a lattice point and a seed, read as [0, 1) from its low or
// its high 24 bits.
uint32_t latticeBits(int x, int y, uint32_t seed);
float latticeHashLow(int x, int y, uint32_t seed);
float latticeHash(int x, int y, uint32_t seed);

// Value noise: corner(x, y) at the four lattice points around (ix + tx, iy + ty), blended along
// the smoothstep curve.
template <typename Corner>
float latticeNoise(int ix, int iy, float tx, float ty, Corner corner) {
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = corner(ix, iy), b = corner(ix + 1, iy);
  float c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}
// Smooth value noise in 0..1, deterministic for (x, y, seed).
float valueNoise(float x, float y, uint32_t seed);
// Value noise in [0, 1) that repeats every periodX by periodY pixels; cell must divide both periods.
float tileNoise(float x, float y, int periodX, int periodY, int cell, uint32_t seed);
// Sum of octaves of tileNoise, each half the cell of the last (stopping at 2 px), normalised to [0, 1).
float tileFbm(float x, float y, int periodX, int periodY, int cell, int octaves, uint32_t seed);

// A disc whose alpha falls off smoothly to its rim.
void softDisc(Canvas& c, float cx, float cy, float radius, Rgba colour);
// An annulus between two radii.
void fillRing(Canvas& c, float cx, float cy, float inner, float outer, Rgba colour);
void strokeRect(Canvas& c, int x, int y, int w, int h, Rgba colour);
// Sets every alpha to 255 (the colour of a fully transparent pixel becomes black).
void makeOpaque(Canvas& c);

// Large capital letters from strokes, for the pictures that carry words; height h, stroke width sw.
void strokeText(Canvas& c, const char* text, float x, float y, float h, float sw, Rgba colour);
float strokeTextWidth(const char* text, float h);
