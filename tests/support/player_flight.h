// The player tests' craft and sea base, without the field: those of a new game, which the game's
// own reset gives after the fresh start; the test chooses the clock and the mission screen. Each
// case of a table starts afresh from the state the set-up left.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "harness/harness.h"
#include "player/charge_bomb.h"
#include "player/craft_sprites.h"
#include "player/energy.h"
#include "player/homing_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/player_step.h"
#include "player/shots.h"
#include "player/steering.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

// The new game starts 100 s into the process, so the reset's own stamps are taken then.
inline void launchCraftForTest() {
  nowMs = 100000;
  resetNewGame();
  screenState = SCREEN_MISSION;
}

class PlayerFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    launchCraftForTest();
    chooseForTest();
    caseStart = takeCaseStart();
    headlessClearSoundLog();
  }
  void TearDown() override { harnessStop(); }

  // What a fixture chooses of the game's state over the new game's launch (its world, its points,
  // its equipment); every case starts from it again. What is no game state (a trace, swapped
  // sheets or fonts) its SetUp sets after this one.
  virtual void chooseForTest() {}

  // The next case of a table as the set-up started the first: every entry of the state list as
  // the set-up left it (the new game's launch at its clock and the fixture's choices), so that no
  // pool, record, counter, stamp or screen shown of an earlier case is left behind; no sound. The
  // generator moves on, and what the harness owns (the platform, the screen surface, the fonts,
  // sounds and sheets) stays.
  void startCaseAfresh() {
    startCaseFrom(caseStart);
    headlessClearSoundLog();
  }

  // One in-mission frame of 16 ms: input, frame clocks, the player step.
  void flyFrame() {
    readInput();
    stepFrameCounters();
    nowMs += 16;
    updateSuzaku();
  }
  void flyFrames(int n) {
    for (int i = 0; i < n; ++i) flyFrame();
  }
  // Big explosions running in the effect pool.
  static int bigExplosions() {
    int n = 0;
    for (const EffectSlot& e : effectPool) n += e.explosionBigActiveA == 1;
    return n;
  }
  static int chunkCalls(int id, int loops, int channel) {
    int n = 0;
    int kept = headless.soundLogCount < HEADLESS_SOUND_LOG_SIZE ? headless.soundLogCount : HEADLESS_SOUND_LOG_SIZE;
    for (int i = 0; i < kept; ++i) {
      const SoundCall& c = headless.soundLog[i];
      if (c.kind == SOUND_CALL_CHUNK && c.id == id && c.loops == loops && c.channel == channel) ++n;
    }
    return n;
  }

 private:
  CaseStart caseStart;
};
