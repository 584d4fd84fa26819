/*
 * Runs two kinds of carrier nest, each a core ringed by eight shells, through one set of routines;
 * a NestKind table supplies the pool, hit points, lifetime, bullet limit and sheets that differ. A
 * spawned nest appears, then drifts and fires, and ends either destroyed through its core or
 * hatched when its life runs out; both ends free the record and count the carrier off. While it is
 * in view, weapons and contact first lower the hit points of single parts, and the loss of a shell
 * or of the whole nest is settled at the end of the same update. The named draw routines at the
 * bottom are what the tables draw through.
 */
#include "bosses/su.h"

#include <SDL.h>

#include "bosses/crawlers.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/small_enemies.h"
#include "field/blit_cell.h"
#include "player/energy.h"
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
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

SuRecord suPool[SU_POOL_SIZE] = {};
SuRecord shiroSuPool[SHIRO_SU_POOL_SIZE] = {};
uint32_t lastSuEdgeSpawnMs = 0;

// Shells 1 to 4 on the corners, 5 to 8 on the middles of the sides, the core in the centre.
const SuPartBox suPartBoxes[SU_PART_COUNT] = {
    {19, 19, 10}, {0, 0, 24},  {24, 0, 24},  {0, 24, 24},  {24, 24, 24},
    {12, 0, 24},  {0, 12, 24}, {24, 12, 24}, {12, 24, 24},
};

