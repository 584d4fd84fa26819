// The crawlers: the HEBI and MUKADE and their trains, and the KURO HEBI boss.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bosses/crawlers.h"
#include "bosses/yakkai.h"
#include "enemies/facilities.h"
#include "field/weather.h"
#include "player/pickups.h"
#include "shell/frame_pacer.h"
#include "shell/motion.h"
#include "shell/resets.h"
#include "shell/sound_bank.h"
#include "support/enemy_fixture.h"
#include "support/seeded_draws.h"
#include "support/stand_in_sheets.h"
#include "trace/launch_trace.h"

// The crawlers HEBI and MUKADE: the chain that trails the head, the turning step, the spawn
// gates, the entering spin, hits per segment, the zones, the sea base's ram and the kills, and
// the segment sprites.
namespace {

class Crawlers : public TracedEnemyTest {
 protected:
  void chooseForTest() override {
    TracedEnemyTest::chooseForTest();
    areaLetter = 'B';
  }
  void SetUp() override {
    TracedEnemyTest::SetUp();
    gameSrand(31);
  }

  // A fighting crawler of the pool's first record with its head at (x, y), heading along angle.
  CrawlerRecord& fighting(CrawlerRecord* pool, float x, float y, float angle, int32_t hp) {
    CrawlerRecord& c = pool[0];
    if (pool == hebiPool) spawnHebi(1);
    else spawnMukade(x, y);
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) c.segX[i] = x, c.segY[i] = y, c.segAngle[i] = angle;
    c.state = CRAWLER_FIGHTING;
    c.hp = hp;
    c.mode = 1;
    return c;
  }
};

TEST_F(Crawlers, TheTurningStepTurnsTheHeadTheShorterWayTowardItsTarget) {
  // The head at (400, 175), the target (288, 175) to its left: the way to it is 180 degrees.
  struct Case {
    float angle;
    float want;
    // clang-format off
  } cases[] = {
      {90, 90 + 4.21875f},    // pointing down: turns clockwise on screen toward the left
      {270, 270 - 4.21875f},  // pointing up: turns the other way
      {0, 360 - 4.21875f},    // pointing away: the fold brings it back into [0, 360)
      {180, 180 - 4.21875f},  // pointing at it: keeps swinging about the line
      {200, 200 - 4.21875f},
      {160, 160 + 4.21875f},
  };
  // clang-format on
  CrawlerRecord c = {};
  for (const Case& k : cases) {
    startCaseAfresh();
    c.segX[0] = 400, c.segY[0] = 175, c.segAngle[0] = k.angle;
    turnCrawlerToward(c, 288, 175, 4.21875f, false);
    EXPECT_FLOAT_EQ(c.segAngle[0], k.want) << k.angle;
    EXPECT_FLOAT_EQ(c.aimAngle, 0);
  }
  // Pointing straight away from a target on its right: the sea-base variant leaves it be.
  c.segX[0] = 200, c.segY[0] = 175;
  turnCrawlerToward(c, 288, 175, 5.625f, true);
  const float away = c.aimAngle - 180.0f;
  c.segAngle[0] = away;
  turnCrawlerToward(c, 288, 175, 5.625f, true);
  EXPECT_EQ(c.segAngle[0], away);
  turnCrawlerToward(c, 288, 175, 5.625f, false);
  EXPECT_EQ(c.segAngle[0], away + 5.625f);
}

TEST_F(Crawlers, TheBodyIsATrailOfTheHeadsPastPositionsSampledAtTheKindsInterval) {
  spawnMukade(300, 100);
  CrawlerRecord& m = mukadePool[0];
  m.segAngle[0] = 0;
  for (float& a : m.segAngle) a = 0;
  std::vector<float> headAtShift;
  for (int f = 0; f < 120; ++f) {
    const uint32_t shiftedAt = m.historyMs;
    const float head = m.segX[0];
    enemyFrames(updateMukade);
    if (m.historyMs != shiftedAt) {
      headAtShift.push_back(head);
      EXPECT_GE(m.historyMs - shiftedAt, 115u);
      EXPECT_LT(m.historyMs - shiftedAt, 115u + 16);
    }
  }
  ASSERT_GE(headAtShift.size(), 12u);
  // Segment i stands where the head stood i shifts ago (no scroll: nothing drifts).
  for (int i = 1; i < CRAWLER_SEGMENT_COUNT; ++i)
    EXPECT_EQ(m.segX[i], headAtShift[headAtShift.size() - size_t(i)]) << i;
}

TEST_F(Crawlers, ASpawnGathersTheWholeChainOnTheHeadWithTheHeadsAngle) {
  for (CrawlerRecord* pool : {hebiPool, mukadePool}) {
    std::memset(pool, 0x3c, sizeof(CrawlerRecord));  // a stale occupant's angles and places
    pool[0].state = CRAWLER_FREE;
    fighterCount = 0;
    if (pool == hebiPool) spawnHebi(1);
    else spawnMukade(-800, 900);  // far outside the screen: it enters there
    const CrawlerRecord& c = pool[0];
    EXPECT_EQ(c.state, CRAWLER_ENTERING);
    EXPECT_EQ(fighterCount, 1);
    for (int i = 1; i < CRAWLER_SEGMENT_COUNT; ++i) {
      EXPECT_EQ(c.segX[i], c.segX[0]) << i;
      EXPECT_EQ(c.segY[i], c.segY[0]) << i;
      EXPECT_EQ(c.segAngle[i], c.segAngle[0]) << i;
    }
  }
  EXPECT_STREQ(hebiPool[0].name, "HEBI");
  EXPECT_TRUE(hebiPool[0].segAngle[0] == 0 || hebiPool[0].segAngle[0] == 180);
  EXPECT_GE(hebiPool[0].hp, 64);
  EXPECT_LE(hebiPool[0].hp, 191);
  EXPECT_GE(hebiPool[0].segX[0], 50);
  EXPECT_LT(hebiPool[0].segX[0], 550);
  EXPECT_STREQ(mukadePool[0].name, "MUKADE");
  EXPECT_EQ(mukadePool[0].hp, 7);
  EXPECT_EQ(mukadePool[0].segX[0], -800);
  EXPECT_EQ(mukadePool[0].segY[12], 900);
  EXPECT_EQ(mukadePool[0].birthMs, nowMs);
}

