/*
 * Runs a base that refills the craft, in one update per frame: attack message, loss test, drift
 * with the scroll, warnings, energy flow, then drawing, bomb hits and docking. Energy regenerates
 * into a store that feeds both the shield and the craft, so the two compete for it. Bomb damage
 * just lowers the shield; a later update turns a shield at or below zero into the loss of the
 * base. The counter-attack roll adds to the shield and starts the message that the update moves
 * and draws.
 */
#include "player/kaizyou_kichi.h"

#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/smoke_and_popups.h"
#include "enemies/small_enemies.h"
#include "shell/hit_tests.h"
#include "shell/screen_boxes.h"
#include "shell/motion.h"
#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

int32_t kaizyouKichiPresent = 0;
int32_t kaizyouKichiShieldWarning = 0;
int32_t craftFlashActive = 0;
int32_t craftFlashFrame = 0;
int32_t kaizyouKichiUnderAttack = 0;
uint32_t kaizyouKichiUnderAttackTime = 0;
int32_t kaizyouKichiFighterAttackLevel = 0;
int32_t kaizyouKichiShipAttackLevel = 0;
int32_t kaizyouKichiAttackMessageActive = 0;
int32_t kaizyouKichiAttackMessageFrames = 0;
PointF kaizyouKichiAttackMessagePos = {};
PointF kaizyouKichiOffset = {};
float kaizyouKichiEnergyStore = 0;
float kaizyouKichiShield = 0;
float kaizyouKichiShieldMax = 0;
float kaizyouKichiEnergyRegen = 0;
float kaizyouKichiShieldRegen = 0;
uint32_t kaizyouKichiLastResupply = 0;

// Shared by every caller of the sprite: ten frames of three calls each.
static int8_t kaizyouKichiAnimTick = 0;

// The pad is narrower than the 24-pixel sprite and sits 5 right of and 6 above its position. With
// the offset at (0, 0) the box starts at (293, 207).
SDL_Rect kaizyouKichiPadBox() {
  SDL_Rect pad = {toCoordinate16(kaizyouKichiOffset.x + 5.0f + KAIZYOU_KICHI_X),
                  toCoordinate16(kaizyouKichiOffset.y + KAIZYOU_KICHI_Y - 6.0f), 14, 24};
  return pad;
}

// The time is taken on the first hit only. Further hits while the flag is set do not extend it;
// the update clears it.
void markKaizyouKichiUnderAttack() {
  if (kaizyouKichiUnderAttack != 0) return;
  kaizyouKichiUnderAttack = 1;
  kaizyouKichiUnderAttackTime = nowMs;
}

// Clearing kaizyouKichiPresent makes later updates return right after the attack message, so these
// effects run once per loss.
static void loseKaizyouKichi(float x, float y) {
  explosionSmallAt(x, y);
  hitSmallAt(x - 6.0f, y - 6.0f);
  hitSmallAt(x + 6.0f, y + 6.0f);
  hitSmallAt(x - 6.0f, y + 6.0f);
  hitSmallAt(x + 6.0f, y - 6.0f);
  playSe(SE_ROUND_HIT, 0, 4);
  playVoice(VOICE_YARARETA_YO, 0, 7);
  kaizyouKichiPresent = 0;
}

// Steps through the warnings one at a time, and re-arms them only at full shield. With a maximum
// of 100, the first comes at 50 or less and the second at 25 or less. A shield that drops from 60
// straight to 20 still gets the first warning, then the second on the next pass.
static void updateShieldWarnings() {
  if (framePhase4 != 0) return;
  if (kaizyouKichiShield >= kaizyouKichiShieldMax) {
    kaizyouKichiShieldWarning = 0;
  } else if (kaizyouKichiShieldMax * 0.25f >= kaizyouKichiShield && kaizyouKichiShieldWarning == 1) {
    playVoice(VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU, 1, 7);
    kaizyouKichiShieldWarning = 2;
  } else if (kaizyouKichiShieldMax * 0.5f >= kaizyouKichiShield && kaizyouKichiShieldWarning == 0) {
    playVoice(VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU, 0, 7);
    kaizyouKichiShieldWarning = 1;
  }
}

