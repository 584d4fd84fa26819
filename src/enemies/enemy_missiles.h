// The enemies' homing missiles with their smoke trail, and area D's shuriken.
#pragma once
#include <cstdint>

#include "enemies/enemy_shots.h"

// The time each missile slot last left a puff; never reset.
extern uint32_t missileSmokeStamps[ENEMY_MISSILE_POOL_SIZE];
extern uint32_t shurikenThrowStampMs;

// Kind 0 "MIS A" homes at once, kind 1 "MIS B" first slides sideways. The launch sound plays
// on every call, launched or not.
void spawnEnemyMissile(int kind, float x, float y);
void updateEnemyMissiles();
// Op 0 adds a puff at (x, y), op 1 ages, moves and draws them all; any other op does nothing.
void updateMissileSmoke(int op, float x, float y);
// Every frame: one shuriken from a screen edge every 50 ms in area D, up to the mission's cap.
void spawnShuriken();
// One shuriken thrown from a random edge at the craft, counted as a mine; the last boss throws
// them too, under its own name.
void throwShuriken(EnemyShotRecord& s, const char* name);
void updateShuriken();
