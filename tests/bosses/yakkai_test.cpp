// The YAKKAI carrier: its two spawners and the record they fill, the arrival, the course and
// the range it acts in, its guns, the craft's shots and contact part by part, the fall of a
// part and of the core.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "shell/image_bank.h"
#include "support/carrier_fixture.h"
#include "support/stand_in_sheets.h"

namespace {

const float carrierSpeeds[3] = {2.0f, 2.2f, 2.4f};
int32_t hpByGroup(char group) {
  switch (group) {
    case 'A': return 8;
    case 'B': return 16;
    case 'C': return 6;
    case 'D': return 8;
    case 'E': return 6;
    default: return 16;
  }
}
float rewardOf(char group) {
  switch (group) {
    case 'A':
    case 'B': return 3.21f;
    case 'C': return 2.11f;
    case 'D':
    case 'E': return 1.53f;
    default: return 4.35f;
  }
}

using YakkaiTest = CarrierTest;

void expectArmed(const YakkaiRecord& r, uint32_t spawnMs) {
  EXPECT_STREQ(r.name, "YAKKAI");
  EXPECT_EQ(r.coreAlive, 1u);
  EXPECT_EQ(r.coreHp, 16);
  for (const PieceGeometry& g : carrierGeometry) {
    if (g.index == CORE) continue;
    EXPECT_EQ(r.partAlive[g.index], 1u) << g.name;
    EXPECT_EQ(r.partHp[g.index], hpByGroup(g.group)) << g.name;
  }
  // The single-bullet turrets, the first two turrets (holding the time) and half the launchers
  // are loaded; the rest wait their period.
  const uint32_t turrets[12] = {spawnMs, spawnMs, 300, 0, 0, 300, 300, 0, 0, 300, 0, 0};
  const uint32_t launchers[8] = {600, 0, 600, 0, 0, 600, 0, 600};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r.turretCounter[i], turrets[i]) << "D" << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.missileCounter[i], launchers[i]) << "E" << i;
  EXPECT_EQ(r.coreFireCounter, 0u);
  for (uint32_t stamp : r.launchMs) EXPECT_EQ(stamp, spawnMs);
  EXPECT_EQ(r.animCounter, 0);
  EXPECT_EQ(r.turnCounter, 0);
  EXPECT_EQ(r.bayFlipA, 0u);
  EXPECT_EQ(r.bayFlipB, 0u);
}

TEST_F(YakkaiTest, SpawnYakkaiArmsAnArrivingCarrierAndKeepsTheOldGateStamps) {
  std::memset(&yakkaiPool[0], 0x5a, sizeof yakkaiPool[0]);
  yakkaiPool[0].state = YAKKAI_FREE;
  carrierCount = 4;
  gameSrand(77);
  const uint32_t direction = uint32_t(gameRand() & 31);
  const float speed = carrierSpeeds[gameRand() % 3];
  gameSrand(77);
  spawnYakkai(-10.5f, 20.25f);
  const YakkaiRecord& r = yakkaiPool[0];
  EXPECT_EQ(r.state, YAKKAI_ARRIVING);
  EXPECT_EQ(r.x, -10.5f);
  EXPECT_EQ(r.y, 20.25f);
  EXPECT_EQ(r.direction, direction);
  EXPECT_EQ(r.speed, speed);
  expectArmed(r, nowMs);
  EXPECT_EQ(carrierCount, 5);
  EXPECT_EQ(r.timerMs, 0x5a5a5a5au);
  EXPECT_EQ(r.contactMs, 0x5a5a5a5au);
}

