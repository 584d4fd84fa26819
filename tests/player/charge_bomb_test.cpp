/*
 * Drives the charged bomb frame by frame: fire held until the charge is ready, let go to pay
 * energy and fill a slot of bombs, then fall, burst, and hit or miss. Most cases set the game's
 * globals directly, run flyFrame or one bomb function, and read the slots, the sound calls and the
 * screen back. A slot goes from FREE to FALLING, BURST and MISSED and is free again after a hit or
 * the miss spark. Order matters, as bombChargeStart, twinBombPending and the slots carry over from
 * frame to frame; loops over many cases therefore begin each with startCaseAfresh.
 */
#include "shell/resets.h"
#include "support/drawn_texts.h"
#include "support/weapons_fixture.h"

namespace {

class ChargeBomb : public Weapons {
 protected:
  // Presses fire and holds it until the charge has run for at least `ms`.
  void holdFireFor(uint32_t ms) {
    // The first frame must come before the loop, since the press sets bombChargeStart there;
    // without it the wait would be measured from an older start.
    setKey(SDLK_a, true);
    flyFrame();
    while (nowMs - bombChargeStart < ms) flyFrame();
  }
  // The bomb reacts to the release only when a frame is flown, so the key change alone would leave
  // bombState as it was.
  void releaseFire() {
    setKey(SDLK_a, false);
    flyFrame();
  }
};

TEST_F(ChargeBomb, HeldFireIsReadyAfter750msAndTheReleaseDropsTheBomb) {
  setKey(SDLK_a, true);
  flyFrame();
  EXPECT_EQ(bombState, BOMB_CHARGING);
  // The loop below stops one 16 ms frame short of BOMB_CHARGE_MS, so the state is still CHARGING
  // after it and the very next frame must turn it to READY.
  const uint32_t start = bombChargeStart;
  while (nowMs + 16 - start < BOMB_CHARGE_MS) flyFrame();
  EXPECT_EQ(bombState, BOMB_CHARGING);
  EXPECT_EQ(chunkCalls(seId(SE_LOCK_ON), 0, 0), 0);
  fillScreen(0);
  flyFrame();
  EXPECT_EQ(bombState, BOMB_READY);
  EXPECT_EQ(chunkCalls(seId(SE_LOCK_ON), 0, 0), 1);
  EXPECT_TRUE(textStartsAt(312, 187, fontA6, 'B'));  // "BOMB"
  EXPECT_TRUE(textStartsAt(312, 193, fontA6, 'R'));  // "READY"
  const float before = playerEnergy;
  const PointF ground = scrollDeltaDiv30;  // the bomb moves in the frame it drops
  releaseFire();
  EXPECT_EQ(bombState, BOMB_IDLE);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FALLING);
  // 288, 175 is the corner of a 24 x 24 cell whose middle, 300, 187, is the craft's middle on the
  // screen. The ground's step is added once, for the frame of the drop.
  EXPECT_FLOAT_EQ(bombs[0].x, 288 + ground.x);
  EXPECT_FLOAT_EQ(bombs[0].y, 175 + ground.y);
  EXPECT_EQ(chunkCalls(seId(SE_MY_BOMB), 0, 1), 1);
  EXPECT_FLOAT_EQ(playerEnergy, before - 77);
  // The release restarts the charge clock, so the next hold counts from zero.
  EXPECT_EQ(bombChargeStart, nowMs);
  EXPECT_EQ(bombs[1].state, BOMB_SLOT_FREE);  // no second bomb without LOVELY BOMB
}

TEST_F(ChargeBomb, ReleaseBeforeTheChargeDropsNothingAndTheNextPressChargesAfresh) {
  holdFireFor(700);
  releaseFire();
  EXPECT_EQ(bombState, BOMB_CHARGING);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
  flyFrames(30);
  EXPECT_EQ(bombState, BOMB_CHARGING);  // the released button keeps the charge from running on
  // With 16 ms frames the hold ends at 736 ms, still short of 750, and one more frame makes 752.
  // Had any of the earlier 700 ms counted, the bomb would be ready long before.
  holdFireFor(730);
  EXPECT_EQ(bombState, BOMB_CHARGING);
  flyFrame();
  EXPECT_EQ(bombState, BOMB_READY);
}

