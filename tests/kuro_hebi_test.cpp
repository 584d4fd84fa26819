// The KURO HEBI boss: its trigger table, the warning at the centre of the screen, the fight's
// differences from the HEBI's, its defeat in area A with the UNMO MI and its return, and its
// defeat in the ruin; and its picture.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/crawlers.h"
#include "enemies/facilities.h"
#include "enemy_fixture.h"
#include "field/weather.h"
#include "launch_trace.h"
#include "player/pickups.h"
#include "shell/frame_pacer.h"
#include "shell/resets.h"
#include "shell/sound_bank.h"

namespace {

class KuroHebi : public EnemyTest {
 protected:
  // The boss, the UFO and the counters are globals that outlive a test, so each test starts from
  // cleared ones. The fixed seed makes the random draws repeat from run to run.
  void SetUp() override {
    EnemyTest::SetUp();
    std::memset(energyPopupPool, 0, sizeof energyPopupPool);
    clearLaunches();
    kuroHebi = {};
    unmoMi = {};
    fighterCount = destroyedCount = 0;
    gameSrand(5);
  }
  void TearDown() override {
    stopReleaseTrace();
    EnemyTest::TearDown();
  }
  void in(uint8_t area, uint8_t mission) {
    areaLetter = area;
    missionNumber = mission;
  }
  // From the start request through the 45 beats of the warning into the fight.
  void startAndWarn() {
    // A failed ASSERT in here leaves only this helper, and the calling test runs on. The limit of
    // 2000 frames ends the loop if the warning never does.
    kuroHebi.state = KURO_HEBI_STARTING;
    enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_WARNING);
    for (int f = 0; f < 2000 && kuroHebi.state == KURO_HEBI_WARNING; ++f) enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_FIGHTING);
  }
  static int hakaseCount() {
    int n = 0;
    for (const RescueDrop& d : rescueDrops()) n += !d.utyuuzin;
    return n;
  }
};

// Each row sets up a mission, calls the trigger once and checks what it changed. With three
// kouzyou left in mission 9 of area A, 301 and 500 points give type 7 but 600 gives none; at 300
// the boss starts only in the rows whose music fade has reached 2 or more.
TEST_F(KuroHebi, TheTriggerTable) {
  // The columns up to fade are set before the call; the want columns and bossMusic are what must
  // hold after it. A state of 5 stays in area A, but in the ruin's phase 1 it gives way to a new
  // start.
  struct Case {
    uint8_t area, mission, phase;
    int32_t state, points, kouzyou, fade;
    int32_t wantState, wantType;
    bool bossMusic;
  } cases[] = {
      {'A', 9, 0, 0, 600, 3, 0, 0, 0, false},    {'A', 9, 0, 0, 500, 3, 0, 0, 7, false},
      {'A', 9, 0, 0, 301, 3, 0, 0, 7, false},    {'A', 9, 0, 0, 300, 3, 0, 0, 0, false},
      {'A', 9, 0, 0, 300, 3, 1, 0, 0, false},    {'A', 9, 2, 0, 300, 3, 2, 1, 5, true},
      {'A', 9, 0, 0, -40, 3, 22, 1, 5, true},    {'A', 9, 1, 0, 300, 3, 2, 0, 0, false},
      {'A', 9, 0, 5, 300, 3, 2, 5, 0, false},    {'A', 9, 0, 6, 300, 3, 2, 6, 0, false},
      {'A', 11, 0, 0, 900, 2, 2, 0, 0, false},   {'A', 11, 0, 0, 900, 1, 2, 0, 4, false},
      {'A', 11, 0, 0, 900, 0, 0, 0, 0, false},   {'A', 11, 0, 0, 900, 0, 2, 1, 9, true},
      {'A', 11, 100, 0, 900, 0, 2, 0, 0, false}, {'A', 10, 0, 0, 100, 0, 2, 0, 0, false},
      {'B', 9, 0, 0, 100, 0, 2, 0, 0, false},    {'C', 0, 0, 0, 900, 0, 0, 1, 0, false},
      {'C', 0, 1, 5, 900, 0, 0, 1, 0, false},    {'C', 0, 0, -1, 900, 0, 0, -1, 0, false},
      {'C', 1, 0, 0, 900, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << int(c.mission) << " phase " << int(c.phase) << " state "
                                    << c.state << " points " << c.points << " kouzyou " << c.kouzyou
                                    << " fade " << c.fade);
    restartMission();
    std::memset(hebiPool, 0, sizeof hebiPool);
    in(c.area, c.mission);
    missionPhase = c.phase;
    missionType = 0;
    kuroHebi.state = c.state;
    remainingPoints = c.points;
    kouzyouCount = c.kouzyou;
    musicFadeState = c.fade;
    // The weather and the fighter below are put there so that a start in area A has something to
    // change and to clear away.
    weatherCode = 15;
    spawnOtoriA(100, 100);
    headlessClearSoundLog();
    triggerKuroHebi();
    EXPECT_EQ(kuroHebi.state, c.wantState);
    EXPECT_EQ(missionType, c.wantType);
    const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
    // One comparison serves both kinds of row: the music must be there when the boss starts in
    // area A, and must not be there otherwise. The null test comes first because a row may log no
    // music at all.
    EXPECT_EQ(music != nullptr && music->id == 10 && music->loops == -1, c.bossMusic);
    if (c.bossMusic) {
      EXPECT_EQ(weatherCode, 5);
      EXPECT_STREQ(weatherName, "KUMORI");
      EXPECT_EQ(otoriPoolA[0].state, ENEMY_FREE);
      EXPECT_EQ(chunkCalls(seId(SE_ENEMY_DESTROY_1), 0, 2), 1);
    } else {
      EXPECT_EQ(weatherCode, 15);
    }
    // The ruin's start brings a HEBI beside the boss, when the mission is played.
    const bool ruinStart = c.area == 'C' && c.mission == 0 && c.wantState == 1;
    // The HEBI comes only in the row with phase 0; the ruin row with phase 1 starts the boss
    // alone.
    EXPECT_EQ(hebiPool[0].state, ruinStart && c.phase == 0 ? CRAWLER_ENTERING : CRAWLER_FREE);
  }
  // The fade runs one step per frame while the trigger waits.
  restartMission();
  in('A', 9);
  remainingPoints = 250;
  musicFadeState = 0;
  musicVolume = 115;
  // At 16 ms a call the loop can cover 32000 ms. The last check wants more than 11000 ms since a
  // clock of 100000, which is at least 688 calls, so a fade that is skipped or cut short fails.
  for (int f = 0; f < 2000 && kuroHebi.state == 0; ++f) {
    nowMs += 16;
    triggerKuroHebi();
  }
  EXPECT_EQ(kuroHebi.state, KURO_HEBI_STARTING);
  EXPECT_GT(nowMs - 100000, 11000u);
}

