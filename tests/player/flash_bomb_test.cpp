/*
 * Checks what one flash bomb does to the field: the button and stock around it, then the blast
 * itself, pool by pool, at its edges and against the large bodies. The button tests fly frames
 * with keys held; the others write records straight into the global pools, call blast() and read
 * back states, hit points, counters and explosions. Those pools are shared, so the loops over
 * cases call startCaseAfresh before each setup.
 */
#include "support/weapons_fixture.h"

#include "enemies/surface_enemies.h"

namespace {

class FlashBomb : public Weapons {
 protected:
  static bool bigExplosionAt(float x, float y) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionBigActiveA == 1 && e.explosionBigPos.x == x && e.explosionBigPos.y == y) return true;
    return false;
  }
  // A big or a medium explosion, whichever the tile's coin chose.
  static bool burstAt(float x, float y) {
    for (const EffectSlot& e : effectPool) {
      if (e.explosionBigActiveA == 1 && e.explosionBigPos.x == x && e.explosionBigPos.y == y) return true;
      if (e.explosionMediumActive == 1 && e.explosionMediumPos.x == x && e.explosionMediumPos.y == y) return true;
    }
    return false;
  }
  // Reads a first free slot other than 0 as proof that slot 0 is taken. That needs a pool emptied
  // just before, as blast() does; with leftovers in it the answer would say nothing about the
  // latest blast.
  static bool anyBigExplosion() { return firstFreeEffectSlot(EFFECT_EXPLOSION_BIG) != 0; }
  static bool anySmallExplosion() { return firstFreeEffectSlot(EFFECT_EXPLOSION_SMALL) != 0; }
  void blast() {
    putBackAsAtStart(effectPool);
    runFlashBombBlast();
  }
};

// Writes four fields and leaves the rest of the record as it was, so it expects a slot in its
// starting condition.
template <typename Record>
void place(Record& r, float x, float y, int hp) {
  r.state = ENEMY_ACTIVE;
  r.x = x;
  r.y = y;
  r.hp = hp;
}

// The kill, the bullet, the low energy and the raised warning are set up together, so one frame
// has to show every effect of one bomb. The stock starts at 3, and a quarter of the 1000 maximum
// plus 70 takes 400 to 720.
TEST_F(FlashBomb, ButtonFourSpendsOneBlastsTheViewAndRefillsAQuarterPlus70) {
  place(dangoPool[5], 100, 100, 9);
  kiraiCount = 1;
  enemyBulletPool[3].state = SHOT_FLYING;
  playerEnergy = 400;
  energyWarningState = 1;
  setKey(SDLK_SPACE, true);
  flyFrame();
  EXPECT_EQ(flashBombStock, 2);
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 1);
  EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), 1);
  EXPECT_FLOAT_EQ(playerEnergy, 400 + 250 + 70);
  EXPECT_EQ(energyWarningState, 0);
  EXPECT_EQ(dangoPool[5].state, ENEMY_FREE);
  EXPECT_EQ(kiraiCount, 0);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_EQ(enemyBulletPool[3].state, SHOT_FREE);
  // Held: the next one 500 ms later; above the maximum the same frame's warning step caps it.
  flyFrames(31);
  EXPECT_EQ(flashBombStock, 2);
  // At 16 ms a frame, 31 held frames make 496 ms and are not enough; the 32nd makes 512 ms. This
  // refill takes 720 to 1040, which ends as 1000.
  flyFrame();
  EXPECT_EQ(flashBombStock, 1);
  EXPECT_FLOAT_EQ(playerEnergy, 1000);
  // Let go, and the next press acts at once.
  setKey(SDLK_SPACE, false);
  // One frame has to run with the key up, or the release goes unseen and the next press still
  // counts as holding.
  flyFrame();
  EXPECT_EQ(flashButtonTime, 0u);
  setKey(SDLK_SPACE, true);
  flyFrame();
  EXPECT_EQ(flashBombStock, 0);
}

