// The sea kinds SAME, SYACHI, KAZIKI and KUZIRA: the sea step, the field test, the spawners,
// the release tables, the missiles, the hull strips per direction, the smoke, the finish with
// its rewards, the burn and the clearing.
#include <functional>
#include <string>
#include <vector>

#include "enemies/sea_enemies.h"
#include "enemies/surface_enemies.h"
#include "support/enemy_fixture.h"
#include "trace/call_trace.h"

namespace {

struct SeaCase {
  const char* name;
  SeaEnemyRecord* pool;
  std::function<void()> spawn;
  std::function<void()> update;
  uint32_t* stamp;
  uint32_t intervalMs;
  int32_t hpMin, hpMax;
  std::vector<float> speeds;
  int cell;
  bool hasReleaseFlag;
  int32_t smokeBelow;
  float energyBase;
  int32_t points;
};

const std::vector<SeaCase>& seaCases() {
  // clang-format off
  static const std::vector<SeaCase> cases = {
      {"SAME", samePool, spawnSame, updateSame, &lastSameSpawnMs, 11000, 43, 63, {0.6f, 0.625f, 0.65f}, 24, true, 43,
       73.34f, 400},
      {"SYACHI", syachiPool, spawnSyachi, updateSyachi, &lastSyachiSpawnMs, 17000, 96, 143, {0.5f, 0.525f, 0.55f}, 36,
       true, 96, 103.75f, 600},
      {"KAZIKI", kazikiPool, spawnKaziki, updateKaziki, &lastKazikiSpawnMs, 33000, 96, 127, {0.3f, 0.325f, 0.35f}, 36,
       false, 96, 84.76f, 800},
      {"KUZIRA", kuziraPool, spawnKuzira, updateKuzira, &lastKuziraSpawnMs, 14000, 129, 192, {0.4f, 0.425f, 0.45f},
       48, true, 129, 210.18f, 1000},
  };
  // clang-format on
  return cases;
}

class SeaEnemies : public TracedEnemyTest {
 protected:
  static void reachAllAreas() {
    missionStatus[3] = MISSION_CLEARED;       // A3
    missionStatus[12 + 7] = MISSION_CLEARED;  // B7
    missionStatus[24 + 7] = MISSION_CLEARED;  // C7
  }
  // A live ship standing still at (x, y), every release just stamped, its missiles counted out.
  static SeaEnemyRecord& liveShip(const SeaCase& c, float x, float y, uint32_t direction = 0) {
    SeaEnemyRecord& r = c.pool[0];
    r = SeaEnemyRecord{c.name, x, y, 0, ENEMY_ACTIVE, 1, direction, 0, 500, nowMs, 0, {}};
    for (uint32_t& w : r.releaseMs) w = nowMs;
    if (c.hasReleaseFlag) r.releaseMs[SEA_ENEMY_MISSILE_WORD] = 0;  // KAZIKI's word 5 is a timer
    shipCount = 1;
    return r;
  }
  static int smallExplosions() {
    int n = 0;
    for (const EffectSlot& e : effectPool) n += e.explosionSmallActiveA == 1;
    return n;
  }
  static int smallHits() {
    int n = 0;
    for (const EffectSlot& e : effectPool) n += e.hitSmallActive == 1;
    return n;
  }
  static bool smallExplosionAt(float x, float y) {
    for (const EffectSlot& e : effectPool)
      if (e.explosionSmallActiveA == 1 && e.explosionSmallPos.x == x + 12 && e.explosionSmallPos.y == y + 12)
        return true;
    return false;
  }
  // A plain bomb bursting with its 12 x 12 box centred on (cx, cy).
  static void burstBombAt(float cx, float cy) { bombs[0] = {cx - 12, cy - 12, BOMB_SLOT_BURST, 0}; }
};

TEST_F(SeaEnemies, TheSeaStepFollowsTheDirectionTableOnTheTerrainLayer) {
  struct Step {
    int32_t direction;
    float ux, uy;
  } const steps[] = {{0, 1, -0.088f},  {1, 0.707f, 0.707f},   {2, -0.088f, 1},  {3, -0.707f, 0.707f},
                     {4, -1, -0.088f}, {5, -0.707f, -0.707f}, {6, -0.088f, -1}, {7, 0.707f, -0.707f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.direction);
    startCaseAfresh();
    scrollDeltaDiv30 = {0.5f, -0.25f};
    float x = 100, y = 200;
    stepSeaEnemy(s.direction, &x, &y, 2.0f);
    EXPECT_FLOAT_EQ(x, 100 + s.ux * 2 + 0.5f);
    EXPECT_FLOAT_EQ(y, 200 + s.uy * 2 - 0.25f);
  }
  // A SAME crossing to the right climbs 0.088 x its speed a frame.
  startCaseAfresh();
  SeaEnemyRecord& r = liveShip(seaCases()[0], 1000, 300, 0);
  r.speed = 0.65f;
  updateSame();
  EXPECT_FLOAT_EQ(r.x, 1000 + 0.65f);
  EXPECT_FLOAT_EQ(r.y, 300 - 0.088f * 0.65f);
}

TEST_F(SeaEnemies, TheFieldTestIsStrictOnItsFourBounds) {
  struct Point {
    float x, y;
    int32_t on;
  } const points[] = {{-11.9f, 0, 1}, {-12, 0, 0},    {611.9f, 0, 1}, {612, 0, 0},   {0, -11.9f, 1},
                      {0, -12, 0},    {0, 386.9f, 1}, {0, 387, 0},    {300, 187, 1}, {-500, 900, 0}};
  for (const Point& p : points) {
    startCaseAfresh();
    EXPECT_EQ(isSeaEnemyOnField(p.x, p.y), p.on) << p.x << "," << p.y;
  }
}

TEST_F(SeaEnemies, SpawnersPlaceAShipFarOutsideTheViewWithEveryReleaseStamped) {
  for (const SeaCase& c : seaCases()) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 24; ++round) {
      startCaseAfresh();
      reachAllAreas();
      *c.stamp = 0;
      c.pool[0].state = ENEMY_ACTIVE;  // taken
      c.pool[1].releaseFlag = 99;      // KAZIKI keeps what was there
      c.spawn();
      const SeaEnemyRecord& r = c.pool[1];
      ASSERT_EQ(r.state, ENEMY_ACTIVE);
      EXPECT_EQ(shipCount, 1);
      EXPECT_STREQ(r.name, c.name);
      EXPECT_GE(r.hp, c.hpMin);
      EXPECT_LE(r.hp, c.hpMax);
      EXPECT_NE(std::find(c.speeds.begin(), c.speeds.end(), r.speed), c.speeds.end()) << r.speed;
      EXPECT_LE(r.direction, 7u);
      EXPECT_EQ(r.releaseFlag <= 7u, c.hasReleaseFlag);  // KAZIKI keeps the 99
      // W = 50 * 24 / 3 = 400, H = 16 * 24 / 3 = 128.
      const bool right = r.x >= 600 && r.x < 1000;
      const bool left = r.x <= -300 && r.x > -700;
      const bool below = r.y >= 375 && r.y < 503;
      const bool above = r.y <= -187 && r.y > -315;
      EXPECT_TRUE((right || left) && (below || above)) << r.x << "," << r.y;
      for (uint32_t w : r.releaseMs) EXPECT_EQ(w, nowMs);
      EXPECT_EQ(r.animCounter, 0);
      EXPECT_EQ(*c.stamp, nowMs);
    }
  }
}

