/*
 * Each function here has an empty body, so a call returns at once with no drawing, sound or state
 * change. Screens that call them still run their own text, cursor and timing code, and the
 * backdrop's positions keep moving although drawScroll puts nothing on the screen.
 */
#include "screens/pending_field.h"

void startMissionMusicAndWeather() {}

void drawTitleA() {}
void drawScroll(float, float) {}
void drawSetUpA1(float, float) {}
void drawSetUpA2(float, float) {}
void drawSetUpA3(float, float) {}
void drawSetUpA4(float, float) {}
void drawSetUpA5(float, float) {}
void drawSetUpA6(float, float) {}
void drawSetUpA7(float, float) {}
void drawSetUpA8(float, float) {}
void drawResultA(float, float) {}

void drawMissionChipHidden(float, float) {}
void drawMissionChipOpen(float, float) {}
void drawMissionChipCleared(float, float) {}
void drawMissionChipPathH(float, float) {}
void drawMissionChipPathV(float, float) {}
void drawMissionChipCornerDownRight(float, float) {}
void drawMissionChipCornerDownLeft(float, float) {}
void drawMissionChipCornerUpRight(float, float) {}
void drawMissionChipCornerUpLeft(float, float) {}
void drawMissionChipSelectMark(float, float) {}
void drawMissionChipCursor(float, float) {}
