#include "pilots/bombing_legs.h"

int bombingLegFrames = 0;

bool flyBombingMission(int budget) {
  BombingPilot pilot;
  resetPilotHelps();
  for (bombingLegFrames = 0; bombingLegFrames < budget && screenState == SCREEN_MISSION; ++bombingLegFrames) {
    if (missionPhase == MISSION_PHASE_PLAYING) pilot.frame();
    else releaseAllKeys();
    runPasses(1);
  }
  releaseAllKeys();
  return screenState == SCREEN_MISSION_MAP;
}

bool BombingPilot::dockAtSeaBase() {
  if (kaizyouKichiPresent != 1 || kaizyouKichiEnergyStore < 100) return docking = false;
  const float dx = wrappedOffset(kaizyouKichiOffset.x + 300 - SUZAKU_CENTRE_X, float(mapWidth * 24 + 1200));
  const float dy = wrappedOffset(kaizyouKichiOffset.y + 219 - SUZAKU_CENTRE_Y, float(mapHeight * 24 + 750));
  if (!docking && playerEnergy < 500 && std::hypot(dx, dy) < 500) docking = true;
  if (docking && playerEnergy >= playerMaxEnergy * 0.95f) docking = false;
  if (!docking) return false;
  flyCraftToward(SUZAKU_CENTRE_X + dx, SUZAKU_CENTRE_Y + dy);
  setKey(SDLK_z, false);
  setKey(SDLK_a, true);  // a charged bomb is kept, never dropped on the base
  bomber.charging = true;
  return true;
}

void BombingPilot::frame() {
  // Help: the bombs cost more energy than the facilities give back, and trips to a far sea
  // base would spend the leg's time, so the energy is kept where a bomb can still be charged
  // and dropped. Every hit still counts into missionDamage.
  giveEnergyUpTo(ENERGY_FLOOR);
  flashPressed = playerEnergy < 350 && flashBombStock > 0 && !flashPressed;
  setKey(SDLK_SPACE, flashPressed);
  float x = 0, y = 0;
  const FacilityRecord& aim = facilityOf(target);
  const bool nearTarget = bomber.hunting && std::hypot(dropOffsetX(aim.x), dropOffsetY(aim.y)) < 100;
  if (bombState != BOMB_READY && !nearTarget && (nearestMissile(120, &x, &y) || nearestThreatToCraft(80, &x, &y))) {
    setKey(SDLK_z, false);
    firePressed = steerCraftToward(x, y) && !firePressed;
    setKey(SDLK_a, firePressed);
    bomber.charging = false;
    return;
  }
  firePressed = false;
  if (dockAtSeaBase()) return;
  if (!bomber.frame(&target))
    for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_z, SDLK_a}) setKey(key, false);
}
