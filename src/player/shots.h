// The gun on button 1: main shots along the heading, rear shots with OSHIRI SHOT, and the
// damage hooks that air targets call when a shot overlaps them.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

struct ShotSlot {
  float x;  // top left of the 24 x 24 cell
  float y;
  int32_t active;
  int32_t velocitySet;  // 0 until the first move computes the velocity
  int32_t spread;       // TEBURE SHOT's sideways offset, pixels per frame
};

extern ShotSlot shots[SHOT_SLOT_COUNT];
extern int32_t shotColumn[SHOT_SLOT_COUNT];
extern float shotDx[SHOT_SLOT_COUNT];
extern float shotDy[SHOT_SLOT_COUNT];
extern ShotSlot rearShots[REAR_SHOT_SLOT_COUNT];
extern int32_t rearShotColumn[REAR_SHOT_SLOT_COUNT];
extern float rearShotDx[REAR_SHOT_SLOT_COUNT];
extern float rearShotDy[REAR_SHOT_SLOT_COUNT];

// Button 1 on either device.
bool fireButtonHeld();
// Fire, bombs, shots and boost: the craft's weapon step of the frame.
void updateFireAndBoost();
void fireShotVolley();
void computeShotVelocity(int* column, float* dx, float* dy, int* velocitySet, int spread);
void updateShots();
void damageByShot(int* hp, int shotIndex);
void damageByShotHeavy(int* hp, int shotIndex);
void damageByRearShot(int* hp, int rearShotIndex);
void damageByRearShotAlt(int* hp, int rearShotIndex);
void drawShotSprite(int column, float x, float y);
void drawRearShotSprite(int column, float x, float y);
