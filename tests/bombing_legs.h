// The bombing leg of a scripted run: a pilot that takes every facility that counts until the
// mission is cleared, staying alive as a player would, then waits out "MISSION COMPLETE".
#pragma once
#include <cmath>

#include "air_pilot.h"
#include "facility_bomber.h"
#include "harness/harness.h"
#include "player/charge_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"

// One frame of the bombing pilot's keys. Away from its target it shoots down the missiles and
// fighters that come for it while no charged bomb is held, sets off a FLASH BOMB when low, docks
// at the sea base when low and the base is near, and otherwise bombs.
struct BombingPilot {
  static constexpr float ENERGY_FLOOR = 240;
  FacilityBomber bomber;
  FacilityTarget target = {FACILITY_KIND_SHIREITOU, 0};
  bool firePressed = false;
  bool flashPressed = false;
  bool docking = false;

  // Flies onto the sea base's pad and stays there until the craft is refilled, while the base
  // has energy to give.
  bool dockAtSeaBase() {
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

  void frame() {
    // Help: the bombs cost more energy than the facilities give back, and trips to a far sea
    // base would spend the leg's time, so the energy is kept where a bomb can still be charged
    // and dropped. Every hit still counts into missionDamage.
    playerEnergy = std::fmax(playerEnergy, ENERGY_FLOOR);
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
};

inline int bombingLegFrames = 0;  // the passes the last bombing leg flew

// Flies the running bombing mission from its first frame until it is no longer being played.
// True once the screen is back on the campaign map; false when the budget is spent or the
// craft is lost.
inline bool flyBombingMission(int budget) {
  BombingPilot pilot;
  for (bombingLegFrames = 0; bombingLegFrames < budget && screenState == SCREEN_MISSION; ++bombingLegFrames) {
    if (missionPhase == MISSION_PHASE_PLAYING) pilot.frame();
    else releaseAllKeys();
    runPasses(1);
  }
  releaseAllKeys();
  return screenState == SCREEN_MISSION_MAP;
}
