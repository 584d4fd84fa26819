// The 46 terrain map files: land, coast and sea from a height field, mountains and ground
// features on the land, towns with their roads and fields on the middle layer, and the
// facilities that each mission's quota and boss triggers need on the top layer.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "data_files.h"
#include "enemies/facilities.h"
#include "generator.h"
#include "chip_layout.h"
#include "paint.h"

namespace {

// The kind steers buildMap: MAP_RUIN gets more land, ISEKI and no towns, MAP_BARE no facilities,
// MAP_START flowers instead of fields, MAP_LAST_BOSS and MAP_ENDING the platform. The other two
// have no branch of their own.
enum MapKind { MAP_BAKUGEKI, MAP_RUIN, MAP_BARE, MAP_START, MAP_LAST_BOSS, MAP_ENDING, MAP_EDITOR };

// Facility counts per kind: SHIREITOU, KOUZYOU, KUUKOU, MINATO, SOUKO, GOHREATH.
enum { F_SHIREITOU, F_KOUZYOU, F_KUUKOU, F_MINATO, F_SOUKO, F_GOHREATH, FACILITY_KINDS };

// One map file. facilities follows the order of the F_ enum, and an empty {} means zero of each;
// ruin maps do not read it, since buildMap fixes their counts.
struct MapPlan {
  const char* stem;
  MapKind kind;
  int terrainSet;  // first code of the land's set
  int style;       // 0, 1, 2: town, road and facility look
  int width, height;
  int facilities[FACILITY_KINDS];
};

// The boss triggers count KOUZYOU in A11, KUUKOU in B11 and MINATO in C05, C08 and C11; D05
// needs more than 15000 points; mapE and mapF share D05's geometry.
const MapPlan MAP_PLANS[] = {
    {"mapStart", MAP_START, SET_BONCHI, 0, 48, 32, {1, 1, 0, 0, 1, 0}},
    {"mapA00", MAP_RUIN, SET_ISEKI, 0, 64, 48, {0, 0, 0, 0, 0, 0}},
    {"mapA01", MAP_BAKUGEKI, SET_BONCHI, 0, 80, 50, {1, 1, 0, 0, 2, 0}},
    {"mapA02", MAP_BARE, SET_BONCHI, 0, 100, 64, {}},
    {"mapA03", MAP_BAKUGEKI, SET_BONCHI, 0, 80, 50, {1, 1, 1, 0, 2, 0}},
    {"mapA04", MAP_BARE, SET_BONCHI, 0, 100, 64, {}},
    {"mapA05", MAP_BAKUGEKI, SET_BONCHI, 0, 90, 56, {1, 2, 1, 1, 2, 0}},
    {"mapA06", MAP_BARE, SET_BONCHI, 0, 100, 64, {}},
    {"mapA07", MAP_BARE, SET_BONCHI, 0, 100, 64, {}},
    {"mapA08", MAP_BAKUGEKI, SET_BONCHI, 0, 90, 56, {2, 1, 1, 1, 3, 0}},
    {"mapA09", MAP_BARE, SET_BONCHI, 0, 110, 70, {}},
    {"mapA10", MAP_BARE, SET_BONCHI, 0, 100, 64, {}},
    {"mapA11", MAP_BAKUGEKI, SET_BONCHI, 0, 96, 60, {1, 3, 1, 1, 3, 0}},
    {"mapB00", MAP_RUIN, SET_ISEKI, 1, 64, 48, {0, 0, 0, 0, 0, 0}},
    {"mapB01", MAP_BAKUGEKI, SET_SANGAKU, 1, 100, 60, {1, 2, 1, 0, 2, 1}},
    {"mapB02", MAP_BAKUGEKI, SET_SANGAKU, 1, 100, 60, {2, 1, 1, 1, 2, 0}},
    {"mapB03", MAP_BARE, SET_SANGAKU, 1, 110, 70, {}},
    {"mapB04", MAP_BAKUGEKI, SET_SANGAKU, 1, 100, 60, {1, 2, 2, 1, 3, 1}},
    {"mapB05", MAP_BARE, SET_SANGAKU, 1, 110, 70, {}},
    {"mapB06", MAP_BARE, SET_SANGAKU, 1, 110, 70, {}},
    {"mapB07", MAP_BAKUGEKI, SET_SANGAKU, 1, 110, 66, {2, 2, 1, 1, 3, 1}},
    {"mapB08", MAP_BARE, SET_SANGAKU, 1, 120, 72, {}},
    {"mapB09", MAP_BARE, SET_SANGAKU, 1, 110, 70, {}},
    {"mapB10", MAP_BARE, SET_SANGAKU, 1, 110, 70, {}},
    {"mapB11", MAP_BAKUGEKI, SET_SANGAKU, 1, 110, 66, {1, 1, 3, 1, 3, 1}},
    {"mapC00", MAP_RUIN, SET_METAL, 2, 64, 48, {0, 0, 0, 0, 0, 0}},
    {"mapC01", MAP_BAKUGEKI, SET_METAL, 2, 120, 70, {2, 2, 1, 1, 3, 1}},
    {"mapC02", MAP_BAKUGEKI, SET_METAL, 2, 120, 70, {2, 1, 2, 1, 3, 1}},
    {"mapC03", MAP_BAKUGEKI, SET_METAL, 2, 120, 70, {1, 2, 2, 2, 3, 2}},
    {"mapC04", MAP_BARE, SET_METAL, 2, 120, 72, {}},
    {"mapC05", MAP_BAKUGEKI, SET_METAL, 2, 120, 70, {1, 1, 1, 3, 3, 1}},
    {"mapC06", MAP_BARE, SET_METAL, 2, 120, 72, {}},
    {"mapC07", MAP_BARE, SET_METAL, 2, 120, 72, {}},
    {"mapC08", MAP_BAKUGEKI, SET_METAL, 2, 120, 70, {2, 1, 1, 3, 3, 2}},
    {"mapC09", MAP_BARE, SET_METAL, 2, 120, 72, {}},
    {"mapC10", MAP_BARE, SET_METAL, 2, 120, 72, {}},
    {"mapC11", MAP_BAKUGEKI, SET_METAL, 2, 120, 70, {2, 1, 1, 3, 3, 1}},
    {"mapD00", MAP_RUIN, SET_ISEKI, 2, 64, 48, {0, 0, 0, 0, 0, 0}},
    {"mapD01", MAP_BAKUGEKI, SET_IZIGEN, 2, 130, 80, {2, 2, 2, 2, 4, 2}},
    {"mapD02", MAP_BAKUGEKI, SET_IZIGEN, 2, 130, 80, {2, 2, 2, 2, 4, 2}},
    {"mapD03", MAP_BAKUGEKI, SET_IZIGEN, 2, 130, 80, {3, 2, 2, 2, 4, 2}},
    {"mapD04", MAP_BARE, SET_IZIGEN, 2, 130, 80, {}},
    {"mapD05", MAP_BAKUGEKI, SET_IZIGEN, 2, 150, 96, {3, 3, 3, 2, 4, 2}},
    {"mapE", MAP_LAST_BOSS, SET_IZIGEN, 2, 150, 96, {2, 1, 2, 1, 2, 1}},
    {"mapF", MAP_ENDING, SET_IZIGEN, 2, 150, 96, {}},
    {"map_defult", MAP_EDITOR, SET_BONCHI, 0, 50, 32, {}},
};

// Indexed by the F_ enum, so both must keep the same order.
const int FACILITY_CHIP[FACILITY_KINDS] = {CHIP_SHIREITOU, CHIP_KOUZYOU, CHIP_KUUKOU,
                                           CHIP_MINATO,    CHIP_SOUKO,   CHIP_GOHREATH_ASLEEP};
// A ruin survey picks any of the sixteen ISEKI records, so a ruin map fills the table.
enum { RUIN_ISEKI_COUNT = FACILITY_TABLE_SIZE, RUIN_SOUKO_COUNT = 4 };

// One map while it is built. The vectors run row by row and start at zero, which in a, b and c
// means no chip. land steers the painting but is not written to the file.
struct MapGrid {
  int width = 0, height = 0;
  std::vector<int> a, b, c;
  std::vector<unsigned char> land;
  std::vector<unsigned char> busy;  // something stands on the cell already
  MapGrid(int w, int h)
      : width(w),
        height(h),
        a(size_t(w * h)),
        b(size_t(w * h)),
        c(size_t(w * h)),
        land(size_t(w * h)),
        busy(size_t(w * h)) {}
  int index(int x, int y) const { return y * width + x; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Outside the map counts as sea, so land on the border gets a coast and is never inland.
  bool isLand(int x, int y) const { return inside(x, y) && land[size_t(index(x, y))] != 0; }
  // Land with land on all eight sides.
  bool isInland(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!isLand(x + dx, y + dy)) return false;
    return true;
  }
};

// Smooth value noise over a coarse lattice, a few octaves.
float latticeValue(uint32_t seed, int x, int y) {
  // A hash and not a stream of draws: the same seed and lattice point give the same value whenever
  // asked, so neighbouring cells agree on the corners they share.
  uint32_t h = seed ^ (uint32_t(x) * 0x8da6b343u) ^ (uint32_t(y) * 0xd8163841u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffffu) / 65535.0f;
}

float mapNoise(uint32_t seed, float x, float y) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  return latticeNoise(x0, y0, x - float(x0), y - float(y0),
                      [seed](int cx, int cy) { return latticeValue(seed, cx, cy); });
}

