// Shared set-up for the campaign and menu screen tests: the headless harness and every
// campaign, menu and craft global the screens read, back at a known state.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "field/chip_theme.h"
#include "field/flower_petals.h"
#include "field/scene_blitters.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "player/player_state.h"
#include "player/ufos.h"
#include "screens/campaign_links.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "screens/mission_map_screen.h"
#include "screens/setup_screen.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"

inline void resetCampaignGlobals() {
  areaLetter = 'A';
  missionNumber = FIRST_MISSION_NUMBER;
  std::memset(missionStatus, 0, sizeof missionStatus);
  missionPhase = MISSION_PHASE_PLAYING;
  missionType = 0;
  remainingPoints = 0;
  kodaizinIsekiIndex = 0;
  screenPhase = 'A';
  missionClock = {};
  runTotals = {};
  missionEndTime = 0;
  missionPhaseChanged = 0;
  mapCursorRow = 0;
  mapCursorColumn = 0;
  menuAction = 0;
  menuCursor = 0;
  menuColumn = 0;
  menuLastDirection = 0;
  menuMoveTime = 0;
  menuButtonTime = 0;
  menuBackdropX[0] = 0;
  menuBackdropX[1] = 1200;
  menuBackdropY[0] = 0;
  menuBackdropY[1] = 700;
  std::memset(equipmentSlots, 0, sizeof equipmentSlots);
  energyRates = {};
  itemPoints = 0;
  missionDamage = 0;
  playerMaxEnergy = 0;
  destroyedCount = 0;
  missionGohreathDestroyed = 0;
  facilityProductionDelayMs = 0;
  carrierProductionDelayMs = 0;
  honkyochi = {};
  kaizyouKichiEnergyStore = 0;
  unmoMi = {};
  unmoKika = {};
  unmoIwa = {};
  ruinKodaizin = {};
  kosame = {};
  weatherCode = 0;
  weatherName = "KAISEI";
  setupSlideOffset = SETUP_SLIDE_START;
  mapRevealStartTime = 0;
  setupEntryTime = 0;
  firstSetupEntryTime = 0;
  joystickInput = {};
  keyboardInput = {};
  nowMs = 0;
}

class CampaignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    resetCampaignGlobals();
    headlessClearSoundLog();
  }
  void TearDown() override { harnessStop(); }
};

// Runs main-loop passes until the virtual clock has moved on by at least ms.
inline void runForMs(uint32_t ms) {
  uint32_t start = headless.clockMs;
  for (int guard = 0; headless.clockMs - start < ms && guard < 100000; ++guard) runPasses(1);
}

inline int soundCalls(SoundCallKind kind, int id) { return countSoundCalls(kind, id); }
