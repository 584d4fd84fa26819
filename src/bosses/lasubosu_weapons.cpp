/*
 * Turns the last boss's tiles into sources of weapons and minions. Apart from the OTORI launch,
 * which goes by the clock, each launch or fire routine counts its own calls in the shared lasubosu
 * record and, when due, acts once for each standing tile of its fixed ranges, so a lost tile thins
 * that weapon. The spawners then fill records in the enemy pools: mines and shuriken in batches
 * whose running count outlives the call, fighters one per call at the tile's place.
 */
#include "bosses/lasubosu_weapons.h"

#include "bosses/lasubosu.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"

// Records already filled in the open batch, 0 to 8. Each count is shared by every tile that calls
// its spawner.
int32_t dangoLbBatchCount = 0;
int32_t hoshiLbBatchCount = 0;
int32_t syurikenLbBatchCount = 0;

// A timer counts up to its limit; on the frame at the limit it acts and starts again.
static bool timerDue(int32_t& counter, int32_t limit) {
  // With a limit of 90, ninety calls return false while the counter climbs to 90, and the
  // ninety-first returns true and sets it back to 0.
  if (counter < limit) {
    counter += 1;
    return false;
  }
  counter = 0;
  return true;
}

// Both ends are included, so {56, 59} names four tiles.
struct TileRange {
  int first;
  int last;
};

// A plain function pointer, so the lambdas passed in cannot capture; they reach the boss through
// the global record.
typedef void (*TileAction)(int tile);
static void forStandingTiles(const TileRange* ranges, int count, TileAction action) {
  for (int r = 0; r < count; ++r)
    for (int tile = ranges[r].first; tile <= ranges[r].last; ++tile)
      if (lasubosu.tileAlive[tile] == 1) action(tile);
}

// Every fighter leaves its tile outward by the tile's part, whatever quarter it lies in.
static float partHeading(int tile) {
  // The part is the tile number modulo 4, which holds because the ranges that use it start on
  // multiples of four: tile 41 is part 1 and heads 315.
  static const float headings[4] = {225, 315, 45, 135};
  return headings[tile % 4];
}

static int tileXi(int tile) { return int(lasubosu.tileX[tile]); }
static int tileYi(int tile) { return int(lasubosu.tileY[tile]); }

void launchLasubosuOtori() {
  if (nowMs - lasubosu.otoriLaunchMs < LASUBOSU_OTORI_INTERVAL_MS) return;
  // The turn and the time stamp move on before a record is claimed, so a full pool costs this
  // launch and the next try, 500 ms later, goes to the other pool.
  EnemyRecord* pool = lasubosuOtoriFlip == 0 ? otoriPoolA : otoriPoolB;
  lasubosuOtoriFlip = lasubosuOtoriFlip == 0 ? 1 : 0;
  lasubosu.otoriLaunchMs = nowMs;
  EnemyRecord* r = claimEnemy(pool, OTORI_POOL_SIZE, &dummyCount);
  if (r == nullptr) return;
  r->name = "OTORI BA";
  r->x = float(int(lasubosu.tileX[LASUBOSU_CORE_TILE] + 12));
  r->y = float(int(lasubosu.tileY[LASUBOSU_CORE_TILE] + 12));
  r->state = ENEMY_ACTIVE;
  r->hp = 1;
  r->mode = gameRand() & 31;
  r->speed = 1.125f;
  // Backdated, so an age measured from birthMs starts at 53 seconds.
  r->birthMs = nowMs - 53000;
  r->animCounter = 0;
}

void launchLasubosuSyuriken() {
  if (!timerDue(lasubosu.syurikenLaunchCounter, LASUBOSU_SYURIKEN_LIMIT)) return;
  static const TileRange group[] = {{56, 59}};
  // Each standing tile calls the spawner once, so four tiles can ask for up to four batches, 36
  // records, in one frame.
  forStandingTiles(group, 1, [](int) { spawnSyurikenFromLasubosu(); });
}

