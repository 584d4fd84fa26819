// The SHIRO YAKKAI: its trigger in missions B-8, B-11 and C-0, the materialising and the
// start-up by area, the fight's course, view, hits, contact and falls, the defeat in each area
// and the UFO it leaves in area B, collected or missed.
#include <gtest/gtest.h>

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "enemies/facilities.h"
#include "field/chip_theme.h"
#include "field/weather.h"
#include "shell/image_bank.h"
#include "shell/sound_bank.h"
#include "support/carrier_fixture.h"
#include "support/stand_in_sheets.h"
#include "trace/call_trace.h"

namespace {

// Counts the logged halts of channel 7. The loop stops at the array's size as well as at the log's
// count, so a count larger than the array never leads to a read past its end.
int haltsOfChannel7() {
  int n = 0;
  for (int i = 0; i < headless.soundLogCount && i < HEADLESS_SOUND_LOG_SIZE; ++i)
    n += headless.soundLog[i].kind == SOUND_CALL_HALT_CHANNEL && headless.soundLog[i].channel == 7;
  return n;
}

// Every test starts in B-8 with the music already faded and clear weather. A test then either
// calls the trigger itself or goes through bringBossToFight, pins the boss with holdAt and ends
// the fight with beatBoss.
class ShiroYakkaiTest : public CarrierTest {
 protected:
  void chooseForTest() override {
    CarrierTest::chooseForTest();
    // With the fade at 2 the trigger can start the boss on its first call; at 0 or 1 it would only
    // step the fade.
    musicFadeState = 2;
    weatherCode = WEATHER_HARE_AFTER_BOSS;
    weatherName = "HARE";
    enterMission('B', 8);
  }
  // Derives the mission type from area and number, so call it before changing missionType by hand.
  // B-8 gets SENKAN and any other mission BAKUGEKI, which are the types the trigger has to
  // replace.
  static void enterMission(uint8_t area, uint8_t number) {
    areaLetter = area;
    missionNumber = number;
    missionType = area == 'B' && number == 8 ? MISSION_TYPE_SENKAN : MISSION_TYPE_BAKUGEKI;
  }

  // Calls the trigger as the mission frame does, then the boss's updates until it fights.
  void bringBossToFight() {
    // These lines meet the start conditions of all three missions at once: KURO HEBI beaten for
    // C-0, 1400 points for B-8 and no KUUKOU for B-11. That lets one helper serve every area.
    if (areaLetter == 'C') kuroHebi.state = KURO_HEBI_BEATEN_IN_RUIN;
    remainingPoints = 1400;
    kuukouCount = 0;
    musicFadeState = 2;
    triggerShiroYakkai();
    // If the trigger did not start the boss, this leaves the helper before the loop below, which
    // has no frame limit of its own.
    ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_MATERIALISING);
    while (shiroYakkai.state != SHIRO_YAKKAI_FIGHTING && !HasFatalFailure()) enemyFrames(updateShiroYakkai);
  }
  // The fight frame with the boss held still at (x, y).
  void holdAt(float x, float y) {
    shiroYakkai.x = x;
    shiroYakkai.y = y;
    shiroYakkai.speed = 0;
    // The turn period is 600 plus this offset, so the next turn moves to a count of 100600, far
    // beyond the 2100 frames of the longest run that uses this helper.
    shiroYakkaiTurnOffset = 100000;  // no turn in the way
  }
  // The fall is handled by the update, not by the write to coreHp, so one frame has to follow. The
  // boss must be in view for it, since out of view an empty core is left standing.
  void beatBoss() {
    shiroYakkai.coreHp = 0;
    enemyFrames(updateShiroYakkai);
  }
};

