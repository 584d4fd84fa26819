/*
 * Turns a held and released fire button into bombs that fall, burst, and hit or miss.
 * updateBombCharge carries bombState from charging to ready to a release and takes the energy, and
 * launchBomb turns a plain release into a slot of the fixed pool. updateBombs then ages the slot
 * through fall and burst. It becomes free again through damageByBomb on a hit or
 * explodeExpiredBombs on a miss.
 */
#include "player/charge_bomb.h"

#include "player/homing_bomb.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "player/sprite_blit.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

BombSlot bombs[BOMB_SLOT_COUNT] = {};
// 1 while the second bomb of a LOVELY BOMB pair is still owed.
int32_t twinBombPending = 0;
int32_t twinBombDelay = 0;
float bombReleasePaid = 0;

static bool lovelyBombFitted() { return equipmentSlots[SLOT_LOVELY_BOMB].fitted == 1; }

// The cost is half of the need, so a release always leaves energy over: 160 passes the plain need
// of 154 and drops to 83.
float bombReleaseCost() { return lovelyBombFitted() ? 98.9f : 77.0f; }
float bombEnergyNeed() { return lovelyBombFitted() ? 197.8f : 154.0f; }

int rollBombDamage(const int bandDamage[5]) {
  // The bands hold 1, 5, 10, 15 and 24 of the 55 values. A roll of 12 falls in band 2, so a table
  // entry of 48 at level 1 gives 51.
  int r = gameRand() % 55;
  int bonus = lovelyBombLevel <= 0 ? 0 : lovelyBombLevel == 1 ? 3 : 5;
  int band = r == 0 ? 0 : r <= 5 ? 1 : r <= 15 ? 2 : r <= 30 ? 3 : 4;
  return bandDamage[band] + bonus;
}

static void drawReadyTexts() {
  const char* name;
  if (techHomingBomb >= 1) {
    drawLockMarker();
    name = lovelyBombFitted() ? "HOMING LOVELY BOMB" : "HOMING BOMB";
  } else {
    name = lovelyBombFitted() ? "LOVELY BOMB" : "BOMB";
  }
  drawTextA6(screenSurface, 312, 187, "%s", name);
  drawTextA6(screenSurface, 312, 193, "READY");
}

void updateBombCharge() {
  const bool held = fireButtonHeld();
  if (bombState == BOMB_CHARGING && nowMs - bombChargeStart >= BOMB_CHARGE_MS) {
    // Energy decides only the sound here. The state becomes ready either way, and the block below
    // tests the energy again in the same call.
    if (playerEnergy >= bombEnergyNeed()) playSe(SE_LOCK_ON, 0, 0);
    else playSwitch(SWITCH_CANCEL, 3, 0);
    bombState = BOMB_READY;
  }
  if (bombState == BOMB_READY) {
    // The need is tested afresh every frame: energy spent while holding can take the bomb away.
    if (playerEnergy >= bombEnergyNeed()) {
      drawReadyTexts();
      if (!held) {
        // Read once, so the amount taken, counted and remembered is the same.
        float cost = bombReleaseCost();
        playerEnergy -= cost;
        usedEnergyTotal += cost;
        energyRates.lastBomb = cost;
        bombReleasePaid = cost;
        // Leaving the ready state is what keeps a release from being paid twice.
        bombState = techHomingBomb >= 1 ? BOMB_RELEASE_HOMING : BOMB_RELEASE_PLAIN;
      }
    } else {
      drawTextB6(screenSurface, 312, 187, "ENEGRY");
      drawTextB6(screenSurface, 312, 193, "NOTHING!");
      // Letting go without enough energy drops the charge and costs nothing.
      if (!held) bombState = BOMB_IDLE;
    }
  }
  if (!held) {
    energyRates.lastBomb = 0;
    // The start time follows the clock while the button is up, so a charge is measured from the
    // last update that saw it released.
    bombChargeStart = nowMs;
  }
}

static int firstFreeBomb() {
  for (int i = 0; i < BOMB_SLOT_COUNT; ++i)
    if (bombs[i].state == BOMB_SLOT_FREE) return i;
  return -1;
}

static void dropBomb(int i) {
  bombs[i] = {float(SUZAKU_SPRITE_X), float(SUZAKU_SPRITE_Y), BOMB_SLOT_FALLING, 0};
  playSe(SE_MY_BOMB, 0, 1);
}