TEST_F(SeaEnemies, SpawnersWaitForTheirIntervalGateAndPhaseAndKeepTheStampWhenRefused) {
  for (const SeaCase& c : seaCases()) {
    SCOPED_TRACE(c.name);
    struct Refusal {
      const char* why;
      std::function<void()> arrange;
      // clang-format off
    } const refusals[] = {
        {"interval", [&] { *c.stamp = nowMs - c.intervalMs + 1; }},
        {"phase", [&] { missionPhase = MISSION_PHASE_COMPLETE; }},
        {"full pool", [&] { for (int i = 0; i < SEA_ENEMY_POOL_SIZE; ++i) c.pool[i].state = ENEMY_LEAVING; }},
        {"map without width", [&] { mapWidth = 0; }},
        {"map without height", [&] { mapHeight = 0; }},
    };
    // clang-format on
    for (const Refusal& refusal : refusals) {
      SCOPED_TRACE(refusal.why);
      startCaseAfresh();
      reachAllAreas();
      *c.stamp = 7;
      refusal.arrange();
      const uint32_t stamp = *c.stamp;
      c.spawn();
      EXPECT_EQ(shipCount, 0);
      EXPECT_EQ(*c.stamp, stamp);
    }
    // Exactly the interval after the last spawn, with the campaign far enough, it comes.
    startCaseAfresh();
    reachAllAreas();
    *c.stamp = nowMs - c.intervalMs;
    c.spawn();
    EXPECT_EQ(shipCount, 1);
  }
  // SYACHI waits for area B, KUZIRA for area C; SAME and KAZIKI do not wait.
  struct Gate {
    std::function<void()> spawn;
    SeaEnemyRecord* pool;
    int clearedMission;  // -1: none needed
  } const gates[] = {{spawnSame, samePool, -1},
                     {spawnKaziki, kazikiPool, -1},
                     {spawnSyachi, syachiPool, 8},
                     {spawnKuzira, kuziraPool, 12 + 11}};
  for (const Gate& g : gates) {
    startCaseAfresh();
    g.spawn();
    EXPECT_EQ(g.pool[0].state, g.clearedMission < 0 ? ENEMY_ACTIVE : ENEMY_FREE);
    if (g.clearedMission < 0) continue;
    missionStatus[g.clearedMission] = MISSION_CLEARED;
    g.spawn();
    EXPECT_EQ(g.pool[0].state, ENEMY_ACTIVE);
  }
}

