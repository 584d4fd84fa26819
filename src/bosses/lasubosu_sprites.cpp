/*
 * Draws the last boss's 61 tiles and keeps the clock that animates them. A tile number splits into
 * a sheet (tile / 4) and a quarter turn (tile % 4), while tile 60, the core, has a sheet to
 * itself. drawLasubosuTile hands a tile to its sheet's function, which takes the column from the
 * shared animCounter and blits one cell. In formation mode the x and y passed in are the
 * formation's, and the tile's resulting place is written into the lasubosu record.
 */
#include "bosses/lasubosu_sprites.h"

#include "bosses/lasubosu.h"
#include "player/sprite_blit.h"
#include "shell/coordinates.h"
#include "shell/image_bank.h"

// The first part of each sheet; the other three are the first turned about the square's centre by
// 90, 180 and 270 degrees clockwise on the screen.
struct PartOffset {
  int16_t x;
  int16_t y;
};
static constexpr PartOffset sheetPartZero[15] = {
    {144, 0},  {192, 0}, {240, 0},  {48, 48},  {96, 48},  {144, 48},  {192, 48},  {240, 48},
    {288, 48}, {96, 96}, {144, 96}, {192, 96}, {240, 96}, {144, 144}, {192, 144},
};
static constexpr int16_t FORMATION_SPAN = 384;  // 432 less one tile

// Turns a tile's top left corner, which is why the span is 384 and not 432. Sheet A's (144, 0)
// becomes (384, 144), (240, 384) and (0, 240) for parts 1 to 3.
static constexpr PartOffset turnedPart(PartOffset p, int part) {
  return part == 0   ? p
         : part == 1 ? PartOffset{int16_t(FORMATION_SPAN - p.y), p.x}
         : part == 2 ? PartOffset{int16_t(FORMATION_SPAN - p.x), int16_t(FORMATION_SPAN - p.y)}
                     : PartOffset{p.y, int16_t(FORMATION_SPAN - p.x)};
}

static constexpr int16_t tileOffset(int tile, int axis) {
  // The core has to be caught first: 60 / 4 is 15, one past the end of sheetPartZero. Its 192 is
  // the middle of the span.
  if (tile == LASUBOSU_CORE_TILE) return 192;
  PartOffset p = turnedPart(sheetPartZero[tile / 4], tile % 4);
  return axis == 0 ? p.x : p.y;
}

// Entries stand in tile order. One left out would still compile, but it would shift the later
// tiles and leave the last at 0.
#define VELMORANTH_TILE_OFFSETS(axis)                                                                            \
  {tileOffset(0, axis),  tileOffset(1, axis),  tileOffset(2, axis),  tileOffset(3, axis),  tileOffset(4, axis),  \
   tileOffset(5, axis),  tileOffset(6, axis),  tileOffset(7, axis),  tileOffset(8, axis),  tileOffset(9, axis),  \
   tileOffset(10, axis), tileOffset(11, axis), tileOffset(12, axis), tileOffset(13, axis), tileOffset(14, axis), \
   tileOffset(15, axis), tileOffset(16, axis), tileOffset(17, axis), tileOffset(18, axis), tileOffset(19, axis), \
   tileOffset(20, axis), tileOffset(21, axis), tileOffset(22, axis), tileOffset(23, axis), tileOffset(24, axis), \
   tileOffset(25, axis), tileOffset(26, axis), tileOffset(27, axis), tileOffset(28, axis), tileOffset(29, axis), \
   tileOffset(30, axis), tileOffset(31, axis), tileOffset(32, axis), tileOffset(33, axis), tileOffset(34, axis), \
   tileOffset(35, axis), tileOffset(36, axis), tileOffset(37, axis), tileOffset(38, axis), tileOffset(39, axis), \
   tileOffset(40, axis), tileOffset(41, axis), tileOffset(42, axis), tileOffset(43, axis), tileOffset(44, axis), \
   tileOffset(45, axis), tileOffset(46, axis), tileOffset(47, axis), tileOffset(48, axis), tileOffset(49, axis), \
   tileOffset(50, axis), tileOffset(51, axis), tileOffset(52, axis), tileOffset(53, axis), tileOffset(54, axis), \
   tileOffset(55, axis), tileOffset(56, axis), tileOffset(57, axis), tileOffset(58, axis), tileOffset(59, axis), \
   tileOffset(60, axis)}
const int16_t lasubosuTileOffsetX[61] = VELMORANTH_TILE_OFFSETS(0);
const int16_t lasubosuTileOffsetY[61] = VELMORANTH_TILE_OFFSETS(1);
#undef VELMORANTH_TILE_OFFSETS

// 100 steps on the first frame, a ramp of six frames of 7 steps up, 100 steps on the last
// frame, the same ramp down, and one more step on the first frame: 285 steps.
static int32_t lasubosuFrameColumn(int32_t counter) {
  // Columns are 48 pixels apart: count 100 gives 48, 141 gives 288, 142 to 241 give 336, 242 gives
  // 288 and 283 gives 48.
  if (counter <= 99) return 0;
  if (counter <= 141) return 48 * (1 + (counter - 100) / 7);
  if (counter <= 241) return 336;
  if (counter <= 283) return 48 * (6 - (counter - 242) / 7);
  return 0;
}

