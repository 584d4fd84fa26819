/*
 * Starts the last boss and runs it as a state machine, one step per frame. triggerLasubosu takes
 * it out of the absent state; updateLasubosu then carries it through setup, the rise of loose
 * tiles, the fight as one formation and a single dying frame. The lasubosu record holds what the
 * steps share: in the fight, drawing a tile writes its place there, and the hit tests, smoke and
 * final explosions read it back. The core's hit points decide the end, however many outer tiles
 * still stand.
 */
#include "bosses/lasubosu.h"

#include <SDL.h>

#include "bosses/lasubosu_sprites.h"
#include "bosses/lasubosu_weapons.h"
#include "enemies/enemy_wipes.h"
#include "enemies/facilities.h"
#include "enemies/gohreath.h"
#include "field/weather.h"
#include "player/energy.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "player/shots.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"

LasubosuRecord lasubosu = {};
int32_t lasubosuOtoriFlip = 0;

// Must be a multiple of 0.5 below 575, the core's lowest start. Otherwise the core's y would pass
// it without ever being equal, and the rise launch and its music would not come.
constexpr float RISE_LAUNCH_Y = 163.0f;
constexpr float RISE_GONE_Y = -96.0f;
constexpr float FORMATION_START_X = 84;
constexpr float FORMATION_START_Y = -480;
constexpr float FORMATION_SPEED = 1.7f;
constexpr int32_t TURN_LIMIT = 270;
constexpr uint32_t SHOT_GATE_MS = 20;
constexpr uint32_t CONTACT_GATE_MS = 500;
constexpr uint32_t SMOKE_INTERVAL_MS = 1000;
constexpr int FORMATION_SIZE = 432;

void triggerLasubosu() {
  if (areaLetter != 'E' || lasubosu.state != LASUBOSU_ABSENT) return;
  if (remainingPoints < 1) {
    // The boss waits for the area's music to fade out and halt.
    if (musicFadeState > 1) {
      // Happens once, because leaving LASUBOSU_ABSENT makes the guard at the top return from then
      // on. Until the fade is done, each call moves it along through updateMusicFade.
      destroyAllOtori();
      missionType = MISSION_TYPE_LAST_BOSS;
      setWeather(WEATHER_KUMORI);
      lasubosu.state = LASUBOSU_START;
    } else {
      updateMusicFade();
    }
  } else if (remainingPoints < 3001) {
    missionType = MISSION_TYPE_SEA_OTORI;
  }
}

static void startLasubosu() {
  LasubosuRecord& b = lasubosu;
  b.name = "LASUBOSU";
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    b.tileX[t] = float(gameRand() % 552);
    b.tileY[t] = float(575 + gameRand() % 96);
    b.tileRiseSpeed[t] = 0.3f + 0.05f * float(gameRand() % 11);
    b.tileAlive[t] = 1;
    b.tileHp[t] = LASUBOSU_TILE_HP;
  }
  b.tileRiseSpeed[LASUBOSU_CORE_TILE] = 0.5f;
  b.tileHp[LASUBOSU_CORE_TILE] = LASUBOSU_CORE_HP;
  b.direction = 0;
  b.animCounter = 0;
  b.turnCounter = 0;
  b.missileFireCounter = 0;  // the rise launch's flag
  b.state = LASUBOSU_RISE;
}

static void startFight() {
  LasubosuRecord& b = lasubosu;
  b.state = LASUBOSU_FIGHT;
  b.x = FORMATION_START_X;
  b.y = FORMATION_START_Y;
  b.direction = gameRand() & 31;
  b.dangoLaunchCounter = 0;
  b.hoshiLaunchCounter = 0;
  b.otoriLaunchMs = 0;
  b.zakoLaunchCounter = 0;
  b.hayabusaLaunchCounter = 0;
  b.manziLaunchCounter = 0;
  b.missileFireCounter = 0;
  b.bulletFireCounter = 0;
  b.syurikenLaunchCounter = 0;
}

