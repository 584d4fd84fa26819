/*
 * Drives the menu of the in/out test screen and checks the cursor, the sounds logged by the
 * headless platform, the video mode and the screen it leads to. Most tests hand the input and the
 * time straight to the menu's handler through step and press, so that key repeat can be tried to
 * the millisecond; those that read captions run a pass to have them drawn. The handler remembers
 * the last press between calls, so each press needs a release before the next can count as fresh.
 * The final test goes the player's way instead, with real key events from the title.
 */
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "shell/sound_bank.h"
#include "support/scratch_folder.h"
#include "support/tools_fixture.h"
#include "tools/inout_test_screen.h"

namespace {

// Flags not named here stay zero, as the struct is cleared first.
InputFlags keys(bool up, bool down, bool left, bool right, bool b1 = false, bool b2 = false) {
  InputFlags in = {};
  in.up = up;
  in.down = down;
  in.left = left;
  in.right = right;
  in.button1 = b1;
  in.button2 = b2;
  return in;
}
const InputFlags NONE = {};
const InputFlags UP = keys(1, 0, 0, 0), DOWN = keys(0, 1, 0, 0), LEFT = keys(0, 0, 1, 0), RIGHT = keys(0, 0, 0, 1);
const InputFlags PLAY = keys(0, 0, 0, 0, 1, 0), STOP = keys(0, 0, 0, 0, 0, 1), BOTH = keys(0, 0, 0, 0, 1, 1);

}  // namespace

class InoutTestScreen : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    loadSounds();
    enterScreen(SCREEN_INOUT_TEST);
  }
  // One input step of the screen's menu at a given time.
  void step(const InputFlags& in, uint32_t atMs) {
    keyboardInput = in;
    nowMs = atMs;
    handleInoutTestMenu(18, 42, 144, 258, 324);
  }
  // A fresh press, long after the last one, then its release.
  void press(const InputFlags& in) {
    // A second is well past the 200 ms of the key repeat, and the release one millisecond later
    // makes the next press a fresh one.
    clock += 1000;
    step(in, clock);
    step(NONE, clock + 1);
  }
  // Moved on by press alone; a test that calls step gives times of its own.
  uint32_t clock = 1000;
};

// The sound column has 73 rows, 0 to 72, and MODE has four; each wraps at both ends. The up-left
// case tells the order: the cursor goes from 5 to 4 while the MODE row stays at 1, so the row
// moves in the column where the press began, and only then does the column change.
TEST_F(InoutTestScreen, CursorsWrapAndTheColumnsKeepTheirRows) {
  struct Case {
    int32_t cursor, column, modeRow;
    InputFlags in;
    int32_t wantCursor, wantColumn, wantModeRow;
    // clang-format off
  } cases[] = {
      {0, 0, 0, UP, 72, 0, 0},                   // up on the first row: BACK TO TITLE
      {72, 0, 0, DOWN, 0, 0, 0},                 // and down from it wraps back
      {5, 0, 2, LEFT, 5, 1, 2},                  // left from the sound column: MODE
      {5, 1, 2, RIGHT, 5, 0, 2},                 // right from MODE: back, rows kept
      {5, 1, 0, UP, 5, 1, 3},                    // up on MODE row 0 wraps to 3
      {5, 1, 3, DOWN, 5, 1, 0},
      {5, 0, 1, keys(1, 0, 1, 0), 4, 1, 1},      // up-left moves the row and the column at once
  };
  // clang-format on
  for (const Case& c : cases) {
    menuCursor = c.cursor;
    menuColumn = c.column;
    mapCursorRow = c.modeRow;
    press(c.in);
    EXPECT_EQ(menuCursor, c.wantCursor) << c.cursor << "," << c.column;
    EXPECT_EQ(menuColumn, c.wantColumn) << c.cursor << "," << c.column;
    EXPECT_EQ(mapCursorRow, c.wantModeRow) << c.cursor << "," << c.column;
  }
}

