/*
 * Plays the last boss frame by frame through updateLasubosu, from its trigger through rise, fight
 * and fall, and calls some of its weapon launchers directly. Most fight tests bring the boss up
 * with riseToFight, place it with holdFormationAt, run one frame so that tileX and tileY follow,
 * then aim shots or count spawns. Results are read from the global boss record, the enemy pools,
 * the sound log and the call trace. Those globals are shared, so tables of cases call
 * startCaseAfresh between rows and leftovers are cleared before anything is counted.
 */
#include <cmath>
#include <cstring>
#include <set>

#include "bosses/lasubosu.h"
#include "bosses/lasubosu_sprites.h"
#include "bosses/lasubosu_weapons.h"
#include "enemies/enemy_shots.h"
#include "enemies/facilities.h"
#include "enemies/gohreath.h"
#include "field/weather.h"
#include "shell/motion.h"
#include "shell/sound_bank.h"
#include "support/enemy_fixture.h"
#include "support/seeded_draws.h"
#include "trace/call_trace.h"

class Lasubosu : public TracedEnemyTest {
 protected:
  // The base choice runs first, so that area E and the last boss phase are laid over it and not
  // overwritten by it.
  void chooseForTest() override {
    TracedEnemyTest::chooseForTest();
    areaLetter = 'E';
    missionPhase = MISSION_PHASE_LAST_BOSS;
  }
  // A frame also moves nowMs on by 16, so a test that adds 40 beforehand sees 56 ms pass by the
  // end of its next single frame.
  void bossFrame(int n = 1) { enemyFrames(updateLasubosu, n); }
  // From the start through the whole rise to the first fight frame's state.
  void riseToFight() {
    // The guard ends the loop if the fight is not reached within 4000 frames. A failed ASSERT here
    // leaves just this helper, and the calling test runs on.
    lasubosu.state = LASUBOSU_START;
    for (int guard = 0; guard < 4000 && lasubosu.state != LASUBOSU_FIGHT; ++guard) bossFrame();
    ASSERT_EQ(lasubosu.state, LASUBOSU_FIGHT);
  }
  // The formation brought onto the screen, holding still, every weapon timer far from due.
  void holdFormationAt(float x, float y) {
    // These lines set the origin, the course and the scroll, and nothing else. The formation still
    // drifts by stepOf(0) a frame, and the tiles' own tileX and tileY keep their old values until
    // the next bossFrame, so tests run one frame before reading them.
    lasubosu.x = x;
    lasubosu.y = y;
    lasubosu.direction = 0;
    scrollDeltaDiv15 = {0, 0};
  }
  // The bullets ('B', by pattern) and missiles ('M', by kind) asked for since the trace was cleared.
  struct ProjectileCall {
    char what;
    // Holds the call's first argument, which is the pattern for a 'B' and the kind for an 'M'.
    int pattern;
    float x;
    float y;
  };
  static std::vector<ProjectileCall> projectileCalls() {
    std::vector<ProjectileCall> calls;
    // Other traced placements are skipped and the order of the calls is kept, so tests may check a
    // bullet by its index within a volley.
    for (const TracedCall& c : tracedPlacements()) {
      if (c.name == "spawnEnemyBullet") calls.push_back({'B', c.args[0], c.x, c.y});
      else if (c.name == "spawnEnemyMissile") calls.push_back({'M', c.args[0], c.x, c.y});
    }
    return calls;
  }
  static int records(const EnemyRecord* pool, int size, const char* name) {
    // The name separates the boss's own spawns, such as "DANGO LB", from others in the same pool.
    // The state is tested as well, so a freed slot that still carries a name does not count, and
    // the null test must come before strcmp.
    int n = 0;
    for (int i = 0; i < size; ++i)
      n += pool[i].state != ENEMY_FREE && pool[i].name != nullptr && std::strcmp(pool[i].name, name) == 0;
    return n;
  }
  // The formation's drift of one frame along direction 0, measured on a scratch position.
  static PointF stepOf(int direction) {
    // Starting from 0, the position after one move is the displacement itself. Tests add it to a
    // tile's last place to find where the tile will be when the next frame checks for hits.
    float x = 0, y = 0;
    moveDir32Layer15(uint32_t(direction), &x, &y, 1.7f);
    return {x, y};
  }
};