// Each row calls the trigger once on a fresh state and then compares mission type, boss state,
// weather, fade, map chips and sounds, so a row that should do nothing is checked as strictly as
// one that starts the boss.
TEST_F(ShiroYakkaiTest, TheTriggerStartsTheBossByItsMissionsRules) {
  struct Case {
    const char* what;
    uint8_t area, number;
    // Points decide in B-8: 1601 does nothing, 1600 down to 1401 only changes the mission type,
    // and 1400 or less calls the boss. In B-11 the KUUKOU count decides in the same way: 2
    // nothing, 1 a new type, 0 the boss.
    int32_t points, kuukou, kuroHebiState, fadeState;
    // A completed mission blocks the start in B-8 but not in C-0, so the phase check belongs to
    // the area's rule and not to the trigger as a whole.
    uint8_t phase;
    // DONE, left by a collected UFO, blocks a new start in area B but not in C-0. There it is
    // BEATEN_IN_C that blocks.
    int32_t stateBefore;
    // after
    int32_t type;  // -1: unchanged
    // These are separate flags because the areas differ: B-8 starts with the storm alone, B-11
    // with the storm and new map chips, and C-0 with neither and without waiting for the music.
    bool starts, storm, fadeStepped, chipsSwapped;
  } cases[] = {
      {"B-8 above 1600", 'B', 8, 1601, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT, -1, false,
       false, false, false},
      {"B-8 at 1600", 'B', 8, 1600, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       MISSION_TYPE_KUUSEN_RUSH, false, false, false, false},
      {"B-8 at 1401", 'B', 8, 1401, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       MISSION_TYPE_KUUSEN_RUSH, false, false, false, false},
      {"B-8 at 1400 while the music plays", 'B', 8, 1400, 0, KURO_HEBI_ABSENT, 0, MISSION_PHASE_PLAYING,
       SHIRO_YAKKAI_ABSENT, -1, false, false, true, false},
      {"B-8 at 1400 while it fades", 'B', 8, 1400, 0, KURO_HEBI_ABSENT, 1, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       -1, false, false, true, false},
      {"B-8 at 1400 faded", 'B', 8, 1400, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       MISSION_TYPE_CARRIERS, true, true, false, false},
      {"B-8 in the last-boss phase", 'B', 8, 900, 0, KURO_HEBI_ABSENT, 22, MISSION_PHASE_LAST_BOSS, SHIRO_YAKKAI_ABSENT,
       MISSION_TYPE_CARRIERS, true, true, false, false},
      {"B-8 complete", 'B', 8, 1400, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_COMPLETE, SHIRO_YAKKAI_ABSENT, -1, false,
       false, false, false},
      {"B-8 with the UFO collected", 'B', 8, 1400, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_DONE, -1,
       false, false, false, false},
      {"B-8 during the fight", 'B', 8, 1500, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_FIGHTING, -1,
       false, false, false, false},
      {"B-11 two KUUKOU", 'B', 11, 0, 2, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT, -1, false,
       false, false, false},
      {"B-11 one KUUKOU", 'B', 11, 0, 1, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       MISSION_TYPE_BAKUGEKI_OTORI, false, false, false, false},
      {"B-11 none, music playing", 'B', 11, 0, 0, KURO_HEBI_ABSENT, 0, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT, -1,
       false, false, true, false},
      {"B-11 none, faded", 'B', 11, 0, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       MISSION_TYPE_CARRIER_ESCORT, true, true, false, true},
      {"B-11 with the UFO collected", 'B', 11, 0, 0, KURO_HEBI_ABSENT, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_DONE, -1,
       false, false, false, false},
      {"C-0 KURO HEBI beaten", 'C', 0, 5000, 0, KURO_HEBI_BEATEN_IN_RUIN, 0, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT,
       -1, true, false, false, false},
      {"C-0 after the mission's end", 'C', 0, 0, 0, KURO_HEBI_BEATEN_IN_RUIN, 0, MISSION_PHASE_COMPLETE,
       SHIRO_YAKKAI_ABSENT, -1, true, false, false, false},
      {"C-0 UFO collected in B", 'C', 0, 5000, 0, KURO_HEBI_BEATEN_IN_RUIN, 0, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_DONE,
       -1, true, false, false, false},
      {"C-0 beaten here", 'C', 0, 5000, 0, KURO_HEBI_BEATEN_IN_RUIN, 0, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_BEATEN_IN_C,
       -1, false, false, false, false},
      {"C-0 KURO HEBI fighting", 'C', 0, 5000, 0, KURO_HEBI_FIGHTING, 0, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT, -1,
       false, false, false, false},
      {"B-7", 'B', 7, 1400, 0, KURO_HEBI_BEATEN_IN_RUIN, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT, -1, false,
       false, false, false},
      {"A-8", 'A', 8, 1400, 0, KURO_HEBI_BEATEN_IN_RUIN, 2, MISSION_PHASE_PLAYING, SHIRO_YAKKAI_ABSENT, -1, false,
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startCaseAfresh();
    enterMission(c.area, c.number);
    // Read after enterMission and before the trigger, so a row with type -1 is compared with the
    // type its own mission began with.
    const int32_t typeBefore = missionType;
    remainingPoints = c.points;
    kuukouCount = c.kuukou;
    kuroHebi.state = c.kuroHebiState;
    musicFadeState = c.fadeState;
    missionPhase = c.phase;
    shiroYakkai.state = c.stateBefore;
    // One active OTORI, matched by a dummyCount of 1, gives the storm something to clear. In rows
    // without a storm it has to survive.
    otoriPoolA[3].state = ENEMY_ACTIVE;
    dummyCount = 1;
    startCallTrace();
    triggerShiroYakkai();
    EXPECT_EQ(missionType, c.type < 0 ? typeBefore : c.type);
    EXPECT_EQ(shiroYakkai.state, c.starts ? SHIRO_YAKKAI_MATERIALISING : c.stateBefore);
    EXPECT_EQ(weatherCode, c.storm ? WEATHER_BOSS_STORM : WEATHER_HARE_AFTER_BOSS);
    EXPECT_STREQ(weatherName, c.storm ? "ARASHI" : "HARE");
    // Only whether the fade state moved is checked, not the value it moved to.
    EXPECT_EQ(musicFadeState != c.fadeState, c.fadeStepped);
    EXPECT_EQ(tracedCallNames({"convertMapChipTheme"}).size(), c.chipsSwapped ? 1u : 0u);
    if (c.chipsSwapped) {
      EXPECT_EQ(tracedCallsNamed("convertMapChipTheme").back().args[0], CHIP_THEME_TO_STORM);
    }
    // The storm's start clears the sky of OTORI.
    EXPECT_EQ(otoriPoolA[3].state, c.storm ? ENEMY_FREE : ENEMY_ACTIVE);
    // A row without a start must not touch the music either, even where the mission type changes
    // or the fade is stepped. The start's sound checks below do not apply to it.
    if (!c.starts) {
      EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
      continue;
    }
    EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 1);
    ASSERT_NE(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 7);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->loops, -1);
    EXPECT_EQ(shiroYakkai.timerMs, nowMs);
  }
  missionPhase = MISSION_PHASE_PLAYING;
}

