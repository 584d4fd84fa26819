// The ZYAMA carriers and the ZYAMA SHIRO: the contact gate, the carriers' bullets, the launch
// schedules and the names of their minions, the boss's trigger, its fall with the UFO, and the
// core's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/zyama.h"
#include "enemies/facilities.h"
#include "field/weather.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/main_loop.h"
#include "shell/smoke_and_popups.h"
#include "support/enemy_fixture.h"
#include "trace/launch_trace.h"

namespace {

class ZyamaTest : public TracedEnemyTest {
 protected:
  // A carrier from the edge spawner in slot 0, moved to (x, y) and held there.
  ZyamaRecord& edgeCarrierAt(float x, float y) {
    spawnZyamaFromEdge();
    ZyamaRecord& r = zyamaPool[0];
    r.x = x;
    r.y = y;
    r.speed = 0;
    return r;
  }
  template <int N>
  static int named(const EnemyRecord (&pool)[N], const std::string& name) {
    int n = 0;
    for (const EnemyRecord& r : pool) n += r.state == ENEMY_ACTIVE && r.name != nullptr && name == r.name;
    return n;
  }
  static void fillMediumExplosions() {
    for (EffectSlot& e : effectPool) e.explosionMediumActive = 1;
  }
};

// The craft's hit box lies under the core of a carrier at (264, 163).
TEST_F(ZyamaTest, ContactHurtsTheCraftAtMostEvery500MsEvenWithAFullEffectPool) {
  ZyamaRecord& r = edgeCarrierAt(264, 163);
  for (uint32_t& bay : r.partAlive) bay = 0;
  r.launchMs[2] = nowMs;  // no ZAKO pair in the way
  fillMediumExplosions();
  framePhase4 = 1;  // the sea base beneath is rammed only on phase 0, which would take the gate
  const float energy = playerEnergy;
  updateZyama();
  EXPECT_LT(playerEnergy, energy);
  EXPECT_EQ(r.coreHp, 5);
  EXPECT_EQ(r.contactMs, nowMs);
  const uint32_t touched = nowMs;
  int hurts = 1;
  for (int f = 0; f < 40; ++f) {
    const int32_t hp = r.coreHp;
    nowMs += 16;
    updateZyama();
    if (r.coreHp < hp) {
      ++hurts;
      EXPECT_GE(nowMs - touched, 500u);
      break;
    }
  }
  EXPECT_EQ(hurts, 2);
  // A touch that brings the core down leaves the gate as it was, and the carrier falls.
  r.coreHp = 1;
  const uint32_t gate = r.contactMs;
  nowMs += 600;
  updateZyama();
  EXPECT_EQ(r.contactMs, gate);
  EXPECT_EQ(r.state, ZYAMA_FREE);
}

TEST_F(ZyamaTest, AnEdgeCarrierSendsItsFirstZakoAtOnceAndThenKeepsItsIntervals) {
  const struct {
    uint32_t delay;
    uint32_t hoshiMs, zakoMs;
  } cases[] = {{0, 27123, 31333}, {10000, 32123, 46333}};
  for (const auto& c : cases) {
    startCaseAfresh();
    carrierProductionDelayMs = c.delay;
    zyamaEdgeSpawnMs = 0;
    ZyamaRecord& r = edgeCarrierAt(-2000, -2000);  // far off screen: the schedule runs anyway
    const uint32_t start = nowMs;
    launchFromZyama(0);
    EXPECT_EQ(named(zakoPool, "ZAKO CA"), 2) << c.delay;
    EXPECT_EQ(zakoPool[0].heading, 135) << c.delay;
    EXPECT_EQ(zakoPool[1].heading, 315) << c.delay;
    uint32_t firstHoshi = 0, secondZako = 0, otoriA = 0, otoriB = 0;
    for (uint32_t t = start + 16; t <= start + c.zakoMs + 16 && secondZako == 0; t += 16) {
      nowMs = t;
      const int zako = named(zakoPool, "ZAKO CA");
      const int a = named(otoriPoolA, "OTORI CA"), b = named(otoriPoolB, "OTORI CA");
      launchFromZyama(0);
      if (firstHoshi == 0 && named(hoshiPool, "HOSHI CA") == 1) firstHoshi = t - start;
      if (named(zakoPool, "ZAKO CA") > zako) secondZako = t - start;
      if (otoriA == 0 && named(otoriPoolA, "OTORI CA") > a) otoriA = t - start;
      if (otoriB == 0 && named(otoriPoolB, "OTORI CA") > b) otoriB = t - start;
    }
    EXPECT_GE(firstHoshi, c.hoshiMs) << c.delay;
    EXPECT_LT(firstHoshi, c.hoshiMs + 16) << c.delay;
    EXPECT_GE(secondZako, c.zakoMs) << c.delay;
    EXPECT_LT(secondZako, c.zakoMs + 16) << c.delay;
    // OTORI pairs alternate pools every 8145 ms whatever the delay.
    EXPECT_GE(otoriA, 8145u) << c.delay;
    EXPECT_LT(otoriA, 8145u + 16) << c.delay;
    EXPECT_GE(otoriB, 2 * 8145u) << c.delay;
    EXPECT_EQ(r.state, ZYAMA_ACTIVE);
  }
}

// A carrier fires bullet pattern 3 from (x + 25, y + 13) every 121 frames inside its view box;
// outside it the counter holds.
TEST_F(ZyamaTest, ACarrierFiresPattern3Every121FramesInsideItsViewAndHoldsItsCounterOutside) {
  ZyamaRecord& r = edgeCarrierAt(100, 60);
  startTracingLaunches();
  std::vector<int> volleys;
  for (int f = 1; f <= 242; ++f) {
    startTracingLaunches();
    enemyFrames(updateZyama);
    const std::vector<Launch> fired = launches();
    if (fired.empty()) continue;
    volleys.push_back(f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].missile) << "a carrier fires no missile";
    EXPECT_EQ(fired[0].pattern, 3) << "a carrier's volley is pattern 3";
    EXPECT_EQ(fired[0].x, r.x + 25) << "from the muzzle at (x + 25, y + 13)";
    EXPECT_EQ(fired[0].y, r.y + 13) << "from the muzzle at (x + 25, y + 13)";
  }
  EXPECT_EQ(volleys, (std::vector<int>{121, 242})) << "the counter counts to 120 and fires on the frame after";
  r.x = 696;  // the view box ends before x = 696
  r.fireCounter = 120;
  startTracingLaunches();
  enemyFrames(updateZyama);
  EXPECT_TRUE(noLaunch()) << "out of the view box it holds its fire";
  EXPECT_EQ(r.fireCounter, 120) << "out of the view box the counter holds";
}

