/*
 * Moves wind-blown petals over the screen and draws them from three sets of sheets.
 * updateFlowerPetals passes each petal with its pool's rule to stepPetal, which does one thing per
 * call: place a free petal beyond an edge, free one that has left the petal box, or move a live
 * one. A moved petal reaches drawHana through the rule's draw function, but only when the rule's
 * clock matches, so motion goes on between drawings.
 */
#include "field/flower_petals.h"

#include <SDL.h>

#include "player/player_state.h"
#include "shell/coordinates.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sheet_blit.h"

// Zeroed at program start, so a petal begins free and its first step only places it.
PetalPool petalPools[PETAL_POOL_COUNT];

namespace {

// By index, the same in every pool: 3 near, 6 middle, 9 far, each depth split among the kinds.
const int petalDepth[PETALS_PER_POOL] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const uint8_t petalKind[PETALS_PER_POOL] = {'a', 'b', 'c', 'a', 'a', 'b', 'b', 'c', 'c',
                                            'a', 'a', 'a', 'b', 'b', 'b', 'c', 'c', 'c'};
const int petalSquare[3] = {42, 32, 21};  // the picture's top-left square by size

// A step adds factor * delta + wind; the factor leaves the wind alone. With a delta x of 4, a near
// petal of the first pool moves 1.5 * 4 - 2 = 4 pixels.
struct PetalDepthMotion {
  const PointF* delta;
  float factor;
  PointF wind;
};

struct PetalPoolRule {
  PetalDepthMotion depth[3];  // near, middle, far
  void (*draw)(uint8_t, int32_t, float, float);
  // Read at each step. The first two pools wait for opposite frameParity values, so they take
  // turns.
  const int32_t* clock;
  int32_t drawnOn;
};

// clang-format off
const PetalPoolRule petalPoolRules[PETAL_POOL_COUNT] = {
    {{{&scrollDelta2Div9, 1.5f, {-2.0f, -1.0f}},
      {&scrollDelta2Div9, 1.0f, {-2.0f, -1.0f}},
      {&scrollDeltaDiv12, 1.0f, {-2.0f, -1.0f}}},
     drawHanaA, &frameParity, 0},
    {{{&scrollDelta2Div9, 0.5f, {-2.25f, -1.25f}},
      {&scrollDeltaDiv12, 1.0f, {-2.25f, -1.25f}},
      {&scrollDeltaDiv30, 1.0f, {-2.25f, -1.25f}}},
     drawHanaB, &frameParity, 1},
    {{{&scrollDelta2Div9, 1.25f, {-2.0f, -1.0f}},
      {&scrollDeltaDiv12, 1.0f, {-2.5f, -1.5f}},
      {&scrollDeltaDiv12, 1.0f, {-2.5f, -1.5f}}},
     drawHanaC, &framePhase3, 0},
    {{{&scrollDeltaDiv12, 1.0f, {-2.75f, -1.75f}},
      {&scrollDeltaDiv12, 1.0f, {-2.75f, -1.75f}},
      {&scrollDeltaDiv30, 1.0f, {-2.75f, -1.75f}}},
     drawHanaC, &framePhase4, 0},
};
// clang-format on

// [kind a..c][size 0..2], through the handles so that a replaced sheet is seen.
SDL_Surface** const hanaA[3][3] = {{&imgHanaAa0, &imgHanaAa1, &imgHanaAa2},
                                   {&imgHanaAb0, &imgHanaAb1, &imgHanaAb2},
                                   {&imgHanaAc0, &imgHanaAc1, &imgHanaAc2}};
SDL_Surface** const hanaB[3][3] = {{&imgHanaBa0, &imgHanaBa1, &imgHanaBa2},
                                   {&imgHanaBb0, &imgHanaBb1, &imgHanaBb2},
                                   {&imgHanaBc0, &imgHanaBc1, &imgHanaBc2}};
SDL_Surface** const hanaC[3][3] = {{&imgHanaCa0, &imgHanaCa1, &imgHanaCa2},
                                   {&imgHanaCb0, &imgHanaCb1, &imgHanaCb2},
                                   {&imgHanaCc0, &imgHanaCc1, &imgHanaCc2}};

SDL_Rect hanaASource, hanaADestination, hanaBSource, hanaBDestination, hanaCSource, hanaCDestination;

void drawHana(SDL_Surface** const (&set)[3][3], SDL_Rect& source, SDL_Rect& destination, uint8_t kind, int32_t size,
              float x, float y) {
  if (kind < 'a' || kind > 'c' || size < 0 || size > 2 || screenSurface == nullptr) return;
  // Kind 'b' at size 2 in set A is hanaA[1][2], imgHanaAb2, cut to 21 by 21.
  SDL_Surface* sheet = *set[kind - 'a'][size];
  if (sheet == nullptr) return;
  source.x = 0;
  source.y = 0;
  source.w = Uint16(petalSquare[size]);
  source.h = Uint16(petalSquare[size]);
  destination.x = toCoordinate16(x);
  destination.y = toCoordinate16(y);
  destination.w = 0;
  destination.h = 0;
  blitSheet(sheet, &source, screenSurface, &destination);
}

void stepPetal(PetalPool& pool, const PetalPoolRule& rule, int i) {
  float& x = pool.x[i];
  float& y = pool.y[i];
  // The start lies 54 pixels outside a 600 by 375 area; moving and drawing wait for the next step.
  if (pool.state[i] == 0) {
    // clang-format off
    switch (gameRand() & 3) {
      case 0: x = -54.0f; y = float(gameRand() % 375); break;
      case 1: x = 654.0f; y = float(gameRand() % 375); break;
      case 2: y = -54.0f; x = float(gameRand() % 600); break;
      default: y = 429.0f; x = float(gameRand() % 600); break;
    }
    // clang-format on
    pool.state[i] = 1;
    return;
  }
  // Tested before the move, so a petal that crosses the limit now may still be drawn once and is
  // freed on the next step.
  if (!insidePetalBox(x, y)) {
    pool.state[i] = 0;
    return;
  }
  const PetalDepthMotion& motion = rule.depth[petalDepth[i]];
  x += motion.factor * motion.delta->x + motion.wind.x;
  y += motion.factor * motion.delta->y + motion.wind.y;
  // The depth doubles as the picture size, 0 being the largest.
  if (*rule.clock == rule.drawnOn) rule.draw(petalKind[i], petalDepth[i], x, y);
}

}  // namespace

void drawHanaA(uint8_t kind, int32_t size, float x, float y) {
  drawHana(hanaA, hanaASource, hanaADestination, kind, size, x, y);
}
void drawHanaB(uint8_t kind, int32_t size, float x, float y) {
  drawHana(hanaB, hanaBSource, hanaBDestination, kind, size, x, y);
}
void drawHanaC(uint8_t kind, int32_t size, float x, float y) {
  drawHana(hanaC, hanaCSource, hanaCDestination, kind, size, x, y);
}

void updateFlowerPetals() {
  // Near petals of all pools go first, so farther ones are blitted over them. Swapping the loops
  // would also change which petal gets which random number.
  for (int i = 0; i < PETALS_PER_POOL; ++i)
    for (int pool = 0; pool < PETAL_POOL_COUNT; ++pool) stepPetal(petalPools[pool], petalPoolRules[pool], i);
}