TEST_F(YakkaiTest, TheEdgeSpawnerPlacesAnActiveCarrierJustOutsideEachEdge) {
  bool seen[4] = {};
  for (uint32_t seed = 1; seed < 200 && !(seen[0] && seen[1] && seen[2] && seen[3]); ++seed) {
    startCaseAfresh();
    gameSrand(seed);
    const uint32_t direction = uint32_t(gameRand() & 31);
    const float speed = carrierSpeeds[gameRand() % 3];
    const int edge = gameRand() & 3;
    const int along = gameRand();
    const float x[4] = {-192.0f, 792.0f, float(along % 600), float(along % 600)};
    const float y[4] = {float(along % 375), float(along % 375), -96.0f, 471.0f};
    gameSrand(seed);
    lastYakkaiEdgeSpawnMs = nowMs - 27000;
    spawnYakkaiFromEdge();
    const YakkaiRecord& r = yakkaiPool[0];
    SCOPED_TRACE(edge);
    EXPECT_EQ(r.state, YAKKAI_ACTIVE);
    EXPECT_EQ(r.x, x[edge]);
    EXPECT_EQ(r.y, y[edge]);
    EXPECT_EQ(r.direction, direction);
    EXPECT_EQ(r.speed, speed);
    expectArmed(r, nowMs);
    EXPECT_EQ(lastYakkaiEdgeSpawnMs, nowMs);
    EXPECT_EQ(carrierCount, 1);
    seen[edge] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(YakkaiTest, TheEdgeSpawnerWaitsItsIntervalThePlayingPhasesAndAFreeRecord) {
  // The stamp runs from the program's start: the first carrier can come at 27000 ms.
  lastYakkaiEdgeSpawnMs = 0;
  nowMs = 26999;
  spawnYakkaiFromEdge();
  EXPECT_EQ(carrierCount, 0);
  nowMs = 27000;
  spawnYakkaiFromEdge();
  EXPECT_EQ(carrierCount, 1);
  nowMs += 26999;
  spawnYakkaiFromEdge();
  EXPECT_EQ(carrierCount, 1);
  nowMs += 1;
  spawnYakkaiFromEdge();
  EXPECT_EQ(carrierCount, 2);

  const struct {
    uint8_t phase;
    bool spawns;
  } phases[] = {
      {MISSION_PHASE_PLAYING, true},       {MISSION_PHASE_COMPLETE, false},    {MISSION_PHASE_LAST_BOSS, true},
      {MISSION_PHASE_ENDING_STAGE, false}, {MISSION_PHASE_ENDING_TEXT, false}, {MISSION_PHASE_KOSAME, false},
  };
  for (const auto& p : phases) {
    SCOPED_TRACE(int(p.phase));
    startCaseAfresh();
    missionPhase = p.phase;
    lastYakkaiEdgeSpawnMs = nowMs - 27000;
    spawnYakkaiFromEdge();
    spawnYakkai(100, 100);
    EXPECT_EQ(carrierCount, p.spawns ? 2 : 0);
  }

  // A full pool: nothing changes, and the stamp stays so the next spawner frame tries again.
  startCaseAfresh();
  for (YakkaiRecord& r : yakkaiPool) r.state = YAKKAI_ACTIVE;
  lastYakkaiEdgeSpawnMs = nowMs - 30000;
  const uint32_t stamp = lastYakkaiEdgeSpawnMs;
  spawnYakkaiFromEdge();
  spawnYakkai(10, 10);
  EXPECT_EQ(carrierCount, 0);
  EXPECT_EQ(lastYakkaiEdgeSpawnMs, stamp);
  yakkaiPool[77].state = YAKKAI_FREE;
  nowMs += 64;
  spawnYakkaiFromEdge();
  EXPECT_EQ(yakkaiPool[77].state, YAKKAI_ACTIVE);
  EXPECT_EQ(yakkaiPool[77].launchMs[0], nowMs);
  EXPECT_EQ(lastYakkaiEdgeSpawnMs, nowMs);
}

TEST_F(YakkaiTest, AnArrivingCarrierDriftsWithTheTerrainFor141FramesThenFliesWithTheAir) {
  SheetSwap sheets;
  sheets.put(&imgStartEneBoss, makeSolidSheet(192 * 8, 96, 0, 200, 0));
  sheets.put(&imgBossA_G, makeSolidSheet(192, 96, 200, 0, 0));
  scrollDeltaDiv30 = {1.0f, 0.5f};
  scrollDeltaDiv15 = {-3.0f, 2.0f};
  spawnYakkai(100, 100);
  YakkaiRecord& r = yakkaiPool[0];
  r.speed = 0;
  aimShotAt(0, 150, 130);
  for (int frame = 1; frame <= 141; ++frame) {
    fillScreen(mapRgb(0, 0, 0));
    enemyFrames(updateYakkai);
    ASSERT_EQ(r.state, frame < 141 ? YAKKAI_ARRIVING : YAKKAI_ACTIVE) << frame;
    EXPECT_EQ(r.x, 100.0f + float(frame));
    // The materialise animation, not the body; no shot taken.
    EXPECT_EQ(rgbAt(int(r.x) + 1, int(r.y) + 1), 0x00c800u) << frame;
  }
  EXPECT_EQ(shots[0].active, 1);
  EXPECT_EQ(r.coreHp, 16);
  const float x = r.x;
  fillScreen(mapRgb(0, 0, 0));
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.x, x - 3.0f);
  EXPECT_EQ(rgbAt(int(r.x) + 1, int(r.y) + 1), 0xc80000u);

  // Arriving at two thirds of its speed; flying at the whole.
  startCaseAfresh();
  spawnYakkai(100, 100);
  YakkaiRecord& s = yakkaiPool[0];
  s.speed = 2.4f;
  s.direction = 5;
  enemyFrames(updateYakkai);
  const float arriving = std::hypot(s.x - 100.0f, s.y - 100.0f);
  while (s.state == YAKKAI_ARRIVING) enemyFrames(updateYakkai);
  const float x0 = s.x, y0 = s.y;
  enemyFrames(updateYakkai);
  const float flying = std::hypot(s.x - x0, s.y - y0);
  EXPECT_NEAR(arriving / flying, 2.0 / 3.0, 1e-5);
}

TEST_F(YakkaiTest, AnActiveCarrierTurnsOnThe2001stFrameAndThenAfterItsRandomCount) {
  YakkaiRecord& r = carrierAt(200, 100);
  for (int frame = 1; frame <= 2000; ++frame) enemyFrames(updateYakkai);
  EXPECT_EQ(r.turnCounter, 2000);
  enemyFrames(updateYakkai);
  const int32_t drawn = r.turnCounter;
  EXPECT_LT(drawn, 500);
  EXPECT_LT(r.direction, 32u);
  // The next turn comes when the counter has climbed back to 2000 and one frame more.
  enemyFrames(updateYakkai, 2000 - drawn);
  EXPECT_EQ(r.turnCounter, 2000);
  enemyFrames(updateYakkai);
  EXPECT_LT(r.turnCounter, 500);
}

TEST_F(YakkaiTest, OutOfItsRangeACarrierOnlyFliesAndLaunches) {
  const struct {
    float x, y;
    bool inRange;
  } cases[] = {
      {-342, 100, false}, {-341, 100, true}, {791, 100, true}, {792, 100, false},
      {100, -244, false}, {100, -243, true}, {100, 619, true}, {100, 620, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    startCaseAfresh();
    mapHeight = 60;  // the wrap beyond the range
    clearTracedCalls();
    YakkaiRecord& r = carrierAt(c.x, c.y);
    r.coreHp = 0;  // brought down by another cause
    r.launchMs[2] = nowMs - 20000;
    enemyFrames(updateYakkai);
    EXPECT_EQ(bool(noTracedPlacement()), !c.inRange);  // the loaded guns fire in range only
    EXPECT_EQ(r.state, c.inRange ? YAKKAI_FREE : YAKKAI_ACTIVE);
    // The OTORI launch comes either way.
    EXPECT_EQ(dummyCount, 1);
    if (c.inRange) continue;
    r.x = 100;
    r.y = 100;
    enemyFrames(updateYakkai);
    EXPECT_EQ(r.state, YAKKAI_FREE);
  }
}

TEST_F(YakkaiTest, EachGunFiresFromItsMuzzleOnItsPeriodWhileItsPartStands) {
  YakkaiRecord& r = carrierAt(200, 100);
  r.partAlive[YAKKAI_PART_D0 + 4] = 0;  // D4 fallen: silent
  struct Gun {
    const char* name;
    const char* what;
    int pattern;
    int muzzleX, muzzleY;
    int firstFrame, period;
  } guns[] = {
      {"core", "spawnEnemyBullet", 1, 94, 46, 151, 151}, {"D0", "spawnEnemyBullet", 2, 0, 28, 1, 301},
      {"D1", "spawnEnemyBullet", 2, 12, 16, 1, 301},     {"D2", "spawnEnemyBullet", 0, 108, 22, 1, 301},
      {"D3", "spawnEnemyBullet", 2, 0, 67, 301, 301},    {"D5", "spawnEnemyBullet", 0, 108, 73, 1, 301},
      {"D6", "spawnEnemyBullet", 0, 83, 22, 1, 301},     {"D7", "spawnEnemyBullet", 2, 179, 16, 301, 301},
      {"D8", "spawnEnemyBullet", 2, 191, 28, 301, 301},  {"D9", "spawnEnemyBullet", 0, 83, 77, 1, 301},
      {"D10", "spawnEnemyBullet", 2, 179, 79, 301, 301}, {"D11", "spawnEnemyBullet", 2, 191, 67, 301, 301},
      {"E0", "spawnEnemyMissile", 0, 48, 0, 1, 601},     {"E1", "spawnEnemyMissile", 0, 144, 54, 601, 601},
      {"E2", "spawnEnemyMissile", 0, 48, 72, 1, 601},    {"E3", "spawnEnemyMissile", 0, 144, 18, 601, 601},
      {"E4", "spawnEnemyMissile", 0, 36, 54, 601, 601},  {"E5", "spawnEnemyMissile", 0, 132, 0, 1, 601},
      {"E6", "spawnEnemyMissile", 0, 36, 18, 601, 601},  {"E7", "spawnEnemyMissile", 0, 132, 72, 1, 601},
  };
  std::vector<std::vector<int>> firedOn(sizeof guns / sizeof guns[0]);
  for (int frame = 1; frame <= 1300; ++frame) {
    clearTracedCalls();
    enemyFrames(updateYakkai);
    for (const TracedCall& call : tracedPlacements()) {
      bool known = false;
      for (size_t g = 0; g < firedOn.size(); ++g) {
        if (call.name != guns[g].what || call.args[0] != guns[g].pattern || call.x != 200.0f + float(guns[g].muzzleX) ||
            call.y != 100.0f + float(guns[g].muzzleY))
          continue;
        firedOn[g].push_back(frame);
        known = true;
      }
      EXPECT_TRUE(known) << call.name << " " << call.args[0] << " at " << call.x << ", " << call.y;
    }
  }
  for (size_t g = 0; g < firedOn.size(); ++g) {
    SCOPED_TRACE(guns[g].name);
    ASSERT_GE(firedOn[g].size(), 2u);
    EXPECT_EQ(firedOn[g][0], guns[g].firstFrame);
    for (size_t i = 1; i < firedOn[g].size(); ++i) EXPECT_EQ(firedOn[g][i] - firedOn[g][i - 1], guns[g].period);
  }
}

// Each piece alone on the body: a shot overlapping its box by a pixel at either corner hurts
// it, one touching the box does not; brought to 0 it falls at its anchor with its reward.
TEST_F(YakkaiTest, EachPieceTakesShotsInsideItsBoxAndFallsAtItsAnchorWithItsGroupsReward) {
  for (const PieceGeometry& g : carrierGeometry) {
    SCOPED_TRACE(g.name);
    startCaseAfresh();
    YakkaiRecord& r = carrierAt(200, 100);
    keepOnly(r, {g.index});
    if (g.index != CORE) r.coreHp = 16;
    const int32_t hp = hpOf(r, g.index);
    // Touching the box's left and top edges: no hit.
    aimShotAt(0, r.x + float(g.boxX - 24), r.y + float(g.boxY - 23));
    aimShotAt(1, r.x + float(g.boxX - 23), r.y + float(g.boxY - 24));
    framePhase3 = 1;
    enemyFrames(updateYakkai);
    EXPECT_EQ(hpOf(r, g.index), hp);
    EXPECT_EQ(shots[0].active + shots[1].active, 2);
    EXPECT_FALSE(anyEffectRunning());
    // One pixel in, at the top-left and the bottom-right corners.
    shotOnCorner(0, r, g);
    aimShotAt(1, r.x + float(g.boxX + g.boxW - 1), r.y + float(g.boxY + g.boxH - 1));
    nowMs += 32;
    enemyFrames(updateYakkai);
    EXPECT_EQ(hpOf(r, g.index), hp - 4);
    EXPECT_EQ(shots[0].active + shots[1].active, 0);
    // The spark halfway between the shot and the anchor: medium for a part, big for the core.
    const float sx = (r.x + float(g.boxX - 23) + r.x + float(g.anchorX)) * 0.5f;
    const float sy = (r.y + float(g.boxY - 23) + r.y + float(g.anchorY)) * 0.5f;
    EXPECT_TRUE(g.index == CORE ? bigExplosionAt(sx, sy) : mediumExplosionAt(sx, sy));

    putBackAsAtStart(effectPool);
    hpOf(r, g.index) = 0;
    headlessClearSoundLog();
    nowMs += 32;
    enemyFrames(updateYakkai);
    const float ax = r.x + float(g.index == CORE ? 84 : g.anchorX);
    const float ay = r.y + float(g.index == CORE ? 36 : g.anchorY);
    EXPECT_TRUE(bigExplosionAt(ax, ay));
    EXPECT_TRUE(energyPopupAt(rewardOf(g.group), ax, ay));
    EXPECT_EQ(chunkCalls(seId(g.index == CORE ? 11 : 8), 0, 5), 1);
    if (g.index == CORE) EXPECT_EQ(r.state, YAKKAI_FREE);
    else EXPECT_EQ(r.partAlive[g.index], 0u);
  }
}

TEST_F(YakkaiTest, AShotHurtsTheFirstStandingPieceUnderItTurretsFirst) {
  YakkaiRecord& r = carrierAt(200, 100);
  // Over C0, B0, D1, C4 and E0 at once: the turret D1 takes it.
  aimShotAt(0, r.x + 30, r.y + 0);
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.partHp[17], 6);
  for (int p : {8, 4, 12, 28}) EXPECT_EQ(r.partHp[p], hpByGroup(carrierGeometry[p].group)) << p;
  // With D1 fallen the bays C0 and C4, then the launchers E0 and E6, then the block B0.
  r.partAlive[17] = 0;
  const int next[] = {8, 12, 28, 34, 4};
  for (int p : next) {
    aimShotAt(0, r.x + 30, r.y + 0);
    nowMs += 32;
    enemyFrames(updateYakkai);
    EXPECT_EQ(r.partHp[p], hpByGroup(carrierGeometry[p].group) - 2) << p;
    r.partAlive[p] = 0;
  }
  // Over the body with nothing standing beneath: the shot flies on.
  aimShotAt(0, r.x + 30, r.y + 0);
  nowMs += 32;
  enemyFrames(updateYakkai);
  EXPECT_EQ(shots[0].active, 1);
}

TEST_F(YakkaiTest, MainShotsPassTheGateTogetherAndRearShotsIgnoreIt) {
  YakkaiRecord& r = carrierAt(200, 100);
  const PieceGeometry& d0 = carrierGeometry[16];
  // Two shots over D0 in one frame both hit it.
  shotOnCorner(0, r, d0);
  shotOnCorner(3, r, d0);
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.partHp[16], 4);
  EXPECT_EQ(r.timerMs, nowMs);
  // The next frame starts 16 ms later: no main shot is taken.
  shotOnCorner(1, r, d0);
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.partHp[16], 4);
  EXPECT_EQ(shots[1].active, 1);
  // Once the gate is open, rear shots with OSHIRI SHOT fitted hit frame after frame: their
  // hits leave the stamp of the main shots' hit alone.
  shots[1].active = 0;
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 1;
  const uint32_t gate = r.timerMs;
  for (int i = 0; i < 3; ++i) {
    rearShots[0].active = 1;
    rearShots[0].x = r.x + float(d0.boxX - 17);  // its 12 x 12 box lies at +6
    rearShots[0].y = r.y + float(d0.boxY - 17);
    enemyFrames(updateYakkai);
    EXPECT_EQ(r.partHp[16], 3 - i) << i;
    EXPECT_EQ(rearShots[0].active, 0);
    EXPECT_EQ(r.timerMs, gate);
  }
}