TEST_F(Crawlers, TheHebiSpawnGates) {
  struct Case {
    uint8_t area;
    int32_t force;
    uint32_t sinceLastMs;
    uint8_t phase;
    bool spawns;
  } cases[] = {
      {'B', 0, 1200000, MISSION_PHASE_PLAYING, true},   {'B', 0, 1199999, MISSION_PHASE_PLAYING, false},
      {'A', 0, 5000000, MISSION_PHASE_PLAYING, false},  {'A', 1, 0, MISSION_PHASE_PLAYING, true},
      {'C', 1, 0, MISSION_PHASE_LAST_BOSS, true},       {'B', 0, 1200000, MISSION_PHASE_LAST_BOSS, true},
      {'B', 1, 5000000, MISSION_PHASE_COMPLETE, false}, {'B', 1, 0, MISSION_PHASE_ENDING_STAGE, false},
      {'B', 1, 0, MISSION_PHASE_ENDING_TEXT, false},    {'B', 1, 0, MISSION_PHASE_KOSAME, false},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    fighterCount = 0;
    areaLetter = c.area;
    missionPhase = c.phase;
    lastHebiSpawnMs = nowMs - c.sinceLastMs;
    const uint32_t stamp = lastHebiSpawnMs;
    headlessClearSoundLog();
    spawnHebi(c.force);
    SCOPED_TRACE(testing::Message() << c.area << " force " << c.force << " since " << c.sinceLastMs << " phase "
                                    << int(c.phase));
    EXPECT_EQ(hebiPool[0].state, c.spawns ? CRAWLER_ENTERING : CRAWLER_FREE);
    EXPECT_EQ(lastHebiSpawnMs, c.spawns ? nowMs : stamp);
    EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), c.spawns ? 1 : 0);
    // A MUKADE comes whatever the phase.
    spawnMukade(10, 10);
    EXPECT_EQ(mukadePool[0].state, CRAWLER_ENTERING);
    EXPECT_EQ(fighterCount, c.spawns ? 2 : 1);
  }
  // Full pools: nothing, no counter, no sound, the stamp kept.
  for (CrawlerRecord& h : hebiPool) h.state = CRAWLER_FIGHTING;
  for (CrawlerRecord& m : mukadePool) m.state = CRAWLER_FIGHTING;
  missionPhase = MISSION_PHASE_PLAYING;
  fighterCount = 0;
  const uint32_t stamp = lastHebiSpawnMs;
  headlessClearSoundLog();
  spawnHebi(1);
  spawnMukade(1, 1);
  EXPECT_EQ(fighterCount, 0);
  EXPECT_EQ(lastHebiSpawnMs, stamp);
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 0);
}

TEST_F(Crawlers, TheRainBringsAHebiEveryMinuteUntilTheShiroYakkaiLiesBeaten) {
  shiroYakkai.state = SHIRO_YAKKAI_ABSENT;
  hebiMinuteSpawnMs = nowMs - 70000;  // an earlier mission's stamp
  spawnHebiEveryMinute();
  EXPECT_EQ(hebiPool[0].state, CRAWLER_ENTERING);
  EXPECT_EQ(hebiMinuteSpawnMs, nowMs);
  nowMs += 59999;
  spawnHebiEveryMinute();
  EXPECT_EQ(hebiPool[1].state, CRAWLER_FREE);
  nowMs += 1;
  for (CrawlerRecord& h : hebiPool) h.state = CRAWLER_FIGHTING;  // full: the stamp still moves
  spawnHebiEveryMinute();
  EXPECT_EQ(hebiMinuteSpawnMs, nowMs);
  putBackAsAtStart(hebiPool);
  shiroYakkai.state = SHIRO_YAKKAI_BEATEN_IN_C;
  nowMs += 120000;
  spawnHebiEveryMinute();
  EXPECT_EQ(hebiPool[0].state, CRAWLER_FREE);
  shiroYakkai.state = SHIRO_YAKKAI_ABSENT;
}

TEST_F(Crawlers, AHebiSpinsUntouchableFor151FramesThenFightsHuntingFirst) {
  spawnHebi(1);
  CrawlerRecord& h = hebiPool[0];
  const int32_t hp = h.hp;
  for (int f = 0; f < 151; ++f) {
    ASSERT_EQ(h.state, CRAWLER_ENTERING) << f;
    aimShotAt(0, h.segX[0], h.segY[0]);
    enemyFrames(updateHebi);
  }
  EXPECT_EQ(h.state, CRAWLER_FIGHTING);
  EXPECT_EQ(h.phaseCounter, 720);
  EXPECT_EQ(h.hp, hp);
  EXPECT_EQ(missionDamage, 0);
  EXPECT_TRUE(noLaunch());
}

