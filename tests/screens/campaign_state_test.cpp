/*
 * Checks the campaign rules by calling their functions directly on the global state they share.
 * The table tests tie each missionTable entry to its missionStatus slot and its map node, and the
 * later ones build on that numbering. Clearing tests call clearMission and read which slots turned
 * open. Launch tests set areaLetter and missionNumber first, since setMissionParameters takes its
 * mission from those globals. Clears and run totals pile up from call to call, so the loops that
 * test cases one by one put missionStatus or runTotals back before each case.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/platform/platform.h"
#include "support/campaign_fixture.h"

using CampaignState = CampaignTest;

TEST_F(CampaignState, TableFollowsStatusOrderWithDistinctNodes) {
  std::set<std::pair<int, int>> nodes;
  for (int i = 0; i < MISSION_TABLE_SIZE; ++i) {
    const MissionEntry& e = missionTable[i];
    // insert().second is false when the pair is already in the set, so two missions on one node
    // fail here.
    EXPECT_TRUE(nodes.insert({e.column, e.row}).second) << "node shared at entry " << i;
    // Entry 0 is the first mission, which has no missionStatus slot; that is why entry i answers
    // to status i - 1 below.
    if (i == 0) continue;
    EXPECT_EQ(missionStatusIndex(e.area, e.number), i - 1);
    EXPECT_EQ(findMission(e.area, e.number), &e);
    EXPECT_EQ(findMissionAtNode(e.column, e.row), &e);
    bool areaX = e.area == 'D' && e.number == AREA_X_NUMBER;
    // Checked both ways: AREA X lies on its own row, and no other mission may lie there.
    EXPECT_EQ(e.row == AREA_X_ROW, areaX);
    EXPECT_LT(e.column, MISSION_GRID_COLUMNS);
  }
  EXPECT_EQ(findMissionAtNode(0, 0), &missionTable[0]);
  EXPECT_EQ(findMissionAtNode(10, 6), nullptr);
  EXPECT_EQ(missionStatusIndex('A', FIRST_MISSION_NUMBER), -1);
  // Area D ends at number 5, so its next number must give -1 and not a slot past the end.
  EXPECT_EQ(missionStatusIndex('D', 6), -1);
  EXPECT_EQ(missionStatusIndex('E', 0), -1);
}

TEST_F(CampaignState, EveryMissionIsReachableFromTheFirst) {
  clearMission('A', FIRST_MISSION_NUMBER);
  // Clear whatever is open until nothing changes.
  for (bool changed = true; changed;) {
    // One sweep is not enough, because a clear can open a mission the sweep has already passed: B3
    // opens A0, the lowest status index. The loop ends because a cleared mission does not turn
    // open again, so each pass that changes something leaves fewer to clear.
    changed = false;
    for (int i = 1; i < MISSION_TABLE_SIZE; ++i)
      if (missionStatus[i - 1] == MISSION_OPEN && !(missionTable[i].area == 'D' && missionTable[i].number == 5)) {
        clearMission(missionTable[i].area, missionTable[i].number);
        changed = true;
      }
  }
  for (int i = 0; i < MISSION_STATUS_COUNT; ++i) EXPECT_NE(missionStatus[i], MISSION_HIDDEN) << "entry " << i;
  EXPECT_EQ(missionStatus[36 + 5], MISSION_OPEN);  // AREA X is never cleared
}

// A mission by its map name ("A0".."D5") as a missionStatus index, and back.
static int statusIndexOf(const std::string& name) {
  // The number may have two digits, so all after the letter is parsed: "C10" gives area 'C',
  // number 10 and index 24 + 10 = 34.
  return missionStatusIndex(uint8_t(name[0]), uint8_t(std::stoi(name.substr(1))));
}
static std::string missionName(int index) {
  // The way back: 34 / 12 = 2 gives 'C' and 34 % 12 = 10 gives "C10".
  return std::string(1, char('A' + index / MISSIONS_PER_AREA)) + std::to_string(index % MISSIONS_PER_AREA);
}
// A list of missions, in missionStatus order, as the map names them.
static std::string missionList(const std::set<int>& indices) {
  std::string list;
  // The set iterates in ascending index, so equal sets give equal strings, and a failed comparison
  // shows mission names instead of bare indices.
  for (int index : indices) list += (list.empty() ? "" : ", ") + missionName(index);
  return list;
}

// Each mission, cleared on a campaign where every other is hidden, opens exactly its neighbours
// of the campaign table, and nothing else.
TEST_F(CampaignState, EachMissionOpensExactlyItsNeighbours) {
  struct Links {
    const char* mission;
    std::vector<std::string> opens;
  };
  // Links are written from the cleared mission's side and need not be mutual: A3 opens B3, but
  // B3's row has no A3. A new link that works both ways needs an entry in both rows.
  const Links table[] = {
      {"first", {"A1", "A4"}},
      {"A0", {"B3"}},
      {"A1", {"A2", "A6"}},
      {"A2", {"A1", "A3", "A7"}},
      {"A3", {"A2", "B3"}},
      {"A4", {"A5", "A8"}},
      {"A5", {"A4", "A6", "A9"}},
      {"A6", {"A1", "A5", "A7"}},
      {"A7", {"A2", "A6", "A11"}},
      {"A8", {"A4", "A9", "B4"}},
      {"A9", {"A5", "A8", "B1"}},
      {"A10", {"A11", "B1"}},
      {"A11", {"A7", "A10", "B2"}},
      {"B0", {"B5", "B9"}},
      {"B1", {"A9", "A10", "B5"}},
      {"B2", {"A11", "B3", "B6"}},
      {"B3", {"A0", "B2", "B10"}},
      {"B4", {"A8", "B5", "B7", "B8"}},
      {"B5", {"B1", "B4", "B0"}},
      {"B6", {"B2", "B9", "B11"}},
      {"B7", {"B4", "C3"}},
      {"B8", {"B4", "C1"}},
      {"B9", {"B0", "B6"}},
      {"B10", {"B3", "B11"}},
      {"B11", {"B6", "B10", "C2"}},
      {"C0", {"D4", "D5"}},
      {"C1", {"B8", "C4", "C8"}},
      {"C2", {"B11", "C5", "C6"}},
      {"C3", {"B7", "C4", "D0"}},
      {"C4", {"C1", "C3", "C5"}},
      {"C5", {"C2", "C4", "C9", "C10"}},
      {"C6", {"C2", "C11"}},
      {"C7", {"C4", "C8", "D1"}},
      {"C8", {"C1", "C7"}},
      {"C9", {"C5", "D2"}},
      {"C10", {"C5", "D3"}},
      {"C11", {"C6", "C10", "D3"}},
      {"D0", {"C3"}},
      {"D1", {"C7", "D2"}},
      {"D2", {"C9", "D1", "D4"}},
      {"D3", {"C10", "C11", "D4"}},
      {"D4", {"C0", "D2", "D3"}},
      {"D5", {}},
  };
  for (const Links& links : table) {
    const std::string mission = links.mission;
    std::set<int> wanted;
    for (const std::string& name : links.opens) wanted.insert(statusIndexOf(name));
    putBackAsAtStart(missionStatus);
    // The first mission has no status slot, so self stays -1, matches no index in the loop below,
    // and nothing may read as cleared.
    const int self = mission == "first" ? -1 : statusIndexOf(mission);
    if (self < 0) clearMission('A', FIRST_MISSION_NUMBER);
    else clearMission(uint8_t(mission[0]), uint8_t(std::stoi(mission.substr(1))));
    std::set<int> opened;
    // Each slot must fall into one of three cases: the mission itself cleared, a neighbour open,
    // or still hidden. A neighbour wrongly marked as cleared would fail the hidden check.
    for (int i = 0; i < MISSION_STATUS_COUNT; ++i) {
      if (i == self) {
        EXPECT_EQ(missionStatus[i], MISSION_CLEARED) << mission << " itself";
      } else if (missionStatus[i] == MISSION_OPEN) {
        opened.insert(i);
      } else {
        EXPECT_EQ(missionStatus[i], MISSION_HIDDEN) << missionName(i) << " after clearing " << mission;
      }
    }
    EXPECT_EQ(missionList(opened), missionList(wanted)) << "the missions that " << mission << " opens";
  }
}

// The opposite directions do exist in the links table above: A3 opens B3, C7 opens C4 and C11
// opens C10.
TEST_F(CampaignState, OneWayLinks) {
  struct Case {
    uint8_t area, number;
    int notOpened;
  };
  const Case cases[] = {{'B', 3, 3}, {'C', 4, 24 + 7}, {'C', 10, 24 + 11}};  // B3-/>A3, C4-/>C7, C10-/>C11
  for (const Case& c : cases) {
    putBackAsAtStart(missionStatus);
    clearMission(c.area, c.number);
    // A uint8_t streams as a character, which suits the area letter; the number needs the cast to
    // print as digits.
    EXPECT_EQ(missionStatus[c.notOpened], MISSION_HIDDEN) << c.area << int(c.number);
  }
}

TEST_F(CampaignState, ClearingOpensOnlyHiddenNeighbours) {
  // A1's neighbours A2 and A6 start in the two states that are not hidden. Clearing A1 must not
  // turn the cleared A2 back to open.
  missionStatus[2] = MISSION_CLEARED;  // A2
  missionStatus[6] = MISSION_OPEN;     // A6
  missionStatus[1] = MISSION_OPEN;     // A1 itself
  clearMission('A', 1);
  EXPECT_EQ(missionStatus[1], MISSION_CLEARED);
  EXPECT_EQ(missionStatus[2], MISSION_CLEARED);
  EXPECT_EQ(missionStatus[6], MISSION_OPEN);

  putBackAsAtStart(missionStatus);
  clearMission('A', FIRST_MISSION_NUMBER);
  for (int i = 0; i < MISSION_STATUS_COUNT; ++i)
    EXPECT_EQ(missionStatus[i], (i == 1 || i == 4) ? MISSION_OPEN : MISSION_HIDDEN) << i;
}

TEST_F(CampaignState, LaunchParametersByMission) {
  struct Case {
    uint8_t area, number;
    int kind, bonus;
  };
  const Case cases[] = {
      {'A', 1, 0, 0}, {'A', 2, 2, 2000}, {'A', 7, 1, 500},   {'A', 9, 2, 3000},  {'B', 8, 2, 5000},
      {'C', 0, 5, 0}, {'A', 0, 3, 0},    {'C', 10, 1, 1100}, {'D', 4, 2, 10000}, {'D', 5, 0, 0},
  };
  for (const Case& c : cases) {
    areaLetter = c.area;
    missionNumber = c.number;
    // 99 is none of the expected kinds, so a launch that stores nothing cannot pass, not even
    // where kind 0 is expected.
    missionType = 99;
    remainingPoints = 14800;  // what the map's facilities put in
    setMissionParameters();
    EXPECT_EQ(missionType, c.kind) << c.area << int(c.number);
    EXPECT_EQ(remainingPoints, 14800 + c.bonus) << c.area << int(c.number);
  }
}

// Every mission's launch: the kind stored into missionType and the bonus added to the quota.
TEST_F(CampaignState, EachMissionLaunchesWithItsKindAndBonus) {
  struct Launch {
    const char* mission;
    int kind, bonus;
  };
  // All 42 missions with a status slot are listed. Only kinds 1 and 2 carry a bonus. The quota
  // starts above zero to prove that the bonus is added and does not replace it: A2 gives 14800 +
  // 2000 = 16800.
  const Launch table[] = {
      {"A0", 3, 0},    {"A1", 0, 0},    {"A2", 2, 2000}, {"A3", 0, 0},    {"A4", 2, 1500},  {"A5", 0, 0},
      {"A6", 2, 2500}, {"A7", 1, 500},  {"A8", 0, 0},    {"A9", 2, 3000}, {"A10", 1, 600},  {"A11", 0, 0},
      {"B0", 3, 0},    {"B1", 0, 0},    {"B2", 0, 0},    {"B3", 2, 3500}, {"B4", 0, 0},     {"B5", 2, 4000},
      {"B6", 2, 4500}, {"B7", 0, 0},    {"B8", 2, 5000}, {"B9", 1, 800},  {"B10", 1, 900},  {"B11", 0, 0},
      {"C0", 5, 0},    {"C1", 0, 0},    {"C2", 0, 0},    {"C3", 0, 0},    {"C4", 2, 6000},  {"C5", 0, 0},
      {"C6", 2, 7000}, {"C7", 1, 1000}, {"C8", 0, 0},    {"C9", 2, 8000}, {"C10", 1, 1100}, {"C11", 0, 0},
      {"D0", 3, 0},    {"D1", 0, 0},    {"D2", 0, 0},    {"D3", 0, 0},    {"D4", 2, 10000}, {"D5", 0, 0},
  };
  for (const Launch& launch : table) {
    const std::string mission = launch.mission;
    areaLetter = uint8_t(mission[0]);
    missionNumber = uint8_t(std::stoi(mission.substr(1)));
    missionType = 99;
    remainingPoints = 14800;  // what the map's facilities put in
    setMissionParameters();
    EXPECT_EQ(missionType, launch.kind) << mission;
    EXPECT_EQ(remainingPoints, 14800 + launch.bonus) << mission;
  }
}

TEST_F(CampaignState, PairsOutsideTheTableChangeNothing) {
  // {'A', 12} guards the range check: area times 12 plus number would give 12, which is B0's slot,
  // and launch a ruin. {'D', 6} would likewise give 42, one past D5.
  const std::pair<uint8_t, uint8_t> pairs[] = {{'A', FIRST_MISSION_NUMBER}, {'D', 6}, {'E', 0}, {'A', 12}};
  for (auto [area, number] : pairs) {
    areaLetter = area;
    missionNumber = number;
    missionType = MISSION_TYPE_KUUSEN_RUSH;
    remainingPoints = 3;
    // A draw modulo 16 cannot give 20, so a stray draw would show.
    kodaizinIsekiIndex = 20;
    setMissionParameters();
    EXPECT_EQ(missionType, MISSION_TYPE_KUUSEN_RUSH);
    EXPECT_EQ(remainingPoints, 3);
    EXPECT_EQ(kodaizinIsekiIndex, 20);
  }
}

TEST_F(CampaignState, OnlyARuinLaunchDrawsTheRuinIndex) {
  gameSrand(1234);
  areaLetter = 'B';
  missionNumber = 0;
  setMissionParameters();
  // The same seed replays the same sequence, so this matches only while the ruin index is the
  // first number the launch draws. A draw added before it in setMissionParameters breaks the test.
  gameSrand(1234);
  int expected = gameRand() % 16;
  EXPECT_EQ(kodaizinIsekiIndex, expected);
  // The index is the KODAIZIN record's extraB word: both names read one value.
  EXPECT_EQ(ruinKodaizin.extraB, expected);
  // 15 - expected differs from expected for any whole number, so the write is sure to change the
  // value.
  ruinKodaizin.extraB = 15 - expected;
  EXPECT_EQ(kodaizinIsekiIndex, 15 - expected);

  gameSrand(99);
  // For B3, not a ruin, an unchanged seed shows that the launch drew no number at all, for the
  // index or anything else.
  uint32_t seed = gameRandSeed();
  missionNumber = 3;
  setMissionParameters();
  EXPECT_EQ(gameRandSeed(), seed);
}

TEST_F(CampaignState, AreaGatesReadOnlyTheirBorderMissions) {
  struct Case {
    int entry;
    int b, c, d;
  };
  // The gates do not build on each other: B7 cleared alone reaches C but not B. Nor does each link
  // across a border count: A0 leads to B3, C3 to D0 and C0 to D4, yet none of them opens a gate.
  const Case cases[] = {
      {0, 0, 0, 0},       {3, 1, 0, 0},      {8, 1, 0, 0},      {9, 1, 0, 0},      {10, 1, 0, 0},
      {11, 1, 0, 0},      {7, 0, 0, 0},      {12 + 7, 0, 1, 0}, {12 + 8, 0, 1, 0}, {12 + 11, 0, 1, 0},
      {12 + 0, 0, 0, 0},  {24 + 3, 0, 0, 0}, {24 + 7, 0, 0, 1}, {24 + 9, 0, 0, 1}, {24 + 10, 0, 0, 1},
      {24 + 11, 0, 0, 1}, {24 + 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    putBackAsAtStart(missionStatus);
    missionStatus[c.entry] = MISSION_CLEARED;
    EXPECT_EQ(isAreaBReached(), c.b) << c.entry;
    EXPECT_EQ(isAreaCReached(), c.c) << c.entry;
    EXPECT_EQ(isAreaDReached(), c.d) << c.entry;
  }
  putBackAsAtStart(missionStatus);
  missionStatus[3] = MISSION_OPEN;  // open is not reached
  EXPECT_EQ(isAreaBReached(), 0);
}

TEST_F(CampaignState, UnlockAllOpensClearedMissionsTooAndShowsTheMap) {
  // A cleared mission must drop back to open as well, unlike in clearMission, which leaves cleared
  // neighbours alone.
  missionStatus[5] = MISSION_CLEARED;
  screenPhase = SCREEN_PHASE_MAP_SHOWN;
  unlockAllMissions();
  for (int32_t status : missionStatus) EXPECT_EQ(status, MISSION_OPEN);
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_MAP_SHOWN);
}

TEST_F(CampaignState, RunTotalsCarrySecondsAndMinutes) {
  struct Case {
    uint8_t h, m, s, mm, ms;
    uint8_t wantH, wantM, wantS;
  };
  // The second case carries twice: 30 + 30 seconds make a minute, and 59 + 1 minutes make an hour.
  // The last needs more than one hour carried: 59 + 59 = 118 seconds leave 58 and carry 1, then 59
  // + 120 + 1 = 180 minutes leave 0 and carry 3.
  const Case cases[] = {
      {0, 0, 59, 0, 59, 0, 1, 58},
      {0, 59, 30, 0, 30, 1, 0, 0},
      {1, 50, 10, 75, 5, 3, 5, 15},  // a mission of more than an hour
      {0, 59, 59, 120, 59, 3, 0, 58},
  };
  for (const Case& c : cases) {
    putBackAsAtStart(runTotals);
    runTotals.hours = c.h;
    runTotals.minutes = c.m;
    runTotals.seconds = c.s;
    missionClock.minutes = c.mm;
    missionClock.seconds = c.ms;
    addMissionToRunTotals();
    EXPECT_EQ(runTotals.hours, c.wantH);
    EXPECT_EQ(runTotals.minutes, c.wantM);
    EXPECT_EQ(runTotals.seconds, c.wantS);
  }
}

TEST_F(CampaignState, RunTotalsAddKillsDamageAndGohreathLowByte) {
  runTotals.destroyed = 10;
  runTotals.damage = 1.5f;
  runTotals.gohreath = 250;
  destroyedCount = 32;
  missionDamage = 2.25f;
  // 0x107 is 263, whose low byte is 7. The total is a byte too, so 250 + 7 = 257 wraps round to 1.
  missionGohreathDestroyed = 0x107;
  addMissionToRunTotals();
  EXPECT_EQ(runTotals.destroyed, 42);
  EXPECT_FLOAT_EQ(runTotals.damage, 3.75f);
  EXPECT_EQ(runTotals.gohreath, uint8_t(250 + 7));
}

TEST_F(CampaignState, InformationFirstLines) {
  char line[128];
  EXPECT_STREQ(missionInfoFirstLine(findMission('A', 1), line, sizeof line), "AREA A       :BONCHI CITY 1");
  EXPECT_STREQ(missionInfoFirstLine(findMission('B', 10), line, sizeof line), "AREA B       :SANGAKU CHITAI 10");
  EXPECT_STREQ(missionInfoFirstLine(findMission('D', 2), line, sizeof line), "AREA D       : OUTLINED 2");
  // C0 has a line of its own with neither area nor number, as does the first mission, whereas the
  // others end in their mission number.
  EXPECT_STREQ(missionInfoFirstLine(findMission('C', 0), line, sizeof line), "KODAI BUNMEI ATOCHI:SUZAKU ISEKI");
  EXPECT_STREQ(missionInfoFirstLine(&missionTable[0], line, sizeof line), "1ST MISSION");
}
