// The UFOs' release, wander, hum, countdown and touch; the ruin's KODAIZIN from its appearance
// to its touch or its end; the KODAI technologies' draw; the director's AREA X gathering and
// the farewell in the last-boss area; the four sprites.
#include <gtest/gtest.h>

#include <memory>

#include "bosses/crawlers.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "field/terrain_map.h"
#include "player/kodaizin_allies.h"
#include "player/tech_messages.h"
#include "shell/platform/platform.h"
#include "support/drawn_texts.h"
#include "support/hud_text.h"
#include "support/player_flight.h"
#include "support/seeded_draws.h"
#include "support/stand_in_sheets.h"

namespace {

class Ufos : public PlayerFlight {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    mapWidth = 50;  // the air wrap at x = +-2400, y = +-1134
    mapHeight = 16;
    missionNumber = 1;
    remainingPoints = 500;
  }
  void SetUp() override {
    PlayerFlight::SetUp();
    sheets.reset(new SheetSwap);
    sheets->put(&imgExB1, makeCellSheet(1, 16, 1));
    sheets->put(&imgExB2, makeCellSheet(2, 16, 1));
    sheets->put(&imgExB3, makeCellSheet(3, 16, 1));
    sheets->put(&imgExB4, makeCellSheet(4, 16, 1));
    sheets->put(&imgStartExB4, makeCellSheet(5, 8, 1));
  }
  void TearDown() override {
    sheets.reset();
    PlayerFlight::TearDown();
  }
  // The director alone, 16 ms on.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      nowMs += 16;
      updateUnmoEvents();
    }
  }
  // A wandering record holding its direction for this frame.
  static void wanderingAt(UnmoRecord& r, int index, float x, float y, int direction) {
    r.state = UNMO_WANDERING;
    if (&r == &ruinKodaizin) r.state = KODAIZIN_WAITING;
    r.soundState = UNMO_SOUND_QUIET;
    r.x = x;
    r.y = y;
    unmoWanderDir[index] = direction;
    unmoWanderTime[index] = nowMs;
  }
  static int haltsOf(int channel) {
    int n = 0;
    for (int i = 0; i < headless.soundLogCount && i < HEADLESS_SOUND_LOG_SIZE; ++i)
      n += headless.soundLog[i].kind == SOUND_CALL_HALT_CHANNEL && headless.soundLog[i].channel == channel;
    return n;
  }
  static bool explosionAt(bool big, float x, float y) {
    for (const EffectSlot& e : effectPool) {
      if (big && e.explosionBigActiveA == 1 && e.explosionBigPos.x == x && e.explosionBigPos.y == y) return true;
      if (!big && e.explosionMediumActive == 1 && e.explosionMediumPos.x == x && e.explosionMediumPos.y == y)
        return true;
    }
    return false;
  }
};

struct UfoCase {
  const char* name;
  UnmoRecord* record;
  int index;
  int tint;  // of its stand-in sheet
};
const UfoCase ufoCases[] = {
    {"UNMO MI", &unmoMi, 0, 1},
    {"UNMO KIKA", &unmoKika, 1, 2},
    {"UNMO IWA", &unmoIwa, 2, 3},
};

TEST_F(Ufos, AReleasedUfoStartsAtItsBossAndWanders) {
  kuroHebi.segX[0] = 100, kuroHebi.segY[0] = 50;
  shiroYakkai.x = 10, shiroYakkai.y = 20;
  zyamaShiro.x = -30, zyamaShiro.y = 400;
  const struct {
    UnmoRecord* record;
    float x, y;
  } starts[] = {{&unmoMi, 100, 50}, {&unmoKika, 94, 56}, {&unmoIwa, -6, 412}};
  for (const auto& s : starts) {
    putBackAsAtStart(*s.record);
    s.record->soundState = UNMO_SOUND_HUMMING;
    s.record->touched = 1;
    s.record->anim = 9;
    s.record->state = UNMO_RELEASED;
  }
  step();
  for (const auto& s : starts) {
    const UnmoRecord& r = *s.record;
    EXPECT_EQ(r.state, UNMO_WANDERING);
    EXPECT_EQ(r.x, s.x);
    EXPECT_EQ(r.y, s.y);
    EXPECT_EQ(r.soundState, UNMO_SOUND_QUIET);
    EXPECT_EQ(r.touched, 0);
    EXPECT_EQ(r.anim, 0);
    EXPECT_EQ(r.appearTime, nowMs);
  }
  EXPECT_STREQ(unmoMi.name, "UNMO MI");
  EXPECT_STREQ(unmoKika.name, "UNMO KIKA");
  EXPECT_STREQ(unmoIwa.name, "UNMO IWA");
}

