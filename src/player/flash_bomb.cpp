/*
 * Turns a press of button 4 into a blast that sweeps the enemy pools once, then pays for it with
 * one bomb from stock and refunds some energy. Most targets pass through blastObject, blastTurret
 * or blastSubPart, which check that the target is live and in the blast window, then kill it or
 * cut its hp, and add an explosion if it is also inside a display box. Those helpers share a
 * cursor over the effect slots, which is valid only between the start and the end of
 * runFlashBombBlast.
 */
#include "player/flash_bomb.h"

#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"

uint32_t flashButtonTime = 0;

namespace {

// The blast reaches one view around the view; explosions only show near it.
bool inBlastWindow(float x, float y) { return insideOneViewAroundBoxEdgesIn(x, y); }

// Nothing frees an effect slot during a blast, so the search for the next free one goes on from
// where the last one was found instead of from the first slot each time.
struct BlastCursor {
  // False outside a blast, where slots may be freed between calls and the search has to start from
  // the first.
  bool inBlast;
  // Big and small explosions have separate flags within one slot, so each kind advances its own
  // position.
  int big;
  int small;
};
BlastCursor cursor = {false, 0, 0};

int nextFreeSlot(int kind, int* from) {
  if (!cursor.inBlast) return firstFreeEffectSlot(kind);
  // Once a search runs off the end, the stored position is the pool size and later searches of
  // that kind return -1 at once.
  for (int slot = *from; slot < EFFECT_POOL_SIZE; ++slot) {
    const EffectSlot& e = effectPool[slot];
    if ((kind == EFFECT_EXPLOSION_BIG ? e.explosionBigActiveA : e.explosionSmallActiveA) == 0) {
      *from = slot + 1;
      return slot;
    }
  }
  *from = EFFECT_POOL_SIZE;
  return -1;
}

void explodeBig(float x, float y) { spawnExplosionBig(nextFreeSlot(EFFECT_EXPLOSION_BIG, &cursor.big), x, y); }
void explodeSmall(float x, float y) { spawnExplosionSmall(nextFreeSlot(EFFECT_EXPLOSION_SMALL, &cursor.small), x, y); }

// The integer division comes first and the cast drops the fraction: 10 gives 4, 9 gives 3, and 1
// to 3 give 0.
int halved(int hp) { return int(float(hp / 2) - 0.5f); }
// Truncates after taking off a half: 12 gives 9, 10 gives 7 and 1 gives 0.
int fourFifths(int hp) { return int(double(hp) * 0.8 - 0.5); }

// Most records keep their state words unsigned; the blast reads them as the signed words they hold.
int* word(uint32_t& w) { return reinterpret_cast<int*>(&w); }

// 0 is the free state of every kind the blast kills.
void kill(int* state, int32_t* classCounter) {
  *state = 0;
  // Counts the kill even for kinds that pass no class counter, such as enemy missiles.
  destroyedCount += 1;
  if (classCounter) *classCounter -= 1;
}

bool flashButtonsUp() {
  return joystickInput.button3 != 1 && keyboardInput.button3 != 1 && joystickInput.button4 != 1 &&
         keyboardInput.button4 != 1;
}

struct Offset {
  float x, y;
};

// Offsets in pixels from the carrier's x and y; the index is the same one that selects partAlive
// and partHp.
const Offset kZyamaBays[4] = {{0, 0}, {0, 24}, {48, 0}, {48, 24}};
// Index 0 is the SU's core, which the blast takes as the body.
const Offset kSuShells[9] = {{0, 0}, {0, 0}, {24, 0}, {0, 24}, {24, 24}, {12, 0}, {0, 12}, {24, 12}, {12, 24}};

const Offset kYakkaiGroup3[8] = {{12, 0}, {12, 72}, {156, 0}, {156, 72}, {48, 12}, {48, 60}, {120, 12}, {120, 60}};
const Offset kYakkaiGroups12[8] = {{48, 24}, {48, 48}, {96, 24}, {96, 48}, {12, 12}, {12, 60}, {132, 12}, {132, 60}};
const Offset kYakkaiGroup4[12] = {{0, 24},  {12, 12},  {108, 18}, {0, 60},  {12, 72},  {108, 66},
                                  {60, 18}, {156, 12}, {168, 24}, {60, 66}, {156, 72}, {168, 60}};
const Offset kYakkaiGroup5[8] = {{48, 0}, {144, 54}, {48, 72}, {144, 18}, {36, 54}, {132, 0}, {36, 18}, {132, 72}};

// Where each group of a carrier's 36 parts starts in its part array, by part kind modulo 4.
struct PartGroup {
  const Offset* offsets;
  int count;
  int first;
};
// The rows follow the part kinds, not the array order: groups 1 and 2 own parts 0 to 7, group 3
// parts 8 to 15, group 4 parts 16 to 27 and group 5 parts 28 to 35. Both carrier types use these
// rows, as their kinds differ by 4.
const PartGroup kPartGroups[4] = {
    {kYakkaiGroup3, 8, 8}, {kYakkaiGroups12, 8, 0}, {kYakkaiGroup4, 12, 16}, {kYakkaiGroup5, 8, 28}};

// Takes the pool by reference so that its size is deduced and the whole array is visited; free
// records are passed too and are turned away by the state test in blastObject.
template <typename Record, int N>
void blastPool(Record (&pool)[N], int kind) {
  for (Record& r : pool) blastObject(kind, word(r.state), &r.x, &r.y, &r.hp);
}

void blastCrawler(CrawlerRecord& c, int headKind) {
  // The body segments go before the head, because killing the head clears the shared state and
  // blastObjectPart would then skip them. They only show explosions; the hp belongs to the head.
  for (int s = 1; s < CRAWLER_SEGMENT_COUNT; ++s) blastObjectPart(&c.state, &c.segX[s], &c.segY[s]);
  blastObject(headKind, &c.state, &c.segX[0], &c.segY[0], &c.hp);
}

// A freed carrier may keep stale part flags; only a record in use has parts to blast.
void blastZyama(ZyamaRecord& z, int turretKind) {
  if (z.state != ZYAMA_FREE)
    for (int p = 0; p < ZYAMA_BAY_COUNT; ++p)
      blastTurret(turretKind, word(z.partAlive[p]), p, &z.x, &z.y, &z.partHp[p]);
  blastObject(FLASH_KIND_ZYAMA_CORE, &z.state, &z.x, &z.y, &z.coreHp);
}

void blastSu(SuRecord& s, int turretKind) {
  // Part 0 is left out here because its hp is the body's, which the call below handles.
  if (s.state != SU_FREE)
    for (int p = 1; p < SU_PART_COUNT; ++p) blastTurret(turretKind, word(s.partAlive[p]), p, &s.x, &s.y, &s.partHp[p]);
  blastObject(FLASH_KIND_BODY, &s.state, &s.x, &s.y, &s.partHp[0]);
}

void blastCarrierParts(YakkaiRecord& y, int kindBase) {
  if (y.state == YAKKAI_FREE) return;
  // Groups 1 and 2, then 3, 4 and 5.
  static const int order[4] = {FLASH_YAKKAI_GROUPS_1_2, FLASH_YAKKAI_GROUP_3, FLASH_YAKKAI_GROUP_4,
                               FLASH_YAKKAI_GROUP_5};
  // The base shifts the kind to the carrier's type. For SHIRO YAKKAI, base 4 plus group 4's kind 2
  // gives 6, which blastSubPart folds back to row 2; its position 5 is array part 21.
  for (int kind : order) {
    const PartGroup& g = kPartGroups[kind];
    for (int p = 0; p < g.count; ++p)
      blastSubPart(kindBase + kind, word(y.partAlive[g.first + p]), p, &y.x, &y.y, &y.partHp[g.first + p]);
  }
}

// Each tile tries the effect slots from the first, a medium or a big explosion by a coin toss.
void explodeLasubosuTile(float x, float y) {
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    // The coin is tossed again for each slot, so a slot whose tossed kind is busy is passed over
    // even if its other kind is free. A tile that finds no match shows no explosion.
    if ((gameRand() & 1) == 1) {
      if (effectPool[slot].explosionMediumActive == 0) {
        spawnExplosionMedium(slot, x, y);
        return;
      }
    } else if (effectPool[slot].explosionBigActiveA == 0) {
      spawnExplosionBig(slot, x, y);
      return;
    }
  }
}

