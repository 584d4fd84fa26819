#include "field/air_particles.h"

#include "shell/placeholder_trace.h"

void updateAirParticles() { tracePlaceholder("updateAirParticles"); }
void updateStormParticles() { tracePlaceholder("updateStormParticles"); }
void updateSnowParticles() { tracePlaceholder("updateSnowParticles"); }
void resetAirParticles() { tracePlaceholder("resetAirParticles"); }
void drawAirA(int32_t, float, float) { tracePlaceholder("drawAirA"); }
void drawAirB(int32_t, float, float) { tracePlaceholder("drawAirB"); }
void drawAirC(int32_t, float, float) { tracePlaceholder("drawAirC"); }
void drawAirD(int32_t, float, float) { tracePlaceholder("drawAirD"); }
void drawAirE(int32_t, float, float) { tracePlaceholder("drawAirE"); }
void drawAirF(int32_t, float, float) { tracePlaceholder("drawAirF"); }
void drawAirG(int32_t, float, float) { tracePlaceholder("drawAirG"); }
void drawAirH(int32_t, float, float) { tracePlaceholder("drawAirH"); }
