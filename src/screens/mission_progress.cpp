/*
 * Advances a running mission by its phase, taking one branch per frame. While areas A to D are
 * played, testClear decides from the points left and per-mission exceptions whether to clear,
 * change the mission type or go on to the last boss. Timed phases measure from missionEndTime,
 * which is stamped again as each begins. areaLetter moves to E and then F for the closing stages.
 */
#include "screens/mission_progress.h"

#include "screens/campaign_state.h"
#include "enemies/gohreath.h"
#include "field/chip_theme.h"
#include "field/flower_petals.h"
#include "field/scene_blitters.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/kosame_rain.h"
#include "screens/campaign_links.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

// The letter and number must still be those of the finished mission, since clearMission receives
// them. The time stamp starts the wait before the map opens.
static void takeClear() {
  missionEndTime = nowMs;
  missionPhase = MISSION_PHASE_COMPLETE;
  platformHaltMusic();
  destroyAllEnemies();
  clearMission(areaLetter, missionNumber);
}

// The dogfight half of A9 and B8: the sea units go, the sky fills with OTORI first.
static void runMixedMission(int32_t switchAt, int32_t swarmFrom, int musicTrack) {
  if (missionPhaseChanged != 0) return;
  // The switch is tested before the swarm, and missionPhaseChanged lets it happen once. For A9,
  // points from 2000 down to 1201 spawn OTORI, and 1200 or less switches.
  if (remainingPoints <= switchAt) {
    setWeather(WEATHER_HARE);
    clearSeaEnemies();
    missionPhaseChanged = 1;
    missionType = MISSION_TYPE_KUUSEN;
    playMusic(musicTrack, -1);
  } else if (remainingPoints <= swarmFrom) {
    spawnAmbientOtori();
  }
}

static void runAreaX() {
  if (remainingPoints < 1) {
    destroyAllOtori();
    destroyAllMushi();
    missionType = MISSION_TYPE_SEA_ONLY;
    missionPhaseChanged = 0;
    // Points are below 1 at this moment, so the last-boss stage needs a fresh quota.
    remainingPoints = LAST_BOSS_QUOTA;
    missionPhase = MISSION_PHASE_LAST_BOSS;
    facilityProductionDelayMs = 0;
    carrierProductionDelayMs = 0;
    // E lies outside A to D, so testClear no longer runs; this stage ends through honkyochi's
    // state instead.
    areaLetter = 'E';
    playMusic(MUSIC_KUUSEN_D, -1);
    loadMapFile();
  } else if (remainingPoints <= AREA_X_EVENT_POINTS && missionPhaseChanged == 0) {
    missionType = MISSION_TYPE_BAKUGEKI_OTORI;
    missionPhaseChanged = 1;
  }
}

static void testClear() {
  if (missionNumber == FIRST_MISSION_NUMBER) {
    if (areaLetter == 'A' && remainingPoints < 1) takeClear();
    return;
  }
  if (findMission(areaLetter, missionNumber) == nullptr) return;
  if (areaLetter == 'D' && missionNumber == AREA_X_NUMBER) {
    runAreaX();
    return;
  }
  if (missionNumber == 0) {
    // Missions numbered 0 have a second way out: touching ruinKodaizin clears them even with
    // points left.
    if (remainingPoints < 1 || ruinKodaizin.state == KODAIZIN_TOUCHED) takeClear();
    return;
  }
  if (areaLetter == 'C' && (missionNumber == 7 || missionNumber == 9 || missionNumber == 11)) {
    // The first of them in a run ends through the KOSAME event itself.
    if (kosame.state == KOSAME_FINISHED && remainingPoints <= 0) takeClear();
    return;
  }
  if (remainingPoints < 1) {
    takeClear();
    return;
  }
  if (areaLetter == 'A' && missionNumber == 9) runMixedMission(1200, 2000, MUSIC_KUUSEN_A);
  if (areaLetter == 'B' && missionNumber == 8) runMixedMission(2400, 3200, MUSIC_KUUSEN_B);
}

static void startEndingStage() {
  missionEndTime = nowMs;
  missionPhase = MISSION_PHASE_ENDING_STAGE;
  platformHaltMusic();
  destroyAllEnemies();
  for (PetalPool& pool : petalPools)
    for (int32_t& state : pool.state) state = 0;
  skyB1Position = {600, 375};
  skyB2Position = {600, 375};
  skyB3Position = {600, 375};
  setWeather(WEATHER_ENDING);  // the name stays
  areaLetter = 'F';
  loadMapFile();
}

static void drawEndingText() {
  // Counts from the start of the text phase. Lines join after 8000, 16000 and 24000 ms and stay,
  // and past 30000 the result screen follows.
  uint32_t elapsed = nowMs - missionEndTime;
  drawTextB6(screenSurface, 246, 206, "TATAKAI HA OWATTA");
  if (elapsed > 8000) drawTextB6(screenSurface, 246, 212, "FURUSATO NI KAETTE");
  if (elapsed > 16000) drawTextB6(screenSurface, 246, 218, "YUKKURI YASUMOU...");
  if (elapsed > 24000) drawTextA6(screenSurface, 246, 230, "THE END");
  if (elapsed > ENDING_TEXT_MS) screenState = SCREEN_RESULT;
}

void updateMissionProgress() {
  // At 7999 ms the message branch below still runs; at 8000 the map opens.
  if (missionPhase == MISSION_PHASE_COMPLETE && nowMs - missionEndTime >= MISSION_COMPLETE_SHOW_MS) {
    screenState = SCREEN_MISSION_MAP;
  } else if (missionPhase == MISSION_PHASE_COMPLETE) {
    if (frameParity == 0) drawTextA6(screenSurface, 240, 144, "MISSION COMPLETE");
    drawTextB6(screenSurface, 240, 150, "TO ZYUNBI FOR NEXT MISSION");
  } else if (areaLetter >= 'A' && areaLetter <= 'D' && missionPhase == MISSION_PHASE_PLAYING) {
    testClear();
  } else if (missionPhase == MISSION_PHASE_LAST_BOSS && honkyochi.state >= HONKYOCHI_HIT) {
    startEndingStage();
  } else if (missionPhase == MISSION_PHASE_ENDING_STAGE && nowMs - missionEndTime > ENDING_STAGE_QUIET_MS) {
    // Without this new stamp the quiet time of over 5000 ms would count towards the text and bring
    // its lines early.
    missionEndTime = nowMs;
    missionPhase = MISSION_PHASE_ENDING_TEXT;
    playMusic(MUSIC_CLEAR, 4);
  } else if (missionPhase == MISSION_PHASE_ENDING_TEXT) {
    drawEndingText();
  }
}