void blastLasubosu() {
  if (lasubosu.state != LASUBOSU_FIGHT) return;
  // One test on the whole enemy decides for its tiles; they have no window test of their own.
  if (!insideLasubosuBox(lasubosu.x, lasubosu.y)) return;
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    if (lasubosu.tileAlive[t] != 1) continue;
    // 100 becomes 90 and 6 becomes 5, but 1 to 5 stay as they are, so this step cannot bring a
    // living tile down to 0.
    lasubosu.tileHp[t] = int(double(lasubosu.tileHp[t]) * 0.9 + 0.5);
    explodeLasubosuTile(lasubosu.tileX[t] + 12, lasubosu.tileY[t] + 12);
  }
}

}  // namespace

// Buttons 3 and 4 share one timer: a press of either, or a refused bomb, holds both tests off
// until more than 500 ms have passed. Letting go of both buttons on both devices clears the timer,
// so quick separate presses need not wait.
void useFlashBomb() {
  if (nowMs - flashButtonTime > FLASH_BUTTON_REPEAT_MS) {
    // This does not end the call: a button 4 press in the same frame is still served below.
    if (joystickInput.button3 == 1 || keyboardInput.button3 == 1) flashButtonTime = nowMs;
    if (joystickInput.button4 == 1 || keyboardInput.button4 == 1) {
      if (flashBombStock >= 1) {
        playSe(SE_ENEMY_DESTROY_1, 0, 2);
        playSe(SE_HIT_2, 0, 5);
        runFlashBombBlast();
        flashBombStock -= 1;
        // The warning step caps the energy later in the same frame.
        playerEnergy += playerMaxEnergy * 0.25f + 70.0f;
        // The warning state does not fall by itself while the energy stays under its maximum, so
        // it is reset here; if the energy is still low, the voice warning starts over.
        energyWarningState = 0;
      } else {
        playSwitch(SWITCH_CANCEL, 0, 0);
      }
      flashButtonTime = nowMs;
    }
  }
  if (flashButtonsUp()) flashButtonTime = 0;
}

