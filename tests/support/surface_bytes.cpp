/*
 * Rows are stepped by the pitch but only width times bytes per pixel is read or written, so
 * padding never enters a comparison.
 */
#include "support/surface_bytes.h"

std::vector<uint8_t> surfaceBytes(SDL_Surface* s) {
  std::vector<uint8_t> bytes;
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    bytes.insert(bytes.end(), row, row + s->w * s->format->BytesPerPixel);
  }
  return bytes;
}

// The same seed and row size give the same bytes, as the generator starts anew on each call.
void fillWithNoise(SDL_Surface* s, uint32_t seed) {
  Noise n{seed};
  for (int y = 0; y < s->h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w * s->format->BytesPerPixel; ++x) row[x] = uint8_t(n.next());
  }
}

int firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return int(i);
  return -1;
}