namespace {

// The core has to stay index 0, below the shells: loops from SU_FIRST_SHELL leave it out, and the
// downward search in firstPartUnder reaches it last.
enum { SU_CORE = 0, SU_FIRST_SHELL = 1, SU_LAST_SHELL = 8, SU_BODY = 48, SU_CORE_CELL = 10, SU_SHELL_CELL = 24 };
enum { APPEAR_LAST_FRAME = 140, CORE_ANIM_WRAPS_ABOVE = 161, WANDER_FRAMES = 1300 };
// The two gates are milliseconds on nowMs, but MISSILE_LIMIT counts frames spent in view.
enum : uint32_t { SHOT_GATE_MS = 20, CONTACT_GATE_MS = 500, MISSILE_LIMIT = 240 };

// Kept from one blit to the next, since blitCore can fall back on the source.x used last.
struct SpriteRects {
  SDL_Rect source;
  SDL_Rect destination;
};

// One kind of nest: its pool, its numbers and its sheets.
struct NestKind {
  SuRecord* pool;
  int size;
  int psychoKind;
  int32_t coreHp;
  uint32_t lifeMs;
  // Counted in frames in view: 120 for SU against 60 for SHIRO SU, which so fires about twice as
  // often.
  uint32_t bulletLimit;
  bool shiro;
  // The address of the image variable, not the surface itself, so the constant table needs no
  // loaded image and each blit reads the current one.
  SDL_Surface** coreSheet;
  // Entry 0 is null here and in drawShells because the core has fields of its own; loops over
  // either must start at 1.
  SDL_Surface** shellSheets[SU_PART_COUNT];
  SpriteRects* coreRects;
  SpriteRects* shellRects;
  // The kind's named sprite routines, which the update and the figure draw through.
  void (*drawCore)(int anim, float x, float y);
  void (*drawShells[SU_PART_COUNT])(float x, float y);
};

// nestRects has no twin for the second kind, as both draw their body through drawSuNest.
SpriteRects suCoreRects, shiroSuCoreRects, nestRects;
SpriteRects suShellRects[SU_PART_COUNT], shiroSuShellRects[SU_PART_COUNT];

// clang-format off
const NestKind su = {suPool, SU_POOL_SIZE, PSYCHO_TARGET_SU, 4, SU_LIFE_MS, 120, false, &imgEnemyDC0,
                     {nullptr, &imgEnemyDC1, &imgEnemyDC2, &imgEnemyDC3, &imgEnemyDC4, &imgEnemyDC5, &imgEnemyDC6,
                      &imgEnemyDC7, &imgEnemyDC8},
                     &suCoreRects, suShellRects, drawSuCore,
                     {nullptr, drawSuShell1, drawSuShell2, drawSuShell3, drawSuShell4, drawSuShell5, drawSuShell6,
                      drawSuShell7, drawSuShell8}};
// clang-format on
// clang-format off
const NestKind shiroSu = {shiroSuPool, SHIRO_SU_POOL_SIZE, PSYCHO_TARGET_SHIRO_SU, 2, SHIRO_SU_LIFE_MS, 60, true,
                          &imgEnemyDD0,
                          {nullptr, &imgEnemyDD1, &imgEnemyDD2, &imgEnemyDD3, &imgEnemyDD4, &imgEnemyDD5,
                           &imgEnemyDD6, &imgEnemyDD7, &imgEnemyDD8},
                          &shiroSuCoreRects, shiroSuShellRects, drawShiroSuCore,
                          {nullptr, drawShiroSuShell1, drawShiroSuShell2, drawShiroSuShell3, drawShiroSuShell4,
                           drawShiroSuShell5, drawShiroSuShell6, drawShiroSuShell7, drawShiroSuShell8}};
// clang-format on

const float nestSpeeds[3] = {1.6f, 1.8f, 2.0f};

// The core's cycle runs up through its eight cells and back; -1 outside it.
int coreCell(int anim) {
  // Counts 0 to 69 give cells 0 to 6, 70 to 99 hold cell 7, and 100 to 169 come back down: 105
  // gives 6 and 165 gives 0.
  if (anim < 0 || anim > 169) return -1;
  if (anim < 70) return anim / 10;
  if (anim < 100) return 7;
  return 6 - (anim - 100) / 10;
}

void blitCore(const NestKind& k, int anim, float x, float y) {
  // Outside the cycle the cell is -1, and the core is drawn with the source x of its last blit.
  const int cell = coreCell(anim);
  SpriteRects& r = *k.coreRects;
  blitCell(*k.coreSheet, r.source, r.destination, cell < 0 ? r.source.x : cell * SU_CORE_CELL, 0, SU_CORE_CELL,
           SU_CORE_CELL, x, y);
}

// Corner shells show on framePhase4 0 and 1, side shells on 2 and 3, one cell each.
void blitShell(const NestKind& k, int shell, float x, float y) {
  // Shell 6 on phase 3 gives 3 - 2 = 1 and shows its second cell, from source x 24; on phase 0 it
  // gives -2 and is not drawn. Corner and side shells therefore never show on the same frame.
  const int firstPhase = shell <= 4 ? 0 : 2;
  const int cell = int(framePhase4) - firstPhase;
  if (cell != 0 && cell != 1) return;
  SpriteRects& r = k.shellRects[shell];
  blitCell(*k.shellSheets[shell], r.source, r.destination, cell * SU_SHELL_CELL, 0, SU_SHELL_CELL, SU_SHELL_CELL, x, y);
}

float cornerX(const SuRecord& s, int part) { return s.x + float(suPartBoxes[part].dx); }
float cornerY(const SuRecord& s, int part) { return s.y + float(suPartBoxes[part].dy); }

// With the nest at (100, 50), shell 8 is the 24-pixel square at (112, 74) and the core the
// 10-pixel square at (119, 69).
SDL_Rect partBox(const SuRecord& s, int part) {
  const SuPartBox& b = suPartBoxes[part];
  return SDL_Rect{toCoordinate16(cornerX(s, part)), toCoordinate16(cornerY(s, part)), Uint16(b.size), Uint16(b.size)};
}

// Encloses every part box, the farthest edge being 24 + 24 = 48, so whatever misses the body
// cannot touch a part.
SDL_Rect bodyBox(const SuRecord& s) { return SDL_Rect{toCoordinate16(s.x), toCoordinate16(s.y), SU_BODY, SU_BODY}; }

// A wipe frees SU but leaves SHIRO SU standing with the counter already cleared.
void countOffCarrier() {
  if (carrierCount > 0) --carrierCount;
}

// The record is not marked as taken here; startNest must change its state before the next claim,
// or the same record is handed out twice.
SuRecord* claimNest(const NestKind& k) {
  for (int i = 0; i < k.size; ++i)
    if (k.pool[i].state == SU_FREE) return &k.pool[i];
  return nullptr;
}

// Name and position are not touched, so the caller has to set them.
void startNest(SuRecord& s, const NestKind& k, int32_t state) {
  s.speed = nestSpeeds[gameRand() % 3];
  s.state = state;
  s.heading = gameRand() % 360;
  s.wanderCounter = 0;
  s.partHp[SU_CORE] = k.coreHp;
  s.partAlive[SU_CORE] = 1;
  for (int p = SU_FIRST_SHELL; p <= SU_LAST_SHELL; ++p) s.partHp[p] = 2, s.partAlive[p] = 1;
  // Zero stamps leave the shot and contact gates open from the start.
  s.timerMs = s.contactMs = 0;
  // Life is counted from here, so the time spent appearing uses up part of it.
  s.birthMs = nowMs;
  s.bulletCounter = s.missileCounter = 0;
  s.animCounter = 0;
}

void spawnNest(const NestKind& k, const char* name, float x, float y) {
  if (!enemySpawnsAllowed()) return;
  SuRecord* s = claimNest(k);
  if (s == nullptr) return;
  // Counted only once a record is claimed; a full pool must not raise carrierCount, as no nest
  // would later count it off.
  ++carrierCount;
  s->name = name;
  s->x = x;
  s->y = y;
  startNest(*s, k, SU_APPEARING);
}

bool insideAppearWindow(const SuRecord& s) { return insideAppearingBox(s.x, s.y); }
bool insideViewWindow(const SuRecord& s) { return insideWideBox(s.x, s.y); }

void stepAppearing(SuRecord& s) {
  // Half speed while appearing, and none of stepActive's firing, shot or contact steps run yet.
  moveAngle24Layer15(float(s.heading), &s.x, &s.y, s.speed * 0.5f);
  wrapWorldPosition(&s.x, &s.y);
  if (insideAppearWindow(s)) drawStartEneCariC(s.animCounter, s.x, s.y);
  if (s.animCounter >= APPEAR_LAST_FRAME) {
    // The core's animation uses the same counter once the nest is active, so it starts again at 0.
    s.animCounter = 0;
    s.state = SU_ACTIVE;
  } else {
    ++s.animCounter;
  }
}

// The core becomes a DANGO and each remaining shell may crawl off as a MUKADE; no reward.
void hatch(SuRecord& s) {
  s.state = SU_FREE;
  countOffCarrier();
  for (int p = SU_CORE; p <= SU_LAST_SHELL; ++p) {
    if (s.partAlive[p] == 1) {
      // The core hatches without a roll; a live shell does so on four rolls in nine.
      if (p == SU_CORE) spawnDango(s.x + 12, s.y + 12);
      else if (gameRand() % 9 < 4) spawnMukade(cornerX(s, p), cornerY(s, p));
    }
    s.partAlive[p] = 0;
    // All eight shell places explode, those of shells lost earlier included.
    if (p != SU_CORE) explosionMediumAt(cornerX(s, p), cornerY(s, p));
  }
  if (insideWideBox(s.x, s.y)) explosionMediumAt(s.x, s.y);
}

void wander(SuRecord& s) {
  // A nest drifts on one heading until the 1301st call. Later turns restart the counter between 0
  // and 499, so the next one comes 802 to 1301 calls after.
  if (s.wanderCounter < WANDER_FRAMES) {
    ++s.wanderCounter;
    return;
  }
  s.wanderCounter = gameRand() % 500;
  if (gameRand() % 5 == 0) spawnMukade(s.x, s.y);
  s.heading = gameRand() % 360;
}

void fire(SuRecord& s, const NestKind& k) {
  // Called only in view, so both counters stand still while the nest is outside and go on from
  // there when it returns.
  if (s.bulletCounter < k.bulletLimit) {
    ++s.bulletCounter;
  } else {
    // The random number is drawn only for a SHIRO SU, which fires pattern 3 on one roll in three.
    const int pattern = k.shiro && gameRand() % 3 == 0 ? 3 : 2;
    spawnEnemyBullet(pattern, s.x + 25, s.y + 13);
    s.bulletCounter = 0;
  }
  if (s.missileCounter < MISSILE_LIMIT) {
    ++s.missileCounter;
  } else {
    spawnEnemyMissile(0, s.x + 25, s.y + 13);
    s.missileCounter = 0;
  }
}

void drawNest(const SuRecord& s, const NestKind& k) {
  // The core is drawn first, the nest body over it and the shells last. The 19 repeats the core's
  // offset in suPartBoxes; the two must agree, or shots would test beside the picture.
  k.drawCore(s.animCounter, s.x + 19, s.y + 19);
  drawSuNest(s.x, s.y);
  drawScannerLabel(s.name, s.x, s.y - 24, s.partHp[SU_CORE]);
  for (int p = SU_FIRST_SHELL; p <= SU_LAST_SHELL; ++p) {
    if (s.partAlive[p] != 1) continue;
    k.drawShells[p](cornerX(s, p), cornerY(s, p));
    drawScannerHp(cornerX(s, p), cornerY(s, p), s.partHp[p]);
  }
}

// Shells from 8 down to 1, then the core: the first live part under the weapon box, or -1.
int firstPartUnder(const SuRecord& s, int (*overlaps)(const SDL_Rect&, int), int slot) {
  // Boxes overlap, so the order decides who is hit: side shells before corner shells, and the core
  // only when no live shell is under the weapon. Live shells thus shield the core.
  for (int p = SU_LAST_SHELL; p >= SU_CORE; --p) {
    if (s.partAlive[p] != 1) continue;
    const SDL_Rect box = partBox(s, p);
    if (overlaps(box, slot)) return p;
  }
  return -1;
}

int mainShotOver(const SDL_Rect& box, int slot) { return overlapsMainShot(&box, slot); }
int rearShotOver(const SDL_Rect& box, int slot) { return overlapsOshiriShot(&box, slot); }
// The slot is ignored; it is there so that this test fits the same function pointer as the two
// shot tests.
int craftOver(const SDL_Rect& box, int) { return overlapsPlayer(&box); }

void explodeHitPart(const SuRecord& s, int part, float weaponX, float weaponY) {
  // Halfway between the weapon and the part's corner: a shot at x 100 and a corner at 120 give
  // 110.
  const float x = (weaponX + cornerX(s, part)) / 2;
  const float y = (weaponY + cornerY(s, part)) / 2;
  if (part == SU_CORE) explosionBigAt(x, y);
  else explosionMediumAt(x, y);
}

// One main shot and one rear shot at most: the first over the body, on the first part under it.
void takeShots(SuRecord& s) {
  // Holds back both weapons, but only a main shot's hit restarts it.
  if (nowMs - s.timerMs < SHOT_GATE_MS) return;
  const SDL_Rect body = bodyBox(s);
  const int shot = firstMainShotOver(body);
  if (shot >= 0) {
    const int part = firstPartUnder(s, mainShotOver, shot);
    if (part >= 0) {
      damageByShot(&s.partHp[part], shot);
      s.timerMs = nowMs;
      // A part brought below 1 shows nothing here; dropLostShell or destroyNest gives it its
      // explosion at the end of the frame.
      if (s.partHp[part] >= 1) explodeHitPart(s, part, shots[shot].x, shots[shot].y);
    }
  }
  const int rear = firstRearShotOver(body);
  if (rear >= 0) {
    // A shell that the main shot has just emptied still counts as live, since partAlive is cleared
    // only in dropLostShell, so it can take the rear shot as well.
    const int part = firstPartUnder(s, rearShotOver, rear);
    if (part >= 0) {
      damageByRearShot(&s.partHp[part], rear);
      if (s.partHp[part] >= 1) explodeHitPart(s, part, rearShots[rear].x, rearShots[rear].y);
    }
  }
}

// The gate restarts only after a touch the part survives, with its explosion shown.
void touchCraft(SuRecord& s) {
  if (nowMs - s.contactMs < CONTACT_GATE_MS) return;
  const SDL_Rect body = bodyBox(s);
  if (!overlapsPlayer(&body)) return;
  const int part = firstPartUnder(s, craftOver, 0);
  // Where shells are gone, the craft can lie over the body and touch no live part; then there is
  // no damage and the gate stays open.
  if (part < 0) return;
  if (part == SU_CORE) {
    damageSuzaku(0.005f, 73, &s.partHp[part]);
    rollEquipmentLoss(0.024f, 64);
  } else {
    damageSuzaku(0.003f, 48, &s.partHp[part]);
    rollEquipmentLoss(0.013f, 128);
  }
  playerHitEffectAtCraft();
  // If the part is used up the gate is not restarted, so another live part can be touched on the
  // very next frame.
  if (s.partHp[part] < 1) return;
  const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM);
  if (slot < 0) return;
  spawnExplosionMedium(slot, (SUZAKU_SPRITE_X + cornerX(s, part)) / 2, (SUZAKU_SPRITE_Y + cornerY(s, part)) / 2);
  s.contactMs = nowMs;
}

