// Records the enemy bullet and missile launches that the nests and crawlers make, by wrapping
// the launchers at link time (LAUNCH_TRACED_CALLS in CMakeLists.txt); the real launchers run.
#pragma once
#include <vector>

struct Launch {
  bool missile;  // else a bullet volley
  int pattern;   // the bullet pattern or the missile kind
  float x;
  float y;
};

std::vector<Launch>& launches();
