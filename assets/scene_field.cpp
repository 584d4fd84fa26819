// Mission backdrops, the sea overlay, rain ripples, sky layers and petals.
#include <algorithm>
#include <cmath>

#include "scene_paint.h"
#include "scene_painters.h"

namespace {

const float kPi = 3.14159265f;

// Water seen from high up: a tileable swell with crest highlights, opaque.
Rgba waterPixel(int x, int y, int px, int py, Rgba deep, Rgba light, uint32_t seed) {
  float n = tileFbm(float(x), float(y), px, py, std::min(px, py) / 2, 4, seed);
  float warp = tileNoise(float(x), float(y), px, py, std::min(px, py) / 4, seed + 7);
  float band = std::sin(2 * kPi * (2.0f * y / py + 1.0f * x / px + 1.3f * warp));
  float crest = std::pow(std::max(0.0f, band), 10.0f);
  Rgba c = mixRgba(deep, light, n * 0.8f);
  return mixRgba(c, {230, 245, 255, 255}, crest * 0.35f);
}

// Translucent haze or cloud: alpha from a noise threshold.
Rgba hazePixel(int x, int y, int px, int py, int cell, Rgba colour, float lo, float hi, uint32_t seed) {
  float n = tileFbm(float(x), float(y), px, py, cell, 4, seed);
  float a = smoothStep(lo, hi, n);
  return withAlpha(mixRgba(colour, {255, 255, 255, 255}, a * 0.4f), int(colour.a * a));
}

// The opaque quad pictures, 96 x 96 and repeating.
Rgba quadPixel(int set, int x, int y) {
  switch (set) {
    case 0:  // area A: open blue-green sea
      return waterPixel(x, y, 96, 96, {18, 64, 112, 255}, {40, 120, 150, 255}, 11);
    case 2: {  // ruins: dark jungle canopy with crowns
      float n = tileFbm(float(x), float(y), 96, 96, 24, 4, 23);
      float crowns = tileNoise(float(x), float(y), 96, 96, 6, 29);
      Rgba c = mixRgba({18, 46, 22, 255}, {60, 104, 40, 255}, n);
      return mixRgba(c, {96, 140, 58, 255}, smoothStep(0.6f, 0.95f, crowns) * 0.6f);
    }
    case 5:  // area B: cold mountain lake
      return waterPixel(x, y, 96, 96, {24, 44, 70, 255}, {70, 96, 120, 255}, 31);
    default:
      return {0, 0, 0, 255};
  }
}

// Otherworld tiles E0..E3: a 48-px base, so any arrangement joins, with a motif inside each.
Rgba otherworldPixel(int image, int x, int y) {
  bool boss = image >= 2;
  float n = tileFbm(float(x), float(y), 48, 48, 24, 4, boss ? 41 : 37);
  Rgba base = boss ? mixRgba({30, 4, 10, 255}, {90, 16, 30, 255}, n) : mixRgba({16, 6, 40, 255}, {60, 24, 96, 255}, n);
  // Veins along the noise's level lines.
  float vein = std::fabs(tileNoise(float(x), float(y), 48, 48, 12, boss ? 43 : 39) - 0.5f);
  Rgba glow = boss ? Rgba{255, 90, 60, 255} : Rgba{80, 230, 255, 255};
  base = mixRgba(base, glow, (1 - smoothStep(0.0f, 0.05f, vein)) * 0.55f);
  // The motif: a ring (images 0 and 2) or a starburst (1 and 3) in the middle.
  float dx = x + 0.5f - 24, dy = y + 0.5f - 24, d = std::sqrt(dx * dx + dy * dy);
  if (image % 2 == 0) {
    float ring = 1 - smoothStep(0.0f, 1.5f, std::fabs(d - 12));
    base = mixRgba(base, glow, ring * 0.5f);
  } else {
    float ang = std::atan2(dy, dx);
    float ray = std::pow(std::fabs(std::cos(ang * 3)), 16.0f) * (1 - smoothStep(4, 16, d));
    base = mixRgba(base, {255, 255, 255, 255}, ray * 0.45f);
  }
  return base;
}

void fillFrom(Canvas& c, int ox, int oy, Rgba (*pixel)(int, int, int), int param) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.at(x, y) = pixel(param, ox + x, oy + y);
}

