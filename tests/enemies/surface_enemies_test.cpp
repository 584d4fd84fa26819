// SAKANA, MUSHI and KURAGE: their spawns and gates, the SAKANA's raid on the sea base with its
// launches, the MUSHI's search for ruins and its trace, the KURAGE against the base's core,
// the bombs they take, their kills and their lives.
#include "enemies/enemy_shots.h"
#include "support/facility_fixture.h"

namespace {

// Anything but ENEMY_FREE counts, so a record in ENEMY_LEAVING is still included.
int live(const EnemyRecord* pool, int size) {
  int n = 0;
  for (int i = 0; i < size; ++i) n += pool[i].state != ENEMY_FREE ? 1 : 0;
  return n;
}

}  // namespace

// The sea base stands where the launch puts it, its point at (288, 213).
class SurfaceEnemies : public FacilityTest {
 protected:
  // The counters step before the update runs, so after the call frameParity, framePhase3 and
  // framePhase4 still hold the values that the update saw. Tests below read them to check on which
  // frame something happened.
  void surfaceFrame() {
    stepFrameCounters();
    nowMs += 16;
    updateSakanaMushiKurage();
  }
  // Whole frames of 16 ms are run, so the clock can overshoot the request by up to 15 ms: 4990 ms
  // becomes 312 frames, or 4992 ms.
  void surfaceFramesFor(uint32_t ms) {
    const uint32_t end = nowMs + ms;
    while (nowMs < end) surfaceFrame();
  }
};

TEST_F(SurfaceEnemies, SpawnsTakeTheFirstFreeRecordOnlyWhileTheMissionIsPlayed) {
  for (uint8_t phase :
       {MISSION_PHASE_COMPLETE, MISSION_PHASE_ENDING_STAGE, MISSION_PHASE_ENDING_TEXT, MISSION_PHASE_KOSAME}) {
    startCaseAfresh();
    missionPhase = phase;
    spawnSakana(10, 10);
    spawnMushi(10, 10);
    spawnKurage(10, 10);
    sakanaEdgeSpawnMs = 0;
    spawnSakanaFromEdge();
    EXPECT_EQ(shipCount + tankCount + kiraiCount, 0) << int(phase);
  }
  missionPhase = MISSION_PHASE_LAST_BOSS;
  // Record 0 is occupied by hand, so the spawn has to skip it and take record 1.
  sakanaPool[0].state = SAKANA_ALIVE;
  spawnSakana(400, 213);
  spawnMushi(20, 30);
  spawnKurage(288, 100);
  const EnemyRecord& s = sakanaPool[1];
  EXPECT_EQ(s.state, SAKANA_ALIVE);
  EXPECT_STREQ(s.name, "SAKANA");
  EXPECT_EQ(s.hp, 35);
  EXPECT_TRUE(s.heading == 0.0f || s.heading == 180.0f);
  EXPECT_NEAR(s.aimHeading, 0.0f, 1e-3);  // the bearing from the base to it
  EXPECT_LT(s.missileCounter, 80u);
  EXPECT_EQ(s.birthMs, nowMs);
  EXPECT_EQ(mushiPool[0].state, MUSHI_ALIVE);
  EXPECT_STREQ(mushiPool[0].name, "MUSHI");
  EXPECT_LT(mushiPool[0].heading, 16.0f);
  EXPECT_LT(mushiPool[0].missileCounter, 90u);
  EXPECT_EQ(kuragePool[0].state, KURAGE_ALIVE);
  // Angles grow clockwise because y grows downwards: 0 is to the right, 90 below and 270 above.
  // aimHeading runs from the target to the enemy, so the course towards the target is the opposite
  // one.
  EXPECT_NEAR(kuragePool[0].aimHeading, 270.0f, 1e-2);  // straight above the base
  for (const EnemyRecord* r : {&sakanaPool[1], &mushiPool[0], &kuragePool[0]}) {
    const float speeds[5] = {0.2f, 0.2125f, 0.225f, 0.2375f, 0.25f};
    bool known = false;
    for (float v : speeds) known = known || r->speed == v;
    EXPECT_TRUE(known) << r->name;
  }
  EXPECT_EQ(shipCount, 1);  // the record set by hand is not counted
  EXPECT_EQ(tankCount, 1);
  EXPECT_EQ(kiraiCount, 1);

  // A full pool drops the spawn and changes nothing.
  for (EnemyRecord& r : kuragePool) r.state = KURAGE_ALIVE;
  // The pool was filled by hand, so kiraiCount still holds the 1 from the real spawn. A refused
  // spawn must leave it there.
  spawnKurage(0, 0);
  EXPECT_EQ(kiraiCount, 1);
}

