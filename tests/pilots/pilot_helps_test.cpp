// The helps the scripted pilots get are counted where they act: energy only up to its floor, and
// every shot or bomb put onto a target.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "pilots/last_legs.h"
#include "pilots/pilot_helps.h"
#include "pilots/sea_air_legs.h"
#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/player_state.h"
#include "player/shots.h"

namespace {

class PilotHelpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    resetPilotHelps();
  }
  void TearDown() override { harnessStop(); }
};

TEST_F(PilotHelpsTest, EnergyIsRaisedToTheFloorOnlyFromBelowAndWhatIsGivenIsCounted) {
  struct Case {
    float energy, floor, after;
    double given;
  } const cases[] = {{100, 240, 240, 140}, {240, 240, 240, 0}, {500, 240, 500, 0}, {-30, 0, 0, 30}};
  for (const Case& c : cases) {
    resetPilotHelps();
    playerEnergy = c.energy;
    giveEnergyUpTo(c.floor);
    EXPECT_EQ(playerEnergy, c.after) << c.energy << " up to " << c.floor;
    EXPECT_EQ(pilotHelps.energyGiven, c.given) << c.energy << " up to " << c.floor;
  }
  // A leg's count adds up over its passes and starts afresh with the next leg.
  resetPilotHelps();
  playerEnergy = 900;
  giveEnergyUpTo(1000);
  playerEnergy = 750;
  giveEnergyUpTo(1000);
  EXPECT_EQ(pilotHelps.energyGiven, 350);
  resetPilotHelps();
  EXPECT_EQ(pilotHelps.energyGiven, 0);
}

TEST_F(PilotHelpsTest, EveryShotInFlightCarriedOntoATargetIsCounted) {
  putBackAsAtStart(shots);
  shots[0].active = shots[1].active = shots[3].active = 1;
  shots[2].active = 2;  // not in flight: left where it is
  shots[2].x = 7;
  const float corners[2][2] = {{100, 50}, {300, 80}};
  carryShotsOnto(corners, 2);
  EXPECT_EQ(pilotHelps.shotsCarried, 3);
  EXPECT_EQ(shots[0].x, 100);
  EXPECT_EQ(shots[1].x, 300);
  EXPECT_EQ(shots[3].x, 100);
  EXPECT_EQ(shots[3].y, 50);
  EXPECT_EQ(shots[2].x, 7);
  // No target: nothing carried.
  carryShotsOnto(corners, 0);
  EXPECT_EQ(pilotHelps.shotsCarried, 3);
}

TEST_F(PilotHelpsTest, EveryBombInFlightCarriedOntoTheHuntedTargetIsCounted) {
  putBackAsAtStart(bombs, homingBombs);
  bombs[0].state = BOMB_SLOT_FALLING, bombs[1].state = BOMB_SLOT_BURST, bombs[2].state = BOMB_SLOT_MISSED;
  homingBombs.state[0] = HOMING_FALLING, homingBombs.state[1] = HOMING_MISSED;
  CarriedBomber run;
  run.targetX = 400, run.targetY = 90;
  run.carryBombs();  // not near the target yet
  EXPECT_EQ(pilotHelps.bombsCarried, 0);
  EXPECT_EQ(bombs[0].x, 0);
  run.near = true;
  run.carryBombs();
  EXPECT_EQ(pilotHelps.bombsCarried, 3);
  EXPECT_EQ(bombs[1].x, 400);
  EXPECT_EQ(bombs[2].x, 0);
  EXPECT_EQ(homingBombs.y[0], 90);
  EXPECT_EQ(homingBombs.y[1], 0);
  EXPECT_EQ(describePilotHelps(), "energy given 0.000 shots carried 0 bombs carried 3");
}

}  // namespace
