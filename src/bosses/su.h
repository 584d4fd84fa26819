// The SU and SHIRO SU nests: a core under eight shells.
#pragma once
#include <cstdint>

enum { SU_POOL_SIZE = 128, SHIRO_SU_POOL_SIZE = 32, SU_PART_COUNT = 9 };

struct SuRecord {
  const char* name;
  float x;
  float y;
  float speed;
  int32_t state;
  uint32_t partAlive[SU_PART_COUNT];
  int32_t partHp[SU_PART_COUNT];
  int32_t animCounter;
  int32_t heading;
  int32_t wanderCounter;
  uint32_t timerMs;
  uint32_t contactMs;
  uint32_t birthMs;
  uint32_t bulletCounter;
  uint32_t missileCounter;
};

extern SuRecord suPool[SU_POOL_SIZE];
extern SuRecord shiroSuPool[SHIRO_SU_POOL_SIZE];
extern uint32_t lastSuEdgeSpawnMs;

// Nests released at (x, y) by a facility or a boss.
void spawnSu(float x, float y);
void spawnShiroSu(float x, float y);
void spawnSuFromEdge();
void updateShiroSu();
void updateSu();

// A whole nest standing still at (x, y); its name too when showName is 1.
void drawSuFigure(int showName, float x, float y);
void drawShiroSuFigure(int showName, float x, float y);
