// The last boss played through the real mission frame, from AREA X's launch on the campaign map:
// a scripted pilot bombs area D's facilities down to the last-boss area, bombs that area's
// facilities and sinks its fleet until the music fades and the LASUBOSU rises, shoots its tiles
// and its core, bombs the HONKYOCHI and flies the ending to the result screen, then watches the
// result screen and the cast roll to their end and goes back to the title. It reads the game's
// own records to steer, fire and bomb; neither a quota nor the boss nor the HONKYOCHI is ever
// set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bosses/lasubosu.h"
#include "enemies/facilities.h"
#include "enemies/gohreath.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/campaign_route.h"
#include "pilots/last_legs.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "screens/result_screen.h"
#include "shell/frame_pacer.h"
#include "shell/game_state.h"
#include "shell/sound_bank.h"
#include "support/screen_pictures.h"

namespace {

// What the pilot's passes showed, in the order the fight brings it.
struct FightSeen {
  uint32_t quotaSpentMs;
  uint32_t riseMs;
  int haltsBeforeRise;
  int32_t typeAtRise;
  const char* weatherAtRise;
  bool minionsInRise;
  int bossMusicAtFight;
  int32_t coreAtFight;
  bool pictured;
  std::string pictureMismatch;  // the fight's frame against the README's picture
  bool tilesShotAway;
  bool coreFell;
  bool baseRequestedInLastBoss;
  bool baseFell;
  bool areaFInEnding;
  float damageAtEnd;
  bool damageFell;  // missionDamage never went down
};
FightSeen seen;
float lastDamage = 0;

void watchFight() {
  FightSeen& s = seen;
  s.damageFell = s.damageFell || missionDamage < lastDamage;
  lastDamage = missionDamage;
  if (screenState == SCREEN_MISSION) s.damageAtEnd = missionDamage;
  if (areaLetter == 'E' && remainingPoints < 1 && s.quotaSpentMs == 0 && lasubosu.state == LASUBOSU_ABSENT) {
    s.quotaSpentMs = nowMs;
    headlessClearSoundLog();
  }
  if (lasubosu.state == LASUBOSU_RISE && s.riseMs == 0) {
    s.riseMs = nowMs;
    s.haltsBeforeRise = countSoundCalls(SOUND_CALL_HALT_MUSIC, 0);
    s.typeAtRise = missionType;
    s.weatherAtRise = weatherName;
  }
  if (lasubosu.state == LASUBOSU_RISE)
    for (const EnemyRecord& r : dangoPool)
      s.minionsInRise = s.minionsInRise || (r.state != ENEMY_FREE && std::strcmp(r.name, "DANGO LB") == 0);
  if (lasubosu.state == LASUBOSU_FIGHT && s.coreAtFight == 0) {
    s.bossMusicAtFight = countSoundCalls(SOUND_CALL_MUSIC, 9);
    s.coreAtFight = lasubosu.tileHp[LASUBOSU_CORE_TILE];
  }
  if (lasubosu.state == LASUBOSU_FIGHT) {
    int fallen = 0;
    for (uint32_t alive : lasubosu.tileAlive) fallen += alive == 0;
    s.tilesShotAway = fallen >= 4;
    const float coreX = lasubosu.tileX[LASUBOSU_CORE_TILE], coreY = lasubosu.tileY[LASUBOSU_CORE_TILE];
    if (!s.pictured && fallen >= 4 && lasubosuFormationNear() && coreX > 24 && coreX < 528 && coreY > 24 && coreY < 300)
      s.pictured = true, s.pictureMismatch = screenPictureMismatch("lasubosu_fight");
  }
  if (lasubosu.state >= LASUBOSU_DYING) s.coreFell = true;
  if (missionPhase == MISSION_PHASE_LAST_BOSS && honkyochi.state >= HONKYOCHI_REQUESTED)
    s.baseRequestedInLastBoss = true;
  if (honkyochi.state >= HONKYOCHI_HIT) s.baseFell = true;
  if (missionPhase == MISSION_PHASE_ENDING_TEXT && areaLetter == 'F') s.areaFInEnding = true;
}

void pictureResult() { saveSurfacePng(screenSurface, artefactPath("result_after_the_last_boss.png")); }

class LasubosuFight : public ::testing::Test {
 protected:
  void SetUp() override {
    seen = {};
    lastDamage = 0;
    openRouteTo(CAMPAIGN_ROUTE_LENGTH - 1);
    releaseAllKeys();
  }
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
};

TEST_F(LasubosuFight, AScriptedPilotPlaysAreaXThroughTheLastBossAndTheEndingToTheRollAndTheTitle) {
  ASSERT_TRUE(chooseAndLaunch('D', AREA_X_NUMBER));
  const bool won = flyAreaX(40000, watchFight);
  std::printf("AREA X flown in %d frames, %s\n", lastLegFrames, describePilotHelps().c_str());
  // The music fades out after the last-boss area's quota is spent; then the boss starts.
  ASSERT_NE(seen.quotaSpentMs, 0u) << "the last-boss area's quota was not spent";
  ASSERT_NE(seen.riseMs, 0u);
  EXPECT_GE(seen.riseMs - seen.quotaSpentMs, 11000u);
  EXPECT_EQ(seen.haltsBeforeRise, 1);
  EXPECT_EQ(seen.typeAtRise, MISSION_TYPE_LAST_BOSS);
  EXPECT_STREQ(seen.weatherAtRise, "KUMORI");
  // The rise: the boss music with the first minions, then the formation comes to fight.
  EXPECT_TRUE(seen.minionsInRise);
  EXPECT_EQ(seen.bossMusicAtFight, 1);
  // The pilot shoots away the HOSHI tiles (sheet N), then the core, which falls.
  EXPECT_TRUE(seen.tilesShotAway);
  for (int t = LASUBOSU_FIRST_TILE; t <= LASUBOSU_LAST_FIRST_TILE; ++t) EXPECT_EQ(lasubosu.tileAlive[t], 0u) << t;
  EXPECT_EQ(seen.coreAtFight, LASUBOSU_CORE_HP);
  EXPECT_TRUE(seen.pictured);
  EXPECT_EQ(seen.pictureMismatch, "");
  EXPECT_TRUE(seen.coreFell);
  EXPECT_EQ(lasubosu.state, LASUBOSU_DEAD);
  // The HONKYOCHI comes in the last-boss phase and falls to the pilot's bombs; the ending stage
  // in area 'F' and its text lead to the result screen.
  EXPECT_TRUE(seen.baseRequestedInLastBoss);
  EXPECT_TRUE(seen.baseFell);
  EXPECT_TRUE(seen.areaFInEnding);
  ASSERT_TRUE(won) << "screen " << screenState << " phase " << int(missionPhase) << " boss " << lasubosu.state;

  // The result screen books the mission and ranks the run by its damage, every hit counted.
  const ResultReading r = watchResultAndCastRoll(12000, pictureResult);
  std::printf("result screen and roll watched in %d frames\n", r.frames);
  EXPECT_FALSE(seen.damageFell);
  EXPECT_GT(seen.damageAtEnd, 0);
  EXPECT_FLOAT_EQ(r.totals.damage, seen.damageAtEnd);
  EXPECT_GT(r.totals.destroyed, 0);
  EXPECT_STREQ(r.rank, rankForDamage(seen.damageAtEnd).rank);
  EXPECT_TRUE(r.sawOwari);
  EXPECT_TRUE(r.backOnTitle);
}

}  // namespace