// The first refusal comes on frame 1. Frames 2 to 32 add 31 x 16 = 496 ms and stay silent; frame
// 33 reaches 512 ms and sounds again.
TEST_F(FlashBomb, WithoutStockTheRefusalSoundsOncePerHalfSecondWhileHeld) {
  flashBombStock = 0;
  setKey(SDLK_SPACE, true);
  flyFrames(32);
  EXPECT_EQ(chunkCalls(switchId(SWITCH_CANCEL), 0, 0), 1);
  flyFrame();
  EXPECT_EQ(chunkCalls(switchId(SWITCH_CANCEL), 0, 0), 2);
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 0);
}

// The wait counts from the frame that saw Return, not from its release, as the key stays down. The
// bomb goes off on the 32nd frame after that one.
TEST_F(FlashBomb, ButtonThreeHoldsTheBombBackForHalfASecond) {
  setKey(SDLK_RETURN, true);
  flyFrame();
  setKey(SDLK_SPACE, true);
  flyFrame();
  EXPECT_EQ(flashBombStock, 3);
  flyFrames(31);
  EXPECT_EQ(flashBombStock, 2);
}

// One table serves pools of different record types by pointing at the fields each row needs. KILL
// frees the record and adds to destroyedCount but leaves its 10 hit points alone; WOUND keeps the
// state and cuts 10 to 4; CLEAR frees a bullet with no count and no explosion.
TEST_F(FlashBomb, EachPoolIsKilledOrWoundedWithItsCounterAndExplosion) {
  enum Effect { KILL, WOUND, CLEAR };
  enum Burst { NONE, BIG, SMALL };
  struct Case {
    const char* name;
    uint32_t* state;
    float* x;
    float* y;
    int* hp;
    // Null where no field counter should fall: the wounded kinds, the missile and the bullet.
    int32_t* counter;
    Effect effect;
    int hpAfter;
    Burst burst;
    uint32_t live;   // the state the record is blasted in
    uint32_t freed;  // its kind's free state
  };
  // clang-format off
  Case cases[] = {
      {"DANGO", &dangoPool[5].state, &dangoPool[5].x, &dangoPool[5].y, &dangoPool[5].hp,
       &kiraiCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"HOSHI", &hoshiPool[0].state, &hoshiPool[0].x, &hoshiPool[0].y, &hoshiPool[0].hp,
       &kiraiCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"OTORI A", &otoriPoolA[3].state, &otoriPoolA[3].x, &otoriPoolA[3].y, &otoriPoolA[3].hp,
       &dummyCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"OTORI B", &otoriPoolB[255].state, &otoriPoolB[255].x, &otoriPoolB[255].y, &otoriPoolB[255].hp,
       &dummyCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"ZAKO", &zakoPool[9].state, &zakoPool[9].x, &zakoPool[9].y, &zakoPool[9].hp,
       &fighterCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"HAYABUSA", &hayabusaPool[1].state, &hayabusaPool[1].x, &hayabusaPool[1].y, &hayabusaPool[1].hp,
       &fighterCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"MANZI", &manziPool[2].state, &manziPool[2].x, &manziPool[2].y, &manziPool[2].hp,
       &fighterCount, KILL, 10, BIG, ENEMY_ACTIVE, ENEMY_FREE},
      {"SAKANA", &sakanaPool[4].state, &sakanaPool[4].x, &sakanaPool[4].y, &sakanaPool[4].hp,
       &shipCount, KILL, 10, SMALL, SAKANA_ALIVE, ENEMY_FREE},
      {"MUSHI", &mushiPool[4].state, &mushiPool[4].x, &mushiPool[4].y, &mushiPool[4].hp,
       &tankCount, KILL, 10, SMALL, MUSHI_ALIVE, ENEMY_FREE},
      {"KURAGE", &kuragePool[4].state, &kuragePool[4].x, &kuragePool[4].y, &kuragePool[4].hp,
       &kiraiCount, KILL, 10, SMALL, KURAGE_ALIVE, ENEMY_FREE},
      {"SAME", &samePool[1].state, &samePool[1].x, &samePool[1].y, &samePool[1].hp,
       nullptr, WOUND, 4, SMALL, ENEMY_ACTIVE, ENEMY_FREE},
      {"SYACHI", &syachiPool[1].state, &syachiPool[1].x, &syachiPool[1].y, &syachiPool[1].hp,
       nullptr, WOUND, 4, SMALL, ENEMY_ACTIVE, ENEMY_FREE},
      {"KAZIKI", &kazikiPool[1].state, &kazikiPool[1].x, &kazikiPool[1].y, &kazikiPool[1].hp,
       nullptr, WOUND, 4, SMALL, ENEMY_ACTIVE, ENEMY_FREE},
      {"KUZIRA", &kuziraPool[31].state, &kuziraPool[31].x, &kuziraPool[31].y, &kuziraPool[31].hp,
       nullptr, WOUND, 4, SMALL, ENEMY_ACTIVE, ENEMY_FREE},
      {"SYURIKEN", &shurikenPool[7].state, &shurikenPool[7].x, &shurikenPool[7].y, &shurikenPool[7].hp,
       &kiraiCount, KILL, 10, BIG, SHOT_FLYING, SHOT_FREE},
      {"MIS A", &enemyMissilePool[7].state, &enemyMissilePool[7].x, &enemyMissilePool[7].y, &enemyMissilePool[7].hp,
       nullptr, KILL, 10, BIG, MISSILE_FLYING, SHOT_FREE},
      {"bullet", &enemyBulletPool[7].state, &enemyBulletPool[7].x, &enemyBulletPool[7].y, &enemyBulletPool[7].hp,
       nullptr, CLEAR, 10, NONE, SHOT_FLYING, SHOT_FREE},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the writes through the row's pointers, which it would otherwise undo.
    startCaseAfresh();
    *c.state = c.live;
    *c.x = 200;
    *c.y = 150;
    *c.hp = 10;
    if (c.counter) *c.counter = 5;
    blast();
    EXPECT_EQ(*c.state, c.effect == WOUND ? c.live : c.freed);
    EXPECT_EQ(*c.hp, c.hpAfter);
    EXPECT_EQ(destroyedCount, c.effect == KILL ? 1 : 0);
    if (c.counter) {
      EXPECT_EQ(*c.counter, 4);
    }
    // The other counters start at 0, so lowering a wrong one as well would give 3 here.
    EXPECT_EQ(kiraiCount + fighterCount + dummyCount + shipCount + tankCount, c.counter ? 4 : 0);
    EXPECT_EQ(anyBigExplosion(), c.burst == BIG);
    EXPECT_EQ(anySmallExplosion(), c.burst == SMALL);
    if (c.burst == BIG) {
      EXPECT_TRUE(bigExplosionAt(200, 150));
    }
  }
}

