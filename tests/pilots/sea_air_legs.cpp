/*
 * Flies the sea and air missions through one loop, flyLeg, which sets the keys, tops up the
 * energy, runs a pass and then applies the help to shots in flight. Each mission supplies the key
 * step and the help as two lambdas: ships are bombed by ShipBomber, air targets gunned by
 * SkyGunner, and threats on a bomb run handled by ThreatGuard. The help follows the keys in each
 * frame because it works on what the key step found.
 */
#include "pilots/sea_air_legs.h"

int seaAirLegFrames = 0;

void keepCraftFlying() { giveEnergyUpTo(playerMaxEnergy * 0.9f); }

bool seaAirPass(int* frames) {
  keepCraftFlying();
  runPasses(1);
  ++*frames;
  return screenState == SCREEN_MISSION;
}

bool seaAirLegStart() {
  seaAirLegFrames = 0;
  resetPilotHelps();
  return screenState == SCREEN_MISSION;
}

bool seaAirLegEnd(int frames, int budget) {
  releaseAllKeys();
  seaAirLegFrames = frames;
  // A leg that uses up its whole budget counts as failed, even if the map comes on the last pass.
  return frames < budget && screenState == SCREEN_MISSION_MAP;
}

bool nearestShip(SeaTarget* out) {
  struct Kind {
    const SeaEnemyRecord* pool;
    int cell;
  } const kinds[] = {{samePool, 24}, {syachiPool, 36}, {kazikiPool, 36}, {kuziraPool, 48}};
  const double heading = playerHeading * 3.14159265358979 / 180.0;
  // The unit vector the craft flies along: heading 0 gives (0, -1), up the screen, and 90 gives
  // (-1, 0), left.
  const float aheadX = float(-std::sin(heading)), aheadY = float(-std::cos(heading));
  float best = 0;
  bool found = false;
  for (const Kind& k : kinds)
    for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
      const SeaEnemyRecord& r = k.pool[i];
      if (r.state != ENEMY_ACTIVE) continue;
      const float dx = dropOffsetX(r.x + k.cell * 0.5f - 12), dy = dropOffsetY(r.y + k.cell * 0.5f - 12);
      const float d = std::hypot(dx, dy);
      const float cosine = d > 0 ? (dx * aheadX + dy * aheadY) / d : 1;
      // Turning costs time, so a ship dead ahead costs its distance, one abeam twice that and one
      // behind three times: 100 behind equals 300 ahead.
      const float cost = d * (2 - cosine);
      if (!found || cost < best) *out = {&r, k.cell}, best = cost, found = true;
    }
  return found;
}

void shipStep(const SeaEnemyRecord& r, float* dx, float* dy) {
  float x = 0, y = 0;
  stepSeaEnemy(int32_t(r.direction), &x, &y, r.speed);
  *dx = x - scrollDeltaDiv30.x;
  *dy = y - scrollDeltaDiv30.y;
}

bool bombNearestShip(ShipBomber& bomber, float* distance) {
  SeaTarget t = {nullptr, 0};
  if (!nearestShip(&t)) return false;
  float sx = 0, sy = 0;
  shipStep(*t.ship, &sx, &sy);
  // Aims at where the ship will be midway through the burst, since the bomb takes its fall time to
  // get there.
  const float lead = float(BOMB_FALL_FRAMES + BOMB_BURST_FRAMES / 2);
  const float x = t.ship->x + t.cell * 0.5f - 12 + sx * lead, y = t.ship->y + t.cell * 0.5f - 12 + sy * lead;
  bomber.steerOver(x, y);
  *distance = std::hypot(dropOffsetX(x), dropOffsetY(y));
  return true;
}

void carryShotsOnto(const float (*corners)[2], int count) {
  // Also keeps the remainder below from dividing by zero.
  if (count == 0) return;
  for (int i = 0, next = 0; i < SHOT_SLOT_COUNT; ++i) {
    if (shots[i].active != 1) continue;
    // Only shots in flight use up a corner: with two corners and slots 0, 1 and 3 in flight, they
    // get the first, the second and the first again.
    const float* c = corners[next++ % count];
    shots[i].x = c[0];
    shots[i].y = c[1];
    ++pilotHelps.shotsCarried;
  }
}

// Takes the corner of a 24-pixel cell and holds while part of that cell is within 600 by 375.
bool onTheField(float x, float y) { return x > -24 && x < 600 && y > -24 && y < 375; }

