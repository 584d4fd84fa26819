// DANGO and HOSHI: what their spawners write, the spawn gate and the edge timers, the
// materialising, the lives, the shot gates, the kills and the rams.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/enemy_fixture.h"

namespace {

// Filler for the fields a spawner may leave alone: if it is still there after the spawn, the field
// was not written.
enum : uint32_t { KEPT = 0xdeadbeef };

struct SpawnerCase {
  const char* name;
  std::function<void()> spawn;
  EnemyRecord* pool;
  uint32_t state;
  const char* tag;
  int32_t hp;
  std::vector<float> speeds;
  // How far birthMs is set back from the spawn. A life is 60000 ms from birthMs, so a DANGO xx,
  // born 20000 ms ago, has 40000 left.
  uint32_t lifeUsedMs;
  bool fromEdge;
  bool writesShotStamps;  // lastHitMs and lastContactMs
  // True for the squid's release alone, which works in every mission phase tried below.
  bool ignoresPhase;
};

const std::vector<SpawnerCase>& spawnerCases() {
  // clang-format off
  static const std::vector<SpawnerCase> cases = {
      {"spawnDango", [] { spawnDango(120.5f, 80.25f); }, dangoPool, ENEMY_ENTERING, "DANGO", 13, {1.35f, 1.8f, 2.1f},
       0, false, true, false},
      {"spawnDangoFromEdge", spawnDangoFromEdge, dangoPool, ENEMY_ACTIVE, "DANGO xx", 11, {1.35f, 1.8f, 2.1f}, 20000,
       true, true, false},
      {"spawnHoshi", [] { spawnHoshi(120.5f, 80.25f); }, hoshiPool, ENEMY_ENTERING, "HOSHI", 1,
       {0.25f, 0.375f, 0.5f}, 20000, false, false, false},
      {"spawnHoshiFromEdge", spawnHoshiFromEdge, hoshiPool, ENEMY_ACTIVE, "HOSHI xx", 1, {0.25f, 0.375f, 0.5f}, 0,
       true, false, false},
      {"spawnHoshiFromIka", [] { spawnHoshiFromIka(120.5f, 80.25f); }, hoshiPool, ENEMY_ACTIVE, "HOSHI IKA", 1,
       {0.25f, 0.375f, 0.5f}, 20000, false, false, true},
  };
  // clang-format on
  return cases;
}

// What an earlier mission left in a slot.
void staleRecord(EnemyRecord& r) {
  // The small numbers are all above 31 and match no expected hp or speed, so a mode, hp, speed or
  // frame counter that a spawner forgot to write fails its check.
  r = EnemyRecord{"OLD", -500, -500, 7.5f, 8.5f, 9.5f, 99, ENEMY_FREE, 55, 77, 40, KEPT, KEPT, KEPT, KEPT, KEPT};
}

// Rows lie above and below the screen with x from 0 to 599, columns to its left and right with y
// from 0 to 374. The coordinate along the edge must be whole, as it is the remainder of an integer
// draw.
bool onAnEdge(const EnemyRecord& r) {
  const bool row = (r.y == -96.0f || r.y == 471.0f) && r.x >= 0 && r.x < 600 && r.x == float(int(r.x));
  const bool column = (r.x == -72.0f || r.x == 672.0f) && r.y >= 0 && r.y < 375 && r.y == float(int(r.y));
  return row || column;
}

class SmallEnemies : public EnemyTest {};

// Slot 0 is taken and slots 1 and 2 are free, so the spawn must land in 1 and leave 2 free. The
// stale values go in after the reset, which would otherwise leave nothing to tell written fields
// from untouched ones.
TEST_F(SmallEnemies, SpawnersTakeTheFirstFreeSlotAndWriteOnlyTheirFields) {
  for (const SpawnerCase& c : spawnerCases()) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    for (int i = 0; i < 3; ++i) staleRecord(c.pool[i]);
    c.pool[0].state = ENEMY_ACTIVE;  // taken
    // Counts the mine in the taken slot, so that the spawn must add one to it and not set it to 1.
    kiraiCount = 1;
    c.spawn();
    const EnemyRecord& r = c.pool[1];
    EXPECT_EQ(r.state, c.state);
    EXPECT_STREQ(r.name, c.tag);
    EXPECT_EQ(r.hp, c.hp);
    EXPECT_GE(r.mode, 0);
    EXPECT_LE(r.mode, 31);
    EXPECT_NE(std::find(c.speeds.begin(), c.speeds.end(), r.speed), c.speeds.end()) << r.speed;
    EXPECT_EQ(r.birthMs, nowMs - c.lifeUsedMs);
    EXPECT_EQ(r.animCounter, 0);
    if (c.fromEdge) {
      EXPECT_TRUE(onAnEdge(r)) << r.x << "," << r.y;
    } else {
      EXPECT_EQ(r.x, 120.5f);
      EXPECT_EQ(r.y, 80.25f);
    }
    // The DANGO spawners clear both stamps, the HOSHI ones leave the slot's old values in them.
    EXPECT_EQ(r.lastHitMs, c.writesShotStamps ? 0u : uint32_t(KEPT));
    EXPECT_EQ(r.lastContactMs, c.writesShotStamps ? 0u : uint32_t(KEPT));
    // Never theirs.
    EXPECT_EQ(r.heading, 7.5f);
    EXPECT_EQ(r.aimHeading, 8.5f);
    EXPECT_EQ(r.aux, 9.5f);
    EXPECT_EQ(r.actionTimer, uint32_t(KEPT));
    EXPECT_EQ(r.missileCounter, uint32_t(KEPT));
    EXPECT_EQ(c.pool[2].state, ENEMY_FREE);
    EXPECT_EQ(kiraiCount, 2);
  }
}

