// What each chip of the terrain and decoration sheets shows and the code it has in a map, so that
// the map writer and the chip art read one table. A terrain set is four sheets (coast, features,
// mountains, rivers); a chip's code is the set's first code + the sheet's offset + its index below.
#pragma once
#include "enemies/gohreath.h"
#include "field/terrain_map.h"

// clang-format off
// First sheet: land and coast. The sea side of a coast chip is transparent, so the sea backdrop shows.
enum CoastChip {
  COAST_LAND, COAST_LAND_DETAIL,
  COAST_SEA_N, COAST_SEA_E, COAST_SEA_S, COAST_SEA_W,          // straight shore, sea on that side
  COAST_CAPE_NE, COAST_CAPE_SE, COAST_CAPE_SW, COAST_CAPE_NW,  // sea on both named sides
  COAST_BAY_NE, COAST_BAY_SE, COAST_BAY_SW, COAST_BAY_NW,      // land all round but a sea corner
  COAST_ISLAND,
  COAST_CHIPS
};

// Second sheet: ground features on land (the storm set has only the first ten).
enum FeatureChip {
  FEATURE_FOREST, FEATURE_DENSE_FOREST, FEATURE_MEADOW, FEATURE_FIELD, FEATURE_HILLS,
  FEATURE_ROCKS, FEATURE_POND, FEATURE_MARSH, FEATURE_SAND, FEATURE_CRATER,
  FEATURE_TREES, FEATURE_BUSHES, FEATURE_PLOUGHED, FEATURE_STONES, FEATURE_TALL_GRASS,
  FEATURE_CHIPS
};
// clang-format on
enum { FEATURE_SHARED_CHIPS = FEATURE_CRATER + 1 };  // the features every set has; the storm set has only these

// clang-format off
// Third sheet: a mountain range as a 3 x 3 frame; the middle chip tiles with itself, so any
// rectangle of at least 2 x 2 chips makes a range.
enum MountainChip {
  MOUNTAIN_NW, MOUNTAIN_N, MOUNTAIN_NE, MOUNTAIN_W, MOUNTAIN_MIDDLE, MOUNTAIN_E,
  MOUNTAIN_SW, MOUNTAIN_S, MOUNTAIN_SE,
  MOUNTAIN_CHIPS
};

// Fourth sheet: rivers on land, meeting the chip edges at their middles.
enum RiverChip {
  RIVER_H, RIVER_V, RIVER_NE, RIVER_ES, RIVER_SW, RIVER_WN, RIVER_CROSS, RIVER_LAKE,
  RIVER_END_N, RIVER_END_E, RIVER_END_S, RIVER_END_W,  // a river coming in from that side ends in a pool
  RIVER_BRIDGE_H, RIVER_BRIDGE_V,                       // river running H (or V) under a crossing bridge
  RIVER_REEF,                                           // rocks and foam in open sea (transparent)
  RIVER_CHIPS
};

// Town sheets (ToshiA/B/C, 18 chips per style, 9 per sheet): single building lots on transparent pixels.
enum TownChip {
  TOWN_HOUSE, TOWN_TWO_HOUSES, TOWN_ROW_HOUSES, TOWN_LARGE_BUILDING, TOWN_TOWER, TOWN_APARTMENTS,
  TOWN_SHRINE, TOWN_MARKET, TOWN_PARK, TOWN_PLAZA, TOWN_SCHOOL, TOWN_SHED, TOWN_WATER_TOWER,
  TOWN_HALL, TOWN_PARKING, TOWN_GARDEN_HOUSES, TOWN_DOME, TOWN_FOUR_HOUSES,
  TOWN_CHIPS
};

// Road sheets (LoadA/B/C, 18 per style): arms meet the chip edges at their middles; transparent around.
enum RoadChip {
  ROAD_H, ROAD_V, ROAD_NE, ROAD_ES, ROAD_SW, ROAD_WN,
  ROAD_T_NO_N, ROAD_T_NO_E, ROAD_T_NO_S, ROAD_T_NO_W, ROAD_CROSS,
  ROAD_END_N, ROAD_END_E, ROAD_END_S, ROAD_END_W,  // open towards the named side only
  ROAD_BRIDGE_H, ROAD_BRIDGE_V, ROAD_ROUNDABOUT,
  ROAD_CHIPS
};

