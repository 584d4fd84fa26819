// The bombing leg of a scripted run: a pilot that takes every facility that counts until the
// mission is cleared, staying alive as a player would, then waits out "MISSION COMPLETE".
#pragma once
#include <cmath>

#include "air_pilot.h"
#include "facility_bomber.h"
#include "harness/harness.h"
#include "player/charge_bomb.h"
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

  void frame() {
    flashPressed = playerEnergy < 350 && flashBombStock > 0 && !flashPressed;
    if (flashPressed) ++flashes;
    setKey(SDLK_SPACE, flashPressed);
    float x = 0, y = 0;
    if (bombState != BOMB_READY && (nearestMissile(150, &x, &y) || nearestThreatToCraft(110, &x, &y))) {
      ++framesShooting;
      const bool onCourse = steerCraftToward(x, y);
      setKey(SDLK_z, false);
      firePressed = onCourse && !firePressed;
      setKey(SDLK_a, firePressed);
      bomber.charging = false;
      return;
    }
    firePressed = false;
    if (!bomber.frame(&target)) {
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
    runPasses(1);
  }
  releaseAllKeys();
  return screenState == SCREEN_MISSION_MAP;
}
