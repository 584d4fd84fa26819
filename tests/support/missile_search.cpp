/*
 * Scans the whole missile pool for the closest flying one.
 */
#include "support/missile_search.h"

#include <cmath>

#include "enemies/enemy_shots.h"
#include "player/player_state.h"

bool nearestMissile(float within, float* x, float* y, float* distance) {
  float bestDistance = within;
  for (const EnemyShotRecord& m : enemyMissilePool) {
    if (m.state != MISSILE_FLYING) continue;
    const float d = std::hypot(m.x + 5.5f - SUZAKU_CENTRE_X, m.y + 5.5f - SUZAKU_CENTRE_Y);
    // A tie keeps the earlier record; x and y stay untouched when nothing is nearer than within.
    if (d < bestDistance) bestDistance = d, *x = m.x + 5.5f, *y = m.y + 5.5f;
  }
  if (distance != nullptr) *distance = bestDistance;
  return bestDistance < within;
}