TEST_F(Lasubosu, TriggerWaitsForTheMusicFadeThenStarts) {
  struct Case {
    uint8_t area;
    int32_t points;
    int32_t fade;
    int32_t state;
    int32_t type;
    bool starts;
  };
  // The boss starts in area E with the points at 0 or below, the fade at 2, 12 or 22, and no boss
  // seen yet. At 3000 points the mission type merely turns to MISSION_TYPE_SEA_OTORI, while 3001
  // leaves it alone.
  const Case cases[] = {
      {'E', 0, 2, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, true},
      {'E', -40, 12, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, true},
      {'E', 0, 22, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, true},
      {'E', 0, 0, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, false},
      {'E', 0, 1, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, false},
      {'D', 0, 2, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, false},
      {'E', 0, 2, LASUBOSU_DEAD, MISSION_TYPE_SEA_ONLY, false},
      {'E', 3000, 2, LASUBOSU_ABSENT, MISSION_TYPE_SEA_OTORI, false},
      {'E', 3001, 2, LASUBOSU_ABSENT, MISSION_TYPE_SEA_ONLY, false},
  };
  for (const Case& c : cases) {
    // A row that starts the boss changes the mission type and the weather, which would otherwise
    // carry over into the next row.
    startCaseAfresh();
    lasubosu.state = c.state;
    areaLetter = c.area;
    remainingPoints = c.points;
    musicFadeState = c.fade;
    missionType = MISSION_TYPE_SEA_ONLY;
    weatherCode = WEATHER_HARE;
    weatherName = "HARE";
    // An OTORI is put out beforehand so that a start can be seen to clear it: its slot must be
    // free again and dummyCount back at 0.
    spawnOtoriA(100, 100);
    triggerLasubosu();
    EXPECT_EQ(lasubosu.state == LASUBOSU_START, c.starts) << c.points << " fade " << c.fade;
    if (c.starts) {
      EXPECT_EQ(missionType, MISSION_TYPE_LAST_BOSS);
      EXPECT_EQ(weatherCode, WEATHER_KUMORI);
      EXPECT_STREQ(weatherName, "KUMORI");
      EXPECT_EQ(dummyCount, 0);
      EXPECT_EQ(otoriPoolA[0].state, ENEMY_FREE);
    } else {
      EXPECT_EQ(missionType, c.type);
      EXPECT_EQ(weatherCode, WEATHER_HARE);
    }
    destroyAllOtori();
  }
}

TEST_F(Lasubosu, WithTheQuotaSpentTheTriggerFadesTheMusicOutAndStartsTheFrameAfter) {
  remainingPoints = 0;
  musicFadeState = 0;
  musicVolumeNormal = musicVolume = 115;
  int frames = 0;
  // The assertion inside the loop also covers the frame on which the fade reaches 2, so the start
  // must wait for the next call. The bound of 2000 frames, 32 seconds, stops a fade that never
  // ends.
  while (musicFadeState != 2 && frames < 2000) {
    nowMs += 16;
    triggerLasubosu();
    ++frames;
    ASSERT_EQ(lasubosu.state, LASUBOSU_ABSENT);
  }
  EXPECT_EQ(musicFadeState, 2);
  // One volume step every 100 ms from 115, each on the first 16 ms frame past its time.
  EXPECT_GE(frames * 16, 11500);
  // A wait of 100 ms ends on the seventh frame, at 112 ms, so 115 steps take up to 12880 ms; three
  // more frames are allowed for the ends.
  EXPECT_LE(frames * 16, 115 * 112 + 48);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  nowMs += 16;
  triggerLasubosu();
  EXPECT_EQ(lasubosu.state, LASUBOSU_START);
}

TEST_F(Lasubosu, TheStartPlacesEveryTileBelowTheScreen) {
  lasubosu.state = LASUBOSU_START;
  // Tile 7 is spoilt first, so that the checks below prove the start restores life and hit points
  // and does not rely on what it finds.
  lasubosu.tileAlive[7] = 0;
  lasubosu.tileHp[7] = -3;
  bossFrame();
  EXPECT_EQ(lasubosu.state, LASUBOSU_RISE);
  EXPECT_STREQ(lasubosu.name, "LASUBOSU");
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    SCOPED_TRACE(t);
    EXPECT_GE(lasubosu.tileX[t], 0);
    EXPECT_LT(lasubosu.tileX[t], 552);
    EXPECT_EQ(lasubosu.tileX[t], std::floor(lasubosu.tileX[t]));
    EXPECT_GE(lasubosu.tileY[t], 575);
    EXPECT_LT(lasubosu.tileY[t], 671);
    EXPECT_EQ(lasubosu.tileAlive[t], 1u);
    // Turns the speed back into its step number: speeds run from 0.3 to 0.8 in steps of 0.05, so
    // 0.55 gives 5. The tolerance absorbs float rounding. The core is left out, having a fixed
    // speed and its own hit points.
    float k = (lasubosu.tileRiseSpeed[t] - 0.3f) / 0.05f;
    if (t != LASUBOSU_CORE_TILE) {
      EXPECT_NEAR(k, std::round(k), 1e-3);
      EXPECT_GE(k, -1e-3);
      EXPECT_LE(k, 10 + 1e-3);
      EXPECT_EQ(lasubosu.tileHp[t], 256);
    }
  }
  EXPECT_FLOAT_EQ(lasubosu.tileRiseSpeed[LASUBOSU_CORE_TILE], 0.5f);
  EXPECT_EQ(lasubosu.tileHp[LASUBOSU_CORE_TILE], 8192);
}

