// The field's map drawing: the chip layers under the moving origin, the small map, and a mission
// over each generated map.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "field/field_background.h"
#include "field/map_drawing.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "field/weather_composers.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/stand_in_sheets.h"
#include "support/surface_bytes.h"
#include "trace/call_trace.h"

namespace {

// Brings up the harness, a black screen and mission number 1 for each test. The number matters,
// because a bare-backdrop type with number 0 still draws its chips.
class MapDrawing : public testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    fillScreen(0);
    missionNumber = 1;
  }
  void TearDown() override { harnessStop(); }
  SheetSwap sheets;
};

// Zeroes all six arrays over their full MAP_MAX extent, not just width by height, so that no chip
// left by an earlier map shows up when a later one is larger. 0 is the empty cell in the layers
// and in the classes.
void clearMap(int width, int height) {
  for (int r = 0; r < MAP_MAX_ROWS; ++r)
    for (int c = 0; c < MAP_MAX_COLS; ++c)
      mapLayerA[r][c] = mapLayerB[r][c] = mapLayerC[r][c] = mapClassA[r][c] = mapClassB[r][c] = mapClassC[r][c] = 0;
  mapWidth = width;
  mapHeight = height;
}

// The screen is blacked out first, so a code that draws nothing reads back as 0. The chip's place
// goes in by pointer, hence the two locals, made afresh for each call.
void drawAtOrigin(int32_t code) {
  fillScreen(0);
  float x = 0.0f, y = 0.0f;
  drawMapChip(code, &x, &y);
}

}  // namespace

