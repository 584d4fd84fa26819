#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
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

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void clearLayers(int32_t value) {
  for (auto* layer : {mapLayerA, mapLayerB, mapLayerC})
    for (int r = 0; r < MAP_MAX_ROWS; ++r)
      for (int c = 0; c < MAP_MAX_COLS; ++c) layer[r][c] = value;
}

// Every entry under a folder, by its path there: a link as its target, a file as its bytes.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).string();
    if (entry.is_symlink()) entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory()) entries[name] = "folder";
    else entries[name] = "file " + readFile(entry.path());
  }
  return entries;
}

std::string temporaryName(const char* path, uint32_t draw) {
  char name[4096];
  mapSaveTemporaryName(path, draw, name, int(sizeof name));
  return name;
}

// The save's names, drawn 0, 1, 2... from each test's start, or always 0.
uint32_t nextDraw = 0;
uint32_t countingDraw() { return nextDraw++; }
uint32_t stuckDraw() { return 0; }

// The save's one printed line, and whether it saved.
bool savePrinting(const char* path, std::string* printed) {
  testing::internal::CaptureStdout();
  bool saved = saveMapFile(path);
  std::fflush(stdout);
  *printed = testing::internal::GetCapturedStdout();
  return saved;
}

void expectOneFailureLine(const std::string& printed, const char* path) {
  EXPECT_EQ(printed.rfind(std::string("MAP SAVE FAILED: ") + path, 0), 0u) << printed;
  EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
}

const char* const SMALL_MAP_TEXT = "MAP SIZE,1,1,\n\nlyrA\t,000,\n\nlyrB\t,345,\n\nlyrC\t,000,\n\n";

}  // namespace

// Each test works in a folder of its own, made afresh: `work` is the editor's working folder and
// `outside` stands for the rest of the disk.
class MapEditorFile : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::current_path();
    std::string pattern = (fs::path(testing::TempDir()) / "map_editor_file_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
    work = scratch / "work";
    outside = scratch / "outside";
    fs::create_directories(work);
    fs::create_directories(outside);
    clearLayers(0);
    nextDraw = 0;
  }
  void TearDown() override {
    mapSaveNameDraw = randomMapSaveNameDraw;
    fs::current_path(home);
    if (!scratch.empty()) fs::remove_all(scratch);
  }
  // A one-cell map saved from the working folder, as the editor's button does.
  void saveSmallMap() {
    mapWidth = mapHeight = 1;
    mapLayerB[0][0] = 345;
    fs::current_path(work);
    handleEditorMapFile(EDITOR_MAP_SAVE);
  }
  fs::path home, scratch, work, outside;
};

