/*
 * Runs two kinds of five-part enemy through one set of routines, with a SquidKind table supplying
 * the pool, strengths, rewards and sprites of each kind. A spawn claims a free record and counts
 * it in carrierCount; updateSquid then moves it on each call, and only inside the wide box does it
 * draw, fire, take shots and shed parts. Hits just lower partHp: loseArm and burst turn spent hit
 * points into explosions, rewards and a freed record, so they have to run after takeShots and
 * touchCraft. Kills raise destroyedCount, which in turn tells spawnIkaByKillCount when the next
 * one is due.
 */
#include "enemies/squids.h"

#include <SDL.h>

#include "bosses/crawlers.h"
#include "enemies/enemy_images.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/fighters.h"
#include "enemies/small_enemies.h"
#include "player/energy.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

// Zero-filled records are free ones, so the pools need no set-up before the first spawn.
SquidRecord ikaPool[SQUID_POOL_SIZE] = {};
SquidRecord midoriIkaPool[SQUID_POOL_SIZE] = {};
// Starts at 1 so that zero kills bring nothing; the first squid is due at one full step.
int32_t ikaThresholdIndex = 1;

namespace {

// All offsets, the two points included, are measured from the record's x and y and not from the
// part's own box: arm 3 has its box at (3, 45) and its hit point at (0, 48).
struct SquidPart {
  int dx, dy, w, h;
  PointF hitPoint;        // shot and contact explosions go halfway between it and the other side
  PointF explosionPoint;  // where the part bursts
};

// Arms 1 to 4 are tried before the body.
// clang-format off
const SquidPart squidParts[SQUID_PART_COUNT] = {
    {12, 12, 36, 36, {12, 12}, {18, 18}},
    {24, 24, 36, 36, {24, 24}, {30, 30}},
    {36, 36, 36, 36, {36, 36}, {42, 42}},
    {3, 45, 24, 36, {0, 48}, {6, 54}},
    {45, 3, 36, 24, {48, 0}, {54, 6}},
};
// clang-format on
const int partOrder[SQUID_PART_COUNT] = {1, 2, 3, 4, SQUID_BODY};

typedef void (*PartSprite)(int frame, float x, float y);

// Entry 0 of each per-part array is the body and 1 to 4 are the arms, the same indexing as
// partAlive and partHp in the record.
struct SquidKind {
  const char* name;
  SquidRecord* pool;
  // Chooses the spawn ranges and the pickup odds; the other differences between the kinds are
  // plain data in the table.
  bool midori;
  // Copied into the record at spawn, so damage wears down the record and not the table.
  int32_t partHp[SQUID_PART_COUNT];
  // One period for arms 3 and 4, each timed from its own stamp in armReleaseMs.
  uint32_t hoshiPeriodMs;
  float armEnergy[SQUID_PART_COUNT];  // entry 0 unused
  float squidEnergy;
  // Taken off remainingPoints when the body bursts; a lost arm changes nothing there.
  int32_t points;
  int psychoKind;
  PartSprite sprites[SQUID_PART_COUNT];
};

// clang-format off
const SquidKind ikaKind = {
    "IKA", ikaPool, false, {16, 12, 12, 10, 10}, 24000, {0, 2.13f, 2.76f, 2.45f, 2.86f}, 5.53f, 17,
    PSYCHO_TARGET_IKA,
    {drawIkaBodySprite, drawIkaArm1Sprite, drawIkaArm2Sprite, drawIkaArm3Sprite, drawIkaArm4Sprite}};
// clang-format on
// clang-format off
const SquidKind midoriIkaKind = {
    "MIDORI IKA", midoriIkaPool, true, {32, 24, 24, 20, 20}, 11000, {0, 4.43f, 4.05f, 4.76f, 4.16f}, 15.15f, 24,
    PSYCHO_TARGET_MIDORI_IKA,
    {drawMidoriIkaBodySprite, drawMidoriIkaArm1Sprite, drawMidoriIkaArm2Sprite, drawMidoriIkaArm3Sprite,
     drawMidoriIkaArm4Sprite}};
// clang-format on

float partX(const SquidRecord& r, int part) { return r.x + float(squidParts[part].dx); }
float partY(const SquidRecord& r, int part) { return r.y + float(squidParts[part].dy); }

SDL_Rect partBox(const SquidRecord& r, int part) {
  const SquidPart& p = squidParts[part];
  SDL_Rect box = {toCoordinate16(partX(r, part)), toCoordinate16(partY(r, part)), Uint16(p.w), Uint16(p.h)};
  return box;
}

SDL_Rect wholeBox(const SquidRecord& r) {
  SDL_Rect box = {toCoordinate16(r.x), toCoordinate16(r.y), SQUID_BOX_SIZE, SQUID_BOX_SIZE};
  return box;
}

PointF pointOf(const SquidRecord& r, const PointF& offset) { return {r.x + offset.x, r.y + offset.y}; }

// Uses the midpoint of the two positions: a hit point at (100, 100) and a shot at (120, 140)
// explode at (110, 120).
void explodeBetween(int part, const PointF& a, float bx, float by) {
  const float x = (a.x + bx) * 0.5f;
  const float y = (a.y + by) * 0.5f;
  if (part == SQUID_BODY) explosionBigAt(x, y);
  else explosionMediumAt(x, y);
}

// Does nothing when spawns are barred or the pool is full. carrierCount goes up only once a record
// is found, and burst takes it back.
void spawnSquid(const SquidKind& kind) {
  if (!enemySpawnsAllowed()) return;
  SquidRecord* r = nullptr;
  for (int i = 0; i < SQUID_POOL_SIZE && r == nullptr; ++i)
    if (kind.pool[i].state == ENEMY_FREE) r = &kind.pool[i];
  if (r == nullptr) return;
  carrierCount += 1;
  r->state = ENEMY_ACTIVE;
  r->name = kind.name;
  // MIDORI IKA draws sides 0 to 3 and IKA 0 to 5, where 4 and 5 both fall into the default case,
  // so about a third of the IKA start along y = 423.
  const int side = kind.midori ? (gameRand() & 3) : gameRand() % 6;
  const int r1 = gameRand();
  // Those two sides have a fixed y, so no second number is drawn for them.
  const int r2 = side >= 4 ? 0 : gameRand();
  switch (side) {
    case 0:
      // The distance outside is random too: a remainder of 0 gives x = -128 and one of 599 gives
      // -727.
      r->x = float(-(r1 % 600) - 128);
      r->y = float(r2 % 375);
      break;
    case 1:
      r->x = float(r1 % 600 + 600);
      // Squids drift up and to the left, so IKA start further down here and further right in case
      // 3: a remainder of 100 gives y = 100 for MIDORI IKA but 275 for IKA.
      r->y = float(r2 % 375 + (kind.midori ? 0 : 175));
      break;
    case 2:
      r->x = float(r1 % 600);
      r->y = float(-(r2 % 375) - 128);
      break;
    case 3:
      r->x = float(r1 % 600 + (kind.midori ? 0 : 200));
      r->y = float(r2 % 375 + 375);
      break;
    default:
      r->x = float(r1 % 600 + 100);
      r->y = 423.0f;
      break;
  }
  static const float speeds[5] = {1.8f, 2.0f, 2.2f, 2.4f, 2.6f};
  r->speed = speeds[gameRand() % 5];
  for (int p = 0; p < SQUID_PART_COUNT; ++p) {
    r->partAlive[p] = 1;
    r->partHp[p] = kind.partHp[p];
  }
  // Zero stamps leave the shot and contact gates open at once, while the release stamps below
  // start at nowMs and make a new squid wait a full period.
  r->lastHitMs = r->lastContactMs = 0;
  r->missileCounter = r->bulletCounter = 0;
  r->hayabusaMs = r->armReleaseMs[0] = r->armReleaseMs[1] = nowMs;
  r->animCounter = 0;
}

// Called only for living arms inside the wide box. The frame counters of arms 1 and 2 therefore
// stand still while the squid is away, but the clock behind arms 3 and 4 runs on, so one that
// comes back after a full period releases its HOSHI at once.
void fireArm(const SquidKind& kind, SquidRecord& r, int arm) {
  switch (arm) {
    case 1:
      // Counts 120 frames and fires on the 121st; arm 2 does the same with 40 and fires on the
      // 41st.
      if (r.missileCounter < SQUID_MISSILE_FRAMES) {
        r.missileCounter += 1;
      } else {
        spawnEnemyMissile(0, r.x + 12, r.y + 24);
        spawnEnemyMissile(0, r.x + 36, r.y + 24);
        r.missileCounter = 0;
      }
      break;
    case 2:
      if (r.bulletCounter < SQUID_BULLET_FRAMES) {
        r.bulletCounter += 1;
      } else {
        spawnEnemyBullet(2, r.x + 24, r.y);
        spawnEnemyBullet(2, r.x, r.y + 24);
        r.bulletCounter = 0;
      }
      break;
    case 3:
      if (nowMs - r.armReleaseMs[0] >= kind.hoshiPeriodMs) {
        spawnHoshiFromIka(r.x + 6, r.y + 36);
        r.armReleaseMs[0] = nowMs;
      }
      break;
    default:
      if (nowMs - r.armReleaseMs[1] >= kind.hoshiPeriodMs) {
        spawnHoshiFromIka(r.x + 36, r.y + 6);
        r.armReleaseMs[1] = nowMs;
      }
      break;
  }
}

// The first living part over the weapon's box, arms before the body; -1 when none.
template <typename Overlaps>
int firstPartHit(const SquidRecord& r, Overlaps overlaps) {
  // The part boxes overlap, so this order decides who takes the damage: living arms shield the
  // body.
  for (int part : partOrder) {
    // A spent arm keeps its flag until loseArm clears it, so it can still soak up another shot in
    // the same frame.
    if (r.partAlive[part] != 1) continue;
    SDL_Rect box = partBox(r, part);
    if (overlaps(&box)) return part;
  }
  return -1;
}

void takeShots(SquidRecord& r) {
  // Read once on entry, so several shots can land in one call even though each of them stamps
  // lastHitMs.
  if (nowMs - r.lastHitMs < SQUID_SHOT_GATE_MS) return;
  SDL_Rect whole = wholeBox(r);
  for (int s = 0; s < SHOT_SLOT_COUNT; ++s) {
    // The whole box is a cheap first test that spares the part tests for shots far from the squid.
    if (shots[s].active != 1 || overlapsMainShot(&whole, s) != 1) continue;
    const int part = firstPartHit(r, [s](const SDL_Rect* box) { return overlapsMainShot(box, s) == 1; });
    // Inside the whole box but over no living part, for example where an arm has been lost: the
    // shot does no damage.
    if (part < 0) continue;
    damageByShot(&r.partHp[part], s);
    r.lastHitMs = nowMs;
    // A part brought to zero shows no hit explosion, because loseArm or burst draws its end
    // instead.
    if (r.partHp[part] > 0) explodeBetween(part, pointOf(r, squidParts[part].hitPoint), shots[s].x, shots[s].y);
  }
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return;
  for (int s = 0; s < REAR_SHOT_SLOT_COUNT; ++s) {
    if (rearShots[s].active != 1 || overlapsOshiriShot(&whole, s) != 1) continue;
    const int part = firstPartHit(r, [s](const SDL_Rect* box) { return overlapsOshiriShot(box, s) == 1; });
    if (part < 0) continue;
    damageByRearShot(&r.partHp[part], s);
    r.lastHitMs = nowMs;
    if (r.partHp[part] > 0) explodeBetween(part, pointOf(r, squidParts[part].hitPoint), rearShots[s].x, rearShots[s].y);
  }
}

void touchCraft(SquidRecord& r) {
  if (nowMs - r.lastContactMs < SQUID_CONTACT_GATE_MS) return;
  SDL_Rect whole = wholeBox(r);
  if (overlapsPlayer(&whole) != 1) return;
  const int part = firstPartHit(r, [](const SDL_Rect* box) { return overlapsPlayer(box) == 1; });
  if (part < 0) return;
  if (part == SQUID_BODY) {
    damageSuzaku(0.005f, 73, &r.partHp[part]);
    rollEquipmentLoss(0.024f, 64);
  } else {
    damageSuzaku(0.003f, 48, &r.partHp[part]);
    rollEquipmentLoss(0.013f, 128);
  }
  playerHitEffectAtCraft();
  // Only a contact that the part survives closes the 500 ms gate. When the part is spent the gate
  // stays open, and the next part under the craft can touch it on the following frame.
  if (r.partHp[part] > 0) {
    const PointF at = pointOf(r, squidParts[part].hitPoint);
    explosionMediumAt((at.x + float(SUZAKU_SPRITE_X)) * 0.5f, (at.y + float(SUZAKU_SPRITE_Y)) * 0.5f);
    r.lastContactMs = nowMs;
  }
}

// One arm at most a frame: a second arm shot off in the same frame goes on the next.
void loseArm(const SquidKind& kind, SquidRecord& r) {
  for (int arm = 1; arm < SQUID_PART_COUNT; ++arm) {
    if (r.partAlive[arm] != 1 || r.partHp[arm] >= 1) continue;
    const PointF at = pointOf(r, squidParts[arm].explosionPoint);
    explosionBigAt(at.x, at.y);
    rewardEnergy(0, kind.armEnergy[arm], at.x, at.y);
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    r.partAlive[arm] = 0;
    return;
  }
}

// IKA leaves something in 3 draws of 9, and then one time in 5 it is UTYUUZIN instead of HAKASE.
// MIDORI IKA leaves at least one HAKASE: k from 0 to 4 gives just that one, 5 and 6 give two, and
// 7 gives two and an UTYUUZIN.
void leavePickups(const SquidKind& kind, const SquidRecord& r) {
  if (!kind.midori) {
    if (gameRand() % 9 > 2) return;
    if (gameRand() % 5 == 0) spawnUtyuuzin(r.x + 12, r.y + 12);
    else spawnHakase(r.x + 12, r.y + 12);
    return;
  }
  const int k = gameRand() & 7;
  if (k >= 5) spawnHakase(r.x, r.y);
  if (k == 7) spawnUtyuuzin(r.x + 24, r.y + 24);
  spawnHakase(r.x + 24, r.y);
}

// Reached only when the body is spent. Arms still alive go with it in a big explosion but pay no
// armEnergy; arms lost earlier get a medium one.
void burst(const SquidKind& kind, SquidRecord& r) {
  for (int arm = 1; arm < SQUID_PART_COUNT; ++arm) {
    const PointF at = pointOf(r, squidParts[arm].explosionPoint);
    if (r.partAlive[arm] == 1) {
      r.partAlive[arm] = 0;
      explosionBigAt(at.x, at.y);
    } else {
      explosionMediumAt(at.x, at.y);
    }
  }
  const PointF bursts[5] = {{18, 18}, {-6, 18}, {-6, 18}, {18, -6}, {18, 18}};
  for (const PointF& b : bursts) explosionBigAt(r.x + b.x, r.y + b.y);
  r.partAlive[SQUID_BODY] = 0;
  spawnMukade(r.x - 12, r.y - 12);
  spawnMukade(r.x + 24, r.y + 24);
  spawnMukade(r.x - 12, r.y + 24);
  spawnMukade(r.x + 24, r.y - 12);
  leavePickups(kind, r);
  rewardEnergy(0, kind.squidEnergy, r.x + 30, r.y + 6);
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
  r.state = ENEMY_FREE;
  // This count drives spawnIkaByKillCount, so a squid's own death also brings the next squid
  // nearer.
  destroyedCount += 1;
  carrierCount -= 1;
  remainingPoints -= kind.points;
}

void updateSquid(const SquidKind& kind, SquidRecord& r, int index) {
  // Stands before the state test, so the laser code is given the state of each record, free ones
  // included.
  updatePsychoLaserForTarget(index, kind.psychoKind, int(r.state), r.x + 6, r.y + 6, &r.partHp[SQUID_BODY]);
  if (r.state != ENEMY_ACTIVE) return;
  moveDir32Layer15(5, &r.x, &r.y, r.speed);
  wrapWorldPosition(&r.x, &r.y);
  // Outside the wide box the squid only drifts. A body whose hit points are used up out there
  // bursts when it is next inside, since that check is below this line.
  if (!insideWideBox(r.x, r.y)) return;
  drawSquidBaseSprite(r.x + 12, r.y + 12);
  kind.sprites[SQUID_BODY](r.animCounter, r.x + 12, r.y + 12);
  drawScannerLabel(r.name, r.x - 24, r.y - 12, r.partHp[SQUID_BODY]);
  // Measured by the clock and not in visible frames, so a squid away for over a minute releases
  // its HAYABUSA on the first frame back.
  if (nowMs - r.hayabusaMs >= SQUID_HAYABUSA_MS) {
    spawnHayabusa(r.x, r.y, ENEMY_ACTIVE);
    r.hayabusaMs = nowMs;
  }
  for (int arm = 1; arm < SQUID_PART_COUNT; ++arm) {
    if (r.partAlive[arm] != 1) continue;
    kind.sprites[arm](r.animCounter, partX(r, arm), partY(r, arm));
    drawScannerHp(partX(r, arm), partY(r, arm), r.partHp[arm]);
    fireArm(kind, r, arm);
  }
  // Steps 82 to 83 and 83 to 0, a cycle of 84 frames shared by the body and the arms.
  r.animCounter = r.animCounter > SQUID_LAST_FRAME - 1 ? 0 : r.animCounter + 1;
  takeShots(r);
  touchCraft(r);
  // Goes before the body check, so an arm spent in the same frame as the body still pays its
  // energy.
  loseArm(kind, r);
  if (r.partHp[SQUID_BODY] < 1) burst(kind, r);
}

void updateSquidPool(const SquidKind& kind) {
  for (int i = 0; i < SQUID_POOL_SIZE; ++i) updateSquid(kind, kind.pool[i], i);
}

void drawFigure(const SquidKind& kind, int32_t showName, float x, float y, float nameX) {
  // A reference, so the figure keeps its place in the animation from call to call. A squid living
  // in record 0 would be stepped by it as well.
  int32_t& c = kind.pool[0].animCounter;
  drawSquidBaseSprite(x + 12, y + 12);
  for (int part = 0; part < SQUID_PART_COUNT; ++part)
    kind.sprites[part](c, x + float(squidParts[part].dx), y + float(squidParts[part].dy));
  if (showName == 1) drawTextB6(screenSurface, x + nameX, y + 6, "%s", kind.name);
  c = c >= SQUID_LAST_FRAME ? 0 : c + 1;
}

}  // namespace

