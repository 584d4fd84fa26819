/*
 * Turns held input into craft motion. Steering changes playerHeading in 15-degree steps, boosting
 * moves playerSpeed together with the flight energy rate, and moveSuzaku makes both into the
 * scroll velocity and its layer fractions before drawing the craft. Steering can leave the heading
 * at 360 or -15, so moveSuzaku, which folds it back, has to run before the next turn is judged.
 */
#include "player/steering.h"

#include "player/craft_sprites.h"
#include "player/player_state.h"
#include "player/ufos.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"

float cruiseSpeed = 0;
float cruiseFlightRate = 0;
uint32_t lastTurnTime = 0;

// Component magnitudes by the angle from the vertical axis, as the game tabulates them.
const float headingScrollX[24] = {
    0.0f, 0.354f,  0.472f,  0.707f,  0.826f,  0.943f,  1.0f,  0.943f,  0.826f,  0.707f,  0.472f,  0.354f,
    0.0f, -0.354f, -0.472f, -0.707f, -0.826f, -0.943f, -1.0f, -0.943f, -0.826f, -0.707f, -0.472f, -0.354f,
};
// The same values as headingScrollX six entries (90 degrees) further on. They are tabulated, not
// exact sines: 30 degrees gives 0.472 across, not 0.5.
const float headingScrollY[24] = {
    1.0f,  0.943f,  0.826f,  0.707f,  0.472f,  0.354f,  0.0f, -0.354f, -0.472f, -0.707f, -0.826f, -0.943f,
    -1.0f, -0.943f, -0.826f, -0.707f, -0.472f, -0.354f, 0.0f, 0.354f,  0.472f,  0.707f,  0.826f,  0.943f,
};

// Must keep the numbers and the priority of setCruiseForEquipment, since moveSuzaku compares
// playerSpeed with this result exactly.
float equipmentCruiseSpeed() {
  if (equipmentSlots[SLOT_TSUBAME_ENGINE].fitted == 1) return 54.0f;
  if (techCustomEngine >= 1) return 48.0f;
  return 36.0f;
}

void setCruiseForEquipment() {
  if (equipmentSlots[SLOT_TSUBAME_ENGINE].fitted == 1) {
    cruiseSpeed = 54.0f;
    cruiseFlightRate = 2.458f;
  } else if (techCustomEngine >= 1) {
    cruiseSpeed = 48.0f;
    cruiseFlightRate = 1.536f;
  } else {
    cruiseSpeed = 36.0f;
    cruiseFlightRate = 1.024f;
  }
}

static bool boostHeld() { return joystickInput.button2 == 1 || keyboardInput.button2 == 1; }

void boostSuzaku() {
  if (boostHeld()) {
    drawBoostStreaks();
    if (boostSoundOn == 0) {
      playSe(SE_BOOST, -1, 1);
      boostSoundOn = 1;
    }
    // Speed and rate move in step; slowing back to cruise uses both amounts times 1.25, so their
    // ratio holds. Nothing clamps at 365, so the speed may swing around it by less than one step.
    if (playerSpeed > 365.0f) {
      playerSpeed -= 0.813f;
      energyRates.flight -= 0.037f;
    } else if (playerSpeed < 365.0f) {
      playerSpeed += 0.813f;
      energyRates.flight += 0.037f;
    }
    return;
  }
  if (boostSoundOn == 1) {
    platformHaltChannel(1);
    boostSoundOn = 0;
  }
  if (framePhase3 == 0) setCruiseForEquipment();
  if (playerSpeed > cruiseSpeed) {
    playerSpeed -= 1.01625f;
    energyRates.flight -= 0.04625f;
  } else if (playerSpeed < cruiseSpeed) {
    // The last step down may undershoot: 36.5 becomes 35.48375, and the next frame lands here on
    // exactly 36 with the matching rate, which also drops any rounding drift.
    playerSpeed = cruiseSpeed;
    energyRates.flight = cruiseFlightRate;
  }
}

