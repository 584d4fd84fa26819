// Empties every pool the missions' timed spawners bring enemies and their shots into, with the
// counters of what lives, as the program started them: a frame benchmark's own records then stand
// alone, whatever the mission spawned over the frames timed before.
#pragma once
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "harness/harness.h"

inline void emptyEnemyPools() {
  putBackAsAtStart(dangoPool, hoshiPool, otoriPoolA, otoriPoolB, zakoPool, hayabusaPool, manziPool, sakanaPool,
                   zyamaPool, suPool, yakkaiPool, samePool, syachiPool, kazikiPool, kuziraPool, ikaPool, midoriIkaPool,
                   enemyBulletPool, enemyMissilePool, shurikenPool, missileSmokePool, kiraiCount, dummyCount,
                   fighterCount, shipCount, carrierCount);
}
