// The fighters ZAKO, HAYABUSA and MANZI.
#pragma once
#include <cstdint>

void spawnZako(float x, float y);
void spawnHayabusa(float x, float y, uint32_t state);
void spawnManzi(float x, float y);
void spawnZakoFromEdge();
void spawnHayabusaFromEdge();
void spawnManziFromEdge();
void updateManzi();
void updateZako();
void updateHayabusa();
