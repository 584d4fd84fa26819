// The enemy sprite routines: which cell of which sheet each draws for its frame or heading,
// what they keep from their previous call, the OTORI flicker and the two-sheet kinds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enemies/enemy_images.h"
#include "harness/harness.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/stand_in_sheets.h"
#include "support/tagged_sheets.h"

namespace {

// The cell drawn at (x, y) and the tag of its sheet; -1 where nothing was drawn.
int cellAt(int x, int y, int* tag = nullptr) { return sheetCellAt(x, y, tag).column; }

struct Step {
  double input;  // a frame, or a heading in degrees
  int cell;      // the cell expected, -1 for nothing drawn
};

struct RoutineCase {
  const char* name;
  TaggedSheet sheet;
  std::function<void(double input, float x, float y)> draw;
  std::vector<Step> steps;
};

class EnemySprites : public TaggedSheetTest {};

// Each case runs its steps in order: an input outside the routine's range keeps the cell of
// the step before it.
TEST_F(EnemySprites, EachRoutineDrawsTheCellOfItsFrameOrHeading) {
  auto frames = [](void (*f)(int, float, float)) { return [f](double in, float x, float y) { f(int(in), x, y); }; };
  auto headings = [](void (*f)(float, float, float)) {
    return [f](double in, float x, float y) { f(x, y, float(in)); };
  };
  // clang-format off
  const RoutineCase cases[] = {
      {"DANGO", {&imgEnemyA0, 24, 24, 20}, frames(drawDangoSprite),
       {{0, 0}, {1, 0}, {5, 2}, {19, 9}, {20, 10}, {123, 10}, {124, 9}, {142, 0}, {143, 0}, {144, 1}, {179, 18},
        {180, 19}, {281, 19}, {282, 18}, {318, 0}, {300, 9}, {320, 9}, {-5, 0}, {319, 0}}},
      {"HOSHI", {&imgEnemyA1, 24, 24, 20}, frames(drawHoshiSprite),
       {{-1, 0}, {1, 0}, {7, 3}, {39, 19}, {10, 5}, {40, 5}}},
      {"OTORI A", {&imgEnemyA2, 24, 24, 11}, frames(drawOtoriASprite), {{0, 0}, {21, 10}, {9, 4}, {22, 4}}},
      {"OTORI B", {&imgEnemyA3, 24, 24, 11}, frames(drawOtoriBSprite), {{3, 1}, {21, 10}, {22, 10}, {-7, 0}}},
      {"ZAKO", {&imgEnemyB0, 24, 24, 16}, headings(drawZakoSprite),
       {{0, 0}, {11.25, 0}, {11.26, 1}, {90, 4}, {180, 8}, {348.75, 15}, {348.76, 0}, {270, 12}, {360, 0},
        {200, 9}, {-0.5, 9}, {360.5, 9}}},
      {"HAYABUSA", {&imgEnemyB1, 24, 24, 16}, headings(drawHayabusaSprite), {{33.75, 1}, {33.76, 2}, {400, 2}}},
      {"MUSHI", {&imgEnemyC1, 24, 24, 16}, headings(drawMushiSprite), {{112.5, 5}, {-10, 5}, {337.5, 15}}},
      {"MANZI", {&imgEnemyB2, 24, 24, 8}, frames(drawManziSprite), {{0, 0}, {7, 7}, {3, 3}, {8, 3}, {-1, 3}}},
      {"F0", {&imgEnemyF0, 48, 48, 8}, frames(drawEnemyF0Sprite),
       {{22, 0}, {23, 1}, {43, 7}, {44, 6}, {64, 0}, {50, 4}, {65, 4}, {-1, 4}}},
      {"IKA body", {&imgEnemyFa1, 36, 36, 8}, frames(drawIkaBodySprite),
       {{22, 0}, {23, 1}, {40, 6}, {41, 7}, {63, 7}, {64, 6}, {84, 0}, {30, 3}, {85, 3}}},
      {"IKA arm 1", {&imgEnemyFa2, 36, 36, 8}, frames(drawIkaArm1Sprite), {{41, 7}, {64, 6}}},
      {"IKA arm 2", {&imgEnemyFa3, 36, 36, 8}, frames(drawIkaArm2Sprite), {{63, 7}, {-2, 7}}},
      {"IKA arm 3", {&imgEnemyFa4, 24, 36, 8}, frames(drawIkaArm3Sprite), {{41, 7}, {70, 4}}},
      {"IKA arm 4", {&imgEnemyFa5, 36, 24, 8}, frames(drawIkaArm4Sprite), {{41, 7}, {26, 2}}},
      {"MIDORI IKA body", {&imgEnemyFb1, 36, 36, 8}, frames(drawMidoriIkaBodySprite), {{41, 7}, {64, 6}}},
      {"MIDORI IKA arm 1", {&imgEnemyFb2, 36, 36, 8}, frames(drawMidoriIkaArm1Sprite), {{63, 7}, {84, 0}}},
      {"MIDORI IKA arm 2", {&imgEnemyFb3, 36, 36, 8}, frames(drawMidoriIkaArm2Sprite), {{41, 7}, {100, 7}}},
      {"MIDORI IKA arm 3", {&imgEnemyFb4, 24, 36, 8}, frames(drawMidoriIkaArm3Sprite), {{64, 6}}},
      {"MIDORI IKA arm 4", {&imgEnemyFb5, 36, 24, 8}, frames(drawMidoriIkaArm4Sprite), {{41, 7}}},
      {"squid base", {&imgEnemyFa0, 48, 48, 2}, [](double, float x, float y) { drawSquidBaseSprite(x, y); },
       {{0, 0}}},
  };
  // clang-format on
  for (const RoutineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const uint8_t tag = put(c.sheet);
    for (const Step& step : c.steps) {
      fillScreen(mapRgb(0, 0, 0));
      c.draw(step.input, 100.7f, -0.9f);  // truncated toward zero: (100, 0)
      int drawnTag = 0;
      EXPECT_EQ(cellAt(100, 0, &drawnTag), step.cell) << "input " << step.input;
      EXPECT_EQ(drawnTag, tag);
      // The whole cell, and nothing beside it.
      EXPECT_EQ(cellAt(100 + c.sheet.cellWidth - 1, c.sheet.cellHeight - 1), step.cell);
      EXPECT_EQ(cellAt(100 + c.sheet.cellWidth, 0), -1);
      EXPECT_EQ(cellAt(99, 0), -1);
    }
  }
}

TEST_F(EnemySprites, OtoriDrawOnlyOnEvenFrames) {
  put({&imgEnemyA2, 24, 24, 11});
  put({&imgEnemyA3, 24, 24, 11});
  for (auto draw : {drawOtoriASprite, drawOtoriBSprite}) {
    for (int parity : {0, 1}) {
      frameParity = parity;
      fillScreen(mapRgb(0, 0, 0));
      draw(6, 50, 50);
      EXPECT_EQ(cellAt(50, 50), parity == 0 ? 3 : -1);
    }
    // A skipped call leaves the kept cell alone.
    frameParity = 0;
    draw(8, 50, 50);
    frameParity = 1;
    draw(2, 50, 50);
    frameParity = 0;
    fillScreen(mapRgb(0, 0, 0));
    draw(22, 50, 50);
    EXPECT_EQ(cellAt(50, 50), 4);
  }
}

// The SAKANA and KURAGE draw the shared under-layer first and their body over it.
TEST_F(EnemySprites, SakanaAndKurageLayTheirBodyOverTheSharedUnderLayer) {
  const uint8_t under = put({&imgEnemyCx, 24, 24, 8});
  const uint8_t sakana = put({&imgEnemyC0, 24, 24, 16});
  const uint8_t kurage = put({&imgEnemyC2, 24, 24, 8});
  struct Case {
    const char* name;
    std::function<void()> draw;
    SDL_Surface** body;
    uint8_t bodyTag;
    int underCell, bodyCell;
  } cases[] = {
      {"SAKANA frame 3", [] { drawSakanaSprite(3, 10, 10, 45); }, &imgEnemyC0, sakana, 0, 2},
      {"SAKANA frame 6", [] { drawSakanaSprite(6, 10, 10, 90); }, &imgEnemyC0, sakana, 1, 4},
      {"SAKANA frame 40", [] { drawSakanaSprite(40, 10, 10, 0); }, &imgEnemyC0, sakana, 7, 0},
      {"SAKANA frame 41", [] { drawSakanaSprite(41, 10, 10, 22.5f); }, &imgEnemyC0, sakana, 0, 1},
      {"SAKANA frame -4", [] { drawSakanaSprite(-4, 10, 10, 380); }, &imgEnemyC0, sakana, 0, 1},
      {"KURAGE frame 39", [] { drawKurageSprite(39, 10, 10); }, &imgEnemyC2, kurage, 7, 7},
      {"KURAGE frame 40", [] { drawKurageSprite(40, 10, 10); }, &imgEnemyC2, kurage, 0, 0},
      {"KURAGE frame 12", [] { drawKurageSprite(12, 10, 10); }, &imgEnemyC2, kurage, 2, 2},
      {"KURAGE frame 44", [] { drawKurageSprite(44, 10, 10); }, &imgEnemyC2, kurage, 0, 0},
      {"KURAGE frame 45", [] { drawKurageSprite(45, 10, 10); }, &imgEnemyC2, kurage, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillScreen(mapRgb(0, 0, 0));
    c.draw();
    int tag = 0;
    EXPECT_EQ(cellAt(10, 10, &tag), c.bodyCell);
    EXPECT_EQ(tag, c.bodyTag);
    // Without the body sheet the under-layer shows, with the cell of the same call.
    SDL_Surface* body = *c.body;
    *c.body = nullptr;
    fillScreen(mapRgb(0, 0, 0));
    c.draw();
    *c.body = body;
    EXPECT_EQ(cellAt(10, 10, &tag), c.underCell);
    EXPECT_EQ(tag, under);
  }
}

TEST_F(EnemySprites, AMissingSheetDrawsNothing) {
  sheets->put(&imgEnemyA0, nullptr);
  sheets->put(&imgEnemyB0, nullptr);
  fillScreen(mapRgb(0, 0, 0));
  drawDangoSprite(30, 10, 10);
  drawZakoSprite(40, 10, 90);
  for (int x = 0; x < 80; ++x) EXPECT_EQ(cellAt(x, 12), -1);
}

}  // namespace
