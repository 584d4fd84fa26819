// Filled rectangles and single pixels written straight into a surface, with the result of
// SDL_FillRect to the bit: the rectangle is clipped to the surface's clip rectangle (and, as
// SDL does, written back clipped) and the raw colour value is stored unchanged in the
// surface's pixel size (in a 16-bit mode only its low 16 bits). The particles, specks and
// streaks fill thousands of tiny rectangles a frame; this spares them SDL's per-call cost.
#pragma once
#include <SDL.h>

#include <cstdint>

// SDL_FillRect's contract; a NULL rectangle fills the whole clip rectangle.
void fillRawRect(SDL_Surface* target, SDL_Rect* rect, uint32_t colour);

// One raw pixel of a surface of 1 to 4 bytes a pixel; the surface is already locked if it must be.
uint32_t readRawPixel(const SDL_Surface* surface, int x, int y);
void writeRawPixel(SDL_Surface* surface, int x, int y, uint32_t pixel);
