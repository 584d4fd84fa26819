#include "player/status_panels.h"

#include "shell/placeholder_trace.h"

int32_t panelBlinkCounter = 0;

void drawStatusPanels() { tracePlaceholder("drawStatusPanels"); }
