// The big kinds' rolls at both ends of their ranges and at each edge of their rules: the hit points
// a HEBI comes with, what a bomb takes off a KAME plate, which foes a KAME releases and when a nest
// lets a MUKADE out, whether and which pickups a fallen boss or carrier leaves, what touching one
// costs besides its damage, and whether the sea base shoots down a MUKADE that rams it.
#include <vector>

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "player/pickups.h"
#include "support/enemy_fixture.h"
#include "support/roll_ends.h"

namespace {

// What every roll starts from: the enemy tests' launched mission, here of area B, with no big
// kind, bomb, pickup or effect out, the sea base's fighter attack level raised to 1, no ram on
// the sea base unless a case asks, and RADAR the one slot fitted.
class BossRolls : public EnemyTest {
 protected:
  void chooseForTest() override {
    EnemyTest::chooseForTest();
    areaLetter = 'B';
    missionNumber = 1;
    kaizyouKichiFighterAttackLevel = 1;
    framePhase4 = 1;
    equipmentSlots[SLOT_RADAR].fitted = 1;
  }
};

// A crawler put back as at the start, then fighting in view, away from the craft, its counters at
// rest and its hit points spent.
CrawlerRecord& spentCrawler(CrawlerRecord& c) {
  c.name = "HEBI";
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) {
    c.segX[i] = 150;
    c.segY[i] = 80;
  }
  c.state = CRAWLER_FIGHTING;
  c.phaseCounter = 720;  // hunting: no volley
  c.timerMs = c.contactMs = c.historyMs = nowMs;
  return c;
}
// The same in a pool's first slot.
template <size_t N>
CrawlerRecord& spentCrawler(CrawlerRecord (&pool)[N]) {
  putBackSlotAsAtStart(pool, 0);
  return spentCrawler(pool[0]);
}
// Before a crawler's pickups: a big explosion (two draws) at each of its 13 segments.
const std::vector<Draw> crawlerExplosionDraws = anyDraws(13 * 2);

// The passing KAME wreck in view with four bomb hits taken, a bursting bomb on its body.
void wreckAwaitingItsFifthHit() {
  kame.state = KAME_PASSING_WRECK;
  kame.x = 200;
  kame.y = 100;
  kame.wreckHits = 4;
  bombs[0] = BombSlot{260, 130, BOMB_SLOT_BURST, 0};
}
// Before the wreck's own rolls: the bomb's damage, its small explosion (two draws), the first BUHIN B.
const std::vector<Draw> wreckHitDraws = anyDraws(1 + 2 + 1);

// A nest in view, away from the craft, every shell fallen and the core shot to 0.
void spentNest(SuRecord& s) { s = SuRecord{"SU", 200, 100, 0, SU_ACTIVE, {1}, {}, 0, 0, 0, nowMs, nowMs, nowMs, 0, 0}; }
// Before a nest's HAKASE roll: the eight fallen shells' medium explosions, the core's big one
// (two draws) and four more medium ones; a SHIRO SU first drops its DANGO (two draws).
const int NEST_EXPLOSION_DRAWS = 8 + 2 + 4;

// A carrier in view, away from the craft, every part fallen and the core shot to 0.
void spentYakkai() {
  lastYakkaiEdgeSpawnMs = nowMs - 27000;
  spawnYakkaiFromEdge();
  YakkaiRecord& r = yakkaiPool[0];
  r.x = 0;
  r.y = 0;
  r.speed = 0;
  for (uint32_t& alive : r.partAlive) alive = 0;
  r.coreHp = 0;
}
// Before a YAKKAI's pickup rolls: the 36 fallen parts' medium explosions and the core's big one.
const std::vector<Draw> yakkaiExplosionDraws = anyDraws(36 + 2);

void spentZyama() {
  putBackSlotAsAtStart(zyamaPool, 0);
  ZyamaRecord& r = zyamaPool[0];
  r.name = "ZYAMA";
  r.x = 150;
  r.y = 60;
  r.state = ZYAMA_ACTIVE;
  r.coreAlive = 1;
  r.timerMs = r.contactMs = r.birthMs = nowMs;
  for (uint32_t& stamp : r.launchMs) stamp = nowMs;
}
// Before a ZYAMA's pickup rolls: the four fallen bays' medium explosions and the core's big one.
const std::vector<Draw> zyamaExplosionDraws = anyDraws(4 + 2);

