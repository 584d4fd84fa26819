#include "player/pickups.h"

#include "shell/placeholder_trace.h"

PickupRecord pickups[PICKUP_COUNT] = {};

void updatePickups() {}
void spawnBuhin(float, float) {}
void spawnHakase(float, float) {}
void spawnBuhinB(float, float) {}
void spawnUtyuuzin(float, float) {}
void drawPickupSprite(int32_t, uint16_t, float, float) { tracePlaceholder("drawPickupSprite"); }