TEST_F(ChargeBomb, LovelyBombNeedsMoreEnergyCostsMoreAndDropsTwoBombsTwelveFramesApart) {
  equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1;
  // Just above the 197.8 that the lovely bomb asks for; the release then takes half of that, 98.9,
  // once for both bombs.
  playerEnergy = 200;
  holdFireFor(BOMB_CHARGE_MS);
  EXPECT_EQ(bombState, BOMB_READY);
  EXPECT_EQ(chunkCalls(seId(SE_LOCK_ON), 0, 0), 1);
  EXPECT_TRUE(textStartsAt(312, 187, fontA6, 'L'));  // "LOVELY BOMB"
  const float before = playerEnergy;
  releaseFire();
  EXPECT_FLOAT_EQ(playerEnergy, before - 98.9f);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FALLING);
  // The release frame drops the first bomb; after 11 more the second is still due, and the twelfth
  // drops it.
  flyFrames(11);
  EXPECT_EQ(bombs[1].state, BOMB_SLOT_FREE);
  flyFrame();
  EXPECT_EQ(bombs[1].state, BOMB_SLOT_FALLING);
  EXPECT_EQ(bombs[0].age - bombs[1].age, 12);
  EXPECT_EQ(chunkCalls(seId(SE_MY_BOMB), 0, 1), 2);
  EXPECT_EQ(twinBombPending, 0);
}

TEST_F(ChargeBomb, ASecondBombStillDueWhenTheMissionEndsIsNotDroppedInTheNext) {
  equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1;
  techHomingBomb = 0;
  // Sets up by hand a second bomb that is five frames from dropping. The 20 frames flown after the
  // reset are more than enough for it to fall if the reset left it pending.
  twinBombPending = 1;
  twinBombDelay = 5;
  twinHomingMode = 3;
  resetMissionState();
  flyFrames(20);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
  // A pending second bomb can go to either pool, so the homing one is switched on and watched as
  // well.
  techHomingBomb = 1;
  flyFrames(20);
  EXPECT_EQ(homingBombs.state[0], HOMING_FREE);
}

TEST_F(ChargeBomb, TooLittleEnergyRefusesFourTimesAndTheReleaseCostsNothing) {
  equipmentSlots[SLOT_LOVELY_BOMB].fitted = 1;
  // Enough for a plain bomb (154) but not for a lovely one (197.8), so the refusal comes from the
  // dearer limit.
  playerEnergy = 190;
  holdFireFor(BOMB_CHARGE_MS);
  EXPECT_EQ(bombState, BOMB_READY);
  // The 3 counts the repeats after the first play, so this one call sounds four times.
  EXPECT_EQ(chunkCalls(switchId(SWITCH_CANCEL), 3, 0), 1);
  EXPECT_EQ(chunkCalls(seId(SE_LOCK_ON), 0, 0), 0);
  fillScreen(0);
  flyFrame();
  EXPECT_TRUE(textStartsAt(312, 187, fontB6, 'E'));  // "ENEGRY"
  EXPECT_TRUE(textStartsAt(312, 193, fontB6, 'N'));  // "NOTHING!"
  const float before = playerEnergy;
  releaseFire();
  EXPECT_EQ(bombState, BOMB_IDLE);
  EXPECT_FLOAT_EQ(playerEnergy, before);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
}

