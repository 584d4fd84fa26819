#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enemies/small_enemies.h"
#include "harness/harness.h"
#include "player/homing_bomb.h"

namespace {

template <typename Object>
std::vector<unsigned char> bytesOf(const Object& object) {
  const auto* at = reinterpret_cast<const unsigned char*>(&object);
  return {at, at + sizeof object};
}

// The chosen entries come back as the program started them, a sentinel as much as a zero, and
// nothing else moves; an object that is no whole entry fails the test instead of going back
// unnoticed.
TEST(PutBackAsAtStart, PutsBackTheChosenEntriesAloneAndReportsWhatIsNoEntry) {
  restoreFreshProcessState();
  const std::vector<unsigned char> freshPool = bytesOf(dangoPool), freshLock = bytesOf(homingLock);
  std::memset(&dangoPool, 0x5a, sizeof dangoPool);
  std::memset(&homingLock, 0, sizeof homingLock);
  std::memset(&hoshiPool, 0x5a, sizeof hoshiPool);
  const std::vector<unsigned char> scribbledHoshi = bytesOf(hoshiPool);

  putBackAsAtStart(dangoPool, homingLock);
  EXPECT_EQ(bytesOf(dangoPool), freshPool);
  EXPECT_EQ(bytesOf(homingLock), freshLock);
  EXPECT_EQ(bytesOf(hoshiPool), scribbledHoshi);

  static int notListed = 7;
  EXPECT_NONFATAL_FAILURE(putBackAsAtStart(notListed), "no entry of the state list");
  EXPECT_EQ(notListed, 7);
  EXPECT_NONFATAL_FAILURE(putBackAsAtStart(homingLock.locked), "not the whole state entry homingLock");
  EXPECT_NONFATAL_FAILURE(putBackAsAtStart(dangoPool[1]), "not the whole state entry dangoPool");
  restoreFreshProcessState();
}

}  // namespace
