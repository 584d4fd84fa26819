#include "player/kodaizin_allies.h"

KodaizinAlly kodaizinAllies[KODAIZIN_ALLY_COUNT] = {};

void updateKodaizinAllies() {}
int32_t hitKodaizinAlly(SDL_Rect*, int, float, int, int*) { return 0; }
