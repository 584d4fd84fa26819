#include "bosses/yakkai.h"

#include "shell/placeholder_trace.h"

YakkaiRecord yakkaiPool[YAKKAI_POOL_SIZE] = {};
uint32_t lastYakkaiEdgeSpawnMs = 0;
YakkaiRecord shiroYakkai = {};
int32_t shiroYakkaiTurnCounter = 0;
int32_t shiroYakkaiTurnOffset = 0;

void triggerShiroYakkai() { tracePlaceholder("triggerShiroYakkai"); }
void spawnYakkai(float, float) { tracePlaceholder("spawnYakkai"); }

void spawnYakkaiFromEdge() { tracePlaceholder("spawnYakkaiFromEdge"); }
void updateShiroYakkai() { tracePlaceholder("updateShiroYakkai"); }
void updateYakkai() { tracePlaceholder("updateYakkai"); }

void drawYakkaiFigure(int, float, float) { tracePlaceholder("drawYakkaiFigure"); }
void drawShiroYakkaiFigure(int, float, float) { tracePlaceholder("drawShiroYakkaiFigure"); }
