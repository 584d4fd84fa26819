// A picture of a ZYAMA carrier drawn from the game's own sheets, kept as a build artefact.
#include <gtest/gtest.h>

#include "bosses/zyama.h"
#include "harness/harness.h"
#include "shell/main_loop.h"
#include "support/boss_pictures.h"

namespace {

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
