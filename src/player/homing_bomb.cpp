/*
 * Runs bombs that home in on a ground or sea target. While a bomb is ready, updateLockZone places
 * three squares ahead of the craft and tryLockHomingBomb locks a target that touches them;
 * launchHomingBomb then turns a pending release into a guided bomb, or a falling one without a
 * lock. With LOVELY BOMB fitted, a second bomb follows after a delay. updateHomingBombs takes each
 * bomb through its flight, a short undrawn window and the miss, unless damageByHomingBomb frees it
 * first.
 */
#include "player/homing_bomb.h"

#include "enemies/facilities.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "player/charge_bomb.h"
#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "player/steering.h"
#include "player/target_pointers.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

HomingBombs homingBombs = {};
HomingLock homingLock = {-1, -1, 0, {0, 0}, {}};
// Side of the next guided start: 1 subtracts 90 degrees, otherwise 90 are added;
// setHomingBombStartHeading flips it.
int32_t homingSideFlag = 0;
// What the second bomb of a pair will do: 0 none is due, 2 it falls, 3 it is guided to the same
// target.
int32_t twinHomingMode = 0;
// Frames since the last bomb was placed, counted only while a second one is due.
int32_t twinHomingDelay = 0;
// Shared by the locked and the searching marker animation, which have different lengths.
int32_t lockMarkerCounter = 0;

// A release that found every bomb busy: it gets one more frame, then it is called off.
static int32_t homingReleaseBlocked = 0;

