/*
 * Keeps the campaign's globals and the fixed graph of missions, and moves a run through it. At
 * launch setMissionParameters looks up areaLetter and missionNumber in missionTable and sets the
 * kind, the bonus and, for a ruin, the KODAIZIN's place. A win goes through clearMission, which
 * marks the mission and opens its hidden neighbours in missionStatus, while addMissionToRunTotals
 * adds up the results. The table and missionStatus share one order, except that the table has the
 * first mission in front. That mission has no status slot, so it is handled apart wherever an
 * index is needed.
 */
#include "screens/campaign_state.h"

#include <cstdio>

#include "player/player_state.h"
#include "screens/campaign_links.h"
#include "screens/mission_indices.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"

uint8_t areaLetter = 'A';
uint8_t missionNumber = FIRST_MISSION_NUMBER;
// Zero is MISSION_HIDDEN, so all 42 missions start out hidden.
int32_t missionStatus[MISSION_STATUS_COUNT] = {};
uint8_t missionPhase = MISSION_PHASE_PLAYING;
int32_t missionType = MISSION_TYPE_BAKUGEKI;
int32_t remainingPoints = 0;
int32_t screenPhase = SCREEN_PHASE_ENTRY;
MissionClock missionClock = {};
RunTotals runTotals = {};
uint32_t missionEndTime = 0;
int32_t missionPhaseChanged = 0;
int32_t mapCursorRow = 0;
int32_t mapCursorColumn = 0;

// Indexed by the area letter minus 'A', so the order must follow the letters; there is no name for
// a letter past 'D'.
const char* const areaNames[4] = {"BONCHI CITY", "SANGAKU CHITAI", "METALY LAND", "OUTLINED"};

// Puts a row's four neighbour indices in braces. Unused slots must be written as -1: a slot left
// out would become 0, which is the index of A 0, and would open that ruin.
#define OPENS(...) {__VA_ARGS__}

static const char* const BAKU = "BAKUGEKI";
static const char* const SEN = "SENKAN";
static const char* const KUU = "KUUSEN";
static const char* const ISEKI = "ISEKI CHOUSA";
static const char* const NASHI = "TOKUNI NASHI";
static const char* const PSYCHO = "PSYCHO LASER";
static const char* const TSUBAME = "TSUBAME ENGINE";
static const char* const HANA_TSUBAME = "HANAGATA MISSILE, TSUBAME ENGINE";
static const char* const ZYOSYU = "ZYOSYU";
static const char* const ZYOSYU_RADAR = "ZYOSYU OR RADAR";

