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

enum : int32_t { ZYAMA_FREE = 0, ZYAMA_ENTERING = 1, ZYAMA_ACTIVE = 2, ZYAMA_LEAVING = 3 };

// ZYAMA SHIRO: absent, start requested, the fight, beaten with its UFO out; 4 over with its UFO
// collected, the one state a launch keeps; 5 over with the UFO missed.
enum : int32_t {
  ZYAMA_SHIRO_ABSENT = 0,
  ZYAMA_SHIRO_START = 1,
  ZYAMA_SHIRO_FIGHTING = 2,
  ZYAMA_SHIRO_BEATEN = 3,
  ZYAMA_SHIRO_DONE = 4,
  ZYAMA_SHIRO_UFO_MISSED = 5,
};
extern ZyamaRecord zyamaShiro;

void triggerZyamaShiro();

// An entering carrier with its body's top left at (x, y); nothing outside the playing phases or
// with the pool full.
void spawnZyama(float x, float y);
void spawnZyamaFromEdge();
void updateZyamaShiro();
void updateZyama();

// The launch schedule of one active carrier, and the minions it releases at its corner + (dx, dy),
// each into the first free record of its pool.
void launchFromZyama(int slot);
void spawnHoshiFromZyama(int slot, int dx, int dy);
void spawnOtoriAFromZyama(int slot, int dx, int dy);
void spawnOtoriBFromZyama(int slot, int dx, int dy);
void spawnZakoFromZyama(int slot, int dx, int dy, float heading);

// The body image and the animated core cell of a carrier whose body's top left is at (x, y).
void drawZyamaCore(int anim, float x, float y);
void drawZyamaShiroCore(int anim, float x, float y);
// The core's cell of an animation count as (column, row) source offsets; false keeps the last.
bool zyamaCoreCell(int anim, int* sourceX, int* sourceY);

// A whole carrier standing still at (x, y); its name too when showName is 1.
void drawZyamaFigure(int showName, float x, float y);
void drawZyamaShiroFigure(int showName, float x, float y);
