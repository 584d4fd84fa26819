/*
 * Logs wrapped field routines with up to three integer arguments. There is no start or stop: a
 * wrapper records its call while the log has room, then runs the real routine unless its name is
 * being skipped. The log can therefore also hold calls made during a test's setup, so clear it
 * just before the step to be checked.
 */
#include "trace/field_call_trace.h"

#include <algorithm>
#include <set>

namespace {
std::vector<FieldCall> calls;
// clearFieldCalls does not empty this set, so a skipped name stays skipped until it is released.
std::set<std::string> skipped;
bool runs(const char* name) { return skipped.count(name) == 0; }
// With recording always on, the limit bounds the memory: the first 200000 calls since the last
// clear are kept and later ones are dropped, though their routines still run. Arguments a routine
// lacks stay 0.
void record(const char* name, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
  if (calls.size() < 200000) calls.push_back(FieldCall{name, {a, b, c}});
}
}  // namespace

void clearFieldCalls() { calls.clear(); }
const std::vector<FieldCall>& fieldCalls() { return calls; }
std::vector<std::string> fieldCallNames() {
  std::vector<std::string> names;
  for (const FieldCall& call : calls) names.push_back(call.name);
  return names;
}
// The list only filters: names come out in call order, with repeats, and a name that was not
// called adds nothing.
std::vector<std::string> fieldCallNames(const std::vector<std::string>& only) {
  std::vector<std::string> names;
  for (const FieldCall& call : calls)
    if (std::find(only.begin(), only.end(), call.name) != only.end()) names.push_back(call.name);
  return names;
}
void skipRealFieldCall(const std::string& name, bool skip) {
  if (skip) skipped.insert(name);
  else skipped.erase(name);
}

// Recording comes first, so a routine stands in the log ahead of the wrapped calls it makes
// itself.
#define TRACE_VOID(mangled, name)        \
  extern "C" void __real_##mangled();    \
  extern "C" void __wrap_##mangled() {   \
    record(#name);                       \
    if (runs(#name)) __real_##mangled();                  \
  }
#define TRACE_THREE(mangled, name)                                   \
  extern "C" void __real_##mangled(int32_t, int32_t, int32_t);       \
  extern "C" void __wrap_##mangled(int32_t a, int32_t b, int32_t c) { \
    record(#name, a, b, c);                                          \
    if (runs(#name)) __real_##mangled(a, b, c);                                       \
  }
#define TRACE_TWO(mangled, name)                         \
  extern "C" void __real_##mangled(int32_t, int32_t);    \
  extern "C" void __wrap_##mangled(int32_t a, int32_t b) { \
    record(#name, a, b);                                 \
    if (runs(#name)) __real_##mangled(a, b);                              \
  }

#define TRACE_ONE(mangled, name)              \
  extern "C" void __real_##mangled(int32_t);      \
  extern "C" void __wrap_##mangled(int32_t a) {   \
    record(#name, a);                             \
    if (runs(#name)) __real_##mangled(a);         \
  }

// The end of each mangled symbol gives the parameters, v for none and one i for each int, and the
// macro has to agree with it: _Z10placeSoukoii is the 10-letter placeSouko with two ints, so
// TRACE_TWO. The extern "C" names carry no parameter types to the linker, so a mismatch would
// still link.
TRACE_VOID(_Z11loadMapFilev, loadMapFile)
TRACE_ONE(_Z19convertMapChipThemei, convertMapChipTheme)
TRACE_VOID(_Z19drawFieldBackgroundv, drawFieldBackground)
TRACE_THREE(_Z14placeShireitouiii, placeShireitou)
TRACE_THREE(_Z12placeKouzyouiii, placeKouzyou)
TRACE_THREE(_Z11placeKuukouiii, placeKuukou)
TRACE_THREE(_Z11placeMinatoiii, placeMinato)
TRACE_TWO(_Z10placeSoukoii, placeSouko)
TRACE_TWO(_Z10placeIsekiii, placeIseki)
TRACE_TWO(_Z13placeGohreathii, placeGohreath)
TRACE_VOID(_Z15dispatchEnemiesv, dispatchEnemies)
TRACE_VOID(_Z16scrollAndDrawMapv, scrollAndDrawMap)
TRACE_VOID(_Z16updateSeaOverlayv, updateSeaOverlay)
TRACE_VOID(_Z24updateSeaOverlayQuartersv, updateSeaOverlayQuarters)
TRACE_VOID(_Z17updateRainRipplesv, updateRainRipples)
TRACE_VOID(_Z15drawRainStreaksv, drawRainStreaks)
TRACE_VOID(_Z20updateStormParticlesv, updateStormParticles)
TRACE_VOID(_Z18updateAirParticlesv, updateAirParticles)
TRACE_VOID(_Z19updateSnowParticlesv, updateSnowParticles)
TRACE_VOID(_Z15updateSkyAGroupv, updateSkyAGroup)
TRACE_VOID(_Z16updateSkyB1Layerv, updateSkyB1Layer)
TRACE_VOID(_Z16updateSkyB2Layerv, updateSkyB2Layer)
TRACE_VOID(_Z16updateSkyB3Layerv, updateSkyB3Layer)
TRACE_VOID(_Z18updateFlowerPetalsv, updateFlowerPetals)
TRACE_VOID(_Z12updateKosamev, updateKosame)
TRACE_VOID(_Z20updateItemGetEffectsv, updateItemGetEffects)
TRACE_VOID(_Z20spawnHebiEveryMinutev, spawnHebiEveryMinute)
TRACE_VOID(_Z15triggerKuroHebiv, triggerKuroHebi)
TRACE_VOID(_Z10updateKamev, updateKame)
TRACE_VOID(_Z17triggerZyamaShirov, triggerZyamaShiro)
TRACE_VOID(_Z11triggerKamev, triggerKame)
