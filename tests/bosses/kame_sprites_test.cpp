// A picture of the assembled KAME drawn from the game's own sheets, kept as a build artefact.
#include <gtest/gtest.h>

#include "bosses/kame.h"
#include "harness/harness.h"
#include "shell/main_loop.h"
#include "support/boss_pictures.h"

namespace {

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

}  // namespace