TEST_F(Lasubosu, TheRiseLaunchesOnceAsTheCorePassesRow163AndTheFightBeginsAboveTheScreen) {
  lasubosu.state = LASUBOSU_START;
  bossFrame();
  const float coreStart = lasubosu.tileY[LASUBOSU_CORE_TILE];
  float slowest = 0;
  // A tile is clear of the screen at row -96, so this is the frame count of the tile that takes
  // longest, and the fight may not begin before it.
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t)
    slowest = std::fmax(slowest, (lasubosu.tileY[t] + 96) / lasubosu.tileRiseSpeed[t]);
  int frame = 0, launchFrame = -1;
  // A shot over a rising tile does nothing.
  aimShotAt(0, lasubosu.tileX[3], lasubosu.tileY[3] - 2);
  while (lasubosu.state == LASUBOSU_RISE && frame < 4000) {
    int dangoBefore = records(dangoPool, DANGO_POOL_SIZE, "DANGO LB");
    // Read before the frame, because the update decides from the place the core had when the frame
    // began. The shared animation rests at 0 until the core is above -96, then steps by one and
    // wraps after 284.
    bool coreAbove = lasubosu.tileY[LASUBOSU_CORE_TILE] < -96;
    int32_t anim = lasubosu.animCounter;
    bossFrame();
    ++frame;
    EXPECT_EQ(lasubosu.animCounter, coreAbove ? (anim >= 284 ? 0 : anim + 1) : 0);
    if (records(dangoPool, DANGO_POOL_SIZE, "DANGO LB") != dangoBefore) {
      // A second change in the DANGO count would find launchFrame already set and fail here, which
      // is how the launch is held to a single frame.
      EXPECT_EQ(launchFrame, -1);
      launchFrame = frame;
      EXPECT_FLOAT_EQ(lasubosu.tileY[LASUBOSU_CORE_TILE], 163.0f);
    }
  }
  // The core climbs half a pixel a frame from a whole-numbered row, so it meets 163 exactly: from
  // 575 that takes 824 frames, from 670 it takes 1014.
  EXPECT_EQ(launchFrame, int(coreStart - 163) * 2);
  EXPECT_GE(launchFrame, 824);
  EXPECT_LE(launchFrame, 1014);
  EXPECT_EQ(records(dangoPool, DANGO_POOL_SIZE, "DANGO LB"), 36);
  EXPECT_EQ(records(hoshiPool, HOSHI_POOL_SIZE, "HOSHI LB"), 36);
  EXPECT_EQ(kiraiCount, 72);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, 9), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->loops, -1);
  EXPECT_EQ(lasubosu.tileHp[3], 256);
  EXPECT_NEAR(frame, std::ceil(slowest), 2);
  ASSERT_EQ(lasubosu.state, LASUBOSU_FIGHT);
  EXPECT_FLOAT_EQ(lasubosu.x, 84);
  // The lowest tiles sit 384 below the origin, so at -480 they stand at row -96, still out of
  // sight.
  EXPECT_FLOAT_EQ(lasubosu.y, -480);
  EXPECT_GE(lasubosu.direction, 0);
  EXPECT_LE(lasubosu.direction, 31);
  EXPECT_EQ(lasubosu.missileFireCounter, 0);
  EXPECT_EQ(lasubosu.otoriLaunchMs, 0u);
}

// The course index advances by one, 31 wrapping to 0, on the frame the counter, stepping 2 a
// frame, is found at 270 or more; the counter then restarts from a roll of 16, so the turns come
// 129 to 136 frames apart. A turn changes the course from the next frame's move on.
TEST_F(Lasubosu, TheCourseTurnsOneIndexWhenTheCounterSteppingByTwoReaches270ThenRestartsAtARollOf16) {
  riseToFight();
  // The rise leaves the counter at its 61 tiles: 105 steps to 271, then the turn.
  ASSERT_EQ(lasubosu.turnCounter, 61);
  holdFormationAt(1300, 0);  // far off the screen, where no tile is drawn or hit
  int firstTurn = 0;
  for (int f = 1; f <= 200 && firstTurn == 0; ++f) {
    const int32_t counter = lasubosu.turnCounter;
    bossFrame();
    if (lasubosu.direction != 0) firstTurn = f;
    else EXPECT_EQ(lasubosu.turnCounter, counter + 2) << "frame " << f << ": the counter steps by 2";
  }
  EXPECT_EQ(firstTurn, 106) << "the first turn comes once the counter has grown from 61 past 270";
  EXPECT_EQ(lasubosu.direction, 1);
  struct Case {
    int32_t direction;
    int roll;
    int32_t wantDirection;
    // The gap follows from the roll: 15 grows by 2 over 128 frames to 271 and turns on the 129th,
    // while 0 needs 135 frames to reach 270 and turns on the 136th.
    int wantGap;
  } cases[] = {{31, 0, 0, 136}, {7, 15, 8, 129}, {16, 6, 17, 133}, {20, 7, 21, 133}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " roll " << c.roll);
    startCaseAfresh();
    riseToFight();
    holdFormationAt(1300, 0);
    lasubosu.direction = c.direction;
    lasubosu.turnCounter = 270;
    // The seed is set after the rise, whose own draws would otherwise use up the wanted roll, and
    // right before the frame that turns.
    ASSERT_TRUE(seedDraws({{16, c.roll}}));
    bossFrame();
    EXPECT_EQ(lasubosu.direction, c.wantDirection) << "a turn advances the course by one index";
    EXPECT_EQ(lasubosu.turnCounter, c.roll) << "the counter restarts from the roll";
    const PointF from = {lasubosu.x, lasubosu.y};
    const PointF step = stepOf(c.wantDirection);
    bossFrame();
    EXPECT_NEAR(lasubosu.x - from.x, step.x, 0.001f) << "the next frame moves along the new course";
    EXPECT_NEAR(lasubosu.y - from.y, step.y, 0.001f);
    // Starts at 1 because the frame that checked the new course has already run since the turn.
    int gap = 1;
    while (lasubosu.direction == c.wantDirection && gap < 300) {
      bossFrame();
      ++gap;
    }
    EXPECT_EQ(gap, c.wantGap) << "frames from this turn to the next";
  }
}

