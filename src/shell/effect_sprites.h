// The sprite side of the effects: enemies materialising, the explosion and hit animations, the
// smoke puff and the giant flyby mosaic. Each routine picks a cell of one sheet from a frame
// number and blits it onto screenSurface; an empty sheet draws nothing.
#pragma once
#include <cstdint>

// Appearance animations, drawn at (x, y); the frame is the enemy's entering counter.
void drawStartEneA(int frame, uint16_t sourceY, float x, float y);
void drawStartEneAFlicker(int frame, uint16_t sourceY, float x, float y);  // only when frameParity is 0
void drawStartEneB(int frame, uint16_t sourceY, float x, float y);
void drawStartEneMS(int frame, uint16_t sourceY, float x, float y);
void drawStartEneCari(int frame, float x, float y);
void drawStartEneCariC(int frame, float x, float y);
void drawStartEneBoss(int frame, float x, float y);
void drawStartExB4(int frame, float x, float y);

// Hit and explosion animations. All but drawHitD and drawHitK are centred on a 24 x 24 object
// whose corner is (x, y), so they draw from (x - 12, y - 12).
void drawHitA(int frame, float x, float y);
void drawHitB(int frame, float x, float y);
void drawHitC(int frame, float x, float y);
void drawHitD(int frame, float x, float y);
void drawHitE(int mode, int frame, float x, float y);  // mode 0 or 1; other modes draw nothing
void drawHitF(int frame, float x, float y);
void drawHitG(int frame, float x, float y);
void drawHitH(int frame, float x, float y);
void drawHitK(int frame, float x, float y);  // smoke; only when frameParity is 1

// The giant flyby: eight 150 x 150 sheets as two rows of four from (x, y).
void drawExA1(float x, float y);
