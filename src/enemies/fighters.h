// The FIGHTER class: ZAKO hunt the craft or raid the sea base and fire when their nose is on
// the target, HAYABUSA turn hard and fire paired patterns, MANZI snap onto the target at fixed
// intervals, fire blind and burst into a spray when they die.
#pragma once
#include <cstdint>

// ZAKO only: shot down, paid for on the next frame.
enum : uint32_t { ZAKO_SHOT_DOWN = 4 };

// The timed edge spawners' stamps: 0 at program start, never reset.
extern uint32_t zakoEdgeStampMs;
extern uint32_t hayabusaEdgeStampMs;
extern uint32_t manziEdgeStampMs;

void spawnZako(float x, float y);
void spawnZakoFromEdge();
// State 1 materialises, 2 is launched active at once.
void spawnHayabusa(float x, float y, uint32_t state);
void spawnHayabusaFromEdge();
void spawnManzi(float x, float y);
void spawnManziFromEdge();

void updateManzi();
void updateZako();
void updateHayabusa();
