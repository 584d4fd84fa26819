// The setup screens before a mission, where equipment is fitted: the one before every chosen
// mission, and the first one after "START" that launches the first mission by itself.
#pragma once
#include <cstdint>

#include "field/weather.h"

enum {
  SETUP_SLIDE_START = 375,
  SETUP_SLIDE_STEP = 75,
  SETUP_ROWS_IN_MS = 1350,
  SETUP_CURSOR_HOME_MS = 1200,
  SETUP_PAGES_FROM_MS = 2010,
  LAUNCH_PAUSE_MS = 1500,
  FIRST_SETUP_NAMES_UNTIL_MS = 1800,
  FIRST_SETUP_READY_MS = 2000,
  FIRST_SETUP_LAUNCH_MS = 2200,
  FIRST_MISSION_WEATHER = WEATHER_APPARE,
};

extern uint32_t setupEntryTime;
extern uint32_t firstSetupEntryTime;
extern int32_t setupSlideOffset;

// The joke name of slot 1 on the first setup screen.
extern const char* const firstSetupMissileName;

void runSetupScreen();
void runFirstSetupScreen();
// The row action for an owned slot under the cursor: fit on confirm, take off on cancel, or
// back to the campaign map on cancel over a slot not chosen.
void toggleEquipment(uint8_t slot);
