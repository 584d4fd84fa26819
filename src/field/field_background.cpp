#include "field/field_background.h"

#include "field/blit_cell.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/image_bank.h"
#include "shell/sheet_blit.h"

PointF backdropLayer1Offset;
PointF backdropLayer2Offset;
int32_t backdropAnimFrame;
int32_t backdropCAnimFrame;

namespace {

// Quarters in drawing order: top left, top right, bottom left, bottom right.
// clang-format off
SDL_Surface** const QUAD_SETS[7][4] = {
    {&imgBackA0, &imgBackA1, &imgBackA2, &imgBackA3},
    {&imgBackB0, &imgBackB1, &imgBackB2, &imgBackB3},
    {&imgBackD0, &imgBackD1, &imgBackD2, &imgBackD3},
    {&imgBackE0, &imgBackE1, &imgBackE1, &imgBackE0},
    {&imgBackE2, &imgBackE3, &imgBackE3, &imgBackE2},
    {&imgBackH0, &imgBackH1, &imgBackH2, &imgBackH3},
    {&imgBackH4, &imgBackH5, &imgBackH6, &imgBackH7},
};
// clang-format on

SDL_Surface** const ANIM_SETS[3][6] = {
    {&imgBackF00, &imgBackF01, &imgBackF02, &imgBackF03, &imgBackF04, &imgBackF05},
    {&imgBackG0, &imgBackG1, &imgBackG2, &imgBackG3, &imgBackG4, &imgBackG5},
    {&imgBackF06, &imgBackF07, &imgBackF08, &imgBackF09, &imgBackF10, &imgBackF11},
};
const float ANIM_QUARTER[3] = {48.0f, 24.0f, 48.0f};
// The quarters run through the six images in pairs.
const int ANIM_VARIANT_IMAGES[3][4] = {{0, 1, 2, 3}, {4, 5, 0, 1}, {2, 3, 4, 5}};

SDL_Surface** const C_TILES[16] = {
    &imgBackC00, &imgBackC01, &imgBackC02, &imgBackC03, &imgBackC04, &imgBackC05, &imgBackC06, &imgBackC07,
    &imgBackC08, &imgBackC09, &imgBackC10, &imgBackC11, &imgBackC12, &imgBackC13, &imgBackC14, &imgBackC15,
};

enum { TILE_QUAD, TILE_ANIM, TILE_C };

void nextAnimFrame() { backdropAnimFrame = backdropAnimFrame >= 2 ? 0 : backdropAnimFrame + 1; }
void nextCAnimFrame() { backdropCAnimFrame = backdropCAnimFrame >= 3 ? 0 : backdropCAnimFrame + 1; }

// ---- grids composed once ----
// A grid of opaque tiles repeats exactly: every blit lands on a lattice of quarter images, and
// the last blit over a pixel is the one with the highest column and row. So the grid is one
// pre-tiled picture per tile set, copied in at most four rectangles; only the seam where the
// truncation toward zero shifts the tiles left of (or above) 0 by a pixel splits the copy.

enum { LAYER_COUNT = 2, MAX_GRID_BLITS = 32, MAX_SCREEN_SIDE = 1024 };

// One grid's lattice of quarter images.
struct GridLattice {
  int kind;              // TILE_QUAD, TILE_ANIM or TILE_C
  int32_t set;           // the quad or animated set, or the base of the 24-pixel tiles
  int quarter;           // side of one image
  int columns, rows;     // blits across and down
  int periodX, periodY;  // the lattice repeats after this many images
};

struct ComposedGrid {
  SDL_Surface* picture;  // allocated at load in the screen's format
  int kind;
  int32_t set;
  uint32_t generation;  // of the sheet registry when composed; 0 when empty
};
ComposedGrid composedGrids[LAYER_COUNT];
bool backdropComposition = true;

SDL_Surface* latticeImage(const GridLattice& g, int a, int b) {
  if (g.kind == TILE_QUAD) return *QUAD_SETS[g.set][(b % 2) * 2 + a % 2];
  if (g.kind == TILE_ANIM) return *ANIM_SETS[g.set][ANIM_VARIANT_IMAGES[(b / 2) % 3][(b % 2) * 2 + a % 2]];
  return *C_TILES[g.set + (a + 2 * b) % 4];
}

// Every image of the set opaque, registered and exactly one quarter square.
bool latticeIsOpaque(const GridLattice& g) {
  for (int b = 0; b < g.periodY; ++b)
    for (int a = 0; a < g.periodX; ++a) {
      SDL_Surface* image = latticeImage(g, a, b);
      if (image == nullptr || image->w != g.quarter || image->h != g.quarter || !isSheetOpaque(image)) return false;
    }
  return true;
}

bool samePixelFormat(const SDL_Surface* a, const SDL_Surface* b) {
  const SDL_PixelFormat *f = a->format, *g = b->format;
  return f->BitsPerPixel == g->BitsPerPixel && f->Rmask == g->Rmask && f->Gmask == g->Gmask && f->Bmask == g->Bmask &&
         f->Amask == g->Amask;
}

// The pre-tiled picture of a layer's grid, composed anew when the set or the sheets changed.
SDL_Surface* composedPicture(int layer, const GridLattice& g) {
  ComposedGrid& c = composedGrids[layer];
  SDL_Surface* picture = c.picture;
  if (picture == nullptr || !samePixelFormat(picture, screenSurface) ||
      picture->w < screenSurface->w + g.periodX * g.quarter || picture->h < screenSurface->h + g.periodY * g.quarter)
    return nullptr;
  if (c.generation == sheetRegistryGeneration() && c.kind == g.kind && c.set == g.set) return picture;
  if (!latticeIsOpaque(g)) return nullptr;
  for (int b = 0; b * g.quarter < picture->h; ++b)
    for (int a = 0; a * g.quarter < picture->w; ++a) {
      SDL_Rect at = {Sint16(a * g.quarter), Sint16(b * g.quarter), 0, 0};
      blitSheet(latticeImage(g, a, b), nullptr, picture, &at);
    }
  c.kind = g.kind;
  c.set = g.set;
  c.generation = sheetRegistryGeneration();
  return picture;
}

// Along one axis: which blit of the lattice covers each screen pixel last, as lattice pixels.
// Returns the spans of screen pixels whose lattice pixel is the screen pixel plus one shift.
struct AxisSpan {
  int start, length, latticeStart;
};
int axisSpans(const int16_t* positions, int count, int quarter, int clipStart, int clipLength, AxisSpan* spans) {
  static int lattice[MAX_SCREEN_SIDE];
  for (int p = 0; p < clipLength; ++p) lattice[p] = -1;
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < quarter; ++k) {
      int p = positions[i] + k - clipStart;
      if (p >= 0 && p < clipLength) lattice[p] = i * quarter + k;
    }
  int spanCount = 0;
  for (int p = 0; p < clipLength; ++p) {
    if (lattice[p] < 0) continue;
    AxisSpan* last = spanCount > 0 ? &spans[spanCount - 1] : nullptr;
    if (last != nullptr && last->start + last->length == p + clipStart &&
        last->latticeStart + last->length == lattice[p]) {
      ++last->length;
    } else if (spanCount < 4) {
      spans[spanCount++] = AxisSpan{p + clipStart, 1, lattice[p]};
    } else {
      return -1;  // not the grid's shape: leave it to the plain blits
    }
  }
  return spanCount;
}

