/*
 * Moves, draws and resolves hits for three kinds of segmented enemy that share one record layout.
 * Only the head steers; the body follows because shiftHistory hands each segment's place and angle
 * to the one behind it at a fixed interval, with the world's scrolling added in between.
 * updateCrawlers is the frame's entry: it tries an unforced HEBI, then steps the KURO HEBI, the
 * HEBI pool and the MUKADE pool, each as a state machine. Spawning raises fighterCount and each
 * way out lowers it again. triggerKuroHebi turns mission conditions into the boss's starting
 * state, which updateKuroHebi picks up.
 */
#include "bosses/crawlers.h"

#include <SDL.h>

#include "bosses/yakkai.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/enemy_wipes.h"
#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/blit_cell.h"
#include "field/chip_theme.h"
#include "field/weather.h"
#include "player/energy.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

CrawlerRecord hebiPool[HEBI_POOL_SIZE] = {};
CrawlerRecord mukadePool[MUKADE_POOL_SIZE] = {};
uint32_t lastHebiSpawnMs = 0;
uint32_t hebiMinuteSpawnMs = 0;
CrawlerRecord kuroHebi = {};

bool inCrawlerVisibleZone(float x, float y) { return insideLargeBoxLowEdgesIn(x, y); }
bool inCrawlerOuterZone(float x, float y) { return insideOuterBoxLowEdgesIn(x, y); }
bool inHebiInnerZone(float x, float y) { return insideHebiInnerBox(x, y); }
bool inMukadeInnerZone(float x, float y) { return insideMukadeInnerBox(x, y); }

namespace {

enum { HEAD = 0, TAIL = CRAWLER_SEGMENT_COUNT - 1, SETTLED_DRIFT_LAST = 7, HEBI_CELL = 24, MUKADE_CELL = 12 };
enum : uint32_t { SHOT_GATE_MS = 20, CONTACT_GATE_MS = 500 };

// Degrees for each turning step: 16.875 closes a circle in about 21 steps, and the hunting rate is
// a quarter of it.
const float SPIN_RATE = 16.875f;  // entering, warning, turning back, circling after a hunt
const float HUNT_RATE = 4.21875f;
const float MUKADE_BACK_RATE = 8.4375f;
const float MUKADE_HUNT_RATE = 3.75f;
const float MUKADE_BASE_RATE = 5.625f;

// Interval of the trail's history in each state.
enum : uint32_t {
  // The body's spacing is the way the head covers in one interval, so a longer interval stretches
  // the chain.
  HEBI_ENTER_HISTORY_MS = 50,
  FIGHT_HISTORY_MS = 100,
  MUKADE_HISTORY_MS = 115,
  WARNING_HISTORY_MS = 75,
};

const float hebiSpeeds[5] = {4.5f, 4.55f, 4.6f, 4.65f, 4.7f};
const float mukadeSpeeds[5] = {1.55f, 1.7f, 1.85f, 2.15f, 2.3f};
const float kuroHebiSpeeds[5] = {4.6f, 4.65f, 4.7f, 4.75f, 4.8f};

// Folds one turn at most, enough for a single turning step: 10 - 16.875 = -6.875 becomes 353.125.
float wrapAngle(float a) {
  if (a < 0.0f) return a + 360.0f;
  if (a >= 360.0f) return a - 360.0f;
  return a;
}

// ---- the chain ----

void shiftHistory(CrawlerRecord& c, uint32_t intervalMs) {
  if (nowMs - c.historyMs < intervalMs) return;
  // From the tail down, so each segment copies its neighbour before that one changes; counting up
  // would put the head's place on the whole body. Callers shift before moving the head, which
  // leaves segment 1 where the head was.
  for (int i = TAIL; i >= 1; --i) {
    c.segX[i] = c.segX[i - 1];
    c.segY[i] = c.segY[i - 1];
    c.segAngle[i] = c.segAngle[i - 1];
  }
  c.historyMs = nowMs;
}

void drift(CrawlerRecord& c, int lastSegment, const PointF& delta) {
  // Starts behind the head, whose movement comes from the moveAngle16 call made beside this one;
  // both must use the same layer, 15 or 30.
  for (int i = 1; i <= lastSegment; ++i) {
    c.segX[i] += delta.x;
    c.segY[i] += delta.y;
  }
}

void wrapChain(CrawlerRecord& c) {
  // Each segment folds by itself, so a chain may lie across the world's edge with its head on one
  // side and its tail on the other.
  for (int i = TAIL; i >= 0; --i) wrapWorldPosition(&c.segX[i], &c.segY[i]);
}

// Head row 0; segments 1-4 and 6 the first body row; 5 and 7-11 the second; the tail last.
uint16_t segmentRow(int i, int cell) {
  // Rows are offsets into the sheet: with cell 24, segment 5 gives 48, segment 6 gives 24 and the
  // tail 72.
  if (i == HEAD) return 0;
  if (i == TAIL) return uint16_t(3 * cell);
  if (i <= 4 || i == 6) return uint16_t(cell);
  return uint16_t(2 * cell);
}

typedef void (*SegmentBlitter)(uint16_t, float, float, float);

SDL_Rect segmentBox(const CrawlerRecord& c, int i, int cell) {
  return SDL_Rect{toCoordinate16(c.segX[i]), toCoordinate16(c.segY[i]), Uint16(cell), Uint16(cell)};
}

// Tail first, so the head lies on top; wrapEach folds each segment as it is drawn.
void drawChain(CrawlerRecord& c, SegmentBlitter blit, int cell, bool wrapEach) {
  for (int i = TAIL; i >= 0; --i) {
    if (wrapEach) wrapWorldPosition(&c.segX[i], &c.segY[i]);
    blit(segmentRow(i, cell), c.segX[i], c.segY[i], c.segAngle[i]);
  }
}

void buildBoxes(const CrawlerRecord& c, int cell, SDL_Rect* boxes) {
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) boxes[i] = segmentBox(c, i, cell);
}

