// The SU and SHIRO SU nests: their spawners, the appearing and the hatching, the shells that
// shield the core, the fire cadence, the craft's touch, the death of a nest and its sprites.
#include <gtest/gtest.h>

#include <memory>

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "player/psycho_laser.h"
#include "support/enemy_fixture.h"
#include "support/seeded_draws.h"
#include "support/stand_in_sheets.h"
#include "trace/launch_trace.h"

namespace {

// Pairs one nest kind with its own pool, update and spawner, so a single test body can run against
// both kinds. The bodies reach a nest only through these pointers, and shiro selects the expected
// values where the two kinds differ.
struct Kind {
  const char* name;
  SuRecord* pool;
  int size;
  void (*update)();
  void (*spawn)(float, float);
  bool shiro;
};
const Kind suKind = {"SU", suPool, SU_POOL_SIZE, updateSu, spawnSu, false};
const Kind shiroKind = {"SHIRO SU", shiroSuPool, SHIRO_SU_POOL_SIZE, updateShiroSu, spawnShiroSu, true};

int live(const CrawlerRecord* pool, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i) count += pool[i].state != SU_FREE;
  return count;
}
int liveMukade() { return live(mukadePool, MUKADE_POOL_SIZE); }
// The DANGO live in a pool of EnemyRecord with its own free state, so live(), which takes
// CrawlerRecord, cannot count them.
int liveDango() {
  int count = 0;
  for (const EnemyRecord& d : dangoPool) count += d.state != ENEMY_FREE;
  return count;
}

class SuNests : public TracedEnemyTest {
 protected:
  // The seed is set after the base set-up, so each test starts from the same point in the random
  // sequence and its drawn headings, speeds and hatchings repeat from run to run.
  void SetUp() override {
    TracedEnemyTest::SetUp();
    gameSrand(77);
  }
  // The mission started afresh, with no launch traced yet.
  void freshMission() {
    startCaseAfresh();
    startTracingLaunches();
  }

  // A nest spawned at (x, y) and held there (speed 0), active unless it is to appear.
  SuRecord& standingNest(const Kind& k, float x, float y, bool appearing = false) {
    // The nest is read back from record 0, so that record must be free on entry. A test that calls
    // this in a loop has to see the previous nest gone, or reset the mission, before the next
    // call.
    k.spawn(x, y);
    SuRecord& s = k.pool[0];
    EXPECT_EQ(s.state, SU_APPEARING);
    // Stopped before any frame runs, so the nest is still exactly at (x, y) when it turns active
    // and the tests can aim at fixed offsets from its corner.
    s.speed = 0;
    if (!appearing) enemyFrames(k.update, 141);
    return s;
  }

  // Compares two copies of a record and gives the lowest-numbered part whose hit points differ, or
  // -1 when none do. It reports one part even if several changed, so it is called with copies a
  // single frame apart.
  int partHit(const SuRecord& before, const SuRecord& after) {
    for (int p = 0; p < SU_PART_COUNT; ++p)
      if (after.partHp[p] != before.partHp[p]) return p;
    return -1;
  }
};

