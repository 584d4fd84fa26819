// The status panels drawn over the field.
#pragma once
#include <cstdint>

extern int32_t panelBlinkCounter;

void drawStatusPanels();
