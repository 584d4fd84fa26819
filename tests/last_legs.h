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
#include "campaign_route.h"
#include "enemies/facilities.h"
#include "enemies/sea_enemies.h"
#include "air_pilot.h"
#include "facility_bomber.h"
#include "harness/harness.h"
#include "pilot_steering.h"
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
inline int lastLegFrames = 0;

// The fights here would take a scripted pilot far too long to survive, so its energy is kept up
// to the craft's greatest, and never below the floor, before every frame (the frame itself
// brings it back to the greatest once the hits are dealt); every hit still counts into
// missionDamage, which decides the rank, and what the hits take off the greatest energy stays
// taken.
const float LAST_LEGS_ENERGY_FLOOR = 1000;
inline void keepCraftAtFullEnergy() {
  playerEnergy = std::fmax(playerEnergy, std::fmax(playerMaxEnergy, LAST_LEGS_ENERGY_FLOOR));
}

// One pass of a leg: the floor, the pass, the count, and what the caller watches.
inline void lastLegPass(void (*afterPass)()) {
  keepCraftAtFullEnergy();
  runPasses(1);
  ++lastLegFrames;
  if (afterPass != nullptr) afterPass();
}

// The bomber over a target: the facility bomber's keys (toward it, boost while far, the charge
// and the drop right overhead). At its slowest the craft still turns on a circle some fifty
// pixels wide, so it seldom passes right over the target; the pilot is helped to keep the
// legs short: it lets go anywhere near the target, and its own bombs in flight are carried
// onto the target it hunts. The target's own hit tests and hit points decide what comes of it.
struct CarriedBomber {
  float reach = 100;         // how near the target it lets go
  float boostBeyond = 0;     // 0: as the facility bomber boosts
  FacilityBomber bomber;
  // (x, y): where the bomb's corner goes, on the drop point's scale.
  void over(float x, float y) {
    bomber.steerOver(x, y);
    const float dx = dropOffsetX(x), dy = dropOffsetY(y);
    if (boostBeyond > 0) setKey(SDLK_z, std::hypot(dx, dy) > boostBeyond);
    near = std::fabs(dx) < reach && std::fabs(dy) < reach;
    if (bomber.charging && bombState == BOMB_READY && near) {
      setKey(SDLK_a, false);
      bomber.charging = false;
      ++bomber.bombsDropped;
    }
    targetX = BOMB_DROP_X + dx, targetY = BOMB_DROP_Y + dy;
  }
  // The bombs in flight (the homing ones too, once their technology is owned) onto the target,
  // while it is near.
  void carryBombs() const {
    if (!near) return;
    for (BombSlot& b : bombs)
      if (b.state == 1 || b.state == 2) b.x = targetX, b.y = targetY;
    for (int i = 0; i < HOMING_BOMB_COUNT; ++i)
      if (homingBombs.state[i] >= HOMING_FALLING && homingBombs.state[i] <= HOMING_DIVE_WINDOW)
        homingBombs.x[i] = targetX, homingBombs.y[i] = targetY;
  }
  bool near = false;
  float targetX = BOMB_DROP_X, targetY = BOMB_DROP_Y;
};

// The nearest mine drifting into the craft (the boss's own among them) nearer than the given
// distance; false when there is none.
inline bool nearestMine(float within, float* x, float* y) {
  float best = within;
  struct Pool {
    const EnemyRecord* records;
    int size;
  };
  for (const Pool& pool : {Pool{dangoPool, DANGO_POOL_SIZE}, Pool{hoshiPool, HOSHI_POOL_SIZE}})
    for (int i = 0; i < pool.size; ++i) {
      const EnemyRecord& r = pool.records[i];
      const float d = std::hypot(r.x + 12 - SUZAKU_CENTRE_X, r.y + 12 - SUZAKU_CENTRE_Y);
      if (r.state == ENEMY_ACTIVE && d < best) best = d, *x = r.x + 12, *y = r.y + 12;
    }
  return best < within;
}

