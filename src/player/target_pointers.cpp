/*
 * Aims and draws two separate pointers around the craft. The first looks for a special target on
 * each frame, runs a one-second sweep when one turns up, and then points at it until none is left.
 * The second needs the ZYOSYU slot and follows a mission target and the sea base. Its lock is a
 * pool kind and an index, checked again at each refresh, so a record that has left its state is
 * let go. Angles are cached in globals between refreshes, and ringPositionOf turns an angle into
 * the number that picks both the picture and its place on a ring.
 */
#include "player/target_pointers.h"

#include <cmath>

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/facilities.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "enemies/surface_enemies.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"

int32_t scannerSweepState = SCANNER_SWEEP_IDLE;
uint32_t scannerSweepStart = 0;
float targetPointerAngle = 0;
uint32_t targetPointerTime = 0;
// 1 while a target is locked; the kind and index below mean something only then.
int32_t zyosyuTargetLock = 0;
int32_t zyosyuTargetKind = 0;
int32_t zyosyuTargetIndex = 0;
float zyosyuTargetAngle = 0;
float kaizyouKichiAngle = 0;
uint32_t zyosyuRefreshTime = 0;
int32_t zyosyuLockMissionType = MISSION_TYPE_BAKUGEKI;

namespace {

// Both scope frames share the centre (300, 186): frame A is 288 pixels square from (156, 42),
// frame B 264 pixels square from (168, 54). Moving one origin alone would put the rings off
// centre.
enum { CELL = 24, SCOPE_A_X = 156, SCOPE_A_Y = 42, SCOPE_B_X = 168, SCOPE_B_Y = 54 };

struct Point16 {
  int16_t x;
  int16_t y;
};

// The special-target pointer's marks around the craft.
const Point16 pointerRing[RING_POSITIONS] = {
    {360, 175}, {360, 199}, {360, 211}, {336, 223}, {324, 247}, {312, 247}, {288, 247}, {264, 247},
    {252, 247}, {240, 223}, {216, 211}, {216, 199}, {216, 175}, {216, 151}, {216, 139}, {240, 127},
    {252, 103}, {264, 103}, {288, 103}, {312, 103}, {324, 103}, {336, 127}, {360, 139}, {360, 151},
};
// The scope rings' marks, from their frames' origins.
const Point16 scopeRingA[RING_POSITIONS] = {
    {264, 132}, {264, 168}, {252, 192}, {228, 228}, {192, 252}, {168, 264}, {132, 264}, {96, 264},
    {72, 252},  {36, 228},  {12, 192},  {0, 168},   {0, 132},   {0, 96},    {12, 72},   {36, 36},
    {72, 12},   {96, 0},    {132, 0},   {168, 0},   {192, 12},  {228, 36},  {252, 72},  {264, 96},
};
// Like the other rings, it is ordered as ringPositionOf counts: entry 0 is at the right, 6 at the
// bottom, 12 at the left and 18 at the top.
const Point16 scopeRingB[RING_POSITIONS] = {
    {240, 120}, {240, 144}, {228, 192}, {216, 216}, {192, 228}, {144, 240}, {120, 240}, {96, 240},
    {48, 228},  {24, 216},  {12, 192},  {0, 144},   {0, 120},   {0, 96},    {12, 48},   {24, 24},
    {48, 12},   {96, 0},    {120, 0},   {144, 0},   {192, 12},  {216, 24},  {228, 48},  {240, 96},
};

// A frame is a row of 24-pixel-high strips on its sheet, each placed at its own offset.
struct Strip {
  // There is no source x here: the strips lie side by side on the sheet in table order, so adding,
  // dropping or reordering a row shifts the picture of the rows after it.
  int16_t width;
  int16_t dx;
  int16_t dy;
};
const Strip pointerHeadStrips[] = {
    {120, 24, 0},  {48, 0, 24}, {48, 120, 24}, {24, 0, 48},  {24, 144, 48},  {24, 0, 72},
    {24, 144, 72}, {24, 0, 96}, {24, 144, 96}, {48, 0, 120}, {48, 120, 120}, {120, 24, 144},
};
const Strip scopeFrameAStrips[] = {
    {192, 48, 0},   {48, 24, 24},  {48, 216, 24},  {48, 0, 48},    {48, 240, 48},  {24, 0, 72},
    {24, 264, 72},  {24, 0, 96},   {24, 264, 96},  {24, 0, 120},   {24, 264, 120}, {24, 0, 144},
    {24, 264, 144}, {24, 0, 168},  {24, 264, 168}, {24, 0, 192},   {24, 264, 192}, {48, 0, 216},
    {48, 240, 216}, {48, 24, 240}, {48, 216, 240}, {192, 48, 264},
};
// clang-format off
const Strip scopeFrameBStrips[] = {
    {168, 48, 0},  {48, 24, 24},   {48, 192, 24},  {48, 0, 48},   {48, 216, 48},  {24, 0, 72},
    {24, 240, 72}, {24, 0, 96},    {24, 240, 96},  {24, 0, 120},  {24, 240, 120}, {24, 0, 144},
    {24, 240, 144}, {24, 0, 168},  {24, 240, 168}, {48, 0, 192},  {48, 216, 192}, {48, 24, 216},
    {48, 192, 216}, {168, 48, 240},
};
// clang-format on
const Strip fireMarkerStrips[] = {
    {144, 24, 0}, {192, 0, 24},  {48, 0, 48},  {48, 144, 48},  {48, 0, 72},   {48, 144, 72},
    {48, 0, 96},  {48, 144, 96}, {48, 0, 120}, {48, 144, 120}, {192, 0, 144}, {144, 24, 168},
};

template <int N>
void drawStrips(SDL_Surface* sheet, const Strip (&strips)[N], int x, int y) {
  int sourceX = 0;
  for (const Strip& s : strips) {
    blitCell(sheet, sourceX, 0, s.width, CELL, float(x + s.dx), float(y + s.dy));
    // For the pointer head the first two widths are 120 and 48, so its third strip is read from x
    // 168.
    sourceX += s.width;
  }
}

void drawRingCell(SDL_Surface* sheet, const Point16 (&ring)[RING_POSITIONS], int originX, int originY, float angle) {
  // The sheet's cells follow the ring's order, so one number serves both: 90 degrees gives
  // position 6, read from x 144. An angle without a position draws nothing.
  const int32_t k = ringPositionOf(angle);
  if (k < 0) return;
  blitCell(sheet, CELL * k, 0, CELL, CELL, float(originX + ring[k].x), float(originY + ring[k].y));
}

// A target straight above the reference, at (288, 0), gives dx 0 and dy -213, about -90 degrees,
// which is ring position 18 at the top.
float bearingOf(PointF target) { return pointerAngle(target.x - POINTER_REFERENCE_X, target.y - POINTER_REFERENCE_Y); }

// The special targets, in the order the pointer prefers them.
bool findSpecialTarget(PointF* at) {
  // The first match wins, so a running boss fight hides a wandering UFO, and the KODAIZIN comes
  // last. The output is left unset when nothing matches.
  if (kuroHebi.state == KURO_HEBI_FIGHTING) *at = {kuroHebi.segX[0], kuroHebi.segY[0]};
  else if (shiroYakkai.state == SHIRO_YAKKAI_FIGHTING) *at = {shiroYakkai.x, shiroYakkai.y};
  else if (kame.state == KAME_FIGHTING) *at = {kame.x, kame.y};
  else if (lasubosu.state == LASUBOSU_FIGHT) *at = {lasubosu.x, lasubosu.y};
  else if (unmoMi.state == UNMO_WANDERING) *at = {unmoMi.x, unmoMi.y};
  else if (unmoKika.state == UNMO_WANDERING) *at = {unmoKika.x, unmoKika.y};
  else if (unmoIwa.state == UNMO_WANDERING) *at = {unmoIwa.x, unmoIwa.y};
  else if (ruinKodaizin.state == KODAIZIN_WAITING) *at = {ruinKodaizin.x, ruinKodaizin.y};
  else return false;
  return true;
}

// The mission targets: one table per pool a mission type may lock on, read only through an
// index checked against the pool's own size.
template <typename Record>
PointF positionOf(const Record& r) {
  return {r.x, r.y};
}
// Crawlers are located by their first segment. This plain overload is preferred to the template
// above for their records.
PointF positionOf(const CrawlerRecord& r) { return {r.segX[0], r.segY[0]}; }

// The function pointer hides the record type, so pools of different records can sit in one array
// and be searched by the same code.
struct TargetPool {
  int32_t count;
  uint32_t keptState;  // the state a record is chosen in, and kept while it stays in
  bool (*read)(int32_t index, PointF* at, uint32_t* state);
};

template <auto& pool>
bool readTarget(int32_t index, PointF* at, uint32_t* state) {
  // The count comes from the array's type, so the pool has to be a real array with a visible size,
  // not a pointer. The outputs are written only when the result is true.
  constexpr int32_t count = int32_t(sizeof(pool) / sizeof(pool[0]));
  if (index < 0 || index >= count) return false;
  *at = positionOf(pool[index]);
  *state = uint32_t(pool[index].state);
  return true;
}

#define TARGET_POOL(pool, kept) {int32_t(sizeof(pool) / sizeof(pool[0])), kept, readTarget<pool>}

// Bombing: the four producing facility tables, intact records.
const TargetPool facilityTargets[] = {
    TARGET_POOL(shireitouTable, FACILITY_INTACT), TARGET_POOL(kouzyouTable, FACILITY_INTACT),
    TARGET_POOL(kuukouTable, FACILITY_INTACT), TARGET_POOL(minatoTable, FACILITY_INTACT)};
// Warships: the four sea kinds, active records.
const TargetPool warshipTargets[] = {TARGET_POOL(samePool, ENEMY_ACTIVE), TARGET_POOL(syachiPool, ENEMY_ACTIVE),
                                     TARGET_POOL(kazikiPool, ENEMY_ACTIVE), TARGET_POOL(kuziraPool, ENEMY_ACTIVE)};
// Ruin survey: the ruins, standing.
const TargetPool ruinTargets[] = {TARGET_POOL(isekiTable, FACILITY_INTACT)};
// Air battle, by kind code; SAKANA's active state is 1.
// clang-format off
const TargetPool airTargets[] = {
    TARGET_POOL(yakkaiPool, YAKKAI_ACTIVE),     TARGET_POOL(hebiPool, CRAWLER_FIGHTING),
    TARGET_POOL(suPool, SU_ACTIVE),             TARGET_POOL(zyamaPool, ZYAMA_ACTIVE),
    TARGET_POOL(sakanaPool, SAKANA_ALIVE),      TARGET_POOL(manziPool, ENEMY_ACTIVE),
    TARGET_POOL(mukadePool, CRAWLER_FIGHTING),  TARGET_POOL(hayabusaPool, ENEMY_ACTIVE),
    TARGET_POOL(zakoPool, ENEMY_ACTIVE),        TARGET_POOL(dangoPool, ENEMY_ACTIVE),
    TARGET_POOL(hoshiPool, ENEMY_ACTIVE),       TARGET_POOL(midoriIkaPool, ENEMY_ACTIVE),
    TARGET_POOL(ikaPool, ENEMY_ACTIVE),
};
// clang-format on
const int8_t airSearchOrder[] = {11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

#undef TARGET_POOL

template <int N>
int32_t firstKept(const TargetPool (&pools)[N], int32_t kind) {
  // The kind is not checked here, so callers pass one inside the array. The lowest index in the
  // kept state wins, not the nearest record; -1 means that the pool has none.
  const TargetPool& pool = pools[kind];
  PointF at;
  uint32_t state;
  for (int32_t i = 0; i < pool.count; ++i)
    if (pool.read(i, &at, &state) && state == pool.keptState) return i;
  return -1;
}

// Sets no angle: zyosyuTargetAngle keeps its former value until the next refresh reaches
// followLock.
void lockOn(int32_t kind, int32_t index) {
  zyosyuTargetLock = 1;
  zyosyuTargetKind = kind;
  zyosyuTargetIndex = index;
}

// With a lock: the angle toward the locked record, or the lock dropped once the record left
// its state (or the lock names no record of these pools).
template <int N>
void followLock(const TargetPool (&pools)[N]) {
  PointF at;
  uint32_t state;
  // The kind is tested before it is used as an index, and the read tests the record index, so
  // stale values end in a dropped lock. A new target is then looked for at the next refresh, not
  // in this one.
  if (zyosyuTargetKind >= 0 && zyosyuTargetKind < N && pools[zyosyuTargetKind].read(zyosyuTargetIndex, &at, &state) &&
      state == pools[zyosyuTargetKind].keptState) {
    zyosyuTargetAngle = bearingOf(at);
  } else {
    zyosyuTargetLock = 0;
  }
}

// Bombing and warships: a table drawn at random, its first record in the kept state.
template <int N>
void refreshFromRandomTable(const TargetPool (&pools)[N]) {
  if (zyosyuTargetLock != 0) {
    followLock(pools);
    return;
  }
  // The mask gives 0..3, so the array passed in needs at least four pools. If the drawn table has
  // no record to offer, the other three are not tried: the target mark takes the base's angle and
  // the next refresh draws again.
  const int32_t kind = gameRand() & 3;
  const int32_t index = firstKept(pools, kind);
  if (index >= 0) lockOn(kind, index);
  else zyosyuTargetAngle = kaizyouKichiAngle;
}

// 0 when the refresh chose a ruin: nothing else happens on that frame.
bool refreshRuinTarget() {
  if (zyosyuTargetLock != 0) {
    followLock(ruinTargets);
    return true;
  }
  // One record is drawn, not searched for, so isekiTable needs at least 16 entries. A ruin no
  // longer intact leaves the mark on the base's angle until a later draw succeeds.
  const int32_t index = gameRand() & 15;
  if (isekiTable[index].state == FACILITY_INTACT) {
    lockOn(0, index);
    return false;
  }
  zyosyuTargetAngle = kaizyouKichiAngle;
  return true;
}

void refreshAirTarget() {
  if (zyosyuTargetLock != 0) {
    followLock(airTargets);
    return;
  }
  // The lock stores the pool's own number, not its place in the search: the first pool tried is
  // stored as kind 11. When no pool has a record, the angle stays as it was.
  for (int8_t kind : airSearchOrder) {
    const int32_t index = firstKept(airTargets, kind);
    if (index >= 0) {
      lockOn(kind, index);
      return;
    }
  }
}

// false when nothing more may happen on this frame.
bool refreshMissionTarget() {
  // This fight overrides the mission's target under whatever mission type, but leaves the lock
  // alone, so the locked record is followed again afterwards.
  if (zyamaShiro.state == ZYAMA_SHIRO_FIGHTING) {
    zyosyuTargetAngle = bearingOf({zyamaShiro.x, zyamaShiro.y});
    return true;
  }
  switch (missionType) {
    case MISSION_TYPE_BAKUGEKI:
    case MISSION_TYPE_BAKUGEKI_OTORI: refreshFromRandomTable(facilityTargets); break;
    case MISSION_TYPE_SENKAN:
    case MISSION_TYPE_SENKAN_ESCORT: refreshFromRandomTable(warshipTargets); break;
    case MISSION_TYPE_ISEKI_CHOUSA: return refreshRuinTarget();
    case MISSION_TYPE_KUUSEN:
    case MISSION_TYPE_KUUSEN_RUSH: refreshAirTarget(); break;
    default: break;
  }
  return true;
}

}  // namespace

float pointerAngle(float dx, float dy) {
  // 3.1415 is a little below pi, so a target exactly to the left comes out near 180.005. Without
  // the clamp ringPositionOf would refuse it and the mark would vanish.
  float angle = float(std::atan2(double(dy), double(dx)) * 180.0 * (1.0 / 3.1415));
  if (angle > 180.0f) angle = 180.0f;
  else if (angle < -180.0f) angle = -180.0f;
  return angle;
}

int32_t ringPositionOf(float angle) {
  // Written as a negated range so that a NaN, which fails every comparison, is turned away too.
  if (!(angle >= -180.0f && angle <= 180.0f)) return -1;
  // For 20 degrees the test at 7.5 fails and the one at 22.5 holds, giving 1. For -20 the first
  // test of the other loop, above -22.5, already holds and gives 23.
  if (angle > -7.5f) {
    // Sectors open below, closed above: (-7.5, 7.5] is 0, (7.5, 22.5] is 1, ... (172.5, 180] is 12.
    for (int32_t k = 0; k < 12; ++k)
      if (angle <= 7.5f + 15.0f * float(k)) return k;
    return 12;
  }
  // (-22.5, -7.5] is 23, ... (-172.5, -157.5] is 13, and [-180, -172.5] is 12 again.
  for (int32_t k = 23; k > 12; --k)
    if (angle > -7.5f - 15.0f * float(24 - k)) return k;
  return 12;
}

void drawSweepMark(uint16_t cellX, uint16_t x, uint16_t y) { blitCell(imgScopeC_A, cellX, 0, CELL, CELL, x, y); }

void drawPointerHead() { drawStrips(imgScopeC_B, pointerHeadStrips, 216, 103); }
// The frame argument is ignored, here and in drawScopeMarkB: each has a single picture.
void drawScopeMarkA(int32_t, uint16_t x, uint16_t y) { drawStrips(imgScopeA_A, scopeFrameAStrips, x, y); }
void drawScopeMarkB(int32_t, uint16_t x, uint16_t y) { drawStrips(imgScopeB_A, scopeFrameBStrips, x, y); }

void drawFireMarker(uint16_t x, uint16_t y) {
  if (frameParity == 1) drawStrips(imgScopeD, fireMarkerStrips, x, y);
}

void drawTargetPointer(float angle) {
  // Even frames only, so the pointer blinks in the frames that drawFireMarker leaves free.
  if (frameParity != 0) return;
  drawPointerHead();
  // The origin is 0 because pointerRing holds screen positions, while the scope rings are relative
  // to their frames.
  drawRingCell(imgScopeC_A, pointerRing, 0, 0, angle);
}

void drawScopeRing(float targetAngle, float baseAngle) {
  if (frameParity != 0) return;
  drawScopeMarkA(0, SCOPE_A_X, SCOPE_A_Y);
  drawRingCell(imgScopeA_B, scopeRingA, SCOPE_A_X, SCOPE_A_Y, targetAngle);
  // The mark toward the sea base appears only from zyosyuLevel 1 on.
  if (zyosyuLevel < 1) return;
  drawScopeMarkB(0, SCOPE_B_X, SCOPE_B_Y);
  drawRingCell(imgScopeB_B, scopeRingB, SCOPE_B_X, SCOPE_B_Y, baseAngle);
}

void updateScannerSweep() {
  // The first call only starts the clock; marks are drawn by the calls after it.
  if (scannerSweepState == SCANNER_SWEEP_IDLE) {
    scannerSweepStart = nowMs;
    scannerSweepState = SCANNER_SWEEP_RUNNING;
    return;
  }
  if (scannerSweepState != SCANNER_SWEEP_RUNNING) return;
  // Clockwise from the top, one mark every 40 ms.
  const uint32_t t = nowMs - scannerSweepStart;
  // Marks already due are drawn again on each call, so the ring fills up. At t = 100 the marks due
  // at 40 and 80 ms show, positions 18 and 19. All 24 are out at 960 ms and stand until the sweep
  // ends at 1000.
  for (int i = 1; i <= RING_POSITIONS; ++i) {
    if (t < uint32_t(SWEEP_MARK_MS * i)) break;
    const int k = (18 + i - 1) % RING_POSITIONS;
    drawSweepMark(uint16_t(CELL * k), pointerRing[k].x, pointerRing[k].y);
  }
  if (t >= SWEEP_MS) scannerSweepState = SCANNER_SWEEP_DONE;
}

void updateTargetPointers() {
  if (missionType != zyosyuLockMissionType) {
    zyosyuTargetLock = 0;
    zyosyuLockMissionType = missionType;
  }

  PointF special;
  if (!findSpecialTarget(&special)) {
    // Going back to idle gives the next special target a sweep of its own. One that takes over
    // without a gap gets none; the pointer just turns to it.
    scannerSweepState = SCANNER_SWEEP_IDLE;
  } else if (scannerSweepState == SCANNER_SWEEP_DONE) {
    // The sweep outlasts the refresh interval, so the first frame after it takes a fresh angle
    // instead of one left from an earlier target.
    if (nowMs - targetPointerTime >= POINTER_REFRESH_MS) {
      targetPointerAngle = bearingOf(special);
      targetPointerTime = nowMs;
    }
    drawTargetPointer(targetPointerAngle);
  } else if (frameParity == 0) {
    updateScannerSweep();
  }

  if (equipmentSlots[SLOT_ZYOSYU].fitted != 1) return;
  if (nowMs - zyosyuRefreshTime < POINTER_REFRESH_MS) {
    drawScopeRing(zyosyuTargetAngle, kaizyouKichiAngle);
    return;
  }
  // When a ruin has just been locked, nothing is drawn and the refresh time is not stamped, so the
  // next frame refreshes again and takes the angle of the new lock.
  if (!refreshMissionTarget()) return;
  // This is already an offset from the reference point, so it skips the subtraction in bearingOf.
  kaizyouKichiAngle = pointerAngle(kaizyouKichiOffset.x, kaizyouKichiOffset.y);
  zyosyuRefreshTime = nowMs;
  drawScopeRing(zyosyuTargetAngle, kaizyouKichiAngle);
}
