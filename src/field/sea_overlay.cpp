#include "field/sea_overlay.h"

void updateSeaOverlay() {}
void updateSeaOverlayQuarters() {}
void drawSea(float, float) {}
void drawSeaTopLeft(float, float) {}
void drawSeaBottomLeft(float, float) {}
void drawSeaTopRight(float, float) {}
void drawSeaBottomRight(float, float) {}
