/*
 * Runs the ending screen one frame per call, with its stages timed from resultStartTime. The phase
 * letter keeps one-time work from repeating: 'A' takes the entry steps, 'B' waits for the score
 * music, 'C' for the roll music, 'D' for the point where the roll asks for a fade-out, and 'E'
 * marks that request as made. Score lines, menu and rank, roll music and the moving roll switch on
 * one after another as the time passes. Cancel puts the phase back to 'A', so the next visit takes
 * the entry steps again.
 */
#include "screens/result_screen.h"

#include "enemies/otori.h"
#include "field/scene_blitters.h"
#include "player/kosame_rain.h"
#include "player/player_state.h"
#include "screens/campaign_links.h"
#include "screens/campaign_state.h"
#include "screens/footer.h"
#include "screens/menu_input.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

uint8_t resultPhase = 'A';
uint32_t resultStartTime = 0;
CastRollPoint castRollPosition = {564, 375};

constexpr float ROLL_START_X = 564;
constexpr float ROLL_START_Y = 375;
// Applied once per call, not per millisecond: the way from 375 down to -3262 takes 7274 calls.
constexpr float ROLL_STEP = 0.5f;
constexpr float ROLL_FADE_Y = -1830;  // the roll music starts its slow fade-out here
constexpr float SWARM_TOP_Y = -2662;  // the OTORI swarm is fed between these two
constexpr float SWARM_BOTTOM_Y = -3162;
constexpr float ROLL_END_Y = -3262;  // from here on only "OWARI" remains

// clang-format off
static const ResultRank rankTable[] = {
    {25000, "TEDARE PIROT!!!", "RANK:1", "KAZE"},
    {30000, "SUTEKI PIROT!!", "RANK:2", "HAYABUSA"},
    {35000, "YOI PIROT!", "RANK:3", "TSUBAME"},
    {40000, nullptr, "RANK:4", "MANZI"},
    {45000, nullptr, "RANK:5", "ZAKO"},
    {50000, nullptr, "RANK:6", "HEBI"},
    {55000, nullptr, "RANK:7", "SAKANA"},
    {60000, nullptr, "RANK:8", "KURAGE"},
    {65000, nullptr, "RANK:9", "MUKADE"},
    {0, nullptr, "RANK:-", "MUSHI"},
};
// clang-format on
enum { RANK_ROWS = sizeof rankTable / sizeof rankTable[0] };

// Rows are tried from the lowest bound up with a strict test, so exactly 25000 misses RANK:1 and
// earns RANK:2. From 65000 on no bound matches and the last row is returned; its 0 is never
// compared.
const ResultRank& rankForDamage(float damage) {
  for (int i = 0; i < RANK_ROWS - 1; ++i)
    if (damage < rankTable[i].below) return rankTable[i];
  return rankTable[RANK_ROWS - 1];
}

static void enterResultScreen() {
  missionPhase = MISSION_PHASE_PLAYING;  // so that the OTORI swarm may be spawned here
  scrollDeltaDiv15 = {0, 0};
  scrollDeltaDiv30 = {0, 0};
  resultStartTime = nowMs;
  platformHaltMusic();
  platformHaltChannel(-1);
  // Must happen once per visit; the change to 'B' below keeps the next frame from adding the
  // mission again.
  addMissionToRunTotals();
  playVoice(VOICE_MOERO_TAIYOH, 0, 0);
  resultPhase = 'B';
}

static void drawScoreLines(uint32_t t) {
  if (t > 3400) drawTextB6(screenSurface, 24, 42, "USED ENERGY :%.3f", double(usedEnergyTotal));
  if (t > 5400) drawTextB6(screenSurface, 24, 48, "USED ITEM   :%d", int(runTotals.usedItemPoints));
  if (t > 7400) drawTextB6(screenSurface, 24, 54, "DESTROYED   :%d", int(runTotals.destroyed));
  if (t > 9400) drawTextB6(screenSurface, 24, 60, "TOTAL DAMEGE:%.3f", double(runTotals.damage));
  if (t > 11400) {
    const int fields[4] = {runTotals.hours, runTotals.minutes, runTotals.seconds, missionClock.hundredths};
    // The label is 13 characters, which at 6 pixels each puts the first field at 24 + 78 = 102. A
    // field and its mark take 3 characters, hence the step of 18 for the zeros below.
    drawTextB6(screenSurface, 24, 66, "CLEAR TIME  :%2d'%2d'%2d'%2d", fields[0], fields[1], fields[2], fields[3]);
    // A leading zero over the blank of every field below 10.
    for (int i = 0; i < 4; ++i)
      if (fields[i] < 10) drawTextB6(screenSurface, float(102 + 18 * i), 66, "0");
  }
}

