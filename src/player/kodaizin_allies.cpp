/*
 * Drives up to four allies through waiting, flying out, formation and destruction, one step per
 * update. Low craft energy launches them, and the last ally's arrival moves the whole group into
 * formation at once. From then on they patrol a square, and hitKodaizinAlly lowers their hit
 * points. It does not destroy an ally itself: the next update finds the hit points used up and
 * does that. The sprite and shield frames are shared, so all allies animate in step.
 */
#include "player/kodaizin_allies.h"

#include "bosses/lasubosu.h"
#include "enemies/small_enemies.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "player/ufos.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

KodaizinAlly kodaizinAllies[KODAIZIN_ALLY_COUNT] = {};
int32_t kodaizinAllySpriteFrame = 0;
int32_t kodaizinAllyShieldFrame = 0;

namespace {

enum { ALLY_SIZE = 24, SPRITE_LAST_FRAME = 32, SHIELD_LAST_FRAME = 14, ALLY_EXPLOSIONS = 5 };
enum { SMOKE_MS = 75, BURST_MS = 400 };
// The square is 96 wide and 106 high, in screen coordinates. It does not move with the craft or
// the scroll.
const float SQUARE_LEFT = 240.0f, SQUARE_RIGHT = 336.0f, SQUARE_TOP = 127.0f, SQUARE_BOTTOM = 233.0f;
// Both are distances per update: flying out takes ten updates per pixel, the patrol covers two
// pixels in each.
const float FLY_OUT_STEP = 0.1f, PATROL_STEP = 2.0f;

// Each ally's corner of the square, the way it flies out to it, where it joins the round,
// its share of the craft's maximum energy and its last words.
struct AllyPost {
  float cornerX;
  float cornerY;
  // The sign of a step also tells passed() which side of the corner lies beyond it, so it must
  // point from the start towards the corner.
  float stepX;
  float stepY;
  // Must match the corner, since patrol() moves along one axis only: the top left corner starts
  // with 0, moving right.
  int32_t patrolPhase;
  float hpShare;
  int farewellVoice;
};
// Filled by index, so the first two allies take opposite corners. With a maximum energy of 100
// they get 100, 66, 57 and 50 hit points, fractions dropped.
const AllyPost allyPosts[KODAIZIN_ALLY_COUNT] = {
    {SQUARE_LEFT, SQUARE_TOP, -FLY_OUT_STEP, -FLY_OUT_STEP, 0, 1.0f, VOICE_SARABAZYA},
    {SQUARE_RIGHT, SQUARE_BOTTOM, FLY_OUT_STEP, FLY_OUT_STEP, 2, 2.0f / 3.0f, VOICE_ATOHA_TANONDA_ZO},
    {SQUARE_RIGHT, SQUARE_TOP, FLY_OUT_STEP, -FLY_OUT_STEP, 1, 4.0f / 7.0f, VOICE_KOREMADEKA},
    {SQUARE_LEFT, SQUARE_BOTTOM, -FLY_OUT_STEP, FLY_OUT_STEP, 3, 0.5f, VOICE_BANZAI},
};

// The debris points around a wounded ally, in burst order.
const PointF burstOffsets[8] = {{-6, -6}, {6, 6}, {6, -6}, {-6, 6}, {-12, 0}, {0, -12}, {12, 0}, {0, 12}};

// Caps the count at the size of the arrays, as kodaizinAllyCount may be larger.
int allyCount() { return kodaizinAllyCount < KODAIZIN_ALLY_COUNT ? kodaizinAllyCount : KODAIZIN_ALLY_COUNT; }

// One axis of the flight out: on while the corner's line is not yet passed.
bool passed(float value, float corner, float step) { return step < 0 ? value < corner : value > corner; }
// Each axis stops on its own, up to one step past the corner; startFormation() later puts the ally
// exactly on it.
void flyOutAxis(float& value, float corner, float step) {
  if (!passed(value, corner, step)) value += step;
}

void join(KodaizinAlly& a, const AllyPost& post) {
  a.state = ALLY_FLYING_OUT;
  a.x = SUZAKU_SPRITE_X;
  a.y = SUZAKU_SPRITE_Y;
  a.hp = a.maxHp = int32_t(playerMaxEnergy * post.hpShare);
  a.explosionCount = 0;
  a.patrolPhase = 0;
  a.burstDir = 0;
  // With both times at 0, smoke and debris start on the first wounded frame instead of after a
  // delay.
  a.smokeTime = 0;
  a.burstTime = 0;
  ruinKodaizin.name = "KODAIZIN";
  playSe(SE_UNMOUFO, -1, 7);
  playVoice(VOICE_MATASETANA, 0, 6);
}

// Sets the exact corner and starting side for the whole group together, which keeps the allies
// spread round the square.
void startFormation() {
  for (int i = 0; i < allyCount(); ++i) {
    KodaizinAlly& a = kodaizinAllies[i];
    a.state = ALLY_IN_FORMATION;
    a.x = allyPosts[i].cornerX;
    a.y = allyPosts[i].cornerY;
    a.patrolPhase = allyPosts[i].patrolPhase;
  }
  playSe(SE_ITEM_GET, 0, 7);
}

// Leaving ALLY_IN_FORMATION first makes this a one-time event: later updates and hits pass over
// the ally. Each blast lands from 24 before to 23 after its position on both axes.
void explode(KodaizinAlly& a, const AllyPost& post) {
  a.state = ALLY_DESTROYED;
  playSe(SE_HIT_2, 0, 5);
  playVoice(post.farewellVoice, 0, 6);
  for (a.explosionCount = 0; a.explosionCount < ALLY_EXPLOSIONS; ++a.explosionCount) {
    const int dy = gameRand() % 48;
    const int dx = gameRand() % 48;
    explosionBigAt(a.x - 24.0f + float(dx), a.y - 24.0f + float(dy));
  }
}

// Clockwise round the square.
void patrol(KodaizinAlly& a) {
  // Moves along one side until the step goes past the corner, then snaps back onto it and turns.
  // The top takes 49 updates: 48 reach 336 exactly, which is not yet past, and the next one turns.
  // The sides take 54 each, so a full round is 206.
  switch (a.patrolPhase) {
    case 0:
      a.x += PATROL_STEP;
      if (a.x > SQUARE_RIGHT) a.x = SQUARE_RIGHT, a.patrolPhase = 1;
      break;
    case 1:
      a.y += PATROL_STEP;
      if (a.y > SQUARE_BOTTOM) a.y = SQUARE_BOTTOM, a.patrolPhase = 2;
      break;
    case 2:
      a.x -= PATROL_STEP;
      if (a.x < SQUARE_LEFT) a.x = SQUARE_LEFT, a.patrolPhase = 3;
      break;
    case 3:
      a.y -= PATROL_STEP;
      if (a.y < SQUARE_TOP) a.y = SQUARE_TOP, a.patrolPhase = 0;
      break;
    default: break;
  }
}

void inFormation(KodaizinAlly& a, const AllyPost& post) {
  if (a.hp > 0) {
    // Integer division: with 100 maximum hit points, 34 is still drawn steadily, while 33 smokes
    // and blinks.
    if (a.hp > a.maxHp / 3) {
      drawKodaizinSprite(kodaizinAllySpriteFrame, a.x, a.y);
    } else {
      smokeKodaizinAlly(&a.smokeTime, &a.burstTime, a.x, a.y, &a.burstDir);
      if (frameParity == 1) drawKodaizinSprite(kodaizinAllySpriteFrame, a.x, a.y);
    }
  } else {
    // The code below still runs in this update, so the shield and label appear once more before
    // the ally disappears.
    explode(a, post);
  }
  drawHitC(kodaizinAllyShieldFrame, a.x, a.y);
  drawScannerLabel(ruinKodaizin.name, a.x, a.y, a.hp);
  patrol(a);
}

}  // namespace

