/*
 * Keeps the screen test apart from the drawing: drawFooter returns early on the result screen and
 * otherwise hands over to drawFooterLines, which reads no screen state and prints at fixed
 * positions on screenSurface.
 */
#include "screens/footer.h"

#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/text.h"

const char* const FOOTER_RULE =
    "________________________________________________________________________________________________";
const char* const FOOTER_VERSION_LINE = "VELMORANTH VERSION %.1f   A GAME BY ZEPRA";

void drawFooter() {
  // The result screen draws its own copy.
  if (screenState == SCREEN_RESULT) return;
  drawFooterLines();
}

void drawFooterLines() {
  drawTextB6(screenSurface, 12, 354, "%s", FOOTER_RULE);
  drawTextB6(screenSurface, 12, 360, FOOTER_VERSION_LINE, GAME_VERSION);
  drawTextB6(screenSurface, 552, 360, "FPS:%2d", fps);
}
