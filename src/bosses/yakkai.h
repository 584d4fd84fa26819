// The YAKKAI carriers and the SHIRO YAKKAI boss, which shares their record.
#pragma once
#include <cstdint>

enum { YAKKAI_POOL_SIZE = 128, YAKKAI_PART_COUNT = 36 };

struct YakkaiRecord {
  const char* name;
  float x;
  float y;
  float speed;
  int32_t state;
  uint32_t coreAlive;
  uint32_t partAlive[YAKKAI_PART_COUNT];
  uint32_t bayFlipA;
  uint32_t bayFlipB;
  int32_t animCounter;
  int32_t layerCounter[7];
  int32_t coreHp;
  int32_t partHp[YAKKAI_PART_COUNT];
  uint32_t direction;
  int32_t turnCounter;
  uint32_t timerMs;
  uint32_t contactMs;
  uint32_t launchMs[4];
  uint32_t turretCounter[12];
  uint32_t coreFireCounter;
  uint32_t missileCounter[8];
};

extern YakkaiRecord yakkaiPool[YAKKAI_POOL_SIZE];
extern uint32_t lastYakkaiEdgeSpawnMs;

// SHIRO YAKKAI: 5 beaten with its UFO collected, the one state a launch keeps.
enum { SHIRO_YAKKAI_DONE = 5 };
extern YakkaiRecord shiroYakkai;
extern int32_t shiroYakkaiTurnCounter;
extern int32_t shiroYakkaiTurnOffset;

void triggerShiroYakkai();
void spawnYakkai(float x, float y);

void spawnYakkaiFromEdge();
void updateShiroYakkai();
void updateYakkai();

// A whole carrier standing still, its top left at (x, y); its name too when showName is 1.
void drawYakkaiFigure(int showName, float x, float y);
void drawShiroYakkaiFigure(int showName, float x, float y);