TEST_F(KuroHebi, ItWarnsFor45BeatsSpinningAtTheCentreUntouchableThenFights) {
  in('A', 9);
  kuroHebi.state = KURO_HEBI_STARTING;
  enemyFrames(updateKuroHebi);
  EXPECT_EQ(fighterCount, 1);
  EXPECT_STREQ(kuroHebi.name, "KURO HEBI");
  EXPECT_EQ(kuroHebi.hp, 512);
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) EXPECT_EQ(kuroHebi.segX[i], 288) << i;
  EXPECT_TRUE(bigExplosionAt(288 - 24, 175 + 24));
  const uint32_t warningFrom = nowMs;
  int beats = 0;
  uint32_t lastBeat = 0;
  while (kuroHebi.state == KURO_HEBI_WARNING && nowMs - warningFrom < 20000) {
    // A shot is put on the head before every frame, so the unchanged 512 hit points show that the
    // warning takes no hits.
    aimShotAt(0, kuroHebi.segX[0], kuroHebi.segY[0]);
    const int32_t before = kuroHebi.phaseCounter;
    enemyFrames(updateKuroHebi);
    EXPECT_EQ(kuroHebi.hp, 512);
    // It circles about the middle of the screen.
    EXPECT_GT(kuroHebi.segX[0], 150);
    EXPECT_LT(kuroHebi.segX[0], 450);
    // A beat shows as a change of phaseCounter. The change that starts the fight also changes the
    // state, so it is not counted here.
    if (kuroHebi.phaseCounter != before && kuroHebi.state == KURO_HEBI_WARNING) {
      // The first beat has no earlier one to measure from.
      if (beats > 0) {
        EXPECT_GE(nowMs - lastBeat, 300u);
      }
      lastBeat = nowMs;
      ++beats;
    }
  }
  EXPECT_EQ(beats, 44);  // the 45th starts the fight
  EXPECT_EQ(kuroHebi.state, KURO_HEBI_FIGHTING);
  EXPECT_EQ(kuroHebi.phaseCounter, 720);
  EXPECT_GE(nowMs - warningFrom, 44u * 300);
  // The upper bound is 13500 ms for 45 beats plus 16 ms, since a beat can only be noticed on a
  // frame.
  EXPECT_LT(nowMs - warningFrom, 45u * 300 + 16);
  EXPECT_TRUE(kuroHebi.speed >= 4.6f && kuroHebi.speed <= 4.8f);
  EXPECT_EQ(missionDamage, 0);
  EXPECT_TRUE(launches().empty());
}

