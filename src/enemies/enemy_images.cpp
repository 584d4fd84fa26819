#include "enemies/enemy_images.h"

#include "shell/image_bank.h"

void loadSeaEnemyImages() { loadImageFamily(IMAGE_FAMILY_SEA_ENEMY); }
void loadEnemyBulletImages() { loadImageFamily(IMAGE_FAMILY_ENEMY_BULLET); }

void drawSakanaSprite(int32_t, float, float, float) {}
void drawMushiSprite(float, float, float) {}
void drawKurageSprite(int32_t, float, float) {}
