// The enemies' rolls at both ends of their ranges and on both sides of each edge of their rules:
// the hit points a facility or a sea kind is placed with, the energy every kill pays, whether and
// which item a kill leaves, which foe a nest, a fall, a carrier or a kill step brings, the missiles
// and bullets a fighter adds, what a hit or a touch costs besides its damage, and whether the sea
// base shoots down what rams it.
#include <vector>

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/fighters.h"
#include "enemies/sea_enemies.h"
#include "enemies/squids.h"
#include "player/pickups.h"
#include "support/facility_fixture.h"
#include "support/roll_ends.h"

namespace {

// What every roll starts from: the facility tests' bombing mission of area B, with no facility,
// enemy, bomb, pickup, effect or pop-up, the map's corner on the screen's, the sea base's attack
// levels raised to 1, and no ram on the sea base unless a case asks.
class EnemyRolls : public FacilityTest {
 protected:
  void chooseForTest() override {
    FacilityTest::chooseForTest();
    areaLetter = 'B';
    kaizyouKichiFighterAttackLevel = kaizyouKichiShipAttackLevel = 1;
    framePhase4 = 1;
  }
};

// The energy the kill paid, as its pop-up shows it.
double paid() { return energyPopupPool[0].amount; }

// A facility of the kind placed intact at tile (3, 4), at (72, 96) on the screen, its hit points spent.
void spentFacility(void (*place)(int32_t, int32_t, int32_t), FacilityRecord* table) {
  place(0, 3, 4);
  table[0].hp = 0;
}
void spentStore(void (*place)(int32_t, int32_t), FacilityRecord* table) {
  place(3, 4);
  table[0].hp = 0;
}

// A sea kind's spawner due, its gates open.
void dueSeaSpawn(uint32_t* stampMs, uint32_t intervalMs) {
  missionStatus[3] = MISSION_CLEARED;       // A3: area B reached
  missionStatus[12 + 7] = MISSION_CLEARED;  // B7: area C reached
  *stampMs = nowMs - intervalMs;
}
// A sea kind's ship sunk out of view, every release just stamped: its frame pays at once.
double sinkShip(SeaEnemyRecord* pool, void (*update)()) {
  SeaEnemyRecord& r = pool[0];
  r = SeaEnemyRecord{"SHIP", 700, 100, 0, ENEMY_ACTIVE, 1, 0, 0, 0, 0, 0, {}};
  for (uint32_t& word : r.releaseMs) word = nowMs;
  update();
  return paid();
}

// A surface kind shot to 0 hit points in view, its timers just stamped.
void killSurfaceKind(EnemyRecord* pool, uint32_t alive) {
  pool[0] = EnemyRecord{"KIND", 200, 150, 0, 0, 0, 0.2f, alive, 0, 0, 0, nowMs, nowMs, nowMs, nowMs, 0};
  updateSakanaMushiKurage();
}

// A squid whose arms have fallen and whose body is shot to 0, in view and away from the craft.
void burstSquid(SquidRecord* pool, const char* name) {
  pool[0] = SquidRecord{name, 100, 60, 0, ENEMY_ACTIVE, {1, 0, 0, 0, 0}, {}, 0, 0, nowMs, nowMs, {nowMs, nowMs}, 0, 0};
  updateSquids();
}
// Before a squid's pickups: the four fallen arms' medium explosions (one draw each), the five big
// bursts (two each) and the four MUKADE (four each).
const std::vector<Draw> squidBurstDraws = anyDraws(4 + 5 * 2 + 4 * 4);

// A projectile of the pool over the craft, past its harmless start, with RADAR the one slot fitted.
void projectileOnCraft(EnemyShotRecord* pool, uint32_t state, float x, float y) {
  pool[0] = EnemyShotRecord{"SHOT", x, y, 0, 0, 0, 0, state, 0, 1, 0, 0, nowMs - 1000};
  equipmentSlots[SLOT_RADAR].fitted = 1;
}

// A small kind or fighter hunting the craft, standing still at (x, y), its counters at rest.
void huntingAt(EnemyRecord* pool, float x, float y) {
  pool[0] = EnemyRecord{"KIND", x, y, 0, 1, 0, 0, ENEMY_ACTIVE, 0, 3, 1, nowMs, 0, nowMs, 0, 0};
  equipmentSlots[SLOT_RADAR].fitted = 1;
}
// Over the craft, clear of the sea base; over the sea base, clear of the craft.
const float ON_CRAFT_X = 290, ON_CRAFT_Y = 160, ON_BASE_X = 290, ON_BASE_Y = 215;
// Rammed on a phase-four frame: 1 when the sea base's counter-attack shot the rammer down.
double shotDownRamming(EnemyRecord* pool, void (*update)()) {
  huntingAt(pool, ON_BASE_X, ON_BASE_Y);
  framePhase4 = 0;
  update();
  return pool[0].state == ENEMY_FREE;
}
// A SAKANA ramming the sea base, which has no fighter attack level: 1 when the base sank it.
double sakanaSunkRamming() {
  kaizyouKichiFighterAttackLevel = 0;
  sakanaPool[0] =
      EnemyRecord{"SAKANA", ON_BASE_X, ON_BASE_Y, 0, 0, 0, 0.2f, SAKANA_ALIVE, 0, 35, 0, nowMs, 0, nowMs, nowMs, 0};
  framePhase4 = 0;
  updateSakanaMushiKurage();
  return sakanaPool[0].state == ENEMY_FREE;
}
// A squid over the craft with its body alone, or with its first arm too.
void squidOnCraft(bool arm) {
  ikaPool[0] = SquidRecord{
      "IKA", 270, 160, 0, ENEMY_ACTIVE, {1, arm, 0, 0, 0}, {16, 12, 12, 10, 10}, 0, 0, 0, nowMs, {nowMs, nowMs}, 0, 0};
  equipmentSlots[SLOT_RADAR].fitted = 1;
  updateSquids();
}

// 1 when the first kind came, 2 when the second did, 0 when neither, 3 when both.
double whichCame(bool first, bool second) { return double(first) + 2 * double(second); }

// A MINATO placed intact with its fourth timer due and a border of area A cleared, as its SU need.
void minatoSuDue() {
  placeMinato(0, 3, 4);
  missionStatus[8] = MISSION_CLEARED;
  FacilityRecord& r = minatoTable[0];
  r.lastSpawnMs[3] = nowMs - r.spawnIntervalMs[3] - facilityProductionDelayMs;
}
// A SHIREITOU fallen in the area, on the frame it turns into a ruin: 1 when a HEBI came.
void shireitouFallenIn(char area) {
  placeShireitou(0, 3, 4);
  shireitouTable[0].state = FACILITY_DESTROYED;
  areaLetter = area;
}
double hebiCame() {
  updateFacilities();
  return hebiPool[0].state != CRAWLER_FREE;
}

// A MUSHI in view, away from the craft, whose release of a DANGO or a HOSHI is due.
void mushiReleaseDue() {
  mushiPool[0] = EnemyRecord{"MUSHI", 200, 150, 0, 0, 0, 0.2f, MUSHI_ALIVE, 0, 35, 0, nowMs, nowMs, nowMs, 0, 0};
  mushiPool[0].actionTimer = nowMs - carrierProductionDelayMs - 90000;
}

// A sea kind just spawned, then its KURAGE's release made due: 1 when the KURAGE came.
double releasedKurage(void (*spawn)(), SeaEnemyRecord* pool, void (*update)(), uint32_t releaseMs) {
  spawn();
  pool[0].releaseMs[0] = nowMs - releaseMs - 1;
  update();
  return kuragePool[0].state == KURAGE_ALIVE;
}

// A fighter in view, away from the craft: 1 when an enemy missile is out after its frame.
double missileAfter(EnemyRecord* pool, void (*update)(), int32_t hp, uint32_t actionTimer) {
  huntingAt(pool, 200, 150);
  pool[0].hp = hp;
  pool[0].actionTimer = actionTimer;
  update();
  return enemyMissilePool[0].state != SHOT_FREE;
}

// A ZAKO in view, due to fire, its nose on the craft seen across the 0/360 seam: the bullets out
// after its frame, one TAMA or a pair.
double zakoVolleyAcrossTheSeam() {
  zakoPool[0] = EnemyRecord{"ZAKO", 500, 175, 180, 0, 0, 0, ENEMY_ACTIVE, 0, 1, 1, 0, 0, nowMs, 120, 0};
  frameParity = framePhase3 = 1;  // no new aim this frame
  updateZako();
  int n = 0;
  for (const EnemyShotRecord& b : enemyBulletPool) n += b.state == SHOT_FLYING;
  return n;
}

// The kill that reaches the mission type's next step: 1 for an IKA, 2 for a MIDORI IKA.
double squidAtKillStep(int32_t type, int32_t step) {
  missionType = type;
  destroyedCount = step;
  ikaThresholdIndex = 1;
  spawnIkaByKillCount();
  return whichCame(ikaPool[0].state != ENEMY_FREE, midoriIkaPool[0].state != ENEMY_FREE);
}

// clang-format off
const std::vector<RollEnds> enemyRolls = {
    // The hit points a facility is placed with.
    {"a SHIREITOU placed intact: hp rand() % 60 + 144", {}, 60, {144, 203},
     [] { placeShireitou(0, 3, 4); return shireitouTable[0].hp; }},
    {"a KOUZYOU placed intact: hp rand() % 60 + 96", {}, 60, {96, 155},
     [] { placeKouzyou(0, 3, 4); return kouzyouTable[0].hp; }},
    {"a KUUKOU placed intact: hp rand() % 60 + 96", {}, 60, {96, 155},
     [] { placeKuukou(0, 3, 4); return kuukouTable[0].hp; }},
    {"a MINATO placed intact: hp rand() % 60 + 96", {}, 60, {96, 155},
     [] { placeMinato(0, 3, 4); return minatoTable[0].hp; }},
    {"a SOUKO placed: hp rand() % 17 + 24", {}, 17, {24, 40}, [] { placeSouko(3, 4); return soukoTable[0].hp; }},
    {"an ISEKI placed: hp rand() % 17 + 24", {}, 17, {24, 40}, [] { placeIseki(3, 4); return isekiTable[0].hp; }},
    {"a ruin rebuilt by four MUSHI: hp rand() % 60 + 72", {}, 60, {72, 131},
     [] { kouzyouTable[0].hp = 4; updateFacilities(); return kouzyouTable[0].hp; },
     {}, [] { placeKouzyou(1, 3, 4); }},
    // Which nest a MINATO's fourth timer brings: 1 for a SU, 2 for a SHIRO SU.
    {"a MINATO's SU timer by rand() % 17: a SHIRO SU (2) at 0, a SU (1) at 1..16", {}, 17, {2, 1, {}, {{1, 1}}},
     [] { updateFacilities(); return whichCame(suPool[0].state != SU_FREE, shiroSuPool[0].state != SU_FREE); },
     {}, minatoSuDue},
    // A producer's fall brings a HEBI by rand() % 40, under a bound that grows with the area.
    {"a producer fallen in area C by rand() % 40: a HEBI at 0..3, none at 4..39", {}, 40, {1, 0, {}, {{3, 1}, {4, 0}}},
     hebiCame, {}, [] { shireitouFallenIn('C'); }},
    {"a producer fallen in area D by rand() % 40: a HEBI at 0..6, none at 7..39", {}, 40, {1, 0, {}, {{6, 1}, {7, 0}}},
     hebiCame, {}, [] { shireitouFallenIn('D'); }},
    {"a producer fallen in area E by rand() % 40: a HEBI at 0..11, none at 12..39", {}, 40,
     {1, 0, {}, {{11, 1}, {12, 0}}}, hebiCame, {}, [] { shireitouFallenIn('E'); }},
    {"a producer fallen in area B by rand() % 40: no HEBI at 0 nor at 39", {}, 40, {0, 0}, hebiCame, {},
     [] { shireitouFallenIn('B'); }},
    // The energy a facility's fall pays.
    {"a SHIREITOU destroyed: energy 53.64 + rand() % 73", {}, 73, {53.64, 53.64 + 72},
     [] { updateFacilities(); return paid(); }, {}, [] { spentFacility(placeShireitou, shireitouTable); }},
    {"a KOUZYOU destroyed: energy 43.27 + rand() % 73", {}, 73, {43.27, 43.27 + 72},
     [] { updateFacilities(); return paid(); }, {}, [] { spentFacility(placeKouzyou, kouzyouTable); }},
    {"a KUUKOU destroyed: energy 33.36 + rand() % 73", {}, 73, {33.36, 33.36 + 72},
     [] { updateFacilities(); return paid(); }, {}, [] { spentFacility(placeKuukou, kuukouTable); }},
    {"a MINATO destroyed: energy 33.45 + rand() % 73", {}, 73, {33.45, 33.45 + 72},
     [] { updateFacilities(); return paid(); }, {}, [] { spentFacility(placeMinato, minatoTable); }},
    {"a SOUKO destroyed: energy 12.13 + rand() % 73", {}, 73, {12.13, 12.13 + 72},
     [] { updateFacilities(); return paid(); }, {}, [] { spentStore(placeSouko, soukoTable); }},
    {"an ISEKI destroyed: energy 23.22 + rand() % 73", {}, 73, {23.22, 23.22 + 72},
     [] { updateFacilities(); return paid(); }, {}, [] { spentStore(placeIseki, isekiTable); }},
    {"a SOUKO's fall by rand() % 5: a BUHIN at 0..1, none at 2..4", {}, 5,
     {PICKUP_BUHIN, PICKUP_FREE, {}, {{1, PICKUP_BUHIN}, {2, PICKUP_FREE}}},
     [] { updateFacilities(); return firstPickupKind(); }, {},
     [] { spentStore(placeSouko, soukoTable); soukoTable[0].stage = FACILITY_LAST_STAGE;
          soukoTable[0].stageStartMs = nowMs - FACILITY_FALL_MS; }},
    {"a bomb on a ruin's works: energy rand() % 36 + 36.64", {}, 36, {36.64, 36.64 + 35},
     [] { updateFacilities(); return paid(); }, {},
     [] { placeMinato(1, 3, 4); minatoTable[0].hp = 2; bombs[0] = BombSlot{70, 94, BOMB_SLOT_BURST, 0}; }},
    {"a GOHREATH destroyed: energy 132.01 + rand() % 73", {}, 73, {132.01, 132.01 + 72},
     [] { placeGohreath(3, 4); gohreathTable[0].hp = 0; updateFacilities(); return paid(); }},
    // The hit points a sea kind comes with (all but KAZIKI draw their release flag first).
    {"a SAME spawned: hp 43 + rand() % 21", {ANY_DRAW}, 21, {43, 63},
     [] { spawnSame(); return samePool[0].hp; }, {}, [] { dueSeaSpawn(&lastSameSpawnMs, 11000); }},
    {"a SYACHI spawned: hp 96 + rand() % 48", {ANY_DRAW}, 48, {96, 143},
     [] { spawnSyachi(); return syachiPool[0].hp; }, {}, [] { dueSeaSpawn(&lastSyachiSpawnMs, 17000); }},
    {"a KAZIKI spawned: hp 96 + rand() & 31", {}, 32, {96, 127},
     [] { spawnKaziki(); return kazikiPool[0].hp; }, {}, [] { dueSeaSpawn(&lastKazikiSpawnMs, 33000); }},
    {"a KUZIRA spawned: hp 129 + rand() & 63", {ANY_DRAW}, 64, {129, 192},
     [] { spawnKuzira(); return kuziraPool[0].hp; }, {}, [] { dueSeaSpawn(&lastKuziraSpawnMs, 14000); }},
    // Whether a sea kind carries its KURAGE, by the release flag it draws first.
    {"a SAME spawned by rand() & 7: its KURAGE released at 0, none at 1..7", {}, 8, {1, 0, 0, {{1, 0}}},
     [] { return releasedKurage(spawnSame, samePool, updateSame, 60000); }, {},
     [] { dueSeaSpawn(&lastSameSpawnMs, 11000); }},
    {"a SYACHI spawned by rand() & 7: its KURAGE released at 0, none at 1..7", {}, 8, {1, 0, 0, {{1, 0}}},
     [] { return releasedKurage(spawnSyachi, syachiPool, updateSyachi, 75000); }, {},
     [] { dueSeaSpawn(&lastSyachiSpawnMs, 17000); }},
    {"a KUZIRA spawned by rand() & 7: its KURAGE released at 0, none at 1..7", {}, 8, {1, 0, 0, {{1, 0}}},
     [] { return releasedKurage(spawnKuzira, kuziraPool, updateKuzira, 42000); }, {},
     [] { dueSeaSpawn(&lastKuziraSpawnMs, 14000); }},
    // What a sunk sea kind pays and leaves.
    {"a SAME sunk: energy 73.34 + rand() % 73", {}, 73, {73.34, 73.34 + 72},
     [] { return sinkShip(samePool, updateSame); }},
    {"a SYACHI sunk: energy 103.75 + rand() % 73", {}, 73, {103.75, 103.75 + 72},
     [] { return sinkShip(syachiPool, updateSyachi); }},
    {"a KAZIKI sunk: energy 84.76 + rand() % 73", {}, 73, {84.76, 84.76 + 72},
     [] { return sinkShip(kazikiPool, updateKaziki); }},
    {"a KUZIRA sunk: energy 210.18 + rand() % 73", {}, 73, {210.18, 210.18 + 72},
     [] { return sinkShip(kuziraPool, updateKuzira); }},
    {"a SAME sunk by rand() % 4: a BUHIN B at 0, none at 1..3", {ANY_DRAW}, 4,
     {PICKUP_BUHIN_B, PICKUP_FREE, PICKUP_FREE, {{1, PICKUP_FREE}}},
     [] { sinkShip(samePool, updateSame); return firstPickupKind(); }},
    {"a SYACHI sunk by rand() % 3: a BUHIN B at 0, none at 1..2", {ANY_DRAW}, 3,
     {PICKUP_BUHIN_B, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { sinkShip(syachiPool, updateSyachi); return firstPickupKind(); }},
    {"a KAZIKI sunk by rand() % 3: a BUHIN B at 0, none at 1..2", {ANY_DRAW}, 3,
     {PICKUP_BUHIN_B, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { sinkShip(kazikiPool, updateKaziki); return firstPickupKind(); }},
    {"a KUZIRA sunk by rand() % 3: a BUHIN B at 0, none at 1..2", {ANY_DRAW}, 3,
     {PICKUP_BUHIN_B, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { sinkShip(kuziraPool, updateKuzira); return firstPickupKind(); }},
    // The surface kinds: the energy first, then the small explosion's two draws, then the item.
    {"a SAKANA killed: energy rand() % 73 + 103.06", {}, 73, {103.06, 103.06 + 72},
     [] { killSurfaceKind(sakanaPool, SAKANA_ALIVE); return paid(); }},
    {"a MUSHI killed: energy rand() % 73 + 101.33", {}, 73, {101.33, 101.33 + 72},
     [] { killSurfaceKind(mushiPool, MUSHI_ALIVE); return paid(); }},
    {"a KURAGE killed: energy rand() % 73 + 163.18", {}, 73, {163.18, 163.18 + 72},
     [] { killSurfaceKind(kuragePool, KURAGE_ALIVE); return paid(); }},
    {"a SAKANA killed by rand() % 13: a BUHIN B at 0, none at 1..12", anyDraws(3), 13,
     {PICKUP_BUHIN_B, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { killSurfaceKind(sakanaPool, SAKANA_ALIVE); return firstPickupKind(); }},
    {"a MUSHI killed by rand() % 17: a BUHIN at 0, none at 1..16", anyDraws(3), 17,
     {PICKUP_BUHIN, PICKUP_FREE, {}, {{1, PICKUP_FREE}}},
     [] { killSurfaceKind(mushiPool, MUSHI_ALIVE); return firstPickupKind(); }},
    {"a KURAGE killed by rand() % 24: a BUHIN B at 0, none at 1..23", anyDraws(3), 24,
     {PICKUP_BUHIN_B, PICKUP_FREE, PICKUP_FREE, {{1, PICKUP_FREE}}},
     [] { killSurfaceKind(kuragePool, KURAGE_ALIVE); return firstPickupKind(); }},
    // What a MUSHI's release brings: 1 for a DANGO, 2 for a HOSHI.
    {"a MUSHI's release by rand() % 2: a DANGO (1) at 0, a HOSHI (2) at 1", {}, 2, {1, 2},
     [] { updateSakanaMushiKurage(); return whichCame(dangoPool[0].state != ENEMY_FREE,
                                                      hoshiPool[0].state != ENEMY_FREE); }, {}, mushiReleaseDue},
    // What a fighter adds: a HAYABUSA's fall a missile (its big explosion drawn first), a MANZI's
    // volley a missile (its pair's two draws first), a ZAKO's volley a second bullet.
    {"a HAYABUSA shot down by rand() % 3: a missile at 0, none at 1..2", anyDraws(2), 3, {1, 0, {}, {{1, 0}}},
     [] { return missileAfter(hayabusaPool, updateHayabusa, 0, 0); }},
    {"a MANZI's volley by rand() % 5: a missile at 0, none at 1..4", anyDraws(2), 5, {1, 0, {}, {{1, 0}}},
     [] { return missileAfter(manziPool, updateManzi, 3, 90); }},
    {"a ZAKO's volley across the seam by rand() % 2: a pair (2) at 0, one TAMA (1) at 1", {}, 2, {2, 1},
     zakoVolleyAcrossTheSeam},
    // Which squid a kill step brings: 1 for an IKA, 2 for a MIDORI IKA.
    {"a KUUSEN mission's kill step by rand() % 6: a MIDORI IKA (2) at 0, an IKA (1) at 1..5",
     {}, 6, {2, 1, 1, {{1, 1}}}, [] { return squidAtKillStep(MISSION_TYPE_KUUSEN, 50); }},
    {"a SENKAN mission's kill step by rand() % 11: a MIDORI IKA (2) at 0, an IKA (1) at 1..10", {}, 11,
     {2, 1, {}, {{1, 1}}}, [] { return squidAtKillStep(MISSION_TYPE_SENKAN, 100); }},
    // The squids' pickups.
    {"an IKA burst by rand() % 9: a pickup at 0..2, none at 3..8", squidBurstDraws, 9,
     {PICKUP_HAKASE, PICKUP_FREE, PICKUP_FREE, {{2, PICKUP_HAKASE}, {3, PICKUP_FREE}}},
     [] { burstSquid(ikaPool, "IKA"); return firstPickupKind(); }, {{5, 4}}},
    {"an IKA's pickup by rand() % 5: an UTYUUZIN at 0, a HAKASE at 1..4",
     thenDraws(squidBurstDraws, {{9, 2}}), 5, {PICKUP_UTYUUZIN, PICKUP_HAKASE, {}, {{1, PICKUP_HAKASE}}},
     [] { burstSquid(ikaPool, "IKA"); return firstPickupKind(); }},
    {"a MIDORI IKA burst by rand() & 7, pickups out: 1 (a HAKASE) at 0..4, 2 (two) at 5..6, 3 (and an UTYUUZIN) at 7",
     squidBurstDraws, 8, {1, 3, {}, {{4, 1}, {5, 2}, {6, 2}}},
     [] { burstSquid(midoriIkaPool, "MIDORI IKA"); return pickupsOut(); }},
    // What a projectile's hit costs besides its damage: a fitted slot switched off, the panels.
    {"an enemy missile's hit by rand() % 73: its fitted slot lost at 0, kept at 1..72",
     {MAXIMUM_LOSS_ROLL}, 73, {0, 1, {}, {{1, 1}}},
     [] { projectileOnCraft(enemyMissilePool, 2, 293, 180); updateEnemyMissiles(); return radarFitted(); },
     {RADAR_TRIED}},
    {"an enemy missile's hit by rand() % 53: the panels damaged at 0, not at 1..52",
     {MAXIMUM_LOSS_ROLL, {73, 1}}, 53, {1, 0, {}, {{1, 0}}},
     [] { projectileOnCraft(enemyMissilePool, 2, 293, 180); updateEnemyMissiles(); return panelDamage; }},
    {"an enemy bullet's hit by rand() % 256: its fitted slot lost at 0, kept at 1..255",
     {MAXIMUM_LOSS_ROLL}, 256, {0, 1, 1, {{1, 1}}},
     [] { projectileOnCraft(enemyBulletPool, 1, 297, 184); updateEnemyBullets(); return radarFitted(); },
     {RADAR_TRIED}},
    {"a SYURIKEN's hit by rand() % 256: its fitted slot lost at 0, kept at 1..255",
     {MAXIMUM_LOSS_ROLL}, 256, {0, 1, 1, {{1, 1}}},
     [] { projectileOnCraft(shurikenPool, 1, 292, 180); updateShuriken(); return radarFitted(); },
     {RADAR_TRIED}},
    // What touching the craft costs: the panels first where the kind has a panel roll, then the
    // maximum energy's one time in 17, then a fitted slot.
    {"a DANGO's touch by rand() % 6: the panels damaged at 0, not at 1..5", {}, 6, {1, 0, 0, {{1, 0}}},
     [] { huntingAt(dangoPool, ON_CRAFT_X, ON_CRAFT_Y); updateDango(); return panelDamage; }},
    {"a DANGO's touch by rand() % 32: its fitted slot lost at 0, kept at 1..31",
     {ANY_DRAW, MAXIMUM_LOSS_ROLL}, 32, {0, 1, 1, {{1, 1}}},
     [] { huntingAt(dangoPool, ON_CRAFT_X, ON_CRAFT_Y); updateDango(); return radarFitted(); }, {RADAR_TRIED}},
    {"a HOSHI's touch by rand() % 3: the panels damaged at 0, not at 1..2", {}, 3, {1, 0, {}, {{1, 0}}},
     [] { huntingAt(hoshiPool, ON_CRAFT_X, ON_CRAFT_Y); updateHoshi(); return panelDamage; }},
    {"a HOSHI's touch by rand() % 16: its fitted slot lost at 0, kept at 1..15",
     {ANY_DRAW, MAXIMUM_LOSS_ROLL}, 16, {0, 1, 1, {{1, 1}}},
     [] { huntingAt(hoshiPool, ON_CRAFT_X, ON_CRAFT_Y); updateHoshi(); return radarFitted(); }, {RADAR_TRIED}},
    {"a ZAKO's touch by rand() % 64: its fitted slot lost at 0, kept at 1..63",
     {MAXIMUM_LOSS_ROLL}, 64, {0, 1, 1, {{1, 1}}},
     [] { huntingAt(zakoPool, ON_CRAFT_X, ON_CRAFT_Y); updateZako(); return radarFitted(); }, {RADAR_TRIED}},
    {"a HAYABUSA's touch by rand() % 64: its fitted slot lost at 0, kept at 1..63",
     {MAXIMUM_LOSS_ROLL}, 64, {0, 1, 1, {{1, 1}}},
     [] { huntingAt(hayabusaPool, ON_CRAFT_X, ON_CRAFT_Y); updateHayabusa(); return radarFitted(); },
     {RADAR_TRIED}},
    {"a MANZI's touch by rand() % 9: the panels damaged at 0, not at 1..8", {}, 9, {1, 0, 0, {{1, 0}}},
     [] { huntingAt(manziPool, ON_CRAFT_X, ON_CRAFT_Y); updateManzi(); return panelDamage; }},
    {"a MANZI's touch by rand() % 128: its fitted slot lost at 0, kept at 1..127",
     {ANY_DRAW, MAXIMUM_LOSS_ROLL}, 128, {0, 1, 1, {{1, 1}}},
     [] { huntingAt(manziPool, ON_CRAFT_X, ON_CRAFT_Y); updateManzi(); return radarFitted(); }, {RADAR_TRIED}},
    {"an IKA body's touch by rand() % 64: its fitted slot lost at 0, kept at 1..63",
     {MAXIMUM_LOSS_ROLL}, 64, {0, 1, 1, {{1, 1}}},
     [] { squidOnCraft(false); return radarFitted(); }, {RADAR_TRIED}},
    {"an IKA arm's touch by rand() % 128: its fitted slot lost at 0, kept at 1..127",
     {MAXIMUM_LOSS_ROLL}, 128, {0, 1, 1, {{1, 1}}},
     [] { squidOnCraft(true); return radarFitted(); }, {RADAR_TRIED}},
    // A ram on the sea base (its small explosion drawn first): the base shoots the rammer down one
    // time in the kind's chance less the fighter attack level, here 1.
    {"a ZAKO ramming the sea base by rand() % (15 - 1): shot down at 0, not at 1..13",
     anyDraws(2), 14, {1, 0, 0, {{1, 0}}},
     [] { return shotDownRamming(zakoPool, updateZako); }},
    {"a MANZI ramming the sea base by rand() % (20 - 1): shot down at 0, not at 1..18",
     anyDraws(2), 19, {1, 0, {}, {{1, 0}}},
     [] { return shotDownRamming(manziPool, updateManzi); }},
    {"a SAKANA ramming the sea base by rand() % (10 - 0): sunk at 0, not at 1..9", anyDraws(2), 10, {1, 0, 0, {{1, 0}}},
     sakanaSunkRamming},
};
// clang-format on

TEST_F(EnemyRolls, EachRollGivesItsRuleAtTheEndsAndEdgesOfItsRange) {
  expectRollEnds(enemyRolls, [this] { startCaseAfresh(); });
}

}  // namespace