// What the charged bomb says on a frame it is held: its kind and READY, or the refusal.
TEST_F(ChargeBomb, TheHeldBombNamesItsKindOrRefusesForWantOfEnergy) {
  // The limit is twice the cost: 154 for the plain bomb's 77 and 197.8 for the lovely one's 98.9.
  // Energy equal to the limit is enough, and 0.1 less is refused. Homing changes the name but not
  // the limit.
  const struct {
    const char* name;
    bool lovely;
    int32_t homing;
    float energy;
    std::vector<DrawnText> texts;
  } cases[] = {
      {"plain", false, 0, 154, {{FACE_A6, 312, 187, "BOMB"}, {FACE_A6, 312, 193, "READY"}}},
      {"lovely", true, 0, 197.8f, {{FACE_A6, 312, 187, "LOVELY BOMB"}, {FACE_A6, 312, 193, "READY"}}},
      {"homing", false, 1, 154, {{FACE_A6, 312, 187, "HOMING BOMB"}, {FACE_A6, 312, 193, "READY"}}},
      {"homing lovely", true, 1, 197.8f, {{FACE_A6, 312, 187, "HOMING LOVELY BOMB"}, {FACE_A6, 312, 193, "READY"}}},
      {"plain refused", false, 0, 153.9f, {{FACE_B6, 312, 187, "ENEGRY"}, {FACE_B6, 312, 193, "NOTHING!"}}},
      {"homing lovely refused", true, 1, 197.7f, {{FACE_B6, 312, 187, "ENEGRY"}, {FACE_B6, 312, 193, "NOTHING!"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    equipmentSlots[SLOT_LOVELY_BOMB].fitted = c.lovely ? 1 : 0;
    techHomingBomb = c.homing;
    // Each case charges with plenty of energy and gets its own amount only afterwards, so the
    // logged frame has to judge the energy of that moment and not that of the start.
    playerEnergy = 500;
    holdFireFor(BOMB_CHARGE_MS);
    playerEnergy = c.energy;
    startTextLog();
    flyFrame();
    expectTextsDrawn(c.texts, std::string("the held bomb, ") + c.name);
  }
}

TEST_F(ChargeBomb, EnergyLostWhileHoldingTurnsTheReadyBombIntoTheRefusal) {
  // 160 passes the plain limit of 154 and 150 does not. The energy is judged again while the
  // button is held, and the release then neither pays nor drops.
  playerEnergy = 160;
  holdFireFor(BOMB_CHARGE_MS);
  EXPECT_EQ(chunkCalls(seId(SE_LOCK_ON), 0, 0), 1);
  playerEnergy = 150;  // rammed while holding
  fillScreen(0);
  flyFrame();
  EXPECT_TRUE(textStartsAt(312, 187, fontB6, 'E'));
  releaseFire();
  EXPECT_EQ(bombState, BOMB_IDLE);
  EXPECT_FLOAT_EQ(playerEnergy, 150);
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
}

TEST_F(ChargeBomb, WithEveryBombInTheAirTheReleaseWaitsForAFreeSlot) {
  // All slots are taken at age 0. The hold lasts about 48 frames and the fall 91, so no slot comes
  // free by itself before the checks; older bombs would spoil the wait.
  for (BombSlot& b : bombs) b = {100, 100, 1, 0};
  holdFireFor(BOMB_CHARGE_MS);
  releaseFire();
  EXPECT_EQ(bombState, BOMB_RELEASE_PLAIN);
  flyFrames(3);
  EXPECT_EQ(bombState, BOMB_RELEASE_PLAIN);
  // One slot freed by hand is enough: the waiting release takes it in the next frame without
  // another press.
  bombs[5].state = BOMB_SLOT_FREE;
  flyFrame();
  EXPECT_EQ(bombState, BOMB_IDLE);
  EXPECT_EQ(bombs[5].state, BOMB_SLOT_FALLING);
  // The bomb is already updated once in the frame that drops it.
  EXPECT_EQ(bombs[5].age, 1);
}

TEST_F(ChargeBomb, FallsWithTheGroundFor91FramesBurstsFor10AndAMissSparks) {
  bombs[0] = {288, 175, BOMB_SLOT_FALLING, 0};
  scrollDeltaDiv30 = {0.5f, -0.25f};
  // After 90 updates the bomb still falls, and the 91st starts the burst and sets the age back to
  // 0, from which the burst's own 10 frames are counted.
  for (int i = 0; i < BOMB_FALL_FRAMES - 1; ++i) updateBombs();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FALLING);
  updateBombs();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  EXPECT_EQ(bombs[0].age, 0);
  // All 91 updates move the bomb with the ground: 288 + 45.5 = 333.5.
  EXPECT_FLOAT_EQ(bombs[0].x, 288 + 91 * 0.5f);
  for (int i = 0; i < BOMB_BURST_FRAMES - 1; ++i) updateBombs();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  updateBombs();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_MISSED);
  const float x = bombs[0].x, y = bombs[0].y;
  explodeExpiredBombs();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_FREE);
  EXPECT_EQ(effectPool[0].sparkActive, 1);
  // The spark sits at the middle of the 24 x 24 cell, 12 from its corner, and freeing the slot
  // goes with it.
  EXPECT_FLOAT_EQ(effectPool[0].sparkPos.x, x + 12);
  EXPECT_FLOAT_EQ(effectPool[0].sparkPos.y, y + 12);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_HAZURE), 0, 5), 1);  // the miss voice
}

