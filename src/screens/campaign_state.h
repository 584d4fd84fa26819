// The campaign's whole state for one run: the current mission, the progress of all 42
// missions, how the running mission stands, the quota, the run totals and the entry phase
// that the campaign map and the setup screens share.
#pragma once
#include <cstdint>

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

extern uint8_t areaLetter;     // "A".."D", "E" last-boss area, "F" ending stage, "Z" map editor
extern uint8_t missionNumber;  // 0..11 (0..5 in D), 255 the first mission of a run
extern int32_t missionStatus[MISSION_STATUS_COUNT];  // area * 12 + number
extern uint8_t missionPhase;
extern int32_t missionType;
extern int32_t remainingPoints;  // "NOKORI POINT"
extern int32_t kodaizinIsekiIndex;
extern int32_t screenPhase;      // "A".."F"
extern MissionClock missionClock;
extern RunTotals runTotals;
extern uint32_t missionEndTime;
extern int32_t missionPhaseChanged;
extern int32_t mapCursorRow;
extern int32_t mapCursorColumn;

// Areas reached: a border mission of the earlier area is cleared.
int isAreaBReached();
int isAreaCReached();
int isAreaDReached();
