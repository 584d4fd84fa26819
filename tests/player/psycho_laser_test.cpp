/*
 * Follows the psycho laser beams from target choice to impact. choosePsychoLaserTargets searches
 * the enemy pools and gives free beams a target, launchPsychoLaser places a beam beside the craft,
 * and updatePsychoLaserForTarget, called once per possible target, steers and ends the beams that
 * hold it. They share psychoBeams, where state 0 is a free beam, 1 a flying one and 3 an ending
 * one. The choice also depends on frameParity, framePhase3 and nowMs, so tests set these before
 * calling it.
 */
#include "shell/motion.h"
#include "support/drawn_texts.h"
#include "support/weapons_fixture.h"

namespace {

class PsychoLaser : public Weapons {
 protected:
  void chooseForTest() override {
    // The base set-up runs first, so it cannot overwrite the fitted slot.
    Weapons::chooseForTest();
    equipmentSlots[SLOT_PSYCHO_LASER].fitted = 1;
  }
  static void activeDango(int i, float x, float y, int hp = 9) {
    // The slot is reset before it is filled, so nothing from an earlier use of the record carries
    // over. The default 9 hit points are fewer than the 64 a beam takes from a DANGO.
    putBackSlotAsAtStart(dangoPool, i);
    dangoPool[i].state = ENEMY_ACTIVE;
    dangoPool[i].x = x;
    dangoPool[i].y = y;
    dangoPool[i].hp = hp;
  }
  // Every DANGO record calls the hook, free ones included, as the pool's update does.
  static void dangoHooks() {
    for (int i = 0; i < DANGO_POOL_SIZE; ++i) {
      EnemyRecord& r = dangoPool[i];
      // The state is passed along so that a beam can notice its target is gone, and hp by address
      // so that a hit lands in the pool record itself.
      updatePsychoLaserForTarget(i, PSYCHO_TARGET_DANGO, int(r.state), r.x, r.y, &r.hp);
    }
  }
  static int held(int beam, int kind) {
    // A beam holding another kind gives -1, just as one without a target does, since an index
    // means nothing without its kind.
    return psychoBeams[beam].targetKind == kind ? psychoBeams[beam].targetIndex : -1;
  }
};

TEST_F(PsychoLaser, BeamsByLevelChooseFromEitherEndOfThePoolsInTheirOrder) {
  struct Case {
    int level;
    // Even beams search upwards and odd beams downwards, skipping targets already held: 1, 126, 2,
    // 125, 3, 124. Level 0 flies two beams, level 1 four and level 2 six. Record 0 is still
    // entering, so the upward search starts at 1.
    int dango[6];
  } cases[] = {{0, {1, 126, -1, -1, -1, -1}}, {2, {1, 126, 2, 125, 3, 124}}};
  for (const Case& c : cases) {
    startCaseAfresh();
    psychoLaserLevel = c.level;
    for (int i : {1, 2, 3, 124, 125, 126}) activeDango(i, 100, 100);
    activeDango(0, 100, 100);
    dangoPool[0].state = ENEMY_ENTERING;
    choosePsychoLaserTargets();
    for (int b = 0; b < PSYCHO_BEAM_COUNT; ++b)
      EXPECT_EQ(held(b, PSYCHO_TARGET_DANGO), c.dango[b]) << c.level << " beam " << b;
  }
  // The kinds in order: no DANGO, so a HOSHI comes before a ZAKO; the single bosses last.
  startCaseAfresh();
  psychoLaserLevel = 1;
  zakoPool[7].state = hoshiPool[9].state = ENEMY_ACTIVE;
  zakoPool[7].x = hoshiPool[9].x = 50;
  kuroHebi.state = KURO_HEBI_FIGHTING;
  kuroHebi.segX[0] = kuroHebi.segY[0] = 100;
  choosePsychoLaserTargets();
  EXPECT_EQ(held(0, PSYCHO_TARGET_HOSHI), 9);
  EXPECT_EQ(held(1, PSYCHO_TARGET_ZAKO), 7);
  // Both pool targets are taken by now, so beams 2 and 3 fall through to the boss, which may be
  // shared where a pool record may not.
  EXPECT_EQ(held(2, PSYCHO_TARGET_KURO_HEBI), 0);
  EXPECT_EQ(held(3, PSYCHO_TARGET_KURO_HEBI), 0);  // a boss may hold several beams
}

TEST_F(PsychoLaser, ChoosesOnOneFrameInSixAndRearmsFromItsLaunch) {
  activeDango(5, 100, 100);
  activeDango(6, 120, 100);
  // A choice needs frameParity 0 and framePhase3 0 together, one frame in 2 x 3. The two calls
  // that follow each break one condition.
  frameParity = 1;
  choosePsychoLaserTargets();
  frameParity = 0;
  framePhase3 = 2;
  choosePsychoLaserTargets();
  EXPECT_EQ(psychoBeams[0].state, 0);
  framePhase3 = 0;
  choosePsychoLaserTargets();
  EXPECT_EQ(held(0, PSYCHO_TARGET_DANGO), 5);
  int hp = 10;
  // The hit goes to a local hp, so the beam is freed while DANGO 5 stays active and can be chosen
  // again.
  damageByPsychoLaser(&hp, 1, 0);  // it hit at once
  // The 1500 ms wait counts from the launch and not from the hit: 1499 ms is still too early. The
  // frame counters stay at 0, so time alone decides.
  nowMs += 1499;
  choosePsychoLaserTargets();
  EXPECT_EQ(psychoBeams[0].state, 0);
  nowMs += 1;
  choosePsychoLaserTargets();
  EXPECT_EQ(psychoBeams[0].state, 1);
}

TEST_F(PsychoLaser, ASecondBeamWaitsWhenTheOnlyTargetIsTaken) {
  activeDango(40, 100, 100);
  choosePsychoLaserTargets();
  EXPECT_EQ(held(0, PSYCHO_TARGET_DANGO), 40);
  EXPECT_EQ(psychoBeams[1].state, 0);
  EXPECT_EQ(psychoBeams[1].targetKind, PSYCHO_TARGET_NONE);
}

TEST_F(PsychoLaser, ATargetJustOutsideTheLaunchWindowIsPassedOver) {
  activeDango(0, 588, 100);
  activeDango(1, 587, 100);
  activeDango(2, 100, -12);
  choosePsychoLaserTargets();
  // Beam 0 searches upwards, passes x 588 and takes x 587. The direct launches below show that
  // launchPsychoLaser checks the window itself and returns 0 on refusal.
  EXPECT_EQ(held(0, PSYCHO_TARGET_DANGO), 1);
  EXPECT_EQ(launchPsychoLaser(2, 3, PSYCHO_TARGET_DANGO, 100, -12), 0);
  EXPECT_EQ(launchPsychoLaser(2, 3, PSYCHO_TARGET_DANGO, 100, 362), 1);
}

TEST_F(PsychoLaser, BeamsLeaveBackwardsFromEitherSideOfTheCraft) {
  EXPECT_EQ(launchPsychoLaser(3, 0, PSYCHO_TARGET_DANGO, 294, 50), 1);
  EXPECT_EQ(launchPsychoLaser(4, 1, PSYCHO_TARGET_DANGO, 306, 50), 1);
  const PsychoBeam& even = psychoBeams[0];
  const PsychoBeam& odd = psychoBeams[1];
  // Straight up is 270: the even beam leaves at 45 (down and right), the odd one at 135.
  for (int p = 0; p < PSYCHO_TRAIL_POINTS; ++p) {
    EXPECT_FLOAT_EQ(even.x[p], 294);
    EXPECT_FLOAT_EQ(odd.x[p], 306);
    EXPECT_FLOAT_EQ(even.y[p], 199);
    // For a target straight above, the bearing is 270: 270 + 135 = 405, which wraps to 45, while
    // the odd beam gets 270 - 135 = 135. All trail points start on the same spot.
    EXPECT_FLOAT_EQ(even.heading[p], bearingDegrees(294, 50, 294, 199) + 135 - 360);
    EXPECT_FLOAT_EQ(odd.heading[p], bearingDegrees(306, 50, 306, 199) - 135);
  }
  EXPECT_FLOAT_EQ(even.aim, bearingDegrees(294, 199, 294, 50));
  EXPECT_EQ(chunkCalls(seId(SE_LASER), 0, 3), 2);
  EXPECT_FLOAT_EQ(playerEnergy, 1000 - 2 * 1.331f);
  EXPECT_EQ(even.launchTime, nowMs);
}

TEST_F(PsychoLaser, ABeamCurlsOntoItsDangoAndKillsIt) {
  activeDango(9, 200, 60);
  choosePsychoLaserTargets();
  ASSERT_EQ(held(0, PSYCHO_TARGET_DANGO), 9);
  int frames = 0;
  // The limit of 120 frames makes a beam that circles without hitting fail the test instead of
  // hanging it. Nothing in the loop chooses targets, so a beam that has ended stays free.
  for (; frames < 120 && psychoBeams[0].state == 1; ++frames) {
    stepFrameCounters();
    nowMs += 16;
    dangoHooks();
  }
  EXPECT_LT(frames, 120);
  EXPECT_EQ(psychoBeams[0].state, 0);
  EXPECT_EQ(psychoBeams[0].targetKind, PSYCHO_TARGET_NONE);
  // Damage is not clamped at zero: 9 - 64 leaves -55.
  EXPECT_EQ(dangoPool[9].hp, 9 - 64);
  EXPECT_EQ(chunkCalls(seId(SE_HIT_1), 0, 2), 0);  // no hit sound once the target is down
  // Slot 0 is still free for a medium explosion, so a killing hit starts none. A target that
  // survives gets both the explosion and the sound, as the next test shows.
  EXPECT_EQ(firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM), 0);
}

