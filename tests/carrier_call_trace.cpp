#include "carrier_call_trace.h"

namespace {
std::vector<CarrierCall> calls;
bool tracing = false;

void record(const char* name, int kind, float x, float y) {
  if (tracing) calls.push_back(CarrierCall{name, kind, x, y});
}
}  // namespace

void startCarrierCallTrace() {
  calls.clear();
  tracing = true;
}
void stopCarrierCallTrace() { tracing = false; }
const std::vector<CarrierCall>& carrierCalls() { return calls; }
void clearCarrierCalls() { calls.clear(); }

int carrierCallCount(const std::string& name) {
  int n = 0;
  for (const CarrierCall& c : calls) n += c.name == name;
  return n;
}

extern "C" void __real__Z16spawnEnemyBulletiff(int pattern, float x, float y);
extern "C" void __wrap__Z16spawnEnemyBulletiff(int pattern, float x, float y) {
  record("bullet", pattern, x, y);
  __real__Z16spawnEnemyBulletiff(pattern, x, y);
}
extern "C" void __real__Z17spawnEnemyMissileiff(int kind, float x, float y);
extern "C" void __wrap__Z17spawnEnemyMissileiff(int kind, float x, float y) {
  record("missile", kind, x, y);
  __real__Z17spawnEnemyMissileiff(kind, x, y);
}
extern "C" void __real__Z11spawnHakaseff(float x, float y);
extern "C" void __wrap__Z11spawnHakaseff(float x, float y) {
  record("hakase", 0, x, y);
  __real__Z11spawnHakaseff(x, y);
}
extern "C" void __real__Z13spawnUtyuuzinff(float x, float y);
extern "C" void __wrap__Z13spawnUtyuuzinff(float x, float y) {
  record("utyuuzin", 0, x, y);
  __real__Z13spawnUtyuuzinff(x, y);
}
extern "C" void __real__Z10spawnBuhinff(float x, float y);
extern "C" void __wrap__Z10spawnBuhinff(float x, float y) {
  record("buhin", 0, x, y);
  __real__Z10spawnBuhinff(x, y);
}
extern "C" void __real__Z11spawnBuhinBff(float x, float y);
extern "C" void __wrap__Z11spawnBuhinBff(float x, float y) {
  record("buhinB", 0, x, y);
  __real__Z11spawnBuhinBff(x, y);
}