// At most one shell a frame; its reward (and a SHIRO SU's MUKADE) comes with its big explosion.
void dropLostShell(SuRecord& s, const NestKind& k) {
  for (int p = SU_FIRST_SHELL; p <= SU_LAST_SHELL; ++p) {
    // The lowest-numbered emptied shell goes first; a second one waits, still live, for the next
    // frame.
    if (s.partAlive[p] != 1 || s.partHp[p] >= 1) continue;
    const float x = cornerX(s, p), y = cornerY(s, p);
    const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
    if (slot >= 0) {
      spawnExplosionBig(slot, x, y);
      if (k.shiro) spawnMukade(x, y);
      rewardEnergy(0, k.shiro ? 1.21f : 0.21f, x, y);
    }
    // The sound and the loss come even when no effect slot was free, in which case the reward was
    // passed over.
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    s.partAlive[p] = 0;
    return;
  }
}

void destroyNest(SuRecord& s, const NestKind& k) {
  s.state = SU_FREE;
  s.partAlive[SU_CORE] = 0;
  if (k.shiro) {
    rewardEnergy(0, 20.56f, s.x + 12, s.y + 12);
    spawnDango(s.x + 12, s.y + 12);
  } else {
    rewardEnergy(0, 4.11f, s.x + 12, s.y + 24);
  }
  for (int p = SU_FIRST_SHELL; p <= SU_LAST_SHELL; ++p) {
    const float x = cornerX(s, p), y = cornerY(s, p);
    // Shells still standing when the core goes pay no reward; only those dropped one by one in
    // dropLostShell do. For a plain SU, each that gets an explosion slot releases a MUKADE.
    if (s.partAlive[p] == 1) {
      s.partAlive[p] = 0;
      const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
      if (slot < 0) continue;
      spawnExplosionBig(slot, x, y);
      if (!k.shiro) spawnMukade(x, y);
    } else {
      explosionMediumAt(x, y);
    }
  }
  explosionBigAt(s.x + 12, s.y + 12);
  explosionMediumAt(s.x - 12, s.y - 12);
  explosionMediumAt(s.x - 12, s.y + 24);
  explosionMediumAt(s.x + 24, s.y - 12);
  explosionMediumAt(s.x + 24, s.y + 24);
  // One chance in 170 for a SHIRO SU and one in 240 for a SU.
  if (gameRand() % (k.shiro ? 170 : 240) == 0) spawnHakase(s.x + 12, s.y + 12);
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
  ++destroyedCount;
  countOffCarrier();
  // Only a destroyed nest lowers the mission's points; one that hatches leaves them as they are.
  remainingPoints -= 15;
}

