// The charge bomb: charged on button 1, dropped on release, bursting on the ground.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"


struct BombSlot {
  float x;
  float y;
  int32_t state;  // 0 free, 1 falling, 2 burst, 3 expired without a hit
  int32_t age;
};

extern BombSlot bombs[BOMB_SLOT_COUNT];
extern int32_t twinBombPending;
extern int32_t twinBombDelay;

// The charge step of the fire button: ready after 750 ms held, released into a bomb.
void updateBombCharge();
void launchBomb();
void updateBombs();
void explodeExpiredBombs();
void damageByBomb(int* hp, int bombIndex);
void drawBombSprite(int age, float x, float y);
void drawLovelyBombSprite(int age, float x, float y);
