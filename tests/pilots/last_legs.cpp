/*
 * Flies the closing missions of a scripted run frame by frame and reads the screens that follow.
 * flyRuinMission and flyAreaX share one loop shape: the mission phase and the boss's state choose
 * who sets the keys, lastLegPass runs one pass, then carryBombs or carryShots moves what is in
 * flight. The key step has to come before the carry, which uses the target and the near or
 * in-reach flag stored by it. Both loops end on the budget or when the mission screen goes, and
 * return whether the expected next screen came.
 */
#include "pilots/last_legs.h"

#include "enemies/gohreath.h"

int lastLegFrames = 0;

void keepCraftAtFullEnergy() { giveEnergyUpTo(std::fmax(playerMaxEnergy, LAST_LEGS_ENERGY_FLOOR)); }

void lastLegPass(void (*afterPass)()) {
  keepCraftAtFullEnergy();
  runPasses(1);
  ++lastLegFrames;
  // The count already includes this pass when the callback runs.
  if (afterPass != nullptr) afterPass();
}

// The search radius shrinks with each nearer mine, so one exactly at the limit does not count, and
// x and y are left untouched when nothing is found.
bool nearestMine(float within, float* x, float* y) {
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

bool flyRuinMission(int budget, void (*afterPass)()) {
  lastLegFrames = 0;
  resetPilotHelps();
  CarriedBomber run;
  CarriedBomber shipBomber = {200, 200, {}};  // the KAME cruises about as fast as the craft
  BossGunner gunner;
  // With both distances 0 nothing can be nearer, so this guard works only the flash key and leaves
  // steering and fire to the others.
  CraftGuard flasher = {0, 0};
  while (lastLegFrames < budget && screenState == SCREEN_MISSION) {
    bool bombing = false, bombingShip = false, shooting = false;
    if (missionPhase != MISSION_PHASE_PLAYING) {
      releaseAllKeys();
    } else if (ruinKodaizin.state == KODAIZIN_APPEARING || ruinKodaizin.state == KODAIZIN_WAITING) {
      // chaseUfo sets only the directions and the boost, so a fire key still down from bombing or
      // shooting has to be let go here.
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
    // Runs after the branches, because releaseAllKeys in one of them would undo the flash key.
    flasher.frame();
    lastLegPass(afterPass);
    // The flags remember who set the keys, since the pass may have changed the boss's state in the
    // meantime.
    if (bombing) run.carryBombs();
    if (bombingShip) shipBomber.carryBombs();
    if (shooting) gunner.carryShots();
  }
  releaseAllKeys();
  return screenState == SCREEN_MISSION_MAP;
}

void bombAreaXTargets(CarriedBomber& run, ShipHunt& hunt) {
  FacilityTarget facility = {FACILITY_KIND_SHIREITOU, 0};
  if (nearestStandingFacility(&facility)) {
    run.over(facilityOf(facility).x, facilityOf(facility).y);
  } else if (hunt.choose()) {
    run.over(hunt.x(), hunt.y());
  } else {
    // Nothing in reach yet: wait for the fleet with a charged bomb.
    for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_z}) setKey(key, false);
    // No target means no call of run.over, so the charge is started by hand; marking it lets
    // over() release the bomb once a target is in reach.
    setKey(SDLK_a, true);
    run.bomber.charging = true;
  }
}

// The corner may lie 480 beyond the 600 by 375 bounds of onTheField: 600 + 480 = 1080 and 375 +
// 480 = 855.
bool lasubosuFormationNear() { return lasubosu.x > -480 && lasubosu.x < 1080 && lasubosu.y > -480 && lasubosu.y < 855; }

// The lowest live tile is taken, so the hunt stays on one tile until it falls. The core is
// returned without a look at its own state.
int lasubosuTileToHunt() {
  for (int t = LASUBOSU_FIRST_TILE; t <= LASUBOSU_LAST_FIRST_TILE; ++t)
    if (lasubosu.tileAlive[t] == 1) return t;
  return LASUBOSU_CORE_TILE;
}

