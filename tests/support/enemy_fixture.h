// A launched mission's pools, counters and craft for the enemy kinds' tests, without the field,
// and readers of the game's own effect and pop-up records; the same with the game's calls traced.
#pragma once
#include "support/player_flight.h"
#include "trace/call_trace.h"

#include "enemies/enemy_wipes.h"
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "shell/resets.h"

class EnemyTest : public PlayerFlight {
 protected:
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    mapWidth = 50;  // the air wrap at x = +-2400, y = +-1134
    mapHeight = 16;
    remainingPoints = 1000;  // points left to win: a kill does not end the mission
  }

  // The next 16 ms of the enemies alone, their frame clocks held as the test sets them.
  template <typename Update>
  void enemyFrames(Update update, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      nowMs += 16;
      update();
    }
  }

  static bool mediumExplosionAt(float x, float y) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionMediumActive == 1 && e.explosionMediumPos.x == x && e.explosionMediumPos.y == y) return true;
    return false;
  }
  static bool bigExplosionAt(float x, float y) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionBigActiveA == 1 && e.explosionBigPos.x == x && e.explosionBigPos.y == y) return true;
    return false;
  }
  static bool anyEffectRunning() {
    for (const EffectSlot& e : effectPool)
      if (e.explosionMediumActive || e.explosionBigActiveA || e.explosionSmallActiveA || e.sparkActive ||
          e.playerHitActive)
        return true;
    return false;
  }
  // The pop-up that rewardEnergy floats from a source.
  static bool energyPopupAt(float amount, float x, float y) {
    for (const EnergyPopup& p : energyPopupPool)
      if (p.active == 1 && p.amount == amount && p.x == x && p.y == y) return true;
    return false;
  }
  // A main shot standing over a 24 x 24 box at (x, y).
  static void aimShotAt(int slot, float x, float y) {
    shots[slot].active = 1;
    shots[slot].velocitySet = 1;
    shots[slot].x = x;
    shots[slot].y = y;
  }
};

// The enemy tests that read the game's calls: the trace records from the set-up on.
class TracedEnemyTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    startCallTrace();
  }
  void TearDown() override {
    stopCallTrace();
    EnemyTest::TearDown();
  }
};
