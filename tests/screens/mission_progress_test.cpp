/*
 * Calls the mission progress step by hand and follows missionPhase from playing to the notice and
 * the map, or for D5 through the last boss and the ending to the result screen. A test sets area,
 * number and points with startMission, changes points, boss states or the clock, and calls
 * updateMissionProgress once for each frame it needs. What clears a mission depends on which one
 * it is: points used up, a touched KODAIZIN, or points together with the finished KOSAME event. A
 * clear writes the mission's own status and opens others in the same table, so loops that reuse
 * the table reset it.
 */
#include "enemies/facilities.h"
#include "enemies/gohreath.h"
#include "screens/mission_progress.h"
#include "support/campaign_fixture.h"
#include "support/drawn_texts.h"

class CampaignProgress : public CampaignTest {
 protected:
  // Sets only what picks the mission and puts it in play. Mission type, the phase-changed flag,
  // statuses and boss states stay as they were, so a test that runs several missions must reset
  // those it relies on.
  void startMission(uint8_t area, uint8_t number, int32_t points) {
    areaLetter = area;
    missionNumber = number;
    remainingPoints = points;
    missionPhase = MISSION_PHASE_PLAYING;
    screenState = SCREEN_MISSION;
    nowMs = 100000;
  }
  int status(int index) const { return missionStatus[index]; }
};

TEST_F(CampaignProgress, OnePointLeftDoesNotClearZeroDoes) {
  startMission('A', 5, 1);
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
  remainingPoints = 0;
  missionStatus[4] = MISSION_CLEARED;  // A4 stays cleared
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  // The stamp is the clock of the clearing frame, and the time until the map is counted from it.
  EXPECT_EQ(missionEndTime, 100000u);
  EXPECT_EQ(status(5), MISSION_CLEARED);
  EXPECT_EQ(status(4), MISSION_CLEARED);
  EXPECT_EQ(status(6), MISSION_OPEN);
  EXPECT_EQ(status(9), MISSION_OPEN);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
}

TEST_F(CampaignProgress, CompleteShowsUntilTheMapAt8000) {
  // Points may overshoot: -5 clears the mission just as 0 does.
  startMission('A', 1, -5);
  updateMissionProgress();
  // The first line blinks: shown on even frames only.
  const DrawnText complete = {FACE_A6, 240, 144, "MISSION COMPLETE"},
                  next = {FACE_B6, 240, 150, "TO ZYUNBI FOR NEXT MISSION"};
  for (int parity : {0, 1}) {
    frameParity = parity;
    startTextLog();
    updateMissionProgress();
    if (parity == 0) expectTextsDrawn({complete, next}, "the mission complete notice on an even frame");
    else expectTextsDrawn({next}, "the mission complete notice on an odd frame");
  }
  nowMs += 7999;
  updateMissionProgress();
  EXPECT_EQ(screenState, SCREEN_MISSION);
  // At 107999 the notice still stands; at exactly 8000 ms after the end the map takes over, so
  // this limit is inclusive.
  nowMs += 1;
  startTextLog();
  updateMissionProgress();
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  expectTextsDrawn({}, "the frame that leaves for the map");
}

TEST_F(CampaignProgress, FirstMissionOpensA1AndA4Only) {
  startMission('A', FIRST_MISSION_NUMBER, 0);
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  // The first mission marks no slot as cleared; the two missions it opens are its only trace in
  // the table.
  for (int i = 0; i < MISSION_STATUS_COUNT; ++i)
    EXPECT_EQ(status(i), (i == 1 || i == 4) ? MISSION_OPEN : MISSION_HIDDEN) << i;
}

TEST_F(CampaignProgress, RuinClearsOnceKodaizinIsTouched) {
  // The 60000 points are never worked off: in a ruin the clear hangs on the KODAIZIN alone.
  startMission('B', 0, 60000);
  ruinKodaizin.state = KODAIZIN_WAITING;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
  ruinKodaizin.state = KODAIZIN_TOUCHED;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  EXPECT_EQ(status(12), MISSION_CLEARED);
  EXPECT_EQ(status(12 + 5), MISSION_OPEN);
  EXPECT_EQ(status(12 + 9), MISSION_OPEN);
}