struct ReleaseCase {
  int kind;  // index into seaCases
  int word;
  const char* routine;
  uint32_t intervalMs;
  bool strict;  // fires only once more than the interval has passed
  float dx, dy;
  int gateMission;  // the border mission that opens it, -1 for none
};

TEST_F(SeaEnemies, EachReleaseWordLaunchesItsCargoOnItsOwnTimer) {
  const ReleaseCase releases[] = {
      {0, 0, "spawnKurage", 60000, true, 0, 0, -1},       {0, 1, "spawnDango", 24000, false, 0, 0, -1},
      {0, 2, "spawnHoshi", 33000, false, 0, 0, -1},       {0, 3, "spawnOtoriA", 7000, false, 0, 0, -1},
      {0, 4, "spawnOtoriB", 8000, false, 0, 0, -1},       {1, 0, "spawnKurage", 75000, true, 0, 0, -1},
      {1, 1, "spawnHoshi", 33000, false, 0, 0, -1},       {1, 2, "spawnOtoriB", 7000, false, 0, 0, -1},
      {1, 3, "spawnZako", 60000, false, 0, 0, -1},        {1, 4, "spawnOtoriA", 8000, false, 0, 0, -1},
      {2, 0, "spawnSu", 37000, false, 0, 48, 3},          {2, 1, "spawnManzi", 27000, false, 0, 0, 24 + 9},
      {2, 2, "spawnZyama", 38000, false, 0, 48, -1},      {2, 3, "spawnZako", 35000, false, 0, 24, -1},
      {2, 4, "spawnYakkai", 45000, false, 0, 72, 12 + 8}, {2, 5, "spawnHayabusa", 51000, false, 0, 24, 10},
      {3, 0, "spawnKurage", 42000, true, 0, 0, -1},       {3, 1, "spawnZako", 53000, false, 0, 72, -1},
      {3, 2, "spawnHayabusa", 45000, false, 0, 96, -1},   {3, 3, "spawnSakana", 36000, false, 0, 48, -1},
      {3, 4, "spawnHoshi", 43000, false, 0, 0, -1},
  };
  for (const ReleaseCase& rc : releases) {
    const SeaCase& c = seaCases()[rc.kind];
    SCOPED_TRACE(std::string(c.name) + " word " + std::to_string(rc.word) + " " + rc.routine);
    // Off the view, so only the releases act; a KURAGE word needs the flag at 0.
    struct Try {
      uint32_t passedMs;
      bool reached;
      bool fires;
      bool stamped;
    } const tries[] = {
        {rc.intervalMs - 1, true, false, false},
        {rc.intervalMs, true, !rc.strict, !rc.strict},
        {rc.intervalMs + 1, true, true, true},
        {rc.intervalMs + 1, false, rc.gateMission < 0, true},
    };
    for (const Try& t : tries) {
      startCaseAfresh();
      if (t.reached && rc.gateMission >= 0) missionStatus[rc.gateMission] = MISSION_CLEARED;
      SeaEnemyRecord& r = liveShip(c, 1000, 500);
      r.releaseFlag = 0;
      r.releaseMs[rc.word] = nowMs - t.passedMs;
      clearTracedCalls();
      c.update();
      const std::vector<TracedCall> calls = tracedCallsNamed(rc.routine);
      ASSERT_EQ(calls.size(), t.fires ? 1u : 0u) << t.passedMs << " reached " << t.reached;
      if (t.fires) {
        EXPECT_EQ(calls[0].x, r.x + rc.dx);
        EXPECT_EQ(calls[0].y, r.y + rc.dy);
        if (std::string(rc.routine) == "spawnHayabusa") {
          EXPECT_EQ(calls[0].args[0], int(ENEMY_ENTERING));
        }
      }
      EXPECT_EQ(r.releaseMs[rc.word], t.stamped ? nowMs : nowMs - t.passedMs);
      // Nothing else was due.
      EXPECT_EQ(tracedPlacements().size(), calls.size());
    }
  }
  // With the flag off, the KURAGE word of SAME, SYACHI and KUZIRA is never looked at.
  for (int kind : {0, 1, 3}) {
    startCaseAfresh();
    SeaEnemyRecord& r = liveShip(seaCases()[kind], 1000, 500);
    r.releaseFlag = 5;
    r.releaseMs[0] = nowMs - 200000;
    clearTracedCalls();
    seaCases()[kind].update();
    EXPECT_TRUE(noTracedCall("spawnKurage"));
    EXPECT_EQ(r.releaseMs[0], nowMs - 200000);
  }
}

