// Start-up, the main loop with its screen-state switch, the frame clocks and shutdown.
#pragma once
#include <SDL.h>

#include <cstdint>

enum { SCREEN_WIDTH = 600, SCREEN_HEIGHT = 375 };

// The screen in force; a change takes effect on the next pass.
enum : uint8_t {
  SCREEN_TITLE = 'A',
  SCREEN_MISSION_MAP = 'B',
  SCREEN_MISSION_EDIT = 'C',
  SCREEN_INOUT_TEST = 'D',
  SCREEN_MISSION = 'E',
  SCREEN_SETUP = 'F',
  SCREEN_RESULT = 'G',
  SCREEN_FIRST_SETUP = 'H',
  SCREEN_MAP_EDITOR = 'I',
};

extern SDL_Surface* screenSurface;
extern uint8_t screenState;

// Frame clocks, stepped once per pass (also on passes the pacer does not present).
extern int32_t frameParity;     // 0..1
extern int32_t framePhase4;     // 0..3
extern int32_t framePhase3;     // 0..2
extern int32_t animCounter315;  // 0..315
extern int32_t animCounter320;  // 0..320
extern int32_t animCounter270;  // 0..270

// The whole program: start-up, the loop while pollEvents says go on, shutdown. Returns 0.
int gameMain();

// Start-up steps 1..9, in order. Exits with status 1 when SDL or the audio device fails.
void startUpGame();
void initVideo();
void showLoadingScreen();

// One pass: event, input, frame clocks, screen handler, footer, pacer. 0 once the game is to end
// (the rest of that pass does not run).
int runMainLoopPass();
int pollEvents();
void stepFrameCounters();
void runScreenHandler();

// The music stops, voice 2 plays, 750 ms wait, then shutdownGame.
void endGame();
// Sounds, joystick, images, fonts, then SDL itself.
void shutdownGame();

// Prints SDL's error line, shuts SDL down and ends the program with status 1: nothing may use
// SDL after it is shut down.
[[noreturn]] void reportSdlError();