void blastObject(int kind, int* state, float* x, float* y, int* hp) {
  if (!inBlastWindow(*x, *y)) return;
  // These kinds are also hit in state 3, which the others ignore.
  const bool deep = kind == FLASH_KIND_BODY || kind == FLASH_KIND_KURO_HEBI;
  if (!(*state == 1 || *state == 2 || (deep && *state == 3))) return;
  const float px = *x, py = *y;
  // First the effect on the record, then, in the second switch, the explosion. An unknown kind
  // leaves here with nothing changed.
  switch (kind) {
    case FLASH_KIND_PROJECTILE: kill(state, nullptr); break;
    case FLASH_KIND_SHURIKEN: kill(state, &kiraiCount); break;
    case FLASH_KIND_KIRAI: kill(state, &kiraiCount); break;
    case FLASH_KIND_DUMMY: kill(state, &dummyCount); break;
    case FLASH_KIND_FIGHTER: kill(state, &fighterCount); break;
    case FLASH_KIND_SHIP: kill(state, &shipCount); break;
    case FLASH_KIND_TANK: kill(state, &tankCount); break;
    case FLASH_KIND_KURAGE: kill(state, &kiraiCount); break;
    case FLASH_KIND_SEA:
    case FLASH_KIND_BODY:
    case FLASH_KIND_ZYAMA_CORE:
    // Only the hp changes; a result of 0 does not free the record or count as a kill in this
    // function.
    case FLASH_KIND_YAKKAI_CORE: *hp = halved(*hp); break;
    case FLASH_KIND_KURO_HEBI:
    case FLASH_KIND_SHIRO_YAKKAI: *hp = fourFifths(*hp); break;
    default: return;
  }
  // Picks the explosion's size, its offset and the box it must be in. The box is tested with the
  // object's own x and y, not with the shifted explosion point.
  switch (kind) {
    case FLASH_KIND_SHIP:
    case FLASH_KIND_TANK:
    case FLASH_KIND_KURAGE:
    case FLASH_KIND_SEA:
      if (insideSmallBoxEdgesIn(px, py)) explodeSmall(px, py);
      break;
    case FLASH_KIND_BODY:
    case FLASH_KIND_KURO_HEBI:
      if (insideOuterBoxEdgesIn(px, py)) explodeBig(px, py);
      break;
    case FLASH_KIND_ZYAMA_CORE:
      if (insideOuterBoxEdgesIn(px, py)) explodeBig(px + 12, py + 12);
      break;
    case FLASH_KIND_YAKKAI_CORE:
    case FLASH_KIND_SHIRO_YAKKAI:
      if (insideOuterBoxEdgesIn(px, py)) explodeBig(px + 72, py + 24);
      break;
    // Missiles, shuriken, KIRAI, DUMMY and FIGHTER kinds: a big explosion, but within the small
    // box.
    default:
      if (insideSmallBoxEdgesIn(px, py)) explodeBig(px, py);
      break;
  }
}

