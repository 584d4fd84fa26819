#include "field/rain.h"

void updateRainRipples() {}
void drawRainStreaks() {}
void drawRainA(int32_t, float, float) {}
void drawRainB(int32_t, float, float) {}