void updateKodaizinAllies() {
  // Later boss states pass this test too, so the allies go on flying after the fight, although
  // hitKodaizinAlly() no longer lets them be hit.
  if (lasubosu.state < LASUBOSU_FIGHT) return;
  kodaizinAllySpriteFrame = kodaizinAllySpriteFrame < SPRITE_LAST_FRAME ? kodaizinAllySpriteFrame + 1 : 0;
  kodaizinAllyShieldFrame = kodaizinAllyShieldFrame < SHIELD_LAST_FRAME ? kodaizinAllyShieldFrame + 1 : 0;
  const int count = allyCount();
  for (int i = 0; i < count; ++i) {
    KodaizinAlly& a = kodaizinAllies[i];
    const AllyPost& post = allyPosts[i];
    switch (a.state) {
      case ALLY_WAITING:
        // Joining does not change the craft's energy, so all waiting allies launch in the same
        // update. None goes back to waiting if the energy recovers.
        if (playerEnergy < playerMaxEnergy * 0.5f) join(a, post);
        break;
      case ALLY_FLYING_OUT:
        drawKodaizinSprite(kodaizinAllySpriteFrame, a.x, a.y);
        flyOutAxis(a.x, post.cornerX, post.stepX);
        flyOutAxis(a.y, post.cornerY, post.stepY);
        // The earlier allies wait at their corners until the last one is there.
        if (i == count - 1 && passed(a.y, post.cornerY, post.stepY)) startFormation();
        break;
      case ALLY_IN_FORMATION: inFormation(a, post); break;
      default: break;
    }
  }
}

