/*
 * Samples the joystick and the keyboard into two separate sets of flags; nothing here merges them.
 * openJoystick must come after the screen and the fonts are ready, because it draws a line before
 * opening the device. If the open fails, joystick stays null and readInput skips the joystick
 * half, while the keyboard half runs on every call.
 */
#include "shell/input.h"

#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/text.h"

InputFlags joystickInput = {};
InputFlags keyboardInput = {};
SDL_Joystick* joystick = nullptr;
const Uint8* keyState = nullptr;

void openJoystick() {
  const char* name = platformJoystickName(0);
  // The name is outside input and NULL without a joystick: show it as "(null)".
  drawTextB6(screenSurface, 236, 168, "JOYSTICK:%s", name ? name : "(null)");
  platformFlip(screenSurface);
  joystick = platformJoystickOpen(0);
}

void readInput() {
  if (joystick != nullptr) {
    platformJoystickUpdate();
    Sint16 vertical = platformJoystickAxis(joystick, 1);
    Sint16 horizontal = platformJoystickAxis(joystick, 0);
    // Both bounds are inclusive: at a threshold of 256, -256 already counts as up, and -255 to 255
    // is centred.
    joystickInput.up = vertical <= -JOYSTICK_AXIS_THRESHOLD;
    joystickInput.down = vertical >= JOYSTICK_AXIS_THRESHOLD;
    joystickInput.left = horizontal <= -JOYSTICK_AXIS_THRESHOLD;
    joystickInput.right = horizontal >= JOYSTICK_AXIS_THRESHOLD;
    joystickInput.button1 = platformJoystickButton(joystick, 3) == 1;
    joystickInput.button2 = platformJoystickButton(joystick, 2) == 1;
    joystickInput.button3 = platformJoystickButton(joystick, 8) == 1;
    joystickInput.button4 = platformJoystickButton(joystick, 9) == 1;
  }
  // This only looks at SDL's key array; the event poll earlier in the pass is what brings it up to
  // date.
  keyState = platformKeyState();
  keyboardInput.up = keyState[SDLK_UP] == 1;
  keyboardInput.down = keyState[SDLK_DOWN] == 1;
  keyboardInput.left = keyState[SDLK_LEFT] == 1;
  keyboardInput.right = keyState[SDLK_RIGHT] == 1;
  keyboardInput.button1 = keyState[SDLK_a] == 1;
  keyboardInput.button2 = keyState[SDLK_z] == 1;
  keyboardInput.button3 = keyState[SDLK_RETURN] == 1;
  keyboardInput.button4 = keyState[SDLK_SPACE] == 1;
}

void closeJoystick() { platformJoystickClose(joystick); }
