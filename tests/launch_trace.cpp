/*
 * Each wrapper notes its arguments in a list, then passes them unchanged to the real routine.
 * Nothing here empties the lists, so entries pile up across tests in one process until a caller
 * clears them.
 */
#include "launch_trace.h"

std::vector<Launch>& launches() {
  static std::vector<Launch> recorded;
  return recorded;
}

// The linker matches the mangled name, which encodes the parameter types; extern "C" stops it
// being mangled again.
extern "C" void __real__Z16spawnEnemyBulletiff(int, float, float);
extern "C" void __wrap__Z16spawnEnemyBulletiff(int pattern, float x, float y) {
  launches().push_back(Launch{false, pattern, x, y});
  __real__Z16spawnEnemyBulletiff(pattern, x, y);
}
extern "C" void __real__Z17spawnEnemyMissileiff(int, float, float);
extern "C" void __wrap__Z17spawnEnemyMissileiff(int kind, float x, float y) {
  launches().push_back(Launch{true, kind, x, y});
  __real__Z17spawnEnemyMissileiff(kind, x, y);
}

std::vector<RescueDrop>& rescueDrops() {
  static std::vector<RescueDrop> recorded;
  return recorded;
}

extern "C" void __real__Z11spawnHakaseff(float, float);
extern "C" void __wrap__Z11spawnHakaseff(float x, float y) {
  rescueDrops().push_back(RescueDrop{false, x, y});
  __real__Z11spawnHakaseff(x, y);
}
extern "C" void __real__Z13spawnUtyuuzinff(float, float);
extern "C" void __wrap__Z13spawnUtyuuzinff(float x, float y) {
  rescueDrops().push_back(RescueDrop{true, x, y});
  __real__Z13spawnUtyuuzinff(x, y);
}
