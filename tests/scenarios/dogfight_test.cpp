// A scripted pilot flies whole missions through the main loop: it reads the enemy records to
// pick a target, steers the craft onto it with the arrow keys and fires with "a". What the
// fighters, their bullets and missiles and area D's shuriken do is read back from the game's
// own records; nothing of the fight is set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "enemies/enemy_missiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "trace/call_trace.h"

namespace {

const float CRAFT_X = 300, CRAFT_Y = 187;  // the craft's centre on screen

const struct {
  const char* kind;
  EnemyRecord* pool;
  int size;
} fighterPools[] = {{"ZAKO", zakoPool, ZAKO_POOL_SIZE},
                    {"HAYABUSA", hayabusaPool, HAYABUSA_POOL_SIZE},
                    {"MANZI", manziPool, MANZI_POOL_SIZE}};

struct Target {
  float x, y;  // the target's centre
  bool found;
};

// Holds the arrow keys that turn the craft toward one of the eight directions nearest the
// target's bearing (heading 0 up, 90 left).
void steerToward(const Target& t) {
  const float degrees = std::atan2(-(t.x - CRAFT_X), -(t.y - CRAFT_Y)) * 180.0f / 3.14159265f;
  const int octant = int(std::lround((degrees < 0 ? degrees + 360 : degrees) / 45.0f)) % 8;
  const bool up = octant == 0 || octant == 1 || octant == 7;
  const bool left = octant >= 1 && octant <= 3;
  const bool down = octant >= 3 && octant <= 5;
  const bool right = octant >= 5 && octant <= 7;
  setKey(SDLK_UP, up);
  setKey(SDLK_LEFT, left);
  setKey(SDLK_DOWN, down);
  setKey(SDLK_RIGHT, right);
}

bool onScreen(float x, float y) { return x > -24 && x < 600 && y > -24 && y < 375; }

void consider(Target& best, float& bestDistance, float x, float y, float weight) {
  if (!onScreen(x, y)) return;
  const float d = std::hypot(x - CRAFT_X, y - CRAFT_Y) * weight;
  if (d < bestDistance) best = {x, y, true}, bestDistance = d;
}

// Missiles coming in first, then the nearest fighter or shuriken.
Target chooseTarget() {
  Target best = {0, 0, false};
  float bestDistance = 1e9f;
  for (const EnemyShotRecord& m : enemyMissilePool)
    if (m.state == MISSILE_FLYING) consider(best, bestDistance, m.x + 5.5f, m.y + 5.5f, 0.5f);
  for (const EnemyShotRecord& s : shurikenPool)
    if (s.state == SHOT_FLYING) consider(best, bestDistance, s.x + 6, s.y + 6, 1);
  for (const auto& f : fighterPools)
    for (int i = 0; i < f.size; ++i)
      if (f.pool[i].state == ENEMY_ACTIVE) consider(best, bestDistance, f.pool[i].x + 12, f.pool[i].y + 12, 1);
  return best;
}

// What the fight showed, gathered frame by frame from the records.
struct FightLog {
  std::set<std::string> fighters;  // kinds seen active on screen
  std::set<std::string> bullets;   // bullet tags seen in flight
  bool missileFlying = false;
  bool smoke = false;
  bool missileShotDown = false;
  int highestShuriken = -1;
  bool shurikenHit = false;  // one lost hit points to the craft's shots
  int kills = 0;
  bool baseRammed = false;  // a fighter away from the craft rammed, and the shield fell
};

// The frame ran at passMs with the sea base's shield at shieldBefore.
void look(FightLog& log, const EnemyShotRecord (&missilesBefore)[ENEMY_MISSILE_POOL_SIZE], uint32_t passMs,
          float shieldBefore) {
  for (const auto& f : fighterPools)
    for (int i = 0; i < f.size; ++i) {
      const EnemyRecord& r = f.pool[i];
      if (r.state == ENEMY_ACTIVE && onScreen(r.x, r.y)) log.fighters.insert(f.kind);
      if (r.lastContactMs == passMs && std::hypot(r.x + 12 - CRAFT_X, r.y + 12 - CRAFT_Y) > 40 &&
          kaizyouKichiShield < shieldBefore)
        log.baseRammed = true;
    }
  for (const EnemyShotRecord& b : enemyBulletPool)
    if (b.state == SHOT_FLYING) log.bullets.insert(b.name);
  for (int i = 0; i < ENEMY_MISSILE_POOL_SIZE; ++i) {
    const EnemyShotRecord& m = enemyMissilePool[i];
    if (m.state == MISSILE_FLYING) log.missileFlying = true;
    // Gone in flight with no hit point left, away from the craft and before its time: shot.
    const EnemyShotRecord& was = missilesBefore[i];
    if (was.state == MISSILE_FLYING && m.state == SHOT_FREE && m.hp <= 0 &&
        std::hypot(m.x - CRAFT_X, m.y - CRAFT_Y) > 24 && nowMs - m.birthMs < 4500)
      log.missileShotDown = true;
  }
  for (const SmokePuff& p : missileSmokePool)
    if (p.active == 1) log.smoke = true;
  for (int i = 0; i < SHURIKEN_POOL_SIZE; ++i) {
    if (shurikenPool[i].state != SHOT_FREE) log.highestShuriken = std::max(log.highestShuriken, i);
    if (shurikenPool[i].state == SHOT_FLYING && shurikenPool[i].hp < 8 && nowMs - shurikenPool[i].lastHitMs < 20)
      log.shurikenHit = true;
  }
  log.kills = destroyedCount;
}

class DogfightPilot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBack("spawnZyamaFromEdge", true);
    holdBack("updateZyama", true);
    holdBack("spawnZyama", true);
    // So do the YAKKAI.
    holdBack("spawnYakkaiFromEdge", true);
    holdBack("spawnYakkai", true);
    harnessStart();
    harnessLoadImages();
  }
  void TearDown() override {
    holdBack("spawnZyamaFromEdge", false);
    holdBack("updateZyama", false);
    holdBack("spawnZyama", false);
    holdBack("spawnYakkaiFromEdge", false);
    holdBack("spawnYakkai", false);
    releaseAllKeys();
    harnessStop();
  }

  // A new run, the given border missions cleared, then the chosen mission launched as its
  // setup screen launches it.
  static void launch(uint8_t area, uint8_t number, std::initializer_list<std::pair<uint8_t, uint8_t>> cleared) {
    resetNewGame();
    for (const auto& c : cleared) clearMission(c.first, c.second);
    areaLetter = area;
    missionNumber = number;
    gameSrand(2025);
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    enterScreen(SCREEN_MISSION);
  }

  // Flies for the given time at the nearest enemy, firing on every other frame; a pilot that
  // guards its base keeps circling over it and holds its fire.
  static FightLog fly(uint32_t ms, bool guardBase = false) {
    FightLog log;
    const uint32_t end = nowMs + ms;
    bool trigger = false;
    EnemyShotRecord missilesBefore[ENEMY_MISSILE_POOL_SIZE];
    while (nowMs < end && playerDead == 0 && screenState == SCREEN_MISSION) {
      Target t = guardBase ? Target{kaizyouKichiOffset.x + 300, kaizyouKichiOffset.y + 225, true} : chooseTarget();
      if (t.found) steerToward(t);
      trigger = t.found && !trigger && !guardBase;
      setKey(SDLK_a, trigger);
      std::copy(std::begin(enemyMissilePool), std::end(enemyMissilePool), missilesBefore);
      const uint32_t passMs = nowMs;
      const float shieldBefore = kaizyouKichiShield;
      runPasses(1);
      look(log, missilesBefore, passMs, shieldBefore);
    }
    return log;
  }
};

