/*
 * Puts the game's global state back to starting values, lightly between missions and thoroughly
 * for a new run. Both paths begin with resetMissionState, which frees the pools and clears
 * counters, warnings and timers. The new run then overwrites progress with fixed defaults, while
 * the next mission carries progress over: it settles the base's energy, picks the engine from what
 * is fitted or researched and keeps owned UFOs and finished bosses. The helpers work directly on
 * globals, so order matters wherever one step reads what another overwrites. Both paths load the
 * map near their end.
 */
#include "shell/resets.h"

#include "enemies/gohreath.h"
#include "shell/game_state.h"
#include "shell/platform/platform.h"

namespace {

// Every record's word back to its free value: the state's name where the record has one.
template <typename Record, int N, typename Word, typename Free>
void emptyPool(Record (&pool)[N], Word Record::* inUse, Free free) {
  // Only this one word is written, so a freed record still holds its old contents in the other
  // fields. The cast lets a named constant or a plain 0 go into whatever type the word has, and N
  // comes from the array itself, so resizing a pool needs no change here.
  for (int i = 0; i < N; ++i) pool[i].*inUse = Word(free);
}

void resetPlayerWeapons() {
  for (ShotSlot& s : shots) s.active = 0, s.velocitySet = 0;
  for (ShotSlot& s : rearShots) s.active = 0, s.velocitySet = 0;
  // The target goes with the beam, so none keeps an index into the enemy pools that are emptied
  // next.
  for (PsychoBeam& b : psychoBeams) b.state = 0, b.targetKind = PSYCHO_TARGET_NONE, b.targetIndex = 0;
  emptyPool(hanagataMissiles, &HanagataMissile::state, 0);
  emptyPool(bombs, &BombSlot::state, BOMB_SLOT_FREE);
  // The states are an array inside one struct, not a field of each record, so emptyPool cannot
  // take them.
  for (int32_t& state : homingBombs.state) state = HOMING_FREE;
  homingLock.locked = 0;
  // A LOVELY BOMB second bomb still due from the last mission is not dropped into the next.
  twinBombPending = twinBombDelay = 0;
  twinHomingMode = twinHomingDelay = 0;
  for (int32_t& active : exhaustPuffs.active) active = 0;
}

// Each pool needs its own line, with the state member of its own record type. A pool left out
// would carry its live records into the next mission.
void resetEnemyPools() {
  emptyPool(dangoPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(hoshiPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(otoriPoolA, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(otoriPoolB, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(zakoPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(hayabusaPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(manziPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(sakanaPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(mushiPool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(kuragePool, &EnemyRecord::state, ENEMY_FREE);
  emptyPool(hebiPool, &CrawlerRecord::state, CRAWLER_FREE);
  emptyPool(mukadePool, &CrawlerRecord::state, CRAWLER_FREE);
  emptyPool(ikaPool, &SquidRecord::state, ENEMY_FREE);
  emptyPool(midoriIkaPool, &SquidRecord::state, ENEMY_FREE);
  emptyPool(samePool, &SeaEnemyRecord::state, ENEMY_FREE);
  emptyPool(syachiPool, &SeaEnemyRecord::state, ENEMY_FREE);
  emptyPool(kazikiPool, &SeaEnemyRecord::state, ENEMY_FREE);
  emptyPool(kuziraPool, &SeaEnemyRecord::state, ENEMY_FREE);
  emptyPool(yakkaiPool, &YakkaiRecord::state, YAKKAI_FREE);
  emptyPool(zyamaPool, &ZyamaRecord::state, ZYAMA_FREE);
  emptyPool(suPool, &SuRecord::state, SU_FREE);
  emptyPool(shiroSuPool, &SuRecord::state, SU_FREE);
  emptyPool(shurikenPool, &EnemyShotRecord::state, SHOT_FREE);
  emptyPool(enemyBulletPool, &EnemyShotRecord::state, SHOT_FREE);
  emptyPool(enemyMissilePool, &EnemyShotRecord::state, SHOT_FREE);
  emptyPool(missileSmokePool, &SmokePuff::active, 0);
  emptyPool(hanagataTrails, &HanagataTrail::state, 0);
}

// Frees the records alone; the matching counts are zeroed apart from them in resetCounters, and
// the two must stay in step.
void resetFacilityTables() {
  emptyPool(shireitouTable, &FacilityRecord::state, FACILITY_FREE);
  emptyPool(kouzyouTable, &FacilityRecord::state, FACILITY_FREE);
  emptyPool(kuukouTable, &FacilityRecord::state, FACILITY_FREE);
  emptyPool(minatoTable, &FacilityRecord::state, FACILITY_FREE);
  emptyPool(soukoTable, &FacilityRecord::state, FACILITY_FREE);
  emptyPool(isekiTable, &FacilityRecord::state, FACILITY_FREE);
  emptyPool(gohreathTable, &FacilityRecord::state, FACILITY_FREE);
}

void resetCounters() {
  destroyedCount = 0;
  remainingPoints = 0;
  missionPhaseChanged = 0;
  clearClassCounters();
  shireitouCount = 0;
  kouzyouCount = 0;
  kuukouCount = 0;
  minatoCount = 0;
  soukoCount = 0;
  gohreathCount = 0;
  missionGohreathDestroyed = 0;
}

// Leaves energy, speed and flight cost alone, since they differ by path: settleKaizyouKichi and
// chooseEngine set them between missions, resetNewGame for a new run.
void resetCraftForMission() {
  playerHeading = 0;
  energyWarningState = 0;
  missionDamage = 0;
  bombState = BOMB_IDLE;
  boostSoundOn = 0;
  unmoEventTime = 0;
  zyosyuTargetLock = 0;
  scannerSweepState = SCANNER_SWEEP_IDLE;
  craftSpriteColumn = 0;
  panelDamage = 0;
}

// The craft is refilled from the store; a lost base comes back with a fresh shield and a
// store worth a quarter more than its last shield maximum.
void settleKaizyouKichi() {
  // Example: craft at 400 of 1000, store 1500, shield 300 of 1000. The store rises to 2500, the
  // shield maximum to about 1041.7, and the refill leaves 1900. Half the maximum, about 520.8, is
  // above 300, so it is moved across: store about 1379.2, shield about 820.8.
  if (kaizyouKichiPresent != 0) {
    kaizyouKichiEnergyStore += playerMaxEnergy;
    kaizyouKichiShieldMax += playerMaxEnergy / 24.0f;
    // Together with the income above, the store gains exactly the energy the craft came back with.
    // This must precede the refill, after which the difference would be 0.
    kaizyouKichiEnergyStore -= (playerMaxEnergy - playerEnergy);
    playerEnergy = playerMaxEnergy;
    const float half = kaizyouKichiShieldMax / 2.0f;
    // Only a shield under half is topped up, so adding half can never pass the maximum and no
    // clamp is needed.
    if (half > kaizyouKichiShield) {
      kaizyouKichiEnergyStore -= half;
      kaizyouKichiShield += half;
    }
  } else {
    kaizyouKichiEnergyRegen = 0;
    kaizyouKichiShieldRegen = 0;
    kaizyouKichiPresent = 1;
    // Must come before the maximum is put back to 1000, as it reads the old one: a maximum of 1200
    // gives a store of 1500.
    kaizyouKichiEnergyStore = 1.25f * kaizyouKichiShieldMax;
    kaizyouKichiShieldMax = 1000;
    kaizyouKichiShield = 1000;
    playerEnergy = playerMaxEnergy;
  }
}

// The fitted engine wins over the researched one, and research levels above 1 give no more than
// level 1. Higher speed costs more energy in flight.
void chooseEngine() {
  if (equipmentSlots[SLOT_TSUBAME_ENGINE].fitted == 1) {
    energyRates.flight = 3.006f;
    playerSpeed = 54.3f;
  } else if (techCustomEngine >= 1) {
    energyRates.flight = 1.536f;
    playerSpeed = 48;
  } else {
    energyRates.flight = 1.024f;
    playerSpeed = 36;
  }
  setCruiseForEquipment();
}

void keepIfOwned(UnmoRecord& ufo) {
  if (!isUnmoOwned(ufo)) ufo.state = UNMO_ABSENT;
}

// Any state other than done, a fight still under way included, falls back to absent; a finished
// boss stays finished.
void keepIfDone(int32_t& state, int32_t done, int32_t absent) {
  if (state != done) state = absent;
}

}  // namespace

void resetMissionState() {
  resetAirParticles();
  resetPlayerWeapons();
  resetEnemyPools();
  resetFacilityTables();
  resetEffectPools();
  emptyPool(botamochiPool, &FallingItem::state, FALLING_ITEM_FREE);
  emptyPool(houzyuPool, &FallingItem::state, FALLING_ITEM_FREE);
  emptyPool(pickups, &PickupRecord::kind, PICKUP_FREE);
  resetCounters();
  giantFlyby.state = 0;
  ruinKodaizin.state = KODAIZIN_ABSENT;
  missionClock.minutes = 0;
  missionClock.seconds = 0;
  missionPhase = MISSION_PHASE_PLAYING;
  // Counts the spawn interval from the start of this mission, not from a spawn in the last one.
  lastHebiSpawnMs = nowMs;
  ikaThresholdIndex = 1;
  facilityProductionDelayMs = 0;
  carrierProductionDelayMs = 0;
  resetCraftForMission();
  kaizyouKichiOffset.x = 0;
  kaizyouKichiOffset.y = 0;
  kaizyouKichiShieldWarning = 0;
  craftFlashActive = 0;
  kaizyouKichiUnderAttack = 0;
  craftFlashFrame = 0;
  mapOrigin.x = 0;
  mapOrigin.y = 0;
  musicFadeState = 0;
  // The volume is restored before it is handed to the platform, so a fade cut short by the
  // mission's end does not leave the music quiet.
  musicVolume = musicVolumeNormal;
  platformVolumeMusic(musicVolume);
  energyRates.lastShot = 0;
  energyRates.lastBomb = 0;
  for (float& spare : energyRates.spare) spare = 0;
}

void resetNewGame() {
  resetMissionState();
  for (int32_t& status : missionStatus) status = MISSION_HIDDEN;
  // The campaign map clears chosen on its entry; a run that ended in the field never got
  // there, so it is cleared here too and a new run starts as the program does.
  for (EquipmentSlot& slot : equipmentSlots) slot.owned = 0, slot.fitted = 0, slot.setupOk = 0, slot.chosen = 0;
  for (KodaizinAlly& ally : kodaizinAllies) ally.state = ALLY_WAITING;
  mapCursorRow = 0;
  mapCursorColumn = 0;

  // Written outright instead of through settleKaizyouKichi, whose results depend on the last run's
  // values.
  kaizyouKichiPresent = 1;
  kaizyouKichiEnergyStore = 1500;
  kaizyouKichiShieldMax = 1000;
  kaizyouKichiShield = 1000;
  kaizyouKichiFighterAttackLevel = 0;
  kaizyouKichiShipAttackLevel = 0;
  kaizyouKichiEnergyRegen = 0;
  kaizyouKichiShieldRegen = 0;
  kaizyouKichiAttackMessageActive = 0;
  kaizyouKichiAttackMessageFrames = 0;

  gohreathPlacedTotal = 0;
  kodaiTechCount = 0;
  unmoEventState = UNMO_EVENT_NONE;
  kodaizinAllyCount = 0;
  techTebureShot = 0;
  techHomingBomb = 0;
  techCustomEngine = 0;
  techTedareShot = 0;

  // Value-initialised as a whole, so a field added to RunTotals is reset without another line
  // here.
  runTotals = RunTotals{};

  playerMaxEnergy = 1000;
  playerEnergy = 1000;
  usedEnergyTotal = 0;
  // The same rate and speed as chooseEngine's last branch; change them together.
  energyRates.flight = 1.024f;
  energyRates.equipment = 0;
  playerSpeed = 36;
  setCruiseForEquipment();  // with nothing fitted: 36, whatever the last run flew
  unmoPower = 0;
  playerDead = 0;
  flashBombStock = 3;
  zyosyuLevel = 0;
  hanagataMissileLevel = 0;
  lovelyBombLevel = 0;
  oshiriShotLevel = 0;
  psychoLaserLevel = 0;
  itemPoints = 0;

  screenPhase = SCREEN_PHASE_ENTRY;
  missionType = MISSION_TYPE_BAKUGEKI;

  // Unconditional, unlike keepIfOwned between missions: a new run keeps no UFO.
  unmoMi.state = UNMO_ABSENT;
  unmoKika.state = UNMO_ABSENT;
  unmoIwa.state = UNMO_ABSENT;
  ruinKodaizin.state = KODAIZIN_ABSENT;
  kosame.state = KOSAME_NONE;
  // The result screen shows the run's KOSAME catch: a new run starts from none.
  kosameDropTotal = 0;
  kosameDropCount = 0;
  shiroYakkai.state = SHIRO_YAKKAI_ABSENT;
  kame.state = KAME_ABSENT;
  zyamaShiro.state = ZYAMA_SHIRO_ABSENT;
  kuroHebi.state = KURO_HEBI_ABSENT;
  lasubosu.state = LASUBOSU_ABSENT;
  honkyochi.state = HONKYOCHI_NONE;
  // Cleared only for a new run, because prepareNextMission lets the hits add up across missions.
  kame.wreckHits = 0;

  // Set before loadMapFile, which takes no arguments and so can learn of the new start only from
  // globals.
  areaLetter = 'A';
  missionNumber = FIRST_MISSION_NUMBER;
  loadMapFile();
  finishNewGameSetup();
}

void prepareNextMission() {
  resetMissionState();
  settleKaizyouKichi();
  chooseEngine();
  keepIfOwned(unmoMi);
  keepIfOwned(unmoKika);
  keepIfOwned(unmoIwa);
  keepIfDone(shiroYakkai.state, SHIRO_YAKKAI_DONE, SHIRO_YAKKAI_ABSENT);
  keepIfDone(kuroHebi.state, KURO_HEBI_DONE, KURO_HEBI_ABSENT);
  keepIfDone(zyamaShiro.state, ZYAMA_SHIRO_DONE, ZYAMA_SHIRO_ABSENT);
  // Nothing of a KAME fight or wreck outlasts its mission; only its wreck hits carry over.
  kame.state = KAME_ABSENT;
  loadMapFile();
  // Follows the load, so that the conversion is not overwritten by the map's own chips.
  if (isAreaCIsekiChousa()) convertMapChipTheme(CHIP_THEME_TO_STORM);
  finishMissionSetup();
}

// Empty on purpose: the launch ends here with nothing left to set.
void finishMissionSetup() {}

// Empty on purpose but for the launch's own last step, which a new game ends with too.
void finishNewGameSetup() { finishMissionSetup(); }
