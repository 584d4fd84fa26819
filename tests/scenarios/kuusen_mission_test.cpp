// A KUUSEN mission flown headless through the real main loop: the mines and decoys come in
// from the edges on the dispatcher's schedule and live out their lives; a scripted pilot reads
// the pools to steer onto them and shoot them down, and a second pilot rams them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/pilot_steering.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"
#include "trace/call_trace.h"

namespace {

struct Kind {
  const char* name;
  EnemyRecord* pool;
  int size;
  float killEnergy;
  int32_t killPoints;
};
const Kind dango = {"DANGO", dangoPool, DANGO_POOL_SIZE, 3.6f, 3};
const Kind hoshi = {"HOSHI", hoshiPool, HOSHI_POOL_SIZE, 1.3f, 2};
const Kind otoriA = {"OTORI A", otoriPoolA, OTORI_POOL_SIZE, 0.37f, 1};
const Kind otoriB = {"OTORI B", otoriPoolB, OTORI_POOL_SIZE, 0.37f, 1};
const Kind* const kinds[] = {&dango, &hoshi, &otoriA, &otoriB};

int liveRecords(const EnemyRecord* pool, int size) {
  int n = 0;
  for (int i = 0; i < size; ++i) n += pool[i].state != ENEMY_FREE;
  return n;
}

// How one record's life ended, as the frame that freed it shows.
enum Ending { KILLED, COLLECTED, RAMMED, LEFT };

struct Life {
  const Kind* kind;
  std::string name;
  uint32_t bornMs;   // the frame it was first seen
  uint32_t birthMs;  // its own life clock
  uint32_t endedMs;
  Ending ending;
  bool ended;
};

class KuusenMission : public ::testing::Test {
 protected:
  std::vector<Life> lives;
  std::map<const EnemyRecord*, size_t> living;  // record -> index in lives
  int pointsChecked = 0;
  uint32_t frameMs = 0;

  void SetUp() override {
    harnessStart();
    harnessLoadImages();
    gameSrand(20240611);
    resetNewGame();
    areaLetter = 'A';
    missionNumber = 7;  // KUUSEN
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(missionType, MISSION_TYPE_KUUSEN);
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBack("spawnZyamaFromEdge", true);
    holdBack("updateZyama", true);
    enterScreen(SCREEN_MISSION);
  }
  void TearDown() override {
    holdBack("spawnZyamaFromEdge", false);
    holdBack("updateZyama", false);
    releaseAllKeys();
    harnessStop();
  }

  // One pass of the main loop, then what it did to the pools.
  void fly() {
    const float damageBefore = missionDamage;
    const int32_t killsBefore = destroyedCount;
    const int32_t pointsBefore = remainingPoints;
    uint32_t missileStates[ENEMY_MISSILE_POOL_SIZE];
    for (int i = 0; i < ENEMY_MISSILE_POOL_SIZE; ++i) missileStates[i] = enemyMissilePool[i].state;
    frameMs = nowMs;  // the clock the frame runs on; the pacer moves it at the pass's end
    runPasses(1);
    // A missile shot down or burst on the craft takes a point off without a kill.
    bool missileDown = false;
    for (int i = 0; i < ENEMY_MISSILE_POOL_SIZE; ++i)
      missileDown |=
          missileStates[i] == MISSILE_FLYING && enemyMissilePool[i].state == SHOT_FREE && enemyMissilePool[i].hp <= 0;
    ASSERT_EQ(screenState, SCREEN_MISSION);
    const bool rammed = missionDamage != damageBefore;
    int kills = 0;
    const Kind* killedKind = nullptr;
    for (const Kind* k : kinds) {
      for (int i = 0; i < k->size; ++i) {
        const EnemyRecord& r = k->pool[i];
        auto found = living.find(&r);
        if (r.state != ENEMY_FREE && (found == living.end() || lives[found->second].birthMs != r.birthMs)) {
          if (found != living.end()) endLife(lives[found->second], LEFT);
          living[&r] = lives.size();
          lives.push_back(Life{k, r.name, frameMs, r.birthMs, 0, LEFT, false});
        } else if (r.state == ENEMY_FREE && found != living.end()) {
          Life& life = lives[found->second];
          const bool decoy = k == &otoriA || k == &otoriB;
          // A kill leaves its hit points below 1 and floats its reward from where it died.
          const bool killed = r.hp < 1 && rewardFloated(k->killEnergy, r);
          const float gain = float(double(energyRates.equipment * 1.5f) + 1.03);
          const Ending ending = killed                            ? KILLED
                                : decoy && rewardFloated(gain, r) ? COLLECTED
                                : !decoy && rammed                ? RAMMED
                                                                  : LEFT;
          endLife(life, ending);
          living.erase(found);
          if (killed) ++kills, killedKind = k;
        }
      }
    }
    // The class counters are the live records of their classes.
    EXPECT_EQ(kiraiCount, liveRecords(dangoPool, DANGO_POOL_SIZE) + liveRecords(hoshiPool, HOSHI_POOL_SIZE) +
                              liveRecords(kuragePool, KURAGE_POOL_SIZE));
    EXPECT_EQ(dummyCount, liveRecords(otoriPoolA, OTORI_POOL_SIZE) + liveRecords(otoriPoolB, OTORI_POOL_SIZE));
    // A frame with a single kill of ours and no other pays exactly its points.
    if (kills == 1 && destroyedCount == killsBefore + 1 && !missileDown) {
      EXPECT_EQ(remainingPoints, pointsBefore - killedKind->killPoints) << killedKind->name;
      ++pointsChecked;
    }
  }
  static bool rewardFloated(float amount, const EnemyRecord& r) {
    for (const EnergyPopup& p : energyPopupPool)
      if (p.active == 1 && p.timer == 1 && p.amount == amount && p.x == r.x && p.y == r.y - 1) return true;
    return false;
  }
  void endLife(Life& life, Ending ending) {
    life.ended = true;
    life.ending = ending;
    life.endedMs = frameMs;
  }

