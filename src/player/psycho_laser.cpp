#include "player/psycho_laser.h"

PsychoBeam psychoBeams[PSYCHO_BEAM_COUNT] = {};

void choosePsychoLaserTargets() {}
void updatePsychoLaserForTarget(int, int, int, float, float, int*) {}
