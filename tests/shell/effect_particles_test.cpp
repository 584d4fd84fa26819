#include <gtest/gtest.h>

#include <cstring>

#include "harness/harness.h"
#include "shell/effect_particles.h"
#include "shell/effect_pool.h"
#include "shell/main_loop.h"
#include "support/screen_pictures.h"

namespace {

const uint32_t background = 0x00123456;

class EffectParticles : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    fillScreen(background);
  }
  void TearDown() override { harnessStop(); }

  static bool screenUntouched() {
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (pixelAt(x, y) != background) return false;
    return true;
  }
};

enum Routine { MEDIUM, BIG_A, BIG_B, PLAYER_HIT, SMALL_A, SMALL_B, BURST };

// Where each routine's part lies in a slot. The burst takes no slot: here it is given the slot's
// small hit's spreads.
const struct {
  void (*draw)(int slot);
  PointF EffectSlot::* position;
  int32_t EffectSlot::* variant;
  float (EffectSlot::*spreads)[4];
} routines[] = {
    {drawExplosionMediumParticles, &EffectSlot::explosionMediumPos, &EffectSlot::explosionMediumVariant,
     &EffectSlot::explosionMediumSpread},
    {drawExplosionBigParticlesA, &EffectSlot::explosionBigPos, &EffectSlot::explosionBigVariantA,
     &EffectSlot::explosionBigSpreadA},
    {drawExplosionBigParticlesB, &EffectSlot::explosionBigPos, &EffectSlot::explosionBigVariantB,
     &EffectSlot::explosionBigSpreadB},
    {drawPlayerHitParticles, &EffectSlot::playerHitPos, &EffectSlot::playerHitVariant, &EffectSlot::playerHitSpread},
    {drawExplosionSmallParticlesA, &EffectSlot::explosionSmallPos, &EffectSlot::explosionSmallVariantA,
     &EffectSlot::explosionSmallSpreadA},
    {drawExplosionSmallParticlesB, &EffectSlot::explosionSmallPos, &EffectSlot::explosionSmallVariantB,
     &EffectSlot::explosionSmallSpreadB},
    {nullptr, nullptr, nullptr, &EffectSlot::hitSmallSpread},
};

float* spreadsOf(Routine r, EffectSlot& e) { return e.*routines[r].spreads; }

// One call of a routine for its part in effectPool[slot], at `at` in this variant.
void drawRoutine(Routine r, int slot, int variant, PointF at) {
  EffectSlot& e = effectPool[slot];
  if (r == BURST) {
    float* const s = spreadsOf(r, e);
    drawParticleBurst(variant, &s[0], &s[2], &s[1], &s[3], at.x, at.y);
    return;
  }
  e.*routines[r].position = at;
  e.*routines[r].variant = variant;
  routines[r].draw(slot);
}

TEST_F(EffectParticles, MediumFirstCallStepsThenDrawsTheWorkedExample) {
  EffectSlot& e = effectPool[3];
  e.explosionMediumPos = {100, 50};
  e.explosionMediumVariant = 0;
  drawExplosionMediumParticles(3);
  EXPECT_EQ(e.explosionMediumSpread[0], 0.125f);
  EXPECT_EQ(e.explosionMediumSpread[1], 0.25f);
  EXPECT_EQ(e.explosionMediumSpread[2], 0.125f);
  EXPECT_EQ(e.explosionMediumSpread[3], 0.5f);
  EXPECT_EQ(pixelAt(110, 63), 0xFF00FFFFu);  // quad 4, fourth particle, drawn last
  EXPECT_EQ(pixelAt(112, 62), 0xFF00CCFFu);  // quad 4, first particle
  EXPECT_EQ(pixelAt(113, 61), background);   // the 2 x 1 particles of quad 1 and 2 end at x 112
}

TEST_F(EffectParticles, BigPartAVariantOneAfterTenCalls) {
  EffectSlot& e = effectPool[0];
  e.explosionBigPos = {100, 50};
  e.explosionBigVariantA = 1;
  for (int i = 0; i < 10; ++i) drawExplosionBigParticlesA(0);
  EXPECT_EQ(e.explosionBigSpreadA[0], 30.0f);
  EXPECT_EQ(e.explosionBigSpreadA[2], 1.25f);
  // 150 right of and 6.25 below (X + 11.5, Y + 11.5).
  EXPECT_EQ(pixelAt(261, 67), 0xFF00CCFFu);
}

