/*
 * Flies the player's shots from a fixed launch point and checks their motion, cost, pools and
 * damage. A volley takes a slot and charges energy, updateShots then moves the slots or frees
 * them, and the damage functions take hit points from the target and normally release the slot
 * that struck. Both pools are globals that outlive a volley, so a table that fires again starts
 * each case afresh. Expected positions count from 288, 175 at 23 pixels an update, plus the
 * world's scroll for the forward shots.
 */
#include "support/player_flight.h"

namespace {

class Shots : public PlayerFlight {};

// Headings count anticlockwise from up, so 90 flies left with dx -23. The column is heading / 15 *
// 24: for 135 that is 9 * 24 = 216.
TEST_F(Shots, VolleyFliesAlongTheHeadingWithItsColumn) {
  struct Case {
    int heading;
    int column;
    float dx;
    float dy;
    // clang-format off
  } cases[] = {{0, 0, 0, -23},          {15, 24, -8.142f, -21.689f}, {45, 72, -16.261f, -16.261f},
               {90, 144, -23, 0},       {135, 216, -16.261f, 16.261f}, {180, 288, 0, 23},
               {255, 408, 21.689f, 8.142f}, {270, 432, 23, 0},      {345, 552, 8.142f, -21.689f}};
  // clang-format on
  for (const Case& c : cases) {
    startCaseAfresh();
    playerHeading = c.heading;
    fireShotVolley();
    updateShots();
    EXPECT_EQ(shotColumn[0], c.column);
    EXPECT_FLOAT_EQ(shots[0].x, 288 + c.dx) << c.heading;
    EXPECT_FLOAT_EQ(shots[0].y, 175 + c.dy) << c.heading;
  }
}

TEST_F(Shots, ShotAddsAnEighteenthOfTheWorldsScroll) {
  playerHeading = 270;
  scrollDeltaDiv18 = {-2, 0.5f};
  fireShotVolley();
  updateShots();
  EXPECT_FLOAT_EQ(shots[0].x, 288 + 23 - 2);
  EXPECT_FLOAT_EQ(shots[0].y, 175.5f);
}

TEST_F(Shots, HoldingTheButtonFiresOnceAndAFullPoolRefuses) {
  scrollDeltaDiv18 = {0, 23};  // the world keeps pace: the shots hang in view
  keyboardInput.button1 = 1;
  for (int i = 0; i < 3; ++i) updateFireAndBoost();
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_MY_BULLET)), 1);
  EXPECT_EQ(bombState, BOMB_CHARGING);
  EXPECT_FLOAT_EQ(energyRates.lastShot, 0.316f);
  // With the first held press this makes seven volleys asked of five slots. The two refused ones
  // must cost neither sound nor energy, which leaves 1000 - 1.58 = 998.42.
  for (int press = 0; press < 6; ++press) {
    keyboardInput.button1 = 0;
    updateFireAndBoost();
    EXPECT_EQ(energyRates.lastShot, 0.0f);
    keyboardInput.button1 = 1;
    updateFireAndBoost();
  }
  int active = 0;
  for (const ShotSlot& s : shots) active += s.active;
  EXPECT_EQ(active, 5);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_MY_BULLET)), 5);
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - 5 * 0.316f);
}

TEST_F(Shots, ShotLeavingTheViewIsFreed) {
  playerHeading = 0;
  fireShotVolley();
  for (int i = 0; i < 10; ++i) updateShots();  // 175 - 230 = -55: still inside
  EXPECT_EQ(shots[0].active, 1);
  updateShots();  // -78 < -72
  EXPECT_EQ(shots[0].active, 0);
  EXPECT_EQ(shots[0].velocitySet, 0);
}

