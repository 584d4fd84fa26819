// The target pointers: ring sectors, the scanner sweep and the special-target pointer, the
// ZYOSYU rings with each mission type's choice of target, and the frames' strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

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
#include "harness/harness.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/target_pointers.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "support/seeded_draws.h"

namespace {

const uint32_t background = 0x00081018;

// Mark sheets: cell k is red 10 k + 5, green 77, blue naming the sheet.
enum : uint8_t { POINTER_MARKS = 1, RING_A_MARKS = 2, RING_B_MARKS = 3 };
// Strip sheets: each column's source x in red (low byte) and green (high byte + 100).
enum : uint8_t { POINTER_FRAME = 4, RING_A_FRAME = 5, RING_B_FRAME = 6, LOCK_FRAME = 7 };

SDL_Surface* markSheet(uint8_t blue) {
  SDL_Surface* sheet = makeSolidSheet(576, 24, 0, 0, 0);
  for (int k = 0; k < 24; ++k) {
    SDL_Rect r = {Sint16(24 * k), 0, 24, 24};
    SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, uint8_t(10 * k + 5), 77, blue, 255));
  }
  return sheet;
}
SDL_Surface* stripSheet(int width, uint8_t blue) {
  SDL_Surface* sheet = makeSolidSheet(width, 24, 0, 0, 0);
  for (int x = 0; x < width; ++x) {
    SDL_Rect r = {Sint16(x), 0, 1, 24};
    SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, uint8_t(x & 255), uint8_t(100 + (x >> 8)), blue, 255));
  }
  return sheet;
}

// The mark cell of a mark sheet at a screen point, or -1.
int markAt(int x, int y, uint8_t sheet) {
  const uint32_t rgb = rgbAt(x, y);
  if ((rgb & 0xff) != sheet || (rgb >> 8 & 0xff) != 77) return -1;
  return int((rgb >> 16) - 5) / 10;
}
// The source x of a strip sheet at a screen point, or -1.
int sourceAt(int x, int y, uint8_t sheet) {
  const uint32_t rgb = rgbAt(x, y);
  if ((rgb & 0xff) != sheet || (rgb >> 8 & 0xff) < 100) return -1;
  return int(((rgb >> 8 & 0xff) - 100) << 8 | rgb >> 16);
}

const int pointerRing[24][2] = {
    {360, 175}, {360, 199}, {360, 211}, {336, 223}, {324, 247}, {312, 247}, {288, 247}, {264, 247},
    {252, 247}, {240, 223}, {216, 211}, {216, 199}, {216, 175}, {216, 151}, {216, 139}, {240, 127},
    {252, 103}, {264, 103}, {288, 103}, {312, 103}, {324, 103}, {336, 127}, {360, 139}, {360, 151},
};
// The point of a ring-A or ring-B mark, inside its cell.
const int ringA[24][2] = {
    {264, 132}, {264, 168}, {252, 192}, {228, 228}, {192, 252}, {168, 264}, {132, 264}, {96, 264},
    {72, 252},  {36, 228},  {12, 192},  {0, 168},   {0, 132},   {0, 96},    {12, 72},   {36, 36},
    {72, 12},   {96, 0},    {132, 0},   {168, 0},   {192, 12},  {228, 36},  {252, 72},  {264, 96},
};
const int ringB[24][2] = {
    {240, 120}, {240, 144}, {228, 192}, {216, 216}, {192, 228}, {144, 240}, {120, 240}, {96, 240},
    {48, 228},  {24, 216},  {12, 192},  {0, 144},   {0, 120},   {0, 96},    {12, 48},   {24, 24},
    {48, 12},   {96, 0},    {120, 0},   {144, 0},   {192, 12},  {216, 24},  {228, 48},  {240, 96},
};

// The sweep's marks overlap: each is read at a pixel of its cell that no other cell covers.
struct Probe {
  int x, y;
};
Probe pointerProbe(int k) {
  for (int dy = 0; dy < 24; ++dy)
    for (int dx = 0; dx < 24; ++dx) {
      const int x = pointerRing[k][0] + dx, y = pointerRing[k][1] + dy;
      bool covered = false;
      for (int j = 0; j < 24; ++j)
        covered |= j != k && x >= pointerRing[j][0] && x < pointerRing[j][0] + 24 && y >= pointerRing[j][1] &&
                   y < pointerRing[j][1] + 24;
      if (!covered) return {x, y};
    }
  return {-1, -1};
}

