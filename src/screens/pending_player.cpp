/*
 * Gives the craft side's sprite drawers empty bodies, so calling them draws nothing.
 */
#include "screens/pending_player.h"

void drawUnmoMiSprite(int32_t, float, float) {}
void drawUnmoKikaSprite(int32_t, float, float) {}
void drawUnmoIwaSprite(int32_t, float, float) {}
void drawKodaizinSprite(int32_t, float, float) {}
void drawKosameSprite(float, float) {}
