/*
 * Checks the main loop from start-up to shutdown: event handling, frame clocks, footer, loading
 * screen, release order and the exit on an SDL error. The fixture tests run single passes on the
 * headless platform, with a virtual clock and a font whose cells carry their character code, so
 * text can be read from pixels. The start-up and shutdown tests stand outside the fixture because
 * they run the game's own start. They compare logs of texts, sounds and platform calls, and those
 * logs must be started or cleared before the step they record.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "screens/footer.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "support/drawn_texts.h"
#include "trace/call_trace.h"

class MainLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL));
  }
  void TearDown() override { harnessStop(); }
};

TEST_F(MainLoop, EndsOnQuitEscapeAndQButNotOnOtherKeys) {
  struct Case {
    PlatformEventKind kind;
    int key;
    bool ends;
  } cases[] = {
      {PLATFORM_EVENT_QUIT, 0, true},           {PLATFORM_EVENT_KEY_DOWN, SDLK_ESCAPE, true},
      {PLATFORM_EVENT_KEY_DOWN, SDLK_q, true},  {PLATFORM_EVENT_KEY_DOWN, SDLK_a, false},
      {PLATFORM_EVENT_KEY_DOWN, SDLK_x, false}, {PLATFORM_EVENT_OTHER, 0, false},
  };
  for (const Case& c : cases) {
    headlessPushEvent(c.kind, c.key);
    // 0 means that the program ends. Each call takes the one event just pushed, so the cases do
    // not affect one another.
    EXPECT_EQ(pollEvents(), c.ends ? 0 : 1) << "key " << c.key;
  }
}

TEST_F(MainLoop, TakesOneEventPerPassSoAQueuedQuitWaitsItsTurn) {
  pushKeyDown(SDLK_a);
  pushKeyDown(SDLK_z);
  pushKeyDown(SDLK_RETURN);
  pushQuit();
  screenState = 'Z';  // no handler
  // The three keys use up one pass each and the fourth pass meets the quit, which is not counted:
  // 3, not 10.
  EXPECT_EQ(runPasses(10), 3);
  EXPECT_EQ(headless.eventCount, 0);
}

TEST_F(MainLoop, QuitEndsThePassBeforeAnythingElseRuns) {
  int32_t parity = frameParity;
  pushQuit();
  EXPECT_EQ(runMainLoopPass(), 0);
  // An unchanged parity shows that the clocks had not been stepped when the pass ended.
  EXPECT_EQ(frameParity, parity);
  EXPECT_EQ(headless.updateRectCount, 0);
}

// With no handler for the state nothing clears the screen, so the marker survives outside the
// footer.
TEST_F(MainLoop, AnUnknownScreenStateDrawsOnlyTheFooterOverTheOldScreen) {
  uint32_t marker = mapRgb(10, 200, 30);
  fillScreen(marker);
  screenState = 'Q';
  runPasses(1);
  EXPECT_EQ(pixelAt(300, 100), marker);
  EXPECT_NE(pixelAt(12, 354), marker);  // the footer's rule
}

TEST_F(MainLoop, FrameClocksRunThroughTheirWholeRangeIncludingTheTopValue) {
  screenState = 'Q';
  const struct {
    const char* name;
    const int32_t* clock;
    int32_t top;
  } clocks[] = {
      {"frameParity", &frameParity, 1},         {"framePhase4", &framePhase4, 3},
      {"framePhase3", &framePhase3, 2},         {"animCounter315", &animCounter315, 315},
      {"animCounter320", &animCounter320, 320}, {"animCounter270", &animCounter270, 270},
  };
  // From the program's start every clock shows 0, 1, ..., top, 0, 1, ...: top + 1 values.
  for (int pass = 1; pass <= 700; ++pass) {
    stepFrameCounters();
    for (const auto& c : clocks) ASSERT_EQ(*c.clock, pass % (c.top + 1)) << c.name << " after " << pass << " passes";
  }
}

TEST_F(MainLoop, FrameClocksAdvanceAlsoOnSkippedFrames) {
  screenState = 'Q';
  runPasses(4);
  int32_t phase = framePhase4;
  int presents = headless.updateRectCount;
  for (int i = 0; i < 12; ++i) {
    // 30 ms is more than the 16 ms of a frame, so each pass counts as slow and may be skipped.
    headless.clockMs += 30;  // every pass runs slow
    runPasses(1);
  }
  EXPECT_LT(headless.updateRectCount - presents, 12);
  EXPECT_GE(headless.updateRectCount - presents, 6);  // at most every other frame is skipped
  // 12 is a multiple of 4, so the clock is back at the same value only if skipped frames stepped
  // it too.
  EXPECT_EQ(framePhase4, phase);                      // 12 passes later
}

TEST_F(MainLoop, FooterShowsRuleVersionAndFpsButNotOnTheResultScreen) {
  uint32_t marker = mapRgb(1, 2, 3);
  fillScreen(marker);
  screenState = SCREEN_RESULT;
  drawFooter();
  EXPECT_EQ(pixelAt(12, 354), marker);
  screenState = SCREEN_TITLE;
  drawFooter();
  // The coded font marks each cell's top-left pixel with its code: '_' over the rule, 'V' at
  // the start of the version line, 'F' of "FPS:" at x 552.
  EXPECT_EQ(rgbAt(12, 354), glyphMark(fontB6, 6, '_'));
  // The rule has 96 characters, so its last cell is number 95, at x 582.
  EXPECT_EQ(rgbAt(12 + 95 * 6, 354), glyphMark(fontB6, 6, '_'));
  EXPECT_EQ(rgbAt(12, 360), glyphMark(fontB6, 6, 'V'));
  EXPECT_EQ(rgbAt(552, 360), glyphMark(fontB6, 6, 'F'));
  char line[128];
  std::snprintf(line, sizeof line, FOOTER_VERSION_LINE, GAME_VERSION);
  EXPECT_EQ(std::string(line).rfind("VELMORANTH VERSION 1.0", 0), 0u);
  EXPECT_NE(std::string(line).find("ZEPRA"), std::string::npos);
  // At 6 pixels a character the line must stay under (552 - 12) / 6 = 90 characters, or it would
  // run into the FPS text.
  EXPECT_LT(12 + std::strlen(line) * 6, 552u);
}

TEST(MainLoopStartUp, ShowsTheLoadingLinesThenPlaysVoiceOne) {
  // Started before the game so that the first loading line is caught as well.
  startTextLog();
  harnessStartUpGame();
  // Each line is flipped onto the screen before the step it names runs; no joystick is attached.
  expectTextsDrawn(
      {
          {FACE_B6, 12, 12,
           "DATA LOADING____________________________________________________________________________________"},
          {FACE_B6, 12, 354,
           "________________________________________________________________________________________________"},
          {FACE_B6, 12, 360, "VELMORANTH VERSION 1.0   A GAME BY ZEPRA"},
          {FACE_B6, 552, 360, "FPS: 0"},
          {FACE_B6, 236, 168, "JOYSTICK:(null)"},
          {FACE_B6, 236, 174, "SOUND CHECK"},
          {FACE_B6, 236, 180, "IMAGE CHECK"},
          {FACE_B6, 236, 186, "IMAGE CONVERT"},
      },
      "the loading screen");
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(headless.flipCount, 5);  // loading screen, joystick, sound check, image check, image convert
  // The last chunk played is the voice that follows loading; loops 0 plays it once.
  const SoundCall* last = lastSoundCall(SOUND_CALL_CHUNK);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->id, voiceId(VOICE_MOERO_TAIYOH));
  EXPECT_EQ(last->channel, 0);
  EXPECT_EQ(last->loops, 0);
  harnessStop();
}

TEST(MainLoopShutdown, ReleasesInOrderAfterTheExitVoice) {
  harnessStartUpGame();
  attachJoystick("TEST PAD");  // a pad open, so that the handle closed is the one opened
  openJoystick();
  ASSERT_NE(joystick, nullptr);
  // Drops the start-up sounds, so that entries 0 and 1 below are the first two made by endGame.
  headlessClearSoundLog();
  // Audio closed, joystick closed, the thirteen sheets (the craft, the eight ImgExA1, the four
  // ImgExB), the four fonts (A6 first), then SDL.
  struct Release {
    std::string routine;
    const void* handle;
  };
  // The expected list is built before endGame, while the globals still hold the handles that will
  // be released. Later they are compared only as addresses and never read through.
  std::vector<Release> want = {{"platformCloseAudio", nullptr}, {"platformJoystickClose", joystick}};
  for (SDL_Surface* sheet : {imgMeA, imgExA1A1, imgExA1A2, imgExA1A3, imgExA1A4, imgExA1B1, imgExA1B2, imgExA1B3,
                             imgExA1B4, imgExB1, imgExB2, imgExB3, imgExB4}) {
    // Two entries come before the sheets, so size - 2 is the number of the sheet, counted from 0.
    ASSERT_NE(sheet, nullptr) << "sheet " << want.size() - 2 << " was never loaded";
    want.push_back({"platformFreeSurface", sheet});
  }
  // A set, because apart from fontA6 coming first the order of the fonts is not fixed. The size
  // check makes sure that four different handles are expected.
  const std::set<const void*> fonts = {fontA6, fontA12, fontB6, fontB12};
  ASSERT_EQ(fonts.size(), 4u);
  ASSERT_EQ(fonts.count(nullptr), 0u);
  const void* fontA6First = fontA6;
  uint32_t before = headless.clockMs;
  startCallTrace();
  endGame();
  stopCallTrace();
  // The wait for the exit voice runs on the virtual clock, so the test itself does not have to
  // wait.
  EXPECT_EQ(headless.clockMs - before, 750u);
  ASSERT_GE(headless.soundLogCount, 2);
  EXPECT_EQ(headless.soundLog[0].kind, SOUND_CALL_HALT_MUSIC);
  EXPECT_EQ(headless.soundLog[1].kind, SOUND_CALL_CHUNK);
  EXPECT_EQ(headless.soundLog[1].id, voiceId(VOICE_BYE_BYE));
  EXPECT_EQ(headless.soundLog[1].channel, -1);

  std::vector<TracedCall> released;
  // The trace holds other calls too; only the platform layer's releases are compared.
  for (const TracedCall& c : tracedCalls())
    if (c.name.rfind("platform", 0) == 0) released.push_back(c);
  // 2 + 13 + 4 + 1 = 20 steps. The count is asserted first because the loops below index by it.
  ASSERT_EQ(released.size(), want.size() + fonts.size() + 1) << "every release step once";
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(released[i].name, want[i].routine) << "step " << i;
    EXPECT_EQ(released[i].handle, want[i].handle) << "step " << i;
  }
  std::set<const void*> fontsFreed;
  for (size_t i = want.size(); i < want.size() + fonts.size(); ++i) {
    EXPECT_EQ(released[i].name, "platformFreeSurface") << "step " << i;
    fontsFreed.insert(released[i].handle);
  }
  EXPECT_EQ(fontsFreed, fonts);
  EXPECT_EQ(released[want.size()].handle, fontA6First);
  EXPECT_EQ(released.back().name, "platformQuit");
  // endGame has already run the game's own releases, so only the headless platform is left to
  // stop.
  platformStopHeadless();
}

// The statement runs in a child process, so the exit and the redirected output do not touch the
// test program. The pattern is anchored at both ends: the message must be the whole output, with
// one line break.
TEST(MainLoopDeathTest, AnSdlFailurePrintsItsLineAndExitsWithStatusOne) {
  // The line goes to standard output, which the death test cannot read: the child sends it to
  // standard error.
  EXPECT_EXIT(
      {
        platformStartHeadless();
        dup2(STDERR_FILENO, STDOUT_FILENO);
        SDL_SetError("no video device here");
        reportSdlError();
      },
      ::testing::ExitedWithCode(1), "^no video device here\n$");
}
