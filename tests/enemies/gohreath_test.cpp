// The GOHREATH's wake and fall, and the HONKYOCHI from its rise to its fall.
#include "player/kaizyou_kichi.h"
#include "support/facility_fixture.h"

class Gohreath : public FacilityTest {
 protected:
  FacilityRecord& placeOne(int32_t column, int32_t row) {
    readMapText(layerCMap(30, 20, {{column, row, GOHREATH_CHIP_SLEEPING}}));
    return gohreathTable[0];
  }
};

TEST_F(Gohreath, ItWakesWhenFirstHitAndFallsAtOnceWithItsRewards) {
  mapOrigin = {0, 0};
  FacilityRecord& g = placeOne(12, 7);  // its corner at (288, 168)
  kaizyouKichiEnergyStore = 5000;       // already above the craft's maximum: no cap
  facilityProductionDelayMs = 10;
  facilityFrame();
  EXPECT_EQ(mapLayerC[7][12], GOHREATH_CHIP_SLEEPING);

  g.hp = 20;  // wounded by an earlier blow
  facilityFrame();
  EXPECT_EQ(mapLayerC[7][12], GOHREATH_CHIP_AWAKE);
  EXPECT_EQ(g.state, FACILITY_INTACT);

  g.hp = 0;
  facilityFrame();
  EXPECT_EQ(g.state, FACILITY_DESTROYED);
  EXPECT_EQ(mapLayerC[7][12], GOHREATH_CHIP_DESTROYED);
  EXPECT_EQ(mapClassC[7][12], 0);
  EXPECT_EQ(remainingPoints, -55);
  EXPECT_EQ(gohreathCount, 0);
  EXPECT_EQ(missionGohreathDestroyed, 1);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_FLOAT_EQ(kaizyouKichiEnergyStore, 5150);
  EXPECT_EQ(facilityProductionDelayMs, 1760u);
  EXPECT_EQ(carrierProductionDelayMs, 1750u);
  EXPECT_GE(energyPopupPool[0].amount, 132.01f);
  EXPECT_LE(energyPopupPool[0].amount, 204.01f);
  EXPECT_EQ(seCalls(15, 1), 1);

  // Down for good: nothing more happens to it.
  g.hp = -10;
  facilityFramesFor(1000);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_EQ(remainingPoints, -55);
}

TEST_F(Gohreath, ItFallsOffTheViewTooButIsHitOnlyInIt) {
  mapOrigin = {-700, 0};
  FacilityRecord& g = placeOne(1, 1);  // at (-676, 24)
  burstBombOn(0, -676, 24);
  facilityFrame();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  EXPECT_EQ(seCalls(15, 1), 0);
  g.hp = 0;
  facilityFrame();
  EXPECT_EQ(g.state, FACILITY_DESTROYED);
  EXPECT_EQ(mapLayerC[1][1], GOHREATH_CHIP_SLEEPING);  // it never woke
}

TEST_F(Gohreath, OneStrongBlowFellsItAsleep) {
  mapOrigin = {0, 0};
  FacilityRecord& g = placeOne(12, 7);
  lovelyBombLevel = 2;  // every band of a plain bomb does 40 or more; the top two 58 and 69
  for (uint32_t seed = 0;; ++seed) {
    gameSrand(seed);
    if (gameRand() % 55 >= 31) {
      gameSrand(seed);
      break;
    }
  }
  burstBombOn(0, g.x, g.y);
  facilityFrame();
  EXPECT_EQ(g.state, FACILITY_DESTROYED);
  EXPECT_EQ(mapLayerC[7][12], GOHREATH_CHIP_SLEEPING);
  EXPECT_EQ(missionGohreathDestroyed, 1);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
}

class Honkyochi : public FacilityTest {
 protected:
  void SetUp() override {
    FacilityTest::SetUp();
    // The cell lies 2976, 1896 from the origin; bring it to (288, 170).
    mapOrigin = {288.0f - 2976.0f, 170.0f - 1896.0f};
  }
};

TEST_F(Honkyochi, RisesWhenAskedStandsUntilOneBombAndFalls) {
  facilityFramesFor(100);
  EXPECT_EQ(honkyochi.state, HONKYOCHI_NONE);
  honkyochi.state = HONKYOCHI_REQUESTED;
  facilityFrame();
  EXPECT_EQ(honkyochi.state, HONKYOCHI_STANDING);
  EXPECT_STREQ(honkyochi.name, "HONKYOCHI");
  EXPECT_EQ(shireitouCount, 1);
  EXPECT_EQ(mapLayerC[HONKYOCHI_ROW][HONKYOCHI_COLUMN], HONKYOCHI_CHIP);
  facilityFrame();
  EXPECT_FLOAT_EQ(honkyochi.x, 288);
  EXPECT_FLOAT_EQ(honkyochi.y, 170);

  // Two bombs over it: both used up, one fall.
  bombs[0] = {286, 168, BOMB_SLOT_BURST, 0};
  bombs[3] = {290, 172, BOMB_SLOT_BURST, 0};
  bombs[5] = {286, 168, BOMB_SLOT_FALLING, 0};  // still falling: not a hit
  facilityFrame();
  EXPECT_EQ(honkyochi.state, HONKYOCHI_HIT);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
  EXPECT_EQ(bombs[3].state, BOMB_SLOT_FREE);
  EXPECT_EQ(bombs[5].state, BOMB_SLOT_FALLING);
  EXPECT_EQ(effectPool[0].explosionMediumActive + effectPool[1].explosionMediumActive, 2);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_HIT)), 0);
  facilityFrame();
  EXPECT_EQ(honkyochi.state, HONKYOCHI_GONE);
  EXPECT_EQ(shireitouCount, 0);
  EXPECT_EQ(mapLayerC[HONKYOCHI_ROW][HONKYOCHI_COLUMN], HONKYOCHI_FALLEN_CHIP);
  EXPECT_EQ(remainingPoints, 0);
  EXPECT_EQ(destroyedCount, 0);
  facilityFramesFor(100);
  EXPECT_EQ(honkyochi.state, HONKYOCHI_GONE);
}

TEST_F(Honkyochi, AHomingBombBringsItDownAndOffTheViewNothingDoes) {
  honkyochi.state = HONKYOCHI_STANDING;
  techHomingBomb = 1;
  bombs[0] = {286, 168, BOMB_SLOT_BURST, 0};  // plain bombs do not count once the homing bomb is owned
  homingBombs.state[2] = HOMING_DIVE_WINDOW;
  homingBombs.x[2] = 3000;  // far from it
  homingBombs.y[2] = 3000;
  facilityFrame();
  EXPECT_EQ(honkyochi.state, HONKYOCHI_STANDING);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);

  mapOrigin.x -= 800;  // off the view
  homingBombs.x[2] = 288 - 800;
  homingBombs.y[2] = 170;
  facilityFrame();
  EXPECT_EQ(honkyochi.state, HONKYOCHI_STANDING);
  EXPECT_EQ(homingBombs.state[2], HOMING_DIVE_WINDOW);

  mapOrigin.x += 800;
  homingBombs.x[2] = 288;
  facilityFrame();
  EXPECT_EQ(honkyochi.state, HONKYOCHI_HIT);
  EXPECT_EQ(homingBombs.state[2], HOMING_FREE);
}