// The edge, then the direction and the speed, from one generator in that order.
TEST_F(SmallEnemies, AnEdgeSpawnDrawsItsEdgeThenItsDirectionAndSpeed) {
  // Guards the choice of seeds: if 24 of them missed an edge, the loop would pass without having
  // tried it.
  bool edgeSeen[4] = {};
  for (unsigned seed = 1; seed <= 24; ++seed) {
    gameSrand(seed);
    float x = 0, y = 0;
    // The test makes the same draws as the spawner, in the same order and with the same divisors.
    // Edges 0 and 1 are the rows, 600 places wide, and 2 and 3 the columns, 375 high. One more or
    // one fewer draw in the spawner would shift all that follow it.
    const int edge = gameRand() & 3;
    const float along = float(gameRand() % (edge < 2 ? 600 : 375));
    const float fixed[4] = {-96.0f, 471.0f, -72.0f, 672.0f};
    if (edge < 2) x = along, y = fixed[edge];
    else x = fixed[edge], y = along;
    const int32_t mode = gameRand() & 31;
    const float speeds[3] = {1.35f, 1.8f, 2.1f};
    const float speed = speeds[gameRand() % 3];
    edgeSeen[edge] = true;

    startCaseAfresh();
    // Seeded again after the reset, so the spawner starts from the state the draws above started
    // from, whatever happened to the generator in between.
    gameSrand(seed);
    spawnDangoFromEdge();
    EXPECT_EQ(dangoPool[0].x, x) << seed;
    EXPECT_EQ(dangoPool[0].y, y) << seed;
    EXPECT_EQ(dangoPool[0].mode, mode) << seed;
    EXPECT_EQ(dangoPool[0].speed, speed) << seed;
  }
  for (bool seen : edgeSeen) EXPECT_TRUE(seen);
}

TEST_F(SmallEnemies, OnlyAPlayingMissionOrTheLastBossAreaSpawnsButASquidAlwaysReleases) {
  for (uint8_t phase : {MISSION_PHASE_PLAYING, MISSION_PHASE_COMPLETE, MISSION_PHASE_LAST_BOSS,
                        MISSION_PHASE_ENDING_STAGE, MISSION_PHASE_ENDING_TEXT, MISSION_PHASE_KOSAME}) {
    for (const SpawnerCase& c : spawnerCases()) {
      startCaseAfresh();
      missionPhase = phase;
      c.spawn();
      const bool allowed = c.ignoresPhase || phase == MISSION_PHASE_PLAYING || phase == MISSION_PHASE_LAST_BOSS;
      EXPECT_EQ(c.pool[0].state != ENEMY_FREE, allowed) << c.name << " phase " << int(phase);
      // A refused spawn must not be counted either, or the count would drift from the number of
      // mines in the pools.
      EXPECT_EQ(kiraiCount, allowed ? 1 : 0) << c.name << " phase " << int(phase);
    }
  }
}

