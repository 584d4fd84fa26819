// Pickups: spawning, walking and lying in the field, collection, the rewards rolled 55 frames
// later with their voices and two-line messages, and the reward rolls on their own.
#include <cstring>
#include <sstream>
#include <vector>

#include "field/terrain_map.h"
#include "player/pickups.h"
#include "support/hud_text.h"
#include "support/player_flight.h"
#include "support/seeded_draws.h"

namespace {

// Must differ from every cell colour in the sprite test. Its blue is 0x30, while those cells all
// use 99 (0x63), so an untouched pixel can't pass for a drawn one.
const uint32_t background = 0x00102030;

// Everything a reward can change.
struct Rewardables {
  float energy, maxEnergy;
  int32_t items, flash;
  float store, shieldMax, energyRegen, shieldRegen;
  int32_t fighterLevel, shipLevel;
  // Order is zyosyu, hanagata, lovely, oshiri, psycho, as now() fills it. The reward table edits
  // these by index, so levels[3] is the OSHIRI SHOT.
  int32_t levels[5];
  uint8_t owned;  // one bit per slot

  // Reads the live globals into a copy. The reward test takes one copy before the reward, edits it
  // into the expected result and compares it with a second copy taken afterwards. The initializer
  // is positional, so its order has to follow the fields above.
  static Rewardables now() {
    Rewardables r = {playerEnergy,
                     playerMaxEnergy,
                     itemPoints,
                     flashBombStock,
                     kaizyouKichiEnergyStore,
                     kaizyouKichiShieldMax,
                     kaizyouKichiEnergyRegen,
                     kaizyouKichiShieldRegen,
                     kaizyouKichiFighterAttackLevel,
                     kaizyouKichiShipAttackLevel,
                     {zyosyuLevel, hanagataMissileLevel, lovelyBombLevel, oshiriShotLevel, psychoLaserLevel},
                     0};
    // The mask has eight bits, so a ninth slot would be lost in the cast and would need a wider
    // field here and in own().
    for (int s = 0; s < EQUIPMENT_SLOT_COUNT; ++s)
      if (equipmentSlots[s].owned) r.owned |= uint8_t(1 << s);
    return r;
  }
  // Floats are compared exactly, so an expected value has to be computed the way the game arrives
  // at it. That is why one reward row spells its energy as float(500 + 2.53).
  bool operator==(const Rewardables& o) const {
    return energy == o.energy && maxEnergy == o.maxEnergy && items == o.items && flash == o.flash && store == o.store &&
           shieldMax == o.shieldMax && energyRegen == o.energyRegen && shieldRegen == o.shieldRegen &&
           fighterLevel == o.fighterLevel && shipLevel == o.shipLevel &&
           std::memcmp(levels, o.levels, sizeof levels) == 0 && owned == o.owned;
  }
};
// Lets a failed EXPECT_EQ on two snapshots print their values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rewardables& r) {
  out << "energy " << r.energy << "/" << r.maxEnergy << " items " << r.items << " flash " << r.flash << " store "
      << r.store << " shieldMax " << r.shieldMax << " regen " << r.energyRegen << "/" << r.shieldRegen << " attack "
      << r.fighterLevel << "/" << r.shipLevel << " levels";
  for (int32_t level : r.levels) out << " " << level;
  // Without the cast a uint8_t would be streamed as a character.
  return out << " owned " << int(r.owned);
}

// Masks in the bit layout shared by own() and Rewardables::owned: bit s stands for slot s.
enum : uint8_t {
  OWN_ZYOSYU = 1 << SLOT_ZYOSYU,
  OWN_HANAGATA = 1 << SLOT_HANAGATA_MISSILE,
  OWN_LOVELY = 1 << SLOT_LOVELY_BOMB,
  OWN_RADAR = 1 << SLOT_RADAR,
  OWN_OSHIRI = 1 << SLOT_OSHIRI_SHOT,
  OWN_PSYCHO = 1 << SLOT_PSYCHO_LASER,
};

