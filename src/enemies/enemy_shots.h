// Enemy bullets, missiles and shuriken, and the missiles' smoke: the one record they share,
// their pools and the four sprites they are drawn with.
#pragma once
#include <cstdint>

#include "shell/smoke_and_popups.h"

enum {
  ENEMY_BULLET_POOL_SIZE = 64,
  ENEMY_MISSILE_POOL_SIZE = 64,
  SHURIKEN_POOL_SIZE = 32,
  MISSILE_SMOKE_POOL_SIZE = 512,
};

// A shot record's states. Bullets and shuriken fly in 1; a missile slides out of its launcher in
// 1 and flies in 2; the UFO POWER shield leaves a shuriken blown up in 2, paid for on the next
// frame; a spent bullet or missile sparks in 3 and is freed on the next frame.
enum : uint32_t {
  SHOT_FREE = 0,
  SHOT_FLYING = 1,
  MISSILE_SLIDING = 1,
  MISSILE_FLYING = 2,
  SHURIKEN_BLOWN_UP = 2,
  SHOT_SPENT = 3,
};

// Field meanings differ by kind: a bullet's and a shuriken's angle is in radians with vx, vy
// its velocity; a missile's angle is its heading in degrees and vx the bearing of the missile
// seen from the craft. A shuriken's birthMs is its last contact.
struct EnemyShotRecord {
  const char* name;
  float x;
  float y;
  float angle;
  float speed;
  float vx;
  float vy;
  uint32_t state;  // SHOT_*, MISSILE_*, SHURIKEN_*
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

// The first free record among the first `count` of a pool, or -1.
int firstFreeShotRecord(const EnemyShotRecord* pool, int count);

// One cell each at (x, y). A frame, age or heading outside its range keeps the cell the
// routine drew last.
void drawShurikenSprite(int frame, float x, float y);
void drawEnemyBulletSprite(int frame, float x, float y);
void drawEnemyMissileSprite(float x, float y, float headingDeg);
void drawMissileSmokeSprite(int age, float x, float y);
