// The ZYAMA carriers and the ZYAMA SHIRO boss, which shares their record.
#pragma once
#include <cstdint>

enum { ZYAMA_POOL_SIZE = 128, ZYAMA_BAY_COUNT = 4 };

struct ZyamaRecord {
  const char* name;
  float x;
  float y;
  float speed;
  int32_t state;
  uint32_t coreAlive;
  uint32_t partAlive[ZYAMA_BAY_COUNT];
  uint32_t bayFlipA;
  uint32_t bayFlipB;
  int32_t coreHp;
  int32_t partHp[ZYAMA_BAY_COUNT];
  int32_t animCounter;
  int32_t direction;
  int32_t turnCounter;
  uint32_t timerMs;
  uint32_t contactMs;
  uint32_t launchMs[3];
  uint32_t birthMs;
  int32_t fireCounter;
};

extern ZyamaRecord zyamaPool[ZYAMA_POOL_SIZE];
extern uint32_t zyamaEdgeSpawnMs;

// ZYAMA SHIRO: 4 over with its UFO collected, the one state a launch keeps.
enum { ZYAMA_SHIRO_DONE = 4 };
extern ZyamaRecord zyamaShiro;

void triggerZyamaShiro();
void spawnZyama(float x, float y);

void spawnZyamaFromEdge();
void updateZyamaShiro();
void updateZyama();

// A whole carrier standing still at (x, y); its name too when showName is 1.
void drawZyamaFigure(int showName, float x, float y);
void drawZyamaShiroFigure(int showName, float x, float y);
