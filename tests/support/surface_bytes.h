// Surfaces compared byte for byte, and filled with noise from a small generator of their own.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

// A small deterministic generator, apart from the game's own.
struct Noise {
  uint32_t state;
  uint32_t next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int in(int low, int high) { return low + int(next() % uint32_t(high - low + 1)); }
};

// The surface's pixel bytes, row by row, without the pitch's padding.
std::vector<uint8_t> surfaceBytes(SDL_Surface* s);
void fillWithNoise(SDL_Surface* s, uint32_t seed);
// The first byte where the two differ (0 when their sizes do), -1 when none does.
int firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
