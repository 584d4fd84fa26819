/*
 * Defines the flyby state; both updates only trace their names.
 */
#include "field/dust_specks.h"

#include "shell/placeholder_trace.h"

GiantFlyby giantFlyby;

void updateDustSpecks() { tracePlaceholder("updateDustSpecks"); }
void updateGiantFlyby() { tracePlaceholder("updateGiantFlyby"); }
