// Area C's ruin mission ("RAIN") flown headless through the real main loop for 70 s, in a run that has
// reached area B: the KURO HEBI 2 is there from the first frame with a HEBI beside it, warns,
// then fights; a HEBI comes a minute in; SU nests come in from the edges, fire and shed
// MUKADE. A scripted pilot reads the records to steer onto the nearest target and shoot it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/pilot_steering.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"
#include "trace/call_trace.h"
#include "trace/launch_trace.h"
#include "trace/call_trace.h"

namespace {

class RuinCrawlers : public ::testing::Test {
 protected:
  // What the pilot saw.
  std::vector<uint32_t> kuroHebiStates;  // each new state, in order
  uint32_t warningFromMs = 0, fightFromMs = 0;
  std::vector<uint32_t> hebiBirths;
  int hebiHitsOnSegments = 0;
  int nestsSeen = 0, shellsShotOff = 0, nestKills = 0, mukadeFromNests = 0;
  bool nestFired = false;
  int32_t lastKuroState = -99;
  CrawlerRecord hebiBefore[HEBI_POOL_SIZE];
  SuRecord nestsBefore[SU_POOL_SIZE];
  CrawlerRecord mukadeBefore[MUKADE_POOL_SIZE];

  void SetUp() override {
    harnessStart();
    harnessLoadImages();
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBack("spawnZyamaFromEdge", true);
    holdBack("updateZyama", true);
    holdBack("spawnZyama", true);
    // So does the KAME, which sails these seas too.
    holdBack("updateKame", true);
    holdBack("triggerKame", true);
    gameSrand(424248);
    resetNewGame();
    missionStatus[missionStatusIndex('A', 3)] = MISSION_CLEARED;  // the run has reached area B
    areaLetter = 'C';
    missionNumber = 0;
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(weatherCode, WEATHER_RAIN);
    ASSERT_TRUE(isAreaBReached());
    enterScreen(SCREEN_MISSION);
    startTracingLaunches();
    snapshot();
  }
  void TearDown() override {
    holdBack("spawnZyamaFromEdge", false);
    holdBack("updateZyama", false);
    holdBack("spawnZyama", false);
    holdBack("updateKame", false);
    holdBack("triggerKame", false);
    stopCallTrace();
    releaseAllKeys();
    harnessStop();
  }

  void snapshot() {
    std::memcpy(hebiBefore, hebiPool, sizeof hebiPool);
    std::memcpy(nestsBefore, suPool, sizeof suPool);
    std::memcpy(mukadeBefore, mukadePool, sizeof mukadePool);
  }
  static bool popupFrom(float amount, float x, float y) {
    for (const EnergyPopup& p : energyPopupPool)
      if (p.active == 1 && p.amount == amount && std::fabs(p.x - x) < 1 && std::fabs(p.y - y) < 3) return true;
    return false;
  }

  // One pass of the main loop, then what it did to the records.
  void fly() {
    const uint32_t frameMs = nowMs;
    runPasses(1);
    if (kuroHebi.state != lastKuroState) {
      kuroHebiStates.push_back(uint32_t(kuroHebi.state));
      if (kuroHebi.state == KURO_HEBI_WARNING) warningFromMs = frameMs;
      if (kuroHebi.state == KURO_HEBI_FIGHTING) fightFromMs = frameMs;
      lastKuroState = kuroHebi.state;
    }
    for (int i = 0; i < HEBI_POOL_SIZE; ++i) {
      const CrawlerRecord &was = hebiBefore[i], &now = hebiPool[i];
      if (was.state == CRAWLER_FREE && now.state == CRAWLER_ENTERING) hebiBirths.push_back(frameMs);
      if (was.state == CRAWLER_FIGHTING && now.state == CRAWLER_FIGHTING && now.hp < was.hp) ++hebiHitsOnSegments;
    }
    for (int i = 0; i < SU_POOL_SIZE; ++i) {
      const SuRecord &was = nestsBefore[i], &now = suPool[i];
      if (was.state == SU_FREE && now.state == SU_ACTIVE) ++nestsSeen;
      if (was.state == SU_ACTIVE && now.state == SU_ACTIVE)
        for (int p = 1; p < SU_PART_COUNT; ++p) shellsShotOff += was.partAlive[p] == 1 && now.partAlive[p] == 0;
      // A kill floats its reward from the nest.
      if (was.state == SU_ACTIVE && now.state == SU_FREE && now.partHp[0] < 1 &&
          popupFrom(4.11f, now.x + 12, now.y + 24))
        ++nestKills;
    }
    for (const Launch& launch : launches())
      for (const SuRecord& s : suPool)
        if (s.state == SU_ACTIVE && launch.x == s.x + 25 && launch.y == s.y + 13) nestFired = true;
    clearTracedCalls();
    for (int i = 0; i < MUKADE_POOL_SIZE; ++i) {
      const CrawlerRecord &was = mukadeBefore[i], &now = mukadePool[i];
      if (was.state == CRAWLER_FREE && now.state == CRAWLER_ENTERING)
        ++mukadeFromNests;  // nothing else here brings them
    }
    snapshot();
  }

