/*
 * Folds coordinate differences into one wrap period of the field.
 */
#include "support/field_offsets.h"

#include <cmath>

#include "field/terrain_map.h"

float wrappedOffset(float d, float period) {
  d = std::fmod(d, period);
  // With period 2400, 1300 becomes -1100 and -1200 becomes 1200.
  if (d > period / 2) d -= period;
  if (d <= -period / 2) d += period;
  return d;
}

float dropOffsetX(float x) { return wrappedOffset(x - BOMB_DROP_X, float(mapWidth * 24 + 1200)); }

float dropOffsetY(float y) { return wrappedOffset(y - BOMB_DROP_Y, float(mapHeight * 24 + 750)); }