// The rows after the first must stay in missionStatus order, because findMission computes the row
// instead of searching for it. The type text is separate from the kind, which alone is used at
// launch: A 9 reads SENKAN, KUUSEN but starts as SENKAN. Only SENKAN and KUUSEN rows carry a
// bonus. Links are one-way: A 3 opens B 3, but B 3 does not list A 3. AREA X is a neighbour of C 0
// alone.
const MissionEntry missionTable[MISSION_TABLE_SIZE] = {
    {'A', FIRST_MISSION_NUMBER, 0, 0, "1ST MISSION", nullptr, nullptr, MISSION_TYPE_BAKUGEKI, 0,
     OPENS(A_(1), A_(4), -1, -1)},
    {'A', 0, 2, 5, "KODAI BUNMEI ATOCHI:BYAKKO ISEKI", ISEKI, PSYCHO, MISSION_TYPE_ISEKI_CHOUSA, 0,
     OPENS(B_(3), -1, -1, -1)},
    {'A', 1, 0, 3, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(2), A_(6), -1, -1)},
    {'A', 2, 0, 5, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 2000, OPENS(A_(1), A_(3), A_(7), -1)},
    {'A', 3, 0, 6, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(2), B_(3), -1, -1)},
    {'A', 4, 1, 0, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 1500, OPENS(A_(5), A_(8), -1, -1)},
    {'A', 5, 1, 2, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(4), A_(6), A_(9), -1)},
    {'A', 6, 1, 3, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 2500, OPENS(A_(1), A_(5), A_(7), -1)},
    {'A', 7, 1, 4, nullptr, KUU, NASHI, MISSION_TYPE_KUUSEN, 500, OPENS(A_(2), A_(6), A_(11), -1)},
    {'A', 8, 2, 1, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(4), A_(9), B_(4), -1)},
    {'A', 9, 2, 2, nullptr, "SENKAN, KUUSEN", TSUBAME, MISSION_TYPE_SENKAN, 3000, OPENS(A_(5), A_(8), B_(1), -1)},
    {'A', 10, 2, 3, nullptr, KUU, NASHI, MISSION_TYPE_KUUSEN, 600, OPENS(A_(11), B_(1), -1, -1)},
    {'A', 11, 2, 4, nullptr, BAKU, TSUBAME, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(7), A_(10), B_(2), -1)},
    {'B', 0, 4, 3, "KODAI BUNMEI ATOCHI:GENBU ISEKI", ISEKI, PSYCHO, MISSION_TYPE_ISEKI_CHOUSA, 0,
     OPENS(B_(5), B_(9), -1, -1)},
    {'B', 1, 3, 2, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(9), A_(10), B_(5), -1)},
    {'B', 2, 3, 4, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(11), B_(3), B_(6), -1)},
    {'B', 3, 3, 5, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 3500, OPENS(A_(0), B_(2), B_(10), -1)},
    {'B', 4, 4, 1, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(A_(8), B_(5), B_(7), B_(8))},
    {'B', 5, 4, 2, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 4000, OPENS(B_(1), B_(4), B_(0), -1)},
    {'B', 6, 4, 4, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 4500, OPENS(B_(2), B_(9), B_(11), -1)},
    {'B', 7, 5, 0, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(B_(4), C_(3), -1, -1)},
    {'B', 8, 5, 2, nullptr, "SENKAN, KUUSEN", HANA_TSUBAME, MISSION_TYPE_SENKAN, 5000, OPENS(B_(4), C_(1), -1, -1)},
    {'B', 9, 5, 3, nullptr, KUU, NASHI, MISSION_TYPE_KUUSEN, 800, OPENS(B_(0), B_(6), -1, -1)},
    {'B', 10, 5, 5, nullptr, KUU, NASHI, MISSION_TYPE_KUUSEN, 900, OPENS(B_(3), B_(11), -1, -1)},
    {'B', 11, 5, 6, nullptr, BAKU, HANA_TSUBAME, MISSION_TYPE_BAKUGEKI, 0, OPENS(B_(6), B_(10), C_(2), -1)},
    {'C', 0, 8, 6, "KODAI BUNMEI ATOCHI:SUZAKU ISEKI", ISEKI,
     "HANAGATA MISSILE, OSHIRI SHOT, TSUBAME ENGINE, PSYCHO LASER", MISSION_TYPE_RUIN_SURVEY_C, 0,
     OPENS(D_(4), D_(5), -1, -1)},
    {'C', 1, 6, 2, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(B_(8), C_(4), C_(8), -1)},
    {'C', 2, 6, 6, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(B_(11), C_(5), C_(6), -1)},
    {'C', 3, 7, 0, nullptr, BAKU, NASHI, MISSION_TYPE_BAKUGEKI, 0, OPENS(B_(7), C_(4), D_(0), -1)},
    {'C', 4, 7, 1, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 6000, OPENS(C_(1), C_(3), C_(5), -1)},
    {'C', 5, 7, 3, nullptr, BAKU, ZYOSYU, MISSION_TYPE_BAKUGEKI, 0, OPENS(C_(2), C_(4), C_(9), C_(10))},
    {'C', 6, 7, 5, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 7000, OPENS(C_(2), C_(11), -1, -1)},
    {'C', 7, 8, 1, nullptr, KUU, NASHI, MISSION_TYPE_KUUSEN, 1000, OPENS(C_(4), C_(8), D_(1), -1)},
    {'C', 8, 8, 2, nullptr, BAKU, ZYOSYU, MISSION_TYPE_BAKUGEKI, 0, OPENS(C_(1), C_(7), -1, -1)},
    {'C', 9, 8, 3, nullptr, SEN, NASHI, MISSION_TYPE_SENKAN, 8000, OPENS(C_(5), D_(2), -1, -1)},
    {'C', 10, 8, 4, nullptr, KUU, NASHI, MISSION_TYPE_KUUSEN, 1100, OPENS(C_(5), D_(3), -1, -1)},
    {'C', 11, 8, 5, nullptr, BAKU, ZYOSYU, MISSION_TYPE_BAKUGEKI, 0, OPENS(C_(6), C_(10), D_(3), -1)},
    {'D', 0, 10, 0, "KODAI BUNMEI ATOCHI:SEIRYUU ISEKI", ISEKI, PSYCHO, MISSION_TYPE_ISEKI_CHOUSA, 0,
     OPENS(C_(3), -1, -1, -1)},
    {'D', 1, 9, 1, nullptr, BAKU, ZYOSYU_RADAR, MISSION_TYPE_BAKUGEKI, 0, OPENS(C_(7), D_(2), -1, -1)},
    {'D', 2, 9, 3, "AREA D       : OUTLINED 2", BAKU, ZYOSYU_RADAR, MISSION_TYPE_BAKUGEKI, 0,
     OPENS(C_(9), D_(1), D_(4), -1)},
    {'D', 3, 9, 5, nullptr, BAKU, ZYOSYU_RADAR, MISSION_TYPE_BAKUGEKI, 0, OPENS(C_(10), C_(11), D_(4), -1)},
    {'D', 4, 10, 5, nullptr, SEN, "HANAGATA MISSILE, TSUBAME ENGINE, PSYCHO LASER", MISSION_TYPE_SENKAN, 10000,
     OPENS(C_(0), D_(2), D_(3), -1)},
    {'D', AREA_X_NUMBER, AREA_X_COLUMN, AREA_X_ROW, "AREA X       :IZIGEN SPACE IRIGUCHI", "BAKUGEKI, SENKAN, KUUSEN",
     "LOVELY BOMB, HANAGATA MISSILE, PSYCHO LASER", MISSION_TYPE_BAKUGEKI, 0, OPENS(-1, -1, -1, -1)},
};

