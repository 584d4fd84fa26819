/*
 * Checks how held directions become a heading, how heading and speed become the world's scroll,
 * and how boost and release change the speed. steerSuzaku turns the heading at timed intervals and
 * may leave it outside 0 to 359; moveSuzaku wraps it, then sets the scroll velocity, the layer
 * deltas and the craft's sprite column. boostSuzaku moves speed and flight energy rate together
 * towards the top speed or the fitted engine's cruise. All of them work on shared globals, so the
 * tables start each case afresh.
 */
#include "shell/resets.h"
#include "support/player_flight.h"

namespace {

struct Held {
  bool up, down, left, right;
};

// Starting from an empty value leaves both buttons released, so steering cases cannot set off a
// shot or a boost.
InputFlags flagsOf(Held h) {
  InputFlags f = {};
  f.up = h.up;
  f.down = h.down;
  f.left = h.left;
  f.right = h.right;
  return f;
}

class Steering : public PlayerFlight {};

TEST_F(Steering, FirstMatchingRuleTurnsFifteenDegreesJoystickPairsThenKeyboardPairsThenDirections) {
  const Held none = {false, false, false, false};
  const Held up = {true, false, false, false}, down = {false, true, false, false};
  const Held left = {false, false, true, false}, right = {false, false, false, true};
  const Held upLeft = {true, false, true, false}, upRight = {true, false, false, true};
  const Held downLeft = {false, true, true, false}, downRight = {false, true, false, true};
  // Targets run anticlockwise: up 0, left 90, down 180, right 270, with the diagonals between. A
  // turn takes the shorter way; from exactly opposite, the direction held decides, so up-left goes
  // 225 to 210 but up-right goes 135 to 150.
  struct Case {
    Held joystick;
    Held keyboard;
    int from;
    int to;
    // clang-format off
  } cases[] = {
      {upLeft, right, 0, 15},      // the joystick pair wins over the keyboard's right
      {upLeft, none, 45, 45},      // at the target nothing turns
      {upLeft, none, 225, 210},    // 45 <= h <= 225 turns down
      {upLeft, none, 240, 255},
      {upRight, none, 0, -15},     // h < 135 turns down, through 345
      {upRight, none, 135, 150},
      {downLeft, none, 315, 300},
      {downLeft, none, 120, 135},
      {downRight, none, 30, 15},
      {downRight, none, 45, 60},
      {none, upLeft, 90, 75},      // keyboard pairs after the joystick's
      {none, downRight, 240, 225},
      {up, left, 90, 75},          // split across devices: no diagonal, up wins
      {up, none, 180, 195},        // from down to up through right
      {none, down, 0, 15},         // from up to down through left
      {none, down, 195, 180},
      {left, none, 270, 285},      // from right to left through up
      {left, none, 255, 240},
      {right, none, 90, 105},      // from left to right through down
      {none, right, 300, 285},
      {none, none, 30, 30},
  };
  // clang-format on
  for (const Case& c : cases) {
    startCaseAfresh();
    playerHeading = c.from;
    joystickInput = flagsOf(c.joystick);
    keyboardInput = flagsOf(c.keyboard);
    steerSuzaku();
    EXPECT_EQ(playerHeading, c.to) << "from " << c.from;
    // Holds for the cases that do not turn as well: at the target, or with nothing held, the turn
    // timer still restarts.
    EXPECT_EQ(lastTurnTime, nowMs);
  }
}

TEST_F(Steering, TurnsOncePerIntervalOfTheFittedEngineOrQuickTurn) {
  // The engine outranks quick turn: with both, the interval is 27 and not 43.
  struct Case {
    bool tsubame;
    int quickTurn;
    int interval;
  } cases[] = {{false, 0, 97}, {false, 3, 43}, {true, 3, 27}, {true, 0, 27}};
  for (const Case& c : cases) {
    startCaseAfresh();
    equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = c.tsubame;
    unmoMi.state = c.quickTurn;
    keyboardInput = flagsOf({false, false, true, false});
    lastTurnTime = nowMs;
    // One millisecond short of the interval nothing turns, yet turnInterval is already refreshed.
    // The next millisecond completes it: for 97, no turn at 96 and one at 97.
    nowMs += c.interval - 1;
    steerSuzaku();
    EXPECT_EQ(playerHeading, 0);
    EXPECT_EQ(turnInterval, c.interval);
    nowMs += 1;
    steerSuzaku();
    EXPECT_EQ(playerHeading, 15);
  }
}

TEST_F(Steering, MotionWrapsTheHeadingAndScrollsTheWorldAgainstTheFlight) {
  // The velocity belongs to the world, so flying left at 90 gives +36 in x. The 0.354 and 0.943
  // are the direction table's own values; computing with the sine and cosine of 15 degrees (0.259
  // and 0.966) would not match.
  struct Case {
    int heading;
    int wrapped;
    float vx;
    float vy;
  } cases[] = {
      {0, 0, 0, 36},
      {15, 15, 36 * 0.354f, 36 * 0.943f},
      {90, 90, 36, 0},
      {105, 105, 36 * 0.943f, 36 * -0.354f},
      {180, 180, 0, -36},
      {270, 270, -36, 0},
      {345, 345, 36 * -0.354f, 36 * 0.943f},
      {-15, 345, 36 * -0.354f, 36 * 0.943f},
      {360, 0, 0, 36},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    playerHeading = c.heading;
    moveSuzaku();
    EXPECT_EQ(playerHeading, c.wrapped);
    // Uses the wrapped heading: -15 becomes 345, and 345 / 15 * 24 = 552, the last column.
    EXPECT_EQ(craftSpriteColumn, c.wrapped / 15 * 24);
    EXPECT_FLOAT_EQ(scrollVelocity.x, c.vx) << c.heading;
    EXPECT_FLOAT_EQ(scrollVelocity.y, c.vy) << c.heading;
  }
}

// The 24 headings are 15 degrees apart, counted from up; a full turn either way is the same
// heading.
TEST_F(Steering, EachHeadingHasItsOwnEntryAndAFullTurnComesBackToIt) {
  // The negative headings matter because % in C++ keeps the sign: -15 / 15 % 24 would give -1,
  // outside the table, where 23 is wanted.
  const struct {
    int32_t heading;
    int entry;
  } cases[] = {{0, 0},   {15, 1},  {90, 6},   {180, 12}, {345, 23}, {360, 0},
               {375, 1}, {720, 0}, {-15, 23}, {-90, 18}, {-345, 1}, {-360, 0}};
  for (const auto& c : cases) {
    startCaseAfresh();
    EXPECT_EQ(headingIndex(c.heading), c.entry) << c.heading;
  }
}

TEST_F(Steering, LayerDeltasAreTheVelocityTimesTheirFactors) {
  playerSpeed = 365;
  playerHeading = 15;
  moveSuzaku();
  const float vx = scrollVelocity.x, vy = scrollVelocity.y;
  // The deltas are copied into this table, so it must be built after moveSuzaku has set them.
  struct Case {
    PointF delta;
    double factor;
  } cases[] = {{scrollDeltaDiv72, 1.0 / 72}, {scrollDeltaDiv30, 1.0 / 30}, {scrollDeltaDiv12, 1.0 / 12},
               {scrollDelta2Div9, 2.0 / 9},  {scrollDeltaFull, 1.0},       {scrollDeltaDiv15, 1.0 / 15},
               {scrollDeltaDiv18, 1.0 / 18}};
  for (const Case& c : cases) {
    // Compared exactly: the product is formed in double and rounded to float once. Multiplying in
    // float could differ in the last bit.
    EXPECT_EQ(c.delta.x, float(double(vx) * c.factor));
    EXPECT_EQ(c.delta.y, float(double(vy) * c.factor));
  }
  playerHeading = 90;
  playerSpeed = 36;
  moveSuzaku();
  EXPECT_EQ(scrollDeltaDiv30.x, 1.2f);
  EXPECT_EQ(scrollDeltaDiv30.y, 0.0f);
}

TEST_F(Steering, BoostClimbsToThreeSixtyFiveAndAlternatesAboutIt) {
  keyboardInput.button2 = 1;
  boostSuzaku();
  EXPECT_FLOAT_EQ(playerSpeed, 36.813f);
  EXPECT_FLOAT_EQ(energyRates.flight, 1.061f);
  EXPECT_EQ(chunkCalls(seId(SE_BOOST), -1, 1), 1);
  // From 36, 405 steps of 0.813 reach 365.265, the first value above 365. The 501 calls thus end
  // well inside the alternation between about 364.45 and 365.27.
  for (int i = 0; i < 500; ++i) boostSuzaku();
  EXPECT_EQ(chunkCalls(seId(SE_BOOST), -1, 1), 1);  // the loop is started once
  EXPECT_NEAR(playerSpeed, 365.0f, 0.82f);
  float before = playerSpeed;
  boostSuzaku();
  EXPECT_NEAR(std::fabs(playerSpeed - before), 0.813f, 1e-3f);
  EXPECT_NE(playerSpeed > 365.0f, before > 365.0f);
  // The flight rate keeps pace with the speed gained: 0.037 per 0.813.
  EXPECT_NEAR(energyRates.flight - 1.024f, (playerSpeed - 36.0f) / 0.813f * 0.037f, 0.02f);

  // Exactly 365 is the one resting point: neither speed nor rate moves, even with the button held.
  playerSpeed = 365;
  float rate = energyRates.flight;
  boostSuzaku();
  EXPECT_EQ(playerSpeed, 365.0f);
  EXPECT_EQ(energyRates.flight, rate);
}

TEST_F(Steering, ReleaseFallsByStepsThenSnapsToCruise) {
  boostSoundOn = 1;
  playerSpeed = 40;
  energyRates.flight = 1.3f;
  framePhase3 = 1;
  boostSuzaku();
  EXPECT_EQ(boostSoundOn, 0);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL)->channel, 1);
  EXPECT_FLOAT_EQ(playerSpeed, 40 - 1.01625f);
  EXPECT_FLOAT_EQ(energyRates.flight, 1.3f - 0.04625f);
  // Release steps are 1.25 times the boost steps, for speed and rate alike. Four of them reach 40
  // - 4.065 = 35.935, so the speed dips below cruise for one call before the snap sets it and the
  // rate exactly.
  for (int i = 0; i < 3; ++i) boostSuzaku();
  EXPECT_FLOAT_EQ(playerSpeed, 40 - 4 * 1.01625f);
  boostSuzaku();  // below cruise: snap
  EXPECT_EQ(playerSpeed, 36.0f);
  EXPECT_EQ(energyRates.flight, 1.024f);
}

