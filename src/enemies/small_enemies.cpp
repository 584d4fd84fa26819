#include "enemies/small_enemies.h"

#include "shell/placeholder_trace.h"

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

void spawnDango(float, float) { tracePlaceholder("spawnDango"); }
void spawnHoshi(float, float) { tracePlaceholder("spawnHoshi"); }
void spawnZako(float, float) { tracePlaceholder("spawnZako"); }
void spawnHayabusa(float, float, uint32_t) { tracePlaceholder("spawnHayabusa"); }
void spawnManzi(float, float) { tracePlaceholder("spawnManzi"); }