// A 0 gives 0, C 11 gives 2 * 12 + 11 = 35, D 0 gives 36 and AREA X, which is D 5, gives 41, the
// last slot.
int missionStatusIndex(uint8_t area, uint8_t number) {
  if (area < 'A' || area > 'D') return -1;
  // Area D needs its own limit: with 12 there, D 6 would give 42, one past the end of
  // missionStatus.
  int limit = area == 'D' ? MISSIONS_IN_AREA_D : MISSIONS_PER_AREA;
  if (number >= limit) return -1;  // also the first mission's 255
  return (area - 'A') * MISSIONS_PER_AREA + number;
}

const MissionEntry* findMission(uint8_t area, uint8_t number) {
  // Must come before the index lookup, which answers -1 for 255 and would turn the first mission
  // into a null result.
  if (area == 'A' && number == FIRST_MISSION_NUMBER) return &missionTable[0];
  int index = missionStatusIndex(area, number);
  // The 1 steps over the first mission's row, so D 0 with index 36 is found in row 37.
  return index < 0 ? nullptr : &missionTable[1 + index];
}

// No two rows share a cell, so the first match is the only one. Cell 0, 0 is the first mission.
const MissionEntry* findMissionAtNode(int32_t column, int32_t row) {
  for (const MissionEntry& entry : missionTable)
    if (entry.column == column && entry.row == row) return &entry;
  return nullptr;
}

const char* missionInfoFirstLine(const MissionEntry* entry, char* out, int size) {
  // The entry must not be null. A row's own text wins; otherwise the line is built, so A 3 becomes
  // "AREA A       :BONCHI CITY 3". Text longer than the buffer is cut to size.
  if (entry->firstLine != nullptr) std::snprintf(out, size, "%s", entry->firstLine);
  else std::snprintf(out, size, "AREA %c       :%s %d", entry->area, areaNames[entry->area - 'A'], entry->number);
  return out;
}

