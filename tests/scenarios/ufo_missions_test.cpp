// The UFOs, the ruin's KODAIZIN, the KOSAME rain and the KODAIZIN allies flown through the real
// main loop: a scripted pilot reads the records (the UFOs, the falling items, the mines, the
// allies) to steer, fire and catch, and the game's own records tell what came of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "enemies/otori.h"
#include "harness/harness.h"
#include "pilots/air_pilot.h"
#include "pilots/pilot_steering.h"
#include "player/charge_bomb.h"
#include "shell/game_state.h"
#include "shell/image_bank.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "support/mission_launch.h"

namespace {

class UfoMissions : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStartUpGame();
    gameSrand(1919);
    releaseAllKeys();
  }
  void TearDown() override {
    releaseAllKeys();
    harnessStop();
  }
  void launch(uint8_t area, uint8_t number) {
    launchNewRunMission(area, number, 14);  // HARE
    setMissionParameters();
    enterScreen(SCREEN_MISSION);
    headlessClearSoundLog();
  }
  // The pilot bombs the ISEKI that holds the KODAIZIN: flies over it charging, drops, and
  // again until it falls and frees the KODAIZIN. Returns the bombs dropped.
  static int bombTheChosenIseki() {
    const FacilityRecord& ruin = isekiTable[kodaizinIsekiIndex];
    bool charging = false;
    int bombs = 0;
    const uint32_t start = nowMs;
    while (ruinKodaizin.state == KODAIZIN_ABSENT && nowMs - start < 600000 && pass()) {
      const float dx = acrossTheField(ruin.x - SUZAKU_SPRITE_X, float(mapWidth * 24 + 1200));
      const float dy = acrossTheField(ruin.y - SUZAKU_SPRITE_Y, float(mapHeight * 24 + 750));
      flyCraftToward(SUZAKU_CENTRE_X + dx, SUZAKU_CENTRE_Y + dy);
      setKey(SDLK_z, std::hypot(dx, dy) > 400);
      const bool over = std::fabs(dx) < 8 && std::fabs(dy) < 8;
      const bool drop = charging && bombState == BOMB_READY && over;
      setKey(SDLK_a, !drop);
      charging = !drop;
      bombs += drop;
    }
    releaseAllKeys();
    return bombs;
  }
  // The shortest way across the wrapping field from the craft to a record.
  static float acrossTheField(float d, float period) {
    d = std::fmod(d, period);
    if (d > period / 2) d -= period;
    if (d <= -period / 2) d += period;
    return d;
  }
  // The nearest DANGO or HOSHI standing in the sky, or null.
  static const EnemyRecord* nearestMine() {
    const EnemyRecord* target = nullptr;
    float best = 0;
    for (const EnemyRecord* pool : {dangoPool, hoshiPool})
      for (int i = 0; i < 128; ++i) {
        const float d = std::fabs(pool[i].x - SUZAKU_SPRITE_X) + std::fabs(pool[i].y - SUZAKU_SPRITE_Y);
        if (pool[i].state == ENEMY_ACTIVE && (target == nullptr || d < best)) target = &pool[i], best = d;
      }
    return target;
  }
  static int chunks(int id, int channel) {
    int n = 0;
    for (int i = 0; i < headless.soundLogCount && i < HEADLESS_SOUND_LOG_SIZE; ++i) {
      const SoundCall& c = headless.soundLog[i];
      n += c.kind == SOUND_CALL_CHUNK && c.id == id && c.channel == channel;
    }
    return n;
  }
  static bool pass() {
    runPasses(1);
    return !::testing::Test::HasFatalFailure();
  }
};

// A beaten boss hands its UFO over as the boss's own release does: the UFO's state 1 and the
// boss's timer stamped where it fell.
void releaseUnmoMi(float x, float y) {
  kuroHebi.segX[0] = x;
  kuroHebi.segY[0] = y;
  kuroHebi.timerMs = nowMs;
  unmoMi.state = UNMO_RELEASED;
}

