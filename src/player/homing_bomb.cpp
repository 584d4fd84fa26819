#include "player/homing_bomb.h"

#include "shell/placeholder_trace.h"

#include "shell/coordinates.h"

HomingBombs homingBombs = {};
HomingLock homingLock = {-1, -1, 0, {0, 0}, {}};
int32_t homingSideFlag = 0;
int32_t twinHomingMode = 0;
int32_t twinHomingDelay = 0;
int32_t lockMarkerCounter = 0;

void updateLockZone() {}
void drawLockMarker() {}
void drawLockMarkerSprite(int, float, float) { tracePlaceholder("drawLockMarkerSprite"); }
void tryLockHomingBomb(SDL_Rect*, int, int, float, float, int) {}

// The bomb's 12 x 12 box at (x + 6, y + 6) against the target's, strict overlap.
int testHomingBombHit(SDL_Rect* targetBox, int bomb) {
  int32_t bx = toCoordinate16(homingBombs.x[bomb] + 6);
  int32_t by = toCoordinate16(homingBombs.y[bomb] + 6);
  if (bx + 12 <= int32_t(targetBox->x)) return 0;
  if (int32_t(targetBox->x) + int32_t(targetBox->w) <= bx) return 0;
  if (by + 12 <= int32_t(targetBox->y)) return 0;
  if (int32_t(targetBox->y) + int32_t(targetBox->h) <= by) return 0;
  return 1;
}

void damageByHomingBomb(int*, int) {}
void launchHomingBomb() {}
void updateHomingBombs() {}
