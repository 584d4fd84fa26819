// Enemy shuriken, bullets, missile smoke and missiles.
#pragma once

void updateEnemyProjectiles();
// Bullets aimed at the craft in patterns 0..4, and a homing missile of kind 0 or 1.
void spawnEnemyBullet(int pattern, float x, float y);
void spawnEnemyMissile(int kind, float x, float y);
