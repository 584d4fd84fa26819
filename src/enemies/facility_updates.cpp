// The facilities after placement: they follow their map cells, produce on their timers, take
// bombs, fall in stages into ruins, and the ruins of the producing kinds are rebuilt by MUSHI.
#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/bomb_hits.h"
#include "enemies/facilities.h"
#include "enemies/fighters.h"
#include "enemies/gohreath.h"
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "field/scene_blitters.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/homing_bomb.h"
#include "player/pickups.h"
#include "player/scanner_labels.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

namespace {

SDL_Rect facilityBox(const FacilityRecord& record) { return surfaceBox(record.x, record.y, 4, 16); }

// The cell's intact chip of the kind becomes its ruin chip, or back; any other chip stays.
void swapChip(const FacilityKind& info, const FacilityRecord& record, bool toRuin) {
  // The ruin chip keeps the variant, so the way back is exact: 475 falls to 497 and is rebuilt as
  // 475. Returning at the first match keeps a swapped chip from being tested again.
  int32_t* chip = facilityCell(mapLayerC, record);
  if (chip == nullptr) return;
  for (int i = 0; i < info.chipCount; ++i) {
    const int32_t intact = info.intactChips[i];
    const int32_t ruin = intact + FACILITY_RUIN_CHIP_STEP;
    if (toRuin && *chip == intact) {
      *chip = ruin;
      return;
    }
    if (!toRuin && *chip == ruin) {
      *chip = intact;
      return;
    }
  }
}

void setCellClass(const FacilityRecord& record, int32_t from, int32_t to) {
  int32_t* terrainClass = facilityCell(mapClassC, record);
  // The class changes only if it still holds the expected value; a cell that something else has
  // reclassified is left alone.
  if (terrainClass != nullptr && *terrainClass == from) *terrainClass = to;
}

void raiseDelays(const FacilityKind& info) {
  // The delays are shared, so a fall slows the remaining producers too: one SHIREITOU adds 2472 ms
  // here and 3031 ms for the carriers.
  facilityProductionDelayMs += info.facilityDelay;
  carrierProductionDelayMs += info.carrierDelay;
}

// A delay lowered past 0 stops at 0.
void lowerDelay(uint32_t& delay, uint32_t amount) { delay = delay > amount ? delay - amount : 0; }

// --- production, by kind and timer ---

bool anyBorderOfAClearedForSu() {
  for (int number = 8; number <= 11; ++number)
    if (missionStatus[number] >= MISSION_CLEARED) return true;
  return false;
}

void produce(int32_t kind, int timer, float x, float y) {
  // Kind and timer make one key: KUUKOU's timer 2 is 3 * 10 + 2 = 32. Timers stay below 10, so two
  // kinds cannot share a key.
  switch (kind * 10 + timer) {
    case FACILITY_KIND_SHIREITOU * 10 + 0: spawnDango(x, y); break;
    case FACILITY_KIND_SHIREITOU * 10 + 1: spawnHoshi(x, y); break;
    case FACILITY_KIND_SHIREITOU * 10 + 2: spawnOtoriA(x, y); break;
    case FACILITY_KIND_SHIREITOU * 10 + 3: spawnOtoriB(x, y); break;
    case FACILITY_KIND_KOUZYOU * 10 + 0: spawnDango(x, y); break;
    case FACILITY_KIND_KOUZYOU * 10 + 1: spawnMushi(x, y); break;
    case FACILITY_KIND_KOUZYOU * 10 + 2: spawnOtoriB(x, y); break;
    case FACILITY_KIND_KUUKOU * 10 + 0: spawnZako(x, y); break;
    case FACILITY_KIND_KUUKOU * 10 + 1:
      if (isAreaDReached() == 1) spawnManzi(x, y);
      break;
    case FACILITY_KIND_KUUKOU * 10 + 2: spawnZyama(x - 24.0f, y - 12.0f); break;
    case FACILITY_KIND_KUUKOU * 10 + 3:
      if (isAreaCReached() == 1) spawnYakkai(x - 96.0f, y - 48.0f);
      break;
    case FACILITY_KIND_MINATO * 10 + 0: spawnSakana(x, y); break;
    case FACILITY_KIND_MINATO * 10 + 1: spawnHoshi(x, y); break;
    case FACILITY_KIND_MINATO * 10 + 2: spawnOtoriA(x, y); break;
    case FACILITY_KIND_MINATO * 10 + 3:
      if (anyBorderOfAClearedForSu()) {
        if (gameRand() % 17 == 0) spawnShiroSu(x, y);
        else spawnSu(x, y);
      }
      break;
    default: break;
  }
}

// At most one timer fires per record and frame: the first that is due. Its stamp moves even
// when the spawn is refused or gated off.
void runProduction(int32_t kind, FacilityRecord& record) {
  // The timers are not restamped during the storm, so their intervals run on and the overdue ones
  // fire afterwards, one a frame.
  if (weatherCode == WEATHER_BOSS_STORM) return;
  const FacilityKind& info = facilityKinds[kind - 1];
  for (int k = 0; k < info.timerCount; ++k) {
    // The shared delay is read at the moment of the test, so a change reaches timers already
    // running: an interval of 4850 with one fallen SHIREITOU waits 7322 ms. The unsigned
    // difference also holds when the clock wraps.
    if (nowMs - record.lastSpawnMs[k] >= record.spawnIntervalMs[k] + facilityProductionDelayMs) {
      produce(kind, k, record.x, record.y);
      record.lastSpawnMs[k] = nowMs;
      return;
    }
  }
}

// --- the three states after the fall ---

void hebiAmbush(FacilityRecord& record) {
  // A roll of 0 to 39 gives 4 chances in 40 in area C, 7 in D and 12 in E.
  record.scratch = gameRand() % 40;
  const bool ambush = (areaLetter == 'C' && record.scratch <= 3) || (areaLetter == 'D' && record.scratch <= 6) ||
                      (areaLetter == 'E' && record.scratch <= 11);
  if (ambush) spawnHebi(1);
}

void turnIntoRuin(const FacilityKind& info, FacilityRecord& record) {
  swapChip(info, record, true);
  setCellClass(record, MAP_CLASS_FACILITY, 0);
}

void swapProducerToRuin(const FacilityKind& info, FacilityRecord& record) {
  hebiAmbush(record);
  turnIntoRuin(info, record);
  // From here hp counts the MUSHI that have entered, so the spent hit points must be cleared to 0.
  record.hp = 0;
  record.state = FACILITY_RUIN;
  // The flag outlives a rebuild, so a facility drops one BUHIN here however often it falls.
  if (record.itemDropped == 0) {
    spawnBuhin(record.x, record.y);
    record.itemDropped = 1;
  }
}

// Takes back what the fall did: live count, quota, delays, chip and cell class. The timers keep
// their old stamps, so a rebuilt producer may spawn on its next update.
void rebuild(const FacilityKind& info, FacilityRecord& record) {
  playVoice(VOICE_SHISETSU_FUKKATSU, 0, 4);
  *info.liveCounter += 1;
  remainingPoints += info.quotaValue;
  record.state = FACILITY_INTACT;
  // Back to 0, or the next fall would begin at the last stage without paying or lowering the
  // counts.
  record.stage = 0;
  // 72 to 131 whatever the kind; hpBase is for placement only.
  record.hp = gameRand() % 60 + 72;
  // A ruin placed by the map never raised the delays, so this can reach the stop at 0.
  lowerDelay(facilityProductionDelayMs, info.facilityDelay);
  lowerDelay(carrierProductionDelayMs, info.carrierDelay);
  swapChip(info, record, false);
  setCellClass(record, 0, MAP_CLASS_FACILITY);
}

void runRuin(const FacilityKind& info, int index, FacilityRecord& record) {
  followFacilityCell(record);
  SDL_Rect box = facilityBox(record);
  for (int i = 0; i < MUSHI_POOL_SIZE; ++i) {
    if (mushiPool[i].state != MUSHI_ALIVE || mushiOverlapsRect(&box, i) != 1) continue;
    // Leaving the MUSHI_ALIVE state keeps the same MUSHI from being counted again next frame.
    mushiPool[i].state = ENEMY_LEAVING;
    record.hp += 1;
  }
  // Two MUSHI entering together can carry the count past four; it rebuilds all the same.
  if (record.hp >= FACILITY_REBUILD_MUSHI) {
    rebuild(info, record);
    return;
  }
  // An empty ruin has no building work for a bomb to wipe or for the screen to show.
  if (record.hp <= 0 || !insideLargeBox(record.x, record.y)) return;
  takeBombHits(&box, info.lockKind, index, record.x, record.y, &record.hp, BOMB_HIT_WIPE_RUIN);
  // The bombs may have changed the count through the pointer, hence the second test; counts 1 to 3
  // draw pictures 0 to 2.
  if (record.hp > 0) drawMapKouzi(record.hp - 1, record.x, record.y);
}

// Position, label and the bombs, while intact; then the fall once the hit points are spent.
void runIntact(int32_t kind, int index, FacilityRecord& record, bool hittable) {
  const FacilityKind& info = facilityKinds[kind - 1];
  if (insideLargeBox(record.x, record.y)) {
    drawScannerLabel(record.name, record.x, record.y, record.hp);
    if (hittable) {
      SDL_Rect box = facilityBox(record);
      takeBombHits(&box, info.lockKind, index, record.x, record.y, &record.hp, BOMB_HIT_DAMAGE);
    }
  }
  // Outside the visibility test, so a fall goes on after the facility has scrolled away.
  if (record.hp <= 0)
    runFacilityDestruction(kind, &record.state, &record.stage, &record.stageStartMs, record.x, record.y);
}

void updateProducers(int32_t kind) {
  const FacilityKind& info = facilityKinds[kind - 1];
  for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
    FacilityRecord& record = info.table[i];
    switch (record.state) {
      case FACILITY_INTACT:
        // The position comes first because spawns, bombs and explosions use it. The state stays
        // INTACT throughout the fall, so the timers still run then.
        followFacilityCell(record);
        runProduction(kind, record);
        runIntact(kind, i, record, true);
        break;
      // Lasts one update: the map swap and the ruin state follow on the call after the fall ended.
      case FACILITY_DESTROYED: swapProducerToRuin(info, record); break;
      case FACILITY_RUIN: runRuin(info, i, record); break;
      default: break;
    }
  }
}