TEST_F(MapDrawing, ChipCodesChooseTheirSheetAndCell) {
  sheets.put(&imgMapBonchi0, makeCellSheet(1, 15, 1));
  sheets.put(&imgMapBonchi1, makeCellSheet(2, 15, 1));
  sheets.put(&imgMapLine1, makeCellSheet(3, 10, 1));
  sheets.put(&imgMapToshiA1, makeCellSheet(4, 9, 1));
  sheets.put(&imgMapHonkyoti, makeCellSheet(5, 9, 1));
  sheets.put(&imgMapTargetA0, makeCellSheet(6, 9, 1));
  sheets.put(&imgMapTargetC2, makeCellSheet(7, 8, 1));
  sheets.put(&imgMapTargetI0, makeCellSheet(8, 8, 2));
  sheets.put(&imgMapTargetI4, makeCellSheet(9, 1, 2));
  sheets.put(&imgGohreath, makeCellSheet(10, 2, 2));
  sheets.put(&imgMapTizyoue3, makeCellSheet(11, 6, 1));
  struct Case {
    int32_t code;
    // Which counter matters depends on the code: 470 follows the first, 482 the second and 485 the
    // third. Code 470 stays in column 0 up to count 5, enters column 1 at 6, stands at 7 for both
    // 36 and 280, and is back at 6 by 281.
    int32_t counter315, counter320, counter270;
    // The tint names the expected sheet. Adding 22 to a code gives its partner picture: 485 reads
    // row 0 and 507 reads row 1 of the same sheet, while 470 has its partner 492 in column 8.
    int tint, column, row;
    // clang-format off
  } cases[] = {
      {1, 0, 0, 0, 1, 0, 0},      {15, 0, 0, 0, 1, 14, 0},    {16, 0, 0, 0, 2, 0, 0},    {187, 0, 0, 0, 3, 9, 0},
      {337, 0, 0, 0, 4, 8, 0},    {469, 0, 0, 0, 5, 8, 0},    {451, 0, 0, 0, 11, 5, 0},
      {470, 36, 0, 0, 6, 7, 0},   {470, 280, 0, 0, 6, 7, 0},  {470, 281, 0, 0, 6, 6, 0}, {470, 5, 0, 0, 6, 0, 0},
      {470, 6, 0, 0, 6, 1, 0},    {470, 315, 0, 0, 6, 0, 0},  {492, 100, 0, 0, 6, 8, 0},
      {482, 0, 51, 0, 7, 1, 0},   {482, 0, 111, 0, 7, 7, 0},  {482, 0, 320, 0, 7, 0, 0}, {504, 0, 111, 0, 7, 0, 0},
      {485, 0, 0, 200, 8, 0, 0},  {485, 0, 0, 233, 8, 7, 0},  {507, 0, 0, 240, 8, 6, 1},
      {489, 0, 0, 0, 9, 0, 0},    {511, 0, 0, 0, 9, 0, 1},    {512, 0, 0, 0, 10, 0, 1},  {513, 0, 0, 0, 10, 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    // All three counters are set for every case, so no value from the case before can choose the
    // column.
    animCounter315 = c.counter315;
    animCounter320 = c.counter320;
    animCounter270 = c.counter270;
    drawAtOrigin(c.code);
    EXPECT_EQ(rgbAt(0, 0), cellColour(c.tint, c.column, c.row)) << c.code;
    // A chip is 24 pixels square: (23, 23) is its far corner, and (24, 0) is the first pixel to
    // its right, which must stay black.
    EXPECT_EQ(rgbAt(23, 23), cellColour(c.tint, c.column, c.row)) << c.code;
    EXPECT_EQ(rgbAt(24, 0), 0u) << c.code;
  }
  // 513 is the last code with a picture. Zero, negative codes and anything above 513 must leave
  // the screen untouched.
  for (int32_t code : {0, -1, 514, 100000}) {
    drawAtOrigin(code);
    EXPECT_EQ(rgbAt(0, 0), 0u) << code;
  }
}

// Codes 491 and 490 take their column from counters that the drawing itself advances, so the
// number of chips drawn sets their speed, not the number of frames.
TEST_F(MapDrawing, HonkyochiAndGohreathAnimatePerDraw) {
  sheets.put(&imgMapTargetH, makeCellSheet(1, 9, 1));
  sheets.put(&imgGohreath, makeCellSheet(2, 2, 2));
  honkyochiChipCounter = 0;
  // Counting from 0 gives the first column four draws and column 1 three, and the eighth draw
  // reaches column 2.
  std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 2};
  for (int column : expected) {
    drawAtOrigin(491);
    EXPECT_EQ(rgbAt(0, 0), cellColour(1, column, 0));
  }
  // At 27 the last column, 8, is shown and the counter comes back as 1, not 0. The first column
  // therefore lasts three draws after a wrap, against four from a fresh 0.
  honkyochiChipCounter = 27;
  drawAtOrigin(491);
  EXPECT_EQ(rgbAt(0, 0), cellColour(1, 8, 0));
  EXPECT_EQ(honkyochiChipCounter, 1);

  gohreathChipCounter = 0;
  // Ten draws make one full round of code 490: eight in column 0, two in column 1, and then the
  // counter is at 0 again.
  for (int k = 0; k < 10; ++k) {
    drawAtOrigin(490);
    EXPECT_EQ(rgbAt(0, 0), cellColour(2, k >= 8 ? 1 : 0, 0)) << k;
  }
  EXPECT_EQ(gohreathChipCounter, 0);

  // Two HONKYOCHI chips on the screen advance it twice in one frame.
  clearMap(2, 1);
  // Both cells lie on the screen, at x 100 and 124, so a single pass draws two chips and the
  // counter goes from 4 to 6.
  mapLayerC[0][0] = mapLayerC[0][1] = 491;
  mapOrigin = {100.0f, 100.0f};
  honkyochiChipCounter = 4;
  scrollAndDrawMap();
  EXPECT_EQ(honkyochiChipCounter, 6);
}

