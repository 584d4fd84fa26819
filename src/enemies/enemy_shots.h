// Enemy bullets, missiles and shuriken, and the missiles' smoke.
#pragma once
#include <cstdint>

#include "shell/smoke_and_popups.h"

enum {
  ENEMY_BULLET_POOL_SIZE = 64,
  ENEMY_MISSILE_POOL_SIZE = 64,
  SHURIKEN_POOL_SIZE = 32,
  MISSILE_SMOKE_POOL_SIZE = 512,
};

struct EnemyShotRecord {
  const char* name;
  float x;
  float y;
  float angle;
  float speed;
  float vx;
  float vy;
  uint32_t state;
  int32_t animCounter;
  int32_t hp;
  int32_t turn;
  uint32_t lastHitMs;
  uint32_t birthMs;
};

extern EnemyShotRecord enemyBulletPool[ENEMY_BULLET_POOL_SIZE];
extern EnemyShotRecord enemyMissilePool[ENEMY_MISSILE_POOL_SIZE];
extern EnemyShotRecord shurikenPool[SHURIKEN_POOL_SIZE];
extern SmokePuff missileSmokePool[MISSILE_SMOKE_POOL_SIZE];

void drawShurikenSprite(int frame, float x, float y);
void drawEnemyBulletSprite(int frame, float x, float y);
void drawEnemyMissileSprite(float x, float y, float headingDeg);
