// Mission backdrops, the sea overlay, rain ripples, sky layers and petals.
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "scene_painters.h"

namespace {

// The backdrops are cell grids that the field background tiles, so each is one small picture that
// repeats: 96 x 96 for the quad sets, 96 x 144 for the 48-pixel animated sets, 48 x 72 for the
// overlay, and for the 24-pixel SENKAN tiles a picture that repeats every 96 pixels across and moves
// on by 48 pixels every 24 rows (tile c of row r shows image (c + 2r) mod 4). So that the repeat does
// not show, nothing in them is large: fine grain, many small glints and wisps of different sizes in
// scattered places, and hardly any change of brightness from one part of a repeat to the next.

// A repeating picture being painted; marks that run past an edge come in at the other, and on the
// SENKAN sea each mark is drawn again half a repeat across and one tile down.
struct RepeatingPicture {
  Canvas c;
  bool shiftedRows = false;
  RepeatingPicture(int w, int h, bool shifted = false) : c(w, h), shiftedRows(shifted) {}

  template <typename Draw>
  void stamp(float x, float y, Draw draw) {
    int copies = shiftedRows ? 2 : 1;
    for (int k = 0; k < copies; ++k) {
      float kx = x + k * c.width / 2.0f, ky = y + k * 24.0f;
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) draw(c, kx + i * c.width, ky + j * c.height);
    }
  }
};

// The place of mark i of count: one to a cell of an even grid over the repeat, anywhere in its
// cell, so that marks never bunch into a patch that would show the repeat.
void scatter(AssetRandom& rnd, int i, int count, int w, int h, float& x, float& y) {
  int across = std::max(1, int(std::lround(std::sqrt(float(count) * w / h))));
  int down = (count + across - 1) / across;
  x = (i % across + rnd.unit()) * w / across;
  y = (i / across + rnd.unit()) * h / down;
}

// Grain of the water: value noise of small cells only, so it varies within a tile and not between
// tiles; on the SENKAN sea the two halves of the shifted repeat are averaged so it joins.
float waterGrain(const RepeatingPicture& p, int x, int y, int cell, uint32_t seed) {
  int w = p.c.width, h = p.c.height;
  float n = tileFbm(float(x), float(y), w, h, cell, 3, seed);
  if (p.shiftedRows) n = 0.5f * (n + tileFbm(float(x + w / 2), float(y + 24), w, h, cell, 3, seed));
  return n;
}

struct WaterLook {
  Rgba deep, light;
  int glints;      // per repeat
  int glintAlpha;  // brightest glint
  float grain;     // how far the grain moves the colour from deep toward light
};

void paintWater(RepeatingPicture& p, const WaterLook& look, uint32_t seed) {
  int w = p.c.width, h = p.c.height;
  const int cell = 12;  // divides every repeat
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float n = waterGrain(p, x, y, cell, seed);
      p.c.at(x, y) = mixColour(look.deep, look.light, 0.32f + look.grain * (n - 0.5f));
    }
  AssetRandom rnd(seed * 7 + 1);
  // Glints on wave crests, and as many faint troughs, each a short bent stroke.
  for (int i = 0; i < look.glints; ++i) {
    bool trough = i % 3 == 2;
    float x, y;
    scatter(rnd, i, look.glints, w, h, x, y);
    float len = 2.5f + rnd.unit() * 4.5f, bend = (rnd.unit() - 0.3f) * 1.4f;
    int alpha = int(look.glintAlpha * (0.45f + 0.55f * rnd.unit()));
    Rgba colour = trough ? withAlpha(scaledColour(look.deep, 0.6f), alpha / 2) : withAlpha({226, 240, 252, 255}, alpha);
    p.stamp(x, y, [&](Canvas& c, float sx, float sy) {
      drawLine(c, sx, sy, sx + len * 0.5f, sy - bend, 1.0f, colour);
      drawLine(c, sx + len * 0.5f, sy - bend, sx + len, sy, 1.0f, colour);
    });
  }
  // A few sparkles.
  for (int i = 0; i < look.glints / 6; ++i) {
    float x = rnd.unit() * w, y = rnd.unit() * h;
    Rgba colour = withAlpha({255, 255, 255, 255}, look.glintAlpha / 2 + rnd.below(look.glintAlpha / 2));
    p.stamp(x, y, [&](Canvas& c, float sx, float sy) { blendPixel(c, int(sx), int(sy), colour); });
  }
}

// Oil slicks for the dark seas of areas C and D: small flat sheens of several sizes.
void paintSlicks(RepeatingPicture& p, int count, uint32_t seed) {
  AssetRandom rnd(seed);
  for (int i = 0; i < count; ++i) {
    float x, y;
    scatter(rnd, i, count, p.c.width, p.c.height, x, y);
    float rx = 3 + rnd.unit() * 7, ry = 1.5f + rnd.unit() * 2.5f;
    Rgba sheen = i % 2 ? Rgba{86, 62, 110, 60} : Rgba{52, 96, 84, 56};
    p.stamp(x, y, [&](Canvas& c, float sx, float sy) {
      fillEllipse(c, sx, sy, rx, ry, sheen);
      fillEllipse(c, sx + rx * 0.2f, sy - ry * 0.2f, rx * 0.5f, ry * 0.45f, withAlpha({150, 170, 190, 255}, 30));
    });
  }
}

