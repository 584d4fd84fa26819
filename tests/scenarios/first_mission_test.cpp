// The first mission won by play: from the title a scripted pilot reads the facility records,
// flies the craft over each, charges and drops bombs until every facility is down, and the
// campaign map follows "MISSION COMPLETE"; the next bombing mission, chosen on that map, is won
// the same way. Nothing sets the quota: it falls by the hits alone.
#include <cmath>
#include <vector>

#include "enemies/facilities.h"
#include "pilots/facility_bomber.h"
#include "player/charge_bomb.h"
#include "screens/mission_progress.h"
#include "support/campaign_fixture.h"

struct Fall {
  int32_t kind;
  int32_t quotaBefore, quotaAfter;
};

struct Sortie {
  int32_t startQuota = 0;
  std::vector<Fall> falls;
  int bombsDropped = 0;
  int roundHits = 0;
};

class FirstMission : public StartedGameTest {
 protected:
  static void tap(int key) {
    setKey(key, true);
    runPasses(1);
    setKey(key, false);
    runForMs(400);
  }

  // Flies to the nearest standing facility, charges on the way, drops over it, and again,
  // until the mission is no longer being played. The first facility seen at the sixth step of
  // its fall is pictured.
  static Sortie bombEveryFacility(const char* picture) {
    Sortie sortie;
    sortie.startQuota = remainingPoints;
    const int hitsBefore = countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_HIT));
    bool pictured = false;
    FacilityBomber bomber;
    FacilityTarget target = {FACILITY_KIND_SHIREITOU, 0};
    for (int pass = 0; pass < 60 * 60 * 10 && missionPhase == MISSION_PHASE_PLAYING; ++pass) {
      if (!bomber.frame(&target)) {
        releaseAllKeys();
        runPasses(1);
        continue;
      }
      std::vector<uint32_t> stagesBefore;
      for (const FacilityKind& kind : facilityKinds)
        for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) stagesBefore.push_back(kind.table[i].stage);
      const int32_t quotaBefore = remainingPoints;
      runPasses(1);
      size_t n = 0;
      for (const FacilityKind& kind : facilityKinds) {
        for (int i = 0; i < FACILITY_TABLE_SIZE; ++i, ++n) {
          const FacilityRecord& f = kind.table[i];
          if (stagesBefore[n] == 0 && f.stage == 1 && kind.table != soukoTable)
            sortie.falls.push_back({int32_t(&kind - facilityKinds) + 1, quotaBefore, remainingPoints});
          if (picture != nullptr && !pictured && stagesBefore[n] == 5 && f.stage == 6) {
            saveSurfacePng(screenSurface, artefactPath(picture));
            pictured = true;
          }
        }
      }
    }
    releaseAllKeys();
    sortie.bombsDropped = bomber.bombsDropped;
    sortie.roundHits = countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_HIT)) - hitsBefore;
    return sortie;
  }

  // Every facility fell to bombs, and each fall took its value off the quota.
  static void expectWonByHits(const Sortie& sortie) {
    ASSERT_EQ(missionPhase, MISSION_PHASE_COMPLETE) << "quota left " << remainingPoints;
    EXPECT_LT(remainingPoints, 1);
    EXPECT_EQ(standingQuota(), 0);
    ASSERT_GE(sortie.falls.size(), 2u);
    int32_t fallen = 0;
    for (const Fall& f : sortie.falls) {
      const int32_t value = facilityKinds[f.kind - 1].quotaValue;
      fallen += value;
      // Kills of small enemies in the same frame may take a few points more.
      EXPECT_LE(f.quotaAfter, f.quotaBefore - value);
      EXPECT_GE(f.quotaAfter, f.quotaBefore - value - 50);
    }
    EXPECT_EQ(fallen, sortie.startQuota);
    EXPECT_GE(sortie.roundHits, 4);  // ROUND HIT, once per bomb hit
    EXPECT_GE(sortie.bombsDropped, sortie.roundHits > 0 ? 4 : 0);
  }
};

TEST_F(FirstMission, APilotBombsEveryFacilityDownTheCampaignMapFollowsAndA1IsWonTheSameWay) {
  setKey(SDLK_a, true);
  runPasses(1);
  setKey(SDLK_a, false);
  ASSERT_EQ(screenState, SCREEN_FIRST_SETUP);
  runForMs(2600);
  ASSERT_EQ(screenState, SCREEN_MISSION);
  ASSERT_EQ(missionType, MISSION_TYPE_BAKUGEKI);

  // The quota is what the start map's facilities put in.
  ASSERT_GT(remainingPoints, 0);
  EXPECT_EQ(remainingPoints, standingQuota());
  const Sortie first = bombEveryFacility("facility_mid_destruction.png");
  expectWonByHits(first);

  // "MISSION COMPLETE" for 8000 ms, then the campaign map with the first mission's neighbours.
  EXPECT_EQ(missionStatus[1], MISSION_OPEN);
  EXPECT_EQ(missionStatus[4], MISSION_OPEN);
  runForMs(7900);
  EXPECT_EQ(screenState, SCREEN_MISSION);
  runForMs(200);
  ASSERT_EQ(screenState, SCREEN_MISSION_MAP);

  // The next bombing mission, A1, chosen on the map three rows down and launched from its setup.
  runForMs(2000);
  for (int row = 0; row < 3; ++row) tap(SDLK_DOWN);
  ASSERT_EQ(mapCursorRow, 3);
  tap(SDLK_a);
  ASSERT_EQ(screenState, SCREEN_SETUP);
  runForMs(2400);
  while (menuCursor != SETUP_LAUNCH_ROW) tap(SDLK_DOWN);
  tap(SDLK_a);
  runForMs(200);
  ASSERT_EQ(screenState, SCREEN_MISSION);
  ASSERT_EQ(areaLetter, 'A');
  ASSERT_EQ(missionNumber, 1);
  ASSERT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
  EXPECT_EQ(remainingPoints, standingQuota());
  expectWonByHits(bombEveryFacility(nullptr));
  EXPECT_EQ(missionStatus[1], MISSION_CLEARED);
}
