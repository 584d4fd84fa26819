/*
 * Checks enemy missiles and shuriken from launch to removal by writing pool records and clocks
 * directly, running one update at a time and reading back state, energy, points and effects.
 * Expected random values come from seeding the generator, drawing the rolls in the order the
 * spawner uses them and seeding it again before the real call. Timing limits are tested one
 * millisecond short and then exactly on the limit. A spent missile or a blown-up shuriken stays in
 * its pool for one more update before its record is freed, so several tests update twice.
 */
#include "support/enemy_fight.h"

namespace {

class EnemyMissiles : public EnemyFight {
 protected:
  // A "MIS A" in flight at (x, y) on heading `angle`, launched `ageMs` ago.
  EnemyShotRecord& flyingMissile(int slot, float x, float y, float angle, uint32_t ageMs, float speed = 4.0f) {
    // The values follow the record's field order; the last is the launch time, so a larger age
    // puts the launch further back. A speed of 0 holds the missile in place for tests that need
    // only its heading or age.
    enemyMissilePool[slot] = {"MIS A", x, y, angle, speed, 0, 0, MISSILE_FLYING, 0, 1, 90, 0, nowMs - ageMs};
    // A fresh stamp keeps the missile from leaving a puff until 31 ms have passed, so tests that
    // are not about smoke find the smoke pool empty.
    missileSmokeStamps[slot] = nowMs;
    return enemyMissilePool[slot];
  }
  static float degreesTo(float x, float y, float tx, float ty) {
    // The short value of pi matters: the expected headings are compared to within a few float
    // steps, and a more exact constant would move them further than that.
    return std::atan2(ty - y, tx - x) * 180.0f * (1.0f / 3.1415f);
  }
};

TEST_F(EnemyMissiles, LaunchesAMisAAtUpTo157DegreesOffTheCraftAndAMisBSideways) {
  const float speeds[5] = {3.8f, 3.95f, 4.1f, 4.25f, 4.4f};
  const int turns[10] = {67, -67, 90, -90, 112, -112, 135, -135, 157, -157};
  for (unsigned seed : {3u, 11u, 500u, 65537u}) {
    startCaseAfresh();
    gameSrand(seed);
    // Declarators in one declaration are evaluated left to right, so the rolls come in launch
    // order: speed and turn for the MIS A, then speed and side for the MIS B.
    const int speedRoll = gameRand() % 5, turnRoll = gameRand() % 10, sideRoll = gameRand() % 5;
    const int side = gameRand() % 2;
    // The same seed again, so the two real launches draw the numbers just recorded.
    gameSrand(seed);
    spawnEnemyMissile(0, 95, 395);
    spawnEnemyMissile(1, 495, 45);
    const EnemyShotRecord& a = enemyMissilePool[0];
    EXPECT_EQ(a.state, MISSILE_FLYING);
    EXPECT_STREQ(a.name, "MIS A");
    EXPECT_EQ(a.hp, 1);
    EXPECT_EQ(a.x, 100.0f);
    EXPECT_EQ(a.y, 400.0f);
    EXPECT_EQ(a.speed, speeds[speedRoll]);
    EXPECT_EQ(a.turn, turns[turnRoll]);
    // With y growing downward the line to the craft is about -50.1 degrees. A turn of 67 gives
    // 16.9, while a turn of -157 gives -207.1, which wraps to 152.9.
    float angle = degreesTo(100, 400, 288, 175) + float(a.turn);  // the craft is up and right
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    EXPECT_FLOAT_EQ(a.angle, angle);
    // At launch vx holds a heading in degrees, about 129.9 here, and not a velocity.
    EXPECT_FLOAT_EQ(a.vx, degreesTo(288, 175, 100, 400));  // seen from the craft: down and left
    const EnemyShotRecord& b = enemyMissilePool[1];
    EXPECT_EQ(b.state, MISSILE_SLIDING);
    EXPECT_STREQ(b.name, "MIS B");
    EXPECT_EQ(b.x, 500.0f);
    EXPECT_EQ(b.y, 50.0f);
    EXPECT_EQ(b.speed, speeds[sideRoll]);
    EXPECT_EQ(b.turn, side);
    // Side 1 faces right and side 0 faces left; unlike the MIS A, the craft's position plays no
    // part in the heading.
    EXPECT_EQ(b.angle, side == 1 ? 0.0f : 180.0f);
  }
}

// The sound is expected once in every case, including the ones stopped by the mission phase, a
// full pool or the unknown kind 2.
TEST_F(EnemyMissiles, EveryLaunchPlaysItsSoundEvenWhenNothingIsLaunched) {
  const struct {
    uint8_t phase;
    bool poolFull;
    int kind;
    bool launched;
  } cases[] = {{MISSION_PHASE_PLAYING, false, 0, true},   {MISSION_PHASE_LAST_BOSS, false, 1, true},
               {MISSION_PHASE_COMPLETE, false, 0, false}, {MISSION_PHASE_KOSAME, false, 1, false},
               {MISSION_PHASE_PLAYING, true, 0, false},   {MISSION_PHASE_PLAYING, false, 2, false}};
  for (const auto& c : cases) {
    startCaseAfresh();
    headlessClearSoundLog();
    missionPhase = c.phase;
    // The busy records sit at x 9999, so a launch that overwrote one would be seen by the check
    // for 105.
    if (c.poolFull)
      for (EnemyShotRecord& m : enemyMissilePool) m.state = MISSILE_FLYING, m.x = 9999;
    spawnEnemyMissile(c.kind, 100, 100);
    EXPECT_EQ(chunkCalls(seId(SE_ENEMY_BULLET), 0, 2), 1) << int(c.phase) << " " << c.kind;
    // A launch puts the missile 5 beyond the given point, so x 105 in the first record means that
    // it took place.
    EXPECT_EQ(enemyMissilePool[0].x == 105.0f, c.launched) << int(c.phase) << " " << c.kind;
  }
}

// The heading turns 4.21875 degrees toward the craft, on frames whose framePhase3 is not 0.
TEST_F(EnemyMissiles, HomesOnTheCraftInStepsOnTwoFramesOfThree) {
  const struct {
    float x, y, angle;
    float turn;  // expected change on a steering frame
  } cases[] = {
      {500, 175, 270, -4.21875f},  // right of the craft flying up: turns left through 180
      {500, 175, 90, 4.21875f},    // flying down: turns right through 180
      {100, 175, 90, -4.21875f},   // left of it flying down: turns back to 0
      {100, 175, 2, -4.21875f},    // and through the seam
      {288, 400, 0, -4.21875f},    // below it flying right: back through the seam to up
      {500, 175, 180, -4.21875f},  // on the line it still weaves
      {500, 175, 175.78125f, 4.21875f},
  };
  for (const auto& c : cases) {
    for (int phase : {0, 1, 2}) {
      startCaseAfresh();
      framePhase3 = phase;
      // Speed 0 keeps the missile where it is, so the heading is the only thing that changes.
      EnemyShotRecord& m = flyingMissile(0, c.x, c.y, c.angle, 1000, 0);
      updateEnemyMissiles();
      float want = phase == 0 ? c.angle : c.angle + c.turn;
      // Headings stay from 0 up to but not including 360: 2 - 4.21875 is -2.21875, which becomes
      // 357.78125.
      if (want < 0) want += 360;
      if (want >= 360) want -= 360;
      EXPECT_FLOAT_EQ(m.angle, want) << c.x << "," << c.y << " at " << c.angle << " phase " << phase;
    }
  }
  // Over a flight from far out it closes on the craft.
  startCaseAfresh();
  EnemyShotRecord& m = flyingMissile(0, 560, 40, 0, 0);
  float closest = 1e9f;
  // At 16 ms a frame, 200 frames take 3200 ms, well inside the 4500 ms of flight, so age cannot
  // end the run. The loop also stops once the missile leaves its flying state, as it does on
  // ramming the craft.
  for (int frame = 0; frame < 200 && m.state == MISSILE_FLYING; ++frame) {
    framePhase3 = frame % 3;
    nowMs += 16;
    updateEnemyMissiles();
    closest = std::fmin(closest, std::hypot(m.x + 5.5f - 300, m.y + 5.5f - 187));
  }
  EXPECT_LT(closest, 12.0f);
}

TEST_F(EnemyMissiles, FliesFor4500MsThenSparksOutAndLeavingTheBoxEndsItSilently) {
  EnemyShotRecord& m = flyingMissile(0, 100, 100, 90, 4499, 0);
  updateEnemyMissiles();
  EXPECT_EQ(m.state, MISSILE_FLYING);
  // The age reaches exactly 4500 ms. This update only marks the missile as spent; the next one
  // frees the record and lights the spark.
  nowMs += 1;
  updateEnemyMissiles();
  EXPECT_EQ(m.state, SHOT_SPENT);
  updateEnemyMissiles();
  EXPECT_EQ(m.state, SHOT_FREE);
  EXPECT_EQ(effectPool[0].sparkActive, 1);

  // One update at speed 4.4 from x 716 is enough to carry it over the edge. It is freed in that
  // same update, without passing through the spent state.
  EnemyShotRecord& gone = flyingMissile(1, 716, 100, 0, 100, 4.4f);
  updateEnemyMissiles();
  EXPECT_EQ(gone.state, SHOT_FREE);
  EXPECT_EQ(effectPool[1].sparkActive, 0);
  EXPECT_EQ(missileSmokePool[0].active, 0u);
}

TEST_F(EnemyMissiles, AMisBSlidesSidewaysFor91FramesBeforeItHomes) {
  scrollDeltaDiv15 = {2, -1};
  // The record with turn 1 and heading 0 slides right, the one with turn 0 and heading 180 slides
  // left. Both take half the layer's movement on top: 1 across and -0.5 down per frame.
  enemyMissilePool[0] = {"MIS B", 100, 100, 0, 4, 0, 0, MISSILE_SLIDING, 0, 1, 1, 0, nowMs};
  enemyMissilePool[1] = {"MIS B", 300, 100, 180, 4, 0, 0, MISSILE_SLIDING, 0, 1, 0, 0, nowMs};
  updateEnemyMissiles();
  EXPECT_FLOAT_EQ(enemyMissilePool[0].x, 100 + 1 + 1);  // half the layer, plus a quarter of its speed
  EXPECT_FLOAT_EQ(enemyMissilePool[1].x, 300 + 1 - 1);
  EXPECT_FLOAT_EQ(enemyMissilePool[0].y, 99.5f);
  // Counting starts at 1 because one update has already run, which makes 91 in all. The clock
  // stands still, so the slide is measured in frames and not in milliseconds.
  for (int frame = 1; frame < 91; ++frame) updateEnemyMissiles();
  EXPECT_EQ(enemyMissilePool[0].state, MISSILE_FLYING);
  EXPECT_EQ(enemyMissilePool[0].animCounter, 0);
  // Each frame adds 1 from the layer and 1 from the missile's own speed, so 91 frames take x from
  // 100 to 282.
  EXPECT_FLOAT_EQ(enemyMissilePool[0].x, 100 + 91 * 2.0f);
}

TEST_F(EnemyMissiles, AFlyingMissileTrailsAPuffEvery31MsThatLasts84Frames) {
  EnemyShotRecord& m = flyingMissile(0, 100, 100, 90, 100, 0);
  m.lastHitMs = nowMs;
  // 30 ms since the last puff is one too few; the extra millisecond below releases it.
  missileSmokeStamps[0] = nowMs - 30;
  updateEnemyMissiles();
  EXPECT_EQ(missileSmokePool[0].active, 0u);
  nowMs += 1;
  updateEnemyMissiles();
  EXPECT_EQ(missileSmokePool[0].active, 1u);
  EXPECT_EQ(missileSmokePool[0].x, 100.0f);
  EXPECT_EQ(missileSmokeStamps[0], nowMs);
  // The puff has just renewed the stamp, so another update in the same millisecond adds none.
  updateEnemyMissiles();
  EXPECT_EQ(missileSmokePool[1].active, 0u);

  scrollDeltaDiv15 = {1, 0};
  // A first argument of 1 moves and ages the puffs already out. Each of the 83 calls adds 1 to the
  // frame and, with this scroll, 1 to x; the 84th frees the record.
  for (int frame = 0; frame < 83; ++frame) updateMissileSmoke(1, 0, 0);
  EXPECT_EQ(missileSmokePool[0].frame, 83u);
  EXPECT_EQ(missileSmokePool[0].x, 183.0f);
  updateMissileSmoke(1, 0, 0);
  EXPECT_EQ(missileSmokePool[0].active, 0u);

  // A full pool drops the puff.
  for (SmokePuff& puff : missileSmokePool) puff = {0, 0, 1, 10};
  // A first argument of 0 asks for a new puff at the given point. Had it replaced a live one, some
  // x would be 50 instead of 0.
  updateMissileSmoke(0, 50, 50);
  for (const SmokePuff& puff : missileSmokePool) EXPECT_EQ(puff.x, 0.0f);
}

// A missile shot down takes one point off the remaining count but gives no energy and does not
// count as a destroyed enemy.
TEST_F(EnemyMissiles, OneShotDestroysItAndFliesOn) {
  remainingPoints = 10;
  EnemyShotRecord& m = flyingMissile(0, 100, 100, 90, 100, 0);
  shotAt(2, 90, 95);
  updateEnemyMissiles();
  EXPECT_EQ(m.state, SHOT_FREE);
  EXPECT_EQ(shots[2].active, 1);  // not used up
  EXPECT_EQ(remainingPoints, 9);
  EXPECT_EQ(destroyedCount, 0);
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 1);
  EXPECT_EQ(effectPool[0].explosionBigActiveA, 1);
  EXPECT_EQ(playerEnergy, 1000.0f);  // no reward