static void bombHit(int mode, int slot, float x, float y) {
  markKaizyouKichiUnderAttack();
  playSe(SE_ROUND_HIT, 0, 4);
  playThrottledHitSound(HIT_SOUND_YARARETA_YO);
  // This frees the slot but writes nothing else in it, so the coordinates read below are still
  // those of the bomb that hit.
  damageKaizyouKichiByBomb(mode, &kaizyouKichiShield, slot);
  hitSmallAt(x, y - 6.0f);
  if (mode == KICHI_BOMB_HOMING) explosionSmallAt(homingBombs.x[slot], homingBombs.y[slot]);
  else sparkAt(bombs[slot].x, bombs[slot].y);
}

static void testOwnBombs(SDL_Rect* pad, float x, float y) {
  for (int slot = 0; slot < BOMB_SLOT_COUNT; ++slot) {
    if (techHomingBomb >= 1) {
      int state = homingBombs.state[slot];
      if ((state == HOMING_FALL_WINDOW || state == HOMING_DIVE_WINDOW) && testHomingBombHit(pad, slot) == 1) {
        bombHit(KICHI_BOMB_HOMING, slot, x, y);
        // One homing hit ends the scan for this frame, while the plain branch goes on and can
        // count several bombs.
        return;
      }
    } else if (bombBurstsOver(pad, slot)) {
      bombHit(KICHI_BOMB_PLAIN, slot, x, y);
    }
  }
}

// Moves energy from the store to the craft, at most once a second. With the craft at 40 of 100, a
// store of 80 fills it and keeps 20; a store of 25 brings it to 65 and is left at 0.
static void dockCraft(SDL_Rect* pad) {
  if (!(kaizyouKichiEnergyStore > 0.0f) || playerDead != 0) return;
  // The unsigned difference stays right when the millisecond clock wraps round.
  if (nowMs - kaizyouKichiLastResupply < 1000) return;
  if (overlapsPlayer(pad) != 1) return;
  float need = playerMaxEnergy - playerEnergy;
  if (need <= kaizyouKichiEnergyStore) {
    kaizyouKichiEnergyStore -= need;
    playerEnergy = playerMaxEnergy;
  } else {
    playerEnergy += kaizyouKichiEnergyStore;
    kaizyouKichiEnergyStore = 0;
  }
  playVoice(VOICE_MOERO_TAIYOH, 0, 6);
  energyWarningState = 0;
  panelDamage = 0;
  kaizyouKichiLastResupply = nowMs;
  craftFlashActive = 1;
  craftFlashFrame = 0;
}

void updateKaizyouKichi() {
  // Comes before the presence test so that a running message still finishes after the base is
  // lost.
  drawKichiAttackMessage();
  if (kaizyouKichiPresent != 1) return;

  // Tested before the store feeds the shield, so that feed cannot revive a base whose shield is
  // already used up.
  if (kaizyouKichiShield <= 0.0f) {
    loseKaizyouKichi(kaizyouKichiOffset.x + KAIZYOU_KICHI_X, kaizyouKichiOffset.y + KAIZYOU_KICHI_Y);
    return;
  }

  // The base creeps up the screen against the world, so the craft has to come back to it.
  kaizyouKichiOffset.x += scrollDeltaDiv30.x;
  kaizyouKichiOffset.y += scrollDeltaDiv30.y - 0.125f;
  wrapWorldPositionHalf(&kaizyouKichiOffset.x, &kaizyouKichiOffset.y);

  updateShieldWarnings();

  // The flag lasts at least 500 ms, and a little longer until a frame where all three phase
  // counters are 0 together.
  if (frameParity == 0 && framePhase4 == 0 && framePhase3 == 0 && nowMs - kaizyouKichiUnderAttackTime >= 500)
    kaizyouKichiUnderAttack = 0;

  // Any positive store pays a whole step, so the store can dip just below zero and the shield can
  // end just above its maximum. A store of 0.1 paying 0.125 goes to -0.025.
  if (kaizyouKichiShield < kaizyouKichiShieldMax && kaizyouKichiEnergyStore > 0.0f) {
    float amount = 0.125f + kaizyouKichiShieldRegen;
    kaizyouKichiEnergyStore -= amount;
    kaizyouKichiShield += amount;
  }
  // Stops growing once it reaches the craft's maximum energy, though the last step may overshoot
  // it. The sum is done in double and then narrowed to float.
  if (kaizyouKichiEnergyStore < playerMaxEnergy)
    kaizyouKichiEnergyStore = float(double(kaizyouKichiEnergyStore) + (0.18765 + double(kaizyouKichiEnergyRegen)));

  float x = kaizyouKichiOffset.x + KAIZYOU_KICHI_X;
  float y = kaizyouKichiOffset.y + KAIZYOU_KICHI_Y;
  // Outside this box the base is not drawn, bombed or docked with, but the drift and energy flow
  // above have already run.
  if (!insideKaizyouKichiBox(x, y)) return;

  drawKaizyouKichiSprite(x, y);
  SDL_Rect pad = kaizyouKichiPadBox();
  testOwnBombs(&pad, x, y);
  dockCraft(&pad);
}