// Which pointer marks show, as a set of ring positions.
std::vector<int> pointerMarksShown() {
  std::vector<int> shown;
  for (int k = 0; k < 24; ++k) {
    const Probe p = pointerProbe(k);
    if (markAt(p.x, p.y, POINTER_MARKS) == k) shown.push_back(k);
  }
  return shown;
}
int ringAMark() {
  for (int k = 0; k < 24; ++k)
    if (markAt(156 + ringA[k][0] + 12, 42 + ringA[k][1] + 12, RING_A_MARKS) == k) return k;
  return -1;
}
int ringBMark() {
  for (int k = 0; k < 24; ++k)
    if (markAt(168 + ringB[k][0] + 12, 54 + ringB[k][1] + 12, RING_B_MARKS) == k) return k;
  return -1;
}

class TargetPointers : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    replaceSheet(imgScopeC_A, markSheet(POINTER_MARKS));
    replaceSheet(imgScopeA_B, markSheet(RING_A_MARKS));
    replaceSheet(imgScopeB_B, markSheet(RING_B_MARKS));
    replaceSheet(imgScopeC_B, stripSheet(576, POINTER_FRAME));
    replaceSheet(imgScopeA_A, stripSheet(1056, RING_A_FRAME));
    replaceSheet(imgScopeB_A, stripSheet(960, RING_B_FRAME));
    replaceSheet(imgScopeD, stripSheet(1056, LOCK_FRAME));
    nowMs = 200000;
    frameParity = 1;
  }
  void TearDown() override {
    for (SDL_Surface** sheet :
         {&imgScopeC_A, &imgScopeA_B, &imgScopeB_B, &imgScopeC_B, &imgScopeA_A, &imgScopeB_A, &imgScopeD})
      replaceSheet(*sheet, nullptr);
    harnessStop();
  }
  // One frame of the pointers, 16 ms later, the parity turned.
  void frame() {
    frameParity ^= 1;
    nowMs += 16;
    fillScreen(background);
    updateTargetPointers();
  }
  // Frames until an even one.
  void evenFrame() {
    frame();
    if (frameParity != 0) frame();
  }
  // The time of the next even frame.
  uint32_t nextEvenMs() const { return nowMs + (frameParity == 0 ? 32 : 16); }
  // The next frame is even and refreshes the ZYOSYU target, the generator seeded for it.
  void refreshOnEvenFrame(const std::vector<Draw>& draws = {}) {
    zyosyuRefreshTime = nowMs;
    if (frameParity == 0) frame();
    zyosyuRefreshTime = nowMs + 16 - POINTER_REFRESH_MS;
    ASSERT_TRUE(seedDraws(draws));
    frame();
    ASSERT_EQ(frameParity, 0);
  }
  static void fitZyosyu() { equipmentSlots[SLOT_ZYOSYU].owned = equipmentSlots[SLOT_ZYOSYU].fitted = 1; }
};

TEST_F(TargetPointers, AnglesFallIntoTheirRingSectorsAndStraightLeftIsHalfARound) {
  const struct {
    float dx, dy;
    float angle;
    int position;
    // clang-format off
  } bearings[] = {
      {100, 0, 0, 0},         {0, 100, 90.0026f, 6},      {0, -100, -90.0026f, 18},    {100, 100, 45.0013f, 3},
      {-100, 0, 180, 12},     {-100, -0.0f, -180, 12},    {-100, 1, 179.43f, 12},      {-100, -1, -179.43f, 12},
      {-1000, 140, 172.04f, 11},
  };
  // clang-format on
  for (const auto& b : bearings) {
    SCOPED_TRACE(std::to_string(b.dx) + ", " + std::to_string(b.dy));
    EXPECT_NEAR(pointerAngle(b.dx, b.dy), b.angle, 0.005f);
    EXPECT_EQ(ringPositionOf(pointerAngle(b.dx, b.dy)), b.position);
  }
  const struct {
    float angle;
    int position;
  } sectors[] = {
      {0, 0},        {7.5f, 0},   {7.5001f, 1},  {22.5f, 1},     {22.51f, 2},         {172.5f, 11},  {172.51f, 12},
      {180, 12},     {-7.5f, 23}, {-7.49f, 0},   {-22.5f, 22},   {-22.49f, 23},       {-157.5f, 13}, {-172.49f, 13},
      {-172.5f, 12}, {-180, 12},  {180.01f, -1}, {-180.01f, -1}, {std::nanf(""), -1},
  };
  for (const auto& s : sectors) EXPECT_EQ(ringPositionOf(s.angle), s.position) << s.angle;
}

