/*
 * Runs one visible frame of a flying carrier made of a core and 36 parts, driven by tables rather
 * than by code for each part. standCarrierParts arms the record; runCarrierInView then draws and
 * fires each standing piece, takes shots and contact, and removes one fallen part. Hits go through
 * firstStandingPiece, so the order of the groups decides which piece covers which. A part has two
 * marks: its hit points can reach zero while its alive word is still 1, and removeFallenPart is
 * what clears that word. The core's end is left to the caller.
 */
#include "bosses/carrier_parts.h"

#include <SDL.h>

#include "bosses/yakkai_sprites.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "player/energy.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

namespace {

enum { A = CARRIER_GROUP_A, B = CARRIER_GROUP_B, C = CARRIER_GROUP_C, D = CARRIER_GROUP_D, E = CARRIER_GROUP_E };

}  // namespace

// group, draw, row, box, anchor, label, muzzle
const CarrierPiece carrierPieces[CARRIER_PIECE_COUNT] = {
    {A, 48, 24, 0, 48, 24, 48, 24, 48, 18, 72, 24, 0, 0},
    {A, 48, 48, 24, 48, 48, 48, 24, 48, 54, 72, 48, 0, 0},
    {A, 96, 24, 48, 96, 24, 48, 24, 120, 18, 120, 24, 0, 0},
    {A, 96, 48, 72, 96, 48, 48, 24, 120, 54, 120, 48, 0, 0},
    {B, 12, 12, 0, 12, 12, 48, 24, 24, 12, 36, 12, 0, 0},
    {B, 12, 60, 24, 12, 60, 48, 24, 24, 60, 36, 60, 0, 0},
    {B, 132, 12, 48, 132, 12, 48, 24, 144, 12, 156, 12, 0, 0},
    {B, 132, 60, 72, 132, 60, 48, 24, 144, 60, 156, 60, 0, 0},
    {C, 12, 0, 0, 12, 0, 24, 24, 12, 0, 12, 0, 0, 0},
    {C, 12, 72, 0, 12, 72, 24, 24, 12, 72, 12, 72, 0, 0},
    {C, 156, 0, 0, 156, 0, 24, 24, 156, 0, 156, 0, 0, 0},
    {C, 156, 72, 0, 156, 72, 24, 24, 156, 72, 156, 72, 0, 0},
    {C, 48, 12, 0, 48, 12, 24, 24, 48, 12, 48, 12, 0, 0},
    {C, 48, 60, 0, 48, 60, 24, 24, 48, 60, 48, 60, 0, 0},
    {C, 120, 12, 0, 120, 12, 24, 24, 120, 12, 120, 12, 0, 0},
    {C, 120, 60, 0, 120, 60, 24, 24, 120, 60, 120, 60, 0, 0},
    {D, 0, 24, 0, 0, 24, 24, 12, 0, 18, 0, 24, 0, 28},
    {D, 12, 12, 0, 12, 12, 24, 12, 12, 6, 12, 12, 12, 16},
    {D, 108, 18, 0, 108, 18, 24, 12, 108, 12, 108, 18, 108, 22},
    {D, 0, 60, 12, 0, 60, 24, 12, 0, 54, 0, 60, 0, 67},
    {D, 12, 72, 12, 12, 72, 24, 12, 12, 66, 12, 72, 12, 79},
    {D, 108, 66, 12, 108, 66, 24, 12, 108, 60, 108, 66, 108, 73},
    {D, 60, 18, 24, 60, 18, 24, 12, 60, 12, 60, 18, 83, 22},
    {D, 156, 12, 24, 156, 12, 24, 12, 156, 12, 156, 12, 179, 16},
    {D, 168, 24, 24, 168, 24, 24, 12, 168, 18, 168, 24, 191, 28},
    {D, 60, 66, 36, 60, 66, 24, 12, 60, 60, 60, 66, 83, 77},
    {D, 156, 72, 36, 156, 72, 24, 12, 156, 66, 156, 72, 179, 79},
    {D, 168, 60, 36, 168, 60, 24, 12, 168, 60, 168, 60, 191, 67},
    {E, 48, 0, 0, 48, 0, 12, 24, 48, 0, 48, 0, 48, 0},
    {E, 144, 54, 0, 144, 54, 12, 24, 138, 54, 144, 54, 144, 54},
    {E, 48, 72, 24, 48, 72, 12, 24, 42, 72, 48, 72, 48, 72},
    {E, 144, 18, 24, 144, 18, 12, 24, 138, 18, 144, 18, 144, 18},
    {E, 36, 54, 48, 36, 54, 12, 24, 30, 54, 36, 54, 36, 54},
    {E, 132, 0, 48, 132, 0, 12, 24, 126, 0, 132, 0, 132, 0},
    {E, 36, 18, 72, 36, 18, 12, 24, 30, 18, 36, 18, 36, 18},
    {E, 132, 72, 72, 132, 72, 12, 24, 126, 72, 132, 72, 132, 72},
    {CARRIER_GROUP_CORE, 72, 24, 0, 78, 30, 36, 36, 84, 36, 192, 0, 94, 46},
};