TEST_F(UfoMissions, AUfoFliesItsPathUntilThePilotCatchesItAndItsTechnologyIsOwned) {
  launch('A', 2);
  releaseUnmoMi(140, 340);
  ASSERT_TRUE(pass());
  ASSERT_EQ(unmoMi.state, UNMO_WANDERING);
  EXPECT_EQ(unmoMi.x, 140);
  EXPECT_EQ(unmoMi.y, 340);
  const float maxEnergy = playerMaxEnergy;
  // Between two frames the UFO moves by one row of its table (the terrain's delta of the frame
  // before on the marked axes), or not at all on a frame that draws a new direction.
  const float rows[6][2] = {{-0.75f, 0.5f}, {-0.5f, -0.75f}, {0.5f, -1.0f},
                            {1.0f, -0.5f},  {1.5f, -0.75f},  {-0.75f, -0.5f}};
  const bool layerX[6] = {false, false, false, true, true, false}, layerY[6] = {false, false, true, false, false, true};
  int frames = 0, entries = 0;
  bool wasInView = false;
  while (unmoMi.state == UNMO_WANDERING && frames < 1800) {
    chaseUfo(unmoMi);
    const float x = unmoMi.x, y = unmoMi.y;
    const PointF layer = scrollDeltaDiv30;
    const uint32_t drawnAt = unmoWanderTime[0];
    ASSERT_TRUE(pass());
    ++frames;
    const bool inView = unmoMi.x >= -24 && unmoMi.x <= 599 && unmoMi.y >= -24 && unmoMi.y <= 375;
    entries += inView && !wasInView;
    wasInView = inView;
    if (unmoWanderTime[0] != drawnAt) {
      EXPECT_EQ(unmoMi.x, x);
      EXPECT_EQ(unmoMi.y, y);
      continue;
    }
    const int d = unmoWanderDir[0];
    EXPECT_FLOAT_EQ(unmoMi.x, x + (layerX[d] ? layer.x + rows[d][0] : rows[d][0])) << frames;
    EXPECT_FLOAT_EQ(unmoMi.y, y + (layerY[d] ? layer.y + rows[d][1] : rows[d][1])) << frames;
  }
  // Touched: its message may take it on in the same frame.
  ASSERT_TRUE(unmoMi.state == UNMO_TOUCHED || unmoMi.state == UNMO_MESSAGE_ON_SHOW)
      << "not caught in " << frames << " frames";
  EXPECT_LT(nowMs - kuroHebi.timerMs, 30000u);
  EXPECT_EQ(playerMaxEnergy, maxEnergy + 111);
  EXPECT_EQ(unmoPower, 1);
  EXPECT_EQ(chunks(seId(SE_ITEM_GET), 6), 1);
  EXPECT_EQ(chunks(seId(SE_UNMOUFO), 7), entries);  // its hum starts each time it comes into view
  // The message, then the technology: QUICK TURN steers at 43 ms.
  releaseAllKeys();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(pass());
  EXPECT_EQ(unmoMi.state, UNMO_MESSAGE_ON_SHOW);
  for (int i = 0; i < 500 && unmoMi.state == UNMO_MESSAGE_ON_SHOW; ++i) ASSERT_TRUE(pass());
  EXPECT_EQ(unmoMi.state, UNMO_OWNED);
  EXPECT_EQ(turnInterval, 43);
  // Owned, it outlasts the next launch; the next one missed does not.
  unmoIwa.state = UNMO_WANDERING;
  prepareNextMission();
  EXPECT_EQ(unmoMi.state, UNMO_OWNED);
  EXPECT_EQ(unmoIwa.state, UNMO_ABSENT);
}

// A ruin mission as the setup screen launches it: the quota is what its sixteen ISEKI put in.
void launchRuinMission(uint8_t area) {
  resetNewGame();
  areaLetter = area;
  missionNumber = 0;
  prepareNextMission();
  setMissionParameters();
  startMissionMusicAndWeather();
  enterScreen(SCREEN_MISSION);
}

