/*
 * Animates the small drifting pictures of three kinds of weather: plain air, storm and snow. Each
 * update walks its pools slot by slot: a free slot is given a new position and waits, while a live
 * one is drawn, moved by a share of the scrolling and freed once it is out of bounds, to be placed
 * again on the next update. Pools A to F serve snow as well as air or storm, so after a change of
 * weather their particles go on from where they were, under other motion rules.
 */
#include "field/air_particles.h"

#include <SDL.h>

#include "player/player_state.h"
#include "shell/coordinates.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sheet_blit.h"

AirParticlePools airParticlePools;

namespace {

// freeBound is larger than margin in each row, 102 against 96 in pool A. Otherwise a particle
// placed at the margin could be freed before it drifted in.
struct ParticlePoolRule {
  int margin;     // where a particle is placed outside the screen
  int freeBound;  // how far outside it may go before it is freed
  // Zero for A to C, because only stepStorm reads it and it runs D to F.
  float stormFactor;
  void (*draw)(int32_t, float, float);
};

// A to F.
const ParticlePoolRule particlePoolRules[6] = {
    {96, 102, 0.0f, drawAirA}, {72, 84, 0.0f, drawAirB}, {60, 72, 0.0f, drawAirC},
    {48, 60, 1.2f, drawAirD},  {36, 48, 1.4f, drawAirE}, {24, 36, 1.6f, drawAirF},
};

// The snow motions of pools A to F: a layer's delta plus one pixel each way.
struct SnowDrift {
  // Pointers, so each step reads the current scroll delta and not its value at start-up.
  const PointF* deltaX;
  const PointF* deltaY;
  float step;
};
// A to C get one pixel right and down, D to F one left and up, so the two groups drift apart even
// when nothing scrolls.
const SnowDrift snowDrifts[6] = {
    {&scrollDelta2Div9, &scrollDeltaDiv30, 1.0f},  {&scrollDeltaDiv30, &scrollDelta2Div9, 1.0f},
    {&scrollDeltaDiv12, &scrollDeltaDiv12, 1.0f},  {&scrollDeltaDiv30, &scrollDelta2Div9, -1.0f},
    {&scrollDelta2Div9, &scrollDeltaDiv30, -1.0f}, {&scrollDeltaDiv12, &scrollDeltaDiv12, -1.0f},
};

// The snowflakes proper, G and H.
struct FlakeRule {
  float entry;  // the offset outside each edge where a flake enters
  // Multiplies a whole number from 2 to 6, giving 0.4 to 1.2 pixels a frame for G and 0.25 to 0.75
  // for H.
  float swayScale;
  // lowBound is used for both the left and the top edge.
  float lowBound, rightBound, bottomBound;
  void (*draw)(int32_t, float, float);
};
const FlakeRule flakeRules[2] = {
    {12.0f, 0.2f, -24.0f, 624.0f, 399.0f, drawAirG},
    {8.0f, 0.125f, -20.0f, 620.0f, 395.0f, drawAirH},
};

SDL_Rect airRects[8];

void drawAirPicture(int set, int32_t frame, float x, float y) {
  // A bad frame number, a missing screen or a missing picture just draws nothing; the particle
  // moves on regardless.
  if (frame < 0 || frame > 7 || screenSurface == nullptr) return;
  SDL_Surface* picture = imgAir[set][frame];
  if (picture == nullptr) return;
  SDL_Rect& destination = airRects[set];
  destination.x = toCoordinate16(x);
  destination.y = toCoordinate16(y);
  destination.w = 0;
  destination.h = 0;
  blitSheet(picture, nullptr, screenSurface, &destination);
}

// Pools 0 to 2 are in air and 3 to 5 in storm, so pool 4 is storm[1]. G and H have another record
// type and are reached only through stepFlake.
AirParticle& particleOf(int pool, int slot) {
  return pool < 3 ? airParticlePools.air[pool][slot] : airParticlePools.storm[pool - 3][slot];
}

// Just outside a random edge, the coordinate along it drawn after the side.
void respawnAtEdge(AirParticle& particle, int margin) {
  switch (gameRand() & 3) {
    case 0:
      particle.y = float(-margin);
      particle.x = float(gameRand() % (600 + margin) - 2 * margin);
      break;
    case 1:
      particle.y = float(375 + margin);
      particle.x = float(gameRand() % (600 + margin) - 2 * margin);
      break;
    case 2:
      particle.x = float(-margin);
      particle.y = float(gameRand() % (375 + margin) - 2 * margin);
      break;
    default:
      particle.x = float(600 + margin);
      particle.y = float(gameRand() % (375 + margin) - 2 * margin);
      break;
  }
}

// Anywhere in the field widened by the margin.
void respawnInField(AirParticle& particle, int margin) {
  particle.x = float(gameRand() % (600 + margin) - 2 * margin);
  particle.y = float(gameRand() % (375 + margin) - 2 * margin);
}

void freeOutside(AirParticle& particle, int bound) {
  if (!insideAirParticleBox(particle.x, particle.y, float(bound))) particle.state = 0;
}

void stepAir(int pool, int slot) {
  AirParticle& particle = particleOf(pool, slot);
  const ParticlePoolRule& rule = particlePoolRules[pool];
  if (particle.state == 0) {
    respawnAtEdge(particle, rule.margin);
    // drawAirPicture refuses frames above 7, so a slot numbered higher than that would stay
    // invisible.
    particle.frame = slot;  // a slot keeps its picture for life
    particle.state = 1;
    // A newly placed particle is neither drawn nor moved until the next update.
    return;
  }
  rule.draw(particle.frame, particle.x, particle.y);
  particle.x += scrollDeltaFull.x;
  particle.y += scrollDeltaFull.y;
  freeOutside(particle, rule.freeBound);
}

void stepStorm(int pool, int slot) {
  AirParticle& particle = particleOf(pool, slot);
  const ParticlePoolRule& rule = particlePoolRules[pool];
  if (particle.state == 0) {
    respawnAtEdge(particle, rule.margin);
    particle.frame = gameRand() & 7;
    particle.state = 1;
    return;
  }
  rule.draw(particle.frame, particle.x, particle.y);
  // The factor spreads the pools in depth: for a scroll delta of 5, D moves 6 pixels, E 7 and F 8.
  particle.x += rule.stormFactor * scrollDelta2Div9.x;
  particle.y += rule.stormFactor * scrollDelta2Div9.y;
  freeOutside(particle, rule.freeBound);
}

// Pools A to F in snow: A, B, D and E are placed anywhere, C and F at an edge.
void stepSnowDrift(int pool, int slot) {
  AirParticle& particle = particleOf(pool, slot);
  const ParticlePoolRule& rule = particlePoolRules[pool];
  if (particle.state == 0) {
    if (pool == AIR_POOL_C || pool == AIR_POOL_F) {
      respawnAtEdge(particle, rule.margin);
    } else {
      respawnInField(particle, rule.margin);
    }
    // The same picture rule as in stepAir and stepStorm, so the pools look alike in all weathers.
    particle.frame = pool < 3 ? slot : gameRand() & 7;
    particle.state = 1;
    return;
  }
  const SnowDrift& drift = snowDrifts[pool];
  rule.draw(particle.frame, particle.x, particle.y);
  // With a scroll delta of 3 on this axis, a pool A particle moves 4 pixels and a pool E particle
  // 2.
  particle.x += drift.deltaX->x + drift.step;
  particle.y += drift.deltaY->y + drift.step;
  freeOutside(particle, rule.freeBound);
}

void stepFlake(int flakePool, int slot) {
  SnowParticle& flake = airParticlePools.snow[flakePool][slot];
  const FlakeRule& rule = flakeRules[flakePool];
  if (flake.state == 0) {
    // clang-format off
    switch (gameRand() & 3) {
      case 0: flake.y = -rule.entry; flake.x = float(gameRand() % 600); break;
      case 1: flake.y = 375.0f + rule.entry; flake.x = float(gameRand() % 600); break;
      case 2: flake.x = -rule.entry; flake.y = float(gameRand() % 375); break;
      default: flake.x = 600.0f + rule.entry; flake.y = float(gameRand() % 375); break;
    }
    // clang-format on
    int negative = gameRand() & 1;
    // The sign is drawn apart from the size, so no flake gets a sway of zero.
    int magnitude = gameRand() % 5 + 2;
    if (negative == 1) magnitude = -magnitude;
    flake.sway = float(magnitude) * rule.swayScale;
    flake.frame = gameRand() & 7;
    flake.swayFrames = 0;
    flake.state = 1;
    return;
  }
  rule.draw(flake.frame, flake.x, flake.y);
  flake.x += scrollDeltaDiv12.x + flake.sway;
  // The constant 1.5 makes flakes fall even when the view stands still.
  flake.y += scrollDeltaDiv30.y + 1.5f;
  // The counter is tested after the move, so a flake sways 61 frames one way before turning back:
  // at 1.2 pixels a frame that is 73.2 pixels.
  if (flake.swayFrames < 60) {
    flake.swayFrames += 1;
  } else {
    flake.swayFrames = 0;
    flake.sway = -flake.sway;
  }
  if (flake.x < rule.lowBound || flake.x > rule.rightBound || flake.y < rule.lowBound || flake.y > rule.bottomBound)
    flake.state = 0;
}

}  // namespace

