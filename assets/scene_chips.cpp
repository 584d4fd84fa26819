// Terrain, decoration and facility chips of the mission map, all 24 x 24 cells in rows.
#include <algorithm>
#include <cmath>

#include "chip_layout.h"
#include "paint.h"
#include "scene_painters.h"

namespace {

// Paints a strip of terrain chips by formula, in one of six landscape styles. paintTerrainSheet
// splits its number into a style and one of four kinds: coast, ground features, mountains or
// rivers. Coasts, mountains and rivers work out a distance to an outline and turn it into colour,
// while features fill the cell with land and draw shapes over it. The four kinds share landPixel
// as their ground, so a change there shows on each kind of sheet. Periodic curves, wobble for
// coasts and mountains and meander for rivers, let outlines run on across chip borders.
const int kChip = MAP_CHIP_SIZE;

// Selects the pattern landPixel lays over the base noise; Metal also swaps the base colour of
// fields and sand in paintFeature.
enum class Look { Natural, Metal, Storm, Otherworld, Ruin };

// Palette and seed of one landscape. It is reached by its position in kStyles, so moving an entry
// there changes which sheets get it.
struct TerrainStyle {
  Look look;
  // shore doubles as the sand colour and the Otherworld veins, and foam's alpha is its strength
  // right at the waterline. The sea has no colour here because shorePixel leaves it transparent;
  // water serves rivers, ponds and marshes.
  Rgba landDark, landLight, shore, foam, rockDark, rockLight, peak, water, tree;
  // Uses add small offsets to this, such as 3, 9 or 77, to get separate patterns. The styles'
  // seeds lie 101 apart, so those sums do not collide between styles.
  uint32_t seed;
};

// In code order: Bonchi (A), Sangaku (B), Metal (C), Line (storm), Izigen (otherworld), Iseki (ruins).
// clang-format off
const TerrainStyle kStyles[6] = {
    {Look::Natural, {58, 124, 46, 255}, {104, 168, 70, 255}, {226, 208, 150, 255}, {230, 245, 255, 160},
     {110, 96, 70, 255}, {160, 146, 110, 255}, {200, 190, 160, 255}, {46, 110, 170, 255}, {30, 92, 36, 255}, 101},
    {Look::Natural, {62, 96, 52, 255}, {110, 130, 84, 255}, {170, 160, 130, 255}, {220, 235, 250, 160},
     {92, 84, 80, 255}, {150, 142, 136, 255}, {245, 248, 255, 255}, {50, 84, 120, 255}, {26, 70, 40, 255}, 202},
    {Look::Metal, {88, 96, 104, 255}, {128, 138, 146, 255}, {210, 190, 60, 255}, {200, 230, 240, 150},
     {70, 74, 84, 255}, {130, 136, 150, 255}, {220, 226, 236, 255}, {30, 70, 90, 255}, {60, 110, 120, 255}, 303},
    {Look::Storm, {36, 52, 44, 255}, {70, 84, 72, 255}, {96, 96, 84, 255}, {190, 200, 220, 170},
     {54, 52, 58, 255}, {92, 90, 100, 255}, {170, 176, 200, 255}, {30, 44, 64, 255}, {22, 40, 30, 255}, 404},
    {Look::Otherworld, {54, 20, 72, 255}, {100, 44, 120, 255}, {80, 230, 255, 255}, {255, 120, 230, 150},
     {40, 24, 70, 255}, {96, 70, 150, 255}, {180, 255, 250, 255}, {20, 160, 170, 255}, {160, 40, 140, 255}, 505},
    {Look::Ruin, {70, 92, 50, 255}, {120, 126, 84, 255}, {170, 158, 120, 255}, {220, 235, 230, 150},
     {104, 100, 86, 255}, {160, 156, 138, 255}, {200, 196, 176, 255}, {40, 90, 86, 255}, {40, 80, 34, 255}, 606},
};
// clang-format on

// One shared shoreline wobble, periodic over a chip, so every coast chip meets its neighbours.
float wobble(float t) { return 1.3f * std::sin(2 * kPi * t / kChip) + 0.7f * std::sin(4 * kPi * t / kChip + 1.0f); }
// Zero at the chip edges and middle, for river and road centre lines.
float meander(float t) { return 1.2f * std::sin(2 * kPi * t / kChip); }

// Smooth minimum: exact once a and b differ by k or more, rounded off below that. With a = b = 3
// and k = 4, h is 0.5 and the result is 3 - 1 = 2, so a corner loses at most k / 4.
float smin(float a, float b, float k) {
  float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b * (1 - h) + a * h - k * h * (1 - h);
}
// Negating both inputs and the result turns the minimum into a maximum: a = b = 3 with k = 4 gives
// 4.
float smax(float a, float b, float k) { return -smin(-a, -b, k); }

// The land texture depends only on the position inside the chip, so all land chips join seamlessly.
Rgba landPixel(const TerrainStyle& s, int x, int y) {
  float n = tileFbm(float(x), float(y), kChip, kChip, 12, 3, s.seed);
  Rgba c = mixColour(s.landDark, s.landLight, n);
  float h = latticeHash(x, y, s.seed + 5);
  switch (s.look) {
    case Look::Metal:
      // A dark seam with a light line beside it, then four bright dots per 12-pixel plate. Two
      // plates fit a chip exactly, so the seams carry on into the next one.
      if (x % 12 == 0 || y % 12 == 0) c = scaledColour(c, 0.72f);
      else if (x % 12 == 1 || y % 12 == 1) c = scaledColour(c, 1.15f);
      if ((x % 12 == 3 || x % 12 == 9) && (y % 12 == 3 || y % 12 == 9)) c = {190, 196, 204, 255};
      break;
    case Look::Storm:
      if ((x + 2 * y) % 9 == 0) c = mixColour(c, {170, 180, 200, 255}, 0.3f);
      break;
    case Look::Otherworld: {
      // Noise crosses 0.5 along thin curves, so keeping just the values within 0.04 of it draws
      // veins instead of patches.
      float v = std::fabs(tileNoise(float(x), float(y), kChip, kChip, 6, s.seed + 3) - 0.5f);
      if (v < 0.04f) c = mixColour(c, s.shore, 0.7f);
      break;
    }
    case Look::Ruin: {
      // Blocks are 12 wide and 6 high, with odd rows shifted by half a block: at y = 7 the joint
      // falls on x = 6. Four rows per chip keep the alternation going over the top and bottom
      // edges.
      int row = y / 6, bx = (x + (row % 2) * 6) % 12;
      if (y % 6 == 0 || bx == 0) c = scaledColour(c, 0.7f);
      if (h > 0.85f) c = mixColour(c, {60, 110, 40, 255}, 0.6f);  // moss
      break;
    }
    case Look::Natural:
      if (h > 0.94f) c = scaledColour(c, 1.18f);
      break;
  }
  return c;
}

// Colours a pixel from its signed distance to the shore (positive on land).
Rgba shorePixel(const TerrainStyle& s, int x, int y, float d) {
  // The tests run from land to sea and each relies on the one before. Two pixels of beach come
  // first, then foam that fades over 2.5 pixels: d = -1.25 leaves half its alpha, 80 of 160.
  // Further out the pixel is fully transparent.
  if (d >= 2.0f) return landPixel(s, x, y);
  if (d >= 0.0f) return s.shore;
  if (d > -2.5f) return withAlpha(s.foam, int(s.foam.a * (1 + d / 2.5f)));
  return {0, 0, 0, 0};
}

// Each of the four base distances is positive on its land side, with the shore about 8 pixels in
// from the named sea side. Corner chips combine two of them.
float coastDistance(int index, float x, float y) {
  float dN = y - (8 + wobble(x)), dE = (16 - wobble(y)) - x;
  float dS = (16 - wobble(x)) - y, dW = x - (8 + wobble(y));
  const float k = 4;
  switch (index) {
    case COAST_SEA_N: return dN;
    case COAST_SEA_E: return dE;
    case COAST_SEA_S: return dS;
    case COAST_SEA_W: return dW;
    // A cape is land where both distances are positive. Near a chip edge the two differ by more
    // than k, so smin returns the plain one and the shore lines up with the straight chips.
    case COAST_CAPE_NE: return smin(dN, dE, k);
    case COAST_CAPE_SE: return smin(dS, dE, k);
    case COAST_CAPE_SW: return smin(dS, dW, k);
    case COAST_CAPE_NW: return smin(dN, dW, k);
    // A bay is land where either distance is positive, which leaves sea just in the named corner.
    case COAST_BAY_NE: return smax(dN, dE, k);
    case COAST_BAY_SE: return smax(dS, dE, k);
    case COAST_BAY_SW: return smax(dS, dW, k);
    case COAST_BAY_NW: return smax(dN, dW, k);
    case COAST_ISLAND: {
      float dx = x - 12, dy = y - 12;
      // A radius of 8 that swells and shrinks by 1.5 three times around the circle, giving a
      // three-lobed island.
      return 8 + 1.5f * std::sin(3 * std::atan2(dy, dx)) - std::sqrt(dx * dx + dy * dy);
    }
    // Far inside the land, so chips without a case, COAST_LAND_DETAIL among them, become solid
    // ground.
    default: return 99;
  }
}

// Draws shape at its position and one chip away in every direction, clipped to the chip at ox.
template <typename F>
void wrapped(Canvas& c, int ox, float x, float y, F shape) {
  // The separate cell cuts shapes off at the chip's border. Drawn straight onto the sheet, a crown
  // near the edge would spill into the neighbouring chip instead of reappearing on the opposite
  // side.
  Canvas cell(kChip, kChip);
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) shape(cell, x + i * kChip, y + j * kChip);
  paste(c, cell, ox, 0);
}

