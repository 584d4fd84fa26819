#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/resets.h"
#include "trace/call_trace.h"

namespace {

// Every global that the resets put back, as raw bytes. A "full run" scribbles over all of it.
struct Region {
  void* at;
  size_t size;
};
#define REGION(g) Region{&(g), sizeof(g)}

std::vector<Region> resetRegions() {
  return {
      REGION(shots), REGION(rearShots), REGION(psychoBeams), REGION(hanagataMissiles), REGION(bombs),
      REGION(homingBombs), REGION(homingLock), REGION(exhaustPuffs), REGION(dangoPool), REGION(hoshiPool),
      REGION(otoriPoolA), REGION(otoriPoolB), REGION(zakoPool), REGION(hayabusaPool), REGION(manziPool),
      REGION(sakanaPool), REGION(mushiPool), REGION(kuragePool), REGION(hebiPool), REGION(mukadePool),
      REGION(ikaPool), REGION(midoriIkaPool), REGION(samePool), REGION(syachiPool), REGION(kazikiPool),
      REGION(kuziraPool), REGION(yakkaiPool), REGION(zyamaPool), REGION(suPool), REGION(shiroSuPool),
      REGION(shurikenPool), REGION(enemyBulletPool), REGION(enemyMissilePool), REGION(missileSmokePool),
      REGION(hanagataTrails), REGION(shireitouTable), REGION(kouzyouTable), REGION(kuukouTable),
      REGION(minatoTable), REGION(soukoTable), REGION(isekiTable), REGION(gohreathTable), REGION(botamochiPool),
      REGION(houzyuPool), REGION(pickups), REGION(effectPool), REGION(smokePuffPool), REGION(energyPopupPool), REGION(destroyedCount), REGION(remainingPoints),
      REGION(missionPhaseChanged), REGION(fighterCount), REGION(kiraiCount), REGION(dummyCount),
      REGION(carrierCount), REGION(shipCount), REGION(tankCount), REGION(shireitouCount), REGION(kouzyouCount),
      REGION(kuukouCount), REGION(minatoCount), REGION(soukoCount), REGION(gohreathCount),
      REGION(missionGohreathDestroyed), REGION(giantFlyby), REGION(ruinKodaizin), REGION(missionClock),
      REGION(missionPhase), REGION(lastHebiSpawnMs), REGION(ikaThresholdIndex), REGION(facilityProductionDelayMs),
      REGION(carrierProductionDelayMs), REGION(playerHeading), REGION(energyWarningState), REGION(missionDamage),
      REGION(bombState), REGION(boostSoundOn), REGION(unmoEventTime), REGION(zyosyuTargetLock),
      REGION(scannerSweepState), REGION(craftSpriteColumn), REGION(panelDamage), REGION(kaizyouKichiOffset),
      REGION(kaizyouKichiShieldWarning), REGION(craftFlashActive), REGION(kaizyouKichiUnderAttack),
      REGION(craftFlashFrame), REGION(mapOrigin), REGION(musicFadeState), REGION(musicVolume), REGION(energyRates),
      REGION(missionStatus), REGION(equipmentSlots), REGION(kodaizinAllies), REGION(mapCursorRow),
      REGION(mapCursorColumn), REGION(kaizyouKichiPresent), REGION(kaizyouKichiEnergyStore),
      REGION(kaizyouKichiShieldMax), REGION(kaizyouKichiShield), REGION(kaizyouKichiFighterAttackLevel),
      REGION(kaizyouKichiShipAttackLevel), REGION(kaizyouKichiEnergyRegen), REGION(kaizyouKichiShieldRegen),
      REGION(kaizyouKichiAttackMessageActive), REGION(kaizyouKichiAttackMessageFrames),
      REGION(gohreathPlacedTotal), REGION(kodaiTechCount), REGION(unmoEventState), REGION(kodaizinAllyCount),
      REGION(techTebureShot), REGION(techHomingBomb), REGION(techCustomEngine), REGION(techTedareShot),
      REGION(runTotals), REGION(playerMaxEnergy), REGION(playerEnergy), REGION(usedEnergyTotal),
      REGION(playerSpeed), REGION(unmoPower), REGION(playerDead), REGION(flashBombStock), REGION(zyosyuLevel),
      REGION(hanagataMissileLevel), REGION(lovelyBombLevel), REGION(oshiriShotLevel), REGION(psychoLaserLevel),
      REGION(itemPoints), REGION(screenPhase), REGION(missionType), REGION(unmoMi), REGION(unmoKika),
      REGION(unmoIwa), REGION(kosame), REGION(shiroYakkai), REGION(kame), REGION(zyamaShiro), REGION(kuroHebi),
      REGION(lasubosu), REGION(honkyochi), REGION(areaLetter), REGION(missionNumber), REGION(cruiseSpeed),
      REGION(cruiseFlightRate),
  };
}

std::vector<std::vector<unsigned char>> saveRegions() {
  std::vector<std::vector<unsigned char>> saved;
  for (const Region& r : resetRegions()) {
    const unsigned char* p = static_cast<const unsigned char*>(r.at);
    saved.emplace_back(p, p + r.size);
  }
  return saved;
}

void restoreRegions(const std::vector<std::vector<unsigned char>>& saved) {
  std::vector<Region> regions = resetRegions();
  for (size_t i = 0; i < regions.size(); ++i) std::memcpy(regions[i].at, saved[i].data(), regions[i].size);
}

// Taken while the program's globals still hold their start values.
const std::vector<std::vector<unsigned char>> programStart = saveRegions();

// What a new game must settle: the in-use word of every record and every scalar above.
struct Settled {
  std::vector<long long> words;
  template <typename Record, int N, typename Word>
  void pool(const Record (&records)[N], Word Record::*inUse) {
    for (int i = 0; i < N; ++i) words.push_back((long long)(records[i].*inUse));
  }
  void add(long long v) { words.push_back(v); }
  void add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    words.push_back(bits);
  }
};

