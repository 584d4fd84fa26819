/*
 * Keeps one log of wrapped calls for the tests to query, and decides for each call whether the
 * real routine runs. A game call enters its wrapper, which records it if a trace is running, then
 * asks the hold settings, and only then passes the arguments on. Recording and holding are
 * independent, so a routine can be logged without running or run without being logged. The list in
 * traced_calls.def feeds both the accepted names and, through the generated include, the wrappers.
 * A test listener resets this shared state around each test.
 */
#include "trace/call_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <type_traits>

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_dispatcher.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/facilities.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "enemies/surface_enemies.h"
#include "field/air_particles.h"
#include "field/chip_theme.h"
#include "field/dust_and_flyby.h"
#include "field/field_background.h"
#include "field/flower_petals.h"
#include "field/map_drawing.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "player/pickups.h"
#include "player/player_step.h"
#include "shell/effect_pool.h"
#include "shell/platform/platform.h"

namespace {
// A long scenario traced whole stays well under this; past it the trace stops and says so.
constexpr size_t kMostCalls = 1000000;

std::vector<TracedCall> calls;
bool tracing = false;
bool allHeld = false;
// std::less<> lets the set be searched with a string_view, so the wrappers build no std::string
// for each call.
std::set<std::string, std::less<>> held;
std::set<std::string, std::less<>> runningAnyway;  // while all are held back

// Built once, on first use, from the TRACED_CALL entries; TIMED_CALL expands to nothing here, so a
// name listed only that way is refused as not traced. The views point at string literals and stay
// valid for the whole run.
const std::set<std::string_view>& tracedNames() {
  static const std::set<std::string_view> names = {
#define TRACED_CALL(shape, name) #name,
#define TIMED_CALL(shape, name)
#include "trace/traced_calls.def"
#undef TIMED_CALL
#undef TRACED_CALL
  };
  return names;
}

void record(const char* name, int32_t a, int32_t b, int32_t c, float x, float y, bool placed,
            const void* handle = nullptr) {
  if (!tracing) return;
  // Stopping here reports the overflow once instead of for every further call. It also makes later
  // noTracedCall and noTracedPlacement checks fail, since they need a running trace, so a cut-off
  // log cannot pass for silence.
  if (calls.size() >= kMostCalls) {
    tracing = false;
    ADD_FAILURE() << "the call trace is full (" << kMostCalls << " calls): clear it as the test goes";
    return;
  }
  calls.push_back(TracedCall{name, {a, b, c}, x, y, placed, handle});
}

// holdBackAll takes precedence: while it is on, held is not consulted, so a routine held by name
// still runs if it is among the exceptions.
bool runs(const char* name) {
  const std::string_view n(name);
  if (allHeld) return runningAnyway.find(n) != runningAnyway.end();
  return held.find(n) == held.end();
}

void resetTrace() {
  calls.clear();
  // clear() keeps the capacity; this asks for the memory of a long trace to be given back between
  // tests.
  calls.shrink_to_fit();
  tracing = false;
  allHeld = false;
  held.clear();
  runningAnyway.clear();
}

// Each test starts and ends with no trace and nothing held back, whatever the test before did.
class TraceReset : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { resetTrace(); }
  void OnTestEnd(const testing::TestInfo&) override { resetTrace(); }
};
// Initialising this constant is what installs the listener, before the tests run. GoogleTest owns
// the listener once it is appended, so nothing here deletes it.
const bool traceResetInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TraceReset);
  return true;
}();
}  // namespace

void startCallTrace() {
  calls.clear();
  tracing = true;
}
void stopCallTrace() { tracing = false; }
void clearTracedCalls() { calls.clear(); }
// Hands out the live log, not a copy: while a trace runs, the next recorded call may move the
// elements, so a reference to one of them must not be kept across game code.
const std::vector<TracedCall>& tracedCalls() { return calls; }

