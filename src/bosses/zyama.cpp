#include "bosses/zyama.h"

#include "shell/placeholder_trace.h"

ZyamaRecord zyamaPool[ZYAMA_POOL_SIZE] = {};
uint32_t zyamaEdgeSpawnMs = 0;
ZyamaRecord zyamaShiro = {};

void triggerZyamaShiro() { tracePlaceholder("triggerZyamaShiro"); }
void spawnZyama(float, float) { tracePlaceholder("spawnZyama"); }

void spawnZyamaFromEdge() { tracePlaceholder("spawnZyamaFromEdge"); }
void updateZyamaShiro() { tracePlaceholder("updateZyamaShiro"); }
void updateZyama() { tracePlaceholder("updateZyama"); }

void drawZyamaFigure(int, float, float) { tracePlaceholder("drawZyamaFigure"); }
void drawZyamaShiroFigure(int, float, float) { tracePlaceholder("drawZyamaShiroFigure"); }