float heightAt(uint32_t seed, int x, int y, int w, int h) {
  float n = 0.55f * mapNoise(seed, x / 11.0f, y / 11.0f) + 0.3f * mapNoise(seed + 1, x / 5.0f, y / 5.0f) +
            0.15f * mapNoise(seed + 2, x / 2.5f, y / 2.5f);
  // The map's edges lean towards open sea, the middle towards land.
  float ex = std::fabs(2.0f * (x + 0.5f) / w - 1.0f), ey = std::fabs(2.0f * (y + 0.5f) / h - 1.0f);
  float edge = std::fmax(ex, ey);
  // Adds 0.25 in the middle and takes about 0.2 away at the border. Against the 0.45 threshold of
  // landShare 0.55, the noise must pass 0.20 in the middle but about 0.65 at the border.
  return n + 0.25f - 0.45f * edge * edge * edge;
}

void shapeLand(MapGrid& g, uint32_t seed, float landShare) {
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      g.land[size_t(g.index(x, y))] = heightAt(seed, x, y, g.width, g.height) > 1.0f - landShare ? 1 : 0;
}

// Coast chips exist for one sea side, two neighbouring sides and a lone island; a cell with sea
// on opposite or three sides becomes sea, until none is left.
void smoothCoast(MapGrid& g) {
  // Turning a cell to sea can leave its neighbour with too many sea sides, hence the repeats;
  // cells only go from land to sea, so the loop ends. A lone strip of three cells in a row loses
  // the first two in one sweep, and the third, now with four sea sides, stays as an island.
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        if (!g.isLand(x, y)) continue;
        bool n = !g.isLand(x, y - 1), e = !g.isLand(x + 1, y), s = !g.isLand(x, y + 1), w = !g.isLand(x - 1, y);
        int sides = n + e + s + w;
        if (sides == 3 || (sides == 2 && ((n && s) || (e && w)))) {
          g.land[size_t(g.index(x, y))] = 0;
          changed = true;
        }
      }
    }
  }
}