TEST_F(Crawlers, EveryShotTakesOneSegmentAndARearShotLeavesTheGateOpen) {
  CrawlerRecord& h = fighting(hebiPool, 200, 100, 0, 100);
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) h.segX[i] = 200.0f - 20.0f * float(i);
  aimShotAt(0, 200, 100);  // over the head
  aimShotAt(1, 100, 100);  // over segment 5
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 1;
  rearShots[0] = {0, 100, 1, 1, 0};  // its box at (6, 106) over segment 10
  enemyFrames(updateHebi);
  EXPECT_EQ(h.hp, 100 - 2 - 2 - 1);
  EXPECT_EQ(h.timerMs, nowMs);
  // The next frame, 16 ms on, is still inside the gate for every shot.
  aimShotAt(0, h.segX[0], h.segY[0]);
  rearShots[0] = {h.segX[3] - 6, h.segY[3] - 6, 1, 1, 0};
  enemyFrames(updateHebi);
  EXPECT_EQ(h.hp, 95);
  // Past the gate a rear hit alone leaves the stamp, so a main shot hits on the very next frame.
  const uint32_t stamp = h.timerMs;
  shots[0].active = 0;
  enemyFrames(updateHebi);
  EXPECT_EQ(h.hp, 94);
  EXPECT_EQ(h.timerMs, stamp);
  aimShotAt(0, h.segX[0], h.segY[0]);
  enemyFrames(updateHebi);
  EXPECT_EQ(h.hp, 92);
  EXPECT_EQ(h.timerMs, nowMs);
}

TEST_F(Crawlers, KillsPayTheirKindsEnergyAndPoints) {
  struct Case {
    CrawlerRecord* pool;
    void (*update)();
    float energy;
    int32_t points;
    int se;
    int channel;
  } cases[] = {{hebiPool, updateHebi, 11.9f, 33, 11, 5}, {mukadePool, updateMukade, 1.6f, 6, 9, 1}};
  for (const Case& k : cases) {
    startCaseAfresh();
    fighterCount = destroyedCount = 0;
    CrawlerRecord& c = fighting(k.pool, 250, 120, 0, 2);
    aimShotAt(0, 250, 120);
    headlessClearSoundLog();
    enemyFrames(k.update);
    EXPECT_EQ(c.state, CRAWLER_FREE);
    EXPECT_TRUE(energyPopupAt(k.energy, c.segX[0], c.segY[0]));
    EXPECT_EQ(remainingPoints, 1000 - k.points);
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(fighterCount, 0);
    EXPECT_EQ(chunkCalls(seId(k.se), 0, k.channel), 1);
    EXPECT_TRUE(bigExplosionAt(c.segX[0], c.segY[0]));
  }
}

TEST_F(Crawlers, AFightingCrawlerBeyondTheOuterZoneIsNeitherDrawnNorHitAndDiesWhenBack) {
  CrawlerRecord& h = fighting(hebiPool, 760, 200, 0, 0);  // its hit points already gone
  aimShotAt(0, 760, 200);
  enemyFrames(updateHebi);
  EXPECT_EQ(h.state, CRAWLER_FIGHTING);
  EXPECT_EQ(shots[0].active, 1);
  EXPECT_EQ(h.segAngle[0], 360 - 16.875f);  // turning back on the even frame
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) h.segX[i] = 700;
  enemyFrames(updateHebi);
  EXPECT_EQ(h.state, CRAWLER_FREE);
  EXPECT_EQ(remainingPoints, 1000 - 33);
}

TEST_F(Crawlers, AHuntingHebiTurnsTowardTheCraftsDrawingCornerOnEvenFrames) {
  CrawlerRecord& h = fighting(hebiPool, 300, 100, 90, 100);
  h.phaseCounter = 600;
  frameParity = 1;
  enemyFrames(updateHebi);
  EXPECT_EQ(h.segAngle[0], 90);
  frameParity = 0;
  enemyFrames(updateHebi);
  // The bearing is taken from (288, 175) to the head after this frame's move.
  const float bearing = bearingDegrees(h.segX[0], h.segY[0], 288, 175);
  EXPECT_FLOAT_EQ(h.aimAngle, bearing);
  EXPECT_TRUE(h.segAngle[0] == 90 - 4.21875f || h.segAngle[0] == 90 + 4.21875f);
  EXPECT_EQ(h.phaseCounter, 601);
}

TEST_F(Crawlers, AMukadeLivesFiveMinutesThenLeavesCountedOffOnce) {
  CrawlerRecord& m = fighting(mukadePool, 250, 60, 0, 7);
  m.birthMs = nowMs - MUKADE_LIFE_MS + 16;
  m.modeRollMs = nowMs;
  enemyFrames(updateMukade);
  EXPECT_EQ(m.state, MUKADE_LEAVING);
  enemyFrames(updateMukade);
  EXPECT_EQ(m.state, CRAWLER_FREE);
  EXPECT_EQ(fighterCount, 0);
  EXPECT_EQ(destroyedCount, 0);
  EXPECT_EQ(remainingPoints, 1000);
  EXPECT_TRUE(bigExplosionAt(m.segX[0], m.segY[0]));
}

TEST_F(Crawlers, AnAttackerRamsTheSeaBaseAndGivesUpOnceItsShieldIsGone) {
  // The sea base drawn at (288, 213); the MUKADE's head on it.
  CrawlerRecord& m = fighting(mukadePool, 300, 220, 0, 7);
  m.mode = 0;
  m.modeRollMs = m.birthMs = nowMs;
  kaizyouKichiFighterAttackLevel = 0;
  kaizyouKichiShield = 1000;
  frameParity = 0;  // an attacker strikes on even frames
  enemyFrames(updateMukade);
  EXPECT_FLOAT_EQ(kaizyouKichiShield, 1000 - m.speed * 3);
  EXPECT_EQ(kaizyouKichiUnderAttack, 1);
  EXPECT_EQ(m.contactMs, nowMs);
  EXPECT_EQ(m.mode, 0);
  kaizyouKichiShield = 0.5f;
  enemyFrames(updateMukade, 40);
  EXPECT_LE(kaizyouKichiShield, 0);
  EXPECT_EQ(m.mode, 1);
}

