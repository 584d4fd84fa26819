// Facilities placed by layer C of the map: which chip makes which record, what each adds to the
// counters and the quota, the sixteen-record tables, and what a reused record starts with.
#include "support/facility_fixture.h"

namespace {

struct Counts {
  int32_t shireitou, kouzyou, kuukou, minato, souko, gohreath;
};
Counts counts() { return {shireitouCount, kouzyouCount, kuukouCount, minatoCount, soukoCount, gohreathCount}; }
// Comparing bytes works because all six members are int32_t and leave no padding; a member of
// another size could bring in padding bytes with arbitrary content.
bool operator==(const Counts& a, const Counts& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

using FacilityPlacement = FacilityTest;

// Each row puts one chip on a map and checks the first record of the expected table. A ruin chip
// makes a record too, but with no hit points, no count and no quota. Intact records of most kinds
// roll their hit points, so a range is checked; GOHREATH always has 65.
TEST_F(FacilityPlacement, EachChipMakesItsRecordWithItsCountQuotaAndHitPoints) {
  const struct Case {
    int32_t chip;
    FacilityRecord* table;
    const char* name;
    uint32_t state;
    Counts counts;
    int32_t quota;
    int32_t hpLow, hpHigh;
  } cases[] = {
      {470, shireitouTable, "SHIREITOU", FACILITY_INTACT, {1, 0, 0, 0, 0, 0}, 15000, 144, 203},
      {475, shireitouTable, "SHIREITOU", FACILITY_INTACT, {1, 0, 0, 0, 0, 0}, 15000, 144, 203},
      {480, shireitouTable, "SHIREITOU", FACILITY_INTACT, {1, 0, 0, 0, 0, 0}, 15000, 144, 203},
      {492, shireitouTable, "SHIREITOU", FACILITY_RUIN, {0, 0, 0, 0, 0, 0}, 0, 0, 0},
      {471, kouzyouTable, "KOUZYOU", FACILITY_INTACT, {0, 1, 0, 0, 0, 0}, 14800, 96, 155},
      {503, kouzyouTable, "KOUZYOU", FACILITY_RUIN, {0, 0, 0, 0, 0, 0}, 0, 0, 0},
      {477, kuukouTable, "KUUKOU", FACILITY_INTACT, {0, 0, 1, 0, 0, 0}, 14600, 96, 155},
      {499, kuukouTable, "KUUKOU", FACILITY_RUIN, {0, 0, 0, 0, 0, 0}, 0, 0, 0},
      {483, minatoTable, "MINATO", FACILITY_INTACT, {0, 0, 0, 1, 0, 0}, 14400, 96, 155},
      {495, minatoTable, "MINATO", FACILITY_RUIN, {0, 0, 0, 0, 0, 0}, 0, 0, 0},
      {474, soukoTable, "SOUKO", FACILITY_INTACT, {0, 0, 0, 0, 1, 0}, 0, 24, 40},
      {489, soukoTable, "SOUKO", FACILITY_INTACT, {0, 0, 0, 0, 1, 0}, 0, 24, 40},
      {485, isekiTable, "ISEKI", FACILITY_INTACT, {0, 0, 0, 0, 0, 0}, 15000, 24, 40},
      {488, isekiTable, "ISEKI", FACILITY_INTACT, {0, 0, 0, 0, 0, 0}, 15000, 24, 40},
      {513, gohreathTable, "GOHREATH", FACILITY_INTACT, {0, 0, 0, 0, 0, 1}, 0, 65, 65},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    // An origin that is negative in x and fractional in y shows that it is added to the tile
    // position: tile (3, 2) lands at 3 * 24 - 30 = 42 and 2 * 24 + 12.5 = 60.5.
    mapOrigin = {-30, 12.5f};
    readMapText(layerCMap(6, 4, {{3, 2, c.chip}}));
    const FacilityRecord& r = c.table[0];
    SCOPED_TRACE(c.chip);
    EXPECT_EQ(r.state, c.state);
    EXPECT_STREQ(r.name, c.name);
    EXPECT_EQ(r.tileX, 3);
    EXPECT_EQ(r.tileY, 2);
    EXPECT_FLOAT_EQ(r.x, 3 * 24 - 30.0f);
    EXPECT_FLOAT_EQ(r.y, 2 * 24 + 12.5f);
    EXPECT_GE(r.hp, c.hpLow);
    EXPECT_LE(r.hp, c.hpHigh);
    // A second record here would mean that the chip was registered twice.
    EXPECT_EQ(c.table[1].state, FACILITY_FREE);
    EXPECT_TRUE(counts() == c.counts);
    EXPECT_EQ(remainingPoints, c.quota);
    // The layer is indexed by row first. Registering the facility leaves its chip in the map.
    EXPECT_EQ(mapLayerC[2][3], c.chip);
  }
}

TEST_F(FacilityPlacement, ChipsThatRegisterNothingAreOnlyDrawn) {
  for (int32_t chip : {496, 511, 507, 510, 490, 512, 491, 469, 514}) {
    startCaseAfresh();
    readMapText(layerCMap(3, 1, {{1, 0, chip}}));
    // The loop reaches the tables listed in facilityKinds; the GOHREATH table is checked on its
    // own after it.
    for (const FacilityKind& kind : facilityKinds) EXPECT_EQ(kind.table[0].state, FACILITY_FREE) << chip;
    EXPECT_EQ(gohreathTable[0].state, FACILITY_FREE) << chip;
    EXPECT_EQ(remainingPoints, 0) << chip;
    EXPECT_EQ(mapLayerC[0][1], chip);
  }
}

TEST_F(FacilityPlacement, TheSeventeenthOfAKindIsAnInertPicture) {
  std::vector<Chip> chips;
  // Columns 0 to 16 hold seventeen chips, one more than the table has room for.
  for (int i = 0; i < 17; ++i) chips.push_back({i, 0, 470});
  readMapText(layerCMap(20, 1, chips));
  EXPECT_EQ(shireitouCount, 16);
  EXPECT_EQ(remainingPoints, 16 * 15000);
  // Records are filled in map order, so the index equals the column and column 16 is the one left
  // out.
  for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) EXPECT_EQ(shireitouTable[i].tileX, i);
  EXPECT_EQ(mapLayerC[0][16], 470);

  // The last one is never run: a bomb over it hits nothing and spends nothing.
  burstBombOn(0, 16 * 24.0f, 0);
  facilityFrame();
  // A hit would have freed the bomb's slot, so finding it still burst shows that no record took
  // it.
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  EXPECT_EQ(remainingPoints, 16 * 15000);
}

TEST_F(FacilityPlacement, TimersStartFromPlacementWithOneOffsetForAllOfThem) {
  nowMs = 54321;
  readMapText(layerCMap(8, 1, {{0, 0, 470}, {1, 0, 471}, {2, 0, 472}, {3, 0, 473}, {4, 0, 492}}));
  for (int kind = FACILITY_KIND_SHIREITOU; kind <= FACILITY_KIND_MINATO; ++kind) {
    // Kinds are numbered from 1 while facilityKinds is indexed from 0.
    const FacilityKind& info = facilityKinds[kind - 1];
    const FacilityRecord& r = info.table[0];
    // The offset drawn at placement is not stored, so it is recovered from timer 0. The
    // subtraction is signed because offsets can be negative while the intervals are unsigned.
    const int32_t offset = int32_t(r.spawnIntervalMs[0]) - int32_t(info.baseIntervals[0]);
    bool known = false;
    for (int32_t o : info.offsets) known = known || o == offset;
    EXPECT_TRUE(known) << info.name << " " << offset;
    for (int k = 0; k < info.timerCount; ++k) {
      // Every timer of the record must carry the offset found on timer 0, not a draw of its own.
      EXPECT_EQ(int32_t(r.spawnIntervalMs[k]), int32_t(info.baseIntervals[k]) + offset) << info.name << k;
      EXPECT_EQ(r.lastSpawnMs[k], 54321u) << info.name << k;
    }
  }
  // A ruin draws its timers too, and nothing else.
  EXPECT_EQ(shireitouTable[1].state, FACILITY_RUIN);
  // The ruin sits at index 1 because the intact SHIREITOU from column 0 took index 0 of the same
  // table.
  EXPECT_EQ(shireitouTable[1].lastSpawnMs[3], 54321u);
  EXPECT_EQ(shireitouCount, 1);
  EXPECT_EQ(remainingPoints, 15000 + 14800 + 14600 + 14400);
}

TEST_F(FacilityPlacement, AnOffsetOfMinus1800GivesTheShortestTimers) {
  // Seeds whose offset roll (the second draw, after the hit points) picks column 1.
  uint32_t seed = 0;
  // Repeats the order of draws made by a placement: the first value is thrown away and the low
  // three bits of the second choose the offset.
  for (;; ++seed) {
    gameSrand(seed);
    gameRand();
    if ((gameRand() & 7) == 1) break;
  }
  gameSrand(seed);
  placeShireitou(0, 0, 0);
  // Seeding again gives the second placement the same draws as the first. Without this it would go
  // on from where the first stopped and could pick another offset.
  gameSrand(seed);
  placeKouzyou(0, 0, 0);
  // With an offset of -1800 these two values correspond to base intervals of 4850 and 6720.
  EXPECT_EQ(shireitouTable[0].spawnIntervalMs[2], 3050u);
  EXPECT_EQ(kouzyouTable[0].spawnIntervalMs[2], 4920u);
}

TEST_F(FacilityPlacement, AReusedRecordGetsEveryFieldItsKindReadsAfresh) {
  FacilityRecord stale;
  // The fill makes every word nonzero, so a field that placement forgets to reset shows up. The
  // state must then be set to free, or the slot would not be reused.
  std::memset(&stale, 0x5a, sizeof stale);
  stale.state = FACILITY_FREE;
  shireitouTable[0] = stale;
  soukoTable[0] = stale;
  gohreathTable[0] = stale;
  // The leading 0 asks for an intact facility and 1 for a ruin; SOUKO and GOHREATH take just the
  // tile.
  placeShireitou(0, 2, 3);
  placeSouko(4, 5);
  placeGohreath(6, 7);
  const FacilityRecord& s = shireitouTable[0];
  EXPECT_EQ(s.stage, 0u);
  EXPECT_EQ(s.itemDropped, 0u);
  EXPECT_EQ(s.scratch, 0);
  EXPECT_EQ(soukoTable[0].stage, 0u);
  EXPECT_EQ(soukoTable[0].scratch, 0);
  EXPECT_EQ(gohreathTable[0].hp, 65);
  EXPECT_EQ(gohreathTable[0].scratch, 0);
  // Words the SOUKO never reads keep what the last occupant left.
  EXPECT_EQ(soukoTable[0].itemDropped, stale.itemDropped);
  EXPECT_EQ(soukoTable[0].lastSpawnMs[0], stale.lastSpawnMs[0]);
}

TEST_F(FacilityPlacement, EveryGohreathCountsIntoTheRunTotalAlsoFromASecondMap) {
  gohreathPlacedTotal = 3;  // from earlier missions of the run
  readMapText(layerCMap(4, 1, {{0, 0, 513}, {2, 0, 513}}));
  // Reading a second map does not clear the table: its GOHREATH goes to index 2, after the two
  // from the first map. The run total becomes 3 + 2 + 1 = 6, while gohreathCount holds the 3
  // placed here.
  readMapText(layerCMap(4, 1, {{1, 0, 513}}));
  EXPECT_EQ(gohreathCount, 3);
  EXPECT_EQ(gohreathPlacedTotal, 6);
  EXPECT_EQ(gohreathTable[2].tileX, 1);  // beside the records of the first map
  EXPECT_EQ(remainingPoints, 0);
}