// Ground sheets (Tizyoue0..3, 6 each; codes 428..451 in this order).
enum GroundChip {
  GROUND_CROPS_H, GROUND_CROPS_V, GROUND_PLOUGHED, GROUND_ORCHARD, GROUND_PADDY, GROUND_MEADOW,  // opaque fields
  GROUND_TREE, GROUND_TWO_TREES, GROUND_GROVE, GROUND_PINE, GROUND_PALM, GROUND_BUSH,
  GROUND_BOULDER, GROUND_ROCKS, GROUND_CRATER, GROUND_SMALL_CRATERS, GROUND_SAND, GROUND_DIRT,
  GROUND_FENCE_H, GROUND_FENCE_V, GROUND_HUT, GROUND_TENT, GROUND_ANTENNA, GROUND_TANK,
  GROUND_CHIPS
};

// Flower sheet (452..460).
enum FlowerChip {
  FLOWER_RED, FLOWER_YELLOW, FLOWER_WHITE, FLOWER_PINK, FLOWER_BLUE, FLOWER_PURPLE, FLOWER_MIXED,
  FLOWER_FIELD,  // opaque and tiling
  FLOWER_BUSH,
  FLOWER_CHIPS
};

// HONKYOTI sheet (461..469): the fallen HONKYOCHI, then the ring of its platform around the middle cell.
enum HonkyotiChip {
  HONKYOTI_FALLEN,
  HONKYOTI_NW, HONKYOTI_N, HONKYOTI_NE, HONKYOTI_W, HONKYOTI_E, HONKYOTI_SW, HONKYOTI_S, HONKYOTI_SE,
  HONKYOTI_CHIPS
};
// clang-format on

// Facility sheets (ImgMapTarget): looks A, B and C of SHIREITOU, KOUZYOU, KUUKOU, MINATO, SOUKO,
// then the four ISEKI and the ruin-look SOUKO.
enum { FACILITY_KINDS_PER_LOOK = 5, FACILITY_LOOKS = 3, ISEKI_CHIPS = 4 };

constexpr int chipsWide(int chips) { return chips * MAP_CHIP_SIZE; }

// Sheet offsets within a terrain set.
enum {
  SHEET_COAST = 0,
  SHEET_FEATURES = SHEET_COAST + COAST_CHIPS,
  SHEET_MOUNTAINS = SHEET_FEATURES + FEATURE_CHIPS,
  SHEET_RIVERS = SHEET_MOUNTAINS + MOUNTAIN_CHIPS,
  TERRAIN_SET_CHIPS = SHEET_RIVERS + RIVER_CHIPS,
};

// The codes in order: six terrain sets (the storm set, with its shorter features sheet, between
// METAL and IZIGEN), towns, roads, ground, flowers, HONKYOTI, facilities.
enum {
  SET_BONCHI = 1,
  SET_SANGAKU = SET_BONCHI + TERRAIN_SET_CHIPS,
  SET_METAL = SET_SANGAKU + TERRAIN_SET_CHIPS,
  SET_STORM = SET_METAL + TERRAIN_SET_CHIPS,
  SET_IZIGEN = SET_STORM + TERRAIN_SET_CHIPS - FEATURE_CHIPS + FEATURE_SHARED_CHIPS,
  SET_ISEKI = SET_IZIGEN + TERRAIN_SET_CHIPS,
  TOWN_FIRST = SET_ISEKI + TERRAIN_SET_CHIPS,
  TOWN_PER_STYLE = TOWN_CHIPS,
  ROAD_FIRST = TOWN_FIRST + 3 * TOWN_PER_STYLE,
  ROAD_PER_STYLE = ROAD_CHIPS,
  GROUND_FIRST = ROAD_FIRST + 3 * ROAD_PER_STYLE,
  GROUND_FIELD_CHIPS = GROUND_MEADOW + 1,  // the opaque fields come first
  FLOWER_FIRST = GROUND_FIRST + GROUND_CHIPS,
  HONKYOTI_FIRST = FLOWER_FIRST + FLOWER_CHIPS,
  CHIP_SHIREITOU = HONKYOTI_FIRST + HONKYOTI_CHIPS,  // look A; look B adds 5, look C 10
  CHIP_KOUZYOU,
  CHIP_KUUKOU,
  CHIP_MINATO,
  CHIP_SOUKO,
  CHIP_ISEKI_FIRST = CHIP_SHIREITOU + FACILITY_LOOKS * FACILITY_KINDS_PER_LOOK,
  CHIP_RUIN_SOUKO = CHIP_ISEKI_FIRST + ISEKI_CHIPS,
};
// The game's own codes for the HONKYOCHI and the GOHREATH.
static_assert(HONKYOTI_FIRST + HONKYOTI_FALLEN == HONKYOCHI_FALLEN_CHIP, "the fallen HONKYOCHI's chip");
enum { CHIP_HONKYOCHI = HONKYOCHI_CHIP, CHIP_GOHREATH_ASLEEP = GOHREATH_CHIP_SLEEPING };