// Every segment on the head's point and angle: no segment keeps a previous occupant's angle.
void gatherChain(CrawlerRecord& c, float x, float y) {
  // Reads the head's angle, so a spawner choosing a new heading must set it before calling.
  for (int i = 0; i < CRAWLER_SEGMENT_COUNT; ++i) {
    c.segX[i] = x;
    c.segY[i] = y;
    c.segAngle[i] = c.segAngle[HEAD];
  }
}

// The big burst around a newly arrived HEBI or KURO HEBI; shorter when slots run out.
void spawnBurst(float x, float y) {
  static const int offsets[5][2] = {{0, 0}, {-24, -24}, {24, -24}, {-24, 24}, {24, 24}};
  // Carried over from one offset to the next: slots already passed are busy, provided
  // spawnExplosionBig marks the one it was given.
  int slot = 0;
  for (const auto& o : offsets) {
    while (slot < EFFECT_POOL_SIZE && effectPool[slot].explosionBigActiveA != 0) ++slot;
    if (slot >= EFFECT_POOL_SIZE) return;
    spawnExplosionBig(slot, x + float(o[0]), y + float(o[1]));
  }
}

// ---- hits shared by every kind ----

enum HitExplosion { HIT_MEDIUM, HIT_HEBI };

void explodeHit(HitExplosion kind, float x, float y) {
  if (kind == HIT_HEBI && framePhase3 == 0) explosionBigAt(x, y);
  else explosionMediumAt(x, y);
}

// Every flying shot may hit one segment, tail first; only main shots close the 20 ms gate.
void takeShots(CrawlerRecord& c, const SDL_Rect* boxes, HitExplosion explosion) {
  // Read once for the whole pass: shots landing in the same frame all count, and a main-shot hit
  // then holds back both kinds of shot for 20 ms.
  if (nowMs - c.timerMs < SHOT_GATE_MS) return;
  for (int s = 0; s < SHOT_SLOT_COUNT; ++s) {
    if (shots[s].active != 1) continue;
    for (int i = TAIL; i >= 0; --i) {
      if (!overlapsMainShot(&boxes[i], s)) continue;
      damageByShot(&c.hp, s);
      c.timerMs = nowMs;
      if (c.hp > 0) explodeHit(explosion, (shots[s].x + c.segX[i]) / 2, (shots[s].y + c.segY[i]) / 2);
      // One shot, one segment; without the break a shot over two overlapping segments would be
      // charged twice.
      break;
    }
  }
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return;
  for (int r = 0; r < REAR_SHOT_SLOT_COUNT; ++r) {
    if (rearShots[r].active != 1) continue;
    for (int i = TAIL; i >= 0; --i) {
      if (!overlapsOshiriShot(&boxes[i], r)) continue;
      damageByRearShot(&c.hp, r);
      if (c.hp > 0) explodeHit(explosion, (rearShots[r].x + c.segX[i]) / 2, (rearShots[r].y + c.segY[i]) / 2);
      break;
    }
  }
}

void touchCraft(CrawlerRecord& c, const SDL_Rect* boxes) {
  if (nowMs - c.contactMs < CONTACT_GATE_MS) return;
  for (int i = TAIL; i >= 0; --i) {
    if (!overlapsPlayer(&boxes[i])) continue;
    damageSuzaku(0.003f, 73, &c.hp);
    rollEquipmentLoss(0.024f, 64);
    c.contactMs = nowMs;
    playerHitEffectAtCraft();
    if (c.hp > 0) explosionMediumAt(c.segX[i], c.segY[i]);
    return;
  }
}

