/*
 * Edits the three map layers in place, one redraw at a time. Each redraw paints the background,
 * the panel, the palette and the map, and reads the input last, so a button stored in editorAction
 * is acted on by the panel, palette and map steps of the following redraw. editorFocus decides
 * what the directions move, while editorMenuRow names both the panel row and the layer that map
 * edits go to. The map step also rebuilds the facility counts, the class layers and the minimap
 * from the cells.
 */
#include "tools/map_editor.h"

#include <cstring>

#include "field/field_background.h"
#include "field/map_drawing.h"
#include "field/scene_blitters.h"
#include "field/terrain_map.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/raw_fill.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "tools/map_editor_file.h"
#include "tools/screen_mode.h"

// Cursor and view positions are counted in chips from the map's top left corner, not in pixels or
// from the view's edge.
int32_t editorCursorRow = 0;
int32_t editorCursorColumn = 0;
int32_t editorViewRow = 0;
int32_t editorViewColumn = 0;
int32_t editorPaletteRow = 0;
int32_t editorPaletteColumn = 0;
// Rows 0 to 2 also choose the layer that button 1 and 2 change on the map; on the save and exit
// rows the map can't be edited.
int32_t editorMenuRow = 1;
int32_t editorFocus = EDITOR_FOCUS_MAP;
int32_t editorAction = 0;
int32_t editorChip = 1;
// Hiding a layer affects only the chip view; the layer can still be edited, counted and seen on
// the minimap.
int32_t editorLayerVisible[EDITOR_LAYER_COUNT] = {1, 1, 1};
int32_t editorTargetCounts[EDITOR_TARGET_KINDS] = {};
uint32_t editorRedrawMs = 0;

namespace {

enum { CHIP = MAP_CHIP_SIZE, PANEL_BAR_WIDTH = 24 };
enum { EDITOR_AREA_LETTER = 'Z' };

// Both tables are indexed by layer, then row, then column, and their layer order is that of
// editorMenuRow 0 to 2.
int32_t (*const LAYER_CELLS[EDITOR_LAYER_COUNT])[MAP_MAX_COLS] = {mapLayerA, mapLayerB, mapLayerC};
int32_t (*const LAYER_CLASSES[EDITOR_LAYER_COUNT])[MAP_MAX_COLS] = {mapClassA, mapClassB, mapClassC};

// The part of the map in use, never past the arrays whatever the size line said.
int32_t mapColumnsInUse() { return mapWidth < 0 ? 0 : mapWidth > MAP_MAX_COLS ? MAP_MAX_COLS : mapWidth; }
int32_t mapRowsInUse() { return mapHeight < 0 ? 0 : mapHeight > MAP_MAX_ROWS ? MAP_MAX_ROWS : mapHeight; }

// Also false for an empty map, where the wrap leaves the cursor at 0 although there is no cell 0.
bool cursorInsideMap() {
  return editorCursorRow >= 0 && editorCursorRow < mapRowsInUse() && editorCursorColumn >= 0 &&
         editorCursorColumn < mapColumnsInUse();
}

// A palette row holds one or two runs of consecutive codes.
struct PaletteRun {
  // A count of 0 marks an unused run, which matches no column and draws nothing.
  int32_t firstColumn, firstCode, count;
};
// The runs carry the codes 1 to 513 on without a gap or a repeat. Row 3 is the split one: columns
// 0 to 24 hold 163 to 187, columns 25 to 29 are empty, and columns 30 to 53 hold 188 to 211.
const PaletteRun PALETTE_RUNS[EDITOR_PALETTE_ROWS][2] = {
    {{0, 1, 54}, {0, 0, 0}},   {{0, 55, 54}, {0, 0, 0}},  {{0, 109, 54}, {0, 0, 0}}, {{0, 163, 25}, {30, 188, 24}},
    {{0, 212, 54}, {0, 0, 0}}, {{0, 266, 54}, {0, 0, 0}}, {{0, 320, 54}, {0, 0, 0}}, {{0, 374, 54}, {0, 0, 0}},
    {{0, 428, 42}, {0, 0, 0}}, {{0, 470, 44}, {0, 0, 0}},
};

// Past either end the cursor comes round to the other; the view follows at the next redraw.
void wrapMapCursor(int32_t& cursor, int32_t& view, int32_t size) {
  if (cursor >= size) {
    cursor = 0;
    view = 0;
  } else if (cursor < 0) {
    // An empty map gives 0 here rather than -1.
    cursor = size > 0 ? size - 1 : 0;
    view = size / CHIP - 1;
  }
}

// Only for steps of one and a count above 0: any value outside goes to the opposite end, however
// far out it was.
void wrapWithin(int32_t& value, int32_t count) {
  if (value >= count) value = 0;
  else if (value < 0) value = count - 1;
}

// The first view holds 50 x 32 chips; past it the view pages by 25 columns and 16 rows so
// that the cursor stays in its last page.
void followCursorWithView() {
  // Column 49 still shows the map from 0. Column 50 gives 25 * (2 - 1) = 25, so columns 25 to 74
  // show, and the view next moves at column 75, to 50.
  if (editorCursorColumn >= 0 && editorCursorColumn < EDITOR_FOLLOW_COLUMNS)
    editorViewColumn = editorCursorColumn < EDITOR_VIEW_COLUMNS
                           ? 0
                           : EDITOR_PAGE_COLUMNS * (editorCursorColumn / EDITOR_PAGE_COLUMNS - 1);
  // The same with 16 rows a page: row 31 keeps the view at 0, rows 32 to 47 put it at 16, and row
  // 48 puts it at 32.
  if (editorCursorRow >= 0 && editorCursorRow < EDITOR_FOLLOW_ROWS)
    editorViewRow =
        editorCursorRow < EDITOR_VIEW_ROWS ? 0 : EDITOR_PAGE_ROWS * (editorCursorRow / EDITOR_PAGE_ROWS - 1);
}

// Always ends by asking for 16-bit full screen, whatever mode was in use before the editor. It
// doesn't save the map: edits not written through the OUTPUT row are only in the arrays.
void leaveMapEditor() {
  setScreenMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, false);
  setScreenMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, true);
  platformHideCursor();
  platformHaltMusic();
  screenState = SCREEN_TITLE;
}

