// The KAME fight's heaviest mission frame: the whole ship in view with every part standing, its
// engine glows lit, a missile volley, every hatch and bay releasing and eight bombs bursting
// over its parts; beside the same frame with the ship away, next to the 16 ms budget.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bosses/kame.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "mission_frame_bench.h"
#include "player/charge_bomb.h"
#include "shell/effect_pool.h"
#include "shell/main_loop.h"

namespace {

template <typename Record, int N, typename State>
void emptyPool(Record (&pool)[N], State freeState) {
  for (Record& r : pool) r.state = freeState;
}

// What the releases and the volley put out last frame goes, so every frame starts alike.
void clearReleases() {
  emptyPool(otoriPoolA, ENEMY_FREE);
  emptyPool(otoriPoolB, ENEMY_FREE);
  emptyPool(dangoPool, ENEMY_FREE);
  emptyPool(hoshiPool, ENEMY_FREE);
  emptyPool(zakoPool, ENEMY_FREE);
  emptyPool(hayabusaPool, ENEMY_FREE);
  emptyPool(manziPool, ENEMY_FREE);
  emptyPool(zyamaPool, ZYAMA_FREE);
  emptyPool(yakkaiPool, YAKKAI_FREE);
  emptyPool(enemyMissilePool, SHOT_FREE);
  std::memset(effectPool, 0, sizeof effectPool);
}

void placeFightingShip() {
  kame.state = KAME_SPAWN;
  updateKame();  // the fight's spawn: every part standing
  kame.x = 228;
  kame.y = 150;
  kame.speed = 0;
  kame.cruiseCounter = 0;
  kame.animCounterA = 200;  // plates open
  kame.animCounterB = 60;
  kame.missileCounter = 180;
  kame.hatchCounter = 88;
  kame.bayCounter = 240;
  kame.smokeCounter = 18;
  // Over the light rows, bays and plates: each takes the longest walk of the hit order.
  for (int b = 0; b < BOMB_SLOT_COUNT; ++b) bombs[b] = BombSlot{228.0f + 10 + b * 14, 150.0f + 30, BOMB_SLOT_BURST, 0};
  framePhase4 = 1;  // the frame's step makes it the glows' phase
}

void BM_MissionFrameKameFight(benchmark::State& state) {
  launchBenchFight('D', 4);
  const bool fighting = state.range(0) != 0;
  LiveCount inFight;
  timeMissionFrames(state, [fighting, &inFight] {
    clearReleases();
    kame.state = KAME_ABSENT;
    for (BombSlot& b : bombs) b.state = BOMB_SLOT_FREE;
    if (fighting) placeFightingShip();
    inFight.add(kame.state == KAME_FIGHTING);
  });
  reportLive(state, "kame", inFight);
  harnessStop();
}
BENCHMARK(BM_MissionFrameKameFight)->ArgName("fighting")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