// Each edge spawner waits its own interval from its last spawn; a full pool keeps the stamp.
TEST_F(SmallEnemies, EdgeSpawnersWaitTheirIntervalAndRetryWhileThePoolIsFull) {
  struct Case {
    const char* name;
    void (*spawn)();
    uint32_t* stamp;
    uint32_t interval;
    EnemyRecord* pool;
    int size;
  } cases[] = {
      {"DANGO", spawnDangoFromEdge, &lastDangoEdgeSpawnMs, 17000, dangoPool, DANGO_POOL_SIZE},
      {"HOSHI", spawnHoshiFromEdge, &lastHoshiEdgeSpawnMs, 21000, hoshiPool, HOSHI_POOL_SIZE},
      {"OTORI A", spawnOtoriAFromEdge, &lastOtoriAEdgeSpawnMs, 2400, otoriPoolA, OTORI_POOL_SIZE},
      {"OTORI B", spawnOtoriBFromEdge, &lastOtoriBEdgeSpawnMs, 2400, otoriPoolB, OTORI_POOL_SIZE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    *c.stamp = 500000;
    // The interval is inclusive. For DANGO, 516999 is one millisecond short and spawns nothing;
    // 517000 spawns and becomes the new stamp.
    nowMs = 500000 + c.interval - 1;
    c.spawn();
    EXPECT_EQ(c.pool[0].state, ENEMY_FREE);
    nowMs += 1;
    c.spawn();
    EXPECT_NE(c.pool[0].state, ENEMY_FREE);
    EXPECT_EQ(*c.stamp, nowMs);

    // Full: nothing, the stamp stays, the next try after a free slot succeeds at once.
    for (int i = 0; i < c.size; ++i) c.pool[i].state = ENEMY_ACTIVE;
    // Both counters are compared for all four kinds, so whichever one a spawner raises, a full
    // pool has to leave it alone.
    const int32_t kirai = kiraiCount, dummy = dummyCount;
    const uint32_t stamp = *c.stamp;
    nowMs += c.interval + 100;
    c.spawn();
    EXPECT_EQ(*c.stamp, stamp);
    EXPECT_EQ(kiraiCount, kirai);
    EXPECT_EQ(dummyCount, dummy);
    // Freeing the last slot shows that the search reaches the pool's end. Just 64 ms pass before
    // the next try, far less than any interval, so it succeeds because the refused call did not
    // move the stamp.
    c.pool[c.size - 1].state = ENEMY_FREE;
    nowMs += 64;
    c.spawn();
    EXPECT_NE(c.pool[c.size - 1].state, ENEMY_FREE);
    EXPECT_EQ(*c.stamp, nowMs);
  }
}

// A record held at one place: its direction is kept, its drift taken away.
EnemyRecord& still(EnemyRecord& r, float x, float y) {
  // Returns the pool's own record, so the caller's reference keeps following what the updates do
  // to it. Zero speed stops the mine's own movement; scroll deltas would still carry it.
  r.x = x;
  r.y = y;
  r.speed = 0;
  return r;
}

TEST_F(SmallEnemies, PlacedMinesMaterialiseFor121FramesUntouchable) {
  struct Case {
    const char* name;
    void (*place)(float, float);
    void (*update)();
    EnemyRecord* pool;
  } cases[] = {{"DANGO", spawnDango, updateDango, dangoPool}, {"HOSHI", spawnHoshi, updateHoshi, hoshiPool}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    c.place(0, 0);
    EnemyRecord& r = still(c.pool[0], 292, 179);  // right over the craft
    aimShotAt(0, 292, 179);
    const float energy = playerEnergy;
    // The state is checked before each update: still entering ahead of the 121st, active after it.
    // That last update must not touch the shot or the craft either.
    for (int frame = 0; frame < 121; ++frame) {
      EXPECT_EQ(r.state, ENEMY_ENTERING) << frame;
      enemyFrames(c.update);
    }
    EXPECT_EQ(r.state, ENEMY_ACTIVE);
    EXPECT_EQ(r.animCounter, 0);
    EXPECT_EQ(shots[0].active, 1);
    EXPECT_EQ(playerEnergy, energy);
    // Active now: the shot and the craft are met on the next frame.
    enemyFrames(c.update);
    // The two kinds go by different ways. HOSHI has 1 hp and falls to the shot; DANGO has 13 and
    // loses 2 to it, so it is the ram that removes it.
    EXPECT_EQ(r.state, ENEMY_FREE);
  }
}

TEST_F(SmallEnemies, EachMineLivesItsLifeAndLeavesWithAnExplosionOnlyOnScreen) {
  struct Case {
    const char* name;
    std::function<void()> spawn;
    void (*update)();
    EnemyRecord* pool;
    uint32_t lifeMs;  // from the spawn to its leaving
  } cases[] = {
      {"placed DANGO", [] { spawnDango(0, 0); }, updateDango, dangoPool, 60000},
      {"DANGO xx", spawnDangoFromEdge, updateDango, dangoPool, 40000},
      {"placed HOSHI", [] { spawnHoshi(0, 0); }, updateHoshi, hoshiPool, 40000},
      {"HOSHI xx", spawnHoshiFromEdge, updateHoshi, hoshiPool, 60000},
      {"HOSHI IKA", [] { spawnHoshiFromIka(0, 0); }, updateHoshi, hoshiPool, 40000},
  };
  for (const Case& c : cases) {
    for (bool onScreen : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (onScreen ? " on screen" : " off screen"));
      startCaseAfresh();
      const uint32_t spawnedMs = nowMs;
      c.spawn();
      EnemyRecord& r = still(c.pool[0], onScreen ? 100.0f : 700.0f, 50);
      while (r.state == ENEMY_ENTERING) enemyFrames(c.update);
      // The clock is set from the spawn, not from the end of the materialising, since the entering
      // frames count towards the life. At lifeMs - 1 the mine is still active, at lifeMs it turns
      // to leaving.
      nowMs = spawnedMs + c.lifeMs - 1;
      c.update();
      EXPECT_EQ(r.state, ENEMY_ACTIVE);
      nowMs = spawnedMs + c.lifeMs;
      c.update();
      EXPECT_EQ(r.state, ENEMY_LEAVING);
      // Leaving takes one more update: until then the mine still holds its slot and its count, and
      // no explosion has started.
      EXPECT_EQ(kiraiCount, 1);
      EXPECT_FALSE(anyEffectRunning());
      enemyFrames(c.update);
      EXPECT_EQ(r.state, ENEMY_FREE);
      EXPECT_EQ(kiraiCount, 0);
      EXPECT_EQ(mediumExplosionAt(r.x, r.y), onScreen);
      EXPECT_EQ(anyEffectRunning(), onScreen);
      // A mine that ran out of time is not a kill, so it leaves this count alone.
      EXPECT_EQ(destroyedCount, 0);
    }
  }
}