TEST_F(Crawlers, AMukadeShotDownByTheSeaBaseEndsItsFrameCountedOffOnce) {
  // A counter-attack that cannot miss: chance 250 - 249.
  kaizyouKichiFighterAttackLevel = 249;
  CrawlerRecord& m = fighting(mukadePool, 300, 220, 0, 0);          // hit points gone as well
  for (int i = 1; i < CRAWLER_SEGMENT_COUNT; ++i) m.segY[i] = 100;  // only the head on the base
  m.mode = 0;
  m.modeRollMs = m.birthMs = nowMs;
  fighterCount = 5;
  frameParity = 0;  // an attacker strikes on even frames
  enemyFrames(updateMukade);
  EXPECT_EQ(m.state, CRAWLER_FREE);
  EXPECT_EQ(fighterCount, 4);
  EXPECT_EQ(destroyedCount, 0);
  EXPECT_EQ(remainingPoints, 1000);
}

TEST_F(Crawlers, AnAttackerFliesWithTheGroundUnlessTheCraftCruisesAtItsExpectedSpeed) {
  struct Case {
    float speed;
    bool tsubame;
    int32_t ufo;
    bool flyingLayer;
  } cases[] = {
      {36, false, UNMO_ABSENT, true},   {48, false, UNMO_ABSENT, false}, {48, false, UNMO_TOUCHED, true},
      {36, false, UNMO_TOUCHED, false}, {54, true, UNMO_ABSENT, true},   {36, true, UNMO_ABSENT, false},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    scrollDeltaDiv15 = {1.0f, 0};
    scrollDeltaDiv30 = {0.5f, 0};
    CrawlerRecord& m = fighting(mukadePool, 300, 20, 90, 7);
    m.mode = 0;
    m.modeRollMs = m.birthMs = nowMs;
    m.speed = 0;
    frameParity = 1;
    playerSpeed = c.speed;
    equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = c.tsubame;
    unmoMi.state = c.ufo;
    enemyFrames(updateMukade);
    EXPECT_EQ(m.segX[0], c.flyingLayer ? 301.0f : 300.5f) << c.speed << " " << c.tsubame << " " << c.ufo;
    EXPECT_EQ(m.segX[12], m.segX[0]);
  }
}

TEST_F(Crawlers, ARoamingMukadeFiresEvery131CountedFramesAndAMissileEvery361) {
  CrawlerRecord& m = fighting(mukadePool, 300, 150, 0, 7);
  m.bulletCounter = 0;
  m.missileCounter = 0;
  m.speed = 0;
  m.modeRollMs = m.birthMs = nowMs;
  std::vector<int> bullets, missiles;
  for (int f = 1; f <= 722; ++f) {
    frameParity = f % 2 == 1 ? 0 : 1;
    startTracingLaunches();
    enemyFrames(updateMukade);
    for (const Launch& launch : launches()) {
      EXPECT_EQ(launch.x, m.segX[0] + 3);
      if (launch.missile) missiles.push_back(f);
      else if (launch.pattern == 2) bullets.push_back(f);
    }
    m.hp = 7;  // the craft's touches do not wear it out here
  }
  ASSERT_GE(bullets.size(), 2u);
  EXPECT_EQ(bullets[1] - bullets[0], 262);
  EXPECT_EQ(missiles, (std::vector<int>{361, 722}));
}

// ---- the segment sprites ----

class SegmentSprites : public ::testing::Test {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void SetUp() override {
    harnessStart();
    sheets.reset(new SheetSwap);
    sheets->put(&imgEnemyE0a, makeCellSheet(1, 16, 4, 24));
    sheets->put(&imgEnemyE0b, makeCellSheet(2, 16, 4, 24));
    sheets->put(&imgEnemyE1, makeCellSheet(3, 16, 4, 12));
  }
  void TearDown() override {
    sheets.reset();
    harnessStop();
  }
};

TEST_F(SegmentSprites, TheColumnIsTheSectorOfTheAngleAndAnAngleOutsideKeepsThePreviousOne) {
  const struct {
    float angle;
    int column;
  } steps[] = {{0, 0},       {11.25f, 0}, {11.26f, 1}, {33.75f, 1}, {33.76f, 2}, {180, 8},  {348.75f, 15},
               {348.76f, 0}, {360, 0},    {90, 4},     {-1, 4},     {360.5f, 4}, {270, 12}, {1e9f, 12}};
  struct Routine {
    void (*draw)(uint16_t, float, float, float);
    int tint;
    int cell;
  } routines[] = {{drawKuroHebiSegment, 1, 24}, {drawHebiSegment, 2, 24}, {drawMukadeSegment, 3, 12}};
  for (const Routine& r : routines)
    for (int row = 0; row < 4; ++row)
      for (const auto& s : steps) {
        fillScreen(0);
        r.draw(uint16_t(row * r.cell), 100, 100, s.angle);
        EXPECT_EQ(rgbAt(101, 101), cellColour(r.tint, s.column, row)) << r.tint << " " << s.angle;
        EXPECT_EQ(rgbAt(100 + r.cell, 100), 0u);
      }
}

}  // namespace

// The KURO HEBI boss: its trigger table, the warning at the centre of the screen, its hunt for the
// craft, its volleys and missiles and the fight's other differences from the HEBI's, its defeat in
// area A with the UNMO MI and its return, and its defeat in the ruin; and its picture.
namespace {

class KuroHebi : public TracedEnemyTest {
 protected:
  void SetUp() override {
    TracedEnemyTest::SetUp();
    gameSrand(5);
  }
  void in(uint8_t area, uint8_t mission) {
    areaLetter = area;
    missionNumber = mission;
  }
  // From the start request through the 45 beats of the warning into the fight.
  void startAndWarn() {
    kuroHebi.state = KURO_HEBI_STARTING;
    enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_WARNING);
    for (int f = 0; f < 2000 && kuroHebi.state == KURO_HEBI_WARNING; ++f) enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_FIGHTING);
  }
  // The fighting boss's whole chain on one point heading along angle, standing still.
  static void holdChainAt(float x, float y, float angle) {
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i)
      kuroHebi.segX[i] = x, kuroHebi.segY[i] = y, kuroHebi.segAngle[i] = angle;
    kuroHebi.speed = 0;
  }
  // The chain laid out from a head at (100, 50) down and to the right, each segment at its own
  // place; the trail is held so that no segment takes its neighbour's place.
  static void layChain() {
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i)
      kuroHebi.segX[i] = 100.0f + 25.0f * float(i), kuroHebi.segY[i] = 50.0f + 10.0f * float(i),
      kuroHebi.segAngle[i] = 0;
    kuroHebi.speed = 0;
    kuroHebi.historyMs = nowMs;
  }
  static int hakaseCount() {
    int n = 0;
    for (const RescueDrop& d : rescueDrops()) n += !d.utyuuzin;
    return n;
  }
};