TEST_F(SuNests, SpawnersFillTheRecordAndCountACarrierWhileTheMissionIsPlayed) {
  struct Case {
    const char* name;
    std::function<void()> spawn;
    SuRecord* record;
    int32_t state;
    int32_t coreHp;
  } cases[] = {
      {"SU", [] { spawnSu(100, 120); }, &suPool[0], SU_APPEARING, 4},
      {"SHIRO SU", [] { spawnShiroSu(100, 120); }, &shiroSuPool[0], SU_APPEARING, 2},
      {"SU xx", [] { spawnSuFromEdge(); }, &suPool[0], SU_ACTIVE, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint8_t phase :
         {MISSION_PHASE_COMPLETE, MISSION_PHASE_ENDING_STAGE, MISSION_PHASE_ENDING_TEXT, MISSION_PHASE_KOSAME}) {
      startCaseAfresh();
      missionPhase = phase;
      c.spawn();
      EXPECT_EQ(c.record->state, SU_FREE) << int(phase);
    }
    startCaseAfresh();
    carrierCount = 0;
    // The last boss still counts as play, unlike the four phases above, so a spawner must work
    // here.
    missionPhase = MISSION_PHASE_LAST_BOSS;
    // Filling the record with a non-zero pattern exposes any checked field the spawner fails to
    // write. The state is then set free by hand, since the pattern would otherwise make the record
    // look occupied.
    std::memset(c.record, 0x5a, sizeof *c.record);  // a stale occupant
    c.record->state = SU_FREE;
    c.spawn();
    const SuRecord& s = *c.record;
    EXPECT_STREQ(s.name, c.name);
    EXPECT_EQ(s.state, c.state);
    EXPECT_EQ(carrierCount, 1);
    EXPECT_TRUE(s.speed == 1.6f || s.speed == 1.8f || s.speed == 2.0f) << s.speed;
    EXPECT_GE(s.heading, 0);
    EXPECT_LT(s.heading, 360);
    EXPECT_EQ(s.partHp[0], c.coreHp);
    for (int p = 0; p < SU_PART_COUNT; ++p) EXPECT_EQ(s.partAlive[p], 1u) << p;
    for (int p = 1; p < SU_PART_COUNT; ++p) EXPECT_EQ(s.partHp[p], 2) << p;
    EXPECT_EQ(s.birthMs, nowMs);
    // An OR of the fields is zero only when each of them is zero, so one check covers the whole
    // group here and on the next line.
    EXPECT_EQ(s.wanderCounter | s.animCounter, 0);
    EXPECT_EQ(s.timerMs | s.contactMs | s.bulletCounter | s.missileCounter, 0u);
    if (c.state == SU_APPEARING) {
      EXPECT_EQ(s.x, 100);
      EXPECT_EQ(s.y, 120);
    } else {
      // Exactly on one border of the view window.
      const bool onEdge = ((s.y == -72 || s.y == 447) && s.x >= 0 && s.x < 600) ||
                          ((s.x == -96 || s.x == 696) && s.y >= 0 && s.y < 375);
      EXPECT_TRUE(onEdge) << s.x << "," << s.y;
    }
  }
}

TEST_F(SuNests, TheEdgeSpawnerComesEvery11000msAndTriesAgainWhileThePoolIsFull) {
  // One millisecond short of the interval, so the first call must do nothing; adding 1 makes it
  // exactly 11000, which is already enough.
  lastSuEdgeSpawnMs = nowMs - 10999;
  spawnSuFromEdge();
  EXPECT_EQ(suPool[0].state, SU_FREE);
  nowMs += 1;
  spawnSuFromEdge();
  EXPECT_EQ(suPool[0].state, SU_ACTIVE);
  EXPECT_EQ(lastSuEdgeSpawnMs, nowMs);
  for (SuRecord& s : suPool) s.state = SU_ACTIVE;
  const uint32_t stamp = lastSuEdgeSpawnMs;
  // The interval is long past, so only the full pool can stop this spawn. The stamp must stay as
  // it was: if a failed try moved it, the next nest would wait another 11000 ms instead of coming
  // as soon as a record is free.
  nowMs += 20000;
  carrierCount = 0;
  spawnSuFromEdge();
  EXPECT_EQ(lastSuEdgeSpawnMs, stamp);
  EXPECT_EQ(carrierCount, 0);
}

