/*
 * Defines the shared counters, delays and home base record as zero, and gives the resets, wipes
 * and spawner empty bodies.
 */
#include "screens/pending_state.h"

void resetNewGame() {}
void prepareNextMission() {}

int32_t destroyedCount = 0;
int32_t missionGohreathDestroyed = 0;
uint32_t facilityProductionDelayMs = 0;
uint32_t carrierProductionDelayMs = 0;
HonkyochiRecord honkyochi = {};

void destroyAllEnemies() {}
void destroyAllOtori() {}
void destroyAllMushi() {}
void clearSeaEnemies() {}
void spawnAmbientOtori() {}
