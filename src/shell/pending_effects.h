// Stand-ins for the effect pools, which the effects subsystem is building now. Removed when
// the real ones land.
#pragma once
#include <cstdint>

struct SmokePuff {
  float x;
  float y;
  uint32_t active;
  uint32_t frame;
};

// Clears every active word of the effect pool, the smoke puffs and the energy pop-ups.
void resetEffectPools();