Rgba translucentQuadPixel(int set, int x, int y) {
  if (set == 1)  // SENKAN clouds over the open sea
    return hazePixel(x, y, 96, 96, 48, {240, 244, 250, 170}, 0.5f, 0.8f, 51);
  // set 6: mountain mist in streaks
  float stretch = tileFbm(float(x), float(y) * 1.0f, 96, 96, 24, 3, 53);
  float streak = 0.5f + 0.5f * std::sin(2 * kPi * (3.0f * y / 96 + stretch));
  float a = smoothStep(0.55f, 0.95f, streak) * smoothStep(0.3f, 0.7f, stretch);
  return withAlpha({210, 220, 230, 255}, int(150 * a));
}

// The six images of an animated set form a picture two images wide and three high that repeats.
Rgba animPixel(int set, int x, int y) {
  switch (set) {
    case 0:  // areas C and D: dark oily sea with drifting slicks
    {
      Rgba w = waterPixel(x, y, 96, 144, {10, 34, 46, 255}, {34, 78, 84, 255}, 61);
      float slick = tileNoise(float(x), float(y), 96, 144, 24, 67);
      return mixRgba(w, {70, 52, 90, 255}, smoothStep(0.7f, 0.9f, slick) * 0.5f);
    }
    case 1:  // high thin cloud wisps, 24-px quarters
      return hazePixel(x, y, 48, 72, 24, {255, 255, 255, 120}, 0.55f, 0.85f, 71);
    default:  // area C SENKAN: smoke haze drifting over the sea
      return hazePixel(x, y, 96, 144, 48, {150, 150, 160, 160}, 0.5f, 0.85f, 73);
  }
}

}  // namespace

void paintBackQuad(Canvas& c, int param) {
  int set = param / 4, quarter = param % 4;
  int ox = (quarter % 2) * 48, oy = (quarter / 2) * 48;
  if (set == 3 || set == 4) {
    // E0 E1 / E1 E0 and E2 E3 / E3 E2: the sheet is one image, named by the top row.
    int image = (set - 3) * 2 + (quarter == 1 || quarter == 2 ? 1 : 0);
    fillFrom(c, 0, 0, otherworldPixel, image);
  } else if (set == 1 || set == 6) {
    fillFrom(c, ox, oy, translucentQuadPixel, set);
  } else {
    fillFrom(c, ox, oy, quadPixel, set);
  }
}

void paintBackAnim(Canvas& c, int param) {
  int set = param / 6, image = param % 6;
  int q = set == 1 ? 24 : 48;
  fillFrom(c, (image % 2) * q, (image / 2) * q, animPixel, set);
}

void paintBackC(Canvas& c, int index) {
  static const Rgba kDeep[4] = {{20, 70, 120, 255}, {34, 52, 78, 255}, {12, 40, 52, 255}, {16, 20, 60, 255}};
  static const Rgba kLight[4] = {{50, 130, 170, 255}, {80, 100, 124, 255}, {40, 90, 92, 255}, {50, 60, 120, 255}};
  int area = index / 4, image = index % 4;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) c.at(x, y) = waterPixel(x, y, 24, 24, kDeep[area], kLight[area], 81 + area);
  // A whitecap in a different place on each image breaks the repeat.
  AssetRandom rnd(900 + index);
  float cx = 6 + image * 3 + rnd.unit() * 4, cy = 7 + (image * 5) % 10;
  drawLine(c, cx, cy, cx + 5, cy - 1, 1.2f, {235, 245, 255, 150});
  drawLine(c, cx + 2, cy + 6, cx + 5, cy + 6, 1.0f, {235, 245, 255, 90});
}

