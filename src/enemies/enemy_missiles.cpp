/*
 * Runs homing missiles, their smoke and the shuriken in fixed pools, where a record's state
 * decides what its next update does. A missile may slide first, then flies and steers until it is
 * shot, leaves its box or grows too old; an old one is marked spent, and the following update
 * frees it with a spark. Flying missiles add smoke through op 0 of updateMissileSmoke, and op 1
 * must be called separately to draw and age it. Shuriken fly straight from a screen edge.
 * kiraiCount rises by one per throw, so each path that frees a shuriken must lower it once.
 */
#include "enemies/enemy_missiles.h"

#include <cmath>

#include "bosses/kame.h"
#include "enemies/small_enemies.h"
#include "player/energy.h"
#include "player/kodaizin_allies.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/effect_sprites.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

uint32_t missileSmokeStamps[ENEMY_MISSILE_POOL_SIZE] = {};
uint32_t shurikenThrowStampMs = 0;

namespace {

enum {
  // Counted from birthMs, which a contact sets anew, so a missile that survives a contact gets its
  // full life again. The time spent sliding counts as well.
  MISSILE_LIFE_MS = 4500,
  MISSILE_HARMLESS_MS = 500,
  MISSILE_SLIDE_FRAMES = 90,
  SMOKE_EVERY_MS = 30,
  SMOKE_LAST_AGE = 83,
  SHURIKEN_EVERY_MS = 50,
};

const float missileSpeeds[5] = {3.8f, 3.95f, 4.1f, 4.25f, 4.4f};
// Degrees added to the direct aim at launch, in pairs for either side. The smallest is 67, so a
// MIS A starts well off the craft and has to curve in.
const int32_t missileTurns[10] = {67, -67, 90, -90, 112, -112, 135, -135, 157, -157};
const float missileSteerStep = 4.21875f;
// Radians added to a shuriken's aim, at most 1 either way. Zero stands twice, so two of the 18
// entries throw it straight at the craft.
const float shurikenJitter[18] = {1.0f, 0.875f,  0.75f,  0.625f,  0.5f,  0.375f,  0.25f,  0.125f,  0.0f,
                                  0.0f, -0.125f, -0.25f, -0.375f, -0.5f, -0.625f, -0.75f, -0.875f, -1.0f};

// The craft point the missiles home on: where the craft is drawn.
const float CRAFT_X = float(SUZAKU_SPRITE_X);
const float CRAFT_Y = float(SUZAKU_SPRITE_Y);

// Fills what both kinds share. The turn and angle are left to the caller, which must set them
// before the next update.
void launch(EnemyShotRecord& m, uint32_t state, const char* name, float x, float y) {
  m.state = state;
  m.name = name;
  m.hp = 1;
  m.animCounter = 0;
  m.x = x + 5.0f;
  m.y = y + 5.0f;
  m.birthMs = nowMs;
  m.speed = missileSpeeds[gameRand() % 5];
}

// The first main shot that overlaps, then the first rear shot: each destroys the missile and
// flies on.
void missileShotTest(EnemyShotRecord& m, const SDL_Rect& box) {
  // The gate is read once for both tests, so a main shot and a rear shot may both count in the
  // same frame.
  if (nowMs - m.lastHitMs < ENEMY_SHOT_GATE_MS) return;
  if (firstMainShotOver(box) >= 0) {
    // Only the hit points change here; flyMissile frees the record and plays the effects once both
    // tests are done.
    m.hp = 0;
    m.lastHitMs = nowMs;
  }
  if (firstRearShotOver(box) >= 0) {
    m.hp = 0;
    m.lastHitMs = nowMs;
  }
}

void missileContact(EnemyShotRecord& m, SDL_Rect& box) {
  // The shot test runs first, so a missile shot down in this frame no longer harms the craft.
  if (m.hp <= 0 || nowMs - m.birthMs < MISSILE_HARMLESS_MS) return;
  if (overlapsPlayer(&box)) {
    damageSuzaku(0.017f, 97, &m.hp);
    rollEquipmentLoss(0.024f, 73);
    rollPanelDamage(53);
    // Restarting the birth time makes the missile harmless for another 500 ms, so one overlap does
    // not hurt on each frame.
    m.birthMs = nowMs;
    playerHitEffectAtCraft();
  } else if (hitKodaizinAlly(&box, 0, 0.017f, 97, &m.hp) == 1) {
    m.birthMs = nowMs;
  }
}

void steerMissile(EnemyShotRecord& m) {
  // For a missile vx holds the bearing to the craft in degrees, not a velocity; movement comes
  // from angle and speed.
  m.vx = bearingDegrees(m.x, m.y, CRAFT_X, CRAFT_Y);
  turnAgainstBearingFolded(&m.angle, m.vx, missileSteerStep);
}

void slideMissile(EnemyShotRecord& m) {
  // Drifts with half the scroll and a quarter of the missile's speed: at speed 3.8 that is 0.95
  // pixels a frame, to the right when turn is set and to the left otherwise.
  m.x += 0.5f * scrollDeltaDiv15.x + (m.turn != 0 ? m.speed * 0.25f : -(m.speed * 0.25f));
  m.y += 0.5f * scrollDeltaDiv15.y;
  wrapWorldPosition(&m.x, &m.y);
  if (insideLargeBox(m.x, m.y)) drawStartEneMS(m.animCounter, m.turn == 1 ? 11 : 0, m.x, m.y);
  // Tested after the move with a counter that starts at 0, so the slide takes 91 updates. The
  // counter is cleared before the state changes to flying.
  if (m.animCounter >= MISSILE_SLIDE_FRAMES) {
    m.animCounter = 0;
    m.state = MISSILE_FLYING;
  } else {
    m.animCounter += 1;
  }
}

void flyMissile(EnemyShotRecord& m, int slot) {
  // Does not return: the missile still moves, draws and can hit in this frame. Leaving the box or
  // being destroyed below replaces the state with SHOT_FREE, and then no closing spark appears.
  if (nowMs - m.birthMs >= MISSILE_LIFE_MS) m.state = SHOT_SPENT;
  if (framePhase3 != 0) steerMissile(m);
  moveAngle16Layer15(m.angle, &m.x, &m.y, m.speed);
  // Wrapping comes before the box test, so the test sees the wrapped position.
  wrapWorldPosition(&m.x, &m.y);
  if (!insideMissileBox(m.x, m.y)) {
    m.state = SHOT_FREE;
    return;
  }
  // Each slot has its own stamp, so several missiles keep separate puff rhythms.
  if (nowMs - missileSmokeStamps[slot] > SMOKE_EVERY_MS) {
    updateMissileSmoke(0, m.x, m.y);
    missileSmokeStamps[slot] = nowMs;
  }
  drawEnemyMissileSprite(m.x, m.y, m.angle);
  drawScannerLabel(m.name, m.x - 12.0f, m.y, m.hp);
  SDL_Rect box = {toCoordinate16(m.x), toCoordinate16(m.y), 11, 11};
  missileShotTest(m, box);
  missileContact(m, box);
  // A HANAGATA MISSILE destroys missiles by setting their hit points to 0; this carries it out.
  if (m.hp <= 0) {
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    m.state = SHOT_FREE;
    // A missile takes 1 off remainingPoints and leaves destroyedCount alone; a shot-down shuriken
    // takes 5 and is counted.
    remainingPoints -= 1;
    explosionBigAt(m.x, m.y);
  }
}

int shurikenCap() {
  // The cap is handed to the free-record search as its length, so a cap of 3 opens slots 0 to 2
  // only, and 0 means no shuriken.
  if (missionNumber == AREA_X_NUMBER) return SHURIKEN_POOL_SIZE;
  if (missionNumber == 0) return 0;
  if (missionNumber == 1) return 3;
  return kame.wreckHits == KAME_WRECK_HITS_FULL ? 2 : 11;
}

void shurikenShotTest(EnemyShotRecord& s, const SDL_Rect& box) {
  if (nowMs - s.lastHitMs < ENEMY_SHOT_GATE_MS) return;
  const int shot = firstMainShotOver(box);
  if (shot >= 0) {
    damageByShotHeavy(&s.hp, shot);
    s.lastHitMs = nowMs;
    explosionMediumAt(s.x - 6.0f, s.y - 6.0f);
  }
  const int rear = firstRearShotOver(box);
  if (rear >= 0) {
    damageByRearShot(&s.hp, rear);
    explosionMediumAt(s.x - 6.0f, s.y - 6.0f);
  }
}

// A shuriken that touches the craft loses one hit point and flies on.
void shurikenContact(EnemyShotRecord& s, SDL_Rect& box) {
  if (s.hp <= 0 || nowMs - s.birthMs < ENEMY_CONTACT_GATE_MS) return;
  if (overlapsPlayer(&box)) {
    damageSuzaku(0.017f, 23, &s.hp);
    rollEquipmentLoss(0.005f, 256);
    s.birthMs = nowMs;
    playerHitEffectAtCraft();
  } else if (hitKodaizinAlly(&box, 0, 0.017f, 23, &s.hp) == 1) {
    explosionBigAt(s.x, s.y);
    s.birthMs = nowMs;
  }
}

void flyShuriken(EnemyShotRecord& s) {
  s.x += scrollDeltaDiv15.x + s.vx;
  s.y += scrollDeltaDiv15.y + s.vy;
  if (!insideShurikenBox(s.x, s.y)) {
    s.state = SHOT_FREE;
    kiraiCount -= 1;
    return;
  }
  drawShurikenSprite(s.animCounter, s.x, s.y);
  drawScannerLabel(s.name, s.x - 12.0f, s.y, s.hp);
  // Counts 0 to 10 and starts over, 11 steps a cycle.
  s.animCounter = s.animCounter >= 10 ? 0 : s.animCounter + 1;
  SDL_Rect box = {toCoordinate16(s.x), toCoordinate16(s.y), 12, 12};
  shurikenShotTest(s, box);
  shurikenContact(s, box);
  // The UFO POWER shield blows up what comes within 36 pixels of the craft, for nothing.
  if (unmoEventState == UNMO_EVENT_SHIELD && insideUnmoShieldBox(s.x, s.y)) s.state = SHURIKEN_BLOWN_UP;
  // Comes after the shield test and overrides it: a shuriken shot down inside the shield still
  // pays energy and is freed here, so kiraiCount drops only once.
  if (s.hp < 1) {
    explosionBigAt(s.x - 6.0f, s.y - 6.0f);
    rewardEnergy(0, 5.5f, s.x, s.y);
    playSe(SE_ENEMY_DESTROY_1, 0, 2);
    s.state = SHOT_FREE;
    remainingPoints -= 5;
    destroyedCount += 1;
    kiraiCount -= 1;
  }
}

}  // namespace

