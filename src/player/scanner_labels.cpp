#include "player/scanner_labels.h"

void drawScannerLabel(const char*, float, float, int32_t) {}
void drawScannerName(const char*, float, float) {}
void drawScannerHp(float, float, int32_t) {}
