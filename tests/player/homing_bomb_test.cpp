#include "shell/motion.h"
#include "support/drawn_texts.h"
#include "support/weapons_fixture.h"

namespace {

class HomingBomb : public Weapons {
 protected:
  void chooseForTest() override {
    Weapons::chooseForTest();
    techHomingBomb = 1;
  }
  // A SAKANA standing on the ground as its own update would run it: it moves with the ground
  // layer, offers itself to the lock and takes the homing bombs in their damage windows.
  void groundTarget(int i) {
    EnemyRecord& r = sakanaPool[i];
    if (r.state != ENEMY_ACTIVE) return;
    r.x += scrollDeltaDiv30.x;
    r.y += scrollDeltaDiv30.y;
    SDL_Rect box = {toCoordinate16(r.x), toCoordinate16(r.y), 24, 24};
    tryLockHomingBomb(&box, LOCK_TARGET_SAKANA, i, r.x, r.y, r.hp);
    for (int b = 0; b < HOMING_BOMB_COUNT; ++b) {
      // A bomb does harm in its two window states alone, and damageByHomingBomb frees it, so one
      // bomb cannot hit twice.
      int s = homingBombs.state[b];
      if ((s == HOMING_FALL_WINDOW || s == HOMING_DIVE_WINDOW) && testHomingBombHit(&box, b) == 1)
        damageByHomingBomb(&r.hp, b);
    }
    if (r.hp < 1) r.state = ENEMY_FREE;
  }
  // The dispatcher's order: the targets first, then the player step.
  void frameWithTargets() {
    readInput();
    stepFrameCounters();
    nowMs += 16;
    // The targets meet the lock squares and bombs as the previous player step left them; running
    // the player first would shift locks and hits by a frame.
    for (int i = 0; i < SAKANA_POOL_SIZE; ++i) groundTarget(i);
    updateSuzaku();
  }
  void placeSakana(int i, float x, float y, int hp) {
    putBackSlotAsAtStart(sakanaPool, i);
    sakanaPool[i].state = ENEMY_ACTIVE;
    sakanaPool[i].x = x;
    sakanaPool[i].y = y;
    sakanaPool[i].hp = hp;
  }
  // Sets what tryLockHomingBomb asks for, a ready charge and an even frame, and then places the
  // squares for the craft's present heading.
  void readyCharge() {
    bombState = BOMB_READY;
    frameParity = 0;  // the lock zone is tested on even frames
    updateLockZone();
  }
};

// Headings go in steps of 15 degrees and grow to the left, so the side squares are the ahead
// squares of the neighbouring headings: the left one at 345 is the ahead one at 0, across the
// wrap. The marker is 24 pixels wide and centred in the ahead square: at heading 0 the centre is
// 276 + 24 = 300, so the marker's x is 288. Level 2 has wider squares, 72 instead of 48, and they
// lie further out.
TEST_F(HomingBomb, LockSquaresLieOnTheRingAheadAndOneStepToEitherSide) {
  const struct {
    int heading;
    int zyosyu;
    SDL_Rect ahead, left, right;
    float markerX, markerY;
  } cases[] = {
      {0, 0, {276, 79, 48, 48}, {257, 83, 48, 48}, {296, 83, 48, 48}, 288, 91},
      {0, 2, {264, 55, 72, 72}, {240, 59, 72, 72}, {288, 59, 72, 72}, 288, 79},
      {90, 1, {192, 163, 48, 48}, {196, 182, 48, 48}, {196, 144, 48, 48}, 204, 175},
      {165, 0, {257, 243, 48, 48}, {277, 247, 48, 48}, {237, 234, 48, 48}, 269, 255},
      {195, 0, {296, 243, 48, 48}, {316, 234, 48, 48}, {277, 247, 48, 48}, 308, 255},
      {165, 2, {240, 243, 72, 72}, {264, 247, 72, 72}, {216, 234, 72, 72}, 264, 267},
      {345, 0, {296, 83, 48, 48}, {276, 79, 48, 48}, {316, 92, 48, 48}, 308, 95},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    playerHeading = c.heading;
    zyosyuLevel = c.zyosyu;
    updateLockZone();
    const SDL_Rect* want[3] = {&c.ahead, &c.left, &c.right};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(homingLock.squares[k].x, want[k]->x) << c.heading << " square " << k;
      EXPECT_EQ(homingLock.squares[k].y, want[k]->y) << c.heading << " square " << k;
      EXPECT_EQ(homingLock.squares[k].w, want[k]->w) << c.heading << " square " << k;
    }
    EXPECT_FLOAT_EQ(homingLock.marker.x, c.markerX);
    EXPECT_FLOAT_EQ(homingLock.marker.y, c.markerY);
  }
  homingLock.locked = 1;
  playerHeading = 90;
  updateLockZone();
  EXPECT_EQ(homingLock.squares[0].x, 296);  // a lock holds the squares where they were
}

