// The player's rolls at both ends of their ranges and at each edge of their rules: what a bomb
// takes off, what the sea base's counter-attack adds to its shield, what a hit takes off the
// maximum energy and which slot it loses, which item KOSAME drops and what it pays, what each
// pickup's selector makes it give and what it pays, and what a KODAI technology adds.
#include <vector>

#include "player/kosame_rain.h"
#include "player/pickups.h"
#include "support/player_flight.h"
#include "support/roll_ends.h"

namespace {

// What every roll starts from: the new game's craft and sea base, nothing owned, fitted or
// levelled, no pickup, item or effect out; the craft at half its energy, with room for what a
// pickup pays, some item points, and the sea base's attack levels raised to 1.
class PlayerRolls : public PlayerFlight {
 protected:
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    playerEnergy = 500;
    itemPoints = 10;
    kaizyouKichiFighterAttackLevel = kaizyouKichiShipAttackLevel = 1;
  }
};

// A collected pickup whose reward comes on the next pass, and that pass.
void collect(int32_t kind, int32_t subKind) {
  pickups[3] = PickupRecord{kind, 0, subKind, PICKUP_MESSAGE_DELAY_FRAMES - 1, 0, 0, 0, 0, 0, nullptr};
  updatePickups();
}
// The result code a collected pickup's roll left: a BUHIN's parts roll 0 a slot, 1 item points,
// 2 energy, 3 maximum energy; a HAKASE's 1 to 5 a KYOUKA, ZYOSYU to PSYCHO LASER, 6 a FLASH BOMB.
double rewardCode() { return pickups[3].walkDir; }

// The lowest slot owned, 8 for none.
double firstOwnedSlot() {
  for (int s = 0; s < EQUIPMENT_SLOT_COUNT; ++s)
    if (equipmentSlots[s].owned) return s;
  return EQUIPMENT_SLOT_COUNT;
}
// The KYOUKA raised, 1 ZYOSYU to 5 PSYCHO LASER, 0 none.
double raisedKyouka() {
  const int32_t levels[5] = {zyosyuLevel, hanagataMissileLevel, lovelyBombLevel, oshiriShotLevel, psychoLaserLevel};
  for (int k = 0; k < 5; ++k)
    if (levels[k] != 0) return k + 1;
  return 0;
}
void ownEverySlot() {
  for (EquipmentSlot& slot : equipmentSlots) slot.owned = 1;
}
void ownZyosyuAndPsychoLaser() { equipmentSlots[SLOT_ZYOSYU].owned = equipmentSlots[SLOT_PSYCHO_LASER].owned = 1; }

// An item of the rain over the craft, caught on the next step of its pool.
void catchBotamochi(int32_t speedClass) {
  botamochiPool[4] = {FALLING_ITEM_FALLING, speedClass, 3, 285, 170};
  updateBotamochiPool(&kosameDropTotal);
}
void catchHouzyu() {
  houzyuPool[4] = {FALLING_ITEM_FALLING, 0, 3, 285, 170};
  updateHouzyuPool(&kosameDropTotal);
}
// The KODAI technology granted: 1 TEBURE SHOT, 2 HOMING BOMB, 3 CUSTOM ENGINE, 4 TEDARE SHOT.
double grantedTechnology() {
  grantKodaiTechnology();
  return techTebureShot ? 1 : techHomingBomb ? 2 : techCustomEngine ? 3 : techTedareShot ? 4 : 0;
}

