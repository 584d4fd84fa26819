// The last boss's sixteen tile sheets: the shared tile animation, the formation of the 61
// tiles inside the 432 x 432 square, the tile blitters and the still figure of the cast roll.
#pragma once
#include <cstdint>

enum { LASUBOSU_SHEET_COUNT = 16, LASUBOSU_TILE_SIZE = 48, LASUBOSU_FALLEN_COLUMN = 384 };
enum { LASUBOSU_ANIM_TOP = 284 };

// Mode 0 draws at (x, y) as it is (the rise); mode 1 draws in formation, (x, y) being the
// formation's corner, and keeps the tile's whole-pixel place in the boss record.
enum { LASUBOSU_DRAW_RISE = 0, LASUBOSU_DRAW_FORMATION = 1 };

// The offset of each tile inside the formation square.
extern const int16_t lasubosuTileOffsetX[61];
extern const int16_t lasubosuTileOffsetY[61];

// The source x of the current frame; with advance 1 the shared counter steps first.
int32_t stepLasubosuAnimFrame(int advance);

void drawLasATile(int mode, int animated, int part, float x, float y);
void drawLasBTile(int mode, int animated, int part, float x, float y);
void drawLasCTile(int mode, int animated, int part, float x, float y);
void drawLasDTile(int mode, int animated, int part, float x, float y);
void drawLasETile(int mode, int animated, int part, float x, float y);
void drawLasFTile(int mode, int animated, int part, float x, float y);
void drawLasGTile(int mode, int animated, int part, float x, float y);
void drawLasHTile(int mode, int animated, int part, float x, float y);
void drawLasITile(int mode, int animated, int part, float x, float y);
void drawLasJTile(int mode, int animated, int part, float x, float y);
void drawLasKTile(int mode, int animated, int part, float x, float y);
void drawLasLTile(int mode, int animated, int part, float x, float y);
void drawLasMTile(int mode, int animated, int part, float x, float y);
void drawLasNTile(int mode, int animated, int part, float x, float y);
void drawLasOTile(int mode, int animated, int part, float x, float y);
void drawLasPTile(int mode, float x, float y);
// Tile 0..60 through its sheet's routine; any other number draws nothing.
void drawLasubosuTile(int tile, int mode, int animated, float x, float y);
// The whole boss standing in formation with its corner at (x, y), every tile animated.
void drawLasubosuFigure(float x, float y);
