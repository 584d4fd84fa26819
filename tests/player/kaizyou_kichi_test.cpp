/*
 * Drives the sea base one frame at a time. Each test writes the base's globals directly, calls
 * updateKaizyouKichi() or one of its damage, counter-attack and message helpers, then reads back
 * the globals, the sound calls and the effect pool. State carries over from call to call within a
 * test, so the order of assignments and updates is part of what is checked. Tables of cases call
 * startCaseAfresh() before each row to cut that link. Time moves only where a test changes nowMs
 * or a frame counter itself.
 */
#include "support/player_flight.h"

#include "enemies/small_enemies.h"
#include "support/drawn_texts.h"

namespace {

// The update moves the base's offset every frame, so a test that docks on several frames must call
// padOverCraft() again before each of them.
class KaizyouKichi : public PlayerFlight {
 protected:
  // Puts the pad over the craft's hit box once this frame's drift has run.
  void padOverCraft() { kaizyouKichiOffset = {0, -30}; }
};

TEST_F(KaizyouKichi, ShieldFeedsFromTheStoreAndTheStoreRegrowsBelowTheCraftsMaximum) {
  kaizyouKichiShield = 900;
  kaizyouKichiEnergyStore = 800;
  kaizyouKichiShieldRegen = 0.5f;
  kaizyouKichiEnergyRegen = 0.25f;
  updateKaizyouKichi();
  // The feed is the regen value plus a fixed 0.125: 900 + 0.5 + 0.125. The same 0.625 leaves the
  // store before it regrows.
  EXPECT_FLOAT_EQ(kaizyouKichiShield, 900.625f);
  EXPECT_EQ(kaizyouKichiEnergyStore, float(double(800.0f - 0.625f) + (0.18765 + 0.25)));
  // A store at 0 feeds nothing but regrows.
  kaizyouKichiEnergyStore = 0;
  // With both rates at 0 only the fixed regrowth of 0.18765 is left. The shield stays put because
  // feeding looks at the store before that regrowth arrives.
  kaizyouKichiShieldRegen = kaizyouKichiEnergyRegen = 0;
  updateKaizyouKichi();
  EXPECT_FLOAT_EQ(kaizyouKichiShield, 900.625f);
  EXPECT_EQ(kaizyouKichiEnergyStore, float(0.18765));
  // Above the craft's maximum the store stops growing.
  kaizyouKichiShield = 1000;
  // The shield is full and draws nothing, so a store still at exactly 1200 shows that it did not
  // regrow either.
  kaizyouKichiEnergyStore = 1200;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiEnergyStore, 1200.0f);
}

TEST_F(KaizyouKichi, DriftsWithTheTerrainAndCreepsUp) {
  scrollDeltaDiv30 = {1.2f, 0};
  updateKaizyouKichi();
  EXPECT_FLOAT_EQ(kaizyouKichiOffset.x, 1.2f);
  EXPECT_FLOAT_EQ(kaizyouKichiOffset.y, -0.125f);
}

TEST_F(KaizyouKichi, WarnsAtHalfAndQuarterShieldOnPhaseFourFrames) {
  kaizyouKichiEnergyStore = 0;
  // Below 250, a quarter of 1000, yet the warning still climbs one stage per eligible frame, 0 to
  // 1 to 2, rather than jumping to the second.
  kaizyouKichiShield = 200;  // from full straight below a quarter
  framePhase4 = 1;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiShieldWarning, 0);
  framePhase4 = 0;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiShieldWarning, 1);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU), 0, 7), 1);
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiShieldWarning, 2);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU), 1, 7), 1);
  // Stage 2 is the last: a further eligible frame adds no voice call, so the total stays at 2.
  updateKaizyouKichi();
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU)), 2);
  kaizyouKichiShield = 1000;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiShieldWarning, 0);
}

