// An RGBA picture for the generator, with the few primitives every sheet family shares.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr float kPi = 3.14159265f;

struct Rgba {
  uint8_t r, g, b, a;
};

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row-major, width * height

  Canvas() = default;
  Canvas(int w, int h, Rgba fill = {0, 0, 0, 0});
  Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Alpha-blends c over the pixel at (x, y); outside the canvas nothing happens.
void blendPixel(Canvas& c, int x, int y, Rgba colour);
void fillRect(Canvas& c, int x, int y, int w, int h, Rgba colour);
void fillCircle(Canvas& c, float cx, float cy, float radius, Rgba colour);
void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba colour);
void drawLine(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour);
// Filled polygon, even-odd rule; points as x0, y0, x1, y1, ...
void fillPolygon(Canvas& c, const std::vector<float>& points, Rgba colour);
// Copies src onto dst at (x, y), blending by alpha.
void paste(Canvas& dst, const Canvas& src, int x, int y);
// src rotated by degrees (counter-clockwise on screen) about its centre, same size, bilinear.
Canvas rotated(const Canvas& src, float degrees);

// Writes an RGBA PNG; false when it cannot be written, with error the errno value of why (the
// writer in data_files.h names the file).
bool savePng(const Canvas& c, const std::string& path, int& error);

// The generator's own deterministic random source, so output never depends on the C library.
struct AssetRandom {
  uint32_t state;
  explicit AssetRandom(uint32_t seed) : state(seed ? seed : 1u) {}
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  float unit() { return float(next() >> 8) / 16777216.0f; }  // [0, 1)
  int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
};