// The wait is counted from the last time the key acted: after 1000, the call at 1200 does nothing
// and the one at 1201 acts. At 1220 only 19 ms have gone by, but the release at 1210 has ended the
// wait.
TEST_F(InoutTestScreen, HeldKeysRepeatOnlyAfterMoreThan200ms) {
  step(DOWN, 1000);
  EXPECT_EQ(menuCursor, 1);
  step(DOWN, 1200);  // exactly 200 ms is not enough
  EXPECT_EQ(menuCursor, 1);
  step(DOWN, 1201);
  EXPECT_EQ(menuCursor, 2);
  step(NONE, 1210);
  step(DOWN, 1220);  // a fresh press acts at once
  EXPECT_EQ(menuCursor, 3);

  // Releases the key, so that the play button at 3000 is a fresh press. A held button repeats as
  // the cursor keys do, with the confirm sound each time.
  step(NONE, 2000);
  menuCursor = 23;
  headlessClearSoundLog();
  step(PLAY, 3000);
  step(PLAY, 3200);
  step(PLAY, 3201);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ARE_YOU_READY)), 2);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 2);
}

// Rows 0 to 22 are music, 23 to 54 voices and 55 to 71 effects. A music row is not its track's
// number: row 5 plays track 17 and row 14 track 10. Music loops without end (-1), while voices and
// effects play once (0).
TEST_F(InoutTestScreen, EachSoundRowPlaysItsTrackVoiceOrEffectAndResumesTheMusic) {
  struct Case {
    int32_t row;
    SoundCallKind kind;
    int id, loops, channel;
  } cases[] = {
      {0, SOUND_CALL_MUSIC, 0, -1, -1},
      {5, SOUND_CALL_MUSIC, 17, -1, -1},
      {14, SOUND_CALL_MUSIC, 10, -1, -1},
      {22, SOUND_CALL_MUSIC, 6, -1, -1},
      {23, SOUND_CALL_CHUNK, voiceId(VOICE_ARE_YOU_READY), 0, 0},
      {54, SOUND_CALL_CHUNK, voiceId(VOICE_KICHI_ENERGY_SOURCE), 0, 0},
      {55, SOUND_CALL_CHUNK, seId(SE_MY_BULLET), 0, 0},
      {71, SOUND_CALL_CHUNK, seId(SE_TOKUBAN), 0, 0},
  };
  for (const Case& c : cases) {
    menuCursor = c.row;
    headlessClearSoundLog();
    press(PLAY);
    // Fatal, because the three entries read below must exist.
    ASSERT_GE(headless.soundLogCount, 3) << c.row;
    // The confirm sound, the row's sound, then the music resumed.
    EXPECT_EQ(headless.soundLog[0].id, switchId(SWITCH_CONFIRM)) << c.row;
    // The confirm sound has channel 1 to itself, so it does not cut off the voice or effect on
    // channel 0.
    EXPECT_EQ(headless.soundLog[0].channel, 1) << c.row;
    const SoundCall& played = headless.soundLog[1];
    EXPECT_EQ(played.kind, c.kind) << c.row;
    EXPECT_EQ(played.id, c.id) << c.row;
    EXPECT_EQ(played.loops, c.loops) << c.row;
    if (c.kind == SOUND_CALL_CHUNK) {
      EXPECT_EQ(played.channel, c.channel) << c.row;
    }
    EXPECT_EQ(headless.soundLog[2].kind, SOUND_CALL_RESUME_MUSIC) << c.row;
    EXPECT_EQ(screenState, SCREEN_INOUT_TEST);
  }
  // A voice over a playing track leaves the track alone.
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 0);
}

TEST_F(InoutTestScreen, TheFirstCancelStopsTheSoundAndACancelInSilenceLeaves) {
  menuCursor = 3;
  press(PLAY);
  // A track must be sounding here, or the first cancel would already leave for the title.
  ASSERT_TRUE(platformPlayingMusic());
  headlessClearSoundLog();
  // This cancel halts both the music and channel 0, and leaves the cursor where it was.
  press(STOP);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  const SoundCall* halted = lastSoundCall(SOUND_CALL_HALT_CHANNEL);
  ASSERT_NE(halted, nullptr);
  EXPECT_EQ(halted->channel, 0);
  EXPECT_EQ(screenState, SCREEN_INOUT_TEST);
  EXPECT_EQ(menuCursor, 3);
  press(STOP);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(menuCursor, 2);  // the title opens on "IN/OUT TEST"
}

// The cursor stands on a music row, so a row that ran would show in the log as a music call.
TEST_F(InoutTestScreen, BothButtonsPlayBothSoundsRunNoRowAndCancel) {
  menuCursor = 0;
  headlessClearSoundLog();
  press(BOTH);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CANCEL)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
  EXPECT_EQ(screenState, SCREEN_TITLE);  // nothing played, so the cancel leaves
}

