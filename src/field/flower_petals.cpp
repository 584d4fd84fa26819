#include "field/flower_petals.h"

PetalPool petalPools[PETAL_POOL_COUNT];

void updateFlowerPetals() {}
void drawHanaA(uint8_t, int32_t, float, float) {}
void drawHanaB(uint8_t, int32_t, float, float) {}
void drawHanaC(uint8_t, int32_t, float, float) {}