TEST_F(ZyamaTest, AReleasedCarrierWaitsForItsZakoAndFallenBaysLaunchNothing) {
  spawnZyama(100, 100);
  ZyamaRecord& r = zyamaPool[0];
  ASSERT_EQ(r.state, ZYAMA_ENTERING);
  EXPECT_EQ(r.coreHp, 8);
  r.partAlive[1] = r.partAlive[2] = 0;
  const uint32_t start = nowMs;
  launchFromZyama(0);
  EXPECT_EQ(named(zakoPool, "ZAKO CA"), 0);
  // The first OTORI turn is bays 0 and 3's; the second, of the fallen bays, passes.
  nowMs = start + 8145;
  launchFromZyama(0);
  EXPECT_EQ(named(otoriPoolA, "OTORI CA"), 2);
  nowMs = start + 2 * 8145;
  launchFromZyama(0);
  EXPECT_EQ(named(otoriPoolB, "OTORI CA"), 0);
  EXPECT_EQ(r.bayFlipA, 0u);
  // The first ZAKO turn is bays 1 and 2's: nothing leaves, the turn still goes.
  nowMs = start + 31333;
  launchFromZyama(0);
  EXPECT_EQ(named(zakoPool, "ZAKO CA"), 0);
  EXPECT_EQ(r.bayFlipB, 1u);
  nowMs = start + 2 * 31333;
  launchFromZyama(0);
  EXPECT_EQ(named(zakoPool, "ZAKO CA"), 2);
}