void throwShuriken(EnemyShotRecord& s, const char* name) {
  kiraiCount += 1;
  s.state = SHOT_FLYING;
  s.name = name;
  s.animCounter = 0;
  s.hp = 8;
  s.speed = float(3 + gameRand() % 5);
  // Picks one of four edges and starts the shuriken 12 pixels beyond the 600 by 375 area, at a
  // random place along that edge.
  switch (gameRand() & 3) {
    case 0: s.x = -12.0f, s.y = float(gameRand() % 375); break;
    case 1: s.x = 612.0f, s.y = float(gameRand() % 375); break;
    case 2: s.x = float(gameRand() % 600), s.y = -12.0f; break;
    default: s.x = float(gameRand() % 600), s.y = 387.0f; break;
  }
  // The angle is in radians, unlike a missile's. With a direct aim of 0, a jitter of 0.5 and speed
  // 4, vx is about 3.51 and vy about 1.92; both then stay fixed for the flight.
  s.angle = std::atan2(float(SUZAKU_HIT_Y) - s.y, float(SUZAKU_HIT_X) - s.x) + shurikenJitter[gameRand() % 18];
  s.vx = std::cos(s.angle) * s.speed;
  s.vy = std::sin(s.angle) * s.speed;
}

void spawnEnemyMissile(int kind, float x, float y) {
  if (enemySpawnsAllowed() && (kind == 0 || kind == 1)) {
    const int slot = firstFreeShotRecord(enemyMissilePool, ENEMY_MISSILE_POOL_SIZE);
    if (slot >= 0) {
      EnemyShotRecord& m = enemyMissilePool[slot];
      if (kind == 0) {
        launch(m, MISSILE_FLYING, "MIS A", x, y);
        m.turn = missileTurns[gameRand() % 10];
        m.angle = gameDegrees(std::atan2(CRAFT_Y - m.y, CRAFT_X - m.x)) + float(m.turn);
        // Brings the angle back into 0 to 360: 20 - 67 = -47 becomes 313, and 300 + 90 = 390
        // becomes 30.
        if (m.angle < 0.0f) m.angle += 360.0f;
        else if (m.angle > 360.0f) m.angle -= 360.0f;
        m.vx = bearingDegrees(m.x, m.y, CRAFT_X, CRAFT_Y);
      } else {
        launch(m, MISSILE_SLIDING, "MIS B", x, y);
        m.turn = gameRand() % 2;
        // Faces the way slideMissile will move it, so flight begins in the direction of the slide.
        m.angle = m.turn == 1 ? 0.0f : 180.0f;
      }
    }
  }
  playSe(SE_ENEMY_BULLET, 0, 2);
}

