// The facilities after placement: their production timers and the delays, the staged fall and
// the ruin swap of every kind, the MUSHI rebuild and its overlay, the bombs they take, the
// HEBI ambush and what a fallen ISEKI frees.

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "field/scene_blitters.h"
#include "shell/image_bank.h"
#include "shell/sound_bank.h"
#include "support/facility_fixture.h"
#include "trace/call_trace.h"

namespace {

// The carriers, nests and HEBI standing in their pools.
template <typename Record>
int standing(const Record* pool, int size, int32_t free) {
  int n = 0;
  // Each comparison adds 0 or 1. The free value is a parameter because every pool has its own
  // state constants.
  for (int i = 0; i < size; ++i) n += pool[i].state != free;
  return n;
}
int carriersStanding() { return standing(yakkaiPool, YAKKAI_POOL_SIZE, YAKKAI_FREE); }
int nestsStanding() {
  // Both pools are added up because a harbour's nest timer may produce either an SU or a SHIRO SU.
  return standing(suPool, SU_POOL_SIZE, SU_FREE) + standing(shiroSuPool, SHIRO_SU_POOL_SIZE, SU_FREE);
}
int hebiStanding() {
  int n = 0;
  for (const CrawlerRecord& h : hebiPool) n += h.state != CRAWLER_FREE;
  return n;
}

}  // namespace

// Adds helpers for setting timers and reading rewards to FacilityTest. The tests mostly change a
// record directly and then run facilityFrame, which moves nowMs on by 16 ms before the facilities
// are updated.
class FacilityUpdates : public FacilityTest {
 protected:
  // Only timer k of the record falls due on the next frame.
  static void fireTimer(FacilityRecord& r, int k) {
    // The other timers are stamped with the time the next frame will have, so no time has passed
    // for them. Timer k is stamped one full interval earlier and is exactly due. This holds while
    // facilityProductionDelayMs is 0, since that delay lengthens every interval.
    for (int other = 0; other < FACILITY_TIMER_COUNT; ++other) r.lastSpawnMs[other] = nowMs + 16;
    r.lastSpawnMs[k] = nowMs + 16 - r.spawnIntervalMs[k];
  }
  // The newest energy sign: what the last reward paid.
  static float lastReward() {
    // The result stays -1 when no sign is active; otherwise the last active one in pool order
    // wins.
    float amount = -1;
    for (const EnergyPopup& popup : energyPopupPool)
      if (popup.active == 1) amount = popup.amount;
    return amount;
  }
  static int runningSmallExplosions() {
    int n = 0;
    for (const EffectSlot& slot : effectPool) n += slot.explosionSmallActiveA;
    return n;
  }
};

