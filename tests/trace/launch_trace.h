// The enemy fire and the rescue pickups that the nests and crawlers leave, read from the
// call trace (tests/trace/call_trace.h).
#pragma once
#include <vector>

#include "trace/call_trace.h"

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

// Empties the trace and records from now on (every traced call; launches() picks the launches).
inline void startTracingLaunches() { startCallTrace(); }

// No bullet volley nor missile, while a trace runs.
inline testing::AssertionResult noLaunch() {
  testing::AssertionResult bullets = noTracedCall("spawnEnemyBullet");
  return bullets ? noTracedCall("spawnEnemyMissile") : bullets;
}

inline std::vector<Launch> launches() {
  std::vector<Launch> found;
  for (const TracedCall& c : tracedCalls())
    if (c.name == "spawnEnemyBullet" || c.name == "spawnEnemyMissile")
      found.push_back(Launch{c.name == "spawnEnemyMissile", c.args[0], c.x, c.y});
  return found;
}

inline std::vector<RescueDrop> rescueDrops() {
  std::vector<RescueDrop> found;
  for (const TracedCall& c : tracedCalls())
    if (c.name == "spawnHakase" || c.name == "spawnUtyuuzin")
      found.push_back(RescueDrop{c.name == "spawnUtyuuzin", c.x, c.y});
  return found;
}
