// The campaign map ("MISSION SELECT"): books the finished mission, reveals the node grid, and
// lets an open mission be chosen for the setup screen.
#pragma once
#include <cstdint>

enum { MAP_REVEAL_MS = 1750, MAP_NODE_X0 = 72, MAP_NODE_DX = 48, MAP_NODE_Y0 = 48, MAP_NODE_DY = 36 };

extern uint32_t mapRevealStartTime;

void runMissionMapScreen();
// The sea base's pay for a finished mission with this many destroyed.
float seaBaseBonusFor(int32_t destroyed);
