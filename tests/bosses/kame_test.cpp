// The KAME: the passing wreck's five hits, the assembly, the fight part by part, its missile
// volleys and the trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bosses/kame.h"
#include "bosses/kame_sprites.h"
#include "field/weather.h"
#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/pickups.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"
#include "support/enemy_fixture.h"
#include "trace/call_trace.h"
#include "trace/launch_trace.h"

namespace {

class KameTest : public TracedEnemyTest {
 protected:
  // The ship spawned as the one-frame spawn state does it, then held at (x, y).
  void spawnIn(uint8_t area, uint8_t mission, float x, float y) {
    areaLetter = area;
    missionNumber = mission;
    kame.state = KAME_SPAWN;
    updateKame();
    kame.x = x;
    kame.y = y;
    kame.speed = 0;
  }
  // A plain bomb bursting with its 12 x 12 box centred on a point of the ship.
  static void burstOver(int slot, float x, float y) { bombs[slot] = BombSlot{x - 12, y - 12, BOMB_SLOT_BURST, 0}; }
  static bool popupOf(float amount, float x, float y) {
    for (const EnergyPopup& p : energyPopupPool)
      if (p.active == 1 && p.amount == amount && std::fabs(p.x - x) < 4 && std::fabs(p.y - y) < 4) return true;
    return false;
  }
};

TEST_F(KameTest, TheWreckCountsBombsUpToItsFifthHitAndBreaksOpenOnce) {
  const struct {
    int hitsBefore, bombs, hitsAfter;
    bool breaks;
  } cases[] = {{0, 1, 1, false}, {3, 1, 4, false}, {4, 1, 5, true}, {4, 3, 5, true}, {5, 2, 5, false}};
  for (const auto& c : cases) {
    startCaseAfresh();
    spawnIn('D', 3, 200, 150);
    ASSERT_EQ(kame.state, KAME_PASSING_WRECK);
    kame.wreckHits = c.hitsBefore;
    for (int b = 0; b < c.bombs; ++b) burstOver(b, 272, 186);
    headlessClearSoundLog();
    clearTracedCalls();
    updateKame();
    EXPECT_EQ(kame.wreckHits, c.hitsAfter) << c.hitsBefore << " + " << c.bombs;
    EXPECT_EQ(chunkCalls(seId(SE_ROUND_DESTROY), 0, 4) == 1, c.breaks) << c.hitsBefore << " + " << c.bombs;
    EXPECT_EQ(!tracedCallsNamed("spawnBuhinB").empty(), c.breaks) << c.hitsBefore << " + " << c.bombs;
    // The bombs past the fifth hit are not used up by the wreck.
    const int counted = c.hitsAfter - c.hitsBefore;
    for (int b = 0; b < c.bombs; ++b) EXPECT_EQ(bombs[b].state, b < counted ? BOMB_SLOT_FREE : BOMB_SLOT_BURST) << b;
  }
}

TEST_F(KameTest, TheShipAssemblesFromItsPlatesThenSlidesOffAndComesBackToFight) {
  areaLetter = 'D';
  missionNumber = 4;
  kame.wreckHits = 5;
  kame.state = KAME_ASSEMBLY_START;
  updateKame();
  EXPECT_EQ(kame.state, KAME_ASSEMBLING);
  EXPECT_EQ(kame.x, 0);
  EXPECT_EQ(kame.y, 153);
  EXPECT_EQ(kameAssemblyOffsets[0], 1632);
  int frames = 0;
  while (kame.state == KAME_ASSEMBLING && frames < 2000) {
    updateKame();
    ++frames;
  }
  EXPECT_EQ(frames, 876);
  EXPECT_EQ(kame.state, KAME_SLIDING_OFF);
  EXPECT_EQ(kame.x, 240);
  // A and E rest on their places, B, C, D and F a last step short of them.
  const float rest[6] = {240, 276, 302, 336, 264, 322};
  for (int g = 0; g < 6; ++g) {
    EXPECT_LE(kameAssemblyOffsets[g], rest[g]) << g;
    EXPECT_GT(kameAssemblyOffsets[g], rest[g] - 1) << g;
  }
  EXPECT_EQ(kameAssemblyOffsets[0], 240);
  EXPECT_EQ(kameAssemblyOffsets[4], 264);
  EXPECT_LT(kameAssemblyOffsets[1], 276);
  updateKame();
  EXPECT_FLOAT_EQ(kame.x, 234.5f);
  while (kame.state == KAME_SLIDING_OFF && frames < 4000) {
    updateKame();
    ++frames;
  }
  EXPECT_EQ(kame.state, KAME_SPAWN);
  EXPECT_LE(kame.x, -495);
  updateKame();
  // Five wreck hits earlier in the run weaken every part.
  EXPECT_EQ(kame.state, KAME_FIGHTING);
  EXPECT_EQ(kame.totalHp, 1024);
  const struct {
    int first, last, hp;
  } families[] = {{0, 7, 256}, {8, 15, 96}, {16, 19, 64}, {20, 23, 128}};
  for (const auto& f : families)
    for (int p = f.first; p <= f.last; ++p) {
      EXPECT_EQ(kame.partHp[p], f.hp) << p;
      EXPECT_EQ(kame.partState[p], 1) << p;
    }
}

TEST_F(KameTest, EachPartFamilyTakesABombItsOwnWayAndPaysWhenDestroyed) {
  // The ship at (200, 150); each bomb over one part's box and no part tested before it.
  const struct {
    const char* name;
    int part;
    float atX, atY;  // the bomb's centre, from the ship's corner
    bool destroyed;  // the part, before the bomb
    int hitPart;     // whose hit points fall; -1 the whole ship's
    bool sharesTotal;
  } cases[] = {
      {"hatch H0", 16, 45, 36, false, 16, false},
      {"light row L1", 9, 59.5f, 7, false, 9, false},
      {"bay I3", 23, 90, 57.5f, false, 23, false},
      {"hull plate D", 3, 135, 36, false, 3, true},
      {"destroyed hatch H0", 16, 45, 36, true, 1, true},  // the hull plate B beneath
      {"destroyed hull plate D", 3, 135, 36, true, -1, true},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    spawnIn('D', 4, 200, 150);
    ASSERT_EQ(kame.state, KAME_FIGHTING);
    if (c.destroyed) kame.partState[c.part] = 2;
    KameRecord before = kame;
    burstOver(0, 200.0f + c.atX, 150.0f + c.atY);
    framePhase4 = 0;
    updateKame();
    EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE) << c.name;
    for (int p = 0; p < KAME_PART_COUNT; ++p)
      EXPECT_EQ(kame.partHp[p] < before.partHp[p], p == c.hitPart) << c.name << " part " << p;
    if (c.hitPart < 0) {
      EXPECT_LT(kame.totalHp, before.totalHp - 30) << c.name;  // the bomb's whole damage
    } else if (c.sharesTotal) {
      const int damage = before.partHp[c.hitPart] - kame.partHp[c.hitPart];
      EXPECT_EQ(before.totalHp - kame.totalHp, damage / 7) << c.name;
    } else {
      EXPECT_EQ(kame.totalHp, before.totalHp) << c.name;
    }
  }
  // A part brought to 0 is paid on the next frame whose phase is 3.
  startCaseAfresh();
  spawnIn('D', 4, 200, 150);
  kame.partHp[9] = 0;
  framePhase4 = 2;
  updateKame();
  EXPECT_EQ(kame.partState[9], 1);
  framePhase4 = 3;
  updateKame();
  EXPECT_EQ(kame.partState[9], 2);
  EXPECT_TRUE(popupOf(256.27f, 253, 153));
}

