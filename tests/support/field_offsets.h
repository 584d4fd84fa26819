// Distances across the wrapping field, and the point where a dropped bomb lands.
#pragma once

// Where a dropped bomb lands: the craft's sprite corner, and the bomb stays with the ground.
const float BOMB_DROP_X = 288.0f;
const float BOMB_DROP_Y = 175.0f;

// The shortest way across the wrapping field.
float wrappedOffset(float d, float period);
// From the drop point to a point of the field, the short way round.
float dropOffsetX(float x);
float dropOffsetY(float y);
