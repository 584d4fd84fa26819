/*
 * Tells whether a caller's rectangle overlaps the craft, a shot or another object of the player's
 * side. Each test builds a box from the object's current position and passes it through against to
 * rectanglesOverlap. The slot tests look at position alone, so the caller has to know that the
 * slot is in use.
 */
#include "shell/hit_tests.h"

#include "shell/game_state.h"

namespace {

SDL_Rect box(float x, float y, Uint16 w, Uint16 h) {
  SDL_Rect r;
  r.x = toCoordinate16(x);
  r.y = toCoordinate16(y);
  r.w = w;
  r.h = h;
  return r;
}

int32_t against(const SDL_Rect* rect, SDL_Rect player) { return rectanglesOverlap(rect, &player); }

}  // namespace

int32_t rectanglesOverlap(const SDL_Rect* a, const SDL_Rect* b) {
  // The widths are unsigned 16-bit values; in 32 bits even 32767 + 65535 cannot wrap.
  const int32_t ax = a->x, ay = a->y, aw = a->w, ah = a->h;
  const int32_t bx = b->x, by = b->y, bw = b->w, bh = b->h;
  // Equal edges count as apart: a box from 0 with width 12 misses one starting at 12.
  if (bx + bw <= ax) return 0;
  if (ax + aw <= bx) return 0;
  if (by + bh <= ay) return 0;
  if (ay + ah <= by) return 0;
  return 1;
}

int32_t overlapsPlayer(const SDL_Rect* rect) {
  // Only this test looks at playerDead.
  if (playerDead) return 0;
  SDL_Rect craft;
  craft.x = SUZAKU_HIT_X;
  craft.y = SUZAKU_HIT_Y;
  craft.w = SUZAKU_HIT_SIZE;
  craft.h = SUZAKU_HIT_SIZE;
  return against(rect, craft);
}

int32_t overlapsKaizyouKichi(const SDL_Rect* rect) {
  return against(rect, box(kaizyouKichiOffset.x + KAIZYOU_KICHI_X - 12.0f,
                           kaizyouKichiOffset.y + KAIZYOU_KICHI_Y - 12.0f, 48, 48));
}

int32_t overlapsKaizyouKichiCore(const SDL_Rect* rect) {
  // This 12-pixel box starts 18 right of and 12 below the corner of the 48-pixel one above.
  return against(rect,
                 box(kaizyouKichiOffset.x + KAIZYOU_KICHI_X + 6.0f, kaizyouKichiOffset.y + KAIZYOU_KICHI_Y, 12, 12));
}

int32_t overlapsMainShot(const SDL_Rect* rect, int slot) {
  if (slot < 0 || slot >= SHOT_SLOT_COUNT) return 0;
  return against(rect, box(shots[slot].x, shots[slot].y, 24, 24));
}

int32_t overlapsBomb(const SDL_Rect* rect, int slot) {
  if (slot < 0 || slot >= BOMB_SLOT_COUNT) return 0;
  // The inset of 6 leaves the middle of a 24-pixel square.
  return against(rect, box(bombs[slot].x + 6.0f, bombs[slot].y + 6.0f, 12, 12));
}

int32_t overlapsOshiriShot(const SDL_Rect* rect, int slot) {
  if (slot < 0 || slot >= REAR_SHOT_SLOT_COUNT) return 0;
  return against(rect, box(rearShots[slot].x + 6.0f, rearShots[slot].y + 6.0f, 12, 12));
}

int32_t overlapsHanagataMissile(const SDL_Rect* rect, int slot) {
  if (slot < 0 || slot >= HANAGATA_MISSILE_SLOT_COUNT) return 0;
  return against(rect, box(hanagataMissiles[slot].x, hanagataMissiles[slot].y, 12, 12));
}

int32_t overlapsPsychoLaser(const SDL_Rect* rect, int beam) {
  if (beam < 0 || beam >= PSYCHO_BEAM_COUNT) return 0;
  // Only the beam's first point is tested.
  return against(rect, box(psychoBeams[beam].x[0], psychoBeams[beam].y[0], 5, 5));
}