TEST_F(HomingBomb, TheFirstTargetInTheSquaresLocksTheMarkerFollowsItAndTheLockDropsWhenItLeaves) {
  readyCharge();
  SDL_Rect inside = {280, 90, 24, 24};
  SDL_Rect alsoInside = {290, 95, 24, 24};
  SDL_Rect outside = {10, 10, 24, 24};
  tryLockHomingBomb(&inside, LOCK_TARGET_SAKANA, 4, 280, 90, 0);  // a dead target does not lock
  EXPECT_EQ(homingLock.locked, 0);
  tryLockHomingBomb(&inside, LOCK_TARGET_SAKANA, 4, 280, 90, 12);
  EXPECT_EQ(homingLock.locked, 1);
  EXPECT_EQ(homingLock.targetKind, LOCK_TARGET_SAKANA);
  EXPECT_EQ(homingLock.targetIndex, 4);
  EXPECT_EQ(chunkCalls(switchId(SWITCH_MOVE), 0, 0), 1);
  // A second target in the squares cannot take over the lock; the same kind and index, offered
  // again, moves the marker.
  tryLockHomingBomb(&alsoInside, LOCK_TARGET_SAME, 1, 290, 95, 30);
  EXPECT_EQ(homingLock.targetKind, LOCK_TARGET_SAKANA);
  tryLockHomingBomb(&alsoInside, LOCK_TARGET_SAKANA, 4, 290, 95, 12);
  EXPECT_FLOAT_EQ(homingLock.marker.x, 290);
  EXPECT_FLOAT_EQ(homingLock.marker.y, 95);
  // Only parity-0 frames test, and only with the charge ready and paid for.
  frameParity = 1;
  tryLockHomingBomb(&outside, LOCK_TARGET_SAKANA, 4, 10, 10, 12);
  frameParity = 0;
  playerEnergy = 150;
  tryLockHomingBomb(&outside, LOCK_TARGET_SAKANA, 4, 10, 10, 12);
  // Covers both calls above: neither the odd frame nor an energy of 150 let the lock be tested, so
  // it stayed.
  EXPECT_EQ(homingLock.locked, 1);
  playerEnergy = 1000;
  nowMs += 1000;
  tryLockHomingBomb(&outside, LOCK_TARGET_SAKANA, 4, 10, 10, 12);
  EXPECT_EQ(homingLock.locked, 0);
  EXPECT_EQ(homingLock.targetKind, -1);
  EXPECT_EQ(homingLock.targetIndex, -1);
  EXPECT_EQ(chunkCalls(switchId(SWITCH_CANCEL), 0, 0), 1);
}

