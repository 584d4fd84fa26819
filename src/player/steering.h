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
// The entry (0..23) of a heading in the 24-heading tables: one 15-degree step an entry, 360
// folding back to 0 and -15 to 23. A heading off the grid or out of range never comes from
// steering; it folds all the same, so the tables are never read outside their entries.
int headingIndex(int32_t heading);

// The cruise speed of the fitted engine: 54 TSUBAME ENGINE, 48 CUSTOM ENGINE, else 36.
float equipmentCruiseSpeed();
// The cruise speed and flight rate of the equipment now fitted (54 and 2.458, 48 and 1.536,
// else 36 and 1.024). A launch sets them, so no first frame falls back to an older engine's.
void setCruiseForEquipment();

// The last part of updateFireAndBoost: boost while button 2 is held, else back to cruise.
void boostSuzaku();
void steerSuzaku();
void moveSuzaku();
