// How the scripted pilots fly: the direction keys that turn the craft toward a screen point,
// and what a gunner deals with first.
#pragma once
#include <SDL.h>

#include <cmath>

#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "harness/harness.h"
#include "player/kosame_rain.h"
#include "player/player_state.h"
#include "player/ufos.h"
#include "support/missile_search.h"

// The craft's heading: 0 up, 90 left, 180 down, 270 right. Turns toward (x, y) by the keys, the
// shorter way round; true once on course.
// The turn from the craft's heading to (x, y), in degrees, -180 to 180.
double craftTurnTo(float x, float y);
bool steerCraftToward(float x, float y);

// The fighters hunt the craft with bullets and missiles: a missile in flight or a fighter nearer
// than the given distance, the nearest first; false when there is none.
bool nearestThreatToCraft(float within, float* x, float* y);

// Holds the direction keys that fly the craft toward a point on the screen, eight ways.
void flyCraftToward(float x, float y);

// A UFO or the KODAIZIN follows the ground on one axis at a time and wanders off by itself: the
// pilot flies at it and boosts while it is far, so that the ground carries it in.
void chaseUfo(const UnmoRecord& r);

// Under the KOSAME rain: the direction keys under the lowest item still falling above the craft,
// or a little below the top of the view while none is.
void flyUnderLowestFallingItem();
