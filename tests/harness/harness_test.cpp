#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "harness/harness.h"
#include "player/homing_bomb.h"
#include "player/player_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "support/player_flight.h"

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

// One record of a pool comes back, its neighbours stay; a slot outside the pool, or a pool that is
// no whole entry, fails the test.
TEST(PutBackAsAtStart, PutsBackOneSlotOfAPoolAlone) {
  restoreFreshProcessState();
  const std::vector<unsigned char> freshSlot = bytesOf(dangoPool[4]);
  std::memset(&dangoPool, 0x5a, sizeof dangoPool);
  const std::vector<unsigned char> scribbled = bytesOf(dangoPool[3]);
  putBackSlotAsAtStart(dangoPool, 4);
  EXPECT_EQ(bytesOf(dangoPool[4]), freshSlot);
  EXPECT_EQ(bytesOf(dangoPool[3]), scribbled);
  EXPECT_EQ(bytesOf(dangoPool[5]), scribbled);

  EXPECT_NONFATAL_FAILURE(putBackSlotAsAtStart(dangoPool, DANGO_POOL_SIZE), "is no record");
  EXPECT_NONFATAL_FAILURE(putBackSlotAsAtStart(dangoPool, -1), "is no record");
  static EnemyRecord notListed[4] = {};
  notListed[1].hp = 7;
  EXPECT_NONFATAL_FAILURE(putBackSlotAsAtStart(notListed, 1), "no whole entry");
  EXPECT_EQ(notListed[1].hp, 7);
  restoreFreshProcessState();
}

// A case start brings back the game's state as it was taken, of every lifetime, what the game's
// own start set among it, and leaves what the harness owns as the case left it: the screen
// surface, the fonts the start loaded, a sheet the test swapped in, the platform's keys and the
// generator, which moves on.
TEST(CaseStart, PutsTheGameBackAsTakenAndLeavesWhatTheHarnessHolds) {
  harnessStart();
  dangoPool[3].hp = 17;         // lives a mission
  itemPoints = 9;               // a run
  lastDangoEdgeSpawnMs = 1234;  // the process, written by play
  nowMs = 5000;
  ASSERT_EQ(screenState, SCREEN_TITLE);  // the start's initVideo set it
  const CaseStart start = takeCaseStart();
  const std::vector<unsigned char> takenPool = bytesOf(dangoPool);

  std::memset(&dangoPool, 0x5a, sizeof dangoPool);
  itemPoints = 99;
  lastDangoEdgeSpawnMs = 777;
  nowMs = 9999;
  screenState = SCREEN_RESULT;
  SDL_Surface* const screen = screenSurface;
  SDL_Surface* const otherScreen = makeSolidSheet(8, 8, 7, 8, 9);
  screenSurface = otherScreen;
  SDL_Surface* const loadedFont = fontA6;
  SDL_Surface* const font = makeSolidSheet(8, 8, 4, 5, 6);
  fontA6 = font;
  SDL_Surface* const swapped = makeSolidSheet(8, 8, 1, 2, 3);
  SDL_Surface* const before = imgShotH;
  imgShotH = swapped;
  setKey(SDLK_a, true);
  gameSrand(5);
  const uint32_t seed = gameRandSeed();

  startCaseFrom(start);
  EXPECT_EQ(bytesOf(dangoPool), takenPool);
  EXPECT_EQ(itemPoints, 9);
  EXPECT_EQ(lastDangoEdgeSpawnMs, 1234u);
  EXPECT_EQ(nowMs, 5000u);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(screenSurface, otherScreen);
  EXPECT_EQ(fontA6, font);
  EXPECT_EQ(imgShotH, swapped);
  EXPECT_EQ(headless.keys[SDLK_a], 1);
  EXPECT_EQ(gameRandSeed(), seed);

  replaceSheet(imgShotH, before);
  replaceSheet(fontA6, loadedFont);
  screenSurface = screen;
  SDL_FreeSurface(otherScreen);
  harnessStop();
}

// The flight fixture's next case starts from the new game's launch and the fixture's choices,
// whatever the last case changed: a pool no list named, a run's stock, a sound stamp, the clock,
// and the screen shown, which the start set before the launch did.
class ChosenFlight : public PlayerFlight {
 protected:
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    remainingPoints = 321;
  }
};

TEST_F(ChosenFlight, TheNextCaseStartsFromTheLaunchAndTheChoices) {
  const uint32_t launchedAt = nowMs;
  const int32_t stock = flashBombStock;
  ASSERT_GT(stock, 0);
  kuukouTable[2].state = FACILITY_INTACT;
  flashBombStock = 0;
  remainingPoints = 5;
  hitSoundStampMs = launchedAt + 40;
  nowMs += 5000;
  ASSERT_EQ(screenState, SCREEN_MISSION);
  screenState = SCREEN_RESULT;  // the craft was lost
  SoundCall call = {};
  call.kind = SOUND_CALL_CHUNK;
  headless.soundLog[0] = call;
  headless.soundLogCount = 1;

  startCaseAfresh();
  EXPECT_EQ(kuukouTable[2].state, FACILITY_FREE);
  EXPECT_EQ(flashBombStock, stock);
  EXPECT_EQ(remainingPoints, 321);
  EXPECT_EQ(hitSoundStampMs, 0u);
  EXPECT_EQ(nowMs, launchedAt);
  EXPECT_EQ(screenState, SCREEN_MISSION);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, 0), 0);
}

}  // namespace
