// The charge bomb: charged on button 1, dropped on release, bursting on the ground.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

enum {
  BOMB_CHARGE_MS = 750,
  BOMB_FALL_FRAMES = 91,   // updates in the falling state
  BOMB_BURST_FRAMES = 10,  // updates in the burst, the damage window
  TWIN_BOMB_DELAY_FRAMES = 12,
};

// bombState values.
enum : uint8_t {
  BOMB_IDLE = 0,
  BOMB_CHARGING = 1,
  BOMB_READY = 2,
  BOMB_RELEASE_PLAIN = 3,
  BOMB_RELEASE_HOMING = 5,
};

// A bomb slot's states: the burst is the damage window; a burst that hit nothing ends missed,
// with a spark and the miss sound.
enum : int32_t { BOMB_SLOT_FREE = 0, BOMB_SLOT_FALLING = 1, BOMB_SLOT_BURST = 2, BOMB_SLOT_MISSED = 3 };

struct BombSlot {
  float x;
  float y;
  int32_t state;  // BOMB_SLOT_*
  int32_t age;
};

extern BombSlot bombs[BOMB_SLOT_COUNT];
extern int32_t twinBombPending;
extern int32_t twinBombDelay;
// What the pending release paid, returned if the release is called off.
extern float bombReleasePaid;

// The energy a release costs and the energy the charge needs to count as ready, by LOVELY BOMB.
float bombReleaseCost();
float bombEnergyNeed();

// A roll of rand() % 55 into the five damage bands (0, 1-5, 6-15, 16-30, 31-54), the band's
// entry of the table plus the LOVELY BOMB level's bonus (0, 3, 5).
int rollBombDamage(const int bandDamage[5]);

// The charge step of the fire button: ready after 750 ms held, released into a bomb.
void updateBombCharge();
void launchBomb();
void updateBombs();
void explodeExpiredBombs();
void damageByBomb(int* hp, int bombIndex);
// A bomb in its burst over the box; a slot outside the pool bursts over nothing.
bool bombBurstsOver(const SDL_Rect* box, int slot);
void drawBombSprite(int age, float x, float y);
void drawLovelyBombSprite(int age, float x, float y);
