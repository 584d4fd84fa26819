#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "field/map_drawing.h"
#include "field/terrain_map.h"
#include "shell/sound_bank.h"
#include "support/scratch_folder.h"
#include "support/screen_pictures.h"
#include "support/drawn_texts.h"
#include "support/tools_fixture.h"
#include "tools/map_editor.h"
#include "tools/map_editor_file.h"
#include "tools/screen_mode.h"

namespace fs = std::filesystem;

namespace {

InputFlags flags(int up, int down, int left, int right, int b1 = 0, int b2 = 0, int b3 = 0, int b4 = 0) {
  return InputFlags{up, down, left, right, b1, b2, b3, b4};
}
const InputFlags NONE = {};
const InputFlags UP = flags(1, 0, 0, 0), DOWN = flags(0, 1, 0, 0), LEFT = flags(0, 0, 1, 0), RIGHT = flags(0, 0, 0, 1);
const InputFlags PUT = flags(0, 0, 0, 0, 1), ERASE = flags(0, 0, 0, 0, 0, 1), SAVE = flags(0, 0, 0, 0, 0, 0, 1),
                 FOCUS = flags(0, 0, 0, 0, 0, 0, 0, 1);

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

class MapEditor : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    home = fs::current_path();
    folder.reset(new ScratchFolder("map_editor"));
    scratch = folder->path();
    ASSERT_FALSE(scratch.empty()) << "no scratch folder could be made";
    enterScreen(SCREEN_INOUT_TEST);
  }
  void TearDown() override {
    fs::current_path(home);
    folder.reset();
    ToolsTest::TearDown();
  }
  void enter() {
    enterMapEditor();
    installCodedFonts();
  }
  // One input step followed by the parts of the next redraw that act on it.
  void step(const InputFlags& in, uint32_t atMs) {
    keyboardInput = in;
    nowMs = atMs;
    handleMapEditorInput();
    drawMapEditorPanel();
    drawEditorChipPalette();
    updateEditorMapView();
  }
  void press(const InputFlags& in) {
    clock += 1000;
    step(in, clock);
    step(NONE, clock + 1);
  }
  // A whole redraw of the editor's frame.
  void redraw() {
    clock += 1000;
    nowMs = clock;
    runMapEditorScreen();
  }
  fs::path home, scratch;
  std::unique_ptr<ScratchFolder> folder;
  uint32_t clock = 1000;
};

TEST_F(MapEditor, EntryReadsTheDefaultMapOnTheLargeScreenWithLayerTwoChosen) {
  enter();
  EXPECT_EQ(screenState, SCREEN_MAP_EDITOR);
  EXPECT_EQ(areaLetter, 'Z');
  EXPECT_EQ(mapWidth, 50);  // the size line of data/map_defult.dat
  EXPECT_EQ(mapHeight, 32);
  ASSERT_NE(screenSurface, nullptr);
  EXPECT_EQ(screenSurface->w, EDITOR_SCREEN_WIDTH);
  EXPECT_EQ(screenSurface->h, EDITOR_SCREEN_HEIGHT);
  EXPECT_EQ(screenSurface->format->BitsPerPixel, 16);
  EXPECT_NE(headless.videoFlags & SDL_FULLSCREEN, 0u);
  EXPECT_FALSE(headless.cursorShown);
  int32_t a = mapLayerA[0][0], c = mapLayerC[0][0];
  mapLayerB[0][0] = 0;
  press(PUT);
  EXPECT_EQ(mapLayerB[0][0], 1);  // the first chip goes onto layer B
  EXPECT_EQ(mapLayerA[0][0], a);
  EXPECT_EQ(mapLayerC[0][0], c);
}

TEST_F(MapEditor, ALargeModeThatCannotBeHadFullScreenOpensInAWindowOrNotAtAll) {
  struct Case {
    bool failFullScreen;
    int widthLimit;
    bool entered, fullScreen;
  } cases[] = {{true, 0, true, false}, {true, SCREEN_WIDTH, false, false}};
  for (const Case& c : cases) {
    enterScreen(SCREEN_INOUT_TEST);
    headless.failFullScreenModes = false;
    headless.videoWidthLimit = 0;
    setScreenMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, false);  // a mode that stays to be had
    headless.failFullScreenModes = c.failFullScreen;
    headless.videoWidthLimit = c.widthLimit;
    enterMapEditor();
    ASSERT_NE(screenSurface, nullptr);
    EXPECT_EQ(screenState, c.entered ? SCREEN_MAP_EDITOR : SCREEN_INOUT_TEST);
    EXPECT_EQ(screenSurface->w, c.entered ? int(EDITOR_SCREEN_WIDTH) : int(SCREEN_WIDTH));
    EXPECT_EQ((headless.videoFlags & SDL_FULLSCREEN) != 0, c.fullScreen);
  }
}