int coastChip(const MapGrid& g, int x, int y, AssetRandom& random) {
  // Relies on smoothCoast, since three sea sides or two opposite ones have no chip. Capes are
  // asked before single sides, which they would also match; the diagonals come last, for land that
  // meets the sea only at a corner.
  bool n = !g.isLand(x, y - 1), e = !g.isLand(x + 1, y), s = !g.isLand(x, y + 1), w = !g.isLand(x - 1, y);
  if (n && e && s && w) return COAST_ISLAND;
  if (n && e) return COAST_CAPE_NE;
  if (s && e) return COAST_CAPE_SE;
  if (s && w) return COAST_CAPE_SW;
  if (n && w) return COAST_CAPE_NW;
  if (n) return COAST_SEA_N;
  if (e) return COAST_SEA_E;
  if (s) return COAST_SEA_S;
  if (w) return COAST_SEA_W;
  if (!g.isLand(x + 1, y - 1)) return COAST_BAY_NE;
  if (!g.isLand(x + 1, y + 1)) return COAST_BAY_SE;
  if (!g.isLand(x - 1, y + 1)) return COAST_BAY_SW;
  if (!g.isLand(x - 1, y - 1)) return COAST_BAY_NW;
  return random.below(5) == 0 ? COAST_LAND_DETAIL : COAST_LAND;
}

