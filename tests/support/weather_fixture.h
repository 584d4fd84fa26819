// The layer tests' fixture: the fresh start's layers, clocks and deltas at rest, a plain screen and
// stand-in sheets; each case of a table starts afresh from it.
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

class WeatherLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    gameSrand(12345);
    nowMs = 1000;
    fillScreen(background);
    caseStart = takeCaseStart();
  }
  void TearDown() override {
    sheets_.reset();
    harnessStop();
  }
  SheetSwap& sheets() {
    if (!sheets_) sheets_.reset(new SheetSwap);
    return *sheets_;
  }
  // The next case of a table as the set-up started the first: every layer, clock and delta as it
  // left them (the generator moves on).
  void startCaseAfresh() { startCaseFrom(caseStart); }
  bool screenIsBackground() {
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (pixelAt(x, y) != background) return false;
    return true;
  }

 private:
  std::unique_ptr<SheetSwap> sheets_;
  CaseStart caseStart;
};