// Translucent wisps of cloud, mist or smoke: each a row of soft discs along a gentle curve.
struct WispLook {
  Rgba colour;
  Rgba underside;  // alpha 0: none
  int count;       // per repeat
  float minLength, maxLength;
  float minRadius, maxRadius;
  float slope;  // rise per pixel along the wisp
};

void paintWisps(RepeatingPicture& p, const WispLook& look, uint32_t seed) {
  AssetRandom rnd(seed);
  for (int i = 0; i < look.count; ++i) {
    float x, y;
    scatter(rnd, i, look.count, p.c.width, p.c.height, x, y);
    float len = look.minLength + rnd.unit() * (look.maxLength - look.minLength);
    float r = look.minRadius + rnd.unit() * (look.maxRadius - look.minRadius);
    float sway = (rnd.unit() - 0.5f) * r;
    uint8_t alpha = uint8_t(look.colour.a * (0.55f + 0.45f * rnd.unit()));
    p.stamp(x, y, [&](Canvas& c, float sx, float sy) {
      int steps = std::max(2, int(len / std::max(1.0f, r * 0.7f)));
      for (int k = 0; k <= steps; ++k) {
        float t = float(k) / steps;
        float px = sx + t * len, py = sy + t * len * look.slope + sway * std::sin(t * kPi);
        float pr = r * (0.45f + 0.55f * std::sin(t * kPi));  // thin at both ends
        if (look.underside.a)
          softDisc(c, px, py + pr * 0.35f, pr, withAlpha(look.underside, look.underside.a * alpha / 255));
        softDisc(c, px, py, pr, withAlpha(look.colour, alpha));
      }
    });
  }
}

// Every repeating picture once, by name; the sheets are cut from them.
// clang-format off
enum BackdropPicture {
  SEA_A, LAKE_B, RUIN_CANOPY, DARK_SEA_CD, CLOUDS_SENKAN, MIST_SENKAN_B, SMOKE_SENKAN_C, HIGH_WISPS,
  SENKAN_SEA_A, SENKAN_SEA_B, SENKAN_SEA_C, SENKAN_SEA_D, BACKDROP_PICTURE_COUNT
};
// clang-format on

// The ruin's jungle canopy, drawn as it always was: large soft crowns are right for a forest.
Canvas ruinCanopy() {
  Canvas c(96, 96);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      float n = tileFbm(float(x), float(y), 96, 96, 24, 4, 23);
      float crowns = tileNoise(float(x), float(y), 96, 96, 6, 29);
      Rgba col = mixColour({18, 46, 22, 255}, {60, 104, 40, 255}, n);
      c.at(x, y) = mixColour(col, {96, 140, 58, 255}, smoothStep(0.6f, 0.95f, crowns) * 0.6f);
    }
  return c;
}

Canvas makeBackdropPicture(BackdropPicture which) {
  switch (which) {
    case SEA_A: {  // area A: open blue-green sea
      RepeatingPicture p(96, 96);
      paintWater(p, {{18, 64, 112, 255}, {44, 122, 152, 255}, 72, 80, 0.3f}, 11);
      return p.c;
    }
    case LAKE_B: {  // area B: cold mountain lake, stiller
      RepeatingPicture p(96, 96);
      paintWater(p, {{24, 44, 70, 255}, {70, 96, 120, 255}, 54, 60, 0.3f}, 31);
      return p.c;
    }
    case RUIN_CANOPY: return ruinCanopy();
    case DARK_SEA_CD: {  // areas C and D: dark oily sea with drifting slicks
      RepeatingPicture p(96, 144);
      paintWater(p, {{10, 34, 46, 255}, {34, 78, 84, 255}, 90, 56, 0.3f}, 61);
      paintSlicks(p, 12, 67);
      return p.c;
    }
    case CLOUDS_SENKAN: {  // over the SENKAN seas of areas A and D: streaks of fair-weather cloud
      RepeatingPicture p(96, 96);
      paintWisps(p, {{248, 250, 255, 70}, {120, 136, 160, 60}, 16, 6, 18, 1.5f, 3.5f, -0.06f}, 51);
      return p.c;
    }
    case MIST_SENKAN_B: {  // over area B's SENKAN lake: long low mist
      RepeatingPicture p(96, 96);
      paintWisps(p, {{214, 224, 234, 50}, {0, 0, 0, 0}, 14, 14, 34, 1.5f, 2.5f, 0.0f}, 53);
      return p.c;
    }
    case SMOKE_SENKAN_C: {  // over area C's SENKAN sea: smoke drifting from the fleet
      RepeatingPicture p(96, 144);
      paintWisps(p, {{140, 136, 140, 64}, {60, 52, 56, 50}, 20, 8, 24, 1.5f, 3.5f, 0.35f}, 73);
      return p.c;
    }
    case HIGH_WISPS: {  // the overlay of the open-sky missions: faint, high and thin
      RepeatingPicture p(48, 72);
      paintWisps(p, {{255, 255, 255, 36}, {0, 0, 0, 0}, 6, 6, 16, 1.5f, 2.5f, -0.1f}, 71);
      return p.c;
    }
    default: {  // the SENKAN seas, one per area
      static const WaterLook looks[4] = {
          {{20, 70, 120, 255}, {50, 130, 170, 255}, 24, 80, 0.3f},
          {{34, 52, 78, 255}, {80, 100, 124, 255}, 20, 64, 0.3f},
          {{12, 40, 52, 255}, {40, 90, 92, 255}, 22, 64, 0.3f},
          {{16, 20, 60, 255}, {50, 60, 120, 255}, 22, 72, 0.3f},
      };
      int area = which - SENKAN_SEA_A;
      RepeatingPicture p(96, 48, true);
      paintWater(p, looks[area], 81 + area);
      return p.c;
    }
  }
}