TEST_F(KuroHebi, ItsMissileVolleyHasSixMissilesInTheRuinAndThreeElsewhere) {
  for (uint8_t area : {'A', 'C'}) {
    restartMission();
    kuroHebi = {};
    in(area, area == 'C' ? 0 : 9);
    startAndWarn();
    clearLaunches();
    // The whole body is laid on one point and stopped, and the counter is set to 240 so that the
    // very next frame fires the volley.
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) kuroHebi.segX[i] = 300, kuroHebi.segY[i] = 60;
    kuroHebi.speed = 0;
    kuroHebi.missileCounter = 240;
    enemyFrames(updateKuroHebi);
    int missiles = 0;
    // Only launches marked as missiles count; anything else fired in that frame is left out.
    for (const Launch& l : launches()) missiles += l.missile;
    EXPECT_EQ(missiles, area == 'C' ? 6 : 3) << area;
  }
}

TEST_F(KuroHebi, BeatenInAreaAItReleasesTheUfoAndTheMissionReturnsWhenItIsCollectedOrMissed) {
  // The type and the music to return to depend on the mission: type 1 and music 11 for mission 9,
  // type 0 and music 1 for mission 11. The last two rows miss the UFO, once in view and once out
  // of it.
  struct Case {
    uint8_t mission;
    bool collected;
    bool ufoOnScreen;
    int32_t endState;
    int music;
    int32_t type;
  } cases[] = {{9, true, true, KURO_HEBI_DONE, 11, 1},
               {11, false, true, KURO_HEBI_UFO_MISSED, 1, 0},
               {9, false, false, KURO_HEBI_UFO_MISSED, 11, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << int(c.mission) << " collected " << c.collected);
    restartMission();
    kuroHebi = {};
    unmoMi = {};
    fighterCount = destroyedCount = 0;
    in('A', c.mission);
    missionType = 5;
    startAndWarn();
    kuroHebi.hp = 0;
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) kuroHebi.segX[i] = 300, kuroHebi.segY[i] = 100;
    kuroHebi.phaseCounter = 10;  // beaten early in a circling phase, whose frame counts it to 11
    headlessClearSoundLog();
    enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_UFO_OUT);
    EXPECT_EQ(kuroHebi.timerMs, nowMs);
    EXPECT_EQ(unmoMi.state, 1);
    EXPECT_TRUE(energyPopupAt(132.3f, kuroHebi.segX[0], kuroHebi.segY[0]));
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(fighterCount, 0);
    EXPECT_EQ(remainingPoints, 1000);
    EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), 1);
    // An x of 700 lies beyond the 600 pixel width of the screen.
    unmoMi.x = c.ufoOnScreen ? 100.0f : 700.0f;
    unmoMi.y = 100;
    const uint32_t beatenAt = nowMs;
    int framesAfterCollection = 0;
    // Cleared again so that the SE_HIT_2 of the defeat is not counted with the UFO's own below.
    headlessClearSoundLog();
    while (kuroHebi.state == KURO_HEBI_UFO_OUT && nowMs - beatenAt < 40000) {
      // The test plays the UFO's part, since only the boss is updated: it moves the UFO from 1 to
      // 2 and, if it is to be collected, holds it at 3 once 5000 ms have gone by.
      if (c.collected && nowMs - beatenAt > 5000) unmoMi.state = 3, ++framesAfterCollection;
      else if (unmoMi.state == 1) unmoMi.state = 2;
      enemyFrames(updateKuroHebi);
    }
    EXPECT_EQ(kuroHebi.state, c.endState);
    if (c.collected) {
      // The counter, left at 11 by the fight, passes 37 on the 27th frame after the collection.
      EXPECT_EQ(framesAfterCollection, 27);
      EXPECT_EQ(unmoMi.state, 3);
    } else {
      EXPECT_GE(nowMs - beatenAt, 30000u);
      // The wait ends on the first frame at or past 30000 ms, so it overshoots by less than one
      // frame of 16 ms.
      EXPECT_LT(nowMs - beatenAt, 30016u);
      EXPECT_EQ(unmoMi.state, 0);
      // The sound and the explosion belong to a UFO that is seen to go; one off the screen
      // vanishes without them.
      EXPECT_EQ(chunkCalls(seId(SE_HIT_2), 0, 5), c.ufoOnScreen ? 1 : 0);
      EXPECT_EQ(bigExplosionAt(100, 100), c.ufoOnScreen);
    }
    const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->id, c.music);
    EXPECT_EQ(missionType, c.type);
    EXPECT_EQ(weatherCode, 15);
    EXPECT_STREQ(weatherName, "HARE");
  }
}

