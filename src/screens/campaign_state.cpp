#include "screens/campaign_state.h"

uint8_t areaLetter = 'A';
uint8_t missionNumber = FIRST_MISSION_NUMBER;
int32_t missionStatus[MISSION_STATUS_COUNT] = {};
uint8_t missionPhase = MISSION_PHASE_PLAYING;
int32_t missionType = MISSION_TYPE_BAKUGEKI;
int32_t remainingPoints = 0;
int32_t kodaizinIsekiIndex = 0;
int32_t screenPhase = 'A';
MissionClock missionClock = {};
RunTotals runTotals = {};
uint32_t missionEndTime = 0;
int32_t missionPhaseChanged = 0;
int32_t mapCursorRow = 0;
int32_t mapCursorColumn = 0;

static int anyCleared(const int* entries, int count) {
  for (int i = 0; i < count; ++i)
    if (missionStatus[entries[i]] == MISSION_CLEARED) return 1;
  return 0;
}

int isAreaBReached() {
  static const int border[] = {3, 8, 9, 10, 11};  // A3, A8, A9, A10, A11
  return anyCleared(border, 5);
}

int isAreaCReached() {
  static const int border[] = {12 + 7, 12 + 8, 12 + 11};  // B7, B8, B11
  return anyCleared(border, 3);
}

int isAreaDReached() {
  static const int border[] = {24 + 7, 24 + 9, 24 + 10, 24 + 11};  // C7, C9, C10, C11
  return anyCleared(border, 4);
}
