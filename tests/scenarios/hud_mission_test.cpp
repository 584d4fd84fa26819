// The HUD in a launched mission, through the real main loop: scripted pilots fly to what kills
// leave behind and collect it, bomb a facility down and collect its parts, hunt what ZYOSYU
// locks on with the SCANNER's labels beside it; the whole HUD, healthy and with its panels
// knocked out, is compared with its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "bosses/crawlers.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/facilities.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "player/charge_bomb.h"
#include "player/energy.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/status_panels.h"
#include "player/target_pointers.h"
#include "shell/resets.h"
#include "support/campaign_fixture.h"
#include "support/field_offsets.h"
#include "support/hud_text.h"
#include "support/passes.h"
#include "support/screen_pictures.h"
#include "trace/call_trace.h"

namespace {

class HudMission : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStartUpGame();
    // The ZYAMA carriers of these skies fly in their own mission test.
    holdBack("spawnZyamaFromEdge", true);
    holdBack("updateZyama", true);
    holdBack("spawnZyama", true);
    // The generator from a known seed.
    gameSrand(1861);
    resetCampaignGlobals();
    headlessClearSoundLog();
    runForMs(300);
  }
  void TearDown() override {
    holdBack("spawnZyamaFromEdge", false);
    holdBack("updateZyama", false);
    holdBack("spawnZyama", false);
    releaseAllKeys();
    harnessStop();
  }

  void tap(int key) {
    tapKey(key);
    runForMs(250);
  }

  // A run under way: START on the title, then a mission of area A (A4 unless said) chosen on the campaign map with
  // ZYOSYU, SCANNER and RADAR owned and the parts to fit them, fitted and launched on the
  // setup screen.
  void launchWithScannerRadarAndZyosyu(uint8_t mission = 4) {
    tap(SDLK_a);
    ASSERT_EQ(screenState, SCREEN_FIRST_SETUP);
    releaseAllKeys();
    for (int s : {SLOT_ZYOSYU, SLOT_SCANNER, SLOT_RADAR}) equipmentSlots[s].owned = 1;
    itemPoints = 4;
    zyosyuLevel = 1;
    areaLetter = 'A';
    missionNumber = mission;
    screenPhase = SCREEN_PHASE_MAP_SHOWN;  // the campaign map's choice of a node
    screenState = SCREEN_SETUP;
    runForMs(2200);
    ASSERT_EQ(menuCursor, SLOT_ZYOSYU);
    tap(SDLK_a);
    tap(SDLK_DOWN);
    ASSERT_EQ(menuCursor, SLOT_SCANNER);
    tap(SDLK_a);
    tap(SDLK_DOWN);
    ASSERT_EQ(menuCursor, SLOT_RADAR);
    tap(SDLK_a);
    tap(SDLK_DOWN);
    tap(SDLK_a);
    ASSERT_EQ(screenState, SCREEN_MISSION);
    for (int s : {SLOT_ZYOSYU, SLOT_SCANNER, SLOT_RADAR}) ASSERT_EQ(equipmentSlots[s].fitted, 1);
    runForMs(500);
  }

  // The pilot flies toward a point on the screen with the cursor keys, eight ways.
  static void steerToward(float x, float y) {
    const float dx = x - SUZAKU_CENTRE_X, dy = y - SUZAKU_CENTRE_Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float c = length > 0 ? dx / length : 0, s = length > 0 ? dy / length : 0;
    setKey(SDLK_RIGHT, c > 0.38f);
    setKey(SDLK_LEFT, c < -0.38f);
    setKey(SDLK_DOWN, s > 0.38f);
    setKey(SDLK_UP, s < -0.38f);
  }
  static bool inField(const PickupRecord& p) {
    return p.kind == PICKUP_BUHIN || p.kind == PICKUP_HAKASE || p.kind == PICKUP_BUHIN_B || p.kind == PICKUP_UTYUUZIN;
  }
  // The nearest pickup still lying or walking in the field, or -1.
  static int nearestInField() {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < PICKUP_COUNT; ++i) {
      const PickupRecord& p = pickups[i];
      if (!inField(p)) continue;
      const float dx = p.x + 12 - SUZAKU_CENTRE_X, dy = p.y + 12 - SUZAKU_CENTRE_Y;
      const float d = dx * dx + dy * dy;
      if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
  }
  // Passes until the screen holds an even frame, when labels, pointers and rings show.
  static void runToEvenFrame() {
    runPasses(1);
    if (frameParity != 0) runPasses(1);
  }
};

