// The keyboard and joystick 0 as held levels, refreshed first in every pass.
#pragma once
#include <SDL.h>

#include <cstdint>

struct InputFlags {
  int32_t up;
  int32_t down;
  int32_t left;
  int32_t right;
  int32_t button1;  // confirm / fire
  int32_t button2;  // cancel / boost
  int32_t button3;
  int32_t button4;
};

enum { JOYSTICK_AXIS_THRESHOLD = 256 };

extern InputFlags joystickInput;  // untouched while no joystick is open
extern InputFlags keyboardInput;
extern SDL_Joystick* joystick;  // NULL without a joystick
extern const Uint8* keyState;   // indexed by SDLK_*

// Shows "JOYSTICK:%s" on the loading screen and opens joystick 0.
void openJoystick();
void readInput();
void closeJoystick();