// Unlike a cancel, which halts channel 0 too, this way out stops the music alone. The track is
// started first and the voice over it, so both are sounding when BACK TO TITLE is chosen.
TEST_F(InoutTestScreen, BackToTitleHaltsTheMusicButLetsAVoiceFinish) {
  menuCursor = 0;
  press(PLAY);
  menuCursor = 23;
  press(PLAY);
  ASSERT_TRUE(platformPlaying(0));
  menuCursor = 72;
  headlessClearSoundLog();
  press(PLAY);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(menuCursor, 2);
  EXPECT_FALSE(platformPlayingMusic());
  EXPECT_TRUE(platformPlaying(0));
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL), nullptr);
}

// The cases take the first and last row of each block's two columns, where a wrong split would
// show. Rows are 6 pixels apart: BGM 14 is at 48 + 6 * 14 = 132, and BGM 15 starts the right
// column at 48 again.
TEST_F(InoutTestScreen, TheRowUnderTheCursorIsHighlightedWithItsLongCaption) {
  struct Case {
    int32_t row;
    int x, y;
    const char* caption;
    // clang-format off
  } cases[] = {
      {0, 18, 48, "BGM 00 >> SETUP"},           {5, 18, 78, "BGM 05 >> AREA E"},
      {14, 18, 132, "BGM 14 >> BOSS A"},        {15, 108, 48, "BGM 15 >> BOSS B"},
      {22, 108, 90, "BGM 22 >> ENDING"},        {23, 18, 150, "VOICE 00 >> ARE YOU READY?"},
      {39, 18, 246, "VOICE 16 >> KAIZOH SHITAYO"}, {40, 108, 150, "VOICE 17 >> SOUBI HAZURETA"},
      {54, 108, 234, "VOICE 31 >> ENERGY SOURCE"}, {55, 18, 264, "OTHER 00 >> MY BULLET"},
      {67, 18, 336, "OTHER 12 >> ITEM GET"},    {68, 108, 264, "OTHER 13 >> UNMOUFO"},
      {71, 108, 282, "OTHER 16 >> TOKUBAN!?"},  {72, 12, 348, "BACK TO TITLE"},
  };
  // clang-format on
  for (const Case& c : cases) {
    menuCursor = c.row;
    menuColumn = 0;
    runPasses(1);
    EXPECT_EQ(readBack(c.x, c.y, c.caption, MARK_HIGHLIGHT), c.caption) << c.row;
  }
}

// With the cursor in MODE, sound row 5 keeps its place but is drawn in the ordinary face.
// Confirming then changes the mode and must not play that row's track.
TEST_F(InoutTestScreen, TheModeColumnHighlightsOnlyItsModeAndActsOnlyOnIt) {
  menuCursor = 5;
  menuColumn = 1;
  mapCursorRow = 3;
  runPasses(1);
  EXPECT_EQ(readBack(18, 78, "BGM 05", MARK_ORDINARY), "BGM 05");
  EXPECT_EQ(readBack(204, 48, "MODE", MARK_HIGHLIGHT), "MODE");
  EXPECT_EQ(readBack(228, 66, " >> 16BIT WINDOW", MARK_HIGHLIGHT), " >> 16BIT WINDOW");
  headlessClearSoundLog();
  press(PLAY);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC), nullptr);
  EXPECT_EQ(headless.videoBpp, 16);
  EXPECT_EQ(headless.videoFlags & SDL_FULLSCREEN, 0u);
}

// The cases alternate between window and full screen, so a switch that did nothing would fail in
// the next one. The mouse cursor is shown in a window and hidden in full screen.
TEST_F(InoutTestScreen, EachModeRowSetsItsModeAndCursor) {
  struct Case {
    int32_t row;
    int bpp;
    bool fullScreen;
  } cases[] = {{2, 32, false}, {1, 16, true}, {3, 16, false}, {0, 32, true}};
  menuColumn = 1;
  for (const Case& c : cases) {
    mapCursorRow = c.row;
    press(PLAY);
    ASSERT_NE(screenSurface, nullptr);
    EXPECT_EQ(screenSurface->w, SCREEN_WIDTH);
    EXPECT_EQ(screenSurface->h, SCREEN_HEIGHT);
    EXPECT_EQ(screenSurface->format->BitsPerPixel, c.bpp) << c.row;
    EXPECT_EQ((headless.videoFlags & SDL_FULLSCREEN) != 0, c.fullScreen) << c.row;
    EXPECT_EQ(headless.cursorShown, !c.fullScreen) << c.row;
  }
}

