/*
 * Checks enemy bullets from firing to removal, the damage they do to the craft and the cells of
 * the projectile sprites. For the patterns, the random rolls are replayed from a seed, turned into
 * a list of expected names, speeds and angle offsets, and compared with the records the spawner
 * fills from the same seed. The flight and hit tests write records straight into the pool and move
 * the clock by hand. The sprite test reads the chosen column back from the color of a drawn pixel.
 */
#include "support/enemy_fight.h"

#include <utility>
#include <vector>

#include "shell/image_bank.h"
#include "support/stand_in_sheets.h"

namespace {

class EnemyBullets : public EnemyFight {};

// The offset is in radians and is added to the line from the muzzle to the craft.
struct Expected {
  const char* tag;
  float speed;
  float offset;
};

// The rolls a pattern draws with its first bullet, replayed from the same seed.
struct Rolls {
  // The first roll picks a column of the speed tables, the second an entry of the offset table.
  int s = 0;
  int d = 0;
};

// Draws in the spawner's order, speed before offset, and skips a roll the pattern does not use:
// pattern 0 has no speed roll and pattern 4 has neither. The second seeding rewinds the generator,
// so the spawn has to follow with no other roll between.
Rolls replayRolls(unsigned seed, bool rollsS, int dModulus) {
  gameSrand(seed);
  Rolls r;
  if (rollsS) r.s = gameRand() % 3;
  if (dModulus == 6) r.d = gameRand() % 6;
  if (dModulus == 4) r.d = gameRand() & 3;
  gameSrand(seed);
  return r;
}

std::vector<Expected> expectedPattern(int pattern, Rolls r) {
  // Two of the six entries are 0, so a third of the rolls aim straight at the craft.
  const float aimed[6] = {0.125f, 0.012f, 0, 0, -0.012f, -0.125f};
  const float pair[6] = {0.625f, 0.5f, 0.375f, -0.375f, -0.5f, -0.625f};
  // Four entries, to match the roll of 0 to 3 used by pattern 3 alone.
  const float fan[4] = {1.0f, 0.75f, -0.75f, -1.0f};
  switch (pattern) {
    case 0: return {{"TAMA", 3.0f, aimed[r.d]}};
    case 1: {
      const float first[3] = {3.0f, 3.5f, 4.0f}, second[3] = {2.5f, 3.0f, 3.5f}, third[3] = {2.0f, 2.5f, 3.0f};
      // The three bullets share one offset and differ by 0.5 in speed, so they spread out along
      // one line. Rolls 2 and 0 give 4.0, 3.5 and 3.0, all at 0.125.
      return {{"TAMA1-1", first[r.s], aimed[r.d]},
              {"TAMA1-2", second[r.s], aimed[r.d]},
              {"TAMA1-3", third[r.s], aimed[r.d]}};
    }
    case 2: {
      const float first[3] = {2.5f, 3.0f, 3.5f}, second[3] = {3.0f, 3.5f, 4.0f};
      // The second bullet mirrors the first and is 0.5 faster: rolls 0 and 1 give 2.5 at +0.5 and
      // 3.0 at -0.5.
      return {{"TAMA2-1", first[r.s], pair[r.d]}, {"TAMA2-2", second[r.s], -pair[r.d]}};
    }
    case 3: {
      const float first[3] = {1.5f, 2.0f, 2.5f}, rest[3] = {2.5f, 3.0f, 3.5f};
      // The middle bullet goes straight and is 1 slower than the two that open out on either side
      // of it.
      return {{"TAMA3-1", first[r.s], 0}, {"TAMA3-2", rest[r.s], fan[r.d]}, {"TAMA3-3", rest[r.s], -fan[r.d]}};
    }
    default: {
      std::vector<Expected> spray;
      // Eight steps of 0.75 radians run from 0 to 5.25, short of the full circle of about 6.28, so
      // the gap after the last bullet is wider than the others.
      for (int k = 0; k < 8; ++k) spray.push_back({"TAMA4", 2.0f, 0.75f * float(k)});
      return spray;
    }
  }
}

TEST_F(EnemyBullets, EachPatternLeavesTheMuzzleAimedAtTheCraftWithItsRolledSpeedsAndOffsets) {
  const struct {
    int pattern;
    bool rollsS;
    int dModulus;
  } patterns[] = {{0, false, 6}, {1, true, 6}, {2, true, 6}, {3, true, 4}, {4, false, 0}};
  const float x = 100, y = 50;
  const float aim = std::atan2(183.0f - y, 296.0f - x);
  for (const auto& p : patterns) {
    for (unsigned seed : {1u, 77u, 4242u, 90001u}) {
      startCaseAfresh();
      nowMs = 200000 + seed;
      Rolls r = replayRolls(seed, p.rollsS, p.dModulus);
      spawnEnemyBullet(p.pattern, x, y);
      std::vector<Expected> want = expectedPattern(p.pattern, r);
      for (size_t k = 0; k < want.size(); ++k) {
        const EnemyShotRecord& b = enemyBulletPool[k];
        SCOPED_TRACE(testing::Message() << "pattern " << p.pattern << " seed " << seed << " bullet " << k);
        EXPECT_EQ(b.state, SHOT_FLYING);
        EXPECT_STREQ(b.name, want[k].tag);
        EXPECT_EQ(b.x, x);
        EXPECT_EQ(b.y, y);
        EXPECT_EQ(b.speed, want[k].speed);
        EXPECT_FLOAT_EQ(b.angle, aim + want[k].offset);
        EXPECT_FLOAT_EQ(b.vx, std::cos(b.angle) * b.speed);
        EXPECT_FLOAT_EQ(b.vy, std::sin(b.angle) * b.speed);
        EXPECT_EQ(b.birthMs, nowMs);
        EXPECT_EQ(b.animCounter, 0);
      }
      // The record after the last expected bullet must still be free, which catches a pattern that
      // fires too many.
      EXPECT_EQ(enemyBulletPool[want.size()].state, SHOT_FREE);
    }
  }
}

TEST_F(EnemyBullets, AFullPoolDropsTheBulletsThatFindNoRecordAndNoOtherPatternFires) {
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i) enemyBulletPool[i].state = SHOT_FLYING;
  // Only these three records are free. The spray fills them from the lowest index up with its
  // first three bullets, at offsets 0, 0.75 and 1.5, and the other five are dropped.
  for (int i : {5, 20, 63}) putBackSlotAsAtStart(enemyBulletPool, i);
  spawnEnemyBullet(4, 300, 300);  // a dying MANZI's spray with three records left
  const float aim = std::atan2(183.0f - 300, 296.0f - 300);
  EXPECT_FLOAT_EQ(enemyBulletPool[5].angle, aim);
  EXPECT_FLOAT_EQ(enemyBulletPool[20].angle, aim + 0.75f);
  EXPECT_FLOAT_EQ(enemyBulletPool[63].angle, aim + 1.5f);