TEST_F(SmallEnemies, MinesDriftInTheirDirectionWithTheFlyingLayerAndWrapAroundTheWorld) {
  spawnDangoFromEdge();
  EnemyRecord& r = dangoPool[0];
  r.x = 2399.0f;
  r.y = 10.0f;
  r.mode = 25;  // entry 12: (1.0, -0.088)
  r.speed = 2.0f;
  scrollDeltaDiv15 = {0.5f, 0.25f};
  scrollDeltaDiv30 = {100, 100};  // another layer's: not theirs
  updateDango();
  // 2399 + (0.5 + 1.0 * 2.0) is 2401.5, past the world's edge at 2400. The mine is set to -2400
  // exactly; the 1.5 beyond the edge is not carried over.
  EXPECT_EQ(r.x, -2400.0f);
  // Scroll and drift are summed before they are added to the position. The comparison is exact,
  // and another grouping of the floats could round differently.
  EXPECT_EQ(r.y, 10.0f + (0.25f + -0.088f * 2.0f));
  updateDango();
  EXPECT_EQ(r.x, -2400.0f + (0.5f + 1.0f * 2.0f));
}

TEST_F(SmallEnemies, DangoTakesEveryShotOverItButOnly20msAfterItsLastMainShotHit) {
  spawnDangoFromEdge();
  EnemyRecord& r = still(dangoPool[0], 100, 100);
  aimShotAt(1, 110, 90);
  aimShotAt(3, 90, 110);
  aimShotAt(4, 200, 200);  // elsewhere
  nowMs += 100;
  updateDango();
  // Both shots count although the first hit already stamps lastHitMs with the present time: the
  // gate holds between frames, not between the shots of one frame.
  EXPECT_EQ(r.hp, 11 - 2 - 2);
  EXPECT_EQ(r.lastHitMs, nowMs);
  EXPECT_EQ(shots[1].active, 0);
  EXPECT_EQ(shots[3].active, 0);
  EXPECT_EQ(shots[4].active, 1);
  // The explosion stands halfway between mine and shot: (100, 100) and (110, 90) give (105, 95).
  EXPECT_TRUE(mediumExplosionAt(105, 95));
  EXPECT_TRUE(mediumExplosionAt(95, 105));
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_HIT_1)), 2);

  // Within 20 ms of that hit a shot passes through; at 20 ms it hits.
  aimShotAt(0, 100, 100);
  nowMs += 19;
  updateDango();
  EXPECT_EQ(r.hp, 7);
  EXPECT_EQ(shots[0].active, 1);
  nowMs += 1;
  updateDango();
  EXPECT_EQ(r.hp, 5);

  // Rear shots with OSHIRI SHOT fitted: every one over it, without moving the gate.
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 1;
  // At level 1 a rear shot takes 2, so the two of them bring 5 down to 1. At level 0, in the HOSHI
  // test below, it takes 1.
  oshiriShotLevel = 1;
  rearShots[0] = {100, 100, 1, 1, 0};
  rearShots[2] = {96, 104, 1, 1, 0};
  const uint32_t gate = r.lastHitMs;
  nowMs += 20;
  updateDango();
  EXPECT_EQ(r.hp, 1);
  EXPECT_EQ(r.lastHitMs, gate);
  EXPECT_EQ(rearShots[0].active, 0);
  EXPECT_EQ(rearShots[2].active, 0);
}