// The colour is a raw pixel value handed on without conversion, and the rectangle has to fit the
// 16-bit fields of SDL_Rect.
void fillScreenRect(int x, int y, int w, int h, Uint32 raw) {
  SDL_Rect rect = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
  fillRawRect(screenSurface, &rect, raw);
}

}  // namespace

// Row 3, column 32 falls in the second run and gives 188 + 32 - 30 = 190; column 27 lies between
// the runs and gives 0.
int32_t editorPaletteCode(int32_t row, int32_t column) {
  if (row < 0 || row >= EDITOR_PALETTE_ROWS) return 0;
  for (const PaletteRun& run : PALETTE_RUNS[row])
    if (column >= run.firstColumn && column < run.firstColumn + run.count)
      return run.firstCode + column - run.firstColumn;
  return 0;
}

// SHIREITOU, KOUZYOU, KUUKOU, MINATO and SOUKO come in three looks of five codes each, intact
// from 470 and ruined from 492; ISEKI has four codes and SOUKO one more.
int32_t editorTargetIndex(int32_t code) {
  // Intact kinds count into 0 to 5 and their ruined forms 7 places higher, with GOUREATH alone at
  // 6; drawMapEditorPanel pairs them that way. Code 477 gives 7 % 5 = 2, and its ruined match 499
  // gives 7 + 2 = 9. Codes between the ranges, such as 490 or 512, count nowhere.
  if (code >= 470 && code <= 484) return (code - 470) % 5;
  if (code >= 485 && code <= 488) return 5;
  if (code == 489) return 4;
  if (code >= 492 && code <= 506) return 7 + (code - 492) % 5;
  if (code >= 507 && code <= 510) return 12;
  if (code == 511) return 11;
  if (code == 513) return 6;
  return -1;
}

