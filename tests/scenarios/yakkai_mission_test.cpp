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
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/smoke_and_popups.h"
#include "support/carrier_fixture.h"
#include "support/screen_pictures.h"
#include "trace/call_trace.h"

namespace {

// The YAKKAI's guns: what they fire and their muzzles on the body.
struct Gun {
  const char* what;
  int pattern;
  int x, y;
};
const Gun yakkaiGuns[] = {
    {"spawnEnemyBullet", 1, 94, 46},  {"spawnEnemyBullet", 2, 0, 28},    {"spawnEnemyBullet", 2, 12, 16},
    {"spawnEnemyBullet", 0, 108, 22}, {"spawnEnemyBullet", 2, 0, 67},    {"spawnEnemyBullet", 2, 12, 79},
    {"spawnEnemyBullet", 0, 108, 73}, {"spawnEnemyBullet", 0, 83, 22},   {"spawnEnemyBullet", 2, 179, 16},
    {"spawnEnemyBullet", 2, 191, 28}, {"spawnEnemyBullet", 0, 83, 77},   {"spawnEnemyBullet", 2, 179, 79},
    {"spawnEnemyBullet", 2, 191, 67}, {"spawnEnemyMissile", 0, 48, 0},   {"spawnEnemyMissile", 0, 144, 54},
    {"spawnEnemyMissile", 0, 48, 72}, {"spawnEnemyMissile", 0, 144, 18}, {"spawnEnemyMissile", 0, 36, 54},
    {"spawnEnemyMissile", 0, 132, 0}, {"spawnEnemyMissile", 0, 36, 18},  {"spawnEnemyMissile", 0, 132, 72},
};

struct CarrierLife {
  uint32_t bornMs;
  uint32_t fellMs;
  bool fell;
};

class YakkaiMission : public ::testing::Test {
 public:
  std::vector<CarrierLife> lives;
  std::map<int, size_t> living;  // slot -> index in lives
  YakkaiRecord before[YAKKAI_POOL_SIZE];
  int partsFallen = 0, partsPaid = 0, coresFallen = 0, coresPaid = 0;
  bool sawDangoBB = false, sawOtoriBB = false;
  int gunShots = 0;
  bool pictureTaken = false;
  float pictureScore = -1e9f;
  std::string pictureMismatch;  // the best frame's against the stored picture

  void SetUp() override {
    harnessStart();
    harnessLoadImages();
    gameSrand(31337);
    resetNewGame();
    clearMission('B', 8);  // the way into area C
    areaLetter = 'C';
    missionNumber = 10;  // KUUSEN
    // Against the carriers' missiles the pilot flies with the HANAGATA MISSILE.
    fitOnSetupScreen(SLOT_HANAGATA_MISSILE);
    prepareNextMission();
    setMissionParameters();
    startMissionMusicAndWeather();
    ASSERT_EQ(missionType, MISSION_TYPE_KUUSEN);
    ASSERT_EQ(isAreaCReached(), 1);
    enterScreen(SCREEN_MISSION);
    startCallTrace();
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBack("spawnZyamaFromEdge", true);
    holdBack("updateZyama", true);
    holdBack("spawnZyama", true);
    // The carriers the airfields build have their own tests.
    holdBack("spawnYakkai", true);
  }
  void TearDown() override {
    holdBack("spawnZyamaFromEdge", false);
    holdBack("updateZyama", false);
    holdBack("spawnZyama", false);
    holdBack("spawnYakkai", false);
    stopCallTrace();
    releaseAllKeys();
    harnessStop();
  }

