// Pictures of the assembled KAME and of a ZYAMA carrier drawn from the game's own sheets, kept
// as build artefacts.
#include <gtest/gtest.h>

#include <string>

#include "bosses/kame.h"
#include "bosses/zyama.h"
#include "harness/harness.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"

namespace {

class BossPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
  }
  void TearDown() override { harnessStop(); }
  // Pixels of the box that differ from the backdrop.
  static int drawnIn(int x, int y, int w, int h, uint32_t backdrop) {
    int n = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) n += pixelAt(px, py) != backdrop;
    return n;
  }
};

TEST_F(BossPictures, TheAssembledKameWithItsPlatesOpenAndItsGlowsLit) {
  const uint32_t sea = mapRgb(16, 40, 72);
  fillScreen(sea);
  framePhase4 = 2;  // the glows' frame
  kame.animCounterA = 200;  // plates fully open
  kame.animCounterB = 60;
  drawKame(1, 228, 150);
  EXPECT_GT(drawnIn(228, 150, 144, 72, sea), 144 * 72 / 3);
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("kame_assembled.png")));
  // The burnt-out wreck shows only its hull.
  fillScreen(sea);
  drawKame(0, 228, 150);
  EXPECT_GT(drawnIn(228, 150, 144, 72, sea), 0);
  EXPECT_EQ(drawnIn(228, 126, 144, 12, sea), 0);  // where only the glows reach
}

TEST_F(BossPictures, AZyamaCarrierWithItsFourBaysAndItsCore) {
  const uint32_t sky = mapRgb(90, 130, 190);
  fillScreen(sky);
  frameParity = 0;  // the bays' frame
  zyamaPool[0].animCounter = 30;
  drawZyamaFigure(1, 264, 163);
  EXPECT_GT(drawnIn(264, 163, 72, 48, sky), 72 * 48 / 3);
  EXPECT_EQ(zyamaPool[0].animCounter, 31);
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("zyama.png")));
}

}  // namespace
