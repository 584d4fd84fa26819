// The player's rolls at both ends of their ranges: what a bomb takes off, what the sea base's
// counter-attack adds to its shield, what a hit takes off the maximum energy, which item KOSAME
// drops and what it pays, what each pickup is and pays, and what a KODAI technology adds.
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
// What a HOUZYU's sea-base reward gave: the store's gain and the ship attack level's.
double houzyuSeaBaseGain() { return kaizyouKichiEnergyStore - 1500 + kaizyouKichiShipAttackLevel - 1; }

// The KODAI technology granted: 1 TEBURE SHOT, 2 HOMING BOMB, 3 CUSTOM ENGINE, 4 TEDARE SHOT.
double grantedTechnology() {
  grantKodaiTechnology();
  return techTebureShot ? 1 : techHomingBomb ? 2 : techCustomEngine ? 3 : techTedareShot ? 4 : 0;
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
     {35, 64, {}, {{1, 41}, {5, 41}, {6, 48}, {15, 48}, {16, 53}, {30, 53}, {31, 64}}},
     [] { return damageOf(damageByBomb); }},
    {"a plain bomb's damage with the LOVELY BOMB fitted: 21 at 0, 45 at 31..54", {}, 55, {21, 45},
     [] { equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1; return damageOf(damageByBomb); }},
    {"a homing bomb's damage by rand() % 55: 35 at 0, 53 at 31..54", {}, 55, {35, 53},
     [] { return damageOf(damageByHomingBomb); }},
    {"a homing bomb's damage with the LOVELY BOMB fitted: 21 at 0, 43 at 31..54", {}, 55, {21, 43},
     [] { equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1; return damageOf(damageByHomingBomb); }},
    {"the sea base's shield under its own plain bomb: 35 at 0, 64 at 31..54", {}, 55, {35, 64},
     [] { damageKaizyouKichiByBomb(KICHI_BOMB_PLAIN, &kaizyouKichiShield, 0); return 1000 - kaizyouKichiShield; }},
    {"the sea base's shield under its own homing bomb: 33 at 0, 53 at 31..54", {}, 55, {33, 53},
     [] { damageKaizyouKichiByBomb(KICHI_BOMB_HOMING, &kaizyouKichiShield, 0); return 1000 - kaizyouKichiShield; }},
    // A hit's cost: one time in 17 the maximum energy loses the hit's fraction.
    {"a hit's maximum energy loss, one time in rand() % 17", {}, 17, {1000 * 0.024, 0},
     [] { rollEquipmentLoss(0.024f, 64); return 1000 - playerMaxEnergy; }},
    // The sea base's counter-attack (its chance drawn first) adds to the shield.
    {"a counter-attack on a fighter: shield + 10 + rand() % 10", {{15, 0}}, 10, {10, 19},
     [] { int state = 2; rollKaizyouKichiCounterAttack(COUNTER_ATTACK_FIGHTER, 15, &state, 100, 100);
          return kaizyouKichiShield - 1000; }},
    {"a counter-attack on a ship: shield + 75 + rand() % 75", {{10, 0}}, 75, {75, 149},
     [] { int state = 2; rollKaizyouKichiCounterAttack(COUNTER_ATTACK_SHIP, 10, &state, 100, 100);
          return kaizyouKichiShield - 1000; }},
    // KOSAME's drops: which item, its speed class, and what a caught one pays.
    {"KOSAME's drop: a HOUZYU when rand() % 11 is 0, else a BOTAMOCHI", {}, 11, {1, 0},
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
    {"a HOUZYU's reward past the slot roll, rand() & 3: 0 the sea base (its store + 512), 3 an item point",
     {{5, 3}}, 4, {512, 1},
     [] { catchHouzyu(); return houzyuSeaBaseGain() + itemPoints - 10; }, {{6, 0}}},
    {"a HOUZYU's sea-base reward rand() % 6: 0 the store + 512, 5 the ship attack level + 1",
     {{5, 3}, {4, 0}}, 6, {512, 1}, [] { catchHouzyu(); return houzyuSeaBaseGain(); }},
    {"a HOUZYU's sea-base shield maximum + 1 + rand() % 108", {{5, 3}, {4, 0}, {6, 1}}, 108, {1, 108},
     [] { catchHouzyu(); return kaizyouKichiShieldMax - 1000; }},
    {"a HOUZYU's KYOUKA rand() % 5: 0 ZYOSYU, 4 PSYCHO LASER", {{5, 3}, {4, 1}}, 5, {1, 5},
     [] { ownEverySlot(); catchHouzyu(); return raisedKyouka(); }},
    {"a HOUZYU's KYOUKA drawn again past a slot not owned, rand() % 5", {{5, 3}, {4, 1}, {5, 1}}, 5, {1, 5},
     [] { ownZyosyuAndPsychoLaser(); catchHouzyu(); return raisedKyouka(); }},
    // The pickups' selectors, drawn when they are spawned.
    {"a BUHIN's selector rand() % 14", {}, 14, {0, 13}, [] { spawnBuhin(100, 100); return pickups[0].subKind; }},
    {"a HAKASE's selector rand() % 13", {}, 13, {0, 12}, [] { spawnHakase(100, 100); return pickups[0].subKind; }},
    {"a BUHIN B's selector rand() & 15", {}, 16, {0, 15}, [] { spawnBuhinB(100, 100); return pickups[0].subKind; }},
    {"an UTYUUZIN's selector rand() & 7", {}, 8, {0, 7}, [] { spawnUtyuuzin(100, 100); return pickups[0].subKind; }},
    // What a collected pickup pays.
    {"a BUHIN's energy: rand() % 3 picks 128, 64 or 32", {}, 3, {128, 32},
     [] { collect(PICKUP_BUHIN_COLLECTED, 0); return playerEnergy - 500; }, {{128, 0}}},
    {"a BUHIN's energy: the base + rand() & 127", {{3, 0}}, 128, {128, 255},
     [] { collect(PICKUP_BUHIN_COLLECTED, 4); return playerEnergy - 500; }},
    {"a BUHIN's maximum energy + 1 + rand() % 108", {}, 108, {1, 108},
     [] { collect(PICKUP_BUHIN_COLLECTED, 13); return playerMaxEnergy - 1000; }},
    {"a BUHIN's parts roll rand() % 5: 0 a slot, 4 item points", {}, 5, {0, 1},
     [] { collect(PICKUP_BUHIN_COLLECTED, 5); return rewardCode(); }, {{8, 0}}},
    {"the slot a parts roll opens, rand() & 7", {{5, 0}}, 8, {SLOT_ZYOSYU, SLOT_PSYCHO_LASER},
     [] { collect(PICKUP_BUHIN_COLLECTED, 8); return firstOwnedSlot(); }},
    {"the extra item point of an opened slot, when rand() & 15 is 0", {{5, 0}, {8, 0}}, 16, {1, 0, 0},
     [] { collect(PICKUP_BUHIN_COLLECTED, 8); return itemPoints - 10; }},
    {"a parts roll's item points: 2 when rand() % 108 is 0, else 1", {{5, 4}}, 108, {2, 1, 1},
     [] { collect(PICKUP_BUHIN_COLLECTED, 6); return itemPoints - 10; }},
    {"a parts roll on an owned slot, rand() % 3: 0 item points, 2 maximum energy", {{5, 0}, {8, 0}}, 3, {1, 3},
     [] { ownEverySlot(); collect(PICKUP_BUHIN_COLLECTED, 7); return rewardCode(); }},
    {"a parts roll's item points on an owned slot: 2 when rand() % 108 is 0, else 1", {{5, 0}, {8, 0}, {3, 0}}, 108,
     {2, 1, 1}, [] { ownEverySlot(); collect(PICKUP_BUHIN_COLLECTED, 7); return itemPoints - 10; }},
    {"a BUHIN B's store: 256 when rand() & 1 is 0, else by a second draw", {}, 2, {256, 512},
     [] { collect(PICKUP_BUHIN_B_COLLECTED, 0); return kaizyouKichiEnergyStore - 1500; }, {{2, 0}}},
    {"a BUHIN B's store past the first draw: 512 when rand() & 1 is 0, 1024 when 1", {{2, 1}}, 2, {512, 1024},
     [] { collect(PICKUP_BUHIN_B_COLLECTED, 1); return kaizyouKichiEnergyStore - 1500; }},
    {"a BUHIN B's shield maximum + 1 + rand() % 108", {}, 108, {1, 108},
     [] { collect(PICKUP_BUHIN_B_COLLECTED, 3); return kaizyouKichiShieldMax - 1000; }},
    {"a HAKASE's KYOUKA drawn again past a slot not owned, rand() % 13: 0 ZYOSYU, 12 a FLASH BOMB", {}, 13, {1, 6},
     [] { ownZyosyuAndPsychoLaser(); collect(PICKUP_HAKASE_RESCUED, 2); return rewardCode(); }},
    {"an UTYUUZIN rescued as a HAKASE, rand() % 13: 0 ZYOSYU, 12 a FLASH BOMB", {}, 13, {1, 6},
     [] { ownZyosyuAndPsychoLaser(); collect(PICKUP_UTYUUZIN_RESCUED, 6); return rewardCode(); }},
    {"an UTYUUZIN's maximum energy + 1 + rand() % 108", {}, 108, {1, 108},
     [] { collect(PICKUP_UTYUUZIN_RESCUED, 0); return playerMaxEnergy - 1000; }},
    // A KODAI technology: rand() & 3 picks the pair, rand() & 1 its first; then the maximum energy.
    {"a KODAI technology's pair, rand() & 3: 0 CUSTOM ENGINE and TEDARE SHOT, 1 to 3 TEBURE SHOT and HOMING BOMB",
     {}, 4, {3, 1, 1}, grantedTechnology, {{2, 0}}},
    {"a KODAI technology's first of the pair, rand() & 1", {{4, 3}}, 2, {1, 2}, grantedTechnology},
    {"a KODAI technology's maximum energy + rand() % 108", {{4, 3}, {2, 0}}, 108, {0, 107},
     [] { grantKodaiTechnology(); return playerMaxEnergy - 1000; }},
};
// clang-format on

TEST_F(PlayerRolls, EachRollGivesItsRuleAtBothEndsOfItsRange) {
  expectRollEnds(playerRolls, [this] { startCaseAfresh(); });
}

}  // namespace