const char* const buhinLines[] = {"ENERGY KAIFUKU", "ENEGRY MAX UP", "SLOT KAKUCHOU", "KAKUCHOU ITEM"};
// clang-format off
const char* const buhinBLines[] = {"KICHI ENERGY HOKYUU",     "SHIELD MAX UP",              "ENERGY KAIFUKU SPEED UP",
                                   "SHIELD KAIFUKU SPEED UP", "ATTACK TO FIGHTER POWER UP", "ATTACK TO SHIP POWER UP"};
// clang-format on

// The voice that comes with a reward line; -1 for the HAKASE's empty-handed thanks.
int voiceOfLine(const char* line) {
  const struct {
    const char* line;
    int voice;
    // clang-format off
  } voices[] = {
      {"ENERGY KAIFUKU", 4},           {"ENEGRY MAX UP", 4},           {"SLOT KAKUCHOU", 5},
      {"KAKUCHOU ITEM", 3},            {"KICHI ENERGY HOKYUU", 31},    {"SHIELD MAX UP", 18},
      {"ENERGY KAIFUKU SPEED UP", 19}, {"SHIELD KAIFUKU SPEED UP", 20}, {"ATTACK TO FIGHTER POWER UP", 29},
      {"ATTACK TO SHIP POWER UP", 29}, {"FLASH BOMB GETTO", 15},
  };
  // clang-format on
  for (const auto& v : voices)
    if (std::strcmp(line, v.line) == 0) return v.voice;
  return std::strncmp(line, "KYOUKA >> ", 10) == 0 ? 16 : -1;
}

int chunkCallsOn(int id, int channel) {
  int n = 0;
  const int kept = headless.soundLogCount < HEADLESS_SOUND_LOG_SIZE ? headless.soundLogCount : HEADLESS_SOUND_LOG_SIZE;
  for (int i = 0; i < kept; ++i)
    if (headless.soundLog[i].kind == SOUND_CALL_CHUNK && headless.soundLog[i].id == id &&
        headless.soundLog[i].channel == channel)
      ++n;
  return n;
}

template <int N>
bool lineIn(const char* line, const char* const (&lines)[N]) {
  for (const char* l : lines)
    if (line != nullptr && std::strcmp(line, l) == 0) return true;
  return false;
}

const FacilityRecord* nearestStanding() {
  const FacilityRecord* best = nullptr;
  float bestDistance = 0;
  for (const FacilityKind& kind : facilityKinds) {
    // A ruin frees the KODAIZIN, and a SOUKO leaves parts only by a roll at the end of its fall.
    if (kind.table == isekiTable || kind.table == soukoTable) continue;
    for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
      const FacilityRecord& r = kind.table[i];
      if (r.state != FACILITY_INTACT || r.hp <= 0 || r.itemDropped != 0) continue;
      const float d = std::hypot(dropOffsetX(r.x), dropOffsetY(r.y));
      if (best == nullptr || d < bestDistance) best = &r, bestDistance = d;
    }
  }
  return best;
}

// The direction keys toward an offset, each held beyond a dead zone.
void steerByOffset(float dx, float dy, float deadZone) {
  setKey(SDLK_LEFT, dx < -deadZone);
  setKey(SDLK_RIGHT, dx > deadZone);
  setKey(SDLK_UP, dy < -deadZone);
  setKey(SDLK_DOWN, dy > deadZone);
}

// The small air pools with the ZYOSYU's code for each in an air battle, and the state each counts in.
struct AirPool {
  EnemyRecord* records;
  int size;
  int32_t kind;
  uint32_t active;
};
// clang-format off
const AirPool airPools[] = {
    {sakanaPool, SAKANA_POOL_SIZE, 4, 1},       {manziPool, MANZI_POOL_SIZE, 5, ENEMY_ACTIVE},
    {hayabusaPool, HAYABUSA_POOL_SIZE, 7, ENEMY_ACTIVE}, {zakoPool, ZAKO_POOL_SIZE, 8, ENEMY_ACTIVE},
    {dangoPool, DANGO_POOL_SIZE, 9, ENEMY_ACTIVE}, {hoshiPool, HOSHI_POOL_SIZE, 10, ENEMY_ACTIVE},
};
// clang-format on

// The record ZYOSYU has locked on, when it lies in one of those pools.
const EnemyRecord* zyosyuLockedRecord() {
  if (zyosyuTargetLock != 1) return nullptr;
  for (const AirPool& pool : airPools)
    if (zyosyuTargetKind == pool.kind && zyosyuTargetIndex >= 0 && zyosyuTargetIndex < pool.size)
      return &pool.records[zyosyuTargetIndex];
  return nullptr;
}

