/*
 * Keeps the small enemies' fixed pools and class counters, the helpers that claim, move, hit and
 * free their records, and the complete life of the two drifting mines. A spawner claims a free
 * slot, which counts it into its class, and starts it either in the appear animation or already
 * active. Each update then runs one state's step per record; a mine leaves by age, by lost hp, or
 * by touching the craft or an ally. Every path that frees a mine must lower kiraiCount exactly
 * once, or the counter drifts away from the pools.
 */
#include "enemies/small_enemies.h"

#include "enemies/enemy_images.h"
#include "player/energy.h"
#include "player/kodaizin_allies.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

// Zero initialisation makes every slot ENEMY_FREE from the start.
EnemyRecord dangoPool[DANGO_POOL_SIZE] = {};
EnemyRecord hoshiPool[HOSHI_POOL_SIZE] = {};
EnemyRecord otoriPoolA[OTORI_POOL_SIZE] = {};
EnemyRecord otoriPoolB[OTORI_POOL_SIZE] = {};
EnemyRecord zakoPool[ZAKO_POOL_SIZE] = {};
EnemyRecord hayabusaPool[HAYABUSA_POOL_SIZE] = {};
EnemyRecord manziPool[MANZI_POOL_SIZE] = {};
EnemyRecord sakanaPool[SAKANA_POOL_SIZE] = {};
EnemyRecord mushiPool[MUSHI_POOL_SIZE] = {};
EnemyRecord kuragePool[KURAGE_POOL_SIZE] = {};

int32_t destroyedCount = 0;
int32_t fighterCount = 0;
int32_t kiraiCount = 0;
int32_t dummyCount = 0;
int32_t carrierCount = 0;
int32_t shipCount = 0;
int32_t tankCount = 0;

// Leaves destroyedCount and the pools alone. A record still in use lowers its counter again when
// it is freed later, so the counters match only if the pools are emptied as well.
void clearClassCounters() {
  fighterCount = 0;
  kiraiCount = 0;
  dummyCount = 0;
  carrierCount = 0;
  shipCount = 0;
  tankCount = 0;
}

uint32_t lastDangoEdgeSpawnMs = 0;
uint32_t lastHoshiEdgeSpawnMs = 0;

// ---- rules shared by every pool ----

bool enemySpawnsAllowed() { return missionPhase == MISSION_PHASE_PLAYING || missionPhase == MISSION_PHASE_LAST_BOSS; }

bool timedSpawnDue(uint32_t stampMs, uint32_t intervalMs) {
  return enemySpawnsAllowed() && nowMs - stampMs >= intervalMs;
}

EnemyRecord* claimEnemy(EnemyRecord* pool, int count, int32_t* classCounter) {
  for (int i = 0; i < count; ++i) {
    if (pool[i].state != ENEMY_FREE) continue;
    *classCounter += 1;
    // The slot is counted but still marked free: the caller must set its state before the next
    // claim, or the same slot is handed out and counted twice.
    return &pool[i];
  }
  return nullptr;
}

// The field is 600 x 375; records start 96 above or below it (375 + 96 = 471) or 72 to either side
// (600 + 72 = 672), so the 24-pixel box is fully outside.
void placeAtEdge(float* x, float* y) {
  switch (gameRand() & 3) {
    case 0:
      *x = float(gameRand() % 600);
      *y = -96.0f;
      break;
    case 1:
      *x = float(gameRand() % 600);
      *y = 471.0f;
      break;
    case 2:
      *x = -72.0f;
      *y = float(gameRand() % 375);
      break;
    default:
      *x = 672.0f;
      *y = float(gameRand() % 375);
      break;
  }
}

SDL_Rect enemyBox(const EnemyRecord& record) {
  SDL_Rect box = {toCoordinate16(record.x), toCoordinate16(record.y), 24, 24};
  return box;
}

