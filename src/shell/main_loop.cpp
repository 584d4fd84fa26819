/*
 * Carries the program from start-up to exit: gameMain starts everything, repeats passes until
 * pollEvents returns 0, then ends the game. Within a pass the event poll refreshes the key array
 * that readInput samples, and the counters step before the screen handler runs, so a handler sees
 * this pass's values. The footer is drawn after the handler, over its picture, and pacing comes
 * last.
 */
#include "shell/main_loop.h"

#include <cstdlib>

#include "bosses/boss_images.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/mission_frame.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "screens/footer.h"
#include "screens/mission_map_screen.h"
#include "screens/result_screen.h"
#include "screens/setup_screen.h"
#include "screens/title_screen.h"
#include "tools/inout_test_screen.h"
#include "tools/map_editor.h"
#include "tools/mission_edit_page.h"

SDL_Surface* screenSurface = nullptr;
uint8_t screenState = 0;

int32_t frameParity = 0;
int32_t framePhase4 = 0;
int32_t framePhase3 = 0;
int32_t animCounter315 = 0;
int32_t animCounter320 = 0;
int32_t animCounter270 = 0;

void reportSdlError() {
  // The message goes out before platformQuit, while SDL's error text can still be read.
  platformReportFailure(platformError());
  platformQuit();
  std::exit(1);
}

void initVideo() {
  if (!platformInit()) reportSdlError();
  // Asked before the mode is set: SDL 1.2 describes the desktop's own depth only until the first
  // video mode is in force.
  int bpp = platformDesktopBitsPerPixel();
  screenSurface = platformSetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, bpp, SDL_FULLSCREEN);
  // Without a screen every later step would draw into nothing.
  if (screenSurface == nullptr) reportSdlError();
  platformHideCursor();
  platformSetCaption("VELMORANTH");
  screenState = SCREEN_TITLE;
}

void showLoadingScreen() {
  drawTextB6(screenSurface, 12, 12,
             "DATA LOADING____________________________________________________________________________________");
  drawFooter();
  platformFlip(screenSurface);
}

void startUpGame() {
  initVideo();
  loadFonts();
  showLoadingScreen();
  openJoystick();
  loadSounds();
  runSoundCheck();
  loadImageBank();
  loadImageBankExtras();
  playVoice(VOICE_MOERO_TAIYOH, 0, 0);
}

int pollEvents() {
  // One event is taken per pass, so an Escape queued behind five other events ends the game on the
  // sixth pass.
  PlatformEvent event = platformPollEvent();
  if (event.kind == PLATFORM_EVENT_QUIT) return 0;
  if (event.kind == PLATFORM_EVENT_KEY_DOWN && (event.key == SDLK_ESCAPE || event.key == SDLK_q)) return 0;
  return 1;
}

void stepFrameCounters() {
  frameParity = frameParity == 0 ? 1 : 0;
  framePhase4 = framePhase4 >= 3 ? 0 : framePhase4 + 1;
  framePhase3 = framePhase3 >= 2 ? 0 : framePhase3 + 1;
  // The long counters show their top value for one frame before they fall back to 0.
  animCounter315 = animCounter315 >= 315 ? 0 : animCounter315 + 1;
  // Counting 0 to 320 inclusive makes a cycle of 321 passes, not 320.
  animCounter320 = animCounter320 >= 320 ? 0 : animCounter320 + 1;
  animCounter270 = animCounter270 >= 270 ? 0 : animCounter270 + 1;
}

void runScreenHandler() {
  switch (screenState) {
    case SCREEN_TITLE: runTitleScreen(); break;
    case SCREEN_MISSION_MAP: runMissionMapScreen(); break;
    case SCREEN_MISSION_EDIT: runMissionEditScreen(); break;
    case SCREEN_INOUT_TEST: runInoutTestScreen(); break;
    case SCREEN_MISSION: runMissionFrame(); break;
    case SCREEN_SETUP: runSetupScreen(); break;
    case SCREEN_RESULT: runResultScreen(); break;
    case SCREEN_FIRST_SETUP: runFirstSetupScreen(); break;
    case SCREEN_MAP_EDITOR: runMapEditorScreen(); break;
    default: break;  // no handler: only the footer is drawn over the unchanged screen
  }
}

int runMainLoopPass() {
  if (!pollEvents()) return 0;
  readInput();
  stepFrameCounters();
  runScreenHandler();
  drawFooter();
  paceFrame();
  return 1;
}

void shutdownGame() {
  freeSounds();
  closeJoystick();
  // Surfaces and fonts are released while SDL is still running, so platformQuit has to stay last.
  freeImages();
  freeFonts();
  platformQuit();
}

void endGame() {
  platformHaltMusic();
  playVoice(VOICE_BYE_BYE, 0, -1);
  // Leaves the voice time to be heard before shutdownGame takes the sound down.
  platformDelay(750);
  shutdownGame();
}

int gameMain() {
  startUpGame();
  while (runMainLoopPass()) {}
  endGame();
  return 0;
}