bool flyAreaX(int budget, void (*afterPass)()) {
  lastLegFrames = 0;
  resetPilotHelps();
  CarriedBomber run;
  ShipHunt hunt;
  CraftGuard guard;
  // Only shootWithin is set to 0; dodgeWithin keeps its 40, so it still turns away from mines.
  CraftGuard sailor = {0};      // in the sea war it only flies: the fleet's escort would keep it busy
  CraftGuard flasher = {0, 0};  // over the HONKYOCHI it only bombs
  LasubosuGunner gunner;
  int32_t lastPhase = missionPhase;
  while (lastLegFrames < budget && screenState == SCREEN_MISSION) {
    // The new run forgets the old charge, which agrees with the released keys, and its near flag
    // is false, so no bomb is carried to the old phase's target.
    if (missionPhase != lastPhase) releaseAllKeys(), run = {}, lastPhase = missionPhase;
    const bool lastBoss = missionPhase == MISSION_PHASE_LAST_BOSS;
    const bool bombing = missionPhase == MISSION_PHASE_PLAYING || (lastBoss && lasubosu.state == LASUBOSU_ABSENT);
    const bool fighting = lastBoss && lasubosu.state == LASUBOSU_FIGHT;
    const bool baseStanding = lastBoss && lasubosu.state >= LASUBOSU_DYING && honkyochi.state >= HONKYOCHI_REQUESTED;
    if (bombing && remainingPoints >= 1) {
      bombAreaXTargets(run, hunt);
      // A guard that shoots has taken over the fire key with its own taps, which breaks the held
      // charge, so the bomber must no longer believe it is charging.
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
    // This also runs once the quota is met and the keys are up, so bombs still falling go on to
    // the last target if it was near.
    if (bombing || baseStanding) run.carryBombs();
    if (fighting) gunner.carryShots();
  }
  releaseAllKeys();
  return screenState == SCREEN_RESULT;
}

ResultReading watchResultAndCastRoll(int budget, void (*atReading)()) {
  ResultReading r;
  // The wait counts from the screen's own start time when that is set and phase 'A' is past,
  // otherwise from this call.
  const uint32_t from = resultStartTime != 0 && resultPhase != 'A' ? resultStartTime : nowMs;
  releaseAllKeys();
  auto pass = [&] { runPasses(1), ++r.frames; };
  // Every line of the score and the rank is up once the menu takes keys.
  while (r.frames < budget && screenState == SCREEN_RESULT && nowMs - from <= RESULT_MENU_FROM_MS + 32) pass();
  // Returns with only the frame count filled in when the screen has already gone.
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
  while (r.frames < budget && screenState == SCREEN_RESULT && !(resultPhase == 'E' && castRollPosition.y <= rollEndY))
    pass();
  // The loop may also have ended on the budget or a changed screen, so the end of the roll is
  // checked again.
  r.sawOwari = screenState == SCREEN_RESULT && castRollPosition.y <= rollEndY;
  if (!r.sawOwari) return r;
  pass();
  // The cancel button back to the title.
  setKey(SDLK_z, true);
  // The press and the release each get a pass of their own, and these last passes do not look at
  // the budget.
  pass();
  setKey(SDLK_z, false);
  pass();
  r.backOnTitle = screenState == SCREEN_TITLE;
  return r;
}

// The facility bomber sets its keys first and this then corrects them: a boostBeyond above 0
// replaces its boost, and a ready charge is let go as soon as the target is near.
void CarriedBomber::over(float x, float y) {
  bomber.steerOver(x, y);
  const float dx = dropOffsetX(x), dy = dropOffsetY(y);
  if (boostBeyond > 0) setKey(SDLK_z, std::hypot(dx, dy) > boostBeyond);
  // Near is a square, not a circle: with a reach of 100, offsets of 90 and 90 count although the
  // target is about 127 away.
  near = std::fabs(dx) < reach && std::fabs(dy) < reach;
  if (bomber.charging && bombState == BOMB_READY && near) {
    setKey(SDLK_a, false);
    bomber.charging = false;
    ++bomber.bombsDropped;
  }
  targetX = BOMB_DROP_X + dx, targetY = BOMB_DROP_Y + dy;
}

void CarriedBomber::carryBombs() const {
  if (!near) return;
  // A burst is moved as well as a falling bomb, so the blast stays with a target that moves.
  for (BombSlot& b : bombs)
    if (b.state == BOMB_SLOT_FALLING || b.state == BOMB_SLOT_BURST)
      b.x = targetX, b.y = targetY, ++pilotHelps.bombsCarried;
  // The states are tested as a range, so this relies on the order of the homing states.
  for (int i = 0; i < HOMING_BOMB_COUNT; ++i)
    if (homingBombs.state[i] >= HOMING_FALLING && homingBombs.state[i] <= HOMING_DIVE_WINDOW)
      homingBombs.x[i] = targetX, homingBombs.y[i] = targetY, ++pilotHelps.bombsCarried;
}

GuardMove CraftGuard::frame() {
  // While energy is low the key goes down one frame and up the next, so each use is a fresh press.
  flashPressed = playerEnergy < 350 && flashBombStock > 0 && !flashPressed;
  setKey(SDLK_SPACE, flashPressed);
  float x = 0, y = 0;
  // A missile is looked for first at the full distance and wins even over a nearer fighter; the
  // second search reaches half as far, 60 for the default 120.
  if (nearestMissile(shootWithin, &x, &y) || nearestThreatToCraft(shootWithin * 0.5f, &x, &y)) {
    setKey(SDLK_z, false);
    // The steering call stands first in the condition so that the direction keys are set on the
    // frames between taps too.
    firePressed = steerCraftToward(x, y) && !firePressed;
    setKey(SDLK_a, firePressed);
    return GUARD_SHOOT;
  }
  // Only the memory of the tap is cleared; the key is left alone, so a charge held by a bomber
  // goes on.
  firePressed = false;
  if (!nearestMine(dodgeWithin, &x, &y)) return GUARD_NONE;
  // Steers for the mine's mirror image through the craft: with the centre at 300, a mine at 320
  // gives 280.
  steerCraftToward(2 * SUZAKU_CENTRE_X - x, 2 * SUZAKU_CENTRE_Y - y);
  return GUARD_DODGE;
}

void BossGunner::keys(float aimX, float aimY) {
  x = aimX, y = aimY;
  const float cx = aimX + 12, cy = aimY + 12;
  const float d = std::hypot(cx - SUZAKU_CENTRE_X, cy - SUZAKU_CENTRE_Y);
  // The 600 by 375 field with a margin of 24 on each side, measured at the aim's middle.
  inReach = cx > -24 && cx < 624 && cy > -24 && cy < 399;
  setKey(SDLK_z, d > 400);
  if (d < KEEP_OFF) steerCraftToward(2 * SUZAKU_CENTRE_X - cx, 2 * SUZAKU_CENTRE_Y - cy);
  else steerCraftToward(cx, cy);
  firePressed = inReach && !firePressed;
  setKey(SDLK_a, firePressed);
}

void BossGunner::carryShots() const {
  if (!inReach) return;
  for (ShotSlot& shot : shots)
    if (shot.active == 1) shot.x = x, shot.y = y, ++pilotHelps.shotsCarried;
}

bool ShipHunt::choose() {
  // A ship once chosen is kept while it is active, so the bomber does not swing between two of
  // similar worth.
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
      // The lowest distance per point wins, and the added 100 keeps a cheap ship close by from
      // costing almost nothing. A 400-point ship 100 away costs 200 / 400 = 0.5, a 1000-point one
      // 300 away 400 / 1000 = 0.4, so the farther is taken.
      const float cost = (std::hypot(dropOffsetX(r.x + f.half - 12), dropOffsetY(r.y + f.half - 12)) + 100) / f.points;
      if (ship == nullptr || cost < best) ship = &r, half = f.half, best = cost;
    }
  return ship != nullptr;
}