TEST_F(ChargeBomb, BurstDamageFollowsTheBandsOfTheRollAndTheLovelyLevel) {
  struct Case {
    int r;
    bool lovely;
    int level;
    int damage;
  } cases[] = {
      {0, false, 0, 35},  {1, false, 0, 41},  {5, false, 0, 41},  {6, false, 0, 48},  {15, false, 0, 48},
      {16, false, 0, 53}, {30, false, 0, 53}, {31, false, 0, 64}, {54, false, 0, 64}, {0, true, 0, 21},
      {5, true, 0, 28},   {15, true, 0, 35},  {30, true, 0, 38},  {54, true, 0, 45},  {0, false, 1, 38},
      {0, false, 2, 40},  {54, false, 2, 69}, {31, true, 2, 50},  {16, false, 7, 58},
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    equipmentSlots[SLOT_LOVELY_BOMB].fitted = c.lovely ? 1 : 0;
    lovelyBombLevel = c.level;
    bombs[3] = {100, 100, BOMB_SLOT_BURST, 4};
    int hp = 100;
    // Seeds the generator so that the damage roll comes out as r; it must come right before
    // damageByBomb, or another draw would use up the roll.
    seedRolling(c.r);
    damageByBomb(&hp, 3);
    EXPECT_EQ(100 - hp, c.damage) << "r " << c.r << " lovely " << c.lovely << " level " << c.level;
    EXPECT_EQ(bombs[3].state, BOMB_SLOT_FREE);
  }
}

TEST_F(ChargeBomb, OneBurstHurtsOnlyTheFirstTargetThatTestsIt) {
  bombs[0] = {100, 100, BOMB_SLOT_BURST, 3};
  SDL_Rect box = {100, 100, 24, 24};
  int hp[2] = {200, 200};
  // The first hit frees the slot, so the burst test fails for the second target though it stands
  // in the same box.
  for (int& target : hp)
    if (bombBurstsOver(&box, 0)) damageByBomb(&target, 0);
  EXPECT_LT(hp[0], 200);
  EXPECT_EQ(hp[1], 200);
}

