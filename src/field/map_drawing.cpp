/*
 * Draws the scrolling terrain and the small map beside it. scrollAndDrawMap moves the origin,
 * sends the codes of three layers for each visible cell through drawMapChip, then wraps the
 * origin; drawMapChip turns a code into a sheet blitter and a cell, and the animated chips take
 * their column from shared frame counters or from counters that their own draws advance.
 * drawSmallMap shows one pixel per cell from the class layers, normally out of a cached picture
 * that is checked against the live layers before use, otherwise cell by cell.
 */
#include "field/map_drawing.h"

#include <cstring>

#include "field/blit_cell.h"
#include "field/terrain_map.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/raw_fill.h"
#include "shell/sheet_blit.h"
#include "shell/motion.h"
#include "shell/text.h"

// 0 only until the first draw, then cycles through 1 to 27.
int32_t honkyochiChipCounter;
// Cycles through 0 to 9, moved on only by draws in state 0.
int32_t gohreathChipCounter;

namespace {

enum { CHIP = MAP_CHIP_SIZE };

// One stretch of an animation: column is the source x in pixels, held up to and including
// lastCounter.
struct ColumnStep {
  int32_t lastCounter;
  int32_t column;
};

// The first step whose lastCounter is not below the counter wins, so the tables must be in
// ascending order. In LOOK_AB_STEPS a counter of 7 fails 5, passes 10 and gives 24. Counters below
// 0 or past the last step give 0.
int32_t columnFromSteps(const ColumnStep* steps, int count, int32_t counter) {
  if (counter < 0) return 0;
  for (int i = 0; i < count; ++i)
    if (counter <= steps[i].lastCounter) return steps[i].column;
  return 0;
}

// Opens through eight cells at five counts each, rests on column 168 from 36 to 280, then runs
// back to 0.
const ColumnStep LOOK_AB_STEPS[] = {
    {5, 0},     {10, 24},   {15, 48},  {20, 72},  {25, 96},  {30, 120}, {35, 144}, {280, 168},
    {285, 144}, {290, 120}, {295, 96}, {300, 72}, {305, 48}, {310, 24}, {315, 0},
};
// The same movement at ten counts a cell, with the rest on column 168 from 111 to 250.
const ColumnStep LOOK_C_STEPS[] = {
    {50, 0},    {60, 24},   {70, 48},  {80, 72},  {90, 96},  {100, 120}, {110, 144}, {250, 168},
    {260, 144}, {270, 120}, {280, 96}, {290, 72}, {300, 48}, {310, 24},  {320, 0},
};
// Here the long rest is on column 0, up to 200; column 168 lasts only from 231 to 235.
const ColumnStep ISEKI_STEPS[] = {
    {200, 0},   {205, 24},  {210, 48}, {215, 72}, {220, 96}, {225, 120}, {230, 144}, {235, 168},
    {240, 144}, {245, 120}, {250, 96}, {255, 72}, {260, 48}, {265, 24},  {270, 0},
};

}  // namespace

int32_t targetColumnLookAB(int32_t counter) {
  return columnFromSteps(LOOK_AB_STEPS, int(sizeof LOOK_AB_STEPS / sizeof LOOK_AB_STEPS[0]), counter);
}
int32_t targetColumnLookC(int32_t counter) {
  return columnFromSteps(LOOK_C_STEPS, int(sizeof LOOK_C_STEPS / sizeof LOOK_C_STEPS[0]), counter);
}
int32_t targetColumnIseki(int32_t counter) {
  return columnFromSteps(ISEKI_STEPS, int(sizeof ISEKI_STEPS / sizeof ISEKI_STEPS[0]), counter);
}

// ---- terrain blitters ----

#define VELMORANTH_DEFINE_TERRAIN_BLITTER(name)                                \
  void drawMap##name(uint16_t sourceX, float x, float y) {                     \
    static SDL_Rect source, destination;                                       \
    blitCell(imgMap##name, source, destination, sourceX, 0, CHIP, CHIP, x, y); \
  }
