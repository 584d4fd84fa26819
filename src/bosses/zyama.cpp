/*
 * Runs the pool of ZYAMA carriers from spawn to destruction and holds the body routines that the
 * ZYAMA SHIRO calls with its own ZyamaKind. spawnZyama starts a carrier in the entering state,
 * spawnZyamaFromEdge one already active, and updateZyama steps each record by its state. In
 * flight, movement, launches and ramming the sea base go on anywhere, while firing, drawing,
 * damage and destruction need the carrier in view. Shots and contact only lower hit points; the
 * end of the same frame's step turns empty ones into a fallen bay or a destroyed carrier.
 * carrierCount rises at a spawn and falls once, in leave or destroyCarrier.
 */
#include "bosses/zyama.h"

#include "bosses/yakkai_sprites.h"
#include "bosses/zyama_body.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/small_enemies.h"
#include "player/energy.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

// Zeroed records read as ZYAMA_FREE, so the pool needs no set-up. A record's index is also the
// slot launchFromZyama takes.
ZyamaRecord zyamaPool[ZYAMA_POOL_SIZE] = {};
uint32_t zyamaEdgeSpawnMs = 0;

namespace {

// Offsets from the body's top left, indexed by piece with the core last. The core's 48 x 24 box at
// (12, 12) overlaps a corner of each 24 x 24 bay.
const int16_t pieceX[ZYAMA_PIECE_COUNT] = {0, 0, 48, 48, 12};
const int16_t pieceY[ZYAMA_PIECE_COUNT] = {0, 24, 0, 24, 12};

// The core's centre: where its explosions and rewards appear and the PSYCHO LASER aims.
PointF coreCentre(const ZyamaRecord& r) { return {r.x + 24.0f, r.y + 12.0f}; }
// A bay gives its top left corner, the core its aiming point: with the carrier at (100, 100), bay
// 3 gives (148, 124) and the core (124, 112).
PointF piecePoint(const ZyamaRecord& r, int piece) {
  if (piece == ZYAMA_CORE) return coreCentre(r);
  return {r.x + float(pieceX[piece]), r.y + float(pieceY[piece])};
}

// The core has its own fields because its index, 4, lies one past the end of partAlive and partHp.
// A bay out of hit points still stands until dropFallenZyamaBay clears its flag.
bool pieceStands(const ZyamaRecord& r, int piece) {
  return piece == ZYAMA_CORE ? r.coreAlive == 1 : r.partAlive[piece] == 1;
}
int32_t* pieceHp(ZyamaRecord& r, int piece) { return piece == ZYAMA_CORE ? &r.coreHp : &r.partHp[piece]; }

// Starts the piece's explosion at the midpoint with (x, y); false when no slot was free.
bool explodeBetween(const ZyamaRecord& r, int piece, float x, float y, bool big) {
  const PointF p = piecePoint(r, piece);
  const int slot = firstFreeEffectSlot(big ? EFFECT_EXPLOSION_BIG : EFFECT_EXPLOSION_MEDIUM);
  if (slot < 0) return false;
  if (big) spawnExplosionBig(slot, (x + p.x) * 0.5f, (y + p.y) * 0.5f);
  else spawnExplosionMedium(slot, (x + p.x) * 0.5f, (y + p.y) * 0.5f);
  return true;
}

// The first standing piece the shot's box overlaps; -1 when none.
int pieceUnderShot(const ZyamaRecord& r, bool rear, int shot) {
  // Bays are tried before the core, so a standing bay shields the part of the core it overlaps;
  // once it falls, shots there reach the core.
  for (int piece = 0; piece < ZYAMA_PIECE_COUNT; ++piece) {
    if (!pieceStands(r, piece)) continue;
    SDL_Rect box = zyamaPieceBox(r, piece);
    if (rear ? overlapsOshiriShot(&box, shot) : overlapsMainShot(&box, shot)) return piece;
  }
  return -1;
}

// Takes one shot in two steps: the first shot over the whole body, then the piece under it. A shot
// in the body box that touches no standing piece ends the pass, and no second shot is tried.
void hitByShot(ZyamaRecord& r, const ZyamaKind& kind, bool rear) {
  const SDL_Rect body = zyamaBodyBox(r);
  const int shot = rear ? firstRearShotOver(body) : firstMainShotOver(body);
  if (shot < 0) return;
  const int piece = pieceUnderShot(r, rear, shot);
  if (piece < 0) return;
  int32_t* hp = pieceHp(r, piece);
  if (rear) damageByRearShot(hp, shot);
  else damageByShot(hp, shot);
  const bool core = piece == ZYAMA_CORE;
  const ZyamaGateRule rule = rear ? (core ? kind.rearCore : kind.rearBay) : (core ? kind.mainCore : kind.mainBay);
  // This stamp comes before the test of what is left, so GATE_ALWAYS closes the gate even when the
  // hit empties the piece.
  if (rule == GATE_ALWAYS) r.timerMs = nowMs;
  const bool stands = core ? *hp > 0 : *hp >= 1;
  if (!stands) return;
  const ShotSlot& s = rear ? rearShots[shot] : shots[shot];
  // The explosion must stay on the left of the && so that it appears under every rule.
  // GATE_AFTER_EXPLOSION then stamps only if an effect slot was free.
  if (explodeBetween(r, piece, s.x, s.y, core) && rule == GATE_AFTER_EXPLOSION) r.timerMs = nowMs;
}

// ---- the carriers ----

const ZyamaKind zyamaKind = {
    drawBossBPartD, drawZyamaCore, GATE_ALWAYS, GATE_ALWAYS, GATE_AFTER_EXPLOSION, GATE_AFTER_EXPLOSION, 0.003f,
    0.005f,         0.013f,        0.024f,      0.53f};

bool insideView(const ZyamaRecord& r) { return insideWideBox(r.x, r.y); }

void standPieces(ZyamaRecord& r, int32_t coreHp, int32_t bayHp) {
  r.coreAlive = 1;
  r.coreHp = coreHp;
  for (int b = 0; b < ZYAMA_BAY_COUNT; ++b) {
    r.partAlive[b] = 1;
    r.partHp[b] = bayHp;
  }
}

// Does not mark the record as taken: the caller must set its state, or the next claim returns the
// same one.
ZyamaRecord* claimZyama() {
  for (ZyamaRecord& r : zyamaPool)
    if (r.state == ZYAMA_FREE) return &r;
  return nullptr;
}

// Drifts at half speed while animCounter runs from 0 to 140, so the carrier turns active on the
// 141st call. The count goes back to 0 because the flying cells only cover 0..123.
void enter(ZyamaRecord& r) {
  moveDir32Layer30(uint32_t(r.direction), &r.x, &r.y, r.speed * 0.5f);
  wrapWorldPosition(&r.x, &r.y);
  if (insideAppearingBox(r.x, r.y)) drawStartEneCari(r.animCounter, r.x, r.y);
  if (r.animCounter >= 140) {
    r.animCounter = 0;
    r.state = ZYAMA_ACTIVE;
  } else {
    r.animCounter += 1;
  }
}

// Retires a carrier that outlived its time: unlike destroyCarrier it gives no reward and leaves
// destroyedCount and remainingPoints alone.
void leave(ZyamaRecord& r) {
  if (insideWideBox(r.x, r.y)) {
    explosionMediumAt(r.x, r.y);
    explosionMediumAt(r.x, r.y + 24);
    explosionMediumAt(r.x + 48, r.y);
    explosionMediumAt(r.x + 48, r.y + 24);
    explosionMediumAt(r.x, r.y);
  }
  r.state = ZYAMA_FREE;
  carrierCount -= 1;
}

void ramSeaBase(ZyamaRecord& r) {
  // contactMs is shared with takeZyamaContact, which runs later in the frame, so ramming the base
  // also holds off contact with the craft for 500 ms.
  if (nowMs - r.contactMs < 500 || kaizyouKichiShield <= 0.0f || framePhase4 != 0) return;
  SDL_Rect body = zyamaBodyBox(r);
  if (overlapsKaizyouKichi(&body) != 1) return;
  markKaizyouKichiUnderAttack();
  if (insideLargeBox(r.x, r.y)) {
    playSe(SE_ROUND_HIT, 0, 1);
    explosionSmallAt((r.x + kaizyouKichiOffset.x + KAIZYOU_KICHI_X) * 0.5f,
                     (r.y + kaizyouKichiOffset.y + KAIZYOU_KICHI_Y) * 0.5f);
  }
  // Faster carriers hurt more: speed 2.0 takes 22 off the shield. The result may drop below zero,
  // which the test for <= 0 above allows for.
  kaizyouKichiShield -= r.speed * 11.0f;
  r.contactMs = nowMs;
}

void fire(ZyamaRecord& r) {
  // Counts only frames in view, since fly returns earlier otherwise: 120 calls count up and the
  // 121st fires.
  if (r.fireCounter < 120) {
    r.fireCounter += 1;
    return;
  }
  spawnEnemyBullet(3, r.x + 25, r.y + 13);
  r.fireCounter = 0;
}

void destroyCarrier(ZyamaRecord& r) {
  const PointF c = coreCentre(r);
  r.state = ZYAMA_FREE;
  r.coreAlive = 0;
  rewardEnergy(0, 3.01f, c.x, c.y);
  explodeZyamaBays(r);
  explosionBigAt(c.x, c.y);
  if (gameRand() % 330 == 0) {
    if ((gameRand() & 1) == 1) spawnUtyuuzin(c.x, c.y);
    else spawnHakase(c.x, c.y);
  }
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
  destroyedCount += 1;
  carrierCount -= 1;
  remainingPoints -= 13;
}

void fly(ZyamaRecord& r, int slot) {
  // The rest of the step still runs, and leave follows on the next frame. If the core falls in
  // this same frame, destroyCarrier overwrites the state with ZYAMA_FREE, so the carrier is not
  // counted off twice.
  if (nowMs - r.birthMs >= 300000) r.state = ZYAMA_LEAVING;
  moveDir32Layer15(uint32_t(r.direction), &r.x, &r.y, r.speed);
  wrapWorldPosition(&r.x, &r.y);
  if (r.turnCounter < 3000) {
    r.turnCounter += 1;
  } else {
    r.direction = gameRand() & 31;
    // A random restart below 1000 makes later courses last 2001 to 3000 counts, against 3000 for
    // the first.
    r.turnCounter = gameRand() % 1000;
  }
  launchFromZyama(slot);
  ramSeaBase(r);
  if (!insideView(r)) return;
  fire(r);
  drawZyamaBody(r, zyamaKind);
  stepZyamaAnimation(r);
  takeZyamaShotHits(r, zyamaKind);
  takeZyamaContact(r, zyamaKind);
  dropFallenZyamaBay(r, zyamaKind);
  // Comes after the view test, so a core emptied out of view is acted on only once the carrier is
  // back in view.
  if (r.coreHp <= 0) destroyCarrier(r);
}

}  // namespace

