// The wipes that scripted moments call: every OTORI, or every ordinary enemy, carrier and
// projectile at once. They pay nothing and keep destroyedCount; only what stands near the
// screen explodes.
#pragma once
#include <cstdint>

// Modes 0 and 1: a big explosion when state is 1 or 2 and -72 <= x <= 672, -72 <= y <= 447.
void explodeIfVisibleBig(int32_t mode, uint32_t state, float* x, float* y);
// When *state is 1 or 2 and -24 <= x <= 624, -24 <= y <= 399: mode 0 a small explosion, mode 1 a spark.
void explodeIfVisibleSmall(int32_t mode, uint32_t* state, float* x, float* y);

void destroyAllEnemies();
void destroyAllOtori();
void explodeIfVisibleSmall(int32_t mode, uint32_t* state, float* x, float* y);