// One turn rule: nothing at the target, else 15 degrees the way the rule says.
static void turnToward(int target, bool turnDown) {
  if (playerHeading == target) return;
  playerHeading += turnDown ? -15 : 15;
}

// Returns true whenever a diagonal is held, even with the heading already there, so that
// steerSuzaku does not go on to a single direction.
static bool steerByPairs(const InputFlags& in) {
  const int h = playerHeading;
  if (in.up && in.left) {
    turnToward(45, 45 <= h && h <= 225);
  } else if (in.up && in.right) {
    turnToward(315, h < 135 || h > 315);
  } else if (in.down && in.left) {
    turnToward(135, 135 <= h && h <= 315);
  } else if (in.down && in.right) {
    turnToward(225, h < 45 || h > 225);
  } else {
    return false;
  }
  return true;
}

void steerSuzaku() {
  if (equipmentSlots[SLOT_TSUBAME_ENGINE].fitted == 1) turnInterval = 27;
  else if (isUnmoOwned(unmoMi)) turnInterval = 43;
  else turnInterval = 97;
  // The time is stamped even with nothing held, so a fresh press can wait up to one interval for
  // its first step.
  if (nowMs - lastTurnTime < uint32_t(turnInterval)) return;
  lastTurnTime = nowMs;

  // A diagonal counts only when both directions come from one device; the joystick goes first.
  if (steerByPairs(joystickInput) || steerByPairs(keyboardInput)) return;
  const int h = playerHeading;
  if (joystickInput.up || keyboardInput.up) turnToward(0, h < 180);
  else if (joystickInput.down || keyboardInput.down) turnToward(180, h > 180);
  else if (joystickInput.left || keyboardInput.left) turnToward(90, 90 <= h && h < 270);
  else if (joystickInput.right || keyboardInput.right) turnToward(270, h < 90 || h > 270);
}

// The remainder of a negative number is negative in C++, hence the added 24: -15 gives -1, then
// 23.
int headingIndex(int32_t heading) { return ((heading / 15) % 24 + 24) % 24; }

static PointF scaled(double factor) {
  return {float(double(scrollVelocity.x) * factor), float(double(scrollVelocity.y) * factor)};
}

void moveSuzaku() {
  if (playerHeading >= 360) playerHeading = 0;
  else if (playerHeading <= -15) playerHeading = 345;
  // The fold above leaves -14..359, where the entry is the heading's own step.
  const int index = headingIndex(playerHeading);
  craftSpriteColumn = index * 24;
  scrollVelocity.x = headingScrollX[index] == 0.0f ? 0.0f : playerSpeed * headingScrollX[index];
  scrollVelocity.y = headingScrollY[index] == 0.0f ? 0.0f : playerSpeed * headingScrollY[index];

  scrollDeltaDiv72 = scaled(1.0 / 72.0);
  scrollDeltaDiv30 = scaled(1.0 / 30.0);
  scrollDeltaDiv12 = scaled(1.0 / 12.0);
  scrollDelta2Div9 = scaled(2.0 / 9.0);
  scrollDeltaFull = scrollVelocity;
  scrollDeltaDiv15 = scaled(1.0 / 15.0);
  scrollDeltaDiv18 = scaled(1.0 / 18.0);

  updateExhaustTrail(craftSpriteColumn);

  // At an equipment rate of 0.5 the threshold is (50 + 270) / 2 = 160; at or below it the craft is
  // drawn on odd frames only and flickers.
  float blinkThreshold = (energyRates.equipment * 100.0f + 270.0f) * 0.5f;
  if ((playerEnergy > blinkThreshold && playerEnergy > 135.0f) || frameParity == 1) drawSuzakuSprite(craftSpriteColumn);

  if (isUnmoOwned(unmoKika) && playerSpeed != equipmentCruiseSpeed()) drawSutekiShieldSprite(craftSpriteColumn);
}
