/*
 * Drives four kinds of sea carrier through one set of functions, each kind described by a constant
 * SeaKind. A timed spawn claims a free record far from the view. updateSeaEnemies then moves each
 * live ship and runs its launch timers; inside the large box the ship is also drawn, fires and
 * takes bombs. When the hit points run out, finishSeaEnemy pays the reward and either starts a
 * slow burn or frees the record at once. shipCount rises at the spawn and falls at the death or in
 * clearSeaEnemies, not when the burn ends.
 */
#include "enemies/sea_enemies.h"

#include <SDL.h>

#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_missiles.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "field/terrain_map.h"
#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

SeaEnemyRecord samePool[SEA_ENEMY_POOL_SIZE] = {};
SeaEnemyRecord syachiPool[SEA_ENEMY_POOL_SIZE] = {};
SeaEnemyRecord kazikiPool[SEA_ENEMY_POOL_SIZE] = {};
SeaEnemyRecord kuziraPool[SEA_ENEMY_POOL_SIZE] = {};
uint32_t lastSameSpawnMs = 0;
uint32_t lastSyachiSpawnMs = 0;
uint32_t lastKazikiSpawnMs = 0;
uint32_t lastKuziraSpawnMs = 0;

namespace {

// The axis directions drift slightly on the other axis.
const PointF seaSteps[8] = {{1.0f, -0.088f},  {0.707f, 0.707f},   {-0.088f, 1.0f},  {-0.707f, 0.707f},
                            {-1.0f, -0.088f}, {-0.707f, -0.707f}, {-0.088f, -1.0f}, {0.707f, -0.707f}};

// The carriers launch their HAYABUSA still materialising.
void releaseHayabusa(float x, float y) { spawnHayabusa(x, y, ENEMY_ENTERING); }

// The two tests differ only at the exact interval: after 60000 ms of 60000, RELEASE_AT_LEAST
// launches and RELEASE_MORE_THAN waits.
enum ReleaseTest { RELEASE_AT_LEAST, RELEASE_MORE_THAN };

// One launch timer. Its index in SeaKind::releases is also the index of its stamp in the record's
// releaseMs, so moving an entry moves its timer too.
struct SeaRelease {
  void (*spawn)(float x, float y);  // nullptr: the word is the missile counter
  uint32_t intervalMs;
  ReleaseTest test;
  int (*gate)();
  float dx;
  float dy;
};

// A box relative to the ship's x and y.
struct SubBox {
  int dx, dy, w, h;
};

struct SeaKind {
  const char* name;
  SeaEnemyRecord* pool;
  uint32_t* spawnStampMs;
  uint32_t spawnIntervalMs;
  int (*spawnGate)();
  bool hasReleaseFlag;  // KAZIKI's word 0 is an ordinary timer
  // Hit points start at hpBase plus a remainder by hpRange: SAME gets 43 to 63.
  int32_t hpBase, hpRange;
  float speeds[3];
  void (*draw)(int32_t, int32_t, int32_t, float, float);
  int cell;
  // The two limits are compared with the hit points. smokeAliveBelow equals hpBase in all four
  // kinds, so a ship smokes once it has fallen under its lowest starting value.
  int32_t smokeAliveBelow, smokeSpread, smokeOffset, smokeDyingBelow;
  int missileCount;
  // Counted in calls of fireMissiles, not in milliseconds.
  uint32_t missileThreshold;
  PointF missileOffsets[2];
  int lockKind;
  double energyBase;
  int32_t points;
  int32_t dropOneIn;
  SeaRelease releases[SEA_ENEMY_RELEASE_TIMERS];
  // Number of diagonal entries in use; hullStrips writes this many into an array of 5, so it must
  // not exceed that.
  int subBoxCount;
  SubBox axis;         // directions 0 and 4; 2 and 6 take it transposed
  SubBox diagonal[5];  // directions 1 and 5; 3 and 7 take them last to first
};

// clang-format off
const SeaKind sameKind = {
    "SAME", samePool, &lastSameSpawnMs, 11000, nullptr, true, 43, 21, {0.6f, 0.625f, 0.65f},
    drawSameSprite, 24, 43, 18, 3, 86, 1, 540, {{6, 6}, {0, 0}}, LOCK_TARGET_SAME, 73.34, 400, 4,
    {{spawnKurage, 60000, RELEASE_MORE_THAN, nullptr, 0, 0},
     {spawnDango, 24000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {spawnHoshi, 33000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {spawnOtoriA, 7000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {spawnOtoriB, 8000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {nullptr, 0, RELEASE_AT_LEAST, nullptr, 0, 0}},
    3, {0, 9, 24, 6}, {{3, 3, 8, 8}, {8, 8, 8, 8}, {13, 13, 8, 8}}};
// clang-format on

// clang-format off
const SeaKind syachiKind = {
    "SYACHI", syachiPool, &lastSyachiSpawnMs, 17000, isAreaBReached, true, 96, 48, {0.5f, 0.525f, 0.55f},
    drawSyachiSprite, 36, 96, 24, 6, 192, 1, 360, {{6, 6}, {0, 0}}, LOCK_TARGET_SYACHI, 103.75, 600, 3,
    {{spawnKurage, 75000, RELEASE_MORE_THAN, nullptr, 0, 0},
     {spawnHoshi, 33000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {spawnOtoriB, 7000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {spawnZako, 60000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {spawnOtoriA, 8000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {nullptr, 0, RELEASE_AT_LEAST, nullptr, 0, 0}},
    3, {0, 14, 36, 8}, {{5, 5, 10, 10}, {13, 13, 10, 10}, {21, 21, 10, 10}}};
// clang-format on

// clang-format off
const SeaKind kazikiKind = {
    "KAZIKI", kazikiPool, &lastKazikiSpawnMs, 33000, nullptr, false, 96, 32, {0.3f, 0.325f, 0.35f},
    drawKazikiSprite, 36, 96, 24, 6, 192, 0, 0, {{0, 0}, {0, 0}}, LOCK_TARGET_KAZIKI, 84.76, 800, 3,
    {{spawnSu, 37000, RELEASE_AT_LEAST, isAreaBReached, 0, 48},
     {spawnManzi, 27000, RELEASE_AT_LEAST, isAreaDReached, 0, 0},
     {spawnZyama, 38000, RELEASE_AT_LEAST, nullptr, 0, 48},
     {spawnZako, 35000, RELEASE_AT_LEAST, nullptr, 0, 24},
     {spawnYakkai, 45000, RELEASE_AT_LEAST, isAreaCReached, 0, 72},
     {releaseHayabusa, 51000, RELEASE_AT_LEAST, isAreaBReached, 0, 24}},
    3, {0, 11, 36, 14}, {{3, 3, 14, 14}, {11, 11, 14, 14}, {19, 19, 14, 14}}};
// clang-format on

// clang-format off
const SeaKind kuziraKind = {
    "KUZIRA", kuziraPool, &lastKuziraSpawnMs, 14000, isAreaCReached, true, 129, 64, {0.4f, 0.425f, 0.45f},
    drawKuziraSprite, 48, 129, 24, 6, 258, 2, 480, {{12, 12}, {60, 60}}, LOCK_TARGET_KUZIRA, 210.18, 1000, 3,
    {{spawnKurage, 42000, RELEASE_MORE_THAN, nullptr, 0, 0},
     {spawnZako, 53000, RELEASE_AT_LEAST, nullptr, 0, 72},
     {releaseHayabusa, 45000, RELEASE_AT_LEAST, nullptr, 0, 96},
     {spawnSakana, 36000, RELEASE_AT_LEAST, nullptr, 0, 48},
     {spawnHoshi, 43000, RELEASE_AT_LEAST, nullptr, 0, 0},
     {nullptr, 0, RELEASE_AT_LEAST, nullptr, 0, 0}},
    5, {0, 18, 48, 12}, {{7, 7, 10, 10}, {13, 13, 10, 10}, {19, 19, 10, 10}, {25, 25, 10, 10}, {32, 32, 10, 10}}};
// clang-format on

// Word 0 last: the KURAGE (or KAZIKI's SU) comes after the others of the same frame.
const int releaseOrder[SEA_ENEMY_RELEASE_TIMERS] = {1, 2, 3, 4, 5, 0};

void spawnSeaEnemy(const SeaKind& kind) {
  if (kind.spawnGate != nullptr && kind.spawnGate() == 0) return;
  // The stamp is set only at the end, so a full pool or an unusable map size leaves the spawn due
  // for the next call.
  if (!timedSpawnDue(*kind.spawnStampMs, kind.spawnIntervalMs)) return;
  // The far place is a remainder by a third of the map: a map without width or height has none.
  const int32_t w = (mapWidth * 24) / 3;
  const int32_t h = (mapHeight * 24) / 3;
  if (w <= 0 || h <= 0) return;
  SeaEnemyRecord* r = nullptr;
  for (int i = 0; i < SEA_ENEMY_POOL_SIZE && r == nullptr; ++i)
    if (kind.pool[i].state == ENEMY_FREE) r = &kind.pool[i];
  if (r == nullptr) return;
  shipCount += 1;
  r->state = ENEMY_ACTIVE;
  // One value of the eight, 0, lets word 0 launch; a ship with another value never uses that
  // timer.
  if (kind.hasReleaseFlag) r->releaseFlag = uint32_t(gameRand() & 7);
  r->name = kind.name;
  r->hp = kind.hpBase + gameRand() % kind.hpRange;
  r->direction = uint32_t(gameRand() & 7);
  r->speed = kind.speeds[gameRand() % 3];
  // Sides 0 and 1 lie to the right, 2 and 3 to the left; even sides lie below, odd ones above. On
  // a map 100 cells wide w is 800, so side 1 with across 100 and down 50 gives x 700 and y -237.
  const int side = gameRand() & 3;
  const int32_t across = gameRand() % w;
  const int32_t down = gameRand() % h;
  r->x = side < 2 ? float(600 + across) : float(-300 - across);
  r->y = (side & 1) == 0 ? float(375 + down) : float(-187 - down);
  // Every launch timer starts with a full interval to wait.
  for (uint32_t& word : r->releaseMs) word = nowMs;
  r->animCounter = 0;
  *kind.spawnStampMs = nowMs;
}

void runReleases(const SeaKind& kind, SeaEnemyRecord& r) {
  for (int word : releaseOrder) {
    const SeaRelease& release = kind.releases[word];
    // An empty entry must leave its word untouched, because fireMissiles keeps its count there.
    if (release.spawn == nullptr) continue;
    if (word == 0 && kind.hasReleaseFlag && r.releaseFlag != 0) continue;
    const uint32_t since = nowMs - r.releaseMs[word];
    const bool due = release.test == RELEASE_MORE_THAN ? since > release.intervalMs : since >= release.intervalMs;
    if (!due) continue;
    // A closed gate skips the launch but still restarts the timer. If area B opens just after
    // KAZIKI's SU came due, the next chance is a full 37000 ms later.
    if (release.gate == nullptr || release.gate() == 1) release.spawn(r.x + release.dx, r.y + release.dy);
    r.releaseMs[word] = nowMs;
  }
}

void fireMissiles(const SeaKind& kind, SeaEnemyRecord& r) {
  // Off the field the count stands still; it resumes where it stopped.
  if (kind.missileCount == 0 || isSeaEnemyOnField(r.x, r.y) != 1) return;
  uint32_t& counter = r.releaseMs[SEA_ENEMY_MISSILE_WORD];
  if (counter < kind.missileThreshold) {
    counter += 1;
    return;
  }
  for (int m = 0; m < kind.missileCount; ++m)
    spawnEnemyMissile(1, r.x + kind.missileOffsets[m].x, r.y + kind.missileOffsets[m].y);
  // The random restart spreads the volleys. For SAME, a restart at 20 takes 520 calls to reach 540
  // and fires on the 521st.
  counter = uint32_t(gameRand() % 80);
}

SDL_Rect rectAt(float x, float y, const SubBox& b) {
  SDL_Rect rect = {toCoordinate16(x + float(b.dx)), toCoordinate16(y + float(b.dy)), Uint16(b.w), Uint16(b.h)};
  return rect;
}

// The strips along the hull for the ship's direction, in the order they are tried.
int hullStrips(const SeaKind& kind, const SeaEnemyRecord& r, SDL_Rect (&strips)[5]) {
  const int n = kind.subBoxCount;
  for (int i = 0; i < n; ++i) {
    SubBox b;
    switch (r.direction & 7) {
      case 0:
      // All strips are the same rectangle in these directions. That costs no extra damage, since
      // takeBombs stops at the first strip hit.
      case 4: b = kind.axis; break;
      case 2:
      // Swapping the axes turns SAME's {0, 9, 24, 6} into {9, 0, 6, 24}.
      case 6: b = {kind.axis.dy, kind.axis.dx, kind.axis.h, kind.axis.w}; break;
      case 1:
      case 5: b = kind.diagonal[i]; break;
      default: b = kind.diagonal[n - 1 - i]; break;
    }
    strips[i] = rectAt(r.x, r.y, b);
  }
  return n;
}

// Puts the explosion halfway between the strip's top left corner and the bomb: a strip at x 100
// and a bomb at 120 give 110.
void explosionBetween(const SDL_Rect& strip, float bombX, float bombY) {
  explosionSmallAt((float(strip.x) + bombX) * 0.5f, (float(strip.y) + bombY) * 0.5f);
}

void hitSounds() {
  playSe(SE_ROUND_HIT, 0, 1);
  playThrottledHitSound(HIT_SOUND_ATARI);
}

// Tests in two stages: a bomb must first meet the square of kind.cell pixels, then one of the
// strips inside it. The first strip hit ends the search, so one bomb damages the ship at most once
// per call. The index is the ship's place in its pool and names it to the homing lock.
void takeBombs(const SeaKind& kind, SeaEnemyRecord& r, int index) {
  SDL_Rect main = {toCoordinate16(r.x), toCoordinate16(r.y), Uint16(kind.cell), Uint16(kind.cell)};
  SDL_Rect strips[5];
  const int n = hullStrips(kind, r, strips);
  if (techHomingBomb >= 1) {
    tryLockHomingBomb(&main, kind.lockKind, index, r.x, r.y, r.hp);
    for (int bomb = 0; bomb < HOMING_BOMB_COUNT; ++bomb) {
      if (homingBombs.state[bomb] != HOMING_FALL_WINDOW && homingBombs.state[bomb] != HOMING_DIVE_WINDOW) continue;
      if (testHomingBombHit(&main, bomb) != 1) continue;
      for (int s = 0; s < n; ++s) {
        if (testHomingBombHit(&strips[s], bomb) != 1) continue;
        hitSounds();
        damageByHomingBomb(&r.hp, bomb);
        explosionBetween(strips[s], homingBombs.x[bomb], homingBombs.y[bomb]);
        break;
      }
    }
    // With the homing bomb in hand the plain bombs below are never tested.
    return;
  }
  for (int bomb = 0; bomb < BOMB_SLOT_COUNT; ++bomb) {
    if (!bombBurstsOver(&main, bomb)) continue;
    for (int s = 0; s < n; ++s) {
      if (overlapsBomb(&strips[s], bomb) != 1) continue;
      hitSounds();
      damageByBomb(&r.hp, bomb);
      explosionBetween(strips[s], bombs[bomb].x, bombs[bomb].y);
      break;
    }
  }
}

void updateAlive(const SeaKind& kind, SeaEnemyRecord& r, int index) {
  stepSeaEnemy(int32_t(r.direction), &r.x, &r.y, r.speed);
  wrapWorldPositionHalf(&r.x, &r.y);
  // Runs before the box test, so ships launch their enemies from anywhere on the map, even unseen.
  runReleases(kind, r);
  if (insideLargeBox(r.x, r.y)) {
    kind.draw(int32_t(r.direction), r.animCounter, 1, r.x, r.y);
    emitSeaEnemySmoke(0, r.hp, kind.smokeAliveBelow, &r.sparkMs, r.x, r.y, kind.smokeSpread, kind.smokeOffset);
    drawScannerLabel(r.name, r.x, r.y, r.hp);
    // Counts 0 to 160 and starts again, a cycle of 161 frames that stands still while the ship is
    // outside the box.
    r.animCounter = r.animCounter >= 160 ? 0 : r.animCounter + 1;
    fireMissiles(kind, r);
    takeBombs(kind, r, index);
  }
  // Checked after takeBombs, so a ship dies on the frame of the fatal hit. updateDying takes over
  // from the next frame.
  if (r.hp <= 0) {
    const float energy = float(double(gameRand() % 73) + kind.energyBase);
    finishSeaEnemy(0, &r.state, &r.deathMs, energy, kind.points, kind.dropOneIn, r.x, r.y);
  }
}

void updateDying(const SeaKind& kind, SeaEnemyRecord& r) {
  stepSeaEnemy(int32_t(r.direction), &r.x, &r.y, r.speed * 0.5f);
  wrapWorldPositionHalf(&r.x, &r.y);
  // The record becomes claimable only now. The reward and shipCount were settled when the burn
  // began, so nothing is counted here.
  if (nowMs - r.deathMs >= SEA_ENEMY_BURN_MS) {
    r.state = ENEMY_FREE;
    return;
  }
  kind.draw(int32_t(r.direction), r.animCounter, 0, r.x, r.y);
  // Ships put here by clearSeaEnemies may still have all their hit points. The dying limit lies
  // above each kind's highest start, 63 against 86 for SAME, so they smoke as well.
  emitSeaEnemySmoke(1, r.hp, kind.smokeDyingBelow, &r.sparkMs, r.x, r.y, kind.smokeSpread, kind.smokeOffset);
  r.animCounter = r.animCounter >= 160 ? 0 : r.animCounter + 1;
}

void updateSeaKind(const SeaKind& kind) {
  for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
    SeaEnemyRecord& r = kind.pool[i];
    if (r.state == ENEMY_ACTIVE) updateAlive(kind, r, i);
    else if (r.state == ENEMY_LEAVING) updateDying(kind, r);
  }
}

}  // namespace

// The scroll is added unscaled, so a dying ship at half speed still keeps up with the moving map.
// Direction 0 at speed 0.6 adds 0.6 to x and about -0.053 to y, before the scroll.
void stepSeaEnemy(int32_t direction, float* x, float* y, float speed) {
  const PointF& u = seaSteps[direction & 7];
  *x += u.x * speed + scrollDeltaDiv30.x;
  *y += u.y * speed + scrollDeltaDiv30.y;
}

void emitSeaEnemySmoke(int32_t dying, int32_t value, int32_t limit, uint32_t* stampMs, float x, float y, int32_t spread,
                       int32_t offset) {
  // The stamp is renewed after each passed gap, even if no puff appeared because the value was too
  // high or no slot was free.
  if (nowMs - *stampMs < SEA_ENEMY_SMOKE_GAP_MS) return;
  if (value < limit) {
    // The slot belongs to the pool chosen here, so the spawn call below must follow the same dying
    // test.
    const int slot = firstFreeEffectSlot(dying == 1 ? EFFECT_EXPLOSION_SMALL : EFFECT_HIT_SMALL);
    // A spread of 0 would divide by zero in the remainders below.
    if (slot >= 0 && spread > 0) {
      // Spread 18 and offset 3 place the puff from -3 to 14 pixels off the given point.
      const int32_t dy = gameRand() % spread - offset;
      const int32_t dx = gameRand() % spread - offset;
      if (dying == 1) spawnExplosionSmall(slot, x + float(dx), y + float(dy));
      else spawnHitSmall(slot, x + float(dx), y + float(dy));
    }
  }
  *stampMs = nowMs;
}

// Ends a ship's active life. With noReward 1 it sets just the state and the stamp, and the caller
// must lower shipCount itself.
void finishSeaEnemy(int32_t noReward, uint32_t* state, uint32_t* stampMs, float energy, int32_t points,
                    int32_t dropOneIn, float x, float y) {
  // Inside the outer box the ship stays on to burn; farther out its record is free at once.
  const bool near = insideOuterBox(x, y);
  *state = near ? ENEMY_LEAVING : ENEMY_FREE;
  *stampMs = nowMs;
  if (noReward == 1) return;
  shipCount -= 1;
  destroyedCount += 1;
  playSe(SE_ROUND_DESTROY, 0, 4);
  // Drops the homing lock whichever target it was on.
  homingLock.locked = 0;
  rewardEnergy(0, energy, x, y);
  remainingPoints -= points;
  // The first test keeps 0 out of the remainder, so 0 means no drop; 4 means one roll in four.
  if (dropOneIn > 0 && gameRand() % dropOneIn == 0) spawnBuhinB(x, y);
}

int32_t isSeaEnemyOnField(float x, float y) { return insideSeaFireBox(x, y) ? 1 : 0; }

void clearSeaEnemies() {
  SeaEnemyRecord* pools[4] = {samePool, syachiPool, kazikiPool, kuziraPool};
  for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
    for (SeaEnemyRecord* pool : pools) {
      SeaEnemyRecord& r = pool[i];
      // Ships already burning left shipCount when they died, so counting them here would take them
      // off twice.
      if (r.state != ENEMY_ACTIVE) continue;
      finishSeaEnemy(1, &r.state, &r.deathMs, 0.0f, 0, 0, r.x, r.y);
      // Counted off one by one: the SAKANA share the counter and are still out there.
      if (shipCount > 0) shipCount -= 1;
    }
  }
}

void spawnSame() { spawnSeaEnemy(sameKind); }
void spawnSyachi() { spawnSeaEnemy(syachiKind); }
void spawnKaziki() { spawnSeaEnemy(kazikiKind); }
void spawnKuzira() { spawnSeaEnemy(kuziraKind); }

void updateSame() { updateSeaKind(sameKind); }
void updateSyachi() { updateSeaKind(syachiKind); }
void updateKaziki() { updateSeaKind(kazikiKind); }
void updateKuzira() { updateSeaKind(kuziraKind); }

void updateSeaEnemies() {
  updateSame();
  updateSyachi();
  updateKaziki();
  updateKuzira();
}
