// PSYCHO LASER: curling beams at air targets.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

enum { PSYCHO_TRAIL_POINTS = 15, PSYCHO_REARM_MS = 1500 };

// What a beam hunts: the kind and the record's index in its pool (0 for the single bosses).
enum {
  PSYCHO_TARGET_NONE = 0,
  PSYCHO_TARGET_DANGO = 1,
  PSYCHO_TARGET_HOSHI = 2,
  PSYCHO_TARGET_ZAKO = 3,
  PSYCHO_TARGET_HAYABUSA = 4,
  PSYCHO_TARGET_MANZI = 5,
  PSYCHO_TARGET_MUKADE = 6,
  PSYCHO_TARGET_ZYAMA = 7,
  PSYCHO_TARGET_SU = 8,
  PSYCHO_TARGET_IKA = 9,
  PSYCHO_TARGET_MIDORI_IKA = 10,
  PSYCHO_TARGET_YAKKAI = 11,
  PSYCHO_TARGET_HEBI = 12,
  PSYCHO_TARGET_SHIRO_SU = 13,
  PSYCHO_TARGET_ZYAMA_SHIRO = 14,
  PSYCHO_TARGET_SHIRO_YAKKAI = 15,
  PSYCHO_TARGET_KURO_HEBI = 16,
};

struct PsychoBeam {
  float x[PSYCHO_TRAIL_POINTS];  // point 0 is the head
  float y[PSYCHO_TRAIL_POINTS];
  float heading[PSYCHO_TRAIL_POINTS];  // each point keeps the heading it had
  float aim;                           // degrees, from the target to the head
  int32_t state;                       // 0 free, 1 flying, 3 ending
  int32_t targetKind;                  // 0 none
  int32_t targetIndex;
  uint32_t launchTime;
  uint32_t lastShiftTime;
};

extern PsychoBeam psychoBeams[PSYCHO_BEAM_COUNT];

void choosePsychoLaserTargets();
// 1 when the beam started; 0 when the target lies outside the launch window.
int launchPsychoLaser(int targetIndex, int beam, int targetKind, float x, float y);
int isPsychoTargetTaken(int targetIndex, int beam, int targetKind);
// Called by every record of the target kinds every frame, free records included, with their
// own kind, index, state word, position and hit points.
void updatePsychoLaserForTarget(int targetIndex, int targetKind, int targetState, float x, float y, int* hp);
int damageByPsychoLaser(int* hp, int damage, int beam);
// Mode 0 one trail segment, mode 1 the target mark.
void drawPsychoLaserSegment(int mode, int segment, float x, float y, float angleDeg);
