#include "enemies/enemy_projectiles.h"

#include "shell/placeholder_trace.h"

void updateEnemyProjectiles() {}
void spawnEnemyBullet(int, float, float) { tracePlaceholder("spawnEnemyBullet"); }
void spawnEnemyMissile(int, float, float) { tracePlaceholder("spawnEnemyMissile"); }