// Each direction's step, with the terrain layer's delta on the axes its row names.
TEST_F(Ufos, EachUfoStepsByItsOwnWanderTable) {
  const float lx = 0.25f, ly = -0.125f;
  const struct {
    UnmoRecord* record;
    int index;
    float steps[6][2];
    // clang-format off
  } tables[] = {
      {&unmoMi, 0,   {{-0.75f, 0.5f},      {-0.5f, -0.75f},     {0.5f, ly - 1.0f},
                      {lx + 1.0f, -0.5f},  {lx + 1.5f, -0.75f}, {-0.75f, ly - 0.5f}}},
      {&unmoKika, 1, {{-0.75f, ly - 0.5f}, {-0.5f, -0.5f},      {0.5f, ly - 1.0f},
                      {lx + 1.0f, -0.5f},  {lx + 1.5f, 0.5f},   {0.75f, -0.5f}}},
      {&unmoIwa, 2,  {{-0.75f, ly - 0.5f}, {-0.5f, -0.5f},      {0.5f, ly - 1.0f},
                      {lx + 1.0f, -0.5f},  {lx + 1.5f, 0.5f},   {-0.75f, -0.5f}}},
  };
  // clang-format on
  for (const auto& t : tables)
    for (int d = 0; d < 6; ++d) {
      startCaseAfresh();
      scrollDeltaDiv30 = {lx, ly};
      nowMs += 16;
      wanderingAt(*t.record, t.index, 600, 100, d);  // out of view: only the motion
      updateUnmoEvents();
      EXPECT_EQ(t.record->x, 600 + t.steps[d][0]) << t.index << " dir " << d;
      EXPECT_EQ(t.record->y, 100 + t.steps[d][1]) << t.index << " dir " << d;
    }
}

TEST_F(Ufos, ANewDirectionEverySecondWithNoStepThatFrame) {
  wanderingAt(unmoIwa, 2, 700, 100, 0);
  const uint32_t drawnAt = nowMs + 16 - 999;
  unmoWanderTime[2] = drawnAt;
  step();
  EXPECT_NE(unmoIwa.x, 700);  // 999 ms: still the old direction
  EXPECT_EQ(unmoWanderTime[2], drawnAt);
  const float x = unmoIwa.x, y = unmoIwa.y;
  step();  // 1015 ms
  EXPECT_EQ(unmoIwa.x, x);
  EXPECT_EQ(unmoIwa.y, y);
  EXPECT_EQ(unmoWanderTime[2], nowMs);
  EXPECT_GE(unmoWanderDir[2], 0);
  EXPECT_LT(unmoWanderDir[2], 6);
}