TEST_F(UfoMissions, TheRuinsKodaizinGrantsATechnologyAndAnAllyAndClearsTheRuin) {
  launchRuinMission('A');
  ASSERT_EQ(missionType, MISSION_TYPE_ISEKI_CHOUSA);
  ASSERT_GE(remainingPoints, 15000);
  ASSERT_EQ(kodaizinIsekiIndex, ruinKodaizin.extraB);
  const FacilityRecord& ruin = isekiTable[kodaizinIsekiIndex];
  ASSERT_EQ(ruin.state, FACILITY_INTACT);
  const int bombs = bombTheChosenIseki();
  ASSERT_EQ(ruinKodaizin.state, KODAIZIN_APPEARING) << "the ISEKI did not fall";
  EXPECT_EQ(ruin.state, FACILITY_RUIN);
  EXPECT_GT(bombs, 0);
  EXPECT_EQ(ruinKodaizin.x, ruin.x);
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);  // the other ISEKI still hold the quota up
  int appearing = 1;                               // the frame of its release was its first
  while (ruinKodaizin.state == KODAIZIN_APPEARING) {
    chaseUfo(ruinKodaizin);
    ASSERT_TRUE(pass());
    ++appearing;
  }
  EXPECT_EQ(appearing, 81);
  int frames = 0;
  while (ruinKodaizin.state == KODAIZIN_WAITING && frames < 1800) {
    chaseUfo(ruinKodaizin);
    ASSERT_TRUE(pass());
    ++frames;
  }
  ASSERT_EQ(ruinKodaizin.state, KODAIZIN_TOUCHED) << "not caught in " << frames << " frames";
  releaseAllKeys();
  EXPECT_EQ(kodaizinAllyCount, 1);
  EXPECT_EQ(kodaiTechCount, 1);
  EXPECT_EQ(chunks(seId(SE_TOKUBAN), 7), 1);
  int32_t* const words[4] = {&techTebureShot, &techHomingBomb, &techCustomEngine, &techTedareShot};
  int32_t* granted = nullptr;
  for (int32_t* w : words)
    if (*w != 0) granted = w;
  ASSERT_NE(granted, nullptr);
  // The ruin is cleared on the frame of the touch, its technology announced.
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  EXPECT_EQ(missionStatus[missionStatusIndex('A', 0)], MISSION_CLEARED);
  ASSERT_TRUE(pass());
  ASSERT_TRUE(pass());
  EXPECT_EQ(*granted, 2);
  while (screenState == SCREEN_MISSION) ASSERT_TRUE(pass());
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(*granted, 3);
}

TEST_F(UfoMissions, AnUntouchedKodaizinIsLostAndTheRuinEndsWithoutItsTechnology) {
  launchRuinMission('B');
  bombTheChosenIseki();
  ASSERT_EQ(ruinKodaizin.state, KODAIZIN_APPEARING);
  const uint32_t freed = ruinKodaizin.appearTime;
  // The pilot keeps away: it flies the other way as fast as it can.
  setKey(SDLK_z, true);
  while (ruinKodaizin.state != KODAIZIN_ABSENT && nowMs - freed < 31000) {
    flyCraftToward(600 - ruinKodaizin.x, 375 - ruinKodaizin.y);
    ASSERT_TRUE(pass());
  }
  releaseAllKeys();
  EXPECT_GE(nowMs - freed, 30000u);
  EXPECT_LT(nowMs - freed, 30000u + 32);
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  EXPECT_EQ(kodaizinAllyCount, 0);
  EXPECT_EQ(techTebureShot + techHomingBomb + techCustomEngine + techTedareShot, 0);
}

