// Rain ripples under the terrain and falling streaks over everything.
#pragma once
#include <cstdint>

enum { RAIN_RIPPLE_POOL_SIZE = 5, RAIN_RIPPLE_LAST_FRAME = 10, RAIN_RIPPLE_GAP_MS = 300 };

struct RainRipple {
  int32_t state;  // 0 free, 1 live
  int32_t x, y;   // whole screen pixels of the cell's top-left corner
  int32_t frame;  // 0..11
};
// Pool A draws from imgRainA, pool B from imgRainB. Never reset: ripples carry over.
extern RainRipple rainRipplesA[RAIN_RIPPLE_POOL_SIZE];
extern RainRipple rainRipplesB[RAIN_RIPPLE_POOL_SIZE];
extern uint32_t lastRippleStartMsA;
extern uint32_t lastRippleStartMsB;

void updateRainRipples();
void drawRainStreaks();
void drawRainA(int32_t frame, float x, float y);
void drawRainB(int32_t frame, float x, float y);
