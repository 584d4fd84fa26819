#include <gtest/gtest.h>

#include <cstring>

#include "harness/harness.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"

class FramePacer : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    screenState = 'Q';
  }
  void TearDown() override { harnessStop(); }
  // One call at a given virtual time.
  void paceAt(uint32_t t) {
    headless.clockMs = t;
    paceFrame();
  }
};

TEST_F(FramePacer, TheVeryFirstCallIsSkippedBecauseItsCheckFindsOnePass) {
  paceAt(5000);
  EXPECT_STREQ(frameSkipLabel, "ON");
  EXPECT_EQ(headless.updateRectCount, 0);
  EXPECT_EQ(fpsFrameCount, 60);
  paceAt(5001);  // within 24 ms of the check: no check, counted and presented
  EXPECT_EQ(headless.updateRectCount, 1);
  EXPECT_EQ(fpsWindowPhase, 1);
  EXPECT_EQ(fpsAccumulator, 61);  // the first window closes with the start value 60 plus this frame
}

TEST_F(FramePacer, SleepsTheRestOfSixteenMilliseconds) {
  paceAt(1000);
  paceAt(1001);  // presented; frameEndMs is now the time after its sleep
  struct Case {
    uint32_t work;
    int32_t sleep;
  } cases[] = {{15, 1}, {16, 0}, {0, 16}, {10, 6}};
  for (const Case& c : cases) {
    uint32_t start = frameEndMs;
    headless.delayedMsTotal = 0;
    paceAt(start + c.work);
    EXPECT_EQ(cpuSleepMs, c.sleep) << "work " << c.work;
    EXPECT_EQ(headless.delayedMsTotal, uint32_t(c.sleep));
    EXPECT_EQ(frameEndMs, start + c.work + uint32_t(c.sleep));
  }
}

TEST_F(FramePacer, AtMostEveryOtherSlowFrameIsSkipped) {
  paceAt(1000);
  paceAt(1001);
  paceAt(1030);  // the check here finds two passes: presented, "OFF"
  ASSERT_STREQ(frameSkipLabel, "OFF");
  int presents = headless.updateRectCount;
  uint32_t end = frameEndMs;
  paceAt(1060);  // slow: one pass since the check
  EXPECT_STREQ(frameSkipLabel, "ON");
  EXPECT_EQ(headless.updateRectCount, presents);
  EXPECT_EQ(frameEndMs, end);
  paceAt(1090);  // the next check finds two passes again
  EXPECT_STREQ(frameSkipLabel, "OFF");
  EXPECT_EQ(headless.updateRectCount, presents + 1);
  EXPECT_EQ(cpuSleepMs, 0);  // measured from the last presented frame's end: no sleep
}

TEST_F(FramePacer, FpsIsTheMeanOfThreeWindowsAndSettlesAt63UnderAnExactClock) {
  headless.clockMs = 4000;  // start-up took a while
  runPasses(1);
  EXPECT_EQ(fps, 0);
  int passes = 0;
  while (fps == 0 && passes < 1000) passes += runPasses(1);
  // The first window closes with 61; a window of exact 16 ms frames closes after 1008 ms with
  // 63 or 64 frames counted, so the figure settles at 63.
  EXPECT_EQ(fps, (61 + 64 + 63) / 3);
  for (int i = 0; i < 400; ++i) runPasses(1);
  EXPECT_EQ(fps, 63);
}

TEST_F(FramePacer, TimeDifferencesSurviveTheTickWrap) {
  paceAt(0xfffffff0u);
  paceAt(0xfffffff1u);
  uint32_t start = frameEndMs;
  paceAt(start + 6);  // crosses zero
  EXPECT_EQ(cpuSleepMs, 10);
}
