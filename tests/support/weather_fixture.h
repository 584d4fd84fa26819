// The layer tests' fixture: the fresh start's layers, clocks and deltas at rest, a plain screen and
// stand-in sheets.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "field/air_particles.h"
#include "field/dust_and_flyby.h"
#include "field/flower_petals.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "support/stand_in_sheets.h"

const uint32_t background = 0x00123456;

// The raw value a fill leaves in the screen's own format.
inline uint32_t raw(uint32_t value) {
  return screenSurface->format->BytesPerPixel == 4 ? value
                                                   : value & ((1u << (8 * screenSurface->format->BytesPerPixel)) - 1);
}

inline uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Every scroll delta at rest as the program started it, for a test that then moves one of them alone.
inline void zeroDeltas() {
  putBackAsAtStart(scrollVelocity, scrollDeltaDiv72, scrollDeltaDiv30, scrollDeltaDiv12, scrollDelta2Div9,
                   scrollDeltaFull, scrollDeltaDiv15, scrollDeltaDiv18);
}

class WeatherLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    gameSrand(12345);
    nowMs = 1000;
    fillScreen(background);
  }
  void TearDown() override {
    sheets_.reset();
    harnessStop();
  }
  SheetSwap& sheets() {
    if (!sheets_) sheets_.reset(new SheetSwap);
    return *sheets_;
  }
  bool screenIsBackground() {
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (pixelAt(x, y) != background) return false;
    return true;
  }

 private:
  std::unique_ptr<SheetSwap> sheets_;
};
