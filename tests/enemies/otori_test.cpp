// The OTORI decoys: their spawners and the ambient swarm, the kill reward that can raise the
// craft's maximum, the collection on one frame in three, and their flicker.
#include <algorithm>
#include <functional>
#include <string>

#include "enemies/enemy_dispatcher.h"
#include "support/enemy_fixture.h"
#include "support/stand_in_sheets.h"

namespace {

class Otori : public EnemyTest {};

TEST_F(Otori, SpawnersPlaceTheirOtoriInTheirPool) {
  // One row for each spawner, so that all four go through the same checks. The edge spawners
  // choose their own position, which is why x and y are checked only for the other two.
  struct Case {
    const char* name;
    std::function<void()> spawn;
    EnemyRecord* pool;
    uint32_t state;
    const char* tag;
    float speed;
    bool fromEdge;
  } cases[] = {
      {"spawnOtoriA", [] { spawnOtoriA(40, 30); }, otoriPoolA, ENEMY_ENTERING, "OTORI", 1.125f, false},
      {"spawnOtoriB", [] { spawnOtoriB(40, 30); }, otoriPoolB, ENEMY_ENTERING, "OTORI", 1.5f, false},
      {"spawnOtoriAFromEdge", spawnOtoriAFromEdge, otoriPoolA, ENEMY_ACTIVE, "OTORI xx", 1.125f, true},
      {"spawnOtoriBFromEdge", spawnOtoriBFromEdge, otoriPoolB, ENEMY_ACTIVE, "OTORI xx", 1.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    // Slot 0 is taken and slot 1 is free but full of old values. The numbers differ from field to
    // field, so a field that the spawner leaves alone can be recognised afterwards.
    c.pool[0] = EnemyRecord{"OLD", 0, 0, 1, 2, 3, 4, ENEMY_ACTIVE, 5, 6, 7, 8, 9, 10, 11, 12};
    c.pool[1] = c.pool[0];
    c.pool[1].state = ENEMY_FREE;
    // Matches the one live record placed above, so the spawn must bring it to 2.
    dummyCount = 1;
    c.spawn();
    const EnemyRecord& r = c.pool[1];
    EXPECT_EQ(r.state, c.state);
    EXPECT_STREQ(r.name, c.tag);
    EXPECT_EQ(r.hp, 1);
    EXPECT_EQ(r.speed, c.speed);
    EXPECT_EQ(r.birthMs, nowMs);
    EXPECT_EQ(r.animCounter, 0);
    EXPECT_GE(r.mode, 0);
    EXPECT_LE(r.mode, 31);
    if (!c.fromEdge) {
      EXPECT_EQ(r.x, 40.0f);
      EXPECT_EQ(r.y, 30.0f);
    }
    EXPECT_EQ(r.lastHitMs, 8u);  // not theirs
    EXPECT_EQ(r.lastContactMs, 9u);
    EXPECT_EQ(dummyCount, 2);
    EXPECT_EQ(kiraiCount, 0);
  }
}

TEST_F(Otori, TheAmbientSwarmOffersOneToEachPoolEvery50msEvenWhenFull) {
  // Exactly 50 ms old, the smallest age at which the swarm is due.
  lastAmbientOtoriSpawnMs = nowMs - 50;
  spawnAmbientOtori();
  for (EnemyRecord* pool : {otoriPoolA, otoriPoolB}) {
    const EnemyRecord& r = pool[0];
    EXPECT_EQ(r.state, ENEMY_ENTERING);
    EXPECT_STREQ(r.name, "OTORI XX");
    // Pool B gets this speed too, unlike an OTORI from spawnOtoriB, which flies at 1.5.
    EXPECT_EQ(r.speed, 1.125f);
    EXPECT_EQ(r.birthMs, nowMs - 57000);
    EXPECT_GE(r.x, 50);
    EXPECT_LT(r.x, 550);
    EXPECT_GE(r.y, 25);
    EXPECT_LT(r.y, 350);
  }
  EXPECT_EQ(dummyCount, 2);
  EXPECT_EQ(lastAmbientOtoriSpawnMs, nowMs);

  // One millisecond short of the interval, so neither pool may gain a record.
  nowMs += 49;
  spawnAmbientOtori();
  EXPECT_EQ(otoriPoolA[1].state, ENEMY_FREE);
  // Pool A full: only B gets one, and the stamp moves on.
  for (EnemyRecord& r : otoriPoolA) r.state = ENEMY_ACTIVE;
  nowMs += 1;
  spawnAmbientOtori();
  EXPECT_EQ(otoriPoolB[1].state, ENEMY_ENTERING);
  EXPECT_EQ(dummyCount, 3);
  EXPECT_EQ(lastAmbientOtoriSpawnMs, nowMs);
  // Not while the mission is complete.
  missionPhase = MISSION_PHASE_COMPLETE;
  // Long overdue, so only the mission phase can stop the spawn. The stamp stays where the last
  // spawn left it.
  nowMs += 100;
  spawnAmbientOtori();
  EXPECT_EQ(otoriPoolB[2].state, ENEMY_FREE);
  EXPECT_EQ(lastAmbientOtoriSpawnMs, nowMs - 100);
}

// An ambient OTORI blinks in for 121 frames and leaves a second later.
TEST_F(Otori, AnAmbientOtoriMaterialisesOnEvenFramesAndLeavesAboutASecondLater) {
  SheetSwap sheets;
  sheets.put(&imgStartEneA, makeSolidSheet(144, 96, 200, 200, 200));
  const uint32_t spawnedMs = nowMs;
  spawnAmbientOtori();
  EnemyRecord& a = otoriPoolA[0];
  // Standing still keeps the sampled pixel inside the same sprite from frame to frame.
  a.speed = 0;
  int frames = 0;
  while (a.state == ENEMY_ENTERING) {
    frameParity = frames & 1;
    // Wiped before each update, so a pixel from the last drawn frame cannot pass for a new one.
    fillScreen(mapRgb(0, 0, 0));
    enemyFrames(updateOtoriA);
    EXPECT_EQ(rgbAt(int(a.x) + 3, int(a.y) + 3) != 0, frameParity == 0) << frames;
    ++frames;
  }
  EXPECT_EQ(frames, 121);
  // 60 s of life, 57 s of it already gone at its birth.
  while (a.state == ENEMY_ACTIVE) enemyFrames(updateOtoriA);
  // The two checks pin the end to the first 16 ms frame at or after 3000 ms. Blinking in takes 121
  // * 16 = 1936 ms of that, which leaves a little over a second of flight.
  EXPECT_GE(nowMs - spawnedMs, 3000u);
  EXPECT_LT(nowMs - 16 - spawnedMs, 3000u);
  // The loop above ends as soon as the OTORI is no longer active; its slot is checked as free
  // after one more update.
  enemyFrames(updateOtoriA);
  EXPECT_EQ(a.state, ENEMY_FREE);
  EXPECT_EQ(dummyCount, 1);  // pool B's
  EXPECT_TRUE(mediumExplosionAt(a.x, a.y));
}

TEST_F(Otori, AShotOtoriPaysAndRaisesTheMaximumOnlyAtFullEnergy) {
  // The reward is 0.37. From 999.0 it reaches only 999.37, below the maximum of 1000; from 999.7
  // it reaches 1000.07 and the maximum rises by 0.07.
  struct Case {
    float energy;
    bool raises;
  } cases[] = {{999.0f, false}, {999.7f, true}, {1000.0f, true}};
  for (const Case& c : cases) {
    for (void (*update)() : {updateOtoriA, updateOtoriB}) {
      SCOPED_TRACE(std::to_string(c.energy));
      startCaseAfresh();
      playerEnergy = c.energy;
      playerMaxEnergy = 1000;
      remainingPoints = 40;
      // Both pools get an OTORI whichever one is under test, so a count of 1 at the end shows that
      // the other was left alone.
      spawnOtoriAFromEdge();
      spawnOtoriBFromEdge();
      EnemyRecord& r = update == updateOtoriA ? otoriPoolA[0] : otoriPoolB[0];
      r.x = 100, r.y = 60, r.speed = 0;
      aimShotAt(2, 100, 60);
      update();
      EXPECT_EQ(r.state, ENEMY_FREE);
      // The reward is not cut off at the maximum: from 1000 the energy becomes 1000.37 while the
      // maximum is 1000.07.
      EXPECT_EQ(playerEnergy, c.energy + 0.37f);
      EXPECT_EQ(playerMaxEnergy, c.raises ? 1000.07f : 1000.0f);
      EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ENERGY_SOURCE)), c.raises ? 1 : 0);
      EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_DESTROY_1)), 0);
      EXPECT_TRUE(mediumExplosionAt(100, 60));
      EXPECT_EQ(destroyedCount, 1);
      EXPECT_EQ(dummyCount, 1);
      EXPECT_EQ(remainingPoints, 39);
    }
  }
}