// Rolls damage from the table for the bomb type, frees the slot so that the bomb cannot hit again,
// and lowers the shield with no floor at zero. The result is always 0.
int damageKaizyouKichiByBomb(int mode, float* shield, int slot) {
  static const int homing[5] = {33, 38, 43, 48, 53};
  static const int plain[5] = {35, 41, 48, 53, 64};
  int damage = rollBombDamage(mode == KICHI_BOMB_HOMING ? homing : plain);
  if (slot >= 0 && slot < BOMB_SLOT_COUNT) {
    if (mode == KICHI_BOMB_HOMING) homingBombs.state[slot] = HOMING_FREE;
    else bombs[slot].state = BOMB_SLOT_FREE;
  }
  *shield -= float(damage);
  return 0;
}

// Fires once in chance rolls on average: with chance 4, when the roll divides by 4. Success
// removes the enemy from its count and adds 10 to 19 to the shield for a fighter, 75 to 149 for a
// ship, without capping it at the maximum. An attack level below 1 or an unknown kind changes
// nothing.
void rollKaizyouKichiCounterAttack(int kind, int chance, int* enemyState, float x, float y) {
  int r = gameRand();
  // Attack levels have no cap, so the callers' chance can reach 0: that always fires.
  if (chance != 0 && r % chance != 0) return;
  if (kind == COUNTER_ATTACK_FIGHTER) {
    if (kaizyouKichiFighterAttackLevel < 1) return;
    fighterCount -= 1;
    kaizyouKichiShield += float(10 + gameRand() % 10);
  } else if (kind == COUNTER_ATTACK_SHIP) {
    if (kaizyouKichiShipAttackLevel < 1) return;
    shipCount -= 1;
    kaizyouKichiShield += float(75 + gameRand() % 75);
  } else {
    return;
  }
  *enemyState = 0;  // free, for a small enemy and a MUKADE alike
  kaizyouKichiAttackMessageActive = 1;
  kaizyouKichiAttackMessageFrames = 0;
  kaizyouKichiAttackMessagePos = {x, y};
  if (kind == COUNTER_ATTACK_FIGHTER) explosionBigAt(x, y);
  else explosionSmallAt(x, y);
}

// Counts its own calls, so it must run once per frame. The text moves with the scroll and blinks
// because it is drawn on odd frames only.
void drawKichiAttackMessage() {
  if (kaizyouKichiAttackMessageActive != 1) return;
  if (kaizyouKichiAttackMessageFrames < KICHI_ATTACK_MESSAGE_FRAMES) {
    kaizyouKichiAttackMessageFrames += 1;
    kaizyouKichiAttackMessagePos.x += scrollDeltaDiv30.x;
    kaizyouKichiAttackMessagePos.y += scrollDeltaDiv30.y;
    if (frameParity == 1)
      drawTextA6(screenSurface, kaizyouKichiAttackMessagePos.x, kaizyouKichiAttackMessagePos.y, "KICHI ATTACK!!");
  } else {
    kaizyouKichiAttackMessageActive = 0;
  }
}

// The tick runs from 1 to 30 and each cell lasts three calls: 1 to 3 give column 0, 4 gives 1, 30
// gives 9, and 31 restarts at 1. Each call advances it, so a second call in a frame speeds up the
// animation.
void drawKaizyouKichiSprite(float x, float y) {
  kaizyouKichiAnimTick += 1;
  int column = 0;
  if (kaizyouKichiAnimTick > 30) kaizyouKichiAnimTick = 1;
  else if (kaizyouKichiAnimTick >= 4) column = (kaizyouKichiAnimTick - 1) / 3;
  blitCell(imgBase, column * 24, 0, 24, 24, x, y);
}
