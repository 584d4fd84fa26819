#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/state_places.h"
#include "shell/game_state.h"
#include "shell/resets.h"
#include "trace/call_trace.h"

namespace {

// The entries of the state list that a reset puts back.
std::vector<const StatePlace*> resetPlaces() {
  std::vector<const StatePlace*> places;
  for (const StatePlace& p : statePlaces())
    if (p.lifetime != STATE_PER_PROCESS) places.push_back(&p);
  return places;
}

void fill(const std::vector<const StatePlace*>& places, unsigned char byte) {
  for (const StatePlace* p : places) std::memset(p->at, byte, p->size);
}

std::vector<std::vector<unsigned char>> bytesOf(const std::vector<const StatePlace*>& places) {
  std::vector<std::vector<unsigned char>> bytes;
  for (const StatePlace* p : places) bytes.emplace_back(p->at, p->at + p->size);
  return bytes;
}

const char* lifetimeName(StateLifetime lifetime) {
  switch (lifetime) {
    case STATE_PER_MISSION: return "STATE_PER_MISSION";
    case STATE_PER_RUN: return "STATE_PER_RUN";
    case STATE_PER_PROCESS: return "STATE_PER_PROCESS";
  }
  return "?";
}

// What one reset does to one entry scribbled over twice, each time with other bytes: all clear
// and all 1, both of them values of a flag, which a reset may read before it writes.
struct ResetEffect {
  bool touches = false;  // some byte is no longer the scribble
  bool sets = false;     // some byte comes out the same whatever the scribble was
};

ResetEffect effectOn(const StatePlace& p, void (*reset)()) {
  ResetEffect effect;
  std::vector<unsigned char> after[2];
  const unsigned char scribbles[2] = {0x00, 0x01};
  for (int i = 0; i < 2; ++i) {
    std::memset(p.at, scribbles[i], p.size);
    reset();
    after[i].assign(p.at, p.at + p.size);
    for (unsigned char byte : after[i]) effect.touches |= byte != scribbles[i];
  }
  for (size_t b = 0; b < p.size; ++b) effect.sets |= after[0][b] == after[1][b];
  return effect;
}

void launch() { prepareNextMission(); }

struct ResetTest : ::testing::Test {
  void SetUp() override {
    harnessStart();
    nowMs = 777000;
    resetNewGame();
  }
  void TearDown() override { harnessStop(); }
};

// What a new game settles, it settles to what it gives after the program's start: the bytes that
// two different runs' leftovers both end with are the ones it writes. Each new game draws from
// the generator where the first one found it, as the facilities' hit points come from it.
TEST_F(ResetTest, NewGameAfterAFullRunLeavesTheStateOfAFreshStart) {
  const std::vector<const StatePlace*> places = resetPlaces();
  std::vector<const StatePlace*> processPlaces;
  for (const StatePlace& p : statePlaces())
    if (p.lifetime == STATE_PER_PROCESS) processPlaces.push_back(&p);
  const auto beforeTheRun = bytesOf(processPlaces);
  const auto startAgain = [&] {
    for (size_t i = 0; i < processPlaces.size(); ++i)
      std::memcpy(processPlaces[i]->at, beforeTheRun[i].data(), processPlaces[i]->size);
    resetNewGame();
  };
  startAgain();
  const auto fresh = bytesOf(places);
  fill(places, 0x5a);
  startAgain();
  const auto afterOneRun = bytesOf(places);
  fill(places, 0xa5);
  startAgain();
  const auto afterAnother = bytesOf(places);
  for (size_t i = 0; i < places.size(); ++i) {
    size_t differing = 0;
    for (size_t b = 0; b < places[i]->size; ++b)
      if (afterOneRun[i][b] == afterAnother[i][b] && afterOneRun[i][b] != fresh[i][b]) ++differing;
    EXPECT_EQ(differing, 0u) << places[i]->name << ": bytes a new game settles differ from a fresh start's";
  }
}

// Each entry's lifetime is what the resets do to it, one entry scribbled at a time: the launch
// changes what lives a mission, only a new game what lives a run, and no reset sets what lives
// the process. What a reset only moves on from where it was (the generator, the platform's
// record of calls) is set by none, so it lives the process too.
TEST_F(ResetTest, EveryListedLifetimeIsWhatTheResetsDo) {
  for (const StatePlace& p : statePlaces()) {
    const std::vector<unsigned char> saved(p.at, p.at + p.size);
    const ResetEffect mission = effectOn(p, resetMissionState);
    const ResetEffect next = effectOn(p, launch);
    const ResetEffect newGame = effectOn(p, resetNewGame);
    std::memcpy(p.at, saved.data(), p.size);
    StateLifetime found = STATE_PER_PROCESS;
    if (mission.sets || next.sets || newGame.sets)
      found = mission.touches || next.touches ? STATE_PER_MISSION : STATE_PER_RUN;
    EXPECT_STREQ(lifetimeName(found), lifetimeName(p.lifetime))
        << (p.file ? p.file : "") << (p.file ? ": " : "") << p.name << " is listed in shell/state_list.cpp as "
        << lifetimeName(p.lifetime) << ", but the resets treat it as " << lifetimeName(found);
  }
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
  EXPECT_EQ(screenPhase, SCREEN_PHASE_ENTRY);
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
    // clang-format off
  } cases[] = {{1, 0, 3.006f, 54.3f, 54, 2.458f}, {1, 1, 3.006f, 54.3f, 54, 2.458f}, {0, 1, 1.536f, 48, 48, 1.536f},
               {0, 3, 1.536f, 48, 48, 1.536f},    {0, 0, 1.024f, 36, 36, 1.024f}};
  // clang-format on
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
      {0, UNMO_ABSENT, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_ABSENT},
      {1, UNMO_ABSENT, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_ABSENT},
      {2, UNMO_ABSENT, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_ABSENT},
      {3, UNMO_TOUCHED, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_ABSENT},
      {4, UNMO_MESSAGE_ON_SHOW, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_DONE},
      {5, UNMO_OWNED, SHIRO_YAKKAI_DONE, KURO_HEBI_DONE, ZYAMA_SHIRO_ABSENT},
      {6, UNMO_GATHERED, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_ABSENT},
      {-1, UNMO_ABSENT, SHIRO_YAKKAI_ABSENT, KURO_HEBI_ABSENT, ZYAMA_SHIRO_ABSENT},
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
    EXPECT_EQ(kame.state, KAME_ABSENT) << state;
    EXPECT_EQ(kame.wreckHits, 4) << state;
    EXPECT_EQ(kame.totalHp, 99) << state;
  }
  lasubosu.state = LASUBOSU_DEAD;
  prepareNextMission();
  EXPECT_EQ(lasubosu.state, LASUBOSU_DEAD);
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