namespace {

const float kLaunchX = SUZAKU_SPRITE_X;
const float kLaunchY = SUZAKU_SPRITE_Y;

struct RingPoint {
  int16_t x72, y72, x48, y48;
};

// Top-left corners of the lock squares by heading step (0, 15, ... 345 degrees), for the 72 and
// the 48 squares; their centres lie about 96 or 84 pixels from the craft centre.
// clang-format off
const RingPoint kLockRing[24] = {
    {264, 55, 276, 79},   {240, 59, 257, 83},   {216, 68, 237, 92},   {193, 80, 217, 104},
    {181, 103, 205, 124}, {172, 127, 196, 144}, {168, 151, 192, 163}, {172, 175, 196, 182},
    {181, 199, 205, 202}, {193, 223, 217, 222}, {216, 234, 237, 234}, {240, 243, 257, 243},
    {264, 247, 276, 247}, {288, 243, 296, 243}, {312, 234, 316, 234}, {335, 223, 336, 222},
    {347, 199, 348, 202}, {356, 175, 357, 182}, {360, 151, 361, 163}, {356, 127, 357, 144},
    {347, 103, 348, 124}, {335, 80, 336, 104},  {312, 68, 316, 92},   {288, 59, 296, 83},
};
// clang-format on

SDL_Rect ringSquare(int step, bool large) {
  // Wraps on both sides, as callers pass the step plus or minus one: -1 becomes 23 and 24 becomes
  // 0.
  const RingPoint& p = kLockRing[((step % 24) + 24) % 24];
  Uint16 size = large ? 72 : 48;
  SDL_Rect r = {large ? p.x72 : p.x48, large ? p.y72 : p.y48, size, size};
  return r;
}

template <typename Record, int N>
bool readPosition(const Record (&table)[N], int index, PointF* at) {
  // Checks the index only, not the record's state; on failure the output is left untouched. An
  // index of -1 therefore means no target.
  if (index < 0 || index >= N) return false;
  *at = {table[index].x, table[index].y};
  return true;
}

// Where a lock kind and index stand, read from the record that the kind names. The HONKYOCHI
// is one record, whatever index its lock carries.
bool lockTargetPosition(int kind, int index, PointF* at) {
  switch (kind) {
    case LOCK_TARGET_SHIREITOU: return readPosition(shireitouTable, index, at);
    case LOCK_TARGET_KOUZYOU: return readPosition(kouzyouTable, index, at);
    case LOCK_TARGET_KUUKOU: return readPosition(kuukouTable, index, at);
    case LOCK_TARGET_MINATO: return readPosition(minatoTable, index, at);
    case LOCK_TARGET_SOUKO: return readPosition(soukoTable, index, at);
    case LOCK_TARGET_ISEKI: return readPosition(isekiTable, index, at);
    case LOCK_TARGET_GOHREATH: return readPosition(gohreathTable, index, at);
    case LOCK_TARGET_SAKANA: return readPosition(sakanaPool, index, at);
    case LOCK_TARGET_MUSHI: return readPosition(mushiPool, index, at);
    case LOCK_TARGET_KURAGE: return readPosition(kuragePool, index, at);
    case LOCK_TARGET_SAME: return readPosition(samePool, index, at);
    case LOCK_TARGET_SYACHI: return readPosition(syachiPool, index, at);
    case LOCK_TARGET_KAZIKI: return readPosition(kazikiPool, index, at);
    case LOCK_TARGET_KUZIRA: return readPosition(kuziraPool, index, at);
    case LOCK_TARGET_HONKYOCHI: *at = {honkyochi.x, honkyochi.y}; return true;
    default: return false;
  }
}

bool inBombs(int bomb) { return bomb >= 0 && bomb < HOMING_BOMB_COUNT; }
bool lovelyBombFitted() { return equipmentSlots[SLOT_LOVELY_BOMB].fitted == 1; }

int firstFreeHomingBomb() {
  for (int i = 0; i < HOMING_BOMB_COUNT; ++i)
    if (homingBombs.state[i] == HOMING_FREE) return i;
  return -1;
}

// The target fields have to be set first, because the aim and heading helpers read them back from
// the bomb. Both work from the launch point, so the bomb's own position may still be old; the
// callers set it afterwards with placeAtCraft.
void guideBomb(int i, int kind, int index) {
  homingBombs.targetIndex[i] = index;
  homingBombs.targetKind[i] = kind;
  homingBombs.speed[i] = 2.1f;
  homingBombs.turnRate[i] = 5.625f;
  // This helper takes y before x.
  aimHomingBomb(i, &homingBombs.aim[i], kLaunchY, kLaunchX);
  setHomingBombStartHeading(i, &homingBombs.heading[i]);
  homingBombs.state[i] = HOMING_GUIDED;
}

void placeAtCraft(int i) {
  homingBombs.x[i] = kLaunchX;
  homingBombs.y[i] = kLaunchY;
  // Starts the wait for a second bomb from the moment this one leaves.
  twinHomingDelay = 0;
  homingBombs.frame[i] = 0;
  playSe(SE_MY_BOMB, 0, 1);
}

void drawHomingBomb(int i) {
  if (lovelyBombFitted()) drawLovelyBombSprite(homingBombs.frame[i], homingBombs.x[i], homingBombs.y[i]);
  else drawBombSprite(homingBombs.frame[i], homingBombs.x[i], homingBombs.y[i]);
}

void steer(int i) {
  // Reads the target's present position each time, so a moving target is followed.
  aimHomingBomb(i, &homingBombs.aim[i], homingBombs.y[i], homingBombs.x[i]);
  turnAgainstBearingFolded(&homingBombs.heading[i], homingBombs.aim[i], homingBombs.turnRate[i]);
}

// The guided bomb slows as it closes in and turns ever harder.
struct GuidedBand {
  float speed;
  float turnRate;
};
// One row per ten frames from frame 20 to 79. Before that the bomb keeps the 2.1 and 5.625 set by
// guideBomb.
const GuidedBand kGuidedBands[6] = {{2.1f, 6.58125f}, {1.8f, 7.8975f},   {1.5f, 9.84375f},
                                    {1.1f, 11.25f},   {0.7f, 12.65625f}, {0.3f, 15.46875f}};

void releaseFromCharge() {
  int i = firstFreeHomingBomb();
  if (i < 0) {
    // bombState is left alone on the first failure, so launchHomingBomb comes back here in the
    // next call.
    if (homingReleaseBlocked == 0) {
      homingReleaseBlocked = 1;
      return;
    }
    // Still no bomb free a frame later: the release is called off and costs nothing.
    homingReleaseBlocked = 0;
    // Gives back what the release had cost and takes it out of the usage total as well, so the two
    // stay in step.
    playerEnergy += bombReleasePaid;
    usedEnergyTotal -= bombReleasePaid;
    bombState = BOMB_IDLE;
    return;
  }
  homingReleaseBlocked = 0;
  PointF at;
  // A lock whose target position cannot be read is treated like no lock, and the bomb falls.
  if (homingLock.locked == 1 && lockTargetPosition(homingLock.targetKind, homingLock.targetIndex, &at)) {
    guideBomb(i, homingLock.targetKind, homingLock.targetIndex);
    if (lovelyBombFitted()) twinHomingMode = 3;
  } else {
    homingBombs.state[i] = HOMING_FALLING;
    if (lovelyBombFitted()) twinHomingMode = 2;
  }
  placeAtCraft(i);
  // The lock's target stays named for a second bomb.
  homingLock.locked = 0;
  bombState = BOMB_IDLE;
}

}  // namespace