TEST_F(KaizyouKichi, AShieldAtZeroLosesTheBase) {
  kaizyouKichiShield = 0;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiPresent, 0);
  EXPECT_EQ(chunkCalls(seId(SE_ROUND_HIT), 0, 4), 1);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_YARARETA_YO), 0, 7), 1);
  EXPECT_EQ(effectPool[0].explosionSmallActiveA, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(effectPool[i].hitSmallActive, 1);
  float store = kaizyouKichiEnergyStore;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiEnergyStore, store);  // gone: only the message step runs
}

TEST_F(KaizyouKichi, DockingRefillsAtMostOnceASecond) {
  padOverCraft();
  playerEnergy = 400;
  panelDamage = 2;
  energyWarningState = 2;
  // Exactly 1000 ms is already enough for a refill. Further down, 999 ms after the new stamp is
  // refused and one more millisecond is accepted.
  kaizyouKichiLastResupply = nowMs - 1000;
  updateKaizyouKichi();
  EXPECT_EQ(playerEnergy, 1000.0f);
  // The craft needed 1000 - 400 = 600, which comes out of the store. The tolerance leaves room for
  // the frame's own regrowth.
  EXPECT_NEAR(kaizyouKichiEnergyStore, 900, 0.2f);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_MOERO_TAIYOH), 0, 6), 1);
  EXPECT_EQ(panelDamage, 0);
  EXPECT_EQ(energyWarningState, 0);
  EXPECT_EQ(craftFlashActive, 1);
  EXPECT_EQ(kaizyouKichiLastResupply, nowMs);
  padOverCraft();
  playerEnergy = 500;
  nowMs += 999;
  updateKaizyouKichi();
  EXPECT_EQ(playerEnergy, 500.0f);
  padOverCraft();
  nowMs += 1;
  kaizyouKichiEnergyStore = 100;  // less than the need: the whole store, grown this frame first
  updateKaizyouKichi();
  // 500 + 100 + 0.18765: the need of 500 exceeds the store, so all of it is handed over and
  // exactly 0 remains.
  EXPECT_FLOAT_EQ(playerEnergy, 600.18765f);
  EXPECT_EQ(kaizyouKichiEnergyStore, 0.0f);
}

TEST_F(KaizyouKichi, DeadCraftOrEmptyStoreOrOffScreenBaseIsNotRefilled) {
  struct Case {
    int dead;
    float store;
    PointF offset;
    float gain;
  } cases[] = {{1, 1500, {0, -30}, 0},
               {0, 1500, {400, -30}, 0},
               {0, 0, {0, -30}, 0.18765f}};  // an empty store hands over only this frame's regrowth
  for (const Case& c : cases) {
    startCaseAfresh();
    playerDead = c.dead;
    kaizyouKichiEnergyStore = c.store;
    kaizyouKichiOffset = c.offset;
    playerEnergy = 300;
    updateKaizyouKichi();
    EXPECT_FLOAT_EQ(playerEnergy, 300.0f + c.gain);
  }
}

TEST_F(KaizyouKichi, OwnBombsHurtThePadHomingOnesOneAFrame) {
  bombs[0] = {290, 190, BOMB_SLOT_BURST, 0};
  bombs[1] = {290, 190, BOMB_SLOT_BURST, 0};
  lovelyBombLevel = 2;
  // The drift of the frame comes first; pad (293, 206.875 -> 206) 14 x 24 covers the bombs' boxes.
  // Each plain bomb does 35 to 64, plus 5 at level 2.
  updateKaizyouKichi();
  // Both plain bombs count in the same frame, for 40 to 69 each with the bonus, so the shield ends
  // between 862 and 920.
  EXPECT_GE(kaizyouKichiShield, 1000.0f - 2 * 69);
  EXPECT_LE(kaizyouKichiShield, 1000.0f - 2 * 40);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
  EXPECT_EQ(bombs[1].state, BOMB_SLOT_FREE);
  EXPECT_EQ(kaizyouKichiUnderAttack, 1);
  EXPECT_EQ(effectPool[0].sparkActive, 1);

  techHomingBomb = 1;
  kaizyouKichiShield = 1000;
  kaizyouKichiOffset = {0, 0};
  bombs[0] = {290, 190, BOMB_SLOT_BURST, 0};  // plain bombs no longer count
  // Two homing bombs share one spot, but only the first slot is spent this frame; the second keeps
  // its state.
  for (int i = 0; i < 2; ++i) {
    homingBombs.x[i] = 290;
    homingBombs.y[i] = 190;
    homingBombs.state[i] = HOMING_DIVE_WINDOW;
  }
  updateKaizyouKichi();
  EXPECT_EQ(homingBombs.state[0], HOMING_FREE);
  EXPECT_EQ(homingBombs.state[1], HOMING_DIVE_WINDOW);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  EXPECT_LT(kaizyouKichiShield, 1000 - 33 + 1.0f);
}

