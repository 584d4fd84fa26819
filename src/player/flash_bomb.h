// The FLASH BOMB on button 4.
#pragma once
#include <cstdint>

extern uint32_t flashButtonTime;

void useFlashBomb();
void runFlashBombBlast();
