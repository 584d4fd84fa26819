// The one copy that every field blitter makes: a cell of a sheet to the screen, the float
// position truncated toward zero to 16-bit coordinates. A missing sheet draws nothing.
#pragma once
#include <SDL.h>

#include "shell/coordinates.h"
#include "shell/main_loop.h"
#include "shell/sheet_blit.h"

inline void blitCell(SDL_Surface* sheet, SDL_Rect& source, SDL_Rect& destination, int sourceX, int sourceY, int width,
                     int height, float x, float y) {
  if (sheet == nullptr || screenSurface == nullptr) return;
  source.x = Sint16(sourceX);
  source.y = Sint16(sourceY);
  source.w = Uint16(width);
  source.h = Uint16(height);
  destination.x = toCoordinate16(x);
  destination.y = toCoordinate16(y);
  destination.w = 0;
  destination.h = 0;
  blitSheet(sheet, &source, screenSurface, &destination);
}

// A whole image with its top left at (x, y).
inline void blitWhole(SDL_Surface* sheet, SDL_Rect& destination, float x, float y) {
  if (sheet == nullptr || screenSurface == nullptr) return;
  destination.x = toCoordinate16(x);
  destination.y = toCoordinate16(y);
  destination.w = 0;
  destination.h = 0;
  blitSheet(sheet, nullptr, screenSurface, &destination);
}
