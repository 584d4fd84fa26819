// Stand-ins for the effect pool and its routines until the effects code lands.
#pragma once
#include <cstdint>

enum { EFFECT_POOL_SIZE = 128 };

// One slot carries separate state for each effect kind, so a single index can hold an explosion, a
// hit and a spark at once. A slot is therefore free for one kind at a time, as told by that kind's
// own active word.
struct EffectSlot {
  float explosionMediumPos[2];
  float explosionBigPos[2];
  float playerHitPos[2];
  float itemGetPos[2];
  float hitSmallPos[2];
  float explosionSmallPos[2];
  float sparkPos[2];
  float debrisPos[2];
  float explosionMediumSpread[4];
  float explosionBigSpreadA[4];
  float explosionBigSpreadB[4];
  float playerHitSpread[4];
  float hitSmallSpread[4];
  float explosionSmallSpreadA[4];
  float explosionSmallSpreadB[4];
  float debrisSpread[4];
  int32_t lastDamage;
  int32_t explosionMediumActive, explosionMediumVariant, explosionMediumFrame;
  // spawnExplosionBig sets only explosionBigActiveA; the B words are left as they were.
  int32_t explosionBigActiveA, explosionBigVariantA, explosionBigFrame, explosionBigActiveB, explosionBigVariantB;
  int32_t playerHitActive, playerHitVariant, playerHitFrame;
  int32_t itemGetActive, itemGetFrame;
  int32_t hitSmallActive, hitSmallVariant, hitSmallFrame;
  // As with the big explosion, the spawn sets the A word only.
  int32_t explosionSmallActiveA, explosionSmallVariantA, explosionSmallFrame, explosionSmallActiveB, explosionSmallVariantB;
  int32_t sparkActive, sparkFrame;
  int32_t debrisActive, debrisVariant, debrisFrame;
};

extern EffectSlot effectPool[EFFECT_POOL_SIZE];

// The spawns index effectPool with slot directly, so it must be 0..127; a negative result from a
// slot search must be turned away first.
void spawnExplosionMedium(int slot, float x, float y);
void spawnExplosionBig(int slot, float x, float y);
void spawnPlayerHitEffect(int slot);
void spawnHitSmall(int slot, float x, float y);
void spawnExplosionSmall(int slot, float x, float y);
void spawnSpark(int slot, float x, float y);
void runDebrisBursts(int mode, float x, float y);
void runSmokePuffs(int mode, float x, float y);
void rewardEnergy(int mode, float amount, float x, float y);

void updateSparks();
void updateHitsSmall();
void updateExplosionsSmall();
void updateExplosionsBig();
void updateExplosionsMedium();
void updateCraftFlash();
void updatePlayerHitEffects();
void updateUnmoBursts();

void drawHitC(int frame, float x, float y);
