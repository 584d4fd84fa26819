// The sea kinds' sprites: the sheet's column is the direction, its row the frame of the swell,
// and the wake goes under the hull.
#include <SDL.h>

#include "enemies/sea_enemies.h"
#include "shell/coordinates.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/sheet_blit.h"

namespace {

struct SeaSpriteRects {
  SDL_Rect source;
  SDL_Rect destination;
};

const int WAKE_CELL = 36;
const int LAST_SWELL_FRAME = 159;  // frame 160 keeps the row of the previous call

void blitCell(SDL_Surface* sheet, SeaSpriteRects& rects, float x, float y) {
  rects.destination.x = toCoordinate16(x);
  rects.destination.y = toCoordinate16(y);
  if (sheet == nullptr || screenSurface == nullptr) return;
  blitSheet(sheet, &rects.source, screenSurface, &rects.destination);
}

// Seventy frames rising through the rows, the rest falling back.
int hullRow(int32_t frame) {
  // Frames 0..69 give rows 0..6, 70..99 hold row 7 and 100..159 come down from 6 to 1: frame 125
  // gives 6 - 25 / 10 = 4. Frame 160 would give row 0, but the caller filters it out first.
  if (frame < 70) return frame / 10;
  if (frame < 100) return 7;
  return 6 - (frame - 100) / 10;
}

struct SeaSprite {
  SDL_Surface** sheet;
  int cell;
  bool animated;  // KUZIRA's sheet has a single row
  // Centres the 36-pixel wake on the hull: (24 - 36) / 2 = -6 for SAME, (48 - 36) / 2 = 6 for
  // KUZIRA, 0 where both cells are 36. A changed cell size needs a new offset.
  float wakeOffset;
  SeaSpriteRects rects;
};

// One object per kind, shared by all its ships: an out-of-range direction or frame reuses the
// column or row left by the last ship of that kind, not by the same ship.
SeaSprite sameSprite = {&imgEneG0, 24, true, -6.0f, {}};
SeaSprite syachiSprite = {&imgEneG1, 36, true, 0.0f, {}};
SeaSprite kazikiSprite = {&imgEneG2, 36, true, 0.0f, {}};
SeaSprite kuziraSprite = {&imgEneG3, 48, false, 6.0f, {}};

void drawSeaSprite(SeaSprite& s, int32_t direction, int32_t frame, int32_t maxParity, float x, float y) {
  SDL_Rect& source = s.rects.source;
  if (direction >= 0 && direction <= 7) source.x = Sint16(direction * s.cell);
  if (!s.animated) source.y = 0;
  else if (frame >= 0 && frame <= LAST_SWELL_FRAME) source.y = Sint16(s.cell * hullRow(frame));
  source.w = Uint16(s.cell);
  source.h = Uint16(s.cell);
  const int column = direction >= 0 && direction <= 7 ? direction : 0;
  // Goes first so that the hull covers it. An invalid direction takes wake column 0, while the
  // hull keeps its previous column.
  drawSeaWake(frame, uint16_t(column * WAKE_CELL), x + s.wakeOffset, y + s.wakeOffset);
  if (frameParity <= maxParity) blitCell(*s.sheet, s.rects, x, y);
}

SeaSpriteRects wakeRects = {};
// Ten frames per entry, so the wake rises and falls once in 60 frames: frame 75 gives (75 / 10) %
// 6 = 1, row 1.
const int wakeRows[6] = {0, 1, 2, 3, 2, 1};

}  // namespace

void drawSeaWake(int32_t frame, uint16_t srcX, float x, float y) {
  if (framePhase3 != 1) return;
  SDL_Rect& source = wakeRects.source;
  source.x = Sint16(srcX);
  if (frame >= 0 && frame <= LAST_SWELL_FRAME) source.y = Sint16(WAKE_CELL * wakeRows[(frame / 10) % 6]);
  source.w = WAKE_CELL;
  source.h = WAKE_CELL;
  blitCell(imgEneGx, wakeRects, x, y);
}

void drawSameSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y) {
  drawSeaSprite(sameSprite, direction, frame, maxParity, x, y);
}
void drawSyachiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y) {
  drawSeaSprite(syachiSprite, direction, frame, maxParity, x, y);
}
void drawKazikiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y) {
  drawSeaSprite(kazikiSprite, direction, frame, maxParity, x, y);
}
void drawKuziraSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y) {
  drawSeaSprite(kuziraSprite, direction, frame, maxParity, x, y);
}
