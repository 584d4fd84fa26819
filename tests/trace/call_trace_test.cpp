// The call trace itself: every routine of its list is wrapped and recorded with its arguments,
// none is called from inside its own file (where the linker cannot wrap the call), and a
// held-back routine is recorded without running.
#include "trace/call_trace.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "harness/harness.h"
#include "player/pickups.h"
#include "screens/campaign_state.h"

// The traced routines' declarations, as the wrappers see them.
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
#include "player/player_step.h"
#include "shell/effect_pool.h"
#include "shell/platform/platform.h"

namespace {

struct Routine {
  const char* name;
  std::function<void()> call;  // calls it from here, through the wrapper
  TracedCall want;
};

// Distinct arguments for every shape, so that a swapped or dropped one shows.
// clang-format off
#define ROUTINE_V(name) {#name, [] { ::name(); }, {#name, {0, 0, 0}, 0, 0, false, nullptr}}
#define ROUTINE_I(name) {#name, [] { ::name(3); }, {#name, {3, 0, 0}, 0, 0, false, nullptr}}
#define ROUTINE_II(name) {#name, [] { ::name(5, 9); }, {#name, {5, 9, 0}, 0, 0, false, nullptr}}
#define ROUTINE_III(name) {#name, [] { ::name(2, 11, 7); }, {#name, {2, 11, 7}, 0, 0, false, nullptr}}
#define ROUTINE_FF(name) {#name, [] { ::name(123.5f, 45.25f); }, {#name, {0, 0, 0}, 123.5f, 45.25f, true, nullptr}}
#define ROUTINE_IFF(name) {#name, [] { ::name(4, 61.5f, 17.75f); }, {#name, {4, 0, 0}, 61.5f, 17.75f, true, nullptr}}
#define ROUTINE_FFU(name) {#name, [] { ::name(88.5f, 12.5f, 6u); }, {#name, {6, 0, 0}, 88.5f, 12.5f, true, nullptr}}
// clang-format on
// Held back, the platform routines are handed addresses they never see through.
SDL_Surface* const kSomeSurface = reinterpret_cast<SDL_Surface*>(0x5150);
SDL_Joystick* const kSomeJoystick = reinterpret_cast<SDL_Joystick*>(0x5170);
// clang-format off
#define ROUTINE_S(name) {#name, [] { ::name(kSomeSurface); }, {#name, {0, 0, 0}, 0, 0, false, kSomeSurface}}
#define ROUTINE_J(name) {#name, [] { ::name(kSomeJoystick); }, {#name, {0, 0, 0}, 0, 0, false, kSomeJoystick}}
// clang-format on

const std::vector<Routine>& routines() {
  static const std::vector<Routine> all = {
#define TRACED_CALL(shape, name) ROUTINE_##shape(name),
#define TIMED_CALL(shape, name)
#include "trace/traced_calls.def"
#undef TIMED_CALL
#undef TRACED_CALL
  };
  return all;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(CallTrace, RecordsEveryTracedRoutineCalledFromOutsideItsFileWithItsArguments) {
  harnessStart();
  holdBackAll(true);  // nothing runs: the routines are only called
  for (const Routine& r : routines()) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(isTracedRoutine(r.name));
    startCallTrace();
    r.call();
    ASSERT_EQ(tracedCalls().size(), 1u) << "the wrapper of " << r.name << " is not linked in";
    const TracedCall& c = tracedCalls()[0];
    EXPECT_EQ(c.name, r.want.name);
    EXPECT_EQ(c.args[0], r.want.args[0]);
    EXPECT_EQ(c.args[1], r.want.args[1]);
    EXPECT_EQ(c.args[2], r.want.args[2]);
    EXPECT_EQ(c.x, r.want.x);
    EXPECT_EQ(c.y, r.want.y);
    EXPECT_EQ(c.placed, r.want.placed);
    EXPECT_EQ(c.handle, r.want.handle);
  }
  stopCallTrace();
  holdBackAll(false);
  harnessStop();
}

// The linker wraps only the calls from other files: a call inside the routine's own file (or one
// inlined there) would never be recorded, and a test that a call did not happen would pass.
TEST(CallTrace, NoTracedRoutineIsCalledInsideTheFileThatDefinesIt) {
  const std::string src = VELMORANTH_SOURCE_DIR;
  for (const Routine& r : routines()) {
    SCOPED_TRACE(r.name);
    const std::regex definition("^void " + std::string(r.name) + "\\(");
    const std::regex call("\\b" + std::string(r.name) + "\\s*\\(");
    int definingFiles = 0;
    for (const char* file : {
#define TRACE_SOURCE(path) path,
#include "traced_sources.inc"
#undef TRACE_SOURCE
         }) {
      const std::string whole = readFile(src + "/" + file);
      ASSERT_FALSE(whole.empty()) << "cannot read " << file;
      std::istringstream text(whole);
      std::vector<std::string> lines;
      bool defines = false;
      for (std::string line; std::getline(text, line);) {
        line = line.substr(0, line.find("//"));
        if (std::regex_search(line, definition)) defines = true;
        else lines.push_back(line);
      }
      if (!defines) continue;
      ++definingFiles;
      for (const std::string& line : lines)
        EXPECT_FALSE(std::regex_search(line, call)) << file << " calls " << r.name << " itself: " << line;
    }
    EXPECT_EQ(definingFiles, 1) << r.name << " is defined in one source file";
  }
}

TEST(CallTrace, AHeldBackRoutineIsRecordedButDoesNotRunAndOutsideATraceNothingIsRecorded) {
  harnessStart();
  areaLetter = 'A';  // pickups are left outside the last area
  holdBack("spawnHakase", true);
  startCallTrace();
  spawnHakase(100, 80);
  EXPECT_EQ(pickups[0].kind, PICKUP_FREE);
  ASSERT_EQ(tracedCallsNamed("spawnHakase").size(), 1u);

  holdBack("spawnHakase", false);
  spawnHakase(100, 80);
  EXPECT_EQ(pickups[0].kind, PICKUP_HAKASE);
  EXPECT_EQ(tracedCallNames(), (std::vector<std::string>{"spawnHakase", "spawnHakase"}));

  stopCallTrace();
  spawnHakase(120, 80);
  EXPECT_EQ(pickups[1].kind, PICKUP_HAKASE);
  EXPECT_EQ(tracedCalls().size(), 2u);
  harnessStop();
}

TEST(CallTrace, ACheckThatNothingHappenedFailsWithoutARunningTraceAndOnACall) {
  harnessStart();
  holdBackAll(true);
  EXPECT_FALSE(noTracedCall("spawnHakase"));  // no trace: nothing could have been seen
  EXPECT_FALSE(noTracedPlacement());
  startCallTrace();
  EXPECT_TRUE(noTracedCall("spawnHakase"));
  EXPECT_TRUE(noTracedPlacement());
  spawnHakase(10, 20);
  EXPECT_FALSE(noTracedCall("spawnHakase"));
  EXPECT_FALSE(noTracedPlacement());
  EXPECT_TRUE(noTracedCall("spawnUtyuuzin"));
  EXPECT_FALSE(noTracedCall("spawnHakas"));
  stopCallTrace();
  holdBackAll(false);  // the stop's releases are traced routines too
  harnessStop();
}

TEST(CallTrace, ANameItDoesNotWrapIsAFailure) {
  EXPECT_FALSE(isTracedRoutine("spawnHakas"));
  EXPECT_NONFATAL_FAILURE(holdBack("spawnHakas", true), "spawnHakas is not a traced routine");
  EXPECT_NONFATAL_FAILURE(tracedCallNames({"loadMapFile", "loadMap"}), "loadMap is not a traced routine");
}