// The craft's guard, as a player keeps it: the missiles and fighters that come for it shot
// down, a mine about to ram it turned away from, and a FLASH BOMB set off when low; it tells
// what it did this frame.
enum GuardMove { GUARD_NONE, GUARD_DODGE, GUARD_SHOOT };
struct CraftGuard {
  float shootWithin = 120;
  float dodgeWithin = 40;
  bool firePressed = false;
  bool flashPressed = false;
  GuardMove frame() {
    flashPressed = playerEnergy < 350 && flashBombStock > 0 && !flashPressed;
    setKey(SDLK_SPACE, flashPressed);
    float x = 0, y = 0;
    if (nearestMissile(shootWithin, &x, &y) || nearestThreatToCraft(shootWithin * 0.5f, &x, &y)) {
      setKey(SDLK_z, false);
      firePressed = steerCraftToward(x, y) && !firePressed;
      setKey(SDLK_a, firePressed);
      return GUARD_SHOOT;
    }
    firePressed = false;
    if (!nearestMine(dodgeWithin, &x, &y)) return GUARD_NONE;
    steerCraftToward(2 * SUZAKU_CENTRE_X - x, 2 * SUZAKU_CENTRE_Y - y);
    return GUARD_DODGE;
  }
};

// --- the SUZAKU ISEKI ---

// One frame of a gunner on a boss: at it, boosting while far, turning away when too close, fire
// tapped while it is in reach. The fights would be long, so the pilot is helped: its own shots
// in flight are carried onto the point it hunts while the boss is in view.
struct BossGunner {
  bool firePressed = false;
  bool inReach = false;
  float x = 0, y = 0;  // where a shot's corner goes
  void keys(float aimX, float aimY) {
    x = aimX, y = aimY;
    const float cx = aimX + 12, cy = aimY + 12;
    const float d = std::hypot(cx - SUZAKU_CENTRE_X, cy - SUZAKU_CENTRE_Y);
    inReach = cx > -24 && cx < 624 && cy > -24 && cy < 399;
    setKey(SDLK_z, d > 400);
    if (d < KEEP_OFF) steerCraftToward(2 * SUZAKU_CENTRE_X - cx, 2 * SUZAKU_CENTRE_Y - cy);
    else steerCraftToward(cx, cy);
    firePressed = inReach && !firePressed;
    setKey(SDLK_a, firePressed);
  }
  void carryShots() const {
    if (!inReach) return;
    for (ShotSlot& shot : shots)
      if (shot.active == 1) shot.x = x, shot.y = y;
  }
  static constexpr float KEEP_OFF = 110;
};

// Where a bomb's corner lands on the KAME's stern plate, which has no small part over it: the
// bombs break the plate, then go into the hull beneath.
const float KAME_PLATE_X = 120, KAME_PLATE_Y = 24;

// The SUZAKU ISEKI from its first frame: the ruin's bosses one after another (the KURO HEBI 2,
// the SHIRO YAKKAI 2, then the KAME, whose fall opens the ruin to the bombs), the ISEKI that
// holds the KODAIZIN bombed, the freed KODAIZIN chased and touched; "MISSION COMPLETE" leads to
// the campaign map.
inline bool flyRuinMission(int budget, void (*afterPass)() = nullptr) {
  lastLegFrames = 0;
  CarriedBomber run;
  CarriedBomber shipBomber = {200, 200, {}};  // the KAME cruises about as fast as the craft
  BossGunner gunner;
  CraftGuard flasher = {0, 0};
  while (lastLegFrames < budget && screenState == SCREEN_MISSION) {
    bool bombing = false, bombingShip = false, shooting = false;
    if (missionPhase != MISSION_PHASE_PLAYING) {
      releaseAllKeys();
    } else if (ruinKodaizin.state == KODAIZIN_APPEARING || ruinKodaizin.state == KODAIZIN_WAITING) {
      setKey(SDLK_a, false);
      chaseUfo(ruinKodaizin);
    } else if (missionType == MISSION_TYPE_ISEKI_CHOUSA && isekiTable[kodaizinIsekiIndex].state == FACILITY_INTACT) {
      run.over(isekiTable[kodaizinIsekiIndex].x, isekiTable[kodaizinIsekiIndex].y);
      bombing = true;
    } else if (kame.state == KAME_FIGHTING) {
      shipBomber.over(kame.x + KAME_PLATE_X, kame.y + KAME_PLATE_Y);
      bombingShip = true;
    } else if (shiroYakkai.state == SHIRO_YAKKAI_FIGHTING && shiroYakkai.coreAlive == 1) {
      gunner.keys(shiroYakkai.x + 72, shiroYakkai.y + 24);
      shooting = true;
    } else if (kuroHebi.state == KURO_HEBI_FIGHTING) {
      gunner.keys(kuroHebi.segX[0], kuroHebi.segY[0]);
      shooting = true;
    } else {
      releaseAllKeys();  // the next boss is on its way
    }
    flasher.frame();
    lastLegPass(afterPass);
    if (bombing) run.carryBombs();
    if (bombingShip) shipBomber.carryBombs();
    if (shooting) gunner.carryShots();
  }
  releaseAllKeys();
  return screenState == SCREEN_MISSION_MAP;
}