void enterMapEditor() {
  areaLetter = EDITOR_AREA_LETTER;
  editorChip = 1;
  editorFocus = EDITOR_FOCUS_MAP;
  editorCursorRow = editorCursorColumn = 0;
  editorPaletteRow = editorPaletteColumn = 0;
  editorAction = 0;
  editorMenuRow = 1;
  for (int32_t& visible : editorLayerVisible) visible = 1;
  handleEditorMapFile(EDITOR_MAP_READ);
  editorViewColumn = 0;
  editorViewRow = 0;
  // Full screen is tried first and a window second. If both fail, screenState stays as it was,
  // though the editor state has been reset and the map read by then.
  if (!setScreenMode(EDITOR_SCREEN_WIDTH, EDITOR_SCREEN_HEIGHT, EDITOR_SCREEN_BPP, true) &&
      !setScreenMode(EDITOR_SCREEN_WIDTH, EDITOR_SCREEN_HEIGHT, EDITOR_SCREEN_BPP, false))
    return;
  platformHideCursor();
  editorRedrawMs = nowMs - EDITOR_REDRAW_MS;  // the first pass draws
  screenState = SCREEN_MAP_EDITOR;
}

void runMapEditorScreen() {
  // A pass that comes too early does no drawing and reads no input. It refreshes nowMs itself, so
  // that the gap can grow to the 20 ms that let a redraw through.
  if (nowMs - editorRedrawMs < EDITOR_REDRAW_MS) {
    nowMs = platformTicks();
    return;
  }
  // The background comes first because it paints over the last redraw's chips, texts and cursors.
  // The cursors come last so that they lie on top, and the input read there waits for the next
  // redraw.
  drawMapEditorBackground();
  drawMapEditorPanel();
  drawEditorChipPalette();
  updateEditorMapView();
  updateEditorCursors();
  platformFlip(screenSurface);
  editorRedrawMs = nowMs;
}

void drawMapEditorBackground() {
  for (int row = 0; row < EDITOR_VIEW_ROWS; ++row)
    for (int column = 0; column < EDITOR_VIEW_COLUMNS; ++column)
      drawBackA0Cell(uint16_t(CHIP * column), uint16_t(CHIP * row));
  // The band below the view: 120 by 19 black squares of 24 pixels at 12-pixel steps cover
  // exactly this rectangle.
  fillScreenRect(0, EDITOR_VIEW_ROWS * CHIP, 119 * 12 + CHIP, 18 * 12 + CHIP, 0);
  // The minimap's box: one cell per 25 x 16 chips, the view's paging step.
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i)
      fillScreenRect(EDITOR_MINIMAP_X + EDITOR_PAGE_COLUMNS * i, EDITOR_MINIMAP_Y + EDITOR_PAGE_ROWS * j,
                     EDITOR_PAGE_COLUMNS, EDITOR_PAGE_ROWS, (i + j) % 2 == 0 ? 204 : 136);
}