TEST_F(MapEditorFile, WritesTheMapFormatByteForByte) {
  struct Case {
    const char* what;
    int32_t width, height;
    int32_t layerA[2][3];
    const char* text;
    // clang-format off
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
  // clang-format on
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
  fs::create_directories(work / "taken");
  writeFile(work / "taken" / "inside.txt", "kept");
  const auto before = snapshot(scratch);
  const fs::path paths[] = {work / "missing folder" / "newMap.txt", work / "taken"};
  for (const fs::path& path : paths) {
    std::string printed;
    EXPECT_FALSE(savePrinting(path.c_str(), &printed)) << path;
    expectOneFailureLine(printed, path.c_str());
  }
  EXPECT_EQ(snapshot(scratch), before);
}

TEST_F(MapEditorFile, SavingTwiceLeavesTheSecondStateAndNoTemporaryFile) {
  mapWidth = mapHeight = 1;
  mapLayerB[0][0] = 12;
  ASSERT_TRUE(saveMapFile((work / NEW_MAP_FILE).c_str()));
  ASSERT_EQ(readFile(work / NEW_MAP_FILE), "MAP SIZE,1,1,\n\nlyrA\t,000,\n\nlyrB\t,012,\n\nlyrC\t,000,\n\n");
  saveSmallMap();
  EXPECT_EQ(snapshot(work),
            (std::map<std::string, std::string>{{NEW_MAP_FILE, std::string("file ") + SMALL_MAP_TEXT}}));
  // Made as any new file is, readable by whoever the user's mask lets read it.
  mode_t mask = umask(0);
  umask(mask);
  struct stat saved{};
  ASSERT_EQ(lstat((work / NEW_MAP_FILE).c_str(), &saved), 0);
  EXPECT_TRUE(S_ISREG(saved.st_mode));
  EXPECT_EQ(saved.st_mode & 0777, 0666 & ~mask);
}

TEST_F(MapEditorFile, NamesTakenByFilesOrLinksAreNeverOpenedFollowedOrRemoved) {
  // The first five names the save draws are taken; the old fixed name is taken too.
  writeFile(outside / "target.txt", "someone else's file");
  fs::create_directories(outside / "folder");
  const std::string taken[] = {temporaryName(NEW_MAP_FILE, 0), temporaryName(NEW_MAP_FILE, 1),
                               temporaryName(NEW_MAP_FILE, 2), temporaryName(NEW_MAP_FILE, 3),
                               temporaryName(NEW_MAP_FILE, 4)};
  writeFile(work / taken[0], "an earlier file of that name");
  fs::create_symlink(outside / "target.txt", work / taken[1]);
  fs::create_symlink(outside / "not yet there.txt", work / taken[2]);
  fs::create_symlink(outside / "folder", work / taken[3]);
  fs::create_directories(work / taken[4]);
  writeFile(work / "newMap.txt.tmp", "a file named like the old temporary");
  fs::create_symlink(outside / "target.txt", work / "newMap.txt.tmp2");
  const auto before = snapshot(scratch);
  mapSaveNameDraw = countingDraw;

  saveSmallMap();

  auto after = snapshot(scratch);
  EXPECT_EQ(after["work/newMap.txt"], std::string("file ") + SMALL_MAP_TEXT);
  after.erase("work/newMap.txt");
  EXPECT_EQ(after, before);  // every other name as it was, the links' targets too, nothing new
}

TEST_F(MapEditorFile, ASaveThatFindsNoFreeNameFailsAndChangesNothing) {
  writeFile(work / NEW_MAP_FILE, "the last map saved");
  fs::create_symlink(outside / "target.txt", work / temporaryName(NEW_MAP_FILE, 0));
  const auto before = snapshot(scratch);
  mapSaveNameDraw = stuckDraw;
  mapWidth = mapHeight = 1;
  fs::current_path(work);
  std::string printed;
  EXPECT_FALSE(savePrinting(NEW_MAP_FILE, &printed));
  expectOneFailureLine(printed, NEW_MAP_FILE);
  EXPECT_EQ(snapshot(scratch), before);
}

TEST_F(MapEditorFile, ALinkNamedLikeTheMapIsReplacedAndWhatItPointsAtIsKept) {
  // The map goes where the editor always saves it; whatever the link pointed at is not the map.
  struct Case {
    const char* what;
    bool targetExists;
  } cases[] = {{"a link to a file", true}, {"a link to nothing", false}};
  for (const Case& c : cases) {
    fs::remove_all(work);
    fs::remove_all(outside);
    fs::create_directories(work);
    fs::create_directories(outside);
    if (c.targetExists) writeFile(outside / "target.txt", "someone else's file");
    fs::create_symlink(outside / "target.txt", work / NEW_MAP_FILE);
    const auto outsideBefore = snapshot(outside);

    saveSmallMap();

    EXPECT_FALSE(fs::is_symlink(work / NEW_MAP_FILE)) << c.what;
    EXPECT_EQ(snapshot(work),
              (std::map<std::string, std::string>{{NEW_MAP_FILE, std::string("file ") + SMALL_MAP_TEXT}}))
        << c.what;
    EXPECT_EQ(snapshot(outside), outsideBefore) << c.what;
    fs::current_path(home);
  }
}

// The disk full for this process: writes past `bytes` fail with EFBIG instead of a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = bytes;
    set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
  }
  bool set = false;

 private:
  rlimit old{};
  void (*oldSignal)(int) = SIG_DFL;
};

TEST_F(MapEditorFile, AWriteThatRunsOutOfRoomLeavesTheLastMapAndNoTemporary) {
  // A big map, saved whole once; the next state is as long, so only its last byte may not fit.
  mapWidth = MAP_MAX_COLS;
  mapHeight = 40;
  clearLayers(470);
  fs::current_path(work);
  ASSERT_TRUE(saveMapFile(NEW_MAP_FILE));
  const std::string lastMap = readFile(NEW_MAP_FILE);
  ASSERT_GT(lastMap.size(), 100000u);
  clearLayers(513);
  const auto before = snapshot(scratch);
  // Room for a part of the first buffer only, or for all but the last byte.
  for (rlim_t room : {rlim_t(512), rlim_t(lastMap.size() - 1)}) {
    std::string printed;
    bool saved;
    {
      FileSizeLimit limit(room);
      ASSERT_TRUE(limit.set);
      // The captured line goes to a file as well, well within the room.
      testing::internal::CaptureStdout();
      saved = saveMapFile(NEW_MAP_FILE);
      std::fflush(stdout);
    }
    printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(saved) << room;
    expectOneFailureLine(printed, NEW_MAP_FILE);
    EXPECT_EQ(snapshot(scratch), before) << room;
  }
  ASSERT_TRUE(saveMapFile(NEW_MAP_FILE));  // with room again, the new state replaces the last
  EXPECT_EQ(readFile(NEW_MAP_FILE).size(), lastMap.size());
  EXPECT_NE(readFile(NEW_MAP_FILE), lastMap);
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
