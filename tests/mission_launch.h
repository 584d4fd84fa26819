// A mission of a new run launched as the setup screen launches it, its quota kept open so that
// the mission goes on, in the given weather.
#pragma once
#include <cstdint>

#include "field/weather.h"
#include "screens/campaign_state.h"
#include "shell/resets.h"

inline void launchNewRunMission(uint8_t area, uint8_t number, int32_t weather) {
  resetNewGame();
  areaLetter = area;
  missionNumber = number;
  missionType = 0;
  prepareNextMission();
  remainingPoints = 1000;  // a mission still running
  weatherCode = weather;
}