// Draws the plain texts first and the selected row over them in the other text style, then acts on
// the button for that row. The facility counts shown are those of the previous redraw, since
// updateEditorMapView runs later.
void drawMapEditorPanel() {
  char bar[MENU_BAR_WIDTH + 1];
  const int32_t* n = editorTargetCounts;
  if (editorFocus == EDITOR_FOCUS_LAYERS)
    drawTextA6(screenSurface, 0, 768, "%s", paddedBarText("LAYERS", PANEL_BAR_WIDTH, bar));
  else drawTextB6(screenSurface, 0, 768, "%s", paddedBarText("LAYERS", PANEL_BAR_WIDTH, bar));
  if (editorFocus == EDITOR_FOCUS_CHIPS) drawTextA6(screenSurface, 108, 780, "CHIPS__");
  else drawTextB6(screenSurface, 108, 780, "CHIPS__");
  drawTextA6(screenSurface, 114, 816, "%3d", int(editorChip));
  drawTextB6(screenSurface, 6, 780, "LAYER 1 >>");
  drawTextB6(screenSurface, 6, 786, "LAYER 2 >>");
  drawTextB6(screenSurface, 6, 792, "LAYER 3 >>");
  drawTextB6(screenSurface, 6, 804, "OUTPUT");
  drawTextB6(screenSurface, 6, 810, "BACK TO TITLE");
  drawTextB6(screenSurface, 0, 822, "%s", paddedBarText("TARGET", PANEL_BAR_WIDTH, bar));
  // Each line shows intact, ruined and total, the ruined count standing 7 places after the intact
  // one.
  drawTextB6(screenSurface, 6, 828, "SHIREITOU >> %2d/%2d (%2d)", int(n[0]), int(n[7]), int(n[0] + n[7]));
  drawTextB6(screenSurface, 6, 834, "KOUZYOU   >> %2d/%2d (%2d)", int(n[1]), int(n[8]), int(n[1] + n[8]));
  drawTextB6(screenSurface, 6, 840, "KUUKOU    >> %2d/%2d (%2d)", int(n[2]), int(n[9]), int(n[2] + n[9]));
  drawTextB6(screenSurface, 6, 846, "MINATO    >> %2d/%2d (%2d)", int(n[3]), int(n[10]), int(n[3] + n[10]));
  drawTextB6(screenSurface, 6, 858, "SOUKO    >> %2d/%2d (%2d)", int(n[4]), int(n[11]), int(n[4] + n[11]));
  drawTextB6(screenSurface, 6, 864, "ISEKI 1  >> %2d/%2d (%2d)", int(n[5]), int(n[12]), int(n[5] + n[12]));
  drawTextB6(screenSurface, 6, 870, "GOUREATH >> %2d", int(n[6]));
  drawTextB6(screenSurface, 0, 888, "%s", paddedBarText("INPUT", PANEL_BAR_WIDTH, bar));
  drawTextB6(screenSurface, 6, 894, "UD  = %d", int(editorCursorRow));
  drawTextB6(screenSurface, 6, 900, "LR  = %d", int(editorCursorColumn));
  drawTextB6(screenSurface, 6, 912, "UD2 = %d", int(editorPaletteRow));
  drawTextB6(screenSurface, 6, 918, "LR2 = %d", int(editorPaletteColumn));
  drawTextB6(screenSurface, 6, 930, "OFFSET X = %d", int(editorViewColumn));
  drawTextB6(screenSurface, 6, 936, "OFFSET Y = %d", int(editorViewRow));
  // The size is shown in view pages, not chips: a map 100 chips wide reads 4. A remainder is
  // dropped.
  drawTextB6(screenSurface, 6, 948, "MAP SIZE X = %d", int(mapWidth / EDITOR_PAGE_COLUMNS));
  drawTextB6(screenSurface, 6, 954, "MAP SIZE Y = %d", int(mapHeight / EDITOR_PAGE_ROWS));

  if (editorMenuRow >= 0 && editorMenuRow < EDITOR_LAYER_COUNT) {
    drawTextA6(screenSurface, 6, 780 + 6 * float(editorMenuRow), "LAYER %d", int(editorMenuRow + 1));
    // Button 1 shows the layer and button 2 hides it, but only with the focus on the panel; with
    // the focus on the map the same buttons put and erase chips.
    if (editorFocus == EDITOR_FOCUS_LAYERS) {
      if (editorAction == 1) editorLayerVisible[editorMenuRow] = 1;
      else if (editorAction == 2) editorLayerVisible[editorMenuRow] = 0;
    }
  } else if (editorMenuRow == EDITOR_ROW_SAVE) {
    drawTextA6(screenSurface, 6, 804, "OUTPUT >> SAVE");
    // Saving and leaving depend on the row and the button alone, so they work whatever has the
    // focus.
    if (editorAction == 3) handleEditorMapFile(EDITOR_MAP_SAVE);
  } else if (editorMenuRow == EDITOR_ROW_BACK) {
    drawTextA6(screenSurface, 6, 810, "BACK TO TITLE");
    if (editorAction == 1) leaveMapEditor();
  }

  // Read after the buttons have acted, so a switched layer shows its new state at once; the map
  // step of this redraw follows it too.
  for (int layer = 0; layer < EDITOR_LAYER_COUNT; ++layer) {
    float y = 780 + 6 * float(layer);
    if (editorLayerVisible[layer] != 0) drawTextA6(screenSurface, 72, y, "ON");
    else drawTextB6(screenSurface, 72, y, "OFF");
  }
}

