// The SUZAKU ISEKI played through the real mission frame from its node on the campaign map, in a
// run that has come that far: the ruin's three bosses fall to a scripted pilot one after another,
// the KAME's fall opens the ruin, the ISEKI that holds the KODAIZIN is bombed and the KODAIZIN
// touched. The pilot reads the game's own records to steer, fire and bomb.
#include <gtest/gtest.h>

#include <cstdio>

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/yakkai.h"
#include "harness/harness.h"
#include "pilots/campaign_route.h"
#include "pilots/last_legs.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "screens/mission_map_screen.h"
#include "shell/main_loop.h"

namespace {

// The bosses in the order they fell, and whether the ruin opened only after the KAME's fall.
char fallen[4];
int fallenCount = 0;
bool isekiOpenBeforeKame = false;

void watchRuin() {
  auto fell = [](char who) {
    for (int i = 0; i < fallenCount; ++i)
      if (fallen[i] == who) return;
    if (fallenCount < 4) fallen[fallenCount++] = who;
  };
  if (kuroHebi.state == KURO_HEBI_BEATEN_IN_RUIN) fell('H');
  if (shiroYakkai.state == SHIRO_YAKKAI_BEATEN_IN_C) fell('Y');
  if (kame.state == KAME_FALLING || kame.state == KAME_FIGHT_WRECK) fell('K');
  if (missionType == MISSION_TYPE_ISEKI_CHOUSA && kame.state != KAME_FIGHT_WRECK) isekiOpenBeforeKame = true;
}

TEST(SuzakuIsekiLeg, TheRuinsBossesFallInTurnTheKodaizinIsTouchedAndOnlyAreaXIsLeft) {
  fallenCount = 0;
  isekiOpenBeforeKame = false;
  openRouteTo(CAMPAIGN_ROUTE_LENGTH - 2);
  ASSERT_TRUE(chooseAndLaunch('C', 0));
  const bool cleared = flyRuinMission(20000, watchRuin);
  std::printf("the SUZAKU ISEKI flown in %d frames, %s\n", lastLegFrames, describePilotHelps().c_str());
  ASSERT_TRUE(cleared) << "screen " << screenState << " bosses fallen " << fallenCount;
  EXPECT_EQ(std::string(fallen, fallenCount), "HYK");
  EXPECT_FALSE(isekiOpenBeforeKame);
  EXPECT_EQ(ruinKodaizin.state, KODAIZIN_TOUCHED);
  EXPECT_EQ(kodaizinAllyCount, 1);
  EXPECT_EQ(missionStatus[missionStatusIndex('C', 0)], MISSION_CLEARED);
  EXPECT_EQ(missionStatus[missionStatusIndex('D', AREA_X_NUMBER)], MISSION_OPEN);
  // From now on the campaign map offers only AREA X.
  ASSERT_TRUE(runUntil([] { return screenPhase == SCREEN_PHASE_MAP_SHOWN; }, 600));
  runPasses(2);
  EXPECT_EQ(mapCursorRow, AREA_X_ROW);
  releaseAllKeys();
  harnessStop();
}

}  // namespace