TEST_F(SuNests, AnAppearingNestIsUntouchableFor141FramesAndFiresOnlyOnceActive) {
  SuRecord& s = standingNest(suKind, 200, 60, true);
  // The state is checked before each frame, so the nest must still be appearing going into the
  // 141st and active coming out of it. A shot is placed on it afresh every time, to show that none
  // of them counts.
  for (int f = 0; f < 141; ++f) {
    ASSERT_EQ(s.state, SU_APPEARING) << f;
    aimShotAt(0, s.x + 12, s.y + 12);
    enemyFrames(updateSu);
  }
  EXPECT_EQ(s.state, SU_ACTIVE);
  for (int p = 0; p < SU_PART_COUNT; ++p) EXPECT_EQ(s.partHp[p], p == 0 ? 4 : 2);
  EXPECT_TRUE(noLaunch());
  enemyFrames(updateSu);
  EXPECT_LT(s.partHp[8], 2);  // the first active frame takes the shot
}

// A shot held on the nest's centre meets the shells from 8 down to 1 before the core.
TEST_F(SuNests, TheShellsShieldTheCoreUntilTheyAreShotOffOneByOne) {
  SuRecord& s = standingNest(suKind, 200, 60);
  std::vector<int> order;
  // The limit of 60 frames ends the loop even if the nest never dies; the order check then fails
  // instead of the test hanging.
  for (int f = 0; f < 60 && s.state == SU_ACTIVE; ++f) {
    aimShotAt(0, s.x + 12, s.y + 12);
    // A copy is needed because s refers to the live record, which the update changes in place.
    const SuRecord before = s;
    enemyFrames(updateSu);
    const int hit = partHit(before, s);
    if (hit >= 0) order.push_back(hit);
  }
  // Each shell's 2 hit points go in one recorded hit, while the core's 4 take two, hence the
  // repeated 0 at the end.
  EXPECT_EQ(order, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(s.state, SU_FREE);
  EXPECT_EQ(liveMukade(), 0);  // shells shot off release nothing, and none were left
  EXPECT_EQ(remainingPoints, 1000 - 15);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_EQ(carrierCount, 0);
  // Each shell paid its reward from its corner as it left.
  EXPECT_TRUE(energyPopupAt(0.21f, s.x + 12, s.y + 24 - 1) || energyPopupAt(0.21f, s.x + 12, s.y + 24));
}

TEST_F(SuNests, AShotOverTheBodyBetweenLivePartsHitsNothingAndNoOtherShotIsTried) {
  SuRecord& s = standingNest(suKind, 200, 60);
  for (int p : {1, 2, 5}) s.partAlive[p] = 0;  // the top row gone
  // The empty-handed shot has to be number 0. It lies over the body, so it ends the search for
  // that frame although no live part is under it, and shot 1, which would have hit shell 8, stays
  // in flight.
  aimShotAt(0, s.x + 12, s.y - 20);            // over the body's top edge only
  aimShotAt(1, s.x + 12, s.y + 30);            // over shell 8
  const SuRecord before = s;
  enemyFrames(updateSu);
  EXPECT_EQ(partHit(before, s), -1);
  EXPECT_EQ(s.timerMs, before.timerMs);
  EXPECT_EQ(shots[1].active, 1);
}

TEST_F(SuNests, ALostShellLeavesOnePerFrameAndASHIROSUShellCrawlsOffAsAMukade) {
  for (const Kind* k : {&suKind, &shiroKind}) {
    SCOPED_TRACE(k->name);
    freshMission();
    SuRecord& s = standingNest(*k, 200, 60);
    // Both shells are due at once, but the update removes one per frame, the lower number first: 3
    // goes on the first frame and 6 on the second.
    s.partHp[3] = s.partHp[6] = 0;  // two shells brought down together, as by a blast
    headlessClearSoundLog();
    enemyFrames(k->update);
    EXPECT_EQ(s.partAlive[3], 0u);
    EXPECT_EQ(s.partAlive[6], 1u);
    EXPECT_TRUE(bigExplosionAt(s.x, s.y + 24));
    EXPECT_TRUE(energyPopupAt(k->shiro ? 1.21f : 0.21f, s.x, s.y + 24));
    EXPECT_EQ(liveMukade(), k->shiro ? 1 : 0);
    enemyFrames(k->update);
    EXPECT_EQ(s.partAlive[6], 0u);
    // The log was cleared before the first of the two frames, so the count of 2 is one sound for
    // each shell.
    EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 2);
    EXPECT_EQ(liveMukade(), k->shiro ? 2 : 0);
  }
}

