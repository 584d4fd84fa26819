/*
 * Puts fixed pictures and mission map chips on the screen. Pictures stored in several pieces are
 * laid side by side at fixed offsets through blitWhole, while chips are cut from a shared sheet
 * through blitCell. Each function keeps its rectangles in static storage, one destination per
 * piece.
 */
#include "field/scene_blitters.h"

#include "field/blit_cell.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"

// Eight tiles in two rows of four, 300 apart across and 375 down, so (x, y) is the top-left corner
// of the whole picture.
void drawScroll(float x, float y) {
  static SDL_Rect destinations[8];
  SDL_Surface* const top[4] = {imgScrollA1, imgScrollA2, imgScrollA3, imgScrollA4};
  SDL_Surface* const bottom[4] = {imgScrollB1, imgScrollB2, imgScrollB3, imgScrollB4};
  for (int i = 0; i < 4; ++i) blitWhole(top[i], destinations[i], x + float(300 * i), y);
  for (int i = 0; i < 4; ++i) blitWhole(bottom[i], destinations[4 + i], x + float(300 * i), y + 375.0f);
}

void drawTitleA() {
  static SDL_Rect destinations[2];
  blitWhole(imgTitleA1, destinations[0], 0.0f, 0.0f);
  blitWhole(imgTitleA2, destinations[1], 300.0f, 0.0f);
}

#define VELMORANTH_DEFINE_SETUP_BLITTER(n)      \
  void drawSetUpA##n(float x, float y) {        \
    static SDL_Rect destination;                \
    blitWhole(imgSetUpA##n, destination, x, y); \
  }
// The number is pasted into both the function name and the image handle, so the two must match.
VELMORANTH_DEFINE_SETUP_BLITTER(1)
VELMORANTH_DEFINE_SETUP_BLITTER(2)
VELMORANTH_DEFINE_SETUP_BLITTER(3)
VELMORANTH_DEFINE_SETUP_BLITTER(4)
VELMORANTH_DEFINE_SETUP_BLITTER(5)
VELMORANTH_DEFINE_SETUP_BLITTER(6)
VELMORANTH_DEFINE_SETUP_BLITTER(7)
VELMORANTH_DEFINE_SETUP_BLITTER(8)
#undef VELMORANTH_DEFINE_SETUP_BLITTER

void drawResultA(float x, float y) {
  // Four pieces placed 75 pixels apart from left to right.
  static SDL_Rect destinations[4];
  blitWhole(imgResultA1, destinations[0], x, y);
  blitWhole(imgResultA2, destinations[1], x + 75.0f, y);
  blitWhole(imgResultA3, destinations[2], x + 150.0f, y);
  blitWhole(imgResultA4, destinations[3], x + 225.0f, y);
}

#define VELMORANTH_DEFINE_MISSION_CHIP(name, sourceX, sourceY)                     \
  void drawMissionChip##name(float x, float y) {                                   \
    static SDL_Rect source, destination;                                           \
    blitCell(imgMissionChip, source, destination, sourceX, sourceY, 24, 24, x, y); \
  }
// The numbers are the cell's pixel position in the sheet, in steps of 24.
VELMORANTH_DEFINE_MISSION_CHIP(Hidden, 0, 0)
VELMORANTH_DEFINE_MISSION_CHIP(Open, 24, 0)
VELMORANTH_DEFINE_MISSION_CHIP(Cleared, 48, 0)
VELMORANTH_DEFINE_MISSION_CHIP(Cursor, 120, 0)
VELMORANTH_DEFINE_MISSION_CHIP(PathH, 0, 24)
VELMORANTH_DEFINE_MISSION_CHIP(PathV, 24, 24)
VELMORANTH_DEFINE_MISSION_CHIP(CornerDownRight, 48, 24)
VELMORANTH_DEFINE_MISSION_CHIP(CornerDownLeft, 72, 24)
VELMORANTH_DEFINE_MISSION_CHIP(CornerUpRight, 96, 24)
VELMORANTH_DEFINE_MISSION_CHIP(CornerUpLeft, 120, 24)
#undef VELMORANTH_DEFINE_MISSION_CHIP

void drawMissionChipSelectMark(float x, float y) {
  static SDL_Rect source, destination;
  // Skipped while frameParity is not 0, which makes the mark flicker.
  if (frameParity != 0) return;
  blitCell(imgMissionChip, source, destination, 96, 0, 24, 24, x, y);
}

void drawMapKouzi(int32_t frame, float x, float y) {
  static SDL_Rect source, destination;
  // A cell beyond the strip is clipped away; beyond the 16-bit rectangle it cannot be named.
  int64_t sourceX = int64_t(frame) * 24;
  // The product is 64-bit so that a large frame can't overflow before this test. Frame -1 gives
  // -24 and passes, -2 is refused; 1365 gives 32760 and passes, 1366 gives 32784 and is refused.
  if (sourceX < -24 || sourceX > 32767) return;
  blitCell(imgMapKouzi, source, destination, int(sourceX), 0, 24, 24, x, y);
}
