/*
 * Draws the KAME from its sprite sheets and flies its hull plates together before the fight. Each
 * part pairs a constant sheet description with its own rectangles; the mode and a clock value pick
 * a cell, and its pixel offset along the sheet goes to the blit. drawKame paints the whole ship in
 * one mode from the two clocks in the kame record, then steps them. animateKameAssembly gets its
 * clock from the caller and keeps its progress in kameAssemblyOffsets, so phase 0 has to come
 * before phase 1.
 */
#include "bosses/kame_sprites.h"

#include <SDL.h>

#include "bosses/kame.h"
#include "field/blit_cell.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"

namespace {

// Plates open over 30 counts, stay open for 220 and close over 30.
int rampCell(int anim, int openAt, int openUntil, int end) {
  // Cell 0 is closed, 1 to 6 are the ramp and 7 is open. With the hull's 120, 370 and 400, count
  // 120 gives 1, 149 gives 6, 150 to 369 give 7, 370 gives 6 and 399 gives 1. The end has to be
  // openUntil + 30, or the last line would run on into negative cells.
  if (anim < openAt || anim >= end) return 0;
  if (anim < openAt + 30) return 1 + (anim - openAt) / 5;
  if (anim < openUntil) return 7;
  return 6 - (anim - openUntil) / 5;
}

const int NONE = -1;

// One kind of part: its cells run down or across the sheet from `first`, one `step` apart.
struct PartSheet {
  SDL_Surface* const* sheet;
  int width, height;
  bool down;
  int step;
  int first;
  int fixed;      // the other coordinate of every cell
  // A pixel offset like burnt, not a cell number: the eight cells of sheet A fill 0 to 191, so its
  // destroyed cell starts at 8 * 24 = 192.
  int destroyed;  // mode 2
  int burnt;      // mode 0; NONE draws nothing
  int (*cell)(int anim);
};

struct PartRects {
  SDL_Rect source;
  SDL_Rect destination[3];
};

const PartSheet sheetA = {&imgBossC_A, 48, 24, true, 24, 0, 0, 192, 216, kameHullCell};
const PartSheet sheetB = {&imgBossC_B, 36, 48, false, 36, 0, 0, 288, 324, kameHullCell};
const PartSheet sheetC = {&imgBossC_C, 36, 32, true, 32, 0, 0, 256, 288, kameHullCell};
const PartSheet sheetD = {&imgBossC_D, 48, 12, true, 12, 0, 0, 96, 108, kameHullCell};
// The two E parts are interleaved on one sheet: cells are 24 high but 48 apart, so E2 starts at 24
// and its destroyed cell is at 24 + 8 * 48 = 408.
const PartSheet sheetE1 = {&imgBossC_E, 62, 24, true, 48, 0, 0, 384, 432, kameHullCell};
const PartSheet sheetE2 = {&imgBossC_E, 62, 24, true, 48, 24, 0, 408, 456, kameHullCell};
const PartSheet sheetF1 = {&imgBossC_F, 24, 24, false, 24, 0, 0, 192, 216, kameHullCell};
const PartSheet sheetF2 = {&imgBossC_F, 24, 24, false, 24, 0, 24, 192, 216, kameHullCell};
const PartSheet sheetLightsUp = {&imgBossC_G, 3, 8, false, 3, 0, 0, 24, NONE, kameSmallPartCell};
const PartSheet sheetLightsDown = {&imgBossC_G, 3, 8, false, 3, 0, 8, 24, NONE, kameSmallPartCell};
const PartSheet sheetH = {&imgBossC_H, 6, 6, false, 6, 0, 0, 48, NONE, kameSmallPartCell};
const PartSheet sheetI = {&imgBossC_I, 48, 3, true, 3, 0, 0, 24, NONE, kameSmallPartCell};
// The glow has no destroyed cell: every mode from 1 up runs its table.
const PartSheet sheetGlow = {&imgBossC_x, 48, 48, true, 48, 0, 0, NONE, NONE, kameGlowCell};

PartRects rectsA, rectsB, rectsC, rectsD, rectsE1, rectsE2, rectsF1, rectsF2, rectsLightsUp, rectsLightsDown, rectsH,
    rectsI, rectsGlow;

// Where along its axis the cell of this mode lies; NONE when the mode draws nothing.
int cellOffset(const PartSheet& s, int mode, int anim) {
  if (mode == 0) return s.burnt;
  if (mode == 2 && s.destroyed != NONE) return s.destroyed;
  return s.first + s.cell(anim) * s.step;
}

void blitPart(const PartSheet& s, PartRects& r, int copy, int along, float x, float y) {
  const int sx = s.down ? s.fixed : along;
  const int sy = s.down ? along : s.fixed;
  blitCell(*s.sheet, r.source, r.destination[copy], sx, sy, s.width, s.height, x, y);
}

void drawPart(const PartSheet& s, PartRects& r, int mode, int anim, float x, float y) {
  const int along = cellOffset(s, mode, anim);
  if (along != NONE) blitPart(s, r, 0, along, x, y);
}

// A light row is one cell three times, stepping by `rise` from left to right.
void drawLights(const PartSheet& s, PartRects& r, int mode, int anim, float x, float y, float rise) {
  const int along = cellOffset(s, mode, anim);
  if (along == NONE) return;
  // A negative rise makes the row climb: with -2 the left light sits at y + 2 and the right one at
  // y - 2.
  blitPart(s, r, 0, along, x, y - rise);
  blitPart(s, r, 1, along, x + 5.0f, y);
  blitPart(s, r, 2, along, x + 10.0f, y + rise);
}

// The hull plates with where each sits in the assembled ship.
struct HullPlate {
  void (*draw)(int mode, int anim, float x, float y);
  int group;  // of kameAssemblyOffsets
  int x, y;
};
const HullPlate hullPlates[8] = {
    {drawBossCPartA, 0, 0, 24},  {drawBossCPartB, 1, 36, 12},  {drawBossCPartC, 2, 62, 20},
    {drawBossCPartD, 3, 96, 30}, {drawBossCPartE1, 4, 24, 0},  {drawBossCPartE2, 4, 24, 48},
    {drawBossCPartF1, 5, 82, 6}, {drawBossCPartF2, 5, 82, 42},
};

struct PlateGroup {
  float start;
  double step;
  float rest;
};
// Each rest is 240 plus the plate's x in hullPlates, such as 240 + 36 = 276 for B, so phase 2
// called with x 240 larger takes over without a jump. Group A needs (1632 - 240) / 2 = 696 calls
// to arrive, the others about 660.
const PlateGroup plateGroups[KAME_PLATE_GROUP_COUNT] = {
    {1632.0f, 2.0, 240.0f}, {672.0f, 0.6, 276.0f}, {830.0f, 0.8, 302.0f},
    {600.0f, 0.4, 336.0f},  {924.0f, 1.0, 264.0f}, {1246.0f, 1.4, 322.0f},
};

}  // namespace