void stepActive(SuRecord& s, const NestKind& k) {
  // The rest of this frame still runs, and hatching follows on the next update. If the core falls
  // on this same frame, destroyNest overwrites the state with SU_FREE, so a nest never both
  // hatches and is destroyed, and is counted off once.
  if (nowMs - s.birthMs >= k.lifeMs) s.state = SU_HATCHING;
  moveAngle24Layer15(float(s.heading), &s.x, &s.y, s.speed);
  wrapWorldPosition(&s.x, &s.y);
  wander(s);
  // Out of view a nest still ages, moves and turns, but it neither fires nor is drawn or hit.
  if (!insideViewWindow(s)) return;
  fire(s, k);
  drawNest(s, k);
  // Runs from 0 to 162 and then wraps, so it stays within the range coreCell can map.
  s.animCounter = s.animCounter > CORE_ANIM_WRAPS_ABOVE ? 0 : s.animCounter + 1;
  takeShots(s);
  touchCraft(s);
  dropLostShell(s, k);
  // Comes last, so a shell emptied on this frame has already been paid for by dropLostShell when
  // the rest of the nest goes.
  if (s.partHp[SU_CORE] < 1) destroyNest(s, k);
}

void updateNests(const NestKind& k) {
  for (int i = 0; i < k.size; ++i) {
    SuRecord& s = k.pool[i];
    // Called for free slots too, which is why the state goes along. It gets the core's hit points
    // by pointer, so it runs ahead of the core test at the end of stepActive.
    updatePsychoLaserForTarget(i, k.psychoKind, s.state, s.x + 12, s.y + 12, &s.partHp[SU_CORE]);
    switch (s.state) {
      case SU_APPEARING: stepAppearing(s); break;
      case SU_HATCHING: hatch(s); break;
      case SU_ACTIVE: stepActive(s, k); break;
      default: break;
    }
  }
}