TEST_F(HomingBomb, LockedBombCurvesOutSlowsAndDivesOntoItsTarget) {
  setKey(SDLK_a, true);
  for (int i = 0; i < 60 && bombState != BOMB_READY; ++i) frameWithTargets();
  placeSakana(2, 288, 80, 200);  // ahead of the craft, in the squares, as the charge is ready
  // Two frames, because the lock is tested on even ones and one of the two is even.
  frameWithTargets();
  frameWithTargets();
  ASSERT_EQ(homingLock.locked, 1);
  EXPECT_EQ(homingLock.targetIndex, 2);
  setKey(SDLK_a, false);
  frameWithTargets();
  ASSERT_EQ(homingBombs.state[0], HOMING_GUIDED);
  EXPECT_EQ(homingLock.locked, 0);
  EXPECT_EQ(homingLock.targetIndex, 2);  // kept for a second bomb
  EXPECT_EQ(homingBombs.targetKind[0], LOCK_TARGET_SAKANA);
  const struct {
    int frame;
    float speed;
    float turnRate;
  } schedule[] = {{10, 2.1f, 5.625f}, {25, 2.1f, 6.58125f},  {35, 1.8f, 7.8975f},  {45, 1.5f, 9.84375f},
                  {55, 1.1f, 11.25f}, {65, 0.7f, 12.65625f}, {75, 0.3f, 15.46875f}};
  // Each row is read once the bomb's frame counter has passed it. Speed falls from 2.1 to 0.3
  // while the turn rate climbs from 5.625 to 15.46875, so the bomb swings out wide and then turns
  // almost on the spot.
  for (const auto& step : schedule) {
    while (homingBombs.frame[0] <= step.frame) frameWithTargets();
    EXPECT_FLOAT_EQ(homingBombs.speed[0], step.speed) << step.frame;
    EXPECT_FLOAT_EQ(homingBombs.turnRate[0], step.turnRate) << step.frame;
  }
  while (homingBombs.state[0] == HOMING_GUIDED) frameWithTargets();
  EXPECT_EQ(homingBombs.state[0], HOMING_DIVE_WINDOW);
  EXPECT_FLOAT_EQ(homingBombs.speed[0], 4.5f);
  EXPECT_FLOAT_EQ(homingBombs.turnRate[0], 45);
  while (homingBombs.state[0] == HOMING_DIVE_WINDOW) frameWithTargets();
  EXPECT_EQ(homingBombs.state[0], HOMING_FREE);  // freed by the hit, no miss
  // 35 and 53 are the lowest and highest results listed in the damage test for level 0 without the
  // LOVELY BOMB.
  EXPECT_LE(sakanaPool[2].hp, 200 - 35);
  EXPECT_GE(sakanaPool[2].hp, 200 - 53);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_HAZURE), 0, 5), 0);
}

TEST_F(HomingBomb, TwinGuidedBombsStartTowardOppositeSides) {
  equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1;
  placeSakana(0, 400, 60, 100);
  // The fields are target index, target kind, locked, marker and squares.
  homingLock = {0, LOCK_TARGET_SAKANA, 1, {400, 60}, {}};
  bombState = BOMB_RELEASE_HOMING;
  launchHomingBomb();
  const float bearing = bearingDegrees(400, 60, 288, 175);
  // Here the bearing plus 90 has passed 360 and is brought back into range. The second bomb starts
  // at the bearing minus 90, half a turn away.
  EXPECT_FLOAT_EQ(homingBombs.heading[0], bearing + 90 - 360);
  EXPECT_FLOAT_EQ(homingBombs.aim[0], bearingDegrees(288, 175, 400, 60));
  EXPECT_EQ(twinHomingMode, 3);
  // With the first call these make 12 and the twin is still waiting; the 13th launches it.
  for (int i = 0; i < 11; ++i) launchHomingBomb();
  EXPECT_EQ(homingBombs.state[1], HOMING_FREE);
  launchHomingBomb();
  EXPECT_EQ(homingBombs.state[1], HOMING_GUIDED);
  EXPECT_FLOAT_EQ(homingBombs.heading[1], bearing - 90);
  EXPECT_EQ(twinHomingMode, 0);
  EXPECT_EQ(chunkCalls(seId(SE_MY_BOMB), 0, 1), 2);
}