std::vector<TracedCall> tracedCallsNamed(std::string_view name) {
  std::vector<TracedCall> named;
  for (const TracedCall& c : calls)
    if (c.name == name) named.push_back(c);
  return named;
}

std::vector<TracedCall> tracedPlacements() {
  std::vector<TracedCall> placed;
  for (const TracedCall& c : calls)
    if (c.placed) placed.push_back(c);
  return placed;
}

std::vector<std::string> tracedCallNames() {
  std::vector<std::string> names;
  for (const TracedCall& c : calls) names.emplace_back(c.name);
  return names;
}

// The result follows the order of the calls and keeps repeats, whatever the order of the list. An
// unknown name fails the test, but the filtering goes on.
std::vector<std::string> tracedCallNames(const std::vector<std::string>& only) {
  for (const std::string& name : only)
    if (!isTracedRoutine(name)) ADD_FAILURE() << name << " is not a traced routine";
  std::vector<std::string> names;
  for (const TracedCall& c : calls)
    if (std::find(only.begin(), only.end(), c.name) != only.end()) names.emplace_back(c.name);
  return names;
}

void holdBack(std::string_view name, bool hold) {
  if (!isTracedRoutine(name)) {
    ADD_FAILURE() << name << " is not a traced routine";
    return;
  }
  if (hold) held.emplace(name);
  else if (auto it = held.find(name); it != held.end()) held.erase(it);
}

// Each call replaces the earlier exceptions. Holds set by name are kept, so they apply again after
// holdBackAll(false).
void holdBackAll(bool hold, const std::vector<std::string>& except) {
  allHeld = hold;
  runningAnyway.clear();
  for (const std::string& name : except) {
    if (!isTracedRoutine(name)) ADD_FAILURE() << name << " is not a traced routine";
    if (hold) runningAnyway.insert(name);
  }
}

// Looks only at calls logged since the last start or clear, so a test can clear the trace and
// check just the next step.
testing::AssertionResult noTracedCall(std::string_view name) {
  if (!isTracedRoutine(name)) return testing::AssertionFailure() << name << " is not a traced routine";
  if (!tracing) return testing::AssertionFailure() << "no trace is running to tell whether " << name << " was called";
  const size_t n = tracedCallsNamed(name).size();
  if (n != 0) return testing::AssertionFailure() << name << " was called " << n << " times";
  return testing::AssertionSuccess();
}

testing::AssertionResult noTracedPlacement() {
  if (!tracing) return testing::AssertionFailure() << "no trace is running to tell what was placed";
  const std::vector<TracedCall> placed = tracedPlacements();
  if (!placed.empty())
    return testing::AssertionFailure() << placed.size() << " placed, the first by " << placed[0].name << " at ("
                                       << placed[0].x << ", " << placed[0].y << ")";
  return testing::AssertionSuccess();
}

bool isTracedRoutine(std::string_view name) { return tracedNames().count(name) != 0; }

