/*
 * Checks how a text map becomes three chip layers, a terrain class for each cell and a map size,
 * and how area and mission number choose the file. Most tests fill the global arrays with a
 * marker, read a fixture through readMapStream and look at single cells, both those that must
 * change and those that must not. The arrays and the size outlive a test, so each one sets the
 * state it depends on before reading. The later tests go through loadMapFile, which opens paths
 * relative to the working folder, and end with the failure exit in a child process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "field/terrain_map.h"
#include "screens/campaign_state.h"
#include "support/scratch_folder.h"
#include "trace/call_trace.h"

namespace {

const std::string FIXTURES = VELMORANTH_TEST_FIXTURES;

// Filling with -1 tells cells the reader left alone from cells it wrote, since a class of 0 is a
// real result. The map size is not touched here.
void fillAll(int32_t value) {
  for (int r = 0; r < MAP_MAX_ROWS; ++r)
    for (int c = 0; c < MAP_MAX_COLS; ++c)
      mapLayerA[r][c] = mapLayerB[r][c] = mapLayerC[r][c] = mapClassA[r][c] = mapClassB[r][c] = mapClassC[r][c] = value;
}

// The stream is opened and closed here, so the reader must leave it open. A failed assertion
// leaves only this helper, and the calling test goes on.
void readFixture(const std::string& name) {
  std::FILE* file = std::fopen((FIXTURES + "/" + name).c_str(), "r");
  ASSERT_NE(file, nullptr) << name;
  readMapStream(file);
  std::fclose(file);
}

// Holds the top left 8 by 16 cells of each array. The canonical map is 12 by 4, so a margin around
// it is compared too and a write just past its edge shows up.
struct MapCopy {
  int32_t width, height;
  int32_t layers[6][8][16];
};

MapCopy copyMap() {
  MapCopy m;
  m.width = mapWidth;
  m.height = mapHeight;
  // Pointers to whole rows keep the real row length of MAP_MAX_COLS, although only 16 columns are
  // copied.
  int32_t(*arrays[6])[MAP_MAX_COLS] = {mapLayerA, mapLayerB, mapLayerC, mapClassA, mapClassB, mapClassC};
  for (int k = 0; k < 6; ++k)
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 16; ++c) m.layers[k][r][c] = arrays[k][r][c];
  return m;
}

bool sameMap(const MapCopy& a, const MapCopy& b) {
  // Comparing bytes works because the layers are plain 32-bit integers with no padding, and sizeof
  // sees the whole member array, not a pointer.
  return a.width == b.width && a.height == b.height && std::memcmp(a.layers, b.layers, sizeof a.layers) == 0;
}

}  // namespace

TEST(MapFile, CanonicalFileFillsLayersClassesAndSize) {
  fillAll(-1);
  readFixture("map_canonical.dat");
  EXPECT_EQ(mapWidth, 12);
  EXPECT_EQ(mapHeight, 4);
  EXPECT_EQ(mapLayerA[0][0], 1);
  // Gives 1 + 47 % 54 = 48. By the same formula row 1, column 6 holds 1 + 18 = 19, the code behind
  // the class 2 expected below.
  EXPECT_EQ(mapLayerA[3][11], 1 + (3 * 12 + 11) % 54);
  EXPECT_EQ(mapClassA[0][0], 1);
  EXPECT_EQ(mapClassA[1][6], 2);  // code 19
  EXPECT_EQ(mapLayerB[0][0], 320);
  EXPECT_EQ(mapClassB[0][0], 0);  // towns are invisible on the radar
  EXPECT_EQ(mapLayerC[3][10], 475);
  EXPECT_EQ(mapClassC[3][10], MAP_CLASS_FACILITY);
  EXPECT_EQ(mapLayerC[1][2], 496);
  EXPECT_EQ(mapClassC[1][2], 0);
  // Beyond the file's size the arrays keep what they held.
  EXPECT_EQ(mapLayerA[4][0], -1);
  EXPECT_EQ(mapLayerA[0][12], -1);
}

TEST(MapFile, BlockOrderCrLfAndLeadingCommasDoNotChangeTheMap) {
  fillAll(0);
  readFixture("map_canonical.dat");
  MapCopy canonical = copyMap();
  for (const char* name : {"map_layer_c_first.dat", "map_crlf.dat"}) {
    // Cleared again so that a variant from which nothing was read cannot pass on the canonical
    // map's leftovers.
    fillAll(0);
    readFixture(name);
    EXPECT_TRUE(sameMap(copyMap(), canonical)) << name;
  }
}

TEST(MapFile, TheRowCounterIsSharedAndOnlyAnEmptyLineResetsIt) {
  fillAll(-1);
  readFixture("map_two_a_blocks.dat");
  // A counter that restarted with the second block would write over row 0 and leave the last rows
  // at -1.
  for (int r = 0; r < 4; ++r) EXPECT_EQ(mapLayerA[r][0], r + 1) << r;
  EXPECT_EQ(mapLayerA[4][0], -1);
}

TEST(MapFile, AnUnknownFirstFieldEndsTheReading) {
  for (const char* name : {"map_lowercase_tag.dat", "map_tag_without_tab.dat"}) {
    fillAll(-1);
    readFixture(name);
    // Rows read before the bad line stay in place; the stop undoes nothing.
    EXPECT_EQ(mapLayerA[0][0], 1) << name;
    EXPECT_EQ(mapLayerA[0][1], 2) << name;
    EXPECT_EQ(mapLayerA[2][0], -1) << name;
    EXPECT_EQ(mapLayerA[3][0], -1) << name;
  }
}

TEST(MapFile, EmptyFieldsDoNotCountAndNegativeCodesAreKept) {
  fillAll(-1);
  readFixture("map_odd_fields.dat");
  // The values fill neighbouring columns 0 to 3, so an empty field between them takes no column.
  EXPECT_EQ(mapLayerA[0][0], 1);
  EXPECT_EQ(mapLayerA[0][1], 2);
  EXPECT_EQ(mapLayerA[0][2], -5);
  EXPECT_EQ(mapClassA[0][2], 0);
  EXPECT_EQ(mapLayerA[0][3], 7);
  EXPECT_EQ(mapLayerB[1][0], 8);  // commas before the tag are skipped
}

TEST(MapFile, ClassTableBoundaries) {
  struct Case {
    int32_t code, terrainClass;
  } cases[] = {{0, 0},    {-5, 0},   {1, 1},    {15, 1},   {16, 2},   {30, 2},        {31, 3},       {39, 3},
               {40, 4},   {54, 4},   {55, 5},   {108, 8},  {109, 9},  {162, 12},      {163, 13},     {177, 13},
               {178, 14}, {187, 14}, {188, 15}, {196, 15}, {197, 16}, {211, 16},      {212, 17},     {226, 17},
               {227, 18}, {242, 19}, {250, 19}, {251, 20}, {265, 20}, {266, 21},      {319, 21},     {320, 0},
               {469, 0},  {470, 22}, {491, 22}, {492, 0},  {513, 0},  {INT32_MAX, 0}, {INT32_MIN, 0}};
  for (const Case& c : cases) {
    // classifyMapChip replaces the code with its class in place, so it works on a copy and the
    // message can still name the code. The table probes both sides of many borders, such as 15
    // giving 1 and 16 giving 2.
    int32_t value = c.code;
    classifyMapChip(&value);
    EXPECT_EQ(value, c.terrainClass) << c.code;
  }
}

// Leading blanks and a sign are accepted, reading stops at the first other character, and no
// digits give 0. The C standard leaves atoi undefined on overflow, so the clamping is pinned here:
// 2147483648 gives INT32_MAX.
TEST(MapFile, NumbersReadAsAtoiAndSaturate) {
  struct Case {
    const char* field;
    int32_t value;
    // clang-format off
  } cases[] = {{"007", 7},    {"  -5", -5},         {"+12x", 12},        {"\n", 0},
               {"abc", 0},    {"2147483647", INT32_MAX}, {"2147483648", INT32_MAX},
               {"-2147483648", INT32_MIN}, {"-99999999999999999999", INT32_MIN}, {"99999999999999999999\n", INT32_MAX}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(parseMapInt(c.field), c.value) << c.field;

  // The same limits must hold when the numbers arrive through a whole file line.
  fillAll(-1);
  readFixture("map_long_numbers.dat");
  EXPECT_EQ(mapLayerA[0][0], INT32_MAX);
  EXPECT_EQ(mapLayerA[0][1], INT32_MIN);
  EXPECT_EQ(mapLayerA[0][2], INT32_MAX);
  EXPECT_EQ(mapLayerA[0][3], INT32_MIN);
}

TEST(MapFile, SizeIsClampedToTheArraysAndRowsPastTheLastAreSkipped) {
  fillAll(-1);
  readFixture("map_oversize.dat");
  EXPECT_EQ(mapWidth, MAP_MAX_COLS);
  EXPECT_EQ(mapHeight, MAP_MAX_ROWS);
  EXPECT_EQ(mapLayerA[0][MAP_MAX_COLS - 1], 1);
  EXPECT_EQ(mapLayerA[MAP_MAX_ROWS - 1][0], (MAP_MAX_ROWS - 1) % 9 + 1);
  // After the skipped rows the empty line still starts the next block at row 0.
  EXPECT_EQ(mapLayerB[0][0], 5);
  EXPECT_EQ(mapLayerB[0][2], 5);

  fillAll(-1);
  readFixture("map_negative_size.dat");
  // A negative size becomes 0, and with no columns or rows the layer stays untouched.
  EXPECT_EQ(mapWidth, 0);
  EXPECT_EQ(mapHeight, 0);
  EXPECT_EQ(mapLayerA[0][0], -1);
}

TEST(MapFile, AMissingFieldEndsThatLinesProcessing) {
  // Known old values show which half of the size line took effect: the width becomes 5 while the
  // missing height leaves 9.
  mapWidth = 3;
  mapHeight = 9;
  fillAll(-1);
  readFixture("map_size_missing_height.dat");
  EXPECT_EQ(mapWidth, 5);
  EXPECT_EQ(mapHeight, 9);
  EXPECT_EQ(mapLayerA[0][4], 5);
  EXPECT_EQ(mapLayerA[0][5], -1);

  fillAll(-1);
  readFixture("map_short_row.dat");
  EXPECT_EQ(mapLayerA[0][0], 1);
  EXPECT_EQ(mapLayerA[0][1], 2);
  EXPECT_EQ(mapLayerA[0][2], -1);
  EXPECT_EQ(mapLayerA[0][3], -1);
  EXPECT_EQ(mapLayerA[1][0], 3);  // the short row still took its row
  EXPECT_EQ(mapLayerA[1][3], 6);
}

TEST(MapFile, ALineLongerThan1023CharactersEndsTheReadingAtItsSecondPiece) {
  fillAll(-1);
  readFixture("map_long_line.dat");
  EXPECT_EQ(mapLayerA[0][0], 1);
  // Column 150 lies in the first piece and its value is kept, although the rest of the line is
  // lost.
  EXPECT_EQ(mapLayerA[0][150], 1);
  EXPECT_EQ(mapLayerA[0][249], -1);  // past the first piece
  EXPECT_EQ(mapLayerA[1][0], -1);    // not read
}

TEST(MapFile, ACrLfLineThatFillsTheReadersLimitIsOneRow) {
  // Rows of 1022 characters before their CR LF: the CR is the reader's 1023rd character.
  fillAll(-1);
  readFixture("map_crlf_full_line.dat");
  // If the LF left behind were taken for an empty line, the row counter would go back to 0 and
  // later rows would overwrite the first.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(mapLayerA[r][0], r + 1) << r;
  EXPECT_EQ(mapLayerA[0][249], 1);
  EXPECT_EQ(mapLayerA[1][249], 2);
  EXPECT_EQ(mapLayerA[2][1], -1);  // the short last row keeps the rest
}

TEST(MapFile, LayerCFacilityChipsCallTheirPlacersInReadingOrder) {
  fillAll(0);
  startCallTrace();
  readFixture("map_facility_chips.dat");
  struct Expected {
    const char* name;
    // The first four placers, SHIREITOU to MINATO, take look, column, row. SOUKO, ISEKI and
    // GOHREATH take column, row and leave the third argument 0: {19, 1, 0} is column 19, row 1.
    int32_t args[3];
  } expected[] = {
      {"placeShireitou", {0, 0, 0}},  {"placeKouzyou", {0, 1, 0}},    {"placeKuukou", {0, 2, 0}},
      {"placeMinato", {0, 3, 0}},     {"placeSouko", {4, 0, 0}},      {"placeIseki", {5, 0, 0}},
      {"placeGohreath", {6, 0, 0}},   {"placeShireitou", {1, 7, 0}},  {"placeKouzyou", {1, 8, 0}},
      {"placeKuukou", {1, 9, 0}},     {"placeMinato", {1, 10, 0}},    {"placeSouko", {14, 0, 0}},
      {"placeShireitou", {0, 17, 0}}, {"placeShireitou", {0, 18, 0}}, {"placeIseki", {19, 0, 0}},
      {"placeIseki", {19, 1, 0}},
  };
  const auto& calls = tracedCalls();
  // Must stop the test on a mismatch, because the loop below indexes the expected table by the
  // number of traced calls.
  ASSERT_EQ(calls.size(), sizeof expected / sizeof expected[0]);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].name, expected[i].name) << i;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(calls[i].args[k], expected[i].args[k]) << i;
  }
  // The canonical map's SHIREITOU of look B sits at column 10, row 3.
  startCallTrace();
  readFixture("map_canonical.dat");
  ASSERT_EQ(tracedCalls().size(), 1u);
  EXPECT_EQ(tracedCalls()[0].name, "placeShireitou");
  EXPECT_EQ(tracedCalls()[0].args[1], 10);
  EXPECT_EQ(tracedCalls()[0].args[2], 3);
}

TEST(MapFile, FileChoiceByAreaAndNumber) {
  struct Case {
    uint8_t area, number;
    const char* path;
    // clang-format off
  } cases[] = {{'A', 255, "data/mapStart.dat"}, {'A', 12, "data/mapStart.dat"}, {'A', 0, "data/mapA00.dat"},
               {'A', 11, "data/mapA11.dat"},    {'B', 7, "data/mapB07.dat"},     {'B', 12, nullptr},
               {'C', 11, "data/mapC11.dat"},    {'C', 255, nullptr},             {'D', 5, "data/mapD05.dat"},
               {'D', 6, nullptr},               {'E', 3, "data/mapE.dat"},       {'F', 0, "data/mapF.dat"},
               {'Z', 0, "data/map_defult.dat"}, {'a', 1, "data/map_defult.dat"}};
  // clang-format on
  for (const Case& c : cases) {
    // A null path means the area has no map of that number, as with B 12 or D 6. Area A answers 12
    // and 255 with the start map instead.
    const char* path = mapFilePath(c.area, c.number);
    if (c.path == nullptr) EXPECT_EQ(path, nullptr) << c.area << int(c.number);
    else EXPECT_STREQ(path, c.path) << c.area << int(c.number);
  }
}

TEST(MapFile, AreasAToDResetTheOriginOthersKeepIt) {
  areaLetter = 'A';
  missionNumber = FIRST_MISSION_NUMBER;
  // A value unlike the reset one makes both outcomes visible: 900 and 562.5 for A, unchanged for
  // E.
  mapOrigin = {1.0f, 2.0f};
  loadMapFile();
  EXPECT_EQ(mapOrigin.x, 900.0f);
  EXPECT_EQ(mapOrigin.y, 562.5f);
  areaLetter = 'E';
  mapOrigin = {1.0f, 2.0f};
  loadMapFile();
  EXPECT_EQ(mapOrigin.x, 1.0f);
  EXPECT_EQ(mapOrigin.y, 2.0f);
}

namespace {

// In a forked child: stdout into a file, then loadMapFile, which must end the program.
void loadMissingMap(uint8_t area, uint8_t number, const std::string& outPath, bool leaveDataFolder) {
  // From the root folder the relative data path leads nowhere. The output file is opened after
  // this move, so outPath has to be absolute. Codes 3 and 4 keep a failed setup apart from the
  // expected exit code 1.
  if (leaveDataFolder && chdir("/") != 0) std::exit(3);
  if (std::freopen(outPath.c_str(), "w", stdout) == nullptr) std::exit(4);
  areaLetter = area;
  missionNumber = number;
  loadMapFile();
  std::exit(0);  // not reached
}

}  // namespace

TEST(MapFileDeathTest, AFileThatCannotBeOpenedIsReportedAndEndsTheProgram) {
  // In this style the child runs the test again from its start, so the folder below is built in
  // both processes. Both must arrive at the same path, because the parent reads what the child
  // wrote.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    uint8_t area, number;
    bool leaveDataFolder;
  } cases[] = {{'A', 1, true}, {'B', 12, false}};
  const DeathTestFolder folder("map_open_failure", "VELMORANTH_MAP_OPEN_FAILURE_FOLDER");
  ASSERT_FALSE(folder.path().empty());
  for (const Case& c : cases) {
    // The area is written as a number, so the files are out_65 and out_66.
    const std::string outPath = (folder.path() / ("out_" + std::to_string(c.area))).string();
    // EXPECT_EXIT can match only stderr, so stdout is checked through the file.
    EXPECT_EXIT(loadMissingMap(c.area, c.number, outPath, c.leaveDataFolder), testing::ExitedWithCode(1), "");
    std::ifstream in(outPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Without a line break find gives npos and the whole text is kept.
    std::string firstLine = text.str().substr(0, text.str().find('\n'));
    EXPECT_EQ(firstLine, "\x83\x49\x81\x5b\x83\x76\x83\x93\x8e\xb8\x94\x73") << c.area;
  }
}
