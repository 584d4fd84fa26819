// The sea war flown headless through the real main loop. In a SENKAN mission the fleet comes in
// on the spawners' schedule far outside the view and sails on with its wakes, releasing its
// cargo on each ship's own timers; a bomber reads the pools to fly its bombs onto a ship until it
// sinks into its burn. In a KUUSEN mission a gunner's kills call up a squid at the kill step,
// and the gunner shoots its arms off.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/otori.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/pilot_steering.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"
#include "trace/call_trace.h"

namespace {

struct ShipKind {
  const char* name;
  SeaEnemyRecord* pool;
  uint32_t intervalMs;
  int cell;
  int32_t points;
  float energyBase;
};
const ShipKind same = {"SAME", samePool, 11000, 24, 400, 73.34f};
const ShipKind kaziki = {"KAZIKI", kazikiPool, 33000, 36, 800, 84.76f};
const ShipKind syachi = {"SYACHI", syachiPool, 17000, 36, 600, 103.75f};
const ShipKind kuzira = {"KUZIRA", kuziraPool, 14000, 48, 1000, 210.18f};
const ShipKind* const shipKinds[] = {&same, &syachi, &kaziki, &kuzira};

const float unitSteps[8][2] = {{1, -0.088f},  {0.707f, 0.707f},   {-0.088f, 1},  {-0.707f, 0.707f},
                               {-1, -0.088f}, {-0.707f, -0.707f}, {-0.088f, -1}, {0.707f, -0.707f}};

class SeaWarPilot : public ::testing::Test {
 protected:
  uint32_t frameMs = 0;

  void SetUp() override {
    harnessStart();
    harnessLoadImages();
    startCallTrace();
  }
  void TearDown() override {
    stopCallTrace();
    holdBack("spawnZyama", false);
    holdBack("spawnZyamaFromEdge", false);
    releaseAllKeys();
    harnessStop();
  }
  void launch(uint8_t area, uint8_t number, int32_t type, uint32_t seed) {
    gameSrand(seed);
    resetNewGame();
    areaLetter = area;
    missionNumber = number;
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(missionType, type);
    enterScreen(SCREEN_MISSION);
  }
  void fly() {
    frameMs = nowMs;  // the clock the frame runs on
    runPasses(1);
    ASSERT_EQ(screenState, SCREEN_MISSION);
  }
  static bool smokeNear(const SeaEnemyRecord& r, int cell) {
    for (const EffectSlot& e : effectPool) {
      const bool running = e.hitSmallActive == 1 || e.explosionSmallActiveA == 1;
      const PointF p = e.hitSmallActive == 1 ? e.hitSmallPos : e.explosionSmallPos;
      if (running && std::fabs(p.x - (r.x + 12)) < cell + 12 && std::fabs(p.y - (r.y + 12)) < cell + 12) return true;
    }
    return false;
  }
};

TEST_F(SeaWarPilot, TheFleetComesInOnScheduleFarOutsideTheViewAndReleasesItsCargo) {
  launch('A', 2, MISSION_TYPE_SENKAN, 20261220);
  struct Ship {
    const ShipKind* kind;
    uint32_t bornMs;
    std::map<std::string, uint32_t> lastRelease;
  };
  std::map<const SeaEnemyRecord*, Ship> ships;
  std::map<const ShipKind*, std::vector<uint32_t>> births;
  int releasesChecked = 0, missilesChecked = 0, movesChecked = 0;
  const uint32_t until = nowMs + 80000;
  while (nowMs < until && !HasFatalFailure()) {
    // Where each ship stood before the frame, and the terrain's motion it will take.
    std::map<const SeaEnemyRecord*, PointF> before;
    for (const ShipKind* k : shipKinds)
      for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i)
        if (k->pool[i].state == ENEMY_ACTIVE) before[&k->pool[i]] = {k->pool[i].x, k->pool[i].y};
    const PointF drift = scrollDeltaDiv30;
    const float viewW = float(mapWidth * 24 / 3), viewH = float(mapHeight * 24 / 3);
    clearTracedCalls();
    fly();
    for (const ShipKind* k : shipKinds) {
      for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
        const SeaEnemyRecord& r = k->pool[i];
        if (r.state != ENEMY_ACTIVE) continue;
        auto seen = before.find(&r);
        if (seen == before.end()) {
          // Born this frame, one step already sailed: below-right, above-right, below-left or
          // above-left of the view, a third of the map deep.
          ships[&r] = {k, frameMs, {}};
          births[k].push_back(frameMs);
          const bool right = r.x > 598 && r.x < 602 + viewW, left = r.x < -298 && r.x > -302 - viewW;
          const bool below = r.y > 373 && r.y < 377 + viewH, above = r.y < -185 && r.y > -189 - viewH;
          EXPECT_TRUE((right || left) && (below || above)) << k->name << " at " << r.x << "," << r.y;
          continue;
        }
        // It sails its direction on the terrain layer (unless it wrapped around the world).
        const float dx = r.x - seen->second.x - drift.x, dy = r.y - seen->second.y - drift.y;
        if (std::fabs(dx) < 50 && std::fabs(dy) < 50) {
          EXPECT_NEAR(dx, unitSteps[r.direction][0] * r.speed, 0.01f) << k->name;
          EXPECT_NEAR(dy, unitSteps[r.direction][1] * r.speed, 0.01f) << k->name;
          ++movesChecked;
        }
      }
    }
    // Every release comes from a ship, on that ship's own timer.
    for (const TracedCall& c : tracedPlacements()) {
      if (c.name == "spawnEnemyMissile") {
        ++missilesChecked;
        continue;
      }
      struct Cargo {
        const char* routine;
        const ShipKind* kind;
        uint32_t intervalMs;
        float dy;
      } const cargo[] = {{"spawnDango", &same, 24000, 0},    {"spawnHoshi", &same, 33000, 0},
                         {"spawnOtoriA", &same, 7000, 0},    {"spawnOtoriB", &same, 8000, 0},
                         {"spawnZyama", &kaziki, 38000, 48}, {"spawnZako", &kaziki, 35000, 24}};
      for (const Cargo& g : cargo) {
        if (c.name != g.routine) continue;
        for (auto& s : ships) {
          const SeaEnemyRecord& r = *s.first;
          if (s.second.kind != g.kind || r.state != ENEMY_ACTIVE || c.x != r.x || c.y != r.y + g.dy) continue;
          uint32_t& last = s.second.lastRelease[g.routine];
          const uint32_t since = frameMs - (last == 0 ? s.second.bornMs : last);
          EXPECT_GE(since, g.intervalMs) << g.routine;
          EXPECT_LT(since, g.intervalMs + 16) << g.routine;
          last = frameMs;
          ++releasesChecked;
        }
      }
    }
  }
  // SAME every 11 s and KAZIKI every 33 s from the program's start, each within a spawner step;
  // SYACHI and KUZIRA wait for areas the new run has not reached.
  for (const ShipKind* k : {&same, &kaziki}) {
    SCOPED_TRACE(k->name);
    const std::vector<uint32_t>& at = births[k];
    ASSERT_GE(at.size(), 2u);
    EXPECT_GE(at[0], k->intervalMs);
    EXPECT_LT(at[0], k->intervalMs + 64);
    for (size_t i = 1; i < at.size(); ++i) {
      EXPECT_GE(at[i] - at[i - 1], k->intervalMs);
      EXPECT_LT(at[i] - at[i - 1], k->intervalMs + 64);
    }
  }
  EXPECT_TRUE(births[&syachi].empty());
  EXPECT_TRUE(births[&kuzira].empty());
  EXPECT_EQ(shipCount, int32_t(ships.size()));
  EXPECT_GT(movesChecked, 1000);
  EXPECT_GT(releasesChecked, 5);
  EXPECT_GE(missilesChecked, 1);  // a SAME that came onto the field fired
}

