/*
 * At link time each traced spawn call is led into a wrapper here, which appends its name, kind and
 * place to one shared log while tracing is on and then passes the call to the real routine.
 * Starting a trace empties the log; stopping it leaves the entries readable. The set of held-back
 * names works apart from tracing, so a held routine stays blocked before, during and after a
 * trace.
 */
#include "trace/sea_release_trace.h"

#include <cstdint>
#include <set>

namespace {
std::vector<ReleaseCall> calls;
bool tracing = false;
std::set<std::string> heldBack;
}  // namespace

void startReleaseTrace() {
  calls.clear();
  tracing = true;
}
void stopReleaseTrace() { tracing = false; }
// This is the live log, so later calls change what the reference shows; releaseCallsNamed() gives
// a copy.
const std::vector<ReleaseCall>& releaseCalls() { return calls; }
std::vector<ReleaseCall> releaseCallsNamed(const std::string& name) {
  std::vector<ReleaseCall> named;
  for (const ReleaseCall& c : calls)
    if (c.name == name) named.push_back(c);
  return named;
}
void clearReleaseCalls() { calls.clear(); }
void holdBackRelease(const std::string& name, bool hold) {
  if (hold) heldBack.insert(name);
  else heldBack.erase(name);
}

// The parameter name is only turned into text, and that text must match what holdBackRelease() is
// given. The entry is logged before the check, so a held call still shows.
#define TRACE_PLACED(mangled, name)                                  \
  extern "C" void __real_##mangled(float, float);                    \
  extern "C" void __wrap_##mangled(float x, float y) {               \
    if (tracing) calls.push_back({#name, 0, x, y});                  \
    if (heldBack.count(#name) == 0) __real_##mangled(x, y);          \
  }
// These wrappers do not look at heldBack, so launches with a kind cannot be held.
#define TRACE_KINDED(mangled, name, Kind)                            \
  extern "C" void __real_##mangled(Kind, float, float);              \
  extern "C" void __wrap_##mangled(Kind k, float x, float y) {       \
    if (tracing) calls.push_back({#name, int(k), x, y});             \
    __real_##mangled(k, x, y);                                       \
  }

TRACE_PLACED(_Z11spawnKurageff, spawnKurage)
TRACE_PLACED(_Z11spawnSakanaff, spawnSakana)
TRACE_PLACED(_Z10spawnDangoff, spawnDango)
TRACE_PLACED(_Z10spawnHoshiff, spawnHoshi)
TRACE_PLACED(_Z17spawnHoshiFromIkaff, spawnHoshiFromIka)
TRACE_PLACED(_Z11spawnOtoriAff, spawnOtoriA)
TRACE_PLACED(_Z11spawnOtoriBff, spawnOtoriB)
TRACE_PLACED(_Z9spawnZakoff, spawnZako)
TRACE_PLACED(_Z10spawnManziff, spawnManzi)
TRACE_PLACED(_Z10spawnZyamaff, spawnZyama)
TRACE_PLACED(_Z11spawnYakkaiff, spawnYakkai)
TRACE_PLACED(_Z7spawnSuff, spawnSu)
TRACE_PLACED(_Z11spawnMukadeff, spawnMukade)
TRACE_PLACED(_Z11spawnHakaseff, spawnHakase)
TRACE_PLACED(_Z13spawnUtyuuzinff, spawnUtyuuzin)
TRACE_PLACED(_Z10spawnBuhinff, spawnBuhin)
TRACE_PLACED(_Z11spawnBuhinBff, spawnBuhinB)

extern "C" void __real__Z13spawnHayabusaffj(float, float, uint32_t);
extern "C" void __wrap__Z13spawnHayabusaffj(float x, float y, uint32_t state) {
  if (tracing) calls.push_back({"spawnHayabusa", int(state), x, y});
  __real__Z13spawnHayabusaffj(x, y, state);
}
TRACE_KINDED(_Z17spawnEnemyMissileiff, spawnEnemyMissile, int)
TRACE_KINDED(_Z16spawnEnemyBulletiff, spawnEnemyBullet, int)