// Overwrites the whole layer, so it runs after the coast is final and before mountains and
// features replace single chips. A reef in set 55 has the code 55 + 39 + 14 = 108.
void paintLayerA(MapGrid& g, int set, AssetRandom& random) {
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      size_t i = size_t(g.index(x, y));
      if (g.land[i]) g.a[i] = set + SHEET_COAST + coastChip(g, x, y, random);
      else g.a[i] = random.below(90) == 0 ? set + SHEET_RIVERS + RIVER_REEF : 0;
    }
  }
}

// isInland is asked before busy, because it is false outside the map, where the busy index would
// be wrong.
bool rectangleInland(const MapGrid& g, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!g.isInland(x, y) || g.busy[size_t(g.index(x, y))]) return false;
  return true;
}

void addMountains(MapGrid& g, int set, AssetRandom& random, int count) {
  // Unsuitable spots are dropped, and when the tries run out the map gets fewer than count.
  for (int tries = 0; tries < count * 30 && count > 0; ++tries) {
    int w = 3 + random.below(4), h = 2 + random.below(3);
    int x0 = random.below(g.width - w), y0 = random.below(g.height - h);
    if (!rectangleInland(g, x0, y0, w, h)) continue;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        // The first row or column takes 0, the last 2 and those between 1, which repeats. The
        // right-hand cell of a middle row is 1 * 3 + 2 = 5, MOUNTAIN_E; a block two rows high has
        // no middle row.
        int row = y == y0 ? 0 : y == y0 + h - 1 ? 2 : 1;
        int column = x == x0 ? 0 : x == x0 + w - 1 ? 2 : 1;
        size_t i = size_t(g.index(x, y));
        g.a[i] = set + SHEET_MOUNTAINS + row * 3 + column;
        g.busy[i] = 1;
      }
    }
    --count;
  }
}

void addFeatures(MapGrid& g, int set, AssetRandom& random, int percent) {
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      size_t i = size_t(g.index(x, y));
      // busy keeps mountains and the platform whole. A feature does not set it, so a town or
      // facility may still stand on the cell in a higher layer.
      if (g.isInland(x, y) && !g.busy[i] && random.below(100) < percent)
        g.a[i] = set + SHEET_FEATURES + random.below(FEATURE_SHARED_CHIPS);
    }
}

bool isRoad(const MapGrid& g, const std::vector<unsigned char>& road, int x, int y) {
  return g.inside(x, y) && road[size_t(g.index(x, y))] != 0;
}

