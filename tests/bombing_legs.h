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

// One frame of the bombing pilot's keys. It shoots down what comes for it while no charged bomb
// is on its way to the target, sets off a FLASH BOMB when low, and otherwise bombs.
struct BombingPilot {
  FacilityBomber bomber;
  FacilityTarget target = {FACILITY_KIND_SHIREITOU, 0};
  bool firePressed = false;
  bool flashPressed = false;
  int framesShooting = 0;
  int flashes = 0;
  bool docking = false;
  int docks = 0;
  int floorHelps = 0;
  static constexpr float ENERGY_FLOOR = 240;
  int framesDocking = 0, framesFar = 0, framesNear = 0;

  // Low on energy it flies back to the sea base while the base has energy to give, and stays
  // on the pad until it is refilled.
  bool dockAtSeaBase() {
    if (kaizyouKichiPresent != 1 || kaizyouKichiEnergyStore < 100) return docking = false;
    const float dx = wrappedOffset(kaizyouKichiOffset.x + 300 - SUZAKU_CENTRE_X, float(mapWidth * 24 + 1200));
    const float dy = wrappedOffset(kaizyouKichiOffset.y + 219 - SUZAKU_CENTRE_Y, float(mapHeight * 24 + 750));
    if (!docking && playerEnergy < 500 && std::hypot(dx, dy) < 500) docking = true, ++docks;
    if (docking && playerEnergy >= playerMaxEnergy * 0.95f) docking = false;
    if (!docking) return false;
    setKey(SDLK_LEFT, dx < -3);
    setKey(SDLK_RIGHT, dx > 3);
    setKey(SDLK_UP, dy < -3);
    setKey(SDLK_DOWN, dy > 3);
    setKey(SDLK_z, std::hypot(dx, dy) > 400);
    setKey(SDLK_a, true);  // a charged bomb is kept, never dropped on the base
    bomber.charging = true;
    return true;
  }

  void frame() {
    // Help: the bombs cost more energy than the facilities give back, and the trips to a far
    // sea base would spend the leg's time, so the energy is kept where a bomb can still be
    // charged and dropped. Every hit still counts into missionDamage.
    if (playerEnergy < ENERGY_FLOOR) playerEnergy = ENERGY_FLOOR, ++floorHelps;
    flashPressed = playerEnergy < 350 && flashBombStock > 0 && !flashPressed;
    if (flashPressed) ++flashes;
    setKey(SDLK_SPACE, flashPressed);
    float x = 0, y = 0;
    const FacilityRecord& aim = facilityOf(target);
    const bool nearTarget = bomber.hunting && std::hypot(dropOffsetX(aim.x), dropOffsetY(aim.y)) < 100;
    if (bombState != BOMB_READY && !nearTarget && (nearestMissile(120, &x, &y) || nearestThreatToCraft(80, &x, &y))) {
      ++framesShooting;
      const bool onCourse = steerCraftToward(x, y);
      setKey(SDLK_z, false);
      firePressed = onCourse && !firePressed;
      setKey(SDLK_a, firePressed);
      bomber.charging = false;
      return;
    }
    firePressed = false;
    if (dockAtSeaBase()) {
      ++framesDocking;
      return;
    }
    if (bomber.frame(&target)) {
      const FacilityRecord& r = facilityOf(target);
      (std::hypot(dropOffsetX(r.x), dropOffsetY(r.y)) > 120 ? framesFar : framesNear) += 1;
    } else {
      for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_z, SDLK_a}) setKey(key, false);
    }
  }
};

// Flies the running bombing mission from its first frame until it is no longer being played.
// True once the screen is back on the campaign map; false when the budget is spent or the
// craft is lost.
inline int bombingLegFrames = 0;  // the passes the last leg flew
inline bool flyBombingMission(int budget) {
  BombingPilot pilot;
  bombingLegFrames = 0;
  for (int frame = 0; frame < budget && screenState == SCREEN_MISSION; ++frame, ++bombingLegFrames) {
    if (missionPhase == MISSION_PHASE_PLAYING) pilot.frame();
    else releaseAllKeys();
#ifdef BOMBING_LEG_TRACE
    if (frame % 500 == 0) {
      const FacilityRecord& r = facilityOf(pilot.target);
      std::printf("  f%5d quota %6d energy %4.0f flash %d/%d shoot %d target %d/%d hp %d d %.0f,%.0f bombs %d type %d docks %d kichi %.0f dock/far/near %d %d %d floor %d\n", frame,
                  remainingPoints, double(playerEnergy), pilot.flashes, flashBombStock, pilot.framesShooting,
                  pilot.target.kind, pilot.target.index, r.hp, double(dropOffsetX(r.x)), double(dropOffsetY(r.y)),
                  pilot.bomber.bombsDropped, missionType, pilot.docks, double(kaizyouKichiEnergyStore), pilot.framesDocking, pilot.framesFar, pilot.framesNear, pilot.floorHelps);
    }
#endif
    runPasses(1);
  }
  releaseAllKeys();
  return screenState == SCREEN_MISSION_MAP;
}
