#include <gtest/gtest.h>

#include <cstring>

#include "harness/harness.h"
#include "shell/effect_particles.h"
#include "shell/effect_pool.h"
#include "shell/main_loop.h"

namespace {

const uint32_t background = 0x00123456;

class EffectParticles : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    std::memset(effectPool, 0, sizeof effectPool);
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
  enum Routine { MEDIUM, BIG_A, BIG_B, PLAYER_HIT, SMALL_A, SMALL_B, BURST };
  struct Case {
    Routine routine;
    float y;
    int firstX, firstY;
    uint32_t firstColour;
    int lastX, lastY;
    uint32_t lastColour;
  };
  const Case cases[] = {
      {MEDIUM, 150, 220, 188, 0xFF0044FF, 155, 257, 0xFF00FFFF},
      {BIG_A, 40, 246, 68, 0xFF0044FF, 67, 339, 0xFF00FFFF},
      {BIG_B, 150, 220, 188, 0xFF0044FF, 115, 353, 0xFF00FFFF},
      {PLAYER_HIT, 150, 204, 162, 0xFFFF0000, 104, 342, 0xFFFFFFFF},
      {SMALL_A, 150, 240, 170, 0xFF0044FF, 164, 222, 0xFF00FFFF},
      {SMALL_B, 150, 209, 177, 0xFF0044FF, 180, 190, 0xFF00FFFF},
      {BURST, 150, 212, 186, 0xFF0044FF, 172, 206, 0xFF00FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    fillScreen(background);
    std::memset(effectPool, 0, sizeof effectPool);
    EffectSlot& e = effectPool[7];
    const float spreads[4] = {8, 16, 24, 32};
    const PointF at = {200, c.y};
    switch (c.routine) {
      case MEDIUM:
        std::memcpy(e.explosionMediumSpread, spreads, sizeof spreads);
        e.explosionMediumPos = at, e.explosionMediumVariant = 3;
        drawExplosionMediumParticles(7);
        break;
      case BIG_A:
        std::memcpy(e.explosionBigSpreadA, spreads, sizeof spreads);
        e.explosionBigPos = at, e.explosionBigVariantA = 3;
        drawExplosionBigParticlesA(7);
        break;
      case BIG_B:
        std::memcpy(e.explosionBigSpreadB, spreads, sizeof spreads);
        e.explosionBigPos = at, e.explosionBigVariantB = -1;
        drawExplosionBigParticlesB(7);
        EXPECT_EQ(e.explosionBigSpreadB[3], 32.0f);  // no step for a variant outside 0..2
        break;
      case PLAYER_HIT:
        std::memcpy(e.playerHitSpread, spreads, sizeof spreads);
        e.playerHitPos = at, e.playerHitVariant = 3;
        drawPlayerHitParticles(7);
        break;
      case SMALL_A:
        std::memcpy(e.explosionSmallSpreadA, spreads, sizeof spreads);
        e.explosionSmallPos = at, e.explosionSmallVariantA = 3;
        drawExplosionSmallParticlesA(7);
        break;
      case SMALL_B:
        std::memcpy(e.explosionSmallSpreadB, spreads, sizeof spreads);
        e.explosionSmallPos = at, e.explosionSmallVariantB = 3;
        drawExplosionSmallParticlesB(7);
        break;
      case BURST: {
        float s[4] = {8, 16, 24, 32};
        drawParticleBurst(3, &s[0], &s[2], &s[1], &s[3], at.x, at.y);
        EXPECT_EQ(s[0], 8.0f);
        break;
      }
    }
    EXPECT_EQ(pixelAt(c.firstX, c.firstY), c.firstColour);
    EXPECT_EQ(pixelAt(c.lastX, c.lastY), c.lastColour);
  }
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