  int count(const Kind& k, Ending ending) const {
    int n = 0;
    for (const Life& life : lives) n += life.kind == &k && life.ended && life.ending == ending;
    return n;
  }

  // The pilot's target: the nearest standing record of those kinds, as the pools hold them.
  const EnemyRecord* nearestMine() const { return nearest({&dango, &hoshi}); }
  const EnemyRecord* nearest(std::initializer_list<const Kind*> of) const {
    const EnemyRecord* best = nullptr;
    float bestDistance = 1e9f;
    for (const Kind* k : of)
      for (int i = 0; i < k->size; ++i) {
        const EnemyRecord& r = k->pool[i];
        if (r.state != ENEMY_ACTIVE) continue;
        const float d = std::hypot(r.x + 12 - SUZAKU_CENTRE_X, r.y + 12 - SUZAKU_CENTRE_Y);
        if (d < bestDistance) bestDistance = d, best = &r;
      }
    return best;
  }

  // Turns the craft toward a point by the keys, the shorter way round; true once on course.
  static bool steerToward(float x, float y) { return steerCraftToward(x, y); }

  void flyFor(uint32_t ms, bool gunner, bool rammer) {
    const uint32_t until = nowMs + ms;
    bool firePressed = false;
    while (nowMs < until && !HasFatalFailure()) {
      const EnemyRecord* mine = (gunner || rammer) ? nearestMine() : nullptr;
      // The gunner deals with what hunts it first.
      float x = 0, y = 0;
      const bool threat = gunner && nearestThreatToCraft(200, &x, &y);
      const bool target = threat || mine;
      if (!threat && mine) x = mine->x + 12, y = mine->y + 12;
      bool onCourse = false;
      if (target) onCourse = steerToward(x, y);
      // A fresh press fires; the pilot taps while on course and the target is within range.
      const bool inRange = target && std::hypot(x - SUZAKU_CENTRE_X, y - SUZAKU_CENTRE_Y) < 320;
      firePressed = gunner && onCourse && inRange && !firePressed;
      setKey(SDLK_a, firePressed);
      fly();
    }
  }
};

TEST_F(KuusenMission, MinesAndDecoysComeFromTheEdgesOnScheduleAndLiveOutTheirLives) {
  flyFor(85000, false, false);
  std::map<std::string, std::vector<uint32_t>> births;
  for (const Life& life : lives) births[life.name].push_back(life.bornMs);
  struct Schedule {
    const char* name;
    uint32_t intervalMs;
    uint32_t lifeUsedMs;
    uint32_t lifeMs;
  } schedules[] = {
      {"DANGO xx", 17000, 20000, 40000},
      {"HOSHI xx", 21000, 0, 60000},
      {"OTORI xx", 2400, 0, 60000},
  };
  for (const Schedule& s : schedules) {
    SCOPED_TRACE(s.name);
    const std::vector<uint32_t>& at = births[s.name];
    ASSERT_GE(at.size(), 4u);
    // The first on the first phase-four frame at or after one interval from the program's start;
    // the OTORI come in pairs, one into each pool.
    const size_t step = std::string(s.name) == "OTORI xx" ? 2 : 1;
    EXPECT_GE(at[0], s.intervalMs);
    EXPECT_LT(at[0], s.intervalMs + 64);
    for (size_t i = step; i < at.size(); i += step) {
      EXPECT_GE(at[i] - at[i - step], s.intervalMs) << i;
      EXPECT_LT(at[i] - at[i - step], s.intervalMs + 64) << i;
    }
    for (const Life& life : lives) {
      if (life.name != s.name) continue;
      EXPECT_EQ(life.birthMs, life.bornMs - s.lifeUsedMs);
      // Whatever was not rammed on the way left at the end of its life, the frame after it ran out.
      if (life.ended && life.ending == LEFT) {
        EXPECT_GE(life.endedMs - life.bornMs, s.lifeMs);
        EXPECT_LE(life.endedMs - life.bornMs, s.lifeMs + 16);
      }
    }
  }
  EXPECT_GE(count(dango, LEFT), 1);
  EXPECT_GE(count(hoshi, LEFT), 1);
  EXPECT_GE(count(otoriA, LEFT) + count(otoriB, LEFT), 10);
}

TEST_F(KuusenMission, AGunnerShootsTheMinesDownForTheirEnergyAndPoints) {
  const int32_t pointsAtLaunch = remainingPoints;
  flyFor(70000, true, false);
  EXPECT_GE(count(dango, KILLED), 1);
  EXPECT_GE(count(hoshi, KILLED), 1);
  // Frames with one kill and nothing else killed show each kill's own points.
  EXPECT_GE(pointsChecked, 2);
  const int ours = count(dango, KILLED) + count(hoshi, KILLED) + count(otoriA, KILLED) + count(otoriB, KILLED);
  EXPECT_GE(destroyedCount, ours);
  EXPECT_LE(remainingPoints, pointsAtLaunch - 3 * count(dango, KILLED) - 2 * count(hoshi, KILLED));
  EXPECT_EQ(playerDead, 0);
}

TEST_F(KuusenMission, ARammerIsHurtByEachMineItFliesInto) {
  std::vector<std::pair<float, float>> hits;  // energy before, damage taken
  const uint32_t until = nowMs + 70000;
  while (nowMs < until && hits.size() < 2 && !HasFatalFailure()) {
    const EnemyRecord* target = nearestMine();
    if (target) steerToward(target->x + 12, target->y + 12);
    const float energy = playerEnergy;
    const float damage = missionDamage;
    const int rams = count(dango, RAMMED) + count(hoshi, RAMMED);
    fly();
    // The fighters' bullets and missiles hurt it too; only the frames of a ram count here.
    if (count(dango, RAMMED) + count(hoshi, RAMMED) != rams) hits.push_back({energy, missionDamage - damage});
  }
  ASSERT_EQ(hits.size(), 2u);
  for (const auto& hit : hits) {
    // DANGO: 0.006 of the energy + 127; HOSHI: 0.05 of it + 100.
    const float asDango = float(double(hit.first) * 0.006 + 127.0);
    const float asHoshi = float(double(hit.first) * 0.05 + 100.0);
    EXPECT_TRUE(std::fabs(hit.second - asDango) < 0.05f || std::fabs(hit.second - asHoshi) < 0.05f)
        << hit.first << " -> " << hit.second;
  }
  EXPECT_EQ(count(dango, RAMMED) + count(hoshi, RAMMED), 2);
  EXPECT_EQ(count(dango, KILLED) + count(hoshi, KILLED), 0);
}

TEST_F(KuusenMission, ACollectorGathersDecoysForEnergy) {
  const uint32_t until = nowMs + 30000;
  while (nowMs < until && !HasFatalFailure()) {
    const EnemyRecord* target = nearest({&otoriA, &otoriB});
    if (target) steerToward(target->x + 12, target->y + 12);
    fly();
  }
  // Each collection floated its energy from the OTORI, which left its pool and its class.
  EXPECT_GE(count(otoriA, COLLECTED) + count(otoriB, COLLECTED), 3);
  EXPECT_EQ(count(otoriA, KILLED) + count(otoriB, KILLED), 0);
}

}  // namespace