// What a reward gave, by the first of these it raised: a slot owned, a KYOUKA (ZYOSYU to PSYCHO
// LASER), a FLASH BOMB, item points, the sea base's store, its shield maximum, its energy and
// shield regeneration, its fighter and ship attack levels, the maximum energy, the energy.
enum Reward {
  NOTHING,
  SLOT_OWNED,
  KYOUKA_ZYOSYU,
  KYOUKA_HANAGATA,
  KYOUKA_LOVELY,
  KYOUKA_OSHIRI,
  KYOUKA_PSYCHO,
  FLASH_BOMB,
  ITEM_POINTS,
  KICHI_STORE,
  KICHI_SHIELD_MAX,
  KICHI_ENERGY_REGEN,
  KICHI_SHIELD_REGEN,
  FIGHTER_ATTACK,
  SHIP_ATTACK,
  MAXIMUM_ENERGY,
  ENERGY,
};
std::vector<double> rewardMeasures() {
  int owned = 0;
  for (const EquipmentSlot& slot : equipmentSlots) owned += slot.owned != 0;
  return {double(owned),
          double(zyosyuLevel),
          double(hanagataMissileLevel),
          double(lovelyBombLevel),
          double(oshiriShotLevel),
          double(psychoLaserLevel),
          double(flashBombStock),
          double(itemPoints),
          kaizyouKichiEnergyStore,
          kaizyouKichiShieldMax,
          kaizyouKichiEnergyRegen,
          kaizyouKichiShieldRegen,
          double(kaizyouKichiFighterAttackLevel),
          double(kaizyouKichiShipAttackLevel),
          playerMaxEnergy,
          playerEnergy};
}
double rewardOf(const std::function<void()>& give) {
  const std::vector<double> was = rewardMeasures();
  give();
  const std::vector<double> now = rewardMeasures();
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i] > was[i]) return double(i + 1);
  return NOTHING;
}
// A pickup spawned, picked up where it lies, and its reward given on the next pass.
void spawnAndCollect(void (*spawn)(float, float)) {
  spawn(100, 100);
  pickups[0].kind += 1;
  pickups[0].anim = PICKUP_MESSAGE_DELAY_FRAMES - 1;
  updatePickups();
}

// A bomb's damage table over rand() % 55's bands 0 | 1..5 | 6..15 | 16..30 | 31..54, at the ends
// and on both sides of each edge between bands.
RollGives bands(const double (&damage)[5]) {
  return {damage[0],
          damage[4],
          {},
          {{1, damage[1]},
           {5, damage[1]},
           {6, damage[2]},
           {15, damage[2]},
           {16, damage[3]},
           {30, damage[3]},
           {31, damage[4]}}};
}

// A HAKASE's draw with ZYOSYU and PSYCHO LASER owned alone, at the edges inside rand() % 13:
// ZYOSYU at 1, drawn again (to a FLASH BOMB) at 2 and 8, PSYCHO LASER at 9 and 10, a FLASH BOMB at 11.
const std::vector<RollAt> HAKASE_REDRAW_EDGES = {{1, 1}, {2, 6}, {8, 6}, {9, 5}, {10, 5}, {11, 6}};

// The slot a hit's loss takes: the first of the eight no longer fitted.
double slotLost() {
  for (EquipmentSlot& slot : equipmentSlots) slot.fitted = 1;
  rollEquipmentLoss(0.024f, 64);
  for (int s = 0; s < EQUIPMENT_SLOT_COUNT; ++s)
    if (equipmentSlots[s].fitted == 0) return s;
  return EQUIPMENT_SLOT_COUNT;
}

// The hit points a hook took off 200.
double damageOf(void (*hook)(int*, int)) {
  int hp = 200;
  hook(&hp, 0);
  return 200 - hp;
}

