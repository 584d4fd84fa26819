/*
 * Draws the flying particles of the explosions and the player hit as small filled rectangles.
 * Constant tables give each kind its growth per draw and its quads, and drawBurst adds the growth
 * to four spreads, then places every rectangle at a distance proportional to two of them. The
 * spreads belong to the caller or to the effect slot and are the only state kept between frames,
 * so a burst moves once for each draw call: drawing it twice in a frame doubles its speed.
 */
#include "shell/effect_particles.h"

#include <SDL.h>

#include <cstdint>

#include "shell/coordinates.h"
#include "shell/effect_kinds.h"
#include "shell/effect_pool.h"
#include "shell/main_loop.h"
#include "shell/raw_fill.h"

namespace {

// One quad: four rectangles thrown along the four diagonals.
struct ParticleQuad {
  uint16_t width, height;
  // Added to both x and y before the throw. A rectangle 2 wide at 11 and one 1 wide at 11.5 both
  // have their middle at 12.
  float base;
  int spreadX, spreadY;  // indices 0..3 of s0..s3
  float factorX[4];
  float factorY[4];
  // Must point at four or more colours, one for each rectangle of the quad; the table only borrows
  // them.
  const uint32_t* colours;
};

struct ParticleBurstTable {
  float steps[3][4];  // per variant: s0, s1, s2, s3
  int quadCount;
  const ParticleQuad* quads;
};

const uint32_t ramp1[4] = {0xFF0044FF, 0xFF0055FF, 0xFF0066FF, 0xFF0077FF};
const uint32_t ramp2[4] = {0xFF0088FF, 0xFF0099FF, 0xFF00AAFF, 0xFF00BBFF};
const uint32_t ramp3[4] = {0xFF00CCFF, 0xFF00DDFF, 0xFF00EEFF, 0xFF00FFFF};
// Shared by four quads, each starting 4 entries further on, so the last one, at + 12, uses entries
// 12 to 15.
const uint32_t playerHitColours[16] = {
    0xFFFF0000, 0xFFFF1111, 0xFFFF2222, 0xFFFF3333, 0xFFFF4444, 0xFFFF5555, 0xFFFF6666, 0xFFFF7777,
    0xFFFF8888, 0xFFFF9999, 0xFFFFAAAA, 0xFFFFBBBB, 0xFFFFCCCC, 0xFFFFDDDD, 0xFFFFEEEE, 0xFFFFFFFF,
};

const ParticleQuad mediumQuads[] = {
    {2, 1, 11.0f, 0, 2, {1.125f, 1.375f, 1.5f, 2.0f}, {1.125f, 1.375f, 1.5f, 2.0f}, ramp1},
    {2, 1, 11.0f, 1, 3, {1.125f, 1.5f, 2.0f, 2.5f}, {1.125f, 1.5f, 2.0f, 2.5f}, ramp2},
    {1, 1, 11.5f, 0, 2, {1.5f, 2.0f, 2.5f, 3.0f}, {1.5f, 2.0f, 2.5f, 3.0f}, ramp2},
    {1, 1, 11.5f, 1, 3, {2.0f, 2.5f, 3.0f, 3.5f}, {1.5f, 2.0f, 2.5f, 3.0f}, ramp3},
};
// The first two quads take s3 across and s1 down. In variant 0 these grow by 1.5 and 0.75 a draw,
// so those streaks spread twice as fast sideways as up and down.
const ParticleQuad bigQuadsA[] = {
    {6, 1, 10.5f, 3, 1, {1.125f, 2.0f, 3.0f, 4.0f}, {1.125f, 2.0f, 3.0f, 4.0f}, ramp1},
    {6, 1, 10.5f, 3, 1, {2.0f, 3.0f, 4.0f, 5.0f}, {2.0f, 3.0f, 4.0f, 5.0f}, ramp1},
    {2, 4, 11.0f, 0, 2, {3.0f, 4.0f, 5.0f, 6.0f}, {3.0f, 4.0f, 5.0f, 6.0f}, ramp2},
    {2, 4, 11.0f, 1, 3, {4.0f, 5.0f, 6.0f, 7.0f}, {4.0f, 5.0f, 6.0f, 7.0f}, ramp2},
    {1, 1, 11.5f, 0, 2, {5.0f, 6.0f, 7.0f, 8.0f}, {5.0f, 6.0f, 7.0f, 8.0f}, ramp3},
    {1, 1, 11.5f, 1, 3, {6.0f, 7.0f, 8.0f, 9.0f}, {6.0f, 7.0f, 8.0f, 9.0f}, ramp3},
};
const ParticleQuad bigQuadsB[] = {
    {2, 3, 11.0f, 0, 2, {1.125f, 1.25f, 1.5f, 2.0f}, {1.125f, 1.25f, 1.5f, 2.0f}, ramp1},
    {2, 3, 11.0f, 1, 3, {1.0f, 1.5f, 2.0f, 2.5f}, {1.0f, 1.5f, 2.0f, 2.5f}, ramp2},
    {3, 1, 11.5f, 0, 2, {2.0f, 3.0f, 4.0f, 5.0f}, {2.0f, 3.0f, 4.0f, 5.0f}, ramp3},
    {3, 1, 11.5f, 1, 3, {3.0f, 4.0f, 5.0f, 6.0f}, {3.0f, 4.0f, 5.0f, 6.0f}, ramp3},
};
const ParticleQuad playerHitQuads[] = {
    {4, 1, 0.0f, 0, 2, {0.5f, 1.0f, 1.5f, 2.0f}, {0.5f, 1.0f, 1.5f, 2.0f}, playerHitColours + 0},
    {4, 1, 0.0f, 1, 3, {1.0f, 1.5f, 2.0f, 2.5f}, {1.0f, 1.5f, 2.0f, 2.5f}, playerHitColours + 4},
    {1, 3, 0.0f, 0, 2, {2.0f, 3.0f, 4.0f, 5.0f}, {2.0f, 3.0f, 4.0f, 5.0f}, playerHitColours + 8},
    {1, 3, 0.0f, 1, 3, {3.0f, 4.0f, 5.0f, 6.0f}, {3.0f, 4.0f, 5.0f, 6.0f}, playerHitColours + 12},
};
const ParticleQuad smallQuadsA[] = {
    {1, 1, 0.0f, 3, 1, {1.25f, 1.5f, 1.75f, 2.0f}, {1.25f, 1.5f, 1.75f, 2.0f}, ramp1},
    {1, 1, 0.0f, 3, 1, {1.025f, 1.05f, 1.5f, 1.25f}, {1.025f, 1.05f, 1.5f, 1.25f}, ramp1},
    {1, 1, 0.0f, 0, 2, {1.25f, 1.125f, 1.25f, 1.5f}, {1.25f, 1.125f, 1.25f, 1.5f}, ramp2},
    {1, 1, 0.0f, 1, 3, {1.125f, 1.25f, 1.5f, 1.75f}, {1.125f, 1.25f, 1.5f, 1.25f}, ramp2},
    {1, 1, 0.0f, 0, 2, {1.25f, 1.5f, 1.75f, 2.0f}, {1.25f, 1.5f, 1.25f, 2.25f}, ramp3},
    {1, 1, 0.0f, 1, 3, {1.5f, 1.75f, 2.0f, 2.25f}, {1.5f, 1.75f, 2.0f, 2.25f}, ramp3},
};
const ParticleQuad smallQuadsB[] = {
    {1, 1, 0.0f, 0, 2, {1.125f, 1.25f, 1.5f, 1.75f}, {1.125f, 1.25f, 1.5f, 1.75f}, ramp1},
    {1, 1, 0.0f, 1, 3, {1.25f, 1.5f, 1.75f, 2.0f}, {1.25f, 1.5f, 1.75f, 2.0f}, ramp2},
    {1, 1, 0.0f, 0, 2, {1.5f, 1.75f, 2.0f, 2.5f}, {1.5f, 1.75f, 2.0f, 2.5f}, ramp3},
    {1, 1, 0.0f, 1, 3, {1.5f, 2.0f, 2.5f, 1.25f}, {1.5f, 2.0f, 2.5f, 1.25f}, ramp3},
};
const ParticleQuad burstQuads[] = {
    {1, 1, 0.0f, 0, 2, {1.5f, 1.75f, 2.0f, 2.25f}, {1.5f, 1.75f, 2.0f, 2.25f}, ramp1},
    {1, 1, 0.0f, 1, 3, {1.75f, 2.0f, 2.25f, 2.5f}, {1.75f, 2.0f, 2.25f, 2.5f}, ramp2},
    {1, 1, 0.0f, 0, 2, {2.0f, 2.25f, 2.5f, 2.75f}, {2.0f, 2.25f, 2.5f, 2.75f}, ramp2},
    {1, 1, 0.0f, 1, 3, {1.5f, 2.0f, 2.5f, 1.75f}, {1.5f, 2.0f, 2.5f, 1.75f}, ramp3},
};

// The quad count is written by hand and drawBurst relies on it, so it has to change together with
// the number of rows in the quad array.
const ParticleBurstTable mediumBurst = {
    {{0.125f, 0.25f, 0.125f, 0.5f}, {0.375f, 0.625f, 0.625f, 0.375f}, {0.5f, 0.25f, 0.25f, 0.5f}}, 4, mediumQuads};
const ParticleBurstTable bigBurstA = {
    {{0.125f, 0.75f, 0.125f, 1.5f}, {3.0f, 0.5f, 0.125f, 3.0f}, {0.25f, 0.5f, 0.5f, 0.125f}}, 6, bigQuadsA};
const ParticleBurstTable bigBurstB = {
    {{0.25f, 0.375f, 0.625f, 0.25f}, {0.375f, 0.625f, 0.625f, 0.375f}, {0.75f, 0.5f, 0.5f, 0.75f}}, 4, bigQuadsB};
const ParticleBurstTable playerHitBurst = {
    {{0.062f, 0.125f, 0.062f, 0.375f}, {0.25f, 0.5f, 0.5f, 0.25f}, {0.375f, 0.125f, 0.125f, 0.375f}},
    4,
    playerHitQuads};
const ParticleBurstTable smallBurstA = {
    {{0.05f, 0.375f, 0.05f, 0.05f}, {0.25f, 0.25f, 0.05f, 0.25f}, {0.125f, 0.25f, 0.25f, 0.05f}}, 6, smallQuadsA};
const ParticleBurstTable smallBurstB = {
    {{0.125f, 0.125f, 0.375f, 0.125f}, {0.25f, 0.375f, 0.375f, 0.125f}, {0.375f, 0.125f, 0.125f, 0.25f}},
    4,
    smallQuadsB};
const ParticleBurstTable plainBurst = {
    {{0.05f, 0.125f, 0.05f, 0.25f}, {0.125f, 0.075f, 0.125f, 0.125f}, {0.125f, 0.125f, 0.05f, 0.25f}}, 4, burstQuads};

// Signs of k = 1..4: (+, +), (-, -), (+, -), (-, +).
const float signX[4] = {1.0f, -1.0f, 1.0f, -1.0f};
const float signY[4] = {1.0f, -1.0f, -1.0f, 1.0f};

// spreads[i] points at s_i. Steps first, so the first drawn frame is already spread.
void drawBurst(const ParticleBurstTable& table, int variant, float* const spreads[4], float x, float y) {
  // Comes before the steps, so without a surface the spreads stay as they are.
  if (screenSurface == nullptr) return;
  // A variant outside 0 to 2 has no steps: the burst is still drawn, but stands still at its
  // present spreads.
  if (variant >= 0 && variant <= 2)
    for (int i = 0; i < 4; ++i) *spreads[i] += table.steps[variant][i];
  for (int q = 0; q < table.quadCount; ++q) {
    const ParticleQuad& quad = table.quads[q];
    // With x = 100, a base of 11 and a spread of 5, the first medium quad puts k = 0 at 100 + 11 +
    // 1.125 * 5 = 116.625, cut to 116, and k = 1 at 100 + 11 - 1.375 * 5 = 104.125, cut to 104.
    float sx = *spreads[quad.spreadX];
    float sy = *spreads[quad.spreadY];
    for (int k = 0; k < 4; ++k) {
      // A fresh rectangle each time: the fill clips it in place.
      SDL_Rect rect = {toCoordinate16(x + quad.base + signX[k] * quad.factorX[k] * sx),
                       toCoordinate16(y + quad.base + signY[k] * quad.factorY[k] * sy), quad.width, quad.height};
      fillRawRect(screenSurface, &rect, quad.colours[k]);
    }
  }
}

// One part of a kind in a slot, drawn from that part's fields.
void drawSlotBurst(const ParticleBurstTable& table, int kind, int part, int slot) {
  if (!inEffectPool(slot)) return;
  // The kind must be one that throws a burst and the part one that it has. The spark and the item
  // glow have null spread and variant members, which may not be used below.
  const EffectKindFields& k = *effectKindFields(kind);
  const EffectPartFields& p = k.parts[part];
  EffectSlot& e = effectPool[slot];
  // Points into the pool slot itself, so the growth added by drawBurst is still there on the next
  // frame. The part's active word is not looked at here; whether to draw is up to the caller.
  float* const spread = e.*p.spread;
  float* const spreads[4] = {&spread[0], &spread[1], &spread[2], &spread[3]};
  const PointF position = e.*k.position;
  drawBurst(table, e.*p.variant, spreads, position.x, position.y);
}

}  // namespace