TEST_F(MapDrawing, TheMapPassDrawsLayersInOrderInsideTheScreenTest) {
  sheets.put(&imgMapBonchi0, makeCellSheet(1, 15, 1));
  sheets.put(&imgMapBonchi1, makeCellSheet(2, 15, 1));
  clearMap(3, 2);
  mapLayerA[0][0] = 1;
  mapLayerB[0][0] = 16;  // covers A in its cell
  mapLayerA[0][1] = 2;
  mapLayerA[1][2] = 3;
  // The pass moves the origin before it draws: 90 + 10 and 80 + 20 put cell (0, 0) at (100, 100)
  // in this very frame, and the pixels below are read from there.
  scrollDeltaDiv30 = {10.0f, 20.0f};
  mapOrigin = {90.0f, 80.0f};
  scrollAndDrawMap();
  EXPECT_EQ(mapOrigin.x, 100.0f);
  EXPECT_EQ(mapOrigin.y, 100.0f);
  EXPECT_EQ(rgbAt(100, 100), cellColour(2, 0, 0));
  EXPECT_EQ(rgbAt(124, 100), cellColour(1, 1, 0));
  // Row 1, column 2 lies at 100 + 2 * 24 = 148 across and 100 + 24 = 124 down. The pixel at (148,
  // 100) belongs to row 0 of that column, which holds no chip.
  EXPECT_EQ(rgbAt(148, 124), cellColour(1, 2, 0));
  EXPECT_EQ(rgbAt(148, 100), 0u);

  // The screen test is strict: x -24 is not drawn, -23.9 is drawn at -23.
  struct Case {
    float x, y;
    bool drawn;
  } cases[] = {{-24.0f, 0.0f, false}, {-23.9f, 0.0f, true},  {600.0f, 0.0f, false}, {599.5f, 0.0f, true},
               {0.0f, -24.0f, false}, {0.0f, 375.0f, false}, {0.0f, 374.0f, true}};
  // With no scroll the pass tests exactly the origin that each case sets.
  scrollDeltaDiv30 = {0.0f, 0.0f};
  clearMap(1, 1);
  mapLayerA[0][0] = 1;
  for (const Case& c : cases) {
    fillScreen(0);
    startCallTrace();
    mapOrigin = {c.x, c.y};
    scrollAndDrawMap();
    // Probes the pixel nearest the chip that is still on the screen. At x -23.9 the chip is drawn
    // from -23 to 0, so column 0 is all that remains of it; at 599.5 only column 599 does.
    int px = c.x < 0 ? 0 : c.x >= 599 ? 599 : int(c.x);
    int py = c.y < 0 ? 0 : c.y >= 374 ? 374 : int(c.y);
    EXPECT_EQ(rgbAt(px, py) != 0u, c.drawn) << c.x << "," << c.y;
  }
}

// Two things decide whether chips are drawn: the mission type and a number other than 0.
// MISSION_TYPE_KUUSEN hides them with number 1 and shows them with number 0.
TEST_F(MapDrawing, BareBackdropMissionsMoveAndWrapTheOriginButDrawNoChip) {
  sheets.put(&imgMapBonchi0, makeCellSheet(1, 15, 1));
  clearMap(50, 10);
  mapLayerA[0][0] = 1;
  struct Case {
    uint8_t number;
    int32_t type;
    bool drawn;
  } cases[] = {
      {1, MISSION_TYPE_KUUSEN, false},        {1, MISSION_TYPE_SENKAN, false},
      {3, MISSION_TYPE_CARRIERS, false},      {3, MISSION_TYPE_SENKAN_ESCORT, false},
      {3, MISSION_TYPE_KUUSEN_RUSH, false},   {3, MISSION_TYPE_ALL_OUT, false},
      {1, MISSION_TYPE_BAKUGEKI, true},       {1, MISSION_TYPE_ISEKI_CHOUSA, true},
      {1, MISSION_TYPE_BAKUGEKI_OTORI, true}, {1, MISSION_TYPE_CARRIER_ESCORT, true},
      {1, MISSION_TYPE_SEA_ONLY, true},       {0, MISSION_TYPE_KUUSEN, true},
      {0, MISSION_TYPE_SENKAN, true},
  };
  for (const Case& c : cases) {
    missionNumber = c.number;
    missionType = c.type;
    fillScreen(0);
    mapOrigin = {10.0f, 10.0f};
    scrollDeltaDiv30 = {1.0f, 0.0f};
    scrollAndDrawMap();
    // Checked for every case, since the origin has to advance even when no chip is drawn.
    EXPECT_EQ(mapOrigin.x, 11.0f);
    EXPECT_EQ(rgbAt(11, 10) != 0u, c.drawn) << int(c.number) << " type " << c.type;
  }
  // The origin wraps at the world's bounds: 900.25 becomes -(50 * 24 + 300).
  missionType = MISSION_TYPE_KUUSEN;
  // The loop ended on number 0. Setting 1 again makes this a bare-backdrop mission, so the wrap is
  // checked where the pass draws nothing.
  missionNumber = 1;
  scrollDeltaDiv30 = {0.25f, 0.0f};
  mapOrigin = {900.0f, 0.0f};
  scrollAndDrawMap();
  EXPECT_EQ(mapOrigin.x, -1500.0f);
}

