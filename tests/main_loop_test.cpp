/*
 * Runs the headless start-up once and checks that it ends on the title screen after five flips,
 * with voice 1 as the last chunk, on channel 0.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/sound_bank.h"

TEST(MainLoop, StartUpShowsLoadingLinesAndPlaysVoiceOne) {
  harnessStartUpGame();
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(headless.flipCount, 5);  // loading screen, joystick, sound check, image check, image convert
  const SoundCall* last = lastSoundCall(SOUND_CALL_CHUNK);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->id, voiceId(1));
  EXPECT_EQ(last->channel, 0);
  harnessStop();
}
