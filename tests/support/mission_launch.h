// A mission of a new run launched as the setup screen launches it, its quota kept open so that
// the mission goes on, in the given weather.
#pragma once
#include <cstdint>

#include "field/weather.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/sound_bank.h"

inline void launchNewRunMission(uint8_t area, uint8_t number, int32_t weather) {
  resetNewGame();
  areaLetter = area;
  missionNumber = number;
  prepareNextMission();
  remainingPoints = 1000;  // a mission still running
  weatherCode = weather;
}

// The moment AREA X has turned into the last-boss area with its quota used up, as the last boss's
// trigger waits for it, the mission's music playing at its normal volume.
inline void enterLastBossArea() {
  resetNewGame();
  areaLetter = 'E';
  missionNumber = AREA_X_NUMBER;
  prepareNextMission();
  missionPhase = MISSION_PHASE_LAST_BOSS;
  missionType = MISSION_TYPE_SEA_ONLY;
  remainingPoints = 0;
  weatherCode = WEATHER_HARE;
  weatherName = "HARE";
  musicVolumeNormal = musicVolume = 115;
  playMusic(14, -1);
}