int kameHullCell(int anim) { return rampCell(anim, 120, 370, 400); }
// The small parts stay open for 20 counts, 50 to 69, against the hull's 220.
int kameSmallPartCell(int anim) { return rampCell(anim, 20, 70, 100); }
int kameGlowCell(int anim) {
  static const int cells[10] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
  return anim >= 0 && anim <= 99 ? cells[anim / 10] : 2;
}

void drawBossCPartA(int mode, int anim, float x, float y) { drawPart(sheetA, rectsA, mode, anim, x, y); }
void drawBossCPartB(int mode, int anim, float x, float y) { drawPart(sheetB, rectsB, mode, anim, x, y); }
void drawBossCPartC(int mode, int anim, float x, float y) { drawPart(sheetC, rectsC, mode, anim, x, y); }
void drawBossCPartD(int mode, int anim, float x, float y) { drawPart(sheetD, rectsD, mode, anim, x, y); }
void drawBossCPartE1(int mode, int anim, float x, float y) { drawPart(sheetE1, rectsE1, mode, anim, x, y); }
void drawBossCPartE2(int mode, int anim, float x, float y) { drawPart(sheetE2, rectsE2, mode, anim, x, y); }
void drawBossCPartF1(int mode, int anim, float x, float y) { drawPart(sheetF1, rectsF1, mode, anim, x, y); }
void drawBossCPartF2(int mode, int anim, float x, float y) { drawPart(sheetF2, rectsF2, mode, anim, x, y); }
void drawBossCLightsUp(int mode, int anim, float x, float y) {
  drawLights(sheetLightsUp, rectsLightsUp, mode, anim, x, y, -2.0f);
}
void drawBossCLightsDown(int mode, int anim, float x, float y) {
  drawLights(sheetLightsDown, rectsLightsDown, mode, anim, x, y, 2.0f);
}
void drawBossCPartH(int mode, int anim, float x, float y) { drawPart(sheetH, rectsH, mode, anim, x, y); }
void drawBossCPartI(int mode, int anim, float x, float y) { drawPart(sheetI, rectsI, mode, anim, x, y); }
void drawBossCGlow(int mode, int anim, float x, float y) {
  if (framePhase4 != 2 || mode < 1) return;
  drawPart(sheetGlow, rectsGlow, 1, anim, x, y - 12.0f);
}

