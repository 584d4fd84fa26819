// The enemy projectiles' frame, run by the player step after every enemy and the craft's own
// weapons; and the bullets, fired in five patterns aimed at the craft.
#pragma once

// Shuriken thrown and flown, bullets, the missiles' smoke, then the missiles.
void updateEnemyProjectiles();

// Pattern 0 one bullet, 1 three in a line, 2 a pair, 3 a fan of three, 4 a spray of eight;
// any other pattern fires nothing. Only while the mission is being played.
void spawnEnemyBullet(int pattern, float x, float y);
void updateEnemyBullets();
// One bullet's damage to the craft: a share of its maximum energy plus a constant.
void damagePlayerByBullet(float factor, int add);
