#include "bosses/su.h"

#include "shell/placeholder_trace.h"

SuRecord suPool[SU_POOL_SIZE] = {};
SuRecord shiroSuPool[SHIRO_SU_POOL_SIZE] = {};
uint32_t lastSuEdgeSpawnMs = 0;

void spawnSu(float, float) { tracePlaceholder("spawnSu"); }
void spawnShiroSu(float, float) { tracePlaceholder("spawnShiroSu"); }
void spawnSuFromEdge() { tracePlaceholder("spawnSuFromEdge"); }
void updateShiroSu() { tracePlaceholder("updateShiroSu"); }
void updateSu() { tracePlaceholder("updateSu"); }

void drawSuFigure(int, float, float) { tracePlaceholder("drawSuFigure"); }
void drawShiroSuFigure(int, float, float) { tracePlaceholder("drawShiroSuFigure"); }
