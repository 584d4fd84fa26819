#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// What one reset does to each byte of one entry, scribbled over with each of these in turn: all
// clear and all 1, values of a flag, which a reset may read before it writes, and bytes that as
// floats and ints are too large for an adjustment to absorb, kept positive for the counts and
// indexes a reset reads (as the area letter, 0x44 'D' would name a map that does not exist, which
// ends the program).
const unsigned char scribbles[] = {0x00, 0x01, 0x45, 0x65};
const int allScribbles = 4, flagScribbles = 2;

// The headless platform's record, whose flags a reset reads as it records a sound, takes the
// flag scribbles only: a bool of any other value is no value at all.
int scribblesFor(const StatePlace& p) { return std::strcmp(p.name, "headless") == 0 ? flagScribbles : allScribbles; }

struct ByteEffect {
  bool sets = true;      // it comes out the same whatever the scribble was
  bool changes = false;  // it is not always the scribble it was
};

std::vector<ByteEffect> effectOn(const StatePlace& p, void (*reset)()) {
  std::vector<ByteEffect> effect(p.size);
  std::vector<unsigned char> first;
  for (int i = 0; i < scribblesFor(p); ++i) {
    const unsigned char scribble = scribbles[i];
    std::memset(p.at, scribble, p.size);
    reset();
    if (first.empty()) first.assign(p.at, p.at + p.size);
    for (size_t b = 0; b < p.size; ++b) {
      effect[b].sets &= p.at[b] == first[b];
      effect[b].changes |= p.at[b] != scribble;
    }
  }
  return effect;
}

struct Resets {
  void (*mission)();
  void (*launch)();
  void (*newGame)();
};

// The lifetime the resets give one byte, and how.
struct FoundByte {
  StateLifetime lifetime;
  const char* how;
};

FoundByte found(const ByteEffect& mission, const ByteEffect& launch, const ByteEffect& newGame) {
  if (mission.sets || launch.sets) return {STATE_PER_MISSION, "the launch sets it"};
  const bool adjusted = mission.changes || launch.changes;
  if (newGame.sets)
    return {STATE_PER_RUN, adjusted ? "only a new game sets it, the launch adjusts it" : "only a new game sets it"};
  return {STATE_PER_PROCESS, adjusted || newGame.changes ? "no reset sets it, one adjusts it" : "no reset sets it"};
}

// A run of bytes of a record that the resets treat alike and otherwise than the list says, and
// the records of the entry it is found in.
struct Fault {
  size_t offset, size;  // within the record
  const StatePart* part;
  StateLifetime listed;
  FoundByte found;
  std::vector<size_t> records;
};

std::string described(const StatePlace& p, const Fault& f) {
  std::string where = p.file != nullptr ? std::string(p.file) + ": " + p.name : p.name;
  const size_t recordSize = p.entry != nullptr ? p.entry->recordSize : p.size;
  if (recordSize < p.size) where += "[" + std::to_string(f.records[0]) + "]";
  if (f.part != nullptr) where += std::string(".") + f.part->name;
  const size_t first = f.offset - (f.part != nullptr ? f.part->offset : 0);
  const size_t whole = f.part != nullptr ? f.part->size : recordSize;
  if (f.size == 1 && whole > 1) where += " byte " + std::to_string(first);
  else if (f.size != whole) where += " bytes " + std::to_string(first) + ".." + std::to_string(first + f.size - 1);
  std::string notes;
  if (f.part == nullptr && p.entry != nullptr && p.entry->parts.size() != 0) notes = "no part names them";
  if (f.records.size() > 1)
    notes += (notes.empty() ? "the same in " : "; the same in ") + std::to_string(f.records.size() - 1) +
             (f.records.size() == 2 ? " more record" : " more records");
  if (!notes.empty()) where += " (" + notes + ")";
  return where + ": listed " + lifetimeName(f.listed) + ", found " + lifetimeName(f.found.lifetime) + ": " +
         f.found.how;
}

