// Records what the carriers hand to other subsystems: the bullets and missiles their guns fire,
// and the pickups a fall drops, read from the shared release trace (sea_release_trace.h). The
// routines themselves always run.
#pragma once
#include <string>
#include <vector>

struct CarrierCall {
  std::string name;  // "bullet", "missile", "hakase", "utyuuzin", "buhin", "buhinB"
  int kind;          // the bullet pattern or the missile kind
  float x, y;
};

void startCarrierCallTrace();
void stopCarrierCallTrace();
const std::vector<CarrierCall>& carrierCalls();
void clearCarrierCalls();
// How many recorded calls of one name.
int carrierCallCount(const std::string& name);
