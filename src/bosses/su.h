// The SU and SHIRO SU nests: a core under eight shells that drifts, fires, drops MUKADE and
// hatches at the end of its life. Both kinds share one record and one update.
#pragma once
#include <cstdint>

enum { SU_POOL_SIZE = 128, SHIRO_SU_POOL_SIZE = 32, SU_PART_COUNT = 9 };

// state: 0 free, 1 appearing, 2 active, 3 hatching.
enum { SU_FREE = 0, SU_APPEARING = 1, SU_ACTIVE = 2, SU_HATCHING = 3 };
enum : uint32_t { SU_EDGE_INTERVAL_MS = 11000, SU_LIFE_MS = 240000, SHIRO_SU_LIFE_MS = 15000 };

struct SuRecord {
  const char* name;
  float x;
  float y;
  float speed;
  int32_t state;
  uint32_t partAlive[SU_PART_COUNT];  // 0 the core, 1..8 the shells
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

// A part's box corner relative to the nest's top left, and its side: the core 10, a shell 24.
struct SuPartBox {
  int dx;
  int dy;
  int size;
};
extern const SuPartBox suPartBoxes[SU_PART_COUNT];

void spawnSu(float x, float y);
void spawnShiroSu(float x, float y);
void spawnSuFromEdge();
void updateShiroSu();
void updateSu();

// The sprites: the core's cell by its animation frame, the shells flickering in two pairs by
// framePhase4, the body by frameParity. A core frame outside the cycle keeps the last cell.
void drawSuCore(int anim, float x, float y);
void drawSuShell1(float x, float y);
void drawSuShell2(float x, float y);
void drawSuShell3(float x, float y);
void drawSuShell4(float x, float y);
void drawSuShell5(float x, float y);
void drawSuShell6(float x, float y);
void drawSuShell7(float x, float y);
void drawSuShell8(float x, float y);
void drawSuNest(float x, float y);
void drawShiroSuCore(int anim, float x, float y);
void drawShiroSuShell1(float x, float y);
void drawShiroSuShell2(float x, float y);
void drawShiroSuShell3(float x, float y);
void drawShiroSuShell4(float x, float y);
void drawShiroSuShell5(float x, float y);
void drawShiroSuShell6(float x, float y);
void drawShiroSuShell7(float x, float y);
void drawShiroSuShell8(float x, float y);

// A whole nest standing still at (x, y); its name too when showName is 1. Steps the first
// record's core animation.
void drawSuFigure(int showName, float x, float y);
void drawShiroSuFigure(int showName, float x, float y);
