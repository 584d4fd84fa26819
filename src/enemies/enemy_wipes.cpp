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

template <typename Record, int N>
void wipeBig(Record (&pool)[N]) {
  for (Record& r : pool) {
    explodeIfVisibleBig(0, uint32_t(r.state), &r.x, &r.y);
    r.state = 0;
  }
}

template <typename Record, int N>
void wipeSmall(Record (&pool)[N], int32_t mode) {
  for (Record& r : pool) {
    explodeIfVisibleSmall(mode, &r.state, &r.x, &r.y);
    r.state = 0;
  }
}

// The crawlers explode at their head segment.
template <int N>
void wipeCrawlers(CrawlerRecord (&pool)[N]) {
  for (CrawlerRecord& r : pool) {
    explodeIfVisibleBig(0, uint32_t(r.state), &r.segX[0], &r.segY[0]);
    r.state = 0;
  }
}

void wipeOtori() {
  for (int i = 0; i < OTORI_POOL_SIZE; ++i) {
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
  wipeBig(dangoPool);
  wipeBig(hoshiPool);
  wipeOtori();
  wipeBig(zakoPool);
  wipeBig(hayabusaPool);
  wipeBig(manziPool);
  wipeSmall(sakanaPool, 0);
  wipeSmall(mushiPool, 0);
  wipeSmall(kuragePool, 0);
  wipeCrawlers(hebiPool);
  wipeCrawlers(mukadePool);
  for (int i = 0; i < SQUID_POOL_SIZE; ++i) {
    ikaPool[i].state = 0;
    midoriIkaPool[i].state = 0;
  }
  clearSeaEnemies();
  wipeBig(yakkaiPool);
  wipeBig(zyamaPool);
  wipeBig(suPool);
  wipeSmall(shurikenPool, 0);
  wipeSmall(enemyBulletPool, 1);
  wipeSmall(enemyMissilePool, 0);
  clearClassCounters();
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
}
