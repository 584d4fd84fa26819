// The sea and sky legs of a run, each tried alone from the campaign map as the earlier stops
// leave it: the battleship hunts, the mixed mission and the first KOSAME mission, each played
// to its clear within its frame budget by the scripted pilots.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "harness/harness.h"
#include "pilots/campaign_route.h"
#include "pilots/sea_air_legs.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"

namespace {

struct LegCase {
  const char* name;
  int stop;
  bool (*fly)(int budget);
  int budget;
};
void PrintTo(const LegCase& leg, std::ostream* out) { *out << leg.name; }

class SeaAirLegs : public ::testing::TestWithParam<LegCase> {
 protected:
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
};

TEST_P(SeaAirLegs, TheLegClearsItsMissionWithinItsBudget) {
  const LegCase& leg = GetParam();
  const RouteStop stop = campaignRoute[leg.stop];
  openRouteTo(leg.stop);
  ASSERT_TRUE(chooseAndLaunch(stop.area, stop.number));
  const float damageBefore = missionDamage, usedBefore = usedEnergyTotal, energyBefore = playerEnergy;
  const bool won = leg.fly(leg.budget);
  std::printf("leg %c-%d: %d frames, damage %.0f, %s\n", stop.area, stop.number, seaAirLegFrames,
              double(missionDamage - damageBefore), describePilotHelps().c_str());
  ASSERT_TRUE(won) << seaAirLegFrames << " frames, " << remainingPoints << " points left";
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(missionStatus[missionStatusIndex(stop.area, stop.number)], MISSION_CLEARED);
  // The energy the pilot was given back went to hits and to its own shots and bombs, and the
  // hits were all booked as damage: what it has left beside what it started with, spent and
  // was given leaves the rewards, which are never negative.
  const float rewards = playerEnergy - energyBefore + (missionDamage - damageBefore) + (usedEnergyTotal - usedBefore) -
                        float(pilotHelps.energyGiven);
  EXPECT_GE(rewards, -0.01f * (missionDamage - damageBefore + 1));
}

INSTANTIATE_TEST_SUITE_P(Stops, SeaAirLegs,
                         ::testing::Values(LegCase{"A4", 1, flyBattleshipMission, 6000},
                                           LegCase{"B8", 4, flyMixedMission, 24000},
                                           LegCase{"C7", 7, flyKosameMission, 20000},
                                           LegCase{"D4", 10, flyBattleshipMission, 15000}),
                         [](const ::testing::TestParamInfo<LegCase>& info) { return std::string(info.param.name); });

}  // namespace
