/*
 * Settles one frame of bombs against one target: takeBombHits picks a bomb family, tests its slots
 * against the target's box and applies sound, damage and effects for each hit, while surfaceBox
 * builds such a box from a position.
 */
#include "enemies/bomb_hits.h"

#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/player_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/hit_tests.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

SDL_Rect surfaceBox(float x, float y, int inset, int size) {
  SDL_Rect box;
  box.x = toCoordinate16(x + float(inset));
  box.y = toCoordinate16(y + float(inset));
  box.w = Uint16(size);
  box.h = Uint16(size);
  return box;
}

namespace {

void hitSounds() {
  playSe(SE_ROUND_HIT, 0, 1);
  playThrottledHitSound(HIT_SOUND_ATARI);
}

void wipeRuin(int32_t* hp, float x, float y) {
  *hp = 0;
  // The remainder adds to the fixed part before the cast, so a remainder of 10 pays 46.64.
  rewardEnergy(0, float(double(gameRand() % 36) + 36.64), x, y);
}

}  // namespace

void takeBombHits(SDL_Rect* box, int lockKind, int index, float x, float y, int32_t* hp, BombHitRule rule) {
  if (techHomingBomb >= 1) {
    // The lock is offered before the hit tests, so it sees the hit points as they were before this
    // call's damage.
    tryLockHomingBomb(box, lockKind, index, x, y, *hp);
    for (int bomb = 0; bomb < HOMING_BOMB_COUNT; ++bomb) {
      if (homingBombs.state[bomb] != HOMING_FALL_WINDOW && homingBombs.state[bomb] != HOMING_DIVE_WINDOW) continue;
      if (testHomingBombHit(box, bomb) != 1) continue;
      hitSounds();
      if (rule == BOMB_HIT_WIPE_RUIN) wipeRuin(hp, x, y);
      else damageByHomingBomb(hp, bomb);
      explosionSmallAt(x, y);
      sparkAt(homingBombs.x[bomb], homingBombs.y[bomb]);
    }
    return;
  }
  // The loop goes on after a hit, so a later bomb can meet a target already at 0.
  for (int bomb = 0; bomb < BOMB_SLOT_COUNT; ++bomb) {
    if (!bombBurstsOver(box, bomb)) continue;
    hitSounds();
    if (rule == BOMB_HIT_WIPE_RUIN) wipeRuin(hp, x, y);
    else damageByBomb(hp, bomb);
    if (rule == BOMB_HIT_DAMAGE_SMALL_HIT) hitSmallAt(x, y);
    else explosionSmallAt(x, y);
    sparkAt(bombs[bomb].x, bombs[bomb].y);
  }
}
