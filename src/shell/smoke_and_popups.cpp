/*
 * Runs two fixed pools of short-lived effects behind two mode-switched entry points: mode 0 claims
 * the first free slot, mode 1 moves, draws and ages each running one. Moving and drawing are one
 * step counted in calls, not milliseconds, so the rate of mode 1 calls sets both speed and
 * lifetime. When a pool is full, the new effect is dropped.
 */
#include "shell/smoke_and_popups.h"

#include "player/player_state.h"
#include "shell/effect_sprites.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/text.h"

SmokePuff smokePuffPool[SMOKE_PUFF_POOL_SIZE];
EnergyPopup energyPopupPool[ENERGY_POPUP_POOL_SIZE];

namespace {

void startSmokePuff(float x, float y) {
  for (SmokePuff& puff : smokePuffPool) {
    if (puff.active != 0) continue;
    puff.x = x;
    puff.y = y;
    puff.active = 1;
    puff.frame = 0;
    return;
  }
}

void updateSmokePuffs() {
  for (SmokePuff& puff : smokePuffPool) {
    if (puff.active != 1) continue;
    // Four draws per running puff, so the number of puffs shifts gameRand's sequence for later
    // callers. With r1 = 0, a = 3, r2 = 0, b = 2 the step is (+3, -2).
    int r1 = gameRand() % 2;
    int r2 = gameRand() % 2;
    int a = gameRand() % 4;
    int b = gameRand() % 4;
    // One of the four diagonals, evenly.
    float stepX = r1 == 0 ? float(a) : -float(a);
    float stepY = r2 == 1 ? float(b) : -float(b);
    puff.x = puff.x + scrollDeltaDiv15.x + stepX;
    puff.y = puff.y + scrollDeltaDiv15.y + stepY;
    drawHitK(int(puff.frame), puff.x, puff.y);
    // Frame 120 is drawn before the slot is freed, so a puff lasts 121 updates.
    if (puff.frame < 120) puff.frame += 1;
    else puff.active = 0;
  }
}

void startEnergyPopup(float amount, float x, float y) {
  // Granted before the slot search, so a full pool costs only the sign, not the energy.
  playerEnergy = playerEnergy + amount;
  for (EnergyPopup& popup : energyPopupPool) {
    if (popup.active == 1) continue;
    popup.x = x;
    popup.y = y;
    popup.timer = 0;
    popup.amount = amount;
    popup.active = 1;
    return;
  }
}

void updateEnergyPopups() {
  for (EnergyPopup& popup : energyPopupPool) {
    if (popup.active == 0) continue;
    popup.y = popup.y - 1;
    drawTextB6(screenSurface, popup.x, popup.y, "ENERGY");
    // The amount blinks under the word.
    if (frameParity == 0) drawTextA6(screenSurface, popup.x, popup.y + 6, "+%5.2f", double(popup.amount));
    if (popup.timer < 90) popup.timer += 1;
    else popup.active = 0;
  }
}

}  // namespace

void runSmokePuffs(int mode, float x, float y) {
  if (mode == 0) startSmokePuff(x, y);
  else if (mode == 1) updateSmokePuffs();
}

void rewardEnergy(int mode, float amount, float x, float y) {
  if (mode == 0) startEnergyPopup(amount, x, y);
  else if (mode == 1) updateEnergyPopups();
}
