#include "bosses/yakkai.h"

#include "bosses/carrier_parts.h"
#include "bosses/yakkai_sprites.h"
#include "enemies/small_enemies.h"
#include "player/pickups.h"
#include "player/psycho_laser.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

YakkaiRecord yakkaiPool[YAKKAI_POOL_SIZE] = {};
uint32_t lastYakkaiEdgeSpawnMs = 0;

namespace {

enum : uint32_t { EDGE_INTERVAL_MS = 27000 };
enum { ARRIVAL_LAST_FRAME = 140, TURN_AFTER_FRAMES = 2000 };

const float speeds[3] = {2.0f, 2.2f, 2.4f};
// The single-bullet turrets and half the launchers start loaded.
const int loadedTurrets[4] = {2, 5, 6, 9};
const int loadedLaunchers[4] = {0, 2, 5, 7};
const int32_t partHpByGroup[CARRIER_GROUP_COUNT] = {8, 16, 6, 8, 6, 16};

const uint8_t shotOrder[CARRIER_GROUP_COUNT] = {CARRIER_GROUP_D, CARRIER_GROUP_C, CARRIER_GROUP_E,
                                                CARRIER_GROUP_B, CARRIER_GROUP_A, CARRIER_GROUP_CORE};

// Groups in the order A, B, C, D, E, core.
const CarrierKind yakkaiKind = {
    &yakkaiSprites,
    150,
    {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300},
    {2, 2, 0, 2, 2, 0, 0, 2, 2, 0, 2, 2},
    {600, 600, 600, 600, 600, 600, 600, 600},
    shotOrder,
    damageByShotHeavy,
    {0.003f, 0.003f, 0.003f, 0.003f, 0.003f, 0.005f},
    {73, 73, 48, 48, 48, 110},
    {0.015f, 0.015f, 0.013f, 0.011f, 0.011f, 0.024f},
    {3.21f, 3.21f, 2.11f, 1.53f, 1.53f, 4.35f},
};

YakkaiRecord* firstFreeCarrier() {
  for (YakkaiRecord& r : yakkaiPool)
    if (r.state == YAKKAI_FREE) return &r;
  return nullptr;
}

// The name, course and alternations every new carrier takes; counted into its class.
void startCarrier(YakkaiRecord& r, int32_t state) {
  carrierCount += 1;
  r.state = state;
  r.name = "YAKKAI";
  r.direction = uint32_t(gameRand() & 31);
  r.speed = speeds[gameRand() % 3];
  r.turnCounter = 0;
  r.bayFlipA = 0;
  r.bayFlipB = 0;
}

// Core and parts standing, the guns' counters and the launch stamps. The turrets D0 and D1
// take the time as their counter and so fire at once, like D2, D5, D6, D9 and E0, E2, E5, E7.
void armCarrier(YakkaiRecord& r) {
  standCarrierParts(r, partHpByGroup);
  for (uint32_t& c : r.turretCounter) c = 0;
  r.coreFireCounter = 0;
  for (int d : loadedTurrets) r.turretCounter[d] = 300;
  for (uint32_t& c : r.missileCounter) c = 0;
  for (int e : loadedLaunchers) r.missileCounter[e] = 600;
  for (uint32_t& stamp : r.launchMs) stamp = nowMs;
  r.turretCounter[0] = nowMs;
  r.turretCounter[1] = nowMs;
  r.animCounter = 0;
}

void arrive(YakkaiRecord& r) {
  moveDir32Layer30(r.direction, &r.x, &r.y, r.speed * 2.0f / 3.0f);
  wrapWorldPositionHalf(&r.x, &r.y);
  if (insideYakkaiBox(r.x, r.y)) drawStartEneBoss(r.animCounter, r.x, r.y);
  if (r.animCounter >= ARRIVAL_LAST_FRAME) {
    r.animCounter = 0;
    r.state = YAKKAI_ACTIVE;
  } else {
    r.animCounter += 1;
  }
}

// Every part blows up (a medium blast where it had already fallen), then the core pays.
void destroyCarrier(YakkaiRecord& r) {
  for (int piece = 0; piece < YAKKAI_PART_COUNT; ++piece) {
    const float ax = r.x + float(carrierPieces[piece].anchorX);
    const float ay = r.y + float(carrierPieces[piece].anchorY);
    if (r.partAlive[piece] == 1) explosionBigAt(ax, ay);
    else explosionMediumAt(ax, ay);
    r.partAlive[piece] = 0;
  }
  const float cx = r.x + 84.0f;
  const float cy = r.y + 36.0f;
  const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
  if (slot >= 0) {
    spawnExplosionBig(slot, cx, cy);
    rewardEnergy(0, 4.35f, cx, cy);
  }
  if (gameRand() % 53 == 0) {
    if (gameRand() % 2 == 0) spawnHakase(cx, cy);
    else spawnUtyuuzin(cx, cy);
  }
  playSe(SE_HIT_2, 0, 5);
  destroyedCount += 1;
  carrierCount -= 1;
  remainingPoints -= 43;
  r.coreAlive = 0;
  r.state = YAKKAI_FREE;
}

void runActiveCarrier(YakkaiRecord& r, int slot) {
  moveDir32Layer15(r.direction, &r.x, &r.y, r.speed);
  wrapWorldPositionHalf(&r.x, &r.y);
  if (r.turnCounter < TURN_AFTER_FRAMES) {
    r.turnCounter += 1;
  } else {
    r.direction = uint32_t(gameRand() % 32);
    r.turnCounter = gameRand() % 500;
  }
  launchFromYakkai(slot);
  // Out of this box a carrier only flies and launches; a core brought down meanwhile falls on return.
  if (!insideYakkaiCarrierBox(r.x, r.y)) return;
  runCarrierInView(r, yakkaiKind);
  if (r.coreHp <= 0) destroyCarrier(r);
}

}  // namespace

void spawnYakkai(float x, float y) {
  if (!enemySpawnsAllowed()) return;
  YakkaiRecord* r = firstFreeCarrier();
  if (r == nullptr) return;
  startCarrier(*r, YAKKAI_ARRIVING);
  r->x = x;
  r->y = y;
  armCarrier(*r);
}

void spawnYakkaiFromEdge() {
  if (!timedSpawnDue(lastYakkaiEdgeSpawnMs, EDGE_INTERVAL_MS)) return;
  YakkaiRecord* r = firstFreeCarrier();
  if (r == nullptr) return;
  startCarrier(*r, YAKKAI_ACTIVE);
  switch (gameRand() & 3) {
    case 0: r->x = -192.0f, r->y = float(gameRand() % 375); break;
    case 1: r->x = 792.0f, r->y = float(gameRand() % 375); break;
    case 2: r->x = float(gameRand() % 600), r->y = -96.0f; break;
    default: r->x = float(gameRand() % 600), r->y = 471.0f; break;
  }
  armCarrier(*r);
  lastYakkaiEdgeSpawnMs = nowMs;
}

void updateYakkai() {
  for (int i = 0; i < YAKKAI_POOL_SIZE; ++i) {
    YakkaiRecord& r = yakkaiPool[i];
    updatePsychoLaserForTarget(i, PSYCHO_TARGET_YAKKAI, r.state, r.x + 84.0f, r.y + 36.0f, &r.coreHp);
    if (r.state == YAKKAI_ARRIVING) arrive(r);
    else if (r.state == YAKKAI_ACTIVE) runActiveCarrier(r, i);
  }
}
