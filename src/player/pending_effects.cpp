/*
 * Provides the effect pool and a minimal set of routines on it. Each spawn sets one active word in
 * the given slot to 1 and leaves any position it is passed unused. The updates change nothing, so
 * a word stays at 1 until some other code clears it.
 */
#include "player/pending_effects.h"

EffectSlot effectPool[EFFECT_POOL_SIZE] = {};

// Only the pool words that the craft and the sea base read are kept; nothing is drawn.
void spawnExplosionMedium(int slot, float, float) { effectPool[slot].explosionMediumActive = 1; }
void spawnExplosionBig(int slot, float, float) { effectPool[slot].explosionBigActiveA = 1; }
void spawnPlayerHitEffect(int slot) { effectPool[slot].playerHitActive = 1; }
void spawnHitSmall(int slot, float, float) { effectPool[slot].hitSmallActive = 1; }
void spawnExplosionSmall(int slot, float, float) { effectPool[slot].explosionSmallActiveA = 1; }
void spawnSpark(int slot, float, float) { effectPool[slot].sparkActive = 1; }
void runDebrisBursts(int, float, float) {}
void runSmokePuffs(int, float, float) {}
void rewardEnergy(int, float, float, float) {}

void updateSparks() {}
void updateHitsSmall() {}
void updateExplosionsSmall() {}
void updateExplosionsBig() {}
void updateExplosionsMedium() {}
void updateCraftFlash() {}
void updatePlayerHitEffects() {}
void updateUnmoBursts() {}

void drawHitC(int, float, float) {}