// Out of the window it keeps moving and wrapping, but neither draws, hums nor can be touched.
TEST_F(Ufos, OutOfTheWindowAUfoMovesAndWrapsUnseenAndUntouchable) {
  const struct {
    float x, y;
    bool inView;
  } places[] = {
      {-24, 100, true},     {599, 100, true},     {300, -24, true},     {300, 375, true},
      {-24.5f, 100, false}, {599.5f, 100, false}, {300, -24.5f, false}, {300, 375.5f, false},
  };
  for (const auto& p : places) {
    startCaseAfresh();
    fillScreen(0);
    // Direction 1 of UNMO MI: (-0.5, -0.75); place it so that the step lands on the point.
    wanderingAt(unmoMi, 0, p.x + 0.5f, p.y + 0.75f, 1);
    step();
    ASSERT_EQ(unmoMi.x, p.x);
    ASSERT_EQ(unmoMi.y, p.y);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_UNMOUFO)) == 1, p.inView) << p.x << "," << p.y;
    EXPECT_EQ(unmoMi.soundState, p.inView ? UNMO_SOUND_HUMMING : UNMO_SOUND_QUIET);
    // Where the sprite's corner lies on the screen, it shows there only in the window.
    const int px = int(p.x), py = int(p.y);
    if (px >= 0 && px < 600 && py >= 0 && py < 375) {
      EXPECT_EQ(rgbAt(px, py) == cellColour(1, 0, 0), p.inView) << p.x << "," << p.y;
    }
  }
  // Touching out of view: the craft's box is far from the window's edge, so the test is the
  // window itself: a UFO over the craft that has wrapped out never counts.
  wanderingAt(unmoMi, 0, 2400.75f, 175.75f, 1);  // steps to 2400.25, past the bound
  step();
  EXPECT_EQ(unmoMi.x, -2400);
  EXPECT_EQ(unmoMi.state, UNMO_WANDERING);
}

// One record's hum goes only with that record: a UFO that never hummed halts nothing.
TEST_F(Ufos, ChannelSevenStopsOnlyWhenThisRecordsOwnHumEnds) {
  scrollDeltaDiv30 = {0, 0};
  wanderingAt(unmoMi, 0, 100, 100, 1);
  wanderingAt(unmoKika, 1, 900, 100, 1);  // far out, quiet
  step();
  EXPECT_EQ(unmoMi.soundState, UNMO_SOUND_HUMMING);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_UNMOUFO)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->loops, -1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 7);
  EXPECT_EQ(haltsOf(7), 0);
  for (int i = 0; i < 20; ++i) {
    unmoWanderTime[0] = unmoWanderTime[1] = nowMs;
    step();
  }
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_UNMOUFO)), 1);  // started once
  EXPECT_EQ(haltsOf(7), 0);
  unmoMi.x = 800;  // it wanders off: its hum ends once
  for (int i = 0; i < 5; ++i) {
    unmoWanderTime[0] = unmoWanderTime[1] = nowMs;
    step();
  }
  EXPECT_EQ(haltsOf(7), 1);
  EXPECT_EQ(unmoMi.soundState, UNMO_SOUND_QUIET);
}

TEST_F(Ufos, TouchingAUfoOwnsItsTechnologyAndShowsItsMessage) {
  for (const UfoCase& c : ufoCases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    wanderingAt(*c.record, c.index, 280, 170, 1);  // one step to (279.5, 169.25), over the craft
    c.record->anim = 7;
    c.record->name = c.name;
    step();
    EXPECT_EQ(c.record->state, UNMO_TOUCHED);
    EXPECT_EQ(c.record->touched, 1);
    EXPECT_EQ(c.record->anim, 0);
    EXPECT_EQ(playerMaxEnergy, 1111);
    EXPECT_EQ(unmoPower, 1);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ITEM_GET)), 1);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 6);
    EXPECT_EQ(haltsOf(7), 1);
    // The player step takes it on: the message for 7800 ms, then owned.
    flyFrames(2);
    EXPECT_EQ(c.record->state, UNMO_MESSAGE_ON_SHOW);
    const uint32_t shown = techMessageStart;
    while (c.record->state == UNMO_MESSAGE_ON_SHOW && nowMs - shown < 9000) flyFrame();
    EXPECT_EQ(c.record->state, UNMO_OWNED);
    EXPECT_GT(nowMs - shown, uint32_t(TECH_MESSAGE_MS));
    EXPECT_EQ(c.record->touched, 0);  // its burst has run
  }
}

