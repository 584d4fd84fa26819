// The scene half of the image sheets: menu pictures, backdrops, sea, rain, sky, petals and map chips.
#include <cstdio>
#include <sstream>

#include "canvas.h"
#include "chip_layout.h"
#include "data_files.h"
#include "generator.h"
#include "scene_painters.h"

namespace {

// A family of sheets: each name in the list is appended to the prefix to give a stem, and gets the
// painter's parameter base + its place in the list. A painter may set the size itself (the petals).
struct SceneFamily {
  const char* prefix;
  const char* names;
  int width, height;
  ScenePainter paint;
  int paramBase;
};

const int kChipHeight = MAP_CHIP_SIZE;

const SceneFamily kSceneFamilies[] = {
    // Menu pictures.
    {"ImgScroll", "A1 A2 A3 A4 B1 B2 B3 B4", 300, 375, paintScrollPanel, 0},
    {"ImgTitle", "A1 A2", 300, 375, paintTitleHalf, 0},
    {"ImgSetUp", "A1 A2 A3 A4 A5 A6 A7 A8", 600, 375, paintSetUpPicture, 0},
    {"ImgResult", "A1 A2 A3 A4", 75, 375, paintResultPiece, 0},
    // Backdrop tiles: quad sets are set * 4 + quarter, animated sets set * 6 + image.
    {"ImgBack", "A0 A1 A2 A3", 48, 48, paintBackQuad, 0},
    {"ImgBack", "B0 B1 B2 B3", 48, 48, paintBackQuad, 4},
    {"ImgBack", "C00 C01 C02 C03 C04 C05 C06 C07 C08 C09 C10 C11 C12 C13 C14 C15", 24, 24, paintBackC, 0},
    {"ImgBack", "D0 D1 D2 D3", 48, 48, paintBackQuad, 8},
    {"ImgBack", "E0 E1", 48, 48, paintBackQuad, 12},
    {"ImgBack", "E2 E3", 48, 48, paintBackQuad, 16},
    {"ImgBack", "F00 F01 F02 F03 F04 F05", 48, 48, paintBackAnim, 0},
    {"ImgBack", "F06 F07 F08 F09 F10 F11", 48, 48, paintBackAnim, 12},
    {"ImgBack", "G0 G1 G2 G3 G4 G5", 24, 24, paintBackAnim, 6},
    {"ImgBack", "H0 H1 H2 H3", 48, 48, paintBackQuad, 20},
    {"ImgBack", "H4 H5 H6 H7", 48, 48, paintBackQuad, 24},
    // Sea overlay panels, row by row, and rain and sky.
    {"ImgSea", "A1 A2 A3 A4 B1 B2 B3 B4 C1 C2 C3 C4 D1 D2 D3 D4 E1 E2 E3 E4 F1 F2 F3 F4 G1 G2 G3 G4 H1 H2 H3 H4", 624,
     192, paintSeaPanel, 0},
    {"ImgRain", "A B", 950, 190, paintRainRipples, 0},
    {"ImgSky", "AA1 AA2 AB1 AB2", 150, 185, paintSkyA, 0},
    {"ImgSky", "B1 B2 B3", 300, 100, paintSkyB, 0},
    // Petals by set, kind and size (42, 32 and 21 px squares).
    {"ImgHana",
     "Aa0 Aa1 Aa2 Ab0 Ab1 Ab2 Ac0 Ac1 Ac2 Ba0 Ba1 Ba2 Bb0 Bb1 Bb2 Bc0 Bc1 Bc2 Ca0 Ca1 Ca2 Cb0 Cb1 Cb2 Cc0 Cc1 Cc2", 0,
     0, paintPetal, 0},
    {"Img", "Fubuki", 12, 12, paintFubuki, 0},
    // Campaign map and rebuild works.
    {"Img", "MissionChip", 144, 48, paintMissionChips, 0},
    {"ImgMap", "Kouzi", 96, 24, paintKouzi, 0},
    // Terrain sets (set * 4 + sheet): coast, features, mountains and rivers; the storm set (Line) has
    // only the shared features.
    {"ImgMapBonchi", "0", chipsWide(COAST_CHIPS), kChipHeight, paintTerrainSheet, 0},
    {"ImgMapBonchi", "1", chipsWide(FEATURE_CHIPS), kChipHeight, paintTerrainSheet, 1},
    {"ImgMapBonchi", "2", chipsWide(MOUNTAIN_CHIPS), kChipHeight, paintTerrainSheet, 2},
    {"ImgMapBonchi", "3", chipsWide(RIVER_CHIPS), kChipHeight, paintTerrainSheet, 3},
    {"ImgMapSangaku", "0", chipsWide(COAST_CHIPS), kChipHeight, paintTerrainSheet, 4},
    {"ImgMapSangaku", "1", chipsWide(FEATURE_CHIPS), kChipHeight, paintTerrainSheet, 5},
    {"ImgMapSangaku", "2", chipsWide(MOUNTAIN_CHIPS), kChipHeight, paintTerrainSheet, 6},
    {"ImgMapSangaku", "3", chipsWide(RIVER_CHIPS), kChipHeight, paintTerrainSheet, 7},
    {"ImgMapMetal", "0", chipsWide(COAST_CHIPS), kChipHeight, paintTerrainSheet, 8},
    {"ImgMapMetal", "1", chipsWide(FEATURE_CHIPS), kChipHeight, paintTerrainSheet, 9},
    {"ImgMapMetal", "2", chipsWide(MOUNTAIN_CHIPS), kChipHeight, paintTerrainSheet, 10},
    {"ImgMapMetal", "3", chipsWide(RIVER_CHIPS), kChipHeight, paintTerrainSheet, 11},
    {"ImgMapLine", "0", chipsWide(COAST_CHIPS), kChipHeight, paintTerrainSheet, 12},
    {"ImgMapLine", "1", chipsWide(FEATURE_SHARED_CHIPS), kChipHeight, paintTerrainSheet, 13},
    {"ImgMapLine", "2", chipsWide(MOUNTAIN_CHIPS), kChipHeight, paintTerrainSheet, 14},
    {"ImgMapLine", "3", chipsWide(RIVER_CHIPS), kChipHeight, paintTerrainSheet, 15},
    {"ImgMapIzigen", "0", chipsWide(COAST_CHIPS), kChipHeight, paintTerrainSheet, 16},
    {"ImgMapIzigen", "1", chipsWide(FEATURE_CHIPS), kChipHeight, paintTerrainSheet, 17},
    {"ImgMapIzigen", "2", chipsWide(MOUNTAIN_CHIPS), kChipHeight, paintTerrainSheet, 18},
    {"ImgMapIzigen", "3", chipsWide(RIVER_CHIPS), kChipHeight, paintTerrainSheet, 19},
    {"ImgMapIseki", "0", chipsWide(COAST_CHIPS), kChipHeight, paintTerrainSheet, 20},
    {"ImgMapIseki", "1", chipsWide(FEATURE_CHIPS), kChipHeight, paintTerrainSheet, 21},
    {"ImgMapIseki", "2", chipsWide(MOUNTAIN_CHIPS), kChipHeight, paintTerrainSheet, 22},
    {"ImgMapIseki", "3", chipsWide(RIVER_CHIPS), kChipHeight, paintTerrainSheet, 23},
    // Decoration chips, two sheets a style of towns and roads.
    {"ImgMapToshi", "A0 A1 B0 B1 C0 C1", chipsWide(TOWN_CHIPS / 2), kChipHeight, paintTownSheet, 0},
    {"ImgMapLoad", "A0 A1 B0 B1 C0 C1", chipsWide(ROAD_CHIPS / 2), kChipHeight, paintRoadSheet, 0},
    {"ImgMapTizyoue", "0 1 2 3", chipsWide(GROUND_CHIPS / 4), kChipHeight, paintGroundSheet, 0},
    {"ImgMapHana", "0", chipsWide(FLOWER_CHIPS), kChipHeight, paintFlowerSheet, 0},
    {"ImgMap", "Honkyoti", chipsWide(HONKYOTI_CHIPS), kChipHeight, paintHonkyotiSheet, 0},
    // Facilities: looks A and B have a ruin column, look C reuses its first frame.
    {"ImgMapTarget", "A0 A1 A2 A3 A4 B0 B1 B2 B3 B4", 216, 24, paintFacilitySheet, 0},
    {"ImgMapTarget", "C0 C1 C2 C3 C4", 192, 24, paintFacilitySheet, 10},
    {"ImgMapTarget", "I0 I1 I2 I3", 192, 48, paintIsekiSheet, 0},
    {"ImgMapTarget", "I4", 24, 48, paintIsekiSheet, 4},
    {"ImgMapTarget", "H", 216, 24, paintHonkyochiStanding, 0},
    {"ImgMap", "Rader", 22, 1, paintRaderStrip, 0},
    {"Img", "Gohreath", 48, 48, paintGohreath, 0},
};

}  // namespace

bool generateSceneSheets(const std::string& dataDir) {
  bool ok = true;
  for (const SceneFamily& f : kSceneFamilies) {
    std::istringstream names(f.names);
    std::string name;
    for (int i = 0; names >> name; ++i) {
      Canvas c(f.width, f.height);
      f.paint(c, f.paramBase + i);
      std::string path = dataDir + "/" + f.prefix + name + ".dat";
      ok = writeDataPng(c, path) && ok;
    }
  }
  return ok;
}