TEST_F(YakkaiTest, ContactHurtsTheCraftByThePieceUnderItOnceEvery500Ms) {
  const struct {
    int piece;
    float fraction;
    int add;
  } cases[] = {{28, 0.003f, 48}, {16, 0.003f, 48}, {8, 0.003f, 48},
               {4, 0.003f, 73},  {0, 0.003f, 73},  {CORE, 0.005f, 110}};
  for (const auto& c : cases) {
    const PieceGeometry& g = carrierGeometry[c.piece];
    SCOPED_TRACE(g.name);
    startCaseAfresh();
    launchCraftForTest();
    // The piece's box corner one pixel inside the craft's 8 x 8 box at (296, 183).
    YakkaiRecord& r = carrierAt(float(303 - g.boxX), float(190 - g.boxY));
    keepOnly(r, {c.piece});
    if (c.piece != CORE) r.coreHp = 16;
    const int32_t hp = hpOf(r, c.piece);
    const float energy = playerEnergy;
    r.contactMs = nowMs - 500;
    enemyFrames(updateYakkai);
    EXPECT_NEAR(missionDamage, energy * c.fraction + float(c.add), 0.01f);
    EXPECT_EQ(hpOf(r, c.piece), hp - 1);
    EXPECT_EQ(r.contactMs, nowMs);
    EXPECT_EQ(chunkCalls(seId(SE_DAMAGE), 0, 3), 1);
    EXPECT_TRUE(mediumExplosionAt((288.0f + r.x + float(g.anchorX)) * 0.5f, (175.0f + r.y + float(g.anchorY)) * 0.5f));
    // Not again before 500 ms have passed.
    const float damage = missionDamage;
    enemyFrames(updateYakkai, 31);
    EXPECT_EQ(missionDamage, damage);
    enemyFrames(updateYakkai);
    EXPECT_GT(missionDamage, damage);
  }
  // Only the body under the craft: nothing.
  startCaseAfresh();
  launchCraftForTest();
  YakkaiRecord& r = carrierAt(303 - 2, 190 - 2);
  keepOnly(r, {});
  r.coreHp = 16;
  enemyFrames(updateYakkai, 40);
  EXPECT_EQ(missionDamage, 0.0f);
}

