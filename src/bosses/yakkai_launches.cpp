// The carriers' launch schedules and the minions they release: DANGO pairs from the corner
// bays, ZAKO and HAYABUSA waves from the inner bays, OTORI from the centre. The YAKKAI's
// minions are tagged "BB", the SHIRO YAKKAI's "BA"; both start active, whatever the mission's
// phase, and keep what the record's last user left in the fields they do not write.
#include "bosses/yakkai.h"

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"

namespace {

struct MinionKind {
  const char* dangoName;
  const char* otoriName;
  const char* zakoName;
  const char* hayabusaName;
  float dangoSpeeds[3];
  uint32_t dangoLifeUsedMs;
  uint32_t otoriLifeUsedMs;
  uint32_t fighterLifeUsedMs;  // a ZAKO flying at the sea base lives its whole span
  uint32_t zakoMissileCounter;
  uint32_t hayabusaMissileCounter;
};

// clang-format off
const MinionKind yakkaiMinions = {"DANGO BB", "OTORI BB", "ZAKO BB", "HAYABUSA BB", {1.35f, 1.8f, 2.1f},
                                  20000,      0,          180000,    0,             0};
// clang-format on
const MinionKind shiroYakkaiMinions = {"DANGO BA", "OTORI BA", "ZAKO BA", "HAYABUSA BA", {0.0f, 1.0f, 2.0f},
                                       40000,      53000,      235000,    3000,          1300};

const float zakoSpeeds[5] = {1.6f, 1.75f, 1.9f, 2.05f, 2.2f};
const float hayabusaSpeeds[5] = {3.2f, 3.4f, 3.6f, 3.8f, 4.0f};

EnemyRecord* claimMinion(EnemyRecord* pool, int size, int32_t* classCounter, const char* name, int32_t hp,
                         const YakkaiRecord& from, int dx, int dy) {
  EnemyRecord* r = claimEnemy(pool, size, classCounter);
  if (r == nullptr) return nullptr;
  r->name = name;
  r->state = ENEMY_ACTIVE;
  r->animCounter = 0;
  r->hp = hp;
  r->x = from.x + float(dx);
  r->y = from.y + float(dy);
  return r;
}

void releaseDango(const MinionKind& k, const YakkaiRecord& from, int dx, int dy) {
  EnemyRecord* r = claimMinion(dangoPool, DANGO_POOL_SIZE, &kiraiCount, k.dangoName, 8, from, dx, dy);
  if (r == nullptr) return;
  r->mode = gameRand() & 31;
  r->speed = k.dangoSpeeds[gameRand() % 3];
  r->lastHitMs = 0;
  r->lastContactMs = 0;
  r->birthMs = nowMs - k.dangoLifeUsedMs;
}

void releaseOtori(const MinionKind& k, EnemyRecord* pool, const YakkaiRecord& from, int dx, int dy) {
  EnemyRecord* r = claimMinion(pool, OTORI_POOL_SIZE, &dummyCount, k.otoriName, 1, from, dx, dy);
  if (r == nullptr) return;
  r->mode = gameRand() & 31;
  r->speed = 1.125f;
  r->birthMs = nowMs - k.otoriLifeUsedMs;
}

void releaseZako(const MinionKind& k, const YakkaiRecord& from, int dx, int dy, float heading) {
  EnemyRecord* r = claimMinion(zakoPool, ZAKO_POOL_SIZE, &fighterCount, k.zakoName, 1, from, dx, dy);
  if (r == nullptr) return;
  r->heading = heading;
  r->mode = gameRand() % 24;
  r->speed = zakoSpeeds[gameRand() % 5];
  r->lastHitMs = 0;
  r->lastContactMs = 0;
  r->birthMs = r->mode == 0 ? nowMs : nowMs - k.fighterLifeUsedMs;
  r->actionTimer = uint32_t(gameRand() % 120);
  r->missileCounter = k.zakoMissileCounter;
}

void releaseHayabusa(const MinionKind& k, const YakkaiRecord& from, int dx, int dy, float heading) {
  EnemyRecord* r = claimMinion(hayabusaPool, HAYABUSA_POOL_SIZE, &fighterCount, k.hayabusaName, 2, from, dx, dy);
  if (r == nullptr) return;
  r->heading = heading;
  r->speed = hayabusaSpeeds[gameRand() % 5];
  r->lastHitMs = 0;
  r->lastContactMs = 0;
  r->birthMs = nowMs - k.fighterLifeUsedMs;
  r->actionTimer = uint32_t(gameRand() % 120);
  r->missileCounter = k.hayabusaMissileCounter;
}

struct LaunchIntervals {
  double dangoMs;  // may carry a fraction from the production delay
  uint32_t fighterMs;
  uint32_t otoriAMs;
  uint32_t otoriBMs;
};

struct Bay {
  int part;
  int dx, dy;
  float heading;  // outward
};
const Bay dangoPairs[2][2] = {{{8, 12, 0, 0}, {11, 156, 72, 0}}, {{9, 12, 72, 0}, {10, 156, 0, 0}}};
const Bay innerBays[4] = {{12, 48, 12, 225}, {13, 48, 60, 135}, {14, 120, 12, 315}, {15, 120, 60, 45}};
// By wave: the bays of the two ZAKO, then of the two HAYABUSA.
const int waveBays[2][4] = {{0, 3, 1, 2}, {1, 2, 0, 3}};

// The named spawners a schedule releases through; the SHIRO YAKKAI's take no slot.
struct LaunchSpawners {
  void (*dango)(int slot, int dx, int dy);
  void (*otoriA)(int slot, int dx, int dy);
  void (*otoriB)(int slot, int dx, int dy);
  void (*zako)(int slot, int dx, int dy, float heading);
  void (*hayabusa)(int slot, int dx, int dy, float heading);
};

const LaunchSpawners yakkaiSpawners = {spawnDangoFromYakkai, spawnOtoriAFromYakkai, spawnOtoriBFromYakkai,
                                       spawnZakoFromYakkai, spawnHayabusaFromYakkai};
const LaunchSpawners shiroYakkaiSpawners = {
    [](int, int dx, int dy) { spawnDangoFromShiroYakkai(dx, dy); },
    [](int, int dx, int dy) { spawnOtoriAFromShiroYakkai(dx, dy); },
    [](int, int dx, int dy) { spawnOtoriBFromShiroYakkai(dx, dy); },
    [](int, int dx, int dy, float heading) { spawnZakoFromShiroYakkai(dx, dy, heading); },
    [](int, int dx, int dy, float heading) { spawnHayabusaFromShiroYakkai(dx, dy, heading); },
};

// At most one launch a frame, by priority: DANGO pair, fighter wave, OTORI A, OTORI B.
// Each stamp moves when its branch runs, whether or not a bay stood or a pool had room.
void runLaunchSchedule(YakkaiRecord& r, int slot, const LaunchIntervals& t, const LaunchSpawners& spawn) {
  if (double(nowMs - r.launchMs[0]) >= t.dangoMs) {
    for (const Bay& bay : dangoPairs[r.bayFlipA & 1])
      if (r.partAlive[bay.part] == 1) spawn.dango(slot, bay.dx, bay.dy);
    r.bayFlipA = r.bayFlipA == 0 ? 1 : 0;
    r.launchMs[0] = nowMs;
    return;
  }
  if (nowMs - r.launchMs[1] >= t.fighterMs) {
    const int* bays = waveBays[r.bayFlipB & 1];
    for (int i = 0; i < 4; ++i) {
      const Bay& bay = innerBays[bays[i]];
      if (r.partAlive[bay.part] != 1) continue;
      if (i < 2) spawn.zako(slot, bay.dx, bay.dy, bay.heading);
      else spawn.hayabusa(slot, bay.dx, bay.dy, bay.heading);
    }
    r.bayFlipB = r.bayFlipB == 0 ? 1 : 0;
    r.launchMs[1] = nowMs;
    return;
  }
  if (nowMs - r.launchMs[2] >= t.otoriAMs) {
    spawn.otoriA(slot, 84, 36);
    r.launchMs[2] = nowMs;
    return;
  }
  if (nowMs - r.launchMs[3] >= t.otoriBMs) {
    spawn.otoriB(slot, 84, 36);
    r.launchMs[3] = nowMs;
  }
}

bool isCarrierSlot(int slot) { return slot >= 0 && slot < YAKKAI_POOL_SIZE; }

}  // namespace

