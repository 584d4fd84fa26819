#include "enemies/enemy_shots.h"

#include "shell/placeholder_trace.h"

EnemyShotRecord enemyBulletPool[ENEMY_BULLET_POOL_SIZE] = {};
EnemyShotRecord enemyMissilePool[ENEMY_MISSILE_POOL_SIZE] = {};
EnemyShotRecord shurikenPool[SHURIKEN_POOL_SIZE] = {};
SmokePuff missileSmokePool[MISSILE_SMOKE_POOL_SIZE] = {};

void spawnEnemyMissile(int32_t, float, float) { tracePlaceholder("spawnEnemyMissile"); }