void explodeEverySegmentBig(const CrawlerRecord& c) {
  for (int i = TAIL; i >= 0; --i) explosionBigAt(c.segX[i], c.segY[i]);
}

// Big at the head, medium along the body.
void explodeMukadeChain(const CrawlerRecord& c) {
  for (int i = TAIL; i >= 1; --i) explosionMediumAt(c.segX[i], c.segY[i]);
  explosionBigAt(c.segX[HEAD], c.segY[HEAD]);
}

void fireBullet(int pattern, const CrawlerRecord& c, int segment, float offset) {
  spawnEnemyBullet(pattern, c.segX[segment] + offset, c.segY[segment] + offset);
}

// ---- the HEBI's fight, which the KURO HEBI shares ----

struct FightKind {
  SegmentBlitter blit;
  int32_t huntLast;  // the hunting phase's last count
  // Adds segments 1, 4 and 7 to the usual volley from 3, 6 and 9.
  bool sixMissiles;
};

void circle(CrawlerRecord& c) {
  ++c.phaseCounter;
  if (frameParity == 0) c.segAngle[HEAD] = wrapAngle(c.segAngle[HEAD] - c.turnRate);
  // Spawners start this counter anywhere from 0 to 119, so a first shot may come at once; after
  // that it takes 21 calls.
  if (c.bulletCounter < 20) {
    ++c.bulletCounter;
    return;
  }
  // Cases 0 to 2 come up once in eight each; pattern 2 from segment 8 takes the other five.
  switch (gameRand() % 8) {
    case 0: fireBullet(3, c, HEAD, 10); break;
    case 1: fireBullet(1, c, 4, 10); break;
    case 2: fireBullet(4, c, TAIL, 10); break;
    default: fireBullet(2, c, 8, 10); break;
  }
  c.bulletCounter = 0;
}

void hunt(CrawlerRecord& c, const FightKind& k) {
  // Counts every other frame, so it lasts twice its span: a HEBI going from 500 to 1250 hunts for
  // 750 steps, or 1500 frames.
  if (frameParity != 0) return;
  c.turnRate = HUNT_RATE;
  turnCrawlerToward(c, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y, c.turnRate, false);
  if (c.phaseCounter < k.huntLast) {
    ++c.phaseCounter;
  } else {
    c.phaseCounter = 0;
    // Has to follow the turn above: circle, next in line, turns by whatever rate is left here.
    c.turnRate = SPIN_RATE;
  }
}

void fireMissiles(CrawlerRecord& c, const FightKind& k) {
  if (c.missileCounter < 240) {
    ++c.missileCounter;
    return;
  }
  static const int volley[6] = {3, 6, 9, 1, 4, 7};
  const int count = k.sixMissiles ? 6 : 3;
  for (int m = 0; m < count; ++m) spawnEnemyMissile(0, c.segX[volley[m]] + 10, c.segY[volley[m]] + 10);
  c.missileCounter = 0;
}

void turnBack(CrawlerRecord& c) {
  if (frameParity != 0) return;
  c.turnRate = SPIN_RATE;
  c.segAngle[HEAD] = wrapAngle(c.segAngle[HEAD] - SPIN_RATE);
}

// One fighting frame; false when the head was outside the outer zone, where nothing is drawn,
// hit or killed.
bool fight(CrawlerRecord& c, const FightKind& k) {
  // Trail first, then head, drift and folding, so that the zone tests, the sprites and the hit
  // boxes all use the same final positions.
  shiftHistory(c, FIGHT_HISTORY_MS);
  moveAngle16Layer15(c.segAngle[HEAD], &c.segX[HEAD], &c.segY[HEAD], c.speed);
  drift(c, TAIL, scrollDeltaDiv15);
  wrapChain(c);
  const float hx = c.segX[HEAD], hy = c.segY[HEAD];
  if (!inCrawlerOuterZone(hx, hy)) {
    turnBack(c);
    // Tells the caller to skip its hit point test, so a crawler already at zero falls only once
    // its head is back in the outer zone.
    return false;
  }
  if (!inHebiInnerZone(hx, hy)) {
    // Between the two zones it turns back without attacking, yet it is still drawn and can be hit.
    turnBack(c);
  } else {
    if (c.phaseCounter < 500) circle(c);
    else hunt(c, k);
    fireMissiles(c, k);
  }
  SDL_Rect boxes[CRAWLER_SEGMENT_COUNT];
  for (int i = TAIL; i >= 0; --i) {
    k.blit(segmentRow(i, HEBI_CELL), c.segX[i], c.segY[i], c.segAngle[i]);
    boxes[i] = segmentBox(c, i, HEBI_CELL);
  }
  drawScannerLabel(c.name, hx, hy, c.hp);
  takeShots(c, boxes, HIT_HEBI);
  touchCraft(c, boxes);
  return true;
}

