/*
 * Drives the result screen from the booking of the last mission, through the timed score lines,
 * rank and counts, to the cast roll and the way back to the title. Some cases call runResultScreen
 * directly with nowMs set by hand, so that one millisecond can be probed; the others use
 * enterScreen and runPasses, where the main loop moves the clock. Both hang on resultPhase: 'A'
 * makes the next frame the entry, which stamps resultStartTime and books the mission into
 * runTotals. Later frames are timed from that stamp, so an entry must come before any timed frame.
 */
#include <cstring>
#include <string>

#include "enemies/otori.h"
#include "player/kosame_rain.h"
#include "screens/result_screen.h"
#include "shell/sound_bank.h"
#include "support/screen_pictures.h"
#include "support/tools_fixture.h"

class ResultScreen : public ToolsTest {
 protected:
  // Phase 'A' makes the first frame of a case an entry, and nowMs starts level with the headless
  // clock, so hand-timed frames begin from the same time as the main loop's.
  void SetUp() override {
    ToolsTest::SetUp();
    resultPhase = 'A';
    castRollPosition = {0, 0};
    nowMs = headless.clockMs;
  }
  // One frame of the screen at t ms after its entry, on a cleared screen.
  void frameAt(uint32_t t) {
    nowMs = resultStartTime + t;
    fillScreen(0);
    runResultScreen();
  }
  // Runs the entry at the current nowMs. It acts as an entry only while resultPhase is 'A', so a
  // case that enters repeatedly must put the phase back first.
  void enter() {
    fillScreen(0);
    runResultScreen();
  }
  std::string small(int x, int y, const std::string& text, uint8_t mark = MARK_ORDINARY) {
    return readBack(x, y, text, mark);
  }
};

TEST_F(ResultScreen, EntryBooksTheLastMissionOnceAndSilencesTheMission) {
  // The fields are hours, minutes, seconds, used item points, gohreath, destroyed and damage.
  // Adding a mission of 2 minutes 15 seconds carries twice: 50 + 15 = 65 s gives 5 s and a minute,
  // then 59 + 2 + 1 = 62 min gives 2 min and an hour. The clock's 40 hundredths do not reach the
  // totals.
  runTotals = {1, 59, 50, 12, 2, 100, 2000};
  missionClock = {2, 15, 40};
  destroyedCount = 33;
  missionDamage = 500;
  missionGohreathDestroyed = 1;
  missionPhase = MISSION_PHASE_ENDING_TEXT;
  scrollDeltaDiv15 = {3, 4};
  scrollDeltaDiv30 = {1, 2};
  enter();
  EXPECT_EQ(resultPhase, 'B');
  EXPECT_EQ(resultStartTime, nowMs);
  EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
  EXPECT_EQ(scrollDeltaDiv15.x, 0);
  EXPECT_EQ(scrollDeltaDiv15.y, 0);
  EXPECT_EQ(scrollDeltaDiv30.x, 0);
  EXPECT_EQ(scrollDeltaDiv30.y, 0);
  EXPECT_EQ(runTotals.hours, 2);
  EXPECT_EQ(runTotals.minutes, 2);
  EXPECT_EQ(runTotals.seconds, 5);
  EXPECT_EQ(runTotals.destroyed, 133);
  EXPECT_FLOAT_EQ(runTotals.damage, 2500);
  EXPECT_EQ(runTotals.gohreath, 3);
  EXPECT_EQ(runTotals.usedItemPoints, 12);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  const SoundCall* voice = lastSoundCall(SOUND_CALL_CHUNK);
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->id, voiceId(VOICE_MOERO_TAIYOH));
  EXPECT_EQ(voice->channel, 0);
  frameAt(1000);
  EXPECT_EQ(runTotals.destroyed, 133);  // booked once
}

