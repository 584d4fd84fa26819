/*
 * Checks the interceptors: which missile each slot takes, what a launch costs, when a slot may
 * launch again, the flight, its endings and the trail. The tests put missiles into
 * enemyMissilePool and step updateHanagataMissiles, which launches, flies and draws in one call.
 * Launches depend on frameParity and nowMs, so some tests set these by hand. A slot's state is 1
 * in flight, 3 while ending and 0 when free.
 */
#include "shell/motion.h"
#include "support/weapons_fixture.h"

namespace {

class Interceptors : public Weapons {
 protected:
  void chooseForTest() override {
    // The base choice goes first, so that it cannot undo the fitting.
    Weapons::chooseForTest();
    equipmentSlots[SLOT_HANAGATA_MISSILE].fitted = 1;
  }
  static void flyingMissile(int i, float x, float y) {
    putBackSlotAsAtStart(enemyMissilePool, i);
    enemyMissilePool[i].state = MISSILE_FLYING;
    enemyMissilePool[i].x = x;
    enemyMissilePool[i].y = y;
    enemyMissilePool[i].hp = 1;
  }
  static int target(int slot) { return hanagataMissiles[slot].state == 1 ? hanagataMissiles[slot].targetIndex : -1; }
};

TEST_F(Interceptors, EachLevelLaunchesItsSlotsAtTheirOwnPartOfThePool) {
  struct Case {
    int level;
    int targets[6];
  } cases[] = {
      {0, {3, 60, -1, -1, -1, -1}},
      {1, {3, 60, 40, 20, -1, -1}},
  };
  // The lowest flying index, 3, goes to slot 0 and the highest, 60, to slot 1; level 1 adds slots
  // 2 and 3, which take 40 and 20.
  for (const Case& c : cases) {
    startCaseAfresh();
    hanagataMissileLevel = c.level;
    for (int i : {3, 20, 40, 60}) flyingMissile(i, 100, 50);
    enemyMissilePool[10].state = MISSILE_SLIDING;  // still appearing: never chosen
    enemyMissilePool[10].x = 100;
    updateHanagataMissiles();
    for (int s = 0; s < HANAGATA_MISSILE_SLOT_COUNT; ++s)
      EXPECT_EQ(target(s), c.targets[s]) << c.level << " slot " << s;
  }
  // Level 2: slots 4 and 5 try one random missile in each half and launch only on a flying one.
  startCaseAfresh();
  hanagataMissileLevel = 2;
  // With the whole pool flying, a random try cannot land on an empty record.
  for (int i = 0; i < ENEMY_MISSILE_POOL_SIZE; ++i) flyingMissile(i, 100, 50);
  updateHanagataMissiles();
  EXPECT_GE(target(4), 0);
  EXPECT_LT(target(4), 32);
  EXPECT_GE(target(5), 32);
  // Two idle slots would both read -1, so this catches missed launches as well as a shared target.
  for (int s = 0; s < HANAGATA_MISSILE_SLOT_COUNT; ++s)
    for (int o = 0; o < s; ++o) EXPECT_NE(target(s), target(o));
}

TEST_F(Interceptors, ASingleMissileIsTakenByOneSlotOnly) {
  flyingMissile(33, 100, 50);
  updateHanagataMissiles();
  EXPECT_EQ(target(0), 33);
  EXPECT_EQ(target(1), -1);
  // The cost of one launch: slot 1 found no missile left and paid nothing.
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - 0.586f);
}

TEST_F(Interceptors, LaunchStartsBesideTheCraftHeadedAtTheMissileAndRearmsAfter750ms) {
  flyingMissile(0, 400, 300);
  flyingMissile(1, 400, 300);
  frameParity = 1;
  updateHanagataMissiles();
  EXPECT_EQ(hanagataMissiles[0].state, 0);  // launch checks on parity-0 frames only
  // The missile's index comes first, then the slot. A direct call launches on an odd frame too,
  // since the parity check belongs to the update.
  launchHanagataMissile(0, 0);
  EXPECT_FLOAT_EQ(hanagataMissiles[0].x, 294);
  EXPECT_FLOAT_EQ(hanagataMissiles[0].y, 181);
  EXPECT_FLOAT_EQ(hanagataMissiles[0].heading, bearingDegrees(400, 300, 294, 181));
  EXPECT_FLOAT_EQ(hanagataMissiles[0].aim, bearingDegrees(294, 181, 400, 300));
  EXPECT_EQ(hanagataMissiles[0].lastLaunchTime, nowMs);
  EXPECT_FLOAT_EQ(usedEnergyTotal, 0.586f);
  EXPECT_EQ(headless.soundLogCount, 0);
  // Ended at once, the slot still waits for 750 ms from its launch.
  hanagataMissiles[0].state = 0;
  frameParity = 0;  // the launch checks run on even frames
  // Slot 0 is 1 ms short, while slot 1 has not launched before and takes missile 1 at once.
  nowMs += 749;
  updateHanagataMissiles();
  EXPECT_EQ(hanagataMissiles[0].state, 0);
  EXPECT_EQ(target(1), 1);
  nowMs += 1;
  updateHanagataMissiles();
  EXPECT_EQ(hanagataMissiles[0].state, 1);
}

