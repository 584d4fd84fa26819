/*
 * Flies small interceptors that seek out enemy missiles and destroy them by setting their hp to 0.
 * Each slot picks its own target by a fixed search pattern, launches from the craft and steers
 * until it overlaps the missile, loses it or leaves the area. A hit frees the slot at once; the
 * other endings go through state 3, which shows a spark in the next update. The smoke puffs have
 * their own pool and outlive the interceptor that left them.
 */
#include "player/hanagata_missile.h"

#include "enemies/enemy_shots.h"
#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"

HanagataMissile hanagataMissiles[HANAGATA_MISSILE_SLOT_COUNT] = {};
uint32_t hanagataTrailTime[HANAGATA_MISSILE_SLOT_COUNT] = {};
HanagataTrail hanagataTrails[HANAGATA_TRAIL_COUNT] = {};

namespace {

// The range test comes first because chooseMissile works with fixed indices up to 63.
bool missileQualifies(int t, int slot) {
  return t >= 0 && t < ENEMY_MISSILE_POOL_SIZE && enemyMissilePool[t].state == MISSILE_FLYING &&
         isHanagataTargetTaken(t, slot) == 0;
}

// The first qualifying missile from `from` to `to` inclusive, in either direction; -1 if none.
int searchMissiles(int slot, int from, int to) {
  // The direction follows from the ends, so slot 1 can walk from 63 down to 0; both ends are
  // tried.
  int step = from <= to ? 1 : -1;
  for (int t = from;; t += step) {
    if (missileQualifies(t, slot)) return t;
    if (t == to) return -1;
  }
}

// Slots 0 and 1 search the whole pool from either end, 2 and 3 a half each, 4 and 5 try one
// missile at random in either half.
int chooseMissile(int slot) {
  switch (slot) {
    case 0: return searchMissiles(slot, 0, 63);
    case 1: return searchMissiles(slot, 63, 0);
    // The level opens slots: 0 leaves slots 0 and 1 working, 1 adds slots 2 and 3, and 2 adds
    // slots 4 and 5.
    case 2: return hanagataMissileLevel >= 1 ? searchMissiles(slot, 32, 63) : -1;
    case 3: return hanagataMissileLevel >= 1 ? searchMissiles(slot, 31, 0) : -1;
    case 4:
    case 5: {
      if (hanagataMissileLevel != 2) return -1;
      // Slot 4 draws from 0 to 31 and slot 5 from 32 to 63. A miss costs nothing, and the slot
      // draws again at the next launch check.
      int t = (gameRand() & 31) + (slot == 5 ? 32 : 0);
      return missileQualifies(t, slot) ? t : -1;
    }
    default: return -1;
  }
}

void launchChecks() {
  for (int s = 0; s < HANAGATA_MISSILE_SLOT_COUNT; ++s) {
    const HanagataMissile& m = hanagataMissiles[s];
    if (m.state != 0 || nowMs - m.lastLaunchTime < HANAGATA_REARM_MS) continue;
    int t = chooseMissile(s);
    // The launch records its target at once, so later slots in this same pass see it as taken.
    if (t >= 0) launchHanagataMissile(t, s);
  }
}

bool outOfArea(const HanagataMissile& m) { return !insideMissileBoxLowEdgesIn(m.x, m.y); }

void flyInterceptor(int s) {
  HanagataMissile& m = hanagataMissiles[s];
  if (m.targetIndex < 0 || m.targetIndex >= ENEMY_MISSILE_POOL_SIZE) {
    m.state = 3;
    return;
  }
  EnemyShotRecord& missile = enemyMissilePool[m.targetIndex];
  if (missile.state == SHOT_FREE) {
    m.state = 3;
    return;
  }
  // A missile out of its flying state holds the interceptor where it is, unseen.
  if (missile.state != MISSILE_FLYING) return;
  // Steering runs on alternate frames, movement on each one. The aim points from the target back
  // to the interceptor, and turning against it brings the heading round to the target.
  if (frameParity == 0) {
    m.aim = bearingDegrees(m.x, m.y, missile.x, missile.y);
    turnAgainstBearingFolded(&m.heading, m.aim, 14.0625f);
  }
  moveAngle16Layer15(m.heading, &m.x, &m.y, 7.3f);
  if (outOfArea(m)) {
    m.state = 3;
    return;
  }
  // Each slot has its own trail timer, so the interceptors leave smoke independently.
  if (nowMs - hanagataTrailTime[s] > 30) {
    spawnHanagataTrail(m.x, m.y);
    hanagataTrailTime[s] = nowMs;
  }
  drawHanagataMissileSprite(0, m.x, m.y);
  if (frameParity == 0) drawHanagataMissileSprite(1, missile.x, missile.y);
  SDL_Rect box = {toCoordinate16(missile.x), toCoordinate16(missile.y), 11, 11};
  if (overlapsHanagataMissile(&box, s) == 1) {
    // Goes straight to free instead of state 3, so a hit adds no spark here.
    m.state = 0;
    // The missile's own update ends it.
    missile.hp = 0;
  }
}

}  // namespace