TEST_F(PsychoLaser, HitDamageByKindAndBeam) {
  const struct {
    int kind;
    int beam;
    int damage;
  } cases[] = {{PSYCHO_TARGET_DANGO, 0, 64},    {PSYCHO_TARGET_YAKKAI, 1, 0}, {PSYCHO_TARGET_SHIRO_YAKKAI, 5, 0},
               {PSYCHO_TARGET_ZAKO, 3, 1},      {PSYCHO_TARGET_HEBI, 4, 2},   {PSYCHO_TARGET_KURO_HEBI, 5, 2},
               {PSYCHO_TARGET_MIDORI_IKA, 2, 1}};
  for (const auto& c : cases) {
    startCaseAfresh();
    launchPsychoLaser(0, c.beam, c.kind, 296, 190);  // the head starts inside the target's box
    // 100 hit points outlast the largest damage, 64, so the target survives and the hit sound is
    // due in each case. Kinds that lose nothing still use up the beam and give the sound and
    // explosion.
    int hp = 100;
    // Clears the launch sound, so the count below covers the hit alone.
    headlessClearSoundLog();
    updatePsychoLaserForTarget(0, c.kind, 2, 290, 190, &hp);
    EXPECT_EQ(100 - hp, c.damage) << c.kind << " beam " << c.beam;
    EXPECT_EQ(psychoBeams[c.beam].state, 0);
    EXPECT_EQ(chunkCalls(seId(SE_HIT_1), 0, 2), 1);
    EXPECT_EQ(effectPool[0].explosionMediumActive, 1);
  }
}

