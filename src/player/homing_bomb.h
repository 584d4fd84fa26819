// The homing bomb that replaces the charge bomb once its technology is owned.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "shell/coordinates.h"

enum { HOMING_BOMB_COUNT = 8 };

enum {
  LOCK_TARGET_SHIREITOU,
  LOCK_TARGET_KOUZYOU,
  LOCK_TARGET_KUUKOU,
  LOCK_TARGET_MINATO,
  LOCK_TARGET_SOUKO,
  LOCK_TARGET_ISEKI,
  LOCK_TARGET_GOHREATH,
  LOCK_TARGET_SAKANA,
  LOCK_TARGET_MUSHI,
  LOCK_TARGET_KURAGE,
  LOCK_TARGET_SAME,
  LOCK_TARGET_SYACHI,
  LOCK_TARGET_KAZIKI,
  LOCK_TARGET_KUZIRA,
  LOCK_TARGET_HONKYOCHI,
};

// homingBombs.state values.
enum {
  HOMING_FREE = 0,
  HOMING_FALLING = 1,      // unguided, drawn for 90 frames
  HOMING_GUIDED = 2,       // curving in, drawn for 80 frames
  HOMING_FALL_WINDOW = 3,  // unguided damage window
  HOMING_DIVE_WINDOW = 4,  // guided damage window
  HOMING_MISSED = 5,
};

enum { TWIN_HOMING_DELAY_FRAMES = 12 };

struct HomingBombs {
  float x[HOMING_BOMB_COUNT];
  float y[HOMING_BOMB_COUNT];
  float aim[HOMING_BOMB_COUNT];      // degrees, from the target to the bomb
  float heading[HOMING_BOMB_COUNT];  // degrees, 0 along +x, 90 along +y
  float turnRate[HOMING_BOMB_COUNT];
  float speed[HOMING_BOMB_COUNT];
  int32_t state[HOMING_BOMB_COUNT];  // 0 free, 1 falling, 2 guided, 3 and 4 damage windows, 5 missed
  int32_t frame[HOMING_BOMB_COUNT];
  int32_t targetIndex[HOMING_BOMB_COUNT];
  int32_t targetKind[HOMING_BOMB_COUNT];
};

struct HomingLock {
  int32_t targetIndex;  // -1 when none
  int32_t targetKind;   // -1 when none
  int32_t locked;
  PointF marker;
  SDL_Rect squares[3];  // ahead, one step counter-clockwise, one step clockwise
};

extern HomingBombs homingBombs;
extern HomingLock homingLock;
extern int32_t homingSideFlag;
extern int32_t twinHomingMode;  // 0 none, 2 an unguided second bomb due, 3 a guided one
extern int32_t twinHomingDelay;
extern int32_t lockMarkerCounter;

void updateLockZone();
void drawLockMarker();
// Mode 0 the locked marker, any other the searching one.
void drawLockMarkerSprite(int mode, float x, float y);
// Called every frame by each lockable target with its own box, lock kind, index, the point
// where the marker goes and its hit points.
void tryLockHomingBomb(SDL_Rect* targetBox, int targetKind, int targetIndex, float x, float y, int hp);
// 1 when the bomb's 12 x 12 box at (x + 6, y + 6) overlaps the target's; callers test the
// damage-window states themselves.
int testHomingBombHit(SDL_Rect* targetBox, int bomb);
void damageByHomingBomb(int* hp, int bomb);
// The bearing from the bomb's target to (x, y); a target that cannot be read leaves *aim.
void aimHomingBomb(int bomb, float* aim, float y, float x);
void setHomingBombStartHeading(int bomb, float* heading);
void launchHomingBomb();
void updateHomingBombs();