// Builds the picture dot by dot with drawMapRaderDot, then lets drawSmallMap draw the same
// classes, and compares the two pixel by pixel.
TEST_F(MapDrawing, SmallMapWritesTheSamePixelsAsOneBlitPerLayer) {
  // 22 columns of one pixel each, one for each class from 1 to 22. Class 1 is column 0, since
  // class 0 means no dot.
  sheets.put(&imgMapRader, makeCellSheet(3, 22, 1, 1));
  clearMap(168, 160);
  for (int r = 0; r < mapHeight; ++r)
    for (int c = 0; c < mapWidth; ++c) {
      // The three patterns overlap in many cells, so a wrong layer order would change pixels: B
      // must cover A, and C must cover both.
      mapClassA[r][c] = (r * 7 + c) % 23;
      mapClassB[r][c] = (r + c * 3) % 5 == 0 ? (r + c) % 23 : 0;
      mapClassC[r][c] = (r * c) % 31 == 1 ? MAP_CLASS_FACILITY : 0;
    }
  mapClassA[5][5] = 40;  // outside the palette: nothing drawn for it
  const int y = 162;
  // A ground that is not black shows a dot wrongly drawn or left out, even where the dot would be
  // dark.
  fillScreen(mapRgb(1, 2, 3));
  // The first dot lies at (432, y + 6), one pixel to a cell, so 168 columns end exactly at the
  // right edge of the 600-pixel screen. Drawing all three layers cell by cell equals drawing whole
  // layers in turn, because dots of different cells never overlap.
  for (int r = 0; r < mapHeight; ++r)
    for (int c = 0; c < mapWidth; ++c) {
      drawMapRaderDot(mapClassA[r][c], float(432 + c), float(y + 6 + r));
      drawMapRaderDot(mapClassB[r][c], float(432 + c), float(y + 6 + r));
      drawMapRaderDot(mapClassC[r][c], float(432 + c), float(y + 6 + r));
    }
  std::vector<uint32_t> reference;
  for (int py = 0; py < SCREEN_HEIGHT; ++py)
    for (int px = 0; px < SCREEN_WIDTH; ++px) reference.push_back(pixelAt(px, py));

  fillScreen(mapRgb(1, 2, 3));
  drawSmallMap(y);
  // Counts from the map's corner to the right and bottom edges of the screen. Pixels left of the
  // dots or above them take no part in the comparison.
  int differing = 0;
  for (int py = y + 6; py < SCREEN_HEIGHT; ++py)
    for (int px = 432; px < SCREEN_WIDTH; ++px)
      if (pixelAt(px, py) != reference[size_t(py * SCREEN_WIDTH + px)]) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(rgbAt(432 + 1, y + 6), cellColour(3, 0, 0));  // class 1 at row 0, column 1

  // Odd frames and bare-backdrop missions leave the dots out.
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass has one reason only for leaving the dots out: odd parity with a type that has
    // chips, then even parity with a bare-backdrop type. The probed pixel is the one that held the
    // class 1 dot above.
    frameParity = pass == 0 ? 1 : 0;
    missionType = pass == 0 ? MISSION_TYPE_BAKUGEKI : MISSION_TYPE_KUUSEN;
    fillScreen(mapRgb(1, 2, 3));
    drawSmallMap(y);
    EXPECT_EQ(rgbAt(433, y + 6), packRgb(1, 2, 3)) << pass;
  }
}

