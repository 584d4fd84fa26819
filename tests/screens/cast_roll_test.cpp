#include <string>

#include "bosses/lasubosu.h"
#include "screens/cast_roll.h"
#include "shell/image_bank.h"
#include "support/tools_fixture.h"

class CastRoll : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    for (int32_t& c : castAnimFrames) c = 0;
  }
};

// Each name sits beside its figure; a row's anchor is moved so that its line lies on screen.
TEST_F(CastRoll, NamesStandBesideTheirFigures) {
  struct Row { const char* name; float dx, dy; };
  const Row rows[] = {
      {"DANGO", -36, 0},          {"HOSHI", -36, 30},         {"OTORI", -36, 90},
      {"HAYABUSA", -54, 150},     {"KURAGE", -42, 270},       {"SAME", -30, 678},
      {"KUZIRA", -42, 792},       {"MUKADE", -42, 846},       {"KURO HEBI", -60, 1002},
      {"KAME", -150, 1308},       {"SHIREITOU A", -72, 1392}, {"SOUKO A", -48, 1512},
      {"KUUKOU C", -54, 1752},    {"HONKYOCHI", -60, 1842},   {"GOHREATH", -54, 1872},
      {"ISEKI E", -48, 2022},     {"KAIZYOU KICHI", -84, 2082}, {"KODAIZIN", -54, 2202},
      {"BUHIN B", -48, 2262},     {"HAKASE", -42, 2292},      {"HOUZYU", -42, 2382},
      {"KOSAME", -66, 2412},      {"SYURIKEN", -42, 2490},    {"TAMA", -13, 2526},
      {"LASUBOSU", -414, 2532},
  };
  const float X = 564, lineY = 200;
  for (const Row& row : rows) {
    fillScreen(0);
    drawCastRoll(X, lineY - row.dy);
    EXPECT_EQ(readBack(int(X + row.dx), int(lineY), row.name, MARK_ORDINARY), row.name) << row.name;
  }
  // At the roll's start the first name stands at (528, 375), just below the screen: nothing shows.
  fillScreen(0);
  drawCastRoll(564, 375);
  for (int x = 0; x < 600; x += 3)
    for (int y = 0; y < 375; y += 3) ASSERT_EQ(rgbAt(x, y), 0u) << x << "," << y;
}

TEST_F(CastRoll, CountersStepOncePerCallAndWrapAtTheirBounds) {
  struct Case { int32_t* counter; int32_t start, after; };
  const Case cases[] = {
      {&castAnimFrames[0], 317, 318}, {&castAnimFrames[0], 318, 0},  {&castAnimFrames[1], 39, 40},
      {&castAnimFrames[1], 40, 0},    {&castAnimFrames[2], 21, 22},  {&castAnimFrames[2], 22, 0},
      {&castAnimFrames[2], 30, 0},    {&castAnimFrames[3], 7, 0},    {&castAnimFrames[4], 41, 0},
      {&castAnimFrames[5], 159, 160}, {&castAnimFrames[5], 160, 0},  {&unmoMi.anim, 32, 0},
      {&castAnimFrames[7], 16, 17},   {&castAnimFrames[7], 17, 0},   {&castAnimFrames[8], 10, 0},
      {&castAnimFrames[8], 9, 10},    {&castAnimFrames[9], 5, 0},    {&castAnimFrames[9], 4, 5},
  };
  for (const Case& c : cases) {
    *c.counter = c.start;
    drawCastRoll(564, 375);
    EXPECT_EQ(*c.counter, c.after) << (c.counter - castAnimFrames) << " from " << c.start;
  }
  // Twice in one frame is two steps; the unused slot stays.
  for (int32_t& c : castAnimFrames) c = 0;
  unmoMi.anim = 0;
  int32_t boss = lasubosu.animCounter = 0;
  drawCastRoll(564, 375);
  drawCastRoll(564, 375);
  for (int i = 0; i < CAST_ANIM_FRAME_COUNT; ++i) EXPECT_EQ(castAnimFrames[i], i == 6 ? 0 : 2) << i;
  EXPECT_EQ(unmoMi.anim, 2);
  EXPECT_EQ(lasubosu.animCounter, boss + 2);  // the boss figure steps its own animation
}

// The HOSHI and OTORI counters run one past their sheets' frames; on that step the roll shows
// the cell it showed before, then starts again from the first.
TEST_F(CastRoll, OnePastTheHoshiAndOtoriFramesTheCellBeforeStays) {
  // One row of 24-pixel cells, each marked at its corner with its own colour.
  auto markedRow = [](int cells) {
    SDL_Surface* sheet = makeSolidSheet(24 * cells, 24, 40, 40, 40);
    for (int i = 0; i < cells; ++i) {
      SDL_Rect corner = {Sint16(24 * i), 0, 1, 1};
      SDL_FillRect(sheet, &corner, SDL_MapRGBA(sheet->format, uint8_t(10 * i + 5), 200, 100, 255));
    }
    return sheet;
  };
  replaceSheet(imgEnemyA1, markedRow(20));
  replaceSheet(imgEnemyA2, markedRow(11));
  frameParity = 0;  // the OTORI are drawn on even frames
  struct Case { int32_t* counter; int32_t last; float rowY; };
  const Case cases[] = {{&castAnimFrames[1], 39, 30}, {&castAnimFrames[2], 21, 60}};
  for (const Case& c : cases) {
    *c.counter = c.last;
    const float Y = 100 - c.rowY;
    fillScreen(0);
    drawCastRoll(564, Y);
    const uint32_t lastCell = rgbAt(564, 100);
    EXPECT_NE(lastCell, 0u);
    fillScreen(0);
    drawCastRoll(564, Y);  // one past the last frame
    EXPECT_EQ(rgbAt(564, 100), lastCell);
    fillScreen(0);
    drawCastRoll(564, Y);  // back to the first
    EXPECT_NE(rgbAt(564, 100), lastCell);
  }
}