// Defines one function per name in the header's list, each with its own pair of rectangles. A new
// sheet needs a name there, an image handle to match, and a row in TERRAIN_SHEET_RANGES before a
// chip code can reach it.
VELMORANTH_TERRAIN_SHEETS(VELMORANTH_DEFINE_TERRAIN_BLITTER)
#undef VELMORANTH_DEFINE_TERRAIN_BLITTER

// ---- facility blitters ----

namespace {

// An intact facility animates along its look's steps; a destroyed one shows the cell after them
// in looks A and B, the first cell in look C.
int32_t lookABColumn(int32_t state) { return state == 0 ? targetColumnLookAB(animCounter315) : 192; }
// Reads the shared counter at draw time, so all intact chips of this look show the same cell
// within a frame however many are drawn.
int32_t lookCColumn(int32_t state) { return state == 0 ? targetColumnLookC(animCounter320) : 0; }

}  // namespace

// columnOf is the name of a function, called with the state at each draw; the row stays 0, so
// intact and destroyed cells share one strip.
#define VELMORANTH_DEFINE_FACILITY_BLITTER(name, columnOf)                                   \
  void drawMapTarget##name(int32_t state, float x, float y) {                                \
    static SDL_Rect source, destination;                                                     \
    blitCell(imgMapTarget##name, source, destination, columnOf(state), 0, CHIP, CHIP, x, y); \
  }