TEST_F(InoutTestScreen, AModeThatCannotBeHadKeepsTheScreenInForce) {
  menuColumn = 1;
  mapCursorRow = 3;
  press(PLAY);  // 16 bits in a window
  // Set after the first switch, so that there is a 16-bit window to fall back on.
  headless.failFullScreenModes = true;
  mapCursorRow = 0;
  press(PLAY);  // 32 bits full screen: not to be had here
  ASSERT_NE(screenSurface, nullptr);
  EXPECT_EQ(screenSurface->format->BitsPerPixel, 16);
  EXPECT_EQ(headless.videoFlags & SDL_FULLSCREEN, 0u);
  EXPECT_TRUE(headless.cursorShown);
  EXPECT_EQ(screenState, SCREEN_INOUT_TEST);
  // All three passes are run, so the loop was not ended by the refused mode.
  EXPECT_EQ(runPasses(3), 3);  // and the screen goes on drawing into it
}

namespace {

// Runs in the death test's child. The exit codes 4 and 0 differ from the expected 1, so neither a
// failed redirection nor a handler that returns can pass for the right ending.
void switchWithNoModeLeft(const std::string& outPath) {
  // A death test matches only what goes to stderr; stdout is sent to a file for the parent to
  // read.
  if (std::freopen(outPath.c_str(), "w", stdout) == nullptr) std::exit(4);
  headless.failVideoModes = true;
  menuColumn = 1;
  mapCursorRow = 2;
  keyboardInput = PLAY;
  nowMs = 5000;
  handleInoutTestMenu(18, 42, 144, 258, 324);
  std::exit(0);  // not reached
}

}  // namespace

TEST_F(InoutTestScreen, WhenNotEvenTheOldModeCanBeSetAgainTheProgramEndsWithOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Parent and child both come through here, and both must arrive at the same folder for the
  // parent to find the child's file.
  const DeathTestFolder folder("inout_no_mode", "VELMORANTH_INOUT_NO_MODE_FOLDER");
  ASSERT_FALSE(folder.path().empty());
  const std::string outPath = (folder.path() / "printed.txt").string();
  EXPECT_EXIT(switchWithNoModeLeft(outPath), testing::ExitedWithCode(1), "");
  std::ifstream in(outPath);
  std::stringstream text;
  text << in.rdbuf();
  std::string printed = text.str();
  // Needed for the check below: for an empty text both find and size() - 1 give npos, and the two
  // would compare equal.
  ASSERT_FALSE(printed.empty());
  // The first line break is also the last character, so there is exactly one line and it is ended.
  EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
}

// No fixture here: the test starts and stops the harness itself and leaves the coded fonts out, as
// it reads no text.
TEST(InoutTestFromTheTitle, APlayerOpensTheScreenPlaysATrackStopsItAndGoesBack) {
  harnessStartUpGame();
  resetCampaignGlobals();
  enterScreen(SCREEN_TITLE);
  runForMs(500);
  // One pass with the key down and one with it up, so that the next tap of the same key is a fresh
  // press and need not wait for the repeat.
  auto tap = [](int key) {
    setKey(key, true);
    runPasses(1);
    setKey(key, false);
    runPasses(1);
  };
  tap(SDLK_DOWN);
  tap(SDLK_DOWN);
  tap(SDLK_a);
  ASSERT_EQ(screenState, SCREEN_INOUT_TEST);
  tap(SDLK_DOWN);  // "BGM 01 >> AREA A"
  headlessClearSoundLog();
  tap(SDLK_a);
  const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->id, 1);
  // The track plays on for a second to show that the screen does not leave by itself.
  runForMs(1000);
  EXPECT_EQ(screenState, SCREEN_INOUT_TEST);
  // The first cancel finds the track sounding and only stops it; the second finds silence and goes
  // back.
  tap(SDLK_z);
  EXPECT_FALSE(platformPlayingMusic());
  EXPECT_EQ(screenState, SCREEN_INOUT_TEST);
  tap(SDLK_z);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  runPasses(1);
  EXPECT_EQ(menuCursor, 2);
  harnessStop();
}
