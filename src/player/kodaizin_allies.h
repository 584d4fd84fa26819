// The KODAIZIN allies: in the last boss's fight, with the craft below half its energy, every
// KODAIZIN freed in the run flies out to a corner of a square around the craft; then they circle
// it and take the enemy fire and rams that touch them.
#pragma once
#include <SDL.h>

#include <cstdint>

enum { KODAIZIN_ALLY_COUNT = 4 };

enum { ALLY_WAITING = 0, ALLY_FLYING_OUT = 1, ALLY_IN_FORMATION = 10, ALLY_DESTROYED = 50 };

struct KodaizinAlly {
  float x;
  float y;
  int32_t state;  // 0 waiting, 1 flying to its corner, 10 in formation, 50 destroyed
  int32_t hp;
  int32_t maxHp;
  int32_t explosionCount;
  int32_t patrolPhase;  // 0 right along the top, 1 down the right, 2 left along the bottom, 3 up the left
  int32_t burstDir;     // 0..7, where the next debris burst goes
  uint32_t smokeTime;
  uint32_t burstTime;
};

extern KodaizinAlly kodaizinAllies[KODAIZIN_ALLY_COUNT];
// Shared by every ally: the sprite frame (0..32) and the shield frame (0..14).
extern int32_t kodaizinAllySpriteFrame;
extern int32_t kodaizinAllyShieldFrame;

void updateKodaizinAllies();
// The damage smoke and debris of one wounded ally.
void smokeKodaizinAlly(uint32_t* smokeTime, uint32_t* burstTime, float x, float y, int32_t* burstDir);
// The first ally in formation that the box overlaps takes the hit and returns 1; then mode 0
// counts *counter down, 1 sets it to 0, 2 also takes the record off fighterCount. 0 and no
// change when no ally is hit or the last boss is not in its fight.
int32_t hitKodaizinAlly(SDL_Rect* box, int mode, float fraction, int add, int* counter);