TEST_F(PsychoLaser, ABeamWhoseTargetStopsBeingActiveEndsAtTheNextCallWithASpark) {
  activeDango(3, 300, 60);
  choosePsychoLaserTargets();
  dangoHooks();
  // The head is read before the ending call because the spark is placed from it, 15 to the right.
  const float headX = psychoBeams[0].x[0];
  dangoPool[3].state = ENEMY_FREE;  // shot down by something else
  dangoHooks();
  EXPECT_EQ(psychoBeams[0].state, 0);
  EXPECT_EQ(psychoBeams[0].targetKind, PSYCHO_TARGET_NONE);
  EXPECT_EQ(effectPool[0].sparkActive, 1);
  EXPECT_FLOAT_EQ(effectPool[0].sparkPos.x, headX + 3 + 12);
  // With every spark slot busy it waits in its ending state.
  launchPsychoLaser(3, 0, PSYCHO_TARGET_DANGO, 300, 60);
  // State 3 is set by hand to reach the ending step directly. Without a free spark slot the beam
  // cannot finish and stays in that state.
  psychoBeams[0].state = 3;
  for (EffectSlot& e : effectPool) e.sparkActive = 1;
  dangoHooks();
  EXPECT_EQ(psychoBeams[0].state, 3);
}

TEST_F(PsychoLaser, ScannerLabelsTheBeamsOneToSix) {
  equipmentSlots[SLOT_SCANNER].fitted = 1;
  activeDango(0, 300, 40);
  for (int b = 0; b < PSYCHO_BEAM_COUNT; ++b) {
    // Clearing the beams leaves one in flight per pass, so a single label is drawn.
    putBackAsAtStart(psychoBeams);
    launchPsychoLaser(0, b, PSYCHO_TARGET_DANGO, 300, 40);
    fillScreen(0);
    startTextLog();
    dangoHooks();
    // Read after the hooks, since the label follows the head's position after this frame's move.
    const PsychoBeam& beam = psychoBeams[b];
    int x = int(beam.x[0] + 18) + 10 * FONT_CELL_SMALL;  // "PL NUMBER " then the number
    EXPECT_TRUE(textStartsAt(int(beam.x[0] + 18), int(beam.y[0] + 6), fontA6, 'P')) << b;
    EXPECT_TRUE(textStartsAt(x, int(beam.y[0] + 6), fontA6, char('1' + b))) << b;
    expectTextsDrawn({{FACE_A6, beam.x[0] + 18, beam.y[0] + 6, "PL NUMBER " + std::to_string(b + 1)}},
                     "a psycho laser with the scanner");
  }
  // Without the scanner the beams fly unnamed.
  equipmentSlots[SLOT_SCANNER].fitted = 0;
  putBackAsAtStart(psychoBeams);
  launchPsychoLaser(0, 0, PSYCHO_TARGET_DANGO, 300, 40);
  startTextLog();
  dangoHooks();
  expectTextsDrawn({}, "a psycho laser without the scanner");
}