void stepEnteringEnemy(EnemyRecord& record, void (*drawAppear)(int, uint16_t, float, float), uint16_t row,
                       bool inScreenBox) {
  moveDir32Layer30(uint32_t(record.mode), &record.x, &record.y, record.speed * 0.5f);
  wrapWorldPosition(&record.x, &record.y);
  if (inScreenBox ? insideScreenBox(record.x, record.y) : insideLargeBox(record.x, record.y))
    drawAppear(record.animCounter, row, record.x, record.y);
  // The counter also runs while the record is out of view, so entering takes the same number of
  // frames everywhere.
  if (record.animCounter >= ENEMY_APPEAR_LAST_FRAME) {
    record.animCounter = 0;
    record.state = ENEMY_ACTIVE;
  } else {
    record.animCounter += 1;
  }
}

bool driftActiveEnemy(EnemyRecord& record, void (*drawSprite)(int, float, float), int32_t animWrapsAbove) {
  // Only marks the record: it still moves, draws and can be hit during this frame, and is freed by
  // the next update unless something else frees it first.
  if (nowMs - record.birthMs >= ENEMY_LIFE_MS) record.state = ENEMY_LEAVING;
  moveDir32Layer15(uint32_t(record.mode), &record.x, &record.y, record.speed);
  wrapWorldPosition(&record.x, &record.y);
  if (!insideLargeBox(record.x, record.y)) return false;
  drawSprite(record.animCounter, record.x, record.y);
  drawScannerLabel(record.name, record.x, record.y, record.hp);
  // The test comes before the increment, so the highest frame is animWrapsAbove + 1: with 39 the
  // counter runs 0..40, 41 frames in all.
  record.animCounter = record.animCounter > animWrapsAbove ? 0 : record.animCounter + 1;
  return true;
}

// Leaving by age gives no energy and no points and does not raise destroyedCount.
void freeLeavingEnemy(EnemyRecord& record, int32_t* classCounter) {
  record.state = ENEMY_FREE;
  *classCounter -= 1;
  if (insideLargeBox(record.x, record.y)) explosionMediumAt(record.x, record.y);
}

int firstMainShotOver(const SDL_Rect& box) {
  for (int s = 0; s < SHOT_SLOT_COUNT; ++s)
    if (shots[s].active == 1 && overlapsMainShot(&box, s)) return s;
  return -1;
}

int firstRearShotOver(const SDL_Rect& box) {
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return -1;
  for (int s = 0; s < REAR_SHOT_SLOT_COUNT; ++s)
    if (rearShots[s].active == 1 && overlapsOshiriShot(&box, s)) return s;
  return -1;
}

// A hit that leaves the record alive bursts midway between it and the shot.
static void explosionBetween(const EnemyRecord& r, const ShotSlot& shot) {
  explosionMediumAt((r.x + shot.x) * 0.5f, (r.y + shot.y) * 0.5f);
}

void takeEveryShot(EnemyRecord& r, const SDL_Rect& box, void (*mainShotHook)(int*, int)) {
  // Tested once for the whole call, so several shots overlapping in one frame all count. After a
  // main hit at 1000 ms, a call at 1016 ignores rear shots too, and one at 1020 accepts both
  // again.
  if (nowMs - r.lastHitMs < ENEMY_SHOT_GATE_MS) return;
  for (int s = 0; s < SHOT_SLOT_COUNT; ++s) {
    if (shots[s].active != 1 || !overlapsMainShot(&box, s)) continue;
    mainShotHook(&r.hp, s);
    r.lastHitMs = nowMs;
    if (r.hp > 0) explosionBetween(r, shots[s]);
  }
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return;
  for (int s = 0; s < REAR_SHOT_SLOT_COUNT; ++s) {
    if (rearShots[s].active != 1 || !overlapsOshiriShot(&box, s)) continue;
    damageByRearShot(&r.hp, s);
    if (r.hp > 0) explosionBetween(r, rearShots[s]);
  }
}

// ---- DANGO and HOSHI ----

