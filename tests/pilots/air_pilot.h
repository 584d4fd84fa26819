// What the air pilots add to the shared steering: the equipment fitted before the launch, the
// missiles that come for the craft, and the keys of a fighting pilot's frame.
#pragma once
#include <cmath>

#include "enemies/enemy_shots.h"
#include "harness/harness.h"
#include "pilots/pilot_steering.h"
#include "player/player_state.h"
#include "screens/menu_input.h"
#include "screens/setup_screen.h"
#include "support/missile_search.h"

// Fitted as the setup screen fits it: confirmed over the owned slot, paid in parts.
void fitOnSetupScreen(uint8_t slot);

// A fighting pilot's keys, one frame at a time, as a player would press them.
struct AirPilot {
  float boostBeyond = 260;  // the big enemies fly about as fast as the craft cruises
  bool firePressed = false;
  bool flashPressed = false;
  // It shoots down the missiles and fighters that come for it first. Otherwise it flies at the
  // target, boosting while farther than boostBeyond, turning away when closer than keepOff
  // and, when it may fire, tapping fire on course within range. Low on energy it sets off a
  // FLASH BOMB, which clears the small enemies and gives energy back.
  void steer(bool hasTarget, float tx, float ty, float keepOff, bool mayFire);
};