TEST_F(SuNests, WithoutAFreeBigExplosionALostShellGoesWithoutItsRewardOrItsMukade) {
  SuRecord& s = standingNest(shiroKind, 200, 60);
  // With every slot taken, the big explosion cannot start. The reward and the MUKADE depend on
  // getting one; the shell's removal and its sound do not, as the checks below show.
  for (EffectSlot& e : effectPool) e.explosionBigActiveA = 1;
  s.partHp[2] = 0;
  headlessClearSoundLog();
  enemyFrames(updateShiroSu);
  EXPECT_EQ(s.partAlive[2], 0u);
  EXPECT_EQ(liveMukade(), 0);
  EXPECT_FALSE(energyPopupAt(1.21f, s.x + 24, s.y));
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 1);
}

TEST_F(SuNests, ADestroyedNestPaysItsKillAndReleasesWhatItsKindReleases) {
  struct Case {
    const Kind* kind;
    float reward;
    float rewardDy;
    int mukade;
    int dango;
  } cases[] = {{&suKind, 4.11f, 24, 8, 0}, {&shiroKind, 20.56f, 12, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->name);
    freshMission();
    SuRecord& s = standingNest(*c.kind, 200, 60);
    s.partHp[0] = 0;  // the core worn down by the PSYCHO LASER, every shell still on
    headlessClearSoundLog();
    enemyFrames(c.kind->update);
    EXPECT_EQ(s.state, SU_FREE);
    EXPECT_EQ(liveMukade(), c.mukade);
    EXPECT_EQ(liveDango(), c.dango);
    for (int m = 0; m < c.mukade; ++m) {
      // Each at the corner of its shell.
      const SuPartBox& b = suPartBoxes[m + 1];
      bool found = false;
      // The match may be in any record, so the test does not depend on the order in which shells
      // are released. Box 0 belongs to the core, which is why the shells' boxes start at m + 1.
      for (const CrawlerRecord& r : mukadePool) found |= r.segX[0] == s.x + b.dx && r.segY[0] == s.y + b.dy;
      EXPECT_TRUE(found) << m + 1;
    }
    EXPECT_TRUE(energyPopupAt(c.reward, s.x + 12, s.y + c.rewardDy));
    EXPECT_EQ(remainingPoints, 1000 - 15);
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(carrierCount, 0);
    EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_2), 0, 1), 1);
    EXPECT_TRUE(bigExplosionAt(s.x + 12, s.y + 12));
    EXPECT_TRUE(mediumExplosionAt(s.x - 12, s.y - 12) && mediumExplosionAt(s.x + 24, s.y + 24));
  }
}