TEST_F(ShiroYakkaiTest, ItMaterialisesAfter11SecondsFor841FramesThenStartsUpByItsArea) {
  SheetSwap sheets;
  // Solid, non-black sheets make any drawn layer visible at a single test pixel, whatever part of
  // the sheet is used.
  sheets.put(&imgBossA_Xa, makeSolidSheet(1152, 576, 0, 180, 0));
  sheets.put(&imgBossA_Xb, makeSolidSheet(1920, 96, 0, 0, 180));
  // The C-0 values are 5.5 times those of B-8: 24 becomes 132 and 14 becomes 77. The core's 43 x
  // 5.5 = 236.5 is cut to 236.
  const struct {
    uint8_t area, number;
    const char* name;
    int32_t core, a, b, c, d, e;
  } cases[] = {{'B', 8, "SHIRO YAKKAI", 43, 24, 32, 12, 16, 14}, {'C', 0, "SHIRO YAKKAI 2", 236, 132, 176, 66, 88, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    enterMission(c.area, c.number);
    // A leftover value that start-up has to overwrite; the checks below expect 43 or 236 instead.
    shiroYakkai.coreHp = 1;
    kuroHebi.state = KURO_HEBI_BEATEN_IN_RUIN;
    remainingPoints = 1400;
    musicFadeState = 2;
    triggerShiroYakkai();
    const uint32_t startMs = nowMs;
    // Nothing until the wait is over; the layers blink from then on, the first shown at once.
    int framesAfterWait = 0;
    // The limit of 2000 ends the loop if the boss never leaves this state. It counts only frames
    // after the wait, but the clock runs on, so that count is sure to begin.
    while (shiroYakkai.state == SHIRO_YAKKAI_MATERIALISING && framesAfterWait < 2000) {
      fillScreen(mapRgb(0, 0, 0));
      enemyFrames(updateShiroYakkai);
      // The wait has to be exceeded, not just reached: at exactly 11000 ms the screen must still
      // be black.
      const bool waited = nowMs - startMs >= 11001;
      if (!waited) {
        EXPECT_EQ(rgbAt(300, 70), 0u) << nowMs - startMs;
      } else if (framesAfterWait == 0) {
        // Only the first frame is tested for a drawn pixel, because the layers blink afterwards
        // and a black pixel is then no error.
        EXPECT_NE(rgbAt(300, 70), 0u);
      }
      framesAfterWait += waited;
    }
    EXPECT_EQ(framesAfterWait, 841);
    EXPECT_EQ(shiroYakkai.state, SHIRO_YAKKAI_START_UP);
    EXPECT_EQ(carrierCount, 1);
    // The start-up frame draws nothing; the direction is drawn before the speed.
    const uint32_t seed = 99;
    // Predicts the random choices by drawing them first and then setting the same seed again for
    // the update. This holds only while start-up draws nothing before the direction and nothing
    // between it and the speed.
    gameSrand(seed);
    const uint32_t direction = uint32_t(gameRand() & 31);
    const float speeds[3] = {1.7f, 2.0f, 2.3f};
    const float speed = speeds[gameRand() % 3];
    gameSrand(seed);
    fillScreen(mapRgb(0, 0, 0));
    enemyFrames(updateShiroYakkai);
    EXPECT_EQ(rgbAt(300, 70), 0u);
    const YakkaiRecord& b = shiroYakkai;
    EXPECT_EQ(b.state, SHIRO_YAKKAI_FIGHTING);
    EXPECT_STREQ(b.name, c.name);
    EXPECT_EQ(b.x, 204.0f);
    EXPECT_EQ(b.y, 24.0f);
    EXPECT_EQ(b.direction, direction);
    EXPECT_EQ(b.speed, speed);
    EXPECT_EQ(b.coreAlive, 1u);
    EXPECT_EQ(b.coreHp, c.core);
    // Indexed by the group letter, so 'A' reads entry 0 and 'E' entry 4.
    const int32_t byGroup[5] = {c.a, c.b, c.c, c.d, c.e};
    for (const PieceGeometry& g : carrierGeometry) {
      // The core has its own coreHp and coreAlive, checked above, and no entry in the table by
      // group.
      if (g.index == CORE) continue;
      EXPECT_EQ(b.partAlive[g.index], 1u) << g.name;
      EXPECT_EQ(b.partHp[g.index], byGroup[g.group - 'A']) << g.name;
    }
    for (uint32_t stamp : b.launchMs) EXPECT_EQ(stamp, 0u);
    EXPECT_EQ(b.bayFlipA + b.bayFlipB, 0u);
    EXPECT_EQ(b.animCounter, 0);
  }
}

TEST_F(ShiroYakkaiTest, InViewItTurnsOnItsVaryingPeriodOutOfViewItOnlyFliesAndLaunches) {
  bringBossToFight();
  YakkaiRecord& b = shiroYakkai;
  b.x = 200;
  b.y = 100;
  std::vector<int> turnFrames;
  // Entry 0 is the period before the first turn. Each turn appends the period it has just chosen,
  // so periods[i] is the gap between turns i - 1 and i.
  std::vector<int32_t> periods = {600};
  for (int frame = 1; frame <= 3000; ++frame) {
    // Counter and period are read before the update, because the turn resets the one and picks the
    // other anew within the same frame.
    const int32_t counter = shiroYakkaiTurnCounter;
    const int32_t period = 600 + shiroYakkaiTurnOffset;
    // Put back on every frame, or the boss would fly out of view, where it does not turn.
    b.x = 200;
    b.y = 100;
    enemyFrames(updateShiroYakkai);
    if (shiroYakkaiTurnCounter == 0 && counter != 0) {
      EXPECT_EQ(counter, period);
      turnFrames.push_back(frame);
      periods.push_back(600 + shiroYakkaiTurnOffset);
      EXPECT_TRUE(b.speed == 1.7f || b.speed == 2.0f || b.speed == 2.3f);
    }
  }
  // Three turns are certain whatever the draws: the first comes on frame 601 and the longest gap
  // is 841, so the third comes by frame 601 + 841 + 841 = 2283 of the 3000.
  ASSERT_GE(turnFrames.size(), 3u);
  EXPECT_EQ(turnFrames[0], 601);
  // The turn comes on the frame after the counter has reached the period, hence the + 1: a period
  // of 360 gives a gap of 361 frames.
  for (size_t i = 1; i < turnFrames.size(); ++i) EXPECT_EQ(turnFrames[i] - turnFrames[i - 1], periods[i] + 1);
  for (int32_t p : periods) EXPECT_TRUE(p == 360 || p == 480 || p == 600 || p == 720 || p == 840) << p;

  // Out of view: no turn, no fire, no hits, no fall; the OTORI keep coming.
  shiroYakkaiTurnCounter = 5000;
  const uint32_t direction = b.direction;
  // 888 is the first whole x out of view and 887 is still in view. With speed 0 the boss stays on
  // that edge for all 120 frames.
  b.x = 888;
  b.speed = 0;
  // An empty core is left pending while the boss is out of view, and must bring it down on the
  // first frame back at 887.
  b.coreHp = 0;
  clearTracedCalls();
  const int32_t decoys = dummyCount;
  enemyFrames(updateShiroYakkai, 120);
  EXPECT_EQ(b.direction, direction);
  EXPECT_EQ(shiroYakkaiTurnCounter, 5000);
  // The launches have to show up in dummyCount alone, while nothing else is placed.
  EXPECT_TRUE(noTracedPlacement());
  EXPECT_GT(dummyCount, decoys);
  EXPECT_EQ(b.coreAlive, 1u);
  b.x = 887;
  enemyFrames(updateShiroYakkai);
  EXPECT_EQ(b.coreAlive, 0u);
}

TEST_F(ShiroYakkaiTest, EachGunFiresOnItsOwnPeriod) {
  bringBossToFight();
  holdAt(200, 100);
  // With all counters at zero every gun begins its period on frame 1, so the frame numbers below
  // can be compared directly with the periods.
  for (uint32_t& c : shiroYakkai.turretCounter) c = 0;
  for (uint32_t& c : shiroYakkai.missileCounter) c = 0;
  shiroYakkai.coreFireCounter = 0;
  // Muzzles are offsets from the boss's position. For the core and the D guns the period goes with
  // the pattern: 125 for pattern 1, 250 for 0, 500 for 2 and 1000 for 3.
  const struct {
    const char* name;
    const char* what;
    int pattern;
    int muzzleX, muzzleY;
    int period;
  } guns[] = {
      {"core", "spawnEnemyBullet", 1, 94, 46, 125},  {"D0", "spawnEnemyBullet", 3, 0, 28, 1000},
      {"D1", "spawnEnemyBullet", 2, 12, 16, 500},    {"D2", "spawnEnemyBullet", 0, 108, 22, 250},
      {"D3", "spawnEnemyBullet", 3, 0, 67, 1000},    {"D4", "spawnEnemyBullet", 2, 12, 79, 500},
      {"D5", "spawnEnemyBullet", 0, 108, 73, 250},   {"D6", "spawnEnemyBullet", 0, 83, 22, 250},
      {"D7", "spawnEnemyBullet", 2, 179, 16, 500},   {"D8", "spawnEnemyBullet", 3, 191, 28, 1000},
      {"D9", "spawnEnemyBullet", 0, 83, 77, 250},    {"D10", "spawnEnemyBullet", 2, 179, 79, 500},
      {"D11", "spawnEnemyBullet", 3, 191, 67, 1000}, {"E0", "spawnEnemyMissile", 0, 48, 0, 1000},
      {"E1", "spawnEnemyMissile", 0, 144, 54, 500},  {"E2", "spawnEnemyMissile", 0, 48, 72, 1000},
      {"E3", "spawnEnemyMissile", 0, 144, 18, 500},  {"E4", "spawnEnemyMissile", 0, 36, 54, 500},
      {"E5", "spawnEnemyMissile", 0, 132, 0, 1000},  {"E6", "spawnEnemyMissile", 0, 36, 18, 500},
      {"E7", "spawnEnemyMissile", 0, 132, 72, 1000},
  };
  std::vector<std::vector<int>> firedOn(sizeof guns / sizeof guns[0]);
  for (int frame = 1; frame <= 2100; ++frame) {
    // Cleared on every frame, so that each placement found below belongs to the current frame.
    clearTracedCalls();
    // Muzzle positions are compared exactly, so the boss is set back to whole coordinates before
    // each update.
    holdAt(200, 100);
    enemyFrames(updateShiroYakkai);
    for (const TracedCall& call : tracedPlacements())
      for (size_t g = 0; g < firedOn.size(); ++g)
        if (call.name == guns[g].what && call.args[0] == guns[g].pattern && call.x == 200.0f + float(guns[g].muzzleX) &&
            call.y == 100.0f + float(guns[g].muzzleY))
          firedOn[g].push_back(frame);
  }
  for (size_t g = 0; g < firedOn.size(); ++g) {
    SCOPED_TRACE(guns[g].name);
    // A gun fires on the frame after its counter reaches the period. Period 1000 fires on frames
    // 1001 and 2002, so 2100 / 1001 = 2 shots; period 125 gives 2100 / 126 = 16.
    ASSERT_EQ(firedOn[g].size(), size_t(2100 / (guns[g].period + 1)));
    EXPECT_EQ(firedOn[g][0], guns[g].period + 1);
  }
}

TEST_F(ShiroYakkaiTest, ShotsHurtLaunchersFirstAndAPartShotToNothingFallsOnTheSameFrame) {
  bringBossToFight();
  holdAt(200, 100);
  YakkaiRecord& b = shiroYakkai;
  // Over C0, B0, D1, C4, E0 and E6: the launcher E0 takes it, by 2.
  aimShotAt(0, 230, 100);
  framePhase3 = 1;
  enemyFrames(updateShiroYakkai);
  // Index 28 is E0, which starts with 14 in area B. D1, index 17, lies under the same shot and
  // must keep its full 16.
  EXPECT_EQ(b.partHp[28], 12);
  EXPECT_EQ(b.partHp[17], 16);
  // The spark sits halfway between the shot's aim point and the piece's own point: (230 + 248) / 2
  // = 239 across, and 100 down.
  EXPECT_TRUE(mediumExplosionAt((230.0f + 200.0f + 48.0f) * 0.5f, (100.0f + 100.0f + 0.0f) * 0.5f));
  // Shot to nothing: no spark, but its explosion, reward and sound, and it is gone.
  putBackAsAtStart(effectPool);
  headlessClearSoundLog();
  // Exactly one shot's damage, so the next hit brings the part to zero.
  b.partHp[28] = 2;
  aimShotAt(0, 230, 100);
  nowMs += 32;
  enemyFrames(updateShiroYakkai);
  EXPECT_EQ(b.partAlive[28], 0u);
  // Counting both sizes together rules out a spark beside the one big explosion.
  EXPECT_EQ(mediumExplosions() + bigExplosions(), 1);
  EXPECT_TRUE(bigExplosionAt(248, 100));
  EXPECT_TRUE(energyPopupAt(5.53f, 248, 100));
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 5), 1);
  // Two parts shot to nothing on one frame go on two frames.
  b.partHp[34] = 2;                  // E6
  b.partHp[17] = 2;                  // D1
  aimShotAt(0, 230, 100);            // E6
  aimShotAt(1, b.x - 11, b.y - 11);  // D1, over C0 and B0 too
  nowMs += 32;
  enemyFrames(updateShiroYakkai);
  // The sum only says that one of the two has gone; which of them goes first is left open.
  EXPECT_EQ(b.partAlive[34] + b.partAlive[17], 1u);
  enemyFrames(updateShiroYakkai);
  EXPECT_EQ(b.partAlive[34] + b.partAlive[17], 0u);
  // Over the body but over nothing standing: nothing.
  keepOnly(b, {CORE});
  aimShotAt(0, 230, 100);
  nowMs += 32;
  enemyFrames(updateShiroYakkai);
  // The shot flies on, because a hit needs a standing piece under it and not just the outline of
  // the body.
  EXPECT_EQ(shots[0].active, 1);
}

