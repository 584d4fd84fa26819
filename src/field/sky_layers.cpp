#include "field/sky_layers.h"

#include "shell/placeholder_trace.h"

PointF skyAPosition = {0.0f, 375.0f};
PointF skyB1Position;
PointF skyB2Position;
PointF skyB3Position;

void updateSkyAGroup() { tracePlaceholder("updateSkyAGroup"); }
void updateSkyB1Layer() { tracePlaceholder("updateSkyB1Layer"); }
void updateSkyB2Layer() { tracePlaceholder("updateSkyB2Layer"); }
void updateSkyB3Layer() { tracePlaceholder("updateSkyB3Layer"); }
void drawSkyA(float, float) { tracePlaceholder("drawSkyA"); }
void drawSkyB1(float, float) { tracePlaceholder("drawSkyB1"); }
void drawSkyB2(float, float) { tracePlaceholder("drawSkyB2"); }
void drawSkyB3(float, float) { tracePlaceholder("drawSkyB3"); }
