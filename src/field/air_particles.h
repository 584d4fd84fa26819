// Air, storm and snow particles of the weathers, in eight pools A to H.
#pragma once
#include <cstdint>

enum { AIR_POOL_SIZE = 8, STORM_POOL_SIZE = 16, SNOW_POOL_SIZE = 48 };
enum { AIR_POOL_A, AIR_POOL_B, AIR_POOL_C, AIR_POOL_D, AIR_POOL_E, AIR_POOL_F, AIR_POOL_G, AIR_POOL_H };

struct AirParticle {
  float x, y;     // top-left corner of the picture, screen pixels
  int32_t state;  // 0 free, 1 live
  int32_t frame;  // picture 0..7 of the pool's set
};

struct SnowParticle {
  float x, y;
  float sway;          // sideways drift, pixels per frame
  int32_t state;       // 0 free, 1 live
  int32_t swayFrames;  // 0..60, frames since the sway last changed sign
  int32_t frame;       // 0..7
};

// Never emptied: particles carry over between missions and weathers.
struct AirParticlePools {
  AirParticle air[3][AIR_POOL_SIZE];      // A, B, C
  AirParticle storm[3][STORM_POOL_SIZE];  // D, E, F
  SnowParticle snow[2][SNOW_POOL_SIZE];   // G, H
};
extern AirParticlePools airParticlePools;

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
