// The small enemy record and its pools: DANGO, HOSHI, both OTORI pools, the fighters and the
// surface kinds SAKANA, MUSHI and KURAGE, with the class counters their spawns and removals keep.
#pragma once
#include <cstdint>

enum : uint32_t { ENEMY_FREE = 0, ENEMY_ENTERING = 1, ENEMY_ACTIVE = 2, ENEMY_LEAVING = 3 };

enum {
  DANGO_POOL_SIZE = 128,
  HOSHI_POOL_SIZE = 128,
  OTORI_POOL_SIZE = 256,
  ZAKO_POOL_SIZE = 256,
  HAYABUSA_POOL_SIZE = 128,
  MANZI_POOL_SIZE = 128,
  SAKANA_POOL_SIZE = 64,
  MUSHI_POOL_SIZE = 64,
  KURAGE_POOL_SIZE = 64,
};

struct EnemyRecord {
  const char* name;
  float x;
  float y;
  float heading;
  float aimHeading;
  float aux;
  float speed;
  uint32_t state;
  int32_t animCounter;
  int32_t hp;
  int32_t mode;
  uint32_t lastHitMs;
  uint32_t lastContactMs;
  uint32_t birthMs;
  uint32_t actionTimer;
  uint32_t missileCounter;
};

extern EnemyRecord dangoPool[DANGO_POOL_SIZE];
extern EnemyRecord hoshiPool[HOSHI_POOL_SIZE];
extern EnemyRecord otoriPoolA[OTORI_POOL_SIZE];
extern EnemyRecord otoriPoolB[OTORI_POOL_SIZE];
extern EnemyRecord zakoPool[ZAKO_POOL_SIZE];
extern EnemyRecord hayabusaPool[HAYABUSA_POOL_SIZE];
extern EnemyRecord manziPool[MANZI_POOL_SIZE];
extern EnemyRecord sakanaPool[SAKANA_POOL_SIZE];
extern EnemyRecord mushiPool[MUSHI_POOL_SIZE];
extern EnemyRecord kuragePool[KURAGE_POOL_SIZE];

// Kills in this mission, and the live records of each class.
extern int32_t destroyedCount;
extern int32_t fighterCount;
extern int32_t kiraiCount;
extern int32_t dummyCount;
extern int32_t carrierCount;
extern int32_t shipCount;
extern int32_t tankCount;

// Ends every MUSHI at once; tankCount 0.
void destroyAllMushi();

void spawnDango(float x, float y);
void spawnHoshi(float x, float y);
void spawnZako(float x, float y);
void spawnHayabusa(float x, float y, uint32_t state);
void spawnManzi(float x, float y);
