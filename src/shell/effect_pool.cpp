/*
 * Starts, advances, draws and clears the short-lived effects. One table maps each kind to its
 * members of EffectSlot, and startEffect, firstFreeEffectSlot and resetEffectPools go through it,
 * so they need no branch per kind. The pool updates name their fields directly: each drifts a
 * running place, draws it from its frame counter, counts up and clears the active word after the
 * last frame. Drawing happens inside the updates, so the order in which they are called is also
 * the order in which the kinds cover one another.
 */
#include "shell/effect_pool.h"

#include "player/player_state.h"
#include "shell/effect_kinds.h"
#include "shell/effect_particles.h"
#include "shell/effect_sprites.h"
#include "player/kaizyou_kichi.h"
#include "player/ufos.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

// Static storage starts zeroed, so every place is free before the first reset.
EffectSlot effectPool[EFFECT_POOL_SIZE];

// The entries stand in the order of the EffectKind values, because the lookup indexes by position.
// A kind added to the enum but not at the same place here would hand out another kind's fields. A
// number outside the enum gives null.
const EffectKindFields* effectKindFields(int kind) {
  using S = EffectSlot;
  // clang-format off
  static const EffectKindFields kinds[] = {
      {&S::explosionMediumPos, &S::explosionMediumFrame, false, 1,
       {{&S::explosionMediumActive, &S::explosionMediumVariant, &S::explosionMediumSpread}}},
      {&S::explosionBigPos, &S::explosionBigFrame, false, 2,
       {{&S::explosionBigActiveA, &S::explosionBigVariantA, &S::explosionBigSpreadA},
        {&S::explosionBigActiveB, &S::explosionBigVariantB, &S::explosionBigSpreadB}}},
      {&S::playerHitPos, &S::playerHitFrame, false, 1,
       {{&S::playerHitActive, &S::playerHitVariant, &S::playerHitSpread}}},
      {&S::itemGetPos, &S::itemGetFrame, false, 1, {{&S::itemGetActive, nullptr, nullptr}}},
      {&S::hitSmallPos, &S::hitSmallFrame, true, 1, {{&S::hitSmallActive, &S::hitSmallVariant, &S::hitSmallSpread}}},
      {&S::explosionSmallPos, &S::explosionSmallFrame, true, 2,
       {{&S::explosionSmallActiveA, &S::explosionSmallVariantA, &S::explosionSmallSpreadA},
        {&S::explosionSmallActiveB, &S::explosionSmallVariantB, &S::explosionSmallSpreadB}}},
      {&S::sparkPos, &S::sparkFrame, true, 1, {{&S::sparkActive, nullptr, nullptr}}},
      {&S::debrisPos, &S::debrisFrame, true, 1, {{&S::debrisActive, &S::debrisVariant, &S::debrisSpread}}},
  };
  // clang-format on
  if (kind < EFFECT_EXPLOSION_MEDIUM || kind > EFFECT_DEBRIS) return nullptr;
  // EFFECT_SPARK is 7, so it reads entry 6.
  return &kinds[kind - EFFECT_EXPLOSION_MEDIUM];
}

namespace {

// The particle draws grow the spreads on each call, so a reused slot has to begin at zero or its
// new burst would open already wide.
void clearSpread(float spread[4]) {
  for (int i = 0; i < 4; ++i) spread[i] = 0;
}

void drift(PointF& position, const PointF& delta) {
  position.x += delta.x;
  position.y += delta.y;
}

// Late in their life the bigger bursts thin out to every third frame.
bool particlesShown(int frame, int lastEveryFrame) { return frame <= lastEveryFrame || framePhase3 == 0; }

// Part A's variant is drawn before part B's.
void startEffect(int kind, int slot, float x, float y) {
  // A full pool arrives here as slot -1 and is dropped before anything is indexed.
  if (!inEffectPool(slot)) return;
  const EffectKindFields& k = *effectKindFields(kind);
  EffectSlot& e = effectPool[slot];
  // Kinds with fromSpriteCorner store the centre of a 24-pixel sprite: corner (100, 60) becomes
  // (112, 72), and the -12 offset in drawHitG and drawHitH leads back to the corner. The other
  // kinds keep the point as given.
  e.*k.position = k.fromSpriteCorner ? PointF{x + 12, y + 12} : PointF{x, y};
  for (int p = 0; p < k.partCount; ++p) {
    const EffectPartFields& part = k.parts[p];
    e.*part.active = 1;
    // The item-get and spark kinds have no particles, so they have no spread to clear and take no
    // number from gameRand.
    if (part.variant == nullptr) continue;
    e.*part.variant = gameRand() % 3;
    clearSpread(e.*part.spread);
  }
  // Both parts of a two-part kind count on this one frame.
  e.*k.frame = 0;
}

void updateDebrisBursts() {
  for (EffectSlot& e : effectPool) {
    if (e.debrisActive != 1) continue;
    drift(e.debrisPos, scrollDeltaDiv15);
    // The spreads go in as 0, 2, 1, 3 to match the parameter order of drawParticleBurst.
    drawParticleBurst(e.debrisVariant, &e.debrisSpread[0], &e.debrisSpread[2], &e.debrisSpread[1], &e.debrisSpread[3],
                      e.debrisPos.x, e.debrisPos.y);
    int f = e.debrisFrame;
    drawHitG(f, e.debrisPos.x, e.debrisPos.y);
    e.debrisFrame = f + 1;
    // Frames 0 to 69 are drawn. drawHitG stays on its end cell from frame 12, so the particles
    // carry the rest.
    if (e.debrisFrame > 69) e.debrisActive = 0;
  }
}

// Ten copies of one animation at a fixed place, each 12 frames behind the one before. The last
// copy plays its 13 cells from a = 108 to a = 120, and that call is also the one that clears
// touched. anim is not rewound here.
void serveUnmoBurst(UnmoRecord& record) {
  int a = record.anim;
  for (int copy = 0; copy < 10; ++copy) drawHitC(a - 12 * copy, 288, 151);
  record.anim = a + 1;
  // Done: back to the untouched value the UFO logic gives a fresh record.
  if (record.anim > 120) record.touched = 0;
}

}  // namespace

