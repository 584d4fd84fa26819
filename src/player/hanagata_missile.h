// HANAGATA MISSILE: interceptors against enemy missiles, with their smoke trail.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

enum { HANAGATA_TRAIL_COUNT = 128 };

struct HanagataMissile {
  float x;
  float y;
  float heading;  // degrees, 0 along +x, 90 along +y
  float aim;      // degrees, from the target to the interceptor
  int32_t state;  // 0 free, 1 flying, 3 ending
  int32_t targetIndex;
  uint32_t lastLaunchTime;
};

struct HanagataTrail {
  float x;
  float y;
  int32_t state;
  int32_t age;
};

extern HanagataMissile hanagataMissiles[HANAGATA_MISSILE_SLOT_COUNT];
extern uint32_t hanagataTrailTime[HANAGATA_MISSILE_SLOT_COUNT];
extern HanagataTrail hanagataTrails[HANAGATA_TRAIL_COUNT];

void updateHanagataMissiles();