class Pickups : public PlayerFlight {
 protected:
  // The base class sets its values first, so the ones below win. The expected numbers in the
  // reward table count from them: energy from 500, item points from 10.
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    mapWidth = 100;  // the field wraps far outside the screen
    mapHeight = 60;
    // What every reward starts from, over the new game's.
    playerEnergy = 500;
    energyRates.equipment = 1.0f;
    itemPoints = 10;
  }
  void SetUp() override {
    PlayerFlight::SetUp();
    useCodedFaces();
    fillScreen(background);
  }
  // The sprite test puts its own sheet in imgItem0. Removing it here, before the base class tears
  // down, also covers a test that stopped at a failed assertion.
  void TearDown() override {
    replaceSheet(imgItem0, nullptr);
    PlayerFlight::TearDown();
  }
  // Sets every slot from the mask, so slots missing from it are closed as well. Equipment levels
  // are left alone.
  static void own(uint8_t mask) {
    for (int s = 0; s < EQUIPMENT_SLOT_COUNT; ++s) equipmentSlots[s].owned = (mask >> s) & 1;
  }
  // One pass of the pickups on a clean screen, 16 ms later.
  void step() {
    // Text and sprites of the previous step would otherwise stay on screen, and a check for blank
    // text could not succeed after a message was shown. Time moves before the update, so a record
    // stamped with the current nowMs is 16 ms old when it is processed.
    fillScreen(background);
    nowMs += 16;
    updatePickups();
  }
  // Null when no chunk has been played since the log was last cleared, which the tests use to
  // assert silence.
  static const SoundCall* lastChunk() { return lastSoundCall(SOUND_CALL_CHUNK); }
};

// ---- spawning ----

TEST_F(Pickups, EachSpawnerFillsTheFirstFreeRecordWithItsKindAndSelector) {
  struct Case {
    void (*spawn)(float, float);
    int32_t kind;
    int modulus;
    bool walks;
  };
  const Case cases[] = {
      {spawnBuhin, PICKUP_BUHIN, 14, false},
      {spawnHakase, PICKUP_HAKASE, 13, true},
      {spawnBuhinB, PICKUP_BUHIN_B, 16, false},
      {spawnUtyuuzin, PICKUP_UTYUUZIN, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each case needs an empty pool again. Otherwise the record filled by the case before would
    // push this spawn past index 1.
    startCaseAfresh();
    pickups[0].kind = PICKUP_HAKASE;  // taken
    pickups[1].anim = 9;              // free, left over from an earlier life
    pickups[1].rewardPhase = 1;
    // Runs the generator once to learn its next two values, then seeds it again so that the
    // spawner draws the same two. The first becomes the selector by its remainder, the second a
    // walker's direction by its low three bits.
    gameSrand(77);
    const int first = gameRand(), second = gameRand();
    gameSrand(77);
    c.spawn(120.5f, 64.25f);
    const PickupRecord& p = pickups[1];
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.subKind, first % c.modulus);
    EXPECT_EQ(p.anim, 0);
    EXPECT_EQ(p.rewardPhase, 0);
    EXPECT_EQ(p.x, 120.5f);
    EXPECT_EQ(p.y, 64.25f);
    if (c.walks) {
      EXPECT_EQ(p.walkDir, second & 7);
      EXPECT_EQ(p.walkStart, nowMs);
    }
    // A spawn takes one record, not every free one.
    EXPECT_EQ(pickups[2].kind, PICKUP_FREE);
  }
}

TEST_F(Pickups, NoPickupComesWhenThePoolIsFullOrInTheEndingStage) {
  // Fills the pool with a kind that is not spawned below, then frees only the last record. A
  // search that stopped one short would miss it.
  for (PickupRecord& p : pickups) p.kind = PICKUP_BUHIN_B, p.subKind = 3;
  pickups[PICKUP_COUNT - 1].kind = PICKUP_FREE;
  spawnHakase(10, 10);
  EXPECT_EQ(pickups[PICKUP_COUNT - 1].kind, PICKUP_HAKASE);  // the 128th
  // With no free record the spawn is dropped. PICKUP_BUHIN appears nowhere else in the pool, so
  // finding it would mean that a live record had been overwritten.
  spawnBuhin(10, 10);                                        // a 129th
  for (const PickupRecord& p : pickups) EXPECT_NE(p.kind, PICKUP_BUHIN);

  // Empties the pool, so that only the area letter can be what holds the four spawners back.
  putBackAsAtStart(pickups);
  areaLetter = 'F';
  for (auto spawn : {spawnBuhin, spawnHakase, spawnBuhinB, spawnUtyuuzin}) spawn(10, 10);
  for (const PickupRecord& p : pickups) EXPECT_EQ(p.kind, PICKUP_FREE);
}

// ---- in the field ----

