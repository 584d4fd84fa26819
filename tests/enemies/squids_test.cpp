// The squids IKA and MIDORI IKA: the kill-count thresholds, the spawn, the drift, the arms'
// weapons, the shots part by part, the contact, the arms shot off and the body's death.
#include <string>
#include <vector>

#include "enemies/squids.h"
#include "support/enemy_fixture.h"
#include "trace/call_trace.h"

namespace {

class Squids : public TracedEnemyTest {
 protected:
  // A still squid at (x, y) with the kind's part hit points and every timer just stamped.
  static SquidRecord& liveSquid(SquidRecord* pool, float x, float y) {
    const bool midori = pool == midoriIkaPool;
    SquidRecord& r = pool[0];
    r = SquidRecord{midori ? "MIDORI IKA" : "IKA",
                    x,
                    y,
                    0,
                    ENEMY_ACTIVE,
                    {1, 1, 1, 1, 1},
                    {},
                    0,
                    0,
                    0,
                    nowMs,
                    {nowMs, nowMs},
                    0,
                    0};
    const int32_t hp[2][5] = {{16, 12, 12, 10, 10}, {32, 24, 24, 20, 20}};
    for (int p = 0; p < SQUID_PART_COUNT; ++p) r.partHp[p] = hp[midori][p];
    carrierCount = 1;
    return r;
  }
  static int squidsIn(const SquidRecord* pool) {
    int n = 0;
    for (int i = 0; i < SQUID_POOL_SIZE; ++i) n += pool[i].state == ENEMY_ACTIVE;
    return n;
  }
};

TEST_F(Squids, ASquidComesExactlyOnEachMultipleOfTheKillStep) {
  struct Threshold {
    int32_t type;
    int32_t step;
  } const thresholds[] = {{MISSION_TYPE_KUUSEN, 50}, {MISSION_TYPE_SENKAN, 100}};
  for (const Threshold& t : thresholds) {
    SCOPED_TRACE(t.type);
    startCaseAfresh();
    missionType = t.type;
    framePhase3 = 1;
    for (int32_t kills : {t.step - 1, t.step, t.step, 2 * t.step - 1, 2 * t.step}) {
      destroyedCount = kills;
      spawnIkaByKillCount();
    }
    EXPECT_EQ(squidsIn(ikaPool) + squidsIn(midoriIkaPool), 2);  // at one step and at two
    EXPECT_EQ(ikaThresholdIndex, 3);
    EXPECT_EQ(carrierCount, 2);
    // A multiple passed between two spawner frames is skipped; the next frame with framePhase3 0
    // finds the step the count stands in.
    destroyedCount = 3 * t.step + 1;
    spawnIkaByKillCount();
    EXPECT_EQ(ikaThresholdIndex, 3);
    framePhase3 = 0;
    spawnIkaByKillCount();
    EXPECT_EQ(ikaThresholdIndex, 4);
    EXPECT_EQ(squidsIn(ikaPool) + squidsIn(midoriIkaPool), 2);
  }
  // The jump from 49 to 51 in a KUUSEN mission: nothing for 50, the index resynchronised to 2.
  startCaseAfresh();
  missionType = MISSION_TYPE_KUUSEN;
  framePhase3 = 0;
  destroyedCount = 49;
  spawnIkaByKillCount();
  destroyedCount = 51;
  spawnIkaByKillCount();
  EXPECT_EQ(squidsIn(ikaPool) + squidsIn(midoriIkaPool), 0);
  EXPECT_EQ(ikaThresholdIndex, 2);
  // A mission type without a step calls up nothing, even at a count of 0.
  for (int32_t type : {0, 3, 4, 5, 9, 12}) {
    startCaseAfresh();
    missionType = type;
    destroyedCount = 0;
    ikaThresholdIndex = 0;
    spawnIkaByKillCount();
    destroyedCount = 100;
    ikaThresholdIndex = 1;
    spawnIkaByKillCount();
    EXPECT_EQ(squidsIn(ikaPool) + squidsIn(midoriIkaPool), 0) << type;
  }
  // The scheduler moves on when the squid finds no record.
  startCaseAfresh();
  missionType = MISSION_TYPE_SENKAN;
  missionPhase = MISSION_PHASE_COMPLETE;
  destroyedCount = 100;
  spawnIkaByKillCount();
  EXPECT_EQ(squidsIn(ikaPool) + squidsIn(midoriIkaPool), 0);
  EXPECT_EQ(ikaThresholdIndex, 2);
}

TEST_F(Squids, SpawnersPlaceTheSquidOutsideTheViewWithItsPartsWhole) {
  struct Kind {
    void (*spawn)();
    SquidRecord* pool;
    const char* name;
    int32_t hp[5];
  } const kinds[] = {{spawnIka, ikaPool, "IKA", {16, 12, 12, 10, 10}},
                     {spawnMidoriIka, midoriIkaPool, "MIDORI IKA", {32, 24, 24, 20, 20}}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    bool belowTheView = false;
    for (int round = 0; round < 60; ++round) {
      startCaseAfresh();
      k.pool[0].state = ENEMY_ACTIVE;
      k.pool[1].lastHitMs = k.pool[1].missileCounter = 77;
      k.spawn();
      const SquidRecord& r = k.pool[1];
      ASSERT_EQ(r.state, ENEMY_ACTIVE);
      EXPECT_EQ(carrierCount, 1);
      EXPECT_STREQ(r.name, k.name);
      for (int p = 0; p < SQUID_PART_COUNT; ++p) {
        EXPECT_EQ(r.partAlive[p], 1u);
        EXPECT_EQ(r.partHp[p], k.hp[p]);
      }
      EXPECT_EQ(r.lastHitMs, 0u);
      EXPECT_EQ(r.missileCounter, 0);
      EXPECT_EQ(r.hayabusaMs, nowMs);
      EXPECT_EQ(r.armReleaseMs[1], nowMs);
      const std::vector<float> speeds = {1.8f, 2.0f, 2.2f, 2.4f, 2.6f};
      EXPECT_NE(std::find(speeds.begin(), speeds.end(), r.speed), speeds.end());
      // Left of, right of, above or below the view.
      const bool outside = r.x <= -128 || r.x >= 600 || r.y <= -128 || r.y >= 375;
      EXPECT_TRUE(outside) << r.x << "," << r.y;
      belowTheView |= r.y == 423;
    }
    EXPECT_EQ(belowTheView, k.pool == ikaPool);  // sides 4 and 5 are the IKA's alone
    // Nothing outside play, nothing into a full pool.
    startCaseAfresh();
    missionPhase = MISSION_PHASE_ENDING_STAGE;
    k.spawn();
    EXPECT_EQ(squidsIn(k.pool), 0);
    startCaseAfresh();
    for (int i = 0; i < SQUID_POOL_SIZE; ++i) k.pool[i].state = ENEMY_ACTIVE;
    k.spawn();
    EXPECT_EQ(carrierCount, 0);
  }
}

TEST_F(Squids, ASquidDriftsUpAndLeftAndStandsStillInItsCountersOffTheView) {
  SquidRecord& r = liveSquid(ikaPool, 300, 150);
  r.speed = 2.0f;
  scrollDeltaDiv15 = {0.5f, 0.25f};
  updateSquids();
  EXPECT_FLOAT_EQ(r.x, 300 - 0.707f * 2 + 0.5f);
  EXPECT_FLOAT_EQ(r.y, 150 - 0.707f * 2 + 0.25f);
  EXPECT_EQ(r.animCounter, 1);
  EXPECT_EQ(r.missileCounter, 1);
  // Beyond the box it moves on but nothing else runs, not even the HAYABUSA's period.
  r.x = 700;
  r.hayabusaMs = nowMs - SQUID_HAYABUSA_MS;
  aimShotAt(0, 718, 168);
  clearTracedCalls();
  updateSquids();
  EXPECT_EQ(r.animCounter, 1);
  EXPECT_EQ(r.missileCounter, 1);
  EXPECT_TRUE(noTracedPlacement());
  EXPECT_EQ(r.partHp[0] + r.partHp[1] + r.partHp[2], 40);
  // Back in view the overdue HAYABUSA comes at once, active.
  r.x = 300;
  updateSquids();
  const std::vector<TracedCall> hayabusa = tracedCallsNamed("spawnHayabusa");
  ASSERT_EQ(hayabusa.size(), 1u);
  EXPECT_EQ(hayabusa[0].args[0], int(ENEMY_ACTIVE));
  EXPECT_EQ(r.hayabusaMs, nowMs);
}

TEST_F(Squids, EachArmFiresItsOwnWeaponOnItsOwnPeriod) {
  struct Kind {
    SquidRecord* pool;
    uint32_t hoshiMs;
  } const kinds[] = {{ikaPool, 24000}, {midoriIkaPool, 11000}};
  for (const Kind& k : kinds) {
    startCaseAfresh();
    SquidRecord& r = liveSquid(k.pool, 200, 100);
    r.missileCounter = 119;
    r.bulletCounter = 39;
    r.armReleaseMs[0] = nowMs - k.hoshiMs;
    r.armReleaseMs[1] = nowMs - k.hoshiMs + 1;
    clearTracedCalls();
    updateSquids();  // both counters reach their ends, arm 3's HOSHI is due
    EXPECT_TRUE(noTracedCall("spawnEnemyMissile"));
    EXPECT_TRUE(noTracedCall("spawnEnemyBullet"));
    std::vector<TracedCall> hoshi = tracedCallsNamed("spawnHoshiFromIka");
    ASSERT_EQ(hoshi.size(), 1u);
    EXPECT_EQ(hoshi[0].x, r.x + 6);
    EXPECT_EQ(hoshi[0].y, r.y + 36);
    clearTracedCalls();
    nowMs += 1;
    updateSquids();
    const std::vector<TracedCall> missiles = tracedCallsNamed("spawnEnemyMissile");
    ASSERT_EQ(missiles.size(), 2u);
    EXPECT_EQ(missiles[0].args[0], 0);
    EXPECT_EQ(missiles[0].x, r.x + 12);
    EXPECT_EQ(missiles[1].x, r.x + 36);
    EXPECT_EQ(missiles[1].y, r.y + 24);
    const std::vector<TracedCall> bullets = tracedCallsNamed("spawnEnemyBullet");
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0].args[0], 2);
    EXPECT_EQ(bullets[0].x, r.x + 24);
    EXPECT_EQ(bullets[0].y, r.y);
    EXPECT_EQ(bullets[1].x, r.x);
    EXPECT_EQ(bullets[1].y, r.y + 24);
    hoshi = tracedCallsNamed("spawnHoshiFromIka");
    ASSERT_EQ(hoshi.size(), 1u);  // arm 4's, a millisecond later
    EXPECT_EQ(hoshi[0].x, r.x + 36);
    EXPECT_EQ(hoshi[0].y, r.y + 6);
    EXPECT_EQ(r.missileCounter, 0);
    EXPECT_EQ(r.bulletCounter, 0);
    // A lost arm fires nothing.
    r.partAlive[1] = 0;
    r.missileCounter = 120;
    clearTracedCalls();
    updateSquids();
    EXPECT_TRUE(noTracedCall("spawnEnemyMissile"));
  }
}

