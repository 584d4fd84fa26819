#include "player/pickups.h"

PickupRecord pickups[PICKUP_COUNT] = {};

void updatePickups() {}
void spawnBuhin(float, float) {}
void spawnHakase(float, float) {}
void spawnBuhinB(float, float) {}
void spawnUtyuuzin(float, float) {}
