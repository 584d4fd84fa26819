/*
 * Checks what is drawn around the craft: exhaust puffs, boost streaks, and the craft itself over a
 * real map. The first two cases set the scroll steps and the pools by hand and call one drawing
 * function at a time, so that each position can be worked out; the last flies whole frames and
 * saves a picture. All share the global sheets imgMeA, imgMeB and imgKemu, which must be freed and
 * cleared between cases.
 */
#include "support/player_flight.h"

#include "field/field_background.h"
#include "field/map_drawing.h"
#include "field/terrain_map.h"
#include "screens/campaign_state.h"
#include "shell/platform/platform.h"

#include <cmath>

namespace {

class CraftSprites : public PlayerFlight {
 protected:
  // The pointers are cleared in any case, but the surfaces are freed only when this case made or
  // loaded them. It runs before the base class takes down the rest.
  void TearDown() override {
    for (SDL_Surface** sheet : {&imgMeA, &imgMeB, &imgKemu}) {
      if (*sheet != nullptr && owned) platformFreeSurface(*sheet);  // as the game frees: the registry forgets it too
      *sheet = nullptr;
    }
    PlayerFlight::TearDown();
  }

  // The generated sheets when the build has them, else drawn stand-ins: an arrow per heading.
  void loadCraftSheets() {
    // What the image bank loaded of them is freed first: a sheet is never loaded over itself.
    for (SDL_Surface** sheet : {&imgMeA, &imgMeB, &imgKemu}) {
      if (*sheet != nullptr) platformFreeSurface(*sheet);
      *sheet = nullptr;
    }
    loadSheet(&imgMeA, "ImgMeA");
    loadSheet(&imgMeB, "ImgMeB");
    loadSheet(&imgKemu, "ImgKemu");
    owned = true;
    if (imgMeA == nullptr) imgMeA = arrowSheet(230, 60, 40, 230, 220, 200);
    if (imgMeB == nullptr) imgMeB = arrowSheet(255, 170, 30, 255, 240, 120, 3);
    if (imgKemu == nullptr) {
      imgKemu = makeSolidSheet(576, 168, 0, 0, 0);
      SDL_SetColorKey(imgKemu, SDL_SRCCOLORKEY, SDL_MapRGB(imgKemu->format, 0, 0, 0));
      // Seven rows of 24 cells: the puffs shrink from 16 to 4 pixels and darken from 200 to 80.
      // The darkest grey stays clear of black, which is the transparent colour.
      for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 24; ++column) {
          int r = 8 - row;
          Uint8 grey = Uint8(200 - row * 20);
          SDL_Rect puff = {Sint16(column * 24 + 12 - r), Sint16(row * 24 + 12 - r), Uint16(2 * r), Uint16(2 * r)};
          SDL_FillRect(imgKemu, &puff, SDL_MapRGB(imgKemu->format, grey, grey, grey));
        }
    }
  }

  // One 24 x 24 cell for each 15 degrees, turning from up toward the left: column 6 is 90 degrees
  // and points left. The arrow narrows from 6 pixels either side at the tail (t = -10) to none at
  // the nose (t = 10). `back` shifts it tailward by 4 pixels each.
  static SDL_Surface* arrowSheet(Uint8 r, Uint8 g, Uint8 b, Uint8 r2, Uint8 g2, Uint8 b2, int back = 0) {
    SDL_Surface* sheet = makeSolidSheet(576, 24, 0, 0, 0);
    SDL_SetColorKey(sheet, SDL_SRCCOLORKEY, SDL_MapRGB(sheet->format, 0, 0, 0));
    for (int column = 0; column < 24; ++column) {
      double heading = column * 15 * 3.14159265 / 180;
      double fx = -std::sin(heading), fy = -std::cos(heading);  // nose direction on screen
      for (int t = -10; t <= 10; ++t)
        for (int w = -6; w <= 6; ++w) {
          if (std::abs(w) > (10 - t) * 6 / 20) continue;
          double along = t - back * 4;
          int x = int(12 + fx * along - fy * w), y = int(12 + fy * along + fx * w);
          // Pixels outside the cell are dropped; otherwise they would land in the neighbouring
          // heading's cell.
          if (x < 0 || x > 23 || y < 0 || y > 23) continue;
          SDL_Rect p = {Sint16(column * 24 + x), Sint16(y), 1, 1};
          bool edge = std::abs(w) == (10 - t) * 6 / 20;
          SDL_FillRect(sheet, &p, edge ? SDL_MapRGB(sheet->format, r2, g2, b2) : SDL_MapRGB(sheet->format, r, g, b));
        }
    }
    return sheet;
  }

  // True once the three sheets belong to the case; a case that makes a sheet itself must set it,
  // or TearDown only forgets the pointer.
  bool owned = false;
};

