// The big pictures of the menu screens, the campaign map's chips and the rebuild-works chip.
#pragma once
#include <cstdint>

void drawScroll(float x, float y);  // the 1200 x 750 menu backdrop of eight panels
void drawTitleA();
void drawSetUpA1(float x, float y);
void drawSetUpA2(float x, float y);
void drawSetUpA3(float x, float y);
void drawSetUpA4(float x, float y);
void drawSetUpA5(float x, float y);
void drawSetUpA6(float x, float y);
void drawSetUpA7(float x, float y);
void drawSetUpA8(float x, float y);
void drawResultA(float x, float y);

void drawMissionChipHidden(float x, float y);
void drawMissionChipOpen(float x, float y);
void drawMissionChipCleared(float x, float y);
void drawMissionChipSelectMark(float x, float y);  // blinks: drawn on even frames only
void drawMissionChipCursor(float x, float y);
void drawMissionChipPathH(float x, float y);
void drawMissionChipPathV(float x, float y);
void drawMissionChipCornerDownRight(float x, float y);
void drawMissionChipCornerDownLeft(float x, float y);
void drawMissionChipCornerUpRight(float x, float y);
void drawMissionChipCornerUpLeft(float x, float y);

// The rebuild-works overlay of a ruined facility, one cell per stage.
void drawMapKouzi(int32_t frame, float x, float y);