// The countdown runs on the boss's own clock; it is drawn only in view and only while wandering.
TEST_F(Ufos, TheBossesTimersAndTheKodaizinsReleaseTimeDriveTheCountdowns) {
  useCodedFaces();
  const struct {
    UnmoRecord* record;
    int index;
    uint32_t* timer;
    uint32_t elapsed;
    const char* shown;
    // clang-format off
  } cases[] = {
      {&unmoMi, 0, &kuroHebi.timerMs, 0, "29."},       {&unmoKika, 1, &shiroYakkai.timerMs, 999, "29."},
      {&unmoIwa, 2, &zyamaShiro.timerMs, 1000, "28."}, {&unmoMi, 0, &kuroHebi.timerMs, 29999, "0."},
      {&ruinKodaizin, 3, &ruinKodaizin.appearTime, 15500, "14."},
  };
  // clang-format on
  for (const auto& c : cases) {
    startCaseAfresh();
    fillScreen(0);
    nowMs += 16;
    wanderingAt(*c.record, c.index, 100.5f, 100.75f, 1);  // steps to (100, 100)
    *c.timer = nowMs - c.elapsed;
    updateUnmoEvents();
    EXPECT_EQ(textAt(FACE_A6, 124, 106, "ENERGY"), "ENERGY");
    EXPECT_EQ(textAt(FACE_A6, 124, 112, c.shown), c.shown) << c.elapsed;
  }
}