  // A rear shot does it too, but only while OSHIRI SHOT is fitted.
  EnemyShotRecord& r = flyingMissile(1, 100, 100, 90, 100, 0);
  // The shot was not used up by the first missile, so it has to be removed by hand or it would
  // also destroy the second.
  shots[2].active = 0;
  // The rear shot already lies on the missile, so fitting the equipment below is what makes it
  // count.
  rearShots[0] = {94, 94, 1, 1, 0};
  updateEnemyMissiles();
  EXPECT_EQ(r.state, MISSILE_FLYING);
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 1;
  nowMs += 16;
  updateEnemyMissiles();
  EXPECT_EQ(r.state, SHOT_FREE);
  EXPECT_EQ(rearShots[0].active, 1);
}

TEST_F(EnemyMissiles, RamsTheCraftOnlyAfter500MsAndNotOnceDestroyedThatFrame) {
  remainingPoints = 10;
  EnemyShotRecord& m = flyingMissile(0, 294, 181, 90, 499, 0);
  updateEnemyMissiles();
  EXPECT_EQ(m.state, MISSILE_FLYING);
  EXPECT_EQ(playerEnergy, 1000.0f);
  nowMs += 1;
  updateEnemyMissiles();
  EXPECT_EQ(m.state, SHOT_FREE);
  // The ram costs 0.017 * 1000 + 97 = 114 energy, leaving 886.
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - (0.017f * 1000 + 97));
  EXPECT_EQ(remainingPoints, 9);
  EXPECT_EQ(effectPool[0].playerHitActive, 1);

  // Shot on its way in, or already at 0 hit points from a HANAGATA MISSILE: no ram.
  for (bool shot : {true, false}) {
    startCaseAfresh();
    playerEnergy = 1000;
    EnemyShotRecord& late = flyingMissile(0, 294, 181, 90, 1000, 0);
    if (shot) shotAt(0, 285, 175);
    else late.hp = 0;
    // The missile is old enough to ram and lies on the craft, so the untouched energy shows that
    // destruction is settled before the ram.
    updateEnemyMissiles();
    EXPECT_EQ(late.state, SHOT_FREE);
    EXPECT_EQ(playerEnergy, 1000.0f) << shot;
    // The point is still taken, and the count may go below zero.
    EXPECT_EQ(remainingPoints, -1);
  }
}

