// Empties the fighters' and the enemy projectiles' pools, for the tests and the benchmarks.
#pragma once
#include <cstring>

#include "enemies/enemy_missiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"

inline void emptyFighterAndProjectilePools() {
  std::memset(zakoPool, 0, sizeof zakoPool);
  std::memset(hayabusaPool, 0, sizeof hayabusaPool);
  std::memset(manziPool, 0, sizeof manziPool);
  std::memset(enemyBulletPool, 0, sizeof enemyBulletPool);
  std::memset(enemyMissilePool, 0, sizeof enemyMissilePool);
  std::memset(shurikenPool, 0, sizeof shurikenPool);
  std::memset(missileSmokePool, 0, sizeof missileSmokePool);
}