TEST_F(SeaEnemies, ShipsFireMissilesOnlyOnTheFieldByTheirFrameCounter) {
  struct MissileCase {
    int kind;
    uint32_t threshold;
    std::vector<PointF> from;
  } const missiles[] = {{0, 540, {{6, 6}}}, {1, 360, {{6, 6}}}, {2, 0, {}}, {3, 480, {{12, 12}, {60, 60}}}};
  for (const MissileCase& m : missiles) {
    const SeaCase& c = seaCases()[m.kind];
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    SeaEnemyRecord& r = liveShip(c, 300, 100);
    if (m.threshold > 0) r.releaseMs[SEA_ENEMY_MISSILE_WORD] = m.threshold - 1;
    clearTracedCalls();
    c.update();  // counts up to the threshold
    EXPECT_TRUE(noTracedCall("spawnEnemyMissile"));
    c.update();  // at the threshold: fires
    const std::vector<TracedCall> fired = tracedCallsNamed("spawnEnemyMissile");
    ASSERT_EQ(fired.size(), m.from.size());
    for (size_t i = 0; i < fired.size(); ++i) {
      EXPECT_EQ(fired[i].args[0], 1);
      EXPECT_EQ(fired[i].x, r.x + m.from[i].x);
      EXPECT_EQ(fired[i].y, r.y + m.from[i].y);
    }
    if (m.threshold == 0) continue;  // KAZIKI fires none
    EXPECT_LT(r.releaseMs[SEA_ENEMY_MISSILE_WORD], 80u);
    // Seen but off the field, the counter stands.
    r.x = 620;
    r.releaseMs[SEA_ENEMY_MISSILE_WORD] = 5;
    c.update();
    EXPECT_EQ(r.releaseMs[SEA_ENEMY_MISSILE_WORD], 5u);
  }
  // A new ship's counter holds the spawn's stamp: it fires on its first frame on the field.
  startCaseAfresh();
  lastSameSpawnMs = 0;
  spawnSame();
  samePool[0].x = 300;
  samePool[0].y = 100;
  clearTracedCalls();
  updateSame();
  EXPECT_EQ(tracedCallsNamed("spawnEnemyMissile").size(), 1u);
}

