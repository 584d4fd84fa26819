/*
 * Runs the three fighter kinds from spawn to kill. A spawn claims a pool record, which a placer
 * fills; the update functions then pick a routine by the record's state, so a fighter
 * materialises, flies, and ends by being shot, rammed or retired by age. An active frame steers
 * first, then wraps the position and takes the hit box from it, and only near the screen goes on
 * to draw, fire and take hits. ZAKO and MANZI may also turn raider and go for the sea base. Record
 * fields such as mode and missileCounter mean different things by kind.
 */
#include "enemies/fighters.h"

#include "enemies/enemy_images.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/small_enemies.h"
#include "player/energy.h"
#include "player/kaizyou_kichi.h"
#include "player/kodaizin_allies.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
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

uint32_t zakoEdgeStampMs = 0;
uint32_t hayabusaEdgeStampMs = 0;
uint32_t manziEdgeStampMs = 0;

namespace {

enum {
  FIGHTER_LIFE_MS = 240000,
  REHEADING_FRAMES = 360,
  MISSILE_FRAMES = 360,
  ZAKO_EDGE_MS = 11000,
  HAYABUSA_EDGE_MS = 17000,
  MANZI_EDGE_MS = 10000,
};

const float zakoSpeeds[5] = {1.6f, 1.75f, 1.9f, 2.05f, 2.2f};
const float hayabusaSpeeds[5] = {3.2f, 3.4f, 3.6f, 3.8f, 4.0f};
const float manziSpeeds[5] = {3.0f, 3.2f, 3.4f, 3.6f, 3.8f};
// Sixteen ZAKO steps, or eight of HAYABUSA, come to about 22.5 degrees.
const float zakoTurnStep = 1.4062f;
const float hayabusaTurnStep = 2.8125f;

// The craft point is where the craft is drawn; the base point where the sea base is.
const float CRAFT_X = float(SUZAKU_SPRITE_X);
const float CRAFT_Y = float(SUZAKU_SPRITE_Y);
float basePointX() { return kaizyouKichiOffset.x + float(KAIZYOU_KICHI_X); }
float basePointY() { return kaizyouKichiOffset.y + float(KAIZYOU_KICHI_Y); }

// What a craft ram and an ally ram cost each kind, and what a kill pays.
struct FighterKind {
  int psychoKind;
  float killEnergy;
  int killPoints;
  float lossFraction;
  int lossOneIn;
  int panelOneIn;  // 0: no panel roll
  float allyFraction;
  int allyAdd;
};

const FighterKind zakoKind = {PSYCHO_TARGET_ZAKO, 1.63f, 3, 0.024f, 64, 0, 0.003f, 73};
const FighterKind hayabusaKind = {PSYCHO_TARGET_HAYABUSA, 2.41f, 5, 0.024f, 64, 0, 0.003f, 73};
const FighterKind manziKind = {PSYCHO_TARGET_MANZI, 3.15f, 8, 0.027f, 128, 9, 0.027f, 64};

// ---- spawning ----

float startHeading() { return (gameRand() & 1) == 0 ? 180.0f : 0.0f; }

void placeCommon(EnemyRecord& r, uint32_t state, const char* name, int32_t hp, float x, float y) {
  r.state = state;
  r.name = name;
  r.hp = hp;
  r.x = x;
  r.y = y;
  r.birthMs = nowMs;
  r.animCounter = 0;
  // Zero stamps leave the shot and contact gates open once the clock is past the gate length.
  r.lastHitMs = 0;
  r.lastContactMs = 0;
}

void placeZako(EnemyRecord& r, uint32_t state, const char* name, float x, float y) {
  placeCommon(r, state, name, 1, x, y);
  r.heading = startHeading();
  r.speed = zakoSpeeds[gameRand() % 5];
  // 0, one chance in 13, makes a raider of the sea base; other values hunt the craft.
  r.mode = gameRand() % 13;
  // A random start keeps fighters that spawn together from firing in step.
  r.actionTimer = uint32_t(gameRand() % 120);
  r.missileCounter = 0;
}

void placeHayabusa(EnemyRecord& r, uint32_t state, const char* name, float x, float y) {
  placeCommon(r, state, name, 2, x, y);
  r.heading = startHeading();
  r.speed = hayabusaSpeeds[gameRand() % 5];
  r.actionTimer = uint32_t(gameRand() % 120);
  r.missileCounter = 0;
}

// A MANZI keeps its slot's old heading until its first re-aim.
void placeManzi(EnemyRecord& r, uint32_t state, const char* name, float x, float y) {
  placeCommon(r, state, name, 3, x, y);
  r.speed = manziSpeeds[gameRand() % 5];
  // While entering, this picks the side to slide to; in flight the same field counts frames to the
  // next re-aim.
  r.mode = gameRand() & 1;
  r.actionTimer = uint32_t(gameRand() % 150);
  // Not an angle for MANZI but a role: 0, one chance in 13, is a raider, and 2 to 24 a hunter.
  r.aimHeading = float((gameRand() % 13) * 2);
}

using Placer = void (*)(EnemyRecord&, uint32_t, const char*, float, float);

void spawnInto(EnemyRecord* pool, int count, Placer place, uint32_t state, const char* name, float x, float y) {
  if (!enemySpawnsAllowed()) return;
  EnemyRecord* r = claimEnemy(pool, count, &fighterCount);
  if (r != nullptr) place(*r, state, name, x, y);
}

// The stamp moves only when a fighter came: a full pool tries again next time.
void spawnFromEdge(uint32_t* stamp, uint32_t intervalMs, EnemyRecord* pool, int count, Placer place, const char* name) {
  if (!timedSpawnDue(*stamp, intervalMs)) return;
  EnemyRecord* r = claimEnemy(pool, count, &fighterCount);
  if (r == nullptr) return;
  float x = 0;
  float y = 0;
  placeAtEdge(&x, &y);
  // From the edge a fighter starts ACTIVE and skips the materialising.
  place(*r, ENEMY_ACTIVE, name, x, y);
  *stamp = nowMs;
}

// ---- the states every fighter shares ----

// Slides sideways by a third of its speed (side +1 or -1; 0 stays put) while it materialises;
// row < 0 is not drawn.
void enterFighter(EnemyRecord& r, int side, int row) {
  if (side != 0) {
    r.x += 0.5f * scrollDeltaDiv15.x + (side > 0 ? r.speed / 3.0f : -(r.speed / 3.0f));
    r.y += 0.5f * scrollDeltaDiv15.y;
  }
  wrapWorldPosition(&r.x, &r.y);
  if (row >= 0 && insideLargeBox(r.x, r.y)) drawStartEneB(r.animCounter, uint16_t(row), r.x, r.y);
  if (r.animCounter >= ENEMY_APPEAR_LAST_FRAME) {
    // Cleared because flight uses the counter afresh: for re-heading by ZAKO and HAYABUSA, for the
    // sprite frame by MANZI.
    r.animCounter = 0;
    r.state = ENEMY_ACTIVE;
  } else {
    r.animCounter += 1;
  }
}

// Entering side and row of ZAKO and HAYABUSA, by their heading: only 180 and 0 slide.
void enterByHeading(EnemyRecord& r, int rowHeading180, int rowHeading0) {
  // Exact comparison works because startHeading assigns just these two values and the heading does
  // not change while entering.
  if (r.heading == 180.0f) enterFighter(r, -1, rowHeading180);
  else if (r.heading == 0.0f) enterFighter(r, 1, rowHeading0);
  else enterFighter(r, 0, -1);
}

void ageFighter(EnemyRecord& r) {
  if (nowMs - r.birthMs >= FIGHTER_LIFE_MS) r.state = ENEMY_LEAVING;
}

// The first half of a kill: freed, paid and blown up. countKill is the second.
void payKill(EnemyRecord& r, const FighterKind& kind) {
  // The position stays in the freed record, so the reward, the explosion and a parting shot can
  // still use it.
  r.state = ENEMY_FREE;
  rewardEnergy(0, kind.killEnergy, r.x, r.y);
  explosionBigAt(r.x, r.y);
}

void countKill(const FighterKind& kind) {
  playSe(SE_ENEMY_DESTROY_1, 0, 2);
  destroyedCount += 1;
  fighterCount -= 1;
  remainingPoints -= kind.killPoints;
}

// A ram on the sea base, in either mode and also off screen, once per 500 ms on phase-four
// frames. False when the base's counter-attack freed the fighter: it ends its frame there.
bool ramSeaBase(EnemyRecord& r, const SDL_Rect& box, float shieldPerSpeed, int chance) {
  // True means fly on, whether the ram was not due or was survived.
  if (nowMs - r.lastContactMs < ENEMY_CONTACT_GATE_MS || !(kaizyouKichiShield > 0.0f) || framePhase4 != 0 ||
      !overlapsKaizyouKichi(&box))
    return true;
  markKaizyouKichiUnderAttack();
  if (insideLargeBox(r.x, r.y)) {
    playSe(SE_ROUND_HIT, 0, 1);
    explosionSmallAt((r.x + basePointX()) * 0.5f, (r.y + basePointY()) * 0.5f);
  }
  // The slowest ZAKO takes 1.6 * 5 = 8 off the shield and the slowest MANZI 3 * 2 = 6. The result
  // may fall below 0, so a test for a lost base must use <= 0, not == 0.
  kaizyouKichiShield -= r.speed * shieldPerSpeed;
  r.lastContactMs = nowMs;
  int state = int(r.state);
  // The routine gets the state as an int copy, which must be written back, or a freed fighter
  // would live on.
  rollKaizyouKichiCounterAttack(COUNTER_ATTACK_FIGHTER, chance - kaizyouKichiFighterAttackLevel, &state, r.x, r.y);
  r.state = uint32_t(state);
  return r.state != ENEMY_FREE;
}

// Nose on the target: 1 inside the 22.5-degree window, 2 inside it seen across the 0/360
// seam, 0 outside. Below -350 only the seam window counts.
int noseOnTarget(const EnemyRecord& r) {
  // aimHeading is the bearing of the fighter from its target, so on target it is the heading plus
  // 180. Heading 90 with aim 280 gives 10 and returns 1; heading 350 with aim 165 gives -365,
  // folds to -5 and returns 2.
  const float d = r.aimHeading - r.heading - 180.0f;
  if (d < -350.0f) {
    const float e = d + 360.0f;
    return e >= -22.5f && e <= 22.5f ? 2 : 0;
  }
  return d >= -22.5f && d <= 22.5f ? 1 : 0;
}

void launchMissileOnCounter(EnemyRecord& r) {
  // Counts just the frames spent near the screen, since the fly routines return earlier elsewhere.
  if (r.missileCounter >= MISSILE_FRAMES) {
    spawnEnemyMissile(0, r.x + 6.0f, r.y + 6.0f);
    r.missileCounter = 0;
  } else {
    r.missileCounter += 1;
  }
}

// HAYABUSA and MANZI lose a hit point to the craft and fly on until the last one.
void rammedByCraftOrAlly(EnemyRecord& r, SDL_Rect& box, const FighterKind& kind) {
  // MANZI shares this stamp with ramSeaBase, so a ram on the base also holds off contact with the
  // craft for a while.
  if (nowMs - r.lastContactMs < ENEMY_CONTACT_GATE_MS) return;
  if (overlapsPlayer(&box)) {
    damageSuzaku(0.003f, 73, &r.hp);
    if (kind.panelOneIn != 0) rollPanelDamage(kind.panelOneIn);
    rollEquipmentLoss(kind.lossFraction, kind.lossOneIn);
    r.lastContactMs = nowMs;
    playerHitEffectAtCraft();
    if (r.hp > 0) {
      explosionMediumAt(r.x, r.y);
    } else {
      // Dying on the craft pays no energy and takes nothing off the quota here; only the fighter
      // count falls.
      r.state = ENEMY_FREE;
      fighterCount -= 1;
      explosionBigAt(r.x, r.y);
    }
  } else if (hitKodaizinAlly(&box, 0, kind.allyFraction, kind.allyAdd, &r.hp) == 1) {
    // The state is left alone here: hit points spent on an ally are found by the kill test of a
    // later flight frame, which pays.
    explosionBigAt(r.x, r.y);
    r.lastContactMs = nowMs;
  }
}

// ---- ZAKO ----

void steerZako(EnemyRecord& z) {
  const bool aimFrame = frameParity == 0 && framePhase3 == 0;
  // Mode 0 raids the sea base. A hunter tracks the craft while within one view of the screen;
  // farther off it picks a random heading after 360 counted frames, and while the base stands may
  // turn raider then, one chance in 24.
  if (z.mode != 0) {
    if (insideOneViewAroundBox(z.x, z.y)) {
      if (aimFrame) z.aimHeading = bearingDegrees(z.x, z.y, CRAFT_X, CRAFT_Y);
    } else if (z.animCounter >= REHEADING_FRAMES) {
      pickRandomHeading(&z.heading);
      z.animCounter = 0;
      if (kaizyouKichiShield > 0.0f) {
        z.mode = gameRand() % 24;
        if (z.mode == 0) z.birthMs = nowMs;  // a raider now, with a fresh life
      }
    } else {
      z.animCounter += 1;
    }
    moveAngle16Layer15(z.heading, &z.x, &z.y, z.speed);
  } else {
    if (aimFrame) z.aimHeading = bearingDegrees(z.x, z.y, basePointX(), basePointY());
    // With the base gone the raider goes back to hunting the craft.
    if (kaizyouKichiShield <= 0.0f) z.mode = 1;
    moveAngle16Layer30(z.heading, &z.x, &z.y, z.speed);
  }
  turnAgainstBearingFolded(&z.heading, z.aimHeading, zakoTurnStep);
}

void fireZako(EnemyRecord& z) {
  // A raider holds its fire but keeps counting, so it can shoot at once when it becomes a hunter
  // again.
  if (z.actionTimer < 120 || z.mode == 0) {
    z.actionTimer += 1;
    return;
  }
  // The nose is checked once per cycle; a miss also restarts the timer at 0 to 59, so the next try
  // comes after 61 to 120 counted frames.
  const int nose = noseOnTarget(z);
  if (nose == 2) spawnEnemyBullet(gameRand() % 2 == 1 ? 0 : 2, z.x + 6.0f, z.y + 6.0f);
  else if (nose == 1) spawnEnemyBullet(0, z.x + 6.0f, z.y + 6.0f);
  z.actionTimer = uint32_t(gameRand() % 60);
}

// The first main and the first rear shot each shoot it down; its gate stamp is never set.
void zakoShotTest(EnemyRecord& z, const SDL_Rect& box) {
  if (nowMs - z.lastHitMs < ENEMY_SHOT_GATE_MS) return;
  const int shot = firstMainShotOver(box);
  if (shot >= 0) {
    damageByShotHeavy(&z.hp, shot);
    // Set whatever hit points remain. If they are spent, flyZako pays the kill this frame;
    // otherwise updateZako pays it on the next.
    z.state = ZAKO_SHOT_DOWN;
  }
  const int rear = firstRearShotOver(box);
  if (rear >= 0) {
    damageByRearShot(&z.hp, rear);
    z.state = ZAKO_SHOT_DOWN;
  }
}

void zakoContact(EnemyRecord& z, SDL_Rect& box) {
  if (nowMs - z.lastContactMs < ENEMY_CONTACT_GATE_MS) return;
  if (overlapsPlayer(&box)) {
    damageSuzaku(0.003f, 73, &z.hp);
    rollEquipmentLoss(zakoKind.lossFraction, zakoKind.lossOneIn);
    z.lastContactMs = nowMs;
    playerHitEffectAtCraft();
    z.state = ENEMY_FREE;
    fighterCount -= 1;
    explosionBigAt(z.x, z.y);
    return;
  }
  int state = int(z.state);
  const int hit = hitKodaizinAlly(&box, 2, zakoKind.allyFraction, zakoKind.allyAdd, &state);
  z.state = uint32_t(state);
  if (hit == 1) {
    explosionBigAt(z.x, z.y);
    z.lastContactMs = nowMs;
  }
}

void flyZako(EnemyRecord& z) {
  ageFighter(z);
  steerZako(z);
  wrapWorldPosition(&z.x, &z.y);
  SDL_Rect box = enemyBox(z);
  // Before the visibility test, so raids go on off screen; a freed record must not be drawn or
  // fire.
  if (!ramSeaBase(z, box, 5.0f, 15)) return;
  if (!insideLargeBox(z.x, z.y)) return;
  drawZakoSprite(z.x, z.y, z.heading);
  drawScannerLabel(z.name, z.x, z.y, z.hp);
  fireZako(z);
  launchMissileOnCounter(z);
  zakoShotTest(z, box);
  // Also catches hit points taken by the psycho laser, which updateZako runs before the flight.
  if (z.hp <= 0) {
    payKill(z, zakoKind);
    countKill(zakoKind);
    return;
  }
  zakoContact(z, box);
}

// ---- HAYABUSA ----

void steerHayabusa(EnemyRecord& h) {
  const bool inside = insideTwoViewsAroundBox(h.x, h.y);
  if (inside) {
    if (frameParity == 0 && framePhase3 == 0) h.aimHeading = bearingDegrees(h.x, h.y, CRAFT_X, CRAFT_Y);
  } else if (h.animCounter >= REHEADING_FRAMES) {
    pickRandomHeading(&h.heading);
    h.animCounter = 0;
  } else {
    h.animCounter += 1;
  }
  moveAngle16Layer15(h.heading, &h.x, &h.y, h.speed);
  // Turning needs the craft in range and a frame of parity 0, unlike ZAKO, which turns on each
  // flight frame.
  if (!inside || frameParity != 0) return;
  turnAgainstBearing(&h.heading, h.aimHeading, hayabusaTurnStep);
  if (h.heading < 0.0f) h.heading += 360.0f;
  else if (h.heading > 360.0f) h.heading -= 360.0f;
}

void fireHayabusa(EnemyRecord& h) {
  if (h.actionTimer < 90) {
    h.actionTimer += 1;
    return;
  }
  if (noseOnTarget(h) != 0) {
    spawnEnemyBullet(1, h.x + 6.0f, h.y + 6.0f);
    spawnEnemyBullet(2, h.x + 6.0f, h.y + 6.0f);
  }
  h.actionTimer = uint32_t(gameRand() % 30);
}

void flyHayabusa(EnemyRecord& h) {
  ageFighter(h);
  steerHayabusa(h);
  wrapWorldPosition(&h.x, &h.y);
  SDL_Rect box = enemyBox(h);
  if (!insideLargeBox(h.x, h.y)) return;
  drawHayabusaSprite(h.x, h.y, h.heading);
  drawScannerLabel(h.name, h.x, h.y, h.hp);
  fireHayabusa(h);
  launchMissileOnCounter(h);
  takeEveryShot(h, box, damageByShotHeavy);
  if (h.hp <= 0) {
    payKill(h, hayabusaKind);
    if (gameRand() % 3 == 0) spawnEnemyMissile(0, h.x + 6.0f, h.y + 6.0f);
    countKill(hayabusaKind);
    return;
  }
  rammedByCraftOrAlly(h, box, hayabusaKind);
}

// ---- MANZI ----

// MANZI flies against its heading, the bearing of itself from the target, so it heads
// straight in; it never turns, it snaps.
void steerManzi(EnemyRecord& m) {
  // Exact comparison works because aimHeading holds whole numbers for MANZI, and 0 is the raider
  // mark.
  if (m.aimHeading == 0.0f) {
    if (m.mode >= 60) {
      m.heading = bearingDegrees(m.x, m.y, basePointX(), basePointY());
      m.mode = 0;
    } else {
      m.mode += 1;
    }
    // 1 stands for any value but 0: the raider turns hunter when the base is gone.
    if (kaizyouKichiShield <= 0.0f) m.aimHeading = 1.0f;
    moveAngle16Layer30(m.heading, &m.x, &m.y, -m.speed);
    return;
  }
  if (insideHalfViewAroundBox(m.x, m.y)) {
    if (m.mode < 90) {
      m.mode += 1;
    } else {
      m.heading = bearingDegrees(m.x, m.y, CRAFT_X, CRAFT_Y);
      m.mode = 0;
    }
  } else if (m.missileCounter < REHEADING_FRAMES) {
    // For MANZI this counter times the random headings, not missiles.
    m.missileCounter += 1;
  } else {
    pickRandomHeading(&m.heading);
    m.missileCounter = 0;
    m.aimHeading = float(gameRand() % 24);
    if (m.aimHeading == 0.0f) m.birthMs = nowMs;  // a raider now, with a fresh life
  }
  moveAngle16Layer15(m.heading, &m.x, &m.y, -m.speed);
}

void fireManzi(EnemyRecord& m) {
  // Fires on the timer alone, with no nose test; a start value of 90 or more from the placer
  // shoots on the first frame near the screen.
  if (m.actionTimer < 90) {
    m.actionTimer += 1;
    return;
  }
  spawnEnemyBullet(2, m.x + 6.0f, m.y + 6.0f);
  if (gameRand() % 5 == 0) spawnEnemyMissile(0, m.x + 6.0f, m.y + 6.0f);
  m.actionTimer = 0;
}

void flyManzi(EnemyRecord& m) {
  ageFighter(m);
  steerManzi(m);
  wrapWorldPosition(&m.x, &m.y);
  SDL_Rect box = enemyBox(m);
  if (!ramSeaBase(m, box, 2.0f, 20)) return;
  if (!insideLargeBox(m.x, m.y)) return;
  drawManziSprite(m.animCounter, m.x, m.y);
  drawScannerLabel(m.name, m.x, m.y, m.hp);
  m.animCounter = m.animCounter >= 7 ? 0 : m.animCounter + 1;
  fireManzi(m);
  takeEveryShot(m, box, damageByShot);
  if (m.hp < 1) {
    payKill(m, manziKind);
    // A kill sets off a spray of eight bullets, except when the hit points stand at exactly -30.
    if (m.hp != -30) spawnEnemyBullet(4, m.x + 6.0f, m.y + 6.0f);
    countKill(manziKind);
    return;
  }
  rammedByCraftOrAlly(m, box, manziKind);
}

}  // namespace