TEST_F(TargetPointers, TheSweepFillsTheRingClockwiseFromTheTopThenThePointerShows) {
  ruinKodaizin.state = KODAIZIN_WAITING;
  ruinKodaizin.x = 288 + 200;
  ruinKodaizin.y = 213;
  evenFrame();
  EXPECT_EQ(scannerSweepState, SCANNER_SWEEP_RUNNING);
  const uint32_t start = scannerSweepStart;
  EXPECT_TRUE(pointerMarksShown().empty());
  frame();  // odd: the sweep waits
  EXPECT_TRUE(pointerMarksShown().empty());
  frame();  // 32 ms: not yet
  EXPECT_TRUE(pointerMarksShown().empty());
  frame();
  frame();  // 64 ms: the top mark
  EXPECT_EQ(pointerMarksShown(), std::vector<int>({18}));
  while (nowMs - start < 480) evenFrame();
  EXPECT_EQ(pointerMarksShown(), std::vector<int>({0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}));
  while (nowMs - start < 992) evenFrame();
  EXPECT_EQ(pointerMarksShown().size(), 24u);
  EXPECT_EQ(scannerSweepState, SCANNER_SWEEP_RUNNING);
  evenFrame();
  EXPECT_EQ(scannerSweepState, SCANNER_SWEEP_DONE);
  // The pointer: its frame and the one mark toward the target, on even frames only.
  evenFrame();
  EXPECT_EQ(pointerMarksShown(), std::vector<int>({0}));
  EXPECT_EQ(sourceAt(216 + 24, 103, POINTER_FRAME), 0);
  frame();
  EXPECT_TRUE(pointerMarksShown().empty());
  EXPECT_EQ(sourceAt(216 + 24, 103, POINTER_FRAME), -1);
  // Straight left of the reference point: the mark of 180 degrees, after the next refresh.
  ruinKodaizin.x = 288 - 150;
  const uint32_t refreshed = targetPointerTime;
  while (nextEvenMs() - refreshed < POINTER_REFRESH_MS) {
    evenFrame();
    ASSERT_EQ(pointerMarksShown(), std::vector<int>({0}));
  }
  evenFrame();
  EXPECT_EQ(pointerMarksShown(), std::vector<int>({12}));
  // Gone: the sweep starts over for the next special target.
  ruinKodaizin.state = KODAIZIN_TOUCHED;
  frame();
  EXPECT_EQ(scannerSweepState, SCANNER_SWEEP_IDLE);
  unmoKika.state = UNMO_WANDERING;
  evenFrame();
  EXPECT_EQ(scannerSweepState, SCANNER_SWEEP_RUNNING);
}

