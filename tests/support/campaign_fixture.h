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

// Both harness starts put every campaign, menu and craft global back as the program starts them
// (the game's state list); the screens' tests then begin under the first day's weather name.
inline void resetCampaignGlobals() { weatherName = "KAISEI"; }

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

// The whole program started as the game starts, on the title with its first 300 ms played and
// the sound log empty; every key is let go at the end.
class StartedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStartUpGame();
    resetCampaignGlobals();
    headlessClearSoundLog();
    runForMs(300);
  }
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
};

inline int soundCalls(SoundCallKind kind, int id) { return countSoundCalls(kind, id); }
