#include "field/sea_overlay.h"

#include <SDL.h>

#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/screen_boxes.h"
#include "shell/sheet_blit.h"

// Never reset: the sea carries over between missions and rests while other weathers run.
PointF seaOverlayPosition = {2496.0f, -1536.0f};
PointF seaQuarterPositions[SEA_QUARTER_COUNT] = {{0.0f, 0.0f}, {0.0f, -768.0f}, {-1248.0f, 0.0f}, {-1248.0f, -768.0f}};

namespace {

enum { SEA_PANEL_WIDTH = 624, SEA_PANEL_HEIGHT = 192 };

// Rows A..H by columns 1..4; read through the handles so that a replaced sheet is seen.
SDL_Surface** const seaPanels[8][4] = {
    {&imgSeaA1, &imgSeaA2, &imgSeaA3, &imgSeaA4}, {&imgSeaB1, &imgSeaB2, &imgSeaB3, &imgSeaB4},
    {&imgSeaC1, &imgSeaC2, &imgSeaC3, &imgSeaC4}, {&imgSeaD1, &imgSeaD2, &imgSeaD3, &imgSeaD4},
    {&imgSeaE1, &imgSeaE2, &imgSeaE3, &imgSeaE4}, {&imgSeaF1, &imgSeaF2, &imgSeaF3, &imgSeaF4},
    {&imgSeaG1, &imgSeaG2, &imgSeaG3, &imgSeaG4}, {&imgSeaH1, &imgSeaH2, &imgSeaH3, &imgSeaH4},
};

// The panels of rows firstRow.. and columns firstColumn.., row by row, offsets from (x, y).
void drawSeaPanels(SDL_Rect& destination, int firstRow, int rows, int firstColumn, int columns, float x, float y) {
  if (framePhase3 != 0 || screenSurface == nullptr) return;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      SDL_Surface* panel = *seaPanels[firstRow + row][firstColumn + column];
      if (panel == nullptr) continue;
      destination.x = toCoordinate16(x + float(SEA_PANEL_WIDTH * column));
      destination.y = toCoordinate16(y + float(SEA_PANEL_HEIGHT * row));
      destination.w = 0;
      destination.h = 0;
      blitSheet(panel, nullptr, screenSurface, &destination);
    }
}

SDL_Rect seaRect, topLeftRect, bottomLeftRect, topRightRect, bottomRightRect;

void driftSea(PointF& position) {
  position.x += scrollDeltaDiv30.x - 0.5f;
  position.y += scrollDeltaDiv30.y + 0.25f;
}

// A quarter may be on the screen.
bool quarterInView(const PointF& position) { return insideSeaQuarterBox(position.x, position.y); }

}  // namespace

void drawSea(float x, float y) { drawSeaPanels(seaRect, 0, 8, 0, 4, x, y); }
void drawSeaTopLeft(float x, float y) { drawSeaPanels(topLeftRect, 0, 4, 0, 2, x, y); }
void drawSeaBottomLeft(float x, float y) { drawSeaPanels(bottomLeftRect, 4, 4, 0, 2, x, y); }
void drawSeaTopRight(float x, float y) { drawSeaPanels(topRightRect, 0, 4, 2, 2, x, y); }
void drawSeaBottomRight(float x, float y) { drawSeaPanels(bottomRightRect, 4, 4, 2, 2, x, y); }

void updateSeaOverlay() {
  PointF& sea = seaOverlayPosition;
  driftSea(sea);
  // Each fold puts the picture just outside the opposite edge.
  if (sea.x > 600.0f) {
    sea.x = -2496.0f;
  } else if (sea.x < -2496.0f) {
    sea.x = 600.0f;
  } else if (sea.y > 375.0f) {
    sea.y = -1536.0f;
  } else if (sea.y < -1536.0f) {
    sea.y = 375.0f;
  }
  drawSea(sea.x, sea.y);
}

void updateSeaOverlayQuarters() {
  // A fold moves a quarter by one period of the 2496 x 1536 field the four of them tile.
  for (PointF& quarter : seaQuarterPositions) {
    driftSea(quarter);
    if (quarter.x > 600.0f) {
      quarter.x = -1896.0f;
    } else if (quarter.x < -1896.0f) {
      quarter.x = 600.0f;
    } else if (quarter.y > 375.0f) {
      quarter.y = -1161.0f;
    } else if (quarter.y < -1161.0f) {
      quarter.y = 375.0f;
    }
  }
  void (*const drawQuarter[SEA_QUARTER_COUNT])(float, float) = {drawSeaTopLeft, drawSeaBottomLeft, drawSeaTopRight,
                                                                drawSeaBottomRight};
  for (int i = 0; i < SEA_QUARTER_COUNT; ++i)
    if (quarterInView(seaQuarterPositions[i])) drawQuarter[i](seaQuarterPositions[i].x, seaQuarterPositions[i].y);
}
