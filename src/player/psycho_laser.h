// PSYCHO LASER: curling beams at air targets.
#pragma once
#include <cstdint>

#include "shell/hit_tests.h"

enum { PSYCHO_TRAIL_POINTS = 15 };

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