TEST_F(HudMission, APilotCollectsWhatKillsLeaveAndTheirRewardsComeWithVoiceAndMessage) {
  launchWithScannerRadarAndZyosyu();
  // What a facility, a carrier, a sea kind and a squid leave when they go down, around the view.
  spawnBuhin(SUZAKU_SPRITE_X - 160, SUZAKU_SPRITE_Y - 90);
  spawnHakase(SUZAKU_SPRITE_X + 120, SUZAKU_SPRITE_Y + 40);
  spawnBuhinB(SUZAKU_SPRITE_X + 40, SUZAKU_SPRITE_Y + 130);
  spawnUtyuuzin(SUZAKU_SPRITE_X - 90, SUZAKU_SPRITE_Y + 60);
  int32_t kinds[4];
  for (int i = 0; i < 4; ++i) kinds[i] = pickups[i].kind;
  ASSERT_EQ(kinds[0], PICKUP_BUHIN);
  ASSERT_EQ(kinds[3], PICKUP_UTYUUZIN);

  // Fly to each in turn until all are aboard and rewarded, watching the records frame by frame.
  int collectedOn[4] = {-1, -1, -1, -1};
  int givenOn[4] = {-1, -1, -1, -1};
  const char* lines[4] = {};
  headlessClearSoundLog();
  for (int pass = 0; pass < 6000 && std::find(givenOn, givenOn + 4, -1) != givenOn + 4; ++pass) {
    const int target = nearestInField();
    if (target >= 0) steerToward(pickups[target].x + 12, pickups[target].y + 12);
    else releaseAllKeys();
    runPasses(1);
    ASSERT_EQ(screenState, SCREEN_MISSION);
    for (int i = 0; i < 4; ++i) {
      if (collectedOn[i] < 0 && pickups[i].kind == kinds[i] + 1) collectedOn[i] = pass;
      if (givenOn[i] < 0 && pickups[i].rewardPhase == 1) givenOn[i] = pass, lines[i] = pickups[i].rewardLine;
    }
  }
  releaseAllKeys();
  for (int i = 0; i < 4; ++i) {
    ASSERT_GE(collectedOn[i], 0) << "pickup " << i << " still in the field";
    ASSERT_GE(givenOn[i], 0) << "pickup " << i << " never rewarded";
    EXPECT_EQ(givenOn[i] - collectedOn[i], PICKUP_MESSAGE_DELAY_FRAMES) << i;
  }
  EXPECT_NE(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ITEM_GET)), 0);
  EXPECT_TRUE(lineIn(lines[0], buhinLines)) << lines[0];
  EXPECT_TRUE(lineIn(lines[1], hakaseRewardLines)) << lines[1];
  EXPECT_TRUE(lineIn(lines[2], buhinBLines)) << lines[2];
  EXPECT_TRUE(lineIn(lines[3], buhinLines) || lineIn(lines[3], buhinBLines) || lineIn(lines[3], hakaseRewardLines))
      << lines[3];
  // Each reward's voice was heard on the pickup channel.
  for (const char* line : lines) {
    const int voice = voiceOfLine(line);
    if (voice >= 0) {
      EXPECT_NE(chunkCallsOn(voiceId(voice), 6), 0) << line;
    }
  }

  // The messages last 4300 ms, then the records are free again.
  runForMs(PICKUP_MESSAGE_MS);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pickups[i].kind, PICKUP_FREE) << i;
  EXPECT_EQ(screenState, SCREEN_MISSION);
}