TEST_F(CraftSprites, ExhaustPuffsDriftAndAgeAndShowOnEveryThirdFrame) {
  imgKemu = makeSolidSheet(576, 168, 200, 200, 200);
  owned = true;
  keyboardInput.button2 = 1;
  // Puts the last puff exactly 33 ms back, so the first call bears one and the second, at the same
  // time, bears none.
  lastExhaustTime = nowMs - 33;
  scrollDeltaDiv15 = {3, 0};
  updateExhaustTrail(48);
  EXPECT_EQ(exhaustPuffs.active[0], 1);
  EXPECT_EQ(exhaustPuffs.column[0], 48);
  EXPECT_EQ(exhaustPuffs.active[1], 0);  // one per 33 ms
  framePhase3 = 1;
  fillScreen(0);
  updateExhaustTrail(48);
  // 288 plus one step of 3: the puff does not yet move in the call that bears it.
  EXPECT_FLOAT_EQ(exhaustPuffs.x[0], 291);
  EXPECT_EQ(exhaustPuffs.age[0], 1);
  EXPECT_EQ(pixelAt(300, 180), 0u);
  framePhase3 = 0;
  updateExhaustTrail(48);
  EXPECT_NE(pixelAt(300, 180), 0u);
  exhaustPuffs.age[0] = 43;  // past 42: ends, drawn one last time
  updateExhaustTrail(48);
  EXPECT_EQ(exhaustPuffs.active[0], 0);
  exhaustPuffs.active[0] = 1;
  exhaustPuffs.x[0] = 624;  // out of view: freed, not moved
  updateExhaustTrail(48);
  EXPECT_EQ(exhaustPuffs.active[0], 0);
  EXPECT_EQ(exhaustPuffs.x[0], 624.0f);
}

TEST_F(CraftSprites, BoostStreaksAreBornAtRandomThenStreamAgainstTheFlight) {
  putBackAsAtStart(boostStreakGroups);
  scrollDeltaDiv15 = {0.5f, 0.5f};  // below a pixel: the truncation keeps the square still
  scrollDeltaDiv12 = {-30, 0};
  drawBoostStreaks();
  BoostStreak& still = boostStreakGroups[0].squares[0];
  // The groups move at different rates: this one takes 1.25 times scrollDeltaDiv12, 37.5 pixels
  // for -30, while group 0 stays still on scrollDeltaDiv15.
  BoostStreak& fast = boostStreakGroups[2].squares[0];
  EXPECT_EQ(still.active, 1);
  EXPECT_EQ(still.rect.w, 2);
  EXPECT_EQ(boostStreakGroups[5].squares[10].rect.w, 1);
  SDL_Rect before = still.rect;
  fast.rect.x = 100;
  drawBoostStreaks();
  EXPECT_EQ(still.rect.x, before.x);
  EXPECT_EQ(still.rect.y, before.y);
  EXPECT_EQ(fast.rect.x, 62);  // 100 - 37.5, truncated toward zero
  // 37 - 37.5 is -0.5, which truncates to 0 and not to -1.
  fast.rect.x = 37;
  drawBoostStreaks();
  EXPECT_EQ(fast.rect.x, 0);
  EXPECT_EQ(fast.active, 0);  // x = 0 is outside: reborn next call
}

TEST_F(CraftSprites, CraftFlyingOverTheStartMapWithExhaustAndBoostStreaks) {
  harnessLoadImages();
  loadCraftSheets();
  areaLetter = 'A';
  missionNumber = FIRST_MISSION_NUMBER;
  loadMapFile();
  keyboardInput.button2 = 1;
  playerHeading = 30;
  uint32_t underCraft = 0;
  // Flies at least 45 frames, then on until framePhase3 is 0, since puffs are drawn only on that
  // phase and the saved picture should show them.
  for (int frame = 0; frame < 45 || framePhase3 != 0; ++frame) {
    drawFieldBackground();
    scrollAndDrawMap();
    // Read after the map and before the craft is drawn, so the later comparison shows the craft
    // and not a scrolled map.
    underCraft = pixelAt(300, 187);
    stepFrameCounters();
    nowMs += 16;
    boostSuzaku();
    moveSuzaku();
  }
  EXPECT_GT(playerSpeed, 60.0f);
  EXPECT_NE(pixelAt(300, 187), underCraft);  // the craft at the centre, over the map
  int puffs = 0;
  for (int i = 0; i < EXHAUST_PUFF_COUNT; ++i) puffs += exhaustPuffs.active[i];
  // 45 frames of 16 ms are 720 ms, room for about twenty puffs 33 ms apart, so 10 leaves a margin.
  EXPECT_GE(puffs, 10);
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("craft_boosting_over_start_map.png")));
}

}  // namespace