void spawnZako(float x, float y) { spawnInto(zakoPool, ZAKO_POOL_SIZE, placeZako, ENEMY_ENTERING, "ZAKO", x, y); }

void spawnZakoFromEdge() {
  spawnFromEdge(&zakoEdgeStampMs, ZAKO_EDGE_MS, zakoPool, ZAKO_POOL_SIZE, placeZako, "ZAKO xx");
}

void spawnHayabusa(float x, float y, uint32_t state) {
  spawnInto(hayabusaPool, HAYABUSA_POOL_SIZE, placeHayabusa, state, "HAYABUSA", x, y);
}

void spawnHayabusaFromEdge() {
  spawnFromEdge(&hayabusaEdgeStampMs, HAYABUSA_EDGE_MS, hayabusaPool, HAYABUSA_POOL_SIZE, placeHayabusa, "HAYABUSA xx");
}

void spawnManzi(float x, float y) { spawnInto(manziPool, MANZI_POOL_SIZE, placeManzi, ENEMY_ENTERING, "MANZI", x, y); }

void spawnManziFromEdge() {
  spawnFromEdge(&manziEdgeStampMs, MANZI_EDGE_MS, manziPool, MANZI_POOL_SIZE, placeManzi, "MANZI xx");
}

void updateZako() {
  for (int i = 0; i < ZAKO_POOL_SIZE; ++i) {
    EnemyRecord& z = zakoPool[i];
    // Runs before the state is looked at, for free records as well, so hit points it takes count
    // in this frame's flight.
    updatePsychoLaserForTarget(i, zakoKind.psychoKind, int(z.state), z.x, z.y, &z.hp);
    if (z.state == ENEMY_ENTERING) {
      enterByHeading(z, 0, 24);
    } else if (z.state == ENEMY_LEAVING) {
      freeLeavingEnemy(z, &fighterCount);
    } else if (z.state == ZAKO_SHOT_DOWN) {
      payKill(z, zakoKind);
      countKill(zakoKind);
    } else if (z.state == ENEMY_ACTIVE) {
      flyZako(z);
    }
  }
}

void updateHayabusa() {
  for (int i = 0; i < HAYABUSA_POOL_SIZE; ++i) {
    EnemyRecord& h = hayabusaPool[i];
    updatePsychoLaserForTarget(i, hayabusaKind.psychoKind, int(h.state), h.x, h.y, &h.hp);
    if (h.state == ENEMY_ENTERING) enterByHeading(h, 48, 72);
    else if (h.state == ENEMY_LEAVING) freeLeavingEnemy(h, &fighterCount);
    else if (h.state == ENEMY_ACTIVE) flyHayabusa(h);
  }
}

void updateManzi() {
  for (int i = 0; i < MANZI_POOL_SIZE; ++i) {
    EnemyRecord& m = manziPool[i];
    updatePsychoLaserForTarget(i, manziKind.psychoKind, int(m.state), m.x, m.y, &m.hp);
    // The side comes from mode, since the heading is still the slot's old one.
    if (m.state == ENEMY_ENTERING) enterFighter(m, m.mode == 1 ? 1 : -1, 96);
    else if (m.state == ENEMY_LEAVING) freeLeavingEnemy(m, &fighterCount);
    else if (m.state == ENEMY_ACTIVE) flyManzi(m);
  }
}