void spawnIka() { spawnSquid(ikaKind); }
void spawnMidoriIka() { spawnSquid(midoriIkaKind); }

void spawnIkaByKillCount() {
  int32_t step = 0;
  int32_t lastK = 0;
  int rareOneIn = 0;
  if (missionType == MISSION_TYPE_KUUSEN) {
    step = 50;
    lastK = 511;
    rareOneIn = 6;
  } else if (missionType == MISSION_TYPE_SENKAN) {
    step = 100;
    lastK = 127;
    rareOneIn = 11;
  } else {
    return;  // no kill step in this mission type
  }
  // Needs an exact match, and the index moves on even if the spawn found no room, so each step
  // gets a single attempt.
  if (destroyedCount == ikaThresholdIndex * step) {
    if (gameRand() % rareOneIn == 0) spawnMidoriIka();
    else spawnIka();
    ikaThresholdIndex += 1;
    return;
  }
  if (framePhase3 != 0) return;
  // Catches up when kills jump past a threshold between calls: 137 kills at a step of 50 fall in k
  // = 2, so the index becomes 3 and the next squid is due at 150. Just after a spawn at 50 it
  // finds k = 1 and index 2, the value already set, so nothing comes twice. From (lastK + 1) *
  // step kills on, 25600 in the first case, no k matches and the index stays.
  for (int32_t k = 0; k <= lastK; ++k) {
    if (k * step <= destroyedCount && destroyedCount < (k + 1) * step) {
      ikaThresholdIndex = k + 1;
      return;
    }
  }
}

void updateIka() { updateSquidPool(ikaKind); }
void updateMidoriIka() { updateSquidPool(midoriIkaKind); }

void updateSquids() {
  updateIka();
  updateMidoriIka();
}

void drawIkaFigure(int32_t showName, float x, float y) { drawFigure(ikaKind, showName, x, y, -24.0f); }
void drawMidoriIkaFigure(int32_t showName, float x, float y) { drawFigure(midoriIkaKind, showName, x, y, -66.0f); }