TEST_F(ResultScreen, ScoreLinesComeInOneByOne) {
  runTotals = {0, 3, 4, 7, 0, 321, 1234.5f};
  usedEnergyTotal = 98.25f;
  enter();
  // A line is still absent at exactly its time and present one millisecond later, so the screen's
  // comparison is a strict "greater than". The clear time is checked only up to its last quote,
  // because the hundredths come from missionClock, which this case does not set.
  struct Line {
    uint32_t from;
    int x, y;
    const char* text;
    uint8_t mark;
  };
  // clang-format off
  const Line lines[] = {
      {1400, 12, 24, "YOUR SCORE:", MARK_ORDINARY_LARGE},
      {3400, 24, 42, "USED ENERGY :98.250", MARK_ORDINARY},
      {5400, 24, 48, "USED ITEM   :7", MARK_ORDINARY},
      {7400, 24, 54, "DESTROYED   :321", MARK_ORDINARY},
      {9400, 24, 60, "TOTAL DAMEGE:1234.500", MARK_ORDINARY},
      {11400, 24, 66, "CLEAR TIME  :00'03'04'", MARK_ORDINARY},
  };
  // clang-format on
  for (const Line& line : lines) {
    int cell = line.mark == MARK_ORDINARY_LARGE ? FONT_CELL_LARGE : FONT_CELL_SMALL;
    frameAt(line.from);
    EXPECT_NE(readBack(line.x, line.y, line.text, line.mark, cell), line.text) << line.text;
    frameAt(line.from + 1);
    EXPECT_EQ(readBack(line.x, line.y, line.text, line.mark, cell), line.text) << line.text;
  }
}

TEST_F(ResultScreen, ClearTimeFieldsBelowTenGetTheirZero) {
  struct Case {
    uint8_t h, m, s, hundredths;
    const char* shown;
  };
  const Case cases[] = {
      {1, 5, 3, 7, "CLEAR TIME  :01'05'03'07"},
      {12, 34, 56, 78, "CLEAR TIME  :12'34'56'78"},
      {0, 10, 9, 0, "CLEAR TIME  :00'10'09'00"},
  };
  // Each round is a fresh entry with an empty mission clock, so the booking adds nothing to the
  // hours, minutes and seconds given. The hundredths can be set after the entry because the
  // drawing reads them from missionClock, not from runTotals.
  for (const Case& c : cases) {
    resultPhase = 'A';
    runTotals = {c.h, c.m, c.s, 0, 0, 0, 0};
    missionClock = {0, 0, 0};
    enter();
    missionClock.hundredths = c.hundredths;  // the last mission's display value
    frameAt(11401);
    EXPECT_EQ(small(24, 66, c.shown), c.shown);
  }
}

