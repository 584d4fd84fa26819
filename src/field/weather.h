// The mission's weather, rolled at launch or fixed per mission, and the mission's music.
#pragma once
#include <cstdint>

// The roll's codes: each name holds from its first code up to the next name's, HARE up to
// WEATHER_ROLL_RANGE.
enum {
  WEATHER_KOSAME = 0,
  WEATHER_ARASHI = 3,
  WEATHER_KUMORI = 5,
  WEATHER_OHYUKI = 7,
  WEATHER_KAISEI = 8,
  WEATHER_APPARE = 13,
  WEATHER_HARE = 14,
  WEATHER_ROLL_RANGE = 24,
};
// The codes events set.
enum {
  WEATHER_HARE_AFTER_BOSS = 15,  // a HARE of the roll's, the one a beaten boss leaves
  WEATHER_BOSS_STORM = 43,
  WEATHER_KOSAME_EVENT = 45,
  WEATHER_RAIN = 47,
  WEATHER_ENDING = 48,
};

extern int32_t weatherCode;
extern const char* weatherName;  // shown after "TENKI:"

// The name the roll gives a code 0..23.
const char* weatherNameOfRoll(int32_t code);
// The name a code shows: the roll's, or an event code's own; null for the ending field,
// which keeps whatever name was showing.
const char* weatherNameOf(int32_t code);
// Sets the code and, with it, its name (the ending field keeps the name).
void setWeather(int32_t code);
// One draw of the generator: a code below 24 and its name.
void rollWeather();
// The track a mission starts with, or -1 for none.
int32_t missionMusicTrack(uint8_t area, uint8_t number);
// At every launch: the roll, the mission's music, then the fixed weathers.
void startMissionMusicAndWeather();
