#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bosses/lasubosu.h"
#include "screens/cast_roll.h"
#include "shell/image_bank.h"
#include "support/tools_fixture.h"

class CastRoll : public ToolsTest {};

// Each name sits beside its figure; a row's anchor is moved so that its line lies on screen.
TEST_F(CastRoll, NamesStandBesideTheirFigures) {
  struct Row {
    const char* name;
    float dx, dy;
  };
  const Row rows[] = {
      {"DANGO", -36, 0},        {"HOSHI", -36, 30},           {"OTORI", -36, 90},
      {"HAYABUSA", -54, 150},   {"KURAGE", -42, 270},         {"SAME", -30, 678},
      {"KUZIRA", -42, 792},     {"MUKADE", -42, 846},         {"KURO HEBI", -60, 1002},
      {"KAME", -150, 1308},     {"SHIREITOU A", -72, 1392},   {"SOUKO A", -48, 1512},
      {"KUUKOU C", -54, 1752},  {"HONKYOCHI", -60, 1842},     {"GOHREATH", -54, 1872},
      {"ISEKI E", -48, 2022},   {"KAIZYOU KICHI", -84, 2082}, {"KODAIZIN", -54, 2202},
      {"BUHIN B", -48, 2262},   {"HAKASE", -42, 2292},        {"HOUZYU", -42, 2382},
      {"KOSAME", -66, 2412},    {"SYURIKEN", -42, 2490},      {"TAMA", -13, 2526},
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

// Every text of the roll, read from the whole screen with the anchor moved up page by page: each
// glyph of the ordinary face, by its place from the anchor, then joined into lines of
// neighbouring cells. The figures that write their own names show them here too.
struct RollName {
  int dx, dy;
  std::string text;
};

static std::string place(const RollName& name) {
  return "(X" + std::string(name.dx < 0 ? " - " : " + ") + std::to_string(std::abs(name.dx)) + ", Y + " +
         std::to_string(name.dy) + ")";
}

static std::vector<RollName> namesOfTheRoll(float X) {
  std::map<uint32_t, char> glyphs;  // the ordinary face's cell colours as the screen keeps them
  for (int code = 32; code < 127; ++code) {
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(screenSurface->format, uint8_t(code * 2), MARK_ORDINARY, uint8_t(255 - code)),
               screenSurface->format, &r, &g, &b);
    glyphs[uint32_t(r) << 16 | uint32_t(g) << 8 | b] = char(code);
  }
  std::map<std::pair<int, int>, char> cells;  // (dy, dx) from the anchor
  for (int page = 0; page < 10; ++page) {
    const float Y = float(-300 * page);
    fillScreen(0);
    drawCastRoll(X, Y);
    for (int y = 0; y < 375; ++y)
      for (int x = 0; x < 600; ++x) {
        auto glyph = glyphs.find(rgbAt(x, y));
        if (glyph != glyphs.end()) cells[{y - int(Y), x - int(X)}] = glyph->second;
      }
  }
  std::vector<RollName> names;
  for (const auto& cell : cells) {
    const int dy = cell.first.first, dx = cell.first.second;
    if (!names.empty() && names.back().dy == dy &&
        names.back().dx + FONT_CELL_SMALL * int(names.back().text.size()) == dx)
      names.back().text += cell.second;
    else names.push_back({dx, dy, std::string(1, cell.second)});
  }
  return names;
}

// The whole roll from top to bottom: every name, in its order, at its place beside its figure
// (the figures that name themselves write theirs left of their own corner), and nothing else.
TEST_F(CastRoll, EveryNameOfTheRollStandsInItsPlace) {
  const RollName roll[] = {
      {-36, 0, "DANGO"},
      {-36, 30, "HOSHI"},
      {-36, 60, "OTORI"},
      {-36, 90, "OTORI"},
      {-30, 120, "ZAKO"},
      {-54, 150, "HAYABUSA"},
      {-36, 180, "MANZI"},
      {-42, 210, "SAKANA"},
      {-36, 240, "MUSHI"},
      {-42, 270, "KURAGE"},
      {-48 - 36, 300, "ZYAMA"},
      {-48 - 72, 354, "ZYAMA SHIRO"},
      {-24 - 18, 408, "SU"},
      {-24 - 54, 462, "SHIRO SU"},
      {-56 - 24, 516 + 6, "IKA"},
      {-56 - 66, 594 + 6, "MIDORI IKA"},
      {-30, 678, "SAME"},
      {-42, 708, "SYACHI"},
      {-42, 750, "KAZIKI"},
      {-42, 792, "KUZIRA"},
      {-42, 846, "MUKADE"},
      {-30, 900, "HEBI"},
      {-60, 1002, "KURO HEBI"},
      {-168 - 42, 1104, "YAKKAI"},
      {-168 - 78, 1206, "SHIRO YAKKAI"},
      {-150, 1308, "KAME"},
      {-72, 1392, "SHIREITOU A"},
      {-60, 1422, "KOUZYOU A"},
      {-54, 1452, "KUUKOU A"},
      {-54, 1482, "MINATO A"},
      {-48, 1512, "SOUKO A"},
      {-72, 1542, "SHIREITOU B"},
      {-60, 1572, "KOUZYOU B"},
      {-54, 1602, "KUUKOU B"},
      {-54, 1632, "MINATO B"},
      {-48, 1662, "SOUKO B"},
      {-72, 1692, "SHIREITOU C"},
      {-60, 1722, "KOUZYOU C"},
      {-54, 1752, "KUUKOU C"},
      {-54, 1782, "MINATO C"},
      {-48, 1812, "SOUKO C"},
      {-60, 1842, "HONKYOCHI"},
      {-54, 1872, "GOHREATH"},
      {-48, 1902, "ISEKI A"},
      {-48, 1932, "ISEKI B"},
      {-48, 1962, "ISEKI C"},
      {-48, 1992, "ISEKI D"},
      {-48, 2022, "ISEKI E"},
      {-42, 2052, "SUZAKU"},
      {-84, 2082, "KAIZYOU KICHI"},
      {-48, 2112, "UNMO MI"},
      {-60, 2142, "UNMO KIKA"},
      {-54, 2172, "UNMO IWA"},
      {-54, 2202, "KODAIZIN"},
      {-48, 2232, "BUHIN A"},
      {-48, 2262, "BUHIN B"},
      {-42, 2292, "HAKASE"},
      {-54, 2322, "UTYUUZIN"},
      {-60, 2352, "BOTAMOCHI"},
      {-42, 2382, "HOUZYU"},
      {-66, 2412, "KOSAME"},
      {-42, 2490, "SYURIKEN"},
      {-36, 2508, "MISSILE"},
      {-13, 2526, "TAMA"},
      {-414, 2532, "LASUBOSU"},
  };
  const std::vector<RollName> seen = namesOfTheRoll(564);
  std::vector<bool> matched(seen.size(), false);
  int row = 0;
  for (const RollName& name : roll) {
    ++row;
    std::string there = "nothing";
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i].dx == name.dx && seen[i].dy == name.dy) {
        there = seen[i].text;
        matched[i] = true;
      }
    EXPECT_EQ(there, name.text) << "row " << row << " of the roll, at " << place(name);
  }
  for (size_t i = 0; i < seen.size(); ++i)
    if (!matched[i]) ADD_FAILURE() << "\"" << seen[i].text << "\" at " << place(seen[i]) << " is no name of the roll";
}

TEST_F(CastRoll, CountersStepOncePerCallAndWrapAtTheirBounds) {
  struct Case {
    int32_t* counter;
    int32_t start, after;
  };
  const Case cases[] = {
      {&castAnimFrames[0], 317, 318}, {&castAnimFrames[0], 318, 0}, {&castAnimFrames[1], 39, 40},
      {&castAnimFrames[1], 40, 0},    {&castAnimFrames[2], 21, 22}, {&castAnimFrames[2], 22, 0},
      {&castAnimFrames[2], 30, 0},    {&castAnimFrames[3], 7, 0},   {&castAnimFrames[4], 41, 0},
      {&castAnimFrames[5], 159, 160}, {&castAnimFrames[5], 160, 0}, {&unmoMi.anim, 32, 0},
      {&castAnimFrames[7], 16, 17},   {&castAnimFrames[7], 17, 0},  {&castAnimFrames[8], 10, 0},
      {&castAnimFrames[8], 9, 10},    {&castAnimFrames[9], 5, 0},   {&castAnimFrames[9], 4, 5},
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
  struct Case {
    int32_t* counter;
    int32_t last;
    float rowY;
  };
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
