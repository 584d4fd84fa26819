// The enemies' homing missiles with their smoke trail, and area D's shuriken.
#pragma once

// Kind 0 "MIS A" homes at once, kind 1 "MIS B" first slides sideways. The launch sound plays
// on every call, launched or not.
void spawnEnemyMissile(int kind, float x, float y);
