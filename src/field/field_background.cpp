#include "field/field_background.h"

#include "field/blit_cell.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/image_bank.h"

PointF backdropLayer1Offset;
PointF backdropLayer2Offset;
int32_t backdropAnimFrame;
int32_t backdropCAnimFrame;

namespace {

// Quarters in drawing order: top left, top right, bottom left, bottom right.
SDL_Surface** const QUAD_SETS[7][4] = {
    {&imgBackA0, &imgBackA1, &imgBackA2, &imgBackA3},
    {&imgBackB0, &imgBackB1, &imgBackB2, &imgBackB3},
    {&imgBackD0, &imgBackD1, &imgBackD2, &imgBackD3},
    {&imgBackE0, &imgBackE1, &imgBackE1, &imgBackE0},
    {&imgBackE2, &imgBackE3, &imgBackE3, &imgBackE2},
    {&imgBackH0, &imgBackH1, &imgBackH2, &imgBackH3},
    {&imgBackH4, &imgBackH5, &imgBackH6, &imgBackH7},
};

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

enum { TILE_QUAD, TILE_ANIM };

void nextAnimFrame() { backdropAnimFrame = backdropAnimFrame >= 2 ? 0 : backdropAnimFrame + 1; }
void nextCAnimFrame() { backdropCAnimFrame = backdropCAnimFrame >= 3 ? 0 : backdropCAnimFrame + 1; }

// 9 columns by 6 rows of 96-pixel tiles, column by column.
void drawGrid96(int kind, int32_t set, const PointF& offset) {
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
void drawGrid24(int32_t base, const PointF& offset) {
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

bool hasOverlay() { return missionType == 1 || missionType == 5 || missionType == 7 || missionType == 9; }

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

void drawFieldBackground() {
  if (missionNumber == 0) {
    // An area's ruin mission, in any area.
    drawGrid96(TILE_QUAD, 2, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop96(&backdropLayer1Offset);
    return;
  }
  if (areaLetter == 'E') {
    drawGrid96(TILE_QUAD, 4, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop96(&backdropLayer1Offset);
    if (hasOverlay()) drawOverlay();
    return;
  }
  if (areaLetter == 'F') {
    drawGrid24(0, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop24(&backdropLayer1Offset);
    return;
  }
  if (missionType == 2 || missionType == 6 || missionType == 8) {
    int32_t base = areaLetter == 'B' ? 4 : areaLetter == 'C' ? 8 : areaLetter == 'D' ? 12 : 0;
    drawGrid24(base, backdropLayer1Offset);
    addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
    foldBackdrop24(&backdropLayer1Offset);
    if (areaLetter == 'C') {
      drawGrid96(TILE_ANIM, 2, backdropLayer2Offset);
      addDelta(&backdropLayer2Offset, scrollDeltaDiv30);
      foldBackdrop96h(&backdropLayer2Offset);
    } else {
      drawGrid96(TILE_QUAD, areaLetter == 'B' ? 6 : 1, backdropLayer2Offset);
      addDelta(&backdropLayer2Offset, scrollDeltaDiv30);
      foldBackdrop96(&backdropLayer2Offset);
    }
    return;
  }
  switch (areaLetter) {
    case 'A':
      drawGrid96(TILE_QUAD, 0, backdropLayer1Offset);
      addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
      foldBackdrop96(&backdropLayer1Offset);
      break;
    case 'B':
      drawGrid96(TILE_QUAD, 5, backdropLayer1Offset);
      addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
      foldBackdrop96(&backdropLayer1Offset);
      break;
    case 'C':
      drawGrid96(TILE_ANIM, 0, backdropLayer1Offset);
      addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
      foldBackdrop96h(&backdropLayer1Offset);
      break;
    case 'D':
      if (missionNumber == 5) {
        drawGrid96(TILE_QUAD, 3, backdropLayer1Offset);
        addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
        foldBackdrop96(&backdropLayer1Offset);
      } else {
        drawGrid96(TILE_ANIM, 0, backdropLayer1Offset);
        addDelta(&backdropLayer1Offset, scrollDeltaDiv72);
        foldBackdrop96h(&backdropLayer1Offset);
      }
      break;
    default:
      break;  // another area draws no layer 1 and leaves it still
  }
  if (hasOverlay()) drawOverlay();
}
