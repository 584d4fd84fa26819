// The scripted pilots of the sea and sky missions of a run: the battleship hunt, the mixed
// mission (ships, then the OTORI swarm, then the dogfight) and the first KOSAME mission with its
// item rain. Each leg flies the running mission from its first frame until it is no longer being
// played, and reads only the game's own records to steer, fire and bomb.
#pragma once
#include <SDL.h>

#include <cmath>

#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_shots.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "harness/harness.h"
#include "pilots/facility_bomber.h"
#include "pilots/pilot_helps.h"
#include "pilots/pilot_steering.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "player/steering.h"
#include "screens/campaign_state.h"
#include "shell/game_state.h"

// The passes the last leg flew; what it was given is in pilotHelps.
extern int seaAirLegFrames;

// Help for a pilot that only bombs or only shoots and never dodges: the craft's energy is kept
// above a floor high enough for the hits of one frame, so that it lives through the fight. The
// game still books every hit into missionDamage, which ranks the run.
void keepCraftFlying();

// One pass of a leg; false once the mission is no longer being played.
bool seaAirPass(int* frames);

// The start and the end of a leg: won when the campaign map is showing.
bool seaAirLegStart();
bool seaAirLegEnd(int frames, int budget);

// ---- the ships ----

struct SeaTarget {
  const SeaEnemyRecord* ship;
  int cell;
};

// The ship afloat nearest to fly to, the short way round the field: one behind the craft counts
// up to three times as far, for the craft turns slowly. False when none is out.
bool nearestShip(SeaTarget* out);

// The ship's own step per frame, as the game sails it, the ground's motion left out.
void shipStep(const SeaEnemyRecord& r, float* dx, float* dy);

// A ship bomber's keys over a point of the field: the heading turned toward it, fire held to
// charge and let go so that the bomb falls at the craft's closest pass (the bomb leaves the
// craft after the frame's flight; the craft flies too fast to pass right over a point). It
// boosts while the point is farther than the craft coasts before the boost wears off. Runs no
// pass.
struct ShipBomber {
  bool holding = false;
  float lastX = 0, lastY = 0;
  void steerOver(float fieldX, float fieldY);
};

// One frame of the ship bomber's keys: the drop point flown over where the nearest ship's middle
// will be when a bomb let go now bursts (the bomb stays with the ground, the ship sails on), the
// charge held on the way and let go overhead. False (and no keys) when no ship is out.
bool bombNearestShip(ShipBomber& bomber, float* distance);

// ---- the sky ----

// Help for a fight that would take too long by plain shooting: the pilot's shots in flight are
// carried onto the enemies it shoots at (shot cell corners), one each in turn; the enemies take
// their hits in the next frame before the shots fly on.
void carryShotsOnto(const float (*corners)[2], int count);

bool onTheField(float x, float y);

struct AirTarget {
  float x, y;  // where a shot cell's corner covers the part that brings it down
  bool found;
};

// What the gunner goes for, from the pools: it flies at the boss of the mission, else at the
// nearest big one (carriers, nests, squids: they pay many points for a few hits), else at the
// nearest small one, and it shoots at what is on the field, in the same order.
struct AirTargets {
  AirTarget chase;
  bool chaseIsBoss;
  AirTarget shoot[SHOT_SLOT_COUNT];  // by rank, then the nearest first
  int shootCount;
};

AirTargets findAirTargets();

// A gunner's frame: it flies at its chase, boosting while far, and taps fire while something is
// on the field. Runs no pass.
struct SkyGunner {
  bool firePressed = false;
  bool gunning = false;  // its keys were pressed this frame
  AirTargets targets = {};
  void keys();
  // After a pass it flew, the help: its shots carried onto what it shoots at.
  void carryShots();
};

// A bomber's guard: while its bomb is still charging, a missile or fighter that comes close is
// shot at (the fire button let go for a frame fires on the next press, and starts the charge
// anew). Runs no pass.
struct ThreatGuard {
  bool letGo = false;
  bool threat = false;
  float corner[1][2] = {};
  void keys();
  void carryShots() const { carryShotsOnto(corner, threat ? 1 : 0); }
};

// ---- the legs ----

// Ships sunk by bombs until the quota clears the mission (the KAME of D-4 need not be sunk),
// then "MISSION COMPLETE" waited out.
bool flyBattleshipMission(int budget);

// The ships bombed until the sky takes over, then the dogfight: the small enemies, the carriers
// and nests, the OTORI swarm and the SHIRO YAKKAI when they come.
bool flyMixedMission(int budget);

// The quota shot down, then the KOSAME rain: the pilot flies under the lowest item still above
// the craft until KOSAME leaves and the campaign map comes.
bool flyKosameMission(int budget);