static void runRise() {
  LasubosuRecord& b = lasubosu;
  // Counted anew each frame: tiles above RISE_GONE_Y keep climbing and are counted again, so 61
  // means that the whole set is gone.
  b.turnCounter = 0;
  if (b.tileY[LASUBOSU_CORE_TILE] < RISE_GONE_Y) stepLasubosuAnimFrame(1);
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    b.tileY[t] -= b.tileRiseSpeed[t];
    drawLasubosuTile(t, LASUBOSU_DRAW_RISE, 1, b.tileX[t], b.tileY[t]);
    // The core climbs exactly 0.5 from a whole row, so it meets this line once.
    if (b.missileFireCounter == 0 && b.tileY[LASUBOSU_CORE_TILE] == RISE_LAUNCH_Y) {
      // The core is the last tile moved, so on the next frame the first 60 passes still see it at
      // 163, and the flag keeps them from launching again. A core that starts at y 600 gets here
      // after 874 frames.
      for (int i = 0; i < 4; ++i) spawnDangoFromLasubosu();
      for (int i = 0; i < 4; ++i) spawnHoshiFromLasubosu();
      b.missileFireCounter = 1;
      playMusic(MUSIC_BOSS_D, -1);
    }
    if (b.tileY[t] < RISE_GONE_Y) b.turnCounter += 1;
  }
  if (b.turnCounter == LASUBOSU_TILE_COUNT) startFight();
}

static SDL_Rect boxOf(float x, float y, int size) {
  return SDL_Rect{toCoordinate16(x), toCoordinate16(y), uint16_t(size), uint16_t(size)};
}

// The extra point can bring the core to 0 without a hit on it; runFight notices at the start of
// its next frame. Rear shots do not come through here and cost the core nothing extra.
void damageLasubosuTileByShot(int* tileHp, int shotSlot, int tile) {
  damageByShotHeavy(tileHp, shotSlot);
  if (tile != LASUBOSU_CORE_TILE) lasubosu.tileHp[LASUBOSU_CORE_TILE] -= 1;
}

void spawnLasubosuHitSpark(int rear, int shotSlot, int tile) {
  if (lasubosu.tileHp[tile] < 1) return;
  const ShotSlot& shot = rear == 1 ? rearShots[shotSlot] : shots[shotSlot];
  float x = (lasubosu.tileX[tile] + shot.x) * 0.5f + 12;
  float y = (lasubosu.tileY[tile] + shot.y) * 0.5f + 12;
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    // The kind is rolled anew for each slot, 1 in 24 for big, and the first slot free for the
    // rolled kind is used. If the search finds none, the hit shows no explosion.
    if (gameRand() % 24 == 0) {
      if (effectPool[slot].explosionBigActiveA != 0) continue;
      spawnExplosionBig(slot, x, y);
    } else {
      if (effectPool[slot].explosionMediumActive != 0) continue;
      spawnExplosionMedium(slot, x, y);
    }
    return;
  }
}

void explodeLasubosuTile(int tile) {
  for (int i = 0; i < 5; ++i) {
    float dy = float(gameRand() % 48);
    float dx = float(gameRand() % 48);
    explosionBigAt(lasubosu.tileX[tile] + dx, lasubosu.tileY[tile] + dy);
  }
  playSe(SE_ENEMY_DESTROY_2, 0, 1);
}

void smokeDeadLasubosuTile(int tile) {
  if (lasubosu.tileAlive[tile] != 0 || nowMs - lasubosu.tileSmokeMs[tile] < SMOKE_INTERVAL_MS) return;
  // Stamped before a slot is found, so a full effect pool costs the tile this second's smoke.
  lasubosu.tileSmokeMs[tile] = nowMs;
  for (int slot = 0; slot < EFFECT_POOL_SIZE; ++slot) {
    bool medium = gameRand() % 13 == 0;
    if ((medium ? effectPool[slot].explosionMediumActive : effectPool[slot].explosionBigActiveA) != 0) continue;
    float dy = float(gameRand() % 48);
    float dx = float(gameRand() % 48);
    float x = lasubosu.tileX[tile] + dx, y = lasubosu.tileY[tile] + dy;
    if (medium) spawnExplosionMedium(slot, x, y);
    else spawnExplosionBig(slot, x, y);
    return;
  }
}

static void hitTileByShots(int tile, const SDL_Rect& formation, const SDL_Rect& tileBox) {
  LasubosuRecord& b = lasubosu;
  // hitMs belongs to the whole formation and is tested once per call. Several shots can hit this
  // tile together, but the tiles after it in the same frame then find the gate shut.
  if (nowMs - b.hitMs < SHOT_GATE_MS) return;
  for (int slot = 0; slot < SHOT_SLOT_COUNT; ++slot) {
    if (shots[slot].active == 0 || !overlapsMainShot(&formation, slot)) continue;
    if (b.tileAlive[tile] != 1 || !overlapsMainShot(&tileBox, slot)) continue;
    b.hitMs = nowMs;
    damageLasubosuTileByShot(&b.tileHp[tile], slot, tile);
    spawnLasubosuHitSpark(0, slot, tile);
  }
  if (equipmentSlots[SLOT_OSHIRI_SHOT].fitted == 0) return;
  for (int slot = 0; slot < REAR_SHOT_SLOT_COUNT; ++slot) {
    if (rearShots[slot].active == 0 || !overlapsOshiriShot(&formation, slot)) continue;
    if (b.tileAlive[tile] != 1 || !overlapsOshiriShot(&tileBox, slot)) continue;
    b.hitMs = nowMs;
    damageByRearShotAlt(&b.tileHp[tile], slot);
    spawnLasubosuHitSpark(1, slot, tile);
  }
}

