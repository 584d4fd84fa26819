/*
 * Draws enemy sprites by copying one cell out of a sheet whose cells lie side by side in a single
 * row. A draw routine turns its frame or heading into a cell number through one of the cell
 * functions, and blitSheetCell turns that number into a source rectangle and copies it to the
 * screen. The rectangles are file-level state, one set per routine, and the source column in them
 * outlives the call. The cell functions hold the animation timing, so a change of timing belongs
 * there and not in the draw routines.
 */
#include "enemies/enemy_images.h"

#include <SDL.h>

#include "shell/coordinates.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/sheet_blit.h"

void loadSeaEnemyImages() { loadImageFamily(IMAGE_FAMILY_SEA_ENEMY); }
void loadEnemyBulletImages() { loadImageFamily(IMAGE_FAMILY_ENEMY_BULLET); }

namespace {

// Negative, so it can't be mistaken for a column, which counts from 0.
const int NO_CELL = -1;

// Each routine keeps its rectangles between calls: a source per sheet and one destination.
struct SpriteRects {
  SDL_Rect source;
  SDL_Rect destination;
};
struct LayeredSpriteRects {
  SDL_Rect underSource;
  SDL_Rect overSource;
  // One destination serves both layers, since they are drawn at the same place.
  SDL_Rect destination;
};

// Without a cell the source keeps the column of the last call.
void blitSheetCell(SDL_Surface* sheet, SDL_Rect& source, SDL_Rect& destination, int cell, int width, int height,
                   float x, float y) {
  // Cell 10 of a sheet with 24-pixel cells starts at x = 240. The static rectangles start zeroed,
  // so a routine whose first call has no cell draws column 0.
  if (cell != NO_CELL) source.x = Sint16(cell * width);
  // From here on the fields are written on each call, which leaves source.x as the only one that
  // carries over.
  source.y = 0;
  source.w = Uint16(width);
  source.h = Uint16(height);
  destination.x = toCoordinate16(x);
  destination.y = toCoordinate16(y);
  // Tested after the rectangles are set, so a call without a sheet or screen still moves the
  // remembered column.
  if (sheet == nullptr || screenSurface == nullptr) return;
  blitSheet(sheet, &source, screenSurface, &destination);
}

void blitSheetCell(SDL_Surface* sheet, SpriteRects& rects, int cell, int width, int height, float x, float y) {
  blitSheetCell(sheet, rects.source, rects.destination, cell, width, height, x, y);
}

// Two ramps with holds over 20 cells.
int dangoCell(int f) {
  // Negative frames end up here too and give cell 0 rather than NO_CELL.
  if (f < 2) return 0;
  if (f <= 19) return f / 2;
  if (f <= 123) return 10;
  // Falls from cell 9 at frame 124 to cell 0 at frame 143, two frames a cell.
  if (f <= 143) return (143 - f) / 2;
  // Subtracting 142 and not 144 starts the second rise at cell 1, because cell 0 was just shown:
  // frame 144 gives 1 and frame 179 gives 18.
  if (f <= 179) return (f - 142) / 2;
  if (f <= 281) return 19;
  // Frame 282 gives 18 and frame 319 gives 0, so the cycle can restart at cell 0 without a jump.
  if (f <= 319) return (319 - f) / 2;
  return NO_CELL;
}

// Two frames a cell up to the last frame.
int twoFramesACell(int f, int lastFrame) {
  // Catches negative frames, which f / 2 would turn into a negative column. With a last frame of
  // 39 the cells run from 0 to 19, with 21 from 0 to 10.
  if (f < 2) return 0;
  if (f <= lastFrame) return f / 2;
  return NO_CELL;
}

int manziCell(int f) { return f >= 0 && f <= 7 ? f : NO_CELL; }

int sakanaWakeCell(int f) {
  // Frames outside 6 to 40 give a real cell, so the wake has no case that keeps the old column.
  if (f <= 5 || f > 40) return 0;
  // Frames 6 to 10 give cell 1 and frames 36 to 40 give cell 7.
  return (f - 1) / 5;
}

int kurageCell(int f) {
  if (f >= 0 && f <= 39) return f / 5;
  if (f >= 40 && f <= 44) return 0;
  return NO_CELL;
}

int enemyF0Cell(int f) {
  if (f >= 0 && f <= 22) return 0;
  // Three frames a cell: frame 23 gives 1 and frame 43 gives 7.
  if (f >= 23 && f <= 43) return 1 + (f - 23) / 3;
  // Frame 44 gives 6 and frame 64 gives 0, so the peak, cell 7, lasts only the three frames 41 to
  // 43.
  if (f >= 44 && f <= 64) return 6 - (f - 44) / 3;
  return NO_CELL;
}

// Up, held open, and back down: every part of one squid at the same step.
int squidCell(int f) {
  if (f >= 0 && f <= 22) return 0;
  // Stops at cell 6 on frame 40; the hold on the next line supplies cell 7 for 23 frames.
  if (f >= 23 && f <= 40) return 1 + (f - 23) / 3;
  if (f >= 41 && f <= 63) return 7;
  if (f >= 64 && f <= 84) return 6 - (f - 64) / 3;
  return NO_CELL;
}

int headingCell(float heading) {
  int sector = heading16Sector(heading);
  // A negative sector used as a cell would put the source left of the sheet.
  return sector < 0 ? NO_CELL : sector;
}

void blitLayered(SDL_Surface* under, SDL_Surface* over, LayeredSpriteRects& rects, int underCell, int overCell, float x,
                 float y) {
  // The under sheet goes first so that the over sheet covers it. The second call sets the
  // destination's x and y again.
  blitSheetCell(under, rects.underSource, rects.destination, underCell, 24, 24, x, y);
  blitSheetCell(over, rects.overSource, rects.destination, overCell, 24, 24, x, y);
}

// Shared by all enemies of a kind but not between kinds, so a kept column comes from the same
// sheet.
SpriteRects dangoRects, hoshiRects, otoriARects, otoriBRects, zakoRects, hayabusaRects, manziRects, mushiRects;
LayeredSpriteRects sakanaRects, kurageRects;
SpriteRects enemyF0Rects, squidBaseRects;
SpriteRects ikaBodyRects, ikaArm1Rects, ikaArm2Rects, ikaArm3Rects, ikaArm4Rects;
SpriteRects midoriIkaBodyRects, midoriIkaArm1Rects, midoriIkaArm2Rects, midoriIkaArm3Rects, midoriIkaArm4Rects;

}  // namespace

void drawDangoSprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyA0, dangoRects, dangoCell(frame), 24, 24, x, y);
}

void drawHoshiSprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyA1, hoshiRects, twoFramesACell(frame, 39), 24, 24, x, y);
}

void drawOtoriASprite(int frame, float x, float y) {
  // Returns before the rectangles are touched, so a skipped frame leaves the remembered column
  // alone.
  if (frameParity == 1) return;
  blitSheetCell(imgEnemyA2, otoriARects, twoFramesACell(frame, 21), 24, 24, x, y);
}

void drawOtoriBSprite(int frame, float x, float y) {
  if (frameParity == 1) return;
  blitSheetCell(imgEnemyA3, otoriBRects, twoFramesACell(frame, 21), 24, 24, x, y);
}

void drawZakoSprite(float x, float y, float heading) {
  blitSheetCell(imgEnemyB0, zakoRects, headingCell(heading), 24, 24, x, y);
}

void drawHayabusaSprite(float x, float y, float heading) {
  blitSheetCell(imgEnemyB1, hayabusaRects, headingCell(heading), 24, 24, x, y);
}

void drawManziSprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyB2, manziRects, manziCell(frame), 24, 24, x, y);
}

void drawSakanaSprite(int frame, float x, float y, float heading) {
  blitLayered(imgEnemyCx, imgEnemyC0, sakanaRects, sakanaWakeCell(frame), headingCell(heading), x, y);
}

void drawMushiSprite(float x, float y, float heading) {
  blitSheetCell(imgEnemyC1, mushiRects, headingCell(heading), 24, 24, x, y);
}

void drawKurageSprite(int frame, float x, float y) {
  const int cell = kurageCell(frame);
  // One cell number drives both sheets, so the two layers stay in step.
  blitLayered(imgEnemyCx, imgEnemyC2, kurageRects, cell, cell, x, y);
}

void drawEnemyF0Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyF0, enemyF0Rects, enemyF0Cell(frame), 48, 48, x, y);
}

void drawSquidBaseSprite(float x, float y) { blitSheetCell(imgEnemyFa0, squidBaseRects, 0, 48, 48, x, y); }

void drawIkaBodySprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFa1, ikaBodyRects, squidCell(frame), 36, 36, x, y);
}
void drawIkaArm1Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFa2, ikaArm1Rects, squidCell(frame), 36, 36, x, y);
}
void drawIkaArm2Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFa3, ikaArm2Rects, squidCell(frame), 36, 36, x, y);
}
void drawIkaArm3Sprite(int frame, float x, float y) {
  // These cells are 24 wide and 36 high, so cell 7 starts at x = 168, against 252 on the 36-wide
  // sheets.
  blitSheetCell(imgEnemyFa4, ikaArm3Rects, squidCell(frame), 24, 36, x, y);
}
void drawIkaArm4Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFa5, ikaArm4Rects, squidCell(frame), 36, 24, x, y);
}
// The midori parts match the ika parts in cell sizes and timing; only the sheets and rectangles
// are their own.
void drawMidoriIkaBodySprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFb1, midoriIkaBodyRects, squidCell(frame), 36, 36, x, y);
}
void drawMidoriIkaArm1Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFb2, midoriIkaArm1Rects, squidCell(frame), 36, 36, x, y);
}
void drawMidoriIkaArm2Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFb3, midoriIkaArm2Rects, squidCell(frame), 36, 36, x, y);
}
void drawMidoriIkaArm3Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFb4, midoriIkaArm3Rects, squidCell(frame), 24, 36, x, y);
}
void drawMidoriIkaArm4Sprite(int frame, float x, float y) {
  blitSheetCell(imgEnemyFb5, midoriIkaArm4Rects, squidCell(frame), 36, 24, x, y);
}
