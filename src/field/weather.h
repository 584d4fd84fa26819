// The mission's weather, rolled at launch or fixed per mission, and the mission's music.
#pragma once
#include <cstdint>

enum {
  WEATHER_ROLL_RANGE = 24,
  WEATHER_APPARE = 13,
  WEATHER_BOSS_STORM = 43,
  WEATHER_KOSAME_EVENT = 45,
  WEATHER_RAIN = 47,
  WEATHER_ENDING = 48,
};

extern int32_t weatherCode;
extern const char* weatherName;  // shown after "TENKI:"

// The name the roll gives a code 0..23.
const char* weatherNameOfRoll(int32_t code);
// One draw of the generator: a code below 24 and its name.
void rollWeather();
// The track a mission starts with, or -1 for none.
int32_t missionMusicTrack(uint8_t area, uint8_t number);
// At every launch: the roll, the mission's music, then the fixed weathers.
void startMissionMusicAndWeather();
