// What the scripted pilots of the air battles share: turning the craft toward a point on the
// screen with the direction keys, as a player would, and finding what hunts it.
#pragma once
#include <cmath>

#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "harness/harness.h"
#include "player/player_state.h"

// Turns the craft toward a point by the keys, the shorter way round; true once on course.
inline bool steerToward(float x, float y) {
  // The craft's heading: 0 up, 90 left, 180 down, 270 right.
  double bearing = std::atan2(-(x - SUZAKU_CENTRE_X), -(y - SUZAKU_CENTRE_Y)) * 180.0 / 3.14159265358979;
  if (bearing < 0) bearing += 360;
  double turn = bearing - playerHeading;
  while (turn > 180) turn -= 360;
  while (turn <= -180) turn += 360;
  for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
  if (std::fabs(turn) <= 7.5) return true;
  const int h = (playerHeading % 360 + 360) % 360;
  if (turn > 0) setKey(h < 90 ? SDLK_LEFT : h < 180 ? SDLK_DOWN : h < 270 ? SDLK_RIGHT : SDLK_UP, true);
  else setKey(h == 0 || h > 270 ? SDLK_RIGHT : h <= 90 ? SDLK_UP : h <= 180 ? SDLK_LEFT : SDLK_DOWN, true);
  return std::fabs(turn) <= 15;
}

// The fighters hunt the craft with bullets and missiles: a missile in flight or a fighter
// nearer than the given distance, the nearest first; false when there is none.
inline bool nearestThreat(float within, float* x, float* y) {
  float bestDistance = within;
  auto consider = [&](float cx, float cy) {
    const float d = std::hypot(cx - SUZAKU_CENTRE_X, cy - SUZAKU_CENTRE_Y);
    if (d < bestDistance) bestDistance = d, *x = cx, *y = cy;
  };
  for (const EnemyShotRecord& m : enemyMissilePool)
    if (m.state == 2) consider(m.x + 5.5f, m.y + 5.5f);
  for (const EnemyRecord& z : zakoPool)
    if (z.state == ENEMY_ACTIVE) consider(z.x + 12, z.y + 12);
  for (const EnemyRecord& h : hayabusaPool)
    if (h.state == ENEMY_ACTIVE) consider(h.x + 12, h.y + 12);
  return bestDistance < within;
}