SDL_Rect zyamaBodyBox(const ZyamaRecord& r) { return {toCoordinate16(r.x), toCoordinate16(r.y), 72, 48}; }

SDL_Rect zyamaPieceBox(const ZyamaRecord& r, int piece) {
  const bool core = piece == ZYAMA_CORE;
  // With the carrier at (100, 100), the core's box is 48 x 24 at (112, 112) and bay 3's is 24 x 24
  // at (148, 124).
  return {toCoordinate16(r.x + float(pieceX[piece])), toCoordinate16(r.y + float(pieceY[piece])),
          Uint16(core ? 48 : 24), 24};
}

void drawZyamaBody(const ZyamaRecord& r, const ZyamaKind& kind) {
  // Bays first: the body image lies over them.
  for (int b = 0; b < ZYAMA_BAY_COUNT; ++b) {
    if (r.partAlive[b] != 1) continue;
    const PointF p = piecePoint(r, b);
    kind.bay(r.animCounter, p.x, p.y);
    drawScannerHp(p.x, p.y, r.partHp[b]);
  }
  if (r.coreAlive != 1) return;
  // Takes the body's corner, not the core's: the routine draws the shared body image first and
  // adds the core's 12, 12 offset itself.
  kind.core(r.animCounter, r.x, r.y);
  drawScannerLabel(r.name, r.x + 48, r.y - 12, r.coreHp);
}