// --- AREA X: the facilities and the fleet ---

// The ship under way best worth a bomb run: its points over its distance. Where a bomb's
// corner sits on its middle.
struct ShipHunt {
  const SeaEnemyRecord* ship = nullptr;
  float half = 0;
  bool choose() {
    if (ship != nullptr && ship->state == ENEMY_ACTIVE) return true;
    struct Fleet {
      const SeaEnemyRecord* pool;
      float half;
      float points;
    } const fleets[] = {{samePool, 12, 400}, {syachiPool, 18, 600}, {kazikiPool, 18, 800}, {kuziraPool, 24, 1000}};
    float best = 0;
    ship = nullptr;
    for (const Fleet& f : fleets)
      for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
        const SeaEnemyRecord& r = f.pool[i];
        if (r.state != ENEMY_ACTIVE) continue;
        const float cost = (std::hypot(dropOffsetX(r.x + f.half - 12), dropOffsetY(r.y + f.half - 12)) + 100) / f.points;
        if (ship == nullptr || cost < best) ship = &r, half = f.half, best = cost;
      }
    return ship != nullptr;
  }
  float x() const { return ship->x + half - 12; }
  float y() const { return ship->y + half - 12; }
};

// One frame of the AREA X bomber: the nearest facility that counts, or else the nearest ship.
inline void bombAreaXTargets(CarriedBomber& run, ShipHunt& hunt) {
  FacilityTarget facility = {FACILITY_KIND_SHIREITOU, 0};
  if (nearestStandingFacility(&facility)) {
    run.over(facilityOf(facility).x, facilityOf(facility).y);
  } else if (hunt.choose()) {
    run.over(hunt.x(), hunt.y());
  } else {
    // Nothing in reach yet: wait for the fleet with a charged bomb.
    for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_z}) setKey(key, false);
    setKey(SDLK_a, true);
    run.bomber.charging = true;
  }
}

// --- the LASUBOSU ---

inline bool lasubosuFormationNear() {
  return lasubosu.x > -480 && lasubosu.x < 1080 && lasubosu.y > -480 && lasubosu.y < 855;
}

// Sheet N's four tiles first, then the core.
const int LASUBOSU_FIRST_TILE = 52, LASUBOSU_LAST_FIRST_TILE = 55;
inline int lasubosuTileToHunt() {
  for (int t = LASUBOSU_FIRST_TILE; t <= LASUBOSU_LAST_FIRST_TILE; ++t)
    if (lasubosu.tileAlive[t] == 1) return t;
  return LASUBOSU_CORE_TILE;
}

// One frame of the boss pilot: at the formation while it is far, then at the tile it hunts from
// outside the formation, turning away from its middle when inside; fire taps while the
// formation is near. It sets off a FLASH BOMB when low.
struct LasubosuGunner {
  CraftGuard guard = {0};
  bool firePressed = false;
  int target = LASUBOSU_CORE_TILE;
  void keys() {
    target = lasubosuTileToHunt();
    float mx = 0, my = 0;
    setKey(SDLK_z, !lasubosuFormationNear() || nearestMine(MINES_LEFT_BEHIND, &mx, &my));  // full speed leaves them behind
    bool fire = false;
    const float cx = lasubosu.x + 216, cy = lasubosu.y + 216;
    if (!lasubosuFormationNear()) {
      steerCraftToward(cx, cy);
    } else {
      const float inside = std::fmax(std::fabs(SUZAKU_CENTRE_X - cx), std::fabs(SUZAKU_CENTRE_Y - cy));
      if (inside < 216 + STAND_OFF) steerCraftToward(2 * SUZAKU_CENTRE_X - cx, 2 * SUZAKU_CENTRE_Y - cy);
      else if (guard.frame() == GUARD_NONE) steerCraftToward(lasubosu.tileX[target] + 24, lasubosu.tileY[target] + 24);
      fire = true;
    }
    firePressed = fire && !firePressed;
    setKey(SDLK_a, firePressed);
  }
  // The fight would be long, so the pilot is helped: its own shots in flight are carried onto
  // the tile it hunts.
  void carryShots() const {
    if (!lasubosuFormationNear()) return;
    for (ShotSlot& shot : shots)
      if (shot.active == 1) shot.x = lasubosu.tileX[target] + 12, shot.y = lasubosu.tileY[target] + 12;
  }
  static constexpr float STAND_OFF = 70, MINES_LEFT_BEHIND = 120;
};

