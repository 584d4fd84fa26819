// The heaviest HUD frame: all 128 pickups on the screen with their SCANNER tags, half of them
// lying in the field and half showing their reward lines, every status panel with the SCANNER
// and RADAR blocks, the special-target pointer and both ZYOSYU rings, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>

#include "bench_support.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/status_panels.h"
#include "player/target_pointers.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"

namespace {

void fillPickups() {
  for (int i = 0; i < PICKUP_COUNT; ++i) {
    PickupRecord& p = pickups[i];
    p = PickupRecord{};
    p.x = float(i * 37 % 560);
    p.y = float(i * 53 % 340);
    if (i % 2 == 0) {
      p.kind = i % 4 == 0 ? PICKUP_BUHIN : PICKUP_BUHIN_B;  // lying still: no draws
    } else {
      p.kind = PICKUP_BUHIN_COLLECTED;
      p.rewardPhase = 1;
      p.anim = 100;
      p.messageTime = nowMs;
      p.rewardLine = "ENERGY KAIFUKU SPEED UP";
    }
  }
}

void BM_HeaviestHudFrame(benchmark::State& state) {
  sdlFloor();
  startBenchHarness();
  loadBenchSheetsOnce();
  for (int s = 0; s < EQUIPMENT_SLOT_COUNT; ++s) equipmentSlots[s].owned = equipmentSlots[s].fitted = 1;
  zyosyuLevel = psychoLaserLevel = 2;
  weatherName = "KAISEI";
  areaLetter = 'B';
  missionNumber = 3;
  missionType = MISSION_TYPE_CARRIERS;  // no mission target to choose: the rings keep their angles
  kaizyouKichiShield = kaizyouKichiShieldMax = 1000;
  kaizyouKichiUnderAttack = 1;
  unmoMi.state = UNMO_WANDERING;
  unmoMi.x = 420;
  unmoMi.y = 90;
  scannerSweepState = SCANNER_SWEEP_DONE;
  nowMs = 100000;
  frameParity = 0;
  framePhase4 = 0;
  LiveCount pickupsLive;
  timeFramesBothWays(
      state,
      [&pickupsLive] {
        fillPickups();
        zyosyuRefreshTime = targetPointerTime = nowMs - 250;
        pickupsLive.add(int(std::count_if(std::begin(pickups), std::end(pickups),
                                          [](const PickupRecord& p) { return p.kind != PICKUP_FREE; })));
      },
      [] {
        updatePickups();
        updateTargetPointers();
        drawStatusPanels();
      });
  reportLive(state, "pickups", pickupsLive);
  harnessStop();
}
BENCHMARK(BM_HeaviestHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