// A bomb hurts with the 12 x 12 square at the middle of its 24 x 24 cell, and only while it
// bursts; a box that only touches the square is not under it.
TEST_F(ChargeBomb, ABombBurstsOverABoxOnlyInItsBurstAndOnlyUnderItsMiddleSquare) {
  // For a bomb at 100 the square covers 106 to 117 on both axes. A box 10 wide at 96 ends on 105
  // and misses, at 97 it ends on 106 and hits; one starting at 117 hits and at 118 misses.
  const struct {
    const char* name;
    int32_t state;
    SDL_Rect box;
    bool over;
  } cases[] = {
      {"bursting, the box on the square", BOMB_SLOT_BURST, {110, 110, 4, 4}, true},
      {"falling", BOMB_SLOT_FALLING, {110, 110, 4, 4}, false},
      {"burst out with a miss", BOMB_SLOT_MISSED, {110, 110, 4, 4}, false},
      {"free", BOMB_SLOT_FREE, {110, 110, 4, 4}, false},
      {"the box ends one short of the square's left", BOMB_SLOT_BURST, {96, 110, 10, 4}, false},
      {"the box reaches the square's first column", BOMB_SLOT_BURST, {97, 110, 10, 4}, true},
      {"the box starts at the square's last column", BOMB_SLOT_BURST, {117, 110, 10, 4}, true},
      {"the box starts just past the square", BOMB_SLOT_BURST, {118, 110, 10, 4}, false},
      {"the box ends at the square's top", BOMB_SLOT_BURST, {110, 96, 4, 10}, false},
      {"the box starts just below the square", BOMB_SLOT_BURST, {110, 118, 4, 10}, false},
      {"the box covers the whole cell", BOMB_SLOT_BURST, {100, 100, 24, 24}, true},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    bombs[2] = {100, 100, c.state, 0};
    SDL_Rect box = c.box;
    EXPECT_EQ(bombBurstsOver(&box, 2), c.over) << c.name;
  }
  // Slot 2 is still bursting under this huge box from the last case, so the false answers come
  // from the index being out of range at either end.
  SDL_Rect everywhere = {-1000, -1000, 3000, 3000};
  EXPECT_FALSE(bombBurstsOver(&everywhere, -1));
  EXPECT_FALSE(bombBurstsOver(&everywhere, BOMB_SLOT_COUNT));
}

TEST_F(ChargeBomb, FallingSpriteFlickersInPairsAndEndsOnTheLastTwoCells) {
  replaceSheet(imgBombA, makeCellSheet(1, 14, 1, 24));
  replaceSheet(imgBombB, makeCellSheet(1, 14, 1, 24));
  // Every eight frames move on to the next pair of cells, and within a pair the cell changes every
  // two frames. Age 47 lies in the sixth stretch, pair 10 and 11, second cell: 11. From age 48 the
  // pair stays at 12 and 13, so age 90 shows 13.
  const struct {
    int age;
    int cell;
  } cases[] = {{0, 0},   {1, 0},   {2, 1},   {3, 1},   {4, 0},   {8, 2},   {10, 3},  {40, 10},
               {47, 11}, {48, 12}, {49, 12}, {50, 13}, {52, 12}, {53, 12}, {54, 13}, {90, 13}};
  for (const auto& c : cases) {
    startCaseAfresh();
    drawBombSprite(c.age, 100, 100);
    EXPECT_EQ(rgbAt(112, 112), cellColour(1, c.cell, 0)) << "age " << c.age;
    drawLovelyBombSprite(c.age, 200, 100);
    EXPECT_EQ(rgbAt(212, 112), cellColour(1, c.cell, 0)) << "age " << c.age;
  }
  replaceSheet(imgBombA, nullptr);
  replaceSheet(imgBombB, nullptr);
}

TEST_F(ChargeBomb, PlainBombsLeftWhenHomingArrivesStillHurtAndStillMiss) {
  bombs[0] = {100, 100, BOMB_SLOT_FALLING, 10};
  bombs[1] = {200, 100, BOMB_SLOT_BURST, 3};
  bombs[2] = {300, 100, BOMB_SLOT_MISSED, 10};
  // With homing on, the frame no longer updates the plain pool: the falling bomb keeps its place
  // and age and the burst does not run out. Missed bombs are still swept, with spark and voice.
  techHomingBomb = 1;
  scrollDeltaDiv30 = {1, 1};
  flyFrame();
  EXPECT_FLOAT_EQ(bombs[0].x, 100);  // no longer moved
  EXPECT_EQ(bombs[0].age, 10);
  EXPECT_EQ(bombs[2].state, BOMB_SLOT_FREE);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_HAZURE), 0, 5), 1);
  int hp = 100;
  SDL_Rect box = {200, 100, 24, 24};
  if (bombs[1].state == BOMB_SLOT_BURST && overlapsBomb(&box, 1) == 1) damageByBomb(&hp, 1);
  EXPECT_LT(hp, 100);
}

}  // namespace