TEST_F(SurfaceEnemies, TheTimedSakanaComesFromBeyondTheFieldEvery12500ms) {
  // A map cell is 24 pixels, so 40 cells are 960 pixels wide and 20 cells are 480 high. The zones
  // checked below are one such half wide or high.
  mapWidth = 40;
  mapHeight = 20;  // halves of 480 and 240 pixels
  sakanaEdgeSpawnMs = nowMs;
  // One millisecond short of the period, nothing may come. In the loop below, exactly 12500 ms
  // since the last stamp is enough.
  nowMs += 12499;
  spawnSakanaFromEdge();
  EXPECT_EQ(shipCount, 0);
  int sides = 0;
  for (int i = 0; i < 40; ++i) {
    nowMs += 12500;
    spawnSakanaFromEdge();
    ASSERT_EQ(shipCount, i + 1);
    // Nothing updates or frees the pool here, so spawn number i lands in record i.
    const EnemyRecord& r = sakanaPool[i];
    EXPECT_STREQ(r.name, "SAKANA xx");
    EXPECT_EQ(sakanaEdgeSpawnMs, nowMs);
    const bool right = r.x >= 1200 && r.x < 1680, left = r.x <= -600 && r.x > -1080, middle = r.x >= 0 && r.x < 480;
    const bool below = r.y >= 750 && r.y < 990, above = r.y <= -375 && r.y > -615, level = r.y >= 0 && r.y < 240;
    // Seven combinations of side and height are accepted. To the right of the field and below it
    // at once is not among them, nor is a place level with the field in its middle.
    EXPECT_TRUE((right && (level || above)) || (left && (level || above || below)) || (middle && (below || above)))
        << r.x << "," << r.y;
    // Each side sets its own bit: right 1, left 2, middle 4. A total of 7 therefore means that the
    // 40 spawns used all three.
    sides |= 1 << (right ? 0 : left ? 1 : 2);
  }
  EXPECT_EQ(sides, 7);

  // A full pool keeps the stamp, so the next dispatcher frame tries again.
  for (EnemyRecord& r : sakanaPool) r.state = SAKANA_ALIVE;
  const uint32_t stamp = sakanaEdgeSpawnMs;
  nowMs += 20000;
  spawnSakanaFromEdge();
  EXPECT_EQ(sakanaEdgeSpawnMs, stamp);
  // The clock does not move between the refused spawn and this one. The kept stamp alone makes the
  // spawn succeed as soon as a record is free.
  sakanaPool[7].state = ENEMY_FREE;
  spawnSakanaFromEdge();
  EXPECT_EQ(sakanaPool[7].state, SAKANA_ALIVE);
  EXPECT_EQ(sakanaEdgeSpawnMs, nowMs);
}

TEST_F(SurfaceEnemies, AFieldWithoutWidthOrHeightSendsNoTimedSakana) {
  for (int32_t size : {0, 1}) {
    startCaseAfresh();
    mapWidth = size;
    mapHeight = 20;
    nowMs += 20000;
    const int before = shipCount;
    spawnSakanaFromEdge();
    // The size doubles as the expected number of spawns: 0 cells give none, while 1 cell is
    // already enough for one. The second half swaps width and height, hence 2 * size there.
    EXPECT_EQ(shipCount, before + size) << size;
    mapWidth = 20;
    mapHeight = size;
    nowMs += 20000;
    spawnSakanaFromEdge();
    EXPECT_EQ(shipCount, before + 2 * size) << size;
  }
}

