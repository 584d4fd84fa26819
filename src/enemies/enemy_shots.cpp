#include "enemies/enemy_shots.h"

#include "shell/placeholder_trace.h"

EnemyShotRecord enemyBulletPool[ENEMY_BULLET_POOL_SIZE] = {};
EnemyShotRecord enemyMissilePool[ENEMY_MISSILE_POOL_SIZE] = {};
EnemyShotRecord shurikenPool[SHURIKEN_POOL_SIZE] = {};
SmokePuff missileSmokePool[MISSILE_SMOKE_POOL_SIZE] = {};

void drawShurikenSprite(int, float, float) { tracePlaceholder("drawShurikenSprite"); }
void drawEnemyBulletSprite(int, float, float) { tracePlaceholder("drawEnemyBulletSprite"); }
void drawEnemyMissileSprite(float, float, float) { tracePlaceholder("drawEnemyMissileSprite"); }