  static bool bigExplosionNear(float x, float y) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionBigActiveA == 1 && std::fabs(e.explosionBigPos.x - x) < 4 &&
          std::fabs(e.explosionBigPos.y - y) < 4)
        return true;
    return false;
  }
  static float rewardOf(char group) { return group == 'A' || group == 'B' ? 3.21f : group == 'C' ? 2.11f : 1.53f; }

  // One pass of the main loop, then what it did to the carriers.
  void fly() {
    std::memcpy(before, yakkaiPool, sizeof before);
    const PointF drift = scrollDeltaDiv15;  // the carriers move by the last frame's delta
    const int32_t points = remainingPoints;
    const uint32_t frameMs = nowMs;
    const int32_t flashBombs = flashBombStock;
    clearTracedCalls();
    runPasses(1);
    const bool blast = flashBombStock != flashBombs;  // parts taken off by the blast pay nothing
    ASSERT_EQ(screenState, SCREEN_MISSION);
    for (int i = 0; i < YAKKAI_POOL_SIZE; ++i) {
      const YakkaiRecord& was = before[i];
      const YakkaiRecord& r = yakkaiPool[i];
      if (was.state == YAKKAI_FREE && r.state == YAKKAI_ACTIVE) {
        living[i] = lives.size();
        lives.push_back({frameMs, 0, false});
        continue;
      }
      if (was.state != YAKKAI_ACTIVE) continue;
      if (r.state == YAKKAI_FREE) {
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
        if (blast || g.index == CORE || was.partAlive[g.index] != 1 || r.partAlive[g.index] != 0) continue;
        ++partsFallen;
        partsPaid += popupNear(rewardOf(g.group), r.x + float(g.anchorX), r.y + float(g.anchorY));
      }
      // The picture: a carrier wholly on the screen with its core, the most parts standing and
      // the nearest to the middle so far (the pilot's shots at the fighters around it hit it too);
      // the best of the flight is compared with the stored one.
      int standing = 0;
      for (uint32_t a : r.partAlive) standing += a == 1;
      const float score = float(standing) * 100.0f - std::hypot(r.x + 96 - 300, r.y + 48 - 187);
      if (r.x >= 0 && r.x <= 408 && r.y >= 0 && r.y <= 279 && r.coreAlive == 1 && score > pictureScore &&
          frameParity == 0) {  // the bays show on even frames
        pictureMismatch = screenPictureMismatch("yakkai_in_flight");
        pictureTaken = true;
        pictureScore = score;
      }
    }
    // The guns of the carriers in range fire from their muzzles (the fighters fire too).
    for (const TracedCall& call : tracedPlacements())
      for (const YakkaiRecord& r : yakkaiPool)
        for (const Gun& g : yakkaiGuns)
          gunShots += r.state == YAKKAI_ACTIVE && call.name == g.what && call.args[0] == g.pattern &&
                      call.x == r.x + float(g.x) && call.y == r.y + float(g.y);
    for (const EnemyRecord* pool : {dangoPool, otoriPoolA, otoriPoolB})
      for (int i = 0; i < 128; ++i) {
        const EnemyRecord& m = pool[i];
        if (m.state != ENEMY_ACTIVE || m.name == nullptr) continue;
        sawDangoBB = sawDangoBB || std::string(m.name) == "DANGO BB";
        sawOtoriBB = sawOtoriBB || std::string(m.name) == "OTORI BB";
      }
  }

  // The pilot goes for the nearest standing carrier's core; while only watching, it keeps the
  // carrier in view without firing at it.
  void flyFor(uint32_t ms, bool hunt, bool (*done)(const YakkaiMission&)) {
    const uint32_t until = nowMs + ms;
    AirPilot pilot;
    while (nowMs < until && !done(*this) && !HasFatalFailure()) {
      const YakkaiRecord* target = nullptr;
      float best = 1e9f;
      for (const YakkaiRecord& r : yakkaiPool) {
        if (r.state != YAKKAI_ACTIVE) continue;
        const float d = std::hypot(r.x + 96 - SUZAKU_CENTRE_X, r.y + 48 - SUZAKU_CENTRE_Y);
        if (d < best) best = d, target = &r;
      }
      pilot.steer(target != nullptr, target ? target->x + 96 : 0, target ? target->y + 48 : 0, 110, hunt);
      fly();
    }
    releaseAllKeys();
  }
};

TEST_F(YakkaiMission, CarriersComeOnScheduleLaunchFireAndFallToThePilotsShots) {
  // Watching first, until the first carrier has launched both its minion kinds; then hunting.
  flyFor(90000, false, [](const YakkaiMission& m) { return m.sawDangoBB && m.sawOtoriBB; });
  EXPECT_TRUE(sawDangoBB && sawOtoriBB);
  EXPECT_EQ(coresFallen, 0);
  EXPECT_GT(gunShots, 0);
  flyFor(300000, true, [](const YakkaiMission& m) { return m.coresFallen > 0; });
  ASSERT_GE(lives.size(), 1u);
  // The first on the first spawner frame from 27 s of the program's clock, each next 27 s later.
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
  EXPECT_TRUE(pictureTaken);
  EXPECT_EQ(pictureMismatch, "");
  EXPECT_EQ(playerDead, 0);
}

}  // namespace