TEST_F(KuroHebi, TheTriggerTable) {
  struct Case {
    uint8_t area, mission, phase;
    int32_t state, points, kouzyou, fade;
    int32_t wantState, wantType;
    bool bossMusic;
  } cases[] = {
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 600, 3, 0, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 500, 3, 0, KURO_HEBI_ABSENT, MISSION_TYPE_KUUSEN_RUSH, false},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 301, 3, 0, KURO_HEBI_ABSENT, MISSION_TYPE_KUUSEN_RUSH, false},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 300, 3, 0, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 300, 3, 1, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 9, MISSION_PHASE_LAST_BOSS, KURO_HEBI_ABSENT, 300, 3, 2, KURO_HEBI_STARTING, MISSION_TYPE_CARRIERS, true},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, -40, 3, 22, KURO_HEBI_STARTING, MISSION_TYPE_CARRIERS, true},
      {'A', 9, MISSION_PHASE_COMPLETE, KURO_HEBI_ABSENT, 300, 3, 2, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_DONE, 300, 3, 2, KURO_HEBI_DONE, MISSION_TYPE_BAKUGEKI, false},
      {'A', 9, MISSION_PHASE_PLAYING, KURO_HEBI_UFO_MISSED, 300, 3, 2, KURO_HEBI_UFO_MISSED, MISSION_TYPE_BAKUGEKI,
       false},
      {'A', 11, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 900, 2, 2, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 11, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 900, 1, 2, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI_OTORI,
       false},
      {'A', 11, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 900, 0, 0, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 11, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 900, 0, 2, KURO_HEBI_STARTING, MISSION_TYPE_CARRIER_ESCORT,
       true},
      {'A', 11, MISSION_PHASE_KOSAME, KURO_HEBI_ABSENT, 900, 0, 2, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'A', 10, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 100, 0, 2, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'B', 9, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 100, 0, 2, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
      {'C', 0, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 900, 0, 0, KURO_HEBI_STARTING, MISSION_TYPE_BAKUGEKI, false},
      {'C', 0, MISSION_PHASE_COMPLETE, KURO_HEBI_DONE, 900, 0, 0, KURO_HEBI_STARTING, MISSION_TYPE_BAKUGEKI, false},
      {'C', 0, MISSION_PHASE_PLAYING, KURO_HEBI_BEATEN_IN_RUIN, 900, 0, 0, KURO_HEBI_BEATEN_IN_RUIN,
       MISSION_TYPE_BAKUGEKI, false},
      {'C', 1, MISSION_PHASE_PLAYING, KURO_HEBI_ABSENT, 900, 0, 0, KURO_HEBI_ABSENT, MISSION_TYPE_BAKUGEKI, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << int(c.mission) << " phase " << int(c.phase) << " state " << c.state
                                    << " points " << c.points << " kouzyou " << c.kouzyou << " fade " << c.fade);
    startCaseAfresh();
    in(c.area, c.mission);
    missionPhase = c.phase;
    missionType = MISSION_TYPE_BAKUGEKI;
    kuroHebi.state = c.state;
    remainingPoints = c.points;
    kouzyouCount = c.kouzyou;
    musicFadeState = c.fade;
    weatherCode = WEATHER_HARE_AFTER_BOSS;
    spawnOtoriA(100, 100);
    headlessClearSoundLog();
    triggerKuroHebi();
    EXPECT_EQ(kuroHebi.state, c.wantState);
    EXPECT_EQ(missionType, c.wantType);
    const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
    EXPECT_EQ(music != nullptr && music->id == 10 && music->loops == -1, c.bossMusic);
    if (c.bossMusic) {
      EXPECT_EQ(weatherCode, WEATHER_KUMORI);
      EXPECT_STREQ(weatherName, "KUMORI");
      EXPECT_EQ(otoriPoolA[0].state, ENEMY_FREE);
      EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 1);
    } else {
      EXPECT_EQ(weatherCode, WEATHER_HARE_AFTER_BOSS);
    }
    // The ruin's start brings a HEBI beside the boss, when the mission is played.
    const bool ruinStart = c.area == 'C' && c.mission == 0 && c.wantState == KURO_HEBI_STARTING;
    EXPECT_EQ(hebiPool[0].state, ruinStart && c.phase == MISSION_PHASE_PLAYING ? CRAWLER_ENTERING : CRAWLER_FREE);
  }
  // The fade runs one step per frame while the trigger waits.
  startCaseAfresh();
  in('A', 9);
  remainingPoints = 250;
  musicFadeState = 0;
  musicVolume = 115;
  for (int f = 0; f < 2000 && kuroHebi.state == KURO_HEBI_ABSENT; ++f) {
    nowMs += 16;
    triggerKuroHebi();
  }
  EXPECT_EQ(kuroHebi.state, KURO_HEBI_STARTING);
  EXPECT_GT(nowMs - 100000, 11000u);
}

