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

// The 16-sector table's entry for an angle, as the 16-sector movers use it; -1 outside [0, 360].
int heading16Sector(float angle);

// One of the sixteen headings that sit on the 16-sector boundaries.
void pickRandomHeading(float* heading);

void wrapWorldPosition(float* x, float* y);
void wrapWorldPositionHalf(float* x, float* y);
void wrapMapOrigin(float* ox, float* oy);
void resetMapOrigin();
