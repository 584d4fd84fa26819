// The last boss LASUBOSU: 60 tiles around a core (tile 60).
#pragma once
#include <cstdint>

enum { LASUBOSU_TILE_COUNT = 61, LASUBOSU_CORE_TILE = 60 };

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
  int32_t missileFireCounter;
  int32_t bulletFireCounter;
  int32_t syurikenLaunchCounter;
};

extern LasubosuRecord lasubosu;
extern int32_t lasubosuOtoriFlip;

void triggerLasubosu();

void updateLasubosu();