AirTargets findAirTargets() {
  AirTargets t = {};
  float chaseDistance = 0, shootDistance[SHOT_SLOT_COUNT] = {};
  auto consider = [&](int rank, float x, float y) {  // rank 0 small, 1 big, 2 the boss
    const float d = std::hypot(x + 12 - SUZAKU_CENTRE_X, y + 12 - SUZAKU_CENTRE_Y);
    // The rank outweighs distances below 10000: a boss 700 away has the key -19300 and beats a
    // fighter 50 away. The chase may pick something off the field, the shooting list may not.
    const float chaseKey = d - 10000.0f * float(rank);
    if (!t.chase.found || chaseKey < chaseDistance)
      t.chase = {x, y, true}, chaseDistance = chaseKey, t.chaseIsBoss = rank == 2;
    if (!onTheField(x, y)) return;
    // Kept in order of rank, then distance; the farthest of the lowest rank drops out.
    const float key = d - 10000.0f * float(rank);
    // While there is room this is the new last place. SHOT_SLOT_COUNT stands for a full list,
    // where the newcomer must beat the last entry and then overwrites it.
    int at = t.shootCount < SHOT_SLOT_COUNT ? t.shootCount++ : SHOT_SLOT_COUNT;
    if (at == SHOT_SLOT_COUNT && key >= shootDistance[SHOT_SLOT_COUNT - 1]) return;
    if (at == SHOT_SLOT_COUNT) at = SHOT_SLOT_COUNT - 1;
    for (; at > 0 && shootDistance[at - 1] > key; --at)
      t.shoot[at] = t.shoot[at - 1], shootDistance[at] = shootDistance[at - 1];
    t.shoot[at] = {x, y, true}, shootDistance[at] = key;
  };
  struct Pool {
    const EnemyRecord* records;
    int size;
  } const small[] = {{dangoPool, DANGO_POOL_SIZE},  {hoshiPool, HOSHI_POOL_SIZE},  {otoriPoolA, OTORI_POOL_SIZE},
                     {otoriPoolB, OTORI_POOL_SIZE}, {zakoPool, ZAKO_POOL_SIZE},    {hayabusaPool, HAYABUSA_POOL_SIZE},
                     {manziPool, MANZI_POOL_SIZE},  {kuragePool, KURAGE_POOL_SIZE}};
  for (const Pool& p : small)
    for (int i = 0; i < p.size; ++i)
      if (p.records[i].state == ENEMY_ACTIVE) consider(0, p.records[i].x, p.records[i].y);
  // consider() adds 12 to reach the middle, so each caller passes the corner of a 24-pixel cell
  // around the point to hit; here -6.5 + 12 puts it 5.5 into the missile.
  for (const EnemyShotRecord& m : enemyMissilePool)
    if (m.state == MISSILE_FLYING) consider(0, m.x - 6.5f, m.y - 6.5f);
  for (const ZyamaRecord& r : zyamaPool)
    if (r.state == ZYAMA_ACTIVE && r.coreAlive == 1) consider(1, r.x + 24, r.y + 12);
  for (const SuRecord& r : suPool)
    if (r.state == SU_ACTIVE) consider(1, r.x + 12, r.y + 12);
  for (const YakkaiRecord& r : yakkaiPool)
    if (r.state == YAKKAI_ACTIVE && r.coreAlive == 1) consider(1, r.x + 84, r.y + 36);
  for (const SquidRecord* pool : {ikaPool, midoriIkaPool})
    for (int i = 0; i < SQUID_POOL_SIZE; ++i)
      if (pool[i].state == ENEMY_ACTIVE) consider(1, pool[i].x + 6, pool[i].y + 6);
  if (shiroYakkai.state == SHIRO_YAKKAI_FIGHTING && shiroYakkai.coreAlive == 1)
    consider(2, shiroYakkai.x + 84, shiroYakkai.y + 36);
  return t;
}

// Plays the running mission until it is no longer being played or the budget is spent: the
// pilot's keys before each pass, and its helps after it. True when the campaign map comes.
template <typename Keys, typename AfterPass>
bool flyLeg(int budget, Keys keys, AfterPass afterPass) {
  int frames = 0;
  bool playing = seaAirLegStart();
  while (playing && frames < budget) {
    keys();
    playing = seaAirPass(&frames);
    afterPass();
  }
  return seaAirLegEnd(frames, budget);
}

bool flyBattleshipMission(int budget) {
  ShipBomber bomber;
  ThreatGuard guard;
  bool bombing = false;
  return flyLeg(
      budget,
      [&] {
        float distance = 0;
        bombing = missionPhase == MISSION_PHASE_PLAYING && bombNearestShip(bomber, &distance);
        if (!bombing) {
          releaseAllKeys();
          // The keys were just released, so the bomber must forget its hold, or it would take the
          // charge for unbroken.
          bomber.holding = false;
        } else if (distance > 150) {
          guard.keys();  // near the drop the charge is not broken off
        }
      },
      [&] {
        if (bombing) guard.carryShots();
      });
}