  startCaseAfresh();
  for (int pattern : {-1, 5, 99}) spawnEnemyBullet(pattern, 100, 100);
  EXPECT_EQ(liveRecords(enemyBulletPool, ENEMY_BULLET_POOL_SIZE), 0);
}

TEST_F(EnemyBullets, OnlyAPlayedMissionOrTheLastBossFightFiresBullets) {
  const struct {
    uint8_t phase;
    bool fires;
  } cases[] = {
      {MISSION_PHASE_PLAYING, true},       {MISSION_PHASE_COMPLETE, false},    {MISSION_PHASE_LAST_BOSS, true},
      {MISSION_PHASE_ENDING_STAGE, false}, {MISSION_PHASE_ENDING_TEXT, false}, {MISSION_PHASE_KOSAME, false},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    missionPhase = c.phase;
    spawnEnemyBullet(1, 100, 100);
    EXPECT_EQ(enemyBulletPool[0].state == SHOT_FLYING, c.fires) << int(c.phase);
  }
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_BULLET)), 0);  // bullets fire without a sound
}

TEST_F(EnemyBullets, ABulletFliesWithTheWorldAndSparksOutOnlyWhenItsTimeRunsOutOnScreen) {
  scrollDeltaDiv15 = {0.5f, -0.25f};
  // The bullet adds its own velocity and the scroll: 100 + 1.5 + 0.5 is 102 across, and 100 + 1.0
  // - 0.25 is 100.75 down.
  enemyBulletPool[0] = {"TAMA", 100, 100, 0, 2, 1.5f, 1.0f, SHOT_FLYING, 0, 0, 0, 0, nowMs};
  updateEnemyBullets();
  EXPECT_FLOAT_EQ(enemyBulletPool[0].x, 102.0f);
  EXPECT_FLOAT_EQ(enemyBulletPool[0].y, 100.75f);
  EXPECT_EQ(enemyBulletPool[0].animCounter, 1);
  // Together with the update above this makes six, so the counter wraps from 5 back to 0.
  for (int i = 0; i < 5; ++i) updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[0].animCounter, 0);  // its sprite frame runs 0..5

  // 5000 ms after firing it is spent, drawn once more, and sparks out on the next frame.
  nowMs += 5000;
  updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[0].state, SHOT_SPENT);
  EXPECT_EQ(effectPool[0].sparkActive, 0);
  updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[0].state, SHOT_FREE);
  EXPECT_EQ(effectPool[0].sparkActive, 1);
  // The freed record still holds its last position, and the spark is placed 7 to the right of it.
  EXPECT_FLOAT_EQ(effectPool[0].sparkPos.x - 12, enemyBulletPool[0].x - 5);

  // One that leaves the small box vanishes at once, without a spark.
  enemyBulletPool[1] = {"TAMA", 622, 100, 0, 2, 2.0f, 0, SHOT_FLYING, 0, 0, 0, 0, nowMs};
  scrollDeltaDiv15 = {0, 0};
  updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[1].state, SHOT_FREE);
  EXPECT_EQ(effectPool[1].sparkActive, 0);
}

