#include "enemies/squids.h"

SquidRecord ikaPool[SQUID_POOL_SIZE] = {};
SquidRecord midoriIkaPool[SQUID_POOL_SIZE] = {};
int32_t ikaThresholdIndex = 1;
