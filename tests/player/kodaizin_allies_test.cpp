// The KODAIZIN allies in the last boss's fight: joining below half energy, the flight out to the
// square's corners, the clockwise round, wounds, smoke and debris, the farewell, and the hits
// that enemy fire and rams land on them instead of the craft.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "bosses/lasubosu.h"
#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "player/kodaizin_allies.h"
#include "shell/smoke_and_popups.h"
#include "support/player_flight.h"
#include "support/stand_in_sheets.h"

namespace {

struct Corner {
  float x, y;
};
const Corner corners[4] = {{240, 127}, {336, 233}, {336, 127}, {240, 233}};

class KodaizinAllies : public PlayerFlight {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    lasubosu.state = LASUBOSU_FIGHT;  // the last boss in its fight
    kodaizinAllyCount = 4;
    playerEnergy = 400;
    mapWidth = 50;
    mapHeight = 16;
  }
  void SetUp() override {
    PlayerFlight::SetUp();
    sheets.reset(new SheetSwap);
    sheets->put(&imgExB4, makeCellSheet(4, 16, 1));
    sheets->put(&imgHitC, nullptr);  // the shield overlay stays out of the picture
  }
  void TearDown() override {
    sheets.reset();
    PlayerFlight::TearDown();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      nowMs += 16;
      stepFrameCounters();
      updateKodaizinAllies();
    }
  }
  // Steps until the formation has started; false if it never did.
  bool flyOut() {
    for (int i = 0; i < 2000; ++i) {
      step();
      if (kodaizinAllies[0].state == ALLY_IN_FORMATION) return true;
    }
    return false;
  }
};

TEST_F(KodaizinAllies, NothingRunsBeforeTheLastBossFightsOrAboveHalfEnergy) {
  const struct {
    int32_t bossState;
    float energy;
    int32_t allyState;
  } cases[] = {{LASUBOSU_ABSENT, 400, ALLY_WAITING},
               {9, 400, ALLY_WAITING},
               {LASUBOSU_FIGHT, 500, ALLY_WAITING},
               {LASUBOSU_FIGHT, 499.9f, ALLY_FLYING_OUT},
               {LASUBOSU_DYING, 400, ALLY_FLYING_OUT}};
  for (const auto& c : cases) {
    startCaseAfresh();
    lasubosu.state = c.bossState;
    playerEnergy = c.energy;
    step();
    for (const KodaizinAlly& a : kodaizinAllies) EXPECT_EQ(a.state, c.allyState) << c.bossState << " " << c.energy;
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_MATASETANA)) > 0, c.allyState == ALLY_FLYING_OUT);
  }
}

TEST_F(KodaizinAllies, EachAllyJoinsAtTheCraftWithItsShareOfTheMaximum) {
  kodaizinAllies[2].explosionCount = 4;
  kodaizinAllies[2].patrolPhase = 3;
  kodaizinAllies[2].burstDir = 6;
  kodaizinAllies[2].smokeTime = kodaizinAllies[2].burstTime = 99;
  playerMaxEnergy = 1234;
  playerEnergy = 600;
  step();
  const int32_t hp[4] = {1234, 822, 705, 617};  // x 1, 2/3, 4/7, 1/2, truncated
  for (int i = 0; i < 4; ++i) {
    const KodaizinAlly& a = kodaizinAllies[i];
    EXPECT_EQ(a.state, ALLY_FLYING_OUT);
    EXPECT_EQ(a.hp, hp[i]);
    EXPECT_EQ(a.maxHp, hp[i]);
    EXPECT_EQ(a.explosionCount, 0);
    EXPECT_EQ(a.patrolPhase, 0);
    EXPECT_EQ(a.burstDir, 0);
    EXPECT_EQ(a.smokeTime, 0u);
  }
  EXPECT_STREQ(ruinKodaizin.name, "KODAIZIN");
  const SoundCall* hum = nullptr;
  for (int i = 0; i < headless.soundLogCount; ++i)
    if (headless.soundLog[i].id == seId(SE_UNMOUFO)) hum = &headless.soundLog[i];
  ASSERT_NE(hum, nullptr);
  EXPECT_EQ(hum->loops, -1);
  EXPECT_EQ(hum->channel, 7);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->id, voiceId(VOICE_MATASETANA));
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 6);
}