void setMissionParameters() {
  // The first mission is no entry of the table: it keeps the new game's kind and no bonus.
  if (missionStatusIndex(areaLetter, missionNumber) < 0) return;
  const MissionEntry* entry = findMission(areaLetter, missionNumber);
  missionType = entry->kind;
  // Added to what is left rather than assigned, so this must run once per launch; a second call
  // would grant the bonus again.
  remainingPoints += entry->bonus;
  // Mission 0 is the ruin in each area. The draw gives 0 to 15 and lands in the KODAIZIN's own
  // record, so clearing that record afterwards would lose it.
  if (missionNumber == 0) kodaizinIsekiIndex = gameRand() % 16;
}

void clearMission(uint8_t area, uint8_t number) {
  const MissionEntry* entry = findMission(area, number);
  // An unknown mission, such as area 'E', changes nothing.
  if (entry == nullptr) return;
  int index = missionStatusIndex(area, number);
  // With a valid entry, a negative index can only mean the first mission.
  if (index < 0) {
    // The first mission opens its two neighbours whatever they were.
    missionStatus[A_(1)] = MISSION_OPEN;
    missionStatus[A_(4)] = MISSION_OPEN;
    return;
  }
  missionStatus[index] = MISSION_CLEARED;
  // Slots of -1 are skipped, and only hidden neighbours change, so a cleared one keeps its mark.
  // Clearing A 2 when A 1 is already cleared opens A 3 and A 7 if they are hidden and leaves A 1
  // alone.
  for (int8_t neighbour : entry->opens)
    if (neighbour >= 0 && missionStatus[neighbour] == MISSION_HIDDEN) missionStatus[neighbour] = MISSION_OPEN;
}

void unlockAllMissions() {
  // Cleared missions fall back to open too, so the area-reached tests answer 0 until a border
  // mission is cleared again.
  for (int32_t& status : missionStatus) status = MISSION_OPEN;
  screenState = SCREEN_MISSION_MAP;
}

void addMissionToRunTotals() {
  // Carried as often as needed, so a mission of an hour or more adds up too.
  int seconds = runTotals.seconds + missionClock.seconds;
  // With totals of 0:59:50 and a mission of 61:15, the seconds make 65, leaving 5 and carrying 1;
  // the minutes make 121, leaving 1 and adding 2 hours, so the total is 2:01:05. Hundredths are
  // dropped.
  int minutes = runTotals.minutes + missionClock.minutes + seconds / 60;
  runTotals.seconds = uint8_t(seconds % 60);
  runTotals.minutes = uint8_t(minutes % 60);
  runTotals.hours = uint8_t(runTotals.hours + minutes / 60);
  // The mission's counters are read as they stand, so they must not be reset before this, and a
  // second call would count the mission twice.
  runTotals.destroyed += destroyedCount;
  runTotals.damage += missionDamage;
  runTotals.gohreath = uint8_t(runTotals.gohreath + uint8_t(missionGohreathDestroyed));
}

// Tests area and number, not missionType, because this ruin's kind has the same value as
// MISSION_TYPE_CARRIERS, which events also set.
bool isAreaCIsekiChousa() { return areaLetter == 'C' && missionNumber == 0; }

// Only a cleared mission counts; an open one does not.
static int anyCleared(const int* entries, int count) {
  for (int i = 0; i < count; ++i)
    if (missionStatus[entries[i]] == MISSION_CLEARED) return 1;
  return 0;
}

int isAreaBReached() {
  // These are the area A missions that open one in B, apart from the ruin A 0, which is itself
  // opened from B 3.
  static const int border[] = {A_(3), A_(8), A_(9), A_(10), A_(11)};
  return anyCleared(border, 5);
}

int isAreaCReached() {
  static const int border[] = {B_(7), B_(8), B_(11)};
  return anyCleared(border, 3);
}

int isAreaDReached() {
  // C 3 opens the ruin D 0 but is not counted here; D 0 leads only back to C 3.
  static const int border[] = {C_(7), C_(9), C_(10), C_(11)};
  return anyCleared(border, 4);
}
