// The carrier sprites: the cell each part routine of both sheet families draws for its
// animation value and row, what they keep between calls, the bay flicker, the body, the two
// materialise layers, and the still figures, which draw exactly what a live carrier shows.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "bosses/yakkai_sprites.h"
#include "shell/image_bank.h"
#include "shell/text.h"
#include "support/carrier_fixture.h"
#include "support/stand_in_sheets.h"
#include "support/tagged_sheets.h"

namespace {

struct Step {
  int anim;
  uint16_t row;  // the source y passed, where the routine takes one
  SheetCell cell;
};

class CarrierSprites : public TaggedSheetTest {
 protected:
  // Runs the steps in order on one routine, each drawn alone on a black screen at (100.7, 20.9).
  void expectSteps(const TaggedSheet& sheet, const std::function<void(int, uint16_t, float, float)>& draw,
                   const std::vector<Step>& steps) {
    const uint8_t tag = put(sheet);
    for (const Step& step : steps) {
      fillScreen(mapRgb(0, 0, 0));
      draw(step.anim, step.row, 100.7f, 20.9f);
      int drawnTag = 0;
      EXPECT_EQ(sheetCellAt(100, 20, &drawnTag), step.cell) << "anim " << step.anim;
      if (step.cell == NO_CELL) continue;
      EXPECT_EQ(drawnTag, tag);
      EXPECT_EQ(sheetCellAt(100 + sheet.cellWidth - 1, 20 + sheet.cellHeight - 1), step.cell) << "anim " << step.anim;
      EXPECT_EQ(sheetCellAt(100 + sheet.cellWidth, 20), NO_CELL);
      EXPECT_EQ(sheetCellAt(99, 20), NO_CELL);
    }
  }
};

// The ping-pong of the plates, blocks, turrets and launchers: 123 shows the cell of 122 and any
// value past it keeps the last cell.
std::vector<Step> pingPong(uint16_t row, int rowIndex) {
  return {{-3, row, {0, rowIndex}},   {4, row, {0, rowIndex}},   {5, row, {1, rowIndex}},   {52, row, {10, rowIndex}},
          {54, row, {10, rowIndex}},  {55, row, {9, rowIndex}},  {57, row, {9, rowIndex}},  {99, row, {1, rowIndex}},
          {100, row, {0, rowIndex}},  {50, row, {10, rowIndex}}, {123, row, {0, rowIndex}}, {50, row, {10, rowIndex}},
          {124, row, {10, rowIndex}}, {30, row, {6, rowIndex}},  {500, row, {6, rowIndex}}};
}

// The bays: forward and back twice, three counts a cell.
std::vector<Step> bays() {
  // clang-format off
  return {{0, 0, {0, 0}},   {3, 0, {1, 0}},  {30, 0, {10, 0}}, {32, 0, {10, 0}}, {33, 0, {9, 0}},
          {60, 0, {0, 0}},  {62, 0, {0, 0}}, {63, 0, {1, 0}},  {90, 0, {10, 0}}, {92, 0, {10, 0}},
          {93, 0, {9, 0}},  {120, 0, {0, 0}}, {122, 0, {0, 0}}, {45, 0, {5, 0}},  {123, 0, {0, 0}},
          {45, 0, {5, 0}},  {200, 0, {5, 0}}, {-7, 0, {0, 0}}};
  // clang-format on
}

template <typename F>
std::function<void(int, uint16_t, float, float)> withRow(F f) {
  return [f](int anim, uint16_t row, float x, float y) { f(anim, row, x, y); };
}
template <typename F>
std::function<void(int, uint16_t, float, float)> withoutRow(F f) {
  return [f](int anim, uint16_t, float x, float y) { f(anim, x, y); };
}

TEST_F(CarrierSprites, ThePartRoutinesOfBothFamiliesFollowTheirCellTables) {
  const struct {
    const char* name;
    TaggedSheet sheet;
    std::function<void(int, uint16_t, float, float)> draw;
    std::vector<Step> steps;
    // clang-format off
  } cases[] = {
      {"BossB core", {&imgBossB_A, 48, 48, 11, 2}, withoutRow(drawBossBPartA),
       {{0, 0, {0, 0}},   {2, 0, {0, 0}},   {3, 0, {1, 0}},    {32, 0, {10, 0}}, {33, 0, {0, 1}},
        {62, 0, {9, 1}},  {63, 0, {10, 1}}, {122, 0, {10, 1}}, {40, 0, {2, 1}},  {123, 0, {10, 1}},
        {40, 0, {2, 1}},  {124, 0, {2, 1}}, {-4, 0, {0, 0}},   {7, 0, {2, 0}}}},
      {"BossB plates", {&imgBossB_B, 48, 24, 11, 4}, withRow(drawBossBPartB), pingPong(72, 3)},
      {"BossB blocks", {&imgBossB_C, 48, 24, 11, 4}, withRow(drawBossBPartC), pingPong(24, 1)},
      {"BossB bays", {&imgBossB_D, 24, 24, 11, 1}, withoutRow(drawBossBPartD), bays()},
      {"BossB turrets", {&imgBossB_E, 24, 12, 11, 4}, withRow(drawBossBPartE), pingPong(36, 3)},
      {"BossB launchers", {&imgBossB_F, 12, 24, 11, 4}, withRow(drawBossBPartF), pingPong(48, 2)},
      {"BossA plates", {&imgBossA_B, 48, 24, 11, 4}, withRow(drawBossAPartB), pingPong(48, 2)},
      {"BossA blocks", {&imgBossA_C, 48, 24, 11, 4}, withRow(drawBossAPartC), pingPong(0, 0)},
      {"BossA bays", {&imgBossA_D, 24, 24, 11, 1}, withoutRow(drawBossAPartD), bays()},
      {"BossA turrets", {&imgBossA_E, 24, 12, 11, 4}, withRow(drawBossAPartE), pingPong(12, 1)},
      {"BossA launchers", {&imgBossA_F, 12, 24, 11, 4}, withRow(drawBossAPartF), pingPong(72, 3)},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectSteps(c.sheet, c.draw, c.steps);
  }
}

// The SHIRO YAKKAI's core changes rows only where each row's run begins.
TEST_F(CarrierSprites, TheShiroYakkaisCoreKeepsTheRowItLastSet) {
  expectSteps({&imgBossA_A, 48, 48, 11, 2}, withoutRow(drawBossAPartA),
              {// first call ever at 40: the row was never set to the second
               {40, 0, {2, 0}},
               {62, 0, {9, 0}},
               {33, 0, {0, 1}},
               {36, 0, {1, 1}},
               {62, 0, {9, 1}},
               {63, 0, {10, 1}},
               {122, 0, {10, 1}},
               {20, 0, {6, 1}},
               {2, 0, {0, 0}},
               {63, 0, {10, 0}},
               {123, 0, {10, 0}},
               {32, 0, {10, 0}},
               {-1, 0, {0, 0}},
               {125, 0, {0, 0}}});
}

TEST_F(CarrierSprites, TheYakkaisBaysDrawOnlyOnEvenFrames) {
  put({&imgBossB_D, 24, 24, 11, 1});
  put({&imgBossA_D, 24, 24, 11, 1});
  frameParity = 0;
  drawBossBPartD(9, 50, 50);
  frameParity = 1;
  fillScreen(mapRgb(0, 0, 0));
  drawBossBPartD(30, 50, 50);
  EXPECT_EQ(sheetCellAt(50, 50), NO_CELL);
  // The skipped call left the kept cell alone.
  frameParity = 0;
  drawBossBPartD(500, 50, 50);
  EXPECT_EQ(sheetCellAt(50, 50), (SheetCell{3, 0}));
  // The SHIRO YAKKAI's bays do not flicker.
  frameParity = 1;
  fillScreen(mapRgb(0, 0, 0));
  drawBossAPartD(30, 50, 50);
  EXPECT_EQ(sheetCellAt(50, 50), (SheetCell{10, 0}));
}

TEST_F(CarrierSprites, TheBodyIsTheWholeImage) {
  put({&imgBossA_G, 192, 96, 1, 1});
  fillScreen(mapRgb(0, 0, 0));
  drawBossABody(10.9f, 30.2f);
  EXPECT_EQ(sheetCellAt(10, 30), (SheetCell{0, 0}));
  EXPECT_EQ(sheetCellAt(201, 125), (SheetCell{0, 0}));
  EXPECT_EQ(sheetCellAt(202, 30), NO_CELL);
  EXPECT_EQ(sheetCellAt(10, 126), NO_CELL);
  EXPECT_EQ(sheetCellAt(9, 30), NO_CELL);
}

TEST_F(CarrierSprites, TheMaterialiseLayersBlinkUpAndDownAndTheLastHoldsItsFinalStage) {
  const TaggedSheet xa = {&imgBossA_Xa, 192, 96, 6, 6};
  auto c = [](int column, int row) { return SheetCell{column, row}; };
  expectSteps(xa, withRow(drawBossALayerXa),
              {{0, 384, c(0, 4)},   {3, 384, c(0, 4)},   {4, 384, NO_CELL},   {6, 384, NO_CELL},   {7, 384, c(0, 4)},
               {9, 384, c(0, 4)},   {10, 384, NO_CELL},  {30, 0, NO_CELL},    {31, 0, c(1, 0)},    {60, 96, NO_CELL},
               {61, 96, c(2, 1)},   {91, 96, c(3, 1)},   {121, 96, c(4, 1)},  {151, 480, c(5, 5)}, {372, 480, NO_CELL},
               {373, 480, c(5, 5)}, {376, 480, c(5, 5)}, {377, 480, NO_CELL}, {380, 480, NO_CELL}, {381, 288, c(4, 3)},
               {383, 288, c(4, 3)}, {384, 288, NO_CELL}, {411, 288, c(3, 3)}, {441, 288, c(2, 3)}, {471, 288, c(1, 3)},
               {501, 192, c(0, 2)}, {525, 192, c(0, 2)}, {527, 192, c(0, 2)}, {528, 192, NO_CELL}, {2000, 192, NO_CELL},
               {-1, 192, NO_CELL}});
  // A layer started at 0 shows for 528 counts.
  int lastShown = -1;
  for (int anim = 0; anim < 700; ++anim) {
    fillScreen(mapRgb(0, 0, 0));
    drawBossALayerXa(anim, 0, 0, 0);
    if (sheetCellAt(0, 0) != NO_CELL) lastShown = anim;
  }
  EXPECT_EQ(lastShown, 527);

  expectSteps({&imgBossA_Xb, 192, 96, 10, 1}, withRow(drawBossALayerXb),
              // clang-format off
              {{0, 0, c(0, 0)},   {30, 0, c(0, 0)},  {31, 0, c(1, 0)},  {60, 0, c(1, 0)},   {61, 0, c(2, 0)},
               {241, 0, c(8, 0)}, {270, 0, c(8, 0)}, {271, 0, c(9, 0)}, {5000, 0, c(9, 0)}, {-9, 0, c(0, 0)}});
  // clang-format on
}

// Each figure draws every part on the body, whatever a live record lost, and moves on the
// borrowed clock exactly as a live carrier in view is drawn.
class CarrierFigures : public CarrierTest {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void SetUp() override {
    CarrierTest::SetUp();
    sheets.reset(new SheetSwap);
    uint8_t tag = 60;
    const TaggedSheet all[] = {
        {&imgBossA_A, 48, 48, 11, 2}, {&imgBossA_B, 48, 24, 11, 4}, {&imgBossA_C, 48, 24, 11, 4},
        {&imgBossA_D, 24, 24, 11, 1}, {&imgBossA_E, 24, 12, 11, 4}, {&imgBossA_F, 12, 24, 11, 4},
        {&imgBossA_G, 192, 96, 1, 1}, {&imgBossB_A, 48, 48, 11, 2}, {&imgBossB_B, 48, 24, 11, 4},
        {&imgBossB_C, 48, 24, 11, 4}, {&imgBossB_D, 24, 24, 11, 1}, {&imgBossB_E, 24, 12, 11, 4},
        {&imgBossB_F, 12, 24, 11, 4},
    };
    for (const TaggedSheet& s : all)
      sheets->put(s.handle, makeTaggedSheet(s.cellWidth, s.cellHeight, s.columns, s.rows, tag++));
  }
  void TearDown() override {
    sheets.reset();
    CarrierTest::TearDown();
  }
  static std::vector<uint32_t> capture(int x, int y) {
    std::vector<uint32_t> pixels;
    for (int py = y; py < y + 96; ++py)
      for (int px = x; px < x + 192; ++px) pixels.push_back(rgbAt(px, py));
    return pixels;
  }
};

TEST_F(CarrierFigures, EachFigureShowsWhatAWholeLiveCarrierShowsOnTheSameFrames) {
  for (int parity : {0, 1}) {
    SCOPED_TRACE(parity);
    // A YAKKAI in view, every part standing, at the clock value the figure borrows next.
    startCaseAfresh();
    frameParity = parity;
    YakkaiRecord& live = carrierAt(100, 100);
    for (int frame = 0; frame < 70; ++frame) {
      fillScreen(mapRgb(0, 0, 0));
      const int32_t anim = live.animCounter;
      enemyFrames(updateYakkai);
      const std::vector<uint32_t> carrier = capture(100, 100);
      ASSERT_GE(std::set<uint32_t>(carrier.begin(), carrier.end()).size(), 7u);  // the body and six part sheets
      live.partAlive[3] = 0;  // a live record's losses do not show in the figure
      yakkaiPool[0].animCounter = anim;
      fillScreen(mapRgb(0, 0, 0));
      drawYakkaiFigure(0, 100, 100);
      live.partAlive[3] = 1;
      ASSERT_EQ(capture(100, 100), carrier) << "anim " << anim;
      EXPECT_EQ(yakkaiPool[0].animCounter, anim + 1);
    }
  }
  // The SHIRO YAKKAI's figure against its fight frames.
  putBackAsAtStart(shiroYakkai);
  shiroYakkai.state = SHIRO_YAKKAI_START_UP;
  areaLetter = 'B';
  missionNumber = 8;
  enemyFrames(updateShiroYakkai);
  ASSERT_EQ(shiroYakkai.state, SHIRO_YAKKAI_FIGHTING);
  for (int frame = 0; frame < 130; frame += 1) {
    shiroYakkai.x = 100;
    shiroYakkai.y = 100;
    shiroYakkai.speed = 0;
    shiroYakkaiTurnOffset = 100000;
    fillScreen(mapRgb(0, 0, 0));
    const int32_t anim = shiroYakkai.animCounter;
    enemyFrames(updateShiroYakkai);
    const std::vector<uint32_t> boss = capture(100, 100);
    const int32_t next = shiroYakkai.animCounter;
    shiroYakkai.animCounter = anim;
    fillScreen(mapRgb(0, 0, 0));
    drawShiroYakkaiFigure(0, 100, 100);
    ASSERT_EQ(capture(100, 100), boss) << "anim " << anim;
    EXPECT_EQ(shiroYakkai.animCounter, next);
  }
}

TEST_F(CarrierFigures, TheFiguresNameStandsLeftOfThemAndTheirClocksWrapAfter123) {
  SDL_Surface* font = fontB6;
  fontB6 = makeCodedSheet(FONT_CELL_SMALL);
  const struct {
    const char* name;
    std::function<void(int)> draw;
    int32_t* clock;
    int nameX;
    const char* text;
  } figures[] = {
      {"YAKKAI", [](int show) { drawYakkaiFigure(show, 200, 100); }, &yakkaiPool[0].animCounter, 158, "YAKKAI"},
      {"SHIRO YAKKAI", [](int show) { drawShiroYakkaiFigure(show, 200, 100); }, &shiroYakkai.animCounter, 122,
       "SHIRO YAKKAI"},
  };
  for (const auto& f : figures) {
    SCOPED_TRACE(f.name);
    for (int show : {0, 1}) {
      startCaseAfresh();
      fillScreen(mapRgb(0, 0, 0));
      *f.clock = 123;
      f.draw(show);
      EXPECT_EQ(*f.clock, 0);
      // The name's first letter at its cell, the last ending 6 pixels left of the figure.
      const int last = int(strlen(f.text)) - 1;
      EXPECT_EQ(rgbAt(f.nameX, 100) == glyphMark(fontB6, FONT_CELL_SMALL, f.text[0]), show == 1);
      EXPECT_EQ(f.nameX + 6 * last, 200 - 12);
      EXPECT_EQ(rgbAt(f.nameX + 6 * last, 100) == glyphMark(fontB6, FONT_CELL_SMALL, f.text[last]), show == 1);
    }
  }
  SDL_FreeSurface(fontB6);
  fontB6 = font;
}

}  // namespace
