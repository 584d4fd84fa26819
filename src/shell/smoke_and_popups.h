// Two small effect pools: grey smoke puffs that wander with the flying layer, and the
// "ENERGY +x" signs that rise from a kill while rewardEnergy grants its energy.
#pragma once
#include <cstdint>

enum { SMOKE_PUFF_POOL_SIZE = 64, ENERGY_POPUP_POOL_SIZE = 64 };

struct SmokePuff {
  float x;
  float y;
  uint32_t active;  // 0 free, 1 running
  uint32_t frame;   // 0..120
};

struct EnergyPopup {
  float x;
  float y;
  float amount;
  uint32_t active;  // 0 free, 1 running
  uint32_t timer;   // 0..90
};

extern SmokePuff smokePuffPool[SMOKE_PUFF_POOL_SIZE];
extern EnergyPopup energyPopupPool[ENERGY_POPUP_POOL_SIZE];

// Mode 0 starts a puff at (x, y), mode 1 updates and draws them all; other modes do nothing.
void runSmokePuffs(int mode, float x, float y);
// Mode 0 adds the amount to the craft's energy (uncapped) and floats its sign from (x, y);
// mode 1 updates and draws the signs; other modes do nothing.
void rewardEnergy(int mode, float amount, float x, float y);