void drawEditorChipPalette() {
  drawEditorChip(editorChip, 108, 789);
  for (int row = 0; row < EDITOR_PALETTE_ROWS; ++row)
    for (const PaletteRun& run : PALETTE_RUNS[row])
      for (int k = 0; k < run.count; ++k)
        drawEditorChip(run.firstCode + k, float(EDITOR_PALETTE_X + CHIP * (run.firstColumn + k)),
                       float(EDITOR_PALETTE_Y + CHIP * row));

  // Picking a chip hands the focus to the map while editorAction is still 1, so the map step later
  // in this redraw already puts the chip at the map cursor if a layer row is selected.
  if (editorFocus == EDITOR_FOCUS_CHIPS && editorAction == 1) {
    // An empty cell picks the eraser and keeps the palette in focus.
    editorChip = editorPaletteCode(editorPaletteRow, editorPaletteColumn);
    if (editorChip != 0) editorFocus = EDITOR_FOCUS_MAP;
  }
}

// Walks the whole map in use, not just the view, because the counts, the class layers and the
// minimap cover all of it.
void updateEditorMapView() {
  std::memset(editorTargetCounts, 0, sizeof editorTargetCounts);
  int32_t rows = mapRowsInUse(), columns = mapColumnsInUse();
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      int32_t viewColumn = c - editorViewColumn, viewRow = r - editorViewRow;
      if (viewColumn >= 0 && viewColumn < EDITOR_VIEW_COLUMNS && viewRow >= 0 && viewRow < EDITOR_VIEW_ROWS) {
        // Layers are drawn in the order A, B, C, so a later one lies over an earlier one in the
        // same cell.
        for (int layer = 0; layer < EDITOR_LAYER_COUNT; ++layer) {
          int32_t code = LAYER_CELLS[layer][r][c];
          if (editorLayerVisible[layer] != 0 && code != 0)
            drawEditorChip(code, float(CHIP * viewColumn), float(CHIP * viewRow));
        }
      }
      // Facilities are counted from layer C alone, whether or not it is visible.
      int32_t kind = editorTargetIndex(mapLayerC[r][c]);
      if (kind >= 0) editorTargetCounts[kind] += 1;
      // Hidden layers still show on the minimap.
      for (int layer = 0; layer < EDITOR_LAYER_COUNT; ++layer) {
        int32_t& terrainClass = LAYER_CLASSES[layer][r][c];
        // The code is copied first because classifyMapChip works in place on the class cell; the
        // map's own cell keeps its code.
        terrainClass = LAYER_CELLS[layer][r][c];
        classifyMapChip(&terrainClass);
        drawMapRaderDot(terrainClass, float(EDITOR_MINIMAP_X + c), float(EDITOR_MINIMAP_Y + r));
      }
    }
  }

  // Runs after the chips are drawn, so a page change reaches them at the next redraw. The edit
  // below comes after the drawing as well, and its chip, count and class also appear one redraw
  // later.
  followCursorWithView();

  if (editorFocus == EDITOR_FOCUS_MAP && editorMenuRow >= 0 && editorMenuRow < EDITOR_LAYER_COUNT &&
      cursorInsideMap()) {
    // The layer is the panel's selected row, so changing that row is how another layer is edited.
    int32_t& cell = LAYER_CELLS[editorMenuRow][editorCursorRow][editorCursorColumn];
    if (editorAction == 1) {
      // editorChip may be 0, the eraser, in which case this empties the cell.
      cell = editorChip;
    } else if (editorAction == 2) {
      // Erasing an empty cell goes to the palette instead.
      if (cell != 0) cell = 0;
      else editorFocus = EDITOR_FOCUS_CHIPS;
    }
  }
}

