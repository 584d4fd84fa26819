/*
 * Rewrites the terrain codes of three map layers in place, to the storm set or back; storm codes
 * don't record their area set, so the way back adds the current area's offset.
 */
#include "field/chip_theme.h"

#include "field/terrain_map.h"
#include "screens/campaign_state.h"

int32_t mapThemeOffset;

namespace {

int32_t toStormSet(int32_t code) {
  // Code 85 fails at offset 0, then gives k = 31 at offset 54 and becomes 188; codes 16 to 30 of a
  // set stay.
  for (int32_t offset = 0; offset <= 108; offset += 54) {
    int32_t k = code - offset;
    if (k >= 1 && k <= 15) return 162 + k;
    if (k >= 31 && k <= 54) return 157 + k;
  }
  return code;
}

int32_t toAreaSet(int32_t code) {
  if (code >= 163 && code <= 177) return mapThemeOffset + (code - 162);
  if (code >= 188 && code <= 211) return mapThemeOffset + (code - 157);
  return code;
}

void convertLayers(int32_t (*convert)(int32_t)) {
  for (int32_t r = 0; r < mapHeight && r < MAP_MAX_ROWS; ++r) {
    for (int32_t c = 0; c < mapWidth && c < MAP_MAX_COLS; ++c) {
      mapLayerA[r][c] = convert(mapLayerA[r][c]);
      mapLayerB[r][c] = convert(mapLayerB[r][c]);
      mapLayerC[r][c] = convert(mapLayerC[r][c]);
    }
  }
}

}  // namespace

void convertMapChipTheme(int32_t mode) {
  if (mode == CHIP_THEME_TO_STORM) {
    convertLayers(toStormSet);
  } else if (mode == CHIP_THEME_TO_AREA) {
    // Other area letters keep the last offset.
    if (areaLetter == 'A' || isAreaCIsekiChousa()) mapThemeOffset = 0;
    else if (areaLetter == 'B') mapThemeOffset = 54;
    else if (areaLetter == 'C') mapThemeOffset = 108;
    convertLayers(toAreaSet);
  }
}
