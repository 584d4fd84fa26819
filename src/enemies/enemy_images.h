// Loaders of the enemy families' own sheets, run in the image bank's second phase.
#pragma once

void loadSeaEnemyImages();     // ImgEneGx, ImgEneG0..ImgEneG3
void loadEnemyBulletImages();  // bulletA..bulletD
