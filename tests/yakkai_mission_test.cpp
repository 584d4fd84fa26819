// An area-C KUUSEN mission flown headless through the real main loop, with mission B-8 cleared
// so that the YAKKAI carriers join the air battle. A scripted pilot reads the carrier pool to
// chase the nearest carrier and shoot at its core; the test reads the pools, the pop-ups and
// the carriers' guns to follow what the carriers do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bosses/yakkai.h"
#include "carrier_call_trace.h"
#include "carrier_fixture.h"
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "air_pilot.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"

namespace {

struct CarrierLife {
  uint32_t bornMs;
  uint32_t fellMs;
  bool fell;
};

class YakkaiMission : public ::testing::Test {
 protected:
  std::vector<CarrierLife> lives;
  std::map<int, size_t> living;  // slot -> index in lives
  YakkaiRecord before[YAKKAI_POOL_SIZE];
  int partsFallen = 0, partsPaid = 0, coresFallen = 0, coresPaid = 0;
  int minionsSeen = 0;
  bool pictureTaken = false;

  void SetUp() override {
    harnessStart();
    harnessLoadImages();
    // A fresh program: no edge timer has run yet.
    lastYakkaiEdgeSpawnMs = lastDangoEdgeSpawnMs = lastHoshiEdgeSpawnMs = 0;
    lastOtoriAEdgeSpawnMs = lastOtoriBEdgeSpawnMs = lastAmbientOtoriSpawnMs = 0;
    gameSrand(31337);
    resetNewGame();
    clearMission('B', 8);  // the way into area C
    areaLetter = 'C';
    missionNumber = 10;  // KUUSEN
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(missionType, MISSION_TYPE_KUUSEN);
    ASSERT_EQ(isAreaCReached(), 1);
    enterScreen(SCREEN_MISSION);
    startCarrierCallTrace();
  }
  void TearDown() override {
    stopCarrierCallTrace();
    releaseAllKeys();
    harnessStop();
  }

