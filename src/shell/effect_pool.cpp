#include "shell/effect_pool.h"

#include "player/player_state.h"
#include "shell/effect_particles.h"
#include "shell/effect_sprites.h"
#include "player/kaizyou_kichi.h"
#include "player/ufos.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

EffectSlot effectPool[EFFECT_POOL_SIZE];

namespace {

bool inPool(int slot) { return slot >= 0 && slot < EFFECT_POOL_SIZE; }

void clearSpread(float spread[4]) {
  for (int i = 0; i < 4; ++i) spread[i] = 0;
}

void drift(PointF& position, const PointF& delta) {
  position.x += delta.x;
  position.y += delta.y;
}

// Late in their life the bigger bursts thin out to every third frame.
bool particlesShown(int frame, int lastEveryFrame) { return frame <= lastEveryFrame || framePhase3 == 0; }

void startDebris(float x, float y) {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    EffectSlot& e = effectPool[slot];
    if (e.debrisActive != 0) continue;
    e.debrisPos = {x + 12, y + 12};
    e.debrisActive = 1;
    e.debrisVariant = gameRand() % 3;
    clearSpread(e.debrisSpread);
    e.debrisFrame = 0;
    return;
  }
}

void updateDebrisBursts() {
  for (EffectSlot& e : effectPool) {
    if (e.debrisActive != 1) continue;
    drift(e.debrisPos, scrollDeltaDiv15);
    drawParticleBurst(e.debrisVariant, &e.debrisSpread[0], &e.debrisSpread[2], &e.debrisSpread[1], &e.debrisSpread[3],
                      e.debrisPos.x, e.debrisPos.y);
    int f = e.debrisFrame;
    drawHitG(f, e.debrisPos.x, e.debrisPos.y);
    e.debrisFrame = f + 1;
    if (e.debrisFrame > 69) e.debrisActive = 0;
  }
}

void serveUnmoBurst(UnmoRecord& record) {
  int a = record.anim;
  for (int copy = 0; copy < 10; ++copy) drawHitC(a - 12 * copy, 288, 151);
  record.anim = a + 1;
  // Done: back to the untouched value the UFO logic gives a fresh record.
  if (record.anim > 120) record.touched = 0;
}

}  // namespace

int firstFreeEffectSlot(int kind) {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    const EffectSlot& e = effectPool[slot];
    int active;
    switch (kind) {
      case EFFECT_EXPLOSION_MEDIUM: active = e.explosionMediumActive; break;
      case EFFECT_EXPLOSION_BIG: active = e.explosionBigActiveA; break;
      case EFFECT_PLAYER_HIT: active = e.playerHitActive; break;
      case EFFECT_ITEM_GET: active = e.itemGetActive; break;
      case EFFECT_HIT_SMALL: active = e.hitSmallActive; break;
      case EFFECT_EXPLOSION_SMALL: active = e.explosionSmallActiveA; break;
      case EFFECT_SPARK: active = e.sparkActive; break;
      case EFFECT_DEBRIS: active = e.debrisActive; break;
      default: return -1;
    }
    if (active == 0) return slot;
  }
  return -1;
}

void explosionMediumAt(float x, float y) { spawnExplosionMedium(firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM), x, y); }
void explosionBigAt(float x, float y) { spawnExplosionBig(firstFreeEffectSlot(EFFECT_EXPLOSION_BIG), x, y); }
void explosionSmallAt(float x, float y) { spawnExplosionSmall(firstFreeEffectSlot(EFFECT_EXPLOSION_SMALL), x, y); }
void hitSmallAt(float x, float y) { spawnHitSmall(firstFreeEffectSlot(EFFECT_HIT_SMALL), x, y); }
void sparkAt(float x, float y) { spawnSpark(firstFreeEffectSlot(EFFECT_SPARK), x, y); }
void playerHitEffectAtCraft() { spawnPlayerHitEffect(firstFreeEffectSlot(EFFECT_PLAYER_HIT)); }

void spawnExplosionMedium(int slot, float x, float y) {
  if (!inPool(slot)) return;
  EffectSlot& e = effectPool[slot];
  e.explosionMediumPos = {x, y};
  e.explosionMediumActive = 1;
  e.explosionMediumVariant = gameRand() % 3;
  clearSpread(e.explosionMediumSpread);
  e.explosionMediumFrame = 0;
}

