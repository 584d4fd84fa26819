// Names of the field that the campaign screens use and that have not landed yet.
#pragma once
#include <cstdint>

#include "shell/coordinates.h"

// The map reader and the weather words are pending in the shell's stand-ins as well.
#include "shell/pending_field.h"

void startMissionMusicAndWeather();

#include "field/flower_petals.h"
#include "field/sky_layers.h"

// scene blitters
void drawTitleA();
void drawScroll(float x, float y);
void drawSetUpA1(float x, float y);
void drawSetUpA2(float x, float y);
void drawSetUpA3(float x, float y);
void drawSetUpA4(float x, float y);
void drawSetUpA5(float x, float y);
void drawSetUpA6(float x, float y);
void drawSetUpA7(float x, float y);
void drawSetUpA8(float x, float y);
void drawResultA(float x, float y);

// mission-map chips
void drawMissionChipHidden(float x, float y);
void drawMissionChipOpen(float x, float y);
void drawMissionChipCleared(float x, float y);
void drawMissionChipPathH(float x, float y);
void drawMissionChipPathV(float x, float y);
void drawMissionChipCornerDownRight(float x, float y);
void drawMissionChipCornerDownLeft(float x, float y);
void drawMissionChipCornerUpRight(float x, float y);
void drawMissionChipCornerUpLeft(float x, float y);
void drawMissionChipSelectMark(float x, float y);
void drawMissionChipCursor(float x, float y);
