/*
 * Steps the enemies' shots once a frame and implements the plain bullets among them.
 * spawnEnemyBullet looks up a pattern, rolls its speed and spread once and places its bullets in
 * free records, aimed at the craft's position at that moment. updateEnemyBullets then moves them
 * in a straight line until they leave the box, touch the craft or an ally, or grow too old. An old
 * bullet is marked spent and freed on the next update, with a spark if it is still in view.
 */
#include "enemies/enemy_projectiles.h"

#include <cmath>

#include "enemies/enemy_missiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/small_enemies.h"
#include "player/energy.h"
#include "player/kodaizin_allies.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"

namespace {

enum { BULLET_LIFE_MS = 5000, BULLET_HARMLESS_MS = 500 };

// How a pattern rolls its speed row s and its offset index d when its first bullet is placed.
enum RollKind { ROLL_NONE, ROLL_D6, ROLL_S3_D6, ROLL_S3_D4 };

// Radians added to the aim, picked by d. Two of the six entries are 0, so a third of the table
// flies straight at the craft.
const float offsetsAimed[6] = {0.125f, 0.012f, 0.0f, 0.0f, -0.012f, -0.125f};
const float offsetsPair[6] = {0.625f, 0.5f, 0.375f, -0.375f, -0.5f, -0.625f};
// Holds no 0: the fan's outer bullets pass the aim line by at least 0.75, and the fan's first
// bullet, which has no offsets, takes the middle.
const float offsetsFan[4] = {1.0f, 0.75f, -0.75f, -1.0f};

struct PatternBullet {
  const char* tag;
  float speed[3];        // by s
  const float* offsets;  // by d, times sign; none: no rolled offset
  float sign;
  float fixedOffset;
};

struct BulletPattern {
  RollKind roll;
  // Only the first count entries of bullets are read, so it must match the rows filled in and stay
  // within 8.
  int count;
  PatternBullet bullets[8];
};

// The index is the pattern number given to spawnEnemyBullet. The last pattern is a ring around the
// aim in steps of 0.75 radians up to 5.25, which leaves a wider gap of about 1.03 before the full
// turn.
const BulletPattern bulletPatterns[5] = {
    {ROLL_D6, 1, {{"TAMA", {3.0f, 3.0f, 3.0f}, offsetsAimed, 1.0f, 0.0f}}},
    {ROLL_S3_D6,
     3,
     {{"TAMA1-1", {3.0f, 3.5f, 4.0f}, offsetsAimed, 1.0f, 0.0f},
      {"TAMA1-2", {2.5f, 3.0f, 3.5f}, offsetsAimed, 1.0f, 0.0f},
      {"TAMA1-3", {2.0f, 2.5f, 3.0f}, offsetsAimed, 1.0f, 0.0f}}},
    {ROLL_S3_D6,
     2,
     {{"TAMA2-1", {2.5f, 3.0f, 3.5f}, offsetsPair, 1.0f, 0.0f},
      {"TAMA2-2", {3.0f, 3.5f, 4.0f}, offsetsPair, -1.0f, 0.0f}}},
    {ROLL_S3_D4,
     3,
     {{"TAMA3-1", {1.5f, 2.0f, 2.5f}, nullptr, 1.0f, 0.0f},
      {"TAMA3-2", {2.5f, 3.0f, 3.5f}, offsetsFan, 1.0f, 0.0f},
      {"TAMA3-3", {2.5f, 3.0f, 3.5f}, offsetsFan, -1.0f, 0.0f}}},
    {ROLL_NONE,
     8,
     {{"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 0.0f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 0.75f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 1.5f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 2.25f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 3.0f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 3.75f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 4.5f},
      {"TAMA4", {2.0f, 2.0f, 2.0f}, nullptr, 1.0f, 5.25f}}},
};

// Each pattern keeps its last rolls; a pattern whose first bullet finds no record uses them.
struct PatternRolls {
  int s;
  int d;
};
PatternRolls patternRolls[5] = {};

void roll(RollKind kind, PatternRolls& rolls) {
  // Patterns that don't roll s keep it at 0; their three speeds are equal, so the row makes no
  // difference to them.
  if (kind == ROLL_S3_D6 || kind == ROLL_S3_D4) rolls.s = gameRand() % 3;
  if (kind == ROLL_D6 || kind == ROLL_S3_D6) rolls.d = gameRand() % 6;
  else if (kind == ROLL_S3_D4) rolls.d = gameRand() & 3;
}

void placeBullet(EnemyShotRecord& b, const PatternBullet& shot, const PatternRolls& rolls, float x, float y) {
  const float aim = std::atan2(float(SUZAKU_HIT_Y) - y, float(SUZAKU_HIT_X) - x);
  // Mirrored bullets share d and differ in sign: in pattern 2 with d = 1 one flies at aim + 0.5
  // and the other at aim - 0.5.
  const float offset = shot.fixedOffset + (shot.offsets ? shot.sign * shot.offsets[rolls.d] : 0.0f);
  b.state = SHOT_FLYING;
  b.name = shot.tag;
  b.animCounter = 0;
  b.x = x;
  b.y = y;
  b.speed = shot.speed[rolls.s];
  b.angle = aim + offset;
  b.vx = std::cos(b.angle) * b.speed;
  b.vy = std::sin(b.angle) * b.speed;
  b.birthMs = nowMs;
}

// A bullet's contact with the craft or an ally, harmless in its first 500 ms.
void bulletContact(EnemyShotRecord& b) {
  if (nowMs - b.birthMs < BULLET_HARMLESS_MS) return;
  // A box of 7 by 7 pixels that starts one pixel up and left of the bullet's position.
  SDL_Rect box = {toCoordinate16(b.x - 1.0f), toCoordinate16(b.y - 1.0f), 7, 7};
  if (overlapsPlayer(&box)) {
    b.state = SHOT_FREE;
    damagePlayerByBullet(0.005f, 19);
    rollEquipmentLoss(0.003f, 256);
    b.birthMs = nowMs;
    playerHitEffectAtCraft();
    return;
  }
  // The ally test takes a pointer to int, so the unsigned state goes in as a copy. Without a hit
  // the copy is written back, which also keeps a SHOT_SPENT set earlier in the frame.
  int state = int(b.state);
  if (hitKodaizinAlly(&box, 0, 0.005f, 19, &state) == 1) {
    b.state = SHOT_FREE;
    explosionBigAt(b.x, b.y);
    b.birthMs = nowMs;
  } else {
    b.state = uint32_t(state);
  }
}

void flyBullet(EnemyShotRecord& b) {
  b.x += scrollDeltaDiv15.x + b.vx;
  b.y += scrollDeltaDiv15.y + b.vy;
  // The bullet is still drawn and can still hit in this frame; leaving the box or a contact then
  // frees it without the spark.
  if (nowMs - b.birthMs >= BULLET_LIFE_MS) b.state = SHOT_SPENT;
  if (!insideSmallBox(b.x, b.y)) {
    b.state = SHOT_FREE;
    return;
  }
  drawEnemyBulletSprite(b.animCounter, b.x, b.y);
  drawScannerName(b.name, b.x - 12.0f, b.y);
  b.animCounter = b.animCounter >= 5 ? 0 : b.animCounter + 1;
  bulletContact(b);
}

}  // namespace

void updateEnemyProjectiles() {
  // New shuriken are thrown before updateShuriken, so they already move in the frame they appear.
  spawnShuriken();
  updateShuriken();
  updateEnemyBullets();
  // Smoke is drawn before the missiles, so it lies beneath them, and a puff left by a missile in
  // this frame first shows in the next one.
  updateMissileSmoke(1, 0, 0);
  updateEnemyMissiles();
}

void spawnEnemyBullet(int pattern, float x, float y) {
  if (!enemySpawnsAllowed()) return;
  // The pattern indexes two arrays of five, so other numbers must stop here.
  if (pattern < 0 || pattern > 4) return;
  const BulletPattern& p = bulletPatterns[pattern];
  PatternRolls& rolls = patternRolls[pattern];
  for (int k = 0; k < p.count; ++k) {
    // Searched anew for each bullet, because placeBullet has just marked the previous record as
    // flying.
    const int slot = firstFreeShotRecord(enemyBulletPool, ENEMY_BULLET_POOL_SIZE);
    if (slot < 0) continue;
    // Rolled for the first bullet only, so the whole volley shares one speed row and one offset
    // index and keeps its shape.
    if (k == 0) roll(p.roll, rolls);
    placeBullet(enemyBulletPool[slot], p.bullets[k], rolls, x, y);
  }
}

void updateEnemyBullets() {
  for (EnemyShotRecord& b : enemyBulletPool) {
    if (b.state == SHOT_FLYING) {
      flyBullet(b);
    } else if (b.state == SHOT_SPENT) {
      b.state = SHOT_FREE;
      if (insideBulletSparkBox(b.x, b.y)) sparkAt(b.x - 5.0f, b.y - 5.0f);
    }
  }
}

void damagePlayerByBullet(float factor, int add) {
  playSe(SE_DAMAGE, 0, 3);
  // A share of the maximum energy plus a fixed amount: with a maximum of 1000, a factor of 0.005
  // and 19 added, the craft takes 24.
  takeCraftDamage(float(double(playerMaxEnergy) * double(factor) + double(add)));
}
