// The bombs' side of a surface target: the target offers itself to the homing-bomb lock and
// tests the bombs in their damage window against its own box. Only the homing bombs count
// while their technology is owned, only the plain bombs otherwise.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "shell/effect_pool.h"

enum BombHitRule {
  BOMB_HIT_DAMAGE,            // the damage hooks; a small explosion at the target
  BOMB_HIT_DAMAGE_SMALL_HIT,  // the same, but a plain bomb leaves a small hit
  BOMB_HIT_WIPE_RUIN,         // no hook: the ruin's works are wiped out and pay their energy
};

// Every bomb that hits this frame, each with the ROUND HIT sound, the throttled hit voice,
// its damage and a spark where the bomb is.
void takeBombHits(SDL_Rect* box, int lockKind, int index, float x, float y, int32_t* hp, BombHitRule rule);

// The hit box (x + inset, y + inset, size, size) in 16-bit integers.
SDL_Rect surfaceBox(float x, float y, int inset, int size);