void freeKodaizin(const FacilityRecord& record) {
  ruinKodaizin.name = "KODAIZIN";
  ruinKodaizin.state = KODAIZIN_APPEARING;
  ruinKodaizin.soundState = UNMO_SOUND_QUIET;
  ruinKodaizin.touched = 0;
  ruinKodaizin.anim = 0;
  ruinKodaizin.x = record.x;
  ruinKodaizin.y = record.y;
  ruinKodaizin.appearTime = nowMs;
}

// Indexed by stage - 1 for stages 1 to 10: four corners and the middle, twice over.
const float fallOffsets[10][2] = {{-8, -8}, {8, 8}, {-8, 8}, {8, -8}, {0, 0},
                                  {-8, -8}, {8, 8}, {-8, 8}, {8, -8}, {0, 0}};

// SOUKO and ISEKI: no production and no rebuild; a ruin of theirs is final.
void updateStores(int32_t kind, bool hittable, void (*fallen)(int index, FacilityRecord& record)) {
  const FacilityKind& info = facilityKinds[kind - 1];
  for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
    FacilityRecord& record = info.table[i];
    if (record.state == FACILITY_INTACT) {
      followFacilityCell(record);
      runIntact(kind, i, record, hittable);
    } else if (record.state == FACILITY_DESTROYED) {
      turnIntoRuin(info, record);
      // Called once per fall, since the state moves on to FACILITY_RUIN right after.
      if (fallen != nullptr) fallen(i, record);
      record.state = FACILITY_RUIN;
    }
  }
}

}  // namespace

