// The drifting sea picture under the terrain, whole or in four wrapping quarters.
#pragma once
#include "shell/coordinates.h"

enum { SEA_QUARTER_COUNT = 4 };
enum { SEA_TOP_LEFT, SEA_BOTTOM_LEFT, SEA_TOP_RIGHT, SEA_BOTTOM_RIGHT };

extern PointF seaOverlayPosition;                      // the whole picture's top-left corner
extern PointF seaQuarterPositions[SEA_QUARTER_COUNT];  // in the order of the enum above

void updateSeaOverlay();
void updateSeaOverlayQuarters();
void drawSea(float x, float y);
void drawSeaTopLeft(float x, float y);
void drawSeaBottomLeft(float x, float y);
void drawSeaTopRight(float x, float y);
void drawSeaBottomRight(float x, float y);