// With fixed spreads (8, 16, 24, 32) and a variant that adds nothing, the first particle of the
// first quad and the last particle of the last quad of every routine land where their offsets,
// factors and signs put them, in their colours.
TEST_F(EffectParticles, EveryRoutinePlacesItsFirstAndLastParticle) {
  struct Case {
    Routine routine;
    int variant;
    float y;
    int firstX, firstY;
    uint32_t firstColour;
    int lastX, lastY;
    uint32_t lastColour;
  };
  const Case cases[] = {
      {MEDIUM, 3, 150, 220, 188, 0xFF0044FF, 155, 257, 0xFF00FFFF},
      {BIG_A, 3, 40, 246, 68, 0xFF0044FF, 67, 339, 0xFF00FFFF},
      {BIG_B, -1, 150, 220, 188, 0xFF0044FF, 115, 353, 0xFF00FFFF},
      {PLAYER_HIT, 3, 150, 204, 162, 0xFFFF0000, 104, 342, 0xFFFFFFFF},
      {SMALL_A, 3, 150, 240, 170, 0xFF0044FF, 164, 222, 0xFF00FFFF},
      {SMALL_B, 3, 150, 209, 177, 0xFF0044FF, 180, 190, 0xFF00FFFF},
      {BURST, 3, 150, 212, 186, 0xFF0044FF, 172, 206, 0xFF00FFFF},
  };
  const float spreads[4] = {8, 16, 24, 32};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    fillScreen(background);
    putBackAsAtStart(effectPool);
    float* const s = spreadsOf(c.routine, effectPool[7]);
    std::memcpy(s, spreads, sizeof spreads);
    drawRoutine(c.routine, 7, c.variant, {200, c.y});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], spreads[i]) << "s" << i;  // no step outside 0..2
    EXPECT_EQ(pixelAt(c.firstX, c.firstY), c.firstColour);
    EXPECT_EQ(pixelAt(c.lastX, c.lastY), c.lastColour);
  }
}

// After a run of calls in one variant, one particle of each routine, worked out from the
// variant's steps (the spreads are the calls times the steps) and the particle's quad: base,
// spreads, factors and signs give its top left, its size the other corner, its place in the quad
// its colour.
TEST_F(EffectParticles, AfterARunOfCallsAParticleLiesWhereItsVariantsStepsPutIt) {
  const struct {
    Routine routine;
    int variant, calls;
    PointF at;
    float spreads[4];
    int x0, y0, x1, y1;  // the corners of the particle
    uint32_t colour;
  } cases[] = {
      // Steps (0.375, 0.625, 0.625, 0.375); quad 2 (s1, s3), its 4th (-, +), 2 x 1:
      // (200 + 11 - 2.5 x 5, 150 + 11 + 2.5 x 3).
      {MEDIUM, 1, 8, {200, 150}, {3, 5, 5, 3}, 198, 168, 199, 168, 0xFF00BBFF},
      // Steps (0.25, 0.5, 0.5, 0.125); quad 3 (s0, s2), its 2nd (-, -), 2 x 4: (200 + 11 - 4 x 1, 150 + 11 - 4 x 2).
      {BIG_A, 2, 4, {200, 150}, {1, 2, 2, 0.5f}, 207, 153, 208, 156, 0xFF0099FF},
      // Steps (0.25, 0.375, 0.625, 0.25); quad 1 (s0, s2), its 3rd (+, -), 2 x 3:
      // (200 + 11 + 1.5 x 2, 150 + 11 - 1.5 x 5).
      {BIG_B, 0, 8, {200, 150}, {2, 3, 5, 2}, 214, 153, 215, 155, 0xFF0066FF},
      // Steps (0.375, 0.125, 0.125, 0.375); quad 4 (s1, s3), its 2nd (-, -), 1 x 3: (300 - 4 x 1, 187 - 4 x 3).
      {PLAYER_HIT, 2, 8, {300, 187}, {3, 1, 1, 3}, 296, 175, 296, 177, 0xFFFFDDDD},
      // Steps (0.062, 0.125, 0.062, 0.375); quad 3 (s0, s2), its 1st (+, +), 1 x 3:
      // (300 + 2 x 0.992, 187 + 2 x 0.992).
      {PLAYER_HIT, 0, 16, {300, 187}, {0.992f, 2, 0.992f, 6}, 301, 188, 301, 190, 0xFFFF8888},
      // Steps (0.25, 0.25, 0.05, 0.25); quad 5 (s0, s2), its 4th (-, +): (200 - 2 x 4, 150 + 2.25 x 0.8).
      {SMALL_A, 1, 16, {200, 150}, {4, 4, 0.8f, 4}, 192, 151, 192, 151, 0xFF00FFFF},
      // Steps (0.375, 0.125, 0.125, 0.25); quad 4 (s1, s3), its 4th (-, +): (200 - 1.25 x 2, 150 + 1.25 x 4).
      {SMALL_B, 2, 16, {200, 150}, {6, 2, 2, 4}, 197, 155, 197, 155, 0xFF00FFFF},
      // Steps (0.125, 0.125, 0.05, 0.25); quad 2 (s1, s3), its 3rd (+, -): (200 + 2.25 x 2, 150 - 2.25 x 4).
      {BURST, 2, 16, {200, 150}, {2, 2, 0.8f, 4}, 204, 141, 204, 141, 0xFF00AAFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "routine " << c.routine << " variant " << c.variant);
    putBackAsAtStart(effectPool);
    for (int call = 0; call < c.calls; ++call) {
      fillScreen(background);
      drawRoutine(c.routine, 4, c.variant, c.at);
    }
    const float* const s = spreadsOf(c.routine, effectPool[4]);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s[i], c.spreads[i]) << "s" << i;
    EXPECT_EQ(pixelAt(c.x0, c.y0), c.colour);
    EXPECT_EQ(pixelAt(c.x1, c.y1), c.colour);
    EXPECT_NE(pixelAt(c.x1 + 1, c.y1), c.colour);
    EXPECT_NE(pixelAt(c.x1, c.y1 + 1), c.colour);
  }
}

