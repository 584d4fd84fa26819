/*
 * Checks the weather from the random roll to the frame it is drawn in: the code and name a roll or
 * an event sets, the music and fixed weather of a mission launch, and the order in which each
 * composer calls its layers. Code and name are separate globals that setWeather and rollWeather
 * are expected to update, so the tests look at both. Random results are predicted by seeding,
 * drawing once by hand and seeding again. The composers are judged by their traced calls, not by
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/weather.h"
#include "field/weather_composers.h"
#include "harness/harness.h"
#include "screens/campaign_state.h"
#include "shell/platform/platform.h"
#include "trace/call_trace.h"

TEST(Weather, TheRollDrawsOnceAndNamesItsCode) {
  const char* names[24] = {"KOSAME", "KOSAME", "KOSAME", "ARASHI", "ARASHI", "KUMORI", "KUMORI", "OHYUKI",
                           "KAISEI", "KAISEI", "KAISEI", "KAISEI", "KAISEI", "APPARE", "HARE",   "HARE",
                           "HARE",   "HARE",   "HARE",   "HARE",   "HARE",   "HARE",   "HARE",   "HARE"};
  for (int32_t code = 0; code < 24; ++code) EXPECT_STREQ(weatherNameOfRoll(code), names[code]) << code;
  for (unsigned seed : {1u, 7u, 12345u}) {
    gameSrand(seed);
    int expected = gameRand() % 24;
    // The generator's state after one draw by hand is the measure: if rollWeather drew twice or
    // not at all, its seed would differ in the end.
    uint32_t after = gameRandSeed();
    gameSrand(seed);
    rollWeather();
    EXPECT_EQ(weatherCode, expected);
    EXPECT_STREQ(weatherName, names[expected]);
    EXPECT_EQ(gameRandSeed(), after);
  }
}

TEST(Weather, SettingACodeSetsItsNameWithIt) {
  struct Case {
    int32_t code;
    const char* name;
    // clang-format off
  } cases[] = {
      {WEATHER_KOSAME, "KOSAME"},        {2, "KOSAME"},
      {WEATHER_ARASHI, "ARASHI"},        {WEATHER_KUMORI, "KUMORI"},
      {6, "KUMORI"},                     {WEATHER_OHYUKI, "OHYUKI"},
      {WEATHER_KAISEI, "KAISEI"},        {12, "KAISEI"},
      {WEATHER_APPARE, "APPARE"},        {WEATHER_HARE, "HARE"},
      {WEATHER_HARE_AFTER_BOSS, "HARE"}, {23, "HARE"},
      {WEATHER_BOSS_STORM, "ARASHI"},    {WEATHER_KOSAME_EVENT, "KOSAME"},
      {WEATHER_RAIN, "RAIN"},
  };
  // clang-format on
  for (const Case& c : cases) {
    weatherCode = -1;
    // A stale name and code show that the call replaced both.
    weatherName = "OLD";
    setWeather(c.code);
    EXPECT_EQ(weatherCode, c.code);
    EXPECT_STREQ(weatherName, c.name) << c.code;
  }
  // The ending field and the codes no event sets keep the name that was showing.
  for (int32_t code : {int32_t(WEATHER_ENDING), int32_t(WEATHER_ROLL_RANGE), int32_t(44), int32_t(-1)}) {
    weatherName = "KUMORI";
    setWeather(code);
    // The code is stored even when it has no name, so after such a call name and code need not
    // match: code -1 still shows KUMORI.
    EXPECT_EQ(weatherCode, code);
    EXPECT_STREQ(weatherName, "KUMORI") << code;
  }
}

TEST(Weather, LaunchPlaysTheMissionsMusicAndSetsTheFixedWeathers) {
  harnessStart();
  struct Case {
    uint8_t area, number;
    int track;
    // Where a code is given, it replaces the roll: A 11 must end with 14 and HARE whatever was
    // rolled.
    int fixedCode;  // -1: the roll stands
    const char* fixedName;
  } cases[] = {
      {'A', 255, 1, -1, nullptr}, {'A', 0, 15, -1, nullptr}, {'A', 7, 11, -1, nullptr}, {'A', 10, 11, -1, nullptr},
      {'A', 2, 19, -1, nullptr},  {'A', 9, 19, -1, nullptr}, {'A', 11, 1, 14, "HARE"},  {'A', 5, 1, -1, nullptr},
      {'B', 0, 15, -1, nullptr},  {'B', 9, 12, -1, nullptr}, {'B', 8, 20, -1, nullptr}, {'B', 11, 2, 8, "KAISEI"},
      {'B', 1, 2, -1, nullptr},   {'C', 0, 10, 47, "RAIN"},  {'C', 7, 13, -1, nullptr}, {'C', 9, 21, -1, nullptr},
      {'C', 5, 3, 8, "KAISEI"},   {'C', 8, 3, 8, "KAISEI"},  {'C', 11, 3, 8, "KAISEI"}, {'C', 1, 3, -1, nullptr},
      {'D', 0, 15, -1, nullptr},  {'D', 4, 22, 14, "HARE"},  {'D', 5, 4, 8, "KAISEI"},  {'D', 1, 17, 8, "KAISEI"},
      {'D', 3, 17, 8, "KAISEI"},  {'E', 1, -1, -1, nullptr}, {'Z', 3, -1, -1, nullptr},
  };
  for (const Case& c : cases) {
    areaLetter = c.area;
    missionNumber = c.number;
    gameSrand(99);
    // The roll is predicted from the same seed. The seed must match afterwards for fixed weathers
    // as well, so the launch draws once in every case, and skipping the draw for them would shift
    // all later random numbers.
    int rolled = gameRand() % 24;
    uint32_t after = gameRandSeed();
    gameSrand(99);
    // Areas E and Z expect no music at all, which can be seen only if the previous case's track is
    // gone from the log.
    headlessClearSoundLog();
    startMissionMusicAndWeather();
    EXPECT_EQ(gameRandSeed(), after) << c.area << int(c.number);
    const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
    if (c.track < 0) {
      EXPECT_EQ(music, nullptr) << c.area << int(c.number);
    } else {
      // Stops here on null, because the next lines read through the pointer.
      ASSERT_NE(music, nullptr) << c.area << int(c.number);
      EXPECT_EQ(music->id, c.track) << c.area << int(c.number);
      EXPECT_EQ(music->loops, -1);
    }
    if (c.fixedCode < 0) {
      EXPECT_EQ(weatherCode, rolled) << c.area << int(c.number);
      EXPECT_STREQ(weatherName, weatherNameOfRoll(rolled));
    } else {
      EXPECT_EQ(weatherCode, c.fixedCode) << c.area << int(c.number);
      EXPECT_STREQ(weatherName, c.fixedName);
    }
  }
  harnessStop();
}

TEST(WeatherComposers, EachComposerRunsItsLayersAroundTheMapAndTheDispatcher) {
  harnessStart();
  missionNumber = 1;
  missionType = MISSION_TYPE_KUUSEN;  // no chips: only the order matters here
  typedef std::vector<std::string> Names;
  // Each composer has these two calls in this order, the map before the enemies. Layers in the
  // first list run before the map and so lie under it; those in the second run after the enemies.
  const Names core = {"scrollAndDrawMap", "dispatchEnemies"};
  // The first list is taken by value and extended: for KOSAME this gives quarters, ripples, map,
  // enemies, streaks.
  auto with = [&](Names under, Names over) {
    Names all = under;
    all.insert(all.end(), core.begin(), core.end());
    all.insert(all.end(), over.begin(), over.end());
    return all;
  };
  struct Case {
    const char* name;
    void (*compose)();
    Names calls;
  } cases[] = {
      {"KOSAME", composeKosameFrame, with({"updateSeaOverlayQuarters", "updateRainRipples"}, {"drawRainStreaks"})},
      {"ARASHI", composeArashiFrame,
       with({"updateStormParticles", "updateRainRipples"}, {"drawRainStreaks", "updateAirParticles"})},
      {"KUMORI", composeKumoriFrame, with({"updateSeaOverlay"}, {"updateAirParticles"})},
      {"OHYUKI", composeOhyukiFrame, with({}, {"updateSnowParticles"})},
      {"KAISEI", composeKaiseiFrame, with({}, {"updateSkyAGroup"})},
      {"APPARE", composeAppareFrame, with({}, {"updateFlowerPetals"})},
      {"HARE", composeHareFrame, with({"updateSeaOverlay"}, {"updateSkyAGroup"})},
      {"boss storm", composeBossStormFrame, with({"updateRainRipples"}, {"drawRainStreaks", "updateAirParticles"})},
      {"item rain", composeKosameEventFrame,
       with({"updateSeaOverlayQuarters", "updateRainRipples"},
            {"updateKosame", "updateItemGetEffects", "drawRainStreaks"})},
      {"RAIN", composeRainFrame,
       with({"updateRainRipples"}, {"spawnHebiEveryMinute", "drawRainStreaks", "updateAirParticles"})},
      {"ending", composeEndingFrame,
       with({}, {"updateSkyB1Layer", "updateSkyB2Layer", "updateSkyB3Layer", "updateFlowerPetals", "updateSkyAGroup"})},
  };
  holdBack("dispatchEnemies", true);  // the field's calls only: what the dispatcher calls is its own test's
  for (const Case& c : cases) {
    // A new trace for each case, so that calls of the composer before it are not counted.
    startCallTrace();
    c.compose();
    // Whole lists are compared, so a traced call that is extra, missing or out of place fails. A
    // new traced layer in a composer needs its entry in the table.
    EXPECT_EQ(tracedCallNames(), c.calls) << c.name;
  }
  harnessStop();
}