// The wrappers, one a routine of the list. Each first checks that the game still declares the
// routine with the parameters the list gives it, so that a renamed routine or a changed signature
// stops the build here rather than wrapping nothing.
#define TRACE_SHAPE_CHECK(name, ...)                                      \
  static_assert(std::is_same_v<decltype(&::name), void (*)(__VA_ARGS__)>, \
                #name " no longer has the parameters traced_calls.def gives it");
// With the linker's --wrap option a call to the mangled symbol lands in __wrap_ and __real_ leads
// to the original; extern "C" keeps these names from being mangled again. The call is logged
// before the routine runs, so an outer call comes before the traced calls it makes.
#define TRACE_V(name, mangled)           \
  TRACE_SHAPE_CHECK(name)                \
  extern "C" void __real_##mangled();    \
  extern "C" void __wrap_##mangled() {   \
    record(#name, 0, 0, 0, 0, 0, false); \
    if (runs(#name)) __real_##mangled(); \
  }
#define TRACE_I(name, mangled)                  \
  TRACE_SHAPE_CHECK(name, int32_t)              \
  extern "C" void __real_##mangled(int32_t);    \
  extern "C" void __wrap_##mangled(int32_t a) { \
    record(#name, a, 0, 0, 0, 0, false);        \
    if (runs(#name)) __real_##mangled(a);       \
  }
#define TRACE_II(name, mangled)                            \
  TRACE_SHAPE_CHECK(name, int32_t, int32_t)                \
  extern "C" void __real_##mangled(int32_t, int32_t);      \
  extern "C" void __wrap_##mangled(int32_t a, int32_t b) { \
    record(#name, a, b, 0, 0, 0, false);                   \
    if (runs(#name)) __real_##mangled(a, b);               \
  }
#define TRACE_III(name, mangled)                                      \
  TRACE_SHAPE_CHECK(name, int32_t, int32_t, int32_t)                  \
  extern "C" void __real_##mangled(int32_t, int32_t, int32_t);        \
  extern "C" void __wrap_##mangled(int32_t a, int32_t b, int32_t c) { \
    record(#name, a, b, c, 0, 0, false);                              \
    if (runs(#name)) __real_##mangled(a, b, c);                       \
  }
#define TRACE_FF(name, mangled)                        \
  TRACE_SHAPE_CHECK(name, float, float)                \
  extern "C" void __real_##mangled(float, float);      \
  extern "C" void __wrap_##mangled(float x, float y) { \
    record(#name, 0, 0, 0, x, y, true);                \
    if (runs(#name)) __real_##mangled(x, y);           \
  }
#define TRACE_IFF(name, mangled)                              \
  TRACE_SHAPE_CHECK(name, int, float, float)                  \
  extern "C" void __real_##mangled(int, float, float);        \
  extern "C" void __wrap_##mangled(int k, float x, float y) { \
    record(#name, k, 0, 0, x, y, true);                       \
    if (runs(#name)) __real_##mangled(k, x, y);               \
  }
// The unsigned argument comes last in the call but is logged in args[0] as signed: 6 stays 6,
// while a value above 2147483647 shows as negative. The real routine gets it unchanged.
#define TRACE_FFU(name, mangled)                                   \
  TRACE_SHAPE_CHECK(name, float, float, uint32_t)                  \
  extern "C" void __real_##mangled(float, float, uint32_t);        \
  extern "C" void __wrap_##mangled(float x, float y, uint32_t s) { \
    record(#name, int32_t(s), 0, 0, x, y, true);                   \
    if (runs(#name)) __real_##mangled(x, y, s);                    \
  }
// Only the address is logged. The real routine may release the surface right after, so compare the
// handle and do not look through it.
#define TRACE_S(name, mangled)                       \
  TRACE_SHAPE_CHECK(name, SDL_Surface*)              \
  extern "C" void __real_##mangled(SDL_Surface*);    \
  extern "C" void __wrap_##mangled(SDL_Surface* s) { \
    record(#name, 0, 0, 0, 0, 0, false, s);          \
    if (runs(#name)) __real_##mangled(s);            \
  }
#define TRACE_J(name, mangled)                        \
  TRACE_SHAPE_CHECK(name, SDL_Joystick*)              \
  extern "C" void __real_##mangled(SDL_Joystick*);    \
  extern "C" void __wrap_##mangled(SDL_Joystick* j) { \
    record(#name, 0, 0, 0, 0, 0, false, j);           \
    if (runs(#name)) __real_##mangled(j);             \
  }

// traced_calls_mangled.inc is made by tests/trace/traced_calls.cmake from traced_calls.def: one
// TRACED_MANGLED(shape, name, mangled name) a routine.
#define TRACED_MANGLED(shape, name, mangled) TRACE_##shape(name, mangled)
#include "traced_calls_mangled.inc"
#undef TRACED_MANGLED