// Each standing light row fires a missile of kind 1 from its anchor, all in one volley every
// 181 frames while the ship is visible; a destroyed row stays silent.
TEST_F(KameTest, EveryStandingLightRowFiresAMissileOfKind1Every181VisibleFrames) {
  spawnIn('D', 4, 200, 150);
  ASSERT_EQ(kame.state, KAME_FIGHTING);
  kame.partState[10] = 2;  // L2
  kame.partState[13] = 2;  // L5
  const struct {
    const char* row;
    float x, y;
  } standing[] = {{"L0", 24, 27}, {"L1", 53, 3}, {"L3", 102, 27}, {"L4", 24, 37}, {"L6", 76, 37}, {"L7", 102, 37}};
  std::vector<int> volleys;
  for (int f = 1; f <= 362; ++f) {
    kame.cruiseCounter = 0;  // one leg, at the speed of 0 the test gave it
    startTracingLaunches();
    updateKame();
    const std::vector<Launch> fired = launches();
    if (fired.empty()) continue;
    volleys.push_back(f);
    ASSERT_EQ(fired.size(), 6u) << "one missile from each standing light row";
    for (int m = 0; m < 6; ++m) {
      EXPECT_TRUE(fired[m].missile) << standing[m].row;
      EXPECT_EQ(fired[m].pattern, 1) << standing[m].row << ": the KAME fires missiles of kind 1";
      EXPECT_EQ(fired[m].x, 200 + standing[m].x) << standing[m].row << ": from its anchor";
      EXPECT_EQ(fired[m].y, 150 + standing[m].y) << standing[m].row;
    }
  }
  EXPECT_EQ(volleys, (std::vector<int>{181, 362})) << "the counter counts to 180 and fires on the frame after";
  // Out of view the counter holds and nothing fires.
  kame.x = 744;
  kame.missileCounter = 180;
  startTracingLaunches();
  updateKame();
  EXPECT_TRUE(noLaunch());
  EXPECT_EQ(kame.missileCounter, 180);
  kame.x = 743;
  updateKame();
  EXPECT_EQ(launches().size(), 6u);
}

