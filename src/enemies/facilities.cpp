/*
 * Owns the facility tables and counters, and fills a table slot when the map registers a chip. A
 * place function takes the first free slot of its kind's table, enters the facility in the live
 * count and the points quota where these apply, and ties it to a map cell. From then on the cell
 * is the true position, and the screen position is derived from it and mapOrigin. The
 * facilityKinds rows also supply the numbers for production, destruction and rebuild, so a change
 * there reaches the whole life of a kind.
 */
#include "enemies/facilities.h"

#include "field/terrain_map.h"
#include "player/homing_bomb.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"

FacilityRecord shireitouTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord kouzyouTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord kuukouTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord minatoTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord soukoTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord isekiTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord gohreathTable[FACILITY_TABLE_SIZE] = {};
HonkyochiRecord honkyochi = {};

int32_t shireitouCount = 0;
int32_t kouzyouCount = 0;
int32_t kuukouCount = 0;
int32_t minatoCount = 0;
int32_t soukoCount = 0;
int32_t gohreathCount = 0;
int32_t gohreathPlacedTotal = 0;
int32_t missionGohreathDestroyed = 0;
// Milliseconds added to the producers' intervals; falls raise it and rebuilds lower it.
uint32_t facilityProductionDelayMs = 0;
uint32_t carrierProductionDelayMs = 0;

// clang-format off
const FacilityKind facilityKinds[FACILITY_KIND_COUNT] = {
    {"SHIREITOU", shireitouTable, &shireitouCount, LOCK_TARGET_SHIREITOU, 15000, 144, 4,
     {-1000, -1800, 0, 4600, 5130, 7700, 9200, 10010}, {33320, 43400, 4850, 5560},
     53.64, VOICE_SHIREITOH_DESTROYED, 2472, 3031, {470, 475, 480}, 3},
    {"KOUZYOU", kouzyouTable, &kouzyouCount, LOCK_TARGET_KOUZYOU, 14800, 96, 3,
     {-1000, -1800, 0, 3500, 4300, 5300, 6300, 8100}, {50120, 31120, 6720, 0},
     43.27, VOICE_KOUZYOU_DESTROYED, 1592, 1131, {471, 476, 481}, 3},
    {"KUUKOU", kuukouTable, &kuukouCount, LOCK_TARGET_KUUKOU, 14600, 96, 4,
     {-1000, -1800, 0, 3500, 4800, 5530, 6700, 10340}, {17330, 27240, 23150, 63060},
     33.36, VOICE_KUUKOU_DESTROYED, 643, 0, {472, 477, 482}, 3},
    {"MINATO", minatoTable, &minatoCount, LOCK_TARGET_MINATO, 14400, 96, 4,
     {-1000, -1800, 0, 4300, 5500, 6300, 8200, 10200}, {65070, 92080, 5390, 41410},
     33.45, VOICE_MINATO_DESTROYED, 733, 0, {473, 478, 483}, 3},
    {"SOUKO", soukoTable, &soukoCount, LOCK_TARGET_SOUKO, 50, 0, 0, {}, {}, 12.13, -1, 1379, 1172,
     {474, 479, 484, 489}, 4},
    {"ISEKI", isekiTable, nullptr, LOCK_TARGET_ISEKI, 15000, 0, 0, {}, {}, 23.22, -1, 0, 0,
     {485, 486, 487, 488}, 4},
};
// clang-format on

