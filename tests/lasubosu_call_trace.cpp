// Records the last boss's calls into the enemy projectile launchers (link-time wraps, see
// LASUBOSU_TRACED_CALLS in CMakeLists.txt); the real launchers run behind them.
#include "lasubosu_call_trace.h"

std::vector<ProjectileCall> projectileCalls;
bool projectileTracing = false;

extern "C" void __real__Z16spawnEnemyBulletiff(int pattern, float x, float y);
extern "C" void __wrap__Z16spawnEnemyBulletiff(int pattern, float x, float y) {
  if (projectileTracing) projectileCalls.push_back({'B', pattern, x, y});
  __real__Z16spawnEnemyBulletiff(pattern, x, y);
}

extern "C" void __real__Z17spawnEnemyMissileiff(int kind, float x, float y);
extern "C" void __wrap__Z17spawnEnemyMissileiff(int kind, float x, float y) {
  if (projectileTracing) projectileCalls.push_back({'M', kind, x, y});
  __real__Z17spawnEnemyMissileiff(kind, x, y);
}