// Copies a layer's grid from its composed picture; false when it must be blitted tile by tile.
// positionsX/Y are the truncated blit positions in the order of the lattice; shiftX/Y the
// lattice offset (in images) of the grid's first variant.
bool copyComposedGrid(int layer, const GridLattice& g, const int16_t* positionsX, const int16_t* positionsY, int shiftX,
                      int shiftY) {
  if (!backdropComposition || screenSurface == nullptr) return false;
  const SDL_Rect clip = screenSurface->clip_rect;
  if (clip.w > MAX_SCREEN_SIDE || clip.h > MAX_SCREEN_SIDE) return false;
  SDL_Surface* picture = composedPicture(layer, g);
  if (picture == nullptr) return false;
  AxisSpan across[4], down[4];
  int acrossCount = axisSpans(positionsX, g.columns, g.quarter, clip.x, clip.w, across);
  int downCount = axisSpans(positionsY, g.rows, g.quarter, clip.y, clip.h, down);
  if (acrossCount < 0 || downCount < 0) return false;
  const int periodX = g.periodX * g.quarter, periodY = g.periodY * g.quarter;
  for (int i = 0; i < acrossCount; ++i)
    for (int j = 0; j < downCount; ++j) {
      int fromX = (across[i].latticeStart + shiftX * g.quarter) % periodX;
      int fromY = (down[j].latticeStart + shiftY * g.quarter) % periodY;
      SDL_Rect source = {Sint16(fromX), Sint16(fromY), Uint16(across[i].length), Uint16(down[j].length)};
      SDL_Rect at = {Sint16(across[i].start), Sint16(down[j].start), 0, 0};
      blitSheet(picture, &source, screenSurface, &at);
    }
  return true;
}