TEST_F(Lasubosu, MainShotsTakeFromTheTileAndOneFromTheCore) {
  struct Case {
    int tile;
    int tedare;
    int tileLoss;
    int coreLoss;
  };
  // A hit takes 2 from the tile, or 4 with techTedareShot set, and 1 more from the core. When the
  // core itself is hit it loses the 2 or 4 alone, without the extra 1, so both columns agree.
  const Case cases[] = {
      {5, 0, 2, 1}, {5, 1, 4, 1}, {LASUBOSU_CORE_TILE, 0, 2, 2}, {LASUBOSU_CORE_TILE, 1, 4, 4}, {44, 0, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    startCaseAfresh();
    riseToFight();
    holdFormationAt(100, 0);
    bossFrame();  // the tiles' places drawn
    PointF step = stepOf(0);
    techTedareShot = c.tedare;
    int32_t tileHp = lasubosu.tileHp[c.tile], coreHp = lasubosu.tileHp[LASUBOSU_CORE_TILE];
    // The formation moves before hits are checked, so the aim includes one step of drift; 12 more
    // pixels put the shot inside the tile's edge.
    aimShotAt(0, lasubosu.tileX[c.tile] + step.x + 12, lasubosu.tileY[c.tile] + step.y + 12);
    // Moves the clock well past the 20 ms that must lie between two hits.
    nowMs += 40;
    bossFrame();
    EXPECT_EQ(tileHp - lasubosu.tileHp[c.tile], c.tileLoss);
    EXPECT_EQ(coreHp - lasubosu.tileHp[LASUBOSU_CORE_TILE], c.coreLoss);
    EXPECT_EQ(shots[0].active, 0);
    EXPECT_EQ(lasubosu.hitMs, nowMs);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->id, seId(SE_HIT_1));
  }
  techTedareShot = 0;
}

TEST_F(Lasubosu, OneTileAFrameTakesShotsAndTheGateHoldsTwentyMilliseconds) {
  riseToFight();
  holdFormationAt(100, 0);
  bossFrame();
  PointF step = stepOf(0);
  // With the shot surviving its hit, tile 4 is spared by the limit of one tile a frame and not
  // because the shot was used up.
  unmoIwa.state = UNMO_TOUCHED;  // KANTSUU BULLET: the shot flies on
  // Tiles 4 (B part 0) and 0 (A part 0) stand side by side; one shot over both edges.
  float x = lasubosu.tileX[4] + step.x - 12, y = lasubosu.tileY[4] + step.y + 12;
  aimShotAt(0, x, y);
  nowMs += 40;
  bossFrame();
  EXPECT_EQ(lasubosu.tileHp[0], 254);  // tile 0 comes first in order
  EXPECT_EQ(lasubosu.tileHp[4], 256);
  EXPECT_EQ(shots[0].active, 1);
  // The shot is set again one drift step further on, so that it still overlaps the tile and the 16
  // ms since the last hit are the sole reason for no damage.
  aimShotAt(0, x + step.x, y + step.y);
  bossFrame();  // 16 ms later: gated
  EXPECT_EQ(lasubosu.tileHp[0], 254);
  aimShotAt(0, x + 2 * step.x, y + 2 * step.y);
  bossFrame();  // 32 ms: open again
  EXPECT_EQ(lasubosu.tileHp[0], 252);
  unmoIwa.state = UNMO_ABSENT;
}