// Shadow, crown and highlight must be drawn in this order, as each partly covers the last. Light
// comes from the upper left.
void treeCrown(Canvas& c, float x, float y, float r, Rgba tree) {
  fillCircle(c, x + 1, y + 1.5f, r, {0, 0, 0, 70});
  fillCircle(c, x, y, r, tree);
  fillCircle(c, x - r * 0.3f, y - r * 0.3f, r * 0.45f, scaledColour(tree, 1.45f));
}

void boulder(Canvas& c, float x, float y, float r, const TerrainStyle& s) {
  fillEllipse(c, x + 1, y + 1, r, r * 0.8f, {0, 0, 0, 80});
  fillEllipse(c, x, y, r, r * 0.8f, s.rockDark);
  fillEllipse(c, x - r * 0.25f, y - r * 0.25f, r * 0.55f, r * 0.4f, s.rockLight);
}

void paintFeature(Canvas& c, int ox, int index, const TerrainStyle& s) {
  // Seeded per style and chip, so an extra random draw in one feature shifts the later draws of
  // that chip but leaves the others as they were.
  AssetRandom rnd(s.seed * 31 + index);
  auto fillLand = [&](auto&& pixel) {
    for (int y = 0; y < kChip; ++y)
      for (int x = 0; x < kChip; ++x) c.at(ox + x, y) = pixel(x, y);
  };
  // Ground goes down first because several features draw just a few shapes; an index without a
  // case stays plain land.
  fillLand([&](int x, int y) { return landPixel(s, x, y); });
  switch (index) {
    case FEATURE_FOREST:
    case FEATURE_DENSE_FOREST: {
      // Step 8 gives 3 x 3 crowns and step 6 gives 4 x 4, which are smaller and darker.
      int step = index == FEATURE_FOREST ? 8 : 6;
      float r = index == FEATURE_FOREST ? 3.6f : 3.4f;
      Rgba tree = index == FEATURE_FOREST ? s.tree : scaledColour(s.tree, 0.8f);
      for (int gy = 0; gy < kChip; gy += step)
        for (int gx = 0; gx < kChip; gx += step) {
          // Odd rows shift by half a step, 4 or 3 pixels, and up to 1.5 pixels of jitter hides the
          // grid. Crowns may pass the right or bottom edge, which is why they go through wrapped.
          float x = gx + (gy / step % 2) * step / 2.0f + rnd.unit() * 1.5f, y = gy + rnd.unit() * 1.5f;
          wrapped(c, ox, x, y, [&](Canvas& cell, float px, float py) { treeCrown(cell, px, py, r, tree); });
        }
      break;
    }
    case FEATURE_MEADOW:
    case FEATURE_TALL_GRASS:
      fillLand([&](int x, int y) { return mixColour(landPixel(s, x, y), s.landLight, 0.45f); });
      for (int i = 0; i < (index == FEATURE_MEADOW ? 10 : 22); ++i) {
        // Two blades lean apart from one foot. With x from 1 to 22 their tips lie between 0.5 and
        // 23.5, inside the chip's sides.
        int x = 1 + rnd.below(22), y = 2 + rnd.below(20);
        drawLine(c, ox + x + 0.5f, y + 0.5f, ox + x - 0.5f, y - 2.5f, 1, scaledColour(s.landDark, 0.8f));
        drawLine(c, ox + x + 0.5f, y + 0.5f, ox + x + 1.5f, y - 2.0f, 1, scaledColour(s.landDark, 0.9f));
      }
      break;
    case FEATURE_FIELD:
      fillLand([&](int x, int y) {
        Rgba base = s.look == Look::Metal ? Rgba{40, 60, 110, 255} : Rgba{170, 150, 70, 255};
        return y % 3 == 0 ? scaledColour(base, 0.7f) : mixColour(base, landPixel(s, x, y), 0.15f);
      });
      break;
    case FEATURE_PLOUGHED:
      fillLand([&](int x, int y) { return (x + y) % 4 < 2 ? Rgba{110, 78, 48, 255} : Rgba{140, 100, 62, 255}; });
      break;
    case FEATURE_HILLS:
      for (int i = 0; i < 2; ++i) {
        float x = ox + 7 + i * 10, y = 9 + i * 7;
        fillEllipse(c, x + 1, y + 2, 7, 5, {0, 0, 0, 60});
        fillEllipse(c, x, y, 7, 5, scaledColour(s.landDark, 0.85f));
        fillEllipse(c, x - 1.5f, y - 1.5f, 4.5f, 3, s.landLight);
      }
      break;
    case FEATURE_ROCKS:
      for (int i = 0; i < 5; ++i) boulder(c, ox + 4 + rnd.below(16), 4 + rnd.below(16), 2 + rnd.unit() * 2.5f, s);
      break;
    case FEATURE_STONES:
      for (int i = 0; i < 8; ++i) {
        float a = i * 2 * kPi / 8;
        // Eight stones stand on a circle of radius 8. The first, at angle 0, centres on (20, 12)
        // and fills columns 19 to 21 and rows 10 to 13, with its shadow in row 14.
        fillRect(c, ox + int(12 + 8 * std::cos(a)) - 1, int(12 + 8 * std::sin(a)) - 2, 3, 4, s.rockLight);
        fillRect(c, ox + int(12 + 8 * std::cos(a)) - 1, int(12 + 8 * std::sin(a)) + 2, 3, 1, {0, 0, 0, 90});
      }
      break;
    case FEATURE_POND:
      fillEllipse(c, ox + 12, 12, 8.5f, 7, scaledColour(s.landDark, 0.6f));
      fillEllipse(c, ox + 12, 12, 7.5f, 6, s.water);
      drawLine(c, ox + 8, 10, ox + 12, 10, 1, mixColour(s.water, {255, 255, 255, 255}, 0.5f));
      break;
    case FEATURE_MARSH:
      fillLand([&](int x, int y) {
        float n = tileNoise(float(x), float(y), kChip, kChip, 6, s.seed + 17);
        return n > 0.55f ? mixColour(s.water, s.landDark, 0.4f) : scaledColour(landPixel(s, x, y), 0.85f);
      });
      for (int i = 0; i < 7; ++i) {
        int x = 2 + rnd.below(20), y = 4 + rnd.below(18);
        drawLine(c, ox + x + 0.5f, y + 0.5f, ox + x + 0.5f, y - 3.5f, 1, {150, 140, 70, 255});
      }
      break;
    case FEATURE_SAND:
      fillLand([&](int x, int y) {
        float n = tileFbm(float(x), float(y), kChip, kChip, 12, 2, s.seed + 19);
        // Two whole waves fit the chip's height, so dunes meet at top and bottom, while the noise
        // bends them sideways. Brightness ranges from 0.78 to 1.02.
        float dune = std::sin(2 * kPi * (2.0f * y / kChip + 0.5f * n));
        Rgba sand = s.look == Look::Metal ? Rgba{150, 90, 50, 255} : s.shore;
        return scaledColour(sand, 0.9f + 0.12f * dune);
      });
      break;
    case FEATURE_CRATER:
      fillCircle(c, ox + 12, 12, 9, scaledColour(s.landDark, 0.75f));
      fillCircle(c, ox + 13, 13, 6.5f, {30, 26, 22, 255});
      fillRing(c, ox + 12, 12, 8, 9.5f, scaledColour(s.landLight, 1.1f));
      break;
    case FEATURE_TREES:
      for (int i = 0; i < 3; ++i) treeCrown(c, ox + 5 + i * 7 + rnd.below(2), 6 + rnd.below(12), 3.5f, s.tree);
      break;
    case FEATURE_BUSHES:
      for (int i = 0; i < 6; ++i)
        treeCrown(c, ox + 3 + rnd.below(18), 3 + rnd.below(18), 2, scaledColour(s.tree, 1.2f));
      break;
    default: break;
  }
}