const Canvas& backdropPicture(BackdropPicture which) {
  static Canvas pictures[BACKDROP_PICTURE_COUNT];
  Canvas& c = pictures[which];
  if (!c.width) c = makeBackdropPicture(which);
  return c;
}

// Otherworld tiles E0..E3: a 48-px base, so any arrangement joins, with a motif inside each.
Rgba otherworldPixel(int image, int x, int y) {
  bool boss = image >= 2;
  float n = tileFbm(float(x), float(y), 48, 48, 24, 4, boss ? 41 : 37);
  Rgba base =
      boss ? mixColour({30, 4, 10, 255}, {90, 16, 30, 255}, n) : mixColour({16, 6, 40, 255}, {60, 24, 96, 255}, n);
  // Veins along the noise's level lines.
  float vein = std::fabs(tileNoise(float(x), float(y), 48, 48, 12, boss ? 43 : 39) - 0.5f);
  Rgba glow = boss ? Rgba{255, 90, 60, 255} : Rgba{80, 230, 255, 255};
  base = mixColour(base, glow, (1 - smoothStep(0.0f, 0.05f, vein)) * 0.55f);
  // The motif: a ring (images 0 and 2) or a starburst (1 and 3) in the middle.
  float dx = x + 0.5f - 24, dy = y + 0.5f - 24, d = std::sqrt(dx * dx + dy * dy);
  if (image % 2 == 0) {
    float ring = 1 - smoothStep(0.0f, 1.5f, std::fabs(d - 12));
    base = mixColour(base, glow, ring * 0.5f);
  } else {
    float ang = std::atan2(dy, dx);
    float ray = std::pow(std::fabs(std::cos(ang * 3)), 16.0f) * (1 - smoothStep(4, 16, d));
    base = mixColour(base, {255, 255, 255, 255}, ray * 0.45f);
  }
  return base;
}

}  // namespace

void paintBackQuad(Canvas& c, int param) {
  int set = param / 4, quarter = param % 4;
  int ox = (quarter % 2) * 48, oy = (quarter / 2) * 48;
  if (set == 3 || set == 4) {
    // E0 E1 / E1 E0 and E2 E3 / E3 E2: the sheet is one image, named by the top row.
    int image = (set - 3) * 2 + (quarter == 1 || quarter == 2 ? 1 : 0);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) c.at(x, y) = otherworldPixel(image, x, y);
    return;
  }
  static const BackdropPicture kQuadPicture[7] = {SEA_A, CLOUDS_SENKAN, RUIN_CANOPY,  SEA_A,
                                                  SEA_A, LAKE_B,        MIST_SENKAN_B};
  c = cropped(backdropPicture(kQuadPicture[set]), ox, oy, 48, 48);
}

// The six images of an animated set are the picture's quarters two across and three down.
void paintBackAnim(Canvas& c, int param) {
  static const BackdropPicture kAnimPicture[3] = {DARK_SEA_CD, HIGH_WISPS, SMOKE_SENKAN_C};
  int set = param / 6, image = param % 6;
  int q = set == 1 ? 24 : 48;
  c = cropped(backdropPicture(kAnimPicture[set]), (image % 2) * q, (image / 2) * q, q, q);
}

// Image i of an area's four is the stretch 24 i .. 24 i + 23 of the first tile row of its sea.
void paintBackC(Canvas& c, int index) {
  int area = index / 4, image = index % 4;
  c = cropped(backdropPicture(BackdropPicture(SENKAN_SEA_A + area)), image * 24, 0, 24, 24);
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
    Crest k{12 + rnd.unit() * 30,
            1 + rnd.unit() * 3,
            rnd.unit() < 0.2f ? 2.0f : 1.2f,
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
  c = cropped(seaPicture(), col * 624, row * 192, 624, 192);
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
  c = cropped(skyAPicture(), kX[piece], kY[piece], 150, 185);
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
    fillEllipse(shape, m + s * 0.1f, m - s * 0.11f, s * 0.26f, s * 0.08f,
                mixColour(kFill[set], {255, 255, 255, 255}, 0.4f));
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