int firstFreeEffectSlot(int kind) {
  const EffectKindFields* k = effectKindFields(kind);
  if (k == nullptr) return -1;
  // Testing part A is enough for the two-part kinds, since both parts start together and part A
  // outlives part B: 58 frames against 48 in the small explosion, 116 against 84 in the big one.
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot)
    if (effectPool[slot].*k->parts[0].active == 0) return slot;
  return -1;
}

// startEffect marks the place active at once, so two calls in the same frame take two different
// slots.
void explosionMediumAt(float x, float y) { spawnExplosionMedium(firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM), x, y); }
void explosionBigAt(float x, float y) { spawnExplosionBig(firstFreeEffectSlot(EFFECT_EXPLOSION_BIG), x, y); }
void explosionSmallAt(float x, float y) { spawnExplosionSmall(firstFreeEffectSlot(EFFECT_EXPLOSION_SMALL), x, y); }
void hitSmallAt(float x, float y) { spawnHitSmall(firstFreeEffectSlot(EFFECT_HIT_SMALL), x, y); }
void sparkAt(float x, float y) { spawnSpark(firstFreeEffectSlot(EFFECT_SPARK), x, y); }
void playerHitEffectAtCraft() { spawnPlayerHitEffect(firstFreeEffectSlot(EFFECT_PLAYER_HIT)); }

void spawnExplosionMedium(int slot, float x, float y) { startEffect(EFFECT_EXPLOSION_MEDIUM, slot, x, y); }
void spawnExplosionBig(int slot, float x, float y) { startEffect(EFFECT_EXPLOSION_BIG, slot, x, y); }
// The burst starts at the craft's centre.
void spawnPlayerHitEffect(int slot) { startEffect(EFFECT_PLAYER_HIT, slot, 300, 187); }
void spawnHitSmall(int slot, float x, float y) { startEffect(EFFECT_HIT_SMALL, slot, x, y); }
void spawnExplosionSmall(int slot, float x, float y) { startEffect(EFFECT_EXPLOSION_SMALL, slot, x, y); }
void spawnSpark(int slot, float x, float y) { startEffect(EFFECT_SPARK, slot, x, y); }

// x and y count only when a burst starts; mode 1 takes the positions from the slots.
void runDebrisBursts(int mode, float x, float y) {
  if (mode == 0) startEffect(EFFECT_DEBRIS, firstFreeEffectSlot(EFFECT_DEBRIS), x, y);
  else if (mode == 1) updateDebrisBursts();
}

void updateSparks() {
  for (EffectSlot& e : effectPool) {
    if (e.sparkActive != 1) continue;
    drift(e.sparkPos, scrollDeltaDiv30);
    int f = e.sparkFrame;
    drawHitG(f, e.sparkPos.x, e.sparkPos.y);
    // For the first eight frames f - 8 is negative and drawHitG picks its end cell; the copy then
    // plays from f = 8 to f = 19.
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
    // The second copy plays from f = 11 to f = 22, overlapping the first by one frame.
    drawHitG(f - 11, e.hitSmallPos.x, e.hitSmallPos.y);
    e.hitSmallFrame = f + 1;
    if (e.hitSmallFrame > 68) e.hitSmallActive = 0;
  }
}

