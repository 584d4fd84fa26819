// What the scripted pilots are given beyond their keys. Every help is counted where it acts, so
// that a leg's report says how much of its play was helped; the game itself books every hit and
// every kill as it would for a player.
#pragma once
#include <cstdint>
#include <string>

struct PilotHelps {
  double energyGiven;    // put back into the craft above what the game left it
  int32_t shotsCarried;  // a shot in flight put onto a target, counted for every pass it is carried
  int32_t bombsCarried;  // a bomb in flight put onto a target, likewise
};
extern PilotHelps pilotHelps;

// A leg's count starts afresh.
void resetPilotHelps();

// The help of energy: the craft's energy raised to the floor when it is below.
void giveEnergyUpTo(float floor);

// The counts as a leg's report prints them.
std::string describePilotHelps();