// Purely visual: the state is the owner's and is read, not written, so the call has to come while
// the owner is still live.
void blastObjectPart(int* state, float* x, float* y) {
  if (!(*state == 1 || *state == 2 || *state == 3)) return;
  if (inBlastWindow(*x, *y) && insideSmallBoxEdgesIn(*x, *y)) explodeBig(*x, *y);
}

void blastTurret(int kind, int* partAlive, int position, float* x, float* y, int* partHp) {
  // x and y are the owner's, so its turrets are in or out of the window together.
  if (*partAlive != 1 || !inBlastWindow(*x, *y)) return;
  Offset offset;
  switch (kind) {
    case FLASH_TURRET_ZYAMA:
    case FLASH_TURRET_ZYAMA_SHIRO:
      if (position < 0 || position >= ZYAMA_BAY_COUNT) return;
      offset = kZyamaBays[position];
      break;
    case FLASH_TURRET_SU:
    case FLASH_TURRET_SHIRO_SU:
      // Position 0 is refused because it stands for the body, not a shell.
      if (position < 1 || position >= SU_PART_COUNT) return;
      offset = kSuShells[position];
      break;
    default: return;
  }
  // Plain ZYAMA and SU lose the part outright; the two SHIRO kinds keep it with halved hp. Neither
  // case touches destroyedCount.
  if (kind == FLASH_TURRET_ZYAMA || kind == FLASH_TURRET_SU) *partAlive = 0;
  else *partHp = halved(*partHp);
  if (insideSmallBoxEdgesIn(*x, *y)) explodeBig(*x + offset.x, *y + offset.y);
}

void blastSubPart(int kind, int* partAlive, int position, float* x, float* y, int* partHp) {
  if (kind < FLASH_YAKKAI_GROUP_3 || kind > FLASH_SHIRO_YAKKAI_GROUP_5) return;
  // Kinds 0 to 3 and 4 to 7 fold onto the same four rows, since the two carrier types share one
  // layout.
  const PartGroup& group = kPartGroups[kind % 4];
  if (position < 0 || position >= group.count) return;
  if (*partAlive != 1 || !inBlastWindow(*x, *y)) return;
  // The SHIRO kinds must be tested first, as the last branch destroys whatever the earlier ones
  // let through.
  if (kind >= FLASH_SHIRO_YAKKAI_GROUP_3) *partHp = fourFifths(*partHp);
  else if (kind == FLASH_YAKKAI_GROUPS_1_2) *partHp = halved(*partHp);
  else *partAlive = 0;
  if (insideOuterBoxEdgesIn(*x, *y)) explodeBig(*x + group.offsets[position].x, *y + group.offsets[position].y);
}

