// The YAKKAI carriers and the SHIRO YAKKAI boss, which shares their record.
#pragma once
#include <cstdint>

enum { YAKKAI_POOL_SIZE = 128, YAKKAI_PART_COUNT = 36 };

// Part indices by group: plates A over the core, blocks B at the ends, launch bays C, bullet
// turrets D and missile launchers E.
enum {
  YAKKAI_PART_A0 = 0,
  YAKKAI_PART_B0 = 4,
  YAKKAI_PART_C0 = 8,
  YAKKAI_PART_D0 = 16,
  YAKKAI_PART_E0 = 28,
};

enum : int32_t { YAKKAI_FREE = 0, YAKKAI_ARRIVING = 1, YAKKAI_ACTIVE = 2 };

struct YakkaiRecord {
  const char* name;
  float x;  // top left of the 192 x 96 body
  float y;
  float speed;
  int32_t state;
  uint32_t coreAlive;
  uint32_t partAlive[YAKKAI_PART_COUNT];
  uint32_t bayFlipA;  // which pair of DANGO bays launches next
  uint32_t bayFlipB;  // which fighter wave comes next
  int32_t animCounter;
  int32_t layerCounter[7];
  int32_t coreHp;
  int32_t partHp[YAKKAI_PART_COUNT];
  uint32_t direction;  // 0..31
  int32_t turnCounter;
  uint32_t timerMs;      // the last main-shot hit: the 20 ms gate
  uint32_t contactMs;    // the last contact with the craft: the 500 ms gate
  uint32_t launchMs[4];  // DANGO pairs, fighter waves, OTORI into pool A, into pool B
  uint32_t turretCounter[12];
  uint32_t coreFireCounter;
  uint32_t missileCounter[8];
};

extern YakkaiRecord yakkaiPool[YAKKAI_POOL_SIZE];
extern uint32_t lastYakkaiEdgeSpawnMs;  // 0 at program start, never reset

// SHIRO YAKKAI states: 0 absent, then materialising, one start-up frame, the fight; beaten in
// area B with its UFO out, the UFO collected (the one state a launch keeps) or missed; -1 beaten
// in area C.
enum : int32_t {
  SHIRO_YAKKAI_ABSENT = 0,
  SHIRO_YAKKAI_MATERIALISING = 1,
  SHIRO_YAKKAI_FIGHTING = 2,
  SHIRO_YAKKAI_UFO_OUT = 4,
  SHIRO_YAKKAI_DONE = 5,
  SHIRO_YAKKAI_UFO_MISSED = 6,
  SHIRO_YAKKAI_START_UP = 10,
  SHIRO_YAKKAI_BEATEN_IN_C = -1,
};
extern YakkaiRecord shiroYakkai;
// Fight frames in view since the last turn, and the turn period's offset from 600 frames;
// both run on from one fight to the next.
extern int32_t shiroYakkaiTurnCounter;
extern int32_t shiroYakkaiTurnOffset;

void triggerShiroYakkai();

// An arriving carrier with its body's top left at (x, y); nothing outside the playing phases
// or with the pool full.
void spawnYakkai(float x, float y);
void spawnYakkaiFromEdge();
void updateShiroYakkai();
void updateYakkai();

// Launch schedules, run every frame of a live carrier or of the fight, and the minion spawners
// they call, each into the first free record of its pool at the carrier's corner + (dx, dy).
void launchFromYakkai(int slot);
void spawnDangoFromYakkai(int slot, int dx, int dy);
void spawnOtoriAFromYakkai(int slot, int dx, int dy);
void spawnOtoriBFromYakkai(int slot, int dx, int dy);
void spawnZakoFromYakkai(int slot, int dx, int dy, float heading);
void spawnHayabusaFromYakkai(int slot, int dx, int dy, float heading);
void launchFromShiroYakkai();
void spawnDangoFromShiroYakkai(int dx, int dy);
void spawnOtoriAFromShiroYakkai(int dx, int dy);
void spawnOtoriBFromShiroYakkai(int dx, int dy);
void spawnZakoFromShiroYakkai(int dx, int dy, float heading);
void spawnHayabusaFromShiroYakkai(int dx, int dy, float heading);

// A whole carrier standing still, its top left at (x, y); its name too when showName is 1.
void drawYakkaiFigure(int showName, float x, float y);
// The whole boss standing still with every part, its name too when showName is 1.
void drawShiroYakkaiFigure(int showName, float x, float y);