// A mission over each of the 46 generated maps: the backdrop, the three chip layers under the
// moving origin, the small map, and a PNG of a frame over mapA01 kept as a build artefact.
namespace {

// The middle of the mission frame as the shell runs it: background, composer, small map.
void runFieldFrame() {
  // The background comes first, so that the chips drawn during the composer's part lie over it,
  // and the small map goes on top of both.
  drawFieldBackground();
  int32_t w = weatherCode;
  // The order of the tests matters: "w <= 4" means 3 and 4 only because 0 to 2 are already taken,
  // and "w <= 6" likewise means 5 and 6. A code that matches no branch runs no composer.
  if (w >= 0 && w <= 2) composeKosameFrame();
  else if (w <= 4 && w >= 0) composeArashiFrame();
  else if (w <= 6 && w >= 0) composeKumoriFrame();
  else if (w == 7) composeOhyukiFrame();
  else if (w >= 8 && w <= 12) composeKaiseiFrame();
  else if (w == 13) composeAppareFrame();
  else if (w >= 14 && w <= 23) composeHareFrame();
  else if (w == WEATHER_BOSS_STORM) composeBossStormFrame();
  else if (w == WEATHER_KOSAME_EVENT) composeKosameEventFrame();
  else if (w == WEATHER_RAIN) composeRainFrame();
  else if (w == WEATHER_ENDING) composeEndingFrame();
  // 162 puts the first row of dots at y 168, the top of the radar rectangle that the map test
  // below measures.
  drawSmallMap(162);
}

struct Mission {
  uint8_t area, number;
  int32_t type;
  // True for the KUUSEN and SENKAN rows of the table. Such a mission must show neither chips nor
  // dots, though its map is loaded all the same.
  bool bare;
};

// The kind each map's mission has at launch.
const Mission MISSIONS[] = {
    {'A', 255, MISSION_TYPE_BAKUGEKI, false}, {'A', 0, MISSION_TYPE_ISEKI_CHOUSA, false},
    {'A', 1, MISSION_TYPE_BAKUGEKI, false},   {'A', 2, MISSION_TYPE_SENKAN, true},
    {'A', 3, MISSION_TYPE_BAKUGEKI, false},   {'A', 4, MISSION_TYPE_SENKAN, true},
    {'A', 5, MISSION_TYPE_BAKUGEKI, false},   {'A', 6, MISSION_TYPE_SENKAN, true},
    {'A', 7, MISSION_TYPE_KUUSEN, true},      {'A', 8, MISSION_TYPE_BAKUGEKI, false},
    {'A', 9, MISSION_TYPE_SENKAN, true},      {'A', 10, MISSION_TYPE_KUUSEN, true},
    {'A', 11, MISSION_TYPE_BAKUGEKI, false},  {'B', 0, MISSION_TYPE_ISEKI_CHOUSA, false},
    {'B', 1, MISSION_TYPE_BAKUGEKI, false},   {'B', 2, MISSION_TYPE_BAKUGEKI, false},
    {'B', 3, MISSION_TYPE_SENKAN, true},      {'B', 4, MISSION_TYPE_BAKUGEKI, false},
    {'B', 5, MISSION_TYPE_SENKAN, true},      {'B', 6, MISSION_TYPE_SENKAN, true},
    {'B', 7, MISSION_TYPE_BAKUGEKI, false},   {'B', 8, MISSION_TYPE_SENKAN, true},
    {'B', 9, MISSION_TYPE_KUUSEN, true},      {'B', 10, MISSION_TYPE_KUUSEN, true},
    {'B', 11, MISSION_TYPE_BAKUGEKI, false},  {'C', 0, MISSION_TYPE_RUIN_SURVEY_C, false},
    {'C', 1, MISSION_TYPE_BAKUGEKI, false},   {'C', 2, MISSION_TYPE_BAKUGEKI, false},
    {'C', 3, MISSION_TYPE_BAKUGEKI, false},   {'C', 4, MISSION_TYPE_SENKAN, true},
    {'C', 5, MISSION_TYPE_BAKUGEKI, false},   {'C', 6, MISSION_TYPE_SENKAN, true},
    {'C', 7, MISSION_TYPE_KUUSEN, true},      {'C', 8, MISSION_TYPE_BAKUGEKI, false},
    {'C', 9, MISSION_TYPE_SENKAN, true},      {'C', 10, MISSION_TYPE_KUUSEN, true},
    {'C', 11, MISSION_TYPE_BAKUGEKI, false},  {'D', 0, MISSION_TYPE_ISEKI_CHOUSA, false},
    {'D', 1, MISSION_TYPE_BAKUGEKI, false},   {'D', 2, MISSION_TYPE_BAKUGEKI, false},
    {'D', 3, MISSION_TYPE_BAKUGEKI, false},   {'D', 4, MISSION_TYPE_SENKAN, true},
    {'D', 5, MISSION_TYPE_BAKUGEKI, false},   {'E', 5, MISSION_TYPE_SEA_ONLY, false},
    {'F', 5, MISSION_TYPE_SEA_ONLY, false},   {'Z', 0, MISSION_TYPE_BAKUGEKI, false},
};

class FieldFrame : public testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadSceneImages();
    loadMapImages();
    // Stand-ins for sheets the data folder does not hold, so every chip and tile draws.
    int tint = 1;
    for (const ImageSheet& sheet : imageSheets) {
      if (*sheet.handle != nullptr) continue;
      if (sheet.family != IMAGE_FAMILY_MAP && sheet.family != IMAGE_FAMILY_SCENE) continue;
      bool back = std::strncmp(sheet.stem, "ImgBack", 7) == 0;
      // The letter after "ImgBack" chooses the tile size, 24 pixels for C and G and 48 for the
      // others. If the stem ended there, the index would read its closing zero and give 48.
      bool small = back && (sheet.stem[7] == 'C' || sheet.stem[7] == 'G');
      // This test must come before the "ImgMap" prefix test, which the radar's name also passes.
      // The radar needs one-pixel cells, not the 24-pixel ones of the chips.
      if (std::strcmp(sheet.stem, "ImgMapRader") == 0) sheets.put(sheet.handle, makeCellSheet(tint, 22, 1, 1));
      else if (back)
        sheets.put(sheet.handle, makeSolidSheet(small ? 24 : 48, small ? 24 : 48, uint8_t(tint * 3), 90, 120));
      else if (std::strncmp(sheet.stem, "ImgMap", 6) == 0 || std::strcmp(sheet.stem, "ImgGohreath") == 0)
        sheets.put(sheet.handle, makeCellSheet(tint % 26, 15, 2));
      // The tint moves on for each missing sheet of the two families, even when its name fits none
      // of the branches.
      ++tint;
    }
    // Only the field: the enemies, the sea base and the craft stay out of the picture.
    holdBack("dispatchEnemies", true);
  }
  void TearDown() override {
    holdBack("dispatchEnemies", false);
    harnessStop();
  }

  // Area, number and type are set before loadMapFile, which takes no arguments and so has only the
  // globals to go by.
  void launch(const Mission& m) {
    areaLetter = m.area;
    missionNumber = m.number;
    missionType = m.type;
    weatherCode = m.area == 'F' ? WEATHER_ENDING : 8;
    // Must run before the origin is worked out, which needs the new map's width and height. Half a
    // 24-pixel chip is 12, so 50 columns give 300 - 600 = -300 and the map spans -300 to 900,
    // centred on x 300.
    loadMapFile();
    // The map's middle under the screen.
    mapOrigin = {300.0f - 12.0f * float(mapWidth), 187.0f - 12.0f * float(mapHeight)};
  }
  // Copies the screen row by row, so pixel (x, y) is found at y * SCREEN_WIDTH + x.
  std::vector<uint32_t> screenPixels() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x) pixels.push_back(pixelAt(x, y));
    return pixels;
  }
  SheetSwap sheets;
};

}  // namespace

