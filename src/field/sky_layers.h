// Sky pictures over the field: the climbing A group and the three B layers of the ending.
#pragma once
#include "shell/coordinates.h"

extern PointF skyAPosition;
extern PointF skyB1Position;  // set to (600, 375) when the ending stage begins
extern PointF skyB2Position;
extern PointF skyB3Position;

void updateSkyAGroup();
void updateSkyB1Layer();
void updateSkyB2Layer();
void updateSkyB3Layer();
void drawSkyA(float x, float y);
void drawSkyB1(float x, float y);
void drawSkyB2(float x, float y);
void drawSkyB3(float x, float y);
