/*
 * Fits equipment through the setup screen's own toggle, and turns a pilot's choice of target into
 * key states for one frame.
 */
#include "pilots/air_pilot.h"

void fitOnSetupScreen(uint8_t slot) {
  equipmentSlots[slot].owned = 1;
  itemPoints += int32_t(slotItemCost[slot]);
  menuAction = MENU_ACTION_CONFIRM;
  toggleEquipment(slot);
  menuAction = MENU_ACTION_NONE;
}

void AirPilot::steer(bool hasTarget, float tx, float ty, float keepOff, bool mayFire) {
  bool shoot = false, boost = false;
  float x = 0, y = 0;
  const float d = std::hypot(tx - SUZAKU_CENTRE_X, ty - SUZAKU_CENTRE_Y);
  // A missile within 260 goes before a fighter within 140, and either goes before the target.
  if (nearestMissile(260, &x, &y) || nearestThreatToCraft(140, &x, &y)) {
    shoot = steerCraftToward(x, y);
  } else if (hasTarget) {
    boost = d > boostBeyond;
    // Steers at the target's mirror image: one 50 to the right gives a point 50 to the left.
    if (d < keepOff) steerCraftToward(2 * SUZAKU_CENTRE_X - tx, 2 * SUZAKU_CENTRE_Y - ty);
    else shoot = steerCraftToward(tx, ty) && mayFire && d < 330;
  }
  // Alternates while shoot holds, so each shot gets a fresh key press.
  firePressed = shoot && !firePressed;
  setKey(SDLK_a, firePressed);
  setKey(SDLK_z, boost);
  flashPressed = playerEnergy < 300 && !flashPressed;
  setKey(SDLK_SPACE, flashPressed);
}
