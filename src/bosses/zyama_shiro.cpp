// The ZYAMA SHIRO: the ZYAMA's body with far more hit points, quick dodges, bullets and missiles,
// and the UFO UNMO IWA left behind when it falls.
#include "bosses/yakkai_sprites.h"
#include "bosses/zyama.h"
#include "bosses/zyama_body.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/weather.h"
#include "player/psycho_laser.h"
#include "player/target_pointers.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

// Shares the carriers' record type but not their states: 3 means beaten here and leaving in
// zyamaPool. Zeroed, it reads as ZYAMA_SHIRO_ABSENT.
ZyamaRecord zyamaShiro = {};

namespace {

// clang-format off
const ZyamaKind shiroKind = {drawBossAPartD, drawZyamaShiroCore, GATE_AFTER_EXPLOSION, GATE_AFTER_EXPLOSION,
                             GATE_NEVER, GATE_AFTER_EXPLOSION, 0.05f, 0.05f, 0.024f, 0.05f, 5.31f};
// clang-format on

float rollSpeed() {
  static const float speeds[5] = {3.3f, 3.8f, 4.3f, 4.8f, 5.3f};
  return speeds[gameRand() % 5];
}

// Far outside the view, on a random side.
void start() {
  ZyamaRecord& b = zyamaShiro;
  zyosyuTargetLock = 0;
  carrierCount += 1;
  b.state = ZYAMA_SHIRO_FIGHTING;
  b.name = "ZYAMA SHIRO";
  b.speed = rollSpeed();
  b.timerMs = b.contactMs = 0;
  b.direction = gameRand() & 31;
  b.bayFlipA = b.bayFlipB = 0;
  b.birthMs = 0;
  b.turnCounter = 0;
  b.coreAlive = 1;
  b.coreHp = 127;
  for (int k = 0; k < ZYAMA_BAY_COUNT; ++k) {
    b.partAlive[k] = 1;
    b.partHp[k] = 55;
  }
  // clang-format off
  switch (gameRand() & 3) {
    // The sides lie a full 600 x 375 area away: -375 and 750 above and below, -600 and 1200 to the
    // left and right.
    case 0: b.x = float(gameRand() % 1200); b.y = -375.0f; break;
    case 1: b.x = float(gameRand() % 1200); b.y = 750.0f; break;
    case 2: b.x = -600.0f; b.y = float(gameRand() % 750); break;
    default: b.x = 1200.0f; b.y = float(gameRand() % 750); break;
  }
  // clang-format on
  b.animCounter = 0;
}

// Counts only while fight finds the boss inside its box, so outside it the boss keeps its course
// and speed. After a turn the count restarts at 0..89, which puts the next turn 1 to 90 counts
// away.
void dodge() {
  ZyamaRecord& b = zyamaShiro;
  if (b.turnCounter < 90) {
    b.turnCounter += 1;
    return;
  }
  b.speed = rollSpeed();
  static const int turns[4] = {1, -1, 3, -3};
  b.direction += turns[gameRand() & 3];
  // Directions are 32 steps round the circle. A turn is at most 3 steps, so one correction is
  // enough: 31 + 3 = 34 becomes 2, and 0 - 3 becomes 29.
  if (b.direction >= 32) b.direction -= 32;
  else if (b.direction < 0) b.direction += 32;
  b.turnCounter = gameRand() % 90;
}

void fire() {
  ZyamaRecord& b = zyamaShiro;
  if (b.fireCounter < 60) {
    b.fireCounter += 1;
    return;
  }
  // One bullet in eight is of kind 1, and one shot in sixteen brings a missile along.
  spawnEnemyBullet((gameRand() & 7) == 0 ? 1 : 2, b.x + 25, b.y + 13);
  if ((gameRand() & 15) == 0) spawnEnemyMissile(0, b.x + 25, b.y + 13);
  // The random restart leaves 31 to 60 counts before the next shot.
  b.fireCounter = gameRand() % 30;
}

void defeat() {
  ZyamaRecord& b = zyamaShiro;
  const float cx = b.x + 24.0f;
  const float cy = b.y + 12.0f;
  b.state = ZYAMA_SHIRO_BEATEN;
  b.coreAlive = 0;
  rewardEnergy(0, 31.52f, cx, cy);
  explodeZyamaBays(b);
  explosionBigAt(cx, cy);
  // From here on timerMs no longer gates shots but marks the start of the UFO's wait, and
  // animCounter, zeroed below, counts the frames since it was collected. awaitUfo relies on both.
  b.timerMs = nowMs;
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
  b.animCounter = 0;
  // The UFO starts from the core.
  unmoIwa.state = UNMO_RELEASED;
  destroyedCount += 1;
  carrierCount -= 1;
}

void fight() {
  ZyamaRecord& b = zyamaShiro;
  moveDir32Layer15(uint32_t(b.direction), &b.x, &b.y, b.speed);
  wrapWorldPosition(&b.x, &b.y);
  // Beyond this box the boss only moves: it neither fires nor takes hits, and an emptied core
  // waits here for its defeat.
  if (!insideZyamaShiroBox(b.x, b.y)) return;
  dodge();
  fire();
  drawZyamaBody(b, shiroKind);
  stepZyamaAnimation(b);
  takeZyamaShotHits(b, shiroKind);
  takeZyamaContact(b, shiroKind);
  dropFallenZyamaBay(b, shiroKind);
  if (b.coreHp <= 0) defeat();
}

void clearWeather() { setWeather(WEATHER_HARE_AFTER_BOSS); }

void awaitUfo() {
  ZyamaRecord& b = zyamaShiro;
  // Ownership is tested first, so a UFO already collected can no longer be counted as missed while
  // the frames run out.
  if (isUnmoOwned(unmoIwa)) {
    b.animCounter += 1;
    if (b.animCounter > UNMO_COLLECTED_FRAMES) {
      b.state = ZYAMA_SHIRO_DONE;
      clearWeather();
    }
    return;
  }
  if (!missUnmoAfterLife(unmoIwa, b.timerMs)) return;
  b.state = ZYAMA_SHIRO_UFO_MISSED;
  clearWeather();
}

}  // namespace

void triggerZyamaShiro() {
  if (missionPhase != MISSION_PHASE_PLAYING && missionPhase != MISSION_PHASE_LAST_BOSS) return;
  if (areaLetter != 'C' || (missionNumber != 5 && missionNumber != 8 && missionNumber != 11)) return;
  // Needs the absent state, so a boss that is fighting, beaten or over cannot be started again,
  // and minatoCount must be down to zero.
  if (zyamaShiro.state != ZYAMA_SHIRO_ABSENT || minatoCount != 0) return;
  // Only a request: the next updateZyamaShiro call runs start, which places the boss and fills in
  // its hit points.
  zyamaShiro.state = ZYAMA_SHIRO_START;
  setWeather(WEATHER_KUMORI);
}

void updateZyamaShiro() {
  ZyamaRecord& b = zyamaShiro;
  updatePsychoLaserForTarget(0, PSYCHO_TARGET_ZYAMA_SHIRO, b.state, b.x + 24, b.y + 12, &b.coreHp);
  switch (b.state) {
    case ZYAMA_SHIRO_START: start(); break;
    case ZYAMA_SHIRO_FIGHTING: fight(); break;
    case ZYAMA_SHIRO_BEATEN: awaitUfo(); break;
    default: break;
  }
}