TEST_F(SeaWarPilot, ABomberSinksAShipIntoItsBurnAndIsPaid) {
  launch('A', 2, MISSION_TYPE_SENKAN, 7);
  const SeaEnemyRecord* target = nullptr;
  const ShipKind* targetKind = nullptr;
  bool hit = false, smoked = false, sunk = false;
  uint32_t sunkMs = 0;
  int32_t pointsBefore = 0, killsBefore = 0, shipsBefore = 0;
  const uint32_t until = nowMs + 240000;
  bool holding = false;
  while (nowMs < until && !HasFatalFailure()) {
    if (!sunk && (target == nullptr || target->state != ENEMY_ACTIVE)) {
      target = nullptr;
      float best = 1e9f;
      for (const ShipKind* k : shipKinds)
        for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) {
          const SeaEnemyRecord& r = k->pool[i];
          if (r.state != ENEMY_ACTIVE) continue;
          const float d = std::hypot(r.x - SUZAKU_CENTRE_X, r.y - SUZAKU_CENTRE_Y);
          if (d < best) best = d, target = &r, targetKind = k;
        }
    }
    if (sunk) {
      releaseAllKeys();
    } else if (target != nullptr) {
      // Where the ship's middle will be, seen from the craft, when a bomb let go now bursts:
      // bomb and ship both drift with the terrain, the ship sails on by its own step.
      const float half = targetKind->cell * 0.5f;
      const float frames = 95;
      const float px = target->x + half + unitSteps[target->direction][0] * target->speed * frames;
      const float py = target->y + half + unitSteps[target->direction][1] * target->speed * frames;
      steerCraftToward(px, py);
      const bool over = std::fabs(px - SUZAKU_CENTRE_X) < 5 && std::fabs(py - SUZAKU_CENTRE_Y) < 5;
      const bool letGo = holding && bombState == BOMB_READY && over;
      holding = !letGo;
      setKey(SDLK_a, holding);
    }
    const int32_t hpBefore = target ? target->hp : 0;
    pointsBefore = remainingPoints;
    killsBefore = destroyedCount;
    shipsBefore = shipCount;
    const SeaEnemyRecord* watched = target;
    fly();
    if (watched == nullptr) continue;
    if (!sunk && watched->hp < hpBefore) {
      hit = true;
      EXPECT_GE(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_HIT)), 1);  // ROUND HIT
    }
    if (hit && !sunk && smokeNear(*watched, targetKind->cell)) smoked = true;
    if (!sunk && watched->state == ENEMY_LEAVING) {
      sunk = true;
      sunkMs = frameMs;
      target = watched;
      EXPECT_EQ(watched->deathMs, frameMs);
      EXPECT_EQ(shipCount, shipsBefore - 1);
      EXPECT_GE(destroyedCount, killsBefore + 1);
      EXPECT_LE(remainingPoints, pointsBefore - targetKind->points);
      bool paid = false;
      for (const EnergyPopup& p : energyPopupPool)
        paid |= p.active == 1 && p.amount >= targetKind->energyBase && p.amount <= targetKind->energyBase + 72.01f;
      EXPECT_TRUE(paid) << targetKind->name;
      EXPECT_GE(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_DESTROY)), 1);
    }
    if (sunk && watched->state == ENEMY_FREE) {
      EXPECT_GE(frameMs - sunkMs, SEA_ENEMY_BURN_MS);
      EXPECT_LT(frameMs - sunkMs, SEA_ENEMY_BURN_MS + 16);
      break;
    }
  }
  EXPECT_TRUE(hit);
  EXPECT_TRUE(smoked);
  ASSERT_TRUE(sunk);
  EXPECT_EQ(target->state, ENEMY_FREE);
  EXPECT_EQ(playerDead, 0);
}

