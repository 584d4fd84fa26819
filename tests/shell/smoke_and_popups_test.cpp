/*
 * Drives the energy signs and the smoke puffs through one entry point each, where mode 0 claims a
 * slot in a fixed pool and mode 1 moves and draws the active ones. The fixture swaps in sheets
 * whose colours tell which cell was drawn, so tests can read glyphs and smoke frames back from the
 * screen. Pool slots are also read directly for position, age and the active flag. Frame parity,
 * the random seed and the scroll delta are shared globals, set before the mode 1 call they affect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"
#include "support/drawn_texts.h"

namespace {

const uint32_t background = 0x00123456;

class SmokeAndPopups : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    playerEnergy = 500;
    // The amount's face marks each cell's corner with its code; the word's face is plain green.
    replaceSheet(fontA6, makeCodedSheet(FONT_CELL_SMALL));
    replaceSheet(fontB6, makeSolidSheet(16 * FONT_CELL_SMALL, 8 * FONT_CELL_SMALL, 0, 200, 0));
    replaceSheet(imgHitK, makeSolidSheet(24 * 9, 24, 0, 0, 0));
    // Red encodes the cell number: cell 3 gets 10 + 8 * 3 = 34, which smokeCellAt turns back into
    // (34 - 10) / 8 = 3.
    for (int cell = 0; cell < 9; ++cell) {
      SDL_Rect r = {Sint16(24 * cell), 0, 24, 24};
      SDL_FillRect(imgHitK, &r, SDL_MapRGBA(imgHitK->format, uint8_t(10 + 8 * cell), 60, 70, 255));
    }
    fillScreen(background);
  }
  void TearDown() override {
    replaceSheet(imgHitK, nullptr);
    harnessStop();
  }
  // The sheet holds 16 glyphs a row, 6 pixels apart: '+' is 43, so column 11, row 2, pixel (66,
  // 12).
  static uint32_t codeColour(char code) { return pixelAt(code % 16 * 6, code / 16 * 6, fontA6); }
  static bool greenAt(int x, int y) {
    uint8_t r, g, b;
    SDL_GetRGB(pixelAt(x, y), screenSurface->format, &r, &g, &b);
    return r == 0 && g == 200 && b == 0;
  }
  // Gives -1 where no smoke shows; the background's green 52 and blue 86 cannot pass for the
  // sheet's 60 and 70.
  static int smokeCellAt(int x, int y) {
    uint8_t r, g, b;
    SDL_GetRGB(pixelAt(x, y), screenSurface->format, &r, &g, &b);
    return g == 60 && b == 70 ? (r - 10) / 8 : -1;
  }
};

TEST_F(SmokeAndPopups, RewardAddsEnergyAndFloatsItsSign) {
  rewardEnergy(0, 2.41f, 100, 200);
  EXPECT_EQ(playerEnergy, 500.0f + 2.41f);
  startTextLog();
  rewardEnergy(1, 0, 0, 0);
  // The sign rises before it is drawn, so 200 becomes 199, with the amount 6 pixels below.
  expectTextsDrawn({{FACE_B6, 100, 199, "ENERGY"}, {FACE_A6, 100, 205, "+ 2.41"}}, "an energy sign on an even frame");
  EXPECT_TRUE(greenAt(100, 199));
  EXPECT_TRUE(greenAt(100 + 5 * 6 + 5, 204));  // six letters
  // "+ 2.41": a plus sign, then the amount right-aligned in five.
  const char expected[] = "+ 2.41";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pixelAt(100 + 6 * i, 205), codeColour(expected[i])) << i;
  // The amount blinks: not drawn on frames of parity 1.
  fillScreen(background);
  frameParity = 1;
  startTextLog();
  rewardEnergy(1, 0, 0, 0);
  expectTextsDrawn({{FACE_B6, 100, 198, "ENERGY"}}, "an energy sign on an odd frame");
  EXPECT_TRUE(greenAt(100, 198));
  EXPECT_EQ(pixelAt(100, 204), background);
}

TEST_F(SmokeAndPopups, APopupIsDrawnNinetyOneTimesRisingAPixelEach) {
  rewardEnergy(0, 1, 50, 300);
  // The 91st draw clears the flag, having brought y from 300 down to 209.
  for (int i = 0; i < 91; ++i) {
    EXPECT_EQ(energyPopupPool[0].active, 1u);
    rewardEnergy(1, 0, 0, 0);
  }
  EXPECT_EQ(energyPopupPool[0].active, 0u);
  EXPECT_EQ(energyPopupPool[0].y, 209.0f);
  fillScreen(background);
  rewardEnergy(1, 0, 0, 0);
  EXPECT_EQ(pixelAt(50, 209), background);
}

TEST_F(SmokeAndPopups, NegativeAmountLowersEnergyAndShowsBothSigns) {
  rewardEnergy(0, -1, 100, 100);
  EXPECT_EQ(playerEnergy, 499.0f);
  rewardEnergy(1, 0, 0, 0);
  // The plus is a fixed prefix; "-1.00" already fills the five places, so no padding appears.
  const char expected[] = "+-1.00";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pixelAt(100 + 6 * i, 105), codeColour(expected[i])) << i;
}

TEST_F(SmokeAndPopups, AFullPopupPoolStillGrantsTheEnergy) {
  // The x values count up from 0, so 999 marks the one sign that must find no slot.
  for (int i = 0; i < ENERGY_POPUP_POOL_SIZE; ++i) rewardEnergy(0, 1, float(i), 100);
  rewardEnergy(0, 10, 999, 999);
  EXPECT_EQ(playerEnergy, 500.0f + ENERGY_POPUP_POOL_SIZE + 10);
  for (const EnergyPopup& popup : energyPopupPool) EXPECT_NE(popup.x, 999.0f);
  rewardEnergy(2, 50, 0, 0);  // an unknown mode does nothing
  EXPECT_EQ(playerEnergy, 500.0f + ENERGY_POPUP_POOL_SIZE + 10);
}

// The shared generator's next draw from a seed, as platform.h gives it.
int nextDraw(uint32_t& seed) {
  seed = seed * 22695477u + 1u;
  return int((seed >> 16) & 0x7fff);
}

TEST_F(SmokeAndPopups, PuffWandersDiagonallyAndFlickers) {
  gameSrand(77);
  runSmokePuffs(0, 100, 100);
  for (int frame = 0; frame <= 120; ++frame) {
    SCOPED_TRACE(frame);
    frameParity = frame % 2;
    // Replays the coming step's four draws on a copy of the seed, leaving the generator itself
    // untouched. The draws must stay in this order, and only one puff may be active, or the
    // prediction slips.
    uint32_t seed = gameRandSeed();
    int r1 = nextDraw(seed) % 2, r2 = nextDraw(seed) % 2, a = nextDraw(seed) % 4, b = nextDraw(seed) % 4;
    // r1 0 / r2 1: (+a, +b); 0 / 0: (+a, -b); 1 / 0: (-a, -b); 1 / 1: (-a, +b).
    float dx = r1 == 0 ? float(a) : -float(a);
    float dy = r2 == 1 ? float(b) : -float(b);
    float x = smokePuffPool[0].x, y = smokePuffPool[0].y;
    ASSERT_EQ(smokePuffPool[0].active, 1u);
    fillScreen(background);
    runSmokePuffs(1, 0, 0);
    EXPECT_EQ(smokePuffPool[0].x, x + dx);
    EXPECT_EQ(smokePuffPool[0].y, y + dy);
    EXPECT_LE(std::fabs(smokePuffPool[0].x - 100), 3.0f * 121);
    EXPECT_LE(std::fabs(smokePuffPool[0].y - 100), 3.0f * 121);
    int px = int(smokePuffPool[0].x), py = int(smokePuffPool[0].y);
    bool onScreen = px >= 0 && py >= 0 && px < SCREEN_WIDTH && py < SCREEN_HEIGHT;
    // The wander may leave the screen, where there is no pixel to read; the movement has been
    // checked by then.
    if (!onScreen) continue;
    // The cell changes after 15 steps: frame 45 shows cell 3, frame 119 cell 7. On even frames the
    // puff moves but is not drawn.
    if (frameParity == 1) EXPECT_EQ(smokeCellAt(px, py), frame < 120 ? frame / 15 : 8);
    else EXPECT_EQ(smokeCellAt(px, py), -1);
  }
  EXPECT_EQ(smokePuffPool[0].active, 0u);
}

TEST_F(SmokeAndPopups, PuffsDriftWithTheFlyingLayerAndAFullPoolDrops) {
  // One step adds this delta to a wander of at most 3 each way: x ends within 300 + 10 ± 3, y
  // within 200 - 20 ± 3.
  scrollDeltaDiv15 = {10, -20};
  for (int i = 0; i < SMOKE_PUFF_POOL_SIZE; ++i) runSmokePuffs(0, 300, 200);
  runSmokePuffs(0, -5000, -5000);
  for (const SmokePuff& puff : smokePuffPool) EXPECT_EQ(puff.x, 300.0f);
  runSmokePuffs(1, 0, 0);
  for (const SmokePuff& puff : smokePuffPool) {
    EXPECT_GE(puff.x, 307.0f);
    EXPECT_LE(puff.x, 313.0f);
    EXPECT_GE(puff.y, 177.0f);
    EXPECT_LE(puff.y, 183.0f);
    EXPECT_EQ(puff.frame, 1u);
  }
  runSmokePuffs(3, 0, 0);  // an unknown mode does nothing
  EXPECT_EQ(smokePuffPool[0].frame, 1u);
}

}  // namespace
