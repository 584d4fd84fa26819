// HANAGATA MISSILE: interceptors against enemy missiles, with their smoke trail.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

enum { HANAGATA_TRAIL_COUNT = 128, HANAGATA_REARM_MS = 750 };

struct HanagataMissile {
  float x;  // top left of the 12 x 12 sprite
  float y;
  float heading;        // degrees, 0 along +x, 90 along +y
  float aim;            // degrees, from the target to the interceptor
  int32_t state;        // 0 free, 1 flying, 3 ending
  int32_t targetIndex;  // into enemyMissilePool
  uint32_t lastLaunchTime;
};

struct HanagataTrail {
  float x;
  float y;
  int32_t state;  // 1 live
  int32_t age;    // frames, 0 to 24
};

extern HanagataMissile hanagataMissiles[HANAGATA_MISSILE_SLOT_COUNT];
extern uint32_t hanagataTrailTime[HANAGATA_MISSILE_SLOT_COUNT];
extern HanagataTrail hanagataTrails[HANAGATA_TRAIL_COUNT];

void updateHanagataMissiles();
void launchHanagataMissile(int targetIndex, int slot);
int isHanagataTargetTaken(int targetIndex, int slot);
void spawnHanagataTrail(float x, float y);
void updateHanagataTrails();
// Mode 0 the interceptor, mode 1 the target mark; other modes draw nothing.
void drawHanagataMissileSprite(int mode, float x, float y);
void drawHanagataTrailSprite(int age, float x, float y);
