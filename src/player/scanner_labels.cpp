/*
 * Draws small name and hit-point texts at positions the callers pass in; each public function asks
 * labelsShown first, so the drawing helpers don't test it.
 */
#include "player/scanner_labels.h"

#include "player/player_state.h"
#include "shell/main_loop.h"
#include "shell/text.h"

static bool labelsShown() { return equipmentSlots[SLOT_SCANNER].fitted == 1 && frameParity == 0; }

static void drawName(const char* name, float x, float y) {
  if (name != nullptr) drawTextB6(screenSurface, x + SCANNER_LABEL_OFFSET, y, "%s", name);
}

static void drawHp(float x, float y, int32_t hp) {
  drawTextB6(screenSurface, x + SCANNER_LABEL_OFFSET, y, "HP:%d", hp);
}

void drawScannerLabel(const char* name, float x, float y, int32_t hp) {
  if (!labelsShown()) return;
  drawName(name, x, y);
  // The hit points keep their row 6 px down even when the name is null.
  drawHp(x, y + 6.0f, hp);
}

void drawScannerName(const char* name, float x, float y) {
  if (labelsShown()) drawName(name, x, y);
}

void drawScannerHp(float x, float y, int32_t hp) {
  if (labelsShown()) drawHp(x, y, hp);
}