// Each flies 0.1 px a frame on both axes until it passes its corner's lines; the round starts
// when the last of them passes its y line, the others waiting at their corners.
TEST_F(KodaizinAllies, TheAlliesFlyOutToTheirCornersAndStartTheRoundWhenTheLastArrives) {
  const int32_t phases[4] = {0, 2, 1, 3};
  for (int count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    putBackAsAtStart(kodaizinAllies);
    kodaizinAllyCount = count;
    step();  // they join at (288, 175)
    KodaizinAlly before[4];
    std::memcpy(before, kodaizinAllies, sizeof before);
    headlessClearSoundLog();
    bool started = false;
    for (int f = 0; f < 1000 && !started; ++f) {
      step();
      started = kodaizinAllies[0].state == ALLY_IN_FORMATION;
      for (int i = 0; i < count && !started; ++i) {
        const KodaizinAlly& a = kodaizinAllies[i];
        EXPECT_EQ(a.state, ALLY_FLYING_OUT);
        const float dx = std::fabs(a.x - before[i].x), dy = std::fabs(a.y - before[i].y);
        EXPECT_TRUE(dx == 0 || std::fabs(dx - 0.1f) < 1e-4) << i;
        EXPECT_TRUE(dy == 0 || std::fabs(dy - 0.1f) < 1e-4) << i;
        // Never more than one step past a corner's line.
        EXPECT_LT(std::fabs(a.x - 288), std::fabs(corners[i].x - 288) + 0.11f);
        EXPECT_LT(std::fabs(a.y - 175), std::fabs(corners[i].y - 175) + 0.11f);
      }
      if (!started) std::memcpy(before, kodaizinAllies, sizeof before);
    }
    ASSERT_TRUE(started);
    // The last one had just passed its y line.
    EXPECT_GT(std::fabs(before[count - 1].y - 175), std::fabs(corners[count - 1].y - 175) - 0.11f);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(kodaizinAllies[i].state, ALLY_IN_FORMATION);
      EXPECT_EQ(kodaizinAllies[i].patrolPhase, phases[i]);
    }
    for (int i = count; i < 4; ++i) EXPECT_EQ(kodaizinAllies[i].state, ALLY_WAITING);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ITEM_GET)), 1);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 7);
  }
}

TEST_F(KodaizinAllies, InFormationTheyCircleTheCraftClockwiseOnTheSquare) {
  ASSERT_TRUE(flyOut());
  // The formation's first frame: every ally set on its corner.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kodaizinAllies[i].x, corners[i].x);
    EXPECT_EQ(kodaizinAllies[i].y, corners[i].y);
  }
  // Ally 0 goes round once: right, down, left, up, never off the square.
  const struct {
    int32_t phase;
    float x, y;
  } turns[] = {{1, 336, 127}, {2, 336, 233}, {3, 240, 233}, {0, 240, 127}};
  for (const auto& t : turns) {
    int frames = 0;
    while (kodaizinAllies[0].patrolPhase != t.phase && frames < 100) {
      step();
      ++frames;
      const KodaizinAlly& a = kodaizinAllies[0];
      const bool onEdge = a.x == 240 || a.x == 336 || a.y == 127 || a.y == 233;
      EXPECT_TRUE(onEdge && a.x >= 240 && a.x <= 336 && a.y >= 127 && a.y <= 233) << a.x << "," << a.y;
    }
    EXPECT_EQ(kodaizinAllies[0].x, t.x);
    EXPECT_EQ(kodaizinAllies[0].y, t.y);
  }
}