TEST_F(KuroHebi, ItWarnsFor45BeatsSpinningAtTheCentreUntouchableThenFights) {
  in('A', 9);
  kuroHebi.state = KURO_HEBI_STARTING;
  enemyFrames(updateKuroHebi);
  EXPECT_EQ(fighterCount, 1);
  EXPECT_STREQ(kuroHebi.name, "KURO HEBI");
  EXPECT_EQ(kuroHebi.hp, 512);
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) EXPECT_EQ(kuroHebi.segX[i], 288) << i;
  EXPECT_TRUE(bigExplosionAt(288 - 24, 175 + 24));
  const uint32_t warningFrom = nowMs;
  int beats = 0;
  uint32_t lastBeat = 0;
  while (kuroHebi.state == KURO_HEBI_WARNING && nowMs - warningFrom < 20000) {
    aimShotAt(0, kuroHebi.segX[0], kuroHebi.segY[0]);
    const int32_t before = kuroHebi.phaseCounter;
    enemyFrames(updateKuroHebi);
    EXPECT_EQ(kuroHebi.hp, 512);
    // It circles about the middle of the screen.
    EXPECT_GT(kuroHebi.segX[0], 150);
    EXPECT_LT(kuroHebi.segX[0], 450);
    if (kuroHebi.phaseCounter != before && kuroHebi.state == KURO_HEBI_WARNING) {
      if (beats > 0) {
        EXPECT_GE(nowMs - lastBeat, 300u);
      }
      lastBeat = nowMs;
      ++beats;
    }
  }
  EXPECT_EQ(beats, 44);  // the 45th starts the fight
  EXPECT_EQ(kuroHebi.state, KURO_HEBI_FIGHTING);
  EXPECT_EQ(kuroHebi.phaseCounter, 720);
  EXPECT_GE(nowMs - warningFrom, 44u * 300);
  EXPECT_LT(nowMs - warningFrom, 45u * 300 + 16);
  EXPECT_TRUE(kuroHebi.speed >= 4.6f && kuroHebi.speed <= 4.8f);
  EXPECT_EQ(missionDamage, 0);
  EXPECT_TRUE(noLaunch());
}

TEST_F(KuroHebi, ItsMissileVolleyHasSixMissilesInTheRuinAndThreeElsewhere) {
  for (uint8_t area : {'A', 'C'}) {
    startCaseAfresh();
    in(area, area == 'C' ? 0 : 9);
    startAndWarn();
    startTracingLaunches();
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) kuroHebi.segX[i] = 300, kuroHebi.segY[i] = 60;
    kuroHebi.speed = 0;
    kuroHebi.missileCounter = 240;
    enemyFrames(updateKuroHebi);
    int missiles = 0;
    for (const Launch& l : launches()) missiles += l.missile;
    EXPECT_EQ(missiles, area == 'C' ? 6 : 3) << area;
  }
}

// The craft's drawing corner (288, 175) is its prey; angles run clockwise on the screen from the
// right (90 points down). Each step takes the shorter way toward the line from the head to the craft.
TEST_F(KuroHebi, HuntingItTurns4Point2DegreesTowardTheCraftOnlyOnEveryOtherFrame) {
  const float step = 4.21875f;
  struct Case {
    const char* where;
    float x, y, angle, want;
  } cases[] = {
      {"right of the craft heading down", 400, 175, 90, 90 + step},
      {"right of the craft heading up", 400, 175, 270, 270 - step},
      {"left of the craft heading down", 150, 175, 90, 90 - step},
      {"below the craft heading right", 288, 300, 0, 360 - step},
      {"above the craft heading left", 288, 60, 180, 180 - step},
      {"up and left of the craft heading up and right", 150, 60, 300, 300 + step},
      // Nearly at it: the aim is the corner itself, not a point beside it.
      {"below the craft heading a little right of it", 288, 300, 275, 275 - step},
      {"below the craft heading a little left of it", 288, 300, 265, 265 + step},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    startCaseAfresh();
    in('A', 9);
    startAndWarn();
    holdChainAt(c.x, c.y, c.angle);
    kuroHebi.phaseCounter = 800;
    frameParity = 1;
    enemyFrames(updateKuroHebi);
    EXPECT_EQ(kuroHebi.segAngle[0], c.angle) << "the hunt rests on odd frames";
    EXPECT_EQ(kuroHebi.phaseCounter, 800) << "the hunt counts only its turning frames";
    frameParity = 0;
    enemyFrames(updateKuroHebi);
    EXPECT_FLOAT_EQ(kuroHebi.segAngle[0], c.want) << "an even frame turns 4.21875 degrees toward the craft";
    EXPECT_EQ(kuroHebi.turnRate, step);
    EXPECT_EQ(kuroHebi.phaseCounter, 801);
  }
}

// The fight starts hunting at 720; the KURO HEBI hunts on to 1500 (a HEBI stops at 1250), then
// circles for 500 frames and hunts again from 500.
TEST_F(KuroHebi, ItsHuntCountsTo1500OnTurningFramesThenItCircles500FramesAndHuntsAgain) {
  in('A', 9);
  startAndWarn();
  ASSERT_EQ(kuroHebi.phaseCounter, 720);
  holdChainAt(400, 175, 90);
  // Frames alternate from an even one; the hunt ends on its turning frame after 1500.
  auto huntingFrames = [this](int limit) {
    int turning = 0;
    for (int f = 0; f < limit; ++f) {
      frameParity = f % 2;
      enemyFrames(updateKuroHebi);
      turning += frameParity == 0;
      if (kuroHebi.phaseCounter == 0) break;
    }
    return turning;
  };
  EXPECT_EQ(huntingFrames(4000), 1500 - 720 + 1) << "the first hunt counts from 720 to 1500 and ends on the next";
  EXPECT_EQ(kuroHebi.turnRate, 16.875f) << "the hunt's end sets the circling rate";
  int circling = 0;
  for (int f = 0; f < 2000 && kuroHebi.phaseCounter < 500; ++f) {
    frameParity = f % 2;
    const float angle = kuroHebi.segAngle[0];
    enemyFrames(updateKuroHebi);
    ++circling;
    if (frameParity == 0) {
      const float want = angle - 16.875f < 0 ? angle - 16.875f + 360 : angle - 16.875f;
      ASSERT_FLOAT_EQ(kuroHebi.segAngle[0], want) << "circling turns back 16.875 degrees on even frames";
    }
  }
  EXPECT_EQ(circling, 500) << "circling counts every frame from 0 to 500";
  EXPECT_EQ(huntingFrames(4000), 1500 - 500 + 1) << "a later hunt counts from 500 to 1500";
}