void updateLockZone() {
  // While locked, the squares stay where they were at the moment of locking, and the marker is
  // moved by tryLockHomingBomb instead.
  if (homingLock.locked == 1) return;
  const bool large = zyosyuLevel >= 2;
  // The ring folds its steps as the heading's entry does.
  const int step = headingIndex(playerHeading);
  // The square straight ahead, then its neighbours 15 degrees to either side.
  homingLock.squares[0] = ringSquare(step, large);
  homingLock.squares[1] = ringSquare(step + 1, large);
  homingLock.squares[2] = ringSquare(step - 1, large);
  if (!large) {
    // The two squares that meet below the craft sit one pixel further right.
    if (playerHeading == 165) homingLock.squares[1].x = 277;
    if (playerHeading == 195) homingLock.squares[2].x = 277;
  }
  // Centres the 24-pixel marker: (72 - 24) / 2 is 24 and (48 - 24) / 2 is 12.
  float middle = large ? 24.0f : 12.0f;
  homingLock.marker = {float(homingLock.squares[0].x) + middle, float(homingLock.squares[0].y) + middle};
}

void drawLockMarker() {
  if (homingLock.locked == 1) {
    drawLockMarkerSprite(0, homingLock.marker.x, homingLock.marker.y);
    if (frameParity == 0) drawTextA6(screenSurface, homingLock.marker.x + 24.0f, homingLock.marker.y, "FIRE!!");
  } else {
    drawFireMarker(204, 91);
    drawLockMarkerSprite(1, homingLock.marker.x, homingLock.marker.y);
  }
}

void drawLockMarkerSprite(int mode, float x, float y) {
  if (mode == 0) {
    // A count left over from the searching row starts the locked row afresh.
    if (lockMarkerCounter < 0 || lockMarkerCounter > 15) lockMarkerCounter = 0;
    // Two frames per cell over a count of 0 to 15: count 5 shows the cell at column 48.
    blitCell(imgBombS, 24 * (lockMarkerCounter / 2), 0, 24, 24, x, y);
    lockMarkerCounter = lockMarkerCounter >= 15 ? 0 : lockMarkerCounter + 1;
  } else {
    if (lockMarkerCounter < 0 || lockMarkerCounter > 31) lockMarkerCounter = 0;
    // Four frames per cell over 0 to 31: count 13 gives column 72. The count also advances on the
    // frames that draw nothing.
    if (frameParity == 0) blitCell(imgBombS, 24 * (lockMarkerCounter / 4), 24, 24, 24, x, y);
    lockMarkerCounter = lockMarkerCounter >= 31 ? 0 : lockMarkerCounter + 1;
  }
}