class Shuriken : public EnemyFight {
 protected:
  void chooseForTest() override {
    // The base makes its choices first, so that it cannot overwrite the area set here; in area C
    // the spawner throws nothing.
    EnemyFight::chooseForTest();
    areaLetter = 'D';
  }
  // Throws every 50 ms for two seconds and returns the highest index out.
  int throwForTwoSeconds() {
    // Forty steps of 50 ms allow up to 40 throws, more than the largest cap of 32, so the cap is
    // what stops them. No update runs in between, so no record is freed on the way.
    for (int i = 0; i < 40; ++i) {
      nowMs += 50;
      spawnShuriken();
    }
    // Starting from -1 lets the caller add 1 to get the number thrown, including 0 when nothing
    // came out.
    int highest = -1;
    for (int i = 0; i < SHURIKEN_POOL_SIZE; ++i)
      if (shurikenPool[i].state != SHOT_FREE) highest = i;
    return highest;
  }
};

TEST_F(Shuriken, AreaDThrowsEvery50MsUpToItsMissionsCap) {
  // Four wreck hits leave mission 4 at 11, while five hold mission 3 to 2. The last boss fight
  // allows 32 even with five hits, and the completed and KOSAME phases allow none.
  const struct {
    uint8_t area;
    uint8_t mission;
    int wreckHits;
    uint8_t phase;
    int cap;
  } cases[] = {{'D', 0, 0, MISSION_PHASE_PLAYING, 0},  {'D', 1, 0, MISSION_PHASE_PLAYING, 3},
               {'D', 2, 0, MISSION_PHASE_PLAYING, 11}, {'D', 4, 4, MISSION_PHASE_PLAYING, 11},
               {'D', 3, 5, MISSION_PHASE_PLAYING, 2},  {'D', 5, 5, MISSION_PHASE_LAST_BOSS, 32},
               {'C', 5, 0, MISSION_PHASE_PLAYING, 0},  {'D', 5, 0, MISSION_PHASE_COMPLETE, 0},
               {'D', 5, 0, MISSION_PHASE_KOSAME, 0}};
  for (const auto& c : cases) {
    startCaseAfresh();
    areaLetter = c.area;
    missionNumber = c.mission;
    kame.wreckHits = c.wreckHits;
    missionPhase = c.phase;
    EXPECT_EQ(throwForTwoSeconds() + 1, c.cap) << c.area << int(c.mission) << " " << c.wreckHits;
    EXPECT_EQ(kiraiCount, c.cap);
  }
  // 49 ms after a throw nothing comes; a full cap leaves the stamp alone.
  startCaseAfresh();
  spawnShuriken();
  nowMs += 49;
  spawnShuriken();
  EXPECT_EQ(shurikenPool[1].state, SHOT_FREE);
  throwForTwoSeconds();
  // The last throw falls on the loop's second step, 100 ms in. The 38 steps after it find the cap
  // full and do not move the stamp.
  EXPECT_EQ(shurikenThrowStampMs, nowMs - 40 * 50 + 100);
}

