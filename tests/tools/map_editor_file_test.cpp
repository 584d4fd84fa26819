#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "field/terrain_map.h"
#include "screens/campaign_state.h"
#include "tools/map_editor_file.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void clearLayers(int32_t value) {
  for (auto* layer : {mapLayerA, mapLayerB, mapLayerC})
    for (int r = 0; r < MAP_MAX_ROWS; ++r)
      for (int c = 0; c < MAP_MAX_COLS; ++c) layer[r][c] = value;
}

}  // namespace

class MapEditorFile : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::current_path();
    scratch = fs::path(testing::TempDir()) / ("map_editor_file_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    clearLayers(0);
  }
  void TearDown() override {
    fs::current_path(home);
    fs::remove_all(scratch);
  }
  fs::path home, scratch;
};

TEST_F(MapEditorFile, WritesTheMapFormatByteForByte) {
  struct Case {
    const char* what;
    int32_t width, height;
    int32_t layerA[2][3];
    const char* text;
  } cases[] = {
      {"three by two", 3, 2, {{1, 45, 470}, {0, 0, 513}},
       "MAP SIZE,3,2,\n\n"
       "lyrA\t,001,045,470,\nlyrA\t,000,000,513,\n\n"
       "lyrB\t,000,000,000,\nlyrB\t,000,000,000,\n\n"
       "lyrC\t,000,000,000,\nlyrC\t,000,000,000,\n\n"},
      {"one column", 1, 2, {{7, 0, 0}, {99, 0, 0}},
       "MAP SIZE,1,2,\n\nlyrA\t,007,\nlyrA\t,099,\n\nlyrB\t,000,\nlyrB\t,000,\n\nlyrC\t,000,\nlyrC\t,000,\n\n"},
      {"a negative code keeps its sign after the zeros", 2, 1, {{-5, 100, 0}, {0, 0, 0}},
       "MAP SIZE,2,1,\n\nlyrA\t,00-5,100,\n\nlyrB\t,000,000,\n\nlyrC\t,000,000,\n\n"},
      {"no columns", 0, 5, {}, "MAP SIZE,0,5,\n\n"},
      {"no rows", 4, 0, {}, "MAP SIZE,4,0,\n\n"},
  };
  for (const Case& c : cases) {
    clearLayers(0);
    mapWidth = c.width;
    mapHeight = c.height;
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 3; ++col) mapLayerA[r][col] = c.layerA[r][col];
    fs::path out = scratch / "out.txt";
    ASSERT_TRUE(saveMapFile(out.c_str())) << c.what;
    EXPECT_EQ(readFile(out), c.text) << c.what;
  }
}

TEST_F(MapEditorFile, TheGameReaderReadsASavedMapBackIdentically) {
  areaLetter = 'Z';
  ASSERT_TRUE(readMapFile());  // the default map, from the build's data
  static int32_t saved[3][MAP_MAX_ROWS][MAP_MAX_COLS];
  std::memcpy(saved[0], mapLayerA, sizeof mapLayerA);
  std::memcpy(saved[1], mapLayerB, sizeof mapLayerB);
  std::memcpy(saved[2], mapLayerC, sizeof mapLayerC);
  int32_t width = mapWidth, height = mapHeight;
  mapLayerC[height - 1][width - 1] = 513;  // the last cell of the last layer too
  saved[2][height - 1][width - 1] = 513;

  fs::create_directories(scratch / "data");
  ASSERT_TRUE(saveMapFile((scratch / "data" / "map_defult.dat").c_str()));
  fs::current_path(scratch);
  clearLayers(0);
  mapWidth = mapHeight = 0;
  loadMapFile();
  EXPECT_EQ(mapWidth, width);
  EXPECT_EQ(mapHeight, height);
  EXPECT_EQ(std::memcmp(saved[0], mapLayerA, sizeof mapLayerA), 0);
  EXPECT_EQ(std::memcmp(saved[1], mapLayerB, sizeof mapLayerB), 0);
  EXPECT_EQ(std::memcmp(saved[2], mapLayerC, sizeof mapLayerC), 0);
  EXPECT_EQ(mapClassC[height - 1][width - 1], 0);  // 513 has no terrain class
}

TEST_F(MapEditorFile, APathThatCannotBeWrittenPrintsOneLineAndChangesNothing) {
  mapWidth = 3;
  mapHeight = 2;
  fs::create_directories(scratch / "taken");
  const fs::path paths[] = {scratch / "missing folder" / "newMap.txt", scratch / "taken"};
  for (const fs::path& path : paths) {
    testing::internal::CaptureStdout();
    bool saved = saveMapFile(path.c_str());
    std::fflush(stdout);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(saved) << path;
    EXPECT_FALSE(printed.empty()) << path;
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
  }
  EXPECT_FALSE(fs::exists(scratch / "missing folder"));
  EXPECT_TRUE(fs::is_directory(scratch / "taken"));
  EXPECT_TRUE(fs::is_empty(scratch / "taken"));
  EXPECT_FALSE(fs::exists(scratch / "taken.tmp"));
}

TEST_F(MapEditorFile, SavingTwiceLeavesTheSecondStateAndNoTemporaryFile) {
  fs::path out = scratch / "newMap.txt";
  mapWidth = 1;
  mapHeight = 1;
  mapLayerB[0][0] = 12;
  ASSERT_TRUE(saveMapFile(out.c_str()));
  mapLayerB[0][0] = 345;
  ASSERT_TRUE(saveMapFile(out.c_str()));
  EXPECT_EQ(readFile(out), "MAP SIZE,1,1,\n\nlyrA\t,000,\n\nlyrB\t,345,\n\nlyrC\t,000,\n\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch), fs::directory_iterator()), 1);
}

TEST_F(MapEditorFile, TheBlankMapClearsOnlyItsCornerAndUnknownOperationsDoNothing) {
  clearLayers(9);
  mapWidth = 120;
  mapHeight = 70;
  handleEditorMapFile(EDITOR_MAP_BLANK);
  EXPECT_EQ(mapWidth, 50);
  EXPECT_EQ(mapHeight, 16);
  EXPECT_EQ(mapLayerA[0][0], 0);
  EXPECT_EQ(mapLayerC[15][49], 0);
  EXPECT_EQ(mapLayerB[16][0], 9);
  EXPECT_EQ(mapLayerB[0][50], 9);
  for (int operation : {-1, 3, 99}) {
    handleEditorMapFile(operation);
    EXPECT_EQ(mapWidth, 50);
    EXPECT_EQ(mapLayerA[16][0], 9);
  }
}
