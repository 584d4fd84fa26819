#include "enemies/enemy_images.h"

#include "shell/image_bank.h"

void loadSeaEnemyImages() { loadImageFamily(IMAGE_FAMILY_SEA_ENEMY); }
void loadEnemyBulletImages() { loadImageFamily(IMAGE_FAMILY_ENEMY_BULLET); }

void drawZakoSprite(float, float, float) {}
void drawHayabusaSprite(float, float, float) {}
void drawManziSprite(int, float, float) {}