// Mountain frame: the distance into the range from the outer sides of a 3 x 3 block.
float mountainDistance(int index, float x, float y) {
  int row = index / 3, col = index % 3;
  // Starts far inside, so the first smin returns its side unchanged. The middle chip, index 4, has
  // no outer side and keeps 99.
  float d = 99;
  const float k = 4;
  if (row == 0) d = smin(d, y - (5 + wobble(x)), k);
  if (row == 2) d = smin(d, (19 - wobble(x)) - y, k);
  if (col == 0) d = smin(d, x - (5 + wobble(y)), k);
  if (col == 2) d = smin(d, (19 - wobble(y)) - x, k);
  return d;
}

float mountainHeight(const TerrainStyle& s, int index, float x, float y) {
  // Folding the noise about 0.5 makes sharp ridges: 0.5 gives 1, 0.25 gives 0.5 and 0 gives 0. The
  // result then fades to zero at the range's foot over 7 pixels.
  float ridge = 1 - std::fabs(2 * tileFbm(x, y, kChip, kChip, 12, 3, s.seed + 9) - 1);
  return smoothStep(0, 7, mountainDistance(index, x, y)) * (0.35f + 0.65f * ridge);
}

void paintMountain(Canvas& c, int ox, int index, const TerrainStyle& s) {
  for (int y = 0; y < kChip; ++y)
    for (int x = 0; x < kChip; ++x) {
      float d = mountainDistance(index, float(x), float(y));
      if (d <= 0) {
        c.at(ox + x, y) = landPixel(s, x, y);
        continue;
      }
      float h = mountainHeight(s, index, float(x), float(y));
      // Compares the height with the point one pixel up and left. The shading factor made from it
      // is clamped, so a steep step neither blackens nor bleaches: a drop of 0.2 would give 1.7
      // and is held at 1.4.
      float slope = h - mountainHeight(s, index, x - 1.0f, y - 1.0f);
      Rgba col = mixColour(s.rockDark, s.rockLight, h);
      // Starts from zero strength at 0.78, so no hard line appears. Well inside the range a ridge
      // of 0.5 gives height 0.675 and stays rock, while 0.8 gives 0.87 and is mostly peak colour.
      if (h > 0.78f) col = mixColour(col, s.peak, smoothStep(0.78f, 0.9f, h));
      col = scaledColour(col, std::clamp(1.0f - slope * 3.5f, 0.55f, 1.4f));
      // In the first pixel of the range d itself is the blend weight, which softens the edge
      // against the land.
      if (d < 1) col = mixColour(landPixel(s, x, y), col, d);
      col.a = 255;
      c.at(ox + x, y) = col;
    }
}