TEST_F(SurfaceEnemies, ASakanaRaidsTheSeaBaseAndLaunchesAllItsLife) {
  missionStatus[3] = MISSION_CLEARED;  // area B reached: its HAYABUSA come
  kaizyouKichiShield = 1000;
  spawnSakana(420, 260);
  EnemyRecord& s = sakanaPool[0];
  s.heading = 0;  // away from the base
  const float speed = s.speed;
  int rams = 0;
  float shield = kaizyouKichiShield;
  const uint32_t born = nowMs;
  // The life of 360000 ms takes 22500 frames of 16 ms. It holds eight full periods of 43000 ms,
  // which gives the HAYABUSA count checked below.
  while (s.state == SAKANA_ALIVE) {
    surfaceFrame();
    // A drop in the shield is the sign of a ram. Its size depends on the SAKANA's speed: at 0.2 a
    // ram costs 30, at 0.25 it costs 37.5.
    if (kaizyouKichiShield < shield) {
      EXPECT_NEAR(shield - kaizyouKichiShield, speed * 150, 1e-3);
      SDL_Rect box = surfaceBox(s.x, s.y, 6, 12);
      EXPECT_TRUE(overlapsKaizyouKichi(&box));
      rams += 1;
      shield = kaizyouKichiShield;
    }
  }
  EXPECT_GE(nowMs - born, 360000u);
  EXPECT_LT(nowMs - born, 360016u);
  EXPECT_GE(rams, 1);
  EXPECT_EQ(kaizyouKichiUnderAttack, 1);
  // A HAYABUSA every 43 s of its life, missiles while it is on the field.
  EXPECT_EQ(live(hayabusaPool, HAYABUSA_POOL_SIZE), 8);
  int missiles = 0;
  for (const EnemyShotRecord& m : enemyMissilePool) missiles += m.state != SHOT_FREE ? 1 : 0;
  EXPECT_GE(missiles, 1);
  // The loop ends when the state is no longer SAKANA_ALIVE, but shipCount falls only when the
  // leaving record is freed, one frame later.
  surfaceFrame();
  EXPECT_EQ(shipCount, 0);
}

TEST_F(SurfaceEnemies, ASakanaOverTheBaseRamsEvery3000msWhileTheShieldHolds) {
  kaizyouKichiShield = 1000;
  spawnSakana(290, 205);
  EnemyRecord& s = sakanaPool[0];
  // With speed 0 a ram takes 0 * 150 = 0 from the shield, so the rams are recognised by a new
  // lastContactMs instead.
  s.speed = 0;  // parked over the base
  std::vector<uint32_t> rams;
  uint32_t last = s.lastContactMs;
  const uint32_t born = nowMs;
  while (nowMs - born < 10000) {
    surfaceFrame();
    if (s.lastContactMs != last) {
      EXPECT_EQ(framePhase4, 0);
      rams.push_back(s.lastContactMs - born);
      last = s.lastContactMs;
    }
  }
  // Gaps of 3000 to 3063 ms fit three rams into the 10 seconds, at the latest by 9189 ms. A fourth
  // would need at least 12000 ms.
  ASSERT_EQ(rams.size(), 3u);
  for (size_t i = 0; i < rams.size(); ++i) {
    EXPECT_GE(rams[i] - (i ? rams[i - 1] : 0), 3000u);
    // The gate opens after 3000 ms, but a ram also waits for framePhase4 to be 0. That adds at
    // most four frames of 16 ms, hence the bound of 3064.
    EXPECT_LT(rams[i] - (i ? rams[i - 1] : 0), 3064u);
  }
  kaizyouKichiShield = 0;
  surfaceFramesFor(10000);
  EXPECT_EQ(s.lastContactMs, last);
}

