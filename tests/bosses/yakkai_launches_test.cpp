// The carriers' launches: the YAKKAI's schedule with the production delay, the SHIRO YAKKAI's,
// their bays and the full pools, the records the ten minion spawners write and the lives those
// minions then lead in their own pools.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "enemies/facilities.h"
#include "support/carrier_fixture.h"

namespace {

using CarrierLaunches = CarrierTest;

enum Launch { DANGO_PAIR, WAVE, OTORI_A, OTORI_B };

int liveRecords(const EnemyRecord* pool, int size) {
  int n = 0;
  for (int i = 0; i < size; ++i) n += pool[i].state != ENEMY_FREE;
  return n;
}

struct PoolCounts {
  int dango, otoriA, otoriB, zako, hayabusa;
};
PoolCounts countPools() {
  return {liveRecords(dangoPool, DANGO_POOL_SIZE), liveRecords(otoriPoolA, OTORI_POOL_SIZE),
          liveRecords(otoriPoolB, OTORI_POOL_SIZE), liveRecords(zakoPool, ZAKO_POOL_SIZE),
          liveRecords(hayabusaPool, HAYABUSA_POOL_SIZE)};
}

// Runs frames of 16 ms and notes, per frame, which launches came, as the pools show them.
struct LaunchLog {
  std::map<Launch, std::vector<uint32_t>> at;  // nowMs of each launch
  int launchesOnOneFrame = 0;
  void run(const std::function<void()>& frame, int frames) {
    for (int i = 0; i < frames; ++i) {
      const PoolCounts before = countPools();
      nowMs += 16;
      frame();
      const PoolCounts after = countPools();
      int kinds = 0;
      if (after.dango > before.dango) at[DANGO_PAIR].push_back(nowMs), ++kinds;
      if (after.zako + after.hayabusa > before.zako + before.hayabusa) at[WAVE].push_back(nowMs), ++kinds;
      if (after.otoriA > before.otoriA) at[OTORI_A].push_back(nowMs), ++kinds;
      if (after.otoriB > before.otoriB) at[OTORI_B].push_back(nowMs), ++kinds;
      if (kinds > 1) ++launchesOnOneFrame;
    }
  }
};

TEST_F(CarrierLaunches, AYakkaiLaunchesOnItsScheduleStretchedByTheProductionDelayWhereverItIs) {
  const struct {
    uint32_t delay;
    double dangoMs;
    uint32_t waveMs;
  } cases[] = {{0, 15005, 43331}, {3031, 15005 + 3031 * 2.0 / 3.0, 1515 + 43331}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    startCaseAfresh();
    carrierProductionDelayMs = c.delay;
    // Out of its range: it neither draws nor fires, but launches all the same.
    YakkaiRecord& r = carrierAt(1000, 100);
    const uint32_t spawnMs = nowMs;
    LaunchLog log;
    log.run(updateYakkai, 6000);
    EXPECT_EQ(log.launchesOnOneFrame, 0);
    const struct {
      Launch launch;
      double intervalMs;
    } schedule[] = {{DANGO_PAIR, c.dangoMs}, {WAVE, double(c.waveMs)}, {OTORI_A, 10107}, {OTORI_B, 10303}};
    for (const auto& s : schedule) {
      SCOPED_TRACE(int(s.launch));
      const std::vector<uint32_t>& at = log.at[s.launch];
      ASSERT_GE(at.size(), 2u);
      // The first on the first frame past the interval from the spawn, unless a launch of
      // higher priority took that frame; each next one likewise from the one before.
      uint32_t from = spawnMs;
      for (uint32_t t : at) {
        EXPECT_GE(double(t - from), s.intervalMs);
        EXPECT_LT(double(t - from), s.intervalMs + 16 * 3);
        from = t;
      }
    }
    // The first DANGO pair and the first wave come on the exact frames.
    EXPECT_EQ(log.at[DANGO_PAIR][0] - spawnMs, c.delay == 0 ? 15008u : 17040u);
    EXPECT_EQ(log.at[WAVE][0] - spawnMs, c.delay == 0 ? 43344u : 44848u);
    // A pair from two bays, a wave of two ZAKO and two HAYABUSA.
    EXPECT_EQ(liveRecords(dangoPool, DANGO_POOL_SIZE), 2 * int(log.at[DANGO_PAIR].size()));
    EXPECT_EQ(liveRecords(zakoPool, ZAKO_POOL_SIZE), 2 * int(log.at[WAVE].size()));
    EXPECT_EQ(liveRecords(hayabusaPool, HAYABUSA_POOL_SIZE), 2 * int(log.at[WAVE].size()));
    EXPECT_EQ(kiraiCount, liveRecords(dangoPool, DANGO_POOL_SIZE));
    EXPECT_EQ(fighterCount, 4 * int(log.at[WAVE].size()));
    EXPECT_EQ(dummyCount, int(log.at[OTORI_A].size() + log.at[OTORI_B].size()));
    EXPECT_EQ(r.state, YAKKAI_ACTIVE);
  }
}

// A launch whose bays have fallen releases nothing from them, yet takes its frame and turns
// the alternation; a full pool drops that launch in the same way.
TEST_F(CarrierLaunches, FallenBaysAndFullPoolsDropTheirLaunchButTheScheduleRunsOn) {
  YakkaiRecord& r = carrierAt(1000, 100);
  for (int c = 8; c <= 11; ++c) r.partAlive[c] = 0;  // the four corner bays
  LaunchLog log;
  log.run(updateYakkai, 3000);
  EXPECT_EQ(liveRecords(dangoPool, DANGO_POOL_SIZE), 0);
  EXPECT_GE(log.at[OTORI_A].size() + log.at[OTORI_B].size(), 8u);
  EXPECT_EQ(r.bayFlipA, 1u);  // three pairs' turns: 15 s, 30 s, 45 s
  // No OTORI on the frames of the empty pairs.
  for (Launch otori : {OTORI_A, OTORI_B})
    for (uint32_t t : log.at[otori]) EXPECT_NE((t - 100000) % 15008, 0u) << t;

  // C4 and C7 fallen: the first wave is the HAYABUSA of C5 and C6, the second the ZAKO of C5 and C6.
  startCaseAfresh();
  YakkaiRecord& w = carrierAt(1000, 100);
  w.partAlive[12] = w.partAlive[15] = 0;
  const struct {
    EnemyRecord* pool;
    float x, y, heading;
  } waves[2][2] = {{{hayabusaPool, 1048, 160, 135}, {hayabusaPool, 1120, 112, 315}},
                   {{zakoPool, 1048, 160, 135}, {zakoPool, 1120, 112, 315}}};
  for (int wave = 0; wave < 2; ++wave) {
    SCOPED_TRACE(wave);
    putBackAsAtStart(zakoPool, hayabusaPool);
    w.launchMs[0] = nowMs;
    w.launchMs[1] = nowMs - 43331;
    enemyFrames(updateYakkai);
    EXPECT_EQ(liveRecords(zakoPool, ZAKO_POOL_SIZE) + liveRecords(hayabusaPool, HAYABUSA_POOL_SIZE), 2);
    for (int i = 0; i < 2; ++i) {
      const EnemyRecord& m = waves[wave][0].pool[i];
      EXPECT_EQ(m.state, ENEMY_ACTIVE);
      EXPECT_EQ(m.x, waves[wave][i].x);
      EXPECT_EQ(m.y, waves[wave][i].y);
      EXPECT_EQ(m.heading, waves[wave][i].heading);
    }
    EXPECT_EQ(w.bayFlipB, wave == 0 ? 1u : 0u);
  }

  // A full DANGO pool: the pair is lost and not tried again before the next interval.
  startCaseAfresh();
  YakkaiRecord& f = carrierAt(1000, 100);
  for (EnemyRecord& d : dangoPool) d.state = ENEMY_ACTIVE, d.birthMs = nowMs;
  f.launchMs[0] = nowMs - 15005;
  enemyFrames(updateYakkai);
  EXPECT_EQ(kiraiCount, 0);
  EXPECT_EQ(f.launchMs[0], nowMs);
  EXPECT_EQ(f.bayFlipA, 1u);
  dangoPool[5].state = ENEMY_FREE;
  enemyFrames(updateYakkai, 937);
  EXPECT_EQ(dangoPool[5].state, ENEMY_FREE);
  enemyFrames(updateYakkai);
  EXPECT_EQ(dangoPool[5].state, ENEMY_ACTIVE);
  EXPECT_EQ(dangoPool[5].x, 1012.0f);  // C1 on the second turn
  EXPECT_EQ(dangoPool[5].y, 172.0f);
}

TEST_F(CarrierLaunches, TheShiroYakkaiLaunchesAPairAWaveThenItsOtoriStreamFromTheFirstFightFrames) {
  shiroYakkai.x = 300;
  shiroYakkai.y = 50;
  for (uint32_t& alive : shiroYakkai.partAlive) alive = 1;
  LaunchLog log;
  log.run(launchFromShiroYakkai, 1);
  EXPECT_EQ(dangoPool[0].x, 312.0f);  // C0
  EXPECT_EQ(dangoPool[0].y, 50.0f);
  EXPECT_EQ(dangoPool[1].x, 456.0f);  // C3
  EXPECT_EQ(dangoPool[1].y, 122.0f);
  log.run(launchFromShiroYakkai, 1);
  EXPECT_EQ(zakoPool[0].x, 348.0f);  // C4 at 225 degrees
  EXPECT_EQ(zakoPool[0].heading, 225.0f);
  EXPECT_EQ(zakoPool[1].x, 420.0f);  // C7 at 45
  EXPECT_EQ(zakoPool[1].y, 110.0f);
  EXPECT_EQ(hayabusaPool[0].heading, 135.0f);  // C5
  EXPECT_EQ(hayabusaPool[1].heading, 315.0f);  // C6
  log.run(launchFromShiroYakkai, 1);
  EXPECT_EQ(otoriPoolA[0].x, 384.0f);
  EXPECT_EQ(otoriPoolA[0].y, 86.0f);
  // Both OTORI were due: the first pool's came first, the second's follows on the next frame.
  log.run(launchFromShiroYakkai, 1);
  EXPECT_EQ(log.at[OTORI_B].size(), 1u);

  log.run(launchFromShiroYakkai, 1500);
  EXPECT_EQ(log.launchesOnOneFrame, 0);
  const struct {
    Launch launch;
    uint32_t intervalMs;
  } schedule[] = {{DANGO_PAIR, 3100}, {WAVE, 7200}, {OTORI_A, 450}, {OTORI_B, 500}};
  for (const auto& s : schedule) {
    SCOPED_TRACE(int(s.launch));
    const std::vector<uint32_t>& at = log.at[s.launch];
    ASSERT_GE(at.size(), 3u);
    for (size_t i = 1; i < at.size(); ++i) {
      EXPECT_GE(at[i] - at[i - 1], s.intervalMs);
      EXPECT_LT(at[i] - at[i - 1], s.intervalMs + 16 * 3);
    }
  }

  // With the corner bays gone the pair's frames launch nothing and hold back the rest.
  startCaseAfresh();
  for (uint32_t& alive : shiroYakkai.partAlive) alive = 1;
  for (int c = 8; c <= 11; ++c) shiroYakkai.partAlive[c] = 0;
  LaunchLog bare;
  bare.run(launchFromShiroYakkai, 1);
  EXPECT_TRUE(bare.at.empty());
  bare.run(launchFromShiroYakkai, 1);
  EXPECT_EQ(bare.at[WAVE].size(), 1u);
  EXPECT_EQ(liveRecords(dangoPool, DANGO_POOL_SIZE), 0);
  EXPECT_EQ(shiroYakkai.launchMs[0], nowMs - 16);
}

// What every minion spawner writes into a record that held something else; the fields it does
// not write keep the old values.
TEST_F(CarrierLaunches, EachMinionSpawnerWritesItsKindsRecordActiveAtTheCarrier) {
  enum Kind { DANGO, OTORI, ZAKO, HAYABUSA };
  const float dangoBB[3] = {1.35f, 1.8f, 2.1f};
  const float dangoBA[3] = {0.0f, 1.0f, 2.0f};
  const float zakoSpeeds[5] = {1.6f, 1.75f, 1.9f, 2.05f, 2.2f};
  const float hayabusaSpeeds[5] = {3.2f, 3.4f, 3.6f, 3.8f, 4.0f};
  struct Case {
    const char* name;
    Kind kind;
    EnemyRecord* pool;
    int poolSize;
    int32_t* counter;
    std::function<void()> spawn;  // at (+7, -3), heading 225 where it takes one
    int32_t hp;
    const float* speeds;
    uint32_t lifeUsedMs;  // ZAKO of mode 0: none
    uint32_t missileCounter;
    // clang-format off
  } cases[] = {
      {"DANGO BB", DANGO, dangoPool, DANGO_POOL_SIZE, &kiraiCount,
       [] { spawnDangoFromYakkai(3, 7, -3); }, 8, dangoBB, 20000, 0},
      {"OTORI BB", OTORI, otoriPoolA, OTORI_POOL_SIZE, &dummyCount,
       [] { spawnOtoriAFromYakkai(3, 7, -3); }, 1, nullptr, 0, 0},
      {"OTORI BB", OTORI, otoriPoolB, OTORI_POOL_SIZE, &dummyCount,
       [] { spawnOtoriBFromYakkai(3, 7, -3); }, 1, nullptr, 0, 0},
      {"ZAKO BB", ZAKO, zakoPool, ZAKO_POOL_SIZE, &fighterCount,
       [] { spawnZakoFromYakkai(3, 7, -3, 225); }, 1, zakoSpeeds, 180000, 0},
      {"HAYABUSA BB", HAYABUSA, hayabusaPool, HAYABUSA_POOL_SIZE, &fighterCount,
       [] { spawnHayabusaFromYakkai(3, 7, -3, 225); }, 2, hayabusaSpeeds, 180000, 0},
      {"DANGO BA", DANGO, dangoPool, DANGO_POOL_SIZE, &kiraiCount,
       [] { spawnDangoFromShiroYakkai(7, -3); }, 8, dangoBA, 40000, 0},
      {"OTORI BA", OTORI, otoriPoolA, OTORI_POOL_SIZE, &dummyCount,
       [] { spawnOtoriAFromShiroYakkai(7, -3); }, 1, nullptr, 53000, 0},
      {"OTORI BA", OTORI, otoriPoolB, OTORI_POOL_SIZE, &dummyCount,
       [] { spawnOtoriBFromShiroYakkai(7, -3); }, 1, nullptr, 53000, 0},
      {"ZAKO BA", ZAKO, zakoPool, ZAKO_POOL_SIZE, &fighterCount,
       [] { spawnZakoFromShiroYakkai(7, -3, 225); }, 1, zakoSpeeds, 235000, 3000},
      {"HAYABUSA BA", HAYABUSA, hayabusaPool, HAYABUSA_POOL_SIZE, &fighterCount,
       [] { spawnHayabusaFromShiroYakkai(7, -3, 225); }, 2, hayabusaSpeeds, 235000, 1300},
  };
  // clang-format on
  for (const Case& c : cases) {
    startCaseAfresh();
    yakkaiPool[3].x = shiroYakkai.x = 100.5f;
    yakkaiPool[3].y = shiroYakkai.y = 50.25f;
    missionPhase = MISSION_PHASE_COMPLETE;  // not even the phases after the mission stop them
    // Seeds until one gives a ZAKO of mode 0 (it flies at the sea base and lives its whole span)
    // and, for the SHIRO YAKKAI's DANGO, one standing still at speed 0.
    bool sawModeZero = c.kind != ZAKO, sawSpeedZero = c.speeds != dangoBA;
    for (uint32_t seed = 1; seed < 400 && (seed <= 3 || !sawModeZero || !sawSpeedZero); ++seed) {
      SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
      EnemyRecord& r = c.pool[0];
      std::memset(&r, 0x5a, sizeof r);
      r.state = ENEMY_FREE;
      const EnemyRecord stale = r;
      *c.counter = 10;
      gameSrand(seed);
      int32_t mode = stale.mode;
      float speed = 1.125f;
      uint32_t actionTimer = stale.actionTimer;
      if (c.kind == DANGO || c.kind == OTORI) mode = gameRand() & 31;
      if (c.kind == ZAKO) mode = gameRand() % 24;
      if (c.kind == DANGO) speed = c.speeds[gameRand() % 3];
      if (c.kind == ZAKO || c.kind == HAYABUSA) speed = c.speeds[gameRand() % 5], actionTimer = gameRand() % 120;
      gameSrand(seed);
      c.spawn();
      EXPECT_STREQ(r.name, c.name);
      EXPECT_EQ(r.state, ENEMY_ACTIVE);
      EXPECT_EQ(r.animCounter, 0);
      EXPECT_EQ(r.hp, c.hp);
      EXPECT_EQ(r.x, 107.5f);
      EXPECT_EQ(r.y, 47.25f);
      EXPECT_EQ(r.mode, mode);
      EXPECT_EQ(r.speed, speed);
      EXPECT_EQ(r.actionTimer, actionTimer);
      EXPECT_EQ(*c.counter, 11);
      const bool fighter = c.kind == ZAKO || c.kind == HAYABUSA;
      EXPECT_EQ(r.heading, fighter ? 225.0f : stale.heading);
      EXPECT_EQ(r.missileCounter, fighter ? c.missileCounter : stale.missileCounter);
      EXPECT_EQ(r.lastHitMs, c.kind == OTORI ? stale.lastHitMs : 0u);
      EXPECT_EQ(r.lastContactMs, c.kind == OTORI ? stale.lastContactMs : 0u);
      EXPECT_EQ(r.birthMs, c.kind == ZAKO && mode == 0 ? nowMs : nowMs - c.lifeUsedMs);
      EXPECT_EQ(r.aimHeading, stale.aimHeading);
      EXPECT_EQ(r.aux, stale.aux);
      sawModeZero = sawModeZero || mode == 0;
      sawSpeedZero = sawSpeedZero || speed == 0.0f;
    }
    EXPECT_TRUE(sawModeZero && sawSpeedZero) << c.name;
    // A full pool: nothing, and the class keeps its count.
    for (int i = 0; i < c.poolSize; ++i) c.pool[i].state = ENEMY_ACTIVE;
    *c.counter = 10;
    c.spawn();
    EXPECT_EQ(*c.counter, 10) << c.name;
  }
  // A carrier index outside the pool launches nothing.
  startCaseAfresh();
  spawnDangoFromYakkai(YAKKAI_POOL_SIZE, 0, 0);
  spawnDangoFromYakkai(-1, 0, 0);
  launchFromYakkai(YAKKAI_POOL_SIZE);
  EXPECT_EQ(kiraiCount, 0);
}

// The back-dated birth stamps shorten the minions' lives in their own pools' updates.
TEST_F(CarrierLaunches, MinionsLeaveTheirPoolsWhenTheirShortenedLivesRunOut) {
  const struct {
    const char* name;
    std::function<void()> spawn;
    std::function<void()> update;
    EnemyRecord* record;
    uint32_t lifeMs;
  } cases[] = {
      {"DANGO BB", [] { spawnDangoFromYakkai(0, 0, 0); }, updateDango, &dangoPool[0], 40000},
      {"DANGO BA", [] { spawnDangoFromShiroYakkai(0, 0); }, updateDango, &dangoPool[0], 20000},
      {"OTORI BB", [] { spawnOtoriAFromYakkai(0, 0, 0); }, updateOtoriA, &otoriPoolA[0], 60000},
      {"OTORI BA", [] { spawnOtoriBFromShiroYakkai(0, 0); }, updateOtoriB, &otoriPoolB[0], 7000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    // Far off the screen, where it only lives.
    yakkaiPool[0].x = shiroYakkai.x = 2000;
    yakkaiPool[0].y = shiroYakkai.y = 0;
    mapWidth = 120;
    const uint32_t bornMs = nowMs;
    c.spawn();
    c.record->speed = 0;
    while (c.record->state != ENEMY_FREE && nowMs - bornMs < 70000) enemyFrames(c.update);
    EXPECT_GE(nowMs - bornMs, c.lifeMs);
    EXPECT_LE(nowMs - bornMs, c.lifeMs + 32);
    mapWidth = 50;
  }
}

}  // namespace