TEST_F(Interceptors, InterceptorTurnsOntoItsMissileAndZeroesItsHitPoints) {
  flyingMissile(5, 300, 60);
  updateHanagataMissiles();
  ASSERT_EQ(target(0), 5);
  replaceSheet(imgShotH, makeCellSheet(1, 2, 1, 12));
  int frames = 0;
  for (; frames < 60 && hanagataMissiles[0].state == 1; ++frames) {
    frameParity = frames % 2;
    updateHanagataMissiles();
  }
  // A hit goes straight to 0; state 3 is for an interceptor that lost its missile or left the
  // area.
  EXPECT_EQ(hanagataMissiles[0].state, 0);
  EXPECT_EQ(enemyMissilePool[5].hp, 0);
  EXPECT_LT(frames, 30);
  EXPECT_EQ(hanagataTrails[0].state, 1);  // it left a trail on the way
  replaceSheet(imgShotH, nullptr);
}

TEST_F(Interceptors, AMissileThatStopsFlyingHoldsTheInterceptorAndOneThatEndsSparksIt) {
  flyingMissile(2, 500, 300);
  updateHanagataMissiles();
  updateHanagataMissiles();
  const float x = hanagataMissiles[0].x;
  enemyMissilePool[2].state = MISSILE_SLIDING;
  updateHanagataMissiles();
  EXPECT_FLOAT_EQ(hanagataMissiles[0].x, x);
  EXPECT_EQ(hanagataMissiles[0].state, 1);
  enemyMissilePool[2].state = SHOT_FREE;
  updateHanagataMissiles();
  // Ending takes two updates: state 3 first, then 0 together with the spark.
  EXPECT_EQ(hanagataMissiles[0].state, 3);
  updateHanagataMissiles();
  EXPECT_EQ(hanagataMissiles[0].state, 0);
  EXPECT_EQ(effectPool[0].sparkActive, 1);
  EXPECT_FLOAT_EQ(effectPool[0].sparkPos.x, x + 12);
}

TEST_F(Interceptors, InterceptorLeavingTheAreaEnds) {
  flyingMissile(0, 100, 100);
  launchHanagataMissile(0, 2);
  hanagataMissiles[2].x = -119;
  hanagataMissiles[2].heading = 180;
  updateHanagataMissiles();
  EXPECT_EQ(hanagataMissiles[2].state, 3);
}

TEST_F(Interceptors, TrailsAgeOverTwentyFiveFramesDriftAndFadeEvenWhenTheSlotIsOff) {
  replaceSheet(imgShotHk, makeCellSheet(1, 9, 1, 12));
  equipmentSlots[SLOT_HANAGATA_MISSILE].fitted = 0;
  flyingMissile(0, 100, 100);
  // Launched by hand, as the slot is off.
  launchHanagataMissile(0, 0);
  scrollDeltaDiv15 = {1, -1};
  spawnHanagataTrail(50, 50);
  const struct {
    int frame;
    int cell;
  } cells[] = {{0, 0}, {2, 0}, {3, 1}, {23, 7}, {24, 8}};
  // The cell is the frame divided by 3: frame 23 shows cell 7 and frame 24 cell 8. Each update
  // draws before it moves, so frame 0 shows the trail at 50 and the 25th update leaves x at 75.
  for (int f = 0; f <= 24; ++f) {
    fillScreen(0);
    updateHanagataMissiles();
    for (const auto& c : cells) {
      if (c.frame != f) continue;
      EXPECT_EQ(rgbAt(50 + f + 6, 50 - f + 6), cellColour(1, c.cell, 0)) << f;
    }
  }
  EXPECT_EQ(hanagataTrails[0].state, 0);
  EXPECT_FLOAT_EQ(hanagataTrails[0].x, 75);
  EXPECT_FLOAT_EQ(hanagataMissiles[0].x, 294);  // the interceptor froze with the slot off
  for (HanagataTrail& t : hanagataTrails) t.state = 1;
  spawnHanagataTrail(1, 1);  // all busy: nothing
  EXPECT_NE(hanagataTrails[0].x, 1.0f);
  replaceSheet(imgShotHk, nullptr);
}

}  // namespace