TEST_F(ResultScreen, RankByTotalDamage) {
  struct Case {
    float damage;
    const char* praise;
    const char* rank;
    const char* name;
  };
  // clang-format off
  const Case cases[] = {
      {0, "TEDARE PIROT!!!", "RANK:1", "KAZE"},       {24999.5f, "TEDARE PIROT!!!", "RANK:1", "KAZE"},
      {25000, "SUTEKI PIROT!!", "RANK:2", "HAYABUSA"}, {34999, "YOI PIROT!", "RANK:3", "TSUBAME"},
      {35000, nullptr, "RANK:4", "MANZI"},            {47000, nullptr, "RANK:6", "HEBI"},
      {64999, nullptr, "RANK:9", "MUKADE"},           {65000, nullptr, "RANK:-", "MUSHI"},
      {900000, nullptr, "RANK:-", "MUSHI"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ResultRank& rank = rankForDamage(c.damage);
    EXPECT_STREQ(rank.rank, c.rank) << c.damage;
    if (c.praise == nullptr) EXPECT_EQ(rank.praise, nullptr) << c.damage;
    else EXPECT_STREQ(rank.praise, c.praise) << c.damage;
    EXPECT_STREQ(rank.name, c.name) << c.damage;

    // The damage goes in through missionDamage with the totals put back, so the drawn rank also
    // depends on the entry booking before the rank is looked up.
    resultPhase = 'A';
    putBackAsAtStart(runTotals);
    missionDamage = c.damage;  // booked at the entry
    enter();
    // Parity is set by hand since these frames bypass the main loop; 13151 is the first
    // millisecond after the 13150 limit.
    frameParity = 0;  // an even frame, which shows the rank
    frameAt(13151);
    EXPECT_EQ(small(24, 84, c.rank, MARK_HIGHLIGHT), c.rank);
    EXPECT_EQ(small(66, 84, c.name, MARK_HIGHLIGHT), c.name);
    if (c.praise != nullptr) EXPECT_EQ(small(24, 78, c.praise, MARK_HIGHLIGHT), c.praise);
    else EXPECT_EQ(rgbAt(24, 78), 0u);
    frameParity = 1;  // the name blinks
    frameAt(13152);
    EXPECT_EQ(small(24, 84, c.rank, MARK_HIGHLIGHT), c.rank);
    EXPECT_NE(small(66, 84, c.name, MARK_HIGHLIGHT), c.name);
  }
}

TEST_F(ResultScreen, GohreathAndKosameCountsAndTheirPerfect) {
  struct Case {
    uint8_t destroyed;
    int32_t placed;
    int32_t drops;
    bool gohreathPerfect, kosamePerfect;
  };
  // Zero destroyed of zero placed counts as perfect, 3 of 5 does not. The drops need the full 108:
  // 107 earns no mark.
  const Case cases[] = {{0, 0, 0, true, false}, {3, 5, 108, false, true}, {5, 5, 107, true, false}};
  for (const Case& c : cases) {
    resultPhase = 'A';
    putBackAsAtStart(runTotals);
    runTotals.gohreath = c.destroyed;
    gohreathPlacedTotal = c.placed;
    kosameDropCount = c.drops;
    enter();
    frameParity = 0;  // an even frame, which shows the PERFECT! marks
    frameAt(14000);
    char line[64];
    // The counts are padded to three places, so 3 of 5 reads "  3/  5".
    std::snprintf(line, sizeof line, "GOHREATH   :%3d/%3d", c.destroyed, c.placed);
    EXPECT_EQ(small(24, 90, line), line);
    std::snprintf(line, sizeof line, "KOSAME DROP:%3d/108", c.drops);
    EXPECT_EQ(small(24, 96, line), line);
    EXPECT_EQ(small(144, 90, "PERFECT!", MARK_HIGHLIGHT) == "PERFECT!", c.gohreathPerfect);
    EXPECT_EQ(small(144, 96, "PERFECT!", MARK_HIGHLIGHT) == "PERFECT!", c.kosamePerfect);
  }
}

TEST_F(ResultScreen, ItsOwnFooterAndBarFrom13150OnAndTheMainLoopsNever) {
  enterScreen(SCREEN_RESULT);
  fillScreen(0);
  runPasses(1);
  uint32_t start = resultStartTime;
  const char* fps = "FPS:";
  EXPECT_NE(small(552, 360, fps), fps);
  while (nowMs - start <= RESULT_MENU_FROM_MS) runPasses(1);
  // Cleared so that the texts read next can only come from the single pass that follows.
  fillScreen(0);
  runPasses(1);
  EXPECT_EQ(small(552, 360, fps), fps);
  EXPECT_EQ(small(12, 354, "____"), "____");
  EXPECT_EQ(small(12, 12, "RESULT______"), "RESULT______");
  EXPECT_EQ(readBack(329, 342, "THANK YOU FOR PLAYING!", MARK_HIGHLIGHT_LARGE, FONT_CELL_LARGE),
            "THANK YOU FOR PLAYING!");
}

TEST_F(ResultScreen, CancelIsAcceptedOnlyAfter13150AndLeavesForTheTitle) {
  enterScreen(SCREEN_RESULT);
  runPasses(1);
  uint32_t start = resultStartTime;
  // Cancel is held through the early passes, up to 16 ms short of the limit, and must not leave
  // the screen.
  setKey(SDLK_z, true);
  while (nowMs - start <= RESULT_MENU_FROM_MS - 16) runPasses(1);
  EXPECT_EQ(screenState, SCREEN_RESULT);
  setKey(SDLK_z, false);
  // Letting go for three passes carries the clock over the limit and makes the next press a new
  // one.
  runPasses(3);
  // The entry halts the music too, so the log is emptied to count only the halt made on leaving.
  // The cursor is moved off 0 so that its reset can be seen.
  headlessClearSoundLog();
  menuCursor = 2;
  setKey(SDLK_z, true);
  runPasses(1);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(resultPhase, 'A');
  EXPECT_EQ(menuCursor, 0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  setKey(SDLK_z, false);

  // A new visit books the totals again.
  putBackAsAtStart(runTotals);
  destroyedCount = 4;
  enterScreen(SCREEN_RESULT);
  runPasses(1);
  EXPECT_EQ(runTotals.destroyed, 4);
}

// The whole screen through the main loop: the score music, the roll music, the roll from its
// start to its end, the fade and the OTORI swarm near the end, then "OWARI".
TEST_F(ResultScreen, TheRollRunsToOwariUnderItsMusic) {
  enterScreen(SCREEN_RESULT);
  runPasses(1);
  const uint32_t start = resultStartTime;
  // Taken before each pass, because the pass itself moves nowMs on.
  uint32_t frameT = 0;  // the frame's own clock, as the handler saw it
  auto t = [&] { return frameT; };
  bool sawScoreMusic = false, sawRollMusic = false, rollStarted = false, faded = false;
  bool otoriOutsideWindow = false, otoriInWindow = false;
  float fadeY = 0;
  // The guard ends the loop if the roll stalls; the checks after it then fail instead of the test
  // hanging.
  for (int guard = 0; guard < 20000; ++guard) {
    uint8_t before = resultPhase;
    float yBefore = castRollPosition.y;
    frameT = nowMs - start;
    runPasses(1);
    if (before == 'B' && resultPhase == 'C') {
      sawScoreMusic = true;
      // The main loop moves in whole frames, so a change may come up to 20 ms late but not early.
      EXPECT_GT(t(), uint32_t(RESULT_SCORE_MUSIC_MS));
      EXPECT_LE(t(), uint32_t(RESULT_SCORE_MUSIC_MS + 20));
      const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
      ASSERT_NE(music, nullptr);
      EXPECT_EQ(music->id, 6);
      EXPECT_EQ(music->loops, 0);
      EXPECT_FLOAT_EQ(castRollPosition.x, 564);
      EXPECT_FLOAT_EQ(castRollPosition.y, 375);
    }
    if (before == 'C' && resultPhase == 'D') {
      sawRollMusic = true;
      EXPECT_GT(t(), uint32_t(RESULT_ROLL_MUSIC_MS));
      EXPECT_LE(t(), uint32_t(RESULT_ROLL_MUSIC_MS + 20));
      const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
      ASSERT_NE(music, nullptr);
      EXPECT_EQ(music->id, 15);
      EXPECT_EQ(music->loops, -1);
    }
    // Phase 'D' is required because the change from 'B' to 'C' also alters y, by placing the roll
    // at 375. The first real step is half a unit, to 374.5.
    if (!rollStarted && before >= 'D' && castRollPosition.y != yBefore) {
      rollStarted = true;
      EXPECT_GT(t(), uint32_t(RESULT_ROLL_FROM_MS));
      EXPECT_FLOAT_EQ(castRollPosition.y, 374.5f);
    }
    if (before == 'D' && resultPhase == 'E') {
      faded = true;
      fadeY = castRollPosition.y;
      EXPECT_EQ(musicFadeState, 20);  // the slow fade-out, stepped from the next frame on
    }
    bool otori = false;
    for (const EnemyRecord& r : otoriPoolA) otori = otori || r.state != ENEMY_FREE;
    float y = castRollPosition.y;
    // OTORI may appear only once y has come down to -2662. Below -3162 neither flag is touched, so
    // records still in use there are not judged.
    if (otori && y > -2662) otoriOutsideWindow = true;
    if (otori && y <= -2662 && y > -3162) otoriInWindow = true;
    if (y <= -3262) break;
  }
  EXPECT_TRUE(sawScoreMusic);
  EXPECT_TRUE(sawRollMusic);
  EXPECT_TRUE(rollStarted);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(fadeY, -1830);
  EXPECT_FALSE(otoriOutsideWindow);
  EXPECT_TRUE(otoriInWindow);
  EXPECT_FLOAT_EQ(castRollPosition.y, -3262);
  fillScreen(0);
  runPasses(1);
  EXPECT_FLOAT_EQ(castRollPosition.y, -3262);  // no longer moves
  EXPECT_EQ(readBack(531, 24, "OWARI", MARK_HIGHLIGHT_LARGE, FONT_CELL_LARGE), "OWARI");
  EXPECT_EQ(screenState, SCREEN_RESULT);  // only cancel leaves
}

// Pictures of the screen as a run ends: the score and rank, then a frame of the roll with the
// last boss in it, both reached through the main loop.
class ResultScreenPictures : public CampaignTest {};

TEST_F(ResultScreenPictures, ScoreAndCastRoll) {
  harnessLoadImages();
  resultPhase = 'A';
  runTotals = {1, 12, 40, 86, 7, 2345, 27345.5f};
  usedEnergyTotal = 81234.5f;
  gohreathPlacedTotal = 7;
  kosameDropCount = 96;
  enterScreen(SCREEN_RESULT);
  runPasses(1);
  const uint32_t start = resultStartTime;
  while (nowMs - start <= 14000) runPasses(1);
  expectScreenMatchesPicture("result_screen");
  // The phase condition keeps a y left over from before the roll from ending the loop early; the
  // assertion after it catches a guard that ran out.
  for (int guard = 0; guard < 20000 && !(resultPhase >= 'D' && castRollPosition.y <= -2240); ++guard) runPasses(1);
  ASSERT_LE(castRollPosition.y, -2240);
  expectScreenMatchesPicture("cast_roll");
}