void updateEditorCursors() {
  // Has to come first, so that both cursors are drawn at the positions this input step leaves,
  // already wrapped.
  handleMapEditorInput();
  drawMissionChipCursor(float(CHIP * (editorCursorColumn - editorViewColumn)),
                        float(CHIP * (editorCursorRow - editorViewRow)));
  drawMissionChipCleared(float(EDITOR_PALETTE_X + CHIP * editorPaletteColumn),
                         float(EDITOR_PALETTE_Y + CHIP * editorPaletteRow));
}

void handleMapEditorInput() {
  // Cleared at each input step, so a press is acted on in one redraw only, until the button repeat
  // sets it again.
  editorAction = 0;
  InputFlags in = heldOnEitherDevice();
  int up = in.up, down = in.down, left = in.left, right = in.right;
  int buttons[4] = {in.button1, in.button2, in.button3, in.button4};

  if (nowMs - menuMoveTime > EDITOR_MOVE_REPEAT_MS) {
    // Only the first held direction counts.
    int rowStep = up ? -1 : down ? 1 : 0;
    // A column step counts only without a row step, so a diagonal moves up or down and never both
    // ways at once.
    int columnStep = rowStep != 0 ? 0 : left ? -1 : right ? 1 : 0;
    if (rowStep != 0 || columnStep != 0) {
      playSwitch(SWITCH_MOVE, 0, 1);
      menuMoveTime = nowMs;
      if (editorFocus == EDITOR_FOCUS_MAP) {
        editorCursorRow += rowStep;
        editorCursorColumn += columnStep;
      } else if (editorFocus == EDITOR_FOCUS_LAYERS) {
        editorMenuRow += rowStep;
      } else {
        editorPaletteRow += rowStep;
        editorPaletteColumn += columnStep;
      }
    }
  }
  // Letting go of the directions zeroes the time, so a new press isn't held back by the 50 ms
  // repeat.
  if (!up && !down && !left && !right) menuMoveTime = 0;

  if (nowMs - menuButtonTime > EDITOR_BUTTON_REPEAT_MS) {
    // The lowest-numbered button wins when several are held.
    int button = buttons[0] ? 1 : buttons[1] ? 2 : buttons[2] ? 3 : buttons[3] ? 4 : 0;
    if (button != 0) menuButtonTime = nowMs;
    // clang-format off
    switch (button) {
      case 1: editorAction = 1; playSwitch(SWITCH_CONFIRM, 0, 1); break;
      case 2: editorAction = 2; playSwitch(SWITCH_CANCEL, 0, 1); break;
      case 3: editorAction = 3; playSwitch(SWITCH_CONFIRM, 0, 1); break;
      case 4:
        // Steps the focus from map to layers to chips and back to the map. editorAction stays 0,
        // so changing the focus edits nothing.
        editorFocus = editorFocus >= EDITOR_FOCUS_CHIPS ? EDITOR_FOCUS_MAP : editorFocus + 1;
        playSwitch(SWITCH_CONFIRM, 0, 1);
        break;
      default: break;
    }
    // clang-format on
  }
  // Needs all four released; while one is held, another has to wait out the repeat time.
  if (!buttons[0] && !buttons[1] && !buttons[2] && !buttons[3]) menuButtonTime = 0;

  // Every cursor is wrapped here whatever has the focus, which keeps the rows within range for the
  // tables and cells they index in the next redraw.
  wrapMapCursor(editorCursorRow, editorViewRow, mapRowsInUse());
  wrapMapCursor(editorCursorColumn, editorViewColumn, mapColumnsInUse());
  wrapWithin(editorPaletteRow, EDITOR_PALETTE_ROWS);
  wrapWithin(editorPaletteColumn, EDITOR_PALETTE_COLUMNS);
  wrapWithin(editorMenuRow, EDITOR_MENU_ROWS);
}

// drawMapChip takes pointers to the position; it gets this function's own copies, so the caller's
// values can't change.
void drawEditorChip(int code, float x, float y) { drawMapChip(code, &x, &y); }
