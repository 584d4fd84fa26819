// What the air pilots add to the shared steering: the equipment fitted before the launch, the
// missiles that come for the craft, and the keys of a fighting pilot's frame.
#pragma once
#include <cmath>

#include "enemies/enemy_shots.h"
#include "harness/harness.h"
#include "pilot_steering.h"
#include "player/player_state.h"
#include "screens/menu_input.h"
#include "screens/setup_screen.h"

// Fitted as the setup screen fits it: confirmed over the owned slot, paid in parts.
inline void fitOnSetupScreen(uint8_t slot) {
  equipmentSlots[slot].owned = 1;
  itemPoints += int32_t(slotItemCost[slot]);
  menuAction = MENU_ACTION_CONFIRM;
  toggleEquipment(slot);
  menuAction = MENU_ACTION_NONE;
}

// The nearest enemy missile in flight nearer than the given distance; false when there is none.
inline bool nearestMissile(float within, float* x, float* y) {
  float bestDistance = within;
  for (const EnemyShotRecord& m : enemyMissilePool) {
    if (m.state != 2) continue;
    const float d = std::hypot(m.x + 5.5f - SUZAKU_CENTRE_X, m.y + 5.5f - SUZAKU_CENTRE_Y);
    if (d < bestDistance) bestDistance = d, *x = m.x + 5.5f, *y = m.y + 5.5f;
  }
  return bestDistance < within;
}

// A fighting pilot's keys, one frame at a time, as a player would press them.
struct AirPilot {
  float boostBeyond = 260;  // the big enemies fly about as fast as the craft cruises
  bool firePressed = false;
  bool flashPressed = false;
  // It shoots down the missiles and fighters that come for it first. Otherwise it flies at the
  // target, boosting while farther than boostBeyond, turning away when closer than keepOff
  // and, when it may fire, tapping fire on course within range. Low on energy it sets off a
  // FLASH BOMB, which clears the small enemies and gives energy back.
  void steer(bool hasTarget, float tx, float ty, float keepOff, bool mayFire) {
    bool shoot = false, boost = false;
    float x = 0, y = 0;
    const float d = std::hypot(tx - SUZAKU_CENTRE_X, ty - SUZAKU_CENTRE_Y);
    if (nearestMissile(260, &x, &y) || nearestThreatToCraft(140, &x, &y)) {
      shoot = steerCraftToward(x, y);
    } else if (hasTarget) {
      boost = d > boostBeyond;
      if (d < keepOff) steerCraftToward(2 * SUZAKU_CENTRE_X - tx, 2 * SUZAKU_CENTRE_Y - ty);
      else shoot = steerCraftToward(tx, ty) && mayFire && d < 330;
    }
    firePressed = shoot && !firePressed;
    setKey(SDLK_a, firePressed);
    setKey(SDLK_z, boost);
    flashPressed = playerEnergy < 300 && !flashPressed;
    setKey(SDLK_SPACE, flashPressed);
  }
};