TEST_F(Lasubosu, RearShotsHitOnlyWithTheOshiriShotFittedAndSpareTheCore) {
  // Without the part fitted the shot passes over the tile and stays active. With it, the tile
  // loses 2 and the core nothing, unlike a main shot, which also takes 1 from the core.
  for (int fitted : {0, 1}) {
    startCaseAfresh();
    riseToFight();
    holdFormationAt(100, 0);
    bossFrame();
    PointF step = stepOf(0);
    equipmentSlots[SLOT_OSHIRI_SHOT].fitted = uint8_t(fitted);
    oshiriShotLevel = 1;
    int32_t before = lasubosu.tileHp[20], core = lasubosu.tileHp[LASUBOSU_CORE_TILE];
    rearShots[0] = {lasubosu.tileX[20] + step.x + 10, lasubosu.tileY[20] + step.y + 10, 1, 1, 0};
    nowMs += 40;
    bossFrame();
    EXPECT_EQ(before - lasubosu.tileHp[20], fitted ? 2 : 0);
    EXPECT_EQ(lasubosu.tileHp[LASUBOSU_CORE_TILE], core);
    EXPECT_EQ(rearShots[0].active, fitted ? 0 : 1);
  }
}

TEST_F(Lasubosu, ATileFallsInExplosionsShowsItsRuinAndSmokesEverySecond) {
  riseToFight();
  holdFormationAt(100, 0);
  bossFrame();
  PointF step = stepOf(0);
  // With 2 hit points left, one plain shot brings the tile to exactly 0 and fells it.
  lasubosu.tileHp[13] = 2;
  aimShotAt(0, lasubosu.tileX[13] + step.x + 12, lasubosu.tileY[13] + step.y + 12);
  nowMs += 40;
  // Effects and sounds of earlier frames are cleared, so that what is counted below comes from the
  // frame of the fall.
  putBackAsAtStart(effectPool);
  headlessClearSoundLog();
  bossFrame();
  EXPECT_EQ(lasubosu.tileAlive[13], 0u);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_DESTROY_2)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 1);
  int explosions = 0;
  for (const EffectSlot& e : effectPool) {
    explosions += e.explosionMediumActive;
    if (!e.explosionBigActiveA) continue;
    ++explosions;
    EXPECT_GE(e.explosionBigPos.x, lasubosu.tileX[13]);
    EXPECT_LT(e.explosionBigPos.x, lasubosu.tileX[13] + 48);
  }
  EXPECT_EQ(explosions, 5 + 1);  // five big ones for the fall, one smoke puff at once (its stamp was 0)
  // A fallen tile takes nothing more and smokes once a second.
  aimShotAt(0, lasubosu.tileX[13] + step.x + 12, lasubosu.tileY[13] + step.y + 12);
  nowMs += 40;
  bossFrame();
  EXPECT_EQ(shots[0].active, 1);
  uint32_t smoked = lasubosu.tileSmokeMs[13];
  shots[0].active = 0;
  int frames = 0;
  while (lasubosu.tileSmokeMs[13] == smoked && frames < 100) bossFrame(), ++frames;
  EXPECT_GE(nowMs - smoked, 1000u);
  // Frames are 16 ms apart, so the first one at or past 1000 ms comes less than 16 ms late.
  EXPECT_LT(nowMs - smoked, 1016u);
}

TEST_F(Lasubosu, TouchingATileHurtsTheCraftEveryHalfSecond) {
  riseToFight();
  // Tile 60 (the core) over the craft's box at (296, 183).
  holdFormationAt(296 - 192 - 20, 183 - 192 - 20);
  bossFrame();
  float energy = playerEnergy;
  int32_t coreHp = lasubosu.tileHp[LASUBOSU_CORE_TILE];
  // The frame before may already have counted as a touch, so 600 ms are let pass to open the
  // half-second gate again.
  nowMs += 600;
  bossFrame();
  EXPECT_LT(playerEnergy, energy);
  // A touch costs 0.3 percent of the present energy plus 73, and the core pays 1 hit point for it.
  EXPECT_NEAR(energy - playerEnergy, energy * 0.003f + 73, 0.01);
  EXPECT_EQ(coreHp - lasubosu.tileHp[LASUBOSU_CORE_TILE], 1);
  EXPECT_EQ(lasubosu.contactMs, nowMs);
  energy = playerEnergy;
  bossFrame(20);  // 320 ms: gated
  EXPECT_EQ(playerEnergy, energy);
  // 20 and 12 frames make 512 ms since the last touch, just past the gate of 500.
  bossFrame(12);
  EXPECT_LT(playerEnergy, energy);
}