TEST_F(ShiroYakkaiTest, RammingCostsThePieceUnderTheCraftAPointAndHurtsByItsGroup) {
  const struct {
    int piece;
    int add;
  } cases[] = {{28, 48}, {16, 48}, {8, 48}, {4, 73}, {0, 73}, {CORE, 110}};
  for (const auto& c : cases) {
    const PieceGeometry& g = carrierGeometry[c.piece];
    SCOPED_TRACE(g.name);
    startCaseAfresh();
    bringBossToFight();
    // Shifts the boss so that the tested piece's box always begins at (303, 190), whichever piece
    // it is.
    holdAt(float(303 - g.boxX), float(190 - g.boxY));
    // With every other piece gone, none of them can take the contact in place of the tested one.
    keepOnly(shiroYakkai, {c.piece});
    // Must come before the next line: in the core's case hpOf refers to this same value, which has
    // to end up as 3.
    shiroYakkai.coreHp = 40;
    hpOf(shiroYakkai, c.piece) = 3;
    // Puts the last contact half a second back, so that the very first frame already counts as a
    // new one.
    shiroYakkai.contactMs = nowMs - 500;
    // Taken before the update because the damage depends on it: 0.003 of the energy plus the
    // group's amount, so an energy of 100 would give 0.3 + 48 = 48.3 for E0.
    const float energy = playerEnergy;
    enemyFrames(updateShiroYakkai);
    EXPECT_NEAR(missionDamage, energy * 0.003f + float(c.add), 0.01f);
    EXPECT_EQ(hpOf(shiroYakkai, c.piece), 2);
    // Ramming alone brings it down.
    enemyFrames(updateShiroYakkai, 32);
    enemyFrames(updateShiroYakkai, 32);
    EXPECT_EQ(hpOf(shiroYakkai, c.piece), 0);
    // The core is the last row, so this skips no case. Its fall is checked after the loop without
    // a further frame, while a part gets one more frame to disappear.
    if (c.piece == CORE) break;
    enemyFrames(updateShiroYakkai);
    EXPECT_EQ(shiroYakkai.partAlive[c.piece], 0u);
  }
  EXPECT_EQ(shiroYakkai.coreAlive, 0u);
}

