#include "field/air_particles.h"

void updateAirParticles() {}
void updateStormParticles() {}
void updateSnowParticles() {}
void resetAirParticles() {}
void drawAirA(int32_t, float, float) {}
void drawAirB(int32_t, float, float) {}
void drawAirC(int32_t, float, float) {}
void drawAirD(int32_t, float, float) {}
void drawAirE(int32_t, float, float) {}
void drawAirF(int32_t, float, float) {}
void drawAirG(int32_t, float, float) {}
void drawAirH(int32_t, float, float) {}
