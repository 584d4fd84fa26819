#include "bosses/kame.h"

#include "shell/placeholder_trace.h"

KameRecord kame = {};

void updateKame() { tracePlaceholder("updateKame"); }
void triggerKame() { tracePlaceholder("triggerKame"); }
void drawKame(int, int, int) { tracePlaceholder("drawKame"); }
