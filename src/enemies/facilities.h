// The enemy facilities placed from the terrain map, the HONKYOCHI, their counters and the two
// production delays; the facilities' production, hits, staged destruction and rebuild.
#pragma once
#include <cstdint>

#include "field/terrain_map.h"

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

// The kinds of the destruction sequence, and what each kind is worth and costs.
enum {
  FACILITY_KIND_SHIREITOU = 1,
  FACILITY_KIND_KOUZYOU = 2,
  FACILITY_KIND_KUUKOU = 3,
  FACILITY_KIND_MINATO = 4,
  FACILITY_KIND_SOUKO = 5,
  FACILITY_KIND_ISEKI = 6,
  FACILITY_KIND_COUNT = 6,
};
enum { FACILITY_STAGE_MS = 250, FACILITY_LAST_STAGE = 11, FACILITY_FALL_MS = 2750 };
// A ruin is rebuilt once this many MUSHI have walked into it.
enum { FACILITY_REBUILD_MUSHI = 4 };
// Every ruin chip is its intact chip plus this.
enum { FACILITY_RUIN_CHIP_STEP = 22 };

struct FacilityKind {
  const char* name;
  FacilityRecord* table;
  int32_t* liveCounter;  // null: the ISEKI keep no count
  int32_t lockKind;
  int32_t quotaValue;
  int32_t hpBase;  // placed intact: rand() % 60 + hpBase
  int32_t timerCount;
  int32_t offsets[8];  // by rand() & 7, added to every base interval
  uint32_t baseIntervals[FACILITY_TIMER_COUNT];
  double energyReward;  // plus rand() % 73
  int32_t voice;        // at the end of the fall; -1 none
  uint32_t facilityDelay;
  uint32_t carrierDelay;
  int32_t intactChips[4];
  int32_t chipCount;
};

// Indexed by the kind minus 1.
extern const FacilityKind facilityKinds[FACILITY_KIND_COUNT];

void updateFacilities();
void updateShireitou();
void updateKouzyou();
void updateKuukou();
void updateMinato();
void updateSouko();
void updateIseki();
// One step at most per call of the 2750 ms fall of an intact record whose hp is spent.
void runFacilityDestruction(int32_t kind, uint32_t* state, uint32_t* stage, uint32_t* stageStartMs, float x, float y);

// Shared by the facility kinds: the record kept on its map cell, and the record's cell in a
// layer (null for a cell outside the arrays).
void followFacilityCell(FacilityRecord& record);
int32_t* facilityCell(int32_t (*layer)[MAP_MAX_COLS], const FacilityRecord& record);
