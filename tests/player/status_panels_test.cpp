// The status panels: every value they show, the damaged panels' flash and absence, the blinks
// of low energy and a weak sea-base shield, and the mission clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/status_panels.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "support/hud_text.h"
#include "support/seeded_draws.h"

namespace {

const uint32_t background = 0x00183048;

// One expected piece of text. The face counts as much as the words: the same text drawn in another
// face does not match. Characters advance 6 or 12 pixels according to the face, so nine characters
// of a 6 face from x 24 end at 78, where the next piece begins.
struct Line {
  CodedFace face;
  int x, y;
  const char* text;
};

class StatusPanels : public ::testing::Test {
 protected:
  // Gives nearly every shown value a number of its own, so that two counters swapped in the panels
  // would fail the lines below. The expected tables depend on these values; change one here and
  // its line must change too.
  void SetUp() override {
    harnessStart();
    useCodedFaces();
    nowMs = 50000;
    // The target line shows the origin divided by 24: -480 / 24 = -20.00 and 120 / 24 = 5.00.
    mapOrigin = {-480, 120};
    joystickInput.up = 1;
    keyboardInput.right = 1;
    keyboardInput.button1 = 1;
    areaLetter = 'B';
    missionNumber = 7;
    missionClock = {3, 5, 0};
    // Starting the tick at the present time keeps the clock at 03'05 through the first frame,
    // which comes only 16 ms later.
    missionClockTickTime = nowMs;
    missionDamage = 123.4f;
    destroyedCount = 45;
    playerEnergy = 876.5f;
    playerMaxEnergy = 1000;
    // The panel shows the sum of the three rates: 1.024 + 1.0 + 0.316 = 2.340.
    energyRates.flight = 1.024f;
    energyRates.equipment = 1.0f;
    energyRates.lastShot = 0.316f;
    flashBombStock = 3;
    playerSpeed = 36;
    zyosyuLevel = 2;
    psychoLaserLevel = 1;
    for (EquipmentSlot& slot : equipmentSlots) slot.owned = 1;
    // The fitted slots are the ones whose names are expected in FACE_A12; those merely owned are
    // expected in FACE_B12.
    for (int s : {SLOT_ZYOSYU, SLOT_SCANNER, SLOT_RADAR}) equipmentSlots[s].fitted = 1;
    playerHeading = 45;
    turnInterval = 97;
    unmoPower = 3;
    weatherName = "KAISEI";
    itemPoints = 12;
    facilityProductionDelayMs = 2500;
    carrierProductionDelayMs = 1750;
    fighterCount = 11, kiraiCount = 12, shipCount = 13, dummyCount = 14, tankCount = 15, carrierCount = 16;
    shireitouCount = 1, kouzyouCount = 2, kuukouCount = 3, minatoCount = 4, soukoCount = 5, gohreathCount = 6;
    remainingPoints = 4321;
    kaizyouKichiEnergyStore = 1500;
    kaizyouKichiShield = 1000;
    kaizyouKichiShieldMax = 1000;
    // Shown in units of 24 as well, but with three decimals: 48 gives 2.000 and -12 gives -0.500.
    kaizyouKichiOffset = {48, -12};
  }
  void TearDown() override { harnessStop(); }

