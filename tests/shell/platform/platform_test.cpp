#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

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
  // Over a million draws the values reach both ends of the runtime's 0 to 32767 and nothing
  // beyond, and the game's rolls, a remainder or the low bits of one value, come out even.
  const int draws = 1 << 20;
  const int rolls[] = {2, 3, 4, 16, 24, 55, 360, 600};
  std::map<int, std::vector<int>> faces;
  for (int n : rolls) faces[n].assign(n, 0);
  int lowest = gameRand(), highest = lowest;
  for (int i = 1; i < draws; ++i) {
    const int v = gameRand();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    for (int n : rolls) ++faces[n][v % n];
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 32767);
  for (int n : rolls) {
    const auto [least, most] = std::minmax_element(faces[n].begin(), faces[n].end());
    const double even = double(draws - 1) / n;
    EXPECT_GT(*least, 0.9 * even) << "one in " << n << ": face " << least - faces[n].begin();
    EXPECT_LT(*most, 1.1 * even) << "one in " << n << ": face " << most - faces[n].begin();
  }
}
