// Stand-ins for the shared motion, hit tests and enemy counters until the state code lands.
#pragma once
#include <SDL.h>

#include <cstdint>

int32_t overlapsPlayer(SDL_Rect* rect);
int32_t overlapsBomb(SDL_Rect* rect, int slot);
void wrapWorldPositionHalf(float* x, float* y);

extern int32_t fighterCount;
extern int32_t shipCount;