Settled settled() {
  Settled s;
  for (const ShotSlot& shot : shots) s.add((long long)shot.active), s.add((long long)shot.velocitySet);
  for (const ShotSlot& shot : rearShots) s.add((long long)shot.active), s.add((long long)shot.velocitySet);
  for (const PsychoBeam& b : psychoBeams) s.add((long long)b.state), s.add((long long)b.targetKind), s.add((long long)b.targetIndex);
  s.pool(hanagataMissiles, &HanagataMissile::state);
  s.pool(bombs, &BombSlot::state);
  for (int32_t v : homingBombs.state) s.add((long long)v);
  s.add((long long)homingLock.locked);
  for (int32_t v : exhaustPuffs.active) s.add((long long)v);
  s.pool(dangoPool, &EnemyRecord::state), s.pool(hoshiPool, &EnemyRecord::state);
  s.pool(otoriPoolA, &EnemyRecord::state), s.pool(otoriPoolB, &EnemyRecord::state);
  s.pool(zakoPool, &EnemyRecord::state), s.pool(hayabusaPool, &EnemyRecord::state);
  s.pool(manziPool, &EnemyRecord::state), s.pool(sakanaPool, &EnemyRecord::state);
  s.pool(mushiPool, &EnemyRecord::state), s.pool(kuragePool, &EnemyRecord::state);
  s.pool(hebiPool, &CrawlerRecord::state), s.pool(mukadePool, &CrawlerRecord::state);
  s.pool(ikaPool, &SquidRecord::state), s.pool(midoriIkaPool, &SquidRecord::state);
  s.pool(samePool, &SeaEnemyRecord::state), s.pool(syachiPool, &SeaEnemyRecord::state);
  s.pool(kazikiPool, &SeaEnemyRecord::state), s.pool(kuziraPool, &SeaEnemyRecord::state);
  s.pool(yakkaiPool, &YakkaiRecord::state), s.pool(zyamaPool, &ZyamaRecord::state);
  s.pool(suPool, &SuRecord::state), s.pool(shiroSuPool, &SuRecord::state);
  s.pool(shurikenPool, &EnemyShotRecord::state), s.pool(enemyBulletPool, &EnemyShotRecord::state);
  s.pool(enemyMissilePool, &EnemyShotRecord::state), s.pool(missileSmokePool, &SmokePuff::active);
  s.pool(hanagataTrails, &HanagataTrail::state);
  s.pool(shireitouTable, &FacilityRecord::state), s.pool(kouzyouTable, &FacilityRecord::state);
  s.pool(kuukouTable, &FacilityRecord::state), s.pool(minatoTable, &FacilityRecord::state);
  s.pool(soukoTable, &FacilityRecord::state), s.pool(isekiTable, &FacilityRecord::state);
  s.pool(gohreathTable, &FacilityRecord::state);
  s.pool(botamochiPool, &FallingItem::state), s.pool(houzyuPool, &FallingItem::state);
  s.pool(pickups, &PickupRecord::kind);
  for (const EffectSlot& e : effectPool)
    for (int32_t v : {e.explosionMediumActive, e.explosionBigActiveA, e.explosionBigActiveB, e.playerHitActive,
                      e.itemGetActive, e.hitSmallActive, e.explosionSmallActiveA, e.explosionSmallActiveB,
                      e.sparkActive, e.debrisActive})
      s.add((long long)v);
  s.pool(smokePuffPool, &SmokePuff::active), s.pool(energyPopupPool, &EnergyPopup::active);
  s.pool(kodaizinAllies, &KodaizinAlly::state);
  for (const EquipmentSlot& slot : equipmentSlots)
    s.add((long long)slot.owned), s.add((long long)slot.fitted), s.add((long long)slot.setupOk), s.add((long long)slot.chosen);
  for (int32_t v : missionStatus) s.add((long long)v);
  for (long long v : {(long long)destroyedCount, (long long)remainingPoints, (long long)missionPhaseChanged,
                      (long long)fighterCount, (long long)kiraiCount, (long long)dummyCount, (long long)carrierCount,
                      (long long)shipCount, (long long)tankCount, (long long)shireitouCount, (long long)kouzyouCount,
                      (long long)kuukouCount, (long long)minatoCount, (long long)soukoCount, (long long)gohreathCount,
                      (long long)missionGohreathDestroyed, (long long)giantFlyby.state, (long long)ruinKodaizin.state,
                      (long long)missionClock.minutes, (long long)missionClock.seconds, (long long)missionPhase,
                      (long long)lastHebiSpawnMs, (long long)ikaThresholdIndex, (long long)facilityProductionDelayMs,
                      (long long)carrierProductionDelayMs, (long long)playerHeading, (long long)energyWarningState,
                      (long long)bombState, (long long)boostSoundOn, (long long)unmoEventTime,
                      (long long)zyosyuTargetLock, (long long)scannerSweepState, (long long)craftSpriteColumn,
                      (long long)panelDamage, (long long)kaizyouKichiShieldWarning, (long long)craftFlashActive,
                      (long long)kaizyouKichiUnderAttack, (long long)craftFlashFrame, (long long)musicFadeState,
                      (long long)musicVolume, (long long)mapCursorRow, (long long)mapCursorColumn,
                      (long long)kaizyouKichiPresent, (long long)kaizyouKichiFighterAttackLevel,
                      (long long)kaizyouKichiShipAttackLevel, (long long)kaizyouKichiAttackMessageActive,
                      (long long)kaizyouKichiAttackMessageFrames, (long long)gohreathPlacedTotal,
                      (long long)kodaiTechCount, (long long)unmoEventState, (long long)kodaizinAllyCount,
                      (long long)techTebureShot, (long long)techHomingBomb, (long long)techCustomEngine,
                      (long long)techTedareShot, (long long)runTotals.hours, (long long)runTotals.minutes,
                      (long long)runTotals.seconds, (long long)runTotals.usedItemPoints, (long long)runTotals.gohreath,
                      (long long)runTotals.destroyed, (long long)unmoPower, (long long)playerDead,
                      (long long)flashBombStock, (long long)zyosyuLevel, (long long)hanagataMissileLevel,
                      (long long)lovelyBombLevel, (long long)oshiriShotLevel, (long long)psychoLaserLevel,
                      (long long)itemPoints, (long long)screenPhase, (long long)missionType, (long long)unmoMi.state,
                      (long long)unmoKika.state, (long long)unmoIwa.state, (long long)kosame.state,
                      (long long)shiroYakkai.state, (long long)kame.state, (long long)kame.wreckHits,
                      (long long)zyamaShiro.state, (long long)kuroHebi.state, (long long)lasubosu.state,
                      (long long)honkyochi.state, (long long)areaLetter, (long long)missionNumber})
    s.add(v);
  for (float v : {missionDamage, kaizyouKichiOffset.x, kaizyouKichiOffset.y, mapOrigin.x, mapOrigin.y,
                  energyRates.flight, energyRates.equipment, energyRates.lastShot, energyRates.lastBomb,
                  energyRates.spare[0], energyRates.spare[1], energyRates.spare[2], energyRates.spare[3],
                  kaizyouKichiEnergyStore, kaizyouKichiShieldMax, kaizyouKichiShield, kaizyouKichiEnergyRegen,
                  kaizyouKichiShieldRegen, runTotals.damage, playerMaxEnergy, playerEnergy, usedEnergyTotal,
                  playerSpeed, cruiseSpeed, cruiseFlightRate})
    s.add(v);
  return s;
}

