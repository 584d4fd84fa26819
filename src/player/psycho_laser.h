// PSYCHO LASER: curling beams at air targets.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

enum { PSYCHO_TRAIL_POINTS = 15 };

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
  float heading[PSYCHO_TRAIL_POINTS];
  float aim;
  int32_t state;  // 0 free, 1 flying, 3 ending
  int32_t targetKind;  // 0 none
  int32_t targetIndex;
  uint32_t launchTime;
  uint32_t lastShiftTime;
};

extern PsychoBeam psychoBeams[PSYCHO_BEAM_COUNT];

void choosePsychoLaserTargets();
// Every target record calls this each frame, free or not, with its own state word and hit points.
void updatePsychoLaserForTarget(int targetIndex, int targetKind, int targetState, float x, float y, int* hp);