// An air battle (A7), flown until what ZYOSYU has locked on lies in view, with drops about.
TEST_F(HudMission, TheWholeHudHealthyAndWithItsPanelsKnockedOut) {
  launchWithScannerRadarAndZyosyu(7);
  const uint32_t until = nowMs + 60000;
  // The locked record well in view, and not yet on the craft.
  auto lockedInView = [] {
    const EnemyRecord* r = zyosyuLockedRecord();
    if (r == nullptr || r->x < 150 || r->x > 380 || r->y < 60 || r->y > 300) return false;
    const float dx = r->x + 12 - SUZAKU_CENTRE_X, dy = r->y + 12 - SUZAKU_CENTRE_Y;
    return dx * dx + dy * dy > 90 * 90;
  };
  while (nowMs < until && !lockedInView() && playerDead == 0) {
    const EnemyRecord* r = zyosyuLockedRecord();
    if (r != nullptr) steerToward(r->x + 12, r->y + 12);
    runPasses(1);
  }
  releaseAllKeys();
  ASSERT_TRUE(lockedInView());
  spawnBuhin(SUZAKU_SPRITE_X - 120, SUZAKU_SPRITE_Y - 60);
  spawnHakase(SUZAKU_SPRITE_X + 90, SUZAKU_SPRITE_Y + 30);
  spawnUtyuuzin(SUZAKU_SPRITE_X + 20, SUZAKU_SPRITE_Y - 100);
  runToEvenFrame();
  EXPECT_EQ(panelDamage, 0);
  expectScreenMatchesPicture("hud_mission_healthy");

  // Two panel hits, as enemy fire deals them, and the sea base under attack. The picture is of
  // an even frame whose blink counter is below 3, where panels hit only once would flash back.
  rollPanelDamage(1);
  rollPanelDamage(1);
  for (int pass = 0; pass < 2 * (PANEL_BLINK_CYCLE_TOP + 1) && !(frameParity == 1 && panelBlinkCounter < 3); ++pass)
    runPasses(1);
  markKaizyouKichiUnderAttack();
  runPasses(1);
  ASSERT_EQ(frameParity, 0);
  ASSERT_TRUE(panelBlinkCounter >= 1 && panelBlinkCounter <= 3) << panelBlinkCounter;  // one past the drawn one
  expectScreenMatchesPicture("hud_mission_damaged");
}

// The ring position a target at (x, y) should be pointed at, from the sea base's reference point
// (the game turns radians into degrees with 3.1415 for pi).
int expectedRingPosition(float x, float y) {
  const double degrees = std::atan2(double(y) - 213, double(x) - 288) * 180 / 3.1415;
  if (degrees > -7.5 && degrees <= 7.5) return 0;
  if (degrees > 7.5) return std::min(12, int(std::ceil((degrees - 7.5) / 15)));
  return std::max(12, 23 - int(std::floor((-7.5 - degrees) / 15)));
}

// An air battle (A7) with SCANNER and ZYOSYU fitted: the enemies carry their names and hit
// points on even frames, and the ZYOSYU ring follows the enemy it has locked on, which the pilot
// hunts and shoots down, the lock then moving on to another.
TEST_F(HudMission, InAnAirBattleTheScannerNamesTheEnemiesAndZyosyuLeadsThePilotToThem) {
  launchWithScannerRadarAndZyosyu(7);
  ASSERT_EQ(missionType, MISSION_TYPE_KUUSEN);
  useCodedFaces();
  int labelsRead = 0, labelsOnOddFrames = 0, tracked = 0, lockMoves = 0;
  const EnemyRecord* lastLocked = nullptr;
  bool firePressed = false;
  const int32_t killsAtStart = destroyedCount;
  const uint32_t until = nowMs + 60000;
  while (nowMs < until && !HasFatalFailure()) {
    // The pilot flies at whatever ZYOSYU has locked on, firing while it lies ahead.
    const EnemyRecord* locked = zyosyuLockedRecord();
    releaseAllKeys();
    if (locked != nullptr) {
      steerToward(locked->x + 12, locked->y + 12);
      const float dx = locked->x + 12 - SUZAKU_CENTRE_X, dy = locked->y + 12 - SUZAKU_CENTRE_Y;
      firePressed = !firePressed && dx * dx + dy * dy < 300 * 300;
      setKey(SDLK_a, firePressed);
    }
    const uint32_t frameMs = nowMs;
    const bool heldLock = zyosyuTargetLock == 1;
    const int32_t heldKind = zyosyuTargetKind, heldIndex = zyosyuTargetIndex;
    runPasses(1);
    ASSERT_EQ(screenState, SCREEN_MISSION);
    // Labels beside the enemies in view, read back from the screen.
    for (const AirPool& pool : airPools)
      for (int i = 0; i < pool.size; ++i) {
        const EnemyRecord& r = pool.records[i];
        if (r.state != pool.active || r.x < 0 || r.x > 330 || r.y < 0 || r.y > 340) continue;
        const int x = int(r.x) + 24, y = int(r.y);
        const bool named = textAt(FACE_B6, x, y, r.name) == r.name;
        const std::string hp = "HP:" + std::to_string(r.hp);
        if (frameParity == 0) labelsRead += named && textAt(FACE_B6, x, y + 6, hp) == hp;
        else labelsOnOddFrames += named;
      }
    // On a refresh that follows a lock taken earlier (the choosing refresh leaves the angle), the
    // target ring's mark is the locked enemy's direction.
    if (heldLock && zyosyuTargetLock == 1 && zyosyuTargetKind == heldKind && zyosyuTargetIndex == heldIndex &&
        zyosyuRefreshTime == frameMs)
      if (const EnemyRecord* r = zyosyuLockedRecord()) {
        EXPECT_EQ(ringPositionOf(zyosyuTargetAngle), expectedRingPosition(r->x, r->y));
        ++tracked;
        if (lastLocked != nullptr && lastLocked != r) ++lockMoves;
        lastLocked = r;
      }
  }
  releaseAllKeys();
  EXPECT_NE(labelsRead, 0);
  EXPECT_EQ(labelsOnOddFrames, 0);
  EXPECT_NE(tracked, 0);
  EXPECT_NE(lockMoves, 0);
  EXPECT_GT(destroyedCount, killsAtStart);
  EXPECT_EQ(playerDead, 0);
}

