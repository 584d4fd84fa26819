#include "enemies/fighters.h"

#include "shell/placeholder_trace.h"

void spawnZako(float, float) { tracePlaceholder("spawnZako"); }
void spawnHayabusa(float, float, uint32_t) { tracePlaceholder("spawnHayabusa"); }
void spawnManzi(float, float) { tracePlaceholder("spawnManzi"); }
void spawnZakoFromEdge() { tracePlaceholder("spawnZakoFromEdge"); }
void spawnHayabusaFromEdge() { tracePlaceholder("spawnHayabusaFromEdge"); }
void spawnManziFromEdge() { tracePlaceholder("spawnManziFromEdge"); }
void updateManzi() { tracePlaceholder("updateManzi"); }
void updateZako() { tracePlaceholder("updateZako"); }
void updateHayabusa() { tracePlaceholder("updateHayabusa"); }
