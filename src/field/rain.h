// Rain ripples under the terrain and falling streaks over everything.
#pragma once
#include <cstdint>

void updateRainRipples();
void drawRainStreaks();
void drawRainA(int32_t frame, float x, float y);
void drawRainB(int32_t frame, float x, float y);