TEST_F(TargetPointers, ThePointerFollowsTheFirstPresentSpecialTargetInItsOrder) {
  kuroHebi.segX[0] = 388, kuroHebi.segY[0] = 213;  // right
  shiroYakkai.x = 288, shiroYakkai.y = 313;        // down
  kame.x = 188, kame.y = 214;                      // left
  lasubosu.x = 288, lasubosu.y = 113;              // up
  unmoMi.x = 388, unmoMi.y = 313;                  // down right
  unmoKika.x = 188, unmoKika.y = 313;              // down left
  unmoIwa.x = 188, unmoIwa.y = 113;                // up left
  ruinKodaizin.x = 388, ruinKodaizin.y = 113;      // up right
  struct Present {
    int32_t* state;
    int32_t value;
  };
  const struct {
    std::vector<Present> present;
    int position;
  } cases[] = {
      {{{&ruinKodaizin.state, KODAIZIN_WAITING}, {&kuroHebi.state, KURO_HEBI_FIGHTING}}, 0},
      {{{&unmoMi.state, UNMO_WANDERING}, {&shiroYakkai.state, SHIRO_YAKKAI_FIGHTING}}, 6},
      {{{&unmoIwa.state, UNMO_WANDERING}, {&kame.state, KAME_FIGHTING}, {&lasubosu.state, LASUBOSU_FIGHT}}, 12},
      {{{&unmoMi.state, UNMO_WANDERING}, {&lasubosu.state, LASUBOSU_FIGHT}}, 18},
      {{{&unmoKika.state, UNMO_WANDERING}, {&unmoIwa.state, UNMO_WANDERING}}, 9},
      {{{&unmoIwa.state, UNMO_WANDERING}, {&ruinKodaizin.state, KODAIZIN_WAITING}}, 15},
      {{{&ruinKodaizin.state, KODAIZIN_WAITING}, {&kame.state, KAME_FALLING}, {&lasubosu.state, LASUBOSU_DYING}}, 21},
  };
  const Present absent[] = {
      {&kuroHebi.state, KURO_HEBI_ABSENT}, {&shiroYakkai.state, SHIRO_YAKKAI_ABSENT},
      {&kame.state, KAME_ABSENT},          {&lasubosu.state, LASUBOSU_ABSENT},
      {&unmoMi.state, UNMO_ABSENT},        {&unmoKika.state, UNMO_ABSENT},
      {&unmoIwa.state, UNMO_ABSENT},       {&ruinKodaizin.state, KODAIZIN_ABSENT},
  };
  for (const auto& c : cases) {
    for (const Present& p : absent) *p.state = p.value;
    for (const Present& p : c.present) *p.state = p.value;
    scannerSweepState = SCANNER_SWEEP_DONE;
    targetPointerTime = nowMs - POINTER_REFRESH_MS;
    evenFrame();
    EXPECT_EQ(pointerMarksShown(), std::vector<int>({c.position})) << c.position;
  }
}

TEST_F(TargetPointers, ZyosyuPointsAtAnIntactFacilityAndFromItsFirstKyoukaAtTheSeaBase) {
  fitZyosyu();
  putBackAsAtStart(shireitouTable, kouzyouTable);
  shireitouTable[1].state = FACILITY_DESTROYED;
  putBackSlotAsAtStart(shireitouTable, 3);
  shireitouTable[3].state = FACILITY_INTACT;
  shireitouTable[3].x = 288 + 90, shireitouTable[3].y = 213 + 90;  // down right
  kaizyouKichiOffset = {-50, -50};                                 // up left
  zyosyuTargetAngle = -90;                                         // up, from an earlier refresh
  refreshOnEvenFrame({{4, 0}});
  EXPECT_EQ(zyosyuTargetLock, 1);
  EXPECT_EQ(zyosyuTargetKind, 0);
  EXPECT_EQ(zyosyuTargetIndex, 3);
  EXPECT_EQ(ringAMark(), 18);  // the new target's angle comes on the next refresh
  EXPECT_EQ(sourceAt(156 + 48, 42, RING_A_FRAME), 0);
  EXPECT_EQ(ringBMark(), -1);  // no KYOUKA: no sea-base ring
  EXPECT_EQ(sourceAt(168 + 48, 54, RING_B_FRAME), -1);
  const uint32_t chosen = zyosyuRefreshTime;
  while (nextEvenMs() - chosen < POINTER_REFRESH_MS) {
    evenFrame();
    ASSERT_EQ(ringAMark(), 18);
  }
  evenFrame();
  EXPECT_EQ(ringAMark(), 3);
  // From the first KYOUKA the sea-base ring lies over the target ring.
  zyosyuLevel = 1;
  evenFrame();
  EXPECT_EQ(ringBMark(), 15);
  EXPECT_EQ(sourceAt(168 + 48, 54, RING_B_FRAME), 0);
  frame();  // odd: nothing
  EXPECT_EQ(ringAMark(), -1);
  EXPECT_EQ(ringBMark(), -1);

  // Destroyed: the lock goes on the next refresh, and a table without an intact record
  // points the target ring at the sea base.
  shireitouTable[3].state = FACILITY_DESTROYED;
  refreshOnEvenFrame();
  EXPECT_EQ(zyosyuTargetLock, 0);
  zyosyuLevel = 0;
  refreshOnEvenFrame({{4, 1}});
  EXPECT_EQ(zyosyuTargetLock, 0);
  EXPECT_EQ(ringAMark(), 15);
}

