/*
 * Walks the menus by key taps, with every wait and loop bounded, so a menu that stops responding
 * ends in a false return instead of a hang. The route opener skips the menus: it writes the
 * mission statuses directly, then enters the map.
 */
#include "pilots/campaign_route.h"

bool chooseAndLaunch(uint8_t area, uint8_t number) {
  if (!runUntil([] { return screenState == SCREEN_MISSION_MAP && screenPhase == SCREEN_PHASE_MAP_SHOWN; }, 600))
    return false;
  const MissionEntry* entry = findMission(area, number);
  if (entry == nullptr) return false;
  // AREA X alone is offered once the SUZAKU ISEKI is cleared; the cursor is already there.
  if (entry->row != AREA_X_ROW) {
    // The column wraps at 11: from 1 to 9 the difference is 8, more than 5, so three taps left get
    // there. Rows wrap at 7 in the same way.
    for (int guard = 0; guard < 12 && mapCursorColumn != entry->column; ++guard)
      tapKey((entry->column - mapCursorColumn + 11) % 11 <= 5 ? SDLK_RIGHT : SDLK_LEFT);
    for (int guard = 0; guard < 8 && mapCursorRow != entry->row; ++guard)
      tapKey((entry->row - mapCursorRow + 7) % 7 <= 3 ? SDLK_DOWN : SDLK_UP);
  }
  tapKey(SDLK_a);
  if (!runUntil([] { return screenState == SCREEN_SETUP && screenPhase == SCREEN_PHASE_SETUP_READY; }, 600))
    return false;
  runUntil([] { return screenState != SCREEN_SETUP || menuCursor == SETUP_LAUNCH_ROW; }, 200);
  // A piece of equipment owned holds the cursor on its row: the cursor is moved on past it,
  // nothing fitted.
  for (int guard = 0; guard < 40 && screenState == SCREEN_SETUP && menuCursor != SETUP_LAUNCH_ROW; ++guard) {
    tapKey(SDLK_DOWN);
    runUntil([] { return menuCursor == SETUP_LAUNCH_ROW; }, 10);
  }
  for (int guard = 0; guard < 20 && screenState == SCREEN_SETUP; ++guard) tapKey(SDLK_a);
  return screenState == SCREEN_MISSION && areaLetter == area && missionNumber == number;
}

// The stop indexes campaignRoute and must stay below CAMPAIGN_ROUTE_LENGTH. Stop 0 changes no
// status and leaves the new game as reset.
void openRouteTo(int stop) {
  harnessStartUpGame();
  resetNewGame();
  for (int i = 1; i < stop; ++i) {
    const int index = missionStatusIndex(campaignRoute[i].area, campaignRoute[i].number);
    if (index >= 0) missionStatus[index] = MISSION_CLEARED;
  }
  for (int i = 1; i <= stop; ++i) {
    const int index = missionStatusIndex(campaignRoute[i].area, campaignRoute[i].number);
    // Only hidden missions are opened, so those just marked cleared stay cleared.
    if (index >= 0 && missionStatus[index] == MISSION_HIDDEN) missionStatus[index] = MISSION_OPEN;
  }
  screenPhase = SCREEN_PHASE_ENTRY;
  enterScreen(SCREEN_MISSION_MAP);
}
