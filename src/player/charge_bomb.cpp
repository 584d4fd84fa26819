#include "player/charge_bomb.h"

BombSlot bombs[BOMB_SLOT_COUNT] = {};
int32_t twinBombPending = 0;
int32_t twinBombDelay = 0;

void updateBombCharge() {}
void launchBomb() {}
void updateBombs() {}
void explodeExpiredBombs() {}
void damageByBomb(int*, int) {}
void drawBombSprite(int, float, float) {}
void drawLovelyBombSprite(int, float, float) {}
