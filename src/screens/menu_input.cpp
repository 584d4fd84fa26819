/*
 * Turns the levels of two input devices into single steps and actions. One rule clears menuAction,
 * then lets a direction and a button through when their separate timers allow; the menu and map
 * handlers apply the direction to their own cursors. Callers must read menuAction before the next
 * handler call, which clears it. The backdrop and the padded bar text are independent helpers for
 * the same screens.
 */
#include "screens/menu_input.h"

#include <cstring>

#include "screens/campaign_state.h"
#include "field/chip_theme.h"
#include "field/flower_petals.h"
#include "field/scene_blitters.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/sound_bank.h"

int32_t menuAction = MENU_ACTION_NONE;
int32_t menuCursor = 0;
int32_t menuColumn = 0;
int32_t menuLastDirection = 0;
uint32_t menuMoveTime = 0;
uint32_t menuButtonTime = 0;
float menuBackdropX[2] = {0, 1200};
float menuBackdropY[2] = {0, 700};

static int32_t held(int32_t joystickLevel, int32_t keyboardLevel) { return joystickLevel == 1 || keyboardLevel == 1; }

InputFlags heldOnEitherDevice() {
  return InputFlags{
      held(joystickInput.up, keyboardInput.up),           held(joystickInput.down, keyboardInput.down),
      held(joystickInput.left, keyboardInput.left),       held(joystickInput.right, keyboardInput.right),
      held(joystickInput.button1, keyboardInput.button1), held(joystickInput.button2, keyboardInput.button2),
      held(joystickInput.button3, keyboardInput.button3), held(joystickInput.button4, keyboardInput.button4)};
}

// The shared rule; returns the accepted direction (0 up, 1 down, 2 left, 3 right) or -1.
static int readMenuRule(uint32_t repeatMs) {
  menuAction = MENU_ACTION_NONE;
  InputFlags in = heldOnEitherDevice();
  int up = in.up, down = in.down, left = in.left, right = in.right;
  int button1 = in.button1, button2 = in.button2;

  int direction = -1;
  // A release sets menuMoveTime to 0, so a fresh press passes without waiting once nowMs itself
  // exceeds repeatMs. While held, a step accepted at 1000 with a repeat of 200 is followed by one
  // at 1201 or later. Up wins over down, left and right.
  if (nowMs - menuMoveTime > repeatMs) {
    direction = up ? 0 : down ? 1 : left ? 2 : right ? 3 : -1;
    if (direction >= 0) {
      playSwitch(SWITCH_MOVE, 0, 1);
      menuMoveTime = nowMs;
    }
  }
  readMenuButtons(button1, button2, repeatMs);
  if (!up && !down && !left && !right) menuMoveTime = 0;
  return direction;
}

void readMenuButtons(int button1, int button2, uint32_t repeatMs) {
  // Both buttons share one timer, so pressing the second while the first stays held waits out the
  // repeat. menuAction is not cleared here; a direct caller has to do that.
  if (nowMs - menuButtonTime > repeatMs) {
    if (button1) {
      playSwitch(SWITCH_CONFIRM, 0, 1);
      menuAction = MENU_ACTION_CONFIRM;
      menuButtonTime = nowMs;
    }
    if (button2) {
      playSwitch(SWITCH_CANCEL, 0, 1);
      menuAction = MENU_ACTION_CANCEL;
      menuButtonTime = nowMs;
    }
  }
  if (!button1 && !button2) menuButtonTime = 0;
}

void handleMenuInput() {
  // clang-format off
  switch (readMenuRule(MENU_REPEAT_MS)) {
    case 0: menuCursor -= 1; menuLastDirection = 1; break;
    case 1: menuCursor += 1; menuLastDirection = 0; break;
    case 2: menuColumn -= 1; break;
    case 3: menuColumn += 1; break;
    default: break;
  }
  // clang-format on
}

void handleMapCursorInput(int32_t upStep, int32_t downStep, int32_t leftStep, int32_t rightStep) {
  switch (readMenuRule(MAP_CURSOR_REPEAT_MS)) {
    case 0: mapCursorRow -= upStep; break;
    case 1: mapCursorRow += downStep; break;
    case 2: mapCursorColumn -= leftStep; break;
    case 3: mapCursorColumn += rightStep; break;
    default: break;
  }
}

void handleSetupCursorInput() {
  handleMenuInput();
  // Wraps over rows 0 to 8: up from 0 gives -1 and becomes 8, down from 8 gives 9 and becomes 0.
  if (menuCursor < 0) menuCursor = SETUP_LAUNCH_ROW;
  else if (menuCursor > SETUP_LAUNCH_ROW) menuCursor = 0;
}

void skipUnownedSetupRow() {
  if (menuCursor == SETUP_LAUNCH_ROW) return;
  // Moves one row in the direction of travel per call. Up from row 0 leaves -1, which
  // handleSetupCursorInput brings back into range, not this function.
  menuCursor += menuLastDirection == 0 ? 1 : -1;
}

void drawMenuBackdrop() {
  drawScroll(menuBackdropX[0], menuBackdropY[0]);
  drawScroll(menuBackdropX[1], menuBackdropY[0]);
  drawScroll(menuBackdropX[0], menuBackdropY[1]);
  drawScroll(menuBackdropX[1], menuBackdropY[1]);

  float dx = 0, dy = 0;
  switch (screenState) {
    case SCREEN_TITLE: dx = -1; break;
    case SCREEN_MISSION_EDIT:
    case SCREEN_INOUT_TEST: dy = -1; break;
    case SCREEN_SETUP:
    case SCREEN_FIRST_SETUP: dx = -3; break;
    case SCREEN_MISSION_MAP:
    case SCREEN_RESULT: dy = -3; break;
    default: break;
  }
  menuBackdropX[0] += dx;
  menuBackdropX[1] += dx;
  menuBackdropY[0] += dy;
  menuBackdropY[1] += dy;

  // The else chain resets at most one coordinate per call, after the drawing, so a reset shows on
  // the next call.
  if (menuBackdropX[0] <= -1200) menuBackdropX[0] = 600;
  else if (menuBackdropX[1] <= -1200) menuBackdropX[1] = 600;
  else if (menuBackdropY[0] <= -700) menuBackdropY[0] = 375;
  else if (menuBackdropY[1] <= -700) menuBackdropY[1] = 375;
}

const char* menuBarText(const char* word, char* out) { return paddedBarText(word, MENU_BAR_WIDTH, out); }

const char* paddedBarText(const char* word, int width, char* out) {
  // Clamping comes first because a negative width would turn into a huge size_t below. A word
  // longer than the width is cut; "AB" at width 4 gives "AB__" with the terminator at index 4.
  if (width < 0) width = 0;
  if (width > MENU_BAR_WIDTH) width = MENU_BAR_WIDTH;
  size_t length = std::strlen(word);
  if (length > size_t(width)) length = size_t(width);
  std::memcpy(out, word, length);
  std::memset(out + length, '_', size_t(width) - length);
  out[width] = '\0';
  return out;
}
