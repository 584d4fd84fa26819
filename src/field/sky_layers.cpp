#include "field/sky_layers.h"

PointF skyAPosition = {0.0f, 375.0f};
PointF skyB1Position;
PointF skyB2Position;
PointF skyB3Position;

void updateSkyAGroup() {}
void updateSkyB1Layer() {}
void updateSkyB2Layer() {}
void updateSkyB3Layer() {}
void drawSkyA(float, float) {}
void drawSkyB1(float, float) {}
void drawSkyB2(float, float) {}
void drawSkyB3(float, float) {}
