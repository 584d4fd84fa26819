// One frame of every effect update with every effect slot and both small pools full, drawn
// with the game's own effect sheets.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "harness/harness.h"
#include "player/kaizyou_kichi.h"
#include "player/player_step.h"
#include "player/ufos.h"
#include "shell/effect_pool.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

namespace {

// Every place of every slot running, at frames where particles and sprites all draw.
void fillEveryPool() {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    float x = float(slot * 37 % 560), y = float(slot * 53 % 340);
    spawnExplosionMedium(slot, x, y);
    spawnExplosionBig(slot, x, y);
    spawnPlayerHitEffect(slot);
    spawnHitSmall(slot, x, y);
    spawnExplosionSmall(slot, x, y);
    spawnSpark(slot, x, y);
    runDebrisBursts(0, x, y);
    EffectSlot& e = effectPool[slot];
    e.itemGetPos = {x, y};
    e.itemGetActive = 1;
    e.itemGetFrame = 0;
  }
  for (int i = 0; i < SMOKE_PUFF_POOL_SIZE; ++i) runSmokePuffs(0, float(i * 9), float(i * 5));
  for (int i = 0; i < ENERGY_POPUP_POOL_SIZE; ++i) rewardEnergy(0, 1.5f, float(i * 9), float(100 + i * 4));
  craftFlashActive = 1;
  craftFlashFrame = 0;
  unmoMi.touched = 1;
  unmoMi.anim = 0;
}

SDL_Surface** const effectSheets[] = {&imgHitA, &imgHitB, &imgHitC, &imgHitD, &imgHitE,
                                      &imgHitF, &imgHitG, &imgHitH, &imgHitK};

// Argument 0: the game's effect sheets. 1: every cell an opaque square (registered like a
// loaded sheet), the most pixels an effect frame can cover.
void BM_EffectsFrameAllPoolsFull(benchmark::State& state) {
  sdlFloor();
  startBenchHarness();
  loadBenchSheetsOnce();
  SDL_Surface* saved[sizeof effectSheets / sizeof effectSheets[0]];
  for (size_t i = 0; i < sizeof effectSheets / sizeof effectSheets[0]; ++i) {
    saved[i] = *effectSheets[i];
    if (state.range(0) == 1) {
      *effectSheets[i] = makeSolidSheet(720, 48, 200, 120, 40);
      registerSheet(*effectSheets[i]);
    }
  }
  frameParity = 1;
  framePhase3 = 0;
  timeFramesBothWays(
      state,
      [] {
        resetEffectPools();
        fillEveryPool();
      },
      [] {
        // The player step's order.
        updateEffectsUnderCraft();
        updateEffectsOverCraft();
        updateItemGetEffects();
        benchmark::DoNotOptimize(screenSurface->pixels);
      });
  for (size_t i = 0; i < sizeof effectSheets / sizeof effectSheets[0]; ++i) {
    if (*effectSheets[i] != saved[i]) platformFreeSurface(*effectSheets[i]);
    *effectSheets[i] = saved[i];
  }
  harnessStop();
}
BENCHMARK(BM_EffectsFrameAllPoolsFull)->ArgName("opaque_cells")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
