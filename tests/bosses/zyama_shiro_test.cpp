// The ZYAMA SHIRO's guns: the volley's bullet pattern and missile rolls, the fire counter that the
// volley leaves at a random value, and the view that holds its fire.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/zyama.h"
#include "screens/campaign_state.h"
#include "support/enemy_fixture.h"
#include "support/seeded_draws.h"
#include "trace/launch_trace.h"

namespace {

class ZyamaShiroGuns : public TracedEnemyTest {
 protected:
  void SetUp() override {
    TracedEnemyTest::SetUp();
    // The bullets and missiles are recorded but not made, so that a volley draws only its own rolls.
    holdBack("spawnEnemyBullet", true);
    holdBack("spawnEnemyMissile", true);
  }
  void TearDown() override {
    holdBack("spawnEnemyBullet", false);
    holdBack("spawnEnemyMissile", false);
    TracedEnemyTest::TearDown();
  }
  // The boss started as its start state does it, then held at (x, y), clear of the craft; it
  // never dodges, so the only draws of a frame are its volley's.
  void startAt(float x, float y, int32_t fireCounter) {
    zyamaShiro.state = ZYAMA_SHIRO_START;
    zyamaShiro.fireCounter = fireCounter;
    updateZyamaShiro();
    ASSERT_EQ(zyamaShiro.state, ZYAMA_SHIRO_FIGHTING);
    zyamaShiro.x = x;
    zyamaShiro.y = y;
    zyamaShiro.speed = 0;
  }
  void bossFrame() {
    zyamaShiro.turnCounter = 0;
    enemyFrames(updateZyamaShiro);
  }
};

// The muzzle is at (x + 25, y + 13). The rolls come in this order: the bullet pattern (& 7), the
// missile (& 15), then the counter's new value (modulo 30).
TEST_F(ZyamaShiroGuns, AVolleyIsPattern1OnAnEighthOfItsRollsElsePattern2AndAMissileOnASixteenth) {
  struct Case {
    int patternRoll, missileRoll, counterRoll;
    int wantPattern;
    bool wantMissile;
  } cases[] = {
      {0, 0, 0, 1, true},  {0, 9, 12, 1, false},  {4, 0, 29, 2, true},
      {7, 8, 3, 2, false}, {1, 15, 17, 2, false}, {2, 4, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rolls " << c.patternRoll << ", " << c.missileRoll << ", " << c.counterRoll);
    startCaseAfresh();
    startAt(100, 60, 60);
    ASSERT_TRUE(seedDraws({{8, c.patternRoll}, {16, c.missileRoll}, {30, c.counterRoll}}));
    startTracingLaunches();
    bossFrame();
    const std::vector<Launch> fired = launches();
    ASSERT_EQ(fired.size(), c.wantMissile ? 2u : 1u) << "one bullet a volley, and a missile on a roll of 0 of 16";
    EXPECT_FALSE(fired[0].missile);
    EXPECT_EQ(fired[0].pattern, c.wantPattern) << "pattern 1 on a roll of 0 of 8, else pattern 2";
    EXPECT_EQ(fired[0].x, 125) << "from the muzzle at (x + 25, y + 13)";
    EXPECT_EQ(fired[0].y, 73) << "from the muzzle at (x + 25, y + 13)";
    if (c.wantMissile) {
      EXPECT_TRUE(fired[1].missile);
      EXPECT_EQ(fired[1].pattern, 0) << "the missile is of kind 0";
      EXPECT_EQ(fired[1].x, 125) << "the missile leaves the bullet's muzzle";
      EXPECT_EQ(fired[1].y, 73) << "the missile leaves the bullet's muzzle";
    }
    EXPECT_EQ(zyamaShiro.fireCounter, c.counterRoll) << "the volley leaves the counter at its roll modulo 30";
  }
}

// The counter counts to 60 and fires on the frame after; a volley's roll r brings the next one
// 61 - r frames later, so volleys are 32 to 61 frames apart.
TEST_F(ZyamaShiroGuns, VolleysCome61FramesAfterACounterOf0AndSoonerByTheRollTheVolleyLeaves) {
  struct Case {
    int counterRoll;
    int wantGap;
  } cases[] = {{0, 61}, {29, 32}, {10, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.counterRoll);
    startCaseAfresh();
    startAt(100, 60, 0);
    startTracingLaunches();
    int first = 0;
    for (int f = 1; f <= 61 && first == 0; ++f) {
      // The first volley's counter roll is the case's.
      if (f == 61) {
        ASSERT_TRUE(seedDraws({{8, 3}, {16, 3}, {30, c.counterRoll}}));
      }
      bossFrame();
      if (!launches().empty()) first = f;
    }
    EXPECT_EQ(first, 61) << "a counter of 0 fires on the 61st frame";
    startTracingLaunches();
    int next = 0;
    for (int f = 1; f <= 80 && next == 0; ++f) {
      bossFrame();
      if (!launches().empty()) next = f;
    }
    EXPECT_EQ(next, c.wantGap) << "the next volley comes 61 - roll frames later";
  }
}

// The counter keeps its value from an earlier fight, so the first volley may come at once; out of
// the boss's active box it neither counts nor fires.
TEST_F(ZyamaShiroGuns, AnOldCounterFiresOnTheFirstFrameInViewAndOutOfViewNothingCounts) {
  startAt(800, 60, 60);  // beyond x = 720
  bossFrame();
  EXPECT_TRUE(noLaunch());
  EXPECT_EQ(zyamaShiro.fireCounter, 60);
  zyamaShiro.x = 100;
  bossFrame();
  EXPECT_FALSE(launches().empty()) << "the counter carried in from the last fight fires at once";
  startCaseAfresh();
  startAt(100, 471, 10);  // on the bottom edge, which lies outside
  bossFrame();
  EXPECT_EQ(zyamaShiro.fireCounter, 10);
  zyamaShiro.y = 470;
  bossFrame();
  EXPECT_EQ(zyamaShiro.fireCounter, 11);
}

}  // namespace
