// Steering in 15-degree steps, the boost on button 2, and the motion step that turns heading
// and speed into the world's scroll velocity and the seven layer deltas.
#pragma once
#include <cstdint>

// The speed and flight rate a boost falls back to; kept across missions.
extern float cruiseSpeed;
extern float cruiseFlightRate;
extern uint32_t lastTurnTime;

// Scroll direction of the 24 headings (0 up, counter-clockwise), opposite to the flight.
extern const float headingScrollX[24];
extern const float headingScrollY[24];

// The cruise speed of the fitted engine: 54 TSUBAME ENGINE, 48 CUSTOM ENGINE, else 36.
float equipmentCruiseSpeed();

// The last part of updateFireAndBoost: boost while button 2 is held, else back to cruise.
void boostSuzaku();
void steerSuzaku();
void moveSuzaku();