TEST_F(KaizyouKichi, BombDamageBandsAddTheLovelyBonus) {
  struct Case {
    int mode;
    int level;
    int low;
    int high;
  } cases[] = {{KICHI_BOMB_HOMING, 0, 33, 53},
               {KICHI_BOMB_PLAIN, 0, 35, 64},
               {KICHI_BOMB_PLAIN, 1, 38, 67},
               {KICHI_BOMB_HOMING, 2, 38, 58}};
  const int homing[5] = {33, 38, 43, 48, 53}, plain[5] = {35, 41, 48, 53, 64};
  // Splits a roll of 0 to 54 into five uneven bands: 0, 1-5, 6-15, 16-30 and 31-54. A roll of 20
  // falls in band 3, so a plain bomb at level 1 does 53 + 3 = 56.
  auto band = [](int r) { return r == 0 ? 0 : r <= 5 ? 1 : r <= 15 ? 2 : r <= 30 ? 3 : 4; };
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed < 20; ++seed) {
      startCaseAfresh();
      gameSrand(seed);
      int r = gameRand() % 55;
      // Seeding again replays the roll just peeked at. This holds only while the damage roll is
      // the first draw the function makes.
      gameSrand(seed);
      lovelyBombLevel = c.level;
      float shield = 500;
      damageKaizyouKichiByBomb(c.mode, &shield, 3);
      int bonus = c.level == 0 ? 0 : c.level == 1 ? 3 : 5;
      int expected = (c.mode == KICHI_BOMB_HOMING ? homing[band(r)] : plain[band(r)]) + bonus;
      EXPECT_EQ(shield, 500.0f - float(expected));
      EXPECT_GE(expected, c.low);
      EXPECT_LE(expected, c.high);
    }
  }
}