TEST_F(Lasubosu, TheCoresFallEndsTheBossInOneFrameAndRequestsTheHonkyochi) {
  riseToFight();
  holdFormationAt(100, 0);
  bossFrame();
  PointF step = stepOf(0);
  lasubosu.tileHp[LASUBOSU_CORE_TILE] = 2;
  aimShotAt(0, lasubosu.tileX[60] + step.x + 12, lasubosu.tileY[60] + step.y + 12);
  nowMs += 40;
  bossFrame();
  EXPECT_EQ(lasubosu.tileHp[LASUBOSU_CORE_TILE], 0);
  // The hit leaves the state alone. The next frame finds the core at 0 and goes to LASUBOSU_DYING,
  // and the one after that sets off the explosions, requests the HONKYOCHI and ends at
  // LASUBOSU_DEAD.
  EXPECT_EQ(lasubosu.state, LASUBOSU_FIGHT);
  headlessClearSoundLog();
  bossFrame();
  EXPECT_EQ(lasubosu.state, LASUBOSU_DYING);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_HIT_2)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 5);
  EXPECT_EQ(honkyochi.state, HONKYOCHI_NONE);
  putBackAsAtStart(effectPool);
  bossFrame();
  EXPECT_EQ(lasubosu.state, LASUBOSU_DEAD);
  EXPECT_EQ(honkyochi.state, HONKYOCHI_REQUESTED);
  EXPECT_TRUE(mediumExplosionAt(lasubosu.tileX[0] + 24, lasubosu.tileY[0] + 24));
  // Moved on by hand, so that a second request from the dead boss would show as a change within
  // the next 100 frames.
  honkyochi.state = HONKYOCHI_STANDING;
  bossFrame(100);
  EXPECT_EQ(lasubosu.state, LASUBOSU_DEAD);
  EXPECT_EQ(honkyochi.state, HONKYOCHI_STANDING);
}

TEST_F(Lasubosu, EachWeaponFirstActsOneFrameAfterItsLimitFromItsOwnTiles) {
  riseToFight();
  holdFormationAt(84, -40);
  clearTracedCalls();
  // The rise has already launched 36 DANGO LB and 36 HOSHI LB, which would otherwise be counted on
  // frame 1.
  putBackAsAtStart(dangoPool, hoshiPool);
  struct Seen {
    const char* what;
    int limit;
    int first;
    int count;
  };
  Seen seen[] = {{"OTORI", 0, -1, 0},       {"bullets", 90, -1, 0},      {"missiles", 450, -1, 0},
                 {"ZAKO LB", 630, -1, 0},   {"HAYABUSA LB", 810, -1, 0}, {"MANZI LB", 990, -1, 0},
                 {"DANGO LB", 1170, -1, 0}, {"HOSHI LB", 1350, -1, 0},   {"SYURIKEN LB", 1530, -1, 0}};
  auto note = [&](Seen& s, int frame, int n) {
    // Just the first frame with a count above 0 is kept, so records that stay in a pool afterwards
    // do not alter the result.
    if (s.first < 0 && n > 0) s.first = frame, s.count = n;
  };
  for (int frame = 1; frame <= 1531; ++frame) {
    // Emptied on every pass, so the calls read below belong to this frame alone and callsBefore
    // can stay 0.
    clearTracedCalls();
    const size_t callsBefore = 0;
    // The weapons fire from the places the tiles were last drawn at.
    const float tile16X = lasubosu.tileX[16], coreY = lasubosu.tileY[60];
    bossFrame();
    const std::vector<ProjectileCall> calls = projectileCalls();
    int bullets = 0, missiles = 0;
    for (const ProjectileCall& c : calls) (c.what == 'B' ? bullets : missiles) += 1;
    note(seen[0], frame, records(otoriPoolA, OTORI_POOL_SIZE, "OTORI BA"));
    note(seen[1], frame, bullets);
    note(seen[2], frame, missiles);
    note(seen[3], frame, records(zakoPool, ZAKO_POOL_SIZE, "ZAKO LB"));
    note(seen[4], frame, records(hayabusaPool, HAYABUSA_POOL_SIZE, "HAYABUSA LB"));
    note(seen[5], frame, records(manziPool, MANZI_POOL_SIZE, "MANZI LB"));
    note(seen[6], frame, records(dangoPool, DANGO_POOL_SIZE, "DANGO LB"));
    note(seen[7], frame, records(hoshiPool, HOSHI_POOL_SIZE, "HOSHI LB"));
    int syuriken = 0;
    for (const EnemyShotRecord& r : shurikenPool) syuriken += r.state != SHOT_FREE;
    note(seen[8], frame, syuriken);
    if (frame == 91) {
      // E, G, I one bullet each tile, F and H pairs, then the core's two patterns.
      ASSERT_EQ(bullets, 22);
      EXPECT_EQ(calls[callsBefore].pattern, 0);
      EXPECT_FLOAT_EQ(calls[callsBefore].x, tile16X + 12);
      EXPECT_EQ(calls[callsBefore + 4].pattern, 2);
      EXPECT_EQ(calls[callsBefore + 20].pattern, 1);
      EXPECT_EQ(calls[callsBefore + 21].pattern, 2);
      EXPECT_FLOAT_EQ(calls[callsBefore + 21].y, coreY + 12);
    }
  }
  // The 36 DANGO and 36 HOSHI are four batches of nine each. Three shuriken batches give 27, and
  // the fourth adds 5 before the pool is full at 32. The 22 bullets are 20 from the tiles and 2
  // from the core.
  const int expectedCounts[] = {1, 22, 12, 8, 4, 4, 36, 36, 32};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(seen[i].first, seen[i].limit + 1) << seen[i].what;
    EXPECT_EQ(seen[i].count, expectedCounts[i]) << seen[i].what;
  }
  // The shuriken pool ran out five records into the fourth batch.
  EXPECT_EQ(syurikenLbBatchCount, 5);
}