TEST_F(FieldFrame, EveryMapShowsItsBackdropChipsAndSmallMapUnderAMovingOrigin) {
  for (const Mission& m : MISSIONS) {
    SCOPED_TRACE(std::string(1, char(m.area)) + std::to_string(m.number));
    launch(m);
    // Saves what a frame moves or animates, so that the second pass can start from the same state
    // and differ from the first by the map alone.
    PointF origin = mapOrigin;
    PointF backdrop1 = backdropLayer1Offset, backdrop2 = backdropLayer2Offset;
    PointF skyA = skyAPosition;  // the sky over the field moves every frame
    int32_t anim = backdropAnimFrame, animC = backdropCAnimFrame;

    // The same frame once without the map: the difference is what the chips and the small map drew.
    int32_t width = mapWidth;
    // A width of 0 leaves no columns, so neither chips nor dots are drawn while everything else in
    // the frame runs as before.
    mapWidth = 0;
    fillScreen(mapRgb(255, 0, 255));
    runFieldFrame();
    std::vector<uint32_t> bare = screenPixels();
    int unpainted = 0;
    // Magenta is the marker for pixels that nothing painted. Area Z is exempt from the check that
    // follows.
    for (uint32_t p : bare) unpainted += p == mapRgb(255, 0, 255);
    if (m.area != 'Z') {
      EXPECT_EQ(unpainted, 0);  // the backdrop covers the whole screen
    }

    mapWidth = width;
    // The first pass may have wrapped the origin: with width 0 the left bound is only -(0 * 24 +
    // 300) = -300, which the origin of a wide map lies beyond.
    mapOrigin = origin;
    backdropLayer1Offset = backdrop1, backdropLayer2Offset = backdrop2;
    backdropAnimFrame = anim, backdropCAnimFrame = animC;
    skyAPosition = skyA;
    fillScreen(mapRgb(255, 0, 255));
    runFieldFrame();
    std::vector<uint32_t> withMap = screenPixels();
    int fieldDiffers = 0, radarDiffers = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (withMap[size_t(y * SCREEN_WIDTH + x)] != bare[size_t(y * SCREEN_WIDTH + x)]) {
          // The small map covers one pixel per cell from (432, 168). A difference inside that
          // rectangle is counted for the radar, and one elsewhere for the chips.
          if (x >= 432 && y >= 168 && x < 432 + mapWidth && y < 168 + mapHeight) ++radarDiffers;
          else ++fieldDiffers;
        }
    EXPECT_EQ(fieldDiffers > 0, !m.bare);
    EXPECT_EQ(radarDiffers > 0, !m.bare);

    // The origin moves with the terrain layer every frame and wraps at its bounds.
    scrollDeltaDiv30 = {-3.0f, 2.0f};
    runFieldFrame();
    EXPECT_EQ(mapOrigin.x, origin.x - 3.0f);
    EXPECT_EQ(mapOrigin.y, origin.y + 2.0f);
    // Starts exactly on the left bound. The delta of -3 takes the origin past it, and it comes
    // back in at 900, the right bound.
    mapOrigin = {-float(mapWidth * 24 + 300), 0.0f};
    runFieldFrame();
    EXPECT_EQ(mapOrigin.x, 900.0f);
    // The next map's first two passes need a delta of 0, because its moved origin is compared with
    // the one saved before them.
    scrollDeltaDiv30 = {0.0f, 0.0f};
  }
}

