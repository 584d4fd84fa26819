// The field background: one or two grids of backdrop tiles that cover the whole screen, each
// following the world at a far parallax fraction and folded back inside one tile.
#pragma once
#include <cstdint>

#include "shell/coordinates.h"

extern PointF backdropLayer1Offset;
extern PointF backdropLayer2Offset;
extern int32_t backdropAnimFrame;   // 0..2, variant of the next animated tile
extern int32_t backdropCAnimFrame;  // 0..3, variant of the next 24-pixel tile

// First of all drawing in every mission frame. Grids of wholly opaque tiles are copied from a
// picture composed once per tile set, with the pixels the tile-by-tile blits would leave.
void drawFieldBackground();
// Allocates the two composed pictures in the screen's format; called once the sheets are loaded.
void prepareBackdropPictures();
// Frees what prepareBackdropPictures made; the backdrops then draw tile by tile until it runs again.
void releaseBackdropPictures();
// Off: every grid is blitted tile by tile (the comparison in the tests).
void setBackdropComposition(bool on);
void drawBackQuad(int32_t set, float x, float y);                   // sets 0..6
void drawBackAnim(int32_t set, int32_t variant, float x, float y);  // sets 0..2, variants 0..2
void drawBackC(int32_t index, float x, float y);                    // images 0..15
void drawBackA0Cell(uint16_t x, uint16_t y);                        // the map editor's background

// The folds of a layer offset after its delta is added.
void foldBackdrop96(PointF* offset);
void foldBackdrop96h(PointF* offset);
void foldBackdrop24(PointF* offset);
void foldBackdrop48(PointF* offset);