TEST_F(KameTest, AHullPlateHitUsesUpOnlyTheWeaponThatHit) {
  for (int homing : {0, 1}) {
    startCaseAfresh();
    techHomingBomb = homing;
    bombs[2] = BombSlot{0, 0, BOMB_SLOT_BURST, 0};
    homingBombs.state[2] = HOMING_FALL_WINDOW;
    kame.totalHp = 1000;
    int hp = 500;
    damageKamePartByBomb(&hp, 2);
    EXPECT_GE(500 - hp, 35) << homing;
    EXPECT_LE(500 - hp, 64) << homing;
    EXPECT_EQ(1000 - kame.totalHp, (500 - hp) / 7) << homing;
    EXPECT_EQ(bombs[2].state, homing ? BOMB_SLOT_BURST : BOMB_SLOT_FREE) << homing;
    EXPECT_EQ(homingBombs.state[2], homing ? int(HOMING_FREE) : int(HOMING_FALL_WINDOW)) << homing;
  }
  // Near zero the ship loses one less, so the whole never falls below the truncation.
  kame.totalHp = 3;
  int hp = 100;
  techHomingBomb = 0;
  bombs[0].state = BOMB_SLOT_BURST;
  damageKamePartByBomb(&hp, 0);
  EXPECT_EQ(kame.totalHp, 3 - (100 - hp) / 7 + 1);
}

