/*
 * Runs two pools of rain ripples and draws random streaks. updateRainRipples steps the pools in
 * turn; stepRipple starts a free ripple, or scrolls and draws a live one until its frames run out.
 * Each pool's slots share one start stamp, which spaces out their starts.
 */
#include "field/rain.h"

#include <SDL.h>

#include "player/player_state.h"
#include "shell/coordinates.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/raw_fill.h"
#include "shell/sheet_blit.h"

RainRipple rainRipplesA[RAIN_RIPPLE_POOL_SIZE];
RainRipple rainRipplesB[RAIN_RIPPLE_POOL_SIZE];
uint32_t lastRippleStartMsA;
uint32_t lastRippleStartMsB;

namespace {

enum { RIPPLE_CELL = 190, RIPPLE_LAST_CELL = 4, STREAK_HEIGHT = 72 };
const uint32_t streakPixel = 0xff0011ffu;  // raw, in the screen's own format

SDL_Rect rainASource, rainADestination, rainBSource, rainBDestination;

// Two frames per cell; the eleventh frame holds the last cell.
void drawRippleCell(SDL_Surface* sheet, SDL_Rect& source, SDL_Rect& destination, int32_t frame, float x, float y) {
  if (frame < 0 || frame > RAIN_RIPPLE_LAST_FRAME || sheet == nullptr || screenSurface == nullptr) return;
  // Frames 0 to 9 give cells 0 to 4; frame 10 would give 5 and is held at 4.
  int cell = frame / 2 > RIPPLE_LAST_CELL ? RIPPLE_LAST_CELL : frame / 2;
  source.x = Sint16(cell * RIPPLE_CELL);
  source.y = 0;
  source.w = RIPPLE_CELL;
  source.h = RIPPLE_CELL;
  destination.x = toCoordinate16(x);
  destination.y = toCoordinate16(y);
  destination.w = 0;
  destination.h = 0;
  blitSheet(sheet, &source, screenSurface, &destination);
}

void stepRipple(RainRipple& ripple, uint32_t& lastStartMs, void (*draw)(int32_t, float, float)) {
  if (ripple.state == 0) {
    // The stamp is set at once, so a pool starts at most one ripple per 300 ms.
    if (uint32_t(nowMs - lastStartMs) > RAIN_RIPPLE_GAP_MS) {
      // 95 is half a cell, so the ripple's centre falls within the 600 by 375 area.
      ripple.x = gameRand() % 600 - 95;
      ripple.y = gameRand() % 375 - 95;
      ripple.frame = 0;
      ripple.state = 1;
      lastStartMs = nowMs;
    }
  } else if (ripple.frame <= RAIN_RIPPLE_LAST_FRAME) {
    // The fraction is dropped at each step: from 10, a delta of 0.5 stays at 10 but -0.5 gives 9.
    ripple.y = int32_t(float(ripple.y) + scrollDeltaDiv30.y);
    ripple.x = int32_t(float(ripple.x) + scrollDeltaDiv30.x);
    draw(ripple.frame, float(ripple.x), float(ripple.y));
    ripple.frame += 1;
  } else {
    // Frame 11 draws nothing and frees the slot; a new start waits for a later step.
    ripple.state = 0;
  }
}

}  // namespace

void drawRainA(int32_t frame, float x, float y) {
  drawRippleCell(imgRainA, rainASource, rainADestination, frame, x, y);
}
void drawRainB(int32_t frame, float x, float y) {
  drawRippleCell(imgRainB, rainBSource, rainBDestination, frame, x, y);
}

void updateRainRipples() {
  for (int i = 0; i < RAIN_RIPPLE_POOL_SIZE; ++i) {
    stepRipple(rainRipplesA[i], lastRippleStartMsA, drawRainA);
    stepRipple(rainRipplesB[i], lastRippleStartMsB, drawRainB);
  }
}

void drawRainStreaks() {
  for (int i = 0; i < 2; ++i) {
    // Drawn before the surface check, so the random sequence advances equally without a screen.
    int x = gameRand() % 600;
    int y = gameRand() % 375;
    if (screenSurface == nullptr) continue;
    SDL_Rect streak = {Sint16(x), Sint16(y), 1, STREAK_HEIGHT};
    fillRawRect(screenSurface, &streak, streakPixel);
  }
}
