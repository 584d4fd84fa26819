// The bombing leg of a scripted run: a pilot that takes every facility that counts until the
// mission is cleared, staying alive as a player would, then waits out "MISSION COMPLETE".
#pragma once
#include <cmath>

#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "pilots/facility_bomber.h"
#include "pilots/pilot_helps.h"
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
  bool dockAtSeaBase();

  void frame();
};

extern int bombingLegFrames;  // the passes the last bombing leg flew

// Flies the running bombing mission from its first frame until it is no longer being played.
// True once the screen is back on the campaign map; false when the budget is spent or the
// craft is lost.
bool flyBombingMission(int budget);
