// The KODAIZIN allies that fly in formation around the craft.
#pragma once
#include <SDL.h>

#include <cstdint>

enum { KODAIZIN_ALLY_COUNT = 4 };

struct KodaizinAlly {
  float x;
  float y;
  int32_t state;  // 0 waiting, 1 flying to its corner, 10 in formation, 50 destroyed
  int32_t hp;
  int32_t maxHp;
  int32_t explosionCount;
  int32_t patrolPhase;
  int32_t burstDir;
  uint32_t smokeTime;
  uint32_t burstTime;
};

extern KodaizinAlly kodaizinAllies[KODAIZIN_ALLY_COUNT];

void updateKodaizinAllies();
int32_t hitKodaizinAlly(SDL_Rect* box, int mode, float fraction, int add, int* counter);