void updateExplosionsSmall() {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    EffectSlot& e = effectPool[slot];
    // Part A's word stands for the whole explosion; part B is looked at only while A runs.
    if (e.explosionSmallActiveA != 1) continue;
    drift(e.explosionSmallPos, scrollDeltaDiv30);
    drawExplosionSmallParticlesA(slot);
    if (e.explosionSmallActiveB == 1) drawExplosionSmallParticlesB(slot);
    int f = e.explosionSmallFrame;
    float x = e.explosionSmallPos.x, y = e.explosionSmallPos.y;
    // Four staggered copies begin at frames 0, 8, 24 and 16. The last reaches its end cell at f =
    // 36, after which only the particles still change.
    drawHitH(f, x, y);
    drawHitG(f - 8, x, y);
    drawHitG(f - 24, x, y);
    drawHitH(f - 16, x, y);
    e.explosionSmallFrame = f + 1;
    // Part B has to end before part A: once A is off the loop skips the place, and B's word would
    // stay 1.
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
    // The spreads grow inside the particle draws, so a skipped frame also holds the burst's size;
    // after frame 48 it widens at a third of the pace.
    if (particlesShown(f, 48)) {
      drawExplosionBigParticlesA(slot);
      if (e.explosionBigActiveB == 1) drawExplosionBigParticlesB(slot);
    }
    float x = e.explosionBigPos.x, y = e.explosionBigPos.y;
    // drawHitB(f + 8) enters its sheet eight cells in, at column 384. The drawHitA copies do not
    // wait on an end cell: they hold column 0 through f = 11 and f = 13.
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
    // Drawn on each frame through 93, then on one frame in three for the last 22.
    if (particlesShown(f, 93)) drawExplosionMediumParticles(slot);
    drawHitA(f, e.explosionMediumPos.x, e.explosionMediumPos.y);
    e.explosionMediumFrame = f + 1;
    if (e.explosionMediumFrame > 115) e.explosionMediumActive = 0;
  }
}

// One global flag and counter, so a single flash runs at a time, fixed to the craft and without
// drift. The copies start at frames 0, 12 and 24; the last plays its thirteenth cell at frame 36,
// the final one drawn.
void updateCraftFlash() {
  if (craftFlashActive != 1) return;
  int g = craftFlashFrame;
  drawHitF(g, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
  drawHitF(g - 12, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
  drawHitF(g - 24, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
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
    // The particles drift away from the stored position, but these stay put: a 48-pixel cell at
    // (276, 163) is centred on (300, 187), where the burst starts.
    drawHitD(f, 276, 163);
    drawHitD(f - 4, 276, 163);
    // Every running hit shows the latest damage, kept in the first slot.
    if (f < 105) drawTextA6(screenSurface, 312, 175, "DAMEGE:%d", effectPool[0].lastDamage);
    e.playerHitFrame = f + 1;
    if (e.playerHitFrame > 125) e.playerHitActive = 0;
  }
}

// At most one record is served per frame, in array order, because the bursts share one place on
// the screen. A later touched record waits with its anim unchanged until the earlier one is done.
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
    // The extra half pixel per frame adds up to a rise of 56 pixels over the 112 frames.
    e.itemGetPos.y += scrollDeltaDiv30.y - 0.5f;
    int f = e.itemGetFrame;
    drawHitE(0, f, e.itemGetPos.x, e.itemGetPos.y);
    // Mode 0 lasts 28 frames, so this copy begins right after the first ends. The mode 1 copy
    // follows from f = 56 to f = 109 and flickers, being drawn on odd parity only.
    drawHitE(0, f - 28, e.itemGetPos.x, e.itemGetPos.y);
    if (frameParity == 1) drawHitE(1, f - 56, e.itemGetPos.x, e.itemGetPos.y);
    e.itemGetFrame = f + 1;
    if (e.itemGetFrame > 111) e.itemGetActive = 0;
  }
}

// Clearing the active words is enough, since startEffect rewrites position, frame, variants and
// spreads when a place is used again. The loop relies on EFFECT_DEBRIS being the last kind.
void resetEffectPools() {
  for (int kind = EFFECT_EXPLOSION_MEDIUM; kind <= EFFECT_DEBRIS; ++kind) {
    const EffectKindFields& k = *effectKindFields(kind);
    for (EffectSlot& e : effectPool)
      for (int p = 0; p < k.partCount; ++p) e.*k.parts[p].active = 0;
  }
  for (SmokePuff& puff : smokePuffPool) puff.active = 0;
  for (EnergyPopup& popup : energyPopupPool) popup.active = 0;
}