TEST_F(ShiroYakkaiTest, BeatenItExplodesEveryPartPositionPaysAndHandsOnByArea) {
  const struct {
    uint8_t area, number;
    int32_t state, type;
    bool ufo;
  } cases[] = {{'B', 8, SHIRO_YAKKAI_UFO_OUT, MISSION_TYPE_KUUSEN, true},
               {'B', 11, SHIRO_YAKKAI_UFO_OUT, MISSION_TYPE_BAKUGEKI, true},
               {'C', 0, SHIRO_YAKKAI_BEATEN_IN_C, MISSION_TYPE_BAKUGEKI, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << int(c.number));
    startCaseAfresh();
    enterMission(c.area, c.number);
    bringBossToFight();
    holdAt(200, 100);
    // Four parts are already gone before the defeat, yet their positions must explode like the
    // rest.
    for (int p : {3, 11, 19, 30}) shiroYakkai.partAlive[p] = 0;
    // The defeat must leave the points as they are, although it counts as one kill.
    const int32_t points = remainingPoints;
    const int32_t kills = destroyedCount;
    // Effects, sounds and traces of the fight are dropped, so the checks below see only what the
    // defeat itself produced.
    putBackAsAtStart(effectPool);
    headlessClearSoundLog();
    clearTracedCalls();
    beatBoss();
    for (const PieceGeometry& g : carrierGeometry)
      EXPECT_TRUE(bigExplosionAt(200.0f + float(g.anchorX), 100.0f + float(g.anchorY))) << g.name;
    for (uint32_t alive : shiroYakkai.partAlive) EXPECT_EQ(alive, 0u);
    EXPECT_TRUE(energyPopupAt(243.79f, 284, 136));
    EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), 1);
    EXPECT_EQ(destroyedCount, kills + 1);
    EXPECT_EQ(carrierCount, 0);
    EXPECT_EQ(remainingPoints, points);
    EXPECT_EQ(shiroYakkai.coreAlive, 0u);
    EXPECT_EQ(shiroYakkai.state, c.state);
    EXPECT_EQ(missionType, c.area == 'C' ? MISSION_TYPE_BAKUGEKI : c.type);
    EXPECT_EQ(unmoKika.state, c.ufo ? UNMO_RELEASED : UNMO_ABSENT);
    if (c.ufo) {
      // The stamp is renewed at the defeat; the wait for the UFO is measured from then.
      EXPECT_EQ(shiroYakkai.timerMs, nowMs);
    }
    if (c.area == 'C') {
      EXPECT_EQ(kame.state, KAME_ASSEMBLY_START);
      ASSERT_NE(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
      EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 18);
      // The number is drawn at random, so either is accepted here; the seeded runs below make sure
      // that both occur.
      const int hakase = int(tracedCallsNamed("spawnHakase").size());
      EXPECT_TRUE(hakase == 1 || hakase == 3);
    }
  }
  // In area C the HAKASE come alone five times in six, three together once.
  int alone = 0, three = 0;
  // Tries seeds until both outcomes have been seen, with 199 as the limit.
  for (uint32_t seed = 1; seed < 200 && (alone == 0 || three == 0); ++seed) {
    startCaseAfresh();
    enterMission('C', 0);
    bringBossToFight();
    holdAt(200, 100);
    clearTracedCalls();
    // Seeded only after the fight has begun, so the random draws made on the way there do not
    // shift the defeat's own.
    gameSrand(seed);
    beatBoss();
    std::vector<std::pair<float, float>> at;
    for (const TracedCall& call : tracedPlacements())
      if (call.name == "spawnHakase") at.push_back({call.x, call.y});
    if (at.size() == 1) {
      ++alone;
      EXPECT_EQ(at[0], std::make_pair(284.0f, 136.0f));
    }
    if (at.size() == 3) {
      // The first stands at the boss's centre, (200 + 84, 100 + 36), and the others 12 pixels away
      // from it on both axes, one on each side.
      ++three;
      EXPECT_EQ(at[0], std::make_pair(284.0f, 136.0f));
      EXPECT_EQ(at[1], std::make_pair(296.0f, 148.0f));
      EXPECT_EQ(at[2], std::make_pair(272.0f, 124.0f));
    }
  }
  EXPECT_GT(alone, 0);
  EXPECT_GT(three, 0);
}