// The sea overlay: one 2496 x 1536 picture of wave crests and glints on transparent pixels, cut into panels.
static const Canvas& seaPicture() {
  static Canvas picture;
  if (picture.width) return picture;
  const int W = 2496, H = 1536;
  picture = Canvas(W, H);
  struct Crest {
    float len, bend, width;
    Rgba colour;
  };
  auto drawCrest = [](Canvas& c, float x, float y, const Crest& k) {
    float px = x, py = y;
    for (int s = 1; s <= 4; ++s) {
      float t = s / 4.0f;
      float nx = x + k.len * t, ny = y - k.bend * std::sin(kPi * t);
      drawLine(c, px, py, nx, ny, k.width, k.colour);
      px = nx;
      py = ny;
    }
  };
  AssetRandom rnd(2122);
  for (int i = 0; i < 2600; ++i) {
    Crest k{12 + rnd.unit() * 30, 1 + rnd.unit() * 3, rnd.unit() < 0.2f ? 2.0f : 1.2f,
            {220, 240, 255, uint8_t(50 + rnd.below(70))}};
    int x = rnd.below(W), y = rnd.below(H);
    // Copies one period away keep the picture seamless where it wraps.
    for (int j = -1; j <= 1; ++j)
      for (int m = -1; m <= 1; ++m) {
        int px = x + m * W, py = y + j * H;
        if (px < -48 || py < -48 || px > W + 48 || py > H + 48) continue;
        drawCrest(picture, float(px), float(py), k);
      }
  }
  for (int i = 0; i < 1800; ++i) {
    int x = rnd.below(W), y = rnd.below(H);
    picture.at(x, y) = {255, 255, 255, uint8_t(90 + rnd.below(120))};
  }
  return picture;
}

void paintSeaPanel(Canvas& c, int panel) {
  int row = panel / 4, col = panel % 4;
  c = cropCanvas(seaPicture(), col * 624, row * 192, 624, 192);
}

void paintRainRipples(Canvas& c, int pool) {
  Rgba tint = pool == 0 ? Rgba{200, 225, 255, 255} : Rgba{170, 200, 235, 255};
  for (int k = 0; k < 5; ++k) {
    float cx = k * 190 + 95.0f, cy = 95.0f;
    float r = 14 + k * 18.0f + pool * 4;
    int a = 210 - k * 38;
    fillRing(c, cx, cy, r - 2.5f + k * 0.3f, r, withAlpha(tint, a));
    if (k >= 1) fillRing(c, cx, cy, r * 0.55f - 1.5f, r * 0.55f, withAlpha(tint, a / 2));
    if (k == 0) fillCircle(c, cx, cy, 4, withAlpha(tint, 160));
  }
}

// A cluster of soft white discs, kept clear of the box edges by their radius so nothing is cut.
static void cloudCluster(Canvas& c, int bx, int by, int bw, int bh, int count, float rMin, float rMax, int alpha,
                         uint32_t seed) {
  AssetRandom rnd(seed);
  for (int i = 0; i < count; ++i) {
    float r = rMin + rnd.unit() * (rMax - rMin);
    float x = bx + r + rnd.unit() * std::max(1.0f, bw - 2 * r);
    float y = by + r + rnd.unit() * std::max(1.0f, bh - 2 * r);
    softDisc(c, x, y + r * 0.25f, r, {150, 160, 185, uint8_t(alpha / 2)});  // shaded underside
    softDisc(c, x, y, r, {255, 255, 255, uint8_t(alpha)});
  }
}

// Sky A: a 600 x 370 picture of which only the top-right and bottom-left 300 x 185 halves are kept.
static const Canvas& skyAPicture() {
  static Canvas picture;
  if (picture.width) return picture;
  picture = Canvas(600, 370);
  cloudCluster(picture, 300, 0, 300, 185, 70, 14, 42, 40, 2124);
  cloudCluster(picture, 0, 185, 300, 185, 70, 14, 42, 40, 2125);
  return picture;
}

void paintSkyA(Canvas& c, int piece) {
  static const int kX[4] = {300, 450, 0, 150}, kY[4] = {0, 0, 185, 185};
  c = cropCanvas(skyAPicture(), kX[piece], kY[piece], 150, 185);
}