// A volley every 21st circling frame; a roll of 8 picks it: pattern 3 from the head, 1 from
// segment 4, 4 from the tail, else 2 from segment 8, each from the segment + (10, 10).
TEST_F(KuroHebi, CirclingItFiresEvery21FramesTheVolleyARollOf8Chooses) {
  struct Case {
    int roll, pattern, segment;
  } cases[] = {{0, 3, 0}, {1, 1, 4}, {2, 4, 12}, {3, 2, 8}, {5, 2, 8}, {7, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.roll);
    startCaseAfresh();
    in('A', 9);
    startAndWarn();
    layChain();
    kuroHebi.phaseCounter = 100;
    kuroHebi.bulletCounter = 20;
    kuroHebi.missileCounter = 0;
    ASSERT_TRUE(seedDraws({{8, c.roll}}));
    startTracingLaunches();
    enemyFrames(updateKuroHebi);
    const std::vector<Launch> fired = launches();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].missile);
    EXPECT_EQ(fired[0].pattern, c.pattern) << "the roll picks the pattern";
    EXPECT_EQ(fired[0].x, 100.0f + 25.0f * float(c.segment) + 10) << "the roll picks the segment";
    EXPECT_EQ(fired[0].y, 50.0f + 10.0f * float(c.segment) + 10);
    EXPECT_EQ(kuroHebi.bulletCounter, 0u);
  }
  layChain();
  kuroHebi.phaseCounter = 100;
  kuroHebi.bulletCounter = 0;
  std::vector<int> volleys;
  for (int f = 1; f <= 63; ++f) {
    startTracingLaunches();
    kuroHebi.historyMs = nowMs;
    enemyFrames(updateKuroHebi);
    if (!launches().empty()) volleys.push_back(f);
  }
  EXPECT_EQ(volleys, (std::vector<int>{21, 42, 63})) << "the counter counts to 20 and fires on the frame after";
  // Hunting, it holds its bullets.
  layChain();
  kuroHebi.phaseCounter = 800;
  kuroHebi.bulletCounter = 20;
  startTracingLaunches();
  enemyFrames(updateKuroHebi);
  EXPECT_TRUE(noLaunch());
}

// Missiles every 241 frames with the head inside the inner zone, circling or hunting, from
// segments 3, 6 and 9, and in the ruin also 1, 4 and 7, each + (10, 10); outside the zone the
// counter holds.
TEST_F(KuroHebi, ItsMissilesLeaveEvery241FramesInsideTheZoneFromItsSegmentsByArea) {
  struct Case {
    uint8_t area, mission;
    std::vector<int> segments;
  } cases[] = {{'A', 9, {3, 6, 9}}, {'C', 0, {3, 6, 9, 1, 4, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << int(c.mission));
    startCaseAfresh();
    in(c.area, c.mission);
    startAndWarn();
    layChain();
    kuroHebi.missileCounter = 0;
    std::vector<int> volleys;
    for (int f = 1; f <= 482; ++f) {
      kuroHebi.historyMs = nowMs;
      kuroHebi.phaseCounter = f <= 241 ? 100 : 800;  // the first volley circling, the second hunting
      kuroHebi.hp = 512;
      startTracingLaunches();
      enemyFrames(updateKuroHebi);
      std::vector<Launch> missiles;
      for (const Launch& l : launches())
        if (l.missile) missiles.push_back(l);
      if (missiles.empty()) continue;
      volleys.push_back(f);
      ASSERT_EQ(missiles.size(), c.segments.size());
      for (size_t m = 0; m < missiles.size(); ++m) {
        EXPECT_EQ(missiles[m].pattern, 0) << m;
        EXPECT_EQ(missiles[m].x, kuroHebi.segX[c.segments[m]] + 10)
            << "missile " << m << " from segment " << c.segments[m];
        EXPECT_EQ(missiles[m].y, kuroHebi.segY[c.segments[m]] + 10) << "missile " << m;
      }
    }
    EXPECT_EQ(volleys, (std::vector<int>{241, 482})) << "a volley every 241 frames";
  }
  // Outside the inner zone, yet on screen, nothing counts and nothing fires.
  holdChainAt(20, 175, 0);
  kuroHebi.missileCounter = 240;
  kuroHebi.bulletCounter = 20;
  kuroHebi.phaseCounter = 100;
  startTracingLaunches();
  enemyFrames(updateKuroHebi);
  EXPECT_TRUE(noLaunch());
  EXPECT_EQ(kuroHebi.missileCounter, 240u);
}

TEST_F(KuroHebi, BeatenInAreaAItReleasesTheUfoAndTheMissionReturnsWhenItIsCollectedOrMissed) {
  struct Case {
    uint8_t mission;
    bool collected;
    bool ufoOnScreen;
    int32_t endState;
    int music;
    int32_t type;
  } cases[] = {{9, true, true, KURO_HEBI_DONE, 11, MISSION_TYPE_KUUSEN},
               {11, false, true, KURO_HEBI_UFO_MISSED, 1, MISSION_TYPE_BAKUGEKI},
               {9, false, false, KURO_HEBI_UFO_MISSED, 11, MISSION_TYPE_KUUSEN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << int(c.mission) << " collected " << c.collected);
    startCaseAfresh();
    in('A', c.mission);
    missionType = MISSION_TYPE_CARRIERS;
    startAndWarn();
    kuroHebi.hp = 0;
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) kuroHebi.segX[i] = 300, kuroHebi.segY[i] = 100;
    kuroHebi.phaseCounter = 10;  // beaten early in a circling phase, whose frame counts it to 11
    headlessClearSoundLog();
    enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_UFO_OUT);
    EXPECT_EQ(kuroHebi.timerMs, nowMs);
    EXPECT_EQ(unmoMi.state, UNMO_RELEASED);
    EXPECT_TRUE(energyPopupAt(132.3f, kuroHebi.segX[0], kuroHebi.segY[0]));
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(fighterCount, 0);
    EXPECT_EQ(remainingPoints, 1000);
    EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), 1);
    unmoMi.x = c.ufoOnScreen ? 100.0f : 700.0f;
    unmoMi.y = 100;
    const uint32_t beatenAt = nowMs;
    int framesAfterCollection = 0;
    headlessClearSoundLog();
    while (kuroHebi.state == KURO_HEBI_UFO_OUT && nowMs - beatenAt < 40000) {
      if (c.collected && nowMs - beatenAt > 5000) unmoMi.state = UNMO_TOUCHED, ++framesAfterCollection;
      else if (unmoMi.state == UNMO_RELEASED) unmoMi.state = UNMO_WANDERING;
      enemyFrames(updateKuroHebi);
    }
    EXPECT_EQ(kuroHebi.state, c.endState);
    if (c.collected) {
      // The counter, left at 11 by the fight, passes 37 on the 27th frame after the collection.
      EXPECT_EQ(framesAfterCollection, 27);
      EXPECT_EQ(unmoMi.state, UNMO_TOUCHED);
    } else {
      EXPECT_GE(nowMs - beatenAt, 30000u);
      EXPECT_LT(nowMs - beatenAt, 30016u);
      EXPECT_EQ(unmoMi.state, UNMO_ABSENT);
      EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), c.ufoOnScreen ? 1 : 0);
      EXPECT_EQ(bigExplosionAt(100, 100), c.ufoOnScreen);
    }
    const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->id, c.music);
    EXPECT_EQ(missionType, c.type);
    EXPECT_EQ(weatherCode, WEATHER_HARE_AFTER_BOSS);
    EXPECT_STREQ(weatherName, "HARE");
  }
}

