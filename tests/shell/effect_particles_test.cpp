#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
    putBackAsAtStart(effectPool);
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

// The bursts' numbers as the rules give them: the steps per variant and each quad's size, base,
// spreads, factors and colours, for a reference picture painted pixel by pixel.
struct Quad {
  int w, h;
  float base;
  int sx, sy;  // which of s0..s3
  float fx[4], fy[4];
  int ramp;  // 1..3, or 0 for the player hit's own colours
};
struct Burst {
  const char* name;
  float steps[3][4];
  std::vector<Quad> quads;
};
const uint32_t ramps[4][4] = {
    {0, 0, 0, 0},
    {0xFF0044FF, 0xFF0055FF, 0xFF0066FF, 0xFF0077FF},
    {0xFF0088FF, 0xFF0099FF, 0xFF00AAFF, 0xFF00BBFF},
    {0xFF00CCFF, 0xFF00DDFF, 0xFF00EEFF, 0xFF00FFFF},
};
#define SAME(a, b, c, d) \
  {a, b, c, d}, { a, b, c, d }
const Burst medium = {"medium",
                      {{0.125f, 0.25f, 0.125f, 0.5f}, {0.375f, 0.625f, 0.625f, 0.375f}, {0.5f, 0.25f, 0.25f, 0.5f}},
                      {{2, 1, 11, 0, 2, SAME(1.125f, 1.375f, 1.5f, 2), 1},
                       {2, 1, 11, 1, 3, SAME(1.125f, 1.5f, 2, 2.5f), 2},
                       {1, 1, 11.5f, 0, 2, SAME(1.5f, 2, 2.5f, 3), 2},
                       {1, 1, 11.5f, 1, 3, {2, 2.5f, 3, 3.5f}, {1.5f, 2, 2.5f, 3}, 3}}};
const Burst bigA = {"big A",
                    {{0.125f, 0.75f, 0.125f, 1.5f}, {3.0f, 0.5f, 0.125f, 3.0f}, {0.25f, 0.5f, 0.5f, 0.125f}},
                    {{6, 1, 10.5f, 3, 1, SAME(1.125f, 2, 3, 4), 1},
                     {6, 1, 10.5f, 3, 1, SAME(2, 3, 4, 5), 1},
                     {2, 4, 11, 0, 2, SAME(3, 4, 5, 6), 2},
                     {2, 4, 11, 1, 3, SAME(4, 5, 6, 7), 2},
                     {1, 1, 11.5f, 0, 2, SAME(5, 6, 7, 8), 3},
                     {1, 1, 11.5f, 1, 3, SAME(6, 7, 8, 9), 3}}};
const Burst bigB = {"big B",
                    {{0.25f, 0.375f, 0.625f, 0.25f}, {0.375f, 0.625f, 0.625f, 0.375f}, {0.75f, 0.5f, 0.5f, 0.75f}},
                    {{2, 3, 11, 0, 2, SAME(1.125f, 1.25f, 1.5f, 2), 1},
                     {2, 3, 11, 1, 3, SAME(1, 1.5f, 2, 2.5f), 2},
                     {3, 1, 11.5f, 0, 2, SAME(2, 3, 4, 5), 3},
                     {3, 1, 11.5f, 1, 3, SAME(3, 4, 5, 6), 3}}};
const Burst playerHit = {
    "player hit",
    {{0.062f, 0.125f, 0.062f, 0.375f}, {0.25f, 0.5f, 0.5f, 0.25f}, {0.375f, 0.125f, 0.125f, 0.375f}},
    {{4, 1, 0, 0, 2, SAME(0.5f, 1, 1.5f, 2), 0},
     {4, 1, 0, 1, 3, SAME(1, 1.5f, 2, 2.5f), 0},
     {1, 3, 0, 0, 2, SAME(2, 3, 4, 5), 0},
     {1, 3, 0, 1, 3, SAME(3, 4, 5, 6), 0}}};
const Burst smallA = {"small A",
                      {{0.05f, 0.375f, 0.05f, 0.05f}, {0.25f, 0.25f, 0.05f, 0.25f}, {0.125f, 0.25f, 0.25f, 0.05f}},
                      {{1, 1, 0, 3, 1, SAME(1.25f, 1.5f, 1.75f, 2), 1},
                       {1, 1, 0, 3, 1, SAME(1.025f, 1.05f, 1.5f, 1.25f), 1},
                       {1, 1, 0, 0, 2, SAME(1.25f, 1.125f, 1.25f, 1.5f), 2},
                       {1, 1, 0, 1, 3, {1.125f, 1.25f, 1.5f, 1.75f}, {1.125f, 1.25f, 1.5f, 1.25f}, 2},
                       {1, 1, 0, 0, 2, {1.25f, 1.5f, 1.75f, 2}, {1.25f, 1.5f, 1.25f, 2.25f}, 3},
                       {1, 1, 0, 1, 3, SAME(1.5f, 1.75f, 2, 2.25f), 3}}};
const Burst smallB = {
    "small B",
    {{0.125f, 0.125f, 0.375f, 0.125f}, {0.25f, 0.375f, 0.375f, 0.125f}, {0.375f, 0.125f, 0.125f, 0.25f}},
    {{1, 1, 0, 0, 2, SAME(1.125f, 1.25f, 1.5f, 1.75f), 1},
     {1, 1, 0, 1, 3, SAME(1.25f, 1.5f, 1.75f, 2), 2},
     {1, 1, 0, 0, 2, SAME(1.5f, 1.75f, 2, 2.5f), 3},
     {1, 1, 0, 1, 3, SAME(1.5f, 2, 2.5f, 1.25f), 3}}};
