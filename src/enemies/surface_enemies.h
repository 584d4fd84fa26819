// The slow surface kinds that work against the player's infrastructure: SAKANA rams the sea
// base and launches HAYABUSA, MUSHI walk into ruins to rebuild them and lay eggs, KURAGE are
// spent on the base's core. Their pools are in small_enemies.h.
#pragma once
#include <SDL.h>

#include <cstdint>

// SAKANA and MUSHI live in state 1, KURAGE in state 2; all three leave through state 3.
enum : uint32_t { SAKANA_ALIVE = 1, MUSHI_ALIVE = 1, KURAGE_ALIVE = 2 };

enum : uint32_t {
  SAKANA_LIFE_MS = 360000,
  MUSHI_LIFE_MS = 300000,
  KURAGE_LIFE_MS = 360000,
  SAKANA_EDGE_INTERVAL_MS = 12500,
};

// The timed SAKANA's stamp: 0 at program start, never reset.
extern uint32_t sakanaEdgeSpawnMs;

void spawnSakana(float x, float y);
void spawnSakanaFromEdge();
void spawnMushi(float x, float y);
void spawnKurage(float x, float y);

// KURAGE, SAKANA, then MUSHI, each over its whole pool.
void updateSakanaMushiKurage();
void updateKurage();
void updateSakana();
void updateMushi();

// The bearing from the nearest ruin to (x, y), with its four-line trace on standard output;
// the heading stays as it was when there is no ruin.
void aimMushiAtRuin(float* heading, float x, float y);
// MUSHI i's 18 x 18 box at (x - 3, y - 3) against r, whatever the record's state.
int mushiOverlapsRect(SDL_Rect* r, int i);