TEST_F(YakkaiTest, FallenPartsLeaveOneAFrameAndPayOnlyWithTheirExplosion) {
  YakkaiRecord& r = carrierAt(200, 100);
  r.partHp[16] = 0;  // D0, loaded: it still fires on the frame it waits
  r.partHp[28] = 0;  // E0
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.partAlive[28], 0u);
  EXPECT_EQ(r.partAlive[16], 1u);
  EXPECT_EQ(int(tracedCallsNamed("spawnEnemyBullet").size()) > 0 && tracedPlacements()[0].x == r.x &&
                tracedPlacements()[0].y == r.y + 28,
            true);
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.partAlive[16], 0u);

  // Every big explosion running: the part goes with its sound but pays nothing.
  for (EffectSlot& e : effectPool) e.explosionBigActiveA = 1;
  headlessClearSoundLog();
  r.partHp[0] = -3;
  const float energy = playerEnergy;
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.partAlive[0], 0u);
  EXPECT_EQ(playerEnergy, energy);
  EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 5), 1);
  // Likewise the core.
  r.coreHp = 0;
  const int32_t points = remainingPoints;
  enemyFrames(updateYakkai);
  EXPECT_EQ(r.state, YAKKAI_FREE);
  EXPECT_EQ(playerEnergy, energy);
  EXPECT_EQ(remainingPoints, points - 43);
}