TEST_F(MapEditor, AMissingDefaultMapPrintsItsLineAndStartsBlank) {
  fs::current_path(scratch);
  for (auto* layer : {mapLayerA, mapLayerB, mapLayerC}) {
    layer[15][49] = 9;
    layer[20][60] = 9;
  }
  testing::internal::CaptureStdout();
  enter();
  std::fflush(stdout);
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "\x83\x49\x81\x5b\x83\x76\x83\x93\x8e\xb8\x94\x73\n");
  EXPECT_EQ(screenState, SCREEN_MAP_EDITOR);
  EXPECT_EQ(mapWidth, 50);
  EXPECT_EQ(mapHeight, 16);
  EXPECT_EQ(mapLayerC[15][49], 0);
  EXPECT_EQ(mapLayerC[20][60], 9);
}

TEST_F(MapEditor, TheMapCursorWrapsAndTheViewPages) {
  enter();
  mapWidth = 100;
  mapHeight = 40;
  struct Case {
    int32_t row, column;
    InputFlags in;
    int32_t wantRow, wantColumn, wantViewRow, wantViewColumn;
    // clang-format off
  } cases[] = {
      {0, 49, RIGHT, 0, 50, 0, 25},   // past the first view: one page on
      {0, 50, LEFT, 0, 49, 0, 0},     // and back
      {0, 5, UP, 39, 5, 16, 0},       // the top wraps to the last row
      {3, 99, RIGHT, 3, 0, 0, 0},     // the right edge wraps to column 0
      {3, 0, LEFT, 3, 99, 0, 50},
      {39, 10, DOWN, 0, 10, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    editorCursorRow = c.row;
    editorCursorColumn = c.column;
    press(NONE);  // the view settles on the cursor
    press(c.in);
    EXPECT_EQ(editorCursorRow, c.wantRow) << c.row << "," << c.column;
    EXPECT_EQ(editorCursorColumn, c.wantColumn) << c.row << "," << c.column;
    EXPECT_EQ(editorViewRow, c.wantViewRow) << c.row << "," << c.column;
    EXPECT_EQ(editorViewColumn, c.wantViewColumn) << c.row << "," << c.column;
  }
}

TEST_F(MapEditor, PaletteAndLayerCursorsWrapInTheirFocus) {
  enter();
  struct Case {
    int32_t focus;
    InputFlags in;
    int32_t* value;
    int32_t start, want;
  } cases[] = {
      {EDITOR_FOCUS_CHIPS, UP, &editorPaletteRow, 0, 9},       {EDITOR_FOCUS_CHIPS, DOWN, &editorPaletteRow, 9, 0},
      {EDITOR_FOCUS_CHIPS, LEFT, &editorPaletteColumn, 0, 53}, {EDITOR_FOCUS_CHIPS, RIGHT, &editorPaletteColumn, 53, 0},
      {EDITOR_FOCUS_LAYERS, UP, &editorMenuRow, 0, 4},         {EDITOR_FOCUS_LAYERS, DOWN, &editorMenuRow, 4, 0},
      {EDITOR_FOCUS_LAYERS, LEFT, &editorMenuRow, 2, 2},
  };
  for (const Case& c : cases) {
    editorFocus = c.focus;
    *c.value = c.start;
    press(c.in);
    EXPECT_EQ(*c.value, c.want) << c.focus << " " << c.start;
    EXPECT_EQ(editorCursorRow, 0);
    EXPECT_EQ(editorCursorColumn, 0);
  }
}

TEST_F(MapEditor, OnlyTheFirstHeldDirectionAndButtonCountAndHeldOnesRepeat) {
  enter();
  step(flags(0, 1, 0, 1), 1000);  // down and right: down counts
  EXPECT_EQ(editorCursorRow, 1);
  EXPECT_EQ(editorCursorColumn, 0);
  step(DOWN, 1050);  // exactly 50 ms is not enough
  EXPECT_EQ(editorCursorRow, 1);
  step(DOWN, 1051);
  EXPECT_EQ(editorCursorRow, 2);

  step(NONE, 2000);
  editorMenuRow = EDITOR_ROW_BACK;            // a row on which buttons 2 and 3 do nothing
  step(flags(0, 0, 0, 0, 0, 1, 1, 1), 3000);  // buttons 2 to 4: button 2 counts
  EXPECT_EQ(editorAction, 2);
  EXPECT_EQ(editorFocus, EDITOR_FOCUS_MAP);
  step(SAVE, 3100);
  EXPECT_EQ(editorAction, 0);
  step(SAVE, 3101);
  EXPECT_EQ(editorAction, 3);

  const int32_t focusRound[] = {EDITOR_FOCUS_LAYERS, EDITOR_FOCUS_CHIPS, EDITOR_FOCUS_MAP};
  for (int32_t want : focusRound) {
    headlessClearSoundLog();
    press(FOCUS);
    EXPECT_EQ(editorFocus, want);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  }
}

TEST_F(MapEditor, APaletteCellPicksItsChipAndTheSamePressPutsIt) {
  enter();
  struct Case {
    int32_t row, column, code;
    // clang-format off
  } cases[] = {
      {0, 0, 1},     {0, 53, 54},   {2, 10, 119},  {3, 24, 187}, {3, 25, 0},   {3, 29, 0},
      {3, 30, 188},  {3, 53, 211},  {7, 0, 374},   {8, 41, 469}, {8, 42, 0},   {9, 43, 513},
      {9, 44, 0},    {9, 53, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    editorFocus = EDITOR_FOCUS_CHIPS;
    editorChip = 1;
    editorPaletteRow = c.row;
    editorPaletteColumn = c.column;
    mapLayerB[0][0] = 7;
    press(PUT);
    EXPECT_EQ(editorChip, c.code) << c.row << "," << c.column;
    if (c.code != 0) {
      EXPECT_EQ(editorFocus, EDITOR_FOCUS_MAP);
      EXPECT_EQ(mapLayerB[0][0], c.code) << c.row << "," << c.column;
    } else {
      EXPECT_EQ(editorFocus, EDITOR_FOCUS_CHIPS);  // an empty cell keeps the palette
      EXPECT_EQ(mapLayerB[0][0], 7);
    }
  }
  // Back on the map, the picked empty cell erases.
  press(FOCUS);
  press(PUT);
  EXPECT_EQ(mapLayerB[0][0], 0);
}

TEST_F(MapEditor, Button2ErasesAChipAndOnAnEmptyCellOpensThePalette) {
  enter();
  editorMenuRow = 2;
  mapLayerC[0][0] = 300;
  press(ERASE);
  EXPECT_EQ(mapLayerC[0][0], 0);
  EXPECT_EQ(editorFocus, EDITOR_FOCUS_MAP);
  press(ERASE);
  EXPECT_EQ(editorFocus, EDITOR_FOCUS_CHIPS);
}

// The panel shows in the highlighted face the part in focus and the row of its menu.
TEST_F(MapEditor, ThePanelHighlightsItsFocusAndItsMenuRow) {
  enter();
  const std::string layers = "LAYERS__________________";
  struct Case {
    int32_t focus, row;
    std::vector<DrawnText> texts;
    const char* screen;
  };
  const Case cases[] = {
      {EDITOR_FOCUS_LAYERS,
       1,
       {{FACE_A6, 0, 768, layers}, {FACE_B6, 108, 780, "CHIPS__"}, {FACE_A6, 6, 786, "LAYER 2"}},
       "the editor's panel in focus on LAYER 2"},
      {EDITOR_FOCUS_CHIPS,
       EDITOR_ROW_SAVE,
       {{FACE_B6, 0, 768, layers}, {FACE_A6, 108, 780, "CHIPS__"}, {FACE_A6, 6, 804, "OUTPUT >> SAVE"}},
       "the editor's chips in focus, the panel on OUTPUT"},
      {EDITOR_FOCUS_MAP,
       EDITOR_ROW_BACK,
       {{FACE_B6, 0, 768, layers}, {FACE_B6, 108, 780, "CHIPS__"}, {FACE_A6, 6, 810, "BACK TO TITLE"}},
       "the editor's map in focus, the panel on BACK TO TITLE"},
  };
  for (const Case& c : cases) {
    editorFocus = c.focus;
    editorMenuRow = c.row;
    editorAction = 0;
    startTextLog();
    drawMapEditorPanel();
    expectTextsInclude(c.texts, c.screen);
  }
}

TEST_F(MapEditor, AHiddenLayerLeavesTheViewButStaysInTheMinimapTheCountsAndTheFile) {
  harnessLoadImages();
  enter();
  handleEditorMapFile(EDITOR_MAP_BLANK);
  mapLayerB[0][0] = 55;
  mapLayerC[0][3] = 470;
  editorCursorRow = 5;  // the cursor's frame away from the cells compared
  auto viewCellDiffersFromEmpty = [] {
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (rgbAt(x, y) != rgbAt(48 + x, y)) return true;
    return false;
  };
  redraw();
  EXPECT_TRUE(viewCellDiffersFromEmpty());
  uint32_t dot = rgbAt(EDITOR_MINIMAP_X, EDITOR_MINIMAP_Y);

  press(FOCUS);  // the LAYERS panel, on LAYER 2
  press(ERASE);
  EXPECT_EQ(editorLayerVisible[1], 0);
  editorMenuRow = 2;
  press(ERASE);
  redraw();
  EXPECT_FALSE(viewCellDiffersFromEmpty());
  EXPECT_EQ(rgbAt(EDITOR_MINIMAP_X, EDITOR_MINIMAP_Y), dot);
  EXPECT_EQ(editorTargetCounts[0], 1);
  EXPECT_EQ(readBack(72, 786, "OFF", MARK_ORDINARY), "OFF");
  EXPECT_EQ(readBack(72, 780, "ON", MARK_HIGHLIGHT), "ON");
  fs::path out = scratch / "hidden.txt";
  ASSERT_TRUE(saveMapFile(out.c_str()));
  EXPECT_NE(readFile(out).find("lyrB\t,055,"), std::string::npos);
  EXPECT_NE(readFile(out).find("lyrC\t,000,000,000,470,"), std::string::npos);

  editorMenuRow = 1;
  press(PUT);
  EXPECT_EQ(editorLayerVisible[1], 1);
}

TEST_F(MapEditor, FacilityCountsCoverTheWholeMapAndOnlyCode513IsGoureath) {
  enter();
  handleEditorMapFile(EDITOR_MAP_BLANK);
  mapWidth = 100;
  mapHeight = 40;
  struct Chip {
    int row, column, code;
  } chips[] = {{0, 0, 470}, {39, 99, 475}, {20, 80, 492}, {5, 5, 489},   {6, 6, 511},  {7, 7, 486},
               {8, 8, 507}, {9, 9, 490},   {10, 10, 512}, {11, 11, 513}, {12, 12, 484}};
  for (const Chip& chip : chips) mapLayerC[chip.row][chip.column] = chip.code;
  mapLayerA[1][1] = 470;  // other layers do not count
  updateEditorMapView();
  const int32_t want[EDITOR_TARGET_KINDS] = {2, 0, 0, 0, 2, 1, 1, 1, 0, 0, 0, 1, 1};
  for (int k = 0; k < EDITOR_TARGET_KINDS; ++k) EXPECT_EQ(editorTargetCounts[k], want[k]) << k;
  drawMapEditorPanel();
  EXPECT_EQ(readBack(6, 828, "SHIREITOU >>  2/ 1 ( 3)", MARK_ORDINARY), "SHIREITOU >>  2/ 1 ( 3)");
  EXPECT_EQ(readBack(6, 858, "SOUKO    >>  2/ 1 ( 3)", MARK_ORDINARY), "SOUKO    >>  2/ 1 ( 3)");
  EXPECT_EQ(readBack(6, 870, "GOUREATH >>  1", MARK_ORDINARY), "GOUREATH >>  1");
}

// Each of the three ruined looks, from its first code to its last, counts as its own kind's ruin:
// the first code of each look is SHIREITOU, the last SOUKO (the top of the range, 506, too).
TEST_F(MapEditor, EveryRuinedLookCountsToItsKindUpToTheTopOfTheRange) {
  enter();
  handleEditorMapFile(EDITOR_MAP_BLANK);
  mapWidth = 100;
  mapHeight = 40;
  const struct {
    int32_t code;
    const char* line;  // the panel's line for that code alone
    int y;
  } cases[] = {
      {492, "SHIREITOU >>  0/ 1 ( 1)", 828}, {497, "SHIREITOU >>  0/ 1 ( 1)", 828},
      {502, "SHIREITOU >>  0/ 1 ( 1)", 828}, {496, "SOUKO    >>  0/ 1 ( 1)", 858},
      {501, "SOUKO    >>  0/ 1 ( 1)", 858},  {506, "SOUKO    >>  0/ 1 ( 1)", 858},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    for (auto& row : mapLayerC)
      for (int32_t& code : row) code = 0;
    mapLayerC[30][90] = c.code;
    updateEditorMapView();
    int32_t total = 0;
    for (int k = 0; k < EDITOR_TARGET_KINDS; ++k) total += editorTargetCounts[k];
    EXPECT_EQ(total, 1);
    drawMapEditorPanel();
    EXPECT_EQ(readBack(6, c.y, c.line, MARK_ORDINARY), c.line);
  }
}

TEST_F(MapEditor, Button3SavesFromTheOutputRowWhateverTheFocus) {
  enter();
  fs::current_path(scratch);
  editorMenuRow = EDITOR_ROW_SAVE;
  press(PUT);
  EXPECT_FALSE(fs::exists(scratch / NEW_MAP_FILE));
  for (int32_t focus : {EDITOR_FOCUS_MAP, EDITOR_FOCUS_CHIPS}) {
    fs::remove(scratch / NEW_MAP_FILE);
    editorFocus = focus;
    press(SAVE);
    EXPECT_EQ(readFile(scratch / NEW_MAP_FILE).rfind("MAP SIZE,50,32,\n\nlyrA\t,", 0), 0u) << focus;
  }
}

TEST_F(MapEditor, BackToTitleRestoresTheTitleModeAndStopsTheMusic) {
  enter();
  editorMenuRow = EDITOR_ROW_BACK;
  headlessClearSoundLog();
  press(PUT);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  ASSERT_NE(screenSurface, nullptr);
  EXPECT_EQ(screenSurface->w, SCREEN_WIDTH);
  EXPECT_EQ(screenSurface->format->BitsPerPixel, 16);
  EXPECT_NE(headless.videoFlags & SDL_FULLSCREEN, 0u);
  EXPECT_FALSE(headless.cursorShown);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  EXPECT_EQ(areaLetter, 'Z');
  EXPECT_EQ(runPasses(2), 2);

  // Without a full screen the title stays in the 32-bit window.
  enterScreen(SCREEN_INOUT_TEST);
  enter();
  headless.failFullScreenModes = true;
  editorMenuRow = EDITOR_ROW_BACK;
  press(PUT);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(screenSurface->w, SCREEN_WIDTH);
  EXPECT_EQ(screenSurface->format->BitsPerPixel, 32);
}

TEST_F(MapEditor, TheCursorAndEditsStayInsideTheMapWhateverItsSize) {
  enter();
  int32_t corner = mapLayerB[0][0];
  mapWidth = 0;
  mapHeight = 0;
  for (const InputFlags& in : {UP, LEFT, PUT, ERASE, DOWN, RIGHT, PUT}) press(in);
  EXPECT_EQ(editorCursorRow, 0);
  EXPECT_EQ(editorCursorColumn, 0);
  EXPECT_EQ(mapLayerB[0][0], corner);
  EXPECT_EQ(editorFocus, EDITOR_FOCUS_MAP);

  mapWidth = 400;  // beyond the arrays: only their 250 x 160 are edited, drawn and saved
  mapHeight = 300;
  press(UP);
  press(LEFT);
  EXPECT_EQ(editorCursorRow, MAP_MAX_ROWS - 1);
  EXPECT_EQ(editorCursorColumn, MAP_MAX_COLS - 1);
  press(PUT);
  EXPECT_EQ(mapLayerB[MAP_MAX_ROWS - 1][MAP_MAX_COLS - 1], 1);
  redraw();
  redraw();
  fs::path out = scratch / "big.txt";
  ASSERT_TRUE(saveMapFile(out.c_str()));
  EXPECT_EQ(readFile(out).rfind("MAP SIZE,250,160,\n\n", 0), 0u);
}

TEST_F(MapEditor, RedrawsComeAtMostEvery20msAndKeepTheirOwnStamp) {
  enter();
  redraw();
  int flips = headless.flipCount;
  int32_t sleep = cpuSleepMs;
  nowMs = clock + 19;
  runMapEditorScreen();
  EXPECT_EQ(headless.flipCount, flips);
  nowMs = clock + 20;
  runMapEditorScreen();
  EXPECT_EQ(headless.flipCount, flips + 1);
  EXPECT_EQ(editorRedrawMs, clock + 20);
  EXPECT_EQ(cpuSleepMs, sleep);  // the pacer's figure is its own
}

// A scripted session through the main loop: each layer edited with a chip from the palette,
// the view paged, the map saved and read back by the game's own reader.
TEST_F(MapEditor, AnEditorSessionEditsEveryLayerAndSavesAFileTheGameReadsBack) {
  // A default map larger than the view, so that the view pages.
  fs::create_directories(scratch / "data");
  handleEditorMapFile(EDITOR_MAP_BLANK);
  mapWidth = 100;
  mapHeight = 40;
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 100; ++c) mapLayerA[r][c] = 1 + (r + c) % 15;
  ASSERT_TRUE(saveMapFile((scratch / "data" / "map_defult.dat").c_str()));
  fs::current_path(scratch);
  runForMs(500);  // the virtual clock past the repeat intervals
  enter();
  ASSERT_EQ(screenState, SCREEN_MAP_EDITOR);
  auto tap = [](std::initializer_list<int> held) {
    for (int key : held) setKey(key, true);
    runPasses(3);  // at least one redraw reads it, and no repeat comes within 48 ms
    releaseAllKeys();
    runPasses(8);
  };
  auto pickAndPut = [&](int layerRow, int paletteRights) {
    tap({SDLK_SPACE});  // LAYERS
    for (int guard = 0; editorMenuRow != layerRow && guard < 10; ++guard) tap({SDLK_DOWN});
    ASSERT_EQ(editorMenuRow, layerRow);
    tap({SDLK_SPACE});  // CHIPS
    for (int i = 0; i < paletteRights; ++i) tap({SDLK_RIGHT});
    tap({SDLK_a});  // picked, back on the map, and put
  };
  pickAndPut(0, 2);  // layer A: chip 3
  EXPECT_EQ(mapLayerA[0][0], 3);
  tap({SDLK_RIGHT});
  pickAndPut(1, 1);  // layer B: chip 4
  EXPECT_EQ(mapLayerB[0][1], 4);
  tap({SDLK_LEFT});
  tap({SDLK_LEFT});  // round to the last column: the view pages
  tap({SDLK_UP});    // and to the last row
  EXPECT_EQ(editorCursorColumn, 99);
  EXPECT_EQ(editorCursorRow, 39);
  EXPECT_EQ(editorViewColumn, 50);
  EXPECT_EQ(editorViewRow, 16);
  pickAndPut(2, 2);  // layer C: chip 6
  EXPECT_EQ(mapLayerC[39][99], 6);
  tap({SDLK_SPACE});  // LAYERS, on LAYER 3
  tap({SDLK_DOWN});
  ASSERT_EQ(editorMenuRow, EDITOR_ROW_SAVE);
  tap({SDLK_RETURN});
  ASSERT_TRUE(fs::exists(NEW_MAP_FILE));

  static int32_t edited[3][MAP_MAX_ROWS][MAP_MAX_COLS];
  std::memcpy(edited[0], mapLayerA, sizeof mapLayerA);
  std::memcpy(edited[1], mapLayerB, sizeof mapLayerB);
  std::memcpy(edited[2], mapLayerC, sizeof mapLayerC);
  fs::copy_file(NEW_MAP_FILE, "data/map_defult.dat", fs::copy_options::overwrite_existing);
  handleEditorMapFile(EDITOR_MAP_BLANK);
  loadMapFile();
  EXPECT_EQ(mapWidth, 100);
  EXPECT_EQ(mapHeight, 40);
  EXPECT_EQ(std::memcmp(edited[0], mapLayerA, sizeof mapLayerA), 0);
  EXPECT_EQ(std::memcmp(edited[1], mapLayerB, sizeof mapLayerB), 0);
  EXPECT_EQ(std::memcmp(edited[2], mapLayerC, sizeof mapLayerC), 0);
}

TEST_F(MapEditor, PictureOfTheEditor) {
  harnessLoadImages();
  freeFonts();
  loadFonts();
  enterMapEditor();
  // Right of the view and above the minimap the editor paints nothing: that part shows what the
  // new mode's memory held, so the picture starts from black.
  fillScreen(0);
  // The animated chips' frames run on from whatever drew them last; no fresh start resets them.
  honkyochiChipCounter = 0;
  gohreathChipCounter = 0;
  editorCursorRow = 5;
  editorCursorColumn = 7;
  editorPaletteRow = 9;
  editorPaletteColumn = 2;
  redraw();
  redraw();
  // Too large a picture to commit: its hash stands for it.
  expectScreenHash(0x0BFF1ED3BC5D147Bull, "map_editor");
}