// At a third of its hit points or less an ally smokes, sheds debris and flickers.
TEST_F(KodaizinAllies, AnAllyAtAThirdOfItsHitPointsIsWounded) {
  kodaizinAllyCount = 1;
  ASSERT_TRUE(flyOut());
  KodaizinAlly& a = kodaizinAllies[0];
  a.maxHp = 999;
  a.hp = 334;  // above a third: whole
  for (int i = 0; i < 4; ++i) {
    fillScreen(0);
    step();
    EXPECT_NE(rgbAt(int(a.x) - 2 + 12, int(a.y) + 12), 0u);
  }
  for (const SmokePuff& p : smokePuffPool) EXPECT_EQ(p.active, 0u);
  a.hp = 333;  // exactly a third
  a.smokeTime = a.burstTime = 0;
  putBackAsAtStart(effectPool);
  const PointF bursts[8] = {{-6, -6}, {6, 6}, {6, -6}, {-6, 6}, {-12, 0}, {0, -12}, {12, 0}, {0, 12}};
  uint32_t lastSmoke = 0, lastBurst = 0;
  int burstsSeen = 0;
  for (int f = 0; f < 400; ++f) {
    fillScreen(0);
    const float x = a.x, y = a.y;
    const int puffsBefore = [] {
      int n = 0;
      for (const SmokePuff& p : smokePuffPool) n += p.active == 1;
      return n;
    }();
    const int dir = a.burstDir;
    const uint32_t burstTime = a.burstTime;
    step();
    // The sprite shows on odd frames only (drawn before the round's step moved it).
    EXPECT_EQ(rgbAt(int(x) + 12, int(y) + 12) != 0, frameParity == 1) << f;
    int puffs = 0;
    for (const SmokePuff& p : smokePuffPool) puffs += p.active == 1;
    if (puffs > puffsBefore) {
      if (lastSmoke != 0) {
        EXPECT_GE(nowMs - lastSmoke, 75u);
      }
      lastSmoke = nowMs;
    }
    if (a.burstTime != burstTime) {
      if (lastBurst != 0) {
        EXPECT_GE(nowMs - lastBurst, 400u);
      }
      lastBurst = nowMs;
      bool found = false;
      // The burst centres itself on the 24 x 24 point it is given.
      for (const EffectSlot& e : effectPool)
        found |= e.debrisActive == 1 && e.debrisFrame == 0 && e.debrisPos.x == x + bursts[dir].x + 12 &&
                 e.debrisPos.y == y + bursts[dir].y + 12;
      EXPECT_TRUE(found) << "burst " << dir;
      EXPECT_EQ(a.burstDir, (dir + 1) % 8);
      ++burstsSeen;
    }
  }
  EXPECT_GE(burstsSeen, 9);  // round the eight points and on
  bool puffNear = false;
  for (const SmokePuff& p : smokePuffPool)
    puffNear |= p.active == 1 && std::fabs(p.x - a.x) < 12 && std::fabs(p.y - a.y) < 12;
  EXPECT_TRUE(puffNear);
}

TEST_F(KodaizinAllies, AnAllyWithoutHitPointsExplodesWithItsFarewellAndIsGone) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    startCaseAfresh();
    ASSERT_TRUE(flyOut());
    KodaizinAlly& a = kodaizinAllies[i];
    a.hp = -5;  // a hit that took it below 0
    step();
    EXPECT_EQ(a.state, ALLY_DESTROYED);
    EXPECT_EQ(a.explosionCount, 5);
    EXPECT_EQ(bigExplosions(), 5);
    for (const EffectSlot& e : effectPool)
      if (e.explosionBigActiveA == 1) {
        EXPECT_GE(e.explosionBigPos.x, a.x - 2 - 24 - 2);
        EXPECT_LT(e.explosionBigPos.x, a.x + 2 + 24 + 2);
      }
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_HIT_2)), 1);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(23 + i)), 1);
    const float x = a.x, y = a.y;
    step(3);  // gone: nothing moves or sounds any more
    EXPECT_EQ(a.x, x);
    EXPECT_EQ(a.y, y);
    EXPECT_EQ(bigExplosions(), 5);
  }
}