// clang-format off
const uint8_t carrierDrawOrder[CARRIER_PIECE_COUNT] = {
    8, 9, 10, 11, 12, 13, 14, 15, CARRIER_CORE, 0, 1, 2, 3, 4, 5, 6, 7,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
};
// clang-format on

namespace {

struct GroupRange {
  uint8_t first;
  uint8_t count;
};
// Indexed by group id and tied to the row order of carrierPieces: {16, 12} covers pieces 16 to 27,
// the rows marked D. Moving a row across groups means changing these pairs too.
const GroupRange groupRanges[CARRIER_GROUP_COUNT] = {{0, 4}, {4, 4}, {8, 8}, {16, 12}, {28, 8}, {CARRIER_CORE, 1}};

// Contact tests the launchers first; a fallen part is looked for in the same order, without the core.
const uint8_t contactOrder[] = {E, D, C, B, A, CARRIER_GROUP_CORE};
// Five stops short of the core, which has to stay out: removeFallenPart indexes partAlive and
// partHp directly, and the core's values live in fields of their own.
const int REMOVAL_GROUPS = 5;

uint32_t* aliveWord(YakkaiRecord& r, int piece) { return piece == CARRIER_CORE ? &r.coreAlive : &r.partAlive[piece]; }
int* hpOf(YakkaiRecord& r, int piece) { return piece == CARRIER_CORE ? &r.coreHp : &r.partHp[piece]; }

SDL_Rect pieceBox(const YakkaiRecord& r, int piece) {
  const CarrierPiece& p = carrierPieces[piece];
  SDL_Rect box = {toCoordinate16(r.x + float(p.boxX)), toCoordinate16(r.y + float(p.boxY)), p.boxW, p.boxH};
  return box;
}
// Every box in carrierPieces lies inside these 192 by 96 units: the outermost turret ends at 168 +
// 24 = 192, the lowest launcher at 72 + 24 = 96. Missing the body therefore spares the search
// through the pieces.
SDL_Rect bodyBox(const YakkaiRecord& r) {
  SDL_Rect box = {toCoordinate16(r.x), toCoordinate16(r.y), 192, 96};
  return box;
}

float anchorX(const YakkaiRecord& r, int piece) { return r.x + float(carrierPieces[piece].anchorX); }
float anchorY(const YakkaiRecord& r, int piece) { return r.y + float(carrierPieces[piece].anchorY); }

// The first standing piece of the groups, in their order, whose box the test accepts; -1.
template <typename Test>
int firstStandingPiece(YakkaiRecord& r, const uint8_t* groups, int groupCount, Test overlaps) {
  for (int g = 0; g < groupCount; ++g) {
    const GroupRange& range = groupRanges[groups[g]];
    for (int piece = range.first; piece < range.first + range.count; ++piece) {
      // The alive word counts here, not the hit points: a part at zero still stops shots and the
      // craft until it is removed.
      if (*aliveWord(r, piece) != 1) continue;
      const SDL_Rect box = pieceBox(r, piece);
      if (overlaps(box)) return piece;
    }
  }
  return -1;
}

void fireWhenDue(uint32_t& counter, uint32_t period, int pattern, float x, float y) {
  // Fires on the call after the counter reaches the period, so the real spacing is one frame
  // longer: with period 3 the counter goes 1, 2, 3 and the fourth call fires. A period of 0 fires
  // on every call.
  if (counter < period) {
    counter += 1;
    return;
  }
  if (pattern < 0) spawnEnemyMissile(0, x, y);
  else spawnEnemyBullet(pattern, x, y);
  counter = 0;
}

void drawLabelAndFire(YakkaiRecord& r, const CarrierKind& kind, int piece) {
  const CarrierPiece& p = carrierPieces[piece];
  const float muzzleX = r.x + float(p.muzzleX);
  const float muzzleY = r.y + float(p.muzzleY);
  if (piece == CARRIER_CORE) {
    drawScannerLabel(r.name, r.x + float(p.labelX), r.y + float(p.labelY), r.coreHp);
    fireWhenDue(r.coreFireCounter, kind.corePeriod, 1, muzzleX, muzzleY);
    return;
  }
  drawScannerHp(r.x + float(p.labelX), r.y + float(p.labelY), r.partHp[piece]);
  if (p.group == CARRIER_GROUP_D) {
    const int turret = piece - YAKKAI_PART_D0;
    fireWhenDue(r.turretCounter[turret], kind.turretPeriod[turret], kind.turretPattern[turret], muzzleX, muzzleY);
  } else if (p.group == CARRIER_GROUP_E) {
    const int launcher = piece - YAKKAI_PART_E0;
    fireWhenDue(r.missileCounter[launcher], kind.launcherPeriod[launcher], -1, muzzleX, muzzleY);
  }
}

// A part's spark is medium, big on every third frame; the core's the other way round.
void sparkBetween(const YakkaiRecord& r, int piece, float fromX, float fromY) {
  const float x = (fromX + r.x + float(carrierPieces[piece].anchorX)) * 0.5f;
  const float y = (fromY + r.y + float(carrierPieces[piece].anchorY)) * 0.5f;
  // Comparing the two tests swaps the sizes for the core: in phase 0 a part gives true != false,
  // big, while the core gives true != true, medium.
  const bool big = (framePhase3 == 0) != (piece == CARRIER_CORE);
  if (big) explosionBigAt(x, y);
  else explosionMediumAt(x, y);
}

// Each shot of a kind over the body hurts the first standing piece under it.
void takeShotsOf(YakkaiRecord& r, const CarrierKind& kind, const ShotSlot* pool, int count,
                 int32_t (*overlaps)(const SDL_Rect*, int), void (*hook)(int*, int), bool renewsGate) {
  const SDL_Rect body = bodyBox(r);
  for (int s = 0; s < count; ++s) {
    if (pool[s].active != 1 || !overlaps(&body, s)) continue;
    // Passing the body test is not enough: a shot over a gap, or over parts already gone, finds no
    // piece and is left alone.
    const int piece = firstStandingPiece(r, kind.shotOrder, CARRIER_GROUP_COUNT,
                                         [s, overlaps](const SDL_Rect& box) { return overlaps(&box, s) == 1; });
    if (piece < 0) continue;
    int* hp = hpOf(r, piece);
    hook(hp, s);
    // Takes effect from the next frame on, as takeShots read the gate before the loop; several
    // shots can hit in one frame.
    if (renewsGate) r.timerMs = nowMs;
    // No spark on the hit that finishes a part: removeFallenPart sets off its big explosion
    // instead.
    if (*hp > 0) sparkBetween(r, piece, pool[s].x, pool[s].y);
  }
}

// Behind the 20 ms gate, which only main-shot hits renew.
void takeShots(YakkaiRecord& r, const CarrierKind& kind) {
  // A main-shot hit at 1000 holds back both kinds of shot until 1020; a rear-shot hit holds back
  // neither.
  if (nowMs - r.timerMs < 20) return;
  takeShotsOf(r, kind, shots, SHOT_SLOT_COUNT, overlapsMainShot, kind.shotHook, true);
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted != 1) return;
  takeShotsOf(r, kind, rearShots, REAR_SHOT_SLOT_COUNT, overlapsOshiriShot, damageByRearShotAlt, false);
}

