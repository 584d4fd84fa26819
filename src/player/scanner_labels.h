// SCANNER name and hit-point labels beside objects: drawn only with the SCANNER fitted and on
// even frames, so they flicker. x and y are the object's sprite position; the text starts 24 px
// to its right.
#pragma once
#include <cstdint>

enum { SCANNER_LABEL_OFFSET = 24 };

// A label without a name draws only its hit points.
void drawScannerLabel(const char* name, float x, float y, int32_t hp);
void drawScannerName(const char* name, float x, float y);
void drawScannerHp(float x, float y, int32_t hp);