TEST_F(Ufos, EachSpriteTakesTwoFramesACellAfterTheFirstThree) {
  const struct {
    void (*draw)(int32_t, float, float);
    int tint;
  } routines[] = {{drawUnmoMiSprite, 1}, {drawUnmoKikaSprite, 2}, {drawUnmoIwaSprite, 3}, {drawKodaizinSprite, 4}};
  const struct {
    int32_t frame;
    int column;
  } frames[] = {{-1, 0}, {0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {30, 14}, {31, 15}, {32, 15}, {33, 0}, {200, 0}};
  for (const auto& r : routines)
    for (const auto& f : frames) {
      startCaseAfresh();
      fillScreen(0);
      r.draw(f.frame, 40.9f, 60.2f);
      EXPECT_EQ(rgbAt(40, 60), cellColour(r.tint, f.column, 0)) << r.tint << " frame " << f.frame;
      EXPECT_EQ(rgbAt(63, 83), cellColour(r.tint, f.column, 0));
      EXPECT_EQ(rgbAt(64, 60), 0u);
    }
}

// ---- the ruin's KODAIZIN ----

// The ruin's release, as the fallen ISEKI leaves it.
void freeKodaizinAt(float x, float y) {
  ruinKodaizin.name = "KODAIZIN";
  ruinKodaizin.state = KODAIZIN_APPEARING;
  ruinKodaizin.soundState = UNMO_SOUND_QUIET;
  ruinKodaizin.touched = 0;
  ruinKodaizin.anim = 0;
  ruinKodaizin.x = x;
  ruinKodaizin.y = y;
  ruinKodaizin.appearTime = nowMs;
}

TEST_F(Ufos, TheKodaizinAppearsForEightyOneFramesThenWaitsThirtySecondsAndExplodes) {
  scrollDeltaDiv30 = {0, 0};
  freeKodaizinAt(40, 40);
  const uint32_t released = nowMs;
  unmoWanderTime[3] = nowMs;
  fillScreen(0);
  step();
  EXPECT_EQ(rgbAt(int(ruinKodaizin.x) + 1, int(ruinKodaizin.y) + 1), cellColour(5, 0, 0));  // the appearance cell
  EXPECT_EQ(ruinKodaizin.soundState, UNMO_SOUND_HUMMING);
  int appearing = 1;
  while (ruinKodaizin.state == KODAIZIN_APPEARING) {
    step();
    ++appearing;
  }
  EXPECT_EQ(appearing, 81);
  EXPECT_EQ(ruinKodaizin.state, KODAIZIN_WAITING);
  EXPECT_EQ(ruinKodaizin.anim, 0);
  // It keeps away from the craft, which never moves: nothing touches it.
  ruinKodaizin.x = 40, ruinKodaizin.y = 40;
  while (nowMs - released < 30000 - 16) {
    unmoWanderTime[3] = nowMs;
    ruinKodaizin.x = 40, ruinKodaizin.y = 40;
    step();
    ASSERT_EQ(ruinKodaizin.state, KODAIZIN_WAITING);
  }
  headlessClearSoundLog();
  step();  // 30000 ms after the release, the appearance included
  EXPECT_EQ(ruinKodaizin.state, KODAIZIN_ABSENT);
  EXPECT_EQ(remainingPoints, 0);
  EXPECT_TRUE(explosionAt(true, ruinKodaizin.x, ruinKodaizin.y));
  EXPECT_EQ(haltsOf(7), 1);  // its own hum
  EXPECT_EQ(techTebureShot + techHomingBomb + techCustomEngine + techTedareShot, 0);
}

TEST_F(Ufos, TouchingTheKodaizinGrantsATechnologyAndAnAllyUpToFour) {
  scrollDeltaDiv30 = {0, 0};
  for (int touch = 1; touch <= 6; ++touch) {
    SCOPED_TRACE(touch);
    headlessClearSoundLog();
    freeKodaizinAt(280, 170);
    ruinKodaizin.state = KODAIZIN_WAITING;
    ruinKodaizin.soundState = UNMO_SOUND_HUMMING;
    wanderingAt(ruinKodaizin, 3, 280.25f, 170.25f, 1);  // (-0.25, -0.25): to (280, 170)
    ruinKodaizin.soundState = UNMO_SOUND_HUMMING;
    const float maxBefore = playerMaxEnergy;
    const int8_t powerBefore = unmoPower;
    step();
    EXPECT_EQ(ruinKodaizin.state, KODAIZIN_TOUCHED);
    EXPECT_EQ(ruinKodaizin.touched, 1);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_TOKUBAN)), 1);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 7);
    EXPECT_EQ(kodaizinAllyCount, touch < 4 ? touch : 4);
    const int owned = (techTebureShot != 0) + (techHomingBomb != 0) + (techCustomEngine != 0) + (techTedareShot != 0);
    EXPECT_EQ(owned, touch < 4 ? touch : 4);
    EXPECT_EQ(kodaiTechCount, owned);
    // A grant adds 0..107 to the maximum; with all four owned nothing more comes.
    const float gain = playerMaxEnergy - maxBefore;
    if (touch <= 4) {
      EXPECT_EQ(unmoPower, powerBefore + 1);
      EXPECT_GE(gain, 0);
      EXPECT_LE(gain, 107);
    } else {
      EXPECT_EQ(unmoPower, powerBefore);
      EXPECT_EQ(gain, 0);
    }
  }
}

// a = rand() & 3 picks the pair (3 in 4 the shot and bomb), b = rand() & 1 which of it first.
TEST_F(Ufos, TheKodaiDrawTriesItsPairInItsOrderAndDrawsAgainWhenBothAreOwned) {
  const struct {
    int32_t owned[4];  // TEBURE, HOMING, CUSTOM, TEDARE before
    std::vector<Draw> draws;
    int granted;
  } cases[] = {
      {{0, 0, 0, 0}, {{4, 1}, {2, 0}}, 0},
      {{0, 0, 0, 0}, {{4, 3}, {2, 1}}, 1},
      {{0, 0, 0, 0}, {{4, 0}, {2, 0}}, 2},
      {{0, 0, 0, 0}, {{4, 0}, {2, 1}}, 3},
      {{3, 0, 0, 0}, {{4, 2}, {2, 0}}, 1},  // TEBURE first, owned: the other of the pair
      {{0, 0, 3, 0}, {{4, 0}, {2, 0}}, 3},
      {{3, 2, 0, 0}, {{4, 1}, {2, 1}, {4, 0}, {2, 1}}, 3},  // both of the pair owned: drawn again
  };
  int32_t* const words[4] = {&techTebureShot, &techHomingBomb, &techCustomEngine, &techTedareShot};
  for (const auto& c : cases) {
    startCaseAfresh();
    for (int i = 0; i < 4; ++i) *words[i] = c.owned[i];
    ASSERT_TRUE(seedDraws(c.draws));
    grantKodaiTechnology();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*words[i], i == c.granted ? 1 : c.owned[i]) << "granted " << c.granted;
  }
}