// The number of drops follows the phaseCounter the boss has when beaten: up to 2 gives one, 3 or 4
// gives two, more gives three. Thirty rounds are played so that single and multiple drops both
// turn up.
TEST_F(KuroHebi, BeatenInTheRuinItDropsOneToThreeHakaseAndReleasesNoUfo) {
  int drops[4] = {};
  for (int n = 0; n < 30; ++n) {
    restartMission();
    clearLaunches();
    kuroHebi = {};
    unmoMi = {};
    in('C', 0);
    missionType = 5;
    // The type 5 and the weather 47 are marks: unlike in area A, the defeat must leave both as
    // they were.
    weatherCode = 47;
    startAndWarn();
    EXPECT_STREQ(kuroHebi.name, "KURO HEBI 2");
    kuroHebi.hp = 0;
    // Each segment gets its own x (300, 299, 298 and so on), so a drop at the wrong segment is
    // noticed.
    for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) kuroHebi.segX[i] = 300.0f - float(i), kuroHebi.segY[i] = 100;
    enemyFrames(updateKuroHebi);
    ASSERT_EQ(kuroHebi.state, KURO_HEBI_BEATEN_IN_RUIN);
    const int hakase = hakaseCount();
    EXPECT_EQ(hakase, kuroHebi.phaseCounter <= 2 ? 1 : kuroHebi.phaseCounter <= 4 ? 2 : 3);
    // The check above does not stop the test, so the index is kept within the array here.
    if (hakase >= 1 && hakase <= 3) ++drops[hakase];
    // At the head, then at segments 1 and 2.
    const std::vector<RescueDrop> drops = rescueDrops();
    for (int d = 0; d < hakase; ++d) {
      EXPECT_EQ(drops[size_t(d)].x, kuroHebi.segX[d]);
      EXPECT_EQ(drops[size_t(d)].y, kuroHebi.segY[d]);
    }
    EXPECT_EQ(unmoMi.state, 0);
    EXPECT_EQ(missionType, 5);
    EXPECT_EQ(weatherCode, 47);
    enemyFrames(updateKuroHebi, 10);
    EXPECT_EQ(kuroHebi.state, KURO_HEBI_BEATEN_IN_RUIN);
  }
  EXPECT_GT(drops[1], 0);
  EXPECT_GT(drops[2] + drops[3], 0);
}

// A plain TEST without the fixture, so it starts and stops the harness itself and moves the clock
// and the frame counters by hand.
TEST(KuroHebiArtefact, TheKuroHebiAsTheGameDrawsItInItsFight) {
  harnessStart();
  harnessLoadImages();
  resetMissionState();
  areaLetter = 'A';
  missionNumber = 9;
  kuroHebi = {};
  kuroHebi.state = KURO_HEBI_STARTING;
  nowMs = 100000;
  // Through the warning and 90 frames into the fight; only the last frame stays on the screen.
  int fightFrames = 0;
  for (int f = 0; f < 3000 && fightFrames < 90; ++f) {
    // The backdrop is painted anew each frame, or the boss would leave a trail of its earlier
    // positions.
    SDL_FillRect(screenSurface, nullptr, SDL_MapRGB(screenSurface->format, 40, 48, 40));
    nowMs += 16;
    stepFrameCounters();
    updateKuroHebi();
    fightFrames += kuroHebi.state == KURO_HEBI_FIGHTING;
  }
  ASSERT_EQ(kuroHebi.state, KURO_HEBI_FIGHTING);
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 600 * 2, 375 * 2, 32, 0xff0000, 0xff00, 0xff, 0);
  ASSERT_NE(picture, nullptr);
  // Each screen pixel becomes a block of two by two: picture pixel (5, 3) reads screen pixel (2,
  // 1). The pitch is in bytes, hence the division by 4.
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x)
      static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] = rgbAt(x / 2, y / 2);
  // 0x283028 is the backdrop (40, 48, 40), so the point 12 pixels into the head must have been
  // drawn over.
  EXPECT_NE(rgbAt(int(kuroHebi.segX[0]) + 12, int(kuroHebi.segY[0]) + 12), 0x283028u);
  EXPECT_TRUE(saveSurfacePng(picture, artefactPath("kuro_hebi.png")));
  SDL_FreeSurface(picture);
  harnessStop();
}

}  // namespace
