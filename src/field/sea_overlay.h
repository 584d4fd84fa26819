// The drifting sea picture under the terrain, whole or in four wrapping quarters.
#pragma once

void updateSeaOverlay();
void updateSeaOverlayQuarters();
void drawSea(float x, float y);
void drawSeaTopLeft(float x, float y);
void drawSeaBottomLeft(float x, float y);
void drawSeaTopRight(float x, float y);
void drawSeaBottomRight(float x, float y);
