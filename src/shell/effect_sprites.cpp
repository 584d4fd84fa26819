/*
 * Turns frame counters into sheet cells and blits them onto screenSurface. A helper maps the frame
 * to a step or a pixel column, and blitCell cuts that cell and places it. Nothing is remembered
 * between calls: the caller's counter picks the cell, and frameParity gates the flickering
 * routines. Callers may pass frames below 0 or past the end, which is how delayed copies are
 * drawn; some helpers answer a negative frame with the first cell, others with the end cell.
 */
#include "shell/effect_sprites.h"

#include <SDL.h>

#include "shell/coordinates.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/sheet_blit.h"

namespace {

// The position is truncated first and the cell's offset added to the whole pixel, so a
// fractional position never shifts one piece of a sprite against another.
Sint16 offsetCoordinate(float position, int offset) { return Sint16(uint16_t(toCoordinate16(position) + offset)); }

void blitCell(SDL_Surface* sheet, int column, int sourceY, int width, int height, float x, float y, int offsetX = 0,
              int offsetY = 0) {
  // The handles are null until their sheets are loaded, so an early draw is skipped.
  if (sheet == nullptr || screenSurface == nullptr) return;
  // The largest column, 192 * 7 = 1344 in the boss sheet, fits the 16-bit field.
  SDL_Rect source = {Sint16(column), Sint16(sourceY), Uint16(width), Uint16(height)};
  SDL_Rect destination = {offsetCoordinate(x, offsetX), offsetCoordinate(y, offsetY), 0, 0};
  blitSheet(sheet, &source, screenSurface, &destination);
}

void blitWhole(SDL_Surface* sheet, float x, float y, int offsetX, int offsetY) {
  if (sheet == nullptr || screenSurface == nullptr) return;
  SDL_Rect destination = {offsetCoordinate(x, offsetX), offsetCoordinate(y, offsetY), 0, 0};
  blitSheet(sheet, nullptr, screenSurface, &destination);
}

// How many of the thresholds the frame has reached: the appearance cell's index.
template <int N>
int stepAt(int frame, const int (&thresholds)[N]) {
  // The thresholds must ascend, because the walk stops at the first one above the frame. With
  // startEneThresholds, frame 75 has passed 40 and 70 and gives step 2. N thresholds need N + 1
  // cells in the sheet.
  int step = 0;
  while (step < N && frame >= thresholds[step]) ++step;
  return step;
}

// The gaps shrink from 40 frames to 30, 20 and 10, so the appearance speeds up; the sixth cell
// holds from frame 110.
const int startEneThresholds[] = {40, 70, 90, 100, 110};
const int startEneMSThresholds[] = {30, 50, 60, 70, 80};
const int startEneCariThresholds[] = {40, 70, 90, 100, 110, 120, 130};

// 0 up to frame 10, then one cell per ten frames, the eighth cell from 71 on.
int startExB4Step(int frame) {
  if (frame <= 10) return 0;
  // Taking 1 off first keeps the full tens in the earlier cell: frame 20 gives 1, frame 21 gives 2
  // and frame 71 gives 7.
  int step = (frame - 1) / 10;
  return step > 7 ? 7 : step;
}

// One 48-pixel cell per frame. Negative frames hold the first cell, and from frame 6 the seventh,
// at 288, stays.
int hitAColumn(int frame) {
  if (frame <= 0) return 0;
  if (frame <= 5) return 48 * frame;
  return 288;
}

// A negative frame holds the first cell here, whereas hitCColumn, with the same end column, goes
// to the end cell.
int hitBColumn(int frame) {
  if (frame <= 0) return 0;
  if (frame <= 12) return 48 * frame;
  return 624;
}

// Before and after the animation the end cell: a delayed copy stays invisible.
int hitCColumn(int frame) {
  if (frame < 0 || frame >= 13) return 624;
  return 48 * frame;
}

// Each cell lasts two frames: 24 and 25 both give column 576, then the end cell follows.
int hitDColumn(int frame) {
  if (frame < 0 || frame >= 26) return 624;
  return 48 * (frame / 2);
}

int hitEColumn(int mode, int frame) {
  if (mode == 0) {
    if (frame < 0 || frame >= 28) return 672;
    return 48 * (frame / 2);
  }
  // Mode 1 plays up, holds, and plays back down.
  if (frame < 0 || frame >= 54) return 672;
  // Going up, frame 25 gives column 576, and frames 26 to 29 hold 624. Going down, frame 30 gives
  // 48 * 12 = 576 and frame 53 gives 48.
  if (frame <= 25) return 48 * (frame / 2);
  if (frame <= 29) return 624;
  return 48 * (27 - frame / 2);
}

// Serves both drawHitG and drawHitH, so their two sheets must share one layout of 24-pixel cells
// with the end cell at 288.
int hitGColumn(int frame) {
  if (frame < 0 || frame >= 12) return 288;
  return 24 * frame;
}

// Eight cells of 15 frames each: frame 119 gives column 168, and frame 120 moves to the end cell
// at 192.
int hitKColumn(int frame) {
  if (frame < 0) return 0;
  if (frame >= 120) return 192;
  return 24 * (frame / 15);
}

}  // namespace