TEST_F(SuNests, ANestLeftAloneHatchesAtTheEndOfItsLifeWithoutAReward) {
  struct Case {
    const Kind* kind;
    uint32_t lifeMs;
  } cases[] = {{&suKind, 240000}, {&shiroKind, 15000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->name);
    freshMission();
    SuRecord& s = standingNest(*c.kind, 200, 60);
    const uint32_t birth = s.birthMs;
    // A frame adds 16 ms before the update. For an SU the first frame therefore falls at 239999 ms
    // of age and leaves it active, the second at 240015 starts the hatching, and the third frees
    // the record.
    nowMs = birth + c.lifeMs - 17;  // the next frame is still within its life
    enemyFrames(c.kind->update);
    EXPECT_EQ(s.state, SU_ACTIVE);
    enemyFrames(c.kind->update);
    EXPECT_EQ(s.state, SU_HATCHING);
    enemyFrames(c.kind->update);
    EXPECT_EQ(s.state, SU_FREE);
    ASSERT_EQ(liveDango(), 1);
    EXPECT_EQ(dangoPool[0].x, s.x + 12);
    // Which shells crawl off is drawn at random, so a single hatching can only be held to the
    // upper limit of eight.
    EXPECT_LE(liveMukade(), 8);
    EXPECT_EQ(carrierCount, 0);
    EXPECT_EQ(destroyedCount, 0);
    EXPECT_EQ(remainingPoints, 1000);
    for (const EnergyPopup& p : energyPopupPool) EXPECT_EQ(p.active, 0);
  }
  // Over many hatchings each shell crawls off about four times in nine.
  int released = 0;
  for (int n = 0; n < 40; ++n) {
    // Clearing the MUKADE pool each round makes liveMukade() count this nest's release alone and
    // keeps earlier ones from filling the pool.
    putBackAsAtStart(mukadePool);
    SuRecord& s = standingNest(suKind, 200, 60);
    nowMs = s.birthMs + SU_LIFE_MS;
    // The first frame takes the nest past its life and into hatching, the second releases its
    // brood and frees record 0 for the next round.
    enemyFrames(updateSu, 2);
    released += liveMukade();
  }
  // Forty nests have 320 shells; four ninths of that is 142 in whole numbers, and half of it, 71,
  // is the lower bound. The wide margin tests that the release is partial without tying the test
  // to an exact sequence of draws.
  EXPECT_GT(released, 40 * 8 * 4 / 9 / 2);
  EXPECT_LT(released, 40 * 8);
}

TEST_F(SuNests, ANestAwayFromTheViewNeitherFiresNorIsHitAndDiesOnceBackInside) {
  SuRecord& s = standingNest(suKind, 200, 60);
  s.x = 700;  // outside -96 < x < 696
  s.partHp[0] = 0;
  // 300 frames is longer than both the 121-frame bullet interval and the 241-frame missile
  // interval, so a nest that kept counting out here would have fired. Its core is already at 0,
  // yet it must not die until it is back in view.
  enemyFrames(updateSu, 300);
  EXPECT_EQ(s.state, SU_ACTIVE);
  EXPECT_TRUE(noLaunch());
  EXPECT_EQ(s.bulletCounter, 0u);
  s.x = 695;
  enemyFrames(updateSu);
  EXPECT_EQ(s.state, SU_FREE);
}

TEST_F(SuNests, ANestFiresEvery121stOr61stFrameAndAMissileEvery241stInsideTheView) {
  struct Case {
    const Kind* kind;
    int bulletEvery;
  } cases[] = {{&suKind, 121}, {&shiroKind, 61}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->name);
    startCaseAfresh();
    SuRecord& s = standingNest(*c.kind, 100, 250);
    startTracingLaunches();
    std::vector<int> bulletFrames, missileFrames;
    int fans = 0;
    // 482 frames is twice the missile interval and gives an SU three volleys, at 121, 242 and 363.
    // With the 141 frames of appearing it comes to 623 frames, or 9968 ms, which stays inside a
    // SHIRO SU's life of 15000 ms; a much longer run would see it hatch.
    for (int f = 1; f <= 482; ++f) {
      // Tracing restarts on every frame, so launches() holds only what this frame fired and f can
      // be recorded as its time.
      startTracingLaunches();
      enemyFrames(c.kind->update);
      for (const Launch& launch : launches()) {
        EXPECT_EQ(launch.x, s.x + 25);
        EXPECT_EQ(launch.y, s.y + 13);
        if (launch.missile) {
          missileFrames.push_back(f);
          EXPECT_EQ(launch.pattern, 0);
        } else {
          bulletFrames.push_back(f);
          fans += launch.pattern == 3;
          EXPECT_TRUE(launch.pattern == 2 || (c.kind->shiro && launch.pattern == 3));
        }
      }
    }
    ASSERT_GE(bulletFrames.size(), 3u);
    for (size_t i = 0; i < bulletFrames.size(); ++i) EXPECT_EQ(bulletFrames[i], int(i + 1) * c.bulletEvery);
    EXPECT_EQ(missileFrames, (std::vector<int>{241, 482}));
    if (!c.kind->shiro) {
      EXPECT_EQ(fans, 0);
    }
  }
}

