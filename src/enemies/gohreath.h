// The GOHREATH, sleeping targets that wake when first hit and fall at once, and the HONKYOCHI
// that rises when the last boss falls and goes down to one bomb.
#pragma once
#include <cstdint>

enum { GOHREATH_FULL_HP = 65 };
enum { GOHREATH_CHIP_SLEEPING = 513, GOHREATH_CHIP_AWAKE = 490, GOHREATH_CHIP_DESTROYED = 512 };
enum : int32_t {
  HONKYOCHI_NONE = 0,
  HONKYOCHI_REQUESTED = 1,
  HONKYOCHI_STANDING = 10,
  HONKYOCHI_HIT = 20,
  HONKYOCHI_GONE = 21,
};
// Its fixed cell in layer C, and the chips it shows standing and after its fall.
enum { HONKYOCHI_COLUMN = 124, HONKYOCHI_ROW = 79, HONKYOCHI_CHIP = 491, HONKYOCHI_FALLEN_CHIP = 461 };
// The lock names the single record with an index past the tables.
enum { HONKYOCHI_LOCK_INDEX = 16 };

void updateGohreath();
void updateHonkyochi();