struct ShotCase {
  const char* what;
  float dx, dy;  // the corner of the shot's 24 x 24 box, relative to the squid
  int part;      // the part that takes it, -1 none
};

TEST_F(Squids, AShotHurtsTheFirstLivingPartUnderItArmsBeforeTheBody) {
  // clang-format off
  const ShotCase cases[] = {
      {"arm 1 over the body", 28, 28, 1}, {"arm 2 alone", 62, 62, 2},      {"arm 3", 0, 60, 3},
      {"arm 4", 60, 0, 4},                {"the body alone", -10, -10, 0}, {"in the box, on no part", -20, -20, -1},
  };
  // clang-format on
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.what);
    startCaseAfresh();
    SquidRecord& r = liveSquid(ikaPool, 200, 100);
    aimShotAt(0, r.x + c.dx, r.y + c.dy);
    int32_t before[SQUID_PART_COUNT];
    std::memcpy(before, r.partHp, sizeof before);
    updateSquids();
    for (int p = 0; p < SQUID_PART_COUNT; ++p) EXPECT_EQ(r.partHp[p] < before[p], p == c.part) << p;
    EXPECT_EQ(r.lastHitMs, c.part >= 0 ? nowMs : 0u);
    EXPECT_EQ(shots[0].active, c.part >= 0 ? 0 : 1);
  }
  // Arm 1 shot at while the body is gone under it: the explosion is halfway to arm 1's point.
  startCaseAfresh();
  SquidRecord& r = liveSquid(ikaPool, 200, 100);
  aimShotAt(0, r.x + 28, r.y + 28);
  const float sx = shots[0].x, sy = shots[0].y;
  updateSquids();
  EXPECT_TRUE(mediumExplosionAt((r.x + 24 + sx) * 0.5f, (r.y + 24 + sy) * 0.5f));
  // Within 20 ms of that hit nothing is taken; every overlapping shot counts once the gate is open.
  const int32_t armHp = r.partHp[1];
  aimShotAt(1, r.x + 28, r.y + 28);
  nowMs += 19;
  updateSquids();
  EXPECT_EQ(r.partHp[1], armHp);
  EXPECT_EQ(shots[1].active, 1);
  nowMs += 1;
  aimShotAt(2, r.x + 62, r.y + 62);
  updateSquids();
  EXPECT_EQ(shots[1].active, 0);
  EXPECT_EQ(shots[2].active, 0);
  EXPECT_LT(r.partHp[2], 12);
}

