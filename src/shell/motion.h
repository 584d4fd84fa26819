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

// Radians to degrees as the enemies reckon them: 180 / 3.1415 per radian.
float gameDegrees(float radians);
// The direction from a target point to (x, y) in game degrees, 0 to 360.
float bearingDegrees(float x, float y, float targetX, float targetY);
// One step of a heading that chases the opposite of a bearing, that is the target the bearing
// was taken from: the heading turns by step the short way round. Leaves the heading unwrapped.
void turnAgainstBearing(float* heading, float bearing, float step);

void wrapWorldPosition(float* x, float* y);
void wrapWorldPositionHalf(float* x, float* y);
void wrapMapOrigin(float* ox, float* oy);
void resetMapOrigin();

// turnAgainstBearing, then the heading folded once back into [0, 360): the homing turn of the
// craft's guided weapons.
void turnAgainstBearingFolded(float* heading, float bearing, float step);