namespace {

// The first free record of a table, or null when all sixteen are taken: the chip then stays
// an inert picture.
FacilityRecord* firstFreeRecord(FacilityRecord* table) {
  for (int i = 0; i < FACILITY_TABLE_SIZE; ++i)
    if (table[i].state == FACILITY_FREE) return &table[i];
  return nullptr;
}

void setCell(FacilityRecord& record, const char* name, int32_t tileX, int32_t tileY) {
  record.name = name;
  record.tileX = tileX;
  record.tileY = tileY;
  followFacilityCell(record);
}

// Serves the four kinds with production timers. The live counter is followed without a null test,
// so ISEKI, whose counter is null, must not come through here.
void placeProducer(int32_t kind, int32_t asRuin, int32_t tileX, int32_t tileY) {
  const FacilityKind& info = facilityKinds[kind - 1];
  FacilityRecord* record = firstFreeRecord(info.table);
  if (record == nullptr) return;
  if (asRuin == 0) {
    *info.liveCounter += 1;
    // Only an intact facility counts here; a ruin joins the quota when it is rebuilt.
    remainingPoints += info.quotaValue;
    record->state = FACILITY_INTACT;
    // Gives 144 to 203 for a SHIREITOU and 96 to 155 for the other producers.
    record->hp = gameRand() % 60 + info.hpBase;
  } else {
    record->state = FACILITY_RUIN;
    record->hp = 0;  // an empty rebuild counter
  }
  record->stage = 0;
  setCell(*record, info.name, tileX, tileY);
  record->itemDropped = 0;
  // One offset serves all the record's timers. The lowest, -1800, on the shortest interval in use,
  // 4850, still leaves 3050, so the signed sum stays positive before it turns unsigned.
  int32_t offset = info.offsets[gameRand() & 7];
  for (int k = 0; k < info.timerCount; ++k) {
    record->spawnIntervalMs[k] = uint32_t(int32_t(info.baseIntervals[k]) + offset);
    // Stamped now, so the first spawn waits a full interval.
    record->lastSpawnMs[k] = nowMs;
  }
  record->scratch = 0;
}

// SOUKO and ISEKI: no timers, no item flag.
FacilityRecord* placeStore(int32_t kind, int32_t tileX, int32_t tileY) {
  const FacilityKind& info = facilityKinds[kind - 1];
  FacilityRecord* record = firstFreeRecord(info.table);
  if (record == nullptr) return nullptr;
  record->state = FACILITY_INTACT;
  record->stage = 0;
  setCell(*record, info.name, tileX, tileY);
  // 24 to 40 hit points.
  record->hp = gameRand() % 17 + 24;
  record->scratch = 0;
  return record;
}

}  // namespace

void placeShireitou(int32_t asRuin, int32_t tileX, int32_t tileY) {
  placeProducer(FACILITY_KIND_SHIREITOU, asRuin, tileX, tileY);
}
void placeKouzyou(int32_t asRuin, int32_t tileX, int32_t tileY) {
  placeProducer(FACILITY_KIND_KOUZYOU, asRuin, tileX, tileY);
}
void placeKuukou(int32_t asRuin, int32_t tileX, int32_t tileY) {
  placeProducer(FACILITY_KIND_KUUKOU, asRuin, tileX, tileY);
}
void placeMinato(int32_t asRuin, int32_t tileX, int32_t tileY) {
  placeProducer(FACILITY_KIND_MINATO, asRuin, tileX, tileY);
}

// A SOUKO adds nothing to the quota when placed; it takes 50 off when it falls.
void placeSouko(int32_t tileX, int32_t tileY) {
  if (placeStore(FACILITY_KIND_SOUKO, tileX, tileY) != nullptr) soukoCount += 1;
}

void placeIseki(int32_t tileX, int32_t tileY) {
  // Must match the ISEKI quotaValue in facilityKinds, which the fall takes off again.
  if (placeStore(FACILITY_KIND_ISEKI, tileX, tileY) != nullptr) remainingPoints += 15000;
}

void placeGohreath(int32_t tileX, int32_t tileY) {
  // GOHREATH has no row in facilityKinds, so its name and hit points are set here.
  FacilityRecord* record = firstFreeRecord(gohreathTable);
  if (record == nullptr) return;
  gohreathCount += 1;
  gohreathPlacedTotal += 1;
  record->state = FACILITY_INTACT;
  record->scratch = 0;
  setCell(*record, "GOHREATH", tileX, tileY);
  record->hp = 65;
}

void followFacilityCell(FacilityRecord& record) {
  // Worked out afresh from whole tiles, so scrolling adds up no rounding error in the record.
  record.x = float(record.tileX * MAP_CHIP_SIZE) + mapOrigin.x;
  record.y = float(record.tileY * MAP_CHIP_SIZE) + mapOrigin.y;
}

int32_t* facilityCell(int32_t (*layer)[MAP_MAX_COLS], const FacilityRecord& record) {
  if (record.tileX < 0 || record.tileX >= MAP_MAX_COLS || record.tileY < 0 || record.tileY >= MAP_MAX_ROWS)
    return nullptr;
  // Rows come first: the index is tileY, then tileX.
  return &layer[record.tileY][record.tileX];
}