  static bool popupNear(float amount, float x, float y) {
    for (const EnergyPopup& p : energyPopupPool)
      if (p.active == 1 && p.amount == amount && std::fabs(p.x - x) < 4 && std::fabs(p.y - y) < 4) return true;
    return false;
  }
  static bool bigExplosionNear(float x, float y) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionBigActiveA == 1 && std::fabs(e.explosionBigPos.x - x) < 4 && std::fabs(e.explosionBigPos.y - y) < 4)
        return true;
    return false;
  }
  static float rewardOf(char group) {
    return group == 'A' || group == 'B' ? 3.21f : group == 'C' ? 2.11f : 1.53f;
  }

  // One pass of the main loop, then what it did to the carriers.
  void fly() {
    std::memcpy(before, yakkaiPool, sizeof before);
    const PointF drift = scrollDeltaDiv15;  // the carriers move by the last frame's delta
    const int32_t points = remainingPoints;
    const uint32_t frameMs = nowMs;
    clearCarrierCalls();
    runPasses(1);
    ASSERT_EQ(screenState, SCREEN_MISSION);
    for (int i = 0; i < YAKKAI_POOL_SIZE; ++i) {
      const YakkaiRecord& was = before[i];
      const YakkaiRecord& r = yakkaiPool[i];
      if (was.state == 0 && r.state == 2) {
        living[i] = lives.size();
        lives.push_back({frameMs, 0, false});
        continue;
      }
      if (was.state != 2) continue;
      if (r.state == 0) {
        // The core's fall: every part's blast, its pay at the core's anchor, 43 points.
        CarrierLife& life = lives[living[i]];
        life.fell = true;
        life.fellMs = frameMs;
        ++coresFallen;
        // The pop-up rose one step in the player step after the carrier paid it.
        coresPaid += popupNear(4.35f, was.x + 84 + scrollDeltaDiv15.x, was.y + 36 + scrollDeltaDiv15.y);
        EXPECT_LE(remainingPoints, points - 43);
        continue;
      }
      // The carriers fly their courses at their speed, drifting with the air layer.
      const float step = std::hypot(r.x - was.x - drift.x, r.y - was.y - drift.y);
      if (std::fabs(r.x - was.x) < 100 && std::fabs(r.y - was.y) < 100) {
        EXPECT_NEAR(step, r.speed, r.speed * 0.06f);
      }
      for (const PieceGeometry& g : carrierGeometry) {
        if (g.index == CORE || was.partAlive[g.index] != 1 || r.partAlive[g.index] != 0) continue;
        ++partsFallen;
        partsPaid += popupNear(rewardOf(g.group), r.x + float(g.anchorX), r.y + float(g.anchorY));
      }
      if (!pictureTaken && r.x > 60 && r.x < 340 && r.y > 30 && r.y < 240 && was.state == 2) {
        bool whole = r.coreAlive == 1;
        for (uint32_t a : r.partAlive) whole = whole && a == 1;
        if (whole && frameParity == 0) {  // the bays show on even frames
          EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("yakkai_in_flight.png")));
          pictureTaken = true;
        }
      }
    }
    // The guns of the carriers in range fire from their muzzles.
    for (const CarrierCall& call : carrierCalls()) {
      if (call.name != "bullet" && call.name != "missile") continue;
      bool fromACarrier = false;
      for (int i = 0; i < YAKKAI_POOL_SIZE; ++i) {
        const YakkaiRecord& r = yakkaiPool[i];
        if ((before[i].state == 2 || r.state == 2) && call.x >= r.x - 1 && call.x <= r.x + 193 && call.y >= r.y - 1 &&
            call.y <= r.y + 97)
          fromACarrier = true;
      }
      EXPECT_TRUE(fromACarrier) << call.name << " at " << call.x << ", " << call.y;
    }
    for (const EnemyRecord* pool : {dangoPool, otoriPoolA, otoriPoolB})
      for (int i = 0; i < 128; ++i)
        minionsSeen += pool[i].state == 2 && pool[i].name != nullptr &&
                       (std::string(pool[i].name) == "DANGO BB" || std::string(pool[i].name) == "OTORI BB");
  }

  // The pilot: the nearest standing carrier's core, shot at from a distance; too close, it
  // turns away so as not to ram the carrier. Not hunting, it only keeps clear of them.
  void flyFor(uint32_t ms, bool hunt, int stopAfterCores) {
    const uint32_t until = nowMs + ms;
    bool firePressed = false;
    while (nowMs < until && coresFallen < stopAfterCores && !HasFatalFailure()) {
      const YakkaiRecord* target = nullptr;
      float best = 1e9f;
      for (const YakkaiRecord& r : yakkaiPool) {
        if (r.state != 2) continue;
        const float d = std::hypot(r.x + 96 - SUZAKU_CENTRE_X, r.y + 48 - SUZAKU_CENTRE_Y);
        if (d < best) best = d, target = &r;
      }
      bool onCourse = false;
      if (target != nullptr) {
        const float tx = target->x + 96, ty = target->y + 48;
        if (best < (hunt ? 110 : 150)) steerToward(2 * SUZAKU_CENTRE_X - tx, 2 * SUZAKU_CENTRE_Y - ty);
        else onCourse = steerToward(tx, ty);
      }
      if (!hunt) onCourse = false;
      firePressed = onCourse && best < 330 && !firePressed;
      setKey(SDLK_a, firePressed);
      fly();
    }
    releaseAllKeys();
  }
};

TEST_F(YakkaiMission, CarriersComeOnScheduleLaunchFireAndFallToThePilotsShots) {
  // Watching first, while the first carriers launch; then hunting.
  flyFor(56000, false, 1);
  EXPECT_EQ(coresFallen, 0);
  EXPECT_GE(lives.size(), 2u);
  flyFor(300000, true, 1);
  ASSERT_GE(lives.size(), 1u);
  // The first on the first spawner frame from 27 s of the program's clock, the next 27 s later.
  EXPECT_GE(lives[0].bornMs, 27000u);
  EXPECT_LT(lives[0].bornMs, 27000u + 64);
  for (size_t i = 1; i < lives.size(); ++i) {
    EXPECT_GE(lives[i].bornMs - lives[i - 1].bornMs, 27000u) << i;
    EXPECT_LT(lives[i].bornMs - lives[i - 1].bornMs, 27000u + 64) << i;
  }
  EXPECT_EQ(coresFallen, 1);
  EXPECT_EQ(coresPaid, 1);
  EXPECT_GE(partsFallen, 4);  // the plates over the core at least
  EXPECT_GE(partsPaid, partsFallen - 1);
  EXPECT_GT(minionsSeen, 0);
  EXPECT_TRUE(pictureTaken);
  EXPECT_EQ(playerDead, 0);
}

}  // namespace