struct ResetTest : ::testing::Test {
  void SetUp() override {
    harnessStart();
    nowMs = 777000;
    resetNewGame();
  }
  void TearDown() override {
    harnessStop();
  }
};

TEST_F(ResetTest, NewGameAfterAFullRunLeavesTheStateOfAFreshStart) {
  restoreRegions(programStart);
  resetNewGame();
  const Settled fresh = settled();
  for (const Region& r : resetRegions()) std::memset(r.at, 0x5a, r.size);  // a whole run's leftovers
  resetNewGame();
  EXPECT_EQ(settled().words, fresh.words);
}

TEST_F(ResetTest, NewGameSetsTheRunDefaultsAndLoadsTheStartMap) {
  playerEnergy = 3;
  playerDead = 1;
  kaizyouKichiPresent = 0;
  missionStatus[41] = MISSION_CLEARED;
  equipmentSlots[SLOT_RADAR] = EquipmentSlot{1, 1, 1, 1};
  kame.wreckHits = 5;
  startCallTrace();
  resetNewGame();
  EXPECT_EQ(playerEnergy, 1000.0f);
  EXPECT_EQ(playerMaxEnergy, 1000.0f);
  EXPECT_EQ(playerDead, 0);
  EXPECT_EQ(kaizyouKichiPresent, 1);
  EXPECT_EQ(kaizyouKichiEnergyStore, 1500.0f);
  EXPECT_EQ(kaizyouKichiShield, 1000.0f);
  EXPECT_EQ(kaizyouKichiShieldMax, 1000.0f);
  EXPECT_EQ(flashBombStock, 3);
  EXPECT_EQ(energyRates.flight, 1.024f);
  EXPECT_EQ(playerSpeed, 36.0f);
  EXPECT_EQ(missionStatus[41], MISSION_HIDDEN);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].fitted, 0);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].owned, 0);
  EXPECT_EQ(kame.wreckHits, 0);
  EXPECT_EQ(areaLetter, 'A');
  EXPECT_EQ(missionNumber, FIRST_MISSION_NUMBER);
  EXPECT_EQ(screenPhase, 'A');
  EXPECT_EQ(tracedCallNames({"loadMapFile", "convertMapChipTheme"}), std::vector<std::string>{"loadMapFile"});
}

