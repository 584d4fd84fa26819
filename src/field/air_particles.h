// Air, storm and snow particles of the weathers, in eight pools A to H.
#pragma once
#include <cstdint>

void updateAirParticles();    // pools A, B, C
void updateStormParticles();  // pools D, E, F
void updateSnowParticles();   // all eight pools
void resetAirParticles();     // called by the per-mission reset; the pools carry over
void drawAirA(int32_t frame, float x, float y);
void drawAirB(int32_t frame, float x, float y);
void drawAirC(int32_t frame, float x, float y);
void drawAirD(int32_t frame, float x, float y);
void drawAirE(int32_t frame, float x, float y);
void drawAirF(int32_t frame, float x, float y);
void drawAirG(int32_t frame, float x, float y);
void drawAirH(int32_t frame, float x, float y);
