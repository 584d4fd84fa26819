// The campaign's whole state for one run: the current mission, the progress of all 42
// missions, how the running mission stands, the quota, the run totals and the entry phase
// that the campaign map and the setup screens share.
#pragma once
#include <cstdint>

#include "player/ufos.h"  // kodaizinIsekiIndex, kept in the ruin's KODAIZIN record

enum { MISSION_HIDDEN = 0, MISSION_OPEN = 1, MISSION_CLEARED = 2 };
enum { MISSION_STATUS_COUNT = 42, FIRST_MISSION_NUMBER = 255 };

enum : uint8_t {
  MISSION_PHASE_PLAYING = 0,
  MISSION_PHASE_COMPLETE = 1,
  MISSION_PHASE_LAST_BOSS = 2,
  MISSION_PHASE_ENDING_STAGE = 3,
  MISSION_PHASE_ENDING_TEXT = 4,
  MISSION_PHASE_KOSAME = 100,
};

enum {
  MISSION_TYPE_BAKUGEKI = 0,
  MISSION_TYPE_KUUSEN = 1,
  MISSION_TYPE_SENKAN = 2,
  MISSION_TYPE_ISEKI_CHOUSA = 3,
  // The rest only events set, each for the spawn set the dispatcher runs in it.
  MISSION_TYPE_BAKUGEKI_OTORI = 4,                     // only the ambient OTORI
  MISSION_TYPE_CARRIERS = 5,                           // ZYAMA, SU and YAKKAI
  MISSION_TYPE_RUIN_SURVEY_C = MISSION_TYPE_CARRIERS,  // also area C's ruin at launch
  MISSION_TYPE_SENKAN_ESCORT = 6,                      // the sea kinds with OTORI and ZAKO
  MISSION_TYPE_KUUSEN_RUSH = 7,                        // the air kinds with the ambient OTORI
  MISSION_TYPE_ALL_OUT = 8,                            // every edge and sea spawner, no gates
  MISSION_TYPE_CARRIER_ESCORT = 9,                     // the carriers with ZAKO, HAYABUSA and MANZI
  MISSION_TYPE_SEA_ONLY = 10,                          // the four sea kinds
  MISSION_TYPE_SEA_OTORI = 11,                         // the sea kinds with the ambient OTORI
  MISSION_TYPE_LAST_BOSS = 12,                         // the last boss's escort, no gates
};

// screenPhase, the entry phase that the campaign map and the setup screens hand over.
enum {
  SCREEN_PHASE_ENTRY = 'A',           // after a new game or a launch: the next screen's entry
  SCREEN_PHASE_REVEAL_RESTART = 'B',  // the map restarts its reveal; also a cancel back to the map
  SCREEN_PHASE_REVEALING = 'C',
  SCREEN_PHASE_MAP_SHOWN = 'D',  // kept when a node is chosen: the setup screen's entry
  SCREEN_PHASE_SETUP_ROWS_IN = 'E',
  SCREEN_PHASE_SETUP_READY = 'F',
};
// The first setup screen steps through the first letters in its own way.
enum {
  FIRST_SETUP_PHASE_ENTRY = SCREEN_PHASE_ENTRY,
  FIRST_SETUP_PHASE_NAMES = 'B',
  FIRST_SETUP_PHASE_COSTS = 'C',
  FIRST_SETUP_PHASE_READY = 'D',
};

// missionStatus holds 12 missions per area for A, B, C and 6 for D.
enum { MISSIONS_PER_AREA = 12, MISSIONS_IN_AREA_D = 6, AREA_X_NUMBER = 5 };
enum { MISSION_GRID_COLUMNS = 11, MISSION_GRID_ROWS = 7 };
// AREA X sits outside the grid, reached as column 10, row 7.
enum { AREA_X_COLUMN = 10, AREA_X_ROW = 7, AREA_X_NODE_X = 552, AREA_X_NODE_Y = 322 };
enum { MISSION_OPENS_MAX = 4, MISSION_TABLE_SIZE = 43 };

// One node of the campaign: the first mission, the 42 table missions and nothing else.
struct MissionEntry {
  uint8_t area;    // 'A'..'D'
  uint8_t number;  // 255 for the first mission
  int8_t column;
  int8_t row;
  const char* firstLine;  // NULL: "AREA x       :<area name> <number>"
  const char* typeText;   // NULL: the first mission's own second line and no third
  const char* recommended;
  int32_t kind;                     // missionType at launch
  int32_t bonus;                    // added to remainingPoints at launch
  int8_t opens[MISSION_OPENS_MAX];  // missionStatus indices, -1 ends the list
};

struct RunTotals {
  uint8_t hours;
  uint8_t minutes;
  uint8_t seconds;
  uint8_t usedItemPoints;
  uint8_t gohreath;
  int32_t destroyed;
  float damage;
};

struct MissionClock {
  uint8_t minutes;
  uint8_t seconds;
  uint8_t hundredths;  // display value, redrawn every frame
};

extern uint8_t areaLetter;                           // "A".."D", "E" last-boss area, "F" ending stage, "Z" map editor
extern uint8_t missionNumber;                        // 0..11 (0..5 in D), 255 the first mission of a run
extern int32_t missionStatus[MISSION_STATUS_COUNT];  // area * 12 + number
extern uint8_t missionPhase;
extern int32_t missionType;
extern int32_t remainingPoints;  // "NOKORI POINT"
extern int32_t screenPhase;      // SCREEN_PHASE_*
extern MissionClock missionClock;
extern RunTotals runTotals;
extern uint32_t missionEndTime;
extern int32_t missionPhaseChanged;
extern int32_t mapCursorRow;
extern int32_t mapCursorColumn;

// Entry 0 is the first mission; entries 1..42 follow missionStatus order.
extern const MissionEntry missionTable[MISSION_TABLE_SIZE];
extern const char* const areaNames[4];  // BONCHI CITY, SANGAKU CHITAI, METALY LAND, OUTLINED

// The missionStatus index of a table mission, or -1 (the first mission, or no such mission).
int missionStatusIndex(uint8_t area, uint8_t number);
// The table entry of a mission, or NULL.
const MissionEntry* findMission(uint8_t area, uint8_t number);
// The entry whose node sits at this map cell (AREA X at column 10, row 7), or NULL.
const MissionEntry* findMissionAtNode(int32_t column, int32_t row);
// The node's first information line; returns out.
const char* missionInfoFirstLine(const MissionEntry* entry, char* out, int size);

// The launch: kind and bonus from the table, and the ruin index for a mission 0.
void setMissionParameters();
// The running mission cleared: marked cleared, its hidden neighbours opened. The first
// mission only opens A1 and A4.
void clearMission(uint8_t area, uint8_t number);
// Every mission open, and the campaign map.
void unlockAllMissions();
// The finished mission's clock, kills, damage and GOHREATH booked into runTotals.
void addMissionToRunTotals();

// The running mission is AREA C's ISEKI CHOUSA: C 0, the SUZAKU ISEKI.
bool isAreaCIsekiChousa();

// Areas reached: a border mission of the earlier area is cleared.
int isAreaBReached();
int isAreaCReached();
int isAreaDReached();