struct StripCase {
  int kind;
  uint32_t direction;
  float bombCx, bombCy;  // relative to the ship's corner
  bool hits;
  float stripX, stripY;  // the corner of the strip that scores, relative to the ship
};

TEST_F(SeaEnemies, BombsHitOnlyTheStripsAlongTheHullForTheShipsDirection) {
  // clang-format off
  const StripCase strips[] = {
      // SAME: a 6-pixel body strip across or down the box, three squares along the diagonal.
      {0, 0, 12, 12, true, 0, 9},   {0, 4, 12, 2, false, 0, 0},    {0, 0, 12, 22, false, 0, 0},
      {0, 2, 12, 12, true, 9, 0},   {0, 6, 2, 12, false, 0, 0},    {0, 1, 4, 4, true, 3, 3},
      {0, 5, 23, 23, true, 13, 13}, {0, 1, 21, 1, false, 0, 0},
      // Directions 3 and 7 try the same squares last to first: a bomb over all three scores the last.
      {0, 1, 12, 12, true, 3, 3},   {0, 3, 12, 12, true, 13, 13},  {0, 7, 12, 12, true, 13, 13},
      {1, 0, 18, 18, true, 0, 14},  {1, 2, 18, 18, true, 14, 0},   {1, 4, 18, 3, false, 0, 0},
      {1, 1, 6, 6, true, 5, 5},     {2, 0, 18, 18, true, 0, 11},   {2, 6, 3, 18, false, 0, 0},
      {2, 5, 32, 32, true, 19, 19}, {3, 0, 24, 24, true, 0, 18},   {3, 2, 24, 24, true, 18, 0},
      {3, 4, 24, 6, false, 0, 0},   {3, 1, 24, 24, true, 13, 13},  {3, 3, 24, 24, true, 25, 25},
      {3, 7, 40, 40, true, 32, 32}, {3, 1, 4, 44, false, 0, 0},
  };
  // clang-format on
  for (const StripCase& s : strips) {
    const SeaCase& c = seaCases()[s.kind];
    SCOPED_TRACE(std::string(c.name) + " direction " + std::to_string(s.direction) + " at " + std::to_string(s.bombCx) +
                 "," + std::to_string(s.bombCy));
    startCaseAfresh();
    SeaEnemyRecord& r = liveShip(c, 200.5f, 100.5f, s.direction);
    burstBombAt(r.x + s.bombCx, r.y + s.bombCy);
    const float bombX = bombs[0].x, bombY = bombs[0].y;
    c.update();
    EXPECT_EQ(r.hp < 500, s.hits);
    EXPECT_EQ(bombs[0].state,
              s.hits ? BOMB_SLOT_FREE : BOMB_SLOT_BURST);  // a hit ends the bomb; a miss lets it burst on
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_HIT)), s.hits ? 1 : 0);
    if (s.hits) {
      const float sx = float(int(r.x + s.stripX)), sy = float(int(r.y + s.stripY));
      EXPECT_TRUE(smallExplosionAt((sx + bombX) * 0.5f, (sy + bombY) * 0.5f));
    }
  }
}

TEST_F(SeaEnemies, WithTheHomingBombOwnedOnlyHomingBombsInTheirWindowsHitAndTheShipOffersALock) {
  const SeaCase& c = seaCases()[3];
  struct Window {
    int32_t state;
    bool hits;
  } const windows[] = {{HOMING_GUIDED, false}, {HOMING_FALL_WINDOW, true}, {HOMING_DIVE_WINDOW, true}};
  for (const Window& w : windows) {
    startCaseAfresh();
    techHomingBomb = 1;
    SeaEnemyRecord& r = liveShip(c, 200, 100, 0);
    burstBombAt(r.x + 24, r.y + 24);  // a plain bomb is not looked at
    r.hp = 500;
    homingBombs.state[2] = w.state;
    homingBombs.x[2] = r.x + 12;  // its box lies over the hull strip
    homingBombs.y[2] = r.y + 12;
    c.update();
    EXPECT_EQ(r.hp < 500, w.hits) << w.state;
    EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
  }
  // Outside every strip a homing bomb in the box flies on.
  SeaEnemyRecord& r = c.pool[0];
  r.hp = 500;
  homingBombs.state[2] = HOMING_DIVE_WINDOW;
  homingBombs.y[2] = r.y - 4;
  c.update();
  EXPECT_EQ(r.hp, 500);
}

