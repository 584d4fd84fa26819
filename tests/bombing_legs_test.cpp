#define BOMBING_LEG_TRACE 1
#include <cstdio>
// Each bombing stop of the campaign route played alone: from a run opened up to it, the
// mission is chosen on the campaign map, launched, and won by the bombing pilot.
#include <gtest/gtest.h>

#include <cstdio>

#include "bombing_legs.h"
#include "campaign_route.h"

namespace {

class BombingLeg : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
};

TEST_P(BombingLeg, IsWonByBombingAlone) {
  const int stop = GetParam();
  if (stop == 0) {
    harnessStartUpGame();
    runPasses(40);
    tapMenuKey(SDLK_a);
    ASSERT_TRUE(runUntil([] { return screenState == SCREEN_MISSION; }, 400));
  } else {
    openRouteTo(stop);
    ASSERT_TRUE(chooseAndLaunch(campaignRoute[stop].area, campaignRoute[stop].number));
  }
  const bool won = flyBombingMission(9000);
  std::printf("stop %d %c%d: won %d after %d frames, energy %.0f, quota %d, damage %.0f\n", stop,
              campaignRoute[stop].area, campaignRoute[stop].number, won, bombingLegFrames, double(playerEnergy),
              remainingPoints, double(missionDamage));
  EXPECT_TRUE(won);
}

INSTANTIATE_TEST_SUITE_P(Route, BombingLeg, ::testing::Values(0, 2, 3, 5, 6, 8, 9));

}  // namespace