// Projects the point onto the segment and clamps to its ends, so the ends come out round. The two
// end points must differ, or the division is by zero.
float segmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay, px = x - ax, py = y - ay;
  float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  float ex = px - t * dx, ey = py - t * dy;
  return std::sqrt(ex * ex + ey * ey);
}

// Distance from a river's centre line (rivers meet chip edges at their middles).
float riverDistance(int index, float x, float y) {
  // Bends are quarter circles of radius 12 around a chip corner. Around (24, 0) the curve leaves
  // at (12, 0) and (24, 12), the middles of the north and east sides.
  auto arc = [&](float cx, float cy) { return std::fabs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - 12); };
  float h = std::fabs(y - (12 + meander(x))), v = std::fabs(x - (12 + meander(y)));
  float pool = std::sqrt((x - 12) * (x - 12) + (y - 12) * (y - 12)) - 2;
  switch (index) {
    case RIVER_H:
    case RIVER_BRIDGE_H: return h;
    case RIVER_V:
    case RIVER_BRIDGE_V: return v;
    case RIVER_NE: return arc(24, 0);
    case RIVER_ES: return arc(24, 24);
    case RIVER_SW: return arc(0, 24);
    case RIVER_WN: return arc(0, 0);
    case RIVER_CROSS: return std::min(h, v);
    // Zero up to a radius of about 7 with three lobes; paintRiver's water width then carries the
    // lake to roughly 10.4.
    case RIVER_LAKE: return std::max(0.0f, pool - 5 - 1.2f * std::sin(3 * std::atan2(y - 12, x - 12)));
    // The segment begins one pixel outside the chip, keeping its start beyond the border, and ends
    // in a pool slightly wider than the stream.
    case RIVER_END_N: return std::min(segmentDistance(x, y, 12, -1, 12, 12), pool);
    case RIVER_END_E: return std::min(segmentDistance(x, y, 25, 12, 12, 12), pool);
    case RIVER_END_S: return std::min(segmentDistance(x, y, 12, 25, 12, 12), pool);
    case RIVER_END_W: return std::min(segmentDistance(x, y, -1, 12, 12, 12), pool);
    default: return 99;
  }
}

