// The assembled KAME drawn from the game's own sheets, compared with its picture, and the cells
// its plates take from their sheets.
#include <gtest/gtest.h>

#include "bosses/kame.h"
#include "bosses/kame_sprites.h"
#include "harness/harness.h"
#include "shell/main_loop.h"
#include "support/boss_pictures.h"
#include "support/screen_pictures.h"

namespace {

TEST_F(BossPictures, TheAssembledKameWithItsPlatesOpenAndItsGlowsLit) {
  const uint32_t sea = mapRgb(16, 40, 72);
  fillScreen(sea);
  framePhase4 = 2;          // the glows' frame
  kame.animCounterA = 200;  // plates fully open
  kame.animCounterB = 60;
  drawKame(1, 228, 150);
  expectScreenMatchesPicture("kame_assembled");
  // The burnt-out wreck shows only its hull.
  fillScreen(sea);
  drawKame(0, 228, 150);
  EXPECT_GT(drawnIn(228, 150, 144, 72, sea), 0);
  EXPECT_EQ(drawnIn(228, 126, 144, 12, sea), 0);  // where only the glows reach
}

// A stand-in sheet whose every pixel tells the coordinate it lies at along one axis (five bits in
// red, six in green, which a 16-bit screen keeps exactly).
SDL_Surface* alongCodedSheet(bool down) {
  SDL_Surface* sheet = makeSolidSheet(512, 512, 0, 0, 0);
  for (int along = 0; along < 512; ++along) {
    SDL_Rect band = down ? SDL_Rect{0, Sint16(along), 512, 1} : SDL_Rect{Sint16(along), 0, 1, 512};
    SDL_FillRect(sheet, &band,
                 SDL_MapRGBA(sheet->format, uint8_t((along & 31) << 3), uint8_t((along >> 5) << 2), 99, 255));
  }
  return sheet;
}
int alongAt(int x, int y) {
  const uint32_t rgb = rgbAt(x, y);
  return int((rgb >> 16 & 0xff) >> 3) | int((rgb >> 8 & 0xff) >> 2) << 5;
}

// Each plate's cells run along its sheet: eight opening ones, then the destroyed plate's, then
// the burnt-out wreck's.
TEST(KamePlates, ADestroyedPlateDrawsTheCellAfterItsOpeningOnesAndAWreckTheNext) {
  harnessStart();
  const struct {
    const char* name;
    SDL_Surface** sheet;
    void (*draw)(int mode, int anim, float x, float y);
    bool down;
    int first, step;
  } plates[] = {
      {"A", &imgBossC_A, drawBossCPartA, true, 0, 24},    {"B", &imgBossC_B, drawBossCPartB, false, 0, 36},
      {"C", &imgBossC_C, drawBossCPartC, true, 0, 32},    {"D", &imgBossC_D, drawBossCPartD, true, 0, 12},
      {"E1", &imgBossC_E, drawBossCPartE1, true, 0, 48},  {"E2", &imgBossC_E, drawBossCPartE2, true, 24, 48},
      {"F1", &imgBossC_F, drawBossCPartF1, false, 0, 24}, {"F2", &imgBossC_F, drawBossCPartF2, false, 0, 24},
  };
  for (const auto& p : plates) {
    SCOPED_TRACE(p.name);
    replaceSheet(*p.sheet, alongCodedSheet(p.down));
    const struct {
      int mode, anim, cell;
    } cases[] = {{1, 0, 0}, {1, 200, 7}, {2, 0, 8}, {2, 200, 8}, {0, 200, 9}};
    for (const auto& c : cases) {
      fillScreen(0);
      p.draw(c.mode, c.anim, 100, 100);
      EXPECT_EQ(alongAt(100, 100), p.first + c.cell * p.step) << "mode " << c.mode << " anim " << c.anim;
    }
    replaceSheet(*p.sheet, nullptr);
  }
  harnessStop();
}

}  // namespace
