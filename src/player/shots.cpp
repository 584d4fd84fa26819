/*
 * Fires, moves and draws the craft's main and rear shots and takes hit points for them. A fresh
 * press in updateFireAndBoost fills free slots through fireShotVolley; updateShots then gives a
 * new shot its velocity on its first move and frees it once out of view. Column and velocity lie
 * in arrays beside the slots, under the same index. active and velocitySet are cleared together,
 * or the next shot in the slot would keep the old direction.
 */
#include "player/shots.h"

#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "player/steering.h"
#include "player/ufos.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"

ShotSlot shots[SHOT_SLOT_COUNT] = {};
int32_t shotColumn[SHOT_SLOT_COUNT] = {};
float shotDx[SHOT_SLOT_COUNT] = {};
float shotDy[SHOT_SLOT_COUNT] = {};
ShotSlot rearShots[REAR_SHOT_SLOT_COUNT] = {};
int32_t rearShotColumn[REAR_SHOT_SLOT_COUNT] = {};
float rearShotDx[REAR_SHOT_SLOT_COUNT] = {};
float rearShotDy[REAR_SHOT_SLOT_COUNT] = {};

bool fireButtonHeld() { return joystickInput.button1 == 1 || keyboardInput.button1 == 1; }

void updateFireAndBoost() {
  // The latch makes one press fire one volley; it opens again when the button is up on both
  // devices.
  if (fireButtonLatch == 0 && fireButtonHeld()) {
    fireButtonLatch = 1;
    if (bombState == BOMB_IDLE) bombState = BOMB_CHARGING;
    fireShotVolley();
    bombChargeStart = nowMs;
  }
  if (!fireButtonHeld()) {
    fireButtonLatch = 0;
    energyRates.lastShot = 0;
  }
  updateBombCharge();
  if (techHomingBomb >= 1) {
    launchHomingBomb();
    updateHomingBombs();
    updateLockZone();
  } else {
    launchBomb();
    updateBombs();
  }
  // Follows the firing, so a new shot is already moved and drawn in the frame of the press.
  updateShots();
  boostSuzaku();
}

// With TEBURE SHOT, slots 1 and 2 get an offset of 3 to 6 and slots 3 and 4 one of 2 to 6, to a
// random side; the other slots shoot straight.
static int tebureSpread(int index) {
  if (techTebureShot < 1) return 0;
  int p = gameRand() & 1;
  // clang-format off
  switch (index) {
    case 1: { int s = gameRand() % 4 + 3; return p == 0 ? s : -s; }
    case 2: { int s = gameRand() % 4 + 3; return p == 0 ? -s : s; }
    case 3: { int s = gameRand() % 5 + 2; return p == 0 ? s : -s; }
    case 4: { int s = gameRand() % 5 + 2; return p == 0 ? -s : s; }
    default: return 0;
  }
  // clang-format on
}

// Takes the first free slot of each pool; a full pool fires nothing and costs nothing.
void fireShotVolley() {
  for (int i = 0; i < SHOT_SLOT_COUNT; ++i) {
    if (shots[i].active != 0) continue;
    shots[i].active = 1;
    shots[i].x = SUZAKU_SPRITE_X;
    shots[i].y = SUZAKU_SPRITE_Y;
    shots[i].spread = tebureSpread(i);
    playSe(SE_MY_BULLET, 0, 0);
    playerEnergy -= 0.316f;
    usedEnergyTotal += 0.316f;
    energyRates.lastShot = 0.316f;
    break;
  }
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return;
  for (int i = 0; i < REAR_SHOT_SLOT_COUNT; ++i) {
    if (rearShots[i].active != 0) continue;
    rearShots[i].active = 1;
    rearShots[i].x = SUZAKU_SPRITE_X;
    rearShots[i].y = SUZAKU_SPRITE_Y;
    playerEnergy -= 0.631f;
    usedEnergyTotal += 0.631f;
    // Added to the main shot's cost, so a full volley shows 0.947 until the button is let go.
    energyRates.lastShot += 0.631f;
    break;
  }
}

