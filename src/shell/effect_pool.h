// The shared pool of short-lived effects: explosions, hits, sparks, debris, the craft's damage
// flash and the item-get glow. Each slot holds one place per kind, each with its own active word;
// a caller starts a kind in the first slot whose place is free, and the kind's update both runs
// and draws every running place, drifting it with its layer's scroll delta.
#pragma once
#include <cstdint>

#include "shell/coordinates.h"

enum { EFFECT_POOL_SIZE = 128 };

struct EffectSlot {
  PointF explosionMediumPos;
  PointF explosionBigPos;
  PointF playerHitPos;
  PointF itemGetPos;
  PointF hitSmallPos;
  PointF explosionSmallPos;
  PointF sparkPos;
  PointF debrisPos;
  float explosionMediumSpread[4];
  float explosionBigSpreadA[4];
  float explosionBigSpreadB[4];
  float playerHitSpread[4];
  float hitSmallSpread[4];
  float explosionSmallSpreadA[4];
  float explosionSmallSpreadB[4];
  float debrisSpread[4];
  int32_t lastDamage;  // only effectPool[0]'s copy is read
  int32_t explosionMediumActive, explosionMediumVariant, explosionMediumFrame;
  int32_t explosionBigActiveA, explosionBigVariantA, explosionBigFrame, explosionBigActiveB, explosionBigVariantB;
  int32_t playerHitActive, playerHitVariant, playerHitFrame;
  int32_t itemGetActive, itemGetFrame;
  int32_t hitSmallActive, hitSmallVariant, hitSmallFrame;
  int32_t explosionSmallActiveA, explosionSmallVariantA, explosionSmallFrame, explosionSmallActiveB,
      explosionSmallVariantB;
  int32_t sparkActive, sparkFrame;
  int32_t debrisActive, debrisVariant, debrisFrame;
};

extern EffectSlot effectPool[EFFECT_POOL_SIZE];

// The kinds, as callers name them when they look for a free place.
enum EffectKind {
  EFFECT_EXPLOSION_MEDIUM = 1,
  EFFECT_EXPLOSION_BIG = 2,
  EFFECT_PLAYER_HIT = 3,
  EFFECT_ITEM_GET = 4,
  EFFECT_HIT_SMALL = 5,
  EFFECT_EXPLOSION_SMALL = 6,
  EFFECT_SPARK = 7,
  EFFECT_DEBRIS = 8,
};

// The first slot from 0 whose place of this kind is free (part A's for the two-part kinds);
// -1 when all are running or the kind is unknown. A spawner given -1 starts nothing.
int firstFreeEffectSlot(int kind);

// Spawners. (x, y) is the caller's sprite corner; a slot outside the pool starts nothing.
void spawnExplosionMedium(int slot, float x, float y);
void spawnExplosionBig(int slot, float x, float y);
void spawnPlayerHitEffect(int slot);
void spawnHitSmall(int slot, float x, float y);
void spawnExplosionSmall(int slot, float x, float y);
void spawnSpark(int slot, float x, float y);
// The same, each in the first slot whose place of that kind is free; none free: nothing.
void explosionMediumAt(float x, float y);
void explosionBigAt(float x, float y);
void explosionSmallAt(float x, float y);
void hitSmallAt(float x, float y);
void sparkAt(float x, float y);
void playerHitEffectAtCraft();
// Mode 0 starts a debris burst in the first free slot, mode 1 runs them all; other modes do nothing.
void runDebrisBursts(int mode, float x, float y);

// Per-frame updates; each advances and draws its kind.
void updateSparks();
void updateHitsSmall();
void updateExplosionsSmall();
void updateExplosionsBig();
void updateExplosionsMedium();
void updateCraftFlash();
void updatePlayerHitEffects();
void updateUnmoBursts();
void updateItemGetEffects();

// The per-mission emptying: every active word of the effect pool, the smoke puffs and the
// energy pop-ups; other fields keep their values.
void resetEffectPools();