const Burst plain = {"burst",
                     {{0.05f, 0.125f, 0.05f, 0.25f}, {0.125f, 0.075f, 0.125f, 0.125f}, {0.125f, 0.125f, 0.05f, 0.25f}},
                     {{1, 1, 0, 0, 2, SAME(1.5f, 1.75f, 2, 2.25f), 1},
                      {1, 1, 0, 1, 3, SAME(1.75f, 2, 2.25f, 2.5f), 2},
                      {1, 1, 0, 0, 2, SAME(2, 2.25f, 2.5f, 2.75f), 2},
                      {1, 1, 0, 1, 3, SAME(1.5f, 2, 2.5f, 1.75f), 3}}};
#undef SAME

// The screen after one call of a burst with spreads s at (X, Y), drawn over the background.
std::vector<uint32_t> referencePicture(const Burst& burst, const float s[4], float X, float Y) {
  std::vector<uint32_t> picture(size_t(SCREEN_WIDTH * SCREEN_HEIGHT), background);
  const float signX[4] = {1, -1, 1, -1}, signY[4] = {1, -1, -1, 1};
  int quadIndex = 0;
  for (const Quad& q : burst.quads) {
    for (int k = 0; k < 4; ++k) {
      const int x = int16_t(std::trunc(X + q.base + signX[k] * q.fx[k] * s[q.sx]));
      const int y = int16_t(std::trunc(Y + q.base + signY[k] * q.fy[k] * s[q.sy]));
      const uint32_t colour = q.ramp > 0 ? ramps[q.ramp][k] : 0xFFFF0000u | uint32_t(0x1111 * (4 * quadIndex + k));
      for (int py = y; py < y + q.h; ++py)
        for (int px = x; px < x + q.w; ++px)
          if (px >= 0 && px < SCREEN_WIDTH && py >= 0 && py < SCREEN_HEIGHT)
            picture[size_t(py * SCREEN_WIDTH + px)] = colour;
    }
    ++quadIndex;
  }
  return picture;
}

// Where the screen differs from a picture: the first differing pixel and the box of them all.
std::string differencesFrom(const std::vector<uint32_t>& picture) {
  int x0 = SCREEN_WIDTH, y0 = SCREEN_HEIGHT, x1 = -1, y1 = -1, firstX = 0, firstY = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      if (pixelAt(x, y) != picture[size_t(y * SCREEN_WIDTH + x)]) {
        if (x1 < 0) firstX = x, firstY = y;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return "";
  char text[160];
  std::snprintf(text, sizeof text, "first at (%d, %d): 0x%08X instead of 0x%08X; all within (%d, %d) to (%d, %d)",
                firstX, firstY, pixelAt(firstX, firstY), picture[size_t(firstY * SCREEN_WIDTH + firstX)], x0, y0, x1,
                y1);
  return text;
}

// Every routine in every variant, over a run of calls: the spreads grow by the variant's steps on
// each call, and each call's picture is every particle of every quad, nothing more.
TEST_F(EffectParticles, EveryBurstDrawsEachParticleByItsQuadInEveryVariant) {
  enum Routine { MEDIUM, BIG_A, BIG_B, PLAYER_HIT, SMALL_A, SMALL_B, BURST };
  const struct {
    Routine routine;
    const Burst* burst;
  } routines[] = {{MEDIUM, &medium},  {BIG_A, &bigA},     {BIG_B, &bigB}, {PLAYER_HIT, &playerHit},
                  {SMALL_A, &smallA}, {SMALL_B, &smallB}, {BURST, &plain}};
  const float X = 290, Y = 177;
  for (const auto& r : routines)
    for (int variant = 0; variant < 3; ++variant) {
      putBackAsAtStart(effectPool);
      EffectSlot& e = effectPool[9];
      float burstSpreads[4] = {};
      float want[4] = {};
      for (int call = 1; call <= 16; ++call) {
        fillScreen(background);
        float* spread = nullptr;
        switch (r.routine) {
          case MEDIUM:
            e.explosionMediumPos = {X, Y}, e.explosionMediumVariant = variant, spread = e.explosionMediumSpread;
            drawExplosionMediumParticles(9);
            break;
          case BIG_A:
            e.explosionBigPos = {X, Y}, e.explosionBigVariantA = variant, spread = e.explosionBigSpreadA;
            drawExplosionBigParticlesA(9);
            break;
          case BIG_B:
            e.explosionBigPos = {X, Y}, e.explosionBigVariantB = variant, spread = e.explosionBigSpreadB;
            drawExplosionBigParticlesB(9);
            break;
          case PLAYER_HIT:
            e.playerHitPos = {X, Y}, e.playerHitVariant = variant, spread = e.playerHitSpread;
            drawPlayerHitParticles(9);
            break;
          case SMALL_A:
            e.explosionSmallPos = {X, Y}, e.explosionSmallVariantA = variant, spread = e.explosionSmallSpreadA;
            drawExplosionSmallParticlesA(9);
            break;
          case SMALL_B:
            e.explosionSmallPos = {X, Y}, e.explosionSmallVariantB = variant, spread = e.explosionSmallSpreadB;
            drawExplosionSmallParticlesB(9);
            break;
          case BURST:
            spread = burstSpreads;
            drawParticleBurst(variant, &spread[0], &spread[2], &spread[1], &spread[3], X, Y);
            break;
        }
        for (int i = 0; i < 4; ++i) want[i] += r.burst->steps[variant][i];
        for (int i = 0; i < 4; ++i)
          ASSERT_EQ(spread[i], want[i]) << r.burst->name << " variant " << variant << " s" << i << " after call "
                                        << call;
        ASSERT_EQ(differencesFrom(referencePicture(*r.burst, want, X, Y)), "")
            << r.burst->name << " variant " << variant << " after call " << call;
      }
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
