// The enemy dispatcher: the timed spawners each mission type runs on one frame in four, with
// their campaign gates, and the fixed update order that runs on every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_dispatcher.h"
#include "harness/harness.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"
#include "trace/call_trace.h"

namespace {

typedef std::vector<std::string> Names;

// clang-format off
const Names updateOrder = {
    "updateSakanaMushiKurage", "updateSeaEnemies", "updateFacilities", "updateKaizyouKichi", "updateLasubosu",
    "updateCrawlers",          "updateManzi",      "updateZako",       "updateHayabusa",     "updateHoshi",
    "updateDango",             "updateShiroYakkai", "updateYakkai",    "updateSquids",       "updateOtoriB",
    "updateOtoriA",            "updateShiroSu",    "updateSu",         "updateZyamaShiro",   "updateZyama",
    "updateSuzaku",            "updateDustSpecks",
};
// clang-format on

// The spawners of a type; a name after "B:", "C:" or "D:" waits for that area to be reached.
// clang-format off
const std::vector<Names> spawnersOfType = {
    /* 0 */ {},
    /* 1 */ {"spawnDangoFromEdge", "spawnHoshiFromEdge", "spawnOtoriAFromEdge", "spawnOtoriBFromEdge",
             "spawnZakoFromEdge", "B:spawnHayabusaFromEdge", "D:spawnManziFromEdge", "spawnSakanaFromEdge",
             "spawnZyamaFromEdge", "B:spawnSuFromEdge", "spawnIkaByKillCount", "C:spawnYakkaiFromEdge"},
    /* 2 */ {"spawnIkaByKillCount", "spawnSame", "spawnSyachi", "spawnKaziki", "spawnKuzira"},
    /* 3 */ {"spawnAmbientOtori"},
    /* 4 */ {"spawnAmbientOtori"},
    /* 5 */ {"spawnZyamaFromEdge", "B:spawnSuFromEdge", "C:spawnYakkaiFromEdge"},
    /* 6 */ {"spawnAmbientOtori", "spawnZakoFromEdge", "spawnSame", "spawnSyachi", "spawnKaziki", "spawnKuzira"},
    /* 7 */ {"spawnDangoFromEdge", "spawnHoshiFromEdge", "spawnAmbientOtori", "spawnZakoFromEdge",
             "B:spawnHayabusaFromEdge", "D:spawnManziFromEdge", "spawnSakanaFromEdge", "spawnZyamaFromEdge",
             "B:spawnSuFromEdge", "C:spawnYakkaiFromEdge"},
    /* 8 */ {"spawnDangoFromEdge", "spawnHoshiFromEdge", "spawnOtoriAFromEdge", "spawnOtoriBFromEdge",
             "spawnZakoFromEdge", "spawnHayabusaFromEdge", "spawnManziFromEdge", "spawnZyamaFromEdge",
             "spawnSuFromEdge", "spawnYakkaiFromEdge", "spawnSakanaFromEdge", "spawnSame", "spawnSyachi",
             "spawnKaziki", "spawnKuzira"},
    /* 9 */ {"spawnZakoFromEdge", "B:spawnHayabusaFromEdge", "D:spawnManziFromEdge", "spawnZyamaFromEdge",
             "B:spawnSuFromEdge", "C:spawnYakkaiFromEdge"},
    /* 10 */ {"spawnSame", "spawnSyachi", "spawnKaziki", "spawnKuzira"},
    /* 11 */ {"spawnAmbientOtori", "spawnSame", "spawnSyachi", "spawnKaziki", "spawnKuzira"},
    /* 12 */ {"spawnDangoFromEdge", "spawnHoshiFromEdge", "spawnZakoFromEdge", "spawnHayabusaFromEdge",
              "spawnManziFromEdge", "spawnSakanaFromEdge", "spawnZyamaFromEdge", "spawnSuFromEdge",
              "spawnYakkaiFromEdge"},
};
// clang-format on

// Which areas count as reached, by the border mission cleared for each.
struct Reached {
  bool b, c, d;
};

// The table goes back to its start state first, so a border cleared for one case cannot stay open
// in the next. {true, false, false} then clears A10 alone, which opens just the "B:" spawners.
void clearBorders(const Reached& reached) {
  putBackAsAtStart(missionStatus);
  if (reached.b) missionStatus[missionStatusIndex('A', 10)] = MISSION_CLEARED;
  if (reached.c) missionStatus[missionStatusIndex('B', 7)] = MISSION_CLEARED;
  if (reached.d) missionStatus[missionStatusIndex('C', 9)] = MISSION_CLEARED;
}

// Walks the type's entries in table order, drops those whose area is not reached and strips the
// prefix from the rest. Type 5 with only B reached gives spawnZyamaFromEdge, then spawnSuFromEdge.
Names expectedSpawners(int32_t type, const Reached& reached) {
  Names out;
  // The tests ask for types -2 to 14 while the table holds 0 to 12, so a type outside it expects
  // no spawners. The sign is checked first because the size_t cast below would turn -2 into a huge
  // index.
  if (type < 0 || type >= int32_t(spawnersOfType.size())) return out;
  for (const std::string& entry : spawnersOfType[size_t(type)]) {
    if (entry.size() > 2 && entry[1] == ':') {
      const char area = entry[0];
      // Each prefix looks at its own flag alone: with only D reached, type 1 gains
      // spawnManziFromEdge but still lacks the "B:" and "C:" names.
      const bool open = (area == 'B' && reached.b) || (area == 'C' && reached.c) || (area == 'D' && reached.d);
      if (open) out.push_back(entry.substr(2));
    } else {
      out.push_back(entry);
    }
  }
  return out;
}

class Dispatcher : public ::testing::Test {
 protected:
  // The harness starts before the trace and the holding back, and TearDown stops it last, after
  // both are undone.
  void SetUp() override {
    harnessStart();
    startCallTrace();
    holdBackAll(true, {"dispatchEnemies"});  // the order only: no routine it calls runs
  }
  void TearDown() override {
    stopCallTrace();
    holdBackAll(false);
    harnessStop();
  }
};

// Seventeen types by five sets of reached areas: none, each one alone, and all three, so a spawner
// tied to the wrong border shows up.
TEST_F(Dispatcher, OnPhaseFourFramesTheTypesSpawnersRunBeforeTheFixedUpdateOrder) {
  // clang-format off
  const Reached reachings[] = {{false, false, false}, {true, false, false}, {false, true, false},
                               {false, false, true},  {true, true, true}};
  // clang-format on
  for (int32_t type = -2; type <= 14; ++type) {
    for (const Reached& reached : reachings) {
      SCOPED_TRACE("type " + std::to_string(type) + " reached B" + std::to_string(reached.b) + " C" +
                   std::to_string(reached.c) + " D" + std::to_string(reached.d));
      missionType = type;
      clearBorders(reached);
      framePhase4 = 0;
      // Cleared after the setup, so the list compared below holds the calls of this one dispatch.
      clearTracedCalls();
      dispatchEnemies();
      // The trace records the dispatcher's own call too, ahead of the calls it makes.
      Names want = {"dispatchEnemies"};
      const Names spawners = expectedSpawners(type, reached);
      want.insert(want.end(), spawners.begin(), spawners.end());
      want.insert(want.end(), updateOrder.begin(), updateOrder.end());
      // Whole lists are compared, so a missing, extra, repeated or reordered call fails.
      EXPECT_EQ(tracedCallNames(), want);
    }
  }
}

// All borders are cleared and the three types have spawners in the table, so only the frame phase
// can explain why none of them runs.
TEST_F(Dispatcher, OtherFramesRunOnlyTheUpdates) {
  clearBorders({true, true, true});
  for (int32_t type : {1, 8, 12}) {
    missionType = type;
    for (int32_t phase : {1, 2, 3}) {
      framePhase4 = phase;
      clearTracedCalls();
      dispatchEnemies();
      Names want = {"dispatchEnemies"};
      want.insert(want.end(), updateOrder.begin(), updateOrder.end());
      EXPECT_EQ(tracedCallNames(), want) << "type " << type << " phase " << phase;
    }
  }
}

}  // namespace
