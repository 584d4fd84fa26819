/*
 * Paces the main loop: paceFrame reads the clock, checks for slowness, averages the frame rate,
 * sleeps out the rest of the period and presents the screen. Its counters count calls, so it must
 * run once per frame.
 */
#include "shell/frame_pacer.h"

#include "shell/main_loop.h"
#include "shell/platform/platform.h"

uint32_t nowMs = 0;
uint32_t frameEndMs = 0;
uint32_t frameSkipCheckMs = 0;
uint8_t frameSkipCount = 0;
const char* frameSkipLabel = nullptr;
uint8_t fpsFrameCount = 60;
uint32_t fpsWindowStartMs = 0;
int32_t fpsWindowPhase = 0;
uint8_t fpsAccumulator = 0;
uint8_t fps = 0;
int32_t cpuSleepMs = 0;

void paceFrame() {
  nowMs = platformTicks();
  uint32_t elapsed = nowMs - frameEndMs;
  frameSkipCount += 1;

  if (nowMs - frameSkipCheckMs >= FRAME_SKIP_CHECK_MS) {
    frameSkipCheckMs = nowMs;
    // The count is kept on this path, so the next call brings it to 2 and passes the check; two
    // frames in a row are never skipped.
    if (frameSkipCount < 2) {
      // Running slow: this frame is neither counted, slept nor presented.
      frameSkipLabel = "ON";
      return;
    }
    frameSkipCount = 0;
    frameSkipLabel = "OFF";
  }

  fpsFrameCount += 1;
  if (nowMs - fpsWindowStartMs >= FPS_WINDOW_MS) {
    if (fpsWindowPhase == 0) {
      fpsAccumulator = fpsFrameCount;
      fpsWindowPhase = 1;
    } else if (fpsWindowPhase == 1) {
      fpsAccumulator += fpsFrameCount;
      fpsWindowPhase = 2;
    } else {
      fpsAccumulator += fpsFrameCount;
      fpsWindowPhase = 0;
      // Averages three windows: counts of 60 sum to 180, which fits the 8 bits, and give 60.
      fps = uint8_t(fpsAccumulator / 3);
      fpsAccumulator = 0;
    }
    fpsFrameCount = 0;
    fpsWindowStartMs = nowMs;
  }

  if (elapsed < FRAME_PERIOD_MS) {
    cpuSleepMs = int32_t(FRAME_PERIOD_MS - elapsed);
    platformDelay(FRAME_PERIOD_MS - elapsed);
  } else {
    cpuSleepMs = 0;
  }
  frameEndMs = platformTicks();
  platformUpdateRect(screenSurface, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}
