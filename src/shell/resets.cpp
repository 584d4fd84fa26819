#include "shell/resets.h"

#include "enemies/gohreath.h"
#include "shell/game_state.h"
#include "shell/platform/platform.h"

namespace {

template <typename Record, int N, typename Word>
void emptyPool(Record (&pool)[N], Word Record::* inUse) {
  for (int i = 0; i < N; ++i) pool[i].*inUse = 0;
}

void resetPlayerWeapons() {
  for (ShotSlot& s : shots) s.active = 0, s.velocitySet = 0;
  for (ShotSlot& s : rearShots) s.active = 0, s.velocitySet = 0;
  for (PsychoBeam& b : psychoBeams) b.state = 0, b.targetKind = 0, b.targetIndex = 0;
  emptyPool(hanagataMissiles, &HanagataMissile::state);
  emptyPool(bombs, &BombSlot::state);
  for (int32_t& state : homingBombs.state) state = 0;
  homingLock.locked = 0;
  // A LOVELY BOMB second bomb still due from the last mission is not dropped into the next.
  twinBombPending = twinBombDelay = 0;
  twinHomingMode = twinHomingDelay = 0;
  for (int32_t& active : exhaustPuffs.active) active = 0;
}

void resetEnemyPools() {
  emptyPool(dangoPool, &EnemyRecord::state);
  emptyPool(hoshiPool, &EnemyRecord::state);
  emptyPool(otoriPoolA, &EnemyRecord::state);
  emptyPool(otoriPoolB, &EnemyRecord::state);
  emptyPool(zakoPool, &EnemyRecord::state);
  emptyPool(hayabusaPool, &EnemyRecord::state);
  emptyPool(manziPool, &EnemyRecord::state);
  emptyPool(sakanaPool, &EnemyRecord::state);
  emptyPool(mushiPool, &EnemyRecord::state);
  emptyPool(kuragePool, &EnemyRecord::state);
  emptyPool(hebiPool, &CrawlerRecord::state);
  emptyPool(mukadePool, &CrawlerRecord::state);
  emptyPool(ikaPool, &SquidRecord::state);
  emptyPool(midoriIkaPool, &SquidRecord::state);
  emptyPool(samePool, &SeaEnemyRecord::state);
  emptyPool(syachiPool, &SeaEnemyRecord::state);
  emptyPool(kazikiPool, &SeaEnemyRecord::state);
  emptyPool(kuziraPool, &SeaEnemyRecord::state);
  emptyPool(yakkaiPool, &YakkaiRecord::state);
  emptyPool(zyamaPool, &ZyamaRecord::state);
  emptyPool(suPool, &SuRecord::state);
  emptyPool(shiroSuPool, &SuRecord::state);
  emptyPool(shurikenPool, &EnemyShotRecord::state);
  emptyPool(enemyBulletPool, &EnemyShotRecord::state);
  emptyPool(enemyMissilePool, &EnemyShotRecord::state);
  emptyPool(missileSmokePool, &SmokePuff::active);
  emptyPool(hanagataTrails, &HanagataTrail::state);
}

void resetFacilityTables() {
  emptyPool(shireitouTable, &FacilityRecord::state);
  emptyPool(kouzyouTable, &FacilityRecord::state);
  emptyPool(kuukouTable, &FacilityRecord::state);
  emptyPool(minatoTable, &FacilityRecord::state);
  emptyPool(soukoTable, &FacilityRecord::state);
  emptyPool(isekiTable, &FacilityRecord::state);
  emptyPool(gohreathTable, &FacilityRecord::state);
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

void resetCraftForMission() {
  playerHeading = 0;
  energyWarningState = 0;
  missionDamage = 0;
  bombState = 0;
  boostSoundOn = 0;
  unmoEventTime = 0;
  zyosyuTargetLock = 0;
  scannerSweepState = 0;
  craftSpriteColumn = 0;
  panelDamage = 0;
}

// The craft is refilled from the store; a lost base comes back with a fresh shield and a
// store worth a quarter more than its last shield maximum.
void settleKaizyouKichi() {
  if (kaizyouKichiPresent != 0) {
    kaizyouKichiEnergyStore += playerMaxEnergy;
    kaizyouKichiShieldMax += playerMaxEnergy / 24.0f;
    kaizyouKichiEnergyStore -= (playerMaxEnergy - playerEnergy);
    playerEnergy = playerMaxEnergy;
    const float half = kaizyouKichiShieldMax / 2.0f;
    if (half > kaizyouKichiShield) {
      kaizyouKichiEnergyStore -= half;
      kaizyouKichiShield += half;
    }
  } else {
    kaizyouKichiEnergyRegen = 0;
    kaizyouKichiShieldRegen = 0;
    kaizyouKichiPresent = 1;
    kaizyouKichiEnergyStore = 1.25f * kaizyouKichiShieldMax;
    kaizyouKichiShieldMax = 1000;
    kaizyouKichiShield = 1000;
    playerEnergy = playerMaxEnergy;
  }
}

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

void keepIfDone(int32_t& state, int32_t done) {
  if (state != done) state = 0;
}

}  // namespace

void resetMissionState() {
  resetAirParticles();
  resetPlayerWeapons();
  resetEnemyPools();
  resetFacilityTables();
  resetEffectPools();
  emptyPool(botamochiPool, &FallingItem::state);
  emptyPool(houzyuPool, &FallingItem::state);
  emptyPool(pickups, &PickupRecord::kind);
  resetCounters();
  giantFlyby.state = 0;
  ruinKodaizin.state = KODAIZIN_ABSENT;
  missionClock.minutes = 0;
  missionClock.seconds = 0;
  missionPhase = MISSION_PHASE_PLAYING;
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
  for (KodaizinAlly& ally : kodaizinAllies) ally.state = 0;
  mapCursorRow = 0;
  mapCursorColumn = 0;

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
  unmoEventState = 0;
  kodaizinAllyCount = 0;
  techTebureShot = 0;
  techHomingBomb = 0;
  techCustomEngine = 0;
  techTedareShot = 0;

  runTotals = RunTotals{};

  playerMaxEnergy = 1000;
  playerEnergy = 1000;
  usedEnergyTotal = 0;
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
  kame.wreckHits = 0;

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
  keepIfDone(shiroYakkai.state, SHIRO_YAKKAI_DONE);
  keepIfDone(kuroHebi.state, KURO_HEBI_DONE);
  keepIfDone(zyamaShiro.state, ZYAMA_SHIRO_DONE);
  // Nothing of a KAME fight or wreck outlasts its mission; only its wreck hits carry over.
  kame.state = KAME_ABSENT;
  loadMapFile();
  if (isAreaCIsekiChousa()) convertMapChipTheme(0);
  finishMissionSetup();
}

// Empty on purpose: the launch ends here with nothing left to set.
void finishMissionSetup() {}

// Empty on purpose but for the launch's own last step, which a new game ends with too.
void finishNewGameSetup() { finishMissionSetup(); }