void updateHanagataMissiles() {
  // Runs before the equipment test so that smoke already in the air still fades after the launcher
  // is lost.
  updateHanagataTrails();
  if (equipmentSlots[SLOT_HANAGATA_MISSILE].fitted != 1) return;
  if (frameParity == 0) launchChecks();
  for (int s = 0; s < HANAGATA_MISSILE_SLOT_COUNT; ++s) {
    HanagataMissile& m = hanagataMissiles[s];
    if (m.state == 1) {
      flyInterceptor(s);
    } else if (m.state == 3) {
      m.state = 0;
      spawnSpark(firstFreeEffectSlot(EFFECT_SPARK), m.x, m.y);
    }
  }
}

void launchHanagataMissile(int targetIndex, int slot) {
  if (slot < 0 || slot >= HANAGATA_MISSILE_SLOT_COUNT) return;
  if (targetIndex < 0 || targetIndex >= ENEMY_MISSILE_POOL_SIZE) return;
  HanagataMissile& m = hanagataMissiles[slot];
  const EnemyShotRecord& missile = enemyMissilePool[targetIndex];
  m.state = 1;
  m.x = 294;
  m.y = 181;
  m.targetIndex = targetIndex;
  // The arguments are swapped compared with aim, which gives the opposite bearing: the interceptor
  // starts out facing its target.
  m.heading = bearingDegrees(missile.x, missile.y, m.x, m.y);
  m.aim = bearingDegrees(m.x, m.y, missile.x, missile.y);
  // Rearming counts from the launch, not from the end of the flight.
  m.lastLaunchTime = nowMs;
  // Paid at launch, whether or not the interceptor hits; the same amount goes into the usage
  // total.
  playerEnergy -= 0.586f;
  usedEnergyTotal += 0.586f;
}

int isHanagataTargetTaken(int targetIndex, int slot) {
  for (int s = 0; s < HANAGATA_MISSILE_SLOT_COUNT; ++s)
    if (s != slot && hanagataMissiles[s].state == 1 && hanagataMissiles[s].targetIndex == targetIndex) return 1;
  return 0;
}

void spawnHanagataTrail(float x, float y) {
  for (HanagataTrail& t : hanagataTrails) {
    // With no free entry the loop runs out and the puff is simply left out.
    if (t.state == 1) continue;
    t = {x, y, 1, 0};
    return;
  }
}

void updateHanagataTrails() {
  for (HanagataTrail& t : hanagataTrails) {
    if (t.state != 1) continue;
    drawHanagataTrailSprite(t.age, t.x, t.y);
    t.x += scrollDeltaDiv15.x;
    t.y += scrollDeltaDiv15.y;
    // Drawn at ages 0 to 24, so a puff lasts 25 updates.
    if (t.age >= 24) t.state = 0;
    else t.age += 1;
  }
}

void drawHanagataMissileSprite(int mode, float x, float y) {
  if (mode == 0) blitCell(imgShotH, 0, 0, 12, 12, x, y);
  else if (mode == 1) blitCell(imgShotH, 12, 0, 11, 11, x, y);
}

void drawHanagataTrailSprite(int age, float x, float y) {
  // Three frames per 12-pixel cell: age 7 gives column 24, age 23 gives 84, and from 24 on it
  // stays at 96.
  int column = age >= 24 ? 96 : 12 * ((age < 0 ? 0 : age) / 3);
  blitCell(imgShotHk, column, 0, 12, 12, x, y);
}
