// Drawing the terrain map: the per-frame scroll and chip pass, the chip blitters of every
// sheet, the facility chips' animations and the radar's small map.
#pragma once
#include <cstdint>

// Moves the map origin by the terrain layer's delta, draws the visible chips of the three
// layers (unless the mission flies over the bare backdrop) and wraps the origin.
void scrollAndDrawMap();
// Missions of these kinds fly over the bare backdrop: no chips, no small map.
bool isBareBackdropMission();
// Codes 0, below 0 and above 513 draw nothing.
void drawMapChip(int32_t code, const float* x, const float* y);

// One per terrain sheet: the cell (sourceX, 0, 24, 24) at (x, y).
// clang-format off
#define VELMORANTH_TERRAIN_SHEETS(X) \
  X(Bonchi0) X(Bonchi1) X(Bonchi2) X(Bonchi3) \
  X(Sangaku0) X(Sangaku1) X(Sangaku2) X(Sangaku3) \
  X(Metal0) X(Metal1) X(Metal2) X(Metal3) \
  X(Line0) X(Line1) X(Line2) X(Line3) \
  X(Izigen0) X(Izigen1) X(Izigen2) X(Izigen3) \
  X(Iseki0) X(Iseki1) X(Iseki2) X(Iseki3) \
  X(ToshiA0) X(ToshiA1) X(ToshiB0) X(ToshiB1) X(ToshiC0) X(ToshiC1) \
  X(LoadA0) X(LoadA1) X(LoadB0) X(LoadB1) X(LoadC0) X(LoadC1) \
  X(Tizyoue0) X(Tizyoue1) X(Tizyoue2) X(Tizyoue3) \
  X(Hana0) X(Honkyoti)
// clang-format on
#define VELMORANTH_DECLARE_TERRAIN_BLITTER(name) void drawMap##name(uint16_t sourceX, float x, float y);
VELMORANTH_TERRAIN_SHEETS(VELMORANTH_DECLARE_TERRAIN_BLITTER)
#undef VELMORANTH_DECLARE_TERRAIN_BLITTER

// Facility chips: state 0 intact, 1 destroyed or ruin.
// clang-format off
#define VELMORANTH_TARGET_SHEETS(X) \
  X(A0) X(A1) X(A2) X(A3) X(A4) X(B0) X(B1) X(B2) X(B3) X(B4) \
  X(C0) X(C1) X(C2) X(C3) X(C4) X(I0) X(I1) X(I2) X(I3) X(I4)
// clang-format on
#define VELMORANTH_DECLARE_TARGET_BLITTER(name) void drawMapTarget##name(int32_t state, float x, float y);
VELMORANTH_TARGET_SHEETS(VELMORANTH_DECLARE_TARGET_BLITTER)
#undef VELMORANTH_DECLARE_TARGET_BLITTER
void drawMapTargetH(float x, float y);
void drawGohreath(int32_t state, float x, float y);

// The animation column of each facility look for its frame counter.
int32_t targetColumnLookAB(int32_t counter);  // animCounter315
int32_t targetColumnLookC(int32_t counter);   // animCounter320
int32_t targetColumnIseki(int32_t counter);   // animCounter270
// The per-draw counters of the HONKYOCHI and the GOHREATH (0 at program start).
extern int32_t honkyochiChipCounter;
extern int32_t gohreathChipCounter;

// "SMALL MAP:" and, on even frames, one pixel per cell at (432 + c, y + 6 + r), from a
// picture kept until the map's classes change.
void drawSmallMap(int32_t y);
// Off: the dots are worked out cell by cell every time (the comparison in the tests).
void setSmallMapCache(bool on);
// One pixel of the small map (the radar's; "Rader" is the game's own spelling, drawRadarPanel the
// panel that shows it): class 0 draws nothing.
void drawMapRaderDot(int32_t terrainClass, float x, float y);