bool flyMixedMission(int budget) {
  ShipBomber bomber;
  SkyGunner gunner;
  return flyLeg(
      budget,
      [&] {
        float distance = 0;
        if (missionPhase != MISSION_PHASE_PLAYING) {
          releaseAllKeys();
        } else if (missionType != MISSION_TYPE_SENKAN || !bombNearestShip(bomber, &distance)) {
          // Reached on missions without ships to bomb and when no ship is active. The gunner taps
          // fire itself, so a held charge is over.
          gunner.keys();
          bomber.holding = false;
        }
      },
      [&] { gunner.carryShots(); });
}

bool flyKosameMission(int budget) {
  SkyGunner gunner;
  return flyLeg(
      budget,
      [&] {
        if (missionPhase == MISSION_PHASE_KOSAME) {
          // The item pilot sets only the direction keys, so fire and boost left from the gunner
          // are let go here.
          setKey(SDLK_a, false);
          setKey(SDLK_z, false);
          flyUnderLowestFallingItem();
        } else if (remainingPoints >= 1) {
          gunner.keys();
        } else {
          releaseAllKeys();  // the quota is met: the music fades before the event comes
        }
      },
      [&] { gunner.carryShots(); });
}

void ShipBomber::steerOver(float fieldX, float fieldY) {
  const float dx = dropOffsetX(fieldX), dy = dropOffsetY(fieldY);
  const float d = std::hypot(dx, dy);
  steerCraftToward(SUZAKU_CENTRE_X + dx, SUZAKU_CENTRE_Y + dy);
  // The boost wears off by about one speed unit a frame, a unit being a thirtieth of a pixel.
  const float cruise = equipmentCruiseSpeed();
  // The boost stops where the craft can still slow to cruise in time. From 250 to a cruise of 100
  // takes 150 frames at 175 on average, some 875 pixels, and (62500 - 10000) / 61 gives about 861.
  // Below cruise the right side is negative and the boost is held.
  setKey(SDLK_z, d > (playerSpeed * playerSpeed - cruise * cruise) / 61.0f);
  // Where the point will be after this frame's flight and the next, if the craft flies on.
  const float stepX = dx - lastX, stepY = dy - lastY;
  const bool steady = std::hypot(stepX, stepY) < 40;  // not another ship's point
  const float next = std::hypot(dx + stepX, dy + stepY), after = std::hypot(dx + 2 * stepX, dy + 2 * stepY);
  // Lets go a frame ahead of the closest approach. With the offset going from 20 to 12, the next
  // is 4 and the one after -4, no nearer, so it drops now. Without a steady track, being within 16
  // is enough.
  const bool closest = steady ? next < 16 && after >= next : d < 16;
  lastX = dx, lastY = dy;
  // The drop lifts the key for one frame; the next call finds holding false and presses again,
  // which starts a new charge.
  holding = !(holding && bombState == BOMB_READY && closest);
  setKey(SDLK_a, holding);
}

void SkyGunner::keys() {
  gunning = true;
  targets = findAirTargets();
  const AirTarget& chase = targets.chase;
  bool boost = false;
  if (chase.found) {
    const float d = std::hypot(chase.x + 12 - SUZAKU_CENTRE_X, chase.y + 12 - SUZAKU_CENTRE_Y);
    // Close by, it circles what it chases, so that it stays on the field.
    const float tx = chase.x + 12 - SUZAKU_CENTRE_X, ty = chase.y + 12 - SUZAKU_CENTRE_Y;
    // The offset is turned by a quarter: for a target 100 to the right the craft steers for a
    // point 100 below itself, and so flies round the target.
    if (d < 200) steerCraftToward(SUZAKU_CENTRE_X - ty, SUZAKU_CENTRE_Y + tx);
    else steerCraftToward(chase.x + 12, chase.y + 12);
    boost = d > 600;
  } else {
    for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
  }
  firePressed = targets.shootCount > 0 && !firePressed;
  setKey(SDLK_a, firePressed);
  setKey(SDLK_z, boost);
}

void SkyGunner::carryShots() {
  // keys() sets the flag and this clears it, so after a frame flown by the bomber no shot goes to
  // targets found earlier.
  if (!gunning) return;
  gunning = false;
  float corners[SHOT_SLOT_COUNT][2];
  for (int i = 0; i < targets.shootCount; ++i) corners[i][0] = targets.shoot[i].x, corners[i][1] = targets.shoot[i].y;
  carryShotsOnto(corners, targets.shootCount);
}

void ThreatGuard::keys() {
  float x = 0, y = 0;
  threat = nearestThreatToCraft(180, &x, &y);
  corner[0][0] = x - 12, corner[0][1] = y - 12;
  // Must run after the bomber's steerOver, which holds fire down: lifting the key on every other
  // frame turns the hold into taps. A ready bomb is kept, because letting go would drop it away
  // from the ship.
  letGo = threat && bombState != BOMB_READY && !letGo;
  if (letGo) setKey(SDLK_a, false);
}
