// The result screen: the run's score lines, the rank, then the cast roll under its own music.
#pragma once
#include <cstdint>

#include "screens/cast_roll.h"

enum {
  RESULT_SCORE_MUSIC_MS = 1400,
  RESULT_MENU_FROM_MS = 13150,
  RESULT_ROLL_MUSIC_MS = 33150,
  RESULT_ROLL_FROM_MS = 48150,
};

struct CastRollPoint {
  float x;
  float y;
};

extern uint8_t resultPhase;  // "A" entry pending .. "E" roll music fading out
extern uint32_t resultStartTime;
extern CastRollPoint castRollPosition;

struct ResultRank {
  float below;  // damage below this; the last row has no bound
  const char* praise;
  const char* rank;
  const char* name;
};
// The rank row that a run's total damage earns.
const ResultRank& rankForDamage(float damage);

void runResultScreen();