TEST_F(Lasubosu, AGroupShotAwayFallsSilentButTheCoreKeepsFiring) {
  riseToFight();
  holdFormationAt(84, -40);
  for (int t = 0; t < LASUBOSU_CORE_TILE; ++t) lasubosu.tileAlive[t] = 0;
  // The core's flag is cleared too, yet it fires on: its hit points are unspent, and those decide
  // its end.
  lasubosu.tileAlive[LASUBOSU_CORE_TILE] = 0;
  putBackAsAtStart(dangoPool, hoshiPool);
  clearTracedCalls();
  bossFrame(1531);
  int bullets = 0, missiles = 0;
  for (const ProjectileCall& c : projectileCalls()) (c.what == 'B' ? bullets : missiles) += 1;
  EXPECT_EQ(missiles, 0);
  // The division is by whole numbers: 1531 / 91 is 16 volleys, so 32 bullets.
  EXPECT_EQ(bullets, 2 * (1531 / 91));  // patterns 1 and 2 from the core, every 91 frames
  EXPECT_EQ(records(zakoPool, ZAKO_POOL_SIZE, "ZAKO LB") + records(dangoPool, DANGO_POOL_SIZE, "DANGO LB") +
                records(hoshiPool, HOSHI_POOL_SIZE, "HOSHI LB") + records(manziPool, MANZI_POOL_SIZE, "MANZI LB") +
                records(hayabusaPool, HAYABUSA_POOL_SIZE, "HAYABUSA LB"),
            0);
  EXPECT_GT(records(otoriPoolA, OTORI_POOL_SIZE, "OTORI BA"), 0);  // the OTORI come from the core's place
}

// Every 451st fight frame each standing tile of the missile group (tiles 0 to 11) fires a missile
// of kind 0 from the place it was last drawn at + (12, 12); a fallen one stays silent.
TEST_F(Lasubosu, EveryStandingMissileTileFiresAMissileOfKind0Every451Frames) {
  riseToFight();
  holdFormationAt(84, -40);
  lasubosu.tileAlive[5] = 0;
  holdBack("spawnEnemyMissile", true);  // recorded only, so that no pool fills between volleys
  std::vector<int> volleys;
  for (int frame = 1; frame <= 902; ++frame) {
    // Taken before the frame, because a volley leaves from the places of the last drawing and the
    // same frame then moves the tiles on.
    float lastX[12], lastY[12];
    for (int t = 0; t < 12; ++t) lastX[t] = lasubosu.tileX[t], lastY[t] = lasubosu.tileY[t];
    clearTracedCalls();
    bossFrame();
    std::vector<ProjectileCall> missiles;
    for (const ProjectileCall& c : projectileCalls())
      if (c.what == 'M') missiles.push_back(c);
    if (missiles.empty()) continue;
    volleys.push_back(frame);
    ASSERT_EQ(missiles.size(), 11u) << "one missile from each standing tile of the group";
    for (int m = 0; m < 11; ++m) {
      // Tile 5 was felled, so the list skips it: missile 4 is from tile 4 and missile 5 from tile
      // 6.
      const int tile = m < 5 ? m : m + 1;
      EXPECT_EQ(missiles[m].pattern, 0) << "tile " << tile << ": the missiles are of kind 0";
      EXPECT_FLOAT_EQ(missiles[m].x, lastX[tile] + 12) << "tile " << tile;
      EXPECT_FLOAT_EQ(missiles[m].y, lastY[tile] + 12) << "tile " << tile;
    }
  }
  holdBack("spawnEnemyMissile", false);
  EXPECT_EQ(volleys, (std::vector<int>{451, 902})) << "the counter counts to 450 and fires on the frame after";
}

TEST_F(Lasubosu, BatchesOfNineFinishAcrossCallsWhenThePoolRunsOut) {
  struct Case {
    int freeRecords;
    int32_t countBefore;
    int made;
    int32_t countAfter;
  };
  // With 5 records free, a batch stops at 5 and keeps that count; a later call starting from 5
  // makes the other 4 and returns the count to 0. A full pool leaves the count as it was.
  const Case cases[] = {{128, 0, 9, 0}, {5, 0, 5, 5}, {128, 5, 4, 0}, {0, 3, 0, 3}, {128, 8, 1, 0}};
  for (const Case& c : cases) {
    startCaseAfresh();
    // Just the state of the occupied slots is set, not the name, so records() does not take them
    // for DANGO LB.
    for (int i = 0; i < DANGO_POOL_SIZE; ++i)
      dangoPool[i].state = i < DANGO_POOL_SIZE - c.freeRecords ? ENEMY_ACTIVE : ENEMY_FREE;
    dangoLbBatchCount = c.countBefore;
    int32_t mines = kiraiCount;
    spawnDangoFromLasubosu();
    EXPECT_EQ(records(dangoPool, DANGO_POOL_SIZE, "DANGO LB"), c.made) << c.freeRecords << "/" << c.countBefore;
    EXPECT_EQ(dangoLbBatchCount, c.countAfter);
    EXPECT_EQ(kiraiCount - mines, c.made);
  }
  spawnHoshiFromLasubosu();
  int n = 0;
  for (const EnemyRecord& r : hoshiPool) {
    if (r.state == ENEMY_FREE) continue;
    ++n;
    EXPECT_EQ(r.state, ENEMY_ENTERING);
    EXPECT_EQ(r.hp, 1);
    EXPECT_EQ(r.birthMs, nowMs - 50000);
    EXPECT_TRUE(r.speed == 0.25f || r.speed == 0.375f || r.speed == 0.5f);
    EXPECT_GE(r.x, 0);
    EXPECT_LT(r.x, 600);
    EXPECT_LT(r.y, 375);
  }
  EXPECT_EQ(n, 9);
}