TEST_F(KodaizinAllies, AHitFallsOnTheFirstAllyInFormationThatTheBoxOverlaps) {
  const auto formation = [this] {
    ASSERT_TRUE(flyOut());
    for (KodaizinAlly& a : kodaizinAllies) a.hp = a.maxHp = 1000;
    kodaizinAllies[0].x = kodaizinAllies[1].x = 100;  // two allies at one place: the first takes it
    kodaizinAllies[0].y = kodaizinAllies[1].y = 100;
  };
  const struct {
    const char* what;
    int32_t bossState;
    int allyState;
    SDL_Rect box;
    int mode;
    int32_t hit;
    int32_t hp0;
    int counter;
    int32_t fighters;
  } cases[] = {
      {"bullet",
       LASUBOSU_FIGHT,
       ALLY_IN_FORMATION,
       {110, 110, 8, 8},
       0,
       1,
       1000 - 24,
       4,
       7},  // 1000 x 0.005 + 19 + 0.5 = 24.5
      {"mine", LASUBOSU_FIGHT, ALLY_IN_FORMATION, {90, 90, 12, 12}, 1, 1, 1000 - 24, 0, 7},
      {"fighter", LASUBOSU_FIGHT, ALLY_IN_FORMATION, {123, 123, 4, 4}, 2, 1, 1000 - 24, 0, 6},
      {"edge to edge", LASUBOSU_FIGHT, ALLY_IN_FORMATION, {124, 100, 8, 8}, 0, 0, 1000, 5, 7},
      {"out of the fight", LASUBOSU_DYING, ALLY_IN_FORMATION, {110, 110, 8, 8}, 0, 0, 1000, 5, 7},
      {"still flying out", LASUBOSU_FIGHT, ALLY_FLYING_OUT, {110, 110, 8, 8}, 0, 0, 1000, 5, 7},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    formation();
    kodaizinAllies[0].state = kodaizinAllies[1].state = c.allyState;
    lasubosu.state = c.bossState;
    fighterCount = 7;
    int counter = 5;
    SDL_Rect box = c.box;
    EXPECT_EQ(hitKodaizinAlly(&box, c.mode, 0.005f, 19, &counter), c.hit) << c.what;
    EXPECT_EQ(kodaizinAllies[0].hp, c.hp0) << c.what;
    EXPECT_EQ(kodaizinAllies[1].hp, 1000) << c.what;
    EXPECT_EQ(counter, c.counter) << c.what;
    EXPECT_EQ(fighterCount, c.fighters) << c.what;
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_DAMAGE)), c.hit) << c.what;
    if (c.hit) {
      EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 3);
    }
  }
  // The damage scales with what is left: 100 x 0.5 + 3 + 0.5 = 53.5 takes 53.
  kodaizinAllies[0].state = ALLY_IN_FORMATION;
  lasubosu.state = LASUBOSU_FIGHT;
  kodaizinAllies[0].hp = 100;
  int counter = 1;
  SDL_Rect box = {110, 110, 8, 8};
  hitKodaizinAlly(&box, 0, 0.5f, 3, &counter);
  EXPECT_EQ(kodaizinAllies[0].hp, 47);
}

// A DANGO that runs into an ally hits the ally: the mine is gone from its class, the ally hurt.
TEST_F(KodaizinAllies, AMineThatRamsAnAllyIsSpentOnItInsteadOfTheCraft) {
  ASSERT_TRUE(flyOut());
  KodaizinAlly& a = kodaizinAllies[2];
  a.hp = a.maxHp = 800;
  spawnDango(a.x + 10, a.y + 4);
  EnemyRecord& mine = dangoPool[0];
  mine.state = ENEMY_ACTIVE;
  mine.birthMs = nowMs;
  mine.lastContactMs = 0;
  kiraiCount = 1;
  const float energy = playerEnergy;
  nowMs += 16;
  updateDango();
  EXPECT_EQ(mine.state, ENEMY_FREE);
  EXPECT_EQ(kiraiCount, 0);
  EXPECT_EQ(a.hp, 800 - int(800 * 0.006f + 63 + 0.5f));
  EXPECT_EQ(playerEnergy, energy);
  EXPECT_EQ(bigExplosions(), 1);
}

}  // namespace