// 9 columns by 6 rows of 96-pixel tiles, column by column.
void drawGrid96(int layer, int kind, int32_t set, const PointF& offset) {
  if (kind == TILE_QUAD ? set >= 0 && set <= 6
                        : set >= 0 && set <= 2 && backdropAnimFrame >= 0 && backdropAnimFrame <= 2) {
    const float q = kind == TILE_QUAD ? 48.0f : ANIM_QUARTER[set];
    const GridLattice g = {kind, set, int(q), 18, 12, 2, kind == TILE_QUAD ? 2 : 6};
    int16_t xs[18], ys[12];
    for (int32_t c = 0; c < 9; ++c) {
      float x = float(96 * c) + offset.x - 96.0f;
      xs[2 * c] = toCoordinate16(x);
      xs[2 * c + 1] = toCoordinate16(x + q);
    }
    for (int32_t r = 0; r < 6; ++r) {
      float y = float(96 * r) + offset.y - 96.0f;
      ys[2 * r] = toCoordinate16(y);
      ys[2 * r + 1] = toCoordinate16(y + q);
    }
    // The variant of row r is backdropAnimFrame + r: the lattice moved down by two images a step.
    if (int(q) == 48 && copyComposedGrid(layer, g, xs, ys, 0, kind == TILE_QUAD ? 0 : 2 * backdropAnimFrame)) {
      if (kind == TILE_ANIM) backdropAnimFrame = (backdropAnimFrame + 9 * 6) % 3;
      return;
    }
  }
  for (int32_t c = 0; c < 9; ++c) {
    for (int32_t r = 0; r < 6; ++r) {
      float x = float(96 * c) + offset.x - 96.0f;
      float y = float(96 * r) + offset.y - 96.0f;
      if (kind == TILE_QUAD) {
        drawBackQuad(set, x, y);
      } else {
        drawBackAnim(set, backdropAnimFrame, x, y);
        nextAnimFrame();
      }
    }
  }
}

// 30 columns by 24 rows of 24-pixel tiles, row by row.
void drawGrid24(int layer, int32_t base, const PointF& offset) {
  if (backdropCAnimFrame >= 0 && backdropCAnimFrame <= 3 && base >= 0 && base + 3 <= 15) {
    const GridLattice g = {TILE_C, base, 24, 30, 24, 4, 2};
    int16_t xs[30], ys[24];
    for (int32_t c = 0; c < 30; ++c) xs[c] = toCoordinate16(float(24 * c) + offset.x - 48.0f);
    for (int32_t r = 0; r < 24; ++r) ys[r] = toCoordinate16(float(24 * r) + offset.y - 48.0f);
    // The tile (c, r) shows image base + (backdropCAnimFrame + c + 2r) mod 4.
    if (copyComposedGrid(layer, g, xs, ys, backdropCAnimFrame, 0)) {
      backdropCAnimFrame = (backdropCAnimFrame + 30 * 24) % 4;
      return;
    }
  }
  for (int32_t r = 0; r < 24; ++r) {
    for (int32_t c = 0; c < 30; ++c) {
      drawBackC(backdropCAnimFrame + base, float(24 * c) + offset.x - 48.0f, float(24 * r) + offset.y - 48.0f);
      nextCAnimFrame();
    }
  }
}

