// Each bombing stop of the campaign route after the first mission, played alone: from a run
// opened up to it, the mission is chosen on the campaign map, launched, and won by the bombing
// pilot within its budget, back on the campaign map with the mission cleared.
#include <gtest/gtest.h>

#include <cstdio>

#include "pilots/bombing_legs.h"
#include "pilots/campaign_route.h"

namespace {

class BombingLeg : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
};

TEST_P(BombingLeg, IsWonWithinItsBudget) {
  const RouteStop stop = campaignRoute[GetParam()];
  openRouteTo(GetParam());
  ASSERT_TRUE(chooseAndLaunch(stop.area, stop.number));
  ASSERT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
  const bool won = flyBombingMission(8500);
  std::printf("%c%d: %s after %d frames, damage %.0f, %s\n", stop.area, stop.number, won ? "won" : "lost",
              bombingLegFrames, double(missionDamage), describePilotHelps().c_str());
  ASSERT_TRUE(won) << "quota left " << remainingPoints;
  EXPECT_EQ(standingQuota(), 0);
  EXPECT_EQ(missionStatus[missionStatusIndex(stop.area, stop.number)], MISSION_CLEARED);
}

// A8, B4, C1, C8, D1 and D2.
INSTANTIATE_TEST_SUITE_P(Route, BombingLeg, ::testing::Values(2, 3, 5, 6, 8, 9));

}  // namespace
