// Empties the fighters' and the enemy projectiles' pools, as the program started them, for the
// dogfight benchmark's empty frame.
#pragma once
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "harness/harness.h"

inline void emptyFighterAndProjectilePools() {
  putBackAsAtStart(zakoPool, hayabusaPool, manziPool, enemyBulletPool, enemyMissilePool, shurikenPool,
                   missileSmokePool);
}