TEST_F(SurfaceEnemies, TheBasesCounterAttackSinksARammingSakanaForGood) {
  kaizyouKichiShipAttackLevel = 1;
  kaizyouKichiFighterAttackLevel = 10;  // a chance of 0: the counter-attack always comes
  spawnSakana(292, 205);
  EnemyRecord& s = sakanaPool[0];
  // The ram is already due. The counters are then stepped to framePhase4 3, so that the step
  // inside surfaceFrame brings the 0 on which rams happen.
  s.lastContactMs = nowMs - 3000;
  s.animCounter = 7;
  while (framePhase4 != 3) stepFrameCounters();
  surfaceFrame();
  EXPECT_EQ(s.state, ENEMY_FREE);
  EXPECT_EQ(shipCount, 0);
  EXPECT_EQ(s.animCounter, 7);                          // its frame ended there: not drawn
  EXPECT_GT(kaizyouKichiShield, 1000 - s.speed * 150);  // the base took its share back
  // Another frame checks that the freed record is not counted down a second time.
  surfaceFrame();
  EXPECT_EQ(shipCount, 0);
}

TEST_F(SurfaceEnemies, OffTheFieldASakanaOnlySteersLaunchesAndRams) {
  missionStatus[9] = MISSION_CLEARED;
  spawnSakana(620, 100);  // right of the field's box, though inside the large one
  EnemyRecord& s = sakanaPool[0];
  s.missileCounter = 830;
  // The HAYABUSA is made due at once, to show that this launch still runs off the field while the
  // animation, the missile counter and the bomb hits stand still.
  s.actionTimer = nowMs - 43000;
  burstBombOn(0, s.x, s.y);
  const float heading = s.heading;
  // Steering happens only on frames with frameParity 0, so two frames are needed to be sure of one
  // turn.
  surfaceFrame();
  surfaceFrame();
  EXPECT_EQ(s.animCounter, 0);
  EXPECT_EQ(s.missileCounter, 830u);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  EXPECT_EQ(s.hp, 35);
  EXPECT_EQ(live(hayabusaPool, HAYABUSA_POOL_SIZE), 1);
  EXPECT_NE(s.heading, heading);
}

TEST_F(SurfaceEnemies, ACourseOnTheTargetStillTurnsAndThenAlternates) {
  spawnSakana(100, 213);
  EnemyRecord& s = sakanaPool[0];
  s.heading = 0;  // exactly on the base, to the right: d is 180
  s.aimHeading = 180;
  std::vector<float> headings;
  for (int i = 0; i < 8; ++i) {
    surfaceFrame();
    // Only the frames that steer are recorded, which makes four headings out of eight frames. The
    // fixed step of 0.42186 degrees carries the course off the target, and the next turn brings it
    // back to 0.
    if (frameParity == 0) headings.push_back(s.heading);
  }
  ASSERT_EQ(headings.size(), 4u);
  EXPECT_FLOAT_EQ(headings[0], 0.42186f);
  EXPECT_FLOAT_EQ(headings[1], 0.0f);
  EXPECT_FLOAT_EQ(headings[2], 0.42186f);
}

TEST_F(SurfaceEnemies, AKurageHomesOnTheCoreAndIsSpentThereOnOneFrameInTwelve) {
  kaizyouKichiShield = 1000;
  spawnKurage(288, 60);
  EnemyRecord& k = kuragePool[0];
  const float speed = k.speed;
  int frames = 0;
  bool overlappedBefore = false;
  while (k.state == KURAGE_ALIVE && frames < 5000) {
    // The box is taken before the frame moves the KURAGE, so the overlap covers the place from
    // which the last frame started.
    SDL_Rect box = surfaceBox(k.x, k.y, 7, 10);
    overlappedBefore = overlappedBefore || overlapsKaizyouKichiCore(&box);
    surfaceFrame();
    ++frames;
  }
  ASSERT_EQ(k.state, ENEMY_FREE);
  EXPECT_TRUE(overlappedBefore);
  // None of the counters is negative, so a sum of 0 means that all three are 0. With cycles of 2,
  // 4 and 3 frames this comes once in twelve.
  EXPECT_EQ(frameParity + framePhase4 + framePhase3, 0);
  // The KURAGE spends itself in one hit: at speed 0.2 the shield loses 140. This is not a kill, so
  // neither the points nor destroyedCount move.
  EXPECT_NEAR(1000 - kaizyouKichiShield, speed * 700, 1e-2);
  EXPECT_EQ(kiraiCount, 0);
  EXPECT_EQ(kaizyouKichiUnderAttack, 1);
  EXPECT_EQ(seCalls(15, 1), 1);
  EXPECT_EQ(remainingPoints, 0);
  EXPECT_EQ(destroyedCount, 0);
}