// Destroyed facilities stretch the DANGO and fighter intervals.
void launchFromYakkai(int slot) {
  if (!isCarrierSlot(slot)) return;
  const uint32_t delay = carrierProductionDelayMs;
  const LaunchIntervals t = {15005.0 + double(delay) * 2.0 / 3.0, delay / 2 + 43331, 10107, 10303};
  runLaunchSchedule(yakkaiPool[slot], slot, t, yakkaiSpawners);
}

void spawnDangoFromYakkai(int slot, int dx, int dy) {
  if (isCarrierSlot(slot)) releaseDango(yakkaiMinions, yakkaiPool[slot], dx, dy);
}
void spawnOtoriAFromYakkai(int slot, int dx, int dy) {
  if (isCarrierSlot(slot)) releaseOtori(yakkaiMinions, otoriPoolA, yakkaiPool[slot], dx, dy);
}
void spawnOtoriBFromYakkai(int slot, int dx, int dy) {
  if (isCarrierSlot(slot)) releaseOtori(yakkaiMinions, otoriPoolB, yakkaiPool[slot], dx, dy);
}
void spawnZakoFromYakkai(int slot, int dx, int dy, float heading) {
  if (isCarrierSlot(slot)) releaseZako(yakkaiMinions, yakkaiPool[slot], dx, dy, heading);
}
void spawnHayabusaFromYakkai(int slot, int dx, int dy, float heading) {
  if (isCarrierSlot(slot)) releaseHayabusa(yakkaiMinions, yakkaiPool[slot], dx, dy, heading);
}

void launchFromShiroYakkai() {
  const LaunchIntervals t = {3100.0, 7200, 450, 500};
  runLaunchSchedule(shiroYakkai, 0, t, shiroYakkaiSpawners);
}

void spawnDangoFromShiroYakkai(int dx, int dy) { releaseDango(shiroYakkaiMinions, shiroYakkai, dx, dy); }
void spawnOtoriAFromShiroYakkai(int dx, int dy) { releaseOtori(shiroYakkaiMinions, otoriPoolA, shiroYakkai, dx, dy); }
void spawnOtoriBFromShiroYakkai(int dx, int dy) { releaseOtori(shiroYakkaiMinions, otoriPoolB, shiroYakkai, dx, dy); }
void spawnZakoFromShiroYakkai(int dx, int dy, float heading) {
  releaseZako(shiroYakkaiMinions, shiroYakkai, dx, dy, heading);
}
void spawnHayabusaFromShiroYakkai(int dx, int dy, float heading) {
  releaseHayabusa(shiroYakkaiMinions, shiroYakkai, dx, dy, heading);
}