// The words decide, whatever the count says: all owned grants nothing and ends at once.
TEST_F(Ufos, TheKodaiDrawEndsWhenEveryTechnologyIsOwnedWhateverTheCount) {
  techTebureShot = techHomingBomb = techCustomEngine = techTedareShot = 3;
  kodaiTechCount = 1;
  playerMaxEnergy = 1000;
  grantKodaiTechnology();
  EXPECT_EQ(kodaiTechCount, 1);
  EXPECT_EQ(unmoPower, 0);
  EXPECT_EQ(playerMaxEnergy, 1000);
  techTedareShot = 0;
  kodaiTechCount = 4;  // out of step with the words: the free one is still granted
  grantKodaiTechnology();
  EXPECT_EQ(techTedareShot, 1);
  EXPECT_EQ(kodaiTechCount, 5);
}

// ---- the director ----

void ownAllThree() { unmoMi.state = unmoKika.state = unmoIwa.state = UNMO_OWNED; }

TEST_F(Ufos, InAreaXTheOwnedUfosGatherSpreadAndRaiseTheShield) {
  areaLetter = 'D';
  missionNumber = 5;
  ownAllThree();
  playerEnergy = 1000;  // not below 1000: nothing
  step();
  EXPECT_EQ(unmoEventState, UNMO_EVENT_NONE);
  unmoKika.state = UNMO_MESSAGE_ON_SHOW;  // one message still on show: nothing
  playerEnergy = 999;
  step();
  EXPECT_EQ(unmoEventState, UNMO_EVENT_NONE);
  ownAllThree();
  headlessClearSoundLog();
  step();
  EXPECT_EQ(unmoEventState, UNMO_EVENT_GATHERING);
  EXPECT_EQ(unmoEventTime, nowMs);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_UFO_POWER)), 1);
  for (const UnmoRecord* u : {&unmoMi, &unmoKika, &unmoIwa}) {
    EXPECT_EQ(u->state, UNMO_GATHERED);
    EXPECT_EQ(u->x, 288);
    EXPECT_EQ(u->y, 175);
  }
  EXPECT_EQ(unmoMi.soundState, UNMO_SOUND_HUMMING);  // UNMO MI hums while gathered
  EXPECT_EQ(unmoKika.soundState, 0);
  EXPECT_EQ(unmoIwa.soundState, 0);
  const uint32_t gathered = nowMs;
  int spreadFrames = 0;
  while (nowMs - gathered + 16 < 8000) {
    step();
    ++spreadFrames;
  }
  EXPECT_NEAR(unmoMi.y, 175 - 0.1f * spreadFrames, 0.01);
  EXPECT_NEAR(unmoKika.x, 288 - 0.08f * spreadFrames, 0.01);
  EXPECT_NEAR(unmoIwa.y, 175 + 0.075f * spreadFrames, 0.01);
  EXPECT_EQ(unmoEventState, UNMO_EVENT_GATHERING);
  headlessClearSoundLog();
  step();
  EXPECT_EQ(unmoEventState, UNMO_EVENT_SHIELD);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ITEM_GET)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 7);
  // The shield stays up; the gathering never starts again.
  step(100);
  EXPECT_EQ(unmoEventState, UNMO_EVENT_SHIELD);
}