void spawnExplosionBig(int slot, float x, float y) {
  if (!inPool(slot)) return;
  EffectSlot& e = effectPool[slot];
  e.explosionBigPos = {x, y};
  e.explosionBigActiveA = 1;
  e.explosionBigVariantA = gameRand() % 3;
  clearSpread(e.explosionBigSpreadA);
  e.explosionBigActiveB = 1;
  e.explosionBigVariantB = gameRand() % 3;
  clearSpread(e.explosionBigSpreadB);
  e.explosionBigFrame = 0;
}

void spawnPlayerHitEffect(int slot) {
  if (!inPool(slot)) return;
  EffectSlot& e = effectPool[slot];
  e.playerHitPos = {300, 187};
  e.playerHitActive = 1;
  e.playerHitVariant = gameRand() % 3;
  clearSpread(e.playerHitSpread);
  e.playerHitFrame = 0;
}

void spawnHitSmall(int slot, float x, float y) {
  if (!inPool(slot)) return;
  EffectSlot& e = effectPool[slot];
  e.hitSmallPos = {x + 12, y + 12};
  e.hitSmallActive = 1;
  e.hitSmallVariant = gameRand() % 3;
  clearSpread(e.hitSmallSpread);
  e.hitSmallFrame = 0;
}

void spawnExplosionSmall(int slot, float x, float y) {
  if (!inPool(slot)) return;
  EffectSlot& e = effectPool[slot];
  e.explosionSmallPos = {x + 12, y + 12};
  e.explosionSmallActiveA = 1;
  e.explosionSmallVariantA = gameRand() % 3;
  clearSpread(e.explosionSmallSpreadA);
  e.explosionSmallActiveB = 1;
  e.explosionSmallVariantB = gameRand() % 3;
  clearSpread(e.explosionSmallSpreadB);
  e.explosionSmallFrame = 0;
}

void spawnSpark(int slot, float x, float y) {
  if (!inPool(slot)) return;
  EffectSlot& e = effectPool[slot];
  e.sparkPos = {x + 12, y + 12};
  e.sparkActive = 1;
  e.sparkFrame = 0;
}

void runDebrisBursts(int mode, float x, float y) {
  if (mode == 0)
    startDebris(x, y);
  else if (mode == 1)
    updateDebrisBursts();
}

void updateSparks() {
  for (EffectSlot& e : effectPool) {
    if (e.sparkActive != 1) continue;
    drift(e.sparkPos, scrollDeltaDiv30);
    int f = e.sparkFrame;
    drawHitG(f, e.sparkPos.x, e.sparkPos.y);
    drawHitG(f - 8, e.sparkPos.x, e.sparkPos.y);
    e.sparkFrame = f + 1;
    if (e.sparkFrame > 36) e.sparkActive = 0;
  }
}

void updateHitsSmall() {
  for (EffectSlot& e : effectPool) {
    if (e.hitSmallActive != 1) continue;
    drift(e.hitSmallPos, scrollDeltaDiv30);
    drawParticleBurst(e.hitSmallVariant, &e.hitSmallSpread[0], &e.hitSmallSpread[2], &e.hitSmallSpread[1],
                      &e.hitSmallSpread[3], e.hitSmallPos.x, e.hitSmallPos.y);
    int f = e.hitSmallFrame;
    drawHitG(f, e.hitSmallPos.x, e.hitSmallPos.y);
    drawHitG(f - 11, e.hitSmallPos.x, e.hitSmallPos.y);
    e.hitSmallFrame = f + 1;
    if (e.hitSmallFrame > 68) e.hitSmallActive = 0;
  }
}

void updateExplosionsSmall() {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    EffectSlot& e = effectPool[slot];
    if (e.explosionSmallActiveA != 1) continue;
    drift(e.explosionSmallPos, scrollDeltaDiv30);
    drawExplosionSmallParticlesA(slot);
    if (e.explosionSmallActiveB == 1) drawExplosionSmallParticlesB(slot);
    int f = e.explosionSmallFrame;
    float x = e.explosionSmallPos.x, y = e.explosionSmallPos.y;
    drawHitH(f, x, y);
    drawHitG(f - 8, x, y);
    drawHitG(f - 24, x, y);
    drawHitH(f - 16, x, y);
    e.explosionSmallFrame = f + 1;
    if (e.explosionSmallFrame > 47) e.explosionSmallActiveB = 0;
    if (e.explosionSmallFrame > 57) e.explosionSmallActiveA = 0;
  }
}

