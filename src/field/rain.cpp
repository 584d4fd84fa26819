#include "field/rain.h"

#include "shell/placeholder_trace.h"

void updateRainRipples() { tracePlaceholder("updateRainRipples"); }
void drawRainStreaks() { tracePlaceholder("drawRainStreaks"); }
void drawRainA(int32_t, float, float) { tracePlaceholder("drawRainA"); }
void drawRainB(int32_t, float, float) { tracePlaceholder("drawRainB"); }