void paintRiver(Canvas& c, int ox, int index, const TerrainStyle& s) {
  // The reef returns before the land fill, so the cell around its foam and rocks is left as it
  // was.
  if (index == RIVER_REEF) {
    AssetRandom rnd(s.seed + 77);
    for (int i = 0; i < 4; ++i) {
      float x = ox + 5 + rnd.below(14), y = 5 + rnd.below(14), r = 2 + rnd.unit() * 2;
      fillCircle(c, x, y, r + 2, withAlpha(s.foam, 110));
      boulder(c, x, y, r, s);
    }
    return;
  }
  // Half the river's width; the bank takes another 1.3 pixels. Where the centre line lies at 12,
  // rows 9 to 14 are water and rows 7, 8, 15 and 16 are bank.
  const float half = 3.4f;
  for (int y = 0; y < kChip; ++y)
    for (int x = 0; x < kChip; ++x) {
      float d = riverDistance(index, x + 0.5f, y + 0.5f);
      Rgba col = landPixel(s, x, y);
      if (d < half) {
        float ripple = std::sin((x + y) * 1.3f) * 0.5f + 0.5f;
        col = mixColour(s.water, {200, 230, 255, 255}, ripple * 0.18f * (1 - d / half));
      } else if (d < half + 1.3f) {
        col = mixColour(s.shore, s.landDark, 0.35f);
      }
      c.at(ox + x, y) = col;
    }
  if (index == RIVER_BRIDGE_H || index == RIVER_BRIDGE_V) {
    // H names the river's direction, so its deck runs top to bottom: 8 wide and 18 high from (8,
    // 3), long enough to rest on both banks.
    bool crossV = index == RIVER_BRIDGE_H;  // the bridge crosses the river
    int bx = crossV ? 8 : 3, by = crossV ? 3 : 8, bw = crossV ? 8 : 18, bh = crossV ? 18 : 8;
    fillRect(c, ox + bx + 1, by + 1, bw, bh, {0, 0, 0, 90});
    fillRect(c, ox + bx, by, bw, bh, {150, 120, 80, 255});
    for (int i = 0; i < (crossV ? bh : bw); i += 3)
      if (crossV) fillRect(c, ox + bx, by + i, bw, 1, {110, 86, 56, 255});
      else fillRect(c, ox + bx + i, by, 1, bh, {110, 86, 56, 255});
  }
}

}  // namespace

// param holds style x 4 + sheet: 9 is style 2, Metal, with sheet 1, features. It must stay within
// 0 to 23, as kStyles is read without a check. The canvas width decides how many chips are
// painted.
void paintTerrainSheet(Canvas& c, int param) {
  const TerrainStyle& s = kStyles[param / 4];
  int sheet = param % 4;
  for (int i = 0; i < c.width / kChip; ++i) {
    int ox = i * kChip;
    switch (sheet) {
      case 0:
        for (int y = 0; y < kChip; ++y)
          for (int x = 0; x < kChip; ++x) c.at(ox + x, y) = shorePixel(s, x, y, coastDistance(i, x + 0.5f, y + 0.5f));
        if (i == COAST_LAND_DETAIL) {
          AssetRandom rnd(s.seed + 3);
          for (int k = 0; k < 3; ++k) boulder(c, ox + 5 + rnd.below(14), 5 + rnd.below(14), 1.5f + rnd.unit(), s);
        }
        break;
      case 1: paintFeature(c, ox, i, s); break;
      case 2: paintMountain(c, ox, i, s); break;
      default: paintRiver(c, ox, i, s); break;
    }
  }
}
