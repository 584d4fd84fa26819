/*
 * Draws the player's craft and the effects around it with cell blits and small raw fills. The
 * exhaust puffs and the boost streaks live in fixed slots in globals: a free slot is filled in one
 * call and first drawn in a later one, then drifts with the scroll delta until it leaves its box
 * or, for a puff, grows too old. Each call both draws and advances, so it counts as one frame.
 */
#include "player/craft_sprites.h"

#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/raw_fill.h"
#include "shell/screen_boxes.h"

ExhaustPuff exhaustPuffs = {};
uint32_t lastExhaustTime = 0;

// Columns are count, size in pixels and raw pixel value. The counts 4 and 11 are repeated as loop
// bounds in drawBoostStreaks, so the two places have to change together.
BoostStreakGroup boostStreakGroups[BOOST_STREAK_GROUP_COUNT] = {
    {4, 2, 0xff0077ffu, {}},  {4, 2, 0xff00bb00u, {}},  {4, 2, 0xff00ffffu, {}},
    {11, 1, 0xff00ffffu, {}}, {11, 1, 0xff00ff00u, {}}, {11, 1, 0xffffffffu, {}},
};

static bool boostHeld() { return joystickInput.button2 == 1 || keyboardInput.button2 == 1; }

void drawSuzakuSprite(int column) {
  // The afterburner cell goes down first so that the craft is drawn over it.
  if (framePhase3 == 0 && boostHeld()) blitCell(imgMeB, column, 0, 24, 24, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
  blitCell(imgMeA, column, 0, 24, 24, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
}

void drawSutekiShieldSprite(int column) {
  if (frameParity == 0) blitCell(imgFeild, column, 0, 24, 24, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
}

void drawSuzakuIcon(float x, float y) { blitCell(imgMeA, 0, 0, 24, 24, x, y); }

void drawExhaustPuffSprite(int column, int age, float x, float y) {
  if (framePhase3 != 0) return;
  // Seven frames share a row: age 20 gives row 48 and age 41 gives 120. Ages outside 0 to 41 use
  // row 144.
  int row = age >= 0 && age <= 41 ? 24 * (age / 7) : 144;
  blitCell(imgKemu, column, row, 24, 24, x, y);
}

void updateExhaustTrail(int column) {
  for (int i = 0; i < EXHAUST_PUFF_COUNT; ++i) {
    if (exhaustPuffs.active[i] == 0) {
      if (nowMs - lastExhaustTime >= 33 && boostHeld()) {
        exhaustPuffs.active[i] = 1;
        exhaustPuffs.x[i] = SUZAKU_SPRITE_X;
        exhaustPuffs.y[i] = SUZAKU_SPRITE_Y;
        exhaustPuffs.age[i] = 0;
        exhaustPuffs.column[i] = column;
        // Stamping the time here makes the 33 ms test fail for the remaining free slots, so one
        // pass adds at most one puff.
        lastExhaustTime = nowMs;
      }
      continue;
    }
    float x = exhaustPuffs.x[i];
    float y = exhaustPuffs.y[i];
    if (!insideSmallBox(x, y)) {
      exhaustPuffs.active[i] = 0;
      continue;
    }
    exhaustPuffs.x[i] = x + scrollDeltaDiv15.x;
    exhaustPuffs.y[i] = y + scrollDeltaDiv15.y;
    // A puff that has reached age 43 is released here but still drawn one last time below.
    if (exhaustPuffs.age[i] > 42) exhaustPuffs.active[i] = 0;
    else exhaustPuffs.age[i] += 1;
    drawExhaustPuffSprite(exhaustPuffs.column[i], exhaustPuffs.age[i], exhaustPuffs.x[i], exhaustPuffs.y[i]);
  }
}

static PointF streakDelta(int group) {
  // Groups 0 and 3 share a delta, as do 1 and 4, and 2 and 5, so both square sizes appear at three
  // speeds.
  switch (group % 3) {
    case 0: return scrollDeltaDiv15;
    case 1: return scrollDeltaDiv12;
    default: return {scrollDeltaDiv12.x * 1.25f, scrollDeltaDiv12.y * 1.25f};
  }
}

static void stepStreak(int group, int index) {
  BoostStreakGroup& g = boostStreakGroups[group];
  BoostStreak& s = g.squares[index];
  if (s.active == 0) {
    int16_t x = int16_t(gameRand() % 600);
    int16_t y = int16_t(gameRand() % 375);
    s.rect = {x, y, g.size, g.size};
    s.active = 1;
    return;
  }
  // The fill clips the rectangle it is given; the square keeps its own.
  SDL_Rect fill = s.rect;
  if (screenSurface != nullptr) fillRawRect(screenSurface, &fill, g.pixel);
  PointF delta = streakDelta(group);
  s.rect.x = toCoordinate16(float(s.rect.x) + delta.x);
  s.rect.y = toCoordinate16(float(s.rect.y) + delta.y);
  if (!insideScreen(s.rect.x, s.rect.y)) s.active = 0;
}

void drawBoostStreaks() {
  for (int i = 0; i < 4; ++i)
    for (int g = 0; g < 3; ++g) stepStreak(g, i);
  for (int i = 0; i < 11; ++i)
    for (int g = 3; g < 6; ++g) stepStreak(g, i);
}