static void runCastRollStep() {
  if (castRollPosition.y <= ROLL_END_Y) {
    drawTextA12(screenSurface, 531, 24, "OWARI");
  } else if (nowMs - resultStartTime > RESULT_ROLL_FROM_MS) {
    drawCastRoll(castRollPosition.x, castRollPosition.y);
    castRollPosition.y -= ROLL_STEP;
    float y = castRollPosition.y;
    // At 0.5 a call the roll stays in this band for 1000 calls. The fade can wait in the else
    // branch because the roll passes -1830 long before it enters the band at -2662.
    if (y > SWARM_BOTTOM_Y && y <= SWARM_TOP_Y) {
      spawnAmbientOtori();
    } else if (y <= ROLL_FADE_Y && resultPhase == 'D') {
      musicFadeState = 20;
      resultPhase = 'E';
    }
  }
  // Called on every step, also before the roll starts moving and after it has ended, so the swarm
  // and its explosions don't freeze when spawning stops.
  updateOtoriB();
  updateOtoriA();
  updateExplosionsMedium();
}

static void drawRankLines() {
  const ResultRank& rank = rankForDamage(runTotals.damage);
  if (rank.praise != nullptr) drawTextA6(screenSurface, 24, 78, "%s", rank.praise);
  drawTextA6(screenSurface, 24, 84, "%s", rank.rank);
  if (frameParity == 0) drawTextA6(screenSurface, 66, 84, "%s", rank.name);

  drawTextB6(screenSurface, 24, 90, "GOHREATH   :%3d/%3d", int(runTotals.gohreath), int(gohreathPlacedTotal));
  drawTextB6(screenSurface, 24, 96, "KOSAME DROP:%3d/108", int(kosameDropCount));
  if (frameParity == 0) {
    if (int(runTotals.gohreath) == gohreathPlacedTotal) drawTextA6(screenSurface, 144, 90, "PERFECT!");
    if (kosameDropCount == 108) drawTextA6(screenSurface, 144, 96, "PERFECT!");
  }
}

void runResultScreen() {
  drawTitleA();
  if (resultPhase == 'A') enterResultScreen();
  uint32_t t = nowMs - resultStartTime;

  if (t > RESULT_SCORE_MUSIC_MS) {
    if (resultPhase == 'B') {
      playMusic(MUSIC_ENDING, 0);
      resultPhase = 'C';
      musicFadeState = 10;
      castRollPosition = {ROLL_START_X, ROLL_START_Y};
    }
    drawTextB12(screenSurface, 12, 24, "YOUR SCORE:");
  }
  drawScoreLines(t);

  if (t > RESULT_MENU_FROM_MS) {
    handleMenuInput();
    drawResultA(150, 0);
    if (t > RESULT_ROLL_MUSIC_MS) {
      // The fade-in halts the score music and brings the roll's in from silence.
      updateMusicFade();
      if (resultPhase == 'C') {
        playMusic(MUSIC_ISEKI, -1);
        resultPhase = 'D';
      }
      runCastRollStep();
    }
    char bar[MENU_BAR_WIDTH + 1];
    drawTextB6(screenSurface, 12, 12, "%s", menuBarText("RESULT", bar));
    drawRankLines();
    drawTextA12(screenSurface, 329, 342, "THANK YOU FOR PLAYING!");
    drawFooterLines();
    // Can only be reached after RESULT_MENU_FROM_MS, so the last score line, due at 11400, is
    // already up when the player can leave.
    if (menuAction == MENU_ACTION_CANCEL) {
      platformHaltMusic();
      resultPhase = 'A';
      menuCursor = 0;
      screenState = SCREEN_TITLE;
    }
  }
  drawMenuBackdrop();
}
