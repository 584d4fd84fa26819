/*
 * Keeps the running count of the help given to the scripted pilots, raises the craft's energy to a
 * floor, and prints the counts as text.
 */
#include "pilots/pilot_helps.h"

#include <cstdio>

#include "player/player_state.h"

PilotHelps pilotHelps = {};

void resetPilotHelps() { pilotHelps = {}; }

void giveEnergyUpTo(float floor) {
  if (playerEnergy >= floor) return;
  pilotHelps.energyGiven += floor - playerEnergy;
  playerEnergy = floor;
}

std::string describePilotHelps() {
  char text[96];
  std::snprintf(text, sizeof text, "energy given %.3f shots carried %d bombs carried %d", pilotHelps.energyGiven,
                pilotHelps.shotsCarried, pilotHelps.bombsCarried);
  return text;
}