void LasubosuGunner::keys() {
  target = lasubosuTileToHunt();
  float mx = 0, my = 0;
  setKey(SDLK_z,
         !lasubosuFormationNear() || nearestMine(MINES_LEFT_BEHIND, &mx, &my));  // full speed leaves them behind
  bool fire = false;
  const float cx = lasubosu.x + 216, cy = lasubosu.y + 216;
  if (!lasubosuFormationNear()) {
    steerCraftToward(cx, cy);
  } else {
    // The larger of the two offsets makes this a square like the formation, whose half side is
    // 216; within 286 the craft turns away.
    const float inside = std::fmax(std::fabs(SUZAKU_CENTRE_X - cx), std::fabs(SUZAKU_CENTRE_Y - cy));
    if (inside < 216 + STAND_OFF) steerCraftToward(2 * SUZAKU_CENTRE_X - cx, 2 * SUZAKU_CENTRE_Y - cy);
    else if (guard.frame() == GUARD_NONE) steerCraftToward(lasubosu.tileX[target] + 24, lasubosu.tileY[target] + 24);
    fire = true;
  }
  firePressed = fire && !firePressed;
  setKey(SDLK_a, firePressed);
}

void LasubosuGunner::carryShots() const {
  if (!lasubosuFormationNear()) return;
  // The shot's corner goes 12 short of the point the craft steers for: with a tile at 200 it aims
  // at 224 and puts the corner at 212.
  for (ShotSlot& shot : shots)
    if (shot.active == 1)
      shot.x = lasubosu.tileX[target] + 12, shot.y = lasubosu.tileY[target] + 12, ++pilotHelps.shotsCarried;
}