TEST_F(EnemyBullets, ABulletPassesThroughTheCraftForItsFirst500MsAndHitsAfter) {
  // Parked on the craft's hit box.
  enemyBulletPool[0] = {"TAMA", 297, 184, 0, 0, 0, 0, SHOT_FLYING, 0, 0, 0, 0, nowMs - 499};
  updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[0].state, SHOT_FLYING);
  EXPECT_EQ(playerEnergy, 1000.0f);
  nowMs += 1;
  updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[0].state, SHOT_FREE);
  // 0.005 * 1000 + 19 is 24, leaving 976.
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - (0.005f * 1000 + 19));
  EXPECT_EQ(chunkCalls(seId(SE_DAMAGE), 0, 3), 1);
  EXPECT_EQ(effectPool[0].playerHitActive, 1);
  EXPECT_EQ(effectPool[0].lastDamage, 24);

  // A dead craft overlaps nothing.
  playerDead = 1;
  // At 600 ms this bullet is past the age limit and lies on the hit box, so only the dead craft
  // explains why it flies on.
  enemyBulletPool[1] = {"TAMA", 297, 184, 0, 0, 0, 0, SHOT_FLYING, 0, 0, 0, 0, nowMs - 600};
  updateEnemyBullets();
  EXPECT_EQ(enemyBulletPool[1].state, SHOT_FLYING);
}

