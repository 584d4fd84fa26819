#include "enemies/enemy_wipes.h"

#include "shell/placeholder_trace.h"

void destroyAllEnemies() { tracePlaceholder("destroyAllEnemies"); }
void destroyAllOtori() { tracePlaceholder("destroyAllOtori"); }
void explodeIfVisibleSmall(int32_t, uint32_t*, float*, float*) { tracePlaceholder("explodeIfVisibleSmall"); }
