/*
 * Picks the nearest standing facility, flies the craft over it and works the fire key to charge
 * and drop bombs. A target is kept from frame to frame until it falls, then the search runs again.
 * Distances are drop offsets, recomputed from field positions each frame.
 */
#include "pilots/facility_bomber.h"

// Kinds count from 1, the table of kinds from 0.
FacilityRecord& facilityOf(const FacilityTarget& t) { return facilityKinds[t.kind - 1].table[t.index]; }

// Leaves *out untouched when nothing stands.
bool nearestStandingFacility(FacilityTarget* out) {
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

int32_t standingQuota() {
  int32_t sum = 0;
  for (int32_t kind : QUOTA_FACILITY_KINDS)
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i)
      if (facilityKinds[kind - 1].table[i].state == FACILITY_INTACT && facilityKinds[kind - 1].table[i].stage == 0)
        sum += facilityKinds[kind - 1].quotaValue;
  return sum;
}

void FacilityBomber::steerOver(float fieldX, float fieldY) {
  const float dx = dropOffsetX(fieldX), dy = dropOffsetY(fieldY);
  setKey(SDLK_LEFT, dx < -3);
  setKey(SDLK_RIGHT, dx > 3);
  setKey(SDLK_UP, dy < -3);
  setKey(SDLK_DOWN, dy > 3);
  setKey(SDLK_z, std::hypot(dx, dy) > 400);
  dropWhenOver(dx, dy, 8);
}

void FacilityBomber::flyOver(float fieldX, float fieldY) {
  const float dx = dropOffsetX(fieldX), dy = dropOffsetY(fieldY);
  const float d = std::hypot(dx, dy);
  const float x = SUZAKU_CENTRE_X + dx, y = SUZAKU_CENTRE_Y + dy;
  if (overshooting && d > 65) overshooting = false;
  // Inside 60 a target more than 40 degrees off course can't be turned onto in time, so the
  // direction keys are let go until the craft is beyond 65, then it turns back. Without this it
  // could circle the target.
  if (!overshooting && d < 60 && d > 12 && !steerCraftToward(x, y) && std::fabs(craftTurnTo(x, y)) > 40)
    overshooting = true;
  if (overshooting) {
    for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
  } else {
    steerCraftToward(x, y);
  }
  setKey(SDLK_z, d > 400);
  // A bomb's box overlaps a facility's from this near.
  dropWhenOver(dx, dy, 11);
}

// The fire key is held to charge and let go to drop. A ready bomb is kept until both offsets are
// within the limit. If the bomb is still idle though the key was held, the key is let go for one
// frame so that the next call presses it afresh.
void FacilityBomber::dropWhenOver(float dx, float dy, float within) {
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

bool FacilityBomber::frame(FacilityTarget* target) {
  const FacilityRecord& current = facilityOf(*target);
  const bool standing = current.state == FACILITY_INTACT && current.hp > 0;
  if (!(hunting && standing) && !nearestStandingFacility(target)) return hunting = false;
  hunting = true;
  // Looked up again, since the search may have changed the target.
  const FacilityRecord& r = facilityOf(*target);
  flyOver(r.x, r.y);
  return true;
}
