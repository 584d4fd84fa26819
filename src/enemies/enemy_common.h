// What the enemy kinds share: effects started in the first free slot of their kind (skipped
// when none is free), the first free record of a pool, and the large box in which an enemy
// counts as visible.
#pragma once
#include <SDL.h>

#include "player/player_state.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/hit_tests.h"

inline void explosionMediumAt(float x, float y) { spawnExplosionMedium(firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM), x, y); }
inline void explosionBigAt(float x, float y) { spawnExplosionBig(firstFreeEffectSlot(EFFECT_EXPLOSION_BIG), x, y); }
inline void explosionSmallAt(float x, float y) { spawnExplosionSmall(firstFreeEffectSlot(EFFECT_EXPLOSION_SMALL), x, y); }
inline void sparkAt(float x, float y) { spawnSpark(firstFreeEffectSlot(EFFECT_SPARK), x, y); }
inline void playerHitEffect() { spawnPlayerHitEffect(firstFreeEffectSlot(EFFECT_PLAYER_HIT)); }

// Index of the first record whose state is 0 among the first `count`, or -1.
template <typename Record>
int firstFreeRecord(const Record* pool, int count) {
  for (int i = 0; i < count; ++i)
    if (pool[i].state == 0) return i;
  return -1;
}

inline bool inLargeBox(float x, float y) { return x > -72.0f && x < 672.0f && y > -72.0f && y < 447.0f; }

// Launchers and spawners act only while the mission is played or in the last-boss fight.
inline bool enemiesMayLaunch() {
  return missionPhase == MISSION_PHASE_PLAYING || missionPhase == MISSION_PHASE_LAST_BOSS;
}

// The first active main shot over the box, or -1.
inline int firstMainShotOver(const SDL_Rect* box) {
  for (int s = 0; s < SHOT_SLOT_COUNT; ++s)
    if (shots[s].active == 1 && overlapsMainShot(box, s)) return s;
  return -1;
}

// The first active rear shot over the box while OSHIRI SHOT is fitted, or -1.
inline int firstRearShotOver(const SDL_Rect* box) {
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return -1;
  for (int s = 0; s < REAR_SHOT_SLOT_COUNT; ++s)
    if (rearShots[s].active == 1 && overlapsOshiriShot(box, s)) return s;
  return -1;
}
