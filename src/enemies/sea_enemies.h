// The sea kinds SAME, SYACHI, KAZIKI and KUZIRA: slow ships that cross the sea in a straight
// line, carry small enemies and carriers on per-record timers, fire missiles, smoke when hurt,
// take only bombs on strips that follow the hull, and burn for a while when sunk.
#pragma once
#include <cstdint>

enum { SEA_ENEMY_POOL_SIZE = 32, SEA_ENEMY_RELEASE_TIMERS = 6 };

enum : uint32_t {
  SEA_ENEMY_BURN_MS = 3300,      // a sunk ship drifts and burns this long
  SEA_ENEMY_SMOKE_GAP_MS = 200,  // between two smoke attempts of one ship
  SEA_ENEMY_MISSILE_WORD = 5,    // SAME, SYACHI and KUZIRA count missile frames in this word
};

struct SeaEnemyRecord {
  const char* name;
  float x;
  float y;
  float speed;
  uint32_t state;        // 0 free, 2 alive, 3 dying
  uint32_t releaseFlag;  // 0 lets SAME, SYACHI and KUZIRA release KURAGE
  uint32_t direction;    // 0..7, fixed for life
  int32_t animCounter;   // 0..160
  int32_t hp;
  uint32_t sparkMs;
  uint32_t deathMs;
  uint32_t releaseMs[SEA_ENEMY_RELEASE_TIMERS];
};

extern SeaEnemyRecord samePool[SEA_ENEMY_POOL_SIZE];
extern SeaEnemyRecord syachiPool[SEA_ENEMY_POOL_SIZE];
extern SeaEnemyRecord kazikiPool[SEA_ENEMY_POOL_SIZE];
extern SeaEnemyRecord kuziraPool[SEA_ENEMY_POOL_SIZE];
// Each spawner's last successful spawn: 0 at program start, never reset.
extern uint32_t lastSameSpawnMs;
extern uint32_t lastSyachiSpawnMs;
extern uint32_t lastKazikiSpawnMs;
extern uint32_t lastKuziraSpawnMs;

// One step along a direction 0..7 on the terrain layer.
void stepSeaEnemy(int32_t direction, float* x, float* y, float speed);
// Every 200 ms while value < limit: a small hit (dying 0) or a small explosion (dying 1) near (x, y).
void emitSeaEnemySmoke(int32_t dying, int32_t value, int32_t limit, uint32_t* stampMs, float x, float y, int32_t spread,
                       int32_t offset);
// Sunk: dying near the view, gone far from it; paid for unless noReward is 1.
void finishSeaEnemy(int32_t noReward, uint32_t* state, uint32_t* stampMs, float energy, int32_t points,
                    int32_t dropOneIn, float x, float y);
// 1 when -12 < x < 612 and -12 < y < 387: the ships fire only there.
int32_t isSeaEnemyOnField(float x, float y);

// Ends every live sea enemy without reward.
void clearSeaEnemies();

// Timed spawners of the sea kinds, and one frame of all four pools.
void spawnSame();
void spawnSyachi();
void spawnKaziki();
void spawnKuzira();
void updateSeaEnemies();
void updateSame();
void updateSyachi();
void updateKaziki();
void updateKuzira();

// The flickering 36 x 36 wake cell of column srcX, drawn one frame in three.
void drawSeaWake(int32_t frame, uint16_t srcX, float x, float y);
// The sea kinds over their wake: direction 0..7, frame 0..160; the ship is drawn while
// frameParity <= maxParity.
void drawSameSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawSyachiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawKazikiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawKuziraSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
