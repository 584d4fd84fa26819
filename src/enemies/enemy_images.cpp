#include "enemies/enemy_images.h"

#include "shell/placeholder_trace.h"

#include "shell/image_bank.h"

void loadSeaEnemyImages() { loadImageFamily(IMAGE_FAMILY_SEA_ENEMY); }
void loadEnemyBulletImages() { loadImageFamily(IMAGE_FAMILY_ENEMY_BULLET); }

void drawDangoSprite(int32_t, float, float) { tracePlaceholder("drawDangoSprite"); }
void drawHoshiSprite(int32_t, float, float) { tracePlaceholder("drawHoshiSprite"); }
void drawOtoriASprite(int32_t, float, float) { tracePlaceholder("drawOtoriASprite"); }
void drawOtoriBSprite(int32_t, float, float) { tracePlaceholder("drawOtoriBSprite"); }
void drawZakoSprite(float, float, float) { tracePlaceholder("drawZakoSprite"); }
void drawHayabusaSprite(float, float, float) { tracePlaceholder("drawHayabusaSprite"); }
void drawManziSprite(int32_t, float, float) { tracePlaceholder("drawManziSprite"); }
void drawSakanaSprite(int32_t, float, float, float) { tracePlaceholder("drawSakanaSprite"); }
void drawMushiSprite(float, float, float) { tracePlaceholder("drawMushiSprite"); }
void drawKurageSprite(int32_t, float, float) { tracePlaceholder("drawKurageSprite"); }
void drawEnemyF0Sprite(int32_t, float, float) { tracePlaceholder("drawEnemyF0Sprite"); }
void drawSameSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawSameSprite"); }
void drawSyachiSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawSyachiSprite"); }
void drawKazikiSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawKazikiSprite"); }
void drawKuziraSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawKuziraSprite"); }
