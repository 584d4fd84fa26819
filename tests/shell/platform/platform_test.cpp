#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/platform/platform.h"

TEST(Random, FollowsTheRuntimeGeneratorFromSeedOneAndAfterSrand) {
  // Before any srand the seed is 1 (as in a fresh process, whatever ran before).
  restoreFreshProcessState();
  const int fromSeedOne[] = {346, 130, 10982, 1090, 11656};
  for (int expected : fromSeedOne) EXPECT_EQ(gameRand(), expected);
  // srand draws one value and discards it.
  gameSrand(1);
  EXPECT_EQ(gameRand(), 130);
  EXPECT_EQ(gameRand(), 10982);
  gameSrand(12345);
  int first = gameRand();
  gameSrand(12345);
  EXPECT_EQ(gameRand(), first);
  for (int i = 0; i < 1000; ++i) {
    int v = gameRand();
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 32767);
  }
}