void drawFigure(const NestKind& k, int showName, const char* name, float nameDx, float x, float y) {
  // The figure borrows slot 0's animCounter and needs no live nest. It steps that counter through
  // the same 0 to 162 cycle as stepActive and draws all eight shells whatever partAlive says.
  SuRecord& first = k.pool[0];
  k.drawCore(first.animCounter, x + 19, y + 19);
  drawSuNest(x, y);
  for (int p = SU_FIRST_SHELL; p <= SU_LAST_SHELL; ++p)
    k.drawShells[p](x + float(suPartBoxes[p].dx), y + float(suPartBoxes[p].dy));
  if (showName == 1) drawTextB6(screenSurface, x + nameDx, y, "%s", name);
  first.animCounter = first.animCounter < 162 ? first.animCounter + 1 : 0;
}

}  // namespace

void spawnSu(float x, float y) { spawnNest(su, "SU", x, y); }
void spawnShiroSu(float x, float y) { spawnNest(shiroSu, "SHIRO SU", x, y); }

void spawnSuFromEdge() {
  if (!timedSpawnDue(lastSuEdgeSpawnMs, SU_EDGE_INTERVAL_MS)) return;
  SuRecord* s = claimNest(su);
  if (s == nullptr) return;
  ++carrierCount;
  s->name = "SU xx";
  switch (gameRand() % 4) {
    // Each side starts the nest beyond the edge: at y -72, for example, the 48-pixel body ends at
    // -24.
    case 0: s->x = float(gameRand() % 600), s->y = -72; break;
    case 1: s->x = float(gameRand() % 600), s->y = 447; break;
    case 2: s->x = -96, s->y = float(gameRand() % 375); break;
    default: s->x = 696, s->y = float(gameRand() % 375); break;
  }
  // An edge nest skips the appearing state and is active from its first update.
  startNest(*s, su, SU_ACTIVE);
  // Reached only when a nest was placed; a call that finds the pool full returns before it.
  lastSuEdgeSpawnMs = nowMs;
}