static void runTile(int tile) {
  LasubosuRecord& b = lasubosu;
  // Drawing comes first because it sets tileX and tileY, which the tile's box needs. A fallen tile
  // passes 0 here and gets the fallen cell.
  drawLasubosuTile(tile, LASUBOSU_DRAW_FORMATION, int(b.tileAlive[tile]), b.x, b.y);
  SDL_Rect formation = boxOf(b.x, b.y, FORMATION_SIZE);
  SDL_Rect tileBox = boxOf(b.tileX[tile], b.tileY[tile], LASUBOSU_TILE_SIZE);
  hitTileByShots(tile, formation, tileBox);
  if (nowMs - b.contactMs >= CONTACT_GATE_MS && b.tileAlive[tile] == 1 && overlapsPlayer(&tileBox) == 1) {
    damageSuzaku(0.003f, 73, &b.tileHp[tile]);
    rollEquipmentLoss(0.024f, 64);
    b.contactMs = nowMs;
    playerHitEffectAtCraft();
  }
  // Clearing tileAlive keeps the explosion to one frame; afterwards the tile takes no hits and
  // smokes.
  if (b.tileAlive[tile] == 1 && b.tileHp[tile] <= 0) {
    b.tileAlive[tile] = 0;
    explodeLasubosuTile(tile);
  }
  smokeDeadLasubosuTile(tile);
}

static void runFight() {
  LasubosuRecord& b = lasubosu;
  if (b.tileHp[LASUBOSU_CORE_TILE] <= 0) {
    // The rest of this frame still runs as a fight; the final explosions come with the next
    // update.
    b.state = LASUBOSU_DYING;
    playSe(SE_HIT_2, 0, 5);
  }
  stepLasubosuAnimFrame(1);
  moveDir32Layer15(uint32_t(b.direction), &b.x, &b.y, FORMATION_SPEED);
  wrapWorldPosition(&b.x, &b.y);
  if (b.turnCounter < TURN_LIMIT) {
    // From 0 the counter needs 135 frames to reach 270, and the frame after that turns the heading
    // by one of 32 steps. Restarting at 0 to 15 spreads the turns 129 to 136 frames apart.
    b.turnCounter += 2;
  } else {
    b.turnCounter = gameRand() & 15;
    b.direction = b.direction >= 31 ? 0 : b.direction + 1;
  }

  launchLasubosuOtori();
  launchLasubosuSyuriken();
  fireLasubosuBullets();
  fireLasubosuMissiles();
  launchLasubosuDango();
  launchLasubosuHoshi();
  launchLasubosuZako();
  launchLasubosuHayabusa();
  launchLasubosuManzi();

  // Far outside the screen the tiles are neither drawn nor hit and keep their last places.
  if (insideLasubosuBox(b.x, b.y))
    for (int tile = 0; tile < LASUBOSU_TILE_COUNT; ++tile) runTile(tile);
  drawScannerLabel(b.name, b.tileX[LASUBOSU_CORE_TILE] + 240, b.tileY[LASUBOSU_CORE_TILE] - 24,
                   b.tileHp[LASUBOSU_CORE_TILE]);
}

static void runDying() {
  LasubosuRecord& b = lasubosu;
  // The tiles burst where they were last drawn, all in one call. Once the state is LASUBOSU_DEAD,
  // neither updateLasubosu nor triggerLasubosu acts on the boss.
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) explosionMediumAt(b.tileX[t] + 24, b.tileY[t] + 24);
  for (int t = 0; t < LASUBOSU_TILE_COUNT; ++t) {
    float dy = float(gameRand() % 24);
    float dx = float(gameRand() % 24);
    explosionBigAt(b.tileX[t] + dx, b.tileY[t] + dy);
  }
  b.state = LASUBOSU_DEAD;
  honkyochi.state = HONKYOCHI_REQUESTED;
}

void updateLasubosu() {
  switch (lasubosu.state) {
    case LASUBOSU_START: startLasubosu(); break;
    case LASUBOSU_RISE: runRise(); break;
    case LASUBOSU_FIGHT: runFight(); break;
    case LASUBOSU_DYING: runDying(); break;
    default: break;
  }
}