TEST_F(CampaignProgress, KosameMissionsClearByTheRuleOnlyAfterTheEvent) {
  struct Case {
    int kosameState;
    int32_t points;
    bool clears;
  };
  // Both conditions are needed: used-up points do not clear in states 0 and 1, and in state 3 a
  // single point left still holds the mission open.
  const Case cases[] = {{0, 0, false}, {1, -3, false}, {3, 1, false}, {3, 0, true}, {3, -40, true}};
  for (uint8_t number : {7, 9, 11})
    for (const Case& c : cases) {
      putBackAsAtStart(missionStatus);
      startMission('C', number, c.points);
      kosame.state = c.kosameState;
      updateMissionProgress();
      // The cast matters for the message, as a stream would print a uint8_t as a character and not
      // as a number.
      EXPECT_EQ(missionPhase == MISSION_PHASE_COMPLETE, c.clears) << int(number) << " " << c.kosameState;
    }
  // C9 after C7: opens C5 and D2.
  putBackAsAtStart(missionStatus);
  startMission('C', 9, 0);
  kosame.state = KOSAME_FINISHED;
  updateMissionProgress();
  EXPECT_EQ(status(24 + 5), MISSION_OPEN);
  EXPECT_EQ(status(36 + 2), MISSION_OPEN);
}

TEST_F(CampaignProgress, MixedMissionsSwitchOnceToTheDogfight) {
  struct Case {
    uint8_t area, number;
    int32_t swarm, at;
    int music;
  };
  const Case cases[] = {{'A', 9, 2000, 1200, 11}, {'B', 8, 3200, 2400, 12}};
  for (const Case& c : cases) {
    headlessClearSoundLog();
    startMission(c.area, c.number, c.at + 1);
    missionType = MISSION_TYPE_SENKAN;
    missionPhaseChanged = 0;
    // Set to a storm beforehand so that the change to HARE at the switch can be seen.
    weatherCode = WEATHER_ARASHI;
    updateMissionProgress();
    EXPECT_EQ(missionPhaseChanged, 0);
    EXPECT_EQ(missionType, MISSION_TYPE_SENKAN);
    remainingPoints = c.at;
    // The threshold is inclusive: with A9 nothing happens at 1201, and at 1200 type, weather,
    // music and flag all change in one call.
    updateMissionProgress();
    EXPECT_EQ(missionPhaseChanged, 1);
    EXPECT_EQ(missionType, MISSION_TYPE_KUUSEN);
    EXPECT_EQ(weatherCode, WEATHER_HARE);
    EXPECT_STREQ(weatherName, "HARE");
    EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, c.music), 1);
    remainingPoints = 10;
    missionType = MISSION_TYPE_KUUSEN_RUSH;  // a boss may switch it later; the step leaves it
    // 10 points are still under the threshold, but the flag is already set, so neither type nor
    // music is touched again.
    updateMissionProgress();
    EXPECT_EQ(missionType, MISSION_TYPE_KUUSEN_RUSH);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, c.music), 1);
    remainingPoints = 0;
    updateMissionProgress();
    EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  }
}

TEST_F(CampaignProgress, MixedMissionFallingPastBothThresholdsClearsWithoutSwitch) {
  startMission('A', 9, 5000);
  updateMissionProgress();
  // A fall from 5000 to 0 between two calls jumps over the 1200 mark. The mission clears at once
  // and music 11 is never started.
  remainingPoints = 0;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_COMPLETE);
  EXPECT_EQ(missionPhaseChanged, 0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, 11), 0);
}

