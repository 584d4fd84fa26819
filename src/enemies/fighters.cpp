#include "enemies/fighters.h"

#include "shell/placeholder_trace.h"

void spawnZakoFromEdge() { tracePlaceholder("spawnZakoFromEdge"); }
void spawnHayabusaFromEdge() { tracePlaceholder("spawnHayabusaFromEdge"); }
void spawnManziFromEdge() { tracePlaceholder("spawnManziFromEdge"); }
void updateManzi() { tracePlaceholder("updateManzi"); }
void updateZako() { tracePlaceholder("updateZako"); }
void updateHayabusa() { tracePlaceholder("updateHayabusa"); }