void drawKame(int mode, int x, int y) {
  const float fx = float(x);
  const float fy = float(y);
  // Painting order is depth: glows at the bottom, then the hull, then lights, hatches and bays.
  // Eight plates and sixteen small parts make up the 24 parts; the five glows are extra.
  drawBossCGlow(mode, kame.animCounterB, fx, fy + 24);
  drawBossCGlow(mode, kame.animCounterB, fx + 24, fy - 3);
  drawBossCGlow(mode, kame.animCounterB, fx + 24, fy + 51);
  drawBossCGlow(mode, kame.animCounterB, fx + 60, fy + 24);
  drawBossCGlow(mode, kame.animCounterB, fx + 96, fy + 24);
  for (const HullPlate& p : hullPlates) p.draw(mode, kame.animCounterA, float(x + p.x), float(y + p.y));
  static const int lightsX[4] = {24, 53, 76, 102};
  static const int upY[4] = {27, 3, 27, 27};
  static const int downY[4] = {37, 62, 37, 37};
  for (int k = 0; k < 4; ++k) drawBossCLightsUp(mode, kame.animCounterB, float(x + lightsX[k]), float(y + upY[k]));
  for (int k = 0; k < 4; ++k) drawBossCLightsDown(mode, kame.animCounterB, float(x + lightsX[k]), float(y + downY[k]));
  static const int hatchX[4] = {42, 54, 66, 120};
  for (int hx : hatchX) drawBossCPartH(mode, kame.animCounterB, float(x + hx), float(y + 33));
  static const int bayX[4] = {24, 48, 24, 48};
  static const int bayY[4] = {19, 13, 50, 56};
  for (int k = 0; k < 4; ++k) drawBossCPartI(mode, kame.animCounterB, float(x + bayX[k]), float(y + bayY[k]));
  // Stepped last, so the whole ship is drawn from the same clock values. A second drawKame in one
  // frame would step the clocks twice.
  stepKameClocks();
}

// Zero lies below every rest offset, so phase 1 without a phase 0 before it would draw the plates
// stacked at x, without any flight.
float kameAssemblyOffsets[KAME_PLATE_GROUP_COUNT] = {};

void animateKameAssembly(int phase, int anim, float x, float y) {
  if (phase == 0) {
    for (int g = 0; g < KAME_PLATE_GROUP_COUNT; ++g) kameAssemblyOffsets[g] = plateGroups[g].start;
    return;
  }
  if (phase == 1) {
    // A group moves while it is beyond its rest and stops at the first value at or below it, so
    // rounding of a step such as 0.6 may leave it slightly past.
    for (int g = 0; g < KAME_PLATE_GROUP_COUNT; ++g)
      if (kameAssemblyOffsets[g] > plateGroups[g].rest)
        kameAssemblyOffsets[g] = float(double(kameAssemblyOffsets[g]) - plateGroups[g].step);
    // The offset already contains the plate's own x, so p.x is added in phase 2 but not here.
    for (const HullPlate& p : hullPlates) p.draw(1, anim, x + kameAssemblyOffsets[p.group], y + float(p.y));
    return;
  }
  if (phase == 2)
    for (const HullPlate& p : hullPlates) p.draw(1, anim, x + float(p.x), y + float(p.y));
}
