// The bosses' pictures drawn from the game's own sheets onto a plain backdrop.
#pragma once
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/image_bank.h"

class BossPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
  }
  void TearDown() override { harnessStop(); }
  // Pixels of the box that differ from the backdrop.
  static int drawnIn(int x, int y, int w, int h, uint32_t backdrop) {
    int n = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) n += pixelAt(px, py) != backdrop;
    return n;
  }
};