void drawExplosionMediumParticles(int slot) { drawSlotBurst(mediumBurst, EFFECT_EXPLOSION_MEDIUM, 0, slot); }
// Table and part number belong together: part 0 with A and part 1 with B. Both parts start from
// the same position but grow their own spreads.
void drawExplosionBigParticlesA(int slot) { drawSlotBurst(bigBurstA, EFFECT_EXPLOSION_BIG, 0, slot); }
void drawExplosionBigParticlesB(int slot) { drawSlotBurst(bigBurstB, EFFECT_EXPLOSION_BIG, 1, slot); }
void drawPlayerHitParticles(int slot) { drawSlotBurst(playerHitBurst, EFFECT_PLAYER_HIT, 0, slot); }
void drawExplosionSmallParticlesA(int slot) { drawSlotBurst(smallBurstA, EFFECT_EXPLOSION_SMALL, 0, slot); }
void drawExplosionSmallParticlesB(int slot) { drawSlotBurst(smallBurstB, EFFECT_EXPLOSION_SMALL, 1, slot); }

// For callers that keep the spreads themselves. The parameters come as s0, s2, s1, s3, in the
// pairs the quads use for across and down, and the array below puts them back in index order. If
// one pointer is null, nothing is stepped or drawn.
void drawParticleBurst(int variant, float* s0, float* s2, float* s1, float* s3, float x, float y) {
  if (s0 == nullptr || s1 == nullptr || s2 == nullptr || s3 == nullptr) return;
  float* const spreads[4] = {s0, s1, s2, s3};
  drawBurst(plainBurst, variant, spreads, x, y);
}