// A SHIRO SU's volley is pattern 3 on a roll of 0 of 3, else pattern 2; an SU rolls nothing and
// always fires pattern 2.
TEST_F(SuNests, AShiroSuVolleyIsPattern3OnARollOf0Of3AndAnSuVolleyAlwaysPattern2) {
  struct Case {
    const Kind* kind;
    uint32_t due;  // the counter's value on the frame that fires
    int roll;
    int wantPattern;
  } cases[] = {{&shiroKind, 60, 0, 3}, {&shiroKind, 60, 1, 2}, {&shiroKind, 60, 2, 2}, {&suKind, 120, 0, 2}};
  // The counter is set to one less than the interval, so the very next frame fires. The SU case
  // uses a roll of 0, the one that would give pattern 3 if an SU looked at it.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind->name << " roll " << c.roll);
    freshMission();
    SuRecord& s = standingNest(*c.kind, 100, 250);
    s.bulletCounter = c.due;
    // Keeps the missile far from due, so the volley is the only launch on the frame.
    s.missileCounter = 0;
    s.wanderCounter = 0;  // no turn this frame, so the volley's roll is the frame's first draw
    // Seeded only once the nest stands, so that nothing drawn while it spawned and appeared can
    // use up the chosen roll.
    ASSERT_TRUE(seedDraws({{3, c.roll}}));
    startTracingLaunches();
    enemyFrames(c.kind->update);
    const std::vector<Launch> fired = launches();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].missile);
    EXPECT_EQ(fired[0].pattern, c.wantPattern) << "a SHIRO SU fans out on a roll of 0 of 3";
  }
}

TEST_F(SuNests, TheCraftTouchingAShellIsHurtAndTheGateRestartsOnlyAfterATouchTheShellSurvives) {
  // At (280, 170) the craft's box (296, 183, 8 x 8) lies under shells 5 and 6; 6 is met first.
  SuRecord& s = standingNest(suKind, 280, 170);
  // One point above a shell's usual 2, so that it survives two touches and falls to the third.
  s.partHp[6] = 3;
  const float energy = playerEnergy;
  enemyFrames(updateSu);
  EXPECT_EQ(s.partHp[6], 2);
  EXPECT_NEAR(missionDamage, energy * 0.003f + 48, 0.01f);
  EXPECT_EQ(s.contactMs, nowMs);
  // The explosion lies halfway between the craft's (288, 175) and the shell's corner (280, 182),
  // which is (284, 178.5).
  EXPECT_TRUE(mediumExplosionAt((288 + s.x) / 2, (175 + s.y + 12) / 2));
  enemyFrames(updateSu, 30);  // 480 ms: still inside the gate
  EXPECT_EQ(s.partHp[6], 2);
  // These two frames bring the time since the touch to 512 ms, so the gate opens after 480 ms and
  // no later than this.
  enemyFrames(updateSu, 2);
  EXPECT_EQ(s.partHp[6], 1);
  enemyFrames(updateSu, 32);
  EXPECT_EQ(s.partAlive[6], 0u);  // a touch it did not survive: the gate stays open
  const uint32_t stamp = s.contactMs;
  const float damage = missionDamage;
  enemyFrames(updateSu);
  EXPECT_EQ(s.partHp[5], 1);  // the next shell at once
  EXPECT_GT(missionDamage, damage);
  EXPECT_EQ(s.contactMs, nowMs);
  // Shows that the equality above comes from a new stamp on this frame and not from one left by an
  // earlier touch.
  EXPECT_NE(stamp, nowMs);
}

