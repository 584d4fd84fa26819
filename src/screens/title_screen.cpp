/*
 * Runs the title menu one frame per call and turns a confirm into the next screen. The rows are
 * first drawn plain; after input has moved the cursor and the wrap has brought it back into range,
 * the chosen row is drawn again on top in the other font.
 */
#include "screens/title_screen.h"

#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "field/chip_theme.h"
#include "field/flower_petals.h"
#include "field/scene_blitters.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "screens/campaign_links.h"
#include "shell/main_loop.h"
#include "shell/text.h"

enum { TITLE_ROW_COUNT = 3, TITLE_ROWS_X = 240 };

static const char* const titleRows[] = {"START", "MISSION EDIT", "IN/OUT TEST", "MISSION DEGUG"};
static const int titleRowY[] = {180, 186, 192, 198};

void runTitleScreen() {
  char bar[MENU_BAR_WIDTH + 1];
  drawTitleA();
  drawMenuBackdrop();
  drawTextB6(screenSurface, 12, 12, "%s", menuBarText("TITLE", bar));

  drawTextB12(screenSurface, 240, 162, "VELMORANTH");
  for (int row = 0; row < TITLE_ROW_COUNT; ++row)
    drawTextB6(screenSurface, TITLE_ROWS_X, titleRowY[row], "%s", titleRows[row]);

  handleMenuInput();
  // Must come before the cursor is used as an index. Moving up from row 0 gives -1 and lands on 2;
  // moving down from 2 gives 3 and lands on 0.
  if (menuCursor < 0) menuCursor = TITLE_ROW_COUNT - 1;
  else if (menuCursor >= TITLE_ROW_COUNT) menuCursor = 0;

  // The cursor never reaches the fourth row, "MISSION DEGUG".
  if (menuCursor >= 0 && menuCursor <= 3)
    drawTextA6(screenSurface, TITLE_ROWS_X, titleRowY[menuCursor], "%s", titleRows[menuCursor]);
  if (menuAction == MENU_ACTION_CONFIRM) {
    switch (menuCursor) {
      case 0:
        resetNewGame();
        menuCursor = 0;
        screenState = SCREEN_FIRST_SETUP;
        break;
      case 1:
        menuCursor = 0;
        screenState = SCREEN_MISSION_EDIT;
        break;
      case 2:
        menuCursor = 0;
        menuColumn = 0;
        mapCursorRow = 0;
        screenState = SCREEN_INOUT_TEST;
        break;
      case 3: unlockAllMissions(); break;
      default: break;
    }
  }
  // Cancel stays on this screen; the highlight, already drawn, moves to the first row on the next
  // call.
  if (menuAction == MENU_ACTION_CANCEL) menuCursor = 0;
}
