// Flower petals blowing across the screen in four pools of eighteen.
#pragma once
#include <cstdint>

enum { PETAL_POOL_COUNT = 4, PETALS_PER_POOL = 18 };

struct PetalPool {
  float x[PETALS_PER_POOL];
  float y[PETALS_PER_POOL];
  int32_t state[PETALS_PER_POOL];  // 0 free, 1 live
};
extern PetalPool petalPools[PETAL_POOL_COUNT];  // all set free when the ending stage begins

void updateFlowerPetals();
void drawHanaA(uint8_t kind, int32_t size, float x, float y);
void drawHanaB(uint8_t kind, int32_t size, float x, float y);
void drawHanaC(uint8_t kind, int32_t size, float x, float y);
