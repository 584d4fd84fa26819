#include "player/flash_bomb.h"

uint32_t flashButtonTime = 0;

void useFlashBomb() {}
void runFlashBombBlast() {}