TEST_F(KaizyouKichi, CounterAttackNeedsALevelAndTreatsChanceZeroAsAlways) {
  struct Case {
    int kind;
    int fighterLevel;
    int shipLevel;
    int chance;
    bool fires;
    float minGain;
    float maxGain;
    // clang-format off
  } cases[] = {
      {COUNTER_ATTACK_FIGHTER, 0, 5, 0, false, 0, 0},  // no fighter level
      {COUNTER_ATTACK_FIGHTER, 15, 0, 0, true, 10, 19},
      {COUNTER_ATTACK_FIGHTER, 16, 0, -1, true, 10, 19},
      {COUNTER_ATTACK_SHIP, 1, 1, 1, true, 75, 149},
      {7, 1, 1, 1, false, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    startCaseAfresh();
    kaizyouKichiFighterAttackLevel = c.fighterLevel;
    kaizyouKichiShipAttackLevel = c.shipLevel;
    kaizyouKichiShield = 500;
    // Both counts start alike, so a drop to 2 shows that firing took one enemy off the count of
    // its own kind.
    fighterCount = shipCount = 3;
    int enemyState = ENEMY_ACTIVE;
    rollKaizyouKichiCounterAttack(c.kind, c.chance, &enemyState, 100, 50);
    EXPECT_EQ(enemyState, c.fires ? ENEMY_FREE : ENEMY_ACTIVE);
    EXPECT_EQ(kaizyouKichiAttackMessageActive, c.fires ? 1 : 0);
    // A counter-attack that fires also gives the base shield, far more for a ship than for a
    // fighter. Starting at 500 keeps the largest gain, 149, clear of the maximum.
    EXPECT_GE(kaizyouKichiShield - 500, c.minGain);
    EXPECT_LE(kaizyouKichiShield - 500, c.maxGain);
    if (c.fires) {
      EXPECT_EQ(c.kind == COUNTER_ATTACK_FIGHTER ? fighterCount : shipCount, 2);
      EXPECT_EQ(kaizyouKichiAttackMessagePos.x, 100.0f);
    }
  }
}

TEST_F(KaizyouKichi, AttackMessageFloatsForOneHundredTwentyFrames) {
  kaizyouKichiAttackMessageActive = 1;
  kaizyouKichiAttackMessageFrames = 0;
  kaizyouKichiAttackMessagePos = {100, 50};
  scrollDeltaDiv30 = {1, 0};
  // Each call drifts the message by the scroll, 100 + 120 x 1 = 220. It is still active after the
  // 120th call, and the 121st ends it.
  for (int i = 0; i < 120; ++i) drawKichiAttackMessage();
  EXPECT_EQ(kaizyouKichiAttackMessageActive, 1);
  EXPECT_FLOAT_EQ(kaizyouKichiAttackMessagePos.x, 220);
  drawKichiAttackMessage();
  EXPECT_EQ(kaizyouKichiAttackMessageActive, 0);
}

TEST_F(KaizyouKichi, TheAttackMessageShowsOnOddFramesWhereItHasFloatedTo) {
  kaizyouKichiAttackMessageActive = 1;
  kaizyouKichiAttackMessageFrames = 0;
  kaizyouKichiAttackMessagePos = {100, 50};
  scrollDeltaDiv30 = {1, -0.5f};
  const struct {
    int32_t parity;
    std::vector<DrawnText> texts;
  } frames[] = {
      {1, {{FACE_A6, 101, 49.5f, "KICHI ATTACK!!"}}}, {0, {}}, {1, {{FACE_A6, 103, 48.5f, "KICHI ATTACK!!"}}}};
  for (const auto& f : frames) {
    // The message moves before it is drawn, and moves on even frames too: the hidden second frame
    // takes it to (102, 49), so the third draws at (103, 48.5).
    frameParity = f.parity;
    startTextLog();
    drawKichiAttackMessage();
    expectTextsDrawn(f.texts, "the sea base's attack message");
  }
  // Its last frame has passed: the message is gone.
  kaizyouKichiAttackMessageFrames = 120;
  // The parity is still odd from the last row, so an empty log means the message ended, not that
  // this was a hidden frame.
  startTextLog();
  drawKichiAttackMessage();
  expectTextsDrawn({}, "the sea base's attack message, ended");
}

TEST_F(KaizyouKichi, UnderAttackFlagHoldsHalfASecondAndFallsOnAllClocksZero) {
  markKaizyouKichiUnderAttack();
  uint32_t stamp = nowMs;
  nowMs += 100;
  markKaizyouKichiUnderAttack();  // the stamp is not renewed
  EXPECT_EQ(kaizyouKichiUnderAttackTime, stamp);
  nowMs = stamp + 499;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiUnderAttack, 1);
  // Half a second has passed, but the flag is cleared only on a frame where framePhase3 is 0, so
  // it can outlast the 500 ms by a few frames.
  nowMs = stamp + 500;
  framePhase3 = 1;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiUnderAttack, 1);
  framePhase3 = 0;
  updateKaizyouKichi();
  EXPECT_EQ(kaizyouKichiUnderAttack, 0);
}

}  // namespace