TEST_F(ShiroYakkaiTest, AfterAnAreaBDefeatTheBossWaitsForItsUfoAndThenClearsTheSky) {
  struct Case {
    const char* what;
    uint8_t number;
    int32_t ufoBefore;     // the UFO's state before the defeat
    int touchAfterFrames;  // -1: never touched
    // The rows mark the edges of what counts as on screen for a missed UFO: x = 599 and y = 375
    // still explode, 599.5 and 375.5 do not, and -24 on both axes does.
    float ufoX, ufoY;
    int32_t endState;
    bool blownUp;
    int music;
  } cases[] = {
      {"B-8 collected", 8, UNMO_ABSENT, 100, 300, 150, SHIRO_YAKKAI_DONE, false, 12},
      {"B-11 collected", 11, UNMO_ABSENT, 3, 300, 150, SHIRO_YAKKAI_DONE, false, 2},
      {"B-8 missed on screen at 599", 8, UNMO_ABSENT, -1, 599.0f, 375.0f, SHIRO_YAKKAI_UFO_MISSED, true, 12},
      {"B-11 missed at -24, -24", 11, UNMO_ABSENT, -1, -24.0f, -24.0f, SHIRO_YAKKAI_UFO_MISSED, true, 2},
      {"B-8 missed at 599.5", 8, UNMO_ABSENT, -1, 599.5f, 100.0f, SHIRO_YAKKAI_UFO_MISSED, false, 12},
      {"B-8 missed below the screen", 8, UNMO_ABSENT, -1, 100.0f, 375.5f, SHIRO_YAKKAI_UFO_MISSED, false, 12},
      // Owned from an earlier fight: the defeat leaves it owned and the closing follows at once.
      {"B-11 SUTEKI SHIELD already owned", 11, UNMO_OWNED, -1, 300, 150, SHIRO_YAKKAI_DONE, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startCaseAfresh();
    enterMission('B', c.number);
    // Set before the fight, because the defeat reads it: only an absent UFO is released.
    unmoKika.state = c.ufoBefore;
    bringBossToFight();
    holdAt(200, 100);
    beatBoss();
    const uint32_t defeatMs = nowMs;
    EXPECT_EQ(unmoKika.state, c.ufoBefore == UNMO_ABSENT ? UNMO_RELEASED : c.ufoBefore);
    // The UFO's own logic places it and lets it wander; here it stands where the case puts it.
    unmoKika.state = c.ufoBefore == UNMO_ABSENT ? UNMO_WANDERING : c.ufoBefore;
    unmoKika.x = c.ufoX;
    unmoKika.y = c.ufoY;
    // The defeat has its own big explosions and the same sound, which would otherwise be taken for
    // the UFO blowing up.
    putBackAsAtStart(effectPool);
    headlessClearSoundLog();
    startCallTrace();
    // Frames the boss runs with its UFO touched.
    int touchedFrames = 0;
    int frame = 0;
    // The limit of 40 seconds lies well past the 30 after which the boss gives up on its UFO, so a
    // boss that never closes fails the checks instead of hanging the test.
    while (shiroYakkai.state == SHIRO_YAKKAI_UFO_OUT && nowMs - defeatMs < 40000) {
      // The number is compared before it is raised, so 100 means touched just before the 101st
      // update. The count starts at 0 and never matches -1.
      if (frame++ == c.touchAfterFrames) unmoKika.state = UNMO_TOUCHED;
      // OWNED ranks above TOUCHED, so the row with an owned UFO counts from its first frame and
      // reaches the same 38 as a touched one.
      if (unmoKika.state >= UNMO_TOUCHED) ++touchedFrames;
      enemyFrames(updateShiroYakkai);
    }
    EXPECT_EQ(shiroYakkai.state, c.endState);
    if (c.endState == SHIRO_YAKKAI_DONE) {
      EXPECT_EQ(touchedFrames, 38);
      EXPECT_EQ(unmoKika.state, c.ufoBefore >= UNMO_TOUCHED ? c.ufoBefore : UNMO_TOUCHED);
    } else {
      EXPECT_GE(nowMs - defeatMs, 30000u);
      // Together with the line above this allows only the first frame at or after 30 seconds.
      EXPECT_LT(nowMs - defeatMs, 30016u);
      // A missed UFO goes back to ABSENT, the state from which a defeat can release it again.
      EXPECT_EQ(unmoKika.state, UNMO_ABSENT);
    }
    // Compared with the flag both ways, so a UFO missed off screen must vanish without explosion,
    // sound or halted channel.
    EXPECT_EQ(bigExplosionAt(c.ufoX, c.ufoY), c.blownUp);
    EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), c.blownUp ? 1 : 0);
    EXPECT_EQ(haltsOfChannel7(), c.blownUp ? 1 : 0);
    // The closing: the area's own chips, the mission's music, clear weather.
    ASSERT_EQ(tracedCallNames({"convertMapChipTheme"}).size(), 1u);
    EXPECT_EQ(tracedCallsNamed("convertMapChipTheme").back().args[0], CHIP_THEME_TO_AREA);
    ASSERT_NE(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, c.music);
    EXPECT_EQ(weatherCode, WEATHER_HARE_AFTER_BOSS);
    EXPECT_STREQ(weatherName, "HARE");
    // After that the boss does nothing more.
    startCallTrace();
    enemyFrames(updateShiroYakkai, 100);
    EXPECT_EQ(tracedCallNames(), std::vector<std::string>(100, "updateShiroYakkai"));  // its own frames only
  }
}

}  // namespace