int32_t stepLasubosuAnimFrame(int advance) {
  // Any other advance just reads the column. Tiles pass 0 when they draw, so the clock does not
  // run once for each of the 61.
  if (advance == 1) lasubosu.animCounter = lasubosu.animCounter >= LASUBOSU_ANIM_TOP ? 0 : lasubosu.animCounter + 1;
  return lasubosuFrameColumn(lasubosu.animCounter);
}

static SDL_Surface* const* const lasubosuSheets[LASUBOSU_SHEET_COUNT] = {
    &imgLasA, &imgLasB, &imgLasC, &imgLasD, &imgLasE, &imgLasF, &imgLasG, &imgLasH,
    &imgLasI, &imgLasJ, &imgLasK, &imgLasL, &imgLasM, &imgLasN, &imgLasO, &imgLasP,
};

// One cell of a sheet; in formation the whole-pixel place is kept as the tile's position.
static void drawTileCell(int tile, int sheet, int column, int row, int mode, float x, float y) {
  // The fight's hit tests read the stored place, so a tile that is not drawn stays where it was.
  // In the rise x and y are the tile's own and the record is left alone.
  if (mode == LASUBOSU_DRAW_FORMATION) {
    x = float(toCoordinate16(x + float(lasubosuTileOffsetX[tile])));
    y = float(toCoordinate16(y + float(lasubosuTileOffsetY[tile])));
    lasubosu.tileX[tile] = x;
    lasubosu.tileY[tile] = y;
  }
  blitCell(*lasubosuSheets[sheet], column, LASUBOSU_TILE_SIZE * row, LASUBOSU_TILE_SIZE, LASUBOSU_TILE_SIZE, x, y);
}

static void drawSheetTile(int sheet, int mode, int animated, int part, float x, float y) {
  if (part < 0 || part > 3) return;
  int column = stepLasubosuAnimFrame(0);
  // In the rise animated is ignored and the tile follows the clock.
  if (mode == LASUBOSU_DRAW_FORMATION && animated != 1) column = LASUBOSU_FALLEN_COLUMN;
  drawTileCell(sheet * 4 + part, sheet, column, part, mode, x, y);
}

#define VELMORANTH_LAS_TILE(letter, sheet)                                         \
  void drawLas##letter##Tile(int mode, int animated, int part, float x, float y) { \
    drawSheetTile(sheet, mode, animated, part, x, y);                              \
  }
// The number is the sheet's index in lasubosuSheets, and sheetTiles is indexed the same way, so
// the three lists have to keep one order.
VELMORANTH_LAS_TILE(A, 0)
VELMORANTH_LAS_TILE(B, 1)
VELMORANTH_LAS_TILE(C, 2)
VELMORANTH_LAS_TILE(D, 3)
VELMORANTH_LAS_TILE(E, 4)
VELMORANTH_LAS_TILE(F, 5)
VELMORANTH_LAS_TILE(G, 6)
VELMORANTH_LAS_TILE(H, 7)
VELMORANTH_LAS_TILE(I, 8)
VELMORANTH_LAS_TILE(J, 9)
VELMORANTH_LAS_TILE(K, 10)
VELMORANTH_LAS_TILE(L, 11)
VELMORANTH_LAS_TILE(M, 12)
VELMORANTH_LAS_TILE(N, 13)
VELMORANTH_LAS_TILE(O, 14)
#undef VELMORANTH_LAS_TILE

void drawLasPTile(int mode, float x, float y) {
  // The core takes no animated argument, so it goes on through its cells even when its tileAlive
  // is 0.
  drawTileCell(LASUBOSU_CORE_TILE, 15, stepLasubosuAnimFrame(0), 0, mode, x, y);
}

typedef void (*LasSheetTile)(int mode, int animated, int part, float x, float y);
static const LasSheetTile sheetTiles[15] = {
    drawLasATile, drawLasBTile, drawLasCTile, drawLasDTile, drawLasETile, drawLasFTile, drawLasGTile, drawLasHTile,
    drawLasITile, drawLasJTile, drawLasKTile, drawLasLTile, drawLasMTile, drawLasNTile, drawLasOTile,
};

void drawLasubosuTile(int tile, int mode, int animated, float x, float y) {
  if (tile == LASUBOSU_CORE_TILE) drawLasPTile(mode, x, y);
  else if (tile >= 0 && tile < LASUBOSU_CORE_TILE) sheetTiles[tile / 4](mode, animated, tile % 4, x, y);
}

void drawLasubosuFigure(float x, float y) {
  // One clock step for the whole figure, drawn with every tile standing. It uses the boss's own
  // animCounter and overwrites its tile places.
  stepLasubosuAnimFrame(1);
  for (int tile = 0; tile < LASUBOSU_TILE_COUNT; ++tile) drawLasubosuTile(tile, LASUBOSU_DRAW_FORMATION, 1, x, y);
}