void runFlashBombBlast() {
  // Restarts both slot searches, since effects have come and gone since the last blast.
  cursor = {true, 0, 0};
  blastPool(dangoPool, FLASH_KIND_KIRAI);
  blastPool(hoshiPool, FLASH_KIND_KIRAI);
  for (int i = 0; i < OTORI_POOL_SIZE; ++i) {
    blastObject(FLASH_KIND_DUMMY, word(otoriPoolA[i].state), &otoriPoolA[i].x, &otoriPoolA[i].y, &otoriPoolA[i].hp);
    blastObject(FLASH_KIND_DUMMY, word(otoriPoolB[i].state), &otoriPoolB[i].x, &otoriPoolB[i].y, &otoriPoolB[i].hp);
  }
  blastPool(zakoPool, FLASH_KIND_FIGHTER);
  blastPool(hayabusaPool, FLASH_KIND_FIGHTER);
  blastPool(manziPool, FLASH_KIND_FIGHTER);
  blastPool(sakanaPool, FLASH_KIND_SHIP);
  blastPool(mushiPool, FLASH_KIND_TANK);
  blastPool(kuragePool, FLASH_KIND_KURAGE);
  // MUKADE heads count as fighters, so one blast kills them, while the HEBI below lose half their
  // hp.
  for (CrawlerRecord& m : mukadePool) blastCrawler(m, FLASH_KIND_FIGHTER);
  blastPool(samePool, FLASH_KIND_SEA);
  blastPool(syachiPool, FLASH_KIND_SEA);
  blastPool(kazikiPool, FLASH_KIND_SEA);
  blastPool(kuziraPool, FLASH_KIND_SEA);
  blastCrawler(kuroHebi, FLASH_KIND_KURO_HEBI);
  for (CrawlerRecord& h : hebiPool) blastCrawler(h, FLASH_KIND_BODY);
  for (ZyamaRecord& z : zyamaPool) blastZyama(z, FLASH_TURRET_ZYAMA);
  blastZyama(zyamaShiro, FLASH_TURRET_ZYAMA_SHIRO);
  for (SuRecord& s : suPool) blastSu(s, FLASH_TURRET_SU);
  for (SuRecord& s : shiroSuPool) blastSu(s, FLASH_TURRET_SHIRO_SU);
  blastObject(FLASH_KIND_SHIRO_YAKKAI, word(shiroYakkai.coreAlive), &shiroYakkai.x, &shiroYakkai.y,
              &shiroYakkai.coreHp);
  blastCarrierParts(shiroYakkai, FLASH_SHIRO_YAKKAI_GROUP_3);
  for (YakkaiRecord& y : yakkaiPool) {
    blastObject(FLASH_KIND_YAKKAI_CORE, word(y.coreAlive), &y.x, &y.y, &y.coreHp);
    blastCarrierParts(y, FLASH_YAKKAI_GROUP_3);
  }
  blastPool(shurikenPool, FLASH_KIND_SHURIKEN);
  // Bullets are cleared wherever they are, without window test, count or explosion; missiles in
  // the next line go through the normal test.
  for (EnemyShotRecord& b : enemyBulletPool) b.state = SHOT_FREE;
  blastPool(enemyMissilePool, FLASH_KIND_PROJECTILE);
  blastLasubosu();
  // Returns later calls of the blast helpers to a search from the first slot.
  cursor.inBlast = false;
}
