#include "tools/mission_edit_page.h"

#include "field/scene_blitters.h"
#include "screens/menu_input.h"
#include "shell/main_loop.h"
#include "shell/text.h"

void runMissionEditScreen() {
  char bar[MENU_BAR_WIDTH + 1];
  drawTitleA();
  drawMenuBackdrop();
  drawTextB6(screenSurface, 12, 12, "%s", menuBarText("MISSION EDIT", bar));

  handleMenuInput();
  // One row: up and down only play the move sound.
  if (menuCursor < 0 || menuCursor >= 1) menuCursor = 0;

  // Either button goes back with the title's cursor on "MISSION EDIT".
  if (menuCursor == 0) {
    drawTextB6(screenSurface, 240, 180, "SORRY,UNDER CONSTRUCTION");
    drawTextA6(screenSurface, 240, 192, "BACK TO TITLE");
    if (menuAction == MENU_ACTION_CONFIRM) {
      menuCursor = 1;
      screenState = SCREEN_TITLE;
    }
  }
  if (menuAction == MENU_ACTION_CANCEL) {
    menuCursor = 1;
    screenState = SCREEN_TITLE;
  }
}
