#include "player/status_panels.h"

int32_t panelBlinkCounter = 0;

void drawStatusPanels() {}