// C10, a KUUSEN mission, with a border mission of areas A and C cleared: ZAKO, HAYABUSA and
// MANZI all come from the edges. Area C stays unreached, so no YAKKAI carrier joins them.
TEST_F(DogfightPilot, FightersHuntTheCraftFireTheirPatternsAndLaunchMissilesThatCanBeShotDown) {
  launch('C', 10, {{'A', 3}, {'C', 9}});
  ASSERT_EQ(missionType, MISSION_TYPE_KUUSEN);
  const float energyAtStart = playerEnergy;
  FightLog log = fly(100000);
  EXPECT_EQ(playerDead, 0);
  EXPECT_EQ(log.fighters, (std::set<std::string>{"HAYABUSA", "MANZI", "ZAKO"}));
  for (const char* tag : {"TAMA", "TAMA1-1", "TAMA1-3", "TAMA2-1", "TAMA2-2"})
    EXPECT_EQ(log.bullets.count(tag), 1u) << tag;
  EXPECT_TRUE(log.missileFlying);
  EXPECT_TRUE(log.smoke);
  EXPECT_TRUE(log.missileShotDown);
  EXPECT_GT(log.kills, 0);
  EXPECT_GT(missionDamage, 0.0f);
  EXPECT_LT(playerEnergy, energyAtStart);
  EXPECT_EQ(log.highestShuriken, -1);  // none outside area D
}

// A pilot that keeps over its sea base and holds its fire: the fighters that reach the base,
// raiders or hunters on their way to the craft, ram its shield down.
TEST_F(DogfightPilot, FightersThatReachTheSeaBaseRamItsShieldDown) {
  launch('C', 10, {{'A', 3}, {'B', 7}, {'C', 9}});
  FightLog log = fly(150000, true);
  EXPECT_TRUE(log.baseRammed);
}

// D4 throws at most eleven shuriken at a time; the pilot wears them down with its shots.
TEST_F(DogfightPilot, AreaDShurikenRainOnTheCraftUnderTheMissionsCap) {
  launch('D', 4, {});
  FightLog log = fly(30000);
  EXPECT_EQ(playerDead, 0);
  EXPECT_EQ(log.highestShuriken, 10);
  EXPECT_TRUE(log.shurikenHit);
  EXPECT_GT(log.kills, 0);
  EXPECT_GT(missionDamage, 0.0f);
}

}  // namespace