// clang-format off
const std::vector<RollEnds> playerRolls = {
    // Bombs: r = rand() % 55 picks the band, 0 the weakest, 31 to 54 the strongest.
    {"a plain bomb's damage by rand() % 55: 35 at 0, 41 at 1..5, 48 at 6..15, 53 at 16..30, 64 at 31..54", {}, 55,
     bands({35, 41, 48, 53, 64}), [] { return damageOf(damageByBomb); }},
    {"a plain bomb's damage with the LOVELY BOMB fitted: 21 at 0, 28 at 1..5, 35 at 6..15, 38 at 16..30, 45 at 31..54",
     {}, 55, bands({21, 28, 35, 38, 45}),
     [] { equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1; return damageOf(damageByBomb); }},
    {"a homing bomb's damage by rand() % 55: 35 at 0, 38 at 1..5, 43 at 6..15, 48 at 16..30, 53 at 31..54", {}, 55,
     bands({35, 38, 43, 48, 53}), [] { return damageOf(damageByHomingBomb); }},
    {"a homing bomb's damage with the LOVELY BOMB fitted: 21 at 0, 28 at 1..5, 33 at 6..15, 38 at 16..30, 43 at 31..54",
     {}, 55, bands({21, 28, 33, 38, 43}),
     [] { equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1; return damageOf(damageByHomingBomb); }},
    {"the sea base's shield under its own plain bomb: 35 at 0, 41 at 1..5, 48 at 6..15, 53 at 16..30, 64 at 31..54",
     {}, 55, bands({35, 41, 48, 53, 64}),
     [] { damageKaizyouKichiByBomb(KICHI_BOMB_PLAIN, &kaizyouKichiShield, 0); return 1000 - kaizyouKichiShield; }},
    {"the sea base's shield under its own homing bomb: 33 at 0, 38 at 1..5, 43 at 6..15, 48 at 16..30, 53 at 31..54",
     {}, 55, bands({33, 38, 43, 48, 53}),
     [] { damageKaizyouKichiByBomb(KICHI_BOMB_HOMING, &kaizyouKichiShield, 0); return 1000 - kaizyouKichiShield; }},
    // A hit's cost: one time in 17 the maximum energy loses the hit's fraction; when a slot is
    // lost, rand() & 7 tries each of the eight.
    {"a hit's maximum energy loss when rand() % 17 is 0, none at 1 and 16", {}, 17, {1000 * 0.024, 0, {}, {{1, 0}}},
     [] { rollEquipmentLoss(0.024f, 64); return 1000 - playerMaxEnergy; }},
    {"the slot a hit's loss takes with all fitted, rand() & 7: ZYOSYU at 0 to PSYCHO LASER at 7, each drawn",
     {MAXIMUM_LOSS_ROLL, {64, 0}}, 8,
     {SLOT_ZYOSYU, SLOT_PSYCHO_LASER, {}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}}, slotLost},
    // The sea base's counter-attack (its chance drawn first) adds to the shield.
    {"a counter-attack on a fighter: shield + 10 + rand() % 10", {{15, 0}}, 10, {10, 19},
     [] { int state = 2; rollKaizyouKichiCounterAttack(COUNTER_ATTACK_FIGHTER, 15, &state, 100, 100);
          return kaizyouKichiShield - 1000; }},
    {"a counter-attack on a ship: shield + 75 + rand() % 75", {{10, 0}}, 75, {75, 149},
     [] { int state = 2; rollKaizyouKichiCounterAttack(COUNTER_ATTACK_SHIP, 10, &state, 100, 100);
          return kaizyouKichiShield - 1000; }},
    // KOSAME's drops: which item, its speed class, and what a caught one pays.
    {"KOSAME's drop: a HOUZYU when rand() % 11 is 0, a BOTAMOCHI at 1 and 10", {}, 11, {1, 0, {}, {{1, 0}}},
     [] { kosameEventState = KOSAME_RAINING; kosame.x = 200; kosame.y = 24; kosameDropTotal = 40;
          kosameHoverTime = nowMs; kosameLastDropTime = nowMs - 751; updateKosame();
          return double(houzyuPool[0].state != FALLING_ITEM_FREE); }},
    {"a dropped item's speed class rand() % 3", {}, 3, {0, 2},
     [] { botamochiPool[0].state = FALLING_ITEM_DROPPED; updateBotamochiPool(&kosameDropTotal);
          return botamochiPool[0].speedClass; }},
    {"a BOTAMOCHI of class 0: maximum energy + rand() % 27", {}, 27, {0, 26},
     [] { catchBotamochi(0); return playerMaxEnergy - 1000; }},
    {"a BOTAMOCHI of class 1: maximum energy + rand() % 17", {}, 17, {0, 16},
     [] { catchBotamochi(1); return playerMaxEnergy - 1000; }},
    {"a BOTAMOCHI of class 2: maximum energy + rand() & 7", {}, 8, {0, 7},
     [] { catchBotamochi(2); return playerMaxEnergy - 1000; }},
    // Past the missed slot roll; the draw after is 0 under the sea base's six (its store) and the
    // KYOUKA's five (ZYOSYU).
    {"a HOUZYU's reward past the slot roll, rand() & 3: the sea base at 0, a KYOUKA at 1, an item point at 2..3",
     {{5, 3}}, 4, {KICHI_STORE, ITEM_POINTS, {}, {{1, KYOUKA_ZYOSYU}, {2, ITEM_POINTS}}},
     [] { ownEverySlot(); return rewardOf(catchHouzyu); }, {{30, 0}}},
    {"a HOUZYU's sea-base reward rand() % 6: the store at 0, the shield maximum at 1, the energy and shield "
     "regeneration at 2 and 3, the fighter and ship attack levels at 4 and 5",
     {{5, 3}, {4, 0}}, 6,
     {KICHI_STORE, SHIP_ATTACK, {},
      {{1, KICHI_SHIELD_MAX}, {2, KICHI_ENERGY_REGEN}, {3, KICHI_SHIELD_REGEN}, {4, FIGHTER_ATTACK}}},
     [] { return rewardOf(catchHouzyu); }},
    {"a HOUZYU's sea-base shield maximum + 1 + rand() % 108", {{5, 3}, {4, 0}, {6, 1}}, 108, {1, 108},
     [] { catchHouzyu(); return kaizyouKichiShieldMax - 1000; }},
    {"a HOUZYU's KYOUKA rand() % 5: ZYOSYU at 0 to PSYCHO LASER at 4, each drawn", {{5, 3}, {4, 1}}, 5,
     {1, 5, {}, {{1, 2}, {2, 3}, {3, 4}}}, [] { ownEverySlot(); catchHouzyu(); return raisedKyouka(); }},
    // With ZYOSYU and PSYCHO LASER owned alone, the draws after land on a slot not owned until
    // the tries end in a FLASH BOMB, no KYOUKA raised.
    {"a HOUZYU's KYOUKA drawn again past a slot not owned, rand() % 5: ZYOSYU at 0, drawn again at 1..3, "
     "PSYCHO LASER at 4", {{5, 3}, {4, 1}, {5, 1}}, 5, {1, 5, {}, {{1, 0}, {3, 0}}},
     [] { ownZyosyuAndPsychoLaser(); catchHouzyu(); return raisedKyouka(); }, {{5, 1}, {5, 1}, {5, 1}}},
    // The pickups' selectors, drawn when they are spawned, and the reward each picks when the
    // pickup is collected; every slot owned so that a KYOUKA is raised at once.
    {"a BUHIN's reward by its selector rand() % 14: energy at 0..4, a parts roll at 5..8, maximum energy at 9..13",
     {}, 14, {ENERGY, MAXIMUM_ENERGY, {}, {{4, ENERGY}, {5, ITEM_POINTS}, {8, ITEM_POINTS}, {9, MAXIMUM_ENERGY}}},
     [] { return rewardOf([] { spawnAndCollect(spawnBuhin); }); }, {{5, 3}}},
    {"a HAKASE's reward by its selector rand() % 13: a KYOUKA of ZYOSYU at 0..1, HANAGATA MISSILE at 2..3, "
     "LOVELY BOMB at 4..5, OSHIRI SHOT at 6..8, PSYCHO LASER at 9..10, a FLASH BOMB at 11..12",
     {}, 13,
     {KYOUKA_ZYOSYU, FLASH_BOMB, {},
      {{1, KYOUKA_ZYOSYU}, {2, KYOUKA_HANAGATA}, {3, KYOUKA_HANAGATA}, {4, KYOUKA_LOVELY}, {5, KYOUKA_LOVELY},
       {6, KYOUKA_OSHIRI}, {8, KYOUKA_OSHIRI}, {9, KYOUKA_PSYCHO}, {10, KYOUKA_PSYCHO}, {11, FLASH_BOMB}}},
     [] { ownEverySlot(); return rewardOf([] { spawnAndCollect(spawnHakase); }); }},
    {"a BUHIN B's reward by its selector rand() & 15: the sea base's store at 0..1, shield maximum at 2..3, energy "
     "regeneration at 4..6, shield regeneration at 7..9, fighter attack level at 10..12, ship attack level at 13..15",
     {}, 16,
     {KICHI_STORE, SHIP_ATTACK, {},
      {{1, KICHI_STORE}, {2, KICHI_SHIELD_MAX}, {3, KICHI_SHIELD_MAX}, {4, KICHI_ENERGY_REGEN},
       {6, KICHI_ENERGY_REGEN}, {7, KICHI_SHIELD_REGEN}, {9, KICHI_SHIELD_REGEN}, {10, FIGHTER_ATTACK},
       {12, FIGHTER_ATTACK}, {13, SHIP_ATTACK}}},
     [] { return rewardOf([] { spawnAndCollect(spawnBuhinB); }); }},
    // Past the walk's draw, 3 under the parts roll's five (a miss) and the HAKASE's thirteen (a
    // HANAGATA MISSILE).
    {"an UTYUUZIN's reward by its selector rand() & 7: maximum energy at 0, energy at 1, the sea base's store, "
     "shield maximum, energy and shield regeneration at 2 to 5, a HAKASE's at 6, a parts roll at 7",
     {}, 8,
     {MAXIMUM_ENERGY, ITEM_POINTS, {},
      {{1, ENERGY}, {2, KICHI_STORE}, {3, KICHI_SHIELD_MAX}, {4, KICHI_ENERGY_REGEN}, {5, KICHI_SHIELD_REGEN},
       {6, KYOUKA_HANAGATA}}},
     [] { ownEverySlot(); return rewardOf([] { spawnAndCollect(spawnUtyuuzin); }); }, {ANY_DRAW, {65, 3}}},
    // What a collected pickup pays.
    {"a BUHIN's energy: rand() % 3 picks 128 at 0, 64 at 1, 32 at 2", {}, 3, {128, 32, {}, {{1, 64}}},
     [] { collect(PICKUP_BUHIN_COLLECTED, 0); return playerEnergy - 500; }, {{128, 0}}},
    {"a BUHIN's energy: the base + rand() & 127", {{3, 0}}, 128, {128, 255},
     [] { collect(PICKUP_BUHIN_COLLECTED, 4); return playerEnergy - 500; }},
    {"a BUHIN's maximum energy + 1 + rand() % 108", {}, 108, {1, 108},
     [] { collect(PICKUP_BUHIN_COLLECTED, 13); return playerMaxEnergy - 1000; }},
    {"a BUHIN's parts roll rand() % 5: a slot at 0..2, item points at 3..4", {}, 5, {0, 1, {}, {{2, 0}, {3, 1}}},
     [] { collect(PICKUP_BUHIN_COLLECTED, 5); return rewardCode(); }, {{8, 0}}},
    {"the slot a parts roll opens, rand() & 7: ZYOSYU at 0 to PSYCHO LASER at 7, each drawn", {{5, 0}}, 8,
     {SLOT_ZYOSYU, SLOT_PSYCHO_LASER, {}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
     [] { collect(PICKUP_BUHIN_COLLECTED, 8); return firstOwnedSlot(); }},
    {"the extra item point of an opened slot when rand() & 15 is 0, none at 1 and 15", {{5, 0}, {8, 0}}, 16,
     {1, 0, 0, {{1, 0}}}, [] { collect(PICKUP_BUHIN_COLLECTED, 8); return itemPoints - 10; }},
    {"a parts roll's item points: 2 when rand() % 108 is 0, 1 at 1 and 107", {{5, 4}}, 108, {2, 1, 1, {{1, 1}}},
     [] { collect(PICKUP_BUHIN_COLLECTED, 6); return itemPoints - 10; }},
    {"a parts roll on an owned slot, rand() % 3: item points at 0, energy at 1, maximum energy at 2",
     {{5, 0}, {8, 0}}, 3, {1, 3, {}, {{1, 2}}},
     [] { ownEverySlot(); collect(PICKUP_BUHIN_COLLECTED, 7); return rewardCode(); }},
    {"a parts roll's item points on an owned slot: 2 when rand() % 108 is 0, 1 at 1 and 107",
     {{5, 0}, {8, 0}, {3, 0}}, 108, {2, 1, 1, {{1, 1}}},
     [] { ownEverySlot(); collect(PICKUP_BUHIN_COLLECTED, 7); return itemPoints - 10; }},
    {"a BUHIN B's store: 256 when rand() & 1 is 0, else by a second draw", {}, 2, {256, 512},
     [] { collect(PICKUP_BUHIN_B_COLLECTED, 0); return kaizyouKichiEnergyStore - 1500; }, {{2, 0}}},
    {"a BUHIN B's store past the first draw: 512 when rand() & 1 is 0, 1024 when 1", {{2, 1}}, 2, {512, 1024},
     [] { collect(PICKUP_BUHIN_B_COLLECTED, 1); return kaizyouKichiEnergyStore - 1500; }},
    {"a BUHIN B's shield maximum + 1 + rand() % 108", {}, 108, {1, 108},
     [] { collect(PICKUP_BUHIN_B_COLLECTED, 3); return kaizyouKichiShieldMax - 1000; }},
    // With ZYOSYU and PSYCHO LASER owned alone; the draw after, on a slot not owned, is a FLASH BOMB.
    {"a HAKASE's KYOUKA drawn again past a slot not owned, rand() % 13: ZYOSYU at 0..1, drawn again at 2..8, "
     "PSYCHO LASER at 9..10, a FLASH BOMB at 11..12", {}, 13, {1, 6, {}, HAKASE_REDRAW_EDGES},
     [] { ownZyosyuAndPsychoLaser(); collect(PICKUP_HAKASE_RESCUED, 2); return rewardCode(); }, {{13, 11}}},
    {"an UTYUUZIN rescued as a HAKASE, rand() % 13: ZYOSYU at 0..1, drawn again at 2..8, PSYCHO LASER at 9..10, "
     "a FLASH BOMB at 11..12", {}, 13, {1, 6, {}, HAKASE_REDRAW_EDGES},
     [] { ownZyosyuAndPsychoLaser(); collect(PICKUP_UTYUUZIN_RESCUED, 6); return rewardCode(); }, {{13, 11}}},
    {"an UTYUUZIN's maximum energy + 1 + rand() % 108", {}, 108, {1, 108},
     [] { collect(PICKUP_UTYUUZIN_RESCUED, 0); return playerMaxEnergy - 1000; }},
    // A KODAI technology: rand() & 3 picks the pair, rand() & 1 its first; then the maximum energy.
    {"a KODAI technology's pair, rand() & 3: CUSTOM ENGINE and TEDARE SHOT at 0, TEBURE SHOT and HOMING BOMB at 1..3",
     {}, 4, {3, 1, 1, {{1, 1}}}, grantedTechnology, {{2, 0}}},
    {"a KODAI technology's first of the pair, rand() & 1", {{4, 3}}, 2, {1, 2}, grantedTechnology},
    {"a KODAI technology's maximum energy + rand() % 108", {{4, 3}, {2, 0}}, 108, {0, 107},
     [] { grantKodaiTechnology(); return playerMaxEnergy - 1000; }},
};
// clang-format on

TEST_F(PlayerRolls, EachRollGivesItsRuleAtTheEndsAndEdgesOfItsRange) {
  expectRollEnds(playerRolls, [this] { startCaseAfresh(); });
}

}  // namespace
