#include "field/flower_petals.h"

#include "shell/placeholder_trace.h"

PetalPool petalPools[PETAL_POOL_COUNT];

void updateFlowerPetals() { tracePlaceholder("updateFlowerPetals"); }
void drawHanaA(uint8_t, int32_t, float, float) { tracePlaceholder("drawHanaA"); }
void drawHanaB(uint8_t, int32_t, float, float) { tracePlaceholder("drawHanaB"); }
void drawHanaC(uint8_t, int32_t, float, float) { tracePlaceholder("drawHanaC"); }
