// Hit tests: a target's rectangle against one rectangle of the player's side, built afresh
// from the thing tested. Touching edges do not overlap. A slot or beam index outside its
// pool overlaps nothing.
#pragma once
#include <SDL.h>
#include <cstdint>

enum {
  SHOT_SLOT_COUNT = 5,
  REAR_SHOT_SLOT_COUNT = 3,
  BOMB_SLOT_COUNT = 8,
  HANAGATA_MISSILE_SLOT_COUNT = 6,
  PSYCHO_BEAM_COUNT = 6,
};

// Strict overlap of two rectangles, in 32-bit sums of the 16-bit fields.
int32_t rectanglesOverlap(const SDL_Rect* a, const SDL_Rect* b);

int32_t overlapsPlayer(const SDL_Rect* rect);
int32_t overlapsKaizyouKichi(const SDL_Rect* rect);
int32_t overlapsKaizyouKichiCore(const SDL_Rect* rect);
int32_t overlapsMainShot(const SDL_Rect* rect, int slot);
int32_t overlapsBomb(const SDL_Rect* rect, int slot);
int32_t overlapsOshiriShot(const SDL_Rect* rect, int slot);
int32_t overlapsHanagataMissile(const SDL_Rect* rect, int slot);
int32_t overlapsPsychoLaser(const SDL_Rect* rect, int beam);
