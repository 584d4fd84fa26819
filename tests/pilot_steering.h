// How the scripted pilots fly: the direction keys that turn the craft toward a screen point,
// and what a gunner deals with first.
#pragma once
#include <SDL.h>

#include <cmath>

#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "harness/harness.h"
#include "player/kosame_rain.h"
#include "player/player_state.h"
#include "player/ufos.h"

// The craft's heading: 0 up, 90 left, 180 down, 270 right. Turns toward (x, y) by the keys, the
// shorter way round; true once on course.
// The turn from the craft's heading to (x, y), in degrees, -180 to 180.
inline double craftTurnTo(float x, float y) {
  double bearing = std::atan2(-(x - SUZAKU_CENTRE_X), -(y - SUZAKU_CENTRE_Y)) * 180.0 / 3.14159265358979;
  if (bearing < 0) bearing += 360;
  double turn = bearing - playerHeading;
  while (turn > 180) turn -= 360;
  while (turn <= -180) turn += 360;
  return turn;
}
inline bool steerCraftToward(float x, float y) {
  const double turn = craftTurnTo(x, y);
  for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
  if (std::fabs(turn) <= 7.5) return true;
  const int h = (playerHeading % 360 + 360) % 360;
  if (turn > 0) setKey(h < 90 ? SDLK_LEFT : h < 180 ? SDLK_DOWN : h < 270 ? SDLK_RIGHT : SDLK_UP, true);
  else setKey(h == 0 || h > 270 ? SDLK_RIGHT : h <= 90 ? SDLK_UP : h <= 180 ? SDLK_LEFT : SDLK_DOWN, true);
  return std::fabs(turn) <= 15;
}

// The fighters hunt the craft with bullets and missiles: a missile in flight or a fighter nearer
// than the given distance, the nearest first; false when there is none.
inline bool nearestThreatToCraft(float within, float* x, float* y) {
  float best = within;
  auto consider = [&](float cx, float cy) {
    const float d = std::hypot(cx - SUZAKU_CENTRE_X, cy - SUZAKU_CENTRE_Y);
    if (d < best) best = d, *x = cx, *y = cy;
  };
  for (const EnemyShotRecord& m : enemyMissilePool)
    if (m.state == 2) consider(m.x + 5.5f, m.y + 5.5f);
  for (const EnemyRecord& r : zakoPool)
    if (r.state == ENEMY_ACTIVE) consider(r.x + 12, r.y + 12);
  for (const EnemyRecord& r : hayabusaPool)
    if (r.state == ENEMY_ACTIVE) consider(r.x + 12, r.y + 12);
  for (const EnemyRecord& r : manziPool)
    if (r.state == ENEMY_ACTIVE) consider(r.x + 12, r.y + 12);
  return best < within;
}

// Holds the direction keys that fly the craft toward a point on the screen, eight ways.
inline void flyCraftToward(float x, float y) {
  const float dx = x - SUZAKU_CENTRE_X, dy = y - SUZAKU_CENTRE_Y;
  setKey(SDLK_LEFT, dx < -4);
  setKey(SDLK_RIGHT, dx > 4);
  setKey(SDLK_UP, dy < -4);
  setKey(SDLK_DOWN, dy > 4);
}

// A UFO or the KODAIZIN follows the ground on one axis at a time and wanders off by itself: the
// pilot flies at it and boosts while it is far, so that the ground carries it in.
inline void chaseUfo(const UnmoRecord& r) {
  flyCraftToward(r.x + 12, r.y + 12);
  const float distance = std::fmax(std::fabs(r.x + 12 - SUZAKU_CENTRE_X), std::fabs(r.y + 12 - SUZAKU_CENTRE_Y));
  setKey(SDLK_z, distance > 60 && playerSpeed < 250);
}

// Under the KOSAME rain: the direction keys under the lowest item still falling above the craft,
// or a little below the top of the view while none is.
inline void flyUnderLowestFallingItem() {
  const FallingItem* target = nullptr;
  for (const FallingItem* pool : {botamochiPool, houzyuPool})
    for (int i = 0; i < FALLING_ITEM_COUNT; ++i) {
      const FallingItem& item = pool[i];
      if (item.state == FALLING_ITEM_FALLING && item.y < SUZAKU_CENTRE_Y && item.y > -24 &&
          (target == nullptr || item.y > target->y))
        target = &item;
    }
  if (target) flyCraftToward(target->x + 12, target->y + 12);
  else flyCraftToward(SUZAKU_CENTRE_X, SUZAKU_CENTRE_Y - 100);
}