// The entering spin and the KURO HEBI's warning: the head turns the other way and only the
// front of the body drifts with the world.
void spin(CrawlerRecord& c, uint32_t historyMs, float speed, SegmentBlitter blit) {
  shiftHistory(c, historyMs);
  c.segAngle[HEAD] = wrapAngle(c.segAngle[HEAD] + SPIN_RATE);
  moveAngle16Layer15(c.segAngle[HEAD], &c.segX[HEAD], &c.segY[HEAD], speed);
  drift(c, SETTLED_DRIFT_LAST, scrollDeltaDiv15);
  if (inCrawlerVisibleZone(c.segX[HEAD], c.segY[HEAD])) drawChain(c, blit, HEBI_CELL, true);
}

const FightKind hebiFight = {drawHebiSegment, 1250, false};

void killHebi(CrawlerRecord& c) {
  explodeEverySegmentBig(c);
  // One kill in 11 drops something: a UTYUUZIN in 1 of 55, a HAKASE in 4 of 55.
  if (gameRand() % 11 == 0) {
    if (gameRand() % 5 == 0) spawnUtyuuzin(c.segX[HEAD], c.segY[HEAD]);
    else spawnHakase(c.segX[HEAD], c.segY[HEAD]);
  }
  c.state = CRAWLER_FREE;
  rewardEnergy(0, 11.9f, c.segX[HEAD], c.segY[HEAD]);
  playSe(SE_HIT_2, 0, 5);
  ++destroyedCount;
  --fighterCount;
  remainingPoints -= 33;
}

// ---- MUKADE ----

// The speed an attacker expects the craft to cruise at; at any other it crawls with the ground.
bool craftAtExpectedCruise() {
  // The engine outranks unmoMi: 54 with it fitted, else 48 with unmoMi owned and 36 without. The
  // match is exact, so a craft between two speeds fails it.
  if (equipmentSlots[SLOT_TSUBAME_ENGINE].fitted == 1) return playerSpeed == 54.0f;
  if (!isUnmoOwned(unmoMi)) return playerSpeed == 36.0f;
  return playerSpeed == 48.0f;
}

void moveMukade(CrawlerRecord& c) {
  // A MUKADE in mode 0 heads for the sea base; all other modes move at layer 15 whatever the craft
  // does. Head and body switch layers together, or the trail would slide off the head.
  if (c.mode != 0 || craftAtExpectedCruise()) {
    moveAngle16Layer15(c.segAngle[HEAD], &c.segX[HEAD], &c.segY[HEAD], c.speed);
    drift(c, TAIL, scrollDeltaDiv15);
  } else {
    moveAngle16Layer30(c.segAngle[HEAD], &c.segX[HEAD], &c.segY[HEAD], c.speed);
    drift(c, TAIL, scrollDeltaDiv30);
  }
}

// False when the sea base shot the MUKADE down: its record is free and already counted off.
bool ramSeaBase(CrawlerRecord& c, const SDL_Rect* boxes) {
  if (nowMs - c.contactMs < CONTACT_GATE_MS) return true;
  for (int i = TAIL; i >= 0; --i) {
    if (!overlapsKaizyouKichi(&boxes[i])) continue;
    // The faster it is, the more the base loses: 4.65 at speed 1.55, 6.9 at 2.3.
    kaizyouKichiShield -= c.speed * 3;
    c.contactMs = nowMs;
    markKaizyouKichiUnderAttack();
    // The scan runs tail first, so the base shoots back only when no body segment touches it.
    if (i == HEAD) {
      rollKaizyouKichiCounterAttack(COUNTER_ATTACK_FIGHTER, 250 - kaizyouKichiFighterAttackLevel, &c.state,
                                    c.segX[HEAD], c.segY[HEAD]);
      if (c.state == CRAWLER_FREE) return false;
    }
    if (insideLargeBox(c.segX[i], c.segY[i])) {
      playSe(SE_ROUND_HIT, 0, 1);
      explosionSmallAt((c.segX[i] + kaizyouKichiOffset.x + KAIZYOU_KICHI_X) * 0.5f,
                       (c.segY[i] + kaizyouKichiOffset.y + KAIZYOU_KICHI_Y) * 0.5f);
    }
    return true;
  }
  return true;
}

