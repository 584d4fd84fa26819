#include "enemies/enemy_projectiles.h"

void updateEnemyProjectiles() {}