  // The nearest standing target the pilot can hurt: a fighting crawler's head or a nest.
  bool nearestTarget(float* x, float* y) const {
    float best = 1e9f;
    auto consider = [&](float tx, float ty) {
      const float d = std::hypot(tx - SUZAKU_CENTRE_X, ty - SUZAKU_CENTRE_Y);
      if (d < best && tx > -24 && tx < 600 && ty > -24 && ty < 375) best = d, *x = tx, *y = ty;
    };
    if (kuroHebi.state == KURO_HEBI_FIGHTING) consider(kuroHebi.segX[0] + 12, kuroHebi.segY[0] + 12);
    for (const CrawlerRecord& h : hebiPool)
      if (h.state == CRAWLER_FIGHTING) consider(h.segX[0] + 12, h.segY[0] + 12);
    for (const CrawlerRecord& m : mukadePool)
      if (m.state == CRAWLER_FIGHTING) consider(m.segX[6] + 6, m.segY[6] + 6);
    for (const SuRecord& s : suPool)
      if (s.state == SU_ACTIVE) consider(s.x + 24, s.y + 24);
    return best < 1e9f;
  }

  // The nearest body part of anything that hurts on touch, and its distance from the craft.
  float nearestHazard(float* x, float* y) const {
    float best = 1e9f;
    auto consider = [&](float tx, float ty) {
      const float d = std::hypot(tx - SUZAKU_CENTRE_X, ty - SUZAKU_CENTRE_Y);
      if (d < best) best = d, *x = tx, *y = ty;
    };
    auto chain = [&](const CrawlerRecord& c, float half) {
      for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) consider(c.segX[i] + half, c.segY[i] + half);
    };
    if (kuroHebi.state == KURO_HEBI_FIGHTING) chain(kuroHebi, 12);
    for (const CrawlerRecord& h : hebiPool)
      if (h.state == CRAWLER_FIGHTING) chain(h, 12);
    for (const CrawlerRecord& m : mukadePool)
      if (m.state == CRAWLER_FIGHTING) chain(m, 6);
    for (const SuRecord& n : suPool)
      if (n.state == SU_ACTIVE) consider(n.x + 24, n.y + 24);
    return best;
  }

  void flyFor(uint32_t ms) {
    const uint32_t until = nowMs + ms;
    bool firePressed = false;
    while (nowMs < until && !HasFatalFailure() && playerDead == 0) {
      float x = 0, y = 0;
      bool onCourse = false;
      if (nearestHazard(&x, &y) < 60 || nearestThreatToCraft(60, &x, &y)) {
        // Too close: turn away from it and hold fire.
        steerCraftToward(2 * SUZAKU_CENTRE_X - x, 2 * SUZAKU_CENTRE_Y - y);
      } else if (nearestTarget(&x, &y)) {
        onCourse = steerCraftToward(x, y);
      }
      firePressed = onCourse && !firePressed;
      setKey(SDLK_a, firePressed);
      fly();
      ASSERT_EQ(screenState, SCREEN_MISSION);
    }
  }
};

TEST_F(RuinCrawlers, ThePilotMeetsTheKuroHebiTheHebiAndTheNestsAndShootsThemDown) {
  flyFor(70000);
  // The boss: requested on the first frame, its warning, then the fight about 13.2 s later.
  ASSERT_GE(kuroHebiStates.size(), 3u);
  EXPECT_EQ(kuroHebiStates[0], uint32_t(KURO_HEBI_STARTING));
  EXPECT_EQ(kuroHebiStates[1], uint32_t(KURO_HEBI_WARNING));
  EXPECT_EQ(kuroHebiStates[2], uint32_t(KURO_HEBI_FIGHTING));
  EXPECT_GE(fightFromMs - warningFromMs, 44u * 300);
  EXPECT_LT(fightFromMs - warningFromMs, 45u * 320);
  EXPECT_STREQ(kuroHebi.name, "KURO HEBI 2");
  // A HEBI beside it at once, then one from the rain a minute after the program's start, whose
  // stamp no earlier mission had moved.
  ASSERT_EQ(hebiBirths.size(), 2u);
  EXPECT_LT(hebiBirths[0], 1000u);
  EXPECT_GE(hebiBirths[1], 60000u);
  EXPECT_LT(hebiBirths[1], 60000u + 32);
  // Shot segment by segment.
  EXPECT_GE(hebiHitsOnSegments, 8);
  // Nests from the edges every 11 s at most; they fire, lose shells and die or hatch.
  EXPECT_GE(nestsSeen, 3);
  EXPECT_LE(nestsSeen, 70000 / 11000 + 1);
  EXPECT_TRUE(nestFired);
  EXPECT_GE(shellsShotOff, 1);
  EXPECT_GE(nestKills, 1);
  EXPECT_GE(mukadeFromNests, 1);
  EXPECT_EQ(fighterCount, [] {
    int n = kuroHebi.state == KURO_HEBI_WARNING || kuroHebi.state == KURO_HEBI_FIGHTING;
    for (const CrawlerRecord& h : hebiPool) n += h.state != CRAWLER_FREE;
    for (const CrawlerRecord& m : mukadePool) n += m.state != CRAWLER_FREE;
    for (const EnemyRecord& f : zakoPool) n += f.state != ENEMY_FREE;
    for (const EnemyRecord& f : hayabusaPool) n += f.state != ENEMY_FREE;
    for (const EnemyRecord& f : manziPool) n += f.state != ENEMY_FREE;
    return n;
  }());
  EXPECT_EQ(playerDead, 0);
}

}  // namespace
