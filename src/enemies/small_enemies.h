// The small enemy record and its pools: DANGO, HOSHI, both OTORI pools, the fighters and the
// surface kinds SAKANA, MUSHI and KURAGE, with the class counters their spawns and removals keep,
// the rules every pool shares, and the drifting mines DANGO and HOSHI.
#pragma once
#include <SDL.h>

#include <cstdint>

enum : uint32_t { ENEMY_FREE = 0, ENEMY_ENTERING = 1, ENEMY_ACTIVE = 2, ENEMY_LEAVING = 3 };

enum {
  DANGO_POOL_SIZE = 128,
  HOSHI_POOL_SIZE = 128,
  OTORI_POOL_SIZE = 256,
  ZAKO_POOL_SIZE = 256,
  HAYABUSA_POOL_SIZE = 128,
  MANZI_POOL_SIZE = 128,
  SAKANA_POOL_SIZE = 64,
  MUSHI_POOL_SIZE = 64,
  KURAGE_POOL_SIZE = 64,
};

// A record stands in state 1 while its appear counter runs 0..ENEMY_APPEAR_LAST_FRAME.
enum { ENEMY_APPEAR_LAST_FRAME = 120 };
enum : uint32_t {
  ENEMY_LIFE_MS = 60000,            // DANGO, HOSHI, OTORI in state 2
  ENEMY_CONTACT_GATE_MS = 500,      // between two contacts of one record
  ENEMY_SHOT_GATE_MS = 20,          // between two accepted main-shot hits of one record
  ENEMY_BACKDATED_LIFE_MS = 20000,  // of life already used by the back-dated spawns
  DANGO_EDGE_INTERVAL_MS = 17000,
  HOSHI_EDGE_INTERVAL_MS = 21000,
};

// One record type for every small kind. Some words mean different things to different kinds; the
// comments say which. A spawner writes only the words its kind uses, so the others keep what the
// slot's last occupant left.
struct EnemyRecord {
  const char* name;  // the spawner's tag; only the SCANNER label shows it
  float x;           // top-left corner of the 24 x 24 box
  float y;
  float heading;  // degrees: the course of the fighters, SAKANA and MUSHI
  // Degrees: the fighters' bearing seen from their target point; SAKANA's and KURAGE's seen from
  // the sea base, MUSHI's from its ruin. MANZI alone uses it as a flag: exactly 0.0 raids the sea
  // base, anything else hunts the craft.
  float aimHeading;
  float aux;  // no kind reads it
  float speed;
  uint32_t state;       // ENEMY_FREE, _ENTERING, _ACTIVE, _LEAVING; ZAKO also 4, shot down
  int32_t animCounter;  // the appear frame while entering; then a sprite frame or a kind's counter
  int32_t hp;
  // DANGO, HOSHI, OTORI: the direction 0..31 of their 32-step motion. ZAKO: 0 raids the sea base,
  // else it hunts. MANZI: the frames since it last took its bearing.
  int32_t mode;
  uint32_t lastHitMs;       // the shot gate's stamp
  uint32_t lastContactMs;   // the contact gate's stamp
  uint32_t birthMs;         // the life clock; a back-dated stamp shortens the life
  uint32_t actionTimer;     // the fighters' bullet counter, in frames
  uint32_t missileCounter;  // ZAKO's and HAYABUSA's missile counter; MANZI's re-heading counter
};

extern EnemyRecord dangoPool[DANGO_POOL_SIZE];
extern EnemyRecord hoshiPool[HOSHI_POOL_SIZE];
extern EnemyRecord otoriPoolA[OTORI_POOL_SIZE];
extern EnemyRecord otoriPoolB[OTORI_POOL_SIZE];
extern EnemyRecord zakoPool[ZAKO_POOL_SIZE];
extern EnemyRecord hayabusaPool[HAYABUSA_POOL_SIZE];
extern EnemyRecord manziPool[MANZI_POOL_SIZE];
extern EnemyRecord sakanaPool[SAKANA_POOL_SIZE];
extern EnemyRecord mushiPool[MUSHI_POOL_SIZE];
extern EnemyRecord kuragePool[KURAGE_POOL_SIZE];

// Kills in this mission, and the live records of each class.
extern int32_t destroyedCount;
extern int32_t fighterCount;
extern int32_t kiraiCount;
extern int32_t dummyCount;
extern int32_t carrierCount;
extern int32_t shipCount;
extern int32_t tankCount;
// The six class counters back to 0.
void clearClassCounters();

// The edge spawners' stamps: 0 at program start and never reset, moved only by a spawn.
extern uint32_t lastDangoEdgeSpawnMs;
extern uint32_t lastHoshiEdgeSpawnMs;

// ---- rules shared by every pool ----
// Spawners act only while the mission is playing or in the last-boss area.
bool enemySpawnsAllowed();
// Spawns allowed and the interval passed since the stamp.
bool timedSpawnDue(uint32_t stampMs, uint32_t intervalMs);
// The first free record of a pool, counted into its class; NULL when the pool is full.
EnemyRecord* claimEnemy(EnemyRecord* pool, int count, int32_t* classCounter);
// A random place just outside one of the four screen edges.
void placeAtEdge(float* x, float* y);
// The record's 24 x 24 hit box.
SDL_Rect enemyBox(const EnemyRecord& record);
// State 1: drift at half speed with the terrain, the appear animation drawn by drawAppear while
// visible (the screen box or the large box), state 2 after ENEMY_APPEAR_LAST_FRAME + 1 frames.
void stepEnteringEnemy(EnemyRecord& record, void (*drawAppear)(int, uint16_t, float, float), uint16_t row,
                       bool inScreenBox);
// State 2's drift with the flying layer and the world wrap, the life clock run out to state 3;
// when the record is visible its sprite and label are drawn and its frame counter, wrapping
// to 0 above animWrapsAbove, advances. False when it is off screen: its frame ends there.
bool driftActiveEnemy(EnemyRecord& record, void (*drawSprite)(int, float, float), int32_t animWrapsAbove);
// State 3: freed and counted off, with a medium explosion when visible.
void freeLeavingEnemy(EnemyRecord& record, int32_t* classCounter);
// The first active main shot, or with OSHIRI SHOT fitted the first active rear shot, over the box; -1.
int firstMainShotOver(const SDL_Rect& box);
int firstRearShotOver(const SDL_Rect& box);
// Every overlapping main shot (through the kind's hook) and rear shot hits, behind the 20 ms
// gate that only main hits stamp; a hit that leaves the record alive bursts between the two.
void takeEveryShot(EnemyRecord& r, const SDL_Rect& box, void (*mainShotHook)(int*, int));

// ---- DANGO and HOSHI ----
void spawnDango(float x, float y);
void spawnDangoFromEdge();
void spawnHoshi(float x, float y);
void spawnHoshiFromEdge();
// A squid's HOSHI: active at once, whatever the mission phase.
void spawnHoshiFromIka(float x, float y);
void updateDango();
void updateHoshi();

// Ends every MUSHI at once; tankCount 0.
void destroyAllMushi();
