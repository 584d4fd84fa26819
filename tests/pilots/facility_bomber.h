// The bombing pilot: reads the facility tables, flies the drop point over the nearest facility
// that still counts toward the quota, charges the bomb on the way and lets it go overhead.
#pragma once
#include <cmath>

#include "enemies/facilities.h"
#include "field/terrain_map.h"
#include "harness/harness.h"
#include "pilots/pilot_steering.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "support/field_offsets.h"

struct FacilityTarget {
  int32_t kind;
  int index;
};

FacilityRecord& facilityOf(const FacilityTarget& t);

// The kinds whose fall takes points off the quota.
constexpr int32_t QUOTA_FACILITY_KINDS[] = {FACILITY_KIND_SHIREITOU, FACILITY_KIND_KOUZYOU, FACILITY_KIND_KUUKOU,
                                            FACILITY_KIND_MINATO, FACILITY_KIND_ISEKI};

// The intact facility nearest the drop point among those that still count; false when none.
bool nearestStandingFacility(FacilityTarget* out);

// What the facilities not yet falling are worth.
int32_t standingQuota();

// One frame of the bomber's keys over a point of the field: fire held to charge and let go
// once charged overhead. Runs no pass. steerOver holds the direction keys toward the point;
// flyOver turns the craft onto it, and since the craft cannot turn inside its own circle, a
// point that falls beside it close by is flown past and come at again from a little farther.
struct FacilityBomber {
  bool charging = false;
  bool overshooting = false;
  bool hunting = false;
  int bombsDropped = 0;
  void steerOver(float fieldX, float fieldY);
  void flyOver(float fieldX, float fieldY);
  // A charge starts only on a fresh press: a button held since before the bomb came back
  // idle is let go for a frame.
  void dropWhenOver(float dx, float dy, float within);
  // Over the facility it went for until that one falls, then the nearest still standing;
  // false (and no keys) when none is left.
  bool frame(FacilityTarget* target);
};
