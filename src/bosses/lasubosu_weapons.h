// The last boss's OTORI launch and its eight weapon timers, each tied to a group of tiles, and
// the "LB" spawners that put its minions into the small pools and the shuriken pool.
#pragma once
#include <cstdint>

// Frames each timer counts before it acts; it acts every limit + 1 frames.
enum {
  LASUBOSU_SYURIKEN_LIMIT = 1530,
  LASUBOSU_BULLET_LIMIT = 90,
  LASUBOSU_MISSILE_LIMIT = 450,
  LASUBOSU_DANGO_LIMIT = 1170,
  LASUBOSU_HOSHI_LIMIT = 1350,
  LASUBOSU_ZAKO_LIMIT = 630,
  LASUBOSU_HAYABUSA_LIMIT = 810,
  LASUBOSU_MANZI_LIMIT = 990,
  LASUBOSU_OTORI_INTERVAL_MS = 500,
  LASUBOSU_BATCH_LAST = 8,  // a batch call fills nine records
};

// The batch spawners' running counts; 0 at program start, never reset by a mission.
extern int32_t dangoLbBatchCount;
extern int32_t hoshiLbBatchCount;
extern int32_t syurikenLbBatchCount;

// One OTORI at the core every 500 ms, into the two OTORI pools by turns.
void launchLasubosuOtori();
void launchLasubosuSyuriken();
void fireLasubosuBullets();
void fireLasubosuMissiles();
void launchLasubosuDango();
void launchLasubosuHoshi();
void launchLasubosuZako();
void launchLasubosuHayabusa();
void launchLasubosuManzi();

void spawnDangoFromLasubosu();
void spawnHoshiFromLasubosu();
void spawnSyurikenFromLasubosu();
void spawnZakoFromLasubosu(int x, int y, float heading);
void spawnHayabusaFromLasubosu(int x, int y, float heading);
void spawnManziFromLasubosu(int x, int y, float heading);