void stepZyamaAnimation(ZyamaRecord& r) { r.animCounter = r.animCounter >= 123 ? 0 : r.animCounter + 1; }

void takeZyamaShotHits(ZyamaRecord& r, const ZyamaKind& kind) {
  // Tested once for both passes, so a main shot that stamps the gate does not hold back a rear
  // shot in the same frame.
  if (nowMs - r.timerMs < 20) return;
  hitByShot(r, kind, false);
  hitByShot(r, kind, true);
}

void takeZyamaContact(ZyamaRecord& r, const ZyamaKind& kind) {
  SDL_Rect body = zyamaBodyBox(r);
  if (nowMs - r.contactMs < 500 || overlapsPlayer(&body) == 0) return;
  for (int piece = 0; piece < ZYAMA_PIECE_COUNT; ++piece) {
    const bool core = piece == ZYAMA_CORE;
    if (!core && r.partAlive[piece] != 1) continue;
    SDL_Rect box = zyamaPieceBox(r, piece);
    if (overlapsPlayer(&box) == 0) continue;
    int32_t* hp = pieceHp(r, piece);
    if (core) {
      damageSuzaku(kind.coreContactFraction, 73, hp);
      rollEquipmentLoss(kind.coreLossFraction, 64);
    } else {
      damageSuzaku(kind.bayContactFraction, 48, hp);
      rollEquipmentLoss(kind.bayLossFraction, 128);
    }
    playerHitEffectAtCraft();
    // Only a piece that survives stamps contactMs. One emptied by the contact leaves it alone, so
    // the craft can be hurt again on the next frame.
    if (core ? *hp > 0 : *hp >= 1) {
      // The gate holds even when the effect pool has no room for the explosion.
      explodeBetween(r, piece, float(SUZAKU_SPRITE_X), float(SUZAKU_SPRITE_Y), false);
      r.contactMs = nowMs;
    }
    return;
  }
}