void updateExplosionsBig() {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    EffectSlot& e = effectPool[slot];
    if (e.explosionBigActiveA != 1) continue;
    drift(e.explosionBigPos, scrollDeltaDiv15);
    int f = e.explosionBigFrame;
    if (particlesShown(f, 48)) {
      drawExplosionBigParticlesA(slot);
      if (e.explosionBigActiveB == 1) drawExplosionBigParticlesB(slot);
    }
    float x = e.explosionBigPos.x, y = e.explosionBigPos.y;
    drawHitB(f, x, y);
    drawHitA(f - 11, x, y);
    drawHitA(f - 13, x, y);
    drawHitB(f + 8, x, y);
    e.explosionBigFrame = f + 1;
    if (e.explosionBigFrame > 83) e.explosionBigActiveB = 0;
    if (e.explosionBigFrame > 115) e.explosionBigActiveA = 0;
  }
}

void updateExplosionsMedium() {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    EffectSlot& e = effectPool[slot];
    if (e.explosionMediumActive != 1) continue;
    drift(e.explosionMediumPos, scrollDeltaDiv15);
    int f = e.explosionMediumFrame;
    if (particlesShown(f, 93)) drawExplosionMediumParticles(slot);
    drawHitA(f, e.explosionMediumPos.x, e.explosionMediumPos.y);
    e.explosionMediumFrame = f + 1;
    if (e.explosionMediumFrame > 115) e.explosionMediumActive = 0;
  }
}

void updateCraftFlash() {
  if (craftFlashActive != 1) return;
  int g = craftFlashFrame;
  drawHitF(g, 288, 175);
  drawHitF(g - 12, 288, 175);
  drawHitF(g - 24, 288, 175);
  craftFlashFrame = g + 1;
  if (craftFlashFrame > 36) craftFlashActive = 0;
}

void updatePlayerHitEffects() {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    EffectSlot& e = effectPool[slot];
    if (e.playerHitActive != 1) continue;
    drift(e.playerHitPos, scrollDeltaDiv15);
    drawPlayerHitParticles(slot);
    int f = e.playerHitFrame;
    drawHitD(f, 276, 163);
    drawHitD(f - 4, 276, 163);
    // Every running hit shows the latest damage, kept in the first slot.
    if (f < 105) drawTextA6(screenSurface, 312, 175, "DAMEGE:%d", effectPool[0].lastDamage);
    e.playerHitFrame = f + 1;
    if (e.playerHitFrame > 125) e.playerHitActive = 0;
  }
}

void updateUnmoBursts() {
  UnmoRecord* const records[4] = {&unmoMi, &unmoKika, &unmoIwa, &ruinKodaizin};
  for (UnmoRecord* record : records) {
    if (record->touched != 1) continue;
    serveUnmoBurst(*record);
    return;
  }
}

void updateItemGetEffects() {
  for (EffectSlot& e : effectPool) {
    if (e.itemGetActive != 1) continue;
    // Drifts with the flying layer across and rises against the terrain layer.
    e.itemGetPos.x += scrollDeltaDiv15.x;
    e.itemGetPos.y += scrollDeltaDiv30.y - 0.5f;
    int f = e.itemGetFrame;
    drawHitE(0, f, e.itemGetPos.x, e.itemGetPos.y);
    drawHitE(0, f - 28, e.itemGetPos.x, e.itemGetPos.y);
    if (frameParity == 1) drawHitE(1, f - 56, e.itemGetPos.x, e.itemGetPos.y);
    e.itemGetFrame = f + 1;
    if (e.itemGetFrame > 111) e.itemGetActive = 0;
  }
}

void resetEffectPools() {
  for (EffectSlot& e : effectPool) {
    e.explosionMediumActive = 0;
    e.explosionBigActiveA = 0;
    e.explosionBigActiveB = 0;
    e.playerHitActive = 0;
    e.itemGetActive = 0;
    e.hitSmallActive = 0;
    e.explosionSmallActiveA = 0;
    e.explosionSmallActiveB = 0;
    e.sparkActive = 0;
    e.debrisActive = 0;
  }
  for (SmokePuff& puff : smokePuffPool) puff.active = 0;
  for (EnergyPopup& popup : energyPopupPool) popup.active = 0;
}