TEST_F(Shuriken, ComesFromAnEdgeStraightAtTheCraftWithAJitter) {
  const float jitter[18] = {1, 0.875f,  0.75f,  0.625f,  0.5f,  0.375f,  0.25f,  0.125f,  0,
                            0, -0.125f, -0.25f, -0.375f, -0.5f, -0.625f, -0.75f, -0.875f, -1};
  for (unsigned seed : {2u, 9u, 31u, 777u, 1234u, 99999u}) {
    startCaseAfresh();
    gameSrand(seed);
    // The rolls must be drawn in this order: speed 3 to 7, edge, place along that edge, jitter.
    // The place takes a single roll whichever edge it is, with a range of 375 on the sides and 600
    // on top and bottom.
    const float speed = float(3 + gameRand() % 5);
    const int edge = gameRand() & 3;
    const float along = float(edge < 2 ? gameRand() % 375 : gameRand() % 600);
    const float jitterRoll = jitter[gameRand() % 18];
    gameSrand(seed);
    nowMs += 50;
    spawnShuriken();
    const EnemyShotRecord& s = shurikenPool[0];
    // Edges 0 to 3 are left, right, top and bottom. Edge 1 with a place of 100 starts at (612,
    // 100).
    const float x = edge == 0 ? -12.0f : edge == 1 ? 612.0f : along;
    const float y = edge < 2 ? along : edge == 2 ? -12.0f : 387.0f;
    EXPECT_EQ(s.state, SHOT_FLYING);
    EXPECT_STREQ(s.name, "SYURIKEN");
    EXPECT_EQ(s.hp, 8);
    EXPECT_EQ(s.x, x);
    EXPECT_EQ(s.y, y);
    EXPECT_EQ(s.speed, speed);
    // Shuriken angles are in radians, unlike the missiles' degrees. From (612, 100) the aim is
    // atan2(83, -316), about 2.885, before the jitter of up to 1 either way.
    EXPECT_FLOAT_EQ(s.angle, std::atan2(183 - y, 296 - x) + jitterRoll);
    EXPECT_FLOAT_EQ(s.vx, std::cos(s.angle) * speed);
    EXPECT_FLOAT_EQ(s.vy, std::sin(s.angle) * speed);
  }
}

