/*
 * Clears whole enemy pools at one stroke for scripted moments. The templates walk a pool, hand the
 * record's old state and position to a visibility helper that may set off an explosion or spark,
 * and then mark the record free. Squids and sea enemies take their own path. Counters are reset at
 * the end of a wipe instead of being lowered kill by kill, and one sound covers the lot.
 */
#include "enemies/enemy_wipes.h"

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_shots.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "shell/effect_pool.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"

// The wipes' bounds include the edges, unlike the ordinary visibility test.
void explodeIfVisibleBig(int32_t mode, uint32_t state, float* x, float* y) {
  if (mode != 0 && mode != 1) return;
  if (state != 1 && state != 2) return;
  if (insideLargeBoxEdgesIn(*x, *y)) explosionBigAt(*x, *y);
}

void explodeIfVisibleSmall(int32_t mode, uint32_t* state, float* x, float* y) {
  if (*state != 1 && *state != 2) return;
  if (!insideSmallBoxEdgesIn(*x, *y)) return;
  if (mode == 0) explosionSmallAt(*x, *y);
  else if (mode == 1) sparkAt(*x, *y);
}

namespace {

// Each record ends in its pool's free state.
template <typename Record, int N, typename Free>
void wipeBig(Record (&pool)[N], Free free) {
  for (Record& r : pool) {
    // The explosion reads the old state, so it has to come before the record is freed; a record in
    // a state other than 1 or 2 goes silently.
    explodeIfVisibleBig(0, uint32_t(r.state), &r.x, &r.y);
    r.state = free;
  }
}

template <typename Record, int N, typename Free>
void wipeSmall(Record (&pool)[N], int32_t mode, Free free) {
  for (Record& r : pool) {
    explodeIfVisibleSmall(mode, &r.state, &r.x, &r.y);
    r.state = free;
  }
}

// The crawlers explode at their head segment.
template <int N>
void wipeCrawlers(CrawlerRecord (&pool)[N]) {
  for (CrawlerRecord& r : pool) {
    explodeIfVisibleBig(0, uint32_t(r.state), &r.segX[0], &r.segY[0]);
    r.state = CRAWLER_FREE;
  }
}

void wipeOtori() {
  for (int i = 0; i < OTORI_POOL_SIZE; ++i) {
    // Mode 1 gives the same big explosion as mode 0.
    explodeIfVisibleBig(1, otoriPoolA[i].state, &otoriPoolA[i].x, &otoriPoolA[i].y);
    otoriPoolA[i].state = ENEMY_FREE;
    explodeIfVisibleBig(1, otoriPoolB[i].state, &otoriPoolB[i].x, &otoriPoolB[i].y);
    otoriPoolB[i].state = ENEMY_FREE;
  }
}

}  // namespace

void destroyAllOtori() {
  wipeOtori();
  dummyCount = 0;
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
}

void destroyAllEnemies() {
  wipeBig(dangoPool, ENEMY_FREE);
  wipeBig(hoshiPool, ENEMY_FREE);
  wipeOtori();
  wipeBig(zakoPool, ENEMY_FREE);
  wipeBig(hayabusaPool, ENEMY_FREE);
  wipeBig(manziPool, ENEMY_FREE);
  wipeSmall(sakanaPool, 0, ENEMY_FREE);
  wipeSmall(mushiPool, 0, ENEMY_FREE);
  wipeSmall(kuragePool, 0, ENEMY_FREE);
  wipeCrawlers(hebiPool);
  wipeCrawlers(mukadePool);
  // The squids vanish without an explosion even in full view.
  for (int i = 0; i < SQUID_POOL_SIZE; ++i) {
    ikaPool[i].state = ENEMY_FREE;
    midoriIkaPool[i].state = ENEMY_FREE;
  }
  clearSeaEnemies();
  wipeBig(yakkaiPool, YAKKAI_FREE);
  wipeBig(zyamaPool, ZYAMA_FREE);
  wipeBig(suPool, SU_FREE);
  wipeSmall(shurikenPool, 0, SHOT_FREE);
  // Mode 1: bullets end in a spark, while shuriken and missiles get the small explosion.
  wipeSmall(enemyBulletPool, 1, SHOT_FREE);
  wipeSmall(enemyMissilePool, 0, SHOT_FREE);
  clearClassCounters();
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
}