TEST_F(HomingBomb, WithoutALockItFallsForNinetyFramesOpensItsWindowAndMisses) {
  scrollDeltaDiv30 = {0.5f, 1};
  bombState = BOMB_RELEASE_HOMING;
  launchHomingBomb();
  EXPECT_EQ(homingBombs.state[0], HOMING_FALLING);
  // After 90 updates it is still falling and the 91st opens the window. The ground moves it down
  // by 1 each time, hence 175 + 91.
  for (int i = 0; i < 90; ++i) updateHomingBombs();
  EXPECT_EQ(homingBombs.state[0], HOMING_FALLING);
  updateHomingBombs();
  EXPECT_EQ(homingBombs.state[0], HOMING_FALL_WINDOW);
  EXPECT_FLOAT_EQ(homingBombs.y[0], 175 + 91);
  // The window lasts through ten more updates and the 11th turns it into a miss. One further
  // update frees the bomb, with the voice and the spark.
  for (int i = 0; i < 10; ++i) updateHomingBombs();
  EXPECT_EQ(homingBombs.state[0], HOMING_FALL_WINDOW);
  updateHomingBombs();
  EXPECT_EQ(homingBombs.state[0], HOMING_MISSED);
  updateHomingBombs();
  EXPECT_EQ(homingBombs.state[0], HOMING_FREE);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_HAZURE), 0, 5), 1);
  EXPECT_EQ(effectPool[0].sparkActive, 1);
}

TEST_F(HomingBomb, TheHonkyochiLockReadsItsOwnRecordAndAnUnreadableLockFallsUnguided) {
  honkyochi.x = 330;
  honkyochi.y = 90;
  // Index 16 does no harm for this kind, because the position comes from the single honkyochi
  // record. The same index with LOCK_TARGET_SHIREITOU cannot be read, and the bomb falls.
  homingLock = {16, LOCK_TARGET_HONKYOCHI, 1, {330, 90}, {}};
  bombState = BOMB_RELEASE_HOMING;
  launchHomingBomb();
  EXPECT_EQ(homingBombs.state[0], HOMING_GUIDED);
  EXPECT_FLOAT_EQ(homingBombs.aim[0], bearingDegrees(288, 175, 330, 90));
  homingLock = {16, LOCK_TARGET_SHIREITOU, 1, {0, 0}, {}};  // past the sixteen records
  bombState = BOMB_RELEASE_HOMING;
  launchHomingBomb();
  EXPECT_EQ(homingBombs.state[1], HOMING_FALLING);
}

TEST_F(HomingBomb, AReleaseWithEveryBombBusyIsDroppedOrCalledOffTheNextFrame) {
  for (bool freed : {true, false}) {
    SCOPED_TRACE(freed ? "a bomb frees" : "none frees");
    startCaseAfresh();
    // Frame 0 gives each window time to spare, so that no bomb frees itself during the two frames
    // flown.
    for (int i = 0; i < HOMING_BOMB_COUNT; ++i) homingBombs.state[i] = HOMING_FALL_WINDOW, homingBombs.frame[i] = 0;
    playerEnergy = 500;
    bombChargeStart = nowMs - 1000;
    bombState = BOMB_READY;
    flyFrame();  // released with the button up
    EXPECT_EQ(bombState, BOMB_RELEASE_HOMING);
    EXPECT_FLOAT_EQ(playerEnergy, 500 - 77);
    if (freed) homingBombs.state[6] = HOMING_FREE;
    flyFrame();
    EXPECT_EQ(bombState, BOMB_IDLE);
    EXPECT_EQ(homingBombs.state[6], freed ? HOMING_FALLING : HOMING_FALL_WINDOW);
    // The 77 was paid at the release. If a bomb frees up, it stays spent at 423; if none does, it
    // is given back and the energy returns to 500.
    EXPECT_FLOAT_EQ(playerEnergy, freed ? 500 - 77 : 500);
  }
}

// The pending state names the plain bomb, but techHomingBomb is already 1, and that decides what
// is dropped.
TEST_F(HomingBomb, APlainReleaseLeftPendingWhenTheTechnologyArrivesDropsAsAHomingBomb) {
  bombState = BOMB_RELEASE_PLAIN;
  flyFrame();
  EXPECT_EQ(bombState, BOMB_IDLE);
  EXPECT_EQ(homingBombs.state[0], HOMING_FALLING);
}