// The number of open sides picks the group, then the sides pick the chip. A cell with none would
// fall through to ROAD_END_W, so addTowns does not ask for one.
int roadChip(bool n, bool e, bool s, bool w) {
  int sides = n + e + s + w;
  if (sides == 4) return ROAD_CROSS;
  if (sides == 3) return !n ? ROAD_T_NO_N : !e ? ROAD_T_NO_E : !s ? ROAD_T_NO_S : ROAD_T_NO_W;
  if (sides == 2) {
    if (e && w) return ROAD_H;
    if (n && s) return ROAD_V;
    if (n && e) return ROAD_NE;
    if (e && s) return ROAD_ES;
    if (s && w) return ROAD_SW;
    return ROAD_WN;
  }
  if (n) return ROAD_END_N;
  if (e) return ROAD_END_E;
  if (s) return ROAD_END_S;
  return ROAD_END_W;
}

// Towns: a cross of streets through a block of lots, fields around it.
void addTowns(MapGrid& g, int style, AssetRandom& random, int count, bool flowers) {
  // Marks the streets of all towns first; their chips are chosen at the end, when each cell's
  // neighbours are known, so the streets of touching towns can join.
  std::vector<unsigned char> road(g.a.size());
  for (int tries = 0; tries < count * 40 && count > 0; ++tries) {
    int w = 5 + random.below(6), h = 4 + random.below(5);
    int x0 = 1 + random.below(g.width - w - 2), y0 = 1 + random.below(g.height - h - 2);
    if (!rectangleInland(g, x0, y0, w, h)) continue;
    // Stays off the outer rows and columns, so there are lots on both sides of each street: with w
    // = 5, streetX is x0 + 1 to x0 + 3.
    int streetX = x0 + 1 + random.below(w - 2), streetY = y0 + 1 + random.below(h - 2);
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        size_t i = size_t(g.index(x, y));
        g.busy[i] = 1;
        // About four lots in five get a town chip of the style; for style 2 the codes are 320 + 2
        // * 18 = 356 up to 373, just below ROAD_FIRST.
        if (x == streetX || y == streetY) road[i] = 1;
        else if (random.below(100) < 80) g.b[i] = TOWN_FIRST + style * TOWN_PER_STYLE + random.below(TOWN_PER_STYLE);
      }
    }
    // Fields or flowers along the outside of the town.
    for (int y = y0 - 1; y <= y0 + h; ++y)
      for (int x = x0 - 1; x <= x0 + w; ++x) {
        if (!g.isInland(x, y)) continue;
        size_t i = size_t(g.index(x, y));
        // busy drops the town's own cells, which this loop passes over too. The chips set here do
        // not mark their cells busy, so a later town may cover them.
        if (g.busy[i] || random.below(100) >= 60) continue;
        g.b[i] =
            flowers ? FLOWER_FIRST + random.below(FLOWER_FIELD + 1) : GROUND_FIRST + random.below(GROUND_FIELD_CHIPS);
      }
    --count;
  }
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if (isRoad(g, road, x, y)) {
        bool n = isRoad(g, road, x, y - 1), e = isRoad(g, road, x + 1, y), s = isRoad(g, road, x, y + 1),
             w = isRoad(g, road, x - 1, y);
        if (n || e || s || w) g.b[size_t(g.index(x, y))] = ROAD_FIRST + style * ROAD_PER_STYLE + roadChip(n, e, s, w);
      }
}

// Spaced cells for the facilities: harbours on the coast, the others inland; when the land
// runs out, any land will do, then any free cell, so every plan is placed in full.
bool freeOfFacilities(const MapGrid& g, int x, int y, int spacing) {
  // Looks at a square around the cell: with spacing 4 the nearest facility is at least 5 columns
  // or 5 rows away.
  for (int dy = -spacing; dy <= spacing; ++dy)
    for (int dx = -spacing; dx <= spacing; ++dx)
      if (g.inside(x + dx, y + dy) && g.c[size_t(g.index(x + dx, y + dy))] != 0) return false;
  return true;
}