// The first mission, from the title: the pilot reads the facility records, bombs the nearest one
// down, then flies onto the BUHIN its fall left and collects it.
TEST_F(HudMission, ABombedFacilityLeavesItsPartsAndThePilotFliesOntoThem) {
  setKey(SDLK_a, true);  // START
  runPasses(1);
  setKey(SDLK_a, false);
  runForMs(2600);
  ASSERT_EQ(screenState, SCREEN_MISSION);
  const FacilityRecord* target = nearestStanding();
  ASSERT_NE(target, nullptr);

  int dropped = -1;  // the pickup record its fall filled
  bool charging = false;
  int collectedOn = -1, rewardedOn = -1;
  for (int pass = 0; pass < 60 * 60 * 5 && rewardedOn < 0 && missionPhase == MISSION_PHASE_PLAYING; ++pass) {
    if (dropped < 0) {
      // Bomb it down: charge on the way, drop over it, again until it falls.
      const float dx = dropOffsetX(target->x);
      const float dy = dropOffsetY(target->y);
      steerByOffset(dx, dy, 3);
      setKey(SDLK_z, std::hypot(dx, dy) > 400);
      if (charging && bombState == BOMB_READY && std::fabs(dx) < 8 && std::fabs(dy) < 8) {
        setKey(SDLK_a, false);
        charging = false;
      } else {
        setKey(SDLK_a, true);
        charging = true;
      }
    } else {
      // Then onto what it left.
      setKey(SDLK_a, false);
      setKey(SDLK_z, false);
      const PickupRecord& p = pickups[dropped];
      if (p.kind == PICKUP_BUHIN) steerByOffset(p.x + 12 - SUZAKU_CENTRE_X, p.y + 12 - SUZAKU_CENTRE_Y, 6);
      else releaseAllKeys();
    }
    const uint32_t droppedBefore = target->itemDropped;
    runPasses(1);
    ASSERT_EQ(screenState, SCREEN_MISSION);
    if (droppedBefore == 0 && target->itemDropped == 1) {
      // The fall's ruin swap: a BUHIN where the facility stood, moving with the ground.
      for (int i = 0; i < PICKUP_COUNT; ++i)
        if (pickups[i].kind == PICKUP_BUHIN && std::fabs(pickups[i].x - target->x) < 3 &&
            std::fabs(pickups[i].y - target->y) < 3)
          dropped = i;
      ASSERT_GE(dropped, 0) << "the fall left no BUHIN";
      EXPECT_EQ(target->state, FACILITY_RUIN);
    }
    if (dropped >= 0 && collectedOn < 0 && pickups[dropped].kind == PICKUP_BUHIN_COLLECTED) collectedOn = pass;
    if (collectedOn >= 0 && rewardedOn < 0 && pickups[dropped].rewardPhase == 1) rewardedOn = pass;
  }
  releaseAllKeys();
  ASSERT_GE(dropped, 0) << "the facility never fell";
  ASSERT_GE(collectedOn, 0) << "the parts were never reached";
  ASSERT_GE(rewardedOn, 0);
  EXPECT_EQ(rewardedOn - collectedOn, PICKUP_MESSAGE_DELAY_FRAMES);
  const char* line = pickups[dropped].rewardLine;
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(lineIn(line, buhinLines)) << line;
  EXPECT_NE(chunkCallsOn(seId(SE_ITEM_GET), 6), 0);
  EXPECT_NE(chunkCallsOn(voiceId(voiceOfLine(line)), 6), 0) << line;
}

}  // namespace
