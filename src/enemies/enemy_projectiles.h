// Enemy shuriken, bullets, missile smoke and missiles.
#pragma once

void updateEnemyProjectiles();
