// The way a scripted run goes through the campaign: the route of missions, the cursor walked
// to a node on the campaign map, the setup screen's launch, and a hash of the screen.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "harness/harness.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "screens/mission_map_screen.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "support/passes.h"
#include "support/screen_pictures.h"  // screenHash

struct RouteStop {
  uint8_t area;
  uint8_t number;
};

// From the first mission through every area and kind of mission to AREA X: each stop opens
// the next. A8 opens the way into area B, B8 (the battleships, then the dogfight) into C,
// C7 (the first KOSAME mission) into D; D4 opens the SUZAKU ISEKI, whose clear opens AREA X.
// clang-format off
constexpr RouteStop campaignRoute[] = {
    {'A', FIRST_MISSION_NUMBER}, {'A', 4}, {'A', 8}, {'B', 4}, {'B', 8}, {'C', 1},           {'C', 8},
    {'C', 7},                    {'D', 1}, {'D', 2}, {'D', 4}, {'C', 0}, {'D', AREA_X_NUMBER},
};
// clang-format on
constexpr int CAMPAIGN_ROUTE_LENGTH = int(sizeof campaignRoute / sizeof campaignRoute[0]);

// On the campaign map, once it takes keys: the cursor walked to the mission's node the short
// way round the grid, then confirmed; on its setup screen the cursor is brought to the launch row
// and confirmed. True once the mission is running.
bool chooseAndLaunch(uint8_t area, uint8_t number);

// For trying one stop of the route alone: a new run from the real start-up, with the stops
// before it cleared and their neighbours opened as their clears would, on the campaign map.
// The whole run never uses this; it plays every stop before.
void openRouteTo(int stop);