// AREA X from its first frame: the bombing mission of area D down to its quota, the last-boss
// area's facilities and fleet down to the boss's coming, the boss, the HONKYOCHI, and the
// ending to the result screen. afterPass, when given, is called after every pass.
inline bool flyAreaX(int budget, void (*afterPass)() = nullptr) {
  lastLegFrames = 0;
  CarriedBomber run;
  ShipHunt hunt;
  CraftGuard guard;
  CraftGuard sailor = {0};  // in the sea war it only flies: the fleet's escort would keep it busy
  CraftGuard flasher = {0, 0};  // over the HONKYOCHI it only bombs
  LasubosuGunner gunner;
  int32_t lastPhase = missionPhase;
  while (lastLegFrames < budget && screenState == SCREEN_MISSION) {
    if (missionPhase != lastPhase) releaseAllKeys(), run = {}, lastPhase = missionPhase;
    const bool lastBoss = missionPhase == MISSION_PHASE_LAST_BOSS;
    const bool bombing = missionPhase == MISSION_PHASE_PLAYING || (lastBoss && lasubosu.state == LASUBOSU_ABSENT);
    const bool fighting = lastBoss && lasubosu.state == LASUBOSU_FIGHT;
    const bool baseStanding = lastBoss && lasubosu.state >= LASUBOSU_DYING && honkyochi.state >= 1;
    if (bombing && remainingPoints >= 1) {
      bombAreaXTargets(run, hunt);
      if ((hunt.ship != nullptr ? sailor : guard).frame() == GUARD_SHOOT) run.bomber.charging = false;
    } else if (fighting) {
      gunner.keys();
    } else if (baseStanding) {
      run.over(honkyochi.x, honkyochi.y);
      flasher.frame();
    } else if (lastBoss && lasubosu.state < LASUBOSU_FIGHT) {
      // The boss comes by itself; its first minions are left behind at full speed.
      releaseAllKeys();
      setKey(SDLK_z, true);
      guard.frame();
    } else {
      releaseAllKeys();  // the ending flies itself
    }
    lastLegPass(afterPass);
    if (bombing || baseStanding) run.carryBombs();
    if (fighting) gunner.carryShots();
  }
  releaseAllKeys();
  return screenState == SCREEN_RESULT;
}

// --- the result screen and the cast roll ---

struct ResultReading {
  RunTotals totals = {};     // what the screen booked for the run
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
inline ResultReading watchResultAndCastRoll(int budget, void (*atReading)() = nullptr) {
  ResultReading r;
  const uint32_t from = resultStartTime != 0 && resultPhase != 'A' ? resultStartTime : nowMs;
  releaseAllKeys();
  auto pass = [&] { runPasses(1), ++r.frames; };
  // Every line of the score and the rank is up once the menu takes keys.
  while (r.frames < budget && screenState == SCREEN_RESULT && nowMs - from <= RESULT_MENU_FROM_MS + 32) pass();
  if (screenState != SCREEN_RESULT) return r;
  r.totals = runTotals;
  r.usedEnergy = usedEnergyTotal;
  const ResultRank& rank = rankForDamage(runTotals.damage);
  r.rank = rank.rank;
  r.rankName = rank.name;
  r.resultHash = screenHash();
  if (atReading != nullptr) atReading();
  // The roll runs on to its end; "OWARI" stays.
  const float rollEndY = -3262;
  while (r.frames < budget && screenState == SCREEN_RESULT && !(resultPhase == 'E' && castRollPosition.y <= rollEndY)) pass();
  r.sawOwari = screenState == SCREEN_RESULT && castRollPosition.y <= rollEndY;
  if (!r.sawOwari) return r;
  pass();
  // The cancel button back to the title.
  setKey(SDLK_z, true);
  pass();
  setKey(SDLK_z, false);
  pass();
  r.backOnTitle = screenState == SCREEN_TITLE;
  return r;
}