void paintSkyB(Canvas& c, int layer) {
  static const int kCount[3] = {30, 18, 40};
  static const float kMax[3] = {30, 22, 16};
  cloudCluster(c, 0, 0, c.width, c.height, kCount[layer], 8, kMax[layer], 34 + layer * 6, 3124 + layer);
}

void paintPetal(Canvas& c, int param) {
  static const Rgba kFill[3] = {{255, 168, 200, 255}, {255, 238, 244, 255}, {236, 60, 84, 255}};
  static const Rgba kEdge[3] = {{222, 104, 150, 255}, {230, 190, 210, 255}, {160, 24, 50, 255}};
  static const int kSize[3] = {42, 32, 21};
  int set = param / 9, kind = (param / 3) % 3, size = param % 3;
  float s = kSize[size], m = s / 2;
  Canvas shape(kSize[size], kSize[size]);
  if (kind == 0) {
    // A single notched petal.
    std::vector<float> pts;
    for (int i = 0; i <= 24; ++i) {
      float t = i / 24.0f * 2 * kPi;
      float r = s * 0.42f * (0.65f + 0.35f * std::cos(t));
      pts.push_back(m + r * std::sin(t) * 0.62f);
      pts.push_back(m - r * std::cos(t) + s * 0.12f);
    }
    fillPolygon(shape, pts, kFill[set]);
    // The notch at its tip: clear a small triangle.
    float ax = m - s * 0.1f, ay = m - s * 0.34f, bx = m + s * 0.1f, by = ay, cx = m, cy = m - s * 0.2f;
    auto side = [](float px, float py, float x0, float y0, float x1, float y1) {
      return (px - x1) * (y0 - y1) - (x0 - x1) * (py - y1);
    };
    for (int y = 0; y < shape.height; ++y)
      for (int x = 0; x < shape.width; ++x) {
        float px = x + 0.5f, py = y + 0.5f;
        float d1 = side(px, py, ax, ay - s * 0.2f, bx, by - s * 0.2f), d2 = side(px, py, bx, by - s * 0.2f, cx, cy),
              d3 = side(px, py, cx, cy, ax, ay - s * 0.2f);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) shape.at(x, y) = {0, 0, 0, 0};
      }
    drawLine(shape, m, m + s * 0.3f, m, m - s * 0.05f, std::max(1.0f, s / 24), kEdge[set]);
  } else if (kind == 1) {
    // A small five-petal blossom.
    for (int i = 0; i < 5; ++i) {
      float a = i * 2 * kPi / 5;
      fillEllipse(shape, m + std::sin(a) * s * 0.22f, m - std::cos(a) * s * 0.22f, s * 0.17f, s * 0.17f, kFill[set]);
    }
    fillCircle(shape, m, m, s * 0.11f, kEdge[set]);
    fillCircle(shape, m, m, s * 0.05f, {255, 220, 90, 255});
  } else {
    // A curled petal seen edge-on: a crescent with its fold.
    fillEllipse(shape, m, m, s * 0.4f, s * 0.22f, kFill[set]);
    fillEllipse(shape, m + s * 0.06f, m - s * 0.07f, s * 0.32f, s * 0.14f, kEdge[set]);
    fillEllipse(shape, m + s * 0.1f, m - s * 0.11f, s * 0.26f, s * 0.08f, mixRgba(kFill[set], {255, 255, 255, 255}, 0.4f));
  }
  c = rotated(shape, float(20 + kind * 35 + set * 10));
}

void paintFubuki(Canvas& c, int) {
  for (int i = 0; i < 3; ++i) {
    float a = i * kPi / 3;
    drawLine(c, 6 - 5 * std::cos(a), 6 - 5 * std::sin(a), 6 + 5 * std::cos(a), 6 + 5 * std::sin(a), 1.2f,
             {240, 248, 255, 230});
  }
  fillCircle(c, 6, 6, 1.5f, {255, 255, 255, 255});
}
