/*
 * Chooses a mission's weather and music. At a launch the weather is rolled first, then the track
 * is started, and last some missions replace the roll with a fixed code. Both ways go through
 * setWeather, which writes weatherCode and weatherName together.
 */
#include "field/weather.h"

#include "screens/campaign_state.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"

int32_t weatherCode;
const char* weatherName;

// Works because the codes ascend, each test being the next name's first code: 4 fails the test
// against 3, passes the one against 5 and gives "ARASHI".
const char* weatherNameOfRoll(int32_t code) {
  if (code < WEATHER_ARASHI) return "KOSAME";
  if (code < WEATHER_KUMORI) return "ARASHI";
  if (code < WEATHER_OHYUKI) return "KUMORI";
  if (code < WEATHER_KAISEI) return "OHYUKI";
  if (code < WEATHER_APPARE) return "KAISEI";
  if (code < WEATHER_HARE) return "APPARE";
  return "HARE";
}

const char* weatherNameOf(int32_t code) {
  if (code >= WEATHER_KOSAME && code < WEATHER_ROLL_RANGE) return weatherNameOfRoll(code);
  switch (code) {
    case WEATHER_BOSS_STORM: return "ARASHI";
    case WEATHER_KOSAME_EVENT: return "KOSAME";
    case WEATHER_RAIN: return "RAIN";
    default: return nullptr;
  }
}

void setWeather(int32_t code) {
  weatherCode = code;
  // The names are string literals, so the stored pointer stays valid and nothing has to free it.
  if (const char* name = weatherNameOf(code)) weatherName = name;
}

void rollWeather() { setWeather(gameRand() % WEATHER_ROLL_RANGE); }

int32_t missionMusicTrack(uint8_t area, uint8_t number) {
  // Compared as a signed byte: the first mission's 255 is -1.
  int32_t n = int8_t(number);
  // Decided before the area is looked at, so number 0 gets a track even for an area the switch
  // does not know.
  if (n == 0) return area == 'C' ? MUSIC_BOSS_A : MUSIC_ISEKI;
  switch (area) {
    case 'A':
      if (n == 7 || n == 10) return MUSIC_KUUSEN_A;
      if (n == 2 || n == 4 || n == 6 || n == 9) return MUSIC_SENKAN_A;
      return MUSIC_AREA_A;
    case 'B':
      if (n == 9 || n == 10) return MUSIC_KUUSEN_B;
      if (n == 3 || n == 5 || n == 6 || n == 8) return MUSIC_SENKAN_B;
      return MUSIC_AREA_B;
    case 'C':
      if (n == 7 || n == 10) return MUSIC_KUUSEN_C;
      if (n == 4 || n == 6 || n == 9) return MUSIC_SENKAN_C;
      return MUSIC_AREA_C;
    case 'D':
      if (n == 4) return MUSIC_SENKAN_E;
      if (n == 5) return MUSIC_AREA_D;
      return MUSIC_AREA_E;
    default: return -1;
  }
}

void startMissionMusicAndWeather() {
  // Rolled even when a fixed weather follows, so a launch takes one number here whatever the
  // mission. In area C, mission 5, a rolled 2 is replaced by 8, KAISEI.
  rollWeather();
  int32_t track = missionMusicTrack(areaLetter, missionNumber);
  if (track >= 0) playMusic(track, -1);

  int32_t n = missionNumber;
  switch (areaLetter) {
    case 'A':
      if (n == 11) setWeather(WEATHER_HARE);
      break;
    case 'B':
      if (n == 11) setWeather(WEATHER_KAISEI);
      break;
    case 'C':
      if (n == 0) setWeather(WEATHER_RAIN);
      else if (n == 5 || n == 8 || n == 11) setWeather(WEATHER_KAISEI);
      break;
    case 'D':
      if (n == 4) setWeather(WEATHER_HARE);
      else if (n == 1 || n == 2 || n == 3 || n == 5) setWeather(WEATHER_KAISEI);
      break;
    default: break;
  }
}
