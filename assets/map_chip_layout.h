// What the chips of the terrain and decoration sheets show, as the chip art paints them, so that
// the maps written here read as places.
#pragma once

// A terrain set is four sheets of 15, 15, 9 and 15 chips; a chip's code is the set's first code
// plus the sheet's offset plus its index on the sheet.
enum { SHEET_COAST = 0, SHEET_FEATURES = 15, SHEET_MOUNTAINS = 30, SHEET_RIVERS = 39 };

enum {  // first sheet: land and coast; the sea side of a coast chip shows the backdrop
  COAST_LAND, COAST_LAND_DETAIL,
  COAST_SEA_N, COAST_SEA_E, COAST_SEA_S, COAST_SEA_W,
  COAST_CAPE_NE, COAST_CAPE_SE, COAST_CAPE_SW, COAST_CAPE_NW,
  COAST_BAY_NE, COAST_BAY_SE, COAST_BAY_SW, COAST_BAY_NW,
  COAST_ISLAND,
};
enum { FEATURE_CHIP_COUNT = 10 };  // the features every set has (forest ... crater)
enum {  // third sheet: a 3 x 3 mountain frame whose middle tiles with itself
  MOUNTAIN_NW, MOUNTAIN_N, MOUNTAIN_NE, MOUNTAIN_W, MOUNTAIN_MIDDLE, MOUNTAIN_E,
  MOUNTAIN_SW, MOUNTAIN_S, MOUNTAIN_SE,
};
enum { RIVER_REEF = 14 };

// Decoration codes.
enum {
  TOWN_FIRST = 320, TOWN_PER_STYLE = 18,
  ROAD_FIRST = 374, ROAD_PER_STYLE = 18,
  GROUND_FIRST = 428, GROUND_FIELD_CHIPS = 6,
  FLOWER_FIRST = 452, FLOWER_FIELD = 7,
  HONKYOTI_FIRST = 461, HONKYOTI_FALLEN = 461,
};
enum {  // road chips by their open sides
  ROAD_H, ROAD_V, ROAD_NE, ROAD_ES, ROAD_SW, ROAD_WN,
  ROAD_T_NO_N, ROAD_T_NO_E, ROAD_T_NO_S, ROAD_T_NO_W, ROAD_CROSS,
  ROAD_END_N, ROAD_END_E, ROAD_END_S, ROAD_END_W,
};

// Terrain sets by first code.
enum { SET_BONCHI = 1, SET_SANGAKU = 55, SET_METAL = 109, SET_IZIGEN = 212, SET_ISEKI = 266 };

// Facility chips of look A; look B adds 5, look C 10.
enum {
  CHIP_SHIREITOU = 470, CHIP_KOUZYOU = 471, CHIP_KUUKOU = 472, CHIP_MINATO = 473, CHIP_SOUKO = 474,
  CHIP_ISEKI_FIRST = 485, CHIP_RUIN_SOUKO = 489, CHIP_HONKYOCHI = 491, CHIP_GOHREATH_ASLEEP = 513,
};