// A bullet's damage scales the craft's maximum energy, not its current energy.
TEST_F(EnemyBullets, BulletDamageIsCutBySutekiShieldOnlyOffTheCruiseSpeed) {
  // The speed without a cut depends on the engine: 36 with neither, 54 with the TSUBAME ENGINE and
  // 48 with the CUSTOM ENGINE. Any other speed is cut, but only in state 3; state 4 takes the full
  // damage even off that speed.
  const struct {
    int kika;  // unmoKika state: 3 owns SUTEKI SHIELD
    float speed;
    int tsubame;  // TSUBAME ENGINE fitted
    int custom;   // CUSTOM ENGINE owned
    bool cut;
    // clang-format off
  } cases[] = {
      {0, 36, 0, 0, false}, {0, 200, 0, 0, false}, {3, 36, 0, 0, false}, {3, 36.5f, 0, 0, true},
      {3, 200, 0, 0, true}, {3, 54, 1, 0, false},  {3, 36, 1, 0, true},  {3, 48, 0, 1, false},
      {4, 36, 0, 1, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    startCaseAfresh();
    unmoKika.state = c.kika;
    playerSpeed = c.speed;
    equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = uint8_t(c.tsubame);
    techCustomEngine = c.custom;
    // Maximum and current energy differ on purpose: scaling the current 700 would give 22.5
    // instead of 29.
    playerMaxEnergy = 2000;
    playerEnergy = 700;
    damagePlayerByBullet(0.005f, 19);
    const float d = 0.005f * 2000 + 19;  // 29
    // The shield leaves two fifths plus a half: 0.4 * 29 + 0.5 is 12.1, which the effect records
    // as 12.
    const float taken = c.cut ? 0.4f * d + 0.5f : d;
    SCOPED_TRACE(testing::Message() << c.kika << " " << c.speed << " " << c.tsubame << " " << c.custom);
    EXPECT_FLOAT_EQ(playerEnergy, 700 - taken);
    EXPECT_FLOAT_EQ(missionDamage, taken);
    EXPECT_EQ(effectPool[0].lastDamage, c.cut ? 12 : 29);
  }
}

// Each routine's cell, read back from the column-coded sheet at the drawn position's corner.
TEST_F(EnemyBullets, ProjectileSpritesPickTheirCellsAndKeepTheLastOneOutOfRange) {
  SheetSwap sheets;
  sheets.put(&imgBulletA, makeColumnCodedSheet(24, 12));
  sheets.put(&imgBulletB, makeColumnCodedSheet(8, 5));
  sheets.put(&imgBulletC, makeColumnCodedSheet(176, 11));
  sheets.put(&imgBulletD, makeColumnCodedSheet(88, 11));
  // A color of its own for the background, so that nothing drawn can be told from column 0 of a
  // sheet.
  const uint32_t blank = mapRgb(1, 2, 3);
  auto drawnColumn = [&](void (*draw)()) {
    fillScreen(blank);
    draw();
    // The sprites are drawn at (40.9, 30.9), so reading their corner here also checks that
    // positions are cut down to whole pixels, not rounded.
    uint32_t c = pixelAt(40, 30);
    return c == blank ? -1 : int(rgbAt(40, 30) >> 16);
  };
  // Static, because a lambda can become a plain function pointer only without captures, and the
  // drawing lambdas below must still see these values.
  static int arg = 0;
  static float heading = 0;
  const struct {
    const char* what;
    void (*draw)();
    std::vector<std::pair<float, int>> cases;  // argument, source column (-1 nothing)
    // clang-format off
  } routines[] = {
      {"shuriken", [] { drawShurikenSprite(arg, 40.9f, 30.9f); }, {{0, 0}, {4, 0}, {5, 12}, {10, 12}}},
      {"bullet", [] { drawEnemyBulletSprite(arg, 40.9f, 30.9f); }, {{0, 0}, {2, 0}, {3, 3}, {5, 3}}},
      {"missile", [] { drawEnemyMissileSprite(40.9f, 30.9f, heading); },
       {{0, 0}, {11.25f, 0}, {11.26f, 11}, {90, 44}, {348.75f, 165}, {348.76f, 0}, {200, 99}, {-1, 99},
        {360.5f, 99}, {360, 0}}},
      {"smoke", [] { drawMissileSmokeSprite(arg, 40.9f, 30.9f); },
       {{3, 0}, {12, 0}, {13, 11}, {82, 77}, {83, 77}, {0, -1}, {2, -1}, {83, -1}, {-1, -1}, {40, 33}}},
  };
  // clang-format on
  for (const auto& r : routines) {
    // The order of the cases matters: heading 200 picks column 99, and -1 and 360.5 lie outside
    // the range, so they still show that column.
    for (const auto& c : r.cases) {
      arg = int(c.first);
      heading = c.first;
      EXPECT_EQ(drawnColumn(r.draw), c.second) << r.what << " at " << c.first;
    }
  }
}

}  // namespace