// 15 columns by 12 rows of 48-pixel animated tiles, column by column.
void drawGrid48Anim(int32_t set, const PointF& offset) {
  for (int32_t c = 0; c < 15; ++c) {
    for (int32_t r = 0; r < 12; ++r) {
      drawBackAnim(set, backdropAnimFrame, float(48 * c) + offset.x - 48.0f, float(48 * r) + offset.y - 48.0f);
      nextAnimFrame();
    }
  }
}

void addDelta(PointF* offset, const PointF& delta) {
  offset->x += delta.x;
  offset->y += delta.y;
}

bool hasOverlay() {
  return missionType == MISSION_TYPE_KUUSEN || missionType == MISSION_TYPE_CARRIERS ||
         missionType == MISSION_TYPE_KUUSEN_RUSH || missionType == MISSION_TYPE_CARRIER_ESCORT;
}

void drawOverlay() {
  drawGrid48Anim(1, backdropLayer2Offset);
  PointF half = {0.5f * scrollDelta2Div9.x, 0.5f * scrollDelta2Div9.y};
  addDelta(&backdropLayer2Offset, half);
  foldBackdrop48(&backdropLayer2Offset);
}

}  // namespace

void foldBackdrop96(PointF* offset) {
  if (offset->x < -96.0f || offset->x > 96.0f) offset->x = 0.0f;
  else if (offset->y < -96.0f || offset->y > 96.0f) offset->y = 0.0f;
}

void foldBackdrop96h(PointF* offset) {
  if (offset->x < -96.0f || offset->x > 96.0f) offset->x = 0.0f;
  else if (offset->y < -96.0f) offset->y = 48.0f;
  else if (offset->y > 96.0f) offset->y = -48.0f;
}

void foldBackdrop24(PointF* offset) {
  if (offset->x < -48.0f) offset->x = 48.0f;
  else if (offset->x > 48.0f) offset->x = -48.0f;
  else if (offset->y < -48.0f || offset->y > 48.0f) offset->y = 0.0f;
}

void foldBackdrop48(PointF* offset) {
  if (offset->x < -48.0f || offset->x > 48.0f) offset->x = 0.0f;
  else if (offset->y < -48.0f) offset->y = 24.0f;
  else if (offset->y > 48.0f) offset->y = -24.0f;
}

void drawBackQuad(int32_t set, float x, float y) {
  static SDL_Rect destinations[4];
  if (set < 0 || set > 6) return;
  blitWhole(*QUAD_SETS[set][0], destinations[0], x, y);
  blitWhole(*QUAD_SETS[set][1], destinations[1], x + 48.0f, y);
  blitWhole(*QUAD_SETS[set][2], destinations[2], x, y + 48.0f);
  blitWhole(*QUAD_SETS[set][3], destinations[3], x + 48.0f, y + 48.0f);
}

void drawBackAnim(int32_t set, int32_t variant, float x, float y) {
  static SDL_Rect destinations[4];
  if (set < 0 || set > 2 || variant < 0 || variant > 2) return;
  const int* images = ANIM_VARIANT_IMAGES[variant];
  float q = ANIM_QUARTER[set];
  blitWhole(*ANIM_SETS[set][images[0]], destinations[0], x, y);
  blitWhole(*ANIM_SETS[set][images[1]], destinations[1], x + q, y);
  blitWhole(*ANIM_SETS[set][images[2]], destinations[2], x, y + q);
  blitWhole(*ANIM_SETS[set][images[3]], destinations[3], x + q, y + q);
}

