#include "bosses/su.h"

SuRecord suPool[SU_POOL_SIZE] = {};
SuRecord shiroSuPool[SHIRO_SU_POOL_SIZE] = {};
uint32_t lastSuEdgeSpawnMs = 0;
