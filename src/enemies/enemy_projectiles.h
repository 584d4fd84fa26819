// Enemy shuriken, bullets, missile smoke and missiles.
#pragma once

void updateEnemyProjectiles();

// Pattern 0 one bullet, 1 three in a line, 2 a pair, 3 a fan of three, 4 a spray of eight.
void spawnEnemyBullet(int pattern, float x, float y);
