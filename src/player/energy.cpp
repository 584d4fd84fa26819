/*
 * Keeps the craft's energy account: hits and the timed drain lower playerEnergy, random rolls
 * damage the panel or strip equipment, and a warning step reacts to what is left. Damage runs from
 * damageSuzaku into takeCraftDamage, which also feeds the mission total and the hit number. The
 * warning is a small state machine in energyWarningState that climbs from 0 to 2 and falls back
 * when the energy passes its maximum.
 */
#include "player/energy.h"

#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/smoke_and_popups.h"
#include "player/player_state.h"
#include "player/steering.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"

uint32_t lastDrainTime = 0;
uint32_t warningSmokeTime = 0;
uint32_t warningSparkTime = 0;
int32_t warningSparkIndex = 0;
const PointF warningSparkPoints[8] = {
    {282, 169}, {294, 181}, {294, 169}, {282, 181}, {276, 175}, {288, 163}, {300, 175}, {288, 187},
};

// The damage read-out is a whole number; a value past the integer range shows as 0.
static int32_t truncatedDamage(float value) {
  // The negated test also catches NaN, which fails both comparisons; converting such a value to an
  // integer would be undefined.
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0;
  return int32_t(value);
}

void damageSuzaku(float fraction, int add, int* attackerHp) {
  playSe(SE_DAMAGE, 0, 3);
  *attackerHp -= 1;
  // With energy 1000, fraction 0.05 and add 20 the raw hit is 70, before the shield's cut.
  takeCraftDamage(float(double(playerEnergy) * double(fraction) + double(add)));
}

void takeCraftDamage(float d) {
  bool cut = isUnmoOwned(unmoKika) && playerSpeed != equipmentCruiseSpeed();
  float taken = cut ? 0.4f * d + 0.5f : d;
  playerEnergy -= taken;
  missionDamage += taken;
  // The cut formula already contains the rounding half, so it is added here just for the uncut
  // case: d = 70 takes 28.5 and shows 28 with the cut, and shows 70 without it.
  effectPool[0].lastDamage = cut ? truncatedDamage(taken) : truncatedDamage(d + 0.5f);
}

void rollPanelDamage(int n) {
  // A chance of one in n; n must not be 0.
  if (gameRand() % n != 0) return;
  panelDamage += 1;
  playVoice(VOICE_PANEL_KOAWRETA, 0, 4);
}

void rollEquipmentLoss(float fraction, int n) {
  // This roll for a lower maximum is separate from the one below, so one call can cause both
  // losses or neither.
  if (gameRand() % 17 == 0) playerMaxEnergy -= playerMaxEnergy * fraction;
  if (gameRand() % n != 0) return;
  int slot = -1;
  // Random picks among the eight slots; the limit of 64 ends the search when nothing is fitted.
  for (int tries = 0; tries < 64; ++tries) {
    int s = gameRand() & 7;
    if (equipmentSlots[s].fitted == 1) {
      slot = s;
      break;
    }
  }
  if (slot < 0) return;
  equipmentSlots[slot].fitted = 0;
  playVoice(VOICE_SOUBI_HAZURETA, 0, 4);
  // Takes the lost item's cost out of the rate that drainEnergy charges.
  energyRates.equipment -= slotEnergyCost[slot];
}

void drainEnergy() {
  if (missionPhase == MISSION_PHASE_ENDING_TEXT) return;
  if (nowMs - lastDrainTime < 50) return;
  // 0.05 is the 50 ms step in seconds, so the rates are per second: flight 20 and equipment 10
  // cost 1.5 a step. A longer gap is still charged as one step.
  float e = 0.05f * energyRates.flight + 0.05f * energyRates.equipment;
  playerEnergy -= e;
  usedEnergyTotal += e;
  lastDrainTime = nowMs;
}

// A puff within 5 pixels of the craft's drawing point, on a random diagonal.
static void warningSmoke() {
  bool xPlus;
  bool yPlus;
  if ((gameRand() & 1) == 0) {
    yPlus = (gameRand() & 1) == 1;
    xPlus = true;
  } else {
    yPlus = (gameRand() & 1) == 1;
    xPlus = false;
  }
  int yOffset = gameRand() % 6;
  int xOffset = gameRand() % 6;
  runSmokePuffs(0, float(SUZAKU_SPRITE_X + (xPlus ? xOffset : -xOffset)),
                float(SUZAKU_SPRITE_Y + (yPlus ? yOffset : -yOffset)));
}

static void warningEffects(uint32_t smokeEveryMs, uint32_t sparkEveryMs) {
  if (nowMs - warningSmokeTime >= smokeEveryMs) {
    warningSmoke();
    warningSmokeTime = nowMs;
  }
  if (nowMs - warningSparkTime >= sparkEveryMs) {
    // The index runs from 0 to 7 and wraps, so successive sparks walk round the eight points; the
    // mask keeps the read inside the table.
    const PointF& p = warningSparkPoints[warningSparkIndex & 7];
    runDebrisBursts(0, p.x, p.y);
    warningSparkIndex = warningSparkIndex >= 7 ? 0 : warningSparkIndex + 1;
    warningSparkTime = nowMs;
  }
}

void updateEnergyWarning() {
  // An equipment rate of 2 gives a first threshold of 470 and a second of 235. The fixed 270 and
  // 135 decide only when the rate is negative.
  float low = energyRates.equipment * 100.0f + 270.0f;
  if (energyWarningState == 0) {
    if (playerEnergy <= low || playerEnergy <= 270.0f) {
      playVoice(VOICE_ENEGRY_YA_BUY_DEATH, 1, 6);
      energyWarningState = 1;
    }
  } else if (energyWarningState == 1) {
    if (playerEnergy <= low * 0.5f || playerEnergy <= 135.0f) {
      playVoice(VOICE_ENEGRY_YA_BUY_DEATH, 2, 6);
      energyWarningState = 2;
    }
    warningEffects(75, 400);
  } else if (energyWarningState == 2) {
    warningEffects(25, 100);
  }
  // Besides capping the energy this rearms both warnings; energy that rises without passing the
  // maximum leaves the state as it is.
  if (playerEnergy > playerMaxEnergy) {
    playerEnergy = playerMaxEnergy;
    energyWarningState = 0;
  }
}
