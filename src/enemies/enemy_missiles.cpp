#include "enemies/enemy_missiles.h"

#include "shell/placeholder_trace.h"

void spawnEnemyMissile(int, float, float) { tracePlaceholder("spawnEnemyMissile"); }