TEST_F(CampaignProgress, AreaXRunsThroughTheEndingToTheResultScreen) {
  // What the last-boss area's own facilities add to its quota when its map is read.
  auto emptyTables = [] {
    // Emptied before the map is read, so that only area E's facilities count, and again
    // afterwards, so that they do not linger into the mission.
    putBackAsAtStart(shireitouTable, kouzyouTable, kuukouTable, minatoTable, soukoTable, isekiTable);
  };
  emptyTables();
  remainingPoints = 0;
  areaLetter = 'E';
  loadMapFile();
  const int32_t areaEQuota = remainingPoints;
  emptyTables();

  missionStatus[36 + 5] = MISSION_OPEN;
  startMission('D', 5, 15001);
  updateMissionProgress();
  EXPECT_EQ(missionType, MISSION_TYPE_BAKUGEKI);
  remainingPoints = 15000;
  updateMissionProgress();
  EXPECT_EQ(missionType, MISSION_TYPE_BAKUGEKI_OTORI);
  missionType = MISSION_TYPE_CARRIER_ESCORT;
  updateMissionProgress();
  EXPECT_EQ(missionType, MISSION_TYPE_CARRIER_ESCORT);  // once only

  remainingPoints = 0;
  facilityProductionDelayMs = carrierProductionDelayMs = 700;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_LAST_BOSS);
  EXPECT_EQ(areaLetter, 'E');
  EXPECT_EQ(missionType, MISSION_TYPE_SEA_ONLY);
  EXPECT_EQ(missionPhaseChanged, 0);
  // The boss phase starts with 15000 points plus what area E's map adds. Measuring that share
  // beforehand keeps the check right if the map changes.
  EXPECT_EQ(remainingPoints, 15000 + areaEQuota);
  EXPECT_EQ(facilityProductionDelayMs, 0u);
  EXPECT_EQ(carrierProductionDelayMs, 0u);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, 14), 1);
  // D5 is not marked as cleared, neither here nor when the boss falls.
  EXPECT_EQ(status(36 + 5), MISSION_OPEN);

  // The fight itself belongs to the last boss; this step waits for the HONKYOCHI.
  remainingPoints = -100;
  honkyochi.state = HONKYOCHI_STANDING;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_LAST_BOSS);

  // Petal, sky position and weather name are given odd values first, to show which of them the
  // ending resets. The name is left alone even though the code changes.
  petalPools[2].state[5] = 1;
  skyB2Position = {10, 20};
  weatherName = "HARE";
  honkyochi.state = HONKYOCHI_HIT;
  nowMs = 200000;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_ENDING_STAGE);
  EXPECT_EQ(areaLetter, 'F');
  EXPECT_EQ(weatherCode, WEATHER_ENDING);
  EXPECT_STREQ(weatherName, "HARE");
  EXPECT_EQ(petalPools[2].state[5], 0);
  EXPECT_FLOAT_EQ(skyB2Position.x, 600);
  EXPECT_FLOAT_EQ(skyB2Position.y, 375);
  EXPECT_EQ(status(36 + 5), MISSION_OPEN);

  nowMs = 205000;
  // Exactly 5000 ms after the hit is too early; the text phase and its music begin at 5001.
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_ENDING_STAGE);
  nowMs = 205001;
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_ENDING_TEXT);
  const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->id, 5);
  EXPECT_EQ(music->loops, 4);

  // The ending's lines come in one by one, each a moment after the one above.
  const DrawnText lines[] = {{FACE_B6, 246, 206, "TATAKAI HA OWATTA"},
                             {FACE_B6, 246, 212, "FURUSATO NI KAETTE"},
                             {FACE_B6, 246, 218, "YUKKURI YASUMOU..."},
                             {FACE_A6, 246, 230, "THE END"}};
  struct Step {
    uint32_t ms;
    size_t shown;
  };
  // Times count from the start of the music. A line joins once more than 8000 ms have passed for
  // each line above it: the third is missing at 16000 and there at 16001.
  for (const Step& step : {Step{0, 1}, Step{8000, 1}, Step{8001, 2}, Step{16000, 2}, Step{16001, 3}, Step{24000, 3},
                           Step{24001, 4}, Step{30000, 4}}) {
    nowMs = 205001 + step.ms;
    startTextLog();
    updateMissionProgress();
    expectTextsDrawn(std::vector<DrawnText>(lines, lines + step.shown),
                     "the ending " + std::to_string(step.ms) + " ms after its music");
  }
  EXPECT_EQ(screenState, SCREEN_MISSION);
  // 30001 ms after the music began, one past the limit, the result screen follows.
  nowMs += 1;
  updateMissionProgress();
  EXPECT_EQ(screenState, SCREEN_RESULT);
}

TEST_F(CampaignProgress, MissionsOutsideTheTableDoNothing) {
  // Number 12 in area A would land on slot 12, which is B0's, so the loop at the end makes sure
  // that no status was written.
  startMission('A', 12, 0);
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
  startMission('D', 6, 0);
  updateMissionProgress();
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
  for (int32_t s : missionStatus) EXPECT_EQ(s, MISSION_HIDDEN);
}
