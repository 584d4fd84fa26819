// The enemy fire and the rescue pickups that the nests and crawlers leave, read from the
// release trace (tests/trace/sea_release_trace.h).
#pragma once
#include <vector>

#include "trace/sea_release_trace.h"

struct Launch {
  bool missile;  // else a bullet volley
  int pattern;   // the bullet pattern or the missile kind
  float x;
  float y;
};

// A HAKASE or UTYUUZIN dropped at (x, y).
struct RescueDrop {
  bool utyuuzin;
  float x;
  float y;
};

// Starts recording afresh.
inline void clearLaunches() { startReleaseTrace(); }

inline std::vector<Launch> launches() {
  std::vector<Launch> found;
  for (const ReleaseCall& c : releaseCalls())
    if (c.name == "spawnEnemyBullet" || c.name == "spawnEnemyMissile")
      found.push_back(Launch{c.name == "spawnEnemyMissile", c.kind, c.x, c.y});
  return found;
}

inline std::vector<RescueDrop> rescueDrops() {
  std::vector<RescueDrop> found;
  for (const ReleaseCall& c : releaseCalls())
    if (c.name == "spawnHakase" || c.name == "spawnUtyuuzin") found.push_back(RescueDrop{c.name == "spawnUtyuuzin", c.x, c.y});
  return found;
}