void drawAirA(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_A, frame, x, y); }
void drawAirB(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_B, frame, x, y); }
void drawAirC(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_C, frame, x, y); }
void drawAirD(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_D, frame, x, y); }
void drawAirE(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_E, frame, x, y); }
void drawAirF(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_F, frame, x, y); }
void drawAirG(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_G, frame, x, y); }
void drawAirH(int32_t frame, float x, float y) { drawAirPicture(AIR_POOL_H, frame, x, y); }

void updateAirParticles() {
  // With slots outside and pools inside, slot 0 of A, B and C is drawn before slot 1 of any of
  // them, so the pools interleave and none lies wholly on top.
  for (int slot = 0; slot < AIR_POOL_SIZE; ++slot)
    for (int pool = AIR_POOL_A; pool <= AIR_POOL_C; ++pool) stepAir(pool, slot);
}

void updateStormParticles() {
  for (int slot = 0; slot < STORM_POOL_SIZE; ++slot)
    for (int pool = AIR_POOL_D; pool <= AIR_POOL_F; ++pool) stepStorm(pool, slot);
}

// Runs all eight pools. The flakes come last, so they are drawn over the other particles.
void updateSnowParticles() {
  for (int slot = 0; slot < AIR_POOL_SIZE; ++slot)
    for (int pool = AIR_POOL_A; pool <= AIR_POOL_C; ++pool) stepSnowDrift(pool, slot);
  for (int slot = 0; slot < STORM_POOL_SIZE; ++slot)
    for (int pool = AIR_POOL_D; pool <= AIR_POOL_F; ++pool) stepSnowDrift(pool, slot);
  for (int slot = 0; slot < SNOW_POOL_SIZE; ++slot)
    for (int flakePool = 0; flakePool < 2; ++flakePool) stepFlake(flakePool, slot);
}

// The pools carry over from mission to mission: nothing to reset.
void resetAirParticles() {}