void drawBackC(int32_t index, float x, float y) {
  static SDL_Rect destination;
  if (index < 0 || index > 15) return;
  blitWhole(*C_TILES[index], destination, x, y);
}

void drawBackA0Cell(uint16_t x, uint16_t y) {
  static SDL_Rect source, destination;
  blitCell(imgBackA0, source, destination, 0, 0, 24, 24, float(int16_t(x)), float(int16_t(y)));
}

void prepareBackdropPictures() {
  const SDL_PixelFormat* f = screenSurface != nullptr ? screenSurface->format : nullptr;
  // Room for the screen plus one period of the tallest lattice (six 48-pixel images).
  for (ComposedGrid& c : composedGrids) {
    freeComposedPicture(c.picture);
    c = ComposedGrid{};
    // A screen with an alpha channel would blend the copy: it keeps the tile-by-tile blits.
    if (f == nullptr || f->Amask != 0) continue;
    c.picture = makeComposedPicture(screenSurface->w + 4 * 48, screenSurface->h + 6 * 48, f);
  }
}

void releaseBackdropPictures() {
  for (ComposedGrid& c : composedGrids) {
    freeComposedPicture(c.picture);
    c = ComposedGrid{};
  }
}

void setBackdropComposition(bool on) { backdropComposition = on; }

void drawFieldBackground() {
  if (missionNumber == 0) {
    // An area's ruin mission, in any area.
    drawGrid96(0, TILE_QUAD, 2, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop96(&backdropLayer1Offset);
    return;
  }
  if (areaLetter == 'E') {
    drawGrid96(0, TILE_QUAD, 4, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop96(&backdropLayer1Offset);
    if (hasOverlay()) drawOverlay();
    return;
  }
  if (areaLetter == 'F') {
    drawGrid24(0, 0, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop24(&backdropLayer1Offset);
    return;
  }
  if (missionType == MISSION_TYPE_SENKAN || missionType == MISSION_TYPE_SENKAN_ESCORT ||
      missionType == MISSION_TYPE_ALL_OUT) {
    int32_t base = areaLetter == 'B' ? 4 : areaLetter == 'C' ? 8 : areaLetter == 'D' ? 12 : 0;
    drawGrid24(0, base, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop24(&backdropLayer1Offset);
    if (areaLetter == 'C') {
      drawGrid96(1, TILE_ANIM, 2, backdropLayer2Offset);
      addDelta(&backdropLayer2Offset, scrollDeltaDiv30);
      foldBackdrop96h(&backdropLayer2Offset);
    } else {
      drawGrid96(1, TILE_QUAD, areaLetter == 'B' ? 6 : 1, backdropLayer2Offset);
      addDelta(&backdropLayer2Offset, scrollDeltaDiv30);
      foldBackdrop96(&backdropLayer2Offset);
    }
    return;
  }
  switch (areaLetter) {
    case 'A':
      drawGrid96(0, TILE_QUAD, 0, backdropLayer1Offset);
      addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
      foldBackdrop96(&backdropLayer1Offset);
      break;
    case 'B':
      drawGrid96(0, TILE_QUAD, 5, backdropLayer1Offset);
      addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
      foldBackdrop96(&backdropLayer1Offset);
      break;
    case 'C':
      drawGrid96(0, TILE_ANIM, 0, backdropLayer1Offset);
      addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
      foldBackdrop96h(&backdropLayer1Offset);
      break;
    case 'D':
      if (missionNumber == 5) {
        drawGrid96(0, TILE_QUAD, 3, backdropLayer1Offset);
        addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
        foldBackdrop96(&backdropLayer1Offset);
      } else {
        drawGrid96(0, TILE_ANIM, 0, backdropLayer1Offset);
        addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
        foldBackdrop96h(&backdropLayer1Offset);
      }
      break;
    default: break;  // another area draws no layer 1 and leaves it still
  }
  if (hasOverlay()) drawOverlay();
}