void fireLasubosuBullets() {
  if (!timerDue(lasubosu.bulletFireCounter, LASUBOSU_BULLET_LIMIT)) return;
  static const TileRange singles[] = {{16, 19}, {24, 27}, {32, 35}};
  static const TileRange pairs[] = {{20, 23}, {28, 31}};
  // In tile order: E (single), F (pair), G, H, I.
  static const TileRange* const groups[] = {&singles[0], &pairs[0], &singles[1], &pairs[1], &singles[2]};
  // Runs parallel to groups: tile 21 lies in the second range and fires pattern 2, tile 25 in the
  // third and fires pattern 0.
  static const int patterns[] = {0, 2, 0, 2, 0};
  for (int g = 0; g < 5; ++g)
    for (int tile = groups[g]->first; tile <= groups[g]->last; ++tile)
      if (lasubosu.tileAlive[tile] == 1)
        spawnEnemyBullet(patterns[g], lasubosu.tileX[tile] + 12, lasubosu.tileY[tile] + 12);
  // The core fires whether it stands or not.
  float coreX = lasubosu.tileX[LASUBOSU_CORE_TILE] + 12;
  float coreY = lasubosu.tileY[LASUBOSU_CORE_TILE] + 12;
  // With all twenty tiles standing, these two bring a volley to 22 calls.
  spawnEnemyBullet(1, coreX, coreY);
  spawnEnemyBullet(2, coreX, coreY);
}

void fireLasubosuMissiles() {
  if (!timerDue(lasubosu.missileFireCounter, LASUBOSU_MISSILE_LIMIT)) return;
  static const TileRange group[] = {{0, 11}};
  forStandingTiles(group, 1,
                   [](int tile) { spawnEnemyMissile(0, lasubosu.tileX[tile] + 12, lasubosu.tileY[tile] + 12); });
}

void launchLasubosuDango() {
  if (!timerDue(lasubosu.dangoLaunchCounter, LASUBOSU_DANGO_LIMIT)) return;
  static const TileRange group[] = {{44, 47}};
  forStandingTiles(group, 1, [](int) { spawnDangoFromLasubosu(); });
}

void launchLasubosuHoshi() {
  if (!timerDue(lasubosu.hoshiLaunchCounter, LASUBOSU_HOSHI_LIMIT)) return;
  static const TileRange group[] = {{52, 55}};
  forStandingTiles(group, 1, [](int) { spawnHoshiFromLasubosu(); });
}

void launchLasubosuZako() {
  if (!timerDue(lasubosu.zakoLaunchCounter, LASUBOSU_ZAKO_LIMIT)) return;
  static const TileRange group[] = {{40, 43}, {48, 51}};
  forStandingTiles(group, 2, [](int tile) { spawnZakoFromLasubosu(tileXi(tile), tileYi(tile), partHeading(tile)); });
}

void launchLasubosuHayabusa() {
  if (!timerDue(lasubosu.hayabusaLaunchCounter, LASUBOSU_HAYABUSA_LIMIT)) return;
  static const TileRange group[] = {{12, 15}};
  forStandingTiles(group, 1,
                   [](int tile) { spawnHayabusaFromLasubosu(tileXi(tile), tileYi(tile), partHeading(tile)); });
}

void launchLasubosuManzi() {
  if (!timerDue(lasubosu.manziLaunchCounter, LASUBOSU_MANZI_LIMIT)) return;
  static const TileRange group[] = {{36, 39}};
  forStandingTiles(group, 1, [](int tile) { spawnManziFromLasubosu(tileXi(tile), tileYi(tile), partHeading(tile)); });
}

// Fills every free record met from index 0 until the running count closes a batch of nine;
// a pool that runs out leaves the count part-way, and the next call completes that batch.
template <typename Record, typename Fill>
static void fillBatch(Record* pool, int size, uint32_t free, int32_t& batchCount, Fill fill) {
  // The count moves after each fill. From 0 with only four free records it stops at 4, and the
  // next call fills five more: 5, 6, 7, 8, then back to 0.
  for (int i = 0; i < size; ++i) {
    if (pool[i].state != free) continue;
    // The fill has to take the record out of its free state, or the next tile's call would fill it
    // again.
    fill(pool[i]);
    if (batchCount < LASUBOSU_BATCH_LAST) {
      batchCount += 1;
    } else {
      batchCount = 0;
      return;
    }
  }
}

static void fillMine(EnemyRecord& r, const char* name, int32_t hp, const float* speeds) {
  // Counted by hand, because fillBatch picks records itself instead of going through claimEnemy,
  // which is handed the counter.
  kiraiCount += 1;
  r.state = ENEMY_ENTERING;
  r.name = name;
  r.hp = hp;
  // Mines are scattered over a 600 by 375 area, whichever tile called for them.
  r.x = float(gameRand() % 600);
  r.y = float(gameRand() % 375);
  r.mode = gameRand() & 31;
  r.speed = speeds[gameRand() % 3];
  r.birthMs = nowMs - 50000;
  r.animCounter = 0;
}

