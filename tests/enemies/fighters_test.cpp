/*
 * Checks how the ZAKO, HAYABUSA and MANZI fighters spawn, slide in, steer, fire, raid the sea base
 * and die. The state under test is global: a test puts records straight into a kind's pool, sets
 * the clock and frame phases by hand, runs that kind's update and reads back the pools, counters
 * and energy. The updates take no arguments, so whatever a frame depends on must be set before the
 * call. Loops over cases begin with startCaseAfresh so that one case's records do not reach the
 * next.
 */
#include "support/enemy_fight.h"

#include <string>

#include "player/kaizyou_kichi.h"
#include "shell/image_bank.h"
#include "support/stand_in_sheets.h"

namespace {

// The helpers bypass the spawners, so they keep the bookkeeping a spawner would do. Without that,
// the checks that fighterCount returns to 0 would not balance.
class Fighters : public EnemyFight {
 protected:
  // The base class makes its choices first, so the offset set here is the one that stands.
  void chooseForTest() override {
    EnemyFight::chooseForTest();
    kaizyouKichiOffset = {-900, 0};  // the sea base out of the way unless a test wants it
  }
  // An active fighter, standing still unless given a speed.
  static EnemyRecord& fighter(EnemyRecord* pool, int slot, const char* name, int hp, float x, float y, float heading,
                              float aim, int mode, float speed = 0) {
    // Filled by position, so a change to the field order of EnemyRecord breaks this line. The
    // zeros include the action and missile counters, so a test that wants a shot or a launch must
    // set them itself.
    pool[slot] = {name, x, y, heading, aim, 0, speed, ENEMY_ACTIVE, 0, hp, mode, 0, 0, nowMs, 0, 0};
    // A death lowers this count, so it has to go up here. Filling the same slot twice without a
    // fresh start would count one fighter twice.
    fighterCount += 1;
    return pool[slot];
  }
  // Mode 1, the default, makes a ZAKO a hunter of the craft, and mode 0 a raider. aimHeading is
  // the direction from the craft to the ZAKO, so it steers for aimHeading + 180.
  static EnemyRecord& zako(float x, float y, float heading, float aim, int mode = 1, float speed = 0) {
    return fighter(zakoPool, 0, "ZAKO", 1, x, y, heading, aim, mode, speed);
  }
  static EnemyRecord& hayabusa(float x, float y, float heading, float aim, float speed = 0) {
    return fighter(hayabusaPool, 0, "HAYABUSA", 2, x, y, heading, aim, 0, speed);
  }
  // A MANZI's aimHeading picks its target instead of holding a direction: with 0 it snaps toward
  // the sea base, with 6 toward the craft.
  static EnemyRecord& manzi(float x, float y, float heading, float aim, int mode = 0, float speed = 0) {
    return fighter(manziPool, 0, "MANZI", 3, x, y, heading, aim, mode, speed);
  }
  // The tags of the live bullets, in pool order.
  static std::string bulletTags() {
    // An empty string means that nothing is flying. Bullets stay in the pool from one fighter
    // update to the next, so later volleys add to the tags of earlier ones.
    std::string tags;
    for (const EnemyShotRecord& b : enemyBulletPool)
      if (b.state == SHOT_FLYING) tags += std::string(tags.empty() ? "" : " ") + b.name;
    return tags;
  }
  // Fighters touch the sea base only when framePhase4 is 0, so the default of 1 keeps that step
  // out of tests that are not about it.
  static void frame(int parity, int phase3, int phase4 = 1) {
    frameParity = parity;
    framePhase3 = phase3;
    framePhase4 = phase4;
  }
};

// ---- spawning ----

TEST_F(Fighters, SpawnersWriteTheirKindsRecordsOnlyWhileTheMissionIsPlayed) {
  const float zakoSpeeds[] = {1.6f, 1.75f, 1.9f, 2.05f, 2.2f};
  const float hayabusaSpeeds[] = {3.2f, 3.4f, 3.6f, 3.8f, 4.0f};
  const float manziSpeeds[] = {3.0f, 3.2f, 3.4f, 3.6f, 3.8f};
  // Compares floats exactly, which works because a spawned speed must be one of the listed values
  // to the last bit.
  auto among = [](float v, const float* values) {
    for (int i = 0; i < 5; ++i)
      if (v == values[i]) return true;
    return false;
  };
  // Speeds, modes and timers are rolled, so the ranges are checked over 39 seeds instead of one.
  for (unsigned seed = 1; seed < 40; ++seed) {
    startCaseAfresh();
    gameSrand(seed);
    manziPool[0].heading = 123;  // a MANZI keeps its slot's heading
    spawnZako(10, 20);
    spawnHayabusa(30, 40, ENEMY_ENTERING);
    // The entering HAYABUSA above took slot 0, so this one lands in slot 1. The two calls show
    // that the state comes from the argument.
    spawnHayabusa(50, 60, ENEMY_ACTIVE);
    spawnManzi(70, 80);
    const EnemyRecord& z = zakoPool[0];
    EXPECT_EQ(z.state, ENEMY_ENTERING);
    EXPECT_STREQ(z.name, "ZAKO");
    EXPECT_EQ(z.hp, 1);
    EXPECT_TRUE(z.heading == 0 || z.heading == 180);
    EXPECT_TRUE(among(z.speed, zakoSpeeds));
    EXPECT_TRUE(z.mode >= 0 && z.mode < 13);
    EXPECT_LT(z.actionTimer, 120u);
    EXPECT_EQ(z.birthMs, nowMs);
    const EnemyRecord& h = hayabusaPool[1];
    EXPECT_EQ(hayabusaPool[0].state, ENEMY_ENTERING);
    EXPECT_EQ(h.state, ENEMY_ACTIVE);
    EXPECT_EQ(h.hp, 2);
    EXPECT_EQ(h.x, 50.0f);
    EXPECT_TRUE(h.heading == 0 || h.heading == 180);
    EXPECT_TRUE(among(h.speed, hayabusaSpeeds));
    const EnemyRecord& m = manziPool[0];
    EXPECT_EQ(m.state, ENEMY_ENTERING);
    EXPECT_EQ(m.hp, 3);
    EXPECT_EQ(m.heading, 123.0f);
    EXPECT_TRUE(among(m.speed, manziSpeeds));
    EXPECT_TRUE(m.mode == 0 || m.mode == 1);
    EXPECT_LT(m.actionTimer, 150u);
    // This roll includes 0, the value that makes a MANZI a raider.
    EXPECT_TRUE(int(m.aimHeading) % 2 == 0 && m.aimHeading <= 24);
    // One ZAKO, two HAYABUSA and one MANZI.
    EXPECT_EQ(fighterCount, 4);
  }
  // In these phases the spawners must leave the count alone. The phase is a uint8_t, so the
  // message casts it to int to print a number and not a character.
  for (uint8_t phase : {1, 3, 4, 100}) {
    startCaseAfresh();
    missionPhase = phase;
    spawnZako(10, 20);
    spawnHayabusa(10, 20, ENEMY_ACTIVE);
    spawnManzi(10, 20);
    spawnZakoFromEdge();
    EXPECT_EQ(fighterCount, 0) << int(phase);
  }
}

// Each kind has its own stamp and interval, reached here through pointers so that one loop covers
// all three.
TEST_F(Fighters, EdgeSpawnersComeActiveFromOffScreenAtTheirIntervalsAndRetryWhenFull) {
  const struct {
    void (*spawn)();
    uint32_t* stamp;
    uint32_t interval;
    EnemyRecord* pool;
    int size;
    const char* name;
  } kinds[] = {{spawnZakoFromEdge, &zakoEdgeStampMs, 11000, zakoPool, ZAKO_POOL_SIZE, "ZAKO xx"},
               {spawnHayabusaFromEdge, &hayabusaEdgeStampMs, 17000, hayabusaPool, HAYABUSA_POOL_SIZE, "HAYABUSA xx"},
               {spawnManziFromEdge, &manziEdgeStampMs, 10000, manziPool, MANZI_POOL_SIZE, "MANZI xx"}};
  for (const auto& k : kinds) {
    startCaseAfresh();
    *k.stamp = nowMs - k.interval + 1;
    // Only interval - 1 ms have passed, for a ZAKO 10999 of 11000, so nothing may come yet. The
    // next millisecond makes it due.
    k.spawn();
    EXPECT_EQ(k.pool[0].state, ENEMY_FREE) << k.name;
    nowMs += 1;
    k.spawn();
    const EnemyRecord& r = k.pool[0];
    EXPECT_EQ(r.state, ENEMY_ACTIVE) << k.name;
    EXPECT_STREQ(r.name, k.name);
    EXPECT_EQ(*k.stamp, nowMs);
    // The place along the edge is rolled, but one coordinate must lie exactly on one of the four
    // off-screen lines.
    EXPECT_TRUE(r.y == -96 || r.y == 471 || r.x == -72 || r.x == 672) << r.x << "," << r.y;
    // A full pool leaves the stamp where it was.
    for (int i = 0; i < k.size; ++i) k.pool[i].state = ENEMY_ACTIVE;
    // The stamp is now a full interval old, so only the full pool can hold the spawn back.
    nowMs += k.interval;
    k.spawn();
    // Since the stamp did not move, the spawn remains due and can succeed as soon as a slot frees
    // up.
    EXPECT_EQ(*k.stamp, nowMs - k.interval);
    EXPECT_EQ(fighterCount, 1);
  }
}

TEST_F(Fighters, EnteringFightersSlideSidewaysFor121FramesThenFly) {
  const struct {
    EnemyRecord* pool;
    void (*update)();
    float heading;
    int mode;
    float dx;  // per frame
  } cases[] = {{zakoPool, updateZako, 180, 1, 0.5f - 1},  {zakoPool, updateZako, 0, 1, 0.5f + 1},
               {zakoPool, updateZako, 90, 1, 0},          {hayabusaPool, updateHayabusa, 0, 0, 0.5f + 1},
               {manziPool, updateManzi, 77, 1, 0.5f + 1}, {manziPool, updateManzi, 77, 0, 0.5f - 1}};
  for (const auto& c : cases) {
    startCaseAfresh();
    // An entering fighter drifts by half of this, 0.5 across and 1 down, on top of its own slide
    // of 1 px.
    scrollDeltaDiv15 = {1, 2};
    // Heading decides the slide for ZAKO and HAYABUSA, mode for MANZI. At 180 the ZAKO moves 0.5 -
    // 1 = -0.5 px; at 90 it does not move at all, not even with the scroll. The speed of 3 shows
    // in none of the results.
    c.pool[0] = {"X", 100, 100, c.heading, 0, 0, 3, ENEMY_ENTERING, 0, 1, c.mode, 0, 0, nowMs, 0, 0};
    c.update();
    EXPECT_FLOAT_EQ(c.pool[0].x, 100 + c.dx) << c.heading << " " << c.mode;
    EXPECT_FLOAT_EQ(c.pool[0].y, c.dx == 0 ? 100 : 101);
    // With the update above this makes 120 frames, still entering; the 121st switches to active
    // and restarts the counter.
    for (int f = 1; f < 120; ++f) c.update();
    EXPECT_EQ(c.pool[0].state, ENEMY_ENTERING);
    c.update();
    EXPECT_EQ(c.pool[0].state, ENEMY_ACTIVE);
    EXPECT_EQ(c.pool[0].animCounter, 0);
  }
}

// ---- steering ----

TEST_F(Fighters, AHunterZakoTurnsOntoTheCraftAndReAimsOnlyOnEveryOtherThirdFrame) {
  // Right of the craft flying down, with an old aim of 300: it swings toward 120 first.
  EnemyRecord& z = zako(500, 175, 90, 300);
  // Re-aiming needs frameParity 0 and framePhase3 0 together. This frame fails the first condition
  // and the next one the second, yet the ZAKO turns one step of 1.4062 degrees on both.
  frame(1, 0);
  updateZako();
  EXPECT_FLOAT_EQ(z.aimHeading, 300);
  EXPECT_FLOAT_EQ(z.heading, 90 + 1.4062f);
  frame(0, 1);
  updateZako();
  EXPECT_FLOAT_EQ(z.aimHeading, 300);
  EXPECT_FLOAT_EQ(z.heading, 90 + 2 * 1.4062f);
  frame(0, 0);
  updateZako();
  EXPECT_FLOAT_EQ(z.aimHeading, 0);  // re-aimed: the ZAKO seen from the craft
  EXPECT_FLOAT_EQ(z.heading, 90 + 3 * 1.4062f);
  // About 86 degrees remain, some 61 steps, so 100 updates are enough to arrive. It turns on every
  // update and never settles, hence a tolerance just above one step.
  for (int i = 0; i < 100; ++i) updateZako();
  EXPECT_NEAR(z.heading, 180, 1.5f);  // on the craft, weaving a step either side
}

TEST_F(Fighters, OutsideItsRegionAHunterZakoKeepsItsLastAimThenRollsAHeading) {
  // 1300 lies outside the region in which a ZAKO re-aims, although the frame set below would allow
  // it.
  EnemyRecord& z = zako(1300, 175, 90, 0);
  frame(0, 0);
  updateZako();
  EXPECT_FLOAT_EQ(z.aimHeading, 0);  // no re-aim out here, but it still turns
  EXPECT_FLOAT_EQ(z.heading, 90 + 1.4062f);
  EXPECT_EQ(z.animCounter, 1);
  // Stands in for 360 frames spent outside, so that the next update is the one that rolls a
  // heading and restarts the counter.
  z.animCounter = 360;
  kaizyouKichiShield = 0;  // no base to raid: it stays a hunter
  gameSrand(5);
  // Foretells the roll by drawing from the same seed the update will use. This holds only while
  // the heading is the first number that update draws.
  const int k = gameRand() & 15;
  gameSrand(5);
  updateZako();
  EXPECT_EQ(z.animCounter, 0);
  EXPECT_EQ(z.mode, 1);
  // The roll picks one of 16 headings, 22.5 degrees apart and starting at 11.25: k = 3 gives
  // 78.75, k = 15 gives 348.75.
  float rolled = 11.25f + 22.5f * float(k);
  // The ZAKO also turns one step in the same update, so the result lies 1.4062 to one side of the
  // rolled heading.
  EXPECT_NEAR(z.heading, rolled + (z.heading > rolled ? 1.4062f : -1.4062f), 0.001f);
}

TEST_F(Fighters, AHayabusaTurnsHardOnEvenFramesOnlyInsideItsRegion) {
  EnemyRecord& h = hayabusa(500, 175, 90, 0);
  // An odd frame: no turn. The next frame shows that parity alone decides, since framePhase3 is 1
  // there.
  frame(1, 0);
  updateHayabusa();
  EXPECT_FLOAT_EQ(h.heading, 90);
  frame(0, 1);
  updateHayabusa();
  EXPECT_FLOAT_EQ(h.heading, 90 + 2.8125f);
  // Out at 1900 even an even frame brings no turn; only the counter moves on.
  EnemyRecord& far = fighter(hayabusaPool, 1, "HAYABUSA", 2, 1900, 175, 90, 0, 0);
  frame(0, 0);
  updateHayabusa();
  EXPECT_FLOAT_EQ(far.heading, 90);
  EXPECT_EQ(far.animCounter, 1);
}

TEST_F(Fighters, AManziSnapsOntoItsTargetEvery91FramesAsAHunterAnd61AsARaider) {
  // With aimHeading 6 it hunts the craft. The heading does not creep round but stays at 33 for 90
  // updates and jumps on the 91st.
  EnemyRecord& m = manzi(500, 175, 33, 6);
  for (int f = 0; f < 90; ++f) updateManzi();
  EXPECT_FLOAT_EQ(m.heading, 33);
  updateManzi();
  EXPECT_EQ(m.mode, 0);
  EXPECT_EQ(m.heading, 0.0f);  // it lies right of the craft
  m.speed = 3;
  const float x = m.x;
  updateManzi();
  EXPECT_FLOAT_EQ(m.x, x - 3);  // flying against its heading: straight in

  startCaseAfresh();
  // Brings the base back from where the fixture put it, as a raider needs its target.
  kaizyouKichiOffset = {0, 0};
  EnemyRecord& raider = manzi(288, 400, 33, 0, 0, 0);
  for (int f = 0; f < 60; ++f) updateManzi();
  EXPECT_FLOAT_EQ(raider.heading, 33);
  updateManzi();
  EXPECT_NEAR(raider.heading, 90, 0.5f);  // below the base point (288, 213)
  kaizyouKichiShield = 0;
  updateManzi();
  // The change from 0 to 1 is what turns the raider into a hunter.
  EXPECT_EQ(raider.aimHeading, 1.0f);  // no shield left: it hunts the craft now
}

// ---- firing ----

// d = aim - heading - 180; the window is 22.5 degrees either way, and below -350 only the
// window seen across the seam counts.
TEST_F(Fighters, AZakoFiresWhenItsNoseIsOnTheCraftAndNeverAsARaider) {
  // The heading given turns 1.4062 toward aim + 180 before the nose is tested.
  const struct {
    // For {180, 23.9} the turn gives 22.4938 and d = -22.49, just inside the window; from 24 it
    // gives 22.5938 and d = -22.59, just outside. Across the seam, {10, 180} gives d = -351.4 and
    // fires, while {20, 180} gives -341.4 and does not.
    float aim, heading;
    int mode;
    int fires;  // 0 no, 1 pattern 0, 2 pattern 0 or 2 by a roll
    // clang-format off
  } cases[] = {
      {200, 0, 1, 1},   {200, 20, 1, 1},  {180, 23.9f, 1, 1}, {180, 24, 1, 0}, {355, 0, 1, 0},
      {0, 180, 1, 2},   {5, 190, 1, 2},   {10, 180, 1, 2},    {20, 180, 1, 0}, {30, 190, 1, 0},
      {200, 20, 0, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      startCaseAfresh();
      EnemyRecord& z = zako(500, 175, c.heading, c.aim, c.mode);
      // Due to act on this very update, so only the nose test and the mode decide.
      z.actionTimer = 120;
      // Neither phase is 0, so the ZAKO does not re-aim and the aim from the table stands.
      frame(1, 1);
      gameSrand(seed);
      // The same foretelling as for the rolled heading: the pattern roll must be the update's
      // first draw. An odd draw gives the single TAMA, an even one the pair.
      const int roll = gameRand() % 2;
      gameSrand(seed);
      updateZako();
      const char* want = c.fires == 0 ? "" : c.fires == 1 || roll == 1 ? "TAMA" : "TAMA2-1 TAMA2-2";
      SCOPED_TRACE(testing::Message() << "aim " << c.aim << " heading " << c.heading << " mode " << c.mode);
      EXPECT_EQ(bulletTags(), want);
      // A hunter's timer starts again below 60 even when its nose was off the craft, so a missed
      // chance is not retried on the next frame. A raider's just counts on to 121.
      if (c.mode != 0) EXPECT_LT(z.actionTimer, 60u);
      else EXPECT_EQ(z.actionTimer, 121u);
    }
  }
}

TEST_F(Fighters, AHayabusaFiresBothPatternsTogetherAndAManziFiresBlind) {
  EnemyRecord& h = hayabusa(500, 175, 0, 200);
  h.actionTimer = 89;
  // On an odd frame a HAYABUSA neither turns nor changes its heading, so it stays 20 degrees off
  // aim + 180 through both updates.
  frame(1, 1);
  updateHayabusa();
  EXPECT_EQ(bulletTags(), "");
  EXPECT_EQ(h.actionTimer, 90u);
  updateHayabusa();
  EXPECT_EQ(bulletTags(), "TAMA1-1 TAMA1-2 TAMA1-3 TAMA2-1 TAMA2-2");
  EXPECT_LT(h.actionTimer, 30u);

  startCaseAfresh();
  // It lies right of the craft, so 270 does not face along the line between them, and it fires all
  // the same.
  EnemyRecord& m = manzi(500, 175, 270, 6);
  m.actionTimer = 90;
  updateManzi();
  EXPECT_EQ(bulletTags(), "TAMA2-1 TAMA2-2");
  EXPECT_EQ(m.actionTimer, 0u);
  // The timer restarts at exactly 0, with no roll, so the next pair comes on the 91st update.
  for (int f = 0; f < 90; ++f) updateManzi();
  EXPECT_EQ(bulletTags(), "TAMA2-1 TAMA2-2");
  updateManzi();
  EXPECT_EQ(bulletTags(), "TAMA2-1 TAMA2-2 TAMA2-1 TAMA2-2");
}

TEST_F(Fighters, ZakoAndHayabusaLaunchAMissileEvery361FramesOnScreen) {
  EnemyRecord& z = zako(500, 175, 90, 0, 0);  // a raider launches too
  EnemyRecord& far = fighter(zakoPool, 1, "ZAKO", 1, 800, 175, 90, 0, 1);
  EnemyRecord& h = hayabusa(100, 100, 90, 0);
  // The first update brings the counters to 360 without a launch; the second, the 361st frame,
  // launches.
  z.missileCounter = far.missileCounter = h.missileCounter = 359;
  updateZako();
  updateHayabusa();
  EXPECT_EQ(liveRecords(enemyMissilePool, ENEMY_MISSILE_POOL_SIZE), 0);
  updateZako();
  updateHayabusa();
  EXPECT_EQ(enemyMissilePool[0].state, MISSILE_FLYING);
  // The ZAKO is updated first and so takes missile slot 0, the HAYABUSA slot 1.
  EXPECT_EQ(enemyMissilePool[0].x, 500 + 6 + 5.0f);
  EXPECT_EQ(enemyMissilePool[1].x, 100 + 6 + 5.0f);
  EXPECT_EQ(z.missileCounter, 0u);
  EXPECT_EQ(far.missileCounter, 359u);  // off screen the counter stands
  EXPECT_EQ(liveRecords(enemyMissilePool, ENEMY_MISSILE_POOL_SIZE), 2);
}

// ---- the sea base ----

// The base's box is (276, 201) 48 x 48 with its offset at 0; a raider parked on it.
TEST_F(Fighters, RaidersWearTheSeaBaseShieldDownOncePer500MsOnPhaseFourFrames) {
  const struct {
    const char* kind;
    void (*update)();
    EnemyRecord* pool;
    // Shield lost per blow is speed times this: 0.5 * 5 = 2.5 for the ZAKO, 0.5 * 2 = 1 for the
    // MANZI.
    float perSpeed;
  } raiders[] = {{"ZAKO", updateZako, zakoPool, 5}, {"MANZI", updateManzi, manziPool, 2}};
  for (const auto& r : raiders) {
    startCaseAfresh();
    kaizyouKichiOffset = {0, 0};
    kaizyouKichiShield = 1000;
    kaizyouKichiFighterAttackLevel = 0;
    // The hit sound is counted below, so sounds from the kind before must not be in the log.
    headlessClearSoundLog();
    EnemyRecord& f = fighter(r.pool, 0, r.kind, 3, 290, 215, 90, 0, 0);
    f.speed = 0.5f;  // a MANZI moves against its heading; both stay on the base
    frame(1, 1, 1);
    r.update();
    EXPECT_EQ(kaizyouKichiShield, 1000.0f) << r.kind;
    frame(1, 1, 0);
    r.update();
    EXPECT_FLOAT_EQ(kaizyouKichiShield, 1000 - 0.5f * r.perSpeed) << r.kind;
    EXPECT_EQ(kaizyouKichiUnderAttack, 1);
    EXPECT_EQ(chunkCalls(seId(SE_ROUND_HIT), 0, 1), 1);
    EXPECT_EQ(effectPool[0].explosionSmallActiveA, 1);
    // 499 ms after the blow the base is still spared; one more millisecond allows the second.
    nowMs += 499;
    r.update();
    EXPECT_FLOAT_EQ(kaizyouKichiShield, 1000 - 0.5f * r.perSpeed);
    nowMs += 1;
    r.update();
    EXPECT_FLOAT_EQ(kaizyouKichiShield, 1000 - 2 * 0.5f * r.perSpeed);
    // Cleared by hand so that the next kind's check cannot pass on a flag left by this one.
    kaizyouKichiUnderAttack = 0;
  }
}

TEST_F(Fighters, AFighterFreedByTheBasesCounterAttackEndsItsFrameThere) {
  SheetSwap sheets;
  // With one solid colour on the sheets, a drawn fighter shows as any pixel that differs from the
  // blank screen.
  sheets.put(&imgEnemyB0, makeSolidSheet(384, 24, 250, 0, 0));
  sheets.put(&imgEnemyB2, makeSolidSheet(192, 24, 250, 0, 0));
  const uint32_t blank = mapRgb(0, 0, 0);
  for (bool isZako : {true, false}) {
    for (bool strikes : {false, true}) {
      startCaseAfresh();
      fillScreen(blank);
      kaizyouKichiOffset = {0, 0};
      kaizyouKichiShield = 500;
      // Without an attack level the base never strikes back; at 15 (ZAKO) or 20 (MANZI) the
      // chance is 0 and it always does.
      kaizyouKichiFighterAttackLevel = !strikes ? 0 : isZako ? 15 : 20;
      EnemyRecord& f = isZako ? zako(290, 215, 180, 0) : manzi(290, 215, 0, 6);
      f.actionTimer = 200;               // due to fire, nose on the craft
      if (strikes) shotAt(0, 285, 210);  // and a shot on its way in
      frame(1, 1, 0);
      isZako ? updateZako() : updateManzi();
      SCOPED_TRACE(testing::Message() << (isZako ? "ZAKO" : "MANZI") << (strikes ? " struck" : " spared"));
      EXPECT_EQ(f.state, strikes ? ENEMY_FREE : ENEMY_ACTIVE);
      EXPECT_EQ(fighterCount, strikes ? 0 : 1);
      // Firing and drawing come after the base's blow, so a struck fighter does neither although
      // its timer was due.
      EXPECT_EQ(bulletTags().empty(), strikes);
      EXPECT_EQ(pixelAt(300, 230) == blank, strikes);
      EXPECT_EQ(kaizyouKichiAttackMessageActive, strikes ? 1 : 0);
      EXPECT_EQ(destroyedCount, 0);
      // The shot is not used up, because the freed fighter never reaches its hit test. In the
      // spared case no shot was placed.
      EXPECT_EQ(shots[0].active, strikes ? 1 : 0);
      // A second update must skip the freed slot and not lower the count again.
      isZako ? updateZako() : updateManzi();
      EXPECT_EQ(fighterCount, strikes ? 0 : 1);
      kaizyouKichiAttackMessageActive = 0;
    }
  }
}

// ---- hits and rams ----

TEST_F(Fighters, ShotsKillByTheKindsRulesAndPayTheirRewards) {
  // A shot takes 2 hit points from a MANZI, so its 3 go to 1 and then to -1, which makes two
  // shots.
  const struct {
    const char* kind;
    void (*update)();
    EnemyRecord* pool;
    int hp;
    int shotsToKill;  // 20 ms apart
    float energy;
    int points;
    const char* parting;
  } kinds[] = {{"ZAKO", updateZako, zakoPool, 1, 1, 1.63f, 3, ""},
               {"HAYABUSA", updateHayabusa, hayabusaPool, 2, 1, 2.41f, 5, ""},
               {"MANZI", updateManzi, manziPool, 3, 2, 3.15f, 8, "TAMA4 TAMA4 TAMA4 TAMA4 TAMA4 TAMA4 TAMA4 TAMA4"}};
  for (const auto& k : kinds) {
    startCaseAfresh();
    playerEnergy = 500;
    remainingPoints = 100;
    EnemyRecord& f = fighter(k.pool, 0, k.kind, k.hp, 100, 100, 90, 0, 1);
    f.missileCounter = 0;
    for (int s = 0; s < k.shotsToKill; ++s) {
      // Checked before each shot, so a MANZI that fell to the first one would fail here.
      EXPECT_EQ(f.state, ENEMY_ACTIVE) << k.kind;
      shotAt(0, 90, 90);
      k.update();
      nowMs += 20;
    }
    EXPECT_EQ(f.state, ENEMY_FREE) << k.kind;
    EXPECT_FLOAT_EQ(playerEnergy, 500 + k.energy) << k.kind;
    EXPECT_EQ(remainingPoints, 100 - k.points);
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(fighterCount, 0);
    EXPECT_EQ(bulletTags(), k.parting);
  }
  // A MANZI that falls to exactly -30 goes without its spray.
  startCaseAfresh();
  EnemyRecord& m = manzi(100, 100, 90, 6);
  // Set below zero by hand while still active, so that one shot of 2 lands exactly on -30.
  m.hp = -28;
  shotAt(0, 90, 90);
  updateManzi();
  EXPECT_EQ(m.hp, -30);
  EXPECT_EQ(bulletTags(), "");
}

TEST_F(Fighters, AShotHayabusaSometimesLeavesAPartingMissile) {
  // The parting missile depends on a roll, so 29 seeds must show both outcomes. The record starts
  // with its missile counter at 0, so a missile seen after one update is not a regular launch.
  bool launched = false, not_launched = false;
  for (unsigned seed = 1; seed < 30; ++seed) {
    startCaseAfresh();
    gameSrand(seed);
    hayabusa(100, 100, 90, 0);
    shotAt(0, 90, 90);
    updateHayabusa();
    EXPECT_EQ(hayabusaPool[0].state, ENEMY_FREE);
    (enemyMissilePool[0].state == MISSILE_FLYING ? launched : not_launched) = true;
  }
  EXPECT_TRUE(launched);
  EXPECT_TRUE(not_launched);
}

TEST_F(Fighters, RammingTheCraftDestroysAZakoAndCostsTheOthersAHitPoint) {
  const struct {
    const char* kind;
    void (*update)();
    EnemyRecord* pool;
    int hp;
    int ramsToDestroy;
  } kinds[] = {{"ZAKO", updateZako, zakoPool, 1, 1},
               {"HAYABUSA", updateHayabusa, hayabusaPool, 2, 2},
               {"MANZI", updateManzi, manziPool, 3, 3}};
  for (const auto& k : kinds) {
    startCaseAfresh();
    playerEnergy = 1000;
    // At speed 0 it stays over the craft, so only the 500 ms between contacts separates the rams.
    EnemyRecord& f = fighter(k.pool, 0, k.kind, k.hp, 290, 178, 90, 0, 1);
    f.actionTimer = 0;
    float energy = playerEnergy;
    for (int ram = 1; ram <= k.ramsToDestroy; ++ram) {
      k.update();
      SCOPED_TRACE(testing::Message() << k.kind << " ram " << ram);
      // The cost depends on the energy left: 1000 loses 76, and the remaining 924 then loses
      // 75.772.
      EXPECT_FLOAT_EQ(playerEnergy, energy - (0.003f * energy + 73));
      energy = playerEnergy;
      EXPECT_EQ(f.hp, k.hp - ram);
      EXPECT_EQ(f.state, ram < k.ramsToDestroy ? ENEMY_ACTIVE : ENEMY_FREE);
      nowMs += 499;
      k.update();
      EXPECT_FLOAT_EQ(playerEnergy, energy);  // one contact per 500 ms
      nowMs += 1;
    }
    EXPECT_EQ(fighterCount, 0);
    EXPECT_EQ(destroyedCount, 0);  // a ram pays nothing
  }
}

TEST_F(Fighters, OffScreenAFighterFliesButNeitherFiresNorIsHitNorTouchesTheCraft) {
  // Starts at 680 and flies 2 px to 678, still off screen. Its nose is on the craft and both
  // counters below are due, so only its position holds it back.
  EnemyRecord& z = zako(680, 175, 180, 0, 1, 2);
  z.actionTimer = 120;
  z.missileCounter = 360;
  shotAt(0, 676, 170);
  frame(1, 1);
  updateZako();
  EXPECT_FLOAT_EQ(z.x, 678);
  EXPECT_EQ(z.state, ENEMY_ACTIVE);
  EXPECT_EQ(shots[0].active, 1);
  EXPECT_EQ(bulletTags(), "");
  EXPECT_EQ(liveRecords(enemyMissilePool, ENEMY_MISSILE_POOL_SIZE), 0);
  // The timer stands still as well, so a fighter that was due stays due.
  EXPECT_EQ(z.actionTimer, 120u);
}

TEST_F(Fighters, AFighterShotOnTheFrameItRamsTheCraftDoesNoHarmAndIsCountedOnce) {
  for (int kind = 0; kind < 3; ++kind) {
    startCaseAfresh();
    playerEnergy = 1000;
    EnemyRecord* pools[] = {zakoPool, hayabusaPool, manziPool};
    void (*updates[])() = {updateZako, updateHayabusa, updateManzi};
    // The MANZI gets 2 hit points so that one shot is enough for it too.
    fighter(pools[kind], 0, "F", kind == 2 ? 2 : 1, 290, 178, 90, 0, 1);
    shotAt(0, 285, 170);
    updates[kind]();
    EXPECT_EQ(pools[kind][0].state, ENEMY_FREE) << kind;
    // Only the reward shows, 1001.63 for the ZAKO; a ram would have cost 76. The hit is therefore
    // settled before the contact.
    EXPECT_FLOAT_EQ(playerEnergy, 1000 + (kind == 0 ? 1.63f : kind == 1 ? 2.41f : 3.15f)) << kind;
    EXPECT_EQ(fighterCount, 0);
    updates[kind]();
    EXPECT_EQ(fighterCount, 0);
  }
}

}  // namespace