TEST_F(FieldFrame, FacilityChipsAnimateAndAFrameOverMapA01IsKept) {
  launch({'A', 1, 0, false});
  // -1 stands for not found. The break leaves only the inner loop, so the outer one tests fc as
  // well and the first match in row order is kept.
  int fc = -1, fr = -1;
  for (int r = 0; r < mapHeight && fc < 0; ++r)
    for (int c = 0; c < mapWidth; ++c)
      if (mapLayerC[r][c] >= 470 && mapLayerC[r][c] <= 473) {
        fc = c, fr = r;
        break;
      }
  // Without a chip from 470 to 473 there is nothing to watch. When one is found, the origin below
  // puts its corner at (288, 175): column 10 gives 288 - 240 = 48, and 48 + 240 is 288 again.
  ASSERT_GE(fc, 0);
  // The facility under the craft's point of view.
  mapOrigin = {288.0f - 24.0f * float(fc), 175.0f - 24.0f * float(fr)};
  // An odd parity leaves the small map's dots out of the saved picture.
  frameParity = 1;
  animCounter315 = 0;
  runFieldFrame();
  // Keeps the 24 by 24 patch under the chip, row by row, before the second frame paints over it.
  std::vector<uint32_t> first;
  for (int y = 175; y < 199; ++y)
    for (int x = 288; x < 312; ++x) first.push_back(pixelAt(x, y));
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("field_mapA01.png")));
  animCounter315 = 16;  // column 3 of the animation
  runFieldFrame();
  int changed = 0;
  for (int y = 175; y < 199; ++y)
    for (int x = 288; x < 312; ++x) changed += pixelAt(x, y) != first[size_t((y - 175) * 24 + x - 288)];
  EXPECT_GT(changed, 0);
}

