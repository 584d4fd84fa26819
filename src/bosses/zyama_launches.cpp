// The carriers' launch schedule and their "CA" minions: a HOSHI from the centre, OTORI pairs and
// ZAKO pairs from alternating pairs of bays. Minions start active whatever the mission's phase
// and keep what the record's last user left in the fields they do not write.
#include "bosses/zyama.h"
#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"

namespace {

// Fills only what the minions have in common and places them at the carrier's corner plus (dx,
// dy). Callers must test for nullptr, then set speed, mode and birthMs themselves.
EnemyRecord* claimMinion(EnemyRecord* pool, int size, int32_t* classCounter, const char* name, int slot, int dx,
                         int dy) {
  EnemyRecord* r = claimEnemy(pool, size, classCounter);
  if (r == nullptr) return nullptr;
  const ZyamaRecord& from = zyamaPool[slot];
  r->name = name;
  r->state = ENEMY_ACTIVE;
  r->animCounter = 0;
  r->hp = 1;
  r->x = from.x + float(dx);
  r->y = from.y + float(dy);
  return r;
}

void releaseOtori(EnemyRecord* pool, int slot, int dx, int dy) {
  EnemyRecord* r = claimMinion(pool, OTORI_POOL_SIZE, &dummyCount, "OTORI CA", slot, dx, dy);
  if (r == nullptr) return;
  r->mode = gameRand() & 31;
  r->lastHitMs = 0;
  r->lastContactMs = 0;
  r->speed = 1.125f;
  r->birthMs = nowMs - 20000;
}

// The late missions of areas A and B send short-lived ZAKO.
const char* zakoName(bool* shortLived) {
  // Only the low byte counts, read as signed: 200 becomes -56 and fails both mission tests.
  const int mission = int8_t(missionNumber);
  *shortLived = missionType >= MISSION_TYPE_BAKUGEKI_OTORI &&
                ((areaLetter == 'A' && mission >= 8) || (areaLetter == 'B' && mission >= 7));
  if (!*shortLived) return "ZAKO CA";
  return areaLetter == 'A' ? "ZAKO CA EA" : "ZAKO CA BA";
}

struct BayLaunch {
  int bay;
  int dx, dy;
  float heading;  // away from the carrier
};
// Row 0 is used while bayFlipB is 0. Each row is a diagonal pair, with headings that run clockwise
// on screen from 0 at the right: 45 points to the lower right, 225 to the upper left.
const BayLaunch zakoPairs[2][2] = {{{1, 0, 24, 135}, {2, 48, 0, 315}}, {{0, 0, 0, 225}, {3, 48, 24, 45}}};

}  // namespace

void spawnHoshiFromZyama(int slot, int dx, int dy) {
  EnemyRecord* r = claimMinion(hoshiPool, HOSHI_POOL_SIZE, &kiraiCount, "HOSHI CA", slot, dx, dy);
  if (r == nullptr) return;
  r->mode = gameRand() & 31;
  static const float speeds[3] = {0.25f, 0.375f, 0.5f};
  r->speed = speeds[gameRand() % 3];
  r->birthMs = nowMs - 20000;
}

void spawnOtoriAFromZyama(int slot, int dx, int dy) { releaseOtori(otoriPoolA, slot, dx, dy); }
void spawnOtoriBFromZyama(int slot, int dx, int dy) { releaseOtori(otoriPoolB, slot, dx, dy); }

void spawnZakoFromZyama(int slot, int dx, int dy, float heading) {
  bool shortLived = false;
  const char* name = zakoName(&shortLived);
  EnemyRecord* r = claimMinion(zakoPool, ZAKO_POOL_SIZE, &fighterCount, name, slot, dx, dy);
  if (r == nullptr) return;
  r->heading = heading;
  r->mode = gameRand() % 24;
  static const float speeds[5] = {1.6f, 1.75f, 1.9f, 2.05f, 2.2f};
  r->speed = speeds[gameRand() % 5];
  r->lastHitMs = 0;
  r->lastContactMs = 0;
  // Mode 0, one roll in 24, wins over the short life. A larger value makes the ZAKO older at
  // birth: 234000 leaves it 54 seconds less of any age limit than 180000 does.
  const uint32_t lifeUsedMs = r->mode == 0 ? 120000 : shortLived ? 234000 : 180000;
  r->birthMs = nowMs - lifeUsedMs;
  r->actionTimer = uint32_t(gameRand() % 120);
  r->missileCounter = 0;
}

void launchFromZyama(int slot) {
  ZyamaRecord& r = zyamaPool[slot];
  const uint32_t delay = carrierProductionDelayMs;
  // With a production delay of 10000 ms, a HOSHI is due every 5000 + 27123 = 32123 ms and a ZAKO
  // pair every 15000 + 31333 = 46333 ms; the OTORI interval ignores the delay. The HOSHI needs no
  // standing bay.
  if (nowMs - r.launchMs[0] >= delay / 2 + 27123) {
    spawnHoshiFromZyama(slot, 24, 12);
    r.launchMs[0] = nowMs;
  }
  if (nowMs - r.launchMs[1] >= 8145) {
    // A fallen bay launches nothing but still takes its turn.
    if (r.bayFlipA == 0) {
      if (r.partAlive[0] == 1) spawnOtoriAFromZyama(slot, 0, 0);
      if (r.partAlive[3] == 1) spawnOtoriAFromZyama(slot, 48, 24);
      r.bayFlipA = 1;
    } else {
      if (r.partAlive[1] == 1) spawnOtoriBFromZyama(slot, 0, 24);
      if (r.partAlive[2] == 1) spawnOtoriBFromZyama(slot, 48, 0);
      r.bayFlipA = 0;
    }
    // Restarts from the present time even if no minion came out, so missed launches are not made
    // up later.
    r.launchMs[1] = nowMs;
  }
  if (nowMs - r.launchMs[2] >= delay + delay / 2 + 31333) {
    for (const BayLaunch& b : zakoPairs[r.bayFlipB == 0 ? 0 : 1])
      if (r.partAlive[b.bay] == 1) spawnZakoFromZyama(slot, b.dx, b.dy, b.heading);
    // Flips whether or not the pair's bays still stand, so after bays 1 and 2 have fallen every
    // other turn releases no ZAKO.
    r.bayFlipB = r.bayFlipB == 0 ? 1 : 0;
    r.launchMs[2] = nowMs;
  }
}
