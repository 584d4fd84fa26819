// The last boss played through the real mission frame: the scene opens in the last-boss area
// with the area's quota spent; a scripted pilot reads the boss's own records to steer at its
// tiles and fire, then bombs the HONKYOCHI, and the ending leads to the result screen. Neither
// the boss nor the HONKYOCHI is ever touched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "enemy_call_trace.h"
#include "sea_release_trace.h"
#include "harness/harness.h"
#include "mission_launch.h"
#include "pilot_steering.h"
#include "bosses/lasubosu.h"
#include "bosses/lasubosu_sprites.h"
#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "screens/result_screen.h"
#include "shell/frame_pacer.h"
#include "shell/game_state.h"
#include "shell/image_bank.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "shell/sound_bank.h"

namespace {

class LasubosuFight : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBackEnemyRoutine("spawnZyamaFromEdge", true);
    holdBackEnemyRoutine("updateZyama", true);
    holdBackRelease("spawnZyama", true);
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
    gameSrand(77);
    enterLastBossArea();
    enterScreen(SCREEN_MISSION);
    releaseAllKeys();
    headlessClearSoundLog();
  }
  void TearDown() override {
    holdBackEnemyRoutine("spawnZyamaFromEdge", false);
    holdBackEnemyRoutine("updateZyama", false);
    holdBackRelease("spawnZyama", false);
    releaseAllKeys();
    harnessStop();
  }

  // The nearest standing tile as the boss last drew it, or the core when none stands.
  static int nearestStandingTile(float* distance) {
    int best = LASUBOSU_CORE_TILE;
    float bestD = 1e9f;
    for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
      if (lasubosu.tileAlive[t] != 1) continue;
      float d = std::hypot(lasubosu.tileX[t] + 24 - SUZAKU_CENTRE_X, lasubosu.tileY[t] + 24 - SUZAKU_CENTRE_Y);
      if (d < bestD) bestD = d, best = t;
    }
    *distance = bestD;
    return best;
  }
  static bool formationNear() {
    return lasubosu.x > -480 && lasubosu.x < 1080 && lasubosu.y > -480 && lasubosu.y < 855;
  }

  // One frame of the pilot: at the formation's centre while it is far, then at the tile it
  // hunts from a stand-off, turning away when too close; fire taps while the formation is near.
  // The fight would be long, so the pilot is helped: its shots in flight are carried onto the
  // tile it hunts.
  bool firePressed = false;
  void pilotFrame(int target) {
    bool fire = false;
    if (lasubosu.state == LASUBOSU_FIGHT) {
      if (!formationNear()) {
        steerCraftToward(lasubosu.x + 216, lasubosu.y + 216);
      } else {
        float d = 0;
        nearestStandingTile(&d);
        float tx = lasubosu.tileX[target] + 24, ty = lasubosu.tileY[target] + 24;
        if (d < 90) steerCraftToward(2 * SUZAKU_CENTRE_X - tx, 2 * SUZAKU_CENTRE_Y - ty);
        else steerCraftToward(tx, ty);
        fire = true;
      }
    }
    firePressed = fire && !firePressed;
    setKey(SDLK_a, firePressed);
    runPasses(1);
    if (!formationNear()) return;
    for (ShotSlot& shot : shots)
      if (shot.active == 1) shot.x = lasubosu.tileX[target] + 12, shot.y = lasubosu.tileY[target] + 12;
  }
};

