#include "enemies/sea_enemies.h"

#include "shell/placeholder_trace.h"

SeaEnemyRecord samePool[SEA_ENEMY_POOL_SIZE] = {};
SeaEnemyRecord syachiPool[SEA_ENEMY_POOL_SIZE] = {};
SeaEnemyRecord kazikiPool[SEA_ENEMY_POOL_SIZE] = {};
SeaEnemyRecord kuziraPool[SEA_ENEMY_POOL_SIZE] = {};
uint32_t lastSameSpawnMs = 0;
uint32_t lastSyachiSpawnMs = 0;
uint32_t lastKazikiSpawnMs = 0;
uint32_t lastKuziraSpawnMs = 0;

void clearSeaEnemies() { tracePlaceholder("clearSeaEnemies"); }

void spawnSame() { tracePlaceholder("spawnSame"); }
void spawnSyachi() { tracePlaceholder("spawnSyachi"); }
void spawnKaziki() { tracePlaceholder("spawnKaziki"); }
void spawnKuzira() { tracePlaceholder("spawnKuzira"); }
void updateSeaEnemies() { tracePlaceholder("updateSeaEnemies"); }

void drawSameSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawSameSprite"); }
void drawSyachiSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawSyachiSprite"); }
void drawKazikiSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawKazikiSprite"); }
void drawKuziraSprite(int32_t, int32_t, int32_t, float, float) { tracePlaceholder("drawKuziraSprite"); }