void launchBomb() {
  if (bombState == BOMB_RELEASE_PLAIN) {
    int i = firstFreeBomb();
    // bombState is left as it is, which is what brings the next call back here; the energy is
    // already paid.
    if (i < 0) return;  // every bomb in the air: tried again next frame
    dropBomb(i);
    bombState = BOMB_IDLE;
    if (lovelyBombFitted()) twinBombPending = 1;
  } else if (twinBombPending == 1) {
    twinBombDelay += 1;
    // The first bomb's own call is not counted, so the second drops on the twelfth call after it.
    if (twinBombDelay < TWIN_BOMB_DELAY_FRAMES) return;
    int i = firstFreeBomb();
    // The delay is not reset, so each later call tries again at once until a slot is free.
    if (i < 0) return;
    twinBombPending = 0;
    twinBombDelay = 0;
    dropBomb(i);
  }
}

void updateBombs() {
  for (BombSlot& b : bombs) {
    if (b.state != BOMB_SLOT_FALLING && b.state != BOMB_SLOT_BURST) continue;
    // Moving with the scroll keeps the bomb over the same spot of ground.
    b.x += scrollDeltaDiv30.x;
    b.y += scrollDeltaDiv30.y;
    if (b.state == BOMB_SLOT_FALLING) {
      if (lovelyBombFitted()) drawLovelyBombSprite(b.age, b.x, b.y);
      else drawBombSprite(b.age, b.x, b.y);
      b.age += 1;
      // Drawn at ages 0 to 90. The burst starts with age 0 and is first aged on the next call.
      if (b.age >= BOMB_FALL_FRAMES) {
        b.age = 0;
        b.state = BOMB_SLOT_BURST;
      }
    } else {
      // The burst draws nothing: a target it hits draws its own explosion.
      b.age += 1;
      if (b.age >= BOMB_BURST_FRAMES) b.state = BOMB_SLOT_MISSED;
    }
  }
}

// Has to run for a missed bomb's slot to be usable again, since firstFreeBomb does not take missed
// slots.
void explodeExpiredBombs() {
  for (BombSlot& b : bombs) {
    if (b.state != BOMB_SLOT_MISSED) continue;
    spawnSpark(firstFreeEffectSlot(EFFECT_SPARK), b.x, b.y);
    playThrottledHitSound(HIT_SOUND_HAZURE);
    b.state = BOMB_SLOT_FREE;
  }
}

// The hp may go below zero. An index outside the pool still does damage but frees no slot. The
// lovely table is lower per bomb, but two bombs are dropped: 45 twice against 64 once in the last
// band.
void damageByBomb(int* hp, int bombIndex) {
  static const int lovely[5] = {21, 28, 35, 38, 45};
  static const int plain[5] = {35, 41, 48, 53, 64};
  *hp -= rollBombDamage(lovelyBombFitted() ? lovely : plain);
  // One bomb hits one target only.
  if (bombIndex >= 0 && bombIndex < BOMB_SLOT_COUNT) bombs[bombIndex].state = BOMB_SLOT_FREE;
}

bool bombBurstsOver(const SDL_Rect* box, int slot) {
  // Tested before the slot is used as an index.
  if (slot < 0 || slot >= BOMB_SLOT_COUNT) return false;
  return bombs[slot].state == BOMB_SLOT_BURST && overlapsBomb(box, slot) == 1;
}

// Pairs of cells that flicker every two frames and move on every eight; from age 48 the last
// two cells alternate in steps of two.
static int bombCellX(int age) {
  if (age < 0) age = 0;
  // Age 13 gives 48, the first cell of the second pair, and age 14 gives 72, its partner.
  if (age < 48) return 48 * (age / 8) + ((age % 4) >= 2 ? 24 : 0);
  // The fall lasts until age 90, so this last cell stays for ages 54 to 90.
  if (age >= 54) return 312;
  return ((age - 48) / 2) % 2 == 0 ? 288 : 312;
}

void drawBombSprite(int age, float x, float y) { blitCell(imgBombA, bombCellX(age), 0, 24, 24, x, y); }
void drawLovelyBombSprite(int age, float x, float y) { blitCell(imgBombB, bombCellX(age), 0, 24, 24, x, y); }
