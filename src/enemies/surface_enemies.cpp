/*
 * Steers, draws and removes three slow enemy kinds kept in EnemyRecord pools. A spawn claims a
 * record against its class counter and stamps its timers; runPool then hands live records to their
 * kind's update and clears away those marked ENEMY_LEAVING earlier. Steering and attacks on the
 * sea base go on anywhere in the field, while drawing, missiles and bomb hits wait until the enemy
 * is in view. Aims are bearings from the target to the enemy, so signs are reversed in the
 * movement code. However a record ends, its class counter has to be brought back into step.
 */
#include "enemies/surface_enemies.h"

#include <cstdio>

#include "enemies/bomb_hits.h"
#include "enemies/enemy_images.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_wipes.h"
#include "enemies/facilities.h"
#include "enemies/fighters.h"
#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "player/homing_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/scanner_labels.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

uint32_t sakanaEdgeSpawnMs = 0;

namespace {

// Speed also sets the force of a ram on the base's shield: SAKANA takes off 150 times its speed,
// 30 to 37.5, and KURAGE 700 times, 140 to 175.
const float speedTable[5] = {0.2f, 0.2125f, 0.225f, 0.2375f, 0.25f};
const float SAKANA_TURN_STEP = 0.42186f;
const float MUSHI_TURN_STEP = 0.527325f;

float randomSpeed() { return speedTable[gameRand() % 5]; }

// Degrees from P to Q in [0, 360).
float bearing(float px, float py, float qx, float qy) {
  // The fold takes off one turn at most, so a result of exactly 360 becomes 0.
  const float degrees = bearingDegrees(qx, qy, px, py);
  return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

// The base's position is a constant plus a changing offset, so it is worked out at each use and
// not stored.
PointF seaBasePoint() { return {kaizyouKichiOffset.x + KAIZYOU_KICHI_X, kaizyouKichiOffset.y + KAIZYOU_KICHI_Y}; }

float bearingFromSeaBase(float x, float y) {
  PointF base = seaBasePoint();
  return bearing(base.x, base.y, x, y);
}

// The aim is the bearing from the target to the enemy, so the course turns toward its opposite.
void turnTowardAim(EnemyRecord& r, float step) {
  // Turns on every other frame only, so a step constant is the turn for two frames.
  if (frameParity == 0) turnAgainstBearingFolded(&r.heading, r.aimHeading, step);
}

void moveForward(EnemyRecord& r) {
  // The minus sign makes the enemy travel along its heading. updateOneKurage passes a plus sign
  // with the aim and so travels against it, toward the base.
  moveAngle16BackLayer30(r.heading, &r.x, &r.y, -r.speed);
  wrapWorldPositionHalf(&r.x, &r.y);
}

// State 3: gone on the next frame, with a spark if it can be seen.
void leave(EnemyRecord& r, int32_t& classCounter) {
  if (insideSurfaceBox(r.x, r.y)) sparkAt(r.x, r.y);
  r.state = ENEMY_FREE;
  // Gives back the class count but leaves destroyedCount and remainingPoints alone: running out of
  // time is not a kill.
  classCounter -= 1;
}

// The midpoint of the enemy and the sea base, where a ram or a contact explodes.
void explodeAtSeaBase(const EnemyRecord& r) {
  PointF base = seaBasePoint();
  explosionSmallAt((r.x + base.x) * 0.5f, (r.y + base.y) * 0.5f);
}

// Called only for enemies in view, so it counts visible frames. With a threshold of 830 and a
// restart below 80, shots are 752 to 831 such frames apart.
void fireMissile(EnemyRecord& r, uint32_t threshold, int restart) {
  if (r.missileCounter < threshold) {
    r.missileCounter += 1;
    return;
  }
  spawnEnemyMissile(1, r.x + 6.0f, r.y + 6.0f);
  // The random restart keeps enemies that came together from firing together.
  r.missileCounter = uint32_t(gameRand() % restart);
}

// What a kill pays: energy plus a random 0 to 72, so SAKANA's 103.06 becomes 103.06 to 175.06, and
// an item once in itemOneIn kills. classCounter must be the counter that runPool is given for the
// same pool.
struct KillRule {
  double energy;
  int itemOneIn;
  void (*item)(float, float);
  int32_t* classCounter;
  int32_t points;
};

bool killIfSpent(EnemyRecord& r, const KillRule& rule) {
  if (r.hp >= 1) return false;
  // Any kill drops the homing lock, so it can't stay on a record that is now free to be claimed
  // again.
  homingLock.locked = 0;
  // Also overwrites an ENEMY_LEAVING set earlier in the frame, so runPool does not count the same
  // enemy out a second time.
  r.state = ENEMY_FREE;
  rewardEnergy(0, float(double(gameRand() % 73) + rule.energy), r.x, r.y);
  explosionSmallAt(r.x, r.y);
  if (gameRand() % rule.itemOneIn == 0) rule.item(r.x, r.y);
  playSe(SE_ROUND_HIT, 0, 1);
  destroyedCount += 1;
  *rule.classCounter -= 1;
  remainingPoints -= rule.points;
  return true;
}

void updateOneSakana(int index, EnemyRecord& r) {
  // Only a mark: the rest of this frame still runs, and runPool removes the record on its next
  // pass.
  if (nowMs - r.birthMs >= SAKANA_LIFE_MS) r.state = ENEMY_LEAVING;
  // lastHitMs serves as the clock for taking a new aim, not for hits. With the base's shield gone
  // the old aim is kept.
  if (nowMs - r.lastHitMs >= 13000) {
    if (kaizyouKichiShield > 0.0f) r.aimHeading = bearingFromSeaBase(r.x, r.y);
    r.lastHitMs = nowMs;
  }
  turnTowardAim(r, SAKANA_TURN_STEP);
  moveForward(r);
  if (nowMs - r.actionTimer >= carrierProductionDelayMs + 43000) {
    if (isAreaBReached() == 1) spawnHayabusa(r.x, r.y, ENEMY_ENTERING);
    // Restarted even when Area B has not been reached, so no HAYABUSA is saved up for that moment.
    r.actionTimer = nowMs;
  }
  // The last two arguments are the inset and the size: 12 x 12 pixels, 6 in from x and y.
  SDL_Rect box = surfaceBox(r.x, r.y, 6, 12);
  // lastContactMs starts at birth, so a new SAKANA can't ram in its first 3 seconds; after that it
  // rams at most once in 3 seconds, and only on frames where framePhase4 is 0.
  if (nowMs - r.lastContactMs >= 3000 && kaizyouKichiShield > 0.0f && framePhase4 == 0 && overlapsKaizyouKichi(&box)) {
    markKaizyouKichiUnderAttack();
    if (insideLargeBox(r.x, r.y)) {
      explodeAtSeaBase(r);
      playSe(SE_ROUND_HIT, 0, 1);
    }
    kaizyouKichiShield -= r.speed * 150.0f;
    r.lastContactMs = nowMs;
    // The counter-attack works on an int, so the state goes out and back through a local. It can
    // come back changed, which is why it is tested straight afterwards.
    int state = int(r.state);
    rollKaizyouKichiCounterAttack(COUNTER_ATTACK_SHIP, 10 - kaizyouKichiFighterAttackLevel, &state, r.x, r.y);
    r.state = uint32_t(state);
    if (r.state == ENEMY_FREE) return;  // sunk by the base
  }
  if (!insideSurfaceBox(r.x, r.y)) return;
  drawSakanaSprite(r.animCounter, r.x, r.y, r.heading);
  drawScannerLabel(r.name, r.x, r.y, r.hp);
  // Runs 0 to 41, since 41 is the first value above 40.
  r.animCounter = r.animCounter > 40 ? 0 : r.animCounter + 1;
  fireMissile(r, 830, 80);
  takeBombHits(&box, LOCK_TARGET_SAKANA, index, r.x, r.y, &r.hp, BOMB_HIT_DAMAGE_SMALL_HIT);
  killIfSpent(r, {103.06, 13, spawnBuhinB, &shipCount, 11});
}

void updateOneMushi(int index, EnemyRecord& r) {
  if (nowMs - r.birthMs >= MUSHI_LIFE_MS) r.state = ENEMY_LEAVING;
  moveForward(r);
  // A fresh aim every 6 seconds picks up new ruins and drops those no longer in ruins; lastHitMs
  // is its clock here too.
  if (nowMs - r.lastHitMs >= 6000) {
    aimMushiAtRuin(&r.aimHeading, r.x, r.y);
    r.lastHitMs = nowMs;
  }
  turnTowardAim(r, MUSHI_TURN_STEP);
  // Comes before the view test, so eggs are laid anywhere in the field.
  if (nowMs - r.actionTimer >= carrierProductionDelayMs + 90000) {
    if (gameRand() % 2 == 0) spawnDango(r.x, r.y);
    else spawnHoshi(r.x, r.y);
    r.actionTimer = nowMs;
  }
  if (!insideSurfaceBox(r.x, r.y)) return;
  drawMushiSprite(r.x, r.y, r.heading);
  drawScannerLabel(r.name, r.x, r.y, r.hp);
  fireMissile(r, 930, 90);
  SDL_Rect box = surfaceBox(r.x, r.y, 6, 12);
  takeBombHits(&box, LOCK_TARGET_MUSHI, index, r.x, r.y, &r.hp, BOMB_HIT_DAMAGE_SMALL_HIT);
  killIfSpent(r, {101.33, 17, spawnBuhin, &tankCount, 10});
}

void updateOneKurage(int index, EnemyRecord& r) {
  if (nowMs - r.birthMs >= KURAGE_LIFE_MS) {
    r.state = ENEMY_LEAVING;
  } else if (nowMs - r.actionTimer >= 5000) {
    // With the base's shield gone it gives up.
    if (kaizyouKichiShield > 0.0f) r.aimHeading = bearingFromSeaBase(r.x, r.y);
    else r.state = ENEMY_LEAVING;
    r.actionTimer = nowMs;
  }
  // There is no gradual turn here: it moves straight by the aim, which is renewed every 5 seconds.
  moveAngle16BackLayer30(r.aimHeading, &r.x, &r.y, r.speed);
  wrapWorldPositionHalf(&r.x, &r.y);
  SDL_Rect box = surfaceBox(r.x, r.y, 7, 10);
  // The three frame conditions have to fall together, so the core is tested on few frames.
  if (frameParity == 0 && framePhase4 == 0 && framePhase3 == 0 && overlapsKaizyouKichiCore(&box)) {
    // Spent on the core, not killed: no reward, item or points. The return keeps the freed record
    // from being drawn or hit below.
    r.state = ENEMY_FREE;
    kiraiCount -= 1;
    markKaizyouKichiUnderAttack();
    if (insideSurfaceBox(r.x, r.y)) {
      playSe(SE_ROUND_HIT, 0, 1);
      explodeAtSeaBase(r);
    }
    kaizyouKichiShield -= r.speed * 700.0f;
    return;
  }
  if (!insideKurageBox(r.x, r.y)) return;
  drawKurageSprite(r.animCounter, r.x, r.y);
  drawScannerLabel(r.name, r.x, r.y, r.hp);
  r.animCounter = r.animCounter > 39 ? 0 : r.animCounter + 1;
  takeBombHits(&box, LOCK_TARGET_KURAGE, index, r.x, r.y, &r.hp, BOMB_HIT_DAMAGE_SMALL_HIT);
  killIfSpent(r, {163.18, 24, spawnBuhinB, &kiraiCount, 11});
}

// Every record in index order: the leaving ones go, the live ones run.
void runPool(EnemyRecord* pool, int size, uint32_t alive, int32_t& classCounter, void (*run)(int, EnemyRecord&)) {
  for (int i = 0; i < size; ++i) {
    // Each record is visited once, so one marked as leaving by run stays until the next call.
    if (pool[i].state == ENEMY_LEAVING) leave(pool[i], classCounter);
    else if (pool[i].state == alive) run(i, pool[i]);
  }
}

// Everything of a new SAKANA after its speed: the heading, then the missile counter, are drawn.
void startSakana(EnemyRecord& r, const char* name, float x, float y) {
  r.state = SAKANA_ALIVE;
  r.name = name;
  r.animCounter = 0;
  r.hp = 35;
  r.x = x;
  r.y = y;
  // Sets off at 0 or 180 degrees whatever the aim, then bends round a step at a time.
  r.heading = (gameRand() & 1) == 1 ? 180.0f : 0.0f;
  r.aimHeading = bearingFromSeaBase(x, y);
  r.actionTimer = nowMs;
  r.missileCounter = uint32_t(gameRand() % 80);
  r.lastHitMs = r.lastContactMs = r.birthMs = nowMs;
}

// Deliberate, not leftover debugging: every MUSHI's choice of ruin is printed to standard output,
// which the program keeps in stdout.txt.
void printMushiRuinChoice(int table, int index, float heading) {
  std::printf("ENEMY TYPE=%d\n", table);
  std::printf("ENEMY NUM =%d\n", index);
  std::printf("ENEMY ROT2=%1.3f\n", double(heading));
  std::printf("------------------------------------------------\n");
}

}  // namespace

void spawnSakana(float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimEnemy(sakanaPool, SAKANA_POOL_SIZE, &shipCount);
  if (r == nullptr) return;
  r->speed = randomSpeed();
  startSakana(*r, "SAKANA", x, y);
}

void spawnSakanaFromEdge() {
  if (!timedSpawnDue(sakanaEdgeSpawnMs, SAKANA_EDGE_INTERVAL_MS)) return;
  const int32_t w = mapWidth * MAP_CHIP_SIZE / 2;
  const int32_t h = mapHeight * MAP_CHIP_SIZE / 2;
  // Also keeps the remainders by w and h below from dividing by zero.
  if (w <= 0 || h <= 0) return;  // no field to come in from
  EnemyRecord* r = claimEnemy(sakanaPool, SAKANA_POOL_SIZE, &shipCount);
  if (r == nullptr) return;
  r->speed = randomSpeed();
  // Beyond the field on one of eight sides: a base and a direction away from it per axis.
  static const float sideX[8][2] = {{1200, 1}, {1200, 1},  {-600, -1}, {-600, -1},
                                    {0, 1},    {-600, -1}, {0, 1},     {-600, -1}};
  // Read together with sideX: side 5 with alongX = 100 and alongY = 40 gives x = -600 - 100 = -700
  // and y = 750 + 40 = 790.
  static const float sideY[8][2] = {{0, 1}, {-375, -1}, {0, 1}, {-375, -1}, {750, 1}, {750, 1}, {-375, -1}, {-375, -1}};
  const int side = gameRand() & 7;
  const float alongX = float(gameRand() % w);
  const float alongY = float(gameRand() % h);
  startSakana(*r, "SAKANA xx", sideX[side][0] + sideX[side][1] * alongX, sideY[side][0] + sideY[side][1] * alongY);
  // Stamped only after a successful spawn, so a full pool doesn't use up the interval.
  sakanaEdgeSpawnMs = nowMs;
}

void spawnMushi(float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimEnemy(mushiPool, MUSHI_POOL_SIZE, &tankCount);
  if (r == nullptr) return;
  r->state = MUSHI_ALIVE;
  r->name = "MUSHI";
  r->hp = 35;
  r->speed = randomSpeed();
  r->x = x;
  r->y = y;
  aimMushiAtRuin(&r->aimHeading, x, y);
  r->heading = float(gameRand() & 15);
  r->actionTimer = nowMs;
  r->missileCounter = uint32_t(gameRand() % 90);
  r->birthMs = r->lastHitMs = nowMs;
}

void spawnKurage(float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimEnemy(kuragePool, KURAGE_POOL_SIZE, &kiraiCount);
  if (r == nullptr) return;
  r->state = KURAGE_ALIVE;
  r->name = "KURAGE";
  r->animCounter = 0;
  r->hp = 35;
  r->speed = randomSpeed();
  r->x = x;
  r->y = y;
  // heading and missileCounter are left unset because KURAGE steers by the aim alone and fires no
  // missiles.
  r->aimHeading = bearingFromSeaBase(x, y);
  r->birthMs = r->actionTimer = nowMs;
}

void updateSakana() { runPool(sakanaPool, SAKANA_POOL_SIZE, SAKANA_ALIVE, shipCount, updateOneSakana); }
void updateMushi() { runPool(mushiPool, MUSHI_POOL_SIZE, MUSHI_ALIVE, tankCount, updateOneMushi); }
void updateKurage() { runPool(kuragePool, KURAGE_POOL_SIZE, KURAGE_ALIVE, kiraiCount, updateOneKurage); }

void updateSakanaMushiKurage() {
  updateKurage();
  updateSakana();
  updateMushi();
}

// Goes through all four facility tables and compares squared distances, which give the same order
// without a square root: a ruin 30 across and 40 down counts as 2500. In the trace, table numbers
// run from 1 to 4, and 0 means that no ruin was found.
void aimMushiAtRuin(float* heading, float x, float y) {
  FacilityRecord* const tables[4] = {shireitouTable, kouzyouTable, kuukouTable, minatoTable};
  int bestTable = 0;
  int bestIndex = 0;
  const FacilityRecord* best = nullptr;
  int64_t bestDistance = 0;
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
      const FacilityRecord& ruin = tables[t][i];
      if (ruin.state != FACILITY_RUIN) continue;
      const double dx = double(ruin.x - x);
      const double dy = double(ruin.y - y);
      const double d = dx * dx + dy * dy;
      // Converting a double beyond the int64_t range is undefined, so huge distances become
      // INT64_MAX, as does a NaN, which fails the comparison.
      const int64_t distance = d < 9.0e18 ? int64_t(d) : INT64_MAX;
      // The strict comparison keeps the first of equally near ruins, by table and then by index.
      if (best == nullptr || distance < bestDistance) {
        best = &ruin;
        bestDistance = distance;
        bestTable = t + 1;
        bestIndex = i;
      }
    }
  }
  if (best != nullptr) *heading = bearing(best->x, best->y, x, y);
  printMushiRuinChoice(bestTable, bestIndex, *heading);
}

int mushiOverlapsRect(SDL_Rect* r, int i) {
  if (i < 0 || i >= MUSHI_POOL_SIZE) return 0;
  SDL_Rect box = surfaceBox(mushiPool[i].x, mushiPool[i].y, -3, 18);
  return rectanglesOverlap(&box, r) ? 1 : 0;
}

void destroyAllMushi() {
  for (EnemyRecord& r : mushiPool) {
    explodeIfVisibleSmall(0, &r.state, &r.x, &r.y);
    r.state = ENEMY_FREE;
  }
  // Set to zero in one go because the loop frees the whole pool. These losses don't touch
  // destroyedCount or remainingPoints.
  tankCount = 0;
}