// Offers one target to the lock. The first living one that touches a square takes it, and others
// are ignored until it is given up. The locked target itself has to keep being offered, since its
// own call moves the marker and drops the lock when it leaves the squares.
void tryLockHomingBomb(SDL_Rect* targetBox, int targetKind, int targetIndex, float x, float y, int hp) {
  // When this returns early, an existing lock is neither moved nor dropped.
  if (bombState != BOMB_READY || frameParity != 0 || playerEnergy < bombEnergyNeed()) return;
  bool inSquares = false;
  for (const SDL_Rect& square : homingLock.squares)
    if (rectanglesOverlap(targetBox, &square) == 1) inSquares = true;
  // Both kind and index must match, because different target tables use the same indices.
  const bool isLockedTarget =
      homingLock.locked == 1 && homingLock.targetKind == targetKind && homingLock.targetIndex == targetIndex;
  if (inSquares) {
    if (homingLock.locked == 0 && hp > 0) {
      playThrottledHitSound(HIT_SOUND_SWITCH_MOVE);
      homingLock.targetKind = targetKind;
      homingLock.targetIndex = targetIndex;
      homingLock.marker = {x, y};
      homingLock.locked = 1;
    } else if (isLockedTarget) {
      homingLock.marker = {x, y};
    }
  } else if (isLockedTarget) {
    playThrottledHitSound(HIT_SOUND_SWITCH_CANCEL);
    homingLock.locked = 0;
    // Clears the name too, so that lockTargetPosition finds nothing for it.
    homingLock.targetIndex = -1;
    homingLock.targetKind = -1;
  }
}

int testHomingBombHit(SDL_Rect* targetBox, int bomb) {
  if (!inBombs(bomb)) return 0;
  // The hit box is inset by 6 from the bomb's corner: a bomb at (100, 50) is tested as 12 x 12 at
  // (106, 56). The bomb's state is not looked at here.
  SDL_Rect box = {toCoordinate16(homingBombs.x[bomb] + 6.0f), toCoordinate16(homingBombs.y[bomb] + 6.0f), 12, 12};
  return rectanglesOverlap(targetBox, &box);
}

void damageByHomingBomb(int* hp, int bomb) {
  static const int lovely[5] = {21, 28, 33, 38, 43};
  static const int plain[5] = {35, 38, 43, 48, 53};
  *hp -= rollBombDamage(lovelyBombFitted() ? lovely : plain);
  // A bomb that hits skips the missed state, and with it the miss sound and spark. An index out of
  // range frees nothing, though the damage has been dealt.
  if (inBombs(bomb)) homingBombs.state[bomb] = HOMING_FREE;
}

void aimHomingBomb(int bomb, float* aim, float y, float x) {
  PointF target;
  // On a bad bomb or target the caller's aim keeps its last value, so the bomb goes on turning
  // towards that.
  if (!inBombs(bomb) || !lockTargetPosition(homingBombs.targetKind[bomb], homingBombs.targetIndex[bomb], &target))
    return;
  *aim = bearingDegrees(x, y, target.x, target.y);
}

void setHomingBombStartHeading(int bomb, float* heading) {
  PointF target;
  if (!inBombs(bomb) || !lockTargetPosition(homingBombs.targetKind[bomb], homingBombs.targetIndex[bomb], &target))
    return;
  // The direction from the craft to the target, the reverse of what aimHomingBomb returns.
  float h = bearingDegrees(target.x, target.y, kLaunchX, kLaunchY);
  // Each guided start curves out on the other side from the last.
  if (homingSideFlag == 1) {
    h -= 90.0f;
    homingSideFlag = 0;
  } else {
    h += 90.0f;
    homingSideFlag = 1;
  }
  // Folds the result after the quarter turn: 30 - 90 = -60 becomes 300, and 300 + 90 = 390 becomes
  // 30.
  if (h < 0.0f) h += 360.0f;
  else if (h >= 360.0f) h -= 360.0f;
  *heading = h;
}