// Called every other frame, so the 131st call, the one that fires, comes some 262 frames after the
// last shot.
void roam(CrawlerRecord& c) {
  if (inMukadeInnerZone(c.segX[HEAD], c.segY[HEAD]))
    turnCrawlerToward(c, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y, MUKADE_HUNT_RATE, false);
  else c.segAngle[HEAD] = wrapAngle(c.segAngle[HEAD] - MUKADE_BACK_RATE);
  if (c.bulletCounter < 130) {
    ++c.bulletCounter;
    return;
  }
  fireBullet(2, c, HEAD, 3);
  if (gameRand() % 3 == 0) fireBullet(0, c, HEAD, 3);
  c.bulletCounter = 0;
}

void stepActiveMukade(CrawlerRecord& c) {
  if (nowMs - c.birthMs >= MUKADE_LIFE_MS) c.state = MUKADE_LEAVING;
  if (c.mode != 0 && nowMs - c.modeRollMs >= MUKADE_MODE_ROLL_MS) {
    // One roll in 24 turns a roamer to mode 0, the run at the sea base, and its life starts
    // afresh; mode 0 itself is not rolled again.
    c.mode = gameRand() % 24;
    if (c.mode == 0) c.birthMs = nowMs;
    c.modeRollMs = nowMs;
  }
  shiftHistory(c, MUKADE_HISTORY_MS);
  moveMukade(c);
  wrapChain(c);
  SDL_Rect boxes[CRAWLER_SEGMENT_COUNT];
  buildBoxes(c, MUKADE_CELL, boxes);
  if (c.mode == 0 && frameParity == 0) {
    if (kaizyouKichiShield > 0) {
      const float baseX = kaizyouKichiOffset.x + KAIZYOU_KICHI_X, baseY = kaizyouKichiOffset.y + KAIZYOU_KICHI_Y;
      turnCrawlerToward(c, baseX, baseY, MUKADE_BASE_RATE, true);
      // The record is already freed and counted off; going on could count it off twice.
      if (!ramSeaBase(c, boxes)) return;
    }
    // With no base left, mode 1 makes it a roamer from this frame on.
    if (kaizyouKichiShield <= 0) c.mode = 1;
  }
  if (!inCrawlerOuterZone(c.segX[HEAD], c.segY[HEAD])) {
    if (frameParity == 0 && c.mode != 0) c.segAngle[HEAD] = wrapAngle(c.segAngle[HEAD] - MUKADE_BACK_RATE);
    return;
  }
  if (c.mode != 0 && frameParity == 0) roam(c);
  if (c.missileCounter < 360) {
    ++c.missileCounter;
  } else {
    spawnEnemyMissile(0, c.segX[HEAD] + 3, c.segY[HEAD] + 3);
    c.missileCounter = 0;
  }
  drawChain(c, drawMukadeSegment, MUKADE_CELL, false);
  drawScannerLabel(c.name, c.segX[HEAD], c.segY[HEAD], c.hp);
  takeShots(c, boxes, HIT_MEDIUM);
  touchCraft(c, boxes);
  if (c.hp >= 1) return;
  explodeMukadeChain(c);
  c.state = CRAWLER_FREE;
  rewardEnergy(0, 1.6f, c.segX[HEAD], c.segY[HEAD]);
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
  ++destroyedCount;
  --fighterCount;
  remainingPoints -= 6;
}

// ---- KURO HEBI ----

