/*
 * Brings in new enemies by mission type and then updates the enemy kinds, all driven by constant
 * tables of function pointers. dispatchEnemies hands missionType to runTimedSpawners, which picks
 * a table from spawnersOfType and walks it to its closing row, calling those spawners whose gate
 * is open. After that the rows of updateOrder run from first to last. No state is kept here: the
 * frame phase, the mission type and the gates are read afresh, so a change of mission takes effect
 * at the next spawner pass.
 */
#include "enemies/enemy_dispatcher.h"

#include "bosses/crawlers.h"
#include "bosses/lasubosu.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/facilities.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/surface_enemies.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "field/dust_and_flyby.h"
#include "player/kaizyou_kichi.h"
#include "player/player_step.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"

namespace {

// A spawner and the campaign gate it waits for (none: always called).
struct TimedSpawner {
  // Only a return of exactly 1 opens the gate; another non-zero value keeps it shut.
  int (*gate)();
  // A null spawn marks the end of a table. The tables carry no length, so one without a closing
  // {nullptr, nullptr} row would be read past its end.
  void (*spawn)();
};

// A null table for a mission type without timed spawners; the walk compares against it before it
// reads a row.
const TimedSpawner* const END = nullptr;

// clang-format off
const TimedSpawner kuusenSpawners[] = {
    {nullptr, spawnDangoFromEdge},        {nullptr, spawnHoshiFromEdge},
    {nullptr, spawnOtoriAFromEdge},       {nullptr, spawnOtoriBFromEdge},
    {nullptr, spawnZakoFromEdge},         {isAreaBReached, spawnHayabusaFromEdge},
    {isAreaDReached, spawnManziFromEdge}, {nullptr, spawnSakanaFromEdge},
    {nullptr, spawnZyamaFromEdge},        {isAreaBReached, spawnSuFromEdge},
    {nullptr, spawnIkaByKillCount},       {isAreaCReached, spawnYakkaiFromEdge},
    {nullptr, nullptr},
};
// clang-format on
const TimedSpawner senkanSpawners[] = {
    {nullptr, spawnIkaByKillCount}, {nullptr, spawnSame},   {nullptr, spawnSyachi},
    {nullptr, spawnKaziki},         {nullptr, spawnKuzira}, {nullptr, nullptr},
};
// Used by two neighbouring mission types, rows 3 and 4 of spawnersOfType, so an edit here changes
// both.
const TimedSpawner ambientSpawners[] = {{nullptr, spawnAmbientOtori}, {nullptr, nullptr}};
// A closed gate skips its own row only. While isAreaBReached does not return 1, spawnSuFromEdge is
// passed over and the gate of the third row is still asked.
const TimedSpawner carrierSpawners[] = {
    {nullptr, spawnZyamaFromEdge},
    {isAreaBReached, spawnSuFromEdge},
    {isAreaCReached, spawnYakkaiFromEdge},
    {nullptr, nullptr},
};
// Closes with the same four sea rows as seaOnlySpawners. No row has a gate, so all six spawners
// are called on each pass.
const TimedSpawner senkanEscortSpawners[] = {
    {nullptr, spawnAmbientOtori}, {nullptr, spawnZakoFromEdge}, {nullptr, spawnSame}, {nullptr, spawnSyachi},
    {nullptr, spawnKaziki},       {nullptr, spawnKuzira},       {nullptr, nullptr},
};
// clang-format off
const TimedSpawner kuusenRushSpawners[] = {
    {nullptr, spawnDangoFromEdge},         {nullptr, spawnHoshiFromEdge},
    {nullptr, spawnAmbientOtori},          {nullptr, spawnZakoFromEdge},
    {isAreaBReached, spawnHayabusaFromEdge}, {isAreaDReached, spawnManziFromEdge},
    {nullptr, spawnSakanaFromEdge},        {nullptr, spawnZyamaFromEdge},
    {isAreaBReached, spawnSuFromEdge},     {isAreaCReached, spawnYakkaiFromEdge},
    {nullptr, nullptr},
};
// clang-format on
// clang-format off
const TimedSpawner allOutSpawners[] = {
    {nullptr, spawnDangoFromEdge},  {nullptr, spawnHoshiFromEdge},    {nullptr, spawnOtoriAFromEdge},
    {nullptr, spawnOtoriBFromEdge}, {nullptr, spawnZakoFromEdge},     {nullptr, spawnHayabusaFromEdge},
    {nullptr, spawnManziFromEdge},  {nullptr, spawnZyamaFromEdge},    {nullptr, spawnSuFromEdge},
    {nullptr, spawnYakkaiFromEdge}, {nullptr, spawnSakanaFromEdge},   {nullptr, spawnSame},
    {nullptr, spawnSyachi},         {nullptr, spawnKaziki},           {nullptr, spawnKuzira},
    {nullptr, nullptr},
};
// clang-format on
// clang-format off
const TimedSpawner carrierEscortSpawners[] = {
    {nullptr, spawnZakoFromEdge},          {isAreaBReached, spawnHayabusaFromEdge},
    {isAreaDReached, spawnManziFromEdge},  {nullptr, spawnZyamaFromEdge},
    {isAreaBReached, spawnSuFromEdge},     {isAreaCReached, spawnYakkaiFromEdge},
    {nullptr, nullptr},
};
// clang-format on
const TimedSpawner seaOnlySpawners[] = {
    {nullptr, spawnSame}, {nullptr, spawnSyachi}, {nullptr, spawnKaziki}, {nullptr, spawnKuzira}, {nullptr, nullptr},
};
// The rows of seaOnlySpawners with spawnAmbientOtori called ahead of them.
const TimedSpawner seaOtoriSpawners[] = {
    {nullptr, spawnAmbientOtori}, {nullptr, spawnSame},   {nullptr, spawnSyachi},
    {nullptr, spawnKaziki},       {nullptr, spawnKuzira}, {nullptr, nullptr},
};
// clang-format off
const TimedSpawner lastBossSpawners[] = {
    {nullptr, spawnDangoFromEdge}, {nullptr, spawnHoshiFromEdge},  {nullptr, spawnZakoFromEdge},
    {nullptr, spawnHayabusaFromEdge}, {nullptr, spawnManziFromEdge}, {nullptr, spawnSakanaFromEdge},
    {nullptr, spawnZyamaFromEdge}, {nullptr, spawnSuFromEdge},     {nullptr, spawnYakkaiFromEdge},
    {nullptr, nullptr},
};
// clang-format on

// By missionType, MISSION_TYPE_BAKUGEKI to MISSION_TYPE_LAST_BOSS; BAKUGEKI has none.
// clang-format off
const TimedSpawner* const spawnersOfType[] = {
    END,             kuusenSpawners,       senkanSpawners,     ambientSpawners, ambientSpawners,
    carrierSpawners, senkanEscortSpawners, kuusenRushSpawners, allOutSpawners,  carrierEscortSpawners,
    seaOnlySpawners, seaOtoriSpawners,     lastBossSpawners,
};
// clang-format on
static_assert(sizeof spawnersOfType / sizeof spawnersOfType[0] == MISSION_TYPE_LAST_BOSS + 1, "one row a mission type");
// Taken from the table itself, 13 rows for types 0 to 12. The assertion above guards the number of
// rows but not their order, so a new mission type needs its row at its own index.
const int32_t MISSION_TYPE_COUNT = int32_t(sizeof spawnersOfType / sizeof spawnersOfType[0]);

// Each gate is asked anew before its own spawner.
void runTimedSpawners(int32_t type) {
  // Both ends are checked because the type indexes the table directly; a type outside it spawns
  // nothing.
  if (type < 0 || type >= MISSION_TYPE_COUNT) return;
  // The END test must stay first: for a type without a table s is null, and reading s->spawn would
  // fail.
  for (const TimedSpawner* s = spawnersOfType[type]; s != END && s->spawn != nullptr; ++s)
    if (s->gate == nullptr || s->gate() == 1) s->spawn();
}

// Kinds called first lie underneath.
// clang-format off
void (*const updateOrder[])() = {
    updateSakanaMushiKurage, updateSeaEnemies, updateFacilities, updateKaizyouKichi, updateLasubosu, updateCrawlers,
    updateManzi,             updateZako,       updateHayabusa,   updateHoshi,        updateDango,    updateShiroYakkai,
    updateYakkai,            updateSquids,     updateOtoriB,     updateOtoriA,       updateShiroSu,  updateSu,
    updateZyamaShiro,        updateZyama,      updateSuzaku,     updateDustSpecks,
};
// clang-format on

}  // namespace

void dispatchEnemies() {
  // Spawners run ahead of the update pass, so an enemy they start is already in its pool when its
  // kind is updated in the same frame.
  if (framePhase4 == 0) runTimedSpawners(missionType);
  // The loop takes its length from the array, so a new kind needs only a row, placed after the
  // kinds it should cover.
  for (void (*update)() : updateOrder) update();
}