// C-7 with three points of its quota left: the pilot shoots down the mines that come in, the
// rain follows and the pilot catches what it can until KOSAME leaves for the campaign map.
TEST_F(UfoMissions, TheLastMineOfAKosameMissionBringsTheRainAndTheMapAfterIt) {
  launch('C', 7);
  missionStatus[missionStatusIndex('C', 7)] = MISSION_OPEN;
  remainingPoints = 3;  // one DANGO's worth
  bool fire = false;
  const uint32_t start = nowMs;
  while (remainingPoints >= 1 && nowMs - start < 120000) {
    const EnemyRecord* mine = nearestMine();
    const bool onCourse = mine != nullptr && steerCraftToward(mine->x + 12, mine->y + 12);
    // A fresh press fires: the pilot taps while on course and in range.
    fire = onCourse && std::hypot(mine->x + 12 - SUZAKU_CENTRE_X, mine->y + 12 - SUZAKU_CENTRE_Y) < 320 && !fire;
    setKey(SDLK_a, fire);
    ASSERT_TRUE(pass());
  }
  releaseAllKeys();
  ASSERT_LT(remainingPoints, 1) << "the mines were not shot down";
  // The music fades first; the mission goes on meanwhile.
  const uint32_t quotaMet = nowMs;
  while (kosameEventState == KOSAME_NONE && nowMs - quotaMet < 20000) {
    EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
    ASSERT_TRUE(pass());
  }
  ASSERT_NE(kosameEventState, KOSAME_NONE);
  EXPECT_GE(nowMs - quotaMet, 11500u);
  EXPECT_EQ(weatherCode, WEATHER_KOSAME_EVENT);
  EXPECT_EQ(missionPhase, MISSION_PHASE_KOSAME);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 8);
  // The rain: the pilot flies under the lowest item still above the craft.
  std::vector<uint32_t> drops;
  int caught = 0;
  int botamochiVoices = 0;
  FallingItem* const pools[2] = {botamochiPool, houzyuPool};
  while (screenState == SCREEN_MISSION && nowMs - quotaMet < 200000) {
    flyUnderLowestFallingItem();
    int32_t before[2][FALLING_ITEM_COUNT];
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < FALLING_ITEM_COUNT; ++i) before[p][i] = pools[p][i].state;
    const int32_t totalBefore = kosameDropTotal, countBefore = kosameDropCount;
    const int voicesBefore = chunks(voiceId(VOICE_ENERGY_SOURCE), 6);
    ASSERT_TRUE(pass());
    if (kosameDropTotal != totalBefore) drops.push_back(nowMs);
    if (kosameEventState != KOSAME_RAINING) break;
    int caughtNow = 0, botamochiNow = 0;
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < FALLING_ITEM_COUNT; ++i)
        if (before[p][i] == FALLING_ITEM_FALLING && pools[p][i].state == FALLING_ITEM_FREE) {
          ++caughtNow;
          botamochiNow += p == 0;
        }
    EXPECT_EQ(kosameDropCount, countBefore + caughtNow);
    EXPECT_EQ(chunks(voiceId(VOICE_ENERGY_SOURCE), 6), voicesBefore + botamochiNow);
    caught += caughtNow;
    botamochiVoices += botamochiNow;
  }
  releaseAllKeys();
  // 108 drops, each more than 750 ms after the one before.
  ASSERT_EQ(drops.size(), size_t(KOSAME_DROPS));
  for (size_t i = 1; i < drops.size(); ++i) EXPECT_GT(drops[i] - drops[i - 1], 750u) << i;
  EXPECT_GT(caught, 0);
  EXPECT_EQ(kosameDropCount, caught);
  EXPECT_EQ(kosameEventState, KOSAME_FINISHED);
  EXPECT_EQ(kosame.y, -144);
  // Straight back to the map, the mission cleared and its neighbours open.
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(missionStatus[missionStatusIndex('C', 7)], MISSION_CLEARED);
  for (const auto& n : {std::pair<char, int>{'C', 4}, {'C', 8}, {'D', 1}})
    EXPECT_EQ(missionStatus[missionStatusIndex(uint8_t(n.first), uint8_t(n.second))], MISSION_OPEN);
}

