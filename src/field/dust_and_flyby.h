// Dust specks sliding with the world and the giant flyby of the far sky.
#pragma once
#include <cstdint>

enum { DUST_SPECK_COUNT = 17, GIANT_FLYBY_DELAY_MS = 900000 };

// A one-pixel rectangle in the blitter's own form, with its state word.
struct DustSpeck {
  int16_t x, y;
  uint16_t width, height;
  uint32_t state;  // 0 free, 1 live
};
extern DustSpeck dustSpecks[DUST_SPECK_COUNT];  // never reset: specks carry over between missions

struct GiantFlyby {
  float x, y;
  int32_t state;  // 0 not started, 1 waiting or flying, 2 finished
  uint32_t startMs;
};
extern GiantFlyby giantFlyby;  // the per-mission reset sets state 0

void updateDustSpecks();  // last call of the enemy dispatcher
void updateGiantFlyby();  // second call of the mission frame
