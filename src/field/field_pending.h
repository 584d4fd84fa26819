// Names of other subsystems that the field calls but that have not landed yet.
#pragma once
#include <cstdint>

// enemies: facility placers
void placeShireitou(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeKouzyou(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeKuukou(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeMinato(int32_t asRuin, int32_t tileX, int32_t tileY);
void placeSouko(int32_t tileX, int32_t tileY);
void placeIseki(int32_t tileX, int32_t tileY);
void placeGohreath(int32_t tileX, int32_t tileY);
// enemies: dispatcher
void dispatchEnemies();
// shell: world wrap
void wrapMapOrigin(float* ox, float* oy);
void resetMapOrigin();
// shell: effects
void updateItemGetEffects();
// player: KOSAME item rain
void updateKosame();
// bosses: HEBI
void spawnHebiEveryMinute();