void dropFallenZyamaBay(ZyamaRecord& r, const ZyamaKind& kind) {
  for (int b = 0; b < ZYAMA_BAY_COUNT; ++b) {
    if (r.partAlive[b] != 1 || r.partHp[b] >= 1) continue;
    const PointF p = piecePoint(r, b);
    const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
    // The reward goes with the explosion: when no effect slot is free the bay still falls, but
    // without either.
    if (slot >= 0) {
      spawnExplosionBig(slot, p.x, p.y);
      rewardEnergy(0, kind.bayReward, p.x, p.y);
    }
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    r.partAlive[b] = 0;
    return;
  }
}

void explodeZyamaBays(ZyamaRecord& r) {
  for (int b = 0; b < ZYAMA_BAY_COUNT; ++b) {
    const PointF p = piecePoint(r, b);
    if (r.partAlive[b] == 1) {
      r.partAlive[b] = 0;
      explosionBigAt(p.x, p.y);
    } else {
      explosionMediumAt(p.x, p.y);
    }
  }
}

void spawnZyama(float x, float y) {
  if (missionPhase != MISSION_PHASE_PLAYING && missionPhase != MISSION_PHASE_LAST_BOSS) return;
  ZyamaRecord* r = claimZyama();
  if (r == nullptr) return;
  r->name = "ZYAMA";
  r->x = x;
  r->y = y;
  r->state = ZYAMA_ENTERING;
  r->animCounter = 0;
  static const float speeds[3] = {1.6f, 1.8f, 2.0f};
  r->speed = speeds[gameRand() % 3];
  r->timerMs = r->contactMs = 0;
  r->direction = gameRand() & 31;
  r->bayFlipA = r->bayFlipB = 0;
  // Stamping all launches now makes the first of each wait its full delay, and the time spent
  // entering counts towards it.
  r->launchMs[0] = r->launchMs[1] = r->launchMs[2] = r->birthMs = nowMs;
  r->turnCounter = r->fireCounter = 0;
  standPieces(*r, 8, 4);
  carrierCount += 1;
}

void spawnZyamaFromEdge() {
  if (missionPhase != MISSION_PHASE_PLAYING && missionPhase != MISSION_PHASE_LAST_BOSS) return;
  if (nowMs - zyamaEdgeSpawnMs < 4300) return;
  ZyamaRecord* r = claimZyama();
  if (r == nullptr) return;
  r->name = "ZYAMA BA";
  r->state = ZYAMA_ACTIVE;
  r->animCounter = 0;
  static const float speeds[3] = {1.4f, 1.6f, 1.8f};
  r->speed = speeds[gameRand() % 3];
  r->timerMs = r->contactMs = 0;
  r->direction = gameRand() & 31;
  r->bayFlipA = r->bayFlipB = 0;
  r->launchMs[0] = r->launchMs[1] = nowMs;
  // Due at once: the unsigned difference from a stamp ahead of the clock is large.
  r->launchMs[2] = nowMs + 50000;
  r->turnCounter = r->fireCounter = 0;
  // Backdated by two minutes, so this carrier leaves after three minutes instead of five. If the
  // clock is still below 120000 the stamp wraps, but the unsigned difference still gives the right
  // age.
  r->birthMs = nowMs - 120000;
  standPieces(*r, 6, 2);
  // clang-format off
  switch (gameRand() & 3) {
    // The sides lie 72 above or below and 96 left or right of the 600 x 375 area the random ranges
    // span: 447 is 375 + 72 and 696 is 600 + 96.
    case 0: r->x = float(gameRand() % 600); r->y = -72.0f; break;
    case 1: r->x = float(gameRand() % 600); r->y = 447.0f; break;
    case 2: r->x = -96.0f; r->y = float(gameRand() % 375); break;
    default: r->x = 696.0f; r->y = float(gameRand() % 375); break;
  }
  // clang-format on
  carrierCount += 1;
  // Stamped only after a record was claimed, so a full pool does not use up the 4300 ms wait and
  // the next call tries again.
  zyamaEdgeSpawnMs = nowMs;
}

void updateZyama() {
  for (int i = 0; i < ZYAMA_POOL_SIZE; ++i) {
    ZyamaRecord& r = zyamaPool[i];
    // Runs for free records too, which is why the state is passed along. It gets the core's hit
    // points by pointer, ahead of the switch, so fly sees any change in the same frame.
    updatePsychoLaserForTarget(i, PSYCHO_TARGET_ZYAMA, r.state, r.x + 24, r.y + 12, &r.coreHp);
    switch (r.state) {
      case ZYAMA_ENTERING: enter(r); break;
      case ZYAMA_LEAVING: leave(r); break;
      case ZYAMA_ACTIVE: fly(r, i); break;
      default: break;
    }
  }
}