// Each field (or run of bytes) of an entry that the resets treat otherwise than the list says,
// record by record; the padding of its type, and what the map writes where it reaches, aside.
// The entry's bytes are left scribbled over.
std::vector<std::string> lifetimeFaults(const StatePlace& p, const Resets& resets) {
  const std::vector<ListedByte> listed = listedBytes(p);
  const std::vector<ByteEffect> mission = effectOn(p, resets.mission);
  const std::vector<ByteEffect> launch = effectOn(p, resets.launch);
  const std::vector<ByteEffect> newGame = effectOn(p, resets.newGame);
  std::vector<FoundByte> foundBytes;
  for (size_t b = 0; b < p.size; ++b) foundBytes.push_back(found(mission[b], launch[b], newGame[b]));
  const bool fromTheMap = p.entry != nullptr && p.entry->fromTheMap;
  const auto theMaps = [&](size_t b) { return fromTheMap && listed[b].part == nullptr; };
  const auto wrong = [&](size_t b) {
    return listed[b].meaningful && !theMaps(b) && foundBytes[b].lifetime != listed[b].lifetime;
  };
  const auto alike = [&](size_t a, size_t b) {
    return listed[a].part == listed[b].part && listed[a].lifetime == listed[b].lifetime &&
           foundBytes[a].lifetime == foundBytes[b].lifetime && foundBytes[a].how == foundBytes[b].how;
  };
  const size_t recordSize = p.entry != nullptr ? p.entry->recordSize : p.size;
  std::vector<Fault> faults;
  for (size_t start = 0; start < p.size; start += recordSize)
    for (size_t b = 0; b < recordSize; ++b) {
      if (!wrong(start + b)) continue;
      size_t end = b + 1;
      while (end < recordSize && wrong(start + end) && alike(start + b, start + end)) ++end;
      const Fault fault{b, end - b, listed[start + b].part, listed[start + b].lifetime, foundBytes[start + b], {}};
      auto same = std::find_if(faults.begin(), faults.end(), [&](const Fault& f) {
        return f.offset == fault.offset && f.size == fault.size &&
               alike(f.records[0] * recordSize + f.offset, start + b);
      });
      if (same == faults.end()) same = faults.insert(faults.end(), fault);
      same->records.push_back(start / recordSize);
      b = end - 1;
    }
  std::vector<std::string> messages;
  bool theLaunchReadsTheMap = false;
  for (size_t b = 0; b < p.size; ++b) theLaunchReadsTheMap |= theMaps(b) && foundBytes[b].lifetime == STATE_PER_MISSION;
  if (fromTheMap && p.entry->parts.size() == 0 && !theLaunchReadsTheMap)
    messages.push_back(std::string(p.name) + ": listed as read from the map, but the launch sets none of it");
  for (const Fault& f : faults) messages.push_back(described(p, f));
  return messages;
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

// Each entry's lifetime is what the resets do to it, field by field, one entry scribbled at a
// time: the launch sets what lives a mission, only a new game what lives a run, and no reset
// what lives the process. What a reset only moves on from where it was (the generator, the
// platform's record of calls, a store the launch tops up) it does not set.
TEST_F(ResetTest, EveryListedLifetimeIsWhatTheResetsDo) {
  for (const StatePlace& p : statePlaces()) {
    const std::vector<unsigned char> saved(p.at, p.at + p.size);
    for (const std::string& fault : lifetimeFaults(p, {resetMissionState, launch, resetNewGame}))
      ADD_FAILURE() << fault << " (its line in shell/state_list.cpp)";
    std::memcpy(p.at, saved.data(), p.size);
  }
}

// The check itself, on a record of its own with padding after its flag: it names the field and
// the record that a reset treats otherwise than listed, and nothing else.
struct Probe {
  int32_t inUse;
  float store;
  uint8_t flag;
  int32_t kept;
};
Probe probes[3];

void setEveryField() {
  for (Probe& p : probes) p.inUse = 0, p.store = 1500, p.flag = 0, p.kept = 0;
}
void forgetOneField() {
  const int32_t kept = probes[2].kept;
  setEveryField();
  probes[2].kept = kept;
}
void emptyAndTopUp() {
  for (Probe& p : probes) p.inUse = 0, p.store += 1000;
}
void emptyAndFill() {
  for (Probe& p : probes) p.inUse = 0, p.store = 1500;
}
void emptyFillAndClearFlags() {
  emptyAndFill();
  for (Probe& p : probes) p.flag = 0;
}
void emptyAndPlaceOne() {
  for (Probe& p : probes) p.inUse = 0;
  probes[0].store = 1500, probes[0].kept = 3;
}
void noReset() {}

// clang-format off
const StateEntry probeEntries[] = {
    STATE(probes, STATE_PER_MISSION)
    STATE_PARTS(probes, PART(Probe, inUse, STATE_PER_MISSION), PART(Probe, store, STATE_PER_RUN))
    STATE_PARTS(probes, PART(Probe, inUse, STATE_PER_MISSION), PART(Probe, store, STATE_PER_MISSION))
    STATE_FROM_MAP(probes, PART(Probe, inUse, STATE_PER_MISSION))
    STATE_FROM_MAP(probes)
};
// clang-format on

TEST(ResetLifetimeCheck, NamesTheFieldAndRecordThatTheResetsTreatOtherwiseThanListed) {
  const struct {
    const char* name;
    int entry;
    void (*launch)();
    void (*newGame)();
    std::vector<std::string> faults;
  } cases[] = {
      {"every field set, the padding never", 0, setEveryField, setEveryField, {}},
      {"one field of one record forgotten",
       0,
       forgetOneField,
       forgetOneField,
       {"probes[2] bytes 12..15: listed STATE_PER_MISSION, found STATE_PER_PROCESS: no reset sets it"}},
      {"parts as the resets treat them", 1, emptyAndTopUp, emptyAndFill, {}},
      {"a store the launch only tops up",
       2,
       emptyAndTopUp,
       emptyAndFill,
       {"probes[0].store (the same in 2 more records): listed STATE_PER_MISSION, found STATE_PER_RUN: only a new "
        "game sets it, the launch adjusts it"}},
      {"a new game sets what no part names",
       1,
       emptyAndTopUp,
       emptyFillAndClearFlags,
       {"probes[0] byte 8 (no part names them; the same in 2 more records): listed STATE_PER_PROCESS, found "
        "STATE_PER_RUN: only a new game sets it"}},
      {"what the map places, where it reaches", 3, emptyAndPlaceOne, emptyAndPlaceOne, {}},
      {"what the map fills, where it reaches", 4, emptyAndPlaceOne, emptyAndPlaceOne, {}},
      {"a map the launch does not read",
       4,
       noReset,
       emptyAndPlaceOne,
       {"probes: listed as read from the map, but the launch sets none of it"}},
  };
  for (const auto& c : cases) {
    const StateEntry& e = probeEntries[c.entry];
    const StatePlace place{e.name, nullptr, static_cast<unsigned char*>(e.at), e.size, e.lifetime, {}, &e};
    EXPECT_EQ(lifetimeFaults(place, {noReset, c.launch, c.newGame}), c.faults) << c.name;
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