TEST_F(Shuriken, RammingTheCraftCostsItAHitPointUntilTheLastPaysInFull) {
  remainingPoints = 20;
  kiraiCount = 1;
  shurikenPool[0] = {"SYURIKEN", 295, 180, 0, 0, 0, 0, SHOT_FLYING, 0, 2, 0, 0, 0};
  updateShuriken();
  EXPECT_EQ(shurikenPool[0].hp, 1);
  EXPECT_EQ(shurikenPool[0].state, SHOT_FLYING);
  // The first ram costs 0.017 * 1000 + 23 = 40, leaving 960.
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - (0.017f * 1000 + 23));
  const float energy = playerEnergy;
  // 499 ms after the first ram the overlap costs neither side anything; the next millisecond lets
  // the second ram through.
  nowMs += 499;
  updateShuriken();
  EXPECT_EQ(shurikenPool[0].hp, 1);
  nowMs += 1;
  updateShuriken();
  EXPECT_EQ(shurikenPool[0].state, SHOT_FREE);
  // Ram damage scales the current energy: 0.017 * 960 + 23 is 39.32, leaving 920.68, and the
  // reward for the kill brings it to 926.18.
  EXPECT_FLOAT_EQ(playerEnergy, energy - (0.017f * energy + 23) + 5.5f);
  EXPECT_EQ(remainingPoints, 15);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_EQ(kiraiCount, 0);
}