void updateEnemyMissiles() {
  for (int i = 0; i < ENEMY_MISSILE_POOL_SIZE; ++i) {
    EnemyShotRecord& m = enemyMissilePool[i];
    if (m.state == MISSILE_SLIDING) {
      slideMissile(m);
    } else if (m.state == SHOT_SPENT) {
      m.state = SHOT_FREE;
      if (insideMissileBox(m.x, m.y)) sparkAt(m.x - 5.0f, m.y - 5.0f);
    } else if (m.state == MISSILE_FLYING) {
      flyMissile(m, i);
    }
  }
}

void updateMissileSmoke(int op, float x, float y) {
  if (op == 0) {
    // Takes the first inactive puff; when the pool is full the new puff is dropped.
    for (SmokePuff& puff : missileSmokePool)
      if (puff.active == 0) {
        puff = {x, y, 1, 0};
        return;
      }
  } else if (op == 1) {
    for (SmokePuff& puff : missileSmokePool) {
      if (puff.active == 0) continue;
      drawMissileSmokeSprite(int(puff.frame), puff.x, puff.y);
      puff.x += scrollDeltaDiv15.x;
      puff.y += scrollDeltaDiv15.y;
      // Tested after drawing, so a puff is drawn 84 times, at ages 0 to 83.
      if (puff.frame < SMOKE_LAST_AGE) puff.frame += 1;
      else puff.active = 0;
    }
  }
}

void spawnShuriken() {
  if (areaLetter != 'D' || !enemySpawnsAllowed() || nowMs - shurikenThrowStampMs < SHURIKEN_EVERY_MS) return;
  const int slot = firstFreeShotRecord(shurikenPool, shurikenCap());
  if (slot < 0) return;
  throwShuriken(shurikenPool[slot], "SYURIKEN");
  // Stamped only after a throw, so a full pool does not start a new wait and the next frame may
  // try again.
  shurikenThrowStampMs = nowMs;
}

void updateShuriken() {
  for (EnemyShotRecord& s : shurikenPool) {
    if (s.state == SHURIKEN_BLOWN_UP) {
      // The shield's victims are freed here an update later. They count as destroyed but pay no
      // energy and leave remainingPoints unchanged.
      explosionMediumAt(s.x - 6.0f, s.y - 6.0f);
      s.state = SHOT_FREE;
      destroyedCount += 1;
      kiraiCount -= 1;
    } else if (s.state == SHOT_FLYING) {
      flyShuriken(s);
    }
  }
}