namespace {

const float dangoSpeeds[3] = {1.35f, 1.8f, 2.1f};
const float hoshiSpeeds[3] = {0.25f, 0.375f, 0.5f};

float rollSpeed(const float (&speeds)[3]) { return speeds[gameRand() % 3]; }

// Everything in which the two mines differ; stepActiveMine and updateMines hold the common flow,
// so a change there affects both.
struct MineKind {
  EnemyRecord* pool;
  int count;
  int psychoKind;
  uint16_t appearRow;
  bool appearsInScreenBox;
  void (*drawSprite)(int frame, float x, float y);
  int32_t animWrapsAbove;
  bool takesEveryShot;  // DANGO: every overlapping shot behind the 20 ms gate; HOSHI: the first of each
  float killEnergy;
  int32_t killPoints;
  float contactFraction;
  int contactAdd;
  int panelOneIn;
  float lossFraction;
  int lossOneIn;
  float allyFraction;
  int allyAdd;
};

// clang-format off
const MineKind dangoKind = {dangoPool, DANGO_POOL_SIZE, PSYCHO_TARGET_DANGO, 0, false, drawDangoSprite, 317, true,
                            3.6f, 3, 0.006f, 127, 6, 0.055f, 32, 0.006f, 63};
// clang-format on
// clang-format off
const MineKind hoshiKind = {hoshiPool, HOSHI_POOL_SIZE, PSYCHO_TARGET_HOSHI, 24, true, drawHoshiSprite, 39, false,
                            1.3f, 2, 0.05f, 100, 3, 0.125f, 16, 0.05f, 50};
// clang-format on

void takeFirstShots(EnemyRecord& r, const SDL_Rect& box) {
  // No time gate here: a record can take one main and one rear hit in every frame. The rear shot
  // is applied even if the main shot has already used up the hp.
  int shot = firstMainShotOver(box);
  if (shot >= 0) damageByShotHeavy(&r.hp, shot);
  int rear = firstRearShotOver(box);
  if (rear >= 0) damageByRearShot(&r.hp, rear);
}

void stepActiveMine(const MineKind& k, EnemyRecord& r) {
  if (!driftActiveEnemy(r, k.drawSprite, k.animWrapsAbove)) return;
  const SDL_Rect box = enemyBox(r);
  if (k.takesEveryShot) takeEveryShot(r, box, damageByShotHeavy);
  else takeFirstShots(r, box);

  // Comes before the contact tests, so a mine shot down in this frame cannot also hurt the craft.
  // Lost hp is checked nowhere else: an entering or off-screen mine with hp below 1 stays until it
  // is active and visible.
  if (r.hp < 1) {
    r.state = ENEMY_FREE;
    explosionBigAt(r.x, r.y);
    rewardEnergy(0, k.killEnergy, r.x, r.y);
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    destroyedCount += 1;
    kiraiCount -= 1;
    remainingPoints -= k.killPoints;
    return;
  }

  if (nowMs - r.lastContactMs < ENEMY_CONTACT_GATE_MS) return;
  if (overlapsPlayer(&box)) {
    // Ramming uses up the mine without energy, points or a kill; the return keeps it from hitting
    // an ally as well and being counted off twice.
    r.state = ENEMY_FREE;
    kiraiCount -= 1;
    damageSuzaku(k.contactFraction, k.contactAdd, &r.hp);
    rollPanelDamage(k.panelOneIn);
    rollEquipmentLoss(k.lossFraction, k.lossOneIn);
    r.lastContactMs = nowMs;
    playerHitEffectAtCraft();
    explosionBigAt(r.x, r.y);
    return;
  }
  // The ally test takes a writable box and an int state, so it works on copies; the state goes
  // back into the record only when it reports a hit.
  SDL_Rect allyBox = box;
  int state = int(r.state);
  if (hitKodaizinAlly(&allyBox, 1, k.allyFraction, k.allyAdd, &state) == 1) {
    // The ally freed the record; it leaves its class as every other removal does.
    r.state = uint32_t(state);
    kiraiCount -= 1;
    r.lastContactMs = nowMs;
    explosionBigAt(r.x, r.y);
  }
}

void updateMines(const MineKind& k) {
  for (int i = 0; i < k.count; ++i) {
    EnemyRecord& r = k.pool[i];
    // Runs for every slot, free ones included, and ahead of the state step, so hp changed here is
    // judged in the same frame if the mine is active and visible.
    updatePsychoLaserForTarget(i, k.psychoKind, int(r.state), r.x, r.y, &r.hp);
    switch (r.state) {
      case ENEMY_ENTERING: stepEnteringEnemy(r, drawStartEneA, k.appearRow, k.appearsInScreenBox); break;
      case ENEMY_LEAVING: freeLeavingEnemy(r, &kiraiCount); break;
      case ENEMY_ACTIVE: stepActiveMine(k, r); break;
      default: break;
    }
  }
}

// Setting the state at once closes the slot that claimEnemy left open. Only the name pointer is
// stored, so the text must outlive the record; the callers pass literals.
EnemyRecord* claimMine(EnemyRecord* pool, int count, uint32_t state, const char* name, int32_t hp) {
  EnemyRecord* r = claimEnemy(pool, count, &kiraiCount);
  if (r == nullptr) return nullptr;
  r->state = state;
  r->name = name;
  r->hp = hp;
  return r;
}

void placeDango(EnemyRecord& r, uint32_t birthMs) {
  r.mode = gameRand() & 31;
  r.speed = rollSpeed(dangoSpeeds);
  r.birthMs = birthMs;
  r.animCounter = 0;
  // Zeroed stamps keep a reused slot from inheriting the gates of its last occupant.
  r.lastHitMs = 0;
  r.lastContactMs = 0;
}

// lastHitMs is not written because HOSHI's shot handling never reads it.
void placeHoshi(EnemyRecord& r, uint32_t birthMs) {
  r.mode = gameRand() & 31;
  r.speed = rollSpeed(hoshiSpeeds);
  r.birthMs = birthMs;
  r.animCounter = 0;
}

}  // namespace

