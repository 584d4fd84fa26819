// The wipes that scripted events call.
#pragma once
#include <cstdint>

void destroyAllEnemies();
void destroyAllOtori();
void explodeIfVisibleSmall(int32_t mode, uint32_t* state, float* x, float* y);
