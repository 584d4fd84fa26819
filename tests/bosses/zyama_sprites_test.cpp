// A ZYAMA carrier drawn from the game's own sheets, compared with its picture.
#include <gtest/gtest.h>

#include "bosses/zyama.h"
#include "harness/harness.h"
#include "shell/main_loop.h"
#include "support/boss_pictures.h"
#include "support/screen_pictures.h"

namespace {

TEST_F(BossPictures, AZyamaCarrierWithItsFourBaysAndItsCore) {
  const uint32_t sky = mapRgb(90, 130, 190);
  fillScreen(sky);
  frameParity = 0;  // the bays' frame
  zyamaPool[0].animCounter = 30;
  drawZyamaFigure(1, 264, 163);
  expectScreenMatchesPicture("zyama");
  EXPECT_EQ(zyamaPool[0].animCounter, 31);
}

}  // namespace