void spawnDango(float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimMine(dangoPool, DANGO_POOL_SIZE, ENEMY_ENTERING, "DANGO", 13);
  if (r == nullptr) return;
  r->x = x;
  r->y = y;
  placeDango(*r, nowMs);
}

void spawnDangoFromEdge() {
  if (!timedSpawnDue(lastDangoEdgeSpawnMs, DANGO_EDGE_INTERVAL_MS)) return;
  EnemyRecord* r = claimMine(dangoPool, DANGO_POOL_SIZE, ENEMY_ACTIVE, "DANGO xx", 11);
  if (r == nullptr) return;
  placeAtEdge(&r->x, &r->y);
  // Leaves 60000 - 20000 = 40000 ms of life. At nowMs 17000 the subtraction wraps below zero, but
  // the unsigned age computed later is still 20000.
  placeDango(*r, nowMs - ENEMY_BACKDATED_LIFE_MS);
  // Moved only after a successful claim, so with a full pool the spawner tries again on its next
  // call instead of waiting another interval.
  lastDangoEdgeSpawnMs = nowMs;
}

void spawnHoshi(float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimMine(hoshiPool, HOSHI_POOL_SIZE, ENEMY_ENTERING, "HOSHI", 1);
  if (r == nullptr) return;
  r->x = x;
  r->y = y;
  // The reverse of DANGO: a HOSHI placed at a point has its life shortened, while one from the
  // edge gets the full 60000 ms.
  placeHoshi(*r, nowMs - ENEMY_BACKDATED_LIFE_MS);
}

void spawnHoshiFromEdge() {
  if (!timedSpawnDue(lastHoshiEdgeSpawnMs, HOSHI_EDGE_INTERVAL_MS)) return;
  EnemyRecord* r = claimMine(hoshiPool, HOSHI_POOL_SIZE, ENEMY_ACTIVE, "HOSHI xx", 1);
  if (r == nullptr) return;
  placeAtEdge(&r->x, &r->y);
  placeHoshi(*r, nowMs);
  lastHoshiEdgeSpawnMs = nowMs;
}

// Skips the appear animation and leaves lastHoshiEdgeSpawnMs alone, so these spawns do not delay
// the edge spawner. A full pool drops the request silently.
void spawnHoshiFromIka(float x, float y) {
  EnemyRecord* r = claimMine(hoshiPool, HOSHI_POOL_SIZE, ENEMY_ACTIVE, "HOSHI IKA", 1);
  if (r == nullptr) return;
  r->x = x;
  r->y = y;
  placeHoshi(*r, nowMs - ENEMY_BACKDATED_LIFE_MS);
}

void updateDango() { updateMines(dangoKind); }
void updateHoshi() { updateMines(hoshiKind); }
