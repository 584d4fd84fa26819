// Every map file the generator writes, read back through the game's own reader and checked
// against what the missions need of it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "field/terrain_map.h"
#include "screens/campaign_state.h"
#include "trace/call_trace.h"

namespace {

// What the checks demand of a map: BAKUGEKI and START need a positive quota and no placeIseki
// call, RUIN exactly sixteen such calls, and BARE, ENDING and EDITOR no facilities at all.
enum Use { BAKUGEKI, RUIN, BARE, START, LAST_BOSS, ENDING, EDITOR };

struct MapUse {
  uint8_t area, number;
  Use use;
};

// Order matters: D 5 has to come before E 0 and F 0, whose sizes and facility counts are compared
// with what the loop kept from it.
const MapUse MAP_USES[] = {
    {'A', 255, START},  {'A', 0, RUIN},      {'A', 1, BAKUGEKI},  {'A', 2, BARE},      {'A', 3, BAKUGEKI},
    {'A', 4, BARE},     {'A', 5, BAKUGEKI},  {'A', 6, BARE},      {'A', 7, BARE},      {'A', 8, BAKUGEKI},
    {'A', 9, BARE},     {'A', 10, BARE},     {'A', 11, BAKUGEKI}, {'B', 0, RUIN},      {'B', 1, BAKUGEKI},
    {'B', 2, BAKUGEKI}, {'B', 3, BARE},      {'B', 4, BAKUGEKI},  {'B', 5, BARE},      {'B', 6, BARE},
    {'B', 7, BAKUGEKI}, {'B', 8, BARE},      {'B', 9, BARE},      {'B', 10, BARE},     {'B', 11, BAKUGEKI},
    {'C', 0, RUIN},     {'C', 1, BAKUGEKI},  {'C', 2, BAKUGEKI},  {'C', 3, BAKUGEKI},  {'C', 4, BARE},
    {'C', 5, BAKUGEKI}, {'C', 6, BARE},      {'C', 7, BARE},      {'C', 8, BAKUGEKI},  {'C', 9, BARE},
    {'C', 10, BARE},    {'C', 11, BAKUGEKI}, {'D', 0, RUIN},      {'D', 1, BAKUGEKI},  {'D', 2, BAKUGEKI},
    {'D', 3, BAKUGEKI}, {'D', 4, BARE},      {'D', 5, BAKUGEKI},  {'E', 0, LAST_BOSS}, {'F', 0, ENDING},
    {'Z', 0, EDITOR},
};

struct Placed {
  std::map<std::string, int> intact;  // placer name -> calls with an intact facility
  int ruins = 0;
  int quota = 0;
};

// Tallies the facility calls in the current trace, so the trace must be started before the map is
// loaded. For example, two intact placeKouzyou calls and one placeSouko give a quota of 29600.
Placed placedFacilities() {
  // clang-format off
  const std::map<std::string, int, std::less<>> value = {{"placeShireitou", 15000}, {"placeKouzyou", 14800},
                                                         {"placeKuukou", 14600},    {"placeMinato", 14400},
                                                         {"placeIseki", 15000},     {"placeSouko", 0},
                                                         {"placeGohreath", 0}};
  // clang-format on
  Placed placed;
  for (const TracedCall& call : tracedCalls()) {
    auto it = value.find(call.name);
    if (it == value.end()) continue;
    // Only the other four placers have their first argument read as a ruin mark; a 1 there counts
    // as a ruin and adds nothing to the quota.
    bool fourArguments = call.name != "placeSouko" && call.name != "placeIseki" && call.name != "placeGohreath";
    if (fourArguments && call.args[0] == 1) {
      ++placed.ruins;
      continue;
    }
    ++placed.intact[std::string(call.name)];
    placed.quota += it->second;
  }
  return placed;
}

// The file in the writer's form: size line, empty line, three blocks of H full rows each
// followed by an empty line, codes 0..513 only, LF line ends.
void expectWriterForm(const std::string& path) {
  // Binary mode keeps any carriage return in the text, so the check for LF line ends can see it.
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << path;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  ASSERT_EQ(text.find('\r'), std::string::npos) << path;
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "MAP SIZE,%d,%d,", &w, &h), 2) << path;
  // Each layer takes its h rows and one empty line after the two heading lines: 80 rows make 2 + 3
  // * 81 = 245 lines.
  ASSERT_EQ(lines.size(), size_t(2 + 3 * (h + 1))) << path;
  EXPECT_EQ(lines[1], "");
  const char* tags[3] = {"lyrA\t,", "lyrB\t,", "lyrC\t,"};
  for (int layer = 0; layer < 3; ++layer) {
    for (int r = 0; r < h; ++r) {
      const std::string& line = lines[size_t(2 + layer * (h + 1) + r)];
      ASSERT_EQ(line.compare(0, 6, tags[layer]), 0) << path << " layer " << layer << " row " << r;
      // The tag, tab and comma take 6 characters and each code 4, three digits and a comma, so a
      // row of 50 columns is 206 long.
      ASSERT_EQ(line.size(), size_t(6 + 4 * w)) << path << " row " << r;
      for (int c = 0; c < w; ++c) {
        // Column 2 starts at character 14; atoi stops at the comma, which the next check expects
        // at 17.
        int code = std::atoi(line.c_str() + 6 + 4 * c);
        ASSERT_TRUE(code >= 0 && code <= 513) << path << " " << code;
        ASSERT_EQ(line[size_t(6 + 4 * c + 3)], ',');
      }
    }
    EXPECT_EQ(lines[size_t(2 + layer * (h + 1) + h)], "") << path;
  }
}

