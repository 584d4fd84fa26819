// A launched mission's craft, sea base and clocks for the player tests, without the field.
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
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

inline void launchCraftForTest() {
  std::memset(equipmentSlots, 0, sizeof equipmentSlots);
  std::memset(shots, 0, sizeof shots);
  std::memset(rearShots, 0, sizeof rearShots);
  std::memset(bombs, 0, sizeof bombs);
  std::memset(&homingBombs, 0, sizeof homingBombs);
  std::memset(&exhaustPuffs, 0, sizeof exhaustPuffs);
  std::memset(effectPool, 0, sizeof effectPool);
  unmoMi = {};
  unmoKika = {};
  unmoIwa = {};
  unmoEventState = 0;
  techTebureShot = techHomingBomb = techCustomEngine = techTedareShot = 0;
  playerMaxEnergy = 1000;
  playerEnergy = 1000;
  usedEnergyTotal = 0;
  energyRates = {};
  energyRates.flight = 1.024f;
  playerSpeed = 36;
  cruiseSpeed = 36;
  cruiseFlightRate = 1.024f;
  playerDead = 0;
  playerHeading = 0;
  craftSpriteColumn = 0;
  energyWarningState = 0;
  missionDamage = 0;
  panelDamage = 0;
  fireButtonLatch = 0;
  bombState = 0;
  boostSoundOn = 0;
  oshiriShotLevel = 0;
  lovelyBombLevel = 0;
  missionPhase = 0;
  scrollVelocity = scrollDeltaDiv72 = scrollDeltaDiv30 = scrollDeltaDiv12 = {};
  scrollDelta2Div9 = scrollDeltaFull = scrollDeltaDiv15 = scrollDeltaDiv18 = {};
  kaizyouKichiPresent = 1;
  kaizyouKichiEnergyStore = 1500;
  kaizyouKichiShieldMax = 1000;
  kaizyouKichiShield = 1000;
  kaizyouKichiShieldWarning = 0;
  kaizyouKichiOffset = {0, 0};
  kaizyouKichiEnergyRegen = kaizyouKichiShieldRegen = 0;
  kaizyouKichiFighterAttackLevel = kaizyouKichiShipAttackLevel = 0;
  kaizyouKichiAttackMessageActive = 0;
  kaizyouKichiUnderAttack = 0;
  craftFlashActive = craftFlashFrame = 0;
  frameParity = framePhase4 = framePhase3 = 0;
  nowMs = 100000;
  lastTurnTime = lastDrainTime = warningSmokeTime = warningSparkTime = kaizyouKichiLastResupply = 0;
  lastExhaustTime = 0;
  screenState = SCREEN_MISSION;
  joystickInput = {};
  keyboardInput = {};
}

class PlayerFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    launchCraftForTest();
    headlessClearSoundLog();
  }
  void TearDown() override { harnessStop(); }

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
};