// Only the four straight neighbours count, so land that meets the sea just at a corner is neither
// coast nor inland.
bool isCoast(const MapGrid& g, int x, int y) {
  return g.isLand(x, y) && (!g.isLand(x, y - 1) || !g.isLand(x + 1, y) || !g.isLand(x, y + 1) || !g.isLand(x - 1, y));
}

// Tries up to 2000 random cells in each of four passes and eases the rules: spacing 4, 3, 2, then
// 0, with the wanted terrain in the first two passes, any land in the third, any cell without a
// facility in the fourth. From the third on, busy no longer counts. The box leaves out maxX and
// maxY and must lie within the map.
void placeFacility(MapGrid& g, AssetRandom& random, int chip, bool harbour, int minX, int minY, int maxX, int maxY) {
  for (int pass = 0; pass < 4; ++pass) {
    int spacing = pass < 3 ? 4 - pass : 0;
    for (int tries = 0; tries < 2000; ++tries) {
      int x = minX + random.below(maxX - minX), y = minY + random.below(maxY - minY);
      size_t i = size_t(g.index(x, y));
      if (g.c[i] != 0 || !freeOfFacilities(g, x, y, spacing)) continue;
      bool fits = pass == 3 || (pass == 2 ? g.isLand(x, y)
                                : harbour ? isCoast(g, x, y)
                                          : g.isInland(x, y) && !g.busy[i]);
      if (!fits) continue;
      g.c[i] = chip;
      g.busy[i] = 1;
      return;
    }
  }
}

