// The enemy families' own sheets, loaded in the image bank's second phase, and the enemy sprites.
#pragma once
#include <cstdint>

void loadSeaEnemyImages();     // ImgEneGx, ImgEneG0..ImgEneG3
void loadEnemyBulletImages();  // bulletA..bulletD

// One cell of a kind's sheet at (x, y), chosen by the frame or the heading (degrees).
void drawDangoSprite(int32_t frame, float x, float y);
void drawHoshiSprite(int32_t frame, float x, float y);
void drawOtoriASprite(int32_t frame, float x, float y);
void drawOtoriBSprite(int32_t frame, float x, float y);
void drawZakoSprite(float x, float y, float heading);
void drawHayabusaSprite(float x, float y, float heading);
void drawManziSprite(int32_t frame, float x, float y);
void drawSakanaSprite(int32_t frame, float x, float y, float heading);
void drawMushiSprite(float x, float y, float heading);
void drawKurageSprite(int32_t frame, float x, float y);
void drawEnemyF0Sprite(int32_t frame, float x, float y);
// The sea kinds over their wake: direction 0..7; drawn while frameParity <= maxParity.
void drawSameSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawSyachiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawKazikiSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
void drawKuziraSprite(int32_t direction, int32_t frame, int32_t maxParity, float x, float y);
