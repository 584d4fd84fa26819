// Motion along headings and the wrap of the world. The craft stays put on screen, so every
// other object steps by its own speed along a direction plus the scroll delta of its layer,
// and then folds its position back across the edges of the wrapping field.
#pragma once
#include <cstdint>

// Direction index: 32 indices over the 16-entry table (two per entry), or 16 for the KAME.
void moveDir32Layer15(uint32_t direction, float* x, float* y, float speed);
void moveDir32Layer30(uint32_t direction, float* x, float* y, float speed);
void moveDir16Layer30(uint32_t direction, float* x, float* y, float speed);
// Angle in degrees, 0 along +x, 90 down. Outside [0, 360] nothing moves.
void moveAngle16Layer15(float angle, float* x, float* y, float speed);
void moveAngle16Layer30(float angle, float* x, float* y, float speed);
void moveAngle16BackLayer30(float angle, float* x, float* y, float speed);
void moveAngle24Layer30(float angle, float* x, float* y, float speed);
void moveAngle24Layer15(float angle, float* x, float* y, float speed);

// The bearing from (fromX, fromY) to (toX, toY) in degrees, 0 along +x, 90 down: atan2 times
// 180 / 3.1415, with 360 added once when it is below 0.
float bearingDegrees(float fromX, float fromY, float toX, float toY);
// The homing turn: aim is the bearing from the target to the object; the heading steps toward
// the opposite bearing the shorter way and is folded once into [0, 360).
float turnHeadingHoming(float heading, float aim, float step);

// One of the sixteen headings that sit on the 16-sector boundaries.
void pickRandomHeading(float* heading);

void wrapWorldPosition(float* x, float* y);
void wrapWorldPositionHalf(float* x, float* y);
void wrapMapOrigin(float* ox, float* oy);
void resetMapOrigin();
