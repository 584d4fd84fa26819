#include "field/dust_specks.h"

GiantFlyby giantFlyby;

void updateDustSpecks() {}
void updateGiantFlyby() {}