  // One call of the panels on a clean screen, 16 ms after the last.
  void frame() {
    // Wiping first means that text found afterwards was drawn by this call; without it a hidden
    // panel would still read as shown from the frame before.
    fillScreen(background);
    nowMs += 16;
    drawStatusPanels();
  }
  // True only when the whole text stands there in that face, so a false result also covers a line
  // that is partly drawn or drawn differently.
  static bool shows(const Line& line) { return textAt(line.face, line.x, line.y, line.text) == line.text; }
  static void expectLines(const std::vector<Line>& lines) {
    for (const Line& line : lines)
      EXPECT_TRUE(shows(line)) << line.text << " at " << line.x << ", " << line.y << ": "
                               << textAt(line.face, line.x, line.y, line.text);
  }
};

// Tests pick lines out of these tables by position: here 5 is the scanner heading and 6 the radar
// heading. Add new lines at the end, or adjust those indices.
const std::vector<Line> titleLines = {
    {FACE_B12, 12, 12, "VELMORANTH"},
    {FACE_B6, 132, 11, "____________________________________________________________________________"},
    {FACE_B6, 132, 17, "VERS 1.0"},
    {FACE_B6, 12, 24, "STATUS______________________"},
    {FACE_B6, 12, 102, "EXPANTION EQUIPMENTS________"},
    {FACE_B6, 420, 48, "SCANNER INFORMATIONS________"},
    {FACE_B6, 420, 156, "RADAR INFORMATIONS__________"},
    {FACE_B6, 420, 282, "TARGET______________________"},
    {FACE_B6, 438, 360, "X: -20.00/Y:  5.00"},
};
// clang-format off
const std::vector<Line> inputLines = {
    {FACE_B6, 12, 298, "INPUT JOYSTICK______________"},
    {FACE_B6, 24, 304, "UP      :"},   {FACE_A6, 78, 304, " ON"},
    {FACE_B6, 108, 304, "DOWN    :"},  {FACE_B6, 162, 304, "OFF"},
    {FACE_B6, 24, 310, "LEFT    :"},   {FACE_B6, 78, 310, "OFF"},
    {FACE_B6, 108, 310, "RIGHT   :"},  {FACE_B6, 162, 310, "OFF"},
    {FACE_B6, 24, 316, "BOTTUN 1:"},   {FACE_B6, 78, 316, "OFF"},
    {FACE_B6, 108, 316, "BOTTUN 2:"},  {FACE_B6, 162, 316, "OFF"},
    {FACE_B6, 12, 330, "INPUT KEYBOARD______________"},
    {FACE_B6, 24, 336, "UP      :"},   {FACE_B6, 78, 336, "OFF"},  {FACE_B6, 162, 336, "OFF"},
    {FACE_B6, 78, 342, "OFF"},         {FACE_A6, 162, 342, " ON"},
    {FACE_B6, 24, 348, "BOTTUN 1:"},   {FACE_A6, 78, 348, " ON"},  {FACE_B6, 162, 348, "OFF"},
};
// clang-format on
const std::vector<Line> recordLines = {
    {FACE_B6, 420, 24, "AREA B-7 RECORD____________"},
    {FACE_B6, 432, 30, "TIME:03'05'42"},
    {FACE_B6, 522, 30, "DAMAGE: 123"},
    {FACE_B6, 432, 36, "DESTROY:  45"},
};
// Kept apart from the rate lines because this part blinks at low energy while the rates stay
// steady.
const std::vector<Line> energyLines = {
    {FACE_B6, 12, 30, "ENERGY:NOW/MAX"}, {FACE_A12, 24, 36, "   876.500"}, {FACE_B6, 144, 36, "/"},
    {FACE_A6, 150, 36, " 1000"},         {FACE_B6, 144, 42, "ML/SEC"},
};
// clang-format off
const std::vector<Line> energyRateLines = {
    {FACE_B6, 12, 54, "ENERGY SYOUHI RATE:"}, {FACE_A12, 24, 60, "     2.340"}, {FACE_B6, 144, 66, "ML/SEC"},
    {FACE_B6, 12, 78, "FLASH:"},              {FACE_A12, 12, 84, " 3    36.000"}, {FACE_B6, 36, 90, "KO"},
    {FACE_B6, 60, 78, "SPEED:"},              {FACE_B6, 156, 90, "KM/M"},
};
// clang-format on
const std::vector<Line> slotLines = {
    {FACE_B6, 12, 108, "SLOT No.1:KYOUKA 2"}, {FACE_A12, 24, 114, "ZYOSYU"},
    {FACE_B6, 12, 132, "SLOT No.2:"},         {FACE_B12, 24, 138, "HANAGATA MISS"},
    {FACE_B6, 12, 156, "SLOT No.3:"},         {FACE_B12, 24, 162, "LOVELY BOMB"},
    {FACE_B6, 12, 180, "SLOT No.4:"},         {FACE_A12, 24, 186, "SCANNER"},
    {FACE_B6, 12, 204, "SLOT No.5:"},         {FACE_A12, 24, 210, "RADAR"},
    {FACE_B6, 12, 228, "SLOT No.6:"},         {FACE_B12, 24, 234, "OSHIRI SHOT"},
    {FACE_B6, 12, 252, "SLOT No.7:"},         {FACE_B12, 24, 258, "TSUBAME ENGINE"},
    {FACE_B6, 12, 276, "SLOT No.8:KYOUKA 1"}, {FACE_B12, 24, 282, "PSYCHO LASER"},
};
// clang-format off
const std::vector<Line> scannerLines = {
    {FACE_B6, 420, 54, "SUZAKU:"},
    {FACE_B6, 432, 60, "ANGLE:    45"},   {FACE_B6, 516, 60, "TURN :    97"},
    {FACE_B6, 432, 66, "POWER:     3"},   {FACE_B6, 516, 66, "TENKI:KAISEI"},
    {FACE_B6, 432, 72, "ITEM :    12"},
    {FACE_B6, 420, 84, "SEIZO SPEED:"},
    {FACE_B6, 432, 90, "SHISET: 2.50"},   {FACE_B6, 516, 90, "CARRIR: 1.75"},
    {FACE_B6, 420, 102, "ENEMY:"},
    {FACE_B6, 432, 108, "FIGHTER:  11"},  {FACE_B6, 516, 108, "KIRAI  :  12"},
    {FACE_B6, 432, 114, "SHIP   :  13"},  {FACE_B6, 516, 114, "DUMMY  :  14"},
    {FACE_B6, 432, 120, "TANK   :  15"},  {FACE_B6, 516, 120, "CARRIER:  16"},
    {FACE_B6, 432, 132, "SHIREI :   1"},  {FACE_B6, 516, 132, "KOUZYOU:   2"},
    {FACE_B6, 432, 138, "KUUKOU :   3"},  {FACE_B6, 516, 138, "MINATO :   4"},
    {FACE_B6, 432, 144, "SOUKO  :   5"},  {FACE_B6, 516, 144, "GOHRETH:   6"},
};
// clang-format on
const std::vector<Line> radarLines = {{FACE_B6, 432, 162, "SMALL MAP:"}};
// The number starts at 432, inside the words that run from 420 to 492. Its leading spaces must
// therefore leave the words intact, and its first digit falls at 540.
const std::vector<Line> pointsLines = {{FACE_B6, 420, 288, "NOKORI POINT"}, {FACE_A12, 432, 288, "         4321"}};
// Separate from the block's contents, since the heading remains when the shield is gone or
// blinking.
const std::vector<Line> kichiHeading = {{FACE_B6, 420, 306, "KAIZYOU KICHI INFORMATIONS__"}};
// clang-format off
const std::vector<Line> kichiLines = {
    {FACE_B6, 420, 312, "ENERGY FOR HOKYUU:"}, {FACE_A12, 384, 318, "     1500.000"}, {FACE_B6, 540, 318, "/"},
    {FACE_A6, 540, 318, "  1000"},             {FACE_B6, 540, 324, "ML/---"},
    {FACE_B6, 420, 336, "SHILED:"},            {FACE_A12, 420, 342, "1000"},       {FACE_B6, 468, 342, "/    KO"},
    {FACE_A6, 474, 342, "1000"},               {FACE_B6, 468, 348, "NOW/MAX"},
    {FACE_B6, 528, 336, "ADDRESS:"},           {FACE_A6, 528, 342, "X:   2.000"}, {FACE_A6, 528, 348, "Y:  -0.500"},
};
// clang-format on

std::vector<Line> join(std::initializer_list<const std::vector<Line>*> parts) {
  // The result holds copies in the order given, so an index into one of the parts does not carry
  // over to the joined list.
  std::vector<Line> all;
  for (const std::vector<Line>* part : parts) all.insert(all.end(), part->begin(), part->end());
  return all;
}

TEST_F(StatusPanels, EveryPanelShowsItsValues) {
  // The hundredths are drawn at random on each frame, not measured. Seeding makes the next draw
  // give 42; if no such seed is set, the time line cannot be checked, hence the assertion.
  ASSERT_TRUE(seedDraws({{99, 42}}));  // the hundredths
  frame();
  expectLines(join({&titleLines, &inputLines, &recordLines, &energyLines, &energyRateLines, &slotLines, &scannerLines,
                    &radarLines, &pointsLines, &kichiHeading, &kichiLines}));
}

TEST_F(StatusPanels, DamagedPanelsFlashOnThreeFramesOfThirtyThreeAndAreGoneFromTwo) {
  // The record lines are in neither list: their hundredths change with each frame. The loop checks
  // the block's heading instead, which must survive any damage.
  const std::vector<Line> damageable =
      join({&energyLines, &energyRateLines, &slotLines, &scannerLines, &radarLines, &pointsLines});
  const std::vector<Line> kept = join({&titleLines, &inputLines, &kichiHeading, &kichiLines});
  const struct {
    int32_t damage;
    std::vector<int> shownOn;
  } cases[] = {{0, {}}, {1, {0, 1, 2, 33, 34, 35}}, {2, {}}, {9, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    panelDamage = c.damage;
    // Puts f in step with the blink cycle, so damage 1 shows the panels on frames 0 to 2 and again
    // on 33 to 35. The 66 frames cover two full cycles.
    panelBlinkCounter = 0;
    for (int f = 0; f < 66; ++f) {
      frame();
      // Damage 0 means shown on each frame, which is why its list can stay empty.
      const bool expected = c.damage == 0 || std::find(c.shownOn.begin(), c.shownOn.end(), f) != c.shownOn.end();
      for (const Line& line : damageable) ASSERT_EQ(shows(line), expected) << "frame " << f << ": " << line.text;
      if (f % 11 == 0) expectLines(kept);
      ASSERT_EQ(textAt(FACE_B6, 420, 24, "AREA B-7"), "AREA B-7");
    }
  }
  // The clock lives in the record block and runs on whatever the damage.
  panelDamage = 2;
  missionClock = {0, 0, 0};
  missionClockTickTime = nowMs;
  // The last of the 60 frames brings the one tick: 59 frames make 944 ms, just short of a second's
  // 945, and 60 make 960.
  for (int f = 0; f < 60; ++f) frame();  // 960 ms
  EXPECT_EQ(missionClock.seconds, 1);
}

TEST_F(StatusPanels, TheMissionClockHasA945MsSecondAndRollsIntoMinutes) {
  missionClock = {0, 58, 0};
  missionClockTickTime = nowMs;
  // frame() adds 16 ms itself, so this lands exactly 944 ms after the tick, one short of a second.
  // The next step reaches 945.
  nowMs += 944 - 16;
  frame();
  EXPECT_EQ(missionClock.seconds, 58);
  nowMs += 1 - 16;
  frame();
  EXPECT_EQ(missionClock.seconds, 59);
  // The tick time moves up to the present, so the following second is measured from here.
  EXPECT_EQ(missionClockTickTime, nowMs);
  // A second full 945 ms takes 59 to 0 and carries one into the minutes.
  nowMs += 945 - 16;
  frame();
  EXPECT_EQ(missionClock.minutes, 1);
  EXPECT_EQ(missionClock.seconds, 0);
  // Leading zeros stand on their own and show through the format's spaces.
  const struct {
    uint8_t minutes, seconds, hundredths;
    const char* shown;
  } cases[] = {{0, 0, 5, "TIME:00'00'05"},
               {3, 12, 40, "TIME:03'12'40"},
               {12, 9, 98, "TIME:12'09'98"},
               {59, 10, 10, "TIME:59'10'10"}};
  for (const auto& c : cases) {
    missionClock = {c.minutes, c.seconds, 0};
    // Without this the time since the last tick would add up over the cases and push the seconds
    // past the expected ones.
    missionClockTickTime = nowMs;
    // The 0 given for the hundredths above is overwritten by the draw, so the seed decides what is
    // shown.
    ASSERT_TRUE(seedDraws({{99, c.hundredths}}));
    frame();
    EXPECT_EQ(missionClock.hundredths, c.hundredths);
    EXPECT_EQ(textAt(FACE_B6, 432, 30, c.shown), c.shown);
  }
}

TEST_F(StatusPanels, LowEnergyAndAWeakShieldBlinkOnSeventeenFramesOfThirtyThree) {
  playerEnergy = 370;           // at the warning level: equipment 1.0 x 100 + 270
  kaizyouKichiShield = 499.5f;  // below half its maximum
  for (int f = 0; f < 33; ++f) {
    frame();
    // Frames 0 to 16 show the two parts and 17 to 32 hide them, from a counter that starts at 0 in
    // a fresh harness.
    const bool on = f <= 16;
    EXPECT_EQ(shows(energyLines[0]), on) << f;
    EXPECT_EQ(shows(kichiLines[0]), on) << f;
    EXPECT_TRUE(shows(energyRateLines[0])) << f;  // the rest of the energy block stays
    EXPECT_TRUE(shows(kichiHeading[0])) << f;
  }
  // Just above the warning level, and a shield at exactly half: steady.
  playerEnergy = 370.125f;
  kaizyouKichiShield = 500;
  // Count 20 lies in the hidden stretch of the cycle, so a block that still blinked would be
  // missing here. Seeing both proves them steady.
  panelBlinkCounter = 20;
  frame();
  EXPECT_TRUE(shows(energyLines[0]));
  EXPECT_TRUE(shows(kichiLines[0]));
}

TEST_F(StatusPanels, TheScannerAndRadarBlocksNeedTheirSlotsFittedAndTheirHeadingsOwned) {
  // Owned but not fitted: the headings stay while the contents go. Clearing owned further down
  // takes the headings away too.
  equipmentSlots[SLOT_SCANNER].fitted = 0;
  equipmentSlots[SLOT_RADAR].fitted = 0;
  frame();
  EXPECT_TRUE(shows(titleLines[5]));
  EXPECT_TRUE(shows(titleLines[6]));
  for (const Line& line : scannerLines) EXPECT_FALSE(shows(line)) << line.text;
  EXPECT_FALSE(shows(radarLines[0]));
  equipmentSlots[SLOT_SCANNER].owned = 0;
  equipmentSlots[SLOT_RADAR].owned = 0;
  frame();
  EXPECT_FALSE(shows(titleLines[5]));
  EXPECT_FALSE(shows(titleLines[6]));
  // Entry 6 is the label of slot 4 and entry 7 the name SCANNER beside it.
  EXPECT_FALSE(shows(slotLines[7]));  // an unowned slot shows its number only
  EXPECT_TRUE(shows(slotLines[6]));
  // The UFO power tops out.
  equipmentSlots[SLOT_SCANNER].owned = equipmentSlots[SLOT_SCANNER].fitted = 1;
  // Six is the highest power shown as a number; from 7 upwards the panel writes MAX.
  const struct {
    int8_t power;
    const char* shown;
  } powers[] = {{6, "POWER:     6"}, {7, "POWER:   MAX"}, {100, "POWER:   MAX"}};
  for (const auto& p : powers) {
    unmoPower = p.power;
    frame();
    EXPECT_EQ(textAt(FACE_B6, 432, 66, p.shown), p.shown);
  }
}

TEST_F(StatusPanels, TheSeaBaseBlockShowsItsShieldRoundedUpAndItsAlarm) {
  // Both numbers round up, 700.2 to 701 and 1200.25 to 1201, so a shield with a fraction left
  // never shows less than it has. The value is still above half its maximum, so the block does not
  // blink.
  kaizyouKichiShield = 700.2f;
  kaizyouKichiShieldMax = 1200.25f;
  kaizyouKichiUnderAttack = 1;
  frame();
  EXPECT_EQ(textAt(FACE_B12, 420, 342, " 701"), " 701");
  // In the full, quiet state the shield stands in FACE_A12. Blanks read in that face here prove it
  // moved to FACE_B12 and was not drawn in both.
  EXPECT_EQ(textAt(FACE_A12, 420, 342, 4), "    ");
  EXPECT_EQ(textAt(FACE_A6, 474, 342, "1201"), "1201");
  EXPECT_EQ(textAt(FACE_A6, 192, 348, "KAIZYOU KICHI GA DAMEGE WO UKETERU! >>"),
            "KAIZYOU KICHI GA DAMEGE WO UKETERU! >>");
  // The address follows the base on frames with framePhase4 0 only.
  kaizyouKichiOffset = {-24, 96};
  // The test sets the phase by hand because frame() does not advance it. In phase 2 the address
  // keeps the 2.000 of the earlier offset; in phase 0 it becomes -24 / 24 = -1.000 and 96 / 24 =
  // 4.000.
  framePhase4 = 2;
  frame();
  EXPECT_EQ(textAt(FACE_A6, 528, 342, "X:   2.000"), "X:   2.000");
  framePhase4 = 0;
  frame();
  EXPECT_EQ(textAt(FACE_A6, 528, 342, "X:  -1.000"), "X:  -1.000");
  EXPECT_EQ(textAt(FACE_A6, 528, 348, "Y:   4.000"), "Y:   4.000");
  // A shield at 0, or a base that is gone, shows the heading alone.
  for (float shield : {0.0f, -35.0f}) {
    // These are the fourth and fifth frames of the test, within the 17 shown ones of the blink
    // cycle, so the missing lines come from the shield and not from the blink. Entry 5 is the
    // shield's label.
    kaizyouKichiShield = shield;
    frame();
    EXPECT_TRUE(shows(kichiHeading[0]));
    EXPECT_FALSE(shows(kichiLines[0]));
    EXPECT_FALSE(shows(kichiLines[5]));
  }
}

}  // namespace