TEST_F(Squids, TouchingAPartHurtsTheCraftAndThePartBehindAHalfSecondGate) {
  struct Touch {
    const char* what;
    float x, y;  // the squid's corner, so that one part lies over the craft's box at (296, 183)
    int part;
    float fraction;
    int add;
  } const touches[] = {
      {"arm 1", 296 - 30, 183 - 30, 1, 0.003f, 48},
      {"the body", 296 - 16, 183 - 16, 0, 0.005f, 73},
  };
  for (const Touch& t : touches) {
    SCOPED_TRACE(t.what);
    startCaseAfresh();
    SquidRecord& r = liveSquid(ikaPool, t.x, t.y);
    playerEnergy = 800;
    const int32_t hp = r.partHp[t.part];
    updateSquids();
    EXPECT_NEAR(playerEnergy, 800 - (800 * t.fraction + t.add), 0.01f);
    EXPECT_EQ(r.partHp[t.part], hp - 1);
    EXPECT_EQ(r.lastContactMs, nowMs);
    const float energy = playerEnergy;
    nowMs += 499;
    updateSquids();
    EXPECT_EQ(playerEnergy, energy);
    nowMs += 1;
    updateSquids();
    EXPECT_LT(playerEnergy, energy);
  }
  // A touch that takes the part's last hit point starts no gate.
  startCaseAfresh();
  SquidRecord& r = liveSquid(ikaPool, 296 - 30, 183 - 30);
  r.partHp[1] = 1;
  updateSquids();
  EXPECT_EQ(r.lastContactMs, 0u);
  EXPECT_EQ(r.partAlive[1], 0u);  // and the arm falls in the same frame
}