// The SHIRO YAKKAI of area C brought to its fight, held still in view with its core shot to 0.
void spentShiroYakkaiInC() {
  areaLetter = 'C';
  missionNumber = 0;
  kuroHebi.state = KURO_HEBI_BEATEN_IN_RUIN;
  triggerShiroYakkai();
  while (shiroYakkai.state != SHIRO_YAKKAI_FIGHTING && nowMs < 10000000) {
    nowMs += 16;
    updateShiroYakkai();
  }
  shiroYakkai.x = 0;
  shiroYakkai.y = 0;
  shiroYakkai.speed = 0;
  shiroYakkaiTurnOffset = 100000;  // no turn in the way
  shiroYakkai.coreHp = 0;
  // Its launches, turrets and guns at rest.
  for (uint32_t& stamp : shiroYakkai.launchMs) stamp = nowMs;
  for (uint32_t& counter : shiroYakkai.turretCounter) counter = 0;
  for (uint32_t& counter : shiroYakkai.missileCounter) counter = 0;
  shiroYakkai.coreFireCounter = 0;
  putBackAsAtStart(effectPool);
}
// Before its HAKASE roll: a big explosion (two draws) at each of its 36 parts and at its core.
const std::vector<Draw> shiroYakkaiExplosionDraws = anyDraws((36 + 1) * 2);

double damageToKamePlate() {
  int hp = 200;
  damageKamePartByBomb(&hp, 0);
  return 200 - hp;
}

// A HEBI all over the craft.
double hebiTouch() {
  CrawlerRecord& c = spentCrawler(hebiPool);
  c.hp = 100;
  c.contactMs = 0;
  for (float& x : c.segX) x = 288;
  for (float& y : c.segY) y = 175;
  updateHebi();
  return radarFitted();
}
// The carrier of spentYakkai with its core alone standing, over the craft.
double yakkaiCoreTouch() {
  YakkaiRecord& r = yakkaiPool[0];
  r.x = 210;
  r.y = 150;
  r.coreHp = 100;
  r.contactMs = 0;
  updateYakkai();
  return radarFitted();
}
// The LASUBOSU risen to its fight and held with its core over the craft, every launch and gun at
// rest, its contact gate open.
void lasubosuOverCraft() {
  areaLetter = 'E';
  missionPhase = MISSION_PHASE_LAST_BOSS;
  lasubosu.state = LASUBOSU_START;
  while (lasubosu.state != LASUBOSU_FIGHT && nowMs < 10000000) {
    nowMs += 16;
    updateLasubosu();
  }
  LasubosuRecord& b = lasubosu;
  b.x = 296 - 192 - 20;
  b.y = 183 - 192 - 20;
  b.direction = 0;
  b.turnCounter = 0;
  b.dangoLaunchCounter = b.hoshiLaunchCounter = b.zakoLaunchCounter = b.hayabusaLaunchCounter = 0;
  b.manziLaunchCounter = b.missileFireCounter = b.bulletFireCounter = b.syurikenLaunchCounter = 0;
  b.otoriLaunchMs = nowMs + 16;
  b.contactMs = 0;
  scrollDeltaDiv15 = {0, 0};
}
double lasubosuTouch() {
  nowMs += 16;
  updateLasubosu();
  return radarFitted();
}
// A MUKADE going for the sea base with its head alone on it.
double mukadeRamShotDown() {
  CrawlerRecord& c = spentCrawler(mukadePool);
  c.name = "MUKADE";
  c.hp = 7;
  c.mode = 0;
  c.birthMs = c.modeRollMs = nowMs;
  c.contactMs = 0;
  for (int i = 1; i < CRAWLER_SEGMENT_COUNT; ++i) c.segY[i] = 20;
  c.segX[0] = 290;
  c.segY[0] = 215;
  frameParity = 0;
  updateMukade();
  return c.state == CRAWLER_FREE;
}
// A nest over the craft with its core alone, or with its first shell too.
double nestTouch(bool shell) {
  spentNest(suPool[0]);
  suPool[0].x = 280;
  suPool[0].y = 167;
  suPool[0].partHp[0] = 4;
  suPool[0].partAlive[1] = shell;
  suPool[0].partHp[1] = 2;
  suPool[0].contactMs = 0;
  updateSu();
  return radarFitted();
}
// A ZYAMA over the craft with its core alone, or with its first bay too.
double zyamaTouch(bool bay) {
  spentZyama();
  ZyamaRecord& r = zyamaPool[0];
  r.x = bay ? 280 : 270;
  r.y = bay ? 167 : 160;
  r.coreHp = 8;
  r.partAlive[0] = bay;
  r.partHp[0] = 4;
  r.contactMs = 0;
  updateZyama();
  return radarFitted();
}

