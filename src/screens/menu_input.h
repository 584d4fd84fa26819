// The input rule and the frame that every menu screen shares: cursor moves and buttons with
// their repeat timing, the setup screen's row cursor, and the scrolling backdrop.
#pragma once
#include <cstdint>

#include "shell/input.h"

enum { MENU_ACTION_NONE = 0, MENU_ACTION_CONFIRM = 1, MENU_ACTION_CANCEL = 2 };
enum { MENU_REPEAT_MS = 200, MAP_CURSOR_REPEAT_MS = 333 };
enum { SETUP_LAUNCH_ROW = 8 };
enum { MENU_BAR_WIDTH = 96 };

extern int32_t menuAction;
extern int32_t menuCursor;
extern int32_t menuColumn;
extern int32_t menuLastDirection;  // 1 after a move up, 0 after a move down
extern uint32_t menuMoveTime;      // 0 while no direction is held
extern uint32_t menuButtonTime;    // 0 while neither button is held
extern float menuBackdropX[2];
extern float menuBackdropY[2];

// Each level held on the joystick or on the keyboard.
InputFlags heldOnEitherDevice();
void handleMenuInput();
// The buttons' half of the menus' rule: confirm, then cancel, which wins when both are held;
// each acts on a fresh press and again once more than repeatMs have passed.
void readMenuButtons(int button1, int button2, uint32_t repeatMs);
void handleMapCursorInput(int32_t upStep, int32_t downStep, int32_t leftStep, int32_t rightStep);
void handleSetupCursorInput();
void skipUnownedSetupRow();
void drawMenuBackdrop();

// A screen's word padded with underscores to the bar's width; returns out (at least 97 bytes).
const char* menuBarText(const char* word, char* out);
// The same to any width up to the bar's; out holds at least width + 1 bytes.
const char* paddedBarText(const char* word, int width, char* out);