void startKuroHebi(CrawlerRecord& c) {
  ++fighterCount;
  c.state = KURO_HEBI_WARNING;
  const int32_t strength = isAreaCIsekiChousa() ? 4 : 1;
  c.name = strength == 4 ? "KURO HEBI 2" : "KURO HEBI";
  c.hp = 512 * strength;
  // Only for the warning, where warn moves it at a third of this: 8 a step.
  c.speed = 24;
  gatherChain(c, SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
  spawnBurst(SUZAKU_SPRITE_X, SUZAKU_SPRITE_Y);
  c.turnRate = HUNT_RATE;
  c.timerMs = 0;
  c.contactMs = 0;
  c.historyMs = nowMs;
  c.bulletCounter = uint32_t(gameRand() % 120);
  c.missileCounter = 0;
  c.phaseCounter = 0;
  playSe(SE_ENEMY_DESTROY_1, 0, 2);
}

// A random point around the head, the y offset drawn first.
void explodeAroundHead(const CrawlerRecord& c, int spread, int back, bool big) {
  // Offsets run from -back to spread - back - 1: 72 and 24 give -24 to 47, around a head 24 wide.
  const int dy = gameRand() % spread - back;
  const int dx = gameRand() % spread - back;
  const float x = c.segX[HEAD] + float(dx), y = c.segY[HEAD] + float(dy);
  if (big) explosionBigAt(x, y);
  else explosionMediumAt(x, y);
}

void warn(CrawlerRecord& c) {
  if (nowMs - c.timerMs >= KURO_HEBI_BEAT_MS) {
    ++c.phaseCounter;
    c.timerMs = nowMs;
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    explodeAroundHead(c, 72, 24, true);
    if (c.phaseCounter >= KURO_HEBI_WARNING_BEATS) {
      for (int e = 0; e < 55; ++e) explodeAroundHead(c, 120, 48, false);
      c.state = KURO_HEBI_FIGHTING;
      // Past 500, so the fight opens with a hunt: 780 steps to 1500 before the first circling.
      c.phaseCounter = 720;
      playSe(SE_HIT_2, 0, 5);
      c.speed = kuroHebiSpeeds[gameRand() % 5];
    }
  }
  spin(c, WARNING_HISTORY_MS, c.speed * (1.0f / 3.0f), drawKuroHebiSegment);
}

// Undoes what bringKuroHebi and triggerKuroHebi set; of the two missions in area A that bring the
// boss, 9 goes back to KUUSEN and 11 to BAKUGEKI.
void returnToMission() {
  if (missionNumber == 9) {
    playMusic(MUSIC_KUUSEN_A, -1);
    missionType = MISSION_TYPE_KUUSEN;
  } else {
    playMusic(MUSIC_AREA_A, -1);
    missionType = MISSION_TYPE_BAKUGEKI;
  }
  setWeather(WEATHER_HARE_AFTER_BOSS);
  convertMapChipTheme(CHIP_THEME_TO_AREA);
}

void defeatKuroHebi(CrawlerRecord& c) {
  explodeEverySegmentBig(c);
  const float hx = c.segX[HEAD], hy = c.segY[HEAD];
  if (areaLetter == 'C') {
    c.state = KURO_HEBI_BEATEN_IN_RUIN;
    // Reuses the counter as a roll: 0 to 2 leave one HAKASE, 3 and 4 two, 5 three.
    c.phaseCounter = gameRand() % 6;
    spawnHakase(hx, hy);
    if (c.phaseCounter >= 3) spawnHakase(c.segX[1], c.segY[1]);
    if (c.phaseCounter == 5) spawnHakase(c.segX[2], c.segY[2]);
  } else {
    c.state = KURO_HEBI_UFO_OUT;
    c.timerMs = nowMs;
    unmoMi.state = UNMO_RELEASED;
  }
  rewardEnergy(0, 132.3f, hx, hy);
  playSe(SE_HIT_2, 0, 5);
  ++destroyedCount;
  --fighterCount;
}

// The UFO is collected, or ended unclaimed once its window has passed.
void waitForUfo(CrawlerRecord& c) {
  // Asked first, so a UFO already collected can no longer be missed.
  if (isUnmoOwned(unmoMi)) {
    ++c.phaseCounter;
    if (c.phaseCounter <= UNMO_COLLECTED_FRAMES) return;
    c.state = KURO_HEBI_DONE;
    returnToMission();
    return;
  }
  if (!missUnmoAfterLife(unmoMi, c.timerMs)) return;
  c.state = KURO_HEBI_UFO_MISSED;
  returnToMission();
}

// The boss music waits for the mission's music to fade out; true once it has.
bool musicFadedOut() {
  // Each call also drives the fade, so it must be made only when the boss is really due, and then
  // every frame until it answers true.
  if (musicFadeState == 0 || musicFadeState == 1) {
    updateMusicFade();
    return false;
  }
  return true;
}

void bringKuroHebi(int32_t type) {
  destroyAllOtori();
  missionType = type;
  playSe(SE_ENEMY_DESTROY_1, 0, 2);
  // updateKuroHebi starts the boss from this state; leaving ABSENT also keeps triggerKuroHebi from
  // bringing it again.
  kuroHebi.state = KURO_HEBI_STARTING;
  playMusic(MUSIC_BOSS_A, -1);
  setWeather(WEATHER_KUMORI);
}

}  // namespace

void turnCrawlerToward(CrawlerRecord& c, float px, float py, float rate, bool seaBaseVariant) {
  c.aimAngle = bearingDegrees(c.segX[HEAD], c.segY[HEAD], px, py);
  if (c.aimAngle >= 360.0f) c.aimAngle -= 360.0f;
  if (!seaBaseVariant) {
    turnAgainstBearingFolded(&c.segAngle[HEAD], c.aimAngle, rate);
    return;
  }
  // The sea base turn drives d toward 180, not 0: heading 10 and aim 100 give 90, so at rate 5.625
  // the heading drops to 4.375 and d grows to 95.625. At exactly 180 neither branch turns.
  const float d = c.aimAngle - c.segAngle[HEAD];
  if ((d >= 0.0f && d < 180.0f) || (d > -360.0f && d <= -180.0f)) c.segAngle[HEAD] -= rate;
  else if ((d > 180.0f && d <= 360.0f) || (d > -180.0f && d < 0.0f)) c.segAngle[HEAD] += rate;
  c.segAngle[HEAD] = wrapAngle(c.segAngle[HEAD]);
}