TEST_F(TargetPointers, EachMissionTypeChoosesItsTargetFromItsOwnPools) {
  fitZyosyu();
  putBackAsAtStart(kazikiPool, isekiTable, dangoPool, sakanaPool, midoriIkaPool);
  kazikiPool[5].state = ENEMY_ACTIVE;
  kazikiPool[5].x = 288 + 100, kazikiPool[5].y = 213;
  isekiTable[7].state = FACILITY_INTACT;
  isekiTable[7].x = 288, isekiTable[7].y = 213 + 100;
  dangoPool[4].state = ENEMY_ACTIVE;
  dangoPool[4].x = 288 - 100, dangoPool[4].y = 213;
  midoriIkaPool[60].state = ENEMY_ACTIVE;
  midoriIkaPool[60].x = 288, midoriIkaPool[60].y = 213 - 100;
  sakanaPool[2].state = SAKANA_ALIVE;
  sakanaPool[2].x = 288 + 70, sakanaPool[2].y = 213 + 70;
  sakanaPool[1].state = ENEMY_ACTIVE;  // not SAKANA's active state
  const struct {
    int32_t missionType;
    std::vector<Draw> draws;
    int32_t kind, index;
    int position;  // of the target ring on the refresh after the choice
  } cases[] = {
      {MISSION_TYPE_SENKAN, {{4, 2}}, 2, 5, 0},
      {MISSION_TYPE_SENKAN_ESCORT, {{4, 2}}, 2, 5, 0},
      {MISSION_TYPE_ISEKI_CHOUSA, {{16, 7}}, 0, 7, 6},
      {MISSION_TYPE_KUUSEN, {}, 11, 60, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missionType);
    missionType = c.missionType;
    refreshOnEvenFrame(c.draws);
    EXPECT_EQ(zyosyuTargetLock, 1);
    EXPECT_EQ(zyosyuTargetKind, c.kind);
    EXPECT_EQ(zyosyuTargetIndex, c.index);
    // A ruin's choice takes the whole frame: no rings, no restamp.
    EXPECT_EQ(sourceAt(156 + 48, 42, RING_A_FRAME), c.missionType == MISSION_TYPE_ISEKI_CHOUSA ? -1 : 0);
    refreshOnEvenFrame();
    EXPECT_EQ(ringAMark(), c.position);
  }
  // Air battle: the squids first, then the pools in their order; a SAKANA counts in state 1.
  midoriIkaPool[60].state = ENEMY_LEAVING;
  missionType = MISSION_TYPE_KUUSEN_RUSH;
  refreshOnEvenFrame();
  EXPECT_EQ(zyosyuTargetKind, 4);
  EXPECT_EQ(zyosyuTargetIndex, 2);
  // A ruin drawn empty points at the sea base; other mission types keep the angle.
  for (int32_t type : {MISSION_TYPE_ISEKI_CHOUSA, MISSION_TYPE_CARRIERS, MISSION_TYPE_CARRIER_ESCORT}) {
    missionType = type;
    zyosyuTargetAngle = 100;
    kaizyouKichiAngle = -45;
    refreshOnEvenFrame({{16, 8}});
    EXPECT_EQ(zyosyuTargetLock, 0) << type;
    EXPECT_FLOAT_EQ(zyosyuTargetAngle, type == MISSION_TYPE_ISEKI_CHOUSA ? -45.0f : 100.0f) << type;
  }
  // ZYAMA SHIRO's fight takes the target ring whatever the mission.
  zyamaShiro.state = ZYAMA_SHIRO_FIGHTING;
  zyamaShiro.x = 288 - 80, zyamaShiro.y = 213 + 80;
  refreshOnEvenFrame();
  EXPECT_EQ(ringAMark(), 9);
}