TEST_F(ResetTest, MissionResetEmptiesPoolsButKeepsTheirOtherFieldsAndTheRunState) {
  dangoPool[5].state = ENEMY_ACTIVE;
  dangoPool[5].hp = 17;
  effectPool[3].sparkActive = 1;
  smokePuffPool[9].active = 1;
  shots[2] = ShotSlot{1, 2, 1, 1, 4};
  facilityProductionDelayMs = 5000;
  destroyedCount = 12;
  ikaThresholdIndex = 6;
  weatherCode = 17;
  playerEnergy = 250;
  energyRates = EnergyRates{2.5f, 1.25f, 3, 4, {5, 6, 7, 8}};
  musicVolume = 10;
  musicFadeState = 22;
  nowMs = 900000;
  headlessClearSoundLog();
  resetMissionState();
  EXPECT_EQ(dangoPool[5].state, ENEMY_FREE);
  EXPECT_EQ(dangoPool[5].hp, 17);
  EXPECT_EQ(effectPool[3].sparkActive, 0);
  EXPECT_EQ(smokePuffPool[9].active, 0u);
  EXPECT_EQ(shots[2].active, 0);
  EXPECT_EQ(shots[2].velocitySet, 0);
  EXPECT_EQ(shots[2].spread, 4);
  EXPECT_EQ(facilityProductionDelayMs, 0u);
  EXPECT_EQ(destroyedCount, 0);
  EXPECT_EQ(ikaThresholdIndex, 1);
  EXPECT_EQ(lastHebiSpawnMs, 900000u);
  EXPECT_EQ(weatherCode, 17);
  EXPECT_EQ(playerEnergy, 250.0f);
  EXPECT_EQ(energyRates.flight, 2.5f);
  EXPECT_EQ(energyRates.equipment, 1.25f);
  EXPECT_EQ(energyRates.lastShot, 0.0f);
  EXPECT_EQ(energyRates.spare[3], 0.0f);
  EXPECT_EQ(musicFadeState, 0);
  EXPECT_EQ(musicVolume, musicVolumeNormal);
  const SoundCall* volume = lastSoundCall(SOUND_CALL_MUSIC_VOLUME);
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->volume, musicVolumeNormal);
}

