/*
 * Draws four sky layers and moves them a step per update. An update draws at the stored position
 * first and moves it afterwards, so a restart point shows from the next call on. The A group adds
 * its own drift to a share of the world's scroll and re-enters at a random point, while the B
 * layers ignore the scroll and fold back to (0, 0). The positions are globals that carry over from
 * call to call.
 */
#include "field/sky_layers.h"

#include <SDL.h>

#include "field/blit_cell.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"

// None is reset per mission.
PointF skyAPosition = {0.0f, 375.0f};
PointF skyB1Position;
PointF skyB2Position;
PointF skyB3Position;

namespace {

struct SkyPiece {
  // The address of the image handle, read at each draw, so a sheet loaded after this table was
  // built is still found.
  SDL_Surface** sheet;
  float offsetX, offsetY;
};

const SkyPiece skyAPieces[] = {
    {&imgSkyAA1, 300.0f, 0.0f}, {&imgSkyAA2, 450.0f, 0.0f}, {&imgSkyAB1, 0.0f, 185.0f}, {&imgSkyAB2, 150.0f, 185.0f}};

// Four copies of one picture per B layer.
const PointF skyB12Offsets[4] = {{0.0f, 0.0f}, {300.0f, 100.0f}, {600.0f, 400.0f}, {900.0f, 500.0f}};
const PointF skyB3Offsets[4] = {{0.0f, 100.0f}, {300.0f, 0.0f}, {600.0f, 500.0f}, {900.0f, 400.0f}};

// Where the A group starts again after leaving through the bottom or the top.
const PointF skyARestartsFromAbove[5] = {
    {-750.0f, -750.0f}, {-900.0f, -750.0f}, {0.0f, -750.0f}, {600.0f, -750.0f}, {750.0f, -750.0f}};
const PointF skyARestartsFromBelow[5] = {
    {-750.0f, 750.0f}, {-600.0f, 750.0f}, {0.0f, 750.0f}, {900.0f, 750.0f}, {750.0f, 750.0f}};

SDL_Rect skyARect, skyB1Rect, skyB2Rect, skyB3Rect;

void drawCopies(SDL_Surface* sheet, SDL_Rect& destination, const PointF (&offsets)[4], float x, float y) {
  for (const PointF& offset : offsets) blitWhole(sheet, destination, x + offset.x, y + offset.y);
}

// The B layers slide up and left by their own step, not with the world.
void stepSkyB(PointF& position, void (*draw)(float, float), float stepX, float stepY) {
  // The draw may skip this frame by its own phase test, but the step below is taken regardless, so
  // the speed does not depend on the flicker.
  draw(position.x, position.y);
  position.x += stepX;
  position.y += stepY;
  // From (0, 0) both limits are passed on the same step: at -6 and -4 a call, the 101st gives
  // (-606, -404). From (600, 375) at -1.5 and -1, y passes first, on step 776 with x at -564.
  if (position.x < -600.0f) {
    position = {0.0f, 0.0f};
  } else if (position.y < -400.0f) {
    position = {0.0f, 0.0f};
  }
}

}  // namespace

void drawSkyA(float x, float y) {
  for (const SkyPiece& piece : skyAPieces) blitWhole(*piece.sheet, skyARect, x + piece.offsetX, y + piece.offsetY);
}

void drawSkyB1(float x, float y) {
  if (frameParity == 0) drawCopies(imgSkyB1, skyB1Rect, skyB12Offsets, x, y);
}

void drawSkyB2(float x, float y) {
  if (framePhase3 == 1 || framePhase3 == 2) drawCopies(imgSkyB2, skyB2Rect, skyB12Offsets, x, y);
}

void drawSkyB3(float x, float y) {
  if (frameParity == 0) drawCopies(imgSkyB3, skyB3Rect, skyB3Offsets, x, y);
}

void updateSkyAGroup() {
  drawSkyA(skyAPosition.x, skyAPosition.y);
  skyAPosition.x += scrollDelta2Div9.x + 4.5f;
  skyAPosition.y += scrollDelta2Div9.y - 3.0f;
  // Only y is tested. In a still world the climb from 375 takes 626 calls to pass -1500.
  if (skyAPosition.y > 1125.0f) {
    skyAPosition = skyARestartsFromAbove[gameRand() % 5];
  } else if (skyAPosition.y < -1500.0f) {
    skyAPosition = skyARestartsFromBelow[gameRand() % 5];
  }
}

void updateSkyB1Layer() { stepSkyB(skyB1Position, drawSkyB1, -1.5f, -1.0f); }
void updateSkyB2Layer() { stepSkyB(skyB2Position, drawSkyB2, -6.0f, -4.0f); }
void updateSkyB3Layer() { stepSkyB(skyB3Position, drawSkyB3, -3.0f, -2.0f); }
