// The OTORI decoys of the DUMMY class in two pools of the same logic: they drift, give energy
// when collected or shot and raise the craft's maximum when shot at full energy.
#pragma once
#include <cstdint>

enum : uint32_t {
  OTORI_EDGE_INTERVAL_MS = 2400,
  AMBIENT_OTORI_INTERVAL_MS = 50,
  AMBIENT_OTORI_BACKDATED_MS = 57000,  // an ambient OTORI has about a second of active life
};

// One stamp per edge spawner and one for the ambient swarm; 0 at program start, never reset.
extern uint32_t lastOtoriAEdgeSpawnMs;
extern uint32_t lastOtoriBEdgeSpawnMs;
extern uint32_t lastAmbientOtoriSpawnMs;

void spawnOtoriA(float x, float y);
void spawnOtoriB(float x, float y);
void spawnOtoriAFromEdge();
void spawnOtoriBFromEdge();
// Every 50 ms one short-lived OTORI into each pool, somewhere on the screen.
void spawnAmbientOtori();
void updateOtoriA();
void updateOtoriB();