TEST_F(SurfaceEnemies, AKurageGivesUpOnABaseWithoutShield) {
  kaizyouKichiShield = 0;
  spawnKurage(100, 60);
  surfaceFramesFor(4990);
  EXPECT_EQ(kuragePool[0].state, KURAGE_ALIVE);
  // The clock stands at 4992 ms after the first run. These two frames take it to 5008 and 5024,
  // past the 5000 ms at which the KURAGE gives up.
  surfaceFramesFor(32);
  EXPECT_EQ(kuragePool[0].state, ENEMY_FREE);
  EXPECT_EQ(kiraiCount, 0);
}

TEST_F(SurfaceEnemies, EachKindLivesItsTimeThenLeavesWithASparkOnTheField) {
  const struct Case {
    EnemyRecord* pool;
    void (*spawn)(float, float);
    uint32_t life;
    int32_t* counter;
  } cases[] = {{sakanaPool, spawnSakana, 360000, &shipCount},
               {mushiPool, spawnMushi, 300000, &tankCount},
               {kuragePool, spawnKurage, 360000, &kiraiCount}};
  for (const Case& c : cases) {
    startCaseAfresh();
    kaizyouKichiShield = 1000;
    c.spawn(100, 60);
    EnemyRecord& r = c.pool[0];
    // The frame's own 16 ms complete the life exactly: a MUSHI is 299984 ms old before it and
    // 300000 ms old in it.
    r.birthMs = nowMs - c.life + 16;
    r.actionTimer = r.lastHitMs = nowMs;  // no re-aim on the way
    surfaceFrame();
    EXPECT_EQ(r.state, ENEMY_LEAVING);
    // A leaving record still counts as present. The next frame frees it, lowers the counter and
    // shows the spark.
    EXPECT_EQ(*c.counter, 1);
    surfaceFrame();
    EXPECT_EQ(r.state, ENEMY_FREE);
    EXPECT_EQ(*c.counter, 0);
    EXPECT_EQ(effectPool[0].sparkActive, 1);
  }
}

TEST_F(SurfaceEnemies, KillsPayTheirEnergyAndPointsAndReleaseTheLock) {
  const struct Case {
    EnemyRecord* pool;
    void (*spawn)(float, float);
    float rewardLow;
    int32_t points;
    int32_t* counter;
  } cases[] = {{sakanaPool, spawnSakana, 103.06f, 11, &shipCount},
               {mushiPool, spawnMushi, 101.33f, 10, &tankCount},
               {kuragePool, spawnKurage, 163.18f, 11, &kiraiCount}};
  for (const Case& c : cases) {
    startCaseAfresh();
    c.spawn(200, 100);
    // Setting the hit points to 0 is enough for the next frame to treat it as a kill. Unlike the
    // end of a life, this frees the record in that same frame.
    c.pool[0].hp = 0;
    homingLock.locked = 1;
    const int32_t points = remainingPoints, destroyed = destroyedCount;
    surfaceFrame();
    EXPECT_EQ(c.pool[0].state, ENEMY_FREE);
    EXPECT_EQ(*c.counter, 0);
    EXPECT_EQ(remainingPoints, points - c.points);
    EXPECT_EQ(homingLock.locked, 0);
    EXPECT_EQ(seCalls(15, 1), 1);
    EXPECT_GE(energyPopupPool[0].amount, c.rewardLow);
    EXPECT_LE(energyPopupPool[0].amount, c.rewardLow + 72);
    EXPECT_EQ(destroyedCount, destroyed + 1);
  }
}

