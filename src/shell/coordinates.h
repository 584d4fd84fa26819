// Float positions become 16-bit blit, fill and hit coordinates by truncation toward zero,
// keeping only the low 16 bits.
#pragma once
#include <cmath>
#include <cstdint>

// A NaN, an infinity or a value past the 64-bit range (whose low 16 bits are zero anyway)
// gives 0 instead of an undefined conversion.
inline int16_t toCoordinate16(float value) {
  if (!(std::fabs(value) < 9.2e18f)) return 0;
  return int16_t(uint16_t(uint64_t(int64_t(value))));
}

// A position or a per-frame motion in screen pixels.
struct PointF {
  float x;
  float y;
};