// ZYAMA SHIRO and SHIRO SU drop from 10 to 4 just like ZYAMA and SU, while KURO HEBI and the SHIRO
// YAKKAI core keep 7. The ZYAMA cores burst 12 pixels in from the record's position on both axes.
TEST_F(FlashBomb, BossBodiesAndCoresAreWoundedWithTheirExplosionPoints) {
  struct Case {
    const char* name;
    int32_t* state;
    int32_t fighting;  // the state the body is blasted in, and keeps
    int* hp;
    int hpAfter;
    float burstX, burstY;
  };
  const float x = 300, y = 100;
  Case cases[] = {
      {"HEBI", &hebiPool[3].state, CRAWLER_FIGHTING, &hebiPool[3].hp, 4, x, y},
      {"KURO HEBI", &kuroHebi.state, KURO_HEBI_FIGHTING, &kuroHebi.hp, 7, x, y},
      {"ZYAMA", &zyamaPool[3].state, ZYAMA_ACTIVE, &zyamaPool[3].coreHp, 4, x + 12, y + 12},
      {"ZYAMA SHIRO", &zyamaShiro.state, ZYAMA_SHIRO_FIGHTING, &zyamaShiro.coreHp, 4, x + 12, y + 12},
      {"SU", &suPool[3].state, SU_ACTIVE, &suPool[3].partHp[0], 4, x, y},
      {"SHIRO SU", &shiroSuPool[3].state, SU_ACTIVE, &shiroSuPool[3].partHp[0], 4, x, y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    // All six bodies get the same position, but just the row's own one is put into its fighting
    // state. The crawlers take theirs from segment 0, the head.
    hebiPool[3].segX[0] = kuroHebi.segX[0] = zyamaPool[3].x = zyamaShiro.x = suPool[3].x = shiroSuPool[3].x = x;
    hebiPool[3].segY[0] = kuroHebi.segY[0] = zyamaPool[3].y = zyamaShiro.y = suPool[3].y = shiroSuPool[3].y = y;
    *c.state = c.fighting;
    *c.hp = 10;
    blast();
    EXPECT_EQ(*c.state, c.fighting);
    EXPECT_EQ(*c.hp, c.hpAfter);
    EXPECT_TRUE(bigExplosionAt(c.burstX, c.burstY));
  }
  // The carriers' cores are tested by their alive flags.
  startCaseAfresh();
  yakkaiPool[0].state = YAKKAI_ACTIVE;
  yakkaiPool[0].coreAlive = 1;
  yakkaiPool[0].coreHp = 10;
  yakkaiPool[0].x = x;
  yakkaiPool[0].y = y;
  shiroYakkai = yakkaiPool[0];
  shiroYakkai.x = 100;
  blast();
  EXPECT_EQ(yakkaiPool[0].coreHp, 4);
  EXPECT_EQ(shiroYakkai.coreHp, 7);
  EXPECT_TRUE(bigExplosionAt(x + 72, y + 24));
  EXPECT_TRUE(bigExplosionAt(100 + 72, y + 24));
}

// The results lie below a plain half and four fifths: 64 gives 31 and 50, where the plain products
// are 32 and 51.2. Small values stop at 0 and do not go negative. KURO HEBI is in its starting
// state, so the cut applies before its fight too.
TEST_F(FlashBomb, HalvingAndFourFifthsRoundTowardZeroBelowTheMiddle) {
  const struct {
    int hp;
    int halved;
    int fourFifths;
  } cases[] = {{10, 4, 7}, {3, 0, 1}, {1, 0, 0}, {0, 0, 0}, {64, 31, 50}};
  for (const auto& c : cases) {
    startCaseAfresh();
    place(samePool[0], 10, 10, c.hp);
    kuroHebi.state = KURO_HEBI_STARTING;
    kuroHebi.hp = c.hp;
    blast();
    EXPECT_EQ(samePool[0].hp, c.halved) << c.hp;
    EXPECT_EQ(kuroHebi.hp, c.fourFifths) << c.hp;
  }
}

// The view is 600 by 375. An enemy dies from -600 to 1200 across and from -375 to 750 down, one
// view size beyond each edge, limits included. Its explosion shows from -24 to 624 and from -24 to
// 399, so at 625 it dies unseen.
TEST_F(FlashBomb, TheBlastReachesAViewAroundAndExplosionsShowOnlyNearTheView) {
  const struct {
    float x, y;
    bool killed;
    bool explodes;
  } cases[] = {{-600, 750, true, false}, {-601, 0, false, false}, {1200, -375, true, false}, {0, 751, false, false},
               {-24, 399, true, true},   {624, -24, true, true},  {625, 0, true, false}};
  for (const auto& c : cases) {
    startCaseAfresh();
    place(dangoPool[0], c.x, c.y, 4);
    blast();
    EXPECT_EQ(dangoPool[0].state == ENEMY_FREE, c.killed) << c.x << "," << c.y;
    EXPECT_EQ(anyBigExplosion(), c.explodes) << c.x << "," << c.y;
  }
  // Large bodies explode within the wider window.
  for (float hx : {744.0f, 745.0f}) {
    startCaseAfresh();
    hebiPool[0].state = CRAWLER_FIGHTING;
    // All segments move, because one left at its reset position could burst in view and answer for
    // the head.
    for (float& segX : hebiPool[0].segX) segX = hx;
    hebiPool[0].hp = 10;
    blast();
    EXPECT_EQ(hebiPool[0].hp, 4);
    EXPECT_EQ(anyBigExplosion(), hx == 744.0f);
  }
  // Entering and leaving states.
  for (uint32_t state : {ENEMY_ENTERING, ENEMY_LEAVING}) {
    startCaseAfresh();
    place(dangoPool[0], 10, 10, 4);
    dangoPool[0].state = state;
    blast();
    EXPECT_EQ(dangoPool[0].state, state == ENEMY_ENTERING ? ENEMY_FREE : ENEMY_LEAVING);
  }
}

// The rows take parts at the ends of each group: 0 and 7 are wounded and stay on, while 8, 15, 16,
// 27, 28 and 35 fall and keep their 10 hit points. On SHIRO YAKKAI the same parts all stay on with
// 7.
TEST_F(FlashBomb, CarrierPartsFallOrLoseHitPointsByGroupEvenWithADeadCore) {
  YakkaiRecord& y = yakkaiPool[2];
  y.state = YAKKAI_ACTIVE;
  y.coreAlive = 0;
  y.coreHp = 10;
  y.x = 100;
  y.y = 50;
  for (int p = 0; p < YAKKAI_PART_COUNT; ++p) y.partAlive[p] = 1, y.partHp[p] = 10;
  y.partAlive[20] = 0;
  shiroYakkai = y;
  // Far enough right that its parts cannot answer for the other carrier's, whose widest offset
  // here, 168, ends at 268.
  shiroYakkai.x = 300;
  blast();
  EXPECT_EQ(y.coreHp, 10);
  const struct {
    int part;
    uint32_t alive;
    int hp;
    float dx, dy;
  } parts[] = {{0, 1, 4, 48, 24},  {7, 1, 4, 132, 60},   {8, 0, 10, 12, 0},  {15, 0, 10, 120, 60},
               {16, 0, 10, 0, 24}, {27, 0, 10, 168, 60}, {28, 0, 10, 48, 0}, {35, 0, 10, 132, 72}};
  for (const auto& p : parts) {
    EXPECT_EQ(y.partAlive[p.part], p.alive) << p.part;
    EXPECT_EQ(y.partHp[p.part], p.hp) << p.part;
    EXPECT_TRUE(bigExplosionAt(100 + p.dx, 50 + p.dy)) << p.part;
    EXPECT_EQ(shiroYakkai.partAlive[p.part], 1u) << p.part;
    EXPECT_EQ(shiroYakkai.partHp[p.part], 7) << p.part;
  }
  EXPECT_EQ(y.partHp[20], 10);  // a fallen part is left alone
  EXPECT_EQ(shiroYakkai.partHp[20], 10);
}

// Both kinds are blasted before they are fully in play, while entering or hatching. Bays and
// shells fall despite their 6 hit points; on the bosses they stay on and go from 6 to 2.
TEST_F(FlashBomb, BaysAndShellsFallOnTheCarriersAndLoseHalfOnTheBosses) {
  ZyamaRecord& z = zyamaPool[1];
  z.state = ZYAMA_ENTERING;
  z.x = 100;
  z.y = 100;
  for (int p = 0; p < ZYAMA_BAY_COUNT; ++p) z.partAlive[p] = 1, z.partHp[p] = 6;
  zyamaShiro = z;
  SuRecord& s = suPool[4];
  s.state = SU_HATCHING;
  s.x = 400;
  s.y = 200;
  for (int p = 0; p < SU_PART_COUNT; ++p) s.partAlive[p] = 1, s.partHp[p] = 6;
  shiroSuPool[0] = s;
  blast();
  for (int p = 0; p < ZYAMA_BAY_COUNT; ++p) {
    EXPECT_EQ(z.partAlive[p], 0u);
    EXPECT_EQ(zyamaShiro.partAlive[p], 1u);
    EXPECT_EQ(zyamaShiro.partHp[p], 2);
  }
  EXPECT_TRUE(bigExplosionAt(148, 124));  // bay 3
  for (int p = 1; p < SU_PART_COUNT; ++p) {
    EXPECT_EQ(s.partAlive[p], 0u);
    EXPECT_EQ(shiroSuPool[0].partHp[p], 2);
  }
  EXPECT_EQ(s.partAlive[0], 1u);  // the core is the body: wounded, not taken off
  EXPECT_EQ(s.partHp[0], 2);
  EXPECT_TRUE(bigExplosionAt(400 + 12, 200 + 24));  // shell 8
}

// The head is left of the view but within reach, so it dies without a burst, while the segments in
// view burst on their own account.
TEST_F(FlashBomb, CrawlerSegmentsExplodeWhileItLivesEvenWithTheHeadOutOfView) {
  CrawlerRecord& m = mukadePool[0];
  m.state = CRAWLER_FIGHTING;
  m.hp = 7;
  m.segX[0] = -100;
  m.segY[0] = 100;
  for (int s = 1; s < CRAWLER_SEGMENT_COUNT; ++s) m.segX[s] = float(10 * s), m.segY[s] = 100;
  fighterCount = 1;
  blast();
  EXPECT_EQ(m.state, CRAWLER_FREE);
  EXPECT_EQ(fighterCount, 0);
  for (int s = 1; s < CRAWLER_SEGMENT_COUNT; ++s) EXPECT_TRUE(bigExplosionAt(float(10 * s), 100)) << s;
  EXPECT_FALSE(bigExplosionAt(-100, 100));
  m.state = MUKADE_LEAVING;  // dying: the segments still burst, the head is not blasted
  // The effect pool is emptied again, so the burst at 120, segment 12, belongs to this second
  // blast.
  blast();
  EXPECT_TRUE(bigExplosionAt(120, 100));
  EXPECT_EQ(m.state, MUKADE_LEAVING);
  EXPECT_EQ(destroyedCount, 1);
}

// The states are left free, so a blast that read the part flags without checking the state first
// would burst these parts.
TEST_F(FlashBomb, AFreedCarriersLeftoverPartsAreNotBlasted) {
  yakkaiPool[0].x = 100;
  zyamaPool[0].x = 100;
  suPool[0].x = 100;
  for (uint32_t& alive : yakkaiPool[0].partAlive) alive = 1;
  for (uint32_t& alive : zyamaPool[0].partAlive) alive = 1;
  for (uint32_t& alive : suPool[0].partAlive) alive = 1;
  blast();
  EXPECT_FALSE(anyBigExplosion());
  EXPECT_EQ(yakkaiPool[0].partAlive[8], 1u);
  EXPECT_EQ(zyamaPool[0].partAlive[0], 1u);
  EXPECT_EQ(suPool[0].partAlive[1], 1u);
}

// Tile positions are used as they stand, without adding the boss's own: tile 0 at 0,50 bursts at
// 12,62 whether the boss is at 300 or 1079. The boss's x still decides whether the blast reaches
// it.
TEST_F(FlashBomb, TheLastBossLosesATenthOfEveryStandingTileOnlyInItsFight) {
  const struct {
    int32_t state;
    float x;
    bool hit;
  } cases[] = {{LASUBOSU_FIGHT, 300, true},
               {LASUBOSU_DYING, 300, false},
               {LASUBOSU_FIGHT, 1080, false},
               {LASUBOSU_FIGHT, 1079, true}};
  for (const auto& c : cases) {
    startCaseAfresh();
    lasubosu.state = c.state;
    lasubosu.x = c.x;
    lasubosu.y = 100;
    for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
      lasubosu.tileAlive[t] = 1;
      lasubosu.tileHp[t] = 10;
      lasubosu.tileX[t] = float(t * 8);
      lasubosu.tileY[t] = 50;
    }
    // A fallen tile neither loses hit points nor bursts. With tiles 8 apart, its burst would be at
    // x 36, which no neighbour shares.
    lasubosu.tileAlive[3] = 0;
    lasubosu.tileHp[LASUBOSU_CORE_TILE] = 1;
    // The coin draws on the game's random numbers, so a fixed seed makes each case repeatable.
    gameSrand(77);
    blast();
    EXPECT_EQ(lasubosu.tileHp[0], c.hit ? 9 : 10) << c.state << " " << c.x;
    EXPECT_EQ(lasubosu.tileHp[LASUBOSU_CORE_TILE], 1);  // 1.4 truncated
    EXPECT_EQ(lasubosu.tileHp[3], 10);
    EXPECT_EQ(burstAt(0 + 12, 62), c.hit);
    EXPECT_EQ(burstAt(3 * 8 + 12, 62), false);
  }
}

}  // namespace