void runFacilityDestruction(int32_t kind, uint32_t* state, uint32_t* stage, uint32_t* stageStartMs, float x, float y) {
  if (kind < FACILITY_KIND_SHIREITOU || kind > FACILITY_KIND_COUNT) return;
  const FacilityKind& info = facilityKinds[kind - 1];
  // Stage 0 does the accounting once; stages 1 to 10 add an explosion at 250 ms times the stage,
  // so stage 4 goes off at 1000 ms with offset (8, -8); stage 11 closes the fall at 2750 ms.
  if (*stage == 0) {
    if (info.liveCounter != nullptr) *info.liveCounter -= 1;
    remainingPoints -= info.quotaValue;
    rewardEnergy(0, float(info.energyReward + double(gameRand() % 73)), x, y);
    explosionSmallAt(x, y);
    *stageStartMs = nowMs;
    *stage = 1;
    homingLock.locked = 0;
    playSe(SE_ROUND_DESTROY, 0, 4);
  } else if (*stage < FACILITY_LAST_STAGE) {
    // Measured from the start of the fall, not from the last step, so after a long frame the late
    // steps catch up one per call.
    if (nowMs - *stageStartMs < FACILITY_STAGE_MS * *stage) return;
    const float* offset = fallOffsets[*stage - 1];
    *stage += 1;
    explosionSmallAt(x + offset[0], y + offset[1]);
  } else if (*stage == FACILITY_LAST_STAGE) {
    if (nowMs - *stageStartMs < FACILITY_FALL_MS) return;
    if (info.voice >= 0) playVoice(info.voice, 0, 4);
    *state = FACILITY_DESTROYED;
    raiseDelays(info);
    if (kind == FACILITY_KIND_SOUKO && gameRand() % 5 <= 1) spawnBuhin(x, y);
    destroyedCount += 1;
  }
}

void updateShireitou() { updateProducers(FACILITY_KIND_SHIREITOU); }
void updateKouzyou() { updateProducers(FACILITY_KIND_KOUZYOU); }
void updateKuukou() { updateProducers(FACILITY_KIND_KUUKOU); }
void updateMinato() { updateProducers(FACILITY_KIND_MINATO); }

// The SOUKO's item roll is the last step of its fall, not of the swap.
void updateSouko() { updateStores(FACILITY_KIND_SOUKO, true, nullptr); }

// An ISEKI can be hit only in a ruin survey; its fall frees the KODAIZIN or a SHIRO SU.
void updateIseki() {
  // The index is the slot in isekiTable, so it depends on the order in which the ruins were
  // registered.
  updateStores(FACILITY_KIND_ISEKI, missionType == MISSION_TYPE_ISEKI_CHOUSA, [](int index, FacilityRecord& record) {
    if (index == kodaizinIsekiIndex) freeKodaizin(record);
    else spawnShiroSu(record.x, record.y);
  });
}

void updateFacilities() {
  updateShireitou();
  updateKouzyou();
  updateKuukou();
  updateMinato();
  updateSouko();
  updateIseki();
  updateGohreath();
  updateHonkyochi();
}