TEST_F(SeaEnemies, SmokeRisesEveryTwoHundredMillisecondsBelowTheLimit) {
  for (const SeaCase& c : seaCases()) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    SeaEnemyRecord& r = liveShip(c, 300, 100);
    r.hp = c.smokeBelow;  // at the limit: no smoke, the stamp moves anyway
    r.sparkMs = nowMs - 200;
    c.update();
    EXPECT_EQ(smallHits(), 0);
    EXPECT_EQ(r.sparkMs, nowMs);
    r.hp = c.smokeBelow - 1;
    nowMs += 199;
    c.update();
    EXPECT_EQ(smallHits(), 0);
    nowMs += 1;
    c.update();
    EXPECT_EQ(smallHits(), 1);
  }
  // The puff lands within the spread around the ship, offset back.
  uint32_t stamp = 0;
  for (int i = 0; i < 40; ++i) {
    putBackAsAtStart(effectPool);
    stamp = nowMs - 200;
    emitSeaEnemySmoke(1, 0, 1, &stamp, 100, 50, 24, 6);
    ASSERT_EQ(smallExplosions(), 1);
    const PointF p = effectPool[0].explosionSmallPos;
    EXPECT_GE(p.x, 94 + 12);  // the effect adds its own 12
    EXPECT_LE(p.x, 117 + 12);
    EXPECT_GE(p.y, 44 + 12);
    EXPECT_LE(p.y, 67 + 12);
  }
}

TEST_F(SeaEnemies, ASunkShipPaysItsRewardAndBurnsForThreeAndAHalfSecondsAtHalfSpeed) {
  for (const SeaCase& c : seaCases()) {
    SCOPED_TRACE(c.name);
    startCaseAfresh();
    remainingPoints = 5000;
    destroyedCount = 10;
    homingLock.locked = 1;
    SeaEnemyRecord& r = liveShip(c, 1000, 300, 0);  // out of sight: it still sinks
    r.hp = 0;
    r.speed = 0.5f;
    c.update();
    EXPECT_EQ(r.state, ENEMY_FREE);  // far from the view: gone at once
    EXPECT_EQ(shipCount, 0);
    EXPECT_EQ(destroyedCount, 11);
    EXPECT_EQ(remainingPoints, 5000 - c.points);
    EXPECT_EQ(homingLock.locked, 0);
    const SoundCall* sunk = lastSoundCall(SOUND_CALL_CHUNK);
    ASSERT_NE(sunk, nullptr);
    EXPECT_EQ(sunk->id, seId(SE_ROUND_DESTROY));
    EXPECT_EQ(sunk->channel, 4);
    bool paid = false;
    for (const EnergyPopup& p : energyPopupPool)
      paid |= p.active == 1 && p.amount >= c.energyBase && p.amount <= c.energyBase + 72.01f;
    EXPECT_TRUE(paid);

    // Near the view it burns: half speed, no releases, no bombs, then free after 3300 ms.
    startCaseAfresh();
    SeaEnemyRecord& s = liveShip(c, 300, 100, 0);
    s.hp = -3;
    s.speed = 0.5f;
    c.update();
    ASSERT_EQ(s.state, ENEMY_LEAVING);
    EXPECT_EQ(s.deathMs, nowMs);
    const uint32_t sunkAt = nowMs;
    for (uint32_t& w : s.releaseMs) w = 0;  // everything overdue
    clearTracedCalls();
    const float x0 = s.x;
    nowMs += 100;
    s.sparkMs = 0;
    burstBombAt(s.x + 12, s.y + 12);
    c.update();
    EXPECT_FLOAT_EQ(s.x, x0 + 0.25f);
    EXPECT_TRUE(noTracedPlacement());
    EXPECT_EQ(bombs[0].state, BOMB_SLOT_BURST);
    EXPECT_EQ(s.hp, -3);
    EXPECT_EQ(smallExplosions(), 1);  // it bursts into small explosions
    nowMs = sunkAt + SEA_ENEMY_BURN_MS - 1;
    c.update();
    EXPECT_EQ(s.state, ENEMY_LEAVING);
    nowMs += 1;
    c.update();
    EXPECT_EQ(s.state, ENEMY_FREE);
  }
}

