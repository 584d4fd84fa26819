// Missions in every weather through the real mission frame: which layers each weather's
// composer runs, the giant flyby's start, and a PNG of a frame per composer kept as an artefact.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/air_particles.h"
#include "field/dust_and_flyby.h"
#include "field/flower_petals.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/mission_frame.h"
#include "shell/resets.h"
#include "support/mission_launch.h"
#include "support/weather_fixture.h"

namespace {

enum Layer {
  SEA_WHOLE = 1 << 0,
  SEA_QUARTERS = 1 << 1,
  RIPPLES = 1 << 2,
  STREAKS = 1 << 3,
  STORM = 1 << 4,
  AIR = 1 << 5,
  SNOW = 1 << 6,
  SKY_A = 1 << 7,
  SKY_B = 1 << 8,
  PETALS = 1 << 9,
};

struct WeatherCase {
  int32_t code;
  const char* artefact;  // one frame per composer is kept
  int layers;
};

const WeatherCase weatherCases[] = {
    {0, "weather_kosame.png", SEA_QUARTERS | RIPPLES | STREAKS},
    {2, nullptr, SEA_QUARTERS | RIPPLES | STREAKS},
    {3, "weather_arashi.png", STORM | RIPPLES | STREAKS | AIR},
    {4, nullptr, STORM | RIPPLES | STREAKS | AIR},
    {5, "weather_kumori.png", SEA_WHOLE | AIR},
    {6, nullptr, SEA_WHOLE | AIR},
    {7, "weather_ohyuki.png", SNOW},
    {8, "weather_kaisei.png", SKY_A},
    {12, nullptr, SKY_A},
    {13, "weather_appare.png", PETALS},
    {14, "weather_hare.png", SEA_WHOLE | SKY_A},
    {23, nullptr, SEA_WHOLE | SKY_A},
    {WEATHER_BOSS_STORM, "weather_boss_storm.png", RIPPLES | STREAKS | AIR},
    {WEATHER_KOSAME_EVENT, "weather_kosame_event.png", SEA_QUARTERS | RIPPLES | STREAKS},
    {WEATHER_RAIN, "weather_rain.png", RIPPLES | STREAKS | AIR},
    {WEATHER_ENDING, "weather_ending.png", SKY_A | SKY_B | PETALS},
    {24, nullptr, 0},
};

// Some edge places lie past a pool's free bound, so a given slot may be between two lives.
template <typename Particle, int N>
bool anyLive(const Particle (&pool)[N]) {
  for (const Particle& particle : pool)
    if (particle.state == 1) return true;
  return false;
}

class WeatherFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadImageBank();
    loadImageBankExtras();
    gameSrand(4321);
    // The layers' places as the fresh start leaves them; a layer that runs moves its own.
    seaStart = seaOverlayPosition;
    seaTopLeftStart = seaQuarterPositions[SEA_TOP_LEFT];
    skyAStart = skyAPosition;
    skyB1Start = skyB1Position;
    rippleStartMs = lastRippleStartMsA;
  }
  void TearDown() override { harnessStop(); }

  PointF seaStart, seaTopLeftStart, skyAStart, skyB1Start;
  uint32_t rippleStartMs;

  // A launch of mission A1 of a new run in the given weather; the craft keeps still.
  void launch(int32_t code) {
    launchNewRunMission('A', 1, code);
    nowMs = 1000;
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      stepFrameCounters();
      runMissionFrame();
      nowMs += 16;
    }
  }
  // A fill of the rain streaks' raw value, anywhere on the screen.
  bool streakOnScreen() {
    const uint32_t streak = screenSurface->format->BytesPerPixel == 4 ? 0xff0011ffu : 0x11ffu;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (pixelAt(x, y) == streak && (y + 1 >= SCREEN_HEIGHT || pixelAt(x, y + 1) == streak)) return true;
    return false;
  }
};

TEST_F(WeatherFrames, EachWeatherRunsTheLayersOfItsComposer) {
  for (const WeatherCase& c : weatherCases) {
    SCOPED_TRACE("weather " + std::to_string(c.code));
    // Each weather from a fresh start, its layers where the program starts them.
    TearDown();
    SetUp();
    launch(c.code);
    runFrames(40);
    const int layers = c.layers;
    EXPECT_EQ(seaOverlayPosition.x != seaStart.x, (layers & SEA_WHOLE) != 0);
    EXPECT_EQ(seaQuarterPositions[SEA_TOP_LEFT].x != seaTopLeftStart.x, (layers & SEA_QUARTERS) != 0);
    EXPECT_EQ(lastRippleStartMsA != rippleStartMs, (layers & RIPPLES) != 0);
    EXPECT_EQ(streakOnScreen(), (layers & STREAKS) != 0);
    // Snow drives all eight pools with its own motions.
    EXPECT_EQ(anyLive(airParticlePools.storm[0]), (layers & (STORM | SNOW)) != 0);
    EXPECT_EQ(anyLive(airParticlePools.air[0]), (layers & (AIR | SNOW)) != 0);
    EXPECT_EQ(anyLive(airParticlePools.snow[0]), (layers & SNOW) != 0);
    EXPECT_EQ(skyAPosition.y != skyAStart.y, (layers & SKY_A) != 0);
    EXPECT_EQ(skyB1Position.x != skyB1Start.x, (layers & SKY_B) != 0);
    const int32_t* petals = petalPools[0].state;
    EXPECT_EQ(std::find(petals, petals + PETALS_PER_POOL, 1) != petals + PETALS_PER_POOL, (layers & PETALS) != 0);
    // Every composer runs the dispatcher, and with it the specks; a code outside the table none.
    // (A single speck may be between two lives on the last frame.)
    EXPECT_EQ(anyLive(dustSpecks), c.layers != 0);
    EXPECT_EQ(giantFlyby.state, 1);  // every mission frame, before the composer
    if (c.artefact != nullptr) {
      EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath(c.artefact)));
    }
  }
}

TEST_F(WeatherFrames, TheGiantFlybyCrossesAfterFifteenMinutesOfAMission) {
  launch(8);
  EXPECT_EQ(giantFlyby.state, 0);  // set by the mission reset
  runFrames(1);
  EXPECT_EQ(giantFlyby.state, 1);
  EXPECT_EQ(giantFlyby.startMs, 1000u);
  nowMs = 1000 + 899999;
  runFrames(1);
  EXPECT_EQ(giantFlyby.x, 600.0f);
  nowMs = 1000 + 900000;
  runFrames(1);
  EXPECT_EQ(giantFlyby.x, 599.5f);
  runFrames(600);
  EXPECT_EQ(giantFlyby.x, 299.5f);
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("weather_giant_flyby.png")));
  // The next mission has a flyby of its own.
  launch(8);
  EXPECT_EQ(giantFlyby.state, 0);
}

}  // namespace
