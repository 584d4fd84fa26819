// SCANNER name and hit-point labels beside objects.
#pragma once
#include <cstdint>

void drawScannerLabel(const char* name, float x, float y, int32_t hp);
void drawScannerName(const char* name, float x, float y);
void drawScannerHp(float x, float y, int32_t hp);
