// The last legs of a scripted run: the SUZAKU ISEKI ruin, AREA X with the last-boss area, the
// LASUBOSU, the HONKYOCHI and the ending, then the result screen and the cast roll to the title.
// Each pilot reads the game's own records (the facility tables, the ISEKI that holds the
// KODAIZIN, the ships, the boss's tiles) to steer, fire and bomb; the helps it takes are named
// where they are used.
#pragma once
#include <SDL.h>

#include <cmath>

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu.h"
#include "bosses/yakkai.h"
#include "enemies/facilities.h"
#include "enemies/sea_enemies.h"
#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "pilots/campaign_route.h"
#include "pilots/facility_bomber.h"
#include "pilots/pilot_helps.h"
#include "pilots/pilot_steering.h"
#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "screens/result_screen.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"

// The passes the last leg flew, for the run's report.
extern int lastLegFrames;

// The fights here would take a scripted pilot far too long to survive, so its energy is kept up
// to the craft's greatest, and never below the floor, before every frame (the frame itself
// brings it back to the greatest once the hits are dealt); every hit still counts into
// missionDamage, which decides the rank, and what the hits take off the greatest energy stays
// taken.
const float LAST_LEGS_ENERGY_FLOOR = 1000;
void keepCraftAtFullEnergy();

// One pass of a leg: the floor, the pass, the count, and what the caller watches.
void lastLegPass(void (*afterPass)());

// The bomber over a target: the facility bomber's keys (toward it, boost while far, the charge
// and the drop right overhead). At its slowest the craft still turns on a circle some fifty
// pixels wide, so it seldom passes right over the target; the pilot is helped to keep the
// legs short: it lets go anywhere near the target, and its own bombs in flight are carried
// onto the target it hunts. The target's own hit tests and hit points decide what comes of it.
struct CarriedBomber {
  float reach = 100;      // how near the target it lets go
  float boostBeyond = 0;  // 0: as the facility bomber boosts
  FacilityBomber bomber;
  // (x, y): where the bomb's corner goes, on the drop point's scale.
  void over(float x, float y);
  // The bombs in flight (the homing ones too, once their technology is owned) onto the target,
  // while it is near.
  void carryBombs() const;
  bool near = false;
  float targetX = BOMB_DROP_X, targetY = BOMB_DROP_Y;
};

// The nearest mine drifting into the craft (the boss's own among them) nearer than the given
// distance; false when there is none.
bool nearestMine(float within, float* x, float* y);

// The craft's guard, as a player keeps it: the missiles and fighters that come for it shot
// down, a mine about to ram it turned away from, and a FLASH BOMB set off when low; it tells
// what it did this frame.
enum GuardMove { GUARD_NONE, GUARD_DODGE, GUARD_SHOOT };
struct CraftGuard {
  float shootWithin = 120;
  float dodgeWithin = 40;
  bool firePressed = false;
  bool flashPressed = false;
  GuardMove frame();
};

// --- the SUZAKU ISEKI ---

// One frame of a gunner on a boss: at it, boosting while far, turning away when too close, fire
// tapped while it is in reach. The fights would be long, so the pilot is helped: its own shots
// in flight are carried onto the point it hunts while the boss is in view.
struct BossGunner {
  bool firePressed = false;
  bool inReach = false;
  float x = 0, y = 0;  // where a shot's corner goes
  void keys(float aimX, float aimY);
  void carryShots() const;
  static constexpr float KEEP_OFF = 110;
};

// Where a bomb's corner lands on the KAME's stern plate, which has no small part over it: the
// bombs break the plate, then go into the hull beneath.
const float KAME_PLATE_X = 120, KAME_PLATE_Y = 24;

// The SUZAKU ISEKI from its first frame: the ruin's bosses one after another (the KURO HEBI 2,
// the SHIRO YAKKAI 2, then the KAME, whose fall opens the ruin to the bombs), the ISEKI that
// holds the KODAIZIN bombed, the freed KODAIZIN chased and touched; "MISSION COMPLETE" leads to
// the campaign map.
bool flyRuinMission(int budget, void (*afterPass)() = nullptr);

// --- AREA X: the facilities and the fleet ---

// The ship under way best worth a bomb run: its points over its distance. Where a bomb's
// corner sits on its middle.
struct ShipHunt {
  const SeaEnemyRecord* ship = nullptr;
  float half = 0;
  bool choose();
  float x() const { return ship->x + half - 12; }
  float y() const { return ship->y + half - 12; }
};

// One frame of the AREA X bomber: the nearest facility that counts, or else the nearest ship.
void bombAreaXTargets(CarriedBomber& run, ShipHunt& hunt);

// --- the LASUBOSU ---

bool lasubosuFormationNear();

// Sheet N's four tiles first, then the core.
const int LASUBOSU_FIRST_TILE = 52, LASUBOSU_LAST_FIRST_TILE = 55;
int lasubosuTileToHunt();

// One frame of the boss pilot: at the formation while it is far, then at the tile it hunts from
// outside the formation, turning away from its middle when inside; fire taps while the
// formation is near. It sets off a FLASH BOMB when low.
struct LasubosuGunner {
  CraftGuard guard = {0};
  bool firePressed = false;
  int target = LASUBOSU_CORE_TILE;
  void keys();
  // The fight would be long, so the pilot is helped: its own shots in flight are carried onto
  // the tile it hunts.
  void carryShots() const;
  static constexpr float STAND_OFF = 70, MINES_LEFT_BEHIND = 120;
};

// AREA X from its first frame: the bombing mission of area D down to its quota, the last-boss
// area's facilities and fleet down to the boss's coming, the boss, the HONKYOCHI, and the
// ending to the result screen. afterPass, when given, is called after every pass.
bool flyAreaX(int budget, void (*afterPass)() = nullptr);

// --- the result screen and the cast roll ---

struct ResultReading {
  RunTotals totals = {};  // what the screen booked for the run
  float usedEnergy = 0;
  const char* rank = nullptr;  // the rank line the screen draws, and its name
  const char* rankName = nullptr;
  uint64_t resultHash = 0;   // the screen once every line of it is up
  bool sawOwari = false;     // the roll ran to its end
  bool backOnTitle = false;  // the cancel led to the title
  int frames = 0;
};

// From the result screen's first frame to the end of the cast roll ("OWARI"), then the cancel
// that returns to the title. atReading, when given, is called when the reading is taken.
ResultReading watchResultAndCastRoll(int budget, void (*atReading)() = nullptr);
