// Seeds the game's generator so that its next draws fall where a test needs them.
#pragma once
#include <vector>

#include "shell/platform/platform.h"

// The next draw's remainder by modulus (a mask & 7 is the remainder by 8).
struct Draw {
  int modulus;
  int value;
};

// Finds the first seed whose next draws meet every condition in order and seeds with it.
// False when no seed below the search bound does.
inline bool seedDraws(const std::vector<Draw>& draws) {
  for (unsigned seed = 1; seed < 20000000u; ++seed) {
    gameSrand(seed);
    bool met = true;
    for (const Draw& d : draws) {
      if (gameRand() % d.modulus != d.value) {
        met = false;
        break;
      }
    }
    if (met) {
      gameSrand(seed);
      return true;
    }
  }
  return false;
}