bool hasFacilityChips() {
  for (int r = 0; r < mapHeight; ++r)
    for (int c = 0; c < mapWidth; ++c)
      if (mapLayerC[r][c] >= 470 && mapLayerC[r][c] <= 513) return true;
  return false;
}

}  // namespace

TEST(GeneratedMaps, EveryFileReadsBackAndHoldsWhatItsMissionNeeds) {
  // Kept across the loop's rounds, from D 5 to the later maps that are measured against it.
  std::map<std::string, int> d05;
  int d05Width = 0, d05Height = 0;
  for (const MapUse& m : MAP_USES) {
    // loadMapFile takes no arguments: these two globals select the map, and must match the path
    // checked below.
    areaLetter = m.area;
    missionNumber = m.number;
    std::string path = mapFilePath(m.area, m.number);
    SCOPED_TRACE(path);
    expectWriterForm(path);
    startCallTrace();
    loadMapFile();
    Placed placed = placedFacilities();

    EXPECT_TRUE(mapWidth >= 1 && mapWidth <= MAP_MAX_COLS);
    EXPECT_TRUE(mapHeight >= 1 && mapHeight <= MAP_MAX_ROWS);
    EXPECT_LE(mapWidth, 168);  // the whole small map stays on the screen
    for (const auto& kind : placed.intact) EXPECT_LE(kind.second, 16) << kind.first;
    EXPECT_EQ(placed.ruins, 0);

    switch (m.use) {
      case BAKUGEKI:
      case START:
        EXPECT_GT(placed.quota, 0);
        // Looking up a missing name adds a zero entry to the tally, so the size() check for bare
        // maps must not follow such a lookup.
        EXPECT_EQ(placed.intact["placeIseki"], 0);
        break;
      case RUIN: EXPECT_EQ(placed.intact["placeIseki"], 16); break;
      case BARE:
      case ENDING:
      case EDITOR:
        EXPECT_FALSE(hasFacilityChips());
        EXPECT_EQ(placed.intact.size(), 0u);
        break;
      case LAST_BOSS: break;
    }
    if (m.area == 'A' && m.number == 11) {
      EXPECT_GE(placed.intact["placeKouzyou"], 2);
    }
    if (m.area == 'B' && m.number == 11) {
      EXPECT_GE(placed.intact["placeKuukou"], 2);
    }
    if (m.area == 'C' && (m.number == 5 || m.number == 8 || m.number == 11)) {
      EXPECT_GE(placed.intact["placeMinato"], 2);
    }
    if ((m.area == 'C' && m.number == 11) || (m.area == 'D' && m.number == 5)) {
      // No single facility is worth more than 15000, so passing this takes at least two that
      // count.
      EXPECT_GT(placed.quota, 15000);
    }
    if (m.area == 'D' && m.number == 5) {
      d05 = placed.intact;
      d05Width = mapWidth;
      d05Height = mapHeight;
    }
    if (m.use == LAST_BOSS || m.use == ENDING) {
      // The HONKYOCHI's fixed cell lies inside the map, empty in E, the fallen base in F.
      EXPECT_GE(mapWidth, 125);
      EXPECT_GE(mapHeight, 80);
      EXPECT_EQ(mapWidth, d05Width);
      EXPECT_EQ(mapHeight, d05Height);
      // Row 79 and column 124 are the last cell of the smallest size accepted above, 125 by 80.
      EXPECT_EQ(mapLayerC[79][124], m.use == LAST_BOSS ? 0 : 461);
    }
    if (m.use == LAST_BOSS) {
      // The two maps share one limit of 16 per kind: 10 of a kind in D 5 leave room for 6 here. A
      // kind D 5 lacks counts as zero.
      for (const auto& kind : placed.intact) EXPECT_LE(kind.second + d05[kind.first], 16) << kind.first;
    }
  }
}

// Needs no call trace, as it looks only at the codes loaded into layer A.
TEST(GeneratedMaps, TheRuinOfAreaCShowsTheStormSwapOnItsOwnSet) {
  areaLetter = 'C';
  missionNumber = 0;
  loadMapFile();
  int areaChips = 0, ruinChips = 0;
  for (int r = 0; r < mapHeight; ++r)
    for (int c = 0; c < mapWidth; ++c) {
      int32_t code = mapLayerA[r][c];
      // Codes 124 to 138 lie between the two ranges and are not counted.
      if ((code >= 109 && code <= 123) || (code >= 139 && code <= 162)) ++areaChips;
      if (code >= 266 && code <= 319) ++ruinChips;
    }
  // One chip from each set is enough; the test asks that both occur, not how many or where.
  EXPECT_GT(areaChips, 0);
  EXPECT_GT(ruinChips, 0);
}
