/*
 * Moves positions by a heading and keeps positions and headings in range. The movers turn an index
 * or an angle into a unit-like table entry, and step adds that entry times the speed plus the
 * scroll delta of the chosen layer. The turning and wrapping functions work on the caller's values
 * through pointers and keep nothing between calls; the wraps take their bounds from mapWidth and
 * mapHeight, so the map size must be set before they are used.
 */
#include "shell/motion.h"

#include <cmath>

#include "player/player_state.h"
#include "shell/game_state.h"
#include "shell/platform/platform.h"

namespace {

struct Components {
  float x;
  float y;
};

// Up first, turning counter-clockwise on screen. The axis entries lean a little toward -x or -y
// and the odd entries are a little short; both are kept as they are.
// clang-format off
const Components directionTable[16] = {
    {-0.088f, -1.0f},  {-0.353f, -0.883f}, {-0.707f, -0.707f}, {-0.883f, -0.353f},
    {-1.0f, -0.088f},  {-0.883f, 0.353f},  {-0.707f, 0.707f},  {-0.353f, 0.883f},
    {-0.088f, 1.0f},   {0.353f, 0.883f},   {0.707f, 0.707f},   {0.883f, 0.353f},
    {1.0f, -0.088f},   {0.883f, -0.353f},  {0.707f, -0.707f},  {0.353f, -0.883f},
};
// clang-format on

// clang-format off
const Components sector16Table[16] = {
    {1.0f, 0.0f},      {0.883f, 0.353f},   {0.707f, 0.707f},   {0.353f, 0.883f},
    {0.0f, 1.0f},      {-0.353f, 0.883f},  {-0.707f, 0.707f},  {-0.883f, 0.353f},
    {-1.0f, 0.0f},     {-0.883f, -0.353f}, {-0.707f, -0.707f}, {-0.353f, -0.883f},
    {0.0f, -1.0f},     {0.353f, -0.883f},  {0.707f, -0.707f},  {0.883f, -0.353f},
};
// clang-format on

// clang-format off
const Components sector24Table[24] = {
    {1.0f, 0.0f},      {0.943f, 0.354f},   {0.826f, 0.472f},   {0.707f, 0.707f},
    {0.472f, 0.826f},  {0.354f, 0.943f},   {0.0f, 1.0f},       {-0.354f, 0.943f},
    {-0.472f, 0.826f}, {-0.707f, 0.707f},  {-0.826f, 0.472f},  {-0.943f, 0.354f},
    {-1.0f, 0.0f},     {-0.943f, -0.354f}, {-0.826f, -0.472f}, {-0.707f, -0.707f},
    {-0.472f, -0.826f},{-0.354f, -0.943f}, {0.0f, -1.0f},      {0.354f, -0.943f},
    {0.472f, -0.826f}, {0.707f, -0.707f},  {0.826f, -0.472f},  {0.943f, -0.354f},
};
// clang-format on

void step(const PointF& delta, Components c, float* x, float* y, float speed) {
  *x = *x + (delta.x + c.x * speed);
  *y = *y + (delta.y + c.y * speed);
}

// Two neighbouring indices share an entry: 6 and 7 both give 3. Anything above 31, including a
// negative number turned unsigned, gives 15.
uint32_t entryOf32(uint32_t direction) { return direction > 31 ? 15 : direction / 2; }
uint32_t entryOf16(uint32_t direction) { return direction > 15 ? 15 : direction; }

// Sector k covers (centre - half, centre + half]; a boundary belongs to the lower sector, and
// above the last upper bound the angle is back in sector 0. -1 outside [0, 360] (NaN too).
int sectorOf(float angle, int sectors, float half, float width) {
  // Comparisons with NaN are false, so the negated range test catches it; testing for below 0 or
  // above 360 would let it through.
  if (!(angle >= 0.0f && angle <= 360.0f)) return -1;
  for (int k = 0; k < sectors; ++k)
    if (angle <= half + width * float(k)) return k;
  // With 16 sectors the last upper bound is 11.25 + 22.5 * 15 = 348.75, so 350 ends up here.
  return 0;
}

void moveBySector(const Components* table, int sectors, float half, float width, float sign, const PointF& delta,
                  float angle, float* x, float* y, float speed) {
  int k = sectorOf(angle, sectors, half, width);
  // A rejected angle also skips the scroll delta, so the object keeps its screen position while
  // the field moves.
  if (k < 0) return;
  Components c = table[k];
  // The sign turns the object's own motion only; the scroll delta is added unchanged.
  c.x = sign * c.x;
  c.y = sign * c.y;
  step(delta, c, x, y, speed);
}

}  // namespace

void moveDir32Layer15(uint32_t direction, float* x, float* y, float speed) {
  step(scrollDeltaDiv15, directionTable[entryOf32(direction)], x, y, speed);
}

void moveDir32Layer30(uint32_t direction, float* x, float* y, float speed) {
  step(scrollDeltaDiv30, directionTable[entryOf32(direction)], x, y, speed);
}