TEST_F(LasubosuFight, AScriptedPilotShootsTheLastBossDownBombsTheHonkyochiAndSeesTheEnding) {
  // The music fades out before the boss comes.
  int frames = 0;
  // The pilot is kept flying all through; the boss is never touched.
  auto keepFlying = [] { playerEnergy = std::fmax(playerEnergy, 600.0f); };
  while (lasubosu.state == LASUBOSU_ABSENT && frames < 2000) keepFlying(), runPasses(1), ++frames;
  ASSERT_EQ(lasubosu.state, LASUBOSU_RISE);
  EXPECT_GE(frames * 16, 11000);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  EXPECT_EQ(missionType, 12);
  EXPECT_STREQ(weatherName, "KUMORI");

  // The rise: the boss music with the first minions, then the formation above the screen.
  bool sawMinions = false;
  while (lasubosu.state == LASUBOSU_RISE && frames < 6000) {
    keepFlying();
    runPasses(1), ++frames;
    for (const EnemyRecord& r : dangoPool) sawMinions = sawMinions || (r.state != 0 && std::strcmp(r.name, "DANGO LB") == 0);
  }
  ASSERT_EQ(screenState, SCREEN_MISSION);
  ASSERT_EQ(lasubosu.state, LASUBOSU_FIGHT);
  EXPECT_TRUE(sawMinions);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, 9), 1);

  // The fight: the pilot shoots away the HOSHI tiles (sheet N), then hunts the core.
  int32_t coreBefore = lasubosu.tileHp[LASUBOSU_CORE_TILE];
  bool pictured = false;
  int fallen = 0;
  while (lasubosu.state == LASUBOSU_FIGHT && frames < 30000 && !HasFatalFailure()) {
    keepFlying();
    int target = LASUBOSU_CORE_TILE;
    for (int t = 52; t <= 55 && target == LASUBOSU_CORE_TILE; ++t)
      if (lasubosu.tileAlive[t] == 1) target = t;
    pilotFrame(target);
    ++frames;
    fallen = 0;
    for (uint32_t alive : lasubosu.tileAlive) fallen += alive == 0;
    const float coreX = lasubosu.tileX[LASUBOSU_CORE_TILE], coreY = lasubosu.tileY[LASUBOSU_CORE_TILE];
    if (!pictured && fallen >= 4 && formationNear() && coreX > 24 && coreX < 528 && coreY > 24 && coreY < 300) {
      EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("lasubosu_fight.png")));
      pictured = true;
    }
  }
  for (int t = 52; t <= 55; ++t) EXPECT_EQ(lasubosu.tileAlive[t], 0u) << t;
  EXPECT_LT(lasubosu.tileHp[LASUBOSU_CORE_TILE], coreBefore);
  EXPECT_TRUE(pictured);
  ASSERT_GE(lasubosu.state, LASUBOSU_DYING) << "core " << lasubosu.tileHp[LASUBOSU_CORE_TILE] << " fallen " << fallen;
  runPasses(2);
  EXPECT_EQ(lasubosu.state, LASUBOSU_DEAD);
  EXPECT_GE(honkyochi.state, 1);
  EXPECT_EQ(missionPhase, MISSION_PHASE_LAST_BOSS);

  // The HONKYOCHI: the pilot flies it under the craft and lets a charged bomb go over it.
  for (int key : {SDLK_a, SDLK_z, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
  runPasses(2);
  setKey(SDLK_a, true);
  for (int f = 0; f < 20000 && honkyochi.state < 20 && screenState == SCREEN_MISSION; ++f) {
    keepFlying();
    const float dx = honkyochi.x - SUZAKU_SPRITE_X, dy = honkyochi.y - SUZAKU_SPRITE_Y;
    setKey(SDLK_LEFT, dx < -3);
    setKey(SDLK_RIGHT, dx > 3);
    setKey(SDLK_UP, dy < -3);
    setKey(SDLK_DOWN, dy > 3);
    const bool release = bombState == BOMB_READY && std::fabs(dx) < 5 && std::fabs(dy) < 5;
    if (release) setKey(SDLK_a, false);
    runPasses(1);
    if (release) runPasses(1), setKey(SDLK_a, true);
  }
  releaseAllKeys();
  ASSERT_GE(honkyochi.state, 20) << "at " << honkyochi.x - SUZAKU_SPRITE_X << "," << honkyochi.y - SUZAKU_SPRITE_Y
                                 << " bomb " << int(bombState) << " screen " << screenState;

  // The ending: the ending stage, its text, then the result screen with the run's rank.
  for (int f = 0; f < 4000 && screenState == SCREEN_MISSION; ++f) keepFlying(), runPasses(1);
  EXPECT_EQ(areaLetter, 'F');
  ASSERT_EQ(screenState, SCREEN_RESULT);
  const uint32_t resultFrom = nowMs;
  while (nowMs - resultFrom < 14000) runPasses(1);
  EXPECT_EQ(resultPhase, 'C');
  EXPECT_GT(runTotals.destroyed, 0);
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("result_after_the_last_boss.png")));
}

}  // namespace