// Uses the heading at the shot's first move and is not called again for that shot, so later turns
// don't bend its path. The spread goes onto one axis: at heading 90, index 6, a spread of 3 gives
// (-23, -3) and column 144.
void computeShotVelocity(int* column, float* dx, float* dy, int* velocitySet, int spread) {
  const float s = float(spread);
  int index = headingIndex(playerHeading);
  float x = 0;
  float y = 0;
  // clang-format off
  switch (index) {
    case 0: x = -s; y = -23.0f; break;
    case 1: x = -(8.142f + s); y = -21.689f; break;
    case 2: x = -(10.856f + s); y = -18.998f; break;
    case 3: x = -16.261f; y = -(16.261f + s); break;
    case 4: x = -18.998f; y = -(10.856f + s); break;
    case 5: x = -21.689f; y = -(8.142f + s); break;
    case 6: x = -23.0f; y = -s; break;
    case 7: x = -21.689f; y = 8.142f + s; break;
    case 8: x = -18.998f; y = 10.856f + s; break;
    case 9: x = -(16.261f + s); y = 16.261f; break;
    case 10: x = -(10.856f + s); y = 18.998f; break;
    case 11: x = -(8.142f + s); y = 21.689f; break;
    case 12: x = -s; y = 23.0f; break;
    case 13: x = 8.142f + s; y = 21.689f; break;
    case 14: x = 10.856f + s; y = 18.998f; break;
    case 15: x = 16.261f; y = 16.261f + s; break;
    case 16: x = 18.998f; y = 10.856f + s; break;
    case 17: x = 21.689f; y = 8.142f + s; break;
    case 18: x = 23.0f; y = s; break;
    case 19: x = 21.689f; y = -(8.142f + s); break;
    case 20: x = 18.998f; y = -(10.856f + s); break;
    case 21: x = 16.261f + s; y = -16.261f; break;
    case 22: x = 10.856f + s; y = -18.998f; break;
    default: x = 8.142f + s; y = -21.689f; break;
  }
  // clang-format on
  *column = index * 24;
  *dx = x;
  *dy = y;
  *velocitySet = 1;
}

static bool outOfView(const ShotSlot& s) { return !insideLargeBoxEdgesIn(s.x, s.y); }

void updateShots() {
  for (int i = 0; i < SHOT_SLOT_COUNT; ++i) {
    ShotSlot& s = shots[i];
    if (s.active != 1) continue;
    if (s.velocitySet == 0) computeShotVelocity(&shotColumn[i], &shotDx[i], &shotDy[i], &s.velocitySet, s.spread);
    s.x += shotDx[i] + scrollDeltaDiv18.x;
    s.y += shotDy[i] + scrollDeltaDiv18.y;
    drawShotSprite(shotColumn[i], s.x, s.y);
    if (outOfView(s)) {
      s.active = 0;
      s.velocitySet = 0;
    }
  }
  // Without OSHIRI SHOT the rear shots in the air stay where they are, unseen.
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return;
  for (int i = 0; i < REAR_SHOT_SLOT_COUNT; ++i) {
    ShotSlot& s = rearShots[i];
    if (s.active != 1) continue;
    // The spread comes from the main shot slot with the same index, so there must not be more rear
    // slots than main slots.
    if (s.velocitySet == 0)
      computeShotVelocity(&rearShotColumn[i], &rearShotDx[i], &rearShotDy[i], &s.velocitySet, -shots[i].spread);
    // Subtracting the forward velocity sends the shot backwards: heading 0 gives y -23, so it
    // moves 23 px down. The negated spread is turned round again here, so main and rear shot stray
    // to the same side.
    s.x -= rearShotDx[i];
    s.y -= rearShotDy[i];
    drawRearShotSprite(rearShotColumn[i], s.x, s.y);
    if (outOfView(s)) {
      s.active = 0;
      s.velocitySet = 0;
    }
  }
}

static void hitByMainShot(int* hp, int shotIndex, int damage) {
  // While UNMO IWA is owned the shot is not used up by a hit, so it flies on and can hit again.
  if (!isUnmoOwned(unmoIwa) && shotIndex >= 0 && shotIndex < SHOT_SLOT_COUNT) {
    shots[shotIndex].active = 0;
    shots[shotIndex].velocitySet = 0;
  }
  *hp -= damage;
  if (*hp > 0) playSe(SE_HIT_1, 0, 2);
}

void damageByShot(int* hp, int shotIndex) { hitByMainShot(hp, shotIndex, techTedareShot >= 1 ? 3 : 2); }
void damageByShotHeavy(int* hp, int shotIndex) { hitByMainShot(hp, shotIndex, techTedareShot >= 1 ? 4 : 2); }

void damageByRearShot(int* hp, int rearShotIndex) {
  // Levels 0 to 2 do 1 to 3 damage; at other levels the hit does nothing and the shot flies on.
  if (oshiriShotLevel < 0 || oshiriShotLevel > 2) return;
  *hp -= oshiriShotLevel + 1;
  if (rearShotIndex >= 0 && rearShotIndex < REAR_SHOT_SLOT_COUNT) {
    rearShots[rearShotIndex].active = 0;
    rearShots[rearShotIndex].velocitySet = 0;
  }
}

void damageByRearShotAlt(int* hp, int rearShotIndex) { damageByRearShot(hp, rearShotIndex); }

void drawShotSprite(int column, float x, float y) { blitCell(imgShot, column, 0, 24, 24, x, y); }

// Draws the middle 8 x 8 of the 24 px cell, so source and screen position are both moved by 8.
void drawRearShotSprite(int column, float x, float y) { blitCell(imgShotB, column + 8, 8, 8, 8, x + 8.0f, y + 8.0f); }