TEST_F(Pickups, PartsLieOnTheGroundLayerAndAreSeenOnlyInsideTheWindow) {
  // Positions are those before the step, which adds (0.5, -0.25). The seen cases land exactly on
  // 599, 375 and -24, so these limits count as inside. The unseen ones land just past them, at
  // 599.5, 375.25 and -24.5.
  const struct {
    float x, y;
    bool seen;
  } cases[] = {
      {598.5f, 100, true},  {100, 375.25f, true}, {-24.5f, -23.75f, true},
      {599.0f, 100, false}, {100, 375.5f, false}, {-25.0f, 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    startCaseAfresh();
    scrollDeltaDiv30 = {0.5f, -0.25f};
    // The positional order in these records is kind, rewardPhase, subKind, anim, walkDir,
    // messageTime, walkStart, x, y and the message line.
    pickups[0] = PickupRecord{PICKUP_BUHIN, 0, 3, 4, 0, 0, 0, c.x, c.y, nullptr};
    step();
    // It moves with the terrain wherever it is; the sprite frame runs only while it is seen.
    EXPECT_EQ(pickups[0].x, c.x + 0.5f);
    EXPECT_EQ(pickups[0].y, c.y - 0.25f);
    EXPECT_EQ(pickups[0].anim, c.seen ? 5 : 4);
  }
  // The frame runs 0..17 and round again.
  pickups[0] = PickupRecord{PICKUP_BUHIN_B, 0, 3, 17, 0, 0, 0, 100, 100, nullptr};
  step();
  EXPECT_EQ(pickups[0].anim, 0);
}

TEST_F(Pickups, WalkersStepByTheirDirectionAndTurnAtTheEndOfEachWalkPhase) {
  // Whole change of position in one step, indexed by walkDir, with scrollDeltaDiv15 at (1, 2). It
  // is not the walk alone, so changing that drift means changing this table.
  const struct {
    float dx, dy;
  } steps[8] = {{0.75f, 0.25f}, {-0.25f, 1.5f}, {0.5f, 1.75f}, {0.5f, -0.25f},
                {1.25f, -0.5f}, {1.5f, 0.5f},   {0.25f, 2.5f}, {-0.5f, 2.25f}};
  for (int dir = 0; dir < 8; ++dir) {
    SCOPED_TRACE(dir);
    startCaseAfresh();
    scrollDeltaDiv15 = {1.0f, 2.0f};
    pickups[0] = PickupRecord{PICKUP_HAKASE, 0, 0, 0, dir, 0, nowMs, 200, 100, nullptr};
    step();
    EXPECT_FLOAT_EQ(pickups[0].x, 200 + steps[dir].dx);
    EXPECT_FLOAT_EQ(pickups[0].y, 100 + steps[dir].dy);
  }
  // At the end of its phase a walker draws a new direction and stands still for that frame.
  const struct {
    int32_t kind;
    uint32_t phaseMs;
  } walkers[] = {{PICKUP_HAKASE, HAKASE_WALK_MS}, {PICKUP_UTYUUZIN, UTYUUZIN_WALK_MS}};
  for (const auto& w : walkers) {
    SCOPED_TRACE(w.kind);
    startCaseAfresh();
    scrollDeltaDiv15 = {1.0f, 2.0f};
    // walkStart is set back so that after the step's 16 ms exactly phaseMs - 1 have passed.
    // Direction 2 then moves x by 0.5, as in the table above. The following step is at phaseMs +
    // 15 and turns.
    pickups[0] = PickupRecord{w.kind, 0, 0, 0, 2, 0, nowMs + 16 - (w.phaseMs - 1), 200, 100, nullptr};
    step();
    EXPECT_FLOAT_EQ(pickups[0].x, 200.5f);  // one ms short: still walking
    // Each pair is a divisor and the remainder wanted from it, so {8, 6} makes the next direction
    // 6. It is seeded only now because the step before must not use up the draw.
    ASSERT_TRUE(seedDraws({{8, 6}}));
    step();
    // Not even the terrain drift is added on the turning frame, although scrollDeltaDiv15 is not
    // zero.
    EXPECT_FLOAT_EQ(pickups[0].x, 200.5f);
    EXPECT_EQ(pickups[0].walkDir, 6);
    EXPECT_EQ(pickups[0].walkStart, nowMs);
  }
}

TEST_F(Pickups, TheTouchBoxIsWhereThePickupStoodAtTheStartOfItsStep) {
  // Moved 60 px away by this frame's drift, but touched where it lay.
  scrollDeltaDiv30 = {60, 0};
  pickups[0] = PickupRecord{PICKUP_BUHIN, 0, 3, 6, 0, 0, 0, 270, 160, nullptr};
  // Beside it, one that only touches the craft's box edge to edge: not collected.
  pickups[1] = PickupRecord{PICKUP_UTYUUZIN, 0, 3, 6, 0, 0, nowMs, 265, 160, nullptr};
  step();
  EXPECT_EQ(pickups[0].kind, PICKUP_BUHIN_COLLECTED);
  EXPECT_EQ(pickups[1].kind, PICKUP_UTYUUZIN);
}

TEST_F(Pickups, TouchingTwoOnOneFrameCollectsBothWithTheFlashAndTheChime) {
  pickups[2] = PickupRecord{PICKUP_HAKASE, 0, 11, 9, 0, 0, nowMs, 290, 180, nullptr};
  pickups[5] = PickupRecord{PICKUP_BUHIN_B, 0, 2, 9, 0, 0, 0, 300, 190, nullptr};
  step();
  EXPECT_EQ(pickups[2].kind, PICKUP_HAKASE_RESCUED);
  EXPECT_EQ(pickups[5].kind, PICKUP_BUHIN_B_COLLECTED);
  // After collection anim stops being a sprite frame and counts the wait for the reward, so it has
  // to restart from zero. Starting at 9 makes the reset visible.
  EXPECT_EQ(pickups[2].anim, 0);
  EXPECT_EQ(pickups[5].anim, 0);
  EXPECT_EQ(craftFlashActive, 1);
  EXPECT_EQ(craftFlashFrame, 0);
  ASSERT_NE(lastChunk(), nullptr);
  EXPECT_EQ(lastChunk()->id, seId(SE_ITEM_GET));
  EXPECT_EQ(lastChunk()->channel, 6);
  // A dead craft touches nothing.
  pickups[7] = PickupRecord{PICKUP_BUHIN, 0, 2, 9, 0, 0, 0, 290, 180, nullptr};
  playerDead = 1;
  step();
  EXPECT_EQ(pickups[7].kind, PICKUP_BUHIN);
}

// ---- rewards ----

struct RewardCase {
  const char* what;
  int32_t kind;  // collected
  int32_t subKind;
  // In the order the game makes them. For energy, {3, 0} then {128, 5} gives 128 + 5, so 500
  // becomes 633; a first draw of 1 or 2 starts from 64 or 32 instead. For a maximum, {108, 41}
  // adds 41 + 1, so 1000 becomes 1042.
  std::vector<Draw> draws;
  uint8_t owned;
  int voice;  // -1: none
  const char* line;
  // Edits only what the reward should change in the snapshot taken before it. Everything left
  // alone is compared too, so an unwanted side effect fails the row.
  void (*expect)(Rewardables&);
};

// clang-format off
const RewardCase rewardCases[] = {
    {"BUHIN energy", PICKUP_BUHIN_COLLECTED, 0, {{3, 0}, {128, 5}}, 0, 4, "ENERGY KAIFUKU",
     [](Rewardables& r) { r.energy = 633; }},
    {"BUHIN energy, small", PICKUP_BUHIN_COLLECTED, 4, {{3, 2}, {128, 0}}, 0, 4, "ENERGY KAIFUKU",
     [](Rewardables& r) { r.energy = 532; }},
    {"BUHIN maximum", PICKUP_BUHIN_COLLECTED, 9, {{108, 41}}, 0, 4, "ENEGRY MAX UP",
     [](Rewardables& r) { r.maxEnergy = 1042; }},
    {"BUHIN maximum, top", PICKUP_BUHIN_COLLECTED, 13, {{108, 107}}, 0, 4, "ENEGRY MAX UP",
     [](Rewardables& r) { r.maxEnergy = 1108; }},
    {"parts roll: item", PICKUP_BUHIN_COLLECTED, 5, {{5, 3}, {108, 1}}, 0, 3, "KAKUCHOU ITEM",
     [](Rewardables& r) { r.items = 11; }},
    {"parts roll: two items", PICKUP_BUHIN_COLLECTED, 8, {{5, 4}, {108, 0}}, 0, 3, "KAKUCHOU ITEM",
     [](Rewardables& r) { r.items = 12; }},
    {"parts roll: slot", PICKUP_BUHIN_COLLECTED, 6, {{5, 0}, {8, 4}, {16, 0}}, 0, 5, "SLOT KAKUCHOU",
     [](Rewardables& r) { r.owned = OWN_RADAR, r.items = 11, r.energy = float(500 + 2.53); }},
    {"parts roll: slot owned, maximum", PICKUP_BUHIN_COLLECTED, 7, {{5, 2}, {8, 4}, {3, 2}, {108, 7}}, OWN_RADAR, 4,
     "ENEGRY MAX UP", [](Rewardables& r) { r.maxEnergy = 1008; }},
    {"parts roll: slot owned, item", PICKUP_BUHIN_COLLECTED, 7, {{5, 1}, {8, 4}, {3, 0}, {108, 3}}, OWN_RADAR, 3,
     "KAKUCHOU ITEM", [](Rewardables& r) { r.items = 11; }},
    {"parts roll: slot owned, energy", PICKUP_BUHIN_COLLECTED, 7, {{5, 1}, {8, 4}, {3, 1}, {3, 2}, {128, 9}},
     OWN_RADAR, 4, "ENERGY KAIFUKU", [](Rewardables& r) { r.energy = 541; }},
    {"HAKASE upgrade", PICKUP_HAKASE_RESCUED, 0, {}, OWN_ZYOSYU, 16, "KYOUKA >> ZYOSYU",
     [](Rewardables& r) { r.levels[0] = 1; }},
    {"HAKASE flash", PICKUP_HAKASE_RESCUED, 12, {}, 0, 15, "FLASH BOMB GETTO", [](Rewardables& r) { r.flash = 4; }},
    {"HAKASE second pick", PICKUP_HAKASE_RESCUED, 3, {{13, 8}}, OWN_OSHIRI, 16, "KYOUKA >> OSHIRI SHOT",
     [](Rewardables& r) { r.levels[3] = 1; }},
    {"HAKASE: fifth pick", PICKUP_HAKASE_RESCUED, 9, {{13, 0}, {13, 2}, {13, 6}, {13, 4}}, OWN_LOVELY, 16,
     "KYOUKA >> TWIN BOMB", [](Rewardables& r) { r.levels[2] = 1; }},
    {"HAKASE nothing", PICKUP_HAKASE_RESCUED, 0, {{13, 2}, {13, 4}, {13, 6}, {13, 9}, {13, 12}},
     OWN_RADAR | OWN_PSYCHO, -1, "A DOUMO... (-_-;)/", [](Rewardables&) {}},
    {"BUHIN B store", PICKUP_BUHIN_B_COLLECTED, 0, {{2, 0}}, 0, 31, "KICHI ENERGY HOKYUU",
     [](Rewardables& r) { r.store = 1756; }},
    {"BUHIN B store 512", PICKUP_BUHIN_B_COLLECTED, 1, {{2, 1}, {2, 0}}, 0, 31, "KICHI ENERGY HOKYUU",
     [](Rewardables& r) { r.store = 2012; }},
    {"BUHIN B store 1024", PICKUP_BUHIN_B_COLLECTED, 1, {{2, 1}, {2, 1}}, 0, 31, "KICHI ENERGY HOKYUU",
     [](Rewardables& r) { r.store = 2524; }},
    {"BUHIN B shield", PICKUP_BUHIN_B_COLLECTED, 3, {{108, 20}}, 0, 18, "SHIELD MAX UP",
     [](Rewardables& r) { r.shieldMax = 1021; }},
    {"BUHIN B store speed", PICKUP_BUHIN_B_COLLECTED, 6, {}, 0, 19, "ENERGY KAIFUKU SPEED UP",
     [](Rewardables& r) { r.energyRegen = 0.0625f; }},
    {"BUHIN B shield speed", PICKUP_BUHIN_B_COLLECTED, 7, {}, 0, 20, "SHIELD KAIFUKU SPEED UP",
     [](Rewardables& r) { r.shieldRegen = 0.0625f; }},
    {"BUHIN B fighters", PICKUP_BUHIN_B_COLLECTED, 12, {}, 0, 29, "ATTACK TO FIGHTER POWER UP",
     [](Rewardables& r) { r.fighterLevel = 1; }},
    {"BUHIN B ships", PICKUP_BUHIN_B_COLLECTED, 13, {}, 0, 29, "ATTACK TO SHIP POWER UP",
     [](Rewardables& r) { r.shipLevel = 1; }},
    {"UTYUUZIN maximum", PICKUP_UTYUUZIN_RESCUED, 0, {{108, 0}}, 0, 4, "ENEGRY MAX UP",
     [](Rewardables& r) { r.maxEnergy = 1001; }},
    {"UTYUUZIN energy", PICKUP_UTYUUZIN_RESCUED, 1, {{3, 1}, {128, 0}}, 0, 4, "ENERGY KAIFUKU",
     [](Rewardables& r) { r.energy = 564; }},
    {"UTYUUZIN store", PICKUP_UTYUUZIN_RESCUED, 2, {{2, 0}}, 0, 31, "KICHI ENERGY HOKYUU",
     [](Rewardables& r) { r.store = 1756; }},
    {"UTYUUZIN shield", PICKUP_UTYUUZIN_RESCUED, 3, {{108, 0}}, 0, 18, "SHIELD MAX UP",
     [](Rewardables& r) { r.shieldMax = 1001; }},
    {"UTYUUZIN store speed, double", PICKUP_UTYUUZIN_RESCUED, 4, {}, 0, 19, "ENERGY KAIFUKU SPEED UP",
     [](Rewardables& r) { r.energyRegen = 0.125f; }},
    {"UTYUUZIN shield speed", PICKUP_UTYUUZIN_RESCUED, 5, {}, 0, 20, "SHIELD KAIFUKU SPEED UP",
     [](Rewardables& r) { r.shieldRegen = 0.0625f; }},
    {"UTYUUZIN as a HAKASE: flash", PICKUP_UTYUUZIN_RESCUED, 6, {{13, 11}}, 0, 15, "FLASH BOMB GETTO",
     [](Rewardables& r) { r.flash = 4; }},
    {"UTYUUZIN as a HAKASE: upgrade", PICKUP_UTYUUZIN_RESCUED, 6, {{13, 2}}, OWN_HANAGATA, 16,
     "KYOUKA >> HANAGATA MISSILE", [](Rewardables& r) { r.levels[1] = 1; }},
    {"UTYUUZIN parts roll", PICKUP_UTYUUZIN_RESCUED, 7, {{5, 3}, {108, 5}}, 0, 3, "KAKUCHOU ITEM",
     [](Rewardables& r) { r.items = 11; }},
};
// clang-format on

const char* headingOf(int32_t kind) {
  // The heading follows the kind collected, not the reward. A UTYUUZIN that rolls as a HAKASE
  // keeps its own heading, and both kinds of BUHIN share the last one.
  if (kind == PICKUP_HAKASE_RESCUED) return "HAKASE KYUUSYUTSU:";
  if (kind == PICKUP_UTYUUZIN_RESCUED) return "UTYUUZIN KYUUSYUTSU:";
  return "BUSHIN GETTO:";
}

TEST_F(Pickups, EachKindGivesTheRewardOfItsSelectorWithItsVoiceAndLine) {
  for (const RewardCase& c : rewardCases) {
    SCOPED_TRACE(c.what);
    startCaseAfresh();
    own(c.owned);
    if (c.owned & OWN_PSYCHO) psychoLaserLevel = 2;  // owned, but at the top
    // One frame below the delay, so a single step brings the count to 55 and gives the reward.
    pickups[4] = PickupRecord{c.kind, 0, c.subKind, PICKUP_MESSAGE_DELAY_FRAMES - 1, 0, 0, 0, 0, 0, nullptr};
    // Taken after the slots and levels are set up, so that they count as the starting state and
    // not as part of the reward.
    Rewardables expected = Rewardables::now();
    c.expect(expected);
    // Seeded last before the step, since any draw in between would shift the sequence. A HAKASE
    // tries its own selector and then up to four redraws. In the row that gives nothing, 0, 2, 4,
    // 6 and 9 all fail, and the final 12 is drawn but not tried, though as a first selector it
    // gives a FLASH BOMB.
    ASSERT_TRUE(seedDraws(c.draws));
    // Leaves only this step's sounds in the log, so a row with voice -1 can expect none.
    headlessClearSoundLog();
    step();
    EXPECT_EQ(Rewardables::now(), expected);
    const SoundCall* sound = lastChunk();
    if (c.voice < 0) {
      EXPECT_EQ(sound, nullptr);
    } else {
      ASSERT_NE(sound, nullptr);
      EXPECT_EQ(sound->id, voiceId(c.voice));
      EXPECT_EQ(sound->channel, 6);
      EXPECT_EQ(sound->loops, 0);
    }
    EXPECT_EQ(textAt(FACE_B6, 264, 162, headingOf(c.kind)), headingOf(c.kind));
    EXPECT_EQ(textAt(FACE_A6, 264, 168, 30), std::string(30, ' '));  // the line comes on the next frame
    step();
    EXPECT_EQ(textAt(FACE_A6, 264, 168, c.line), c.line);
    EXPECT_EQ(textAt(FACE_B6, 264, 162, headingOf(c.kind)), headingOf(c.kind));
  }
}

TEST_F(Pickups, ACollectedPickupWaitsFiftyFiveFramesThenShowsItsRewardFor4300Ms) {
  // With this slot owned, selector 0 succeeds at its first pick and the reward depends on no draw.
  own(OWN_ZYOSYU);
  pickups[0] = PickupRecord{PICKUP_HAKASE, 0, 0, 3, 1, 0, nowMs, 290, 180, nullptr};
  step();
  ASSERT_EQ(pickups[0].kind, PICKUP_HAKASE_RESCUED);
  // Runs 54 steps, during which neither heading nor reward may appear.
  for (int frame = 1; frame < PICKUP_MESSAGE_DELAY_FRAMES; ++frame) {
    step();
    ASSERT_EQ(textAt(FACE_B6, 264, 162, 6), "      ") << frame;
  }
  EXPECT_EQ(zyosyuLevel, 0);
  step();  // the 55th
  EXPECT_EQ(zyosyuLevel, 1);
  const uint32_t given = nowMs;
  EXPECT_EQ(pickups[0].messageTime, given);
  // Tests the time the next step will have, so each step made here is still within the message
  // time. At 16 ms a step the last one is at 4288 ms; the step after the loop is at 4304, past
  // 4300, and frees the record without drawing.
  while (nowMs + 16 - given < PICKUP_MESSAGE_MS) {
    step();
    ASSERT_EQ(textAt(FACE_A6, 264, 168, "KYOUKA >> ZYOSYU"), "KYOUKA >> ZYOSYU") << nowMs - given;
  }
  step();
  EXPECT_EQ(pickups[0].kind, PICKUP_FREE);
  EXPECT_EQ(textAt(FACE_A6, 264, 168, 6), "      ");
  EXPECT_EQ(zyosyuLevel, 1);  // given once
}

// A UTYUUZIN that rolls as a HAKASE redraws its selector into the HAKASE's range; the line it
// shows is the one chosen when the reward was given, whatever the record holds later.
TEST_F(Pickups, TheRewardLineStaysAsChosenWhenTheRecordChangesLater) {
  own(OWN_PSYCHO);
  pickups[9] = PickupRecord{PICKUP_UTYUUZIN_RESCUED, 0, 6, PICKUP_MESSAGE_DELAY_FRAMES - 1, 0, 0, 0, 0, 0, nullptr};
  // Selector 6 makes a UTYUUZIN roll as a HAKASE, and the redrawn 10 picks the PSYCHO LASER, the
  // only slot owned here.
  ASSERT_TRUE(seedDraws({{13, 10}}));
  step();
  EXPECT_EQ(pickups[9].subKind, 10);
  EXPECT_EQ(psychoLaserLevel, 1);
  // As a HAKASE selector 12 would mean a FLASH BOMB, and 1000 lies far outside the eight
  // directions. A line worked out again at drawing time would no longer match.
  pickups[9].subKind = 12;
  pickups[9].walkDir = 1000;
  step();
  EXPECT_EQ(textAt(FACE_A6, 264, 168, "KYOUKA >> PSYCHO LASER"), "KYOUKA >> PSYCHO LASER");
  // Two messages at one place: the later record's line lies on top.
  pickups[10] = PickupRecord{PICKUP_BUHIN_B_COLLECTED, 1, 3, 80, 0, nowMs, 0, 0, 0, "SHIELD MAX UP"};
  step();
  // The later line on top; the earlier one shows through its spaces and past its end.
  EXPECT_EQ(textAt(FACE_A6, 264, 168, 22), "SHIELD MAXPUPCHO LASER");
}

// ---- the rolls on their own ----

TEST_F(Pickups, TheSlotUnlockRollOpensOnlyASlotNotYetOwned) {
  const struct {
    std::vector<Draw> draws;
    uint8_t owned;
    // 0 when a slot was opened, 1 when not. A first draw of 3 or 4 out of 5 fails at once without
    // drawing a slot; 0 to 2 go on to draw one of eight, which fails if it is already owned.
    int32_t result;
    uint8_t ownedAfter;
  } cases[] = {
      {{{5, 3}}, 0, 1, 0},
      {{{5, 4}}, 0, 1, 0},
      {{{5, 0}, {8, 7}}, 0, 0, 1 << SLOT_PSYCHO_LASER},
      {{{5, 2}, {8, 3}}, OWN_RADAR, 0, OWN_RADAR | 1 << SLOT_SCANNER},
      {{{5, 1}, {8, 4}}, OWN_RADAR, 1, OWN_RADAR},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    own(c.owned);
    ASSERT_TRUE(seedDraws(c.draws));
    EXPECT_EQ(rollSlotUnlock(), c.result);
    EXPECT_EQ(Rewardables::now().owned, c.ownedAfter);
    if (c.result == 0) {
      EXPECT_EQ(lastChunk()->id, voiceId(VOICE_EQUIPMENT_SLOT_KAKUTYOU));
    } else {
      EXPECT_EQ(lastChunk(), nullptr);
    }
  }
}

TEST_F(Pickups, TheKyoukaRollRaisesAnOwnedLevelBelowTwoOrGivesAFlashBomb) {
  own(OWN_HANAGATA | OWN_PSYCHO);
  hanagataMissileLevel = 2;
  int32_t pick = -1;
  // Pick 1 is owned but already at level 2 and pick 0 is not owned, so both are passed over. Pick
  // 4, the PSYCHO LASER, is owned at level 0 and is raised.
  ASSERT_TRUE(seedDraws({{5, 1}, {5, 0}, {5, 4}}));
  rollKyoukaUpgrade(&pick);
  EXPECT_EQ(pick, 4);
  EXPECT_EQ(psychoLaserLevel, 1);
  EXPECT_EQ(hanagataMissileLevel, 2);
  EXPECT_EQ(flashBombStock, 3);
  EXPECT_EQ(lastChunk()->id, voiceId(VOICE_KAIZOH_SHITAYO));
  // Nothing upgradable: after five picks one FLASH BOMB, the last pick left in place.
  psychoLaserLevel = 2;
  // The first five picks all fail: 1 and 4 are at level 2, 0 and 3 are not owned. The sixth draw,
  // 2, is what remains in pick.
  ASSERT_TRUE(seedDraws({{5, 1}, {5, 4}, {5, 0}, {5, 1}, {5, 3}, {5, 2}}));
  rollKyoukaUpgrade(&pick);
  EXPECT_EQ(pick, 2);
  EXPECT_EQ(flashBombStock, 4);
  EXPECT_EQ(psychoLaserLevel, 2);
  EXPECT_EQ(lastChunk()->id, voiceId(VOICE_FLASH_BOMB));
}

// A draw of 0 gives two points and any other gives one. With a divisor of 1 the remainder can only
// be 0, so the last three cases give two points without needing a seed.
TEST_F(Pickups, ItemPointsComeOneOrTwoAndADivisorBelowOneCountsAsOne) {
  const struct {
    int32_t n;
    std::vector<Draw> draws;
    int32_t gained;
  } cases[] = {
      {108, {{108, 0}}, 2}, {108, {{108, 1}}, 1}, {1, {}, 2}, {0, {}, 2}, {-5, {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    startCaseAfresh();
    itemPoints = 10;
    ASSERT_TRUE(seedDraws(c.draws));
    addItemPoints(c.n);
    EXPECT_EQ(itemPoints, 10 + c.gained);
    EXPECT_EQ(lastChunk()->id, voiceId(VOICE_EXPANTION_EQUIPMENT_ITEM));
  }
  // The last case above left 12 points. A draw of 0 out of 16 adds one, a draw of 5 adds none,
  // which makes 13.
  ASSERT_TRUE(seedDraws({{16, 0}}));
  rollExtraItemPoint();
  ASSERT_TRUE(seedDraws({{16, 5}}));
  rollExtraItemPoint();
  EXPECT_EQ(itemPoints, 13);
}

// ---- the sprite ----

TEST_F(Pickups, TheSpriteSwingsThroughFiveCellsOfItsRow) {
  // Every cell of the sheet its own colour: red by column, green by row.
  SDL_Surface* sheet = makeSolidSheet(120, 96, 0, 0, 0);
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 4; ++row) {
      SDL_Rect r = {Sint16(column * 24), Sint16(row * 24), 24, 24};
      // The largest values, 40 * 4 + 20 and 50 * 3 + 30, are both 180, so each channel fits in a
      // byte and no two cells share a colour.
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, uint8_t(40 * column + 20), uint8_t(50 * row + 30), 99, 255));
    }
  replaceSheet(imgItem0, sheet);
  // Sheet column for each frame: out to column 4 and back, two frames a column. Column 0 is held
  // for frames 0 to 2 and again for 17, so the swing closes smoothly when the frame wraps.
  const int columns[18] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0};
  for (int frame = 0; frame < 18; ++frame) {
    // The row is a pixel offset into the sheet, not an index, hence the division by 24 in the
    // expected colour.
    for (uint16_t row : {PICKUP_ROW_BUHIN, PICKUP_ROW_UTYUUZIN}) {
      startCaseAfresh();
      fillScreen(background);
      // The fractions are dropped, not rounded: 100.75 draws from x = 100. The 24 pixel cell
      // therefore ends at 123, and 124 keeps the background.
      drawPickupSprite(frame, row, 100.75f, 50.5f);
      // Packed as red, green, blue. Frame 5 is column 2, so red is 100; on the sheet's top row
      // green is 30, and the pixel is 0x641E63.
      const uint32_t expected = uint32_t(40 * columns[frame] + 20) << 16 | uint32_t(50 * (row / 24) + 30) << 8 | 99;
      EXPECT_EQ(rgbAt(100, 50), expected) << frame;
      EXPECT_EQ(rgbAt(123, 73), expected) << frame;
      EXPECT_EQ(pixelAt(124, 50), background) << frame;
    }
  }
}

}  // namespace