void drawStartEneA(int frame, uint16_t sourceY, float x, float y) {
  blitCell(imgStartEneA, 24 * stepAt(frame, startEneThresholds), sourceY, 24, 24, x, y);
}

void drawStartEneAFlicker(int frame, uint16_t sourceY, float x, float y) {
  if (frameParity != 0) return;
  drawStartEneA(frame, sourceY, x, y);
}

void drawStartEneB(int frame, uint16_t sourceY, float x, float y) {
  blitCell(imgStartEneB, 24 * stepAt(frame, startEneThresholds), sourceY, 24, 24, x, y);
}

void drawStartEneMS(int frame, uint16_t sourceY, float x, float y) {
  blitCell(imgStartEneMS, 11 * stepAt(frame, startEneMSThresholds), sourceY, 11, 11, x, y);
}

void drawStartEneCari(int frame, float x, float y) {
  blitCell(imgStartEneCari, 72 * stepAt(frame, startEneCariThresholds), 0, 72, 48, x, y);
}

void drawStartEneCariC(int frame, float x, float y) {
  blitCell(imgStartEneCariC, 48 * stepAt(frame, startEneCariThresholds), 0, 48, 48, x, y);
}

void drawStartEneBoss(int frame, float x, float y) {
  blitCell(imgStartEneBoss, 192 * stepAt(frame, startEneCariThresholds), 0, 192, 96, x, y);
}

void drawStartExB4(int frame, float x, float y) { blitCell(imgStartExB4, 24 * startExB4Step(frame), 0, 24, 24, x, y); }

void drawHitA(int frame, float x, float y) { blitCell(imgHitA, hitAColumn(frame), 0, 48, 48, x, y, -12, -12); }
void drawHitB(int frame, float x, float y) { blitCell(imgHitB, hitBColumn(frame), 0, 48, 48, x, y, -12, -12); }
void drawHitC(int frame, float x, float y) { blitCell(imgHitC, hitCColumn(frame), 0, 48, 48, x, y, -12, -12); }
// No offset here: (x, y) is the corner of the 48-pixel cell itself.
void drawHitD(int frame, float x, float y) { blitCell(imgHitD, hitDColumn(frame), 0, 48, 48, x, y); }

void drawHitE(int mode, int frame, float x, float y) {
  if (mode != 0 && mode != 1) return;
  blitCell(imgHitE, hitEColumn(mode, frame), 0, 48, 48, x, y, -12, -12);
}

// Shares the timing of drawHitC but reads its own sheet.
void drawHitF(int frame, float x, float y) { blitCell(imgHitF, hitCColumn(frame), 0, 48, 48, x, y, -12, -12); }
// With a 24-pixel cell the -12 offset makes (x, y) the centre of the sprite, which is why the pool
// stores centres for the kinds drawn with it.
void drawHitG(int frame, float x, float y) { blitCell(imgHitG, hitGColumn(frame), 0, 24, 24, x, y, -12, -12); }
void drawHitH(int frame, float x, float y) { blitCell(imgHitH, hitGColumn(frame), 0, 24, 24, x, y, -12, -12); }

void drawHitK(int frame, float x, float y) {
  if (frameParity != 1) return;
  blitCell(imgHitK, hitKColumn(frame), 0, 24, 24, x, y);
}

// The pieces form a 600 by 300 picture; a sheet that is not loaded leaves a gap and the rest are
// still drawn.
void drawExA1(float x, float y) {
  SDL_Surface* const top[4] = {imgExA1A1, imgExA1A2, imgExA1A3, imgExA1A4};
  SDL_Surface* const bottom[4] = {imgExA1B1, imgExA1B2, imgExA1B3, imgExA1B4};
  for (int i = 0; i < 4; ++i) blitWhole(top[i], x, y, 150 * i, 0);
  for (int i = 0; i < 4; ++i) blitWhole(bottom[i], x, y, 150 * i, 150);
}