// Runs two independent timers kept by the caller. Smoke appears at most every 75 ms, up to 5
// pixels away on each axis; debris appears every 400 ms and goes through the eight offsets in
// turn, about 3.2 seconds for the whole set.
void smokeKodaizinAlly(uint32_t* smokeTime, uint32_t* burstTime, float x, float y, int32_t* burstDir) {
  if (nowMs - *smokeTime >= SMOKE_MS) {
    const float signX = (gameRand() & 1) ? 1.0f : -1.0f;
    const float signY = (gameRand() & 1) ? 1.0f : -1.0f;
    const int dx = gameRand() % 6;
    const int dy = gameRand() % 6;
    runSmokePuffs(0, x + signX * float(dx), y + signY * float(dy));
    *smokeTime = nowMs;
  }
  if (nowMs - *burstTime >= BURST_MS) {
    // A direction outside 0 to 7 restarts at 0, which keeps the table index in range.
    const int dir = *burstDir >= 0 && *burstDir < 8 ? *burstDir : 0;
    runDebrisBursts(0, x + burstOffsets[dir].x, y + burstOffsets[dir].y);
    *burstDir = dir < 7 ? dir + 1 : 0;
    *burstTime = nowMs;
  }
}

// The loss is a share of the current hit points plus a fixed part, rounded to the nearest whole
// number. With fraction 0.25 and add 5, 100 loses 30 and the remaining 70 loses 23. Hit points may
// fall below zero.
int32_t hitKodaizinAlly(SDL_Rect* box, int mode, float fraction, int add, int* counter) {
  if (lasubosu.state != LASUBOSU_FIGHT) return 0;
  for (int i = 0; i < allyCount(); ++i) {
    KodaizinAlly& a = kodaizinAllies[i];
    // An ally still flying out cannot be hit, and the box passes through it.
    if (a.state != ALLY_IN_FORMATION) continue;
    SDL_Rect allyBox = {toCoordinate16(a.x), toCoordinate16(a.y), ALLY_SIZE, ALLY_SIZE};
    if (rectanglesOverlap(&allyBox, box) != 1) continue;
    // The harder it has been hit already, the less a hit takes.
    a.hp -= int32_t(float(a.hp) * fraction + float(add) + 0.5f);
    playSe(SE_DAMAGE, 0, 3);
    if (mode == 0) {
      *counter -= 1;
    } else if (mode == 1) {
      *counter = 0;
    } else if (mode == 2) {
      fighterCount -= 1;
      *counter = 0;
    }
    return 1;
  }
  return 0;
}
