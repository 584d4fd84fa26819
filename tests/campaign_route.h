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

struct RouteStop {
  uint8_t area;
  uint8_t number;
};

// From the first mission through every area and kind of mission to AREA X: each stop opens
// the next. A8 opens the way into area B, B8 (the battleships, then the dogfight) into C,
// C7 (the first KOSAME mission) into D; D4 opens the SUZAKU ISEKI, whose clear opens AREA X.
constexpr RouteStop campaignRoute[] = {
    {'A', FIRST_MISSION_NUMBER}, {'A', 4}, {'A', 8}, {'B', 4}, {'B', 8}, {'C', 1},           {'C', 8},
    {'C', 7},                    {'D', 1}, {'D', 2}, {'D', 4}, {'C', 0}, {'D', AREA_X_NUMBER},
};
constexpr int CAMPAIGN_ROUTE_LENGTH = int(sizeof campaignRoute / sizeof campaignRoute[0]);

// FNV-1a over the screen's pixels.
inline uint64_t screenHash() {
  uint64_t h = 1469598103934665603ull;
  SDL_LockSurface(screenSurface);
  for (int y = 0; y < screenSurface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(screenSurface->pixels) + y * screenSurface->pitch;
    for (int x = 0; x < screenSurface->w * screenSurface->format->BytesPerPixel; ++x) h = (h ^ row[x]) * 1099511628211ull;
  }
  SDL_UnlockSurface(screenSurface);
  return h;
}

// A key held for one pass and let go for one, so that the menus take every press afresh.
inline void tapMenuKey(int key) {
  setKey(key, true);
  runPasses(1);
  setKey(key, false);
  runPasses(1);
}

// Passes until the condition holds or the guard runs out; true when it holds.
template <typename Condition>
bool runUntil(Condition holds, int guard) {
  for (int i = 0; i < guard && !holds(); ++i) runPasses(1);
  return holds();
}

// On the campaign map, once it takes keys: the cursor walked to the mission's node the short
// way round the grid, then confirmed; on its setup screen the cursor is brought to the launch row
// and confirmed. True once the mission is running.
inline bool chooseAndLaunch(uint8_t area, uint8_t number) {
  if (!runUntil([] { return screenState == SCREEN_MISSION_MAP && screenPhase == 'D'; }, 600)) return false;
  const MissionEntry* entry = findMission(area, number);
  if (entry == nullptr) return false;
  // AREA X alone is offered once the SUZAKU ISEKI is cleared; the cursor is already there.
  if (entry->row != AREA_X_ROW) {
    for (int guard = 0; guard < 12 && mapCursorColumn != entry->column; ++guard)
      tapMenuKey((entry->column - mapCursorColumn + 11) % 11 <= 5 ? SDLK_RIGHT : SDLK_LEFT);
    for (int guard = 0; guard < 8 && mapCursorRow != entry->row; ++guard)
      tapMenuKey((entry->row - mapCursorRow + 7) % 7 <= 3 ? SDLK_DOWN : SDLK_UP);
  }
  tapMenuKey(SDLK_a);
  if (!runUntil([] { return screenState == SCREEN_SETUP && screenPhase == 'F'; }, 600)) return false;
  runUntil([] { return screenState != SCREEN_SETUP || menuCursor == SETUP_LAUNCH_ROW; }, 200);
  // A piece of equipment owned holds the cursor on its row: the cursor is moved on past it,
  // nothing fitted.
  for (int guard = 0; guard < 40 && screenState == SCREEN_SETUP && menuCursor != SETUP_LAUNCH_ROW; ++guard) {
    tapMenuKey(SDLK_DOWN);
    runUntil([] { return menuCursor == SETUP_LAUNCH_ROW; }, 10);
  }
  for (int guard = 0; guard < 20 && screenState == SCREEN_SETUP; ++guard) tapMenuKey(SDLK_a);
  return screenState == SCREEN_MISSION && areaLetter == area && missionNumber == number;
}

// For trying one stop of the route alone: a new run from the real start-up, with the stops
// before it cleared and their neighbours opened as their clears would, on the campaign map.
// The whole run never uses this; it plays every stop before.
inline void openRouteTo(int stop) {
  harnessStartUpGame();
  resetNewGame();
  for (int i = 1; i < stop; ++i) {
    const int index = missionStatusIndex(campaignRoute[i].area, campaignRoute[i].number);
    if (index >= 0) missionStatus[index] = MISSION_CLEARED;
  }
  for (int i = 1; i <= stop; ++i) {
    const int index = missionStatusIndex(campaignRoute[i].area, campaignRoute[i].number);
    if (index >= 0 && missionStatus[index] == MISSION_HIDDEN) missionStatus[index] = MISSION_OPEN;
  }
  screenPhase = 'A';
  enterScreen(SCREEN_MISSION_MAP);
}
