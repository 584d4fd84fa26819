#include "field/sea_overlay.h"

#include "shell/placeholder_trace.h"

void updateSeaOverlay() { tracePlaceholder("updateSeaOverlay"); }
void updateSeaOverlayQuarters() { tracePlaceholder("updateSeaOverlayQuarters"); }
void drawSea(float, float) { tracePlaceholder("drawSea"); }
void drawSeaTopLeft(float, float) { tracePlaceholder("drawSeaTopLeft"); }
void drawSeaBottomLeft(float, float) { tracePlaceholder("drawSeaBottomLeft"); }
void drawSeaTopRight(float, float) { tracePlaceholder("drawSeaTopRight"); }
void drawSeaBottomRight(float, float) { tracePlaceholder("drawSeaBottomRight"); }
