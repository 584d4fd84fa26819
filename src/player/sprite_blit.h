// One cell of a sheet onto the screen at a truncated position. An empty sheet draws nothing.
#pragma once
#include <SDL.h>

#include "shell/coordinates.h"
#include "shell/main_loop.h"
#include "shell/sheet_blit.h"

inline void blitCell(SDL_Surface* sheet, int sourceX, int sourceY, int width, int height, float x, float y) {
  if (sheet == nullptr || screenSurface == nullptr) return;
  SDL_Rect source = {int16_t(sourceX), int16_t(sourceY), uint16_t(width), uint16_t(height)};
  SDL_Rect destination = {toCoordinate16(x), toCoordinate16(y), uint16_t(width), uint16_t(height)};
  blitSheet(sheet, &source, screenSurface, &destination);
}