// The small map drawn from its cache and drawn dot by dot leave the very same bytes.
TEST(SmallMapCache, FollowsEveryChangeOfTheClassesWithTheDotsPixels) {
  harnessStart();
  loadMapImages();
  ASSERT_TRUE(canDrawRunsOnto(imgMapRader, screenSurface));  // else the cache would never be used
  missionNumber = 1;
  mapWidth = 168;
  mapHeight = 160;
  // Fills the arrays beyond the first map's 168 columns, because frame 20 widens the map to 250
  // and the new columns must hold classes too.
  for (int r = 0; r < MAP_MAX_ROWS; ++r)
    for (int c = 0; c < MAP_MAX_COLS; ++c) {
      mapClassA[r][c] = (r * 7 + c) % 23;
      mapClassB[r][c] = (r + c * 3) % 5 == 0 ? (r + c) % 23 : 0;
      mapClassC[r][c] = (r * c) % 31 == 1 ? MAP_CLASS_FACILITY : 0;
    }
  mapClassA[5][5] = 40;  // outside the palette: drawn as the blits draw it, that is not at all
  mapClassC[9][9] = -3;
  // The fixed seed gives the same changes and heights in every run, so a failing frame can be
  // repeated.
  Noise n{21};
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    // What a frame may change: a facility destroyed or rebuilt, another map, another row.
    int r = n.in(0, MAP_MAX_ROWS - 1), c = n.in(0, MAP_MAX_COLS - 1);
    // The cell is picked from the whole array and may lie outside the current map, in which case
    // the change must not show at all.
    if (frame % 4 == 1) mapClassC[r][c] = mapClassC[r][c] == MAP_CLASS_FACILITY ? 0 : MAP_CLASS_FACILITY;
    if (frame % 9 == 4) mapClassA[r][c] = n.in(0, 22);
    // Changes the size without touching a class, so a cache that watched only the classes would go
    // stale here. Frame 30 then changes the height alone.
    if (frame == 20) mapWidth = 250, mapHeight = 120;
    if (frame == 30) mapHeight = 160;
    // The place stays fixed for ten frames, then moves about, partly or wholly off the screen: at
    // -200 a map of 120 rows ends above the top edge, and at 380 it starts below the last line,
    // 374.
    const int32_t y = frame < 10 ? 162 : n.in(-200, 380);
    // Both drawings start from the same noise, so a pixel that only one of them writes shows up as
    // a difference.
    fillWithNoise(screenSurface, uint32_t(frame));
    setSmallMapCache(false);
    drawSmallMap(y);
    std::vector<uint8_t> plain = surfaceBytes(screenSurface);
    fillWithNoise(screenSurface, uint32_t(frame));
    setSmallMapCache(true);
    drawSmallMap(y);
    // -1 means that no byte differs, over the whole surface and not just the small map's
    // rectangle.
    ASSERT_EQ(firstDifference(surfaceBytes(screenSurface), plain), -1) << "y " << y;
  }
  harnessStop();
}