TEST_F(Shuriken, ShotsWearItDownBehindA20MsGateAndAShotKillDoesNotRam) {
  remainingPoints = 20;
  kiraiCount = 1;
  shurikenPool[0] = {"SYURIKEN", 100, 100, 0, 0, 0, 0, SHOT_FLYING, 0, 8, 0, 0, 0};
  int hits = 0;
  for (int frame = 0; frame < 8 && shurikenPool[0].state == SHOT_FLYING; ++frame) {
    // A new shot is placed every frame. One that the gate turns away stays active, so counting
    // inactive shots counts the hits.
    shotAt(0, 95, 95);
    updateShuriken();
    hits += shots[0].active == 0;
    nowMs += 10;  // every other frame passes the gate
  }
  // The hits land on frames 0, 2, 4 and 6, which are 20 ms apart.
  EXPECT_EQ(hits, 4);  // 2 a hit: eight hit points
  EXPECT_EQ(shurikenPool[0].state, SHOT_FREE);
  EXPECT_EQ(remainingPoints, 15);
  EXPECT_FLOAT_EQ(playerEnergy, 1005.5f);

  // Killed by a shot on the craft itself: the reward, no ram.
  playerEnergy = 1000;
  shurikenPool[1] = {"SYURIKEN", 295, 180, 0, 0, 0, 0, SHOT_FLYING, 0, 2, 0, 0, 0};
  kiraiCount = 1;
  shotAt(0, 290, 175);
  updateShuriken();
  EXPECT_EQ(shurikenPool[1].state, SHOT_FREE);
  // The record lies on the craft, so a ram would have cost about 40; only the 5.5 reward appears.
  EXPECT_FLOAT_EQ(playerEnergy, 1005.5f);
}

TEST_F(Shuriken, TheUfoPowerShieldBlowsUpWhatComesNearWithoutPay) {
  unmoEventState = UNMO_EVENT_SHIELD;
  remainingPoints = 20;
  kiraiCount = 2;
  shurikenPool[0] = {"SYURIKEN", 264, 223, 0, 0, 0, 0, SHOT_FLYING, 0, 8, 0, 0, nowMs};
  shurikenPool[1] = {"SYURIKEN", 263.5f, 200, 0, 0, 0, 0, SHOT_FLYING, 0, 8, 0, 0, nowMs};
  updateShuriken();
  // The shield first marks the shuriken as blown up; the next update frees it with an explosion.
  // It adds to the destroyed count and lowers kiraiCount, but leaves points and energy alone.
  EXPECT_EQ(shurikenPool[0].state, SHURIKEN_BLOWN_UP);
  EXPECT_EQ(shurikenPool[1].state, SHOT_FLYING);
  updateShuriken();
  EXPECT_EQ(shurikenPool[0].state, SHOT_FREE);
  EXPECT_EQ(effectPool[0].explosionMediumActive, 1);
  EXPECT_EQ(remainingPoints, 20);
  EXPECT_EQ(playerEnergy, 1000.0f);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_EQ(kiraiCount, 1);

  // Off the edges it is gone without a trace.
  shurikenPool[1].vx = -340;  // past -72
  updateShuriken();
  EXPECT_EQ(shurikenPool[1].state, SHOT_FREE);
  EXPECT_EQ(kiraiCount, 0);
  EXPECT_EQ(destroyedCount, 1);
}

}  // namespace