// Two main and two rear shots lie over the star, and one of each kind is used per frame, the lower
// index first. 9 loses 2 + 1 and becomes 6, the next frame 3. A hit that does not kill starts no
// effect here, unlike DANGO's.
TEST_F(SmallEnemies, HoshiTakesOneMainAndOneRearShotEveryFrame) {
  spawnHoshiFromEdge();
  EnemyRecord& r = still(hoshiPool[0], 100, 100);
  r.hp = 9;  // a hardier star shows how many shots it takes
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 1;
  oshiriShotLevel = 0;
  aimShotAt(2, 100, 100);
  aimShotAt(4, 104, 104);
  rearShots[1] = {100, 100, 1, 1, 0};
  rearShots[2] = {100, 100, 1, 1, 0};
  updateHoshi();
  EXPECT_EQ(r.hp, 9 - 2 - 1);
  EXPECT_EQ(shots[2].active, 0);
  EXPECT_EQ(shots[4].active, 1);
  EXPECT_EQ(rearShots[1].active, 0);
  EXPECT_EQ(rearShots[2].active, 1);
  EXPECT_FALSE(anyEffectRunning());
  // No time gate: the next frame takes the others.
  nowMs += 1;
  updateHoshi();
  EXPECT_EQ(r.hp, 6 - 2 - 1);
}

// What tells the two kinds apart in the kill and ram tests. A kill adds reward to the energy and
// takes points off remainingPoints; a ram costs the energy times fraction, plus add.
struct MineKindCase {
  const char* name;
  void (*spawn)();
  void (*update)();
  EnemyRecord* pool;
  float reward;
  int32_t points;
  float fraction;
  int add;
};
const MineKindCase mineKinds[] = {
    {"DANGO", spawnDangoFromEdge, updateDango, dangoPool, 3.6f, 3, 0.006f, 127},
    {"HOSHI", spawnHoshiFromEdge, updateHoshi, hoshiPool, 1.3f, 2, 0.05f, 100},
};

