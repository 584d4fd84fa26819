/*
 * Holds the pools of enemy shots and missile smoke, zeroed so that the shot records begin as
 * SHOT_FREE, and turns a frame, heading or age into the sheet cell that blitCell draws.
 */
#include "enemies/enemy_shots.h"

#include "field/blit_cell.h"
#include "shell/image_bank.h"
#include "shell/motion.h"

EnemyShotRecord enemyBulletPool[ENEMY_BULLET_POOL_SIZE] = {};
EnemyShotRecord enemyMissilePool[ENEMY_MISSILE_POOL_SIZE] = {};
EnemyShotRecord shurikenPool[SHURIKEN_POOL_SIZE] = {};
SmokePuff missileSmokePool[MISSILE_SMOKE_POOL_SIZE] = {};

namespace {

// A smoke puff's first three ages take no cell: nothing shows until the fourth.
const int SMOKE_BLANK = -1;

}  // namespace

int firstFreeShotRecord(const EnemyShotRecord* pool, int count) {
  for (int i = 0; i < count; ++i)
    if (pool[i].state == SHOT_FREE) return i;
  return -1;
}

void drawShurikenSprite(int frame, float x, float y) {
  static SDL_Rect source, destination;
  blitCell(imgBulletA, source, destination, frame <= 4 ? 0 : 12, 0, 12, 12, x, y);
}

// The sheet's two cells overlap: the second starts 3 pixels in.
void drawEnemyBulletSprite(int frame, float x, float y) {
  static SDL_Rect source, destination;
  blitCell(imgBulletB, source, destination, frame <= 2 ? 0 : 3, 0, 5, 5, x, y);
}

void drawEnemyMissileSprite(float x, float y, float headingDeg) {
  static SDL_Rect source, destination;
  static int sourceX = 0;
  const int sector = heading16Sector(headingDeg);
  // A negative sector leaves the cell of the previous call, which may have been for another
  // missile.
  if (sector >= 0) sourceX = 11 * sector;
  blitCell(imgBulletC, source, destination, sourceX, 0, 11, 11, x, y);
}

void drawMissileSmokeSprite(int age, float x, float y) {
  static SDL_Rect source, destination;
  static int sourceX = 0;
  // Ages 3 to 12 give cell 0 and age 82 gives 11 * (79 / 10) = 77, the eighth cell; past 82 the
  // last choice stays, blank included.
  if (age >= 0 && age <= 2) sourceX = SMOKE_BLANK;
  else if (age >= 3 && age <= 82) sourceX = 11 * ((age - 3) / 10);
  if (sourceX == SMOKE_BLANK) return;
  blitCell(imgBulletD, source, destination, sourceX, 0, 11, 11, x, y);
}
