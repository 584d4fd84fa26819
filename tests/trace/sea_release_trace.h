// Records the launches the sea kinds and the squids make into other pools and the pickups
// they leave, by wrapping those routines at link time (RELEASE_TRACED_CALLS in CMakeLists.txt).
// The real routines always run; outside a trace nothing is recorded.
#pragma once
#include <string>
#include <vector>

struct ReleaseCall {
  std::string name;
  int kind;  // the missile kind, bullet pattern or HAYABUSA state; 0 for the others
  float x;
  float y;
};

void startReleaseTrace();
void stopReleaseTrace();
const std::vector<ReleaseCall>& releaseCalls();
std::vector<ReleaseCall> releaseCallsNamed(const std::string& name);
void clearReleaseCalls();
// Keeps one traced placing routine from running until released; its calls are still recorded.
void holdBackRelease(const std::string& name, bool hold);
