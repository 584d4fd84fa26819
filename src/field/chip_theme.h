// Swapping the map's own terrain set for the boss-storm set and back.
#pragma once
#include <cstdint>

enum { CHIP_THEME_TO_STORM = 0, CHIP_THEME_TO_AREA = 1 };

extern int32_t mapThemeOffset;  // code offset of the current area's own set: 0, 54 or 108

// Mode 0: the area sets' first, third and fourth sheets become the storm set; mode 1: the
// storm set becomes the current area's set; any other mode does nothing. Classes stay.
void convertMapChipTheme(int32_t mode);
