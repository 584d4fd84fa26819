/*
 * Logs the names of wrapped enemy routines in call order, with two separate switches for whether
 * the real code runs. Each wrapper adds its name while a trace is on, then runs the routine unless
 * the trace was started without real routines or that name is held back. Start empties the log;
 * stop leaves it readable, so a test may stop first and check afterwards.
 */
#include "trace/enemy_call_trace.h"

#include <set>

namespace {
std::vector<std::string> calls;
bool tracing = false;
bool runReal = true;
// Neither start nor stop touches this set: a name held back stays so until it is released.
std::set<std::string> heldBack;
}  // namespace

void startEnemyCallTrace(bool runRealRoutines) {
  calls.clear();
  tracing = true;
  runReal = runRealRoutines;
}

void stopEnemyCallTrace() {
  tracing = false;
  // Without this, a trace started with false would leave the routines switched off after it ended.
  runReal = true;
}

const std::vector<std::string>& enemyCalls() { return calls; }

void clearEnemyCalls() { calls.clear(); }

void holdBackEnemyRoutine(const std::string& name, bool hold) {
  if (hold) heldBack.insert(name);
  else heldBack.erase(name);
}

// The text of the second argument is both what is logged and what heldBack is searched for.
#define TRACE_ENEMY_CALL(mangled, name)    \
  extern "C" void __real_##mangled();      \
  extern "C" void __wrap_##mangled() {     \
    if (tracing) calls.push_back(#name);   \
    if (runReal && heldBack.count(#name) == 0) __real_##mangled(); \
  }

// The first argument is the routine's mangled symbol: _Z, the length of the name, the name, and v
// for no parameters. updateSu has 8 letters, hence _Z8updateSuv. A renamed routine needs both
// arguments changed.
TRACE_ENEMY_CALL(_Z23updateSakanaMushiKuragev, updateSakanaMushiKurage)
TRACE_ENEMY_CALL(_Z16updateSeaEnemiesv, updateSeaEnemies)
TRACE_ENEMY_CALL(_Z16updateFacilitiesv, updateFacilities)
TRACE_ENEMY_CALL(_Z18updateKaizyouKichiv, updateKaizyouKichi)
TRACE_ENEMY_CALL(_Z14updateLasubosuv, updateLasubosu)
TRACE_ENEMY_CALL(_Z14updateCrawlersv, updateCrawlers)
TRACE_ENEMY_CALL(_Z11updateManziv, updateManzi)
TRACE_ENEMY_CALL(_Z10updateZakov, updateZako)
TRACE_ENEMY_CALL(_Z14updateHayabusav, updateHayabusa)
TRACE_ENEMY_CALL(_Z11updateHoshiv, updateHoshi)
TRACE_ENEMY_CALL(_Z11updateDangov, updateDango)
TRACE_ENEMY_CALL(_Z17updateShiroYakkaiv, updateShiroYakkai)
TRACE_ENEMY_CALL(_Z12updateYakkaiv, updateYakkai)
TRACE_ENEMY_CALL(_Z12updateSquidsv, updateSquids)
TRACE_ENEMY_CALL(_Z12updateOtoriBv, updateOtoriB)
TRACE_ENEMY_CALL(_Z12updateOtoriAv, updateOtoriA)
TRACE_ENEMY_CALL(_Z13updateShiroSuv, updateShiroSu)
TRACE_ENEMY_CALL(_Z8updateSuv, updateSu)
TRACE_ENEMY_CALL(_Z16updateZyamaShirov, updateZyamaShiro)
TRACE_ENEMY_CALL(_Z11updateZyamav, updateZyama)
TRACE_ENEMY_CALL(_Z12updateSuzakuv, updateSuzaku)
TRACE_ENEMY_CALL(_Z16updateDustSpecksv, updateDustSpecks)
TRACE_ENEMY_CALL(_Z18spawnDangoFromEdgev, spawnDangoFromEdge)
TRACE_ENEMY_CALL(_Z18spawnHoshiFromEdgev, spawnHoshiFromEdge)
TRACE_ENEMY_CALL(_Z19spawnOtoriAFromEdgev, spawnOtoriAFromEdge)
TRACE_ENEMY_CALL(_Z19spawnOtoriBFromEdgev, spawnOtoriBFromEdge)
TRACE_ENEMY_CALL(_Z17spawnAmbientOtoriv, spawnAmbientOtori)
TRACE_ENEMY_CALL(_Z17spawnZakoFromEdgev, spawnZakoFromEdge)
TRACE_ENEMY_CALL(_Z21spawnHayabusaFromEdgev, spawnHayabusaFromEdge)
TRACE_ENEMY_CALL(_Z18spawnManziFromEdgev, spawnManziFromEdge)
TRACE_ENEMY_CALL(_Z19spawnSakanaFromEdgev, spawnSakanaFromEdge)
TRACE_ENEMY_CALL(_Z18spawnZyamaFromEdgev, spawnZyamaFromEdge)
TRACE_ENEMY_CALL(_Z15spawnSuFromEdgev, spawnSuFromEdge)
TRACE_ENEMY_CALL(_Z19spawnIkaByKillCountv, spawnIkaByKillCount)
TRACE_ENEMY_CALL(_Z19spawnYakkaiFromEdgev, spawnYakkaiFromEdge)
TRACE_ENEMY_CALL(_Z9spawnSamev, spawnSame)
TRACE_ENEMY_CALL(_Z11spawnSyachiv, spawnSyachi)
TRACE_ENEMY_CALL(_Z11spawnKazikiv, spawnKaziki)
TRACE_ENEMY_CALL(_Z11spawnKuzirav, spawnKuzira)
