// Dust specks sliding with the world and the giant flyby of the far sky.
#pragma once
#include <cstdint>

enum { DUST_SPECK_COUNT = 17, GIANT_FLYBY_DELAY_MS = 900000 };

struct GiantFlyby {
  float x, y;
  int32_t state;  // 0 not started, 1 waiting or flying, 2 finished
  uint32_t startMs;
};
extern GiantFlyby giantFlyby;  // the per-mission reset sets state 0

void updateDustSpecks();   // last call of the enemy dispatcher
void updateGiantFlyby();   // second call of the mission frame
