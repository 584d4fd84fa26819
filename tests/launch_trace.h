// Records the enemy bullet and missile launches and the rescue pickups that the nests and
// crawlers make, by wrapping those routines at link time (LAUNCH_TRACED_CALLS in
// CMakeLists.txt); the real routines run.
#pragma once
#include <vector>

struct Launch {
  bool missile;  // else a bullet volley
  int pattern;   // the bullet pattern or the missile kind
  float x;
  float y;
};

std::vector<Launch>& launches();

// A HAKASE or UTYUUZIN dropped at (x, y).
struct RescueDrop {
  bool utyuuzin;
  float x;
  float y;
};

std::vector<RescueDrop>& rescueDrops();
