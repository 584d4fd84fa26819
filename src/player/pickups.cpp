#include "player/pickups.h"

#include "shell/placeholder_trace.h"

PickupRecord pickups[PICKUP_COUNT] = {};

void updatePickups() {}
void spawnBuhin(float, float) {}
void spawnHakase(float, float) {}
void spawnBuhinB(float, float) {}
void spawnUtyuuzin(float, float) {}
int32_t rollSlotUnlock() {
  tracePlaceholder("rollSlotUnlock");
  return 1;
}
void rollKyoukaUpgrade(int32_t*) { tracePlaceholder("rollKyoukaUpgrade"); }
void addEnergyBonus() { tracePlaceholder("addEnergyBonus"); }
void drawPickupSprite(int32_t, uint16_t, float, float) { tracePlaceholder("drawPickupSprite"); }
