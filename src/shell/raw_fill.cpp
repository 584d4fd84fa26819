/*
 * Stores raw pixel values straight into a surface's memory. A fill first settles its area, either
 * the whole clip rectangle or its overlap with the caller's rectangle, then locks the surface if
 * it must, writes row by row and unlocks. The single-pixel functions share its address calculation
 * but neither lock nor check bounds, so that is left to their callers.
 */
#include "shell/raw_fill.h"

namespace {

// SDL's rectangle intersection: an empty input gives w and h 0 and no position (false);
// otherwise the overlap's position, and a width or height of 0 where there is none (true).
bool intersect(const SDL_Rect& a, const SDL_Rect& b, int& x, int& y, int& w, int& h) {
  if (a.w == 0 || a.h == 0 || b.w == 0 || b.h == 0) {
    w = h = 0;
    return false;
  }
  // Edges are ints and the high one is exclusive, so a negative start works: x -5 and width 10
  // against a clip from 0 to 640 give low 0, high 5 and width 5.
  int low = a.x, high = a.x + a.w;
  if (b.x > low) low = b.x;
  if (b.x + b.w < high) high = b.x + b.w;
  x = low;
  w = high > low ? high - low : 0;
  low = a.y;
  high = a.y + a.h;
  if (b.y > low) low = b.y;
  if (b.y + b.h < high) high = b.y + b.h;
  y = low;
  h = high > low ? high - low : 0;
  return true;
}

uint8_t* pixelAddress(const SDL_Surface* surface, int x, int y) {
  // Rows lie pitch bytes apart, which may be more than the pixels take. A negative x or y would
  // wrap in size_t.
  return static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch +
         size_t(x) * surface->format->BytesPerPixel;
}

}  // namespace

uint32_t readRawPixel(const SDL_Surface* surface, int x, int y) {
  const uint8_t* p = pixelAddress(surface, x, y);
  switch (surface->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *reinterpret_cast<const uint16_t*>(p);
    case 3:
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
      return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
#else
      return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
#endif
    default: return *reinterpret_cast<const uint32_t*>(p);
  }
}

void writeRawPixel(SDL_Surface* surface, int x, int y, uint32_t pixel) {
  uint8_t* p = pixelAddress(surface, x, y);
  switch (surface->format->BytesPerPixel) {
    case 1: *p = uint8_t(pixel); break;
    case 2: *reinterpret_cast<uint16_t*>(p) = uint16_t(pixel); break;
    case 3:
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
      p[0] = uint8_t(pixel >> 16);
      p[1] = uint8_t(pixel >> 8);
      p[2] = uint8_t(pixel);
#else
      // Low byte first: 0x123456 is stored as 56 34 12, the order readRawPixel reassembles.
      p[0] = uint8_t(pixel);
      p[1] = uint8_t(pixel >> 8);
      p[2] = uint8_t(pixel >> 16);
#endif
      break;
    default: *reinterpret_cast<uint32_t*>(p) = pixel; break;
  }
}

void fillRawRect(SDL_Surface* target, SDL_Rect* rect, uint32_t colour) {
  if (target == nullptr) return;
  int x, y, w, h;
  if (rect == nullptr) {
    const SDL_Rect& c = target->clip_rect;
    x = c.x, y = c.y, w = c.w, h = c.h;
  } else {
    // Written back as SDL writes the clipped rectangle into the caller's.
    if (intersect(*rect, target->clip_rect, x, y, w, h)) {
      rect->x = Sint16(x);
      rect->y = Sint16(y);
    }
    rect->w = Uint16(w);
    rect->h = Uint16(h);
  }
  // Must precede any use of x and y, which an empty input leaves unset.
  if (w <= 0 || h <= 0) return;
  const bool lock = SDL_MUSTLOCK(target);
  // When the lock fails nothing is drawn, yet the caller's rectangle has already been clipped.
  if (lock && SDL_LockSurface(target) != 0) return;
  const int bytes = target->format->BytesPerPixel;
  if (bytes == 4) {
    for (int row = 0; row < h; ++row) {
      uint32_t* p = reinterpret_cast<uint32_t*>(pixelAddress(target, x, y + row));
      for (int i = 0; i < w; ++i) p[i] = colour;
    }
  } else {
    for (int row = 0; row < h; ++row)
      for (int i = 0; i < w; ++i) writeRawPixel(target, x + i, y + row, colour);
  }
  if (lock) SDL_UnlockSurface(target);
}
