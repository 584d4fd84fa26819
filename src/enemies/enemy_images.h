// Loaders of the enemy families' own sheets, run in the image bank's second phase, and the
// sprite routines of the regular enemy kinds and the squid parts. Each routine draws one cell
// of its sheet with its top left at (x, y), chosen by a frame the caller advances or by a
// heading. An input outside a routine's range picks no cell: the routine draws the cell it
// took on its previous call, whichever record that was for.
#pragma once
#include <cstdint>

void loadSeaEnemyImages();     // ImgEneGx, ImgEneG0..ImgEneG3
void loadEnemyBulletImages();  // bulletA..bulletD

void drawDangoSprite(int frame, float x, float y);   // 0..319, two ramps with holds
void drawHoshiSprite(int frame, float x, float y);   // 0..39
void drawOtoriASprite(int frame, float x, float y);  // 0..21, on even frames only
void drawOtoriBSprite(int frame, float x, float y);  // 0..21, on even frames only
void drawZakoSprite(float x, float y, float heading);
void drawHayabusaSprite(float x, float y, float heading);
void drawManziSprite(int frame, float x, float y);                  // 0..7
void drawSakanaSprite(int frame, float x, float y, float heading);  // wake by frame, hull by heading
void drawMushiSprite(float x, float y, float heading);
void drawKurageSprite(int frame, float x, float y);   // 0..44
void drawEnemyF0Sprite(int frame, float x, float y);  // 0..64
void drawSquidBaseSprite(float x, float y);
// The squid parts, frame 0..84 of the squids' shared cycle.
void drawIkaBodySprite(int frame, float x, float y);
void drawIkaArm1Sprite(int frame, float x, float y);
void drawIkaArm2Sprite(int frame, float x, float y);
void drawIkaArm3Sprite(int frame, float x, float y);
void drawIkaArm4Sprite(int frame, float x, float y);
void drawMidoriIkaBodySprite(int frame, float x, float y);
void drawMidoriIkaArm1Sprite(int frame, float x, float y);
void drawMidoriIkaArm2Sprite(int frame, float x, float y);
void drawMidoriIkaArm3Sprite(int frame, float x, float y);
void drawMidoriIkaArm4Sprite(int frame, float x, float y);
