// Loaders of the enemy families' own sheets, run in the image bank's second phase.
#pragma once

void loadSeaEnemyImages();     // ImgEneGx, ImgEneG0..ImgEneG3
void loadEnemyBulletImages();  // bulletA..bulletD

// The fighters: ZAKO and HAYABUSA by their heading's 16-sector cell, MANZI by its frame 0..7.
void drawZakoSprite(float x, float y, float heading);
void drawHayabusaSprite(float x, float y, float heading);
void drawManziSprite(int frame, float x, float y);