TEST_F(SuNests, ASHIROSUThatOutlivesAWipeNeverTakesTheCarrierCountBelowZero) {
  SuRecord& a = standingNest(shiroKind, 200, 60);
  spawnShiroSu(300, 60);
  SuRecord& b = shiroSuPool[1];
  b.speed = 0;
  // The wipe sets the carrier count to 0 but leaves the SHIRO SU in their pool, so nests are now
  // alive that the count no longer includes. Each of their two ways of going, the kill and the
  // hatching, must then leave the count at 0.
  destroyAllEnemies();
  EXPECT_EQ(carrierCount, 0);
  EXPECT_EQ(a.state, SU_ACTIVE);
  a.partHp[0] = 0;
  // The first nest dies within these frames, and they are also enough for the second, which was
  // still appearing, to become active before its life is run out below.
  enemyFrames(updateShiroSu, 141);
  EXPECT_EQ(a.state, SU_FREE);
  EXPECT_EQ(carrierCount, 0);
  nowMs = b.birthMs + SHIRO_SU_LIFE_MS;
  enemyFrames(updateShiroSu, 2);
  EXPECT_EQ(b.state, SU_FREE);
  EXPECT_EQ(carrierCount, 0);
  // A count that had slipped to -1 would come out as 0 here, so this new nest confirms that the
  // count really stood at 0.
  spawnSu(100, 100);
  EXPECT_EQ(carrierCount, 1);
}

// ---- sprites ----

class SuSprites : public ::testing::Test {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void SetUp() override {
    harnessStart();
    sheets.reset(new SheetSwap);
    // Tint 1 the cores (10 x 10 cells), 2..9 the shells 1..8, 10 the body.
    sheets->put(&imgEnemyDC0, makeCellSheet(1, 8, 1, 10));
    // The SHIRO SU's core has a tint of its own, 11, so it cannot be mistaken for the SU's.
    sheets->put(&imgEnemyDD0, makeCellSheet(11, 8, 1, 10));
    SDL_Surface** shells[8] = {&imgEnemyDC1, &imgEnemyDC2, &imgEnemyDC3, &imgEnemyDC4,
                               &imgEnemyDC5, &imgEnemyDC6, &imgEnemyDC7, &imgEnemyDC8};
    for (int k = 0; k < 8; ++k) sheets->put(shells[k], makeCellSheet(2 + k, 2, 1, 24));
    sheets->put(&imgEnemyDC9, makeCellSheet(10, 2, 1, 48));
    fillScreen(0);
  }
  void TearDown() override {
    // The sheets go first, so that the swapped images are dealt with while the harness is still
    // running.
    sheets.reset();
    harnessStop();
  }
};

TEST_F(SuSprites, TheCoreRunsUpItsEightCellsAndBackAndKeepsItsCellOutsideTheCycle) {
  // The steps must run in this order, because an out-of-range value shows whatever cell was drawn
  // last. 35 sets cell 3, which 170, -1 and 500 then keep, and 121 picks a cell again. On the way
  // down a cell also lasts ten counts: 100 gives 6, 121 gives 4 and 159 gives 1.
  const struct {
    int anim;
    int cell;
    // clang-format off
  } steps[] = {{0, 0}, {9, 0}, {10, 1}, {69, 6}, {70, 7}, {99, 7}, {100, 6}, {159, 1}, {160, 0}, {169, 0},
               {35, 3}, {170, 3}, {-1, 3}, {500, 3}, {121, 4}};
  // clang-format on
  for (const auto& s : steps) {
    fillScreen(0);
    drawSuCore(s.anim, 40, 40);
    EXPECT_EQ(rgbAt(45, 45), cellColour(1, s.cell, 0)) << s.anim;
  }
  // The figure takes its frame from the first record: a value outside the table keeps the
  // cell. Without a body and shells to cover it the core shows.
  sheets->put(&imgEnemyDC9, nullptr);
  for (SDL_Surface** shell :
       {&imgEnemyDC1, &imgEnemyDC2, &imgEnemyDC3, &imgEnemyDC4, &imgEnemyDC5, &imgEnemyDC6, &imgEnemyDC7, &imgEnemyDC8})
    sheets->put(shell, nullptr);
  suPool[0].animCounter = 55;
  // Figure 1 is drawn, yet it is record 0's counter that advances.
  drawSuFigure(1, 100, 100);
  EXPECT_EQ(suPool[0].animCounter, 56);
  // Far outside the cycle: the core keeps cell 5, left from the count of 55 above, and the counter
  // goes back to 0 instead of running on.
  suPool[0].animCounter = 9000;
  fillScreen(0);
  drawSuFigure(0, 100, 100);
  EXPECT_EQ(rgbAt(100 + 19 + 5, 100 + 19 + 5), cellColour(1, 5, 0));
  EXPECT_EQ(suPool[0].animCounter, 0);
}