VELMORANTH_DEFINE_FACILITY_BLITTER(A0, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(A1, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(A2, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(A3, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(A4, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(B0, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(B1, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(B2, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(B3, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(B4, lookABColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(C0, lookCColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(C1, lookCColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(C2, lookCColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(C3, lookCColumn)
VELMORANTH_DEFINE_FACILITY_BLITTER(C4, lookCColumn)
#undef VELMORANTH_DEFINE_FACILITY_BLITTER

// The ruin animates the same way, one row down.
#define VELMORANTH_DEFINE_ISEKI_BLITTER(name)                                                                         \
  void drawMapTarget##name(int32_t state, float x, float y) {                                                         \
    static SDL_Rect source, destination;                                                                              \
    blitCell(imgMapTarget##name, source, destination, targetColumnIseki(animCounter270), state == 0 ? 0 : CHIP, CHIP, \
             CHIP, x, y);                                                                                             \
  }
VELMORANTH_DEFINE_ISEKI_BLITTER(I0)
VELMORANTH_DEFINE_ISEKI_BLITTER(I1)
VELMORANTH_DEFINE_ISEKI_BLITTER(I2)
VELMORANTH_DEFINE_ISEKI_BLITTER(I3)
#undef VELMORANTH_DEFINE_ISEKI_BLITTER

void drawMapTargetI4(int32_t state, float x, float y) {
  // Unlike I0 to I3 this one stays on column 0, and the state alone picks the row.
  static SDL_Rect source, destination;
  blitCell(imgMapTargetI4, source, destination, 0, state == 0 ? 0 : CHIP, CHIP, CHIP, x, y);
}

// Advances per draw, not per frame.
void drawMapTargetH(float x, float y) {
  static SDL_Rect source, destination;
  // Three draws per cell over nine cells: counts 1 to 3 give column 0, 4 to 6 give 24, and 25 to
  // 27 give 192. The 0 of the program start also shows the first cell.
  int32_t column = honkyochiChipCounter >= 1 ? (honkyochiChipCounter - 1) / 3 * CHIP : 0;
  blitCell(imgMapTargetH, source, destination, column, 0, CHIP, CHIP, x, y);
  // Restarts at 1, not 0, so that the first cell gets three draws in each round like the others.
  // Two such chips on screen would run the animation twice as fast.
  honkyochiChipCounter = honkyochiChipCounter == 27 ? 1 : honkyochiChipCounter + 1;
}

// State 0 blinks over ten draws, eight on the first cell and two on the second. States 1 and 2
// show the two cells of the lower row and leave the counter alone; other states draw nothing.
void drawGohreath(int32_t state, float x, float y) {
  static SDL_Rect source, destination;
  if (state == 0) {
    blitCell(imgGohreath, source, destination, gohreathChipCounter >= 8 ? CHIP : 0, 0, CHIP, CHIP, x, y);
    gohreathChipCounter = gohreathChipCounter == 9 ? 0 : gohreathChipCounter + 1;
  } else if (state == 1) {
    blitCell(imgGohreath, source, destination, 0, CHIP, CHIP, CHIP, x, y);
  } else if (state == 2) {
    blitCell(imgGohreath, source, destination, CHIP, CHIP, CHIP, CHIP, x, y);
  }
}

// ---- chip choice ----

namespace {

typedef void (*TerrainBlitter)(uint16_t, float, float);
// Both codes are inclusive, and a sheet's cells follow its codes from left to right.
struct TerrainSheetRange {
  int32_t firstCode, lastCode;
  TerrainBlitter blit;
};
// clang-format off
const TerrainSheetRange TERRAIN_SHEET_RANGES[] = {
    {1, 15, drawMapBonchi0},       {16, 30, drawMapBonchi1},      {31, 39, drawMapBonchi2},
    {40, 54, drawMapBonchi3},      {55, 69, drawMapSangaku0},     {70, 84, drawMapSangaku1},
    {85, 93, drawMapSangaku2},     {94, 108, drawMapSangaku3},    {109, 123, drawMapMetal0},
    {124, 138, drawMapMetal1},     {139, 147, drawMapMetal2},     {148, 162, drawMapMetal3},
    {163, 177, drawMapLine0},      {178, 187, drawMapLine1},      {188, 196, drawMapLine2},
    {197, 211, drawMapLine3},      {212, 226, drawMapIzigen0},    {227, 241, drawMapIzigen1},
    {242, 250, drawMapIzigen2},    {251, 265, drawMapIzigen3},    {266, 280, drawMapIseki0},
    {281, 295, drawMapIseki1},     {296, 304, drawMapIseki2},     {305, 319, drawMapIseki3},
    {320, 328, drawMapToshiA0},    {329, 337, drawMapToshiA1},    {338, 346, drawMapToshiB0},
    {347, 355, drawMapToshiB1},    {356, 364, drawMapToshiC0},    {365, 373, drawMapToshiC1},
    {374, 382, drawMapLoadA0},     {383, 391, drawMapLoadA1},     {392, 400, drawMapLoadB0},
    {401, 409, drawMapLoadB1},     {410, 418, drawMapLoadC0},     {419, 427, drawMapLoadC1},
    {428, 433, drawMapTizyoue0},   {434, 439, drawMapTizyoue1},   {440, 445, drawMapTizyoue2},
    {446, 451, drawMapTizyoue3},   {452, 460, drawMapHana0},      {461, 469, drawMapHonkyoti},
};
// clang-format on

typedef void (*TargetBlitter)(int32_t, float, float);
// Intact facility chips 470..489 in code order; the destroyed ones are code - 22.
const TargetBlitter TARGET_BLITTERS[] = {
    drawMapTargetA0, drawMapTargetA1, drawMapTargetA2, drawMapTargetA3, drawMapTargetA4,
    drawMapTargetB0, drawMapTargetB1, drawMapTargetB2, drawMapTargetB3, drawMapTargetB4,
    drawMapTargetC0, drawMapTargetC1, drawMapTargetC2, drawMapTargetC3, drawMapTargetC4,
    drawMapTargetI0, drawMapTargetI1, drawMapTargetI2, drawMapTargetI3, drawMapTargetI4,
};

}  // namespace

// Maps a chip code to a blitter: 1 to 469 terrain by range search, 470 to 489 intact facilities by
// table, 490 and 491 the two chips with their own counters, 492 to 511 destroyed facilities, 512
// and 513 the later states of drawGohreath.
void drawMapChip(int32_t code, const float* x, const float* y) {
  if (code <= 0 || code > 513) return;
  if (code <= 469) {
    // The ranges are sorted and contiguous from 1 to 469.
    int low = 0, high = int(sizeof TERRAIN_SHEET_RANGES / sizeof TERRAIN_SHEET_RANGES[0]) - 1;
    // Narrows to the first range whose lastCode is not below the code. With no gaps between ranges
    // that one holds the code, so firstCode needs no test.
    while (low < high) {
      int middle = (low + high) / 2;
      if (code > TERRAIN_SHEET_RANGES[middle].lastCode) low = middle + 1;
      else high = middle;
    }
    const TerrainSheetRange& range = TERRAIN_SHEET_RANGES[low];
    // Code 17 falls in 16..30, so it is drawn from x = (17 - 16) * 24 = 24 of drawMapBonchi1's
    // sheet. The widest range has 15 codes, so the offset stays at or below 336.
    range.blit(uint16_t((code - range.firstCode) * CHIP), *x, *y);
  } else if (code <= 489) {
    TARGET_BLITTERS[code - 470](0, *x, *y);
  } else if (code == 490) {
    drawGohreath(0, *x, *y);
  } else if (code == 491) {
    drawMapTargetH(*x, *y);
  } else if (code <= 511) {
    // Code 500 becomes 478, index 8, which is drawMapTargetB3 in state 1.
    TARGET_BLITTERS[code - 22 - 470](1, *x, *y);
  } else if (code == 512) {
    drawGohreath(1, *x, *y);
  } else {
    // Only 513 gets here, since the first check turns away higher codes.
    drawGohreath(2, *x, *y);
  }
}

// ---- the map pass ----

bool isBareBackdropMission() {
  // Mission number 0 counts as having a map whatever its type. The less-than test relies on the
  // order of the mission type values: types from MISSION_TYPE_CARRIER_ESCORT upwards keep their
  // map, as do the three named ones.
  return missionNumber != 0 && missionType < MISSION_TYPE_CARRIER_ESCORT && missionType != MISSION_TYPE_BAKUGEKI &&
         missionType != MISSION_TYPE_ISEKI_CHOUSA && missionType != MISSION_TYPE_BAKUGEKI_OTORI;
}

void scrollAndDrawMap() {
  // The origin moves and wraps even when no chips are drawn, so the map position keeps up with the
  // scroll.
  mapOrigin.x += scrollDeltaDiv30.x;
  mapOrigin.y += scrollDeltaDiv30.y;
  if (!isBareBackdropMission()) {
    for (int32_t r = 0; r < mapHeight; ++r) {
      float y = mapOrigin.y + float(MAP_CHIP_SIZE * r);
      // With an origin y of -50, row 1 lies at -26 and is skipped, while row 2 at -2 is drawn.
      // Written as a negated test so that a NaN position is skipped too.
      if (!(y > -24.0f && y < 375.0f)) continue;  // the screen box, split: a whole row fails at once
      for (int32_t c = 0; c < mapWidth; ++c) {
        float x = mapOrigin.x + float(MAP_CHIP_SIZE * c);
        if (!(x > -24.0f && x < 600.0f)) continue;
        // The order is the stacking: B covers A and C covers both.
        drawMapChip(mapLayerA[r][c], &x, &y);
        drawMapChip(mapLayerB[r][c], &x, &y);
        drawMapChip(mapLayerC[r][c], &x, &y);
      }
    }
  }
  wrapMapOrigin(&mapOrigin.x, &mapOrigin.y);
}

// ---- small map ----

void drawMapRaderDot(int32_t terrainClass, float x, float y) {
  static SDL_Rect source, destination;
  if (terrainClass == 0) return;
  // Class k is the pixel at x = k - 1 in the sheet's top row, as class 0 has no pixel.
  blitCell(imgMapRader, source, destination, terrainClass - 1, 0, 1, 1, x, y);
}

namespace {

// Whether the one-pixel blit of a class leaves the same pixel whatever lies under it.
bool isOpaqueRaderPixel(int32_t terrainClass) {
  // Read without a null check, so callers must have made one; drawSmallMap does so before either
  // drawing path.
  SDL_Surface* sheet = imgMapRader;
  if (terrainClass < 1 || terrainClass - 1 >= sheet->w || sheet->h < 1) return false;
  if ((sheet->flags & SDL_SRCALPHA) == 0) return true;
  // Layouts whose alpha can't be read here count as not opaque. That answer costs only speed,
  // because such cells are then blitted layer by layer.
  if (sheet->format->BytesPerPixel != 4 || sheet->format->Amask == 0) return false;
  if (SDL_MUSTLOCK(sheet) && SDL_LockSurface(sheet) != 0) return false;
  uint32_t raw = static_cast<const uint32_t*>(sheet->pixels)[terrainClass - 1];
  if (SDL_MUSTLOCK(sheet)) SDL_UnlockSurface(sheet);
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, sheet->format, &r, &g, &b, &a);
  return a == 255;
}

// Follows the stacking from the top down, C then B then A, and gives 0 only when all three layers
// are empty.
int32_t topClass(int32_t r, int32_t c) {
  return mapClassC[r][c] != 0 ? mapClassC[r][c] : mapClassB[r][c] != 0 ? mapClassB[r][c] : mapClassA[r][c];
}

// One frame's dots cell by cell: the top non-zero class of a cell wins, as C is blitted over B
// over A, and an opaque palette pixel leaves the same screen pixel wherever it lands, so each
// class is blitted once and its result written directly after.
void drawSmallMapDots(int32_t y) {
  // Indexed by class; entry 0 stays unset and is not read, since empty cells are skipped before
  // the lookup.
  bool opaque[MAP_CLASS_FACILITY + 1];
  bool known[MAP_CLASS_FACILITY + 1] = {};
  uint32_t palette[MAP_CLASS_FACILITY + 1] = {};
  for (int32_t k = 1; k <= MAP_CLASS_FACILITY; ++k) opaque[k] = isOpaqueRaderPixel(k);
  int bytes = screenSurface->format->BytesPerPixel;
  bool canWrite = bytes >= 2 && bytes <= 4;
  bool mustLock = SDL_MUSTLOCK(screenSurface);
  // If the lock fails, all cells go through blits, which need no lock held by this function.
  if (canWrite && mustLock && SDL_LockSurface(screenSurface) != 0) canWrite = false;
  bool locked = canWrite && mustLock;
  const SDL_Rect clip = screenSurface->clip_rect;
  for (int32_t r = 0; r < mapHeight; ++r) {
    // Widened to 64 bits so that a y near the top of the 32-bit range can't overflow in the sum.
    float rowY = float(int64_t(y) + 6 + r);
    int32_t screenY = toCoordinate16(rowY);
    bool rowVisible = screenY >= clip.y && screenY < clip.y + clip.h;
    for (int32_t c = 0; c < mapWidth; ++c) {
      int32_t top = topClass(r, c);
      if (top == 0) continue;
      float columnX = float(432 + c);
      int32_t screenX = toCoordinate16(columnX);
      bool visible = rowVisible && screenX >= clip.x && screenX < clip.x + clip.w;
      bool direct = canWrite && top >= 1 && top <= MAP_CLASS_FACILITY && opaque[top];
      // The colour was learnt from an earlier cell, so a plain write replaces the blit. Forty
      // visible cells of one opaque class cost one blit and 39 writes.
      if (direct && known[top]) {
        if (visible) writeRawPixel(screenSurface, screenX, screenY, palette[top]);
        continue;
      }
      // SDL surfaces must not be locked during a blit, so the lock is given up around the calls
      // and taken again afterwards.
      if (locked) SDL_UnlockSurface(screenSurface);
      if (direct) {
        drawMapRaderDot(top, columnX, rowY);  // covers the lower layers
      } else {
        // The top class lets something through or can't be judged, so all layers are blitted from
        // the bottom up.
        drawMapRaderDot(mapClassA[r][c], columnX, rowY);
        drawMapRaderDot(mapClassB[r][c], columnX, rowY);
        drawMapRaderDot(mapClassC[r][c], columnX, rowY);
      }
      if (locked) SDL_LockSurface(screenSurface);
      // Only a visible cell may teach the colour: a clipped blit leaves the screen unchanged, and
      // reading there would not give the class's pixel.
      if (direct && visible) {
        palette[top] = readRawPixel(screenSurface, screenX, screenY);
        known[top] = true;
      }
    }
  }
  if (locked) SDL_UnlockSurface(screenSurface);
}

// ---- the cached small map ----
// The dots only change when the map's classes do, so the picture is kept: the raw pixel of every
// cell whose top class has an opaque palette pixel, as runs per row, and a list of the other
// cells, which are blitted every frame as before. Rebuilt when a class, the palette sheet or the
// screen's format changed since.

struct SmallMapRun {
  // Neighbouring cells that can be copied as they are. A run may mix classes; only an empty cell,
  // a blitted cell or the row's end breaks it.
  int16_t column, length;
};
struct SmallMapCell {
  int16_t row, column;
};

// The picture together with everything it was built from, so that smallMapCurrent can tell whether
// it still holds.
struct SmallMapCache {
  bool valid;
  int32_t width, height;
  SDL_Surface* rader;
  uint32_t generation;
  SDL_PixelFormat* format;
  // Kept beside the pointer because a new format could sit at the address of an old one.
  Uint32 formatMasks[4];
  int32_t classes[3][MAP_MAX_ROWS][MAP_MAX_COLS];
  // Filled only where a run covers the cell; other entries may be left over from an earlier build.
  uint32_t pixels[MAP_MAX_ROWS][MAP_MAX_COLS];
  // Row r owns the runs from entry r up to, but not including, entry r + 1; the extra entry closes
  // the last row.
  uint16_t rowFirstRun[MAP_MAX_ROWS + 1];
  // Runs in a row have a gap between them, so five columns hold at most three, 5 / 2 + 1.
  SmallMapRun runs[MAP_MAX_ROWS * (MAP_MAX_COLS / 2 + 1)];
  int32_t blittedCount;
  SmallMapCell blitted[MAP_MAX_ROWS * MAP_MAX_COLS];
};
SmallMapCache smallMap;

// Points at the live arrays, in the same A, B, C order as SmallMapCache::classes.
int32_t (*const classLayers[3])[MAP_MAX_COLS] = {mapClassA, mapClassB, mapClassC};

// Compares the cheap facts first. Sizes must match before the rows are compared, because only the
// part inside the built width and height was copied.
bool smallMapCurrent() {
  const SmallMapCache& m = smallMap;
  const SDL_PixelFormat* f = screenSurface->format;
  if (!m.valid || m.width != mapWidth || m.height != mapHeight || m.rader != imgMapRader ||
      m.generation != sheetRegistryGeneration() || m.format != f || m.formatMasks[0] != f->Rmask ||
      m.formatMasks[1] != f->Gmask || m.formatMasks[2] != f->Bmask || m.formatMasks[3] != f->Amask)
    return false;
  const size_t rowBytes = size_t(mapWidth) * sizeof(int32_t);
  for (int k = 0; k < 3; ++k)
    for (int32_t r = 0; r < mapHeight; ++r)
      if (std::memcmp(m.classes[k][r], classLayers[k][r], rowBytes) != 0) return false;
  return true;
}

// False when the cache cannot stand for the dots (another pixel layout): draw them cell by cell.
bool buildSmallMap() {
  SmallMapCache& m = smallMap;
  // Cleared first so that the early return below can't leave an older picture marked as good; set
  // again only once all fields are filled.
  m.valid = false;
  SDL_Surface* rader = imgMapRader;
  if (screenSurface->format->BytesPerPixel != 4 || !canDrawRunsOnto(rader, screenSurface) || rader->h < 1) return false;
  // Here an opaque palette pixel lands on the screen as its own raw value.
  const uint32_t* palette = static_cast<const uint32_t*>(rader->pixels);
  bool opaque[MAP_CLASS_FACILITY + 1] = {};
  for (int32_t k = 1; k <= MAP_CLASS_FACILITY; ++k) opaque[k] = isOpaqueRaderPixel(k);
  uint32_t runCount = 0;
  m.blittedCount = 0;
  for (int32_t r = 0; r < mapHeight; ++r) {
    m.rowFirstRun[r] = uint16_t(runCount);
    for (int k = 0; k < 3; ++k) std::memcpy(m.classes[k][r], classLayers[k][r], size_t(mapWidth) * sizeof(int32_t));
    for (int32_t c = 0; c < mapWidth; ++c) {
      int32_t top = topClass(r, c);
      if (top == 0) continue;
      // Classes outside the palette land here too, which keeps the palette index below in range.
      if (top < 1 || top > MAP_CLASS_FACILITY || !opaque[top]) {
        m.blitted[m.blittedCount++] = SmallMapCell{int16_t(r), int16_t(c)};
        continue;
      }
      m.pixels[r][c] = palette[top - 1];
      // Looks only at runs of this row. Otherwise a run ending at column 3 in the row above would
      // wrongly grow when this row starts at column 4.
      SmallMapRun* last = runCount > m.rowFirstRun[r] ? &m.runs[runCount - 1] : nullptr;
      // Top classes 0, 2, 5, 0, 1, all opaque, give the runs {1, 2} and {4, 1}.
      if (last != nullptr && last->column + last->length == c) ++last->length;
      else m.runs[runCount++] = SmallMapRun{int16_t(c), 1};
    }
  }
  m.rowFirstRun[mapHeight] = uint16_t(runCount);
  m.width = mapWidth;
  m.height = mapHeight;
  m.rader = rader;
  m.generation = sheetRegistryGeneration();
  m.format = screenSurface->format;
  m.formatMasks[0] = m.format->Rmask;
  m.formatMasks[1] = m.format->Gmask;
  m.formatMasks[2] = m.format->Bmask;
  m.formatMasks[3] = m.format->Amask;
  m.valid = true;
  return true;
}

void drawCachedSmallMap(int32_t top) {
  const SmallMapCache& m = smallMap;
  const SDL_Rect clip = screenSurface->clip_rect;
  bool lock = SDL_MUSTLOCK(screenSurface);
  // Without the lock nothing is drawn in this call, the blitted cells included.
  if (lock && SDL_LockSurface(screenSurface) != 0) return;
  for (int32_t r = 0; r < m.height; ++r) {
    const int32_t screenY = top + r;
    if (screenY < clip.y || screenY >= clip.y + clip.h) continue;
    // The pitch counts bytes, so the row is found through a byte pointer before pixels are
    // addressed.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screenSurface->pixels) +
                                                size_t(screenY) * screenSurface->pitch);
    for (uint32_t k = m.rowFirstRun[r]; k < m.rowFirstRun[r + 1]; ++k) {
      int32_t first = 432 + m.runs[k].column, end = first + m.runs[k].length;
      // Trimming moves both ends, and the source index follows the start. With clip.x 440, a run
      // at column 5 of length 10 goes from 437..447 to 440..447 and copies seven pixels from
      // pixels[r][8].
      if (first < clip.x) first = clip.x;
      if (end > clip.x + clip.w) end = clip.x + clip.w;
      // Also keeps a run wholly outside the clip from turning into a negative length, which would
      // be huge as a size_t.
      if (first < end) std::memcpy(row + first, &m.pixels[r][first - 432], size_t(end - first) * 4);
    }
  }
  // Released before the remaining cells, since those are blitted.
  if (lock) SDL_UnlockSurface(screenSurface);
  for (int32_t i = 0; i < m.blittedCount; ++i) {
    const SmallMapCell& cell = m.blitted[i];
    const float x = float(432 + cell.column), y = float(top + cell.row);
    drawMapRaderDot(mapClassA[cell.row][cell.column], x, y);
    drawMapRaderDot(mapClassB[cell.row][cell.column], x, y);
    drawMapRaderDot(mapClassC[cell.row][cell.column], x, y);
  }
}

bool smallMapCache = true;

}  // namespace

// Leaves the stored picture alone; switched on again, it is reused if it still matches.
void setSmallMapCache(bool on) { smallMapCache = on; }

// The label is drawn on each call, the dots only while frameParity is 0 and the mission has a map.
void drawSmallMap(int32_t y) {
  drawTextB6(screenSurface, 432, float(y), "SMALL MAP:");
  if (isBareBackdropMission() || frameParity != 0) return;
  if (imgMapRader == nullptr || screenSurface == nullptr) return;
  // Rows keep consecutive 16-bit positions only away from the ends of the range.
  const int64_t top = int64_t(y) + 6;
  // The build runs only when the picture is out of date, and if it declines, the dots are drawn
  // cell by cell. A y of 32760 gives a top of 32766, so a map of two rows or more takes that path
  // too.
  if (smallMapCache && top >= -32768 && top + mapHeight <= 32767 && (smallMapCurrent() || buildSmallMap())) {
    drawCachedSmallMap(int32_t(top));
    return;
  }
  drawSmallMapDots(y);
}
