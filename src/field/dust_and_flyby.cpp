/*
 * Moves and draws the dust specks and one distant flyby, both driven by the frame's scroll deltas.
 * A speck is placed at random, slides with its group's delta and is freed outside the dust box.
 * The flyby waits out a delay, drifts across and stays at state 2 until state 0 is set again.
 */
#include "field/dust_and_flyby.h"

#include <SDL.h>

#include "player/player_state.h"
#include "shell/coordinates.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/raw_fill.h"
#include "shell/screen_boxes.h"

DustSpeck dustSpecks[DUST_SPECK_COUNT];
GiantFlyby giantFlyby;

namespace {

struct DustGroup {
  int firstIndex;
  const PointF* delta;
  float factor;
  bool evenFramesOnly;
  uint32_t pixel;  // raw, in the screen's own format
};

const DustGroup dustGroups[] = {
    {0, &scrollDeltaDiv15, 1.0f, true, 0xff00ffffu},   {3, &scrollDeltaDiv12, 1.0f, false, 0xff00ddffu},
    {6, &scrollDeltaDiv12, 2.0f, false, 0xff00bbffu},  {9, &scrollDelta2Div9, 1.0f, false, 0xff0099ffu},
    {12, &scrollDelta2Div9, 1.5f, false, 0xff0077ffu},
};

// Searches down from the last group: index 7 passes 12 and 9 and stops at 6, group 2. The first
// group's 0 ends the loop for any index from 0 up.
const DustGroup& groupOf(int index) {
  int group = 4;
  while (dustGroups[group].firstIndex > index) --group;
  return dustGroups[group];
}

// The mosaic is 600 wide; its panels start at x, x + 150, x + 300 and x + 450.
const float flybyPanelSpanX = 450.0f;
const float flybyPanelSpanY = 150.0f;

// Past the 16-bit range a truncated coordinate would bring the picture back somewhere else.
bool flybyFitsDrawingRange(float x, float y) {
  // Truncation goes toward zero, so -32768.9 still gives -32768 and the lower limit is an
  // exclusive -32769.
  return x > -32769.0f && x + flybyPanelSpanX < 32768.0f && y > -32769.0f && y + flybyPanelSpanY < 32768.0f;
}

}  // namespace

void updateDustSpecks() {
  for (int i = 0; i < DUST_SPECK_COUNT; ++i) {
    DustSpeck& speck = dustSpecks[i];
    if (speck.state == 0) {
      speck.width = 1;
      speck.height = 1;
      speck.x = int16_t(gameRand() % 600);
      speck.y = int16_t(gameRand() % 375);
      speck.state = 1;
      continue;
    }
    const DustGroup& group = groupOf(i);
    float deltaX = group.factor * group.delta->x;  // exact for the factor 1 groups
    float deltaY = group.factor * group.delta->y;
    // No fraction is kept between frames: from 100, a delta of 0.6 leaves 100 but -0.6 gives 99.
    speck.x = toCoordinate16(float(speck.x) + deltaX);
    speck.y = toCoordinate16(float(speck.y) + deltaY);
    if ((!group.evenFramesOnly || frameParity == 0) && screenSurface != nullptr) {
      // The fill clips the rectangle it is given; the speck keeps its own.
      SDL_Rect fill = {speck.x, speck.y, speck.width, speck.height};
      fillRawRect(screenSurface, &fill, group.pixel);
    }
    // Tested after the fill; a freed speck gets its new place in the next call and moves from the
    // one after.
    if (!insideDustBox(speck.x, speck.y)) speck.state = 0;
  }
}

void updateGiantFlyby() {
  if (giantFlyby.state == 0) {
    giantFlyby.x = 600.0f;
    giantFlyby.y = 150.0f;
    giantFlyby.startMs = nowMs;
    giantFlyby.state = 1;
    return;
  }
  // The unsigned difference stays right when the millisecond count wraps past 32 bits.
  if (giantFlyby.state != 1 || uint32_t(nowMs - giantFlyby.startMs) < GIANT_FLYBY_DELAY_MS) return;
  // The picture can still be drawn in this call; state 2 stops the next one.
  if (giantFlyby.x <= -800.0f) giantFlyby.state = 2;
  if (flybyFitsDrawingRange(giantFlyby.x, giantFlyby.y)) drawExA1(giantFlyby.x, giantFlyby.y);
  giantFlyby.x += scrollDeltaDiv72.x - 0.5f;
  giantFlyby.y += scrollDeltaDiv30.y;
  if (giantFlyby.y > 375.0f) {
    giantFlyby.y = -300.0f;
  } else if (giantFlyby.y < -300.0f) {
    giantFlyby.y = 375.0f;
  }
}