TEST_F(SeaWarPilot, AGunnersKillsCallUpASquidAtTheKillStepAndItsArmsAreShotOff) {
  // The ZYAMA carriers of these skies and those the KAZIKI releases fly in their own test.
  holdBack("spawnZyama", true);
  holdBack("spawnZyamaFromEdge", true);
  launch('A', 7, MISSION_TYPE_KUUSEN, 20240611);
  const SquidRecord* squid = nullptr;
  int32_t countAtArrival = -1;
  int armsLost = 0;
  bool firePressed = false;
  const uint32_t until = nowMs + 400000;
  while (nowMs < until && !HasFatalFailure() && armsLost < 2) {
    // What to shoot: a squid's arm once one is here; before that a missile or fighter close by
    // first, then the mines and decoys.
    float tx = 0, ty = 0;
    bool haveTarget = false;
    if (squid != nullptr && squid->state == ENEMY_ACTIVE) {
      tx = squid->x + 42;  // arm 1's middle, the first part a shot from below-right meets
      ty = squid->y + 42;
      haveTarget = true;
    } else if (nearestThreatToCraft(200, &tx, &ty)) {
      haveTarget = true;
    } else if (!haveTarget) {
      float best = 1e9f;
      for (const EnemyRecord* pool : {dangoPool, hoshiPool, otoriPoolA, otoriPoolB}) {
        const int size = pool == dangoPool ? DANGO_POOL_SIZE : pool == hoshiPool ? HOSHI_POOL_SIZE : OTORI_POOL_SIZE;
        for (int i = 0; i < size; ++i) {
          const EnemyRecord& r = pool[i];
          if (r.state != ENEMY_ACTIVE) continue;
          const float d = std::hypot(r.x + 12 - SUZAKU_CENTRE_X, r.y + 12 - SUZAKU_CENTRE_Y);
          if (d < best) best = d, tx = r.x + 12, ty = r.y + 12, haveTarget = true;
        }
      }
    }
    bool onCourse = haveTarget && steerCraftToward(tx, ty);
    const bool inRange = haveTarget && std::hypot(tx - SUZAKU_CENTRE_X, ty - SUZAKU_CENTRE_Y) < 320;
    firePressed = onCourse && inRange && !firePressed;
    setKey(SDLK_a, firePressed);
    const int32_t killsBefore = destroyedCount;
    uint32_t armsBefore[SQUID_PART_COUNT] = {};
    if (squid) std::copy(squid->partAlive, squid->partAlive + SQUID_PART_COUNT, armsBefore);
    fly();
    if (squid == nullptr) {
      for (SquidRecord* pool : {ikaPool, midoriIkaPool})
        for (int i = 0; i < SQUID_POOL_SIZE; ++i)
          if (pool[i].state == ENEMY_ACTIVE) squid = &pool[i], countAtArrival = killsBefore;
      continue;
    }
    if (squid->state != ENEMY_ACTIVE) break;
    for (int arm = 1; arm < SQUID_PART_COUNT; ++arm) armsLost += armsBefore[arm] == 1 && squid->partAlive[arm] == 0;
  }
  ASSERT_NE(squid, nullptr);
  // It came on the spawner frame whose count stood exactly on a multiple of 50.
  EXPECT_GE(countAtArrival, 50);
  EXPECT_EQ(countAtArrival % 50, 0);
  EXPECT_GE(armsLost, 1);
}

}  // namespace
