// The wipes: every record freed whatever its state, explosions only where a standing record
// is near the screen, the class counters cleared, the kills and the quota kept, one sound.
#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_shots.h"
#include "enemies/sea_enemies.h"
#include "enemies/squids.h"
#include "support/enemy_fixture.h"

namespace {

// Adds nothing to EnemyTest; deriving gives these tests a suite name of their own while they share
// its setup.
class EnemyWipes : public EnemyTest {};

// A big explosion is accepted from (-72, -72) to (672, 447) and a small one from (-24, -24) to
// (624, 399), edges included: x 672 passes and 672.01 does not. States 1 and 2 count as standing
// while 0 and 3 do not, and modes 2 and -1 start nothing.
TEST_F(EnemyWipes, TheExplosionTestsIncludeTheirBoundsAndNeedAStandingRecord) {
  struct Case {
    int32_t mode;
    uint32_t state;
    float x, y;
    bool big, small;  // what explodeIfVisibleBig and explodeIfVisibleSmall start
  } cases[] = {
      {0, 1, 672, 447, true, false},   {1, 2, -72, -72, true, false},  {0, 2, 672.01f, 0, false, false},
      {0, 2, 0, -72.5f, false, false}, {0, 3, 100, 100, false, false}, {0, 0, 100, 100, false, false},
      {2, 2, 100, 100, false, false},  {0, 2, 624, 399, true, true},   {0, 1, -24, -24, true, true},
      {0, 2, 624.5f, 0, true, false},  {-1, 1, 10, 10, false, false},  {1, 2, 600, 300, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " state " << c.state << " at " << c.x << "," << c.y);
    // The checks below read slot 0 alone, so an effect left over from the previous case would be
    // taken for one of this case.
    startCaseAfresh();
    float x = c.x, y = c.y;
    explodeIfVisibleBig(c.mode, c.state, &x, &y);
    EXPECT_EQ(effectPool[0].explosionBigActiveA == 1, c.big);
    uint32_t state = c.state;
    explodeIfVisibleSmall(c.mode, &state, &x, &y);
    // A slot keeps separate flags for each effect, so at (624, 399) in mode 0 both the big and the
    // small explosion are expected in slot 0. Mode 1 starts a spark in place of the small
    // explosion.
    EXPECT_EQ(effectPool[0].explosionSmallActiveA == 1, c.small && c.mode == 0);
    EXPECT_EQ(effectPool[0].sparkActive == 1, c.small && c.mode == 1);
  }
}

// One standing record near the screen and one of every other state in each pool.
template <typename Record, int N>
void populate(Record (&pool)[N], float x, float y) {
  // State 2 is the record that should explode. The pool needs at least three slots, because with
  // two the last assignments would overwrite the second record.
  pool[0].state = 2;
  pool[0].x = x;
  pool[0].y = y;
  pool[1].state = 3;
  // One unit beside the standing record, so an explosion found at x + 1 can be traced to this
  // record.
  pool[1].x = x + 1;
  pool[1].y = y;
  // Using the last slot makes a wipe that stops short of the end of the pool fail in allFree.
  pool[N - 1].state = 1;
  pool[N - 1].x = 900;  // far off
  pool[N - 1].y = y;
}

template <typename Record, int N>
bool allFree(const Record (&pool)[N]) {
  for (const Record& r : pool)
    if (r.state != 0) return false;
  return true;
}

TEST_F(EnemyWipes, DestroyAllEnemiesFreesEveryPoolItNamesAndPaysNothing) {
  // The pools stand ten units apart in x, so the position of an explosion tells which pool it came
  // from.
  populate(dangoPool, 10, 10);
  populate(hoshiPool, 20, 10);
  populate(otoriPoolA, 30, 10);
  populate(otoriPoolB, 40, 10);
  populate(zakoPool, 50, 10);
  populate(hayabusaPool, 60, 10);
  populate(manziPool, 70, 10);
  populate(sakanaPool, 80, 10);
  populate(mushiPool, 90, 10);
  populate(kuragePool, 100, 10);
  // A crawler's position is that of its segment 0. The records here and in the next three lines
  // also use slots other than the first, such as 5, 3 and 63.
  hebiPool[0].state = CRAWLER_FIGHTING, hebiPool[0].segX[0] = 110, hebiPool[0].segY[0] = 10;
  mukadePool[5].state = CRAWLER_ENTERING, mukadePool[5].segX[0] = 120, mukadePool[5].segY[0] = 10;
  ikaPool[3].state = ENEMY_ACTIVE, ikaPool[3].x = 130, ikaPool[3].y = 10;
  midoriIkaPool[63].state = ENEMY_ACTIVE;
  populate(yakkaiPool, 140, 10);
  populate(zyamaPool, 150, 10);
  populate(suPool, 160, 10);
  populate(shurikenPool, 170, 10);
  populate(enemyBulletPool, 180, 10);
  populate(enemyMissilePool, 190, 10);
  shiroSuPool[0].state = SU_ACTIVE;
  shiroYakkai.state = SHIRO_YAKKAI_FIGHTING;
  missileSmokePool[0].active = 1;
  // The counters must be cleared outright, not lowered once per record: the two OTORI pools hold
  // six records, and counting those down from 9 would leave 3.
  fighterCount = kiraiCount = dummyCount = carrierCount = shipCount = tankCount = 9;
  destroyedCount = 42;
  remainingPoints = 77;
  const float energy = playerEnergy;

  destroyAllEnemies();

  EXPECT_TRUE(allFree(dangoPool) && allFree(hoshiPool) && allFree(otoriPoolA) && allFree(otoriPoolB));
  EXPECT_TRUE(allFree(zakoPool) && allFree(hayabusaPool) && allFree(manziPool));
  EXPECT_TRUE(allFree(sakanaPool) && allFree(mushiPool) && allFree(kuragePool));
  EXPECT_TRUE(allFree(hebiPool) && allFree(mukadePool) && allFree(ikaPool) && allFree(midoriIkaPool));
  EXPECT_TRUE(allFree(yakkaiPool) && allFree(zyamaPool) && allFree(suPool));
  EXPECT_TRUE(allFree(shurikenPool) && allFree(enemyBulletPool) && allFree(enemyMissilePool));
  for (int32_t counter : {fighterCount, kiraiCount, dummyCount, carrierCount, shipCount, tankCount})
    EXPECT_EQ(counter, 0);
  EXPECT_EQ(destroyedCount, 42);
  EXPECT_EQ(remainingPoints, 77);
  EXPECT_EQ(playerEnergy, energy);
  // Dozens of records are freed, but the sound is asked for once per wipe, on channel 1.
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_DESTROY_2)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 1);
  // Left standing.
  EXPECT_EQ(shiroSuPool[0].state, SU_ACTIVE);
  EXPECT_EQ(shiroYakkai.state, SHIRO_YAKKAI_FIGHTING);
  EXPECT_EQ(missileSmokePool[0].active, 1u);

  // Big explosions at the air kinds, carriers and crawlers; small ones, or a spark for a
  // bullet, at the surface kinds and projectiles; none for a squid, a leaving record or one far off.
  for (float x : {10, 20, 30, 40, 50, 60, 70, 110, 120, 140, 150, 160}) EXPECT_TRUE(bigExplosionAt(x, 10)) << x;
  // The values ending in 1 are the leaving records, 130 is the squid in ikaPool, and 900 is the
  // far record that populate puts in each of its pools.
  for (float x : {11, 21, 31, 41, 51, 61, 71, 130, 141, 900}) EXPECT_FALSE(bigExplosionAt(x, 10)) << x;
  // Effects are placed 12 to the right of and below the record's corner, so a record at y 10 has
  // its effect at y 22.
  auto smallAt = [](float x) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionSmallActiveA == 1 && e.explosionSmallPos.x == x + 12 && e.explosionSmallPos.y == 22) return true;
    return false;
  };
  auto sparkAt = [](float x) {
    for (const EffectSlot& e : effectPool)
      if (e.sparkActive == 1 && e.sparkPos.x == x + 12 && e.sparkPos.y == 22) return true;
    return false;
  };
  for (float x : {80, 90, 100, 170, 190}) EXPECT_TRUE(smallAt(x)) << x;
  // 180 is the bullet: it must be missing here and found by sparkAt instead.
  for (float x : {81, 91, 101, 171, 180, 191}) EXPECT_FALSE(smallAt(x)) << x;
  EXPECT_TRUE(sparkAt(180));
}