// A force of 1 passes over the area and interval tests, but not the spawn permission or a full
// pool; area A gets HEBI by force alone.
void spawnHebi(int32_t force) {
  if (!enemySpawnsAllowed()) return;
  if (force != 1 && (areaLetter == 'A' || nowMs - lastHebiSpawnMs < HEBI_UNFORCED_INTERVAL_MS)) return;
  CrawlerRecord* c = nullptr;
  for (CrawlerRecord& h : hebiPool)
    if (h.state == CRAWLER_FREE) {
      c = &h;
      break;
    }
  if (c == nullptr) return;
  ++fighterCount;
  c->name = "HEBI";
  c->state = CRAWLER_ENTERING;
  c->phaseCounter = 0;
  c->segAngle[HEAD] = gameRand() % 2 == 0 ? 180.0f : 0.0f;
  c->speed = hebiSpeeds[gameRand() % 5];
  // The whole chain starts at one point, x 50 to 549 and y 50 to 324, and unrolls as the head
  // moves.
  const float x = float(gameRand() % 500 + 50);
  const float y = float(gameRand() % 275 + 50);
  gatherChain(*c, x, y);
  spawnBurst(x, y);
  c->hp = gameRand() % 128 + 64;
  c->turnRate = HUNT_RATE;
  c->timerMs = 0;
  c->contactMs = 0;
  c->historyMs = nowMs;
  c->bulletCounter = uint32_t(gameRand() % 120);
  c->missileCounter = 0;
  lastHebiSpawnMs = nowMs;
  playSe(SE_ENEMY_DESTROY_1, 0, 2);
}

// Asks no spawn permission, so that is up to the caller; a full pool drops the request.
void spawnMukade(float x, float y) {
  CrawlerRecord* c = nullptr;
  for (CrawlerRecord& m : mukadePool)
    if (m.state == CRAWLER_FREE) {
      c = &m;
      break;
    }
  if (c == nullptr) return;
  ++fighterCount;
  c->name = "MUKADE";
  c->state = CRAWLER_ENTERING;
  c->hp = 7;
  c->phaseCounter = 0;
  c->segAngle[HEAD] = float(gameRand() % 360);
  c->speed = mukadeSpeeds[gameRand() % 5];
  gatherChain(*c, x, y);
  c->mode = gameRand() % 24;
  c->timerMs = 0;
  c->contactMs = 0;
  c->birthMs = c->modeRollMs = c->historyMs = nowMs;
  c->bulletCounter = uint32_t(gameRand() % 120);
  c->missileCounter = 0;
}

void spawnHebiEveryMinute() {
  if (nowMs - hebiMinuteSpawnMs < HEBI_MINUTE_INTERVAL_MS || shiroYakkai.state == SHIRO_YAKKAI_BEATEN_IN_C) return;
  spawnHebi(1);
  // Stamped even when spawnHebi found no room or no permission, so the next try waits a full
  // interval.
  hebiMinuteSpawnMs = nowMs;
}

void triggerKuroHebi() {
  const bool playing = enemySpawnsAllowed();
  if (areaLetter == 'A' && missionNumber == 9 && playing && kuroHebi.state == KURO_HEBI_ABSENT) {
    // At 500 points left the mission turns to the rush; at 300 the music fades, and then the boss
    // comes.
    if (remainingPoints <= 300) {
      if (musicFadedOut()) bringKuroHebi(MISSION_TYPE_CARRIERS);
    } else if (remainingPoints <= 500) {
      missionType = MISSION_TYPE_KUUSEN_RUSH;
    }
  } else if (areaLetter == 'A' && missionNumber == 11 && playing && kuroHebi.state == KURO_HEBI_ABSENT) {
    if (kouzyouCount == 1) {
      missionType = MISSION_TYPE_BAKUGEKI_OTORI;
    } else if (kouzyouCount == 0 && musicFadedOut()) {
      convertMapChipTheme(CHIP_THEME_TO_STORM);
      bringKuroHebi(MISSION_TYPE_CARRIER_ESCORT);
    }
  } else if (isAreaCIsekiChousa() && (kuroHebi.state == KURO_HEBI_ABSENT || kuroHebi.state == KURO_HEBI_DONE)) {
    spawnHebi(1);
    // Set at once, so the extra HEBI above comes only once for each round of the boss.
    kuroHebi.state = KURO_HEBI_STARTING;
  }
}