void forceLandAround(MapGrid& g, int cx, int cy, int radius) {
  // A filled circle, clipped to the map. It must come before smoothCoast, which then tidies the
  // join with the land around it.
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
      if (g.inside(x, y) && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
        g.land[size_t(g.index(x, y))] = 1;
}

// The HONKYOCHI's platform ring around its fixed cell.
void addHonkyochiPlatform(MapGrid& g, bool fallen) {
  // Row by row from the top left, without the centre. k is also added to the chip code, so this
  // order must match that of the platform's chips.
  const int ring[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (int k = 0; k < 8; ++k) {
    size_t i = size_t(g.index(HONKYOCHI_COLUMN + ring[k][0], HONKYOCHI_ROW + ring[k][1]));
    g.b[i] = HONKYOTI_FIRST + HONKYOTI_NW + k;
    g.c[i] = 0;
    g.busy[i] = 1;
  }
  size_t centre = size_t(g.index(HONKYOCHI_COLUMN, HONKYOCHI_ROW));
  g.b[centre] = 0;
  g.c[centre] = fallen ? HONKYOCHI_FALLEN_CHIP : 0;  // the last boss writes the standing chip itself
  g.busy[centre] = 1;
}

// Runs the steps in a fixed order: land, coast, bottom layer, then what stands on it, with busy
// passing on which cells are taken. The steps share one random stream, so an added or dropped draw
// changes what follows on that map.
MapGrid buildMap(const MapPlan& plan, uint32_t seed) {
  MapGrid g(plan.width, plan.height);
  AssetRandom random(seed * 2654435761u + 12345u);
  bool ruin = plan.kind == MAP_RUIN;
  bool lastArea = plan.kind == MAP_LAST_BOSS || plan.kind == MAP_ENDING;
  shapeLand(g, seed, ruin ? 0.62f : 0.55f);
  if (ruin) forceLandAround(g, g.width / 2, g.height / 2, 12);
  if (lastArea) forceLandAround(g, HONKYOCHI_COLUMN, HONKYOCHI_ROW, 6);
  smoothCoast(g);

  // mapC00 keeps area C's own land round its ruin district, so the storm swap shows on it.
  int landSet = plan.stem == std::string("mapC00") ? SET_METAL : plan.terrainSet;
  paintLayerA(g, landSet, random);
  if (lastArea) addHonkyochiPlatform(g, plan.kind == MAP_ENDING);
  if (ruin && landSet != SET_ISEKI) {
    // The ruin district in the middle.
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        int dx = x - g.width / 2, dy = y - g.height / 2;
        size_t i = size_t(g.index(x, y));
        // Moves the chip to the same place in the ISEKI set, within 10 cells of the middle: 109 +
        // 6 becomes 266 + 6. Sea cells are left out, as an empty 0 belongs to no set.
        if (dx * dx + dy * dy <= 100 && g.land[i]) g.a[i] = SET_ISEKI + (g.a[i] - landSet);
      }
  }
  int cells = g.width * g.height;
  addMountains(g, landSet, random, cells / 700 + 1);
  addFeatures(g, landSet, random, ruin ? 6 : 10);
  if (!ruin) addTowns(g, plan.style, random, cells / 900 + 1, plan.kind == MAP_START);

  if (ruin) {
    // Sixteen ISEKI, so the ancient one is always among them, and a few ruin storehouses.
    int cx = g.width / 2, cy = g.height / 2;
    for (int k = 0; k < RUIN_ISEKI_COUNT; ++k)
      placeFacility(g, random, CHIP_ISEKI_FIRST + k % ISEKI_CHIPS, false, cx - 12, cy - 10, cx + 12, cy + 10);
    // The storehouses come second and get a wider box, 32 x 28 cells against 24 x 20, so they can
    // stand around the ISEKI.
    for (int k = 0; k < RUIN_SOUKO_COUNT; ++k)
      placeFacility(g, random, CHIP_RUIN_SOUKO, false, cx - 16, cy - 14, cx + 16, cy + 14);
  } else if (plan.kind != MAP_BARE) {
    for (int kind = 0; kind < FACILITY_KINDS; ++kind) {
      // Each look is 5 codes on: CHIP_KUUKOU in style 2 is 472 + 10 = 482. GOHREATH has a single
      // look.
      int chip = kind == F_GOHREATH ? FACILITY_CHIP[kind] : FACILITY_CHIP[kind] + 5 * plan.style;
      for (int k = 0; k < plan.facilities[kind]; ++k)
        placeFacility(g, random, chip, kind == F_MINATO, 2, 2, g.width - 2, g.height - 2);
    }
  }
  return g;
}

void appendCode(std::string& out, int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d,", code);
  out += text;
}

// The writer's form: the size line, an empty line, then each layer's rows and an empty line.
std::string mapFileText(const MapGrid& g) {
  std::string out;
  // Three layers of four characters make 12 per cell. This only saves regrowing; the string still
  // grows when it needs more.
  out.reserve(size_t(g.width) * g.height * 12 + 1024);
  out += "MAP SIZE," + std::to_string(g.width) + "," + std::to_string(g.height) + ",\n\n";
  const std::vector<int>* layers[3] = {&g.a, &g.b, &g.c};
  const char* tags[3] = {"lyrA\t,", "lyrB\t,", "lyrC\t,"};
  for (int layer = 0; layer < 3; ++layer) {
    for (int y = 0; y < g.height; ++y) {
      out += tags[layer];
      for (int x = 0; x < g.width; ++x) appendCode(out, (*layers[layer])[size_t(g.index(x, y))]);
      out += "\n";
    }
    out += "\n";
  }
  return out;
}

}  // namespace

bool generateMaps(const std::string& dataDir) {
  bool ok = true;
  uint32_t seed = 0x4d415053u;  // fixed, so every build writes the same maps
  for (const MapPlan& plan : MAP_PLANS) {
    // The seed goes up by one per row of MAP_PLANS, so a row put in the middle gives the later
    // maps new shapes, while one added at the end changes no other.
    MapGrid grid = buildMap(plan, seed++);
    std::string text = mapFileText(grid);
    std::string path = dataDir + "/" + plan.stem + ".dat";
    ok = writeDataFile(path, text.data(), text.size()) && ok;
  }
  return ok;
}