TEST_F(SeaEnemies, BuhinBComesOneTimeInTheKindsDrop) {
  struct Drop {
    int kind;
    int oneIn;
  } const drops[] = {{0, 4}, {1, 3}, {2, 3}, {3, 3}};
  for (const Drop& d : drops) {
    const SeaCase& c = seaCases()[d.kind];
    int dropped = 0;
    const int sinkings = 600;
    for (int i = 0; i < sinkings; ++i) {
      startCaseAfresh();
      liveShip(c, 300, 100).hp = 0;
      clearTracedCalls();
      c.update();
      dropped += int(tracedCallsNamed("spawnBuhinB").size());
    }
    EXPECT_NEAR(double(dropped) / sinkings, 1.0 / d.oneIn, 0.06) << c.name;
  }
}

TEST_F(SeaEnemies, ClearingEndsLiveShipsWithoutRewardAndCountsOnlyThemOff) {
  samePool[0] = {"SAME", 300, 100, 0.6f, ENEMY_ACTIVE, 1, 0, 0, 50, 0, 0, {}};
  kuziraPool[3] = {"KUZIRA", 750, 100, 0.4f, ENEMY_ACTIVE, 1, 0, 0, 150, 0, 0, {}};
  syachiPool[1] = {"SYACHI", 100, 100, 0.5f, ENEMY_LEAVING, 1, 0, 0, 0, 0, nowMs - 1000, {}};
  sakanaPool[0].state = SAKANA_ALIVE;
  shipCount = 3;  // the two live ships and the SAKANA
  remainingPoints = 900;
  destroyedCount = 4;
  clearSeaEnemies();
  EXPECT_EQ(samePool[0].state, ENEMY_LEAVING);  // burns like a sunk one
  EXPECT_EQ(samePool[0].deathMs, nowMs);
  EXPECT_EQ(kuziraPool[3].state, ENEMY_FREE);  // far away: gone at once
  EXPECT_EQ(syachiPool[1].state, ENEMY_LEAVING);
  EXPECT_EQ(syachiPool[1].deathMs, nowMs - 1000);  // already dying: left to end
  EXPECT_EQ(shipCount, 1);                         // the SAKANA still counts
  EXPECT_EQ(remainingPoints, 900);
  EXPECT_EQ(destroyedCount, 4);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ROUND_DESTROY)), 0);
  for (const EnergyPopup& p : energyPopupPool) EXPECT_EQ(p.active, 0);
  // A count already at 0 stays there.
  samePool[5] = {"SAME", 300, 100, 0.6f, ENEMY_ACTIVE, 1, 0, 0, 50, 0, 0, {}};
  shipCount = 0;
  clearSeaEnemies();
  EXPECT_EQ(shipCount, 0);
}

TEST_F(SeaEnemies, AShipOffTheViewMovesAndReleasesButIsNotDrawnHitOrAnimated) {
  const SeaCase& c = seaCases()[0];
  SeaEnemyRecord& r = liveShip(c, 700, 100, 0);
  r.releaseFlag = 0;
  r.speed = 0.6f;
  r.animCounter = 40;
  r.hp = 10;
  for (uint32_t& w : r.releaseMs) w = 0;
  burstBombAt(r.x + 12, r.y + 12);
  clearTracedCalls();
  c.update();
  EXPECT_FLOAT_EQ(r.x, 700.6f);
  EXPECT_EQ(r.animCounter, 40);
  EXPECT_EQ(r.hp, 10);
  EXPECT_EQ(smallHits(), 0);  // no smoke either
  EXPECT_EQ(tracedCallsNamed("spawnKurage").size(), 1u);
  EXPECT_EQ(tracedCallsNamed("spawnDango").size(), 1u);
  EXPECT_TRUE(noTracedCall("spawnEnemyMissile"));
  // In view, the counter runs 0..160.
  r.x = 300;
  r.animCounter = 160;
  c.update();
  EXPECT_EQ(r.animCounter, 0);
}

}  // namespace