TEST_F(Ufos, InTheLastBossAreaTheUfosSayFarewellAndExplodeInBursts) {
  areaLetter = 'E';
  unmoMi.state = unmoKika.state = unmoIwa.state = UNMO_GATHERED;
  unmoMi.x = 100, unmoKika.x = 200, unmoIwa.x = 300;
  unmoEventState = UNMO_EVENT_SHIELD;
  unmoEventTime = nowMs - 5000;
  headlessClearSoundLog();
  step();
  EXPECT_EQ(unmoEventState, UNMO_EVENT_FAREWELL_FIRST_STEP);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_SARABA)), 1);
  int mediumBursts = 0;
  uint32_t lastBurst = 0;
  while (unmoEventState < UNMO_EVENT_FAREWELL_OVER && nowMs < 200000) {
    putBackAsAtStart(effectPool);
    const int32_t before = unmoEventState;
    step();
    if (unmoEventState == before) continue;
    const bool big = before == UNMO_EVENT_FAREWELL_LAST_STEP;
    EXPECT_TRUE(explosionAt(big, 100, unmoMi.y) && explosionAt(big, 200, unmoKika.y) &&
                explosionAt(big, 300, unmoIwa.y))
        << "step " << before;
    if (!big) ++mediumBursts;
    if (lastBurst != 0) {
      EXPECT_GE(nowMs - lastBurst, 200u);
    }
    lastBurst = nowMs;
  }
  EXPECT_EQ(mediumBursts, 24);
  for (const UnmoRecord* u : {&unmoMi, &unmoKika, &unmoIwa}) EXPECT_EQ(u->state, UNMO_GONE);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_HIT_2)), 1);
  // Over: the UFOs are no longer run; the KODAIZIN still is.
  freeKodaizinAt(50, 50);
  step();
  EXPECT_EQ(ruinKodaizin.anim, 1);
}

// What the UFOs call out over the craft, on even frames: the shield's name from their gathering
// on, their farewell while it is said.
TEST_F(Ufos, TheGatheringAndTheFarewellCallOutOnEvenFrames) {
  const std::vector<DrawnText> power = {{FACE_A6, 240, 204, "UFO POWER SAKURETSU!!"}};
  const std::vector<DrawnText> farewell = {{FACE_A6, 258, 204, "SARABAZYA...!!"}};
  const struct {
    const char* name;
    char area;
    int32_t event;
    int32_t parity;
    std::vector<DrawnText> texts;
  } cases[] = {
      {"gathering", 'D', UNMO_EVENT_GATHERING, 0, power},
      {"gathering, odd frame", 'D', UNMO_EVENT_GATHERING, 1, {}},
      {"shield", 'D', UNMO_EVENT_SHIELD, 0, power},
      {"shield, odd frame", 'D', UNMO_EVENT_SHIELD, 1, {}},
      {"farewell", 'E', UNMO_EVENT_FAREWELL_FIRST_STEP, 0, farewell},
      {"farewell, last step", 'E', UNMO_EVENT_FAREWELL_LAST_STEP, 0, farewell},
      {"farewell, odd frame", 'E', UNMO_EVENT_FAREWELL_FIRST_STEP, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    areaLetter = c.area;
    missionNumber = 5;
    unmoMi.state = unmoKika.state = unmoIwa.state = UNMO_GATHERED;
    unmoEventState = c.event;
    unmoEventTime = nowMs;
    frameParity = c.parity;
    startTextLog();
    step();
    expectTextsDrawn(c.texts, std::string("the UFOs' call, ") + c.name);
    EXPECT_EQ(unmoEventState, c.event);
  }
}

// In the last-boss area outside the farewell, only the KODAIZIN runs.
TEST_F(Ufos, OutsideTheFarewellTheLastBossAreaRunsNoUfo) {
  areaLetter = 'E';
  unmoKika.state = UNMO_RELEASED;  // a release would place it, were the UFOs run
  freeKodaizinAt(50, 50);
  step();
  EXPECT_EQ(unmoKika.state, UNMO_RELEASED);
  EXPECT_EQ(ruinKodaizin.anim, 1);
  areaLetter = 'B';
  step();
  EXPECT_EQ(unmoKika.state, UNMO_WANDERING);
}

}  // namespace