// No halving here: 4 picks entry 4, to the left, while the 32-index movers take 4 to entry 2, up
// and left.
void moveDir16Layer30(uint32_t direction, float* x, float* y, float speed) {
  step(scrollDeltaDiv30, directionTable[entryOf16(direction)], x, y, speed);
}

void moveAngle16Layer15(float angle, float* x, float* y, float speed) {
  moveBySector(sector16Table, 16, 11.25f, 22.5f, 1.0f, scrollDeltaDiv15, angle, x, y, speed);
}

void moveAngle16Layer30(float angle, float* x, float* y, float speed) {
  moveBySector(sector16Table, 16, 11.25f, 22.5f, 1.0f, scrollDeltaDiv30, angle, x, y, speed);
}

// Runs opposite to the angle. Given a bearing from bearingDegrees, which points from the target to
// the object, this moves the object toward the target.
void moveAngle16BackLayer30(float angle, float* x, float* y, float speed) {
  moveBySector(sector16Table, 16, 11.25f, 22.5f, -1.0f, scrollDeltaDiv30, angle, x, y, speed);
}

// Sectors are 15 degrees wide: 40 lies above 37.5 and not above 52.5, so it picks entry 3, the
// diagonal (0.707, 0.707).
void moveAngle24Layer30(float angle, float* x, float* y, float speed) {
  moveBySector(sector24Table, 24, 7.5f, 15.0f, 1.0f, scrollDeltaDiv30, angle, x, y, speed);
}

void moveAngle24Layer15(float angle, float* x, float* y, float speed) {
  moveBySector(sector24Table, 24, 7.5f, 15.0f, 1.0f, scrollDeltaDiv15, angle, x, y, speed);
}

int heading16Sector(float angle) { return sectorOf(angle, 16, 11.25f, 22.5f); }

// The short pi makes half a turn come out near 180.005 instead of 180.
float gameDegrees(float radians) { return radians * 180.0f * (1.0f / 3.1415f); }

// An object right of its target gives 0, one below it 90, one above it about 270. A tiny negative
// angle can round up to exactly 360, which the sector lookup accepts.
float bearingDegrees(float x, float y, float targetX, float targetY) {
  const float degrees = gameDegrees(std::atan2(y - targetY, x - targetX));
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void turnAgainstBearing(float* heading, float bearing, float step) {
  const float d = bearing - *heading;
  // With heading 0 and bearing 90 the heading falls, toward 270, the opposite of 90. A difference
  // of 360 or more either way matches neither branch and leaves the heading as it was.
  if ((d >= 0.0f && d < 180.0f) || (d > -360.0f && d <= -180.0f)) *heading -= step;
  else if ((d >= 180.0f && d < 360.0f) || (d > -180.0f && d < 0.0f)) *heading += step;
}

void pickRandomHeading(float* heading) {
  // The mask keeps k within 0 to 15, so headings run from 11.25 to 348.75.
  int k = gameRand() & 15;
  *heading = 11.25f + 22.5f * float(k);
}

namespace {

// Jump to the opposite bound; y only when x stayed.
void wrapWithin(float* x, float* y, int32_t boundX, int32_t boundY) {
  // The comparisons are strict, so a point that has just landed on a bound is not thrown back on
  // the next call.
  if (*x > float(boundX)) {
    *x = float(-boundX);
  } else if (*x < float(-boundX)) {
    *x = float(boundX);
  } else if (*y > float(boundY)) {
    *y = float(-boundY);
  } else if (*y < float(-boundY)) {
    *y = float(boundY);
  }
}

}  // namespace

// A map 100 wide gives a bound of 3600: x = 3601 becomes -3600, and the overshoot is dropped.
void wrapWorldPosition(float* x, float* y) { wrapWithin(x, y, mapWidth * 24 + 1200, mapHeight * 24 + 750); }

void wrapWorldPositionHalf(float* x, float* y) {
  // Both sums are even, so the halving loses nothing; a width of 100 gives 1800.
  wrapWithin(x, y, (mapWidth * 24 + 1200) / 2, (mapHeight * 24 + 750) / 2);
}

void wrapMapOrigin(float* ox, float* oy) {
  // For a width of 100, left is -2700. From there to 900 is 3600, the same span that
  // wrapWorldPositionHalf covers between its two x bounds.
  const float left = float(-(mapWidth * 24 + 300));
  const float top = float(-(mapHeight * 24 + 187));
  if (*ox > 900.0f) {
    *ox = left;
  } else if (*ox < left) {
    *ox = 900.0f;
  } else if (*oy > 562.5f) {
    *oy = top;
  } else if (*oy < top) {
    *oy = 562.5f;
  }
}

void resetMapOrigin() {
  // Both values sit exactly on the upper bounds of wrapMapOrigin, which leaves them alone until
  // the origin moves past.
  mapOrigin.x = 900.0f;
  mapOrigin.y = 562.5f;
}

void turnAgainstBearingFolded(float* heading, float bearing, float step) {
  turnAgainstBearing(heading, bearing, step);
  // One fold is enough while the heading starts in range and the step is below 360: 2 less 5 gives
  // -3, then 357.
  if (*heading < 0.0f) *heading += 360.0f;
  else if (*heading >= 360.0f) *heading -= 360.0f;
}
