/*
 * Runs two pools of drifting decoys through one set of functions, with otoriA and otoriB holding
 * what differs. A decoy comes in by a placer, an edge timer or the ambient timer; each claims a
 * record, sets its position and finishes it with startOtori. updateOtoriPool then steps it by
 * state, and an active one ends when shot down or touched by the craft. Both pools share
 * dummyCount, which must drop exactly once for each record freed.
 */
#include "enemies/otori.h"

#include "enemies/enemy_images.h"
#include "enemies/small_enemies.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

uint32_t lastOtoriAEdgeSpawnMs = 0;
uint32_t lastOtoriBEdgeSpawnMs = 0;
uint32_t lastAmbientOtoriSpawnMs = 0;

namespace {

struct OtoriKind {
  EnemyRecord* pool;
  float speed;  // of the placers and the edge spawner; the ambient swarm flies at 1.125 in both
  uint16_t appearRow;
  void (*drawSprite)(int frame, float x, float y);
};

const OtoriKind otoriA = {otoriPoolA, 1.125f, 48, drawOtoriASprite};
const OtoriKind otoriB = {otoriPoolB, 1.5f, 72, drawOtoriBSprite};
const float ambientOtoriSpeed = 1.125f;

// Returns nullptr when no record could be claimed. Position, speed and birth time are not set
// here, so the caller must fill in x and y and then call startOtori.
EnemyRecord* claimOtori(const OtoriKind& k, uint32_t state, const char* name) {
  EnemyRecord* r = claimEnemy(k.pool, OTORI_POOL_SIZE, &dummyCount);
  if (r == nullptr) return nullptr;
  r->state = state;
  r->name = name;
  r->hp = 1;
  return r;
}

void startOtori(EnemyRecord& r, float speed, uint32_t birthMs) {
  r.mode = gameRand() & 31;
  r.speed = speed;
  r.birthMs = birthMs;
  r.animCounter = 0;
}

void placeOtori(const OtoriKind& k, float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimOtori(k, ENEMY_ENTERING, "OTORI");
  if (r == nullptr) return;
  r->x = x;
  r->y = y;
  startOtori(*r, k.speed, nowMs);
}

void spawnOtoriFromEdge(const OtoriKind& k, uint32_t* stampMs) {
  // The stamp moves on only after a successful claim, so a full pool means another try on the next
  // call, not a fresh wait of 2400 ms.
  if (!timedSpawnDue(*stampMs, OTORI_EDGE_INTERVAL_MS)) return;
  EnemyRecord* r = claimOtori(k, ENEMY_ACTIVE, "OTORI xx");
  if (r == nullptr) return;
  placeAtEdge(&r->x, &r->y);
  startOtori(*r, k.speed, nowMs);
  *stampMs = nowMs;
}

void spawnAmbientInto(const OtoriKind& k) {
  EnemyRecord* r = claimOtori(k, ENEMY_ENTERING, "OTORI XX");
  if (r == nullptr) return;
  r->x = float(50 + gameRand() % 500);
  r->y = float(25 + gameRand() % 325);
  // The unsigned subtraction wraps while nowMs is below 57000, yet nowMs - birthMs still comes out
  // as 57000.
  startOtori(*r, ambientOtoriSpeed, nowMs - AMBIENT_OTORI_BACKDATED_MS);
}

void shootDown(EnemyRecord& r) {
  r.state = ENEMY_FREE;
  rewardEnergy(0, 0.37f, r.x, r.y);
  if (playerEnergy >= playerMaxEnergy) {
    playerMaxEnergy += 0.07f;
    playVoice(VOICE_ENERGY_SOURCE, 0, 6);
  }
  explosionMediumAt(r.x, r.y);
  destroyedCount += 1;
  dummyCount -= 1;
  remainingPoints -= 1;
}

void collect(EnemyRecord& r) {
  r.state = ENEMY_FREE;
  dummyCount -= 1;
  // With an equipment rate of 2 this pays 2 * 1.5 + 1.03 = 4.03. Unlike shootDown, collecting
  // leaves destroyedCount and remainingPoints alone.
  rewardEnergy(0, float(double(energyRates.equipment * 1.5f) + 1.03), r.x, r.y);
  explosionMediumAt(r.x, r.y);
}

void stepActiveOtori(const OtoriKind& k, EnemyRecord& r) {
  if (!driftActiveEnemy(r, k.drawSprite, 21)) return;
  const SDL_Rect box = enemyBox(r);
  int shot = firstMainShotOver(box);
  if (shot >= 0) damageByShot(&r.hp, shot);
  int rear = firstRearShotOver(box);
  if (rear >= 0) damageByRearShot(&r.hp, rear);
  if (r.hp < 1) {
    shootDown(r);
    // Without this return a decoy shot while touching the craft could also be collected, and
    // dummyCount would drop twice.
    return;
  }
  // Collected with no time gate, on one frame in three.
  if (framePhase3 == 0 && overlapsPlayer(&box)) collect(r);
}

void updateOtoriPool(const OtoriKind& k) {
  for (int i = 0; i < OTORI_POOL_SIZE; ++i) {
    EnemyRecord& r = k.pool[i];
    switch (r.state) {
      case ENEMY_ENTERING: stepEnteringEnemy(r, drawStartEneAFlicker, k.appearRow, false); break;
      case ENEMY_LEAVING: freeLeavingEnemy(r, &dummyCount); break;
      case ENEMY_ACTIVE: stepActiveOtori(k, r); break;
      default: break;
    }
  }
}

}  // namespace

void spawnOtoriA(float x, float y) { placeOtori(otoriA, x, y); }
void spawnOtoriB(float x, float y) { placeOtori(otoriB, x, y); }
void spawnOtoriAFromEdge() { spawnOtoriFromEdge(otoriA, &lastOtoriAEdgeSpawnMs); }
void spawnOtoriBFromEdge() { spawnOtoriFromEdge(otoriB, &lastOtoriBEdgeSpawnMs); }

// One stamp serves both pools and is set even if neither had room, unlike the edge spawners.
void spawnAmbientOtori() {
  if (!timedSpawnDue(lastAmbientOtoriSpawnMs, AMBIENT_OTORI_INTERVAL_MS)) return;
  spawnAmbientInto(otoriA);
  spawnAmbientInto(otoriB);
  lastAmbientOtoriSpawnMs = nowMs;
}

void updateOtoriA() { updateOtoriPool(otoriA); }
void updateOtoriB() { updateOtoriPool(otoriB); }