TEST_F(PsychoLaser, SegmentsPickTheirCellByAngleSectorAndThickness) {
  replaceSheet(imgShotL_A, makeCellSheet(1, 24, 7, 7));
  // The 24 columns are sectors of 15 degrees centred on their angle, so column 0 runs from 352.5
  // round to just under 7.5. For 200, (200 + 7.5) / 15 is 13.8, giving column 13. The row follows
  // the segment: 0, then 1 to 5, 6, 7 to 11, 12, 13 and 14.
  const struct {
    int segment;
    float angle;
    int column;
    int row;
  } cases[] = {{0, 0, 0, 0},  {0, 7.49f, 0, 0}, {1, 7.5f, 1, 1},  {5, 352.5f, 0, 1}, {6, 352.4f, 23, 2},
               {7, 90, 6, 3}, {11, 180, 12, 3}, {12, 270, 18, 4}, {13, 359, 0, 5},   {14, 200, 13, 6}};
  for (const auto& c : cases) {
    startCaseAfresh();
    drawPsychoLaserSegment(0, c.segment, 100, 100, c.angle);
    // Offset 3 is the middle of a cell 7 pixels wide, clear of its neighbours.
    EXPECT_EQ(rgbAt(103, 103), cellColour(1, c.column, c.row)) << c.segment << " " << c.angle;
  }
  replaceSheet(imgShotL_A, nullptr);
}

}  // namespace