TEST_F(SurfaceEnemies, OnlyTheBombsOfTheOwnedTechnologyHitThem) {
  for (int homing = 0; homing <= 1; ++homing) {
    SCOPED_TRACE(homing);
    startCaseAfresh();
    techHomingBomb = homing;
    spawnMushi(250, 150);
    EnemyRecord& m = mushiPool[0];
    m.heading = 0;
    // Both kinds of bomb lie on the same MUSHI, ready to hit. Only the kind matching
    // techHomingBomb may be used up; the other must keep its state.
    bombs[0] = {m.x, m.y, BOMB_SLOT_BURST, 0};
    homingBombs.state[0] = HOMING_DIVE_WINDOW;
    homingBombs.x[0] = m.x;
    homingBombs.y[0] = m.y;
    surfaceFrame();
    EXPECT_LT(m.hp, 35);
    EXPECT_EQ(bombs[0].state, homing ? BOMB_SLOT_BURST : BOMB_SLOT_FREE);
    EXPECT_EQ(homingBombs.state[0], homing ? HOMING_FREE : HOMING_DIVE_WINDOW);
  }
}

TEST_F(SurfaceEnemies, AMushiHeadsForTheNearestRuinAndSaysSo) {
  placeShireitou(1, 20, 2);  // far
  placeKuukou(1, 5, 2);      // near: (120, 48)
  placeMinato(0, 4, 2);      // intact: never a target
  float heading = 7;
  testing::internal::CaptureStdout();
  aimMushiAtRuin(&heading, 120, 148);
  std::string said = testing::internal::GetCapturedStdout();
  // The bearing runs from the ruin at (120, 48) down to the MUSHI at (120, 148), which is 90
  // although the way to the ruin leads up.
  EXPECT_NEAR(heading, 90.0f, 1e-2);  // the ruin lies straight above
  EXPECT_EQ(said, "ENEMY TYPE=3\nENEMY NUM =0\nENEMY ROT2=90.003\n" + std::string(48, '-') + "\n");

  // Without ruins the bearing stays, and the trace says type 0.
  startCaseAfresh();
  heading = 123.5f;
  testing::internal::CaptureStdout();
  aimMushiAtRuin(&heading, 0, 0);
  said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(heading, 123.5f);
  EXPECT_EQ(said, "ENEMY TYPE=0\nENEMY NUM =0\nENEMY ROT2=123.500\n" + std::string(48, '-') + "\n");
}

TEST_F(SurfaceEnemies, AMushiWalksIntoARuinAndLaysItsEggs) {
  mapOrigin = {0, 0};
  placeKouzyou(1, 10, 5);  // the ruin's corner at (240, 120)
  spawnMushi(150, 200);
  EnemyRecord& m = mushiPool[0];
  int frames = 0;
  // The limit of 60000 frames is 960 seconds, well beyond a MUSHI's life of 300 seconds, so it
  // only stops a test that would otherwise hang.
  while (m.state == MUSHI_ALIVE && frames < 60000) {
    stepFrameCounters();
    nowMs += 16;
    updateSakanaMushiKurage();
    updateFacilities();
    ++frames;
  }
  EXPECT_EQ(kouzyouTable[0].hp, 1);
  facilityFrame(true);
  EXPECT_EQ(tankCount, 0);
  // On its way it laid one DANGO or HOSHI every 90 s.
  const uint32_t minutes = uint32_t(frames) * 16 / 90000;
  // Despite its name, minutes holds full periods of 90 s: 12000 frames are 192000 ms and give 2.
  // Both pools are added up because each laying may go to either.
  EXPECT_EQ(uint32_t(live(dangoPool, DANGO_POOL_SIZE) + live(hoshiPool, HOSHI_POOL_SIZE)), minutes);
}

TEST_F(SurfaceEnemies, AllMushiGoAtOnce) {
  for (int i = 0; i < 5; ++i) spawnMushi(float(i * 30), 100);
  // A MUSHI already leaving has to go too, or the count of five would not come down to 0.
  mushiPool[2].state = ENEMY_LEAVING;
  destroyAllMushi();
  EXPECT_EQ(live(mushiPool, MUSHI_POOL_SIZE), 0);
  EXPECT_EQ(tankCount, 0);
  // Removing them this way is not a kill: nothing is added to destroyedCount and no points are
  // taken off.
  EXPECT_EQ(destroyedCount, 0);
  EXPECT_EQ(remainingPoints, 0);
}