TEST_F(YakkaiTest, TheCoresFallBlowsUpEveryPartAndFreesTheCarrier) {
  carrierCount = 3;
  YakkaiRecord& r = carrierAt(200, 100);
  EXPECT_EQ(carrierCount, 4);
  for (int p : {1, 5, 9, 20, 33}) r.partAlive[p] = 0;
  r.coreHp = -2;
  destroyedCount = 7;
  const int32_t points = remainingPoints;
  headlessClearSoundLog();
  enemyFrames(updateYakkai);
  for (const PieceGeometry& g : carrierGeometry) {
    if (g.index == CORE) continue;
    const float ax = 200.0f + float(g.anchorX), ay = 100.0f + float(g.anchorY);
    const bool fallen = g.index == 1 || g.index == 5 || g.index == 9 || g.index == 20 || g.index == 33;
    EXPECT_TRUE(fallen ? mediumExplosionAt(ax, ay) : bigExplosionAt(ax, ay)) << g.name;
  }
  EXPECT_TRUE(bigExplosionAt(284, 136));
  EXPECT_TRUE(energyPopupAt(4.35f, 284, 136));
  EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), 1);
  EXPECT_EQ(r.state, YAKKAI_FREE);
  EXPECT_EQ(r.coreAlive, 0u);
  EXPECT_EQ(carrierCount, 3);
  EXPECT_EQ(destroyedCount, 8);
  EXPECT_EQ(remainingPoints, points - 43);

  // One fall in 53 drops a HAKASE or an UTYUUZIN at the core's anchor, by a second roll.
  int hakase = 0, utyuuzin = 0;
  for (uint32_t seed = 1; seed < 4000 && (hakase == 0 || utyuuzin == 0); ++seed) {
    startCaseAfresh();
    YakkaiRecord& c = carrierAt(200, 100);
    c.coreHp = 0;
    clearTracedCalls();
    gameSrand(seed);
    enemyFrames(updateYakkai);
    for (const TracedCall& call : tracedPlacements()) {
      if (call.name != "spawnHakase" && call.name != "spawnUtyuuzin") continue;
      EXPECT_EQ(call.x, 284.0f);
      EXPECT_EQ(call.y, 136.0f);
      (call.name == "spawnHakase" ? hakase : utyuuzin) += 1;
    }
    EXPECT_LE(int(tracedCallsNamed("spawnHakase").size()) + int(tracedCallsNamed("spawnUtyuuzin").size()), 1);
  }
  EXPECT_GT(hakase, 0);
  EXPECT_GT(utyuuzin, 0);
}

}  // namespace