// Rolls 5 and 6 sit on either side of a band edge, giving 38 and 43. The level counts without the
// LOVELY BOMB too: roll 31 at level 1 gives 56, more than the 53 of the top roll at level 0.
TEST_F(HomingBomb, DiveDamageFollowsItsOwnBands) {
  const struct {
    int r;
    bool lovely;
    int level;
    int damage;
  } cases[] = {{0, false, 0, 35}, {5, false, 0, 38}, {6, false, 0, 43}, {30, false, 0, 48}, {54, false, 0, 53},
               {0, true, 0, 21},  {15, true, 0, 33}, {54, true, 0, 43}, {31, false, 1, 56}, {1, true, 2, 33}};
  for (const auto& c : cases) {
    startCaseAfresh();
    equipmentSlots[SLOT_LOVELY_BOMB].fitted = c.lovely ? 1 : 0;
    lovelyBombLevel = c.level;
    homingBombs.state[7] = HOMING_DIVE_WINDOW;
    int hp = 100;
    seedRolling(c.r);
    damageByHomingBomb(&hp, 7);
    EXPECT_EQ(100 - hp, c.damage) << "r " << c.r;
    EXPECT_EQ(homingBombs.state[7], HOMING_FREE);
  }
}

// A bomb at 100 covers pixels 106 to 117. A box of 16 from 90 ends at 105 and misses; one of 17
// ends at 106 and hits.
TEST_F(HomingBomb, HitTestUsesTheBombsMiddleTwelvePixels) {
  const struct {
    SDL_Rect box;
    int hit;
  } cases[] = {{{106, 106, 1, 1}, 1},
               {{117, 117, 4, 4}, 1},
               {{118, 106, 4, 4}, 0},
               {{90, 90, 16, 16}, 0},
               {{90, 90, 17, 17}, 1}};
  for (const auto& c : cases) {
    startCaseAfresh();
    homingBombs.x[1] = 100;
    homingBombs.y[1] = 100;
    SDL_Rect box = c.box;
    EXPECT_EQ(testHomingBombHit(&box, 1), c.hit) << box.x << "," << box.y;
  }
  SDL_Rect box = {0, 0, 600, 375};
  // An index past the last bomb gives 0, even for a box as large as the view.
  EXPECT_EQ(testHomingBombHit(&box, HOMING_BOMB_COUNT), 0);
}

TEST_F(HomingBomb, MarkerRowsAnimateAndTheLockedMarkerCallsFire) {
  replaceSheet(imgBombS, makeCellSheet(1, 8, 2, 24));
  frameParity = 1;
  lockMarkerCounter = 20;
  drawLockMarkerSprite(1, 100, 100);
  EXPECT_EQ(rgbAt(112, 112), 0u);  // searching: only on parity-0 frames, still counting
  EXPECT_EQ(lockMarkerCounter, 21);
  frameParity = 0;
  drawLockMarkerSprite(1, 100, 100);
  EXPECT_EQ(rgbAt(112, 112), cellColour(1, 5, 1));
  // The searching row wraps after 32 counts, four to a cell, so 21 shows cell 5. The locked row
  // wraps after 16, two to a cell, so 15 shows cell 7.
  lockMarkerCounter = 31;
  drawLockMarkerSprite(1, 100, 100);
  EXPECT_EQ(lockMarkerCounter, 0);
  lockMarkerCounter = 20;  // left by the searching row: the locked row starts afresh
  drawLockMarkerSprite(0, 200, 100);
  EXPECT_EQ(rgbAt(212, 112), cellColour(1, 0, 0));
  lockMarkerCounter = 15;
  drawLockMarkerSprite(0, 200, 100);
  EXPECT_EQ(rgbAt(212, 112), cellColour(1, 7, 0));
  EXPECT_EQ(lockMarkerCounter, 0);
  homingLock.locked = 1;
  homingLock.marker = {300, 50};
  startTextLog();
  drawLockMarker();
  EXPECT_TRUE(textStartsAt(324, 50, fontA6, 'F'));  // "FIRE!!"
  expectTextsDrawn({{FACE_A6, 324, 50, "FIRE!!"}}, "the locked marker");
  // It blinks at half the frame rate, and the searching marker says nothing.
  for (int32_t locked : {1, 0}) {
    frameParity = locked;
    homingLock.locked = locked;
    startTextLog();
    drawLockMarker();
    expectTextsDrawn({}, locked ? "the locked marker, odd frame" : "the searching marker");
  }
  replaceSheet(imgBombS, nullptr);
}

}  // namespace
