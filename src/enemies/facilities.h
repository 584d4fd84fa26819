// The enemy facilities placed from the terrain map, the HONKYOCHI, their counters and the two
// production delays.
#pragma once
#include <cstdint>

enum { FACILITY_TABLE_SIZE = 16, FACILITY_TIMER_COUNT = 4 };
enum : uint32_t { FACILITY_FREE = 0, FACILITY_INTACT = 1, FACILITY_DESTROYED = 2, FACILITY_RUIN = 3 };

struct FacilityRecord {
  const char* name;
  float x;
  float y;
  uint32_t state;
  uint32_t stage;
  int32_t scratch;
  int32_t tileX;
  int32_t tileY;
  uint32_t itemDropped;
  int32_t hp;
  uint32_t stageStartMs;
  uint32_t spawnIntervalMs[FACILITY_TIMER_COUNT];
  uint32_t lastSpawnMs[FACILITY_TIMER_COUNT];
};

struct HonkyochiRecord {
  const char* name;
  float x;
  float y;
  int32_t state;
};

extern FacilityRecord shireitouTable[FACILITY_TABLE_SIZE];
extern FacilityRecord kouzyouTable[FACILITY_TABLE_SIZE];
extern FacilityRecord kuukouTable[FACILITY_TABLE_SIZE];
extern FacilityRecord minatoTable[FACILITY_TABLE_SIZE];
extern FacilityRecord soukoTable[FACILITY_TABLE_SIZE];
extern FacilityRecord isekiTable[FACILITY_TABLE_SIZE];
extern FacilityRecord gohreathTable[FACILITY_TABLE_SIZE];
extern HonkyochiRecord honkyochi;

extern int32_t shireitouCount;
extern int32_t kouzyouCount;
extern int32_t kuukouCount;
extern int32_t minatoCount;
extern int32_t soukoCount;
extern int32_t gohreathCount;
extern int32_t gohreathPlacedTotal;
extern int32_t missionGohreathDestroyed;
extern uint32_t facilityProductionDelayMs;
extern uint32_t carrierProductionDelayMs;

// The map reader registers each facility chip of layer C as it stores it.
void placeShireitou(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeKouzyou(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeKuukou(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeMinato(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeSouko(int32_t tileX, int32_t tileY);
void placeIseki(int32_t tileX, int32_t tileY);
void placeGohreath(int32_t tileX, int32_t tileY);

// One frame of every facility, which also spawns its units when due.
void updateFacilities();