// A picture of bursts: a column for each routine, its variants 0, 1 and 2 down it, each burst
// drawn over its calls without clearing, so that every particle leaves its trail along its
// diagonal. Each burst takes as many calls as keep it inside its cell.
struct GalleryColumn {
  Routine routine;
  int calls[3];
};
template <int N>
void drawGallery(const GalleryColumn (&columns)[N]) {
  fillScreen(background);
  const int width = SCREEN_WIDTH / N, height = SCREEN_HEIGHT / 3;
  for (int c = 0; c < N; ++c)
    for (int variant = 0; variant < 3; ++variant) {
      putBackAsAtStart(effectPool);
      const Routine r = columns[c].routine;
      const float x = float(width * c + width / 2), y = float(height * variant + height / 2);
      // The medium and big explosions take the top left of the 24 x 24 object they centre on.
      const PointF at = r == MEDIUM || r == BIG_A || r == BIG_B ? PointF{x - 12, y - 12} : PointF{x, y};
      for (int call = 0; call < columns[c].calls[variant]; ++call) drawRoutine(r, 0, variant, at);
    }
}

TEST_F(EffectParticles, EveryRoutineInEveryVariantDrawsTheTrailsOfItsPicture) {
  const GalleryColumn mediumAndBig[] = {{MEDIUM, {36, 28, 36}}, {BIG_A, {4, 2, 14}}, {BIG_B, {16, 16, 12}}};
  drawGallery(mediumAndBig);
  expectScreenMatchesPicture("particle_bursts_medium_and_big");
  const GalleryColumn hitsAndSmall[] = {
      {PLAYER_HIT, {24, 22, 24}}, {SMALL_A, {72, 96, 96}}, {SMALL_B, {56, 56, 64}}, {BURST, {88, 100, 88}}};
  drawGallery(hitsAndSmall);
  expectScreenMatchesPicture("particle_bursts_hits_and_small");
}

TEST_F(EffectParticles, BurstTakesSpreadsInTheOrderS0S2S1S3) {
  float s0 = 10, s1 = 0, s2 = 20, s3 = 0;
  drawParticleBurst(0, &s0, &s2, &s1, &s3, 200, 100);
  // Variant 0 steps (s0, s1, s2, s3) by (0.05, 0.125, 0.05, 0.25).
  EXPECT_FLOAT_EQ(s0, 10.05f);
  EXPECT_EQ(s1, 0.125f);
  EXPECT_FLOAT_EQ(s2, 20.05f);
  EXPECT_EQ(s3, 0.25f);
  // Quad 1 moves along s0 in x and s2 in y: (200 + 1.5 x 10.05, 100 + 1.5 x 20.05).
  EXPECT_EQ(pixelAt(215, 130), 0xFF0044FFu);
}

TEST_F(EffectParticles, ParticlesOffTheTopLeftAreClippedNotWrapped) {
  EffectSlot& e = effectPool[0];
  e.explosionMediumPos = {-40, -40};
  e.explosionMediumVariant = 2;
  drawExplosionMediumParticles(0);
  EXPECT_TRUE(screenUntouched());
}

TEST_F(EffectParticles, SlotOutsideThePoolDrawsNothing) {
  drawExplosionMediumParticles(-1);
  drawExplosionBigParticlesA(EFFECT_POOL_SIZE);
  drawPlayerHitParticles(EFFECT_POOL_SIZE);
  drawParticleBurst(0, nullptr, nullptr, nullptr, nullptr, 100, 100);
  EXPECT_TRUE(screenUntouched());
}

}  // namespace
