#include "enemies/squids.h"

#include "shell/placeholder_trace.h"

SquidRecord ikaPool[SQUID_POOL_SIZE] = {};
SquidRecord midoriIkaPool[SQUID_POOL_SIZE] = {};
int32_t ikaThresholdIndex = 1;

void spawnIkaByKillCount() { tracePlaceholder("spawnIkaByKillCount"); }
void updateSquids() { tracePlaceholder("updateSquids"); }
