// The three-layer terrain map editor on a large screen of its own: a 50 x 32 chip view, the
// LAYERS panel with the save and exit rows, the facility counts, a palette of every chip code
// and a one-pixel-per-chip minimap. It edits the field's map arrays in place.
#pragma once
#include <cstdint>

enum { EDITOR_SCREEN_WIDTH = 1464, EDITOR_SCREEN_HEIGHT = 1008, EDITOR_SCREEN_BPP = 16 };
enum { EDITOR_VIEW_COLUMNS = 50, EDITOR_VIEW_ROWS = 32, EDITOR_PAGE_COLUMNS = 25, EDITOR_PAGE_ROWS = 16 };
// The view follows a cursor within these bounds only; past them it stays where it is.
enum { EDITOR_FOLLOW_COLUMNS = 300, EDITOR_FOLLOW_ROWS = 192 };
enum { EDITOR_PALETTE_ROWS = 10, EDITOR_PALETTE_COLUMNS = 54, EDITOR_PALETTE_X = 144, EDITOR_PALETTE_Y = 768 };
enum { EDITOR_MINIMAP_X = 1200, EDITOR_MINIMAP_Y = 606 };
enum { EDITOR_LAYER_COUNT = 3, EDITOR_TARGET_KINDS = 13, EDITOR_LAST_CHIP = 513 };
enum { EDITOR_FOCUS_MAP = 0, EDITOR_FOCUS_LAYERS = 1, EDITOR_FOCUS_CHIPS = 2 };
// editorMenuRow: 0 to 2 the layers, then these two.
enum { EDITOR_ROW_SAVE = 3, EDITOR_ROW_BACK = 4, EDITOR_MENU_ROWS = 5 };
enum { EDITOR_REDRAW_MS = 20, EDITOR_MOVE_REPEAT_MS = 50, EDITOR_BUTTON_REPEAT_MS = 100 };

extern int32_t editorCursorRow;
extern int32_t editorCursorColumn;
extern int32_t editorViewRow;
extern int32_t editorViewColumn;
extern int32_t editorPaletteRow;
extern int32_t editorPaletteColumn;
extern int32_t editorMenuRow;
extern int32_t editorFocus;
extern int32_t editorAction;  // the button of the last input step: 0 none, 1 to 3
extern int32_t editorChip;    // what button 1 puts on the map; 0 erases
extern int32_t editorLayerVisible[EDITOR_LAYER_COUNT];
extern int32_t editorTargetCounts[EDITOR_TARGET_KINDS];
// The time of the last redraw; the editor redraws at most every EDITOR_REDRAW_MS.
extern uint32_t editorRedrawMs;

// Sets the editor up, reads the default map and opens the large mode (in a window when it
// can't be had full screen); when neither can be had the editor is not entered.
void enterMapEditor();
// One redraw: the five steps below in order, then the flip.
void runMapEditorScreen();
void drawMapEditorBackground();
// The step names say draw, but each also acts on the button the last input step read:
// the panel toggles a layer, saves the map or leaves the editor for its row;
void drawMapEditorPanel();
// the palette picks the chip under its cursor;
void drawEditorChipPalette();
// the view counts the facilities, refreshes the class layers and the minimap, follows the cursor
// and puts or erases a chip;
void updateEditorMapView();
// and the cursors step runs the input step first, then draws both cursors.
void updateEditorCursors();
void handleMapEditorInput();
void drawEditorChip(int code, float x, float y);
// The chip code of a palette cell, 0 for an empty cell or one outside the palette.
int32_t editorPaletteCode(int32_t row, int32_t column);
// Which of editorTargetCounts a layer C code counts into, -1 for none.
int32_t editorTargetIndex(int32_t code);
