// The bombing pilot: reads the facility tables, flies the drop point over the nearest facility
// that still counts toward the quota, charges the bomb on the way and lets it go overhead.
#pragma once
#include <cmath>

#include "enemies/facilities.h"
#include "field/terrain_map.h"
#include "harness/harness.h"
#include "pilot_steering.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"

// Where a dropped bomb lands: the craft's sprite corner, and the bomb stays with the ground.
const float BOMB_DROP_X = 288.0f;
const float BOMB_DROP_Y = 175.0f;

struct FacilityTarget {
  int32_t kind;
  int index;
};

inline FacilityRecord& facilityOf(const FacilityTarget& t) { return facilityKinds[t.kind - 1].table[t.index]; }

// The shortest way across the wrapping field.
inline float wrappedOffset(float d, float period) {
  d = std::fmod(d, period);
  if (d > period / 2) d -= period;
  if (d <= -period / 2) d += period;
  return d;
}
// From the drop point to a point of the field, the short way round.
inline float dropOffsetX(float x) { return wrappedOffset(x - BOMB_DROP_X, float(mapWidth * 24 + 1200)); }
inline float dropOffsetY(float y) { return wrappedOffset(y - BOMB_DROP_Y, float(mapHeight * 24 + 750)); }

// The kinds whose fall takes points off the quota.
constexpr int32_t QUOTA_FACILITY_KINDS[] = {FACILITY_KIND_SHIREITOU, FACILITY_KIND_KOUZYOU, FACILITY_KIND_KUUKOU,
                                            FACILITY_KIND_MINATO, FACILITY_KIND_ISEKI};

// The intact facility nearest the drop point among those that still count; false when none.
inline bool nearestStandingFacility(FacilityTarget* out) {
  float best = 0;
  bool found = false;
  for (int32_t kind : QUOTA_FACILITY_KINDS) {
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
      const FacilityRecord& r = facilityKinds[kind - 1].table[i];
      if (r.state != FACILITY_INTACT || r.hp <= 0) continue;
      const float d = std::hypot(dropOffsetX(r.x), dropOffsetY(r.y));
      if (!found || d < best) *out = {kind, i}, best = d, found = true;
    }
  }
  return found;
}

// What the facilities not yet falling are worth.
inline int32_t standingQuota() {
  int32_t sum = 0;
  for (int32_t kind : QUOTA_FACILITY_KINDS)
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i)
      if (facilityKinds[kind - 1].table[i].state == FACILITY_INTACT && facilityKinds[kind - 1].table[i].stage == 0)
        sum += facilityKinds[kind - 1].quotaValue;
  return sum;
}

// One frame of the bomber's keys over a point of the field: the craft turned toward it, boost
// while far, fire held to charge and let go once charged overhead. Runs no pass. The craft
// cannot turn inside its own circle, so a point that falls beside it close by is flown past
// and come at again from farther off.
struct FacilityBomber {
  bool charging = false;
  bool overshooting = false;
  bool hunting = false;
  int bombsDropped = 0;
  void steerOver(float fieldX, float fieldY) {
    const float dx = dropOffsetX(fieldX), dy = dropOffsetY(fieldY);
    const float d = std::hypot(dx, dy);
    const float x = SUZAKU_CENTRE_X + dx, y = SUZAKU_CENTRE_Y + dy;
    if (overshooting && d > 65) overshooting = false;
    if (!overshooting && d < 60 && d > 12 && !steerCraftToward(x, y) && offCourse(x, y) > 40) overshooting = true;
    if (overshooting) {
      for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
    } else {
      steerCraftToward(x, y);
    }
    setKey(SDLK_z, d > 400);
    const bool over = std::fabs(dx) < 11 && std::fabs(dy) < 11;
    if (charging && bombState == BOMB_READY && over) {
      setKey(SDLK_a, false);
      charging = false;
      ++bombsDropped;
    } else {
      setKey(SDLK_a, true);
      charging = true;
    }
  }
  // How far off the craft's heading a screen point lies, in degrees.
  static double offCourse(float x, float y) {
    double bearing = std::atan2(-(x - SUZAKU_CENTRE_X), -(y - SUZAKU_CENTRE_Y)) * 180.0 / 3.14159265358979;
    double turn = std::fmod(bearing - playerHeading + 720.0, 360.0);
    return turn > 180 ? 360 - turn : turn;
  }
  // Over the facility it went for until that one falls, then the nearest still standing;
  // false (and no keys) when none is left.
  bool frame(FacilityTarget* target) {
    const FacilityRecord& current = facilityOf(*target);
    const bool standing = current.state == FACILITY_INTACT && current.hp > 0;
    if (!(hunting && standing) && !nearestStandingFacility(target)) return hunting = false;
    hunting = true;
    const FacilityRecord& r = facilityOf(*target);
    steerOver(r.x, r.y);
    return true;
  }
};
