/*
 * Folds the map origin at the world's edges and resets it; the other functions do nothing.
 */
#include "field/field_pending.h"

#include "field/terrain_map.h"

void placeShireitou(int32_t, int32_t, int32_t) {}
void placeKouzyou(int32_t, int32_t, int32_t) {}
void placeKuukou(int32_t, int32_t, int32_t) {}
void placeMinato(int32_t, int32_t, int32_t) {}
void placeSouko(int32_t, int32_t) {}
void placeIseki(int32_t, int32_t) {}
void placeGohreath(int32_t, int32_t) {}
void dispatchEnemies() {}
// Folds at most one axis a call, x first. With mapWidth 100, boundX is 2700: x = 901 becomes
// -2700.
void wrapMapOrigin(float* ox, float* oy) {
  float boundX = float(mapWidth * 24 + 300);
  float boundY = float(mapHeight * 24 + 187);
  if (*ox > 900.0f) {
    *ox = -boundX;
  } else if (*ox < -boundX) {
    *ox = 900.0f;
  } else if (*oy > 562.5f) {
    *oy = -boundY;
  } else if (*oy < -boundY) {
    *oy = 562.5f;
  }
}
// Starts exactly on the upper limits, which the strict comparisons don't fold.
void resetMapOrigin() {
  mapOrigin.x = 900.0f;
  mapOrigin.y = 562.5f;
}
void updateItemGetEffects() {}
void updateKosame() {}
void spawnHebiEveryMinute() {}
