// The last boss LASUBOSU: 60 tiles around a core (tile 60), fought in the last-boss area. It
// rises from below the screen, enters as a formation from above, drifts across the wrapping
// world firing from its tiles and falls when the core's hit points are gone.
#pragma once
#include <cstdint>

enum { LASUBOSU_TILE_COUNT = 61, LASUBOSU_CORE_TILE = 60 };
enum { LASUBOSU_TILE_HP = 256, LASUBOSU_CORE_HP = 8192 };
enum {
  LASUBOSU_ABSENT = 0,
  LASUBOSU_START = 1,
  LASUBOSU_RISE = 2,
  LASUBOSU_FIGHT = 10,
  LASUBOSU_DYING = 11,
  LASUBOSU_DEAD = 12,
};

struct LasubosuRecord {
  const char* name;
  float tileX[LASUBOSU_TILE_COUNT];
  float tileY[LASUBOSU_TILE_COUNT];
  float x;
  float y;
  float tileRiseSpeed[LASUBOSU_TILE_COUNT];
  int32_t state;
  uint32_t tileAlive[LASUBOSU_TILE_COUNT];
  int32_t tileHp[LASUBOSU_TILE_COUNT];
  int32_t direction;
  int32_t animCounter;
  int32_t turnCounter;
  uint32_t hitMs;
  uint32_t contactMs;
  uint32_t tileSmokeMs[LASUBOSU_TILE_COUNT];
  int32_t dangoLaunchCounter;
  int32_t hoshiLaunchCounter;
  uint32_t otoriLaunchMs;
  int32_t zakoLaunchCounter;
  int32_t hayabusaLaunchCounter;
  int32_t manziLaunchCounter;
  int32_t missileFireCounter;  // during the rise: 1 once the rise launch has come
  int32_t bulletFireCounter;
  int32_t syurikenLaunchCounter;
};

// Only a new game sets its state back to 0: once dead it stays dead for the run.
extern LasubosuRecord lasubosu;
// Which OTORI pool takes the boss's next OTORI; never reset.
extern int32_t lasubosuOtoriFlip;

// Every mission frame before the weather composer: in the last-boss area, once the quota is
// used up and the music has faded out, the boss starts.
void triggerLasubosu();
// One frame of the boss, logic and drawing; the dispatcher calls it after the sea base.
void updateLasubosu();

// A main shot hits a tile: the tile loses 2 (4 with TEDARE SHOT), the core 1 more unless the
// tile is the core.
void damageLasubosuTileByShot(int* tileHp, int shotSlot, int tile);
// The explosion of a hit, halfway between the tile and the shot; rear is 1 for a rear shot.
void spawnLasubosuHitSpark(int rear, int shotSlot, int tile);
// Five big explosions over a tile that falls.
void explodeLasubosuTile(int tile);
// A fallen tile smokes once a second.
void smokeDeadLasubosuTile(int tile);