void updateShiroSu() { updateNests(shiroSu); }
void updateSu() { updateNests(su); }

// The tables point at these routines, and these hand the table back. blitCore and blitShell must
// therefore draw straight from the sheets; calling k.drawCore or k.drawShells there would recurse
// without end.
void drawSuCore(int anim, float x, float y) { blitCore(su, anim, x, y); }
void drawSuShell1(float x, float y) { blitShell(su, 1, x, y); }
void drawSuShell2(float x, float y) { blitShell(su, 2, x, y); }
void drawSuShell3(float x, float y) { blitShell(su, 3, x, y); }
void drawSuShell4(float x, float y) { blitShell(su, 4, x, y); }
void drawSuShell5(float x, float y) { blitShell(su, 5, x, y); }
void drawSuShell6(float x, float y) { blitShell(su, 6, x, y); }
void drawSuShell7(float x, float y) { blitShell(su, 7, x, y); }
void drawSuShell8(float x, float y) { blitShell(su, 8, x, y); }
void drawShiroSuCore(int anim, float x, float y) { blitCore(shiroSu, anim, x, y); }
void drawShiroSuShell1(float x, float y) { blitShell(shiroSu, 1, x, y); }
void drawShiroSuShell2(float x, float y) { blitShell(shiroSu, 2, x, y); }
void drawShiroSuShell3(float x, float y) { blitShell(shiroSu, 3, x, y); }
void drawShiroSuShell4(float x, float y) { blitShell(shiroSu, 4, x, y); }
void drawShiroSuShell5(float x, float y) { blitShell(shiroSu, 5, x, y); }
void drawShiroSuShell6(float x, float y) { blitShell(shiroSu, 6, x, y); }
void drawShiroSuShell7(float x, float y) { blitShell(shiroSu, 7, x, y); }
void drawShiroSuShell8(float x, float y) { blitShell(shiroSu, 8, x, y); }

void drawSuNest(float x, float y) {
  // Parity 0 shows the cell at source x 0 and parity 1 the one at 48.
  blitCell(imgEnemyDC9, nestRects.source, nestRects.destination, int(frameParity) * SU_BODY, 0, SU_BODY, SU_BODY, x, y);
}

void drawSuFigure(int showName, float x, float y) { drawFigure(su, showName, "SU", -18, x, y); }
void drawShiroSuFigure(int showName, float x, float y) { drawFigure(shiroSu, showName, "SHIRO SU", -54, x, y); }