void updateKuroHebi() {
  CrawlerRecord& c = kuroHebi;
  // Ahead of the switch, so hit points it takes count in this frame's test for defeat.
  updatePsychoLaserForTarget(0, PSYCHO_TARGET_KURO_HEBI, c.state, c.segX[HEAD], c.segY[HEAD], &c.hp);
  switch (c.state) {
    case KURO_HEBI_STARTING: startKuroHebi(c); break;
    case KURO_HEBI_WARNING: warn(c); break;
    case KURO_HEBI_FIGHTING: {
      const FightKind k = {drawKuroHebiSegment, 1500, areaLetter == 'C'};
      if (fight(c, k) && c.hp < 1) defeatKuroHebi(c);
      break;
    }
    case KURO_HEBI_UFO_OUT: waitForUfo(c); break;
    default: break;
  }
}

void updateHebi() {
  for (int i = 0; i < HEBI_POOL_SIZE; ++i) {
    CrawlerRecord& c = hebiPool[i];
    updatePsychoLaserForTarget(i, PSYCHO_TARGET_HEBI, c.state, c.segX[HEAD], c.segY[HEAD], &c.hp);
    if (c.state == CRAWLER_ENTERING) {
      spin(c, HEBI_ENTER_HISTORY_MS, c.speed, drawHebiSegment);
      if (c.phaseCounter < 150) {
        ++c.phaseCounter;
      } else {
        c.phaseCounter = 720;
        c.state = CRAWLER_FIGHTING;
      }
    } else if (c.state == CRAWLER_FIGHTING) {
      if (fight(c, hebiFight) && c.hp < 1) killHebi(c);
    }
  }
}

void updateMukade() {
  for (int i = 0; i < MUKADE_POOL_SIZE; ++i) {
    CrawlerRecord& c = mukadePool[i];
    updatePsychoLaserForTarget(i, PSYCHO_TARGET_MUKADE, c.state, c.segX[HEAD], c.segY[HEAD], &c.hp);
    switch (c.state) {
      // For 61 frames it moves and is drawn, but takes no shots and no contact.
      case CRAWLER_ENTERING:
        shiftHistory(c, MUKADE_HISTORY_MS);
        moveAngle16Layer15(c.segAngle[HEAD], &c.segX[HEAD], &c.segY[HEAD], c.speed);
        drift(c, TAIL, scrollDeltaDiv15);
        wrapChain(c);
        if (inCrawlerVisibleZone(c.segX[HEAD], c.segY[HEAD])) {
          drawChain(c, drawMukadeSegment, MUKADE_CELL, false);
          drawScannerLabel(c.name, c.segX[HEAD], c.segY[HEAD], c.hp);
        }
        if (c.phaseCounter < 60) {
          ++c.phaseCounter;
        } else {
          c.phaseCounter = 0;
          c.state = CRAWLER_FIGHTING;
        }
        break;
      case MUKADE_LEAVING:
        // Leaving at the end of its life pays nothing: no reward, no points, only fighterCount is
        // brought down.
        if (inCrawlerOuterZone(c.segX[HEAD], c.segY[HEAD])) explodeMukadeChain(c);
        c.state = CRAWLER_FREE;
        --fighterCount;
        break;
      case CRAWLER_FIGHTING: stepActiveMukade(c); break;
      default: break;
    }
  }
}

// The spawn comes first, so a new HEBI gets its first step in the same frame.
void updateCrawlers() {
  spawnHebi(0);
  updateKuroHebi();
  updateHebi();
  updateMukade();
}

namespace {

struct SegmentRects {
  SDL_Rect source;
  SDL_Rect destination;
};
SegmentRects kuroHebiRects, hebiRects, mukadeRects;

void blitSegment(SDL_Surface* sheet, SegmentRects& r, int cell, uint16_t row, float x, float y, float angleDeg) {
  // A sector of 3 with cell 24 reads from x 72; a negative one reuses the column drawn last for
  // that kind.
  const int column = heading16Sector(angleDeg);
  blitCell(sheet, r.source, r.destination, column < 0 ? r.source.x : column * cell, row, cell, cell, x, y);
}

}  // namespace

void drawKuroHebiSegment(uint16_t row, float x, float y, float angleDeg) {
  blitSegment(imgEnemyE0a, kuroHebiRects, HEBI_CELL, row, x, y, angleDeg);
}
void drawHebiSegment(uint16_t row, float x, float y, float angleDeg) {
  blitSegment(imgEnemyE0b, hebiRects, HEBI_CELL, row, x, y, angleDeg);
}
void drawMukadeSegment(uint16_t row, float x, float y, float angleDeg) {
  blitSegment(imgEnemyE1, mukadeRects, MUKADE_CELL, row, x, y, angleDeg);
}