// The foe a KAME released, by the pool it took: 1 OTORI A, 2 OTORI B, 3 DANGO, 4 HOSHI, 5 ZAKO,
// 6 HAYABUSA, 7 MANZI, 8 ZYAMA, 9 SU, 10 YAKKAI; 0 none.
double kameRelease(int mode) {
  releaseFromKame(mode, 1, 200, 100);
  const auto taken = [](const auto& pool) {
    for (const auto& r : pool)
      if (r.state != 0) return true;
    return false;
  };
  const bool out[10] = {taken(otoriPoolA),   taken(otoriPoolB), taken(dangoPool), taken(hoshiPool), taken(zakoPool),
                        taken(hayabusaPool), taken(manziPool),  taken(zyamaPool), taken(suPool),    taken(yakkaiPool)};
  for (int k = 0; k < 10; ++k)
    if (out[k]) return k + 1;
  return 0;
}
double mukadeOut() {
  int n = 0;
  for (const CrawlerRecord& c : mukadePool) n += c.state != CRAWLER_FREE;
  return n;
}
// The nest of spentNest hatching with its core gone and its first shell left.
double nestHatched() {
  spentNest(suPool[0]);
  suPool[0].state = SU_HATCHING;
  suPool[0].partAlive[0] = 0;
  suPool[0].partAlive[1] = 1;
  updateSu();
  return mukadeOut();
}
// The nest of spentNest, its core whole, at the end of a wander.
double nestWandered() {
  spentNest(suPool[0]);
  suPool[0].partHp[0] = 4;
  suPool[0].wanderCounter = 1300;
  updateSu();
  return mukadeOut();
}