void spawnDangoFromLasubosu() {
  static const float speeds[3] = {1.35f, 1.8f, 2.1f};
  fillBatch(dangoPool, DANGO_POOL_SIZE, ENEMY_FREE, dangoLbBatchCount, [](EnemyRecord& r) {
    fillMine(r, "DANGO LB", 11, speeds);
    // The record may have served before; clearing both stamps keeps its old hit times from
    // carrying over.
    r.lastHitMs = 0;
    r.lastContactMs = 0;
  });
}

void spawnHoshiFromLasubosu() {
  static const float speeds[3] = {0.25f, 0.375f, 0.5f};
  // The HOSHI's stamps stay as the record's last user left them.
  fillBatch(hoshiPool, HOSHI_POOL_SIZE, ENEMY_FREE, hoshiLbBatchCount,
            [](EnemyRecord& r) { fillMine(r, "HOSHI LB", 1, speeds); });
}

void spawnSyurikenFromLasubosu() {
  fillBatch(shurikenPool, SHURIKEN_POOL_SIZE, SHOT_FREE, syurikenLbBatchCount,
            [](EnemyShotRecord& r) { throwShuriken(r, "SYURIKEN LB"); });
}

static EnemyRecord* claimFighter(EnemyRecord* pool, int size, const char* name, int32_t hp, int x, int y,
                                 float heading) {
  // A full pool gives null, and the spawners then return at once. The fields not set here, such as
  // speed, birthMs and actionTimer, hold the last user's values until the spawner fills them.
  EnemyRecord* r = claimEnemy(pool, size, &fighterCount);
  if (r == nullptr) return nullptr;
  r->state = ENEMY_ACTIVE;
  r->name = name;
  r->animCounter = 0;
  r->hp = hp;
  r->heading = heading;
  // The corner arrives cut to whole pixels: a tile at x 100.7 comes in as 100 and the fighter
  // starts at 112.
  r->x = float(x + 12);
  r->y = float(y + 12);
  r->lastHitMs = 0;
  r->lastContactMs = 0;
  return r;
}

void spawnZakoFromLasubosu(int x, int y, float heading) {
  static const float speeds[5] = {1.6f, 1.75f, 1.9f, 2.05f, 2.2f};
  EnemyRecord* r = claimFighter(zakoPool, ZAKO_POOL_SIZE, "ZAKO LB", 1, x, y, heading);
  if (r == nullptr) return;
  r->mode = gameRand() % 24;
  r->speed = speeds[gameRand() % 5];
  // One roll in 24 gives mode 0 and a fresh birth time; the others start with an age of 235
  // seconds.
  r->birthMs = r->mode != 0 ? nowMs - 235000 : nowMs;
  // A random start keeps fighters launched on the same frame from acting in step.
  r->actionTimer = uint32_t(gameRand() % 120);
  r->missileCounter = 3000;  // past the missile threshold: the first leaves at once
}

void spawnHayabusaFromLasubosu(int x, int y, float heading) {
  static const float speeds[5] = {3.2f, 3.4f, 3.6f, 3.8f, 4.0f};
  EnemyRecord* r = claimFighter(hayabusaPool, HAYABUSA_POOL_SIZE, "HAYABUSA LB", 2, x, y, heading);
  if (r == nullptr) return;
  r->speed = speeds[gameRand() % 5];
  r->birthMs = nowMs - 235000;
  r->actionTimer = uint32_t(gameRand() % 120);
  r->missileCounter = 1300;
}

void spawnManziFromLasubosu(int x, int y, float heading) {
  static const float speeds[5] = {3.0f, 3.2f, 3.4f, 3.6f, 3.8f};
  EnemyRecord* r = claimFighter(manziPool, MANZI_POOL_SIZE, "MANZI LB", 3, x, y, heading);
  if (r == nullptr) return;
  r->speed = speeds[gameRand() % 5];
  r->aimHeading = float(gameRand() % 48);
  // The other way round from the ZAKO: here the zero roll, one in 48, is the one that gets the old
  // birth time. The comparison is exact because aimHeading was just made from a whole number.
  r->birthMs = r->aimHeading != 0 ? nowMs : nowMs - 235000;
  r->actionTimer = uint32_t(gameRand() % 150);
}
