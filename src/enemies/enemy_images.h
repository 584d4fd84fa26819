// Loaders of the enemy families' own sheets, run in the image bank's second phase.
#pragma once
#include <cstdint>

void loadSeaEnemyImages();     // ImgEneGx, ImgEneG0..ImgEneG3
void loadEnemyBulletImages();  // bulletA..bulletD

void drawSakanaSprite(int32_t frame, float x, float y, float heading);
void drawMushiSprite(float x, float y, float heading);
void drawKurageSprite(int32_t frame, float x, float y);
