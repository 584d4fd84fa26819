/*
 * Checks the craft's energy: what a ram takes, the steady drain, the low and critical warnings,
 * and the random damage to panel and equipment. The cases set playerEnergy, energyRates and the
 * clock by hand and call one function at a time, mostly just before and at a limit. Where chance
 * decides, a case draws from the seeded generator first, seeds it again and expects the game to
 * draw the same numbers in the same order.
 */
#include "support/player_flight.h"

namespace {

class Energy : public PlayerFlight {};

TEST_F(Energy, RamTakesAFractionOfTheCurrentEnergyPlusAConstant) {
  struct Case {
    int suteki;
    float speed;
    float taken;
    // The ram asks 0.05 of 1000 plus 100, which is 150. The shield leaves 0.4 of that plus 0.5, so
    // 60.5 is taken and 60 is shown. The cut needs a speed above 36, not equal to it.
    int shown;
  } cases[] = {
      {0, 36, 150, 150},                // no shield
      {3, 365, 0.4f * 150 + 0.5f, 60},  // shield while boosting
      {3, 36, 150, 150},                // shield at exactly the cruise speed: no cut
  };
  for (const Case& c : cases) {
    startCaseAfresh();
    unmoKika.state = c.suteki;
    playerSpeed = c.speed;
    int attackerHp = 5;
    damageSuzaku(0.05f, 100, &attackerHp);
    EXPECT_EQ(attackerHp, 4);
    EXPECT_FLOAT_EQ(playerEnergy, 1000 - c.taken);
    // The damage booked for the mission is the amount left after the shield's cut.
    EXPECT_FLOAT_EQ(missionDamage, c.taken);
    EXPECT_EQ(effectPool[0].lastDamage, c.shown);
    EXPECT_EQ(chunkCalls(seId(SE_DAMAGE), 0, 3), 1);
  }
}

TEST_F(Energy, DrainsEveryFiftyMillisecondsByFlightAndEquipment) {
  energyRates.flight = 1.024f;
  energyRates.equipment = 1.63f;
  lastDrainTime = nowMs;
  nowMs += 49;
  drainEnergy();
  EXPECT_EQ(playerEnergy, 1000.0f);
  nowMs += 1;
  drainEnergy();
  // Worked out in float like the drain, about 0.1327, because the checks below want exact
  // equality; for the same reason the second drain is subtracted as a step of its own and not as 2
  // * e.
  float e = 0.05f * 1.024f + 0.05f * 1.63f;
  EXPECT_EQ(playerEnergy, 1000.0f - e);
  EXPECT_EQ(usedEnergyTotal, e);
  nowMs += 400;  // a slow frame still drains once
  drainEnergy();
  EXPECT_EQ(playerEnergy, 1000.0f - e - e);
  // Once the ending text shows, time no longer costs energy.
  missionPhase = MISSION_PHASE_ENDING_TEXT;
  nowMs += 400;
  drainEnergy();
  EXPECT_EQ(playerEnergy, 1000.0f - e - e);
}

TEST_F(Energy, WarnsAtTheLowAndCriticalThresholdsOfTheFittedEquipment) {
  struct Case {
    float equipment;
    float low;
    float critical;
  } cases[] = {{0, 270, 135}, {1.63f, 433, 216.5f}};
  for (const Case& c : cases) {
    startCaseAfresh();
    energyRates.equipment = c.equipment;
    playerEnergy = c.low + 0.5f;
    updateEnergyWarning();
    EXPECT_EQ(energyWarningState, 0);
    playerEnergy = c.low;
    updateEnergyWarning();
    EXPECT_EQ(energyWarningState, 1);
    EXPECT_EQ(chunkCalls(voiceId(VOICE_ENEGRY_YA_BUY_DEATH), 1, 6), 1);
    playerEnergy = c.critical + 0.5f;
    updateEnergyWarning();
    EXPECT_EQ(energyWarningState, 1);
    playerEnergy = c.critical;
    updateEnergyWarning();
    EXPECT_EQ(energyWarningState, 2);
    EXPECT_EQ(chunkCalls(voiceId(VOICE_ENEGRY_YA_BUY_DEATH), 2, 6), 1);
    playerEnergy = c.low + 100;  // never steps back from 2 to 1
    updateEnergyWarning();
    EXPECT_EQ(energyWarningState, 2);
  }
}

TEST_F(Energy, WarningSmokeAndSparksComeFasterWhenCritical) {
  struct Case {
    int state;
    uint32_t smokeMs;
    uint32_t sparkMs;
  } cases[] = {{1, 75, 400}, {2, 25, 100}};
  for (const Case& c : cases) {
    startCaseAfresh();
    playerEnergy = 100;
    energyWarningState = c.state;
    warningSmokeTime = warningSparkTime = nowMs;
    warningSparkIndex = 7;
    nowMs += c.smokeMs - 1;
    updateEnergyWarning();
    EXPECT_NE(warningSmokeTime, nowMs);
    nowMs += 1;
    updateEnergyWarning();
    EXPECT_EQ(warningSmokeTime, nowMs);
    // Brings the clock to exactly sparkMs after the start: 75 + 325 = 400 in state 1.
    nowMs += c.sparkMs - c.smokeMs;
    updateEnergyWarning();
    EXPECT_EQ(warningSparkTime, nowMs);
    EXPECT_EQ(warningSparkIndex, 0);  // 7 goes round to 0
  }
}

TEST_F(Energy, EnergyAboveTheMaximumIsClampedAndClearsTheWarning) {
  energyWarningState = 2;
  // Going over the maximum clears even the critical warning, which a mere rise above the low limit
  // does not.
  playerEnergy = 1002.41f;
  updateEnergyWarning();
  EXPECT_EQ(playerEnergy, 1000.0f);
  EXPECT_EQ(energyWarningState, 0);
}

TEST_F(Energy, PanelDamageRollsOneInN) {
  // Any number is divisible by 1, so this roll is sure to hit.
  rollPanelDamage(1);
  EXPECT_EQ(panelDamage, 1);
  EXPECT_EQ(chunkCalls(voiceId(VOICE_PANEL_KOAWRETA), 0, 4), 1);
  for (uint32_t seed = 1; seed < 30; ++seed) {
    gameSrand(seed);
    // Predicts the hit from the seed's first number; seeding again lets rollPanelDamage draw that
    // same number. A further draw ahead of its roll would break the match.
    bool hit = gameRand() % 9 == 0;
    gameSrand(seed);
    int before = panelDamage;
    rollPanelDamage(9);
    EXPECT_EQ(panelDamage - before, hit ? 1 : 0) << seed;
  }
}

TEST_F(Energy, EquipmentLossFollowsItsRolls) {
  // Replays the generator to know which rolls come up for a seed.
  struct Case {
    bool fitRadar;
    int n;
  } cases[] = {{true, 1}, {false, 1}, {true, 1000000}};
  for (uint32_t seed = 1; seed < 40; ++seed) {
    for (const Case& c : cases) {
      startCaseAfresh();
      equipmentSlots[SLOT_RADAR].fitted = c.fitRadar;
      equipmentSlots[SLOT_RADAR].owned = 1;
      energyRates.equipment = c.fitRadar ? 1.53f : 0;
      gameSrand(seed);
      // Two draws in this order: one in 17 shrinks the maximum by the given fraction (1000 to
      // 875), then one in n loses equipment. Swapping them would change the outcome of a seed.
      bool shrink = gameRand() % 17 == 0;
      bool roll = gameRand() % c.n == 0;
      gameSrand(seed);
      rollEquipmentLoss(0.125f, c.n);
      EXPECT_EQ(playerMaxEnergy, shrink ? 875.0f : 1000.0f);
      bool lost = c.fitRadar && roll;  // 64 tries find the one fitted slot almost surely
      EXPECT_EQ(equipmentSlots[SLOT_RADAR].fitted, lost ? 0 : (c.fitRadar ? 1 : 0)) << seed;
      // A lost part is only taken off the craft; the player still owns it.
      EXPECT_EQ(equipmentSlots[SLOT_RADAR].owned, 1);
      EXPECT_EQ(chunkCalls(voiceId(VOICE_SOUBI_HAZURETA), 0, 4), lost ? 1 : 0);
      if (lost) {
        // The radar was the one part fitted, so its 1.53 goes and nothing is left to drain.
        EXPECT_FLOAT_EQ(energyRates.equipment, 0);
      }
    }
  }
}

}  // namespace