struct SeaBaseCase {
  const char* name;
  int32_t present;
  float energy, store, shield, shieldMax;
  float wantStore, wantShield, wantShieldMax;
};

TEST_F(ResetTest, LaunchRefillsTheCraftFromTheSeaBase) {
  const float grownMax = 1000.0f + 1000.0f / 24.0f;
  const float half = grownMax / 2.0f;
  const SeaBaseCase cases[] = {
      {"full shield", 1, 400, 2000, 1000, 1000, 2400, 1000, grownMax},
      {"low shield topped up", 1, 400, 2000, 300, 1000, 2400 - half, 300 + half, grownMax},
      {"store may go negative", 1, 0, 100, 0, 1000, 100 - half, half, grownMax},
      {"lost base returns", 0, 10, -50, -3, 1200, 1500, 1000, 1000},
  };
  for (const SeaBaseCase& c : cases) {
    playerMaxEnergy = 1000;
    playerEnergy = c.energy;
    kaizyouKichiPresent = c.present;
    kaizyouKichiEnergyStore = c.store;
    kaizyouKichiShield = c.shield;
    kaizyouKichiShieldMax = c.shieldMax;
    kaizyouKichiEnergyRegen = 2;
    kaizyouKichiShieldRegen = 3;
    prepareNextMission();
    EXPECT_EQ(kaizyouKichiPresent, 1) << c.name;
    EXPECT_EQ(playerEnergy, 1000.0f) << c.name;
    EXPECT_EQ(kaizyouKichiEnergyStore, c.wantStore) << c.name;
    EXPECT_EQ(kaizyouKichiShield, c.wantShield) << c.name;
    EXPECT_EQ(kaizyouKichiShieldMax, c.wantShieldMax) << c.name;
    const float regen = c.present ? 2.0f : 0.0f;
    EXPECT_EQ(kaizyouKichiEnergyRegen, regen) << c.name;
    EXPECT_EQ(kaizyouKichiShieldRegen, c.present ? 3.0f : 0.0f) << c.name;
  }
}