TEST_F(KuroHebi, BeatenInTheRuinItDropsOneToThreeHakaseAndReleasesNoUfo) {
  int drops[4] = {};
  for (int n = 0; n < 30; ++n) {
    startCaseAfresh();
    startTracingLaunches();
    in('C', 0);
    missionType = MISSION_TYPE_CARRIERS;
    weatherCode = WEATHER_RAIN;
    startAndWarn();
    EXPECT_STREQ(kuroHebi.name, "KURO HEBI 2");
    kuroHebi.hp = 0;
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) kuroHebi.segX[i] = 300.0f - float(i), kuroHebi.segY[i] = 100;
    enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_BEATEN_IN_RUIN);
    const int hakase = hakaseCount();
    EXPECT_EQ(hakase, kuroHebi.phaseCounter <= 2 ? 1 : kuroHebi.phaseCounter <= 4 ? 2 : 3);
    if (hakase >= 1 && hakase <= 3) ++drops[hakase];
    // At the head, then at segments 1 and 2.
    const std::vector<RescueDrop> drops = rescueDrops();
    for (int d = 0; d < hakase; ++d) {
      EXPECT_EQ(drops[size_t(d)].x, kuroHebi.segX[d]);
      EXPECT_EQ(drops[size_t(d)].y, kuroHebi.segY[d]);
    }
    EXPECT_EQ(unmoMi.state, UNMO_ABSENT);
    EXPECT_EQ(missionType, MISSION_TYPE_CARRIERS);
    EXPECT_EQ(weatherCode, WEATHER_RAIN);
    enemyFrames(updateKuroHebi, 10);
    EXPECT_EQ(kuroHebi.state, KURO_HEBI_BEATEN_IN_RUIN);
  }
  EXPECT_GT(drops[1], 0);
  EXPECT_GT(drops[2] + drops[3], 0);
}

TEST(KuroHebiArtefact, TheKuroHebiAsTheGameDrawsItInItsFight) {
  harnessStart();
  harnessLoadImages();
  resetMissionState();
  areaLetter = 'A';
  missionNumber = 9;
  kuroHebi.state = KURO_HEBI_STARTING;
  nowMs = 100000;
  // Through the warning and 90 frames into the fight; only the last frame stays on the screen.
  int fightFrames = 0;
  for (int f = 0; f < 3000 && fightFrames < 90; ++f) {
    SDL_FillRect(screenSurface, nullptr, SDL_MapRGB(screenSurface->format, 40, 48, 40));
    nowMs += 16;
    stepFrameCounters();
    updateKuroHebi();
    fightFrames += kuroHebi.state == KURO_HEBI_FIGHTING;
  }
  ASSERT_EQ(kuroHebi.state, KURO_HEBI_FIGHTING);
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 600 * 2, 375 * 2, 32, 0xff0000, 0xff00, 0xff, 0);
  ASSERT_NE(picture, nullptr);
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x)
      static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] = rgbAt(x / 2, y / 2);
  EXPECT_NE(rgbAt(int(kuroHebi.segX[0]) + 12, int(kuroHebi.segY[0]) + 12), 0x283028u);
  EXPECT_TRUE(saveSurfacePng(picture, artefactPath("kuro_hebi.png")));
  SDL_FreeSurface(picture);
  harnessStop();
}

}  // namespace