// The last fight: the scene opens as AREA X turns into the last-boss area with its quota spent,
// four KODAIZIN freed in the run's ruins. The boss comes on its own; the pilot rams its mines
// until the craft is below half its energy, and the allies fly out, circle the craft and take
// the fire and the rams that reach them.
TEST_F(UfoMissions, InTheLastFightTheAlliesCircleTheCraftAndTakeTheHitsThatReachThem) {
  enterLastBossArea();
  enterScreen(SCREEN_MISSION);
  kodaizinAllyCount = 4;  // the run's four ruins
  // Until the boss fights, the allies wait whatever the craft's energy; the pilot shoots down
  // what comes for the craft.
  AirPilot pilot;
  const uint32_t start = nowMs;
  while (lasubosu.state != LASUBOSU_FIGHT && nowMs - start < 200000) {
    pilot.steer(false, 0, 0, 0, false);
    ASSERT_TRUE(pass());
    if (lasubosu.state < LASUBOSU_FIGHT) {
      ASSERT_EQ(kodaizinAllies[0].state, ALLY_WAITING);
    }
  }
  ASSERT_EQ(lasubosu.state, LASUBOSU_FIGHT) << "the craft fell in the boss's rise";
  // The pilot rams the mines that come in until the allies join.
  while (kodaizinAllies[0].state == ALLY_WAITING && lasubosu.state == LASUBOSU_FIGHT && nowMs - start < 400000) {
    const EnemyRecord* mine = nearestMine();
    pilot.steer(mine != nullptr, mine ? mine->x + 12 : 0, mine ? mine->y + 12 : 0, 0, false);
    ASSERT_TRUE(pass());
  }
  // They fly out to the corners and start their round together.
  releaseAllKeys();
  const uint32_t joined = nowMs;
  while (kodaizinAllies[0].state == ALLY_FLYING_OUT && nowMs - joined < 20000) {
    pilot.steer(false, 0, 0, 0, false);
    ASSERT_TRUE(pass());
  }
  for (const KodaizinAlly& a : kodaizinAllies) {
    EXPECT_EQ(a.state, ALLY_IN_FORMATION);
    EXPECT_TRUE((a.x == 240 || a.x == 336) && (a.y == 127 || a.y == 233)) << a.x << "," << a.y;
  }
  // What runs into an ally hurts it; a mine spent on it is gone from its class.
  int allyHits = 0;
  const uint32_t formed = nowMs;
  while (nowMs - formed < 120000 && allyHits == 0) {
    pilot.steer(false, 0, 0, 0, false);
    int32_t hp[4];
    for (int i = 0; i < 4; ++i) hp[i] = kodaizinAllies[i].hp;
    const int hitsBefore = chunks(seId(SE_DAMAGE), 3);
    ASSERT_TRUE(pass());
    int live = 0;
    for (const EnemyRecord* pool : {dangoPool, hoshiPool})
      for (int i = 0; i < 128; ++i) live += pool[i].state != ENEMY_FREE;
    for (const EnemyRecord& r : kuragePool) live += r.state != ENEMY_FREE;
    EXPECT_EQ(kiraiCount, live);
    for (int i = 0; i < 4; ++i) {
      if (kodaizinAllies[i].hp == hp[i]) continue;
      EXPECT_LT(kodaizinAllies[i].hp, hp[i]);
      EXPECT_GT(chunks(seId(SE_DAMAGE), 3), hitsBefore);
      ++allyHits;
    }
    // Still circling: every ally on the square's edge.
    for (const KodaizinAlly& a : kodaizinAllies) {
      const bool onEdge = a.x == 240 || a.x == 336 || a.y == 127 || a.y == 233;
      EXPECT_TRUE(a.state != ALLY_IN_FORMATION || onEdge) << a.x << "," << a.y;
    }
  }
  EXPECT_GT(allyHits, 0);
}

}  // namespace