TEST_F(ResetTest, LaunchChoosesTheEngine) {
  const struct {
    uint8_t tsubameFitted;
    int32_t customEngine;
    float flight, speed, cruise, cruiseRate;
  } cases[] = {{1, 0, 3.006f, 54.3f, 54, 2.458f}, {1, 1, 3.006f, 54.3f, 54, 2.458f}, {0, 1, 1.536f, 48, 48, 1.536f},
               {0, 3, 1.536f, 48, 48, 1.536f},    {0, 0, 1.024f, 36, 36, 1.024f}};
  for (const auto& c : cases) {
    equipmentSlots[SLOT_TSUBAME_ENGINE].fitted = c.tsubameFitted;
    techCustomEngine = c.customEngine;
    prepareNextMission();
    EXPECT_EQ(energyRates.flight, c.flight);
    EXPECT_EQ(playerSpeed, c.speed);
    EXPECT_EQ(cruiseSpeed, c.cruise);
    EXPECT_EQ(cruiseFlightRate, c.cruiseRate);
  }
}

TEST_F(ResetTest, LaunchKeepsOwnedTechnologiesAndFinishedBosses) {
  const struct {
    int32_t before, ufo, shiroYakkaiState, kuroHebiState, zyamaShiroState;
  } cases[] = {
      {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 3, 0, 0, 0},
      {4, 4, 0, 0, 4}, {5, 5, 5, 5, 0}, {6, 6, 0, 0, 0}, {-1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    unmoMi.state = unmoKika.state = unmoIwa.state = c.before;
    shiroYakkai.state = kuroHebi.state = zyamaShiro.state = c.before;
    prepareNextMission();
    EXPECT_EQ(unmoMi.state, c.ufo) << c.before;
    EXPECT_EQ(unmoKika.state, c.ufo) << c.before;
    EXPECT_EQ(unmoIwa.state, c.ufo) << c.before;
    EXPECT_EQ(shiroYakkai.state, c.shiroYakkaiState) << c.before;
    EXPECT_EQ(kuroHebi.state, c.kuroHebiState) << c.before;
    EXPECT_EQ(zyamaShiro.state, c.zyamaShiroState) << c.before;
  }
}

// A KAME fight or wreck never outlasts its mission; its wreck hits and other fields carry over.
TEST_F(ResetTest, LaunchPutsTheKameBackButKeepsItsWreckHits) {
  for (int32_t state : {2, 3, 4, 5, 12}) {
    kame.state = state;
    kame.wreckHits = 4;
    kame.totalHp = 99;
    prepareNextMission();
    EXPECT_EQ(kame.state, 0) << state;
    EXPECT_EQ(kame.wreckHits, 4) << state;
    EXPECT_EQ(kame.totalHp, 99) << state;
  }
  lasubosu.state = 12;
  prepareNextMission();
  EXPECT_EQ(lasubosu.state, 12);
}

TEST_F(ResetTest, LaunchLoadsTheMapAndSwapsTheThemeOnlyInTheRuinOfAreaC) {
  const struct {
    uint8_t area, number;
    bool swaps;
  } cases[] = {{'C', 0, true}, {'C', 1, false}, {'B', 0, false}, {'D', 0, false}};
  for (const auto& c : cases) {
    areaLetter = c.area;
    missionNumber = c.number;
    startCallTrace();
    prepareNextMission();
    std::vector<std::string> want = {"loadMapFile"};
    if (c.swaps) want.push_back("convertMapChipTheme");
    EXPECT_EQ(tracedCallNames({"loadMapFile", "convertMapChipTheme"}), want) << c.area << int(c.number);
  }
}

}  // namespace
