// The bullets and missiles the last boss asks for, in call order.
#pragma once
#include <vector>

struct ProjectileCall {
  char what;  // 'B' bullet, 'M' missile
  int pattern;
  float x;
  float y;
};

extern std::vector<ProjectileCall> projectileCalls;
extern bool projectileTracing;
