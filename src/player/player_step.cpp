/*
 * Runs the craft's step for one frame. Pickups, expired bombs and the effects under the craft come
 * first, then either the flight or the game-over text, and last the effects over the craft, the
 * target marks, enemy fire and messages. playerDead picks the branch, so a dead craft no longer
 * steers, fires or drains energy while effects and enemy fire go on.
 */
#include "player/player_step.h"

#include "enemies/enemy_projectiles.h"
#include "player/charge_bomb.h"
#include "player/energy.h"
#include "player/flash_bomb.h"
#include "player/hanagata_missile.h"
#include "player/kodaizin_allies.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/smoke_and_popups.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/shots.h"
#include "player/steering.h"
#include "player/target_pointers.h"
#include "player/tech_messages.h"
#include "player/ufos.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

static void dieIfOutOfEnergy() {
  if (playerEnergy > 0.0f) return;
  playerHitEffectAtCraft();
  // The wait for the title screen counts from deathTime, so it has to be set together with
  // playerDead.
  deathTime = nowMs;
  playerDead = 1;
  platformHaltMusic();
  platformHaltChannel(-1);
  playSe(SE_YACCHIMATTA, 0, 0);
}

// While the UFOs lend their power, a shield frame every third frame, 0 to 12 and round again;
// UNMO KIKA's sound word holds the frame and UNMO IWA's the divider.
static void drawUnmoPowerShield() {
  drawHitC(unmoKika.soundState, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
  // The divider runs 0, 1, 2, so the 13 shield frames take 39 calls to come round.
  if (unmoIwa.soundState >= 2) {
    unmoIwa.soundState = 0;
    unmoKika.soundState = unmoKika.soundState >= 12 ? 0 : unmoKika.soundState + 1;
  } else {
    unmoIwa.soundState += 1;
  }
}

void updateEffectsUnderCraft() {
  updateSparks();
  updateHitsSmall();
  updateExplosionsSmall();
  updateExplosionsBig();
  updateExplosionsMedium();
  runSmokePuffs(1, 0, 0);
}

void updateEffectsOverCraft() {
  updateCraftFlash();
  updatePlayerHitEffects();
  updateUnmoBursts();
  runDebrisBursts(1, 0, 0);
  rewardEnergy(1, 0, 0, 0);
}

void updateSuzaku() {
  updatePickups();
  explodeExpiredBombs();
  updateEffectsUnderCraft();
  updateUnmoEvents();
  updateKodaizinAllies();

  if (playerDead == 0) {
    updateFireAndBoost();
    steerSuzaku();
    moveSuzaku();
    useFlashBomb();
    drainEnergy();
    updateEnergyWarning();
    updateHanagataMissiles();
    choosePsychoLaserTargets();
    // Comes last in the branch, so energy spent by this frame's shots, beams and drain counts at
    // once; the game-over text starts on the next frame.
    dieIfOutOfEnergy();
  } else if (playerDead == 1) {
    drawTextB12(screenSurface, 210, 185, "MISSION SHIPPAI");
    drawTextB6(screenSurface, 273, 197, "GAME OVER");
    if (nowMs - deathTime >= DEATH_TO_TITLE_MS) screenState = SCREEN_TITLE;
  }

  if (unmoEventState == UNMO_EVENT_SHIELD) drawUnmoPowerShield();

  updateEffectsOverCraft();
  updateTargetPointers();
  updateEnemyProjectiles();
  showTechnologyMessages();
}