// Follows one facility of each kind from zero hit points to its ruin: the reward and quota come at
// the first step, the kill, the delays and the voice at the collapse, and the map changes one
// frame after that.
TEST_F(FacilityUpdates, EveryKindFallsInElevenStepsAndLeavesItsRuin) {
  const struct Case {
    // In each row the ruin chip is the intact chip plus 22, as with 475 and 497. A voice of -1
    // matches no index in the loop below, so no voice may play for that kind.
    int32_t chip, ruinChip, kind, voice;
    uint32_t facilityDelay, carrierDelay;
    int32_t quota;
    float rewardLow;
  } cases[] = {
      {475, 497, FACILITY_KIND_SHIREITOU, 6, 2472, 3031, 15000, 53.64f},
      {481, 503, FACILITY_KIND_KOUZYOU, 7, 1592, 1131, 14800, 43.27f},
      {472, 494, FACILITY_KIND_KUUKOU, 8, 643, 0, 14600, 33.36f},
      {478, 500, FACILITY_KIND_MINATO, 9, 733, 0, 14400, 33.45f},
      {489, 511, FACILITY_KIND_SOUKO, -1, 1379, 1172, 50, 12.13f},
      {486, 508, FACILITY_KIND_ISEKI, -1, 0, 0, 15000, 23.22f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    startCaseAfresh();
    mapOrigin = {100, 50};
    readMapText(layerCMap(12, 8, {{5, 3, c.chip}}));
    const FacilityKind& info = facilityKinds[c.kind - 1];
    FacilityRecord& r = info.table[0];
    // A kind without a live counter has a null pointer here, so it must be tested before each use.
    const int32_t counted = info.liveCounter ? *info.liveCounter : 0;
    const int32_t quota = remainingPoints;
    ASSERT_EQ(mapClassC[3][5], MAP_CLASS_FACILITY);
    // Set so that the check below can show that the fall releases the lock.
    homingLock.locked = 1;

    r.hp = 0;
    facilityFrame();
    const uint32_t start = nowMs;
    EXPECT_EQ(r.stage, 1u);
    EXPECT_EQ(r.stageStartMs, start);
    // The quota is lowered when the fall starts, not when it ends. A SOUKO adds nothing when
    // placed but still takes off 50, so its quota goes from 0 to -50.
    EXPECT_EQ(remainingPoints, quota - c.quota);
    if (info.liveCounter) {
      EXPECT_EQ(*info.liveCounter, counted - 1);
    }
    EXPECT_GE(lastReward(), c.rewardLow);
    // The reward has a random part, so it is checked against a range 72 wide.
    EXPECT_LE(lastReward(), c.rewardLow + 72);
    EXPECT_EQ(homingLock.locked, 0);
    EXPECT_EQ(seCalls(14, 4), 1);
    EXPECT_FLOAT_EQ(effectPool[0].explosionSmallPos.x, 100 + 5 * 24 + 12.0f);

    // Ten more explosions, one step per 250 ms, at the offsets of the steps.
    const float offsets[10][2] = {{-8, -8}, {8, 8}, {-8, 8}, {8, -8}, {0, 0},
                                  {-8, -8}, {8, 8}, {-8, 8}, {8, -8}, {0, 0}};
    for (uint32_t stage = 1; stage <= 10; ++stage) {
      while (r.stage == stage) facilityFrame();
      // Steps are timed from the start of the fall, so lateness does not add up. With 16 ms frames
      // the first step comes after 16 frames at 256 ms, and the tenth after 157 frames at 2512 ms,
      // each within one frame of its due time.
      EXPECT_GE(nowMs - start, 250 * stage);
      EXPECT_LT(nowMs - start, 250 * stage + 16);
      // Slot 0 holds the explosion that opened the fall, so step n is found in slot n, while the
      // offsets are indexed from 0.
      EXPECT_FLOAT_EQ(effectPool[stage].explosionSmallPos.x, r.x + offsets[stage - 1][0] + 12) << stage;
      EXPECT_FLOAT_EQ(effectPool[stage].explosionSmallPos.y, r.y + offsets[stage - 1][1] + 12) << stage;
    }
    EXPECT_EQ(r.stage, 11u);
    r.hp -= 40;  // hits during the fall only drive it further down
    while (r.state == FACILITY_INTACT) facilityFrame();
    // The collapse is due at 2750 ms and comes with frame 172, at 2752 ms. The lowered hit points
    // must not bring it forward or start the fall again.
    EXPECT_GE(nowMs - start, 2750u);
    EXPECT_LT(nowMs - start, 2766u);
    EXPECT_EQ(r.state, FACILITY_DESTROYED);
    EXPECT_EQ(r.stage, 11u);
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(facilityProductionDelayMs, c.facilityDelay);
    EXPECT_EQ(carrierProductionDelayMs, c.carrierDelay);
    for (int voice = 0; voice < VOICE_COUNT; ++voice)
      EXPECT_EQ(voiceCalls(voice, 4), voice == c.voice ? 1 : 0) << voice;
    EXPECT_EQ(seCalls(14, 4), 1);
    // The record is already destroyed, but the map keeps the intact chip until the next frame
    // makes the swap.
    EXPECT_EQ(mapLayerC[3][5], c.chip);

    facilityFrame();
    EXPECT_EQ(r.state, FACILITY_RUIN);
    EXPECT_EQ(mapLayerC[3][5], c.ruinChip);
    // With its class cleared, the tile no longer counts as a facility.
    EXPECT_EQ(mapClassC[3][5], 0);
    // For the first four kinds hp changes meaning in a ruin: it counts the MUSHI that have
    // entered, so the negative value left by the fall has to be reset.
    if (c.kind <= FACILITY_KIND_MINATO) {
      EXPECT_EQ(r.hp, 0);  // the rebuild counter starts empty
      EXPECT_EQ(r.itemDropped, 1u);
    }
    // Runs longer than a whole fall, to show that a ruin is not destroyed or paid for a second
    // time.
    facilityFramesFor(3000);
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(remainingPoints, quota - c.quota);
  }
}

TEST_F(FacilityUpdates, ASlowFrameRateStretchesTheFall) {
  placeMinato(0, 0, 0);
  minatoTable[0].hp = -3;
  facilityFrame();
  const uint32_t start = nowMs;
  for (int frame = 0; frame < 10; ++frame) {
    // Calls the update directly to choose the size of the time step. Ten calls take the stage from
    // 1 to 11, although after the second call the whole 2750 ms has already passed.
    nowMs += 2000;  // every wait long passed: still one step per call
    updateFacilities();
  }
  EXPECT_EQ(minatoTable[0].stage, 11u);
  EXPECT_EQ(minatoTable[0].state, FACILITY_INTACT);
  // The collapse was overdue long before, so any further call completes it, even one just 1 ms
  // later.
  nowMs += 1;
  updateFacilities();
  EXPECT_EQ(minatoTable[0].state, FACILITY_DESTROYED);
  EXPECT_GT(nowMs - start, 2750u);
}

TEST_F(FacilityUpdates, AFacilityFiresTheFirstDueTimerOnlyOnePerFrame) {
  placeShireitou(0, 2, 2);
  FacilityRecord& r = shireitouTable[0];
  const uint32_t placed = nowMs;
  // Timer 2 (OTORI A) comes due every few seconds, timer 0 (DANGO) every half minute.
  nowMs = placed + r.spawnIntervalMs[2] - 16;
  // The frame adds the missing 16 ms, so the interval has passed exactly, which is enough to fire.
  // Firing stamps the timer with the current time.
  facilityFrame();
  EXPECT_EQ(r.lastSpawnMs[2], nowMs);
  const uint32_t otori = nowMs;

  nowMs = placed + r.spawnIntervalMs[0] - 16;
  // Timers are tried from index 0 upwards and the first due one ends the search, so timer 0 goes
  // ahead of timer 2, which is also due.
  facilityFrame();
  EXPECT_EQ(r.lastSpawnMs[0], nowMs);
  EXPECT_EQ(r.lastSpawnMs[2], otori);  // due as well, but waits a frame
  facilityFrame();
  EXPECT_EQ(r.lastSpawnMs[2], nowMs);

  // The global delay lengthens every interval.
  facilityProductionDelayMs = 1000;
  const uint32_t stamp = r.lastSpawnMs[2];
  // The next frame lands 1000 ms past the plain interval and timer 2 still waits; the frame after
  // that, 16 ms later, fires it.
  nowMs = stamp + r.spawnIntervalMs[2] + 984;
  facilityFrame();
  EXPECT_EQ(r.lastSpawnMs[2], stamp);
  facilityFrame();
  EXPECT_EQ(r.lastSpawnMs[2], nowMs);
}

TEST_F(FacilityUpdates, TheBossStormHoldsProductionAndTheDueTimersComeAfterOnePerFrame) {
  placeKouzyou(0, 1, 1);
  FacilityRecord& r = kouzyouTable[0];
  const uint32_t placed = nowMs;
  weatherCode = WEATHER_BOSS_STORM;
  facilityFramesFor(60000);
  // The storm leaves the stamps alone instead of moving them along, so the time keeps counting and
  // all three timers are overdue when it ends.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(r.lastSpawnMs[k], placed);
  weatherCode = WEATHER_APPARE;
  std::vector<int> order;
  for (int frame = 0; frame < 4; ++frame) {
    // Three due timers need three frames, and the fourth shows that none of them fires again
    // straight away.
    facilityFrame();
    for (int k = 0; k < 3; ++k)
      if (r.lastSpawnMs[k] == nowMs) order.push_back(k);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(FacilityUpdates, CarrierProductionWaitsForTheCampaignGates) {
  startCallTrace();  // the carriers' own spawners have bodies now
  auto released = [](const char* name) { return int(tracedCallsNamed(name).size()); };
  placeKuukou(0, 3, 3);
  placeMinato(0, 6, 3);
  FacilityRecord& kuukou = kuukouTable[0];
  FacilityRecord& minato = minatoTable[0];
  // YAKKAI only once area C is reached; SU or SHIRO SU once one of A8 to A11 is cleared.
  fireTimer(kuukou, 3);
  fireTimer(minato, 3);
  missionStatus[3] = MISSION_CLEARED;  // A3 opens area B, not the SU
  facilityFrame();
  // A closed gate does not hold the timer back: it fires, is stamped and produces nothing, so the
  // next chance comes a full interval later.
  EXPECT_EQ(kuukou.lastSpawnMs[3], nowMs);
  EXPECT_EQ(minato.lastSpawnMs[3], nowMs);
  EXPECT_EQ(carriersStanding(), 0);
  EXPECT_EQ(nestsStanding(), 0);

  missionStatus[12 + 7] = MISSION_CLEARED;
  missionStatus[9] = MISSION_CLEARED;
  // Both timers were spent on the closed gates, so they have to be made due again.
  fireTimer(kuukou, 3);
  fireTimer(minato, 3);
  facilityFrame();
  EXPECT_EQ(carriersStanding(), 1);
  EXPECT_EQ(nestsStanding(), 1);

  fireTimer(kuukou, 2);
  facilityFrame();
  // The release is checked through the call trace, by counting calls to the spawner instead of
  // looking in a pool.
  EXPECT_EQ(released("spawnZyama"), 1);
  stopCallTrace();
}

// The SU gate opens with any one of A8 to A11 cleared, its two ends included, and no other.
TEST_F(FacilityUpdates, TheHarboursNestTimerProducesOnlyOnceOneOfA8ToA11IsCleared) {
  // 7 and 12 lie just outside the range and 8 and 11 are its ends, so a bound that is off by one
  // fails here.
  const struct {
    int cleared;  // the one mission cleared, -1 none
    bool produces;
  } cases[] = {{-1, false}, {7, false}, {8, true}, {9, true}, {10, true}, {11, true}, {12, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    startCaseAfresh();
    // -1 stands for no cleared mission and must not be used as an index.
    if (c.cleared >= 0) missionStatus[c.cleared] = MISSION_CLEARED;
    placeMinato(0, 6, 3);
    fireTimer(minatoTable[0], 3);
    facilityFrame();
    EXPECT_EQ(minatoTable[0].lastSpawnMs[3], nowMs);  // the timer fired either way
    EXPECT_EQ(nestsStanding(), c.produces ? 1 : 0);
  }
}

TEST_F(FacilityUpdates, FourMushiRebuildARuinAndTheDelaysStopAtZero) {
  mapOrigin = {200, 100};
  readMapText(layerCMap(12, 8, {{4, 2, 502}}));
  FacilityRecord& ruin = shireitouTable[0];
  ASSERT_EQ(ruin.state, FACILITY_RUIN);
  facilityProductionDelayMs = 1000;
  carrierProductionDelayMs = 5000;
  // All four stand on the ruin's own position, so one frame takes in the full number needed.
  for (int i = 0; i < 4; ++i) spawnMushi(ruin.x, ruin.y);
  ASSERT_EQ(tankCount, 4);
  facilityFrame(true);
  EXPECT_EQ(ruin.state, FACILITY_INTACT);
  // A rebuilt SHIREITOU has 72 to 131 hit points, fewer than the 144 to 203 of one placed by the
  // map.
  EXPECT_GE(ruin.hp, 72);
  EXPECT_LE(ruin.hp, 131);
  EXPECT_EQ(ruin.stage, 0u);
  EXPECT_EQ(shireitouCount, 1);
  EXPECT_EQ(remainingPoints, 15000);
  // The rebuild takes off the amounts that a SHIREITOU's fall adds, 2472 and 3031. 1000 is less
  // than 2472, so this delay stops at 0; an unsigned subtraction would otherwise wrap round to a
  // huge delay.
  EXPECT_EQ(facilityProductionDelayMs, 0u);
  EXPECT_EQ(carrierProductionDelayMs, 5000u - 3031u);
  EXPECT_EQ(mapLayerC[2][4], 480);
  EXPECT_EQ(mapClassC[2][4], MAP_CLASS_FACILITY);
  EXPECT_EQ(voiceCalls(30, 4), 1);
  for (const EnemyRecord& m : mushiPool) EXPECT_EQ(m.state == ENEMY_FREE || m.state == ENEMY_LEAVING, true);
  facilityFrame(true);
  EXPECT_EQ(tankCount, 0);  // taken in, gone the next frame

  // Destroyed again: the reward and the quota again, but no second BUHIN.
  ruin.hp = 0;
  // 2800 ms covers the 2750 ms fall and the extra frame for the ruin swap.
  facilityFramesFor(2800);
  EXPECT_EQ(ruin.state, FACILITY_RUIN);
  EXPECT_EQ(ruin.itemDropped, 1u);
  EXPECT_EQ(remainingPoints, 0);
}

// The counter goes from 3 to 5 without ever being 4, so the rebuild has to test for at least four;
// a test for exactly four would leave this ruin standing.
TEST_F(FacilityUpdates, TwoMushiEnteringTogetherPastFourStillRebuild) {
  placeKouzyou(1, 6, 4);
  FacilityRecord& ruin = kouzyouTable[0];
  facilityFrame();
  spawnMushi(ruin.x, ruin.y);
  spawnMushi(ruin.x, ruin.y);
  spawnMushi(ruin.x, ruin.y);
  facilityFrame(true);
  EXPECT_EQ(ruin.hp, 3);
  facilityFrame(true);
  // One unit off in either direction still counts as entering the ruin.
  spawnMushi(ruin.x + 1, ruin.y);
  spawnMushi(ruin.x, ruin.y + 1);
  facilityFrame(true);
  EXPECT_EQ(ruin.state, FACILITY_INTACT);
  EXPECT_EQ(kouzyouCount, 1);
}

TEST_F(FacilityUpdates, TheRuinShowsItsWorksAndABombWipesThemOut) {
  SDL_Surface* sheet = makeSolidSheet(96, 24, 0, 0, 0);
  // Each 24-pixel cell gets its own colour, so a single pixel tells which cell was drawn.
  const uint8_t shades[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (int cell = 0; cell < 4; ++cell) {
    SDL_Rect r = {Sint16(cell * 24), 0, 24, 24};
    SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, shades[cell][0], shades[cell][1], shades[cell][2], 255));
  }
  replaceSheet(imgMapKouzi, sheet);
  mapOrigin = {240, 120};
  placeMinato(1, 2, 1);  // the ruin's corner at (288, 144)
  FacilityRecord& ruin = minatoTable[0];
  // An empty ruin has no overlay, and a counter of n shows cell n - 1, so one MUSHI gives the red
  // cell.
  const uint32_t expected[4] = {0, 0xff0000, 0x00ff00, 0x0000ff};
  for (int inside = 0; inside <= 3; ++inside) {
    // Clearing the screen keeps the overlay of the previous round from being read as this one's.
    fillScreen(0);
    ruin.hp = inside;
    facilityFrame();
    // (300, 156) is the middle of the 24-pixel tile whose corner is at (288, 144).
    EXPECT_EQ(rgbAt(300, 156), expected[inside]) << inside;
  }

  // A bomb on the works: the counter emptied, their energy paid, no overlay this frame.
  fillScreen(0);
  burstBombOn(0, ruin.x, ruin.y);
  facilityFrame();
  EXPECT_EQ(ruin.hp, 0);
  EXPECT_GE(lastReward(), 36.64f);
  EXPECT_LE(lastReward(), 71.64f);
  EXPECT_EQ(seCalls(15, 1), 1);
  EXPECT_EQ(rgbAt(300, 156), 0u);
  EXPECT_EQ(ruin.state, FACILITY_RUIN);
  EXPECT_EQ(remainingPoints, 0);
  // An empty ruin cannot be hit.
  headlessClearSoundLog();
  facilityFrame();
  EXPECT_EQ(seCalls(15, 1), 0);
  // Removes the test sheet from the image bank so that later tests do not draw from it.
  replaceSheet(imgMapKouzi, nullptr);
}

// One bomb of each type lies over the same SOUKO. In each round just the type matching
// techHomingBomb is used up, the other keeps its state, and a single hit sound is heard.
TEST_F(FacilityUpdates, OnlyTheBombsOfTheOwnedTechnologyAreTested) {
  for (int homing = 0; homing <= 1; ++homing) {
    SCOPED_TRACE(homing);
    startCaseAfresh();
    techHomingBomb = homing;
    placeSouko(12, 7);  // its corner at (288, 168)
    FacilityRecord& souko = soukoTable[0];
    burstBombOn(0, souko.x, souko.y);
    homingBombs.state[0] = HOMING_FALL_WINDOW;
    homingBombs.x[0] = souko.x - 2;
    homingBombs.y[0] = souko.y - 2;
    facilityFrame();
    EXPECT_EQ(seCalls(15, 1), 1);
    EXPECT_EQ(bombs[0].state, homing ? BOMB_SLOT_BURST : BOMB_SLOT_FREE);
    EXPECT_EQ(homingBombs.state[0], homing ? HOMING_FREE : HOMING_FALL_WINDOW);
  }
}

TEST_F(FacilityUpdates, AnIsekiIsAHittableTargetOnlyInARuinSurvey) {
  placeIseki(12, 7);
  FacilityRecord& iseki = isekiTable[0];
  burstBombOn(0, iseki.x, iseki.y);
  facilityFrame();
  EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  EXPECT_EQ(seCalls(15, 1), 0);
  missionType = MISSION_TYPE_ISEKI_CHOUSA;
  // The same bomb is still burst from the frame before, so the mission type is the one thing that
  // changed and it alone turns the miss into a hit.
  facilityFrame();
  EXPECT_EQ(seCalls(15, 1), 1);
}

TEST_F(FacilityUpdates, AFallenIsekiFreesTheKodaizinOnlyAtItsIndex) {
  mapOrigin = {0, 0};
  // The table follows the map order row by row, so index 1 is the ISEKI at tile (2, 0). With the
  // origin at 0 the KODAIZIN must appear at x 2 * 24 = 48 and y 0.
  readMapText(layerCMap(8, 2, {{1, 0, 485}, {2, 0, 486}, {3, 1, 487}}));
  kodaizinIsekiIndex = 1;
  for (int i = 0; i < 3; ++i) isekiTable[i].hp = 0;
  facilityFramesFor(2800);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(isekiTable[i].state, FACILITY_RUIN) << i;
  EXPECT_EQ(mapLayerC[0][1], 507);
  EXPECT_EQ(mapLayerC[0][2], 508);
  EXPECT_EQ(mapLayerC[1][3], 509);
  EXPECT_EQ(ruinKodaizin.state, KODAIZIN_APPEARING);
  EXPECT_STREQ(ruinKodaizin.name, "KODAIZIN");
  EXPECT_FLOAT_EQ(ruinKodaizin.x, 48);
  EXPECT_FLOAT_EQ(ruinKodaizin.y, 0);
  // Three ISEKI fell: the one at the chosen index freed the KODAIZIN, and the remaining two
  // account for these.
  EXPECT_EQ(standing(shiroSuPool, SHIRO_SU_POOL_SIZE, SU_FREE), 2);
  // Each ISEKI added 15000 when placed and took the same off when it fell, so 45000 comes back to
  // 0.
  EXPECT_EQ(remainingPoints, 0);
  EXPECT_EQ(destroyedCount, 3);
}

TEST_F(FacilityUpdates, TheRuinSwapRollsAHebiAmbushInTheLaterAreasOnly) {
  const struct Case {
    uint8_t area;
    // The roll stays below 40, so a limit of 3 lets the values 0 to 3 through, about one swap in
    // ten. With -1 no roll can pass, which rules out an ambush in areas A and B.
    int32_t upTo;  // an ambush when the roll is at or below this
  } cases[] = {{'A', -1}, {'B', -1}, {'C', 3}, {'D', 6}, {'E', 11}};
  for (const Case& c : cases) {
    int ambushes = 0, expected = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
      startCaseAfresh();
      areaLetter = c.area;
      placeKuukou(0, 0, 0);
      // Setting the state directly skips the fall, so the next frame makes the swap and the roll.
      kuukouTable[0].state = FACILITY_DESTROYED;
      // Placement draws random numbers too, so the seed is set after it and just the swap's own
      // draws depend on it.
      gameSrand(seed);
      facilityFrame();
      ambushes += hebiStanding();
      // The swap leaves its roll in scratch, so the expected number comes from the rolls
      // themselves and needs no fixed table of seeds.
      expected += kuukouTable[0].scratch <= c.upTo ? 1 : 0;
      EXPECT_LT(kuukouTable[0].scratch, 40);
    }
    EXPECT_EQ(ambushes, expected) << c.area;
    if (c.upTo >= 0) {
      // Guards against a comparison of 0 with 0: among 200 seeds at least one must really bring an
      // ambush.
      EXPECT_GT(ambushes, 0) << c.area;
    }
  }
}