TEST_F(Lasubosu, FightersLeaveTheirTilesOutwardByTheTilesPart) {
  lasubosu.tileX[40] = 100.75f;
  lasubosu.tileY[40] = 50.5f;
  for (int part = 0; part < 4; ++part) {
    // The boss is not started here, so these four tiles are the ones standing and fighterCount
    // ends at 4.
    lasubosu.tileAlive[40 + part] = 1;
    lasubosu.tileX[40 + part] = 100.75f + part;
    lasubosu.tileY[40 + part] = 50.5f;
  }
  // At its limit the counter makes the launch due on this very call, which then sets it back to 0.
  lasubosu.zakoLaunchCounter = LASUBOSU_ZAKO_LIMIT;
  launchLasubosuZako();
  const float headings[] = {225, 315, 45, 135};
  for (int part = 0; part < 4; ++part) {
    const EnemyRecord& r = zakoPool[part];
    SCOPED_TRACE(part);
    EXPECT_STREQ(r.name, "ZAKO LB");
    EXPECT_EQ(r.state, ENEMY_ACTIVE);
    EXPECT_FLOAT_EQ(r.heading, headings[part]);
    // The tile's place is cut to whole pixels before 12 is added: 100.75 gives 112 and not 112.75,
    // and 50.5 gives 62.
    EXPECT_FLOAT_EQ(r.x, float(100 + part + 12));
    EXPECT_FLOAT_EQ(r.y, 62);
    EXPECT_EQ(r.missileCounter, 3000u);
    EXPECT_EQ(r.birthMs, r.mode != 0 ? nowMs - 235000 : nowMs);
  }
  EXPECT_EQ(fighterCount, 4);
  EXPECT_EQ(lasubosu.zakoLaunchCounter, 0);

  spawnManziFromLasubosu(10, 20, 45);
  const EnemyRecord& m = manziPool[0];
  EXPECT_STREQ(m.name, "MANZI LB");
  EXPECT_EQ(m.hp, 3);
  // The two birth times lie the other way round from the ZAKO's: here it is the zero value that
  // gets the time set back by 235000 ms.
  EXPECT_EQ(m.birthMs, m.aimHeading != 0 ? nowMs : nowMs - 235000);
  spawnHayabusaFromLasubosu(10, 20, 135);
  EXPECT_EQ(hayabusaPool[0].missileCounter, 1300u);
  EXPECT_EQ(hayabusaPool[0].birthMs, nowMs - 235000);
}

TEST_F(Lasubosu, OtoriComeByTurnsEveryHalfSecondAndAFullPoolStillTurns) {
  lasubosu.tileX[LASUBOSU_CORE_TILE] = 300.5f;
  lasubosu.tileY[LASUBOSU_CORE_TILE] = 200.9f;
  launchLasubosuOtori();
  EXPECT_EQ(otoriPoolA[0].state, ENEMY_ACTIVE);
  EXPECT_FLOAT_EQ(otoriPoolA[0].x, 312);
  EXPECT_FLOAT_EQ(otoriPoolA[0].y, 212);
  EXPECT_EQ(otoriPoolA[0].birthMs, nowMs - 53000);
  EXPECT_EQ(lasubosuOtoriFlip, 1);
  // At 499 ms the gate is still shut; the one millisecond added next opens it.
  nowMs += 499;
  launchLasubosuOtori();
  EXPECT_EQ(otoriPoolB[0].state, ENEMY_FREE);
  nowMs += 1;
  // With pool B full nothing can come out, yet the turn passes back to A and the launch time is
  // stamped, so a full pool costs its turn. dummyCount stays at the 1 from the first launch.
  for (EnemyRecord& r : otoriPoolB) r.state = ENEMY_ACTIVE;
  launchLasubosuOtori();
  EXPECT_EQ(lasubosuOtoriFlip, 0);
  EXPECT_EQ(lasubosu.otoriLaunchMs, nowMs);
  EXPECT_EQ(dummyCount, 1);
}