TEST_F(ZyamaTest, TheLateMissionsOfAreasAAndBSendShortLivedZako) {
  const struct {
    uint8_t area, mission;
    int32_t type;
    const char* name;
  } cases[] = {
      {'A', 8, MISSION_TYPE_BAKUGEKI_OTORI, "ZAKO CA EA"}, {'A', 7, MISSION_TYPE_BAKUGEKI_OTORI, "ZAKO CA"},
      {'A', 8, MISSION_TYPE_ISEKI_CHOUSA, "ZAKO CA"},      {'B', 7, MISSION_TYPE_BAKUGEKI_OTORI, "ZAKO CA BA"},
      {'B', 6, MISSION_TYPE_LAST_BOSS, "ZAKO CA"},         {'C', 11, MISSION_TYPE_BAKUGEKI_OTORI, "ZAKO CA"},
      {'A', 255, MISSION_TYPE_BAKUGEKI_OTORI, "ZAKO CA"},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    areaLetter = c.area;
    missionNumber = c.mission;
    missionType = c.type;
    zyamaPool[0].x = zyamaPool[0].y = 0;
    spawnZakoFromZyama(0, 0, 24, 135);
    const EnemyRecord& z = zakoPool[0];
    ASSERT_EQ(z.state, ENEMY_ACTIVE);
    EXPECT_STREQ(z.name, c.name) << c.area << int(c.mission);
    const bool shortLived = std::string(c.name) != "ZAKO CA";
    const uint32_t used = z.mode == 0 ? 120000u : shortLived ? 234000u : 180000u;
    EXPECT_EQ(nowMs - z.birthMs, used) << c.area << int(c.mission);
  }
}

TEST_F(ZyamaTest, TheBossComesOnlyInItsMissionsOnceTheLastMinatoIsDownAndWhilePlaying) {
  const struct {
    uint8_t phase, area, mission;
    int32_t minato, before, after;
  } cases[] = {
      {MISSION_PHASE_PLAYING, 'C', 5, 0, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_START},
      {MISSION_PHASE_LAST_BOSS, 'C', 8, 0, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_START},
      {MISSION_PHASE_PLAYING, 'C', 11, 0, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_START},
      {MISSION_PHASE_PLAYING, 'C', 5, 1, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_ABSENT},
      {MISSION_PHASE_COMPLETE, 'C', 5, 0, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_ABSENT},
      {MISSION_PHASE_PLAYING, 'C', 6, 0, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_ABSENT},
      {MISSION_PHASE_PLAYING, 'B', 5, 0, ZYAMA_SHIRO_ABSENT, ZYAMA_SHIRO_ABSENT},
      {MISSION_PHASE_PLAYING, 'C', 5, 0, ZYAMA_SHIRO_DONE, ZYAMA_SHIRO_DONE},
      {MISSION_PHASE_PLAYING, 'C', 5, 0, ZYAMA_SHIRO_UFO_MISSED, ZYAMA_SHIRO_UFO_MISSED},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    missionPhase = c.phase;
    areaLetter = c.area;
    missionNumber = c.mission;
    minatoCount = c.minato;
    zyamaShiro.state = c.before;
    weatherCode = WEATHER_HARE_AFTER_BOSS;
    triggerZyamaShiro();
    EXPECT_EQ(zyamaShiro.state, c.after) << int(c.phase) << c.area << int(c.mission) << " " << c.minato;
    if (c.after == ZYAMA_SHIRO_START) {
      EXPECT_EQ(weatherCode, WEATHER_KUMORI);
    }
  }
}