// The kind codes name different tables in different mission types: a lock taken in one is
// never read in another.
TEST_F(TargetPointers, ALockDoesNotOutliveAChangeOfMissionTypeNorNameAPlaceOutsideItsTable) {
  fitZyosyu();
  missionType = MISSION_TYPE_KUUSEN;
  putBackAsAtStart(yakkaiPool, midoriIkaPool, ikaPool);
  yakkaiPool[100].state = YAKKAI_ACTIVE;
  yakkaiPool[100].x = 288 + 100, yakkaiPool[100].y = 213;
  refreshOnEvenFrame();
  ASSERT_EQ(zyosyuTargetKind, 0);
  ASSERT_EQ(zyosyuTargetIndex, 100);
  // An event turns the battle into a bombing run: the lock is dropped before anything reads it.
  missionType = MISSION_TYPE_BAKUGEKI_OTORI;
  putBackAsAtStart(shireitouTable);
  shireitouTable[0].state = FACILITY_INTACT;
  refreshOnEvenFrame({{4, 0}});
  EXPECT_EQ(zyosyuTargetLock, 1);
  EXPECT_EQ(zyosyuTargetKind, 0);
  EXPECT_EQ(zyosyuTargetIndex, 0);
  // A lock naming no record of the pools is dropped, not followed.
  const struct {
    int32_t kind, index;
  } strays[] = {{7, 0}, {-1, 0}, {0, 16}, {0, -3}};
  for (const auto& s : strays) {
    zyosyuTargetLock = 1;
    zyosyuTargetKind = s.kind;
    zyosyuTargetIndex = s.index;
    refreshOnEvenFrame();
    EXPECT_EQ(zyosyuTargetLock, 0) << s.kind << ", " << s.index;
  }
}

TEST_F(TargetPointers, EachFrameLaysItsStripsInSheetOrderAroundItsOrigin) {
  const struct {
    void (*draw)();
    uint8_t sheet;
    int x, y, size;
    int firstDx;
    int lastDx, lastDy, lastSource;
    int parity;
  } frames[] = {
      {[] { drawPointerHead(); }, POINTER_FRAME, 216, 103, 168, 24, 24, 144, 456, 0},
      {[] { drawScopeMarkA(0, 156, 42); }, RING_A_FRAME, 156, 42, 288, 48, 48, 264, 864, 0},
      {[] { drawScopeMarkB(0, 168, 54); }, RING_B_FRAME, 168, 54, 264, 48, 48, 240, 792, 0},
      {[] { drawFireMarker(204, 91); }, LOCK_FRAME, 204, 91, 192, 24, 24, 168, 912, 1},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(int(f.sheet));
    frameParity = f.parity;
    fillScreen(background);
    f.draw();
    EXPECT_EQ(sourceAt(f.x + f.firstDx, f.y, f.sheet), 0);
    EXPECT_EQ(sourceAt(f.x + f.lastDx, f.y + f.lastDy, f.sheet), f.lastSource);
    EXPECT_EQ(sourceAt(f.x + f.lastDx, f.y + f.lastDy + 23, f.sheet), f.lastSource);
    EXPECT_NE(sourceAt(f.x + f.size - 1, f.y + f.size / 2, f.sheet), -1);  // the right side
    EXPECT_NE(sourceAt(f.x, f.y + f.size / 2, f.sheet), -1);               // the left side
    EXPECT_EQ(sourceAt(f.x + f.size, f.y + f.size / 2, f.sheet), -1);
    EXPECT_EQ(sourceAt(f.x + f.size / 2, f.y + f.size / 2, f.sheet), -1);  // open in the middle
    EXPECT_EQ(sourceAt(f.x, f.y, f.sheet), -1);                            // and at its corners
  }
  // The lock frame is drawn on odd frames only.
  frameParity = 0;  // an even frame
  fillScreen(background);
  drawFireMarker(204, 91);
  EXPECT_EQ(sourceAt(204 + 24, 91, LOCK_FRAME), -1);
}

}  // namespace

