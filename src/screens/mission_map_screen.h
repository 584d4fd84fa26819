// The campaign map: the mission nodes of the four areas.
#pragma once

void runMissionMapScreen();