TEST_F(Squids, ArmsShotOffFallOneAFrameAndPayTheirEnergy) {
  SquidRecord& r = liveSquid(midoriIkaPool, 200, 100);
  r.partHp[2] = 0;
  r.partHp[3] = -1;
  clearTracedCalls();
  updateSquids();
  EXPECT_EQ(r.partAlive[2], 0u);
  EXPECT_EQ(r.partAlive[3], 1u);  // the second waits a frame, still drawn and firing
  EXPECT_TRUE(bigExplosionAt(r.x + 42, r.y + 42));
  EXPECT_TRUE(energyPopupAt(4.05f, r.x + 42, r.y + 42));
  const SoundCall* fell = lastSoundCall(SOUND_CALL_CHUNK);
  ASSERT_NE(fell, nullptr);
  EXPECT_EQ(fell->id, seId(SE_ENEMY_DESTROY_1));
  EXPECT_EQ(fell->channel, 2);
  updateSquids();
  EXPECT_EQ(r.partAlive[3], 0u);
  EXPECT_TRUE(energyPopupAt(4.76f, r.x + 6, r.y + 54));
  EXPECT_EQ(r.state, ENEMY_ACTIVE);
  // A lost arm takes no more shots: they go through to the body.
  aimShotAt(0, r.x + 62, r.y + 62);  // over arm 2's place and nothing else
  updateSquids();
  EXPECT_EQ(r.partHp[0], 32);
  EXPECT_EQ(shots[0].active, 1);
}