namespace {

// What the screen should hold, painted from the rules' rectangles in drawing order, and
// compared with the screen pixel for pixel.
struct Reference {
  std::vector<uint32_t> rgb = std::vector<uint32_t>(600 * 375, background & 0xffffff);
  void put(int x, int y, uint32_t colour) {
    if (x >= 0 && x < 600 && y >= 0 && y < 375) rgb[size_t(y * 600 + x)] = colour;
  }
  // A 24 x 24 mark cell k of a mark sheet at (x, y).
  void mark(int k, int x, int y, uint8_t sheet) {
    for (int dy = 0; dy < 24; ++dy)
      for (int dx = 0; dx < 24; ++dx) put(x + dx, y + dy, uint32_t(10 * k + 5) << 16 | 77u << 8 | sheet);
  }
  // A frame's strips "w at (dx, dy)", each from where the previous one ended on the sheet.
  void strips(const std::vector<std::array<int, 3>>& list, int x, int y, uint8_t sheet) {
    int source = 0;
    for (const auto& s : list) {
      for (int column = 0; column < s[0]; ++column, ++source)
        for (int row = 0; row < 24; ++row)
          put(x + s[1] + column, y + s[2] + row,
              uint32_t(source & 255) << 16 | uint32_t(100 + (source >> 8)) << 8 | sheet);
    }
  }
};

// Where the screen differs from the reference: the box around every differing pixel, or "".
std::string differences(const Reference& want) {
  int x0 = 600, y0 = 375, x1 = -1, y1 = -1;
  for (int y = 0; y < 375; ++y)
    for (int x = 0; x < 600; ++x)
      if (rgbAt(x, y) != want.rgb[size_t(y * 600 + x)]) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return "";
  return "differs over (" + std::to_string(x0) + ", " + std::to_string(y0) + ") to (" + std::to_string(x1) + ", " +
         std::to_string(y1) + ")";
}

// The box of the screen pixels of mark cell k of a mark sheet, as "(x0, y0) to (x1, y1)".
std::string markBox(int k, uint8_t sheet) {
  int x0 = 600, y0 = 375, x1 = -1, y1 = -1;
  for (int y = 0; y < 375; ++y)
    for (int x = 0; x < 600; ++x)
      if (markAt(x, y, sheet) == k)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return "nowhere";
  return "(" + std::to_string(x0) + ", " + std::to_string(y0) + ") to (" + std::to_string(x1) + ", " +
         std::to_string(y1) + ")";
}
std::string cellBox(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ") to (" + std::to_string(x + 23) + ", " +
         std::to_string(y + 23) + ")";
}

// An angle in the middle of ring position k's sector.
float sectorMiddle(int k) { return k <= 12 ? 15.0f * float(k) : 15.0f * float(k - 24); }

// The frames' strips, "w at (dx, dy)".
using Strips = std::vector<std::array<int, 3>>;
const Strips pointerHeadStrips = {
    {120, 24, 0},  {48, 0, 24}, {48, 120, 24}, {24, 0, 48},  {24, 144, 48},  {24, 0, 72},
    {24, 144, 72}, {24, 0, 96}, {24, 144, 96}, {48, 0, 120}, {48, 120, 120}, {120, 24, 144},
};
// The head strips, then "24 (or w) at (left, y0 + 24 j) and at (right, y0 + 24 j)" for j = 0 to
// rows - 1, then the tail strips.
Strips withSides(Strips head, int w, int left, int right, int y0, int rows, const Strips& tail) {
  for (int j = 0; j < rows; ++j) {
    head.push_back({w, left, y0 + 24 * j});
    head.push_back({w, right, y0 + 24 * j});
  }
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}
const Strips ringAFrameStrips =
    withSides({{192, 48, 0}, {48, 24, 24}, {48, 216, 24}, {48, 0, 48}, {48, 240, 48}}, 24, 0, 264, 72, 6,
              {{48, 0, 216}, {48, 240, 216}, {48, 24, 240}, {48, 216, 240}, {192, 48, 264}});
const Strips ringBFrameStrips =
    withSides({{168, 48, 0}, {48, 24, 24}, {48, 192, 24}, {48, 0, 48}, {48, 216, 48}}, 24, 0, 240, 72, 5,
              {{48, 0, 192}, {48, 216, 192}, {48, 24, 216}, {48, 192, 216}, {168, 48, 240}});
const Strips lockFrameStrips =
    withSides({{144, 24, 0}, {192, 0, 24}}, 48, 0, 144, 48, 4, {{192, 0, 144}, {144, 24, 168}});

// Every mark of the pointer ring covers its whole 24 x 24 cell at its place, over the pointer's
// frame, and nothing else of the screen changes.
TEST_F(TargetPointers, EveryPointerMarkCoversItsWholeCellAtItsPlace) {
  frameParity = 0;  // the pointer shows on even frames
  for (int k = 0; k < 24; ++k) {
    fillScreen(background);
    drawTargetPointer(sectorMiddle(k));
    Reference want;
    want.strips(pointerHeadStrips, 216, 103, POINTER_FRAME);
    want.mark(k, pointerRing[k][0], pointerRing[k][1], POINTER_MARKS);
    EXPECT_EQ(markBox(k, POINTER_MARKS), cellBox(pointerRing[k][0], pointerRing[k][1])) << "pointer mark " << k;
    EXPECT_EQ(differences(want), "") << "pointer mark " << k;
  }
}

// Both scope rings, each mark over its whole cell at the ring's origin plus its offset: the
// target ring alone, then with the sea-base ring drawn over it from the first KYOUKA.
TEST_F(TargetPointers, EveryScopeRingMarkCoversItsWholeCellAtItsPlace) {
  frameParity = 0;  // the rings show on even frames
  for (int k = 0; k < 24; ++k) {
    const int base = (k + 7) % 24;  // the sea-base ring at another place than the target ring
    Reference want;
    want.strips(ringAFrameStrips, 156, 42, RING_A_FRAME);
    want.mark(k, 156 + ringA[k][0], 42 + ringA[k][1], RING_A_MARKS);
    zyosyuLevel = 0;
    fillScreen(background);
    drawScopeRing(sectorMiddle(k), sectorMiddle(base));
    EXPECT_EQ(markBox(k, RING_A_MARKS), cellBox(156 + ringA[k][0], 42 + ringA[k][1])) << "ring A mark " << k;
    EXPECT_EQ(differences(want), "") << "ring A mark " << k;

    want.strips(ringBFrameStrips, 168, 54, RING_B_FRAME);
    want.mark(base, 168 + ringB[base][0], 54 + ringB[base][1], RING_B_MARKS);
    zyosyuLevel = 1;
    fillScreen(background);
    drawScopeRing(sectorMiddle(k), sectorMiddle(base));
    EXPECT_EQ(markBox(base, RING_B_MARKS), cellBox(168 + ringB[base][0], 54 + ringB[base][1]))
        << "ring B mark " << base;
    EXPECT_EQ(differences(want), "") << "ring A mark " << k << " under ring B mark " << base;
  }
}

// The sweep lays one mark every 40 ms clockwise from the top, each over the ones before it.
TEST_F(TargetPointers, TheSweepLaysEachMarkWholeOverTheOnesBefore) {
  scannerSweepState = SCANNER_SWEEP_RUNNING;
  scannerSweepStart = nowMs;
  Reference want;
  for (int i = 1; i <= 24; ++i) {
    const int k = (18 + i - 1) % 24;
    want.mark(k, pointerRing[k][0], pointerRing[k][1], POINTER_MARKS);
    nowMs = scannerSweepStart + uint32_t(40 * i);
    fillScreen(background);
    updateScannerSweep();
    EXPECT_EQ(markBox(k, POINTER_MARKS), cellBox(pointerRing[k][0], pointerRing[k][1]))
        << "sweep mark " << i << " (ring position " << k << ")";
    EXPECT_EQ(differences(want), "") << "after sweep mark " << i << " (ring position " << k << ")";
  }
}

// Each frame, pixel for pixel: its strips from the sheet's top row, one after another.
TEST_F(TargetPointers, EachFrameIsItsStripsPixelForPixel) {
  const struct {
    const char* name;
    void (*draw)();
    Strips strips;
    int x, y;
    uint8_t sheet;
    int parity;
  } frames[] = {
      {"pointer frame", [] { drawPointerHead(); }, pointerHeadStrips, 216, 103, POINTER_FRAME, 0},
      {"ring A frame", [] { drawScopeMarkA(0, 156, 42); }, ringAFrameStrips, 156, 42, RING_A_FRAME, 0},
      {"ring B frame", [] { drawScopeMarkB(0, 168, 54); }, ringBFrameStrips, 168, 54, RING_B_FRAME, 0},
      {"lock frame", [] { drawFireMarker(204, 91); }, lockFrameStrips, 204, 91, LOCK_FRAME, 1},
  };
  for (const auto& f : frames) {
    frameParity = f.parity;
    fillScreen(background);
    f.draw();
    Reference want;
    want.strips(f.strips, f.x, f.y, f.sheet);
    EXPECT_EQ(differences(want), "") << f.name;
  }
}

}  // namespace