// At most one contact every 500 ms, from the first standing piece under the craft; the body
// alone does nothing.
void touchCraft(YakkaiRecord& r, const CarrierKind& kind) {
  if (nowMs - r.contactMs < 500) return;
  const SDL_Rect body = bodyBox(r);
  if (overlapsPlayer(&body) != 1) return;
  const int piece = firstStandingPiece(r, contactOrder, CARRIER_GROUP_COUNT,
                                       [](const SDL_Rect& box) { return overlapsPlayer(&box) == 1; });
  if (piece < 0) return;
  const int group = carrierPieces[piece].group;
  int* hp = hpOf(r, piece);
  // Stamped only once a piece is found, so brushing the bare body does not use up the 500 ms.
  r.contactMs = nowMs;
  damageSuzaku(kind.contactFraction[group], kind.contactAdd[group], hp);
  rollEquipmentLoss(kind.lossFraction[group], 64);
  playerHitEffectAtCraft();
  if (*hp > 0)
    explosionMediumAt((float(SUZAKU_SPRITE_X) + anchorX(r, piece)) * 0.5f,
                      (float(SUZAKU_SPRITE_Y) + anchorY(r, piece)) * 0.5f);
}

// One fallen part a frame: its reward only with its big explosion.
void removeFallenPart(YakkaiRecord& r, const CarrierKind& kind) {
  for (int g = 0; g < REMOVAL_GROUPS; ++g) {
    const GroupRange& range = groupRanges[contactOrder[g]];
    for (int piece = range.first; piece < range.first + range.count; ++piece) {
      if (r.partAlive[piece] != 1 || r.partHp[piece] > 0) continue;
      // With the effect pool full the part still falls and sounds, but pays nothing.
      const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
      if (slot >= 0) {
        spawnExplosionBig(slot, anchorX(r, piece), anchorY(r, piece));
        rewardEnergy(0, kind.reward[contactOrder[g]], anchorX(r, piece), anchorY(r, piece));
      }
      playSe(SE_ENEMY_DESTROY_1, 0, 5);
      r.partAlive[piece] = 0;
      // Further parts at zero wait for later frames; if a launcher and a turret fall together, the
      // launcher goes first, as contactOrder begins with E.
      return;
    }
  }
}

}  // namespace