TEST_F(ZyamaTest, TheBeatenBossLeavesItsUfoWhichIsCollectedOrLostAfter30Seconds) {
  for (bool collected : {true, false}) {
    startCaseAfresh();
    zyamaShiro.state = ZYAMA_SHIRO_START;
    updateZyamaShiro();
    ASSERT_EQ(zyamaShiro.state, ZYAMA_SHIRO_FIGHTING);
    EXPECT_EQ(zyamaShiro.coreHp, 127);
    EXPECT_EQ(zyamaShiro.partHp[2], 55);
    zyamaShiro.x = 200;
    zyamaShiro.y = 100;
    zyamaShiro.speed = 0;
    zyamaShiro.coreHp = 0;
    const int32_t points = remainingPoints;
    updateZyamaShiro();
    EXPECT_EQ(zyamaShiro.state, ZYAMA_SHIRO_BEATEN);
    EXPECT_EQ(unmoIwa.state, UNMO_RELEASED);
    EXPECT_EQ(remainingPoints, points);
    EXPECT_TRUE(energyPopupAt(31.52f, 224, 112));
    const uint32_t beaten = nowMs;
    putBackAsAtStart(effectPool);
    unmoIwa.x = 2000;  // wandering off screen
    unmoIwa.y = 0;
    int frames = 0;
    if (collected) {
      nowMs += 29000;
      unmoIwa.state = UNMO_TOUCHED;
    }
    while (zyamaShiro.state == ZYAMA_SHIRO_BEATEN && frames < 3000) {
      nowMs += 16;
      updateZyamaShiro();
      ++frames;
    }
    EXPECT_EQ(weatherCode, WEATHER_HARE_AFTER_BOSS);
    if (collected) {
      EXPECT_EQ(zyamaShiro.state, ZYAMA_SHIRO_DONE);
      EXPECT_EQ(frames, 38);
    } else {
      EXPECT_EQ(zyamaShiro.state, ZYAMA_SHIRO_UFO_MISSED);
      EXPECT_GE(nowMs - beaten, 30000u);
      EXPECT_EQ(unmoIwa.state, UNMO_ABSENT);
      EXPECT_FALSE(anyEffectRunning());  // it went silently
    }
  }
}

TEST(ZyamaSprites, TheCoreRunsItsCellsForwardAndBackAlongTwoRows) {
  const struct {
    int anim, x, y;
  } cases[] = {{-4, 0, 0}, {0, 0, 0},   {3, 48, 0},    {32, 480, 0},  {33, 432, 0},
               {62, 0, 0}, {63, 0, 24}, {95, 480, 24}, {96, 432, 24}, {122, 48, 24}};
  for (const auto& c : cases) {
    int x = -1, y = -1;
    EXPECT_TRUE(zyamaCoreCell(c.anim, &x, &y)) << c.anim;
    EXPECT_EQ(x, c.x) << c.anim;
    EXPECT_EQ(y, c.y) << c.anim;
  }
  int x = 7, y = 9;
  EXPECT_FALSE(zyamaCoreCell(123, &x, &y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 9);
}

// A bay falls on the frame after its hit points run out: a carrier a facility produced has bays
// of four points, one from the edge of two. Each frame here takes one point from bay 0.
TEST_F(ZyamaTest, AProducedCarriersBaysTakeFourPointsToFallAnEdgeCarriersTwo) {
  const struct {
    const char* name;
    bool produced;
    int pointsToFall;
  } cases[] = {{"produced", true, 4}, {"edge", false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    zyamaEdgeSpawnMs = 0;
    if (c.produced) spawnZyama(200, 150);
    else spawnZyamaFromEdge();
    ZyamaRecord& r = zyamaPool[0];
    ASSERT_NE(r.state, ZYAMA_FREE);
    r.state = ZYAMA_ACTIVE;
    r.x = 200, r.y = 150, r.speed = 0;
    int points = 0;
    while (r.partAlive[0] == 1 && points < 10) {
      r.partHp[0] -= 1;
      ++points;
      enemyFrames(updateZyama);
    }
    EXPECT_EQ(points, c.pointsToFall);
    EXPECT_EQ(r.partAlive[0], 0u);
    EXPECT_EQ(r.partAlive[1], 1u);  // the others stand
  }
}

}  // namespace