TEST_F(Squids, TheBodysDeathBurstsTheSquidReleasesFourMukadeAndPays) {
  struct Death {
    SquidRecord* pool;
    float energy;
    int32_t points;
  } const deaths[] = {{ikaPool, 5.53f, 17}, {midoriIkaPool, 15.15f, 24}};
  for (const Death& d : deaths) {
    startCaseAfresh();
    remainingPoints = 500;
    destroyedCount = 7;
    SquidRecord& r = liveSquid(d.pool, 200, 100);
    r.partAlive[4] = 0;  // shot off earlier
    r.partHp[0] = 0;     // the arms still standing fall with it, unpaid
    clearTracedCalls();
    updateSquids();
    EXPECT_EQ(r.state, ENEMY_FREE);
    for (uint32_t alive : r.partAlive) EXPECT_EQ(alive, 0u);
    EXPECT_TRUE(bigExplosionAt(r.x + 30, r.y + 30));
    EXPECT_TRUE(mediumExplosionAt(r.x + 54, r.y + 6));  // the arm lost before
    EXPECT_TRUE(bigExplosionAt(r.x - 6, r.y + 18));
    EXPECT_TRUE(bigExplosionAt(r.x + 18, r.y - 6));
    EXPECT_FALSE(energyPopupAt(2.13f, r.x + 30, r.y + 30));
    EXPECT_FALSE(energyPopupAt(4.43f, r.x + 30, r.y + 30));
    EXPECT_TRUE(energyPopupAt(d.energy, r.x + 30, r.y + 6));
    const std::vector<TracedCall> mukade = tracedCallsNamed("spawnMukade");
    ASSERT_EQ(mukade.size(), 4u);
    const PointF at[4] = {{-12, -12}, {24, 24}, {-12, 24}, {24, -12}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(mukade[i].x, r.x + at[i].x);
      EXPECT_EQ(mukade[i].y, r.y + at[i].y);
    }
    EXPECT_EQ(destroyedCount, 8);
    EXPECT_EQ(carrierCount, 0);
    EXPECT_EQ(remainingPoints, 500 - d.points);
    const SoundCall* burst = lastSoundCall(SOUND_CALL_CHUNK);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->id, seId(SE_ENEMY_DESTROY_2));
    EXPECT_EQ(burst->channel, 1);
  }
}

TEST_F(Squids, AMidoriIkaAlwaysLeavesAHakaseAndAnIkaOneTimeInThree) {
  struct Pickups {
    SquidRecord* pool;
    double leavesOne;  // share of deaths with at least one pickup
  } const kinds[] = {{ikaPool, 3.0 / 9.0}, {midoriIkaPool, 1.0}};
  for (const Pickups& k : kinds) {
    int withPickup = 0;
    const int deaths = 450;
    for (int i = 0; i < deaths; ++i) {
      startCaseAfresh();
      liveSquid(k.pool, 200, 100).partHp[0] = 0;
      clearTracedCalls();
      updateSquids();
      const size_t hakase = tracedCallsNamed("spawnHakase").size();
      const size_t utyuuzin = tracedCallsNamed("spawnUtyuuzin").size();
      if (k.pool == midoriIkaPool) {
        ASSERT_GE(hakase, 1u);
      }
      withPickup += hakase + utyuuzin > 0;
    }
    EXPECT_NEAR(double(withPickup) / deaths, k.leavesOne, 0.06);
  }
}

TEST_F(Squids, TheCastRollFiguresStepTheCounterOfRecordZero) {
  ikaPool[0].animCounter = 83;
  drawIkaFigure(1, 100, 100);
  EXPECT_EQ(ikaPool[0].animCounter, 0);
  midoriIkaPool[0].animCounter = 10;
  drawMidoriIkaFigure(0, 100, 100);
  EXPECT_EQ(midoriIkaPool[0].animCounter, 11);
}

}  // namespace