TEST_F(Otori, TheCraftCollectsOtoriOnOneFrameInThreeWithoutAGate) {
  energyRates.equipment = 2.0f;
  playerEnergy = 500;
  for (int i = 0; i < 3; ++i) {
    spawnOtoriAFromEdge();
    // Makes the edge spawner due again at once; otherwise its interval would hold back the second
    // and third OTORI.
    lastOtoriAEdgeSpawnMs = 0;
    otoriPoolA[i].x = 288, otoriPoolA[i].y = 176, otoriPoolA[i].speed = 0;
  }
  // 2.0 * 1.5 + 1.03 = 4.03 for each OTORI. The sum is made in double and then narrowed, since the
  // energy is compared exactly.
  const float gain = float(double(2.0f * 1.5f) + 1.03);
  for (int32_t phase : {1, 2}) {
    framePhase3 = phase;
    updateOtoriA();
  }
  EXPECT_EQ(dummyCount, 3);
  // All three go in one update: unlike a ram by a fighter, collecting has no waiting time between
  // contacts.
  framePhase3 = 0;
  updateOtoriA();
  EXPECT_EQ(dummyCount, 0);
  // Added one at a time, so that the rounding matches three separate gains.
  EXPECT_EQ(playerEnergy, 500 + gain + gain + gain);
  EXPECT_TRUE(energyPopupAt(gain, 288, 176));
  EXPECT_TRUE(mediumExplosionAt(288, 176));
  EXPECT_EQ(destroyedCount, 0);
  EXPECT_EQ(remainingPoints, 1000);
}