TEST_F(Steering, TsubameLaunchSpeedSettlesAtItsCruise) {
  equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = 1;
  playerSpeed = 54.3f;
  energyRates.flight = 3.006f;
  framePhase3 = 0;
  boostSuzaku();
  // One release step takes the launch speed to 53.28375, already under the cruise of 54, so the
  // second call snaps.
  EXPECT_FLOAT_EQ(playerSpeed, 54.3f - 1.01625f);
  boostSuzaku();
  EXPECT_EQ(playerSpeed, 54.0f);
  EXPECT_EQ(energyRates.flight, 2.458f);
  techCustomEngine = 1;
  equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = 0;
  EXPECT_EQ(equipmentCruiseSpeed(), 48.0f);
}

TEST_F(Steering, ALaunchFliesAtTheCruiseOfItsOwnEquipmentFromItsFirstFrame) {
  const struct {
    const char* name;
    uint8_t lastTsubame, nextTsubame;
    int32_t customEngine;
    float firstSpeed, speed, rate;
  } cases[] = {
      {"TSUBAME, then none", 1, 0, 0, 36, 36, 1.024f},
      {"TSUBAME, then CUSTOM ENGINE", 1, 0, 1, 48, 48, 1.536f},
      {"none, then TSUBAME", 0, 1, 0, 54.3f - 1.01625f, 54, 2.458f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = c.lastTsubame;
    flyFrames(30);  // the last mission settles at its cruise
    equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = c.nextTsubame;
    techCustomEngine = c.customEngine;
    // Must come after the new equipment is set, as the launch speed and cruise are those of the
    // coming mission. A cruise left over from the 30 frames before would show as a wrong speed in
    // the frames below.
    prepareNextMission();
    framePhase3 = 0;  // the first frame steps it to 1, where the cruise is not refreshed
    flyFrame();
    EXPECT_FLOAT_EQ(playerSpeed, c.firstSpeed);
    for (int frame = 2; frame <= 24; ++frame) {
      flyFrame();
      ASSERT_EQ(playerSpeed, c.speed) << "frame " << frame;
      ASSERT_EQ(energyRates.flight, c.rate) << "frame " << frame;
    }
  }
}

TEST_F(Steering, SutekiShieldShowsWhileTheSpeedDiffersFromCruise) {
  // The sheet holds 24 columns of 24 pixels, all filled, so whichever column is drawn colours the
  // probed pixel. Over a screen filled with 0, any other value means the shield was drawn.
  imgFeild = makeSolidSheet(576, 24, 0, 250, 0);
  unmoKika.state = UNMO_TOUCHED;
  playerEnergy = 1000;
  frameParity = 0;  // an even frame, the one the craft blinks out on
  fillScreen(0);
  playerSpeed = 40;
  moveSuzaku();
  EXPECT_NE(pixelAt(290, 177), 0u);
  fillScreen(0);
  playerSpeed = 36;
  moveSuzaku();
  EXPECT_EQ(pixelAt(290, 177), 0u);
  SDL_FreeSurface(imgFeild);
  // The image pointer is global; left set, it would hand a freed surface to whatever draws next.
  imgFeild = nullptr;
}

TEST_F(Steering, LowEnergyCraftBlinksOnOddFramesOnly) {
  imgMeA = makeSolidSheet(576, 24, 250, 0, 0);
  // The limit is half the panels' warning level: (1.63 * 100 + 270) / 2 = 216.5. That value itself
  // already blinks, while 217 is drawn even on an even frame.
  struct Case {
    float energy;
    int parity;
    bool drawn;
  } cases[] = {{217, 0, true}, {216.5f, 0, false}, {216.5f, 1, true}, {100, 0, false}};
  for (const Case& c : cases) {
    startCaseAfresh();
    energyRates.equipment = 1.63f;  // blink below (163 + 270) / 2
    playerEnergy = c.energy;
    frameParity = c.parity;
    fillScreen(0);
    moveSuzaku();
    EXPECT_EQ(pixelAt(290, 177) != 0, c.drawn) << c.energy;
  }
  SDL_FreeSurface(imgMeA);
  imgMeA = nullptr;
}

}  // namespace