TEST_F(SmallEnemies, AKillPaysEnergyAndPointsWithABigExplosion) {
  for (const MineKindCase& k : mineKinds) {
    SCOPED_TRACE(k.name);
    startCaseAfresh();
    remainingPoints = 500;
    playerEnergy = 600;
    k.spawn();
    // Shot and ram are both due in the same update. The shot has to be settled first and the dead
    // mine must then skip the ram, or missionDamage would not stay 0 and the energy would not be
    // exactly 600 plus the reward.
    EnemyRecord& r = still(k.pool[0], 292, 179);  // over the craft as well
    r.hp = 1;
    aimShotAt(0, 292, 179);
    k.update();
    EXPECT_EQ(r.state, ENEMY_FREE);
    EXPECT_EQ(kiraiCount, 0);
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(remainingPoints, 500 - k.points);
    EXPECT_EQ(playerEnergy, 600 + k.reward);  // and no ram
    EXPECT_EQ(missionDamage, 0);
    EXPECT_TRUE(energyPopupAt(k.reward, 292, 179));
    EXPECT_TRUE(bigExplosionAt(292, 179));
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_DESTROY_1)), 1);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 2);
    // Gone: nothing more from it.
    k.update();
    // A freed slot must be passed over by the update, or the same kill would pay twice and the
    // count would go below zero.
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(kiraiCount, 0);
  }
}

TEST_F(SmallEnemies, ARamHurtsTheCraftByItsKindAndPaysNothing) {
  for (const MineKindCase& k : mineKinds) {
    for (uint32_t sinceContact : {499u, 500u}) {
      SCOPED_TRACE(std::string(k.name) + " " + std::to_string(sinceContact) + " ms after its last contact");
      startCaseAfresh();
      playerEnergy = 800;
      remainingPoints = 500;
      k.spawn();
      EnemyRecord& r = still(k.pool[0], 280, 170);
      // Set by hand because the HOSHI spawner does not write this stamp. The gate is inclusive: at
      // 499 ms the mine sits on the craft unharmed and harmless, at 500 ms it rams and is gone.
      r.lastContactMs = nowMs - sinceContact;
      k.update();
      const bool rams = sinceContact >= 500;
      EXPECT_EQ(r.state, rams ? ENEMY_FREE : ENEMY_ACTIVE);
      EXPECT_EQ(kiraiCount, rams ? 0 : 1);
      // Worked out in double and narrowed once at the end. At 800 energy DANGO costs 800 * 0.006 +
      // 127 = 131.8 and HOSHI 800 * 0.05 + 100 = 140.
      const float damage = rams ? float(double(800.0f) * double(k.fraction) + double(k.add)) : 0.0f;
      EXPECT_FLOAT_EQ(missionDamage, damage);
      EXPECT_EQ(destroyedCount, 0);
      EXPECT_EQ(remainingPoints, 500);
      if (rams) {
        EXPECT_EQ(r.lastContactMs, nowMs);
        EXPECT_TRUE(bigExplosionAt(280, 170));
        EXPECT_EQ(effectPool[0].playerHitActive, 1);
        EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_DAMAGE)), 1);
      }
    }
  }
}

TEST_F(SmallEnemies, OffScreenMinesAreNeitherDrawnNorHitNorTouched) {
  spawnDangoFromEdge();
  // 672 is also where the right edge spawns its mines, so a new one there starts outside the box
  // and has to drift in before it can be hit.
  EnemyRecord& r = still(dangoPool[0], 672, 100);  // the large box is strict
  aimShotAt(0, 672, 100);
  const float energy = playerEnergy;
  const int32_t frame = r.animCounter;
  updateDango();
  EXPECT_EQ(r.hp, 11);
  EXPECT_EQ(shots[0].active, 1);
  // The frame counter stands still off screen, which is how the test tells that the drawing was
  // skipped.
  EXPECT_EQ(r.animCounter, frame);
  EXPECT_EQ(playerEnergy, energy);
}

}  // namespace
