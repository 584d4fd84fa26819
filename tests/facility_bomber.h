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

// One frame of the bomber's keys over a point of the field: fire held to charge and let go
// once charged overhead. Runs no pass. steerOver holds the direction keys toward the point;
// flyOver turns the craft onto it, and since the craft cannot turn inside its own circle, a
// point that falls beside it close by is flown past and come at again from a little farther.
struct FacilityBomber {
  bool charging = false;
  bool overshooting = false;
  bool hunting = false;
  int bombsDropped = 0;
  void steerOver(float fieldX, float fieldY) {
    const float dx = dropOffsetX(fieldX), dy = dropOffsetY(fieldY);
    setKey(SDLK_LEFT, dx < -3);
    setKey(SDLK_RIGHT, dx > 3);
    setKey(SDLK_UP, dy < -3);
    setKey(SDLK_DOWN, dy > 3);
    setKey(SDLK_z, std::hypot(dx, dy) > 400);
    dropWhenOver(dx, dy, 8);
  }
  void flyOver(float fieldX, float fieldY) {
    const float dx = dropOffsetX(fieldX), dy = dropOffsetY(fieldY);
    const float d = std::hypot(dx, dy);
    const float x = SUZAKU_CENTRE_X + dx, y = SUZAKU_CENTRE_Y + dy;
    if (overshooting && d > 65) overshooting = false;
    if (!overshooting && d < 60 && d > 12 && !steerCraftToward(x, y) && std::fabs(craftTurnTo(x, y)) > 40) overshooting = true;
    if (overshooting) {
      for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
    } else {
      steerCraftToward(x, y);
    }
    setKey(SDLK_z, d > 400);
    // A bomb's box overlaps a facility's from this near.
    dropWhenOver(dx, dy, 11);
  }
  // A charge starts only on a fresh press: a button held since before the bomb came back
  // idle is let go for a frame.
  void dropWhenOver(float dx, float dy, float within) {
    const bool over = std::fabs(dx) < within && std::fabs(dy) < within;
    if (charging && (bombState == BOMB_IDLE || (bombState == BOMB_READY && over))) {
      setKey(SDLK_a, false);
      if (bombState == BOMB_READY) ++bombsDropped;
      charging = false;
    } else {
      setKey(SDLK_a, true);
      charging = true;
    }
  }
  // Over the facility it went for until that one falls, then the nearest still standing;
  // false (and no keys) when none is left.
  bool frame(FacilityTarget* target) {
    const FacilityRecord& current = facilityOf(*target);
    const bool standing = current.state == FACILITY_INTACT && current.hp > 0;
    if (!(hunting && standing) && !nearestStandingFacility(target)) return hunting = false;
    hunting = true;
    const FacilityRecord& r = facilityOf(*target);
    flyOver(r.x, r.y);
    return true;
  }
};