// clang-format off
const std::vector<RollEnds> bossRolls = {
    // The HEBI: its course, speed and place drawn first, then its arrival's five big explosions.
    {"a HEBI spawned: hp rand() % 128 + 64", anyDraws(4 + 5 * 2), 128, {64, 191},
     [] { spawnHebi(1); return hebiPool[0].hp; }},
    {"a HEBI killed by rand() % 11: a pickup at 0, none at 1..10",
     crawlerExplosionDraws, 11, {PICKUP_HAKASE, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { updateHebi(); return firstPickupKind(); }, {{5, 4}}, [] { spentCrawler(hebiPool); }},
    {"a HEBI's pickup by rand() % 5: an UTYUUZIN at 0, a HAKASE at 1..4",
     thenDraws(crawlerExplosionDraws, {{11, 0}}), 5, {PICKUP_UTYUUZIN, PICKUP_HAKASE, {}, {{1, PICKUP_HAKASE}}},
     [] { updateHebi(); return firstPickupKind(); }, {}, [] { spentCrawler(hebiPool); }},
    {"the KURO HEBI beaten in area C by rand() % 6: one HAKASE at 0..2, two at 3..4, three at 5",
     crawlerExplosionDraws, 6, {1, 3, {}, {{2, 1}, {3, 2}, {4, 2}}},
     [] { updateKuroHebi(); return pickupsOut(); }, {},
     [] { areaLetter = 'C'; putBackAsAtStart(kuroHebi); spentCrawler(kuroHebi); kuroHebi.state = KURO_HEBI_FIGHTING; }},
    // The KAME: its plates take the bomb bands; the wreck's fifth hit leaves parts.
    {"a plain bomb on a KAME plate by rand() % 55: 35 at 0, 41 at 1..5, 48 at 6..15, 53 at 16..30, 64 at 31..54",
     {}, 55, {35, 64, {}, {{1, 41}, {5, 41}, {6, 48}, {15, 48}, {16, 53}, {30, 53}, {31, 64}}}, damageToKamePlate},
    {"a bomb on a KAME plate with the LOVELY BOMB fitted: 21 at 0, 28 at 1..5, 35 at 6..15, 38 at 16..30, 45 at 31..54",
     {}, 55, {21, 45, {}, {{1, 28}, {5, 28}, {6, 35}, {15, 35}, {16, 38}, {30, 38}, {31, 45}}},
     [] { equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1; return damageToKamePlate(); }},
    {"the KAME wreck broken by rand() % 2: a second BUHIN B at 0, none at 1",
     wreckHitDraws, 2, {2, 1},
     [] { updateKame(); return pickupsOut(); }, {ANY_DRAW, {3, 2}}, wreckAwaitingItsFifthHit},
    {"the KAME wreck's second BUHIN B by rand() % 3: with a BUHIN at 0, alone at 1..2",
     thenDraws(wreckHitDraws, {{2, 0}, ANY_DRAW}), 3, {3, 2, {}, {{1, 2}}},
     [] { updateKame(); return pickupsOut(); }, {}, wreckAwaitingItsFifthHit},
    // What its hatches and bays release, then the carriers and nests.
    {"a KAME hatch releases by rand() % 23: an OTORI A at 0..9, an OTORI B at 10..19, a DANGO at 20..21, a HOSHI at 22",
     {}, 23, {1, 4, {}, {{9, 1}, {10, 2}, {19, 2}, {20, 3}, {21, 3}}}, [] { return kameRelease(0); }},
    {"a KAME bay releases by rand() % 26: a ZAKO at 0..10, a HAYABUSA at 11..14, a MANZI at 15..17, a ZYAMA at 18..21, "
     "a SU at 22..24, a YAKKAI at 25",
     {}, 26, {5, 10, {}, {{10, 5}, {11, 6}, {14, 6}, {15, 7}, {17, 7}, {18, 8}, {21, 8}, {22, 9}, {24, 9}}},
     [] { return kameRelease(1); }},
    {"a SU hatching by rand() % 9: a shell crawls off as a MUKADE at 0..3, not at 4..8", {}, 9, {1, 0, {}, {{3, 1}, {4, 0}}},
     nestHatched},
    {"a SU's wander ending by rand() % 5: a MUKADE out at 0, none at 1..4", {ANY_DRAW}, 5, {1, 0, {}, {{1, 0}}},
     nestWandered},
    {"a SU destroyed by rand() % 240: a HAKASE at 0, none at 1..239",
     anyDraws(NEST_EXPLOSION_DRAWS), 240, {PICKUP_HAKASE, PICKUP_FREE, PICKUP_FREE, {{1, PICKUP_FREE}}},
     [] { updateSu(); return firstPickupKind(); }, {}, [] { spentNest(suPool[0]); }},
    {"a SHIRO SU destroyed by rand() % 170: a HAKASE at 0, none at 1..169",
     anyDraws(2 + NEST_EXPLOSION_DRAWS), 170, {PICKUP_HAKASE, PICKUP_FREE, PICKUP_FREE, {{1, PICKUP_FREE}}},
     [] { updateShiroSu(); return firstPickupKind(); }, {}, [] { spentNest(shiroSuPool[0]); }},
    {"a YAKKAI destroyed by rand() % 53: a pickup at 0, none at 1..52",
     yakkaiExplosionDraws, 53, {PICKUP_HAKASE, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { updateYakkai(); return firstPickupKind(); }, {{2, 0}}, spentYakkai},
    {"a YAKKAI's pickup by rand() % 2: a HAKASE at 0, an UTYUUZIN at 1",
     thenDraws(yakkaiExplosionDraws, {{53, 0}}), 2, {PICKUP_HAKASE, PICKUP_UTYUUZIN},
     [] { updateYakkai(); return firstPickupKind(); }, {}, spentYakkai},
    {"a ZYAMA destroyed by rand() % 330: a pickup at 0, none at 1..329",
     zyamaExplosionDraws, 330, {PICKUP_HAKASE, PICKUP_FREE, PICKUP_FREE, {{1, PICKUP_FREE}}},
     [] { updateZyama(); return firstPickupKind(); }, {{2, 0}}, spentZyama},
    {"a ZYAMA's pickup by rand() & 1: a HAKASE at 0, an UTYUUZIN at 1",
     thenDraws(zyamaExplosionDraws, {{330, 0}}), 2, {PICKUP_HAKASE, PICKUP_UTYUUZIN},
     [] { updateZyama(); return firstPickupKind(); }, {}, spentZyama},
    {"the SHIRO YAKKAI beaten in area C by rand() % 6: one HAKASE at 0..4, three at 5",
     shiroYakkaiExplosionDraws, 6, {1, 3, {}, {{4, 1}}},
     [] { updateShiroYakkai(); return pickupsOut(); }, {}, spentShiroYakkaiInC},
    // What touching the craft costs: the maximum energy's one time in 17, then a fitted slot.
    {"a HEBI's touch by rand() % 64: a fitted slot lost at 0, kept at 1..63", {MAXIMUM_LOSS_ROLL}, 64,
     {0, 1, 1, {{1, 1}}},
     hebiTouch, {RADAR_TRIED}},
    {"a SU core's touch by rand() % 64: a fitted slot lost at 0, kept at 1..63", {MAXIMUM_LOSS_ROLL}, 64,
     {0, 1, 1, {{1, 1}}},
     [] { return nestTouch(false); }, {RADAR_TRIED}},
    {"a SU shell's touch by rand() % 128: a fitted slot lost at 0, kept at 1..127", {MAXIMUM_LOSS_ROLL}, 128,
     {0, 1, 1, {{1, 1}}},
     [] { return nestTouch(true); }, {RADAR_TRIED}},
    {"a ZYAMA core's touch by rand() % 64: a fitted slot lost at 0, kept at 1..63", {MAXIMUM_LOSS_ROLL}, 64,
     {0, 1, 1, {{1, 1}}},
     [] { return zyamaTouch(false); }, {RADAR_TRIED}},
    {"a ZYAMA bay's touch by rand() % 128: a fitted slot lost at 0, kept at 1..127", {MAXIMUM_LOSS_ROLL}, 128,
     {0, 1, 1, {{1, 1}}},
     [] { return zyamaTouch(true); }, {RADAR_TRIED}},
    {"a YAKKAI core's touch by rand() % 64: a fitted slot lost at 0, kept at 1..63", {MAXIMUM_LOSS_ROLL}, 64,
     {0, 1, 1, {{1, 1}}},
     yakkaiCoreTouch, {RADAR_TRIED}, spentYakkai},
    {"a LASUBOSU tile's touch by rand() % 64: a fitted slot lost at 0, kept at 1..63", {MAXIMUM_LOSS_ROLL}, 64,
     {0, 1, 1, {{1, 1}}},
     lasubosuTouch, {RADAR_TRIED}, lasubosuOverCraft},
    // A ram on the sea base: the base shoots the MUKADE down one time in 250 less its fighter level.
    {"a MUKADE ramming the sea base head first by rand() % (250 - 1): shot down at 0, not at 1..248",
     {}, 249, {1, 0, 0, {{1, 0}}},
     mukadeRamShotDown},
};
// clang-format on

TEST_F(BossRolls, EachRollGivesItsRuleAtTheEndsAndEdgesOfItsRange) {
  expectRollEnds(bossRolls, [this] { startCaseAfresh(); });
}

}  // namespace