// The bay and core routines take no row, since every entry of theirs in carrierPieces has row 0.
void drawCarrierPiece(const CarrierSprites& sprites, int piece, int anim, float x, float y) {
  const CarrierPiece& p = carrierPieces[piece];
  const float px = x + float(p.drawX);
  const float py = y + float(p.drawY);
  switch (p.group) {
    case CARRIER_GROUP_A: sprites.plate(anim, p.row, px, py); break;
    case CARRIER_GROUP_B: sprites.block(anim, p.row, px, py); break;
    case CARRIER_GROUP_C: sprites.bay(anim, px, py); break;
    case CARRIER_GROUP_D: sprites.turret(anim, p.row, px, py); break;
    case CARRIER_GROUP_E: sprites.launcher(anim, p.row, px, py); break;
    default: sprites.core(anim, px, py); break;
  }
}

void runCarrierInView(YakkaiRecord& r, const CarrierKind& kind) {
  drawBossABody(r.x, r.y);
  for (uint8_t piece : carrierDrawOrder) {
    // Parts already removed are skipped, and with them their guns: drawing and firing share this
    // one test.
    if (*aliveWord(r, piece) != 1) continue;
    drawCarrierPiece(*kind.sprites, piece, r.animCounter, r.x, r.y);
    drawLabelAndFire(r, kind, piece);
  }
  // Runs through 0 to 123, 124 steps: 122 goes on to 123, and 123 goes back to 0.
  r.animCounter = r.animCounter > 122 ? 0 : r.animCounter + 1;
  takeShots(r, kind);
  touchCraft(r, kind);
  // Comes after shots and contact, so a part brought to zero this frame can go in this same frame.
  removeFallenPart(r, kind);
}

// Fills only life and hit points, looking up each part's group in carrierPieces; position, timers,
// fire counters and animation are left for the caller to set.
void standCarrierParts(YakkaiRecord& r, const int32_t (&hpByGroup)[CARRIER_GROUP_COUNT]) {
  r.coreAlive = 1;
  r.coreHp = hpByGroup[CARRIER_GROUP_CORE];
  for (int piece = 0; piece < YAKKAI_PART_COUNT; ++piece) {
    r.partAlive[piece] = 1;
    r.partHp[piece] = hpByGroup[carrierPieces[piece].group];
  }
}
