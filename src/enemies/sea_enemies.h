// The sea kinds SAME, SYACHI, KAZIKI and KUZIRA.
#pragma once
#include <cstdint>

enum { SEA_ENEMY_POOL_SIZE = 32, SEA_ENEMY_RELEASE_TIMERS = 6 };

struct SeaEnemyRecord {
  const char* name;
  float x;
  float y;
  float speed;
  uint32_t state;
  uint32_t releaseFlag;
  uint32_t direction;
  int32_t animCounter;
  int32_t hp;
  uint32_t sparkMs;
  uint32_t deathMs;
  uint32_t releaseMs[SEA_ENEMY_RELEASE_TIMERS];
};

extern SeaEnemyRecord samePool[SEA_ENEMY_POOL_SIZE];
extern SeaEnemyRecord syachiPool[SEA_ENEMY_POOL_SIZE];
extern SeaEnemyRecord kazikiPool[SEA_ENEMY_POOL_SIZE];
extern SeaEnemyRecord kuziraPool[SEA_ENEMY_POOL_SIZE];
extern uint32_t lastSameSpawnMs;
extern uint32_t lastSyachiSpawnMs;
extern uint32_t lastKazikiSpawnMs;
extern uint32_t lastKuziraSpawnMs;

// Ends every active sea enemy without reward.
void clearSeaEnemies();

// Timed spawners of the sea kinds, and one frame of all four pools.
void spawnSame();
void spawnSyachi();
void spawnKaziki();
void spawnKuzira();
void updateSeaEnemies();

// The sea kinds over their wake: direction 0..7, frame 0..160; the ship is drawn while
// frameParity <= maxParity.
void drawSameSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawSyachiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawKazikiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawKuziraSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