TEST_F(KameTest, TheTriggerBringsTheWreckAndTheBossByMissionAndQuota) {
  const struct {
    uint8_t area, mission;
    int32_t wreckHits, points, fade;
    int32_t state, type;
  } cases[] = {
      {'D', 2, 0, 9000, 0, KAME_SPAWN, MISSION_TYPE_BAKUGEKI},
      {'D', 3, 0, 9000, 0, KAME_SPAWN, MISSION_TYPE_BAKUGEKI},
      {'D', 3, 1, 9000, 0, KAME_ABSENT, MISSION_TYPE_BAKUGEKI},
      {'D', 1, 0, 9000, 0, KAME_ABSENT, MISSION_TYPE_BAKUGEKI},
      {'C', 2, 0, 9000, 0, KAME_ABSENT, MISSION_TYPE_BAKUGEKI},
      {'D', 4, 0, 9000, 2, KAME_ABSENT, MISSION_TYPE_BAKUGEKI},
      {'D', 4, 0, 6000, 2, KAME_ABSENT, MISSION_TYPE_SENKAN_ESCORT},
      {'D', 4, 5, 4000, 2, KAME_ASSEMBLY_START, MISSION_TYPE_ALL_OUT},
      {'D', 4, 0, 4000, 1, KAME_ABSENT, MISSION_TYPE_BAKUGEKI},
      {'D', 255, 0, 100, 2, KAME_ABSENT, MISSION_TYPE_BAKUGEKI},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    kame.wreckHits = c.wreckHits;
    areaLetter = c.area;
    missionNumber = c.mission;
    remainingPoints = c.points;
    musicFadeState = c.fade;
    triggerKame();
    EXPECT_EQ(kame.state, c.state) << c.area << int(c.mission) << " " << c.points;
    EXPECT_EQ(missionType, c.type) << c.area << int(c.mission) << " " << c.points;
  }
}

TEST(KameSprites, TheClockTablesOpenHoldAndClose) {
  const struct {
    int anim, hull, small, glow;
  } cases[] = {{-1, 0, 0, 2},  {0, 0, 0, 0},   {19, 0, 0, 1},  {20, 0, 1, 2},  {49, 0, 6, 2},
               {50, 0, 7, 1},  {69, 0, 7, 0},  {70, 0, 6, 1},  {99, 0, 1, 3},  {100, 0, 0, 2},
               {101, 0, 0, 2}, {120, 1, 0, 2}, {149, 6, 0, 2}, {150, 7, 0, 2}, {369, 7, 0, 2},
               {370, 6, 0, 2}, {399, 1, 0, 2}, {400, 0, 0, 2}, {401, 0, 0, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(kameHullCell(c.anim), c.hull) << c.anim;
    EXPECT_EQ(kameSmallPartCell(c.anim), c.small) << c.anim;
    EXPECT_EQ(kameGlowCell(c.anim), c.glow) << c.anim;
  }
}

}  // namespace

namespace {

TEST_F(KameTest, TheShipFallsBurnsForEightSecondsAndPaysByArea) {
  const struct {
    uint8_t area, mission;
    int32_t typeAfter;
    float maxEnergyGain;
  } cases[] = {{'D', 4, MISSION_TYPE_SENKAN, 1024}, {'C', 0, MISSION_TYPE_ISEKI_CHOUSA, 0}};
  for (const auto& c : cases) {
    startCaseAfresh();
    spawnIn(c.area, c.mission, 200, 150);
    ASSERT_EQ(kame.state, KAME_FIGHTING);
    const int32_t ships = shipCount;
    const float maxEnergy = playerMaxEnergy;
    kame.partState[3] = 2;  // a burnt-out plate D passes the bomb's whole damage on
    kame.totalHp = 10;
    burstOver(0, 335, 186);
    updateKame();
    EXPECT_EQ(kame.state, KAME_FALLING) << c.area;
    EXPECT_EQ(shipCount, ships - 1);
    EXPECT_EQ(weatherCode, WEATHER_HARE_AFTER_BOSS);
    EXPECT_TRUE(popupOf(512.71f, 272, 186));
    int frames = 0;
    const uint32_t fell = nowMs;
    while (kame.state == KAME_FALLING && frames < 1000) {
      nowMs += 16;
      updateKame();
      ++frames;
    }
    EXPECT_EQ(kame.state, KAME_FIGHT_WRECK) << c.area;
    EXPECT_GE(nowMs - fell, 8000u);
    EXPECT_LT(nowMs - fell, 8016u);
    EXPECT_EQ(missionType, c.typeAfter) << c.area;
    EXPECT_EQ(playerMaxEnergy, maxEnergy + c.maxEnergyGain) << c.area;
  }
}

}  // namespace
