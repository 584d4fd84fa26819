// One frame of every effect update with every effect slot and both small pools full.
#include <benchmark/benchmark.h>

#include "harness/harness.h"
#include "shell/effect_pool.h"
#include "player/kaizyou_kichi.h"
#include "player/ufos.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

namespace {

SDL_Surface** const effectSheets[] = {&imgHitA, &imgHitB, &imgHitC, &imgHitD, &imgHitE,
                                      &imgHitF, &imgHitG, &imgHitH, &imgHitK};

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

void BM_EffectsFrameAllPoolsFull(benchmark::State& state) {
  harnessStart();
  for (SDL_Surface** sheet : effectSheets) replaceSheet(*sheet, makeSolidSheet(720, 48, 200, 120, 40));
  replaceSheet(fontA6, makeCodedSheet(FONT_CELL_SMALL));
  replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL));
  frameParity = 1;
  framePhase3 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetEffectPools();
    fillEveryPool();
    state.ResumeTiming();
    // The player step's order.
    updateSparks();
    updateHitsSmall();
    updateExplosionsSmall();
    updateExplosionsBig();
    updateExplosionsMedium();
    runSmokePuffs(1, 0, 0);
    updateCraftFlash();
    updatePlayerHitEffects();
    updateUnmoBursts();
    runDebrisBursts(1, 0, 0);
    rewardEnergy(1, 0, 0, 0);
    updateItemGetEffects();
    benchmark::DoNotOptimize(screenSurface->pixels);
  }
  for (SDL_Surface** sheet : effectSheets) replaceSheet(*sheet, nullptr);
  harnessStop();
}
BENCHMARK(BM_EffectsFrameAllPoolsFull)->Unit(benchmark::kMicrosecond);

}  // namespace


