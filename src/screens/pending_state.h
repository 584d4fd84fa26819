// Names of the shared game state and the enemy side that the campaign screens use and that
// have not landed yet. Each goes once its owner's real one is in.
#pragma once
#include <cstdint>

// resets
void resetNewGame();
void prepareNextMission();

// enemy counters and production delays
extern int32_t destroyedCount;
extern int32_t missionGohreathDestroyed;
extern uint32_t facilityProductionDelayMs;
extern uint32_t carrierProductionDelayMs;

// the enemy home base of the ending stage
struct HonkyochiRecord {
  const char* name;
  float x;
  float y;
  int32_t state;  // 0 none, 1 requested, 10 standing, 20 hit, 21 gone
};
extern HonkyochiRecord honkyochi;

// wipes and the ambient swarm
void destroyAllEnemies();
void destroyAllOtori();
void destroyAllMushi();
void clearSeaEnemies();
void spawnAmbientOtori();