// At heading 90 a forward shot goes left, so the rear one goes right, to 311 and then 334.
// Unfitting the slot leaves it standing at 334, still active.
TEST_F(Shots, RearShotFliesBackwardsAndFreezesWhenOshiriShotIsLost) {
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 1;
  playerHeading = 90;
  scrollDeltaDiv18 = {1, 1};
  fireShotVolley();
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - 0.316f - 0.631f);
  EXPECT_FLOAT_EQ(energyRates.lastShot, 0.316f + 0.631f);
  updateShots();
  EXPECT_FLOAT_EQ(rearShots[0].x, 288 + 23);  // no layer delta on rear shots
  EXPECT_FLOAT_EQ(rearShots[0].y, 175);
  playerHeading = 0;  // later turns do not steer it
  updateShots();
  EXPECT_FLOAT_EQ(rearShots[0].x, 288 + 46);
  equipmentSlots[SLOT_OSHIRI_SHOT].fitted = 0;
  updateShots();
  EXPECT_FLOAT_EQ(rearShots[0].x, 288 + 46);
  EXPECT_EQ(rearShots[0].active, 1);
}

TEST_F(Shots, TebureSpreadOffsetsTheLaterShotsSideways) {
  techTebureShot = 1;
  playerHeading = 0;
  for (int i = 0; i < 5; ++i) fireShotVolley();
  EXPECT_EQ(shots[0].spread, 0);
  // The sign of the spread is left open and only its size is bounded; at heading 0 sideways means
  // along x.
  for (int i = 1; i < 5; ++i) {
    int magnitude = std::abs(shots[i].spread);
    EXPECT_GE(magnitude, i <= 2 ? 3 : 2);
    EXPECT_LE(magnitude, i <= 2 ? 6 : 6);
  }
  updateShots();
  EXPECT_FLOAT_EQ(shots[1].x, 288.0f - float(shots[1].spread));
}

TEST_F(Shots, MainShotHooksDamageAndFreeUnlessKantsuu) {
  struct Case {
    bool heavy;
    int tedare;
    int kantsuu;
    int hpLeft;
    bool freed;
    // clang-format off
  } cases[] = {{false, 0, 0, 8, true}, {false, 1, 0, 7, true}, {true, 0, 0, 8, true},
               {true, 1, 0, 6, true},  {false, 0, 3, 8, false}};
  // clang-format on
  for (const Case& c : cases) {
    startCaseAfresh();
    // Tedare adds one point to the plain hit and two to the heavy one, so the heavy case ends at
    // 10 - 4 = 6. Kantsuu at 3 changes only the freeing.
    techTedareShot = c.tedare;
    unmoIwa.state = c.kantsuu;
    shots[2] = {100, 100, 1, 1, 0};
    int hp = 10;
    if (c.heavy) damageByShotHeavy(&hp, 2);
    else damageByShot(&hp, 2);
    EXPECT_EQ(hp, c.hpLeft);
    EXPECT_EQ(shots[2].active, c.freed ? 0 : 1);
    EXPECT_EQ(chunkCalls(seId(SE_HIT_1), 0, 2), 1);
  }
  int hp = 2;
  // The cases above logged hit sounds, and the count below must see this blow alone: one that
  // brings the target to 0 plays no SE_HIT_1.
  headlessClearSoundLog();
  damageByShot(&hp, 0);
  EXPECT_EQ(hp, 0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_HIT_1)), 0);
}

TEST_F(Shots, RearShotHooksDamageByOshiriLevel) {
  for (int level = 0; level <= 3; ++level) {
    oshiriShotLevel = level;
    // A hit frees the slot, so each level arms it again. Level 3 takes nothing and leaves the shot
    // flying.
    rearShots[1] = {100, 100, 1, 1, 0};
    int hp = 10;
    if (level % 2) damageByRearShotAlt(&hp, 1);
    else damageByRearShot(&hp, 1);
    EXPECT_EQ(hp, level <= 2 ? 10 - (level + 1) : 10);
    EXPECT_EQ(rearShots[1].active, level <= 2 ? 0 : 1);
  }
}

}  // namespace