TEST_F(SuSprites, CornerAndSideShellsShowOnAlternatePairsOfFramesAndTheBodyByParity) {
  void (*const shellDraws[8])(float, float) = {drawSuShell1, drawSuShell2, drawSuShell3, drawSuShell4,
                                               drawSuShell5, drawSuShell6, drawSuShell7, drawSuShell8};
  for (int phase = 0; phase < 4; ++phase) {
    framePhase4 = phase;
    for (int k = 0; k < 8; ++k) {
      fillScreen(0);
      shellDraws[k](50, 50);
      const bool corner = k < 4;
      // Corner shells show cells 0 and 1 in phases 0 and 1, side shells the same cells in phases 2
      // and 3. Any other result, such as 2 for a corner or -1 for a side, means the shell is not
      // drawn and the pixel stays black.
      const int cell = corner ? phase : phase - 2;
      const uint32_t want = (cell == 0 || cell == 1) ? cellColour(2 + k, cell, 0) : 0;
      EXPECT_EQ(rgbAt(60, 60), want) << "shell " << k + 1 << " phase " << phase;
    }
  }
  for (int parity = 0; parity < 2; ++parity) {
    frameParity = parity;
    fillScreen(0);
    drawSuNest(50, 50);
    EXPECT_EQ(rgbAt(70, 70), cellColour(10, parity, 0));
  }
}

TEST(SuArtefact, ASuNestAndASHIROSUNestAsTheGameDrawsThem) {
  harnessStart();
  harnessLoadImages();
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 96 * 2 * 4, 96 * 4, 32, 0xff0000, 0xff00, 0xff, 0);
  ASSERT_NE(picture, nullptr);
  SDL_FillRect(screenSurface, nullptr, SDL_MapRGB(screenSurface->format, 24, 40, 56));
  suPool[0].animCounter = 75;
  shiroSuPool[0].animCounter = 75;
  framePhase4 = 0;
  drawSuFigure(0, 24, 24);
  drawShiroSuFigure(0, 120, 24);
  // Drawn a second time without clearing the screen: phase 0 gave the corner shells and phase 2
  // adds the side ones, so the picture holds all eight, which no single frame shows.
  framePhase4 = 2;
  drawSuFigure(0, 24, 24);
  drawShiroSuFigure(0, 120, 24);
  // Four times as large, nearest pixel.
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) {
      // The whole-number division repeats each screen pixel over a 4 x 4 block, so the 768 x 384
      // picture covers the top left 192 x 96 of the screen.
      const uint32_t rgb = rgbAt(x / 4, y / 4);
      // The pitch is in bytes and a pixel takes four, so dividing it by 4 gives the row length in
      // pixels, including any padding.
      static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] = rgb;
    }
  // The core shows through its opening in the body, and the shells stand around it.
  EXPECT_NE(rgbAt(24 + 24, 24 + 2), rgbAt(2, 2));
  EXPECT_TRUE(saveSurfacePng(picture, artefactPath("su_nest.png")));
  SDL_FreeSurface(picture);
  harnessStop();
}

}  // namespace