void launchHomingBomb() {
  // A plain release left pending when the technology came is dropped as a homing bomb.
  if (bombState == BOMB_RELEASE_HOMING || bombState == BOMB_RELEASE_PLAIN) {
    releaseFromCharge();
    return;
  }
  // No release is pending here, so the next one that finds the bombs busy gets its full extra
  // frame.
  homingReleaseBlocked = 0;
  if (twinHomingMode != 2 && twinHomingMode != 3) return;
  twinHomingDelay += 1;
  if (twinHomingDelay < TWIN_HOMING_DELAY_FRAMES) return;
  int i = firstFreeHomingBomb();
  // The delay and the mode are kept, so the second bomb tries again in the next call.
  if (i < 0) return;
  PointF at;
  // The lock itself was cleared by the first release, so this goes by the target names left in it.
  // If they no longer give a position, the second bomb falls instead.
  if (twinHomingMode == 3 && lockTargetPosition(homingLock.targetKind, homingLock.targetIndex, &at)) {
    guideBomb(i, homingLock.targetKind, homingLock.targetIndex);
  } else {
    homingBombs.state[i] = HOMING_FALLING;
    homingBombs.targetIndex[i] = -1;
  }
  placeAtCraft(i);
  // Closes the pair; otherwise the second bomb would bring on a third.
  twinHomingMode = 0;
}

void updateHomingBombs() {
  for (int i = 0; i < HOMING_BOMB_COUNT; ++i) {
    float& x = homingBombs.x[i];
    float& y = homingBombs.y[i];
    int32_t& frame = homingBombs.frame[i];
    switch (homingBombs.state[i]) {
      case HOMING_FALLING:
        x += scrollDeltaDiv30.x;
        y += scrollDeltaDiv30.y;
        // Drawn for frames 0 to 89, then the count restarts for the window state, where the bomb
        // still moves but is not drawn.
        if (frame < 90) {
          drawHomingBomb(i);
          frame += 1;
        } else {
          frame = 0;
          homingBombs.state[i] = HOMING_FALL_WINDOW;
        }
        break;
      case HOMING_GUIDED:
        // Steering pauses while framePhase3 is 0; movement does not.
        if (framePhase3 != 0) steer(i);
        moveAngle24Layer30(homingBombs.heading[i], &x, &y, homingBombs.speed[i]);
        // After 80 frames the slow approach ends and the bomb dives at 4.5 with a turn rate of 45.
        if (frame >= 80) {
          homingBombs.speed[i] = 4.5f;
          homingBombs.turnRate[i] = 45.0f;
          frame = 0;
          homingBombs.state[i] = HOMING_DIVE_WINDOW;
        } else {
          if (frame >= 20) {
            // Frame 20 gives row 0 and frame 79 row 5; the branch for 80 and above keeps the index
            // inside the table. The new speed takes effect with the next move, as this frame's is
            // already done.
            const GuidedBand& band = kGuidedBands[frame / 10 - 2];
            homingBombs.speed[i] = band.speed;
            homingBombs.turnRate[i] = band.turnRate;
          }
          drawHomingBomb(i);
          frame += 1;
        }
        break;
      case HOMING_FALL_WINDOW:
        x += scrollDeltaDiv30.x;
        y += scrollDeltaDiv30.y;
        // The window lasts eleven updates: ten raise the count from 0 to 10 and the next one ends
        // it.
        if (frame >= 10) homingBombs.state[i] = HOMING_MISSED;
        else frame += 1;
        break;
      case HOMING_DIVE_WINDOW:
        if (framePhase3 != 0) steer(i);
        moveAngle24Layer30(homingBombs.heading[i], &x, &y, homingBombs.speed[i]);
        if (frame >= 10) homingBombs.state[i] = HOMING_MISSED;
        else frame += 1;
        break;
      // Reached one update after the window closes, so the slot becomes free again only after the
      // sound and spark step has run.
      case HOMING_MISSED:
        playThrottledHitSound(HIT_SOUND_HAZURE);
        homingBombs.state[i] = HOMING_FREE;
        spawnSpark(firstFreeEffectSlot(EFFECT_SPARK), x, y);
        break;
      default: break;
    }
  }
}