// Shot and collected on the same frame: the kill counts, once.
TEST_F(Otori, AnOtoriShotOverTheCraftPaysOnlyTheKill) {
  // A frame on which the craft does collect, so the OTORI could be taken both ways.
  framePhase3 = 0;
  playerEnergy = 500;
  spawnOtoriBFromEdge();
  otoriPoolB[0].x = 288, otoriPoolB[0].y = 176, otoriPoolB[0].speed = 0;
  aimShotAt(0, 288, 176);
  updateOtoriB();
  EXPECT_EQ(playerEnergy, 500.37f);
  EXPECT_EQ(dummyCount, 0);
  EXPECT_EQ(destroyedCount, 1);
}

// In a ruin survey the dispatcher's timed step keeps the swarm blinking in and out, both pools
// far below their size.
TEST_F(Otori, ARuinSurveysSwarmStaysWellBelowThePoolSizes) {
  missionType = MISSION_TYPE_ISEKI_CHOUSA;
  int most = 0;
  int freed = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    // All three phases come from the one frame number, so they run together as they would in play,
    // and 1000 frames of 16 ms cover 16 seconds.
    framePhase4 = frame % 4;
    framePhase3 = frame % 3;
    frameParity = frame % 2;
    const int32_t before = dummyCount;
    nowMs += 16;
    dispatchEnemies();
    int live[2] = {};
    for (int i = 0; i < OTORI_POOL_SIZE; ++i) {
      live[0] += otoriPoolA[i].state != ENEMY_FREE;
      live[1] += otoriPoolB[i].state != ENEMY_FREE;
    }
    // Holds after every frame: the shared count equals the live records of both pools, so a spawn
    // or a death counted twice shows up at once.
    EXPECT_EQ(dummyCount, live[0] + live[1]);
    // Counts the frames on which the total fell, not the single OTORI that left.
    if (dummyCount < before) ++freed;
    most = std::max(most, std::max(live[0], live[1]));
  }
  EXPECT_GT(most, 20);
  // With spawns at least 50 ms apart and about 3000 ms of life, the ambient swarm holds some 60
  // OTORI in a pool at the most.
  EXPECT_LT(most, 64);
  EXPECT_GT(freed, 100);
}

}  // namespace

namespace {

// An active OTORI in view counts its own frames 0 to 22 and starts again: 23 frames a turn.
TEST_F(Otori, AnActiveOtorisOwnFrameCounterRunsToTwentyTwoAndWrapsToZero) {
  for (EnemyRecord* pool : {otoriPoolA, otoriPoolB}) {
    startCaseAfresh();
    pool == otoriPoolA ? spawnOtoriAFromEdge() : spawnOtoriBFromEdge();
    EnemyRecord& r = pool[0];
    // Stops here on failure, because the counter checks below mean nothing for a record that is
    // not active.
    ASSERT_EQ(r.state, ENEMY_ACTIVE);
    r.x = 100, r.y = 80, r.speed = 0;  // in view, away from the craft
    std::vector<int32_t> seen, want;
    // 50 frames cover two wraps, at 23 and at 46, so a counter that goes wrong only after its
    // first restart is caught too.
    for (int frame = 1; frame <= 50; ++frame) {
      enemyFrames(pool == otoriPoolA ? updateOtoriA : updateOtoriB);
      seen.push_back(r.animCounter);
      // Frame 22 expects 22 and frame 23 expects 0.
      want.push_back(frame % 23);
    }
    EXPECT_EQ(r.state, ENEMY_ACTIVE);
    EXPECT_EQ(seen, want) << (pool == otoriPoolA ? "A" : "B");
  }
}

}  // namespace