TEST_F(EnemyWipes, RecordsBeyondTheFreeEffectSlotsAreFreedWithoutAnExplosion) {
  // Leaves just the last slot free for the three standing records that follow.
  for (int i = 0; i < EFFECT_POOL_SIZE - 1; ++i) effectPool[i].explosionBigActiveA = 1;
  for (int i = 0; i < 3; ++i) {
    dangoPool[i].state = ENEMY_ACTIVE;
    dangoPool[i].x = float(100 + i);
    dangoPool[i].y = 100;
  }
  kiraiCount = 3;
  destroyAllEnemies();
  EXPECT_TRUE(allFree(dangoPool));
  EXPECT_TRUE(bigExplosionAt(100, 100));
  // The record at 100 took the one free slot. This one found none, yet it is freed and its class
  // counter is cleared like the others.
  EXPECT_FALSE(bigExplosionAt(101, 100));
  EXPECT_EQ(kiraiCount, 0);
}

TEST_F(EnemyWipes, DestroyAllOtoriClearsOnlyTheOtori) {
  populate(otoriPoolA, 30, 10);
  populate(otoriPoolB, 40, 10);
  populate(dangoPool, 10, 10);
  // Both counters are nonzero beforehand, so the checks can tell the one that belongs to the
  // OTORI, which drops to 0, from kiraiCount, which must stay at 3.
  dummyCount = 6;
  kiraiCount = 3;
  destroyedCount = 5;
  destroyAllOtori();
  EXPECT_TRUE(allFree(otoriPoolA) && allFree(otoriPoolB));
  EXPECT_TRUE(bigExplosionAt(30, 10));
  EXPECT_TRUE(bigExplosionAt(40, 10));
  EXPECT_FALSE(bigExplosionAt(31, 10));
  EXPECT_FALSE(bigExplosionAt(10, 10));
  // populate wrote a plain 2 here, which is the value of ENEMY_ACTIVE.
  EXPECT_EQ(dangoPool[0].state, ENEMY_ACTIVE);
  EXPECT_EQ(dummyCount, 0);
  EXPECT_EQ(kiraiCount, 3);
  EXPECT_EQ(destroyedCount, 5);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_DESTROY_2)), 1);
}

}  // namespace
