#include "field/weather.h"

#include "screens/campaign_state.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"

int32_t weatherCode;
const char* weatherName;

const char* weatherNameOfRoll(int32_t code) {
  if (code <= 2) return "KOSAME";
  if (code <= 4) return "ARASHI";
  if (code <= 6) return "KUMORI";
  if (code == 7) return "OHYUKI";
  if (code <= 12) return "KAISEI";
  if (code == 13) return "APPARE";
  return "HARE";
}

void rollWeather() {
  weatherCode = gameRand() % WEATHER_ROLL_RANGE;
  weatherName = weatherNameOfRoll(weatherCode);
}

int32_t missionMusicTrack(uint8_t area, uint8_t number) {
  // Compared as a signed byte: the first mission's 255 is -1.
  int32_t n = int8_t(number);
  if (n == 0) return area == 'C' ? 10 : 15;
  switch (area) {
    case 'A':
      if (n == 7 || n == 10) return 11;
      if (n == 2 || n == 4 || n == 6 || n == 9) return 19;
      return 1;
    case 'B':
      if (n == 9 || n == 10) return 12;
      if (n == 3 || n == 5 || n == 6 || n == 8) return 20;
      return 2;
    case 'C':
      if (n == 7 || n == 10) return 13;
      if (n == 4 || n == 6 || n == 9) return 21;
      return 3;
    case 'D':
      if (n == 4) return 22;
      if (n == 5) return 4;
      return 17;
    default:
      return -1;
  }
}

void startMissionMusicAndWeather() {
  rollWeather();
  int32_t track = missionMusicTrack(areaLetter, missionNumber);
  if (track >= 0) playMusic(track, -1);

  int32_t n = missionNumber;
  switch (areaLetter) {
    case 'A':
      if (n == 11) weatherCode = 14, weatherName = "HARE";
      break;
    case 'B':
      if (n == 11) weatherCode = 8, weatherName = "KAISEI";
      break;
    case 'C':
      if (n == 0) weatherCode = WEATHER_RAIN, weatherName = "RAIN";
      else if (n == 5 || n == 8 || n == 11) weatherCode = 8, weatherName = "KAISEI";
      break;
    case 'D':
      if (n == 4) weatherCode = 14, weatherName = "HARE";
      else if (n == 1 || n == 2 || n == 3 || n == 5) weatherCode = 8, weatherName = "KAISEI";
      break;
    default:
      break;
  }
}
