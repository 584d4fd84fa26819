/*
 * Tests a caller's box against the craft or one bomb with the same overlap rule, and holds two
 * enemy counters.
 */
#include "player/pending_state.h"

#include "player/charge_bomb.h"
#include "player/player_state.h"

int32_t fighterCount = 0;
int32_t shipCount = 0;

// Strict overlap of two 16-bit rectangles, as every hit test does.
static int32_t overlaps(const SDL_Rect* a, const SDL_Rect* b) {
  // Touching edges do not count: a box from 0 with width 10 misses one that starts at 10.
  if (int32_t(b->x) + int32_t(b->w) <= int32_t(a->x)) return 0;
  if (int32_t(a->x) + int32_t(a->w) <= int32_t(b->x)) return 0;
  if (int32_t(b->y) + int32_t(b->h) <= int32_t(a->y)) return 0;
  if (int32_t(a->y) + int32_t(a->h) <= int32_t(b->y)) return 0;
  return 1;
}

int32_t overlapsPlayer(SDL_Rect* rect) {
  // A dead craft touches nothing, so it catches no items.
  if (playerDead) return 0;
  SDL_Rect craft = {SUZAKU_HIT_X, SUZAKU_HIT_Y, SUZAKU_HIT_SIZE, SUZAKU_HIT_SIZE};
  return overlaps(rect, &craft);
}

int32_t overlapsBomb(SDL_Rect* rect, int slot) {
  SDL_Rect box = {toCoordinate16(bombs[slot].x + 6), toCoordinate16(bombs[slot].y + 6), 12, 12};
  return overlaps(rect, &box);
}

void wrapWorldPositionHalf(float*, float*) {}
