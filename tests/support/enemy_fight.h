// A new game's craft in an empty sky, for the tests of the fighters and the enemy projectiles:
// every fighter and projectile pool free, no shot out, the counters at 0, a 50 x 30 world; each
// case of a table starts in it afresh (startCaseAfresh).
#pragma once
#include "support/player_flight.h"

#include "bosses/kame.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_projectiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/fighters.h"
#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "shell/platform/platform.h"

class EnemyFight : public PlayerFlight {
 protected:
  // The new game's sky is empty already; the test chooses a 50 x 30 world, mission A-1 and no quota.
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    mapWidth = 50;
    mapHeight = 30;
    missionNumber = 1;
    remainingPoints = 0;
  }
  static int liveRecords(const EnemyShotRecord* pool, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += pool[i].state != SHOT_FREE;
    return n;
  }
  // A main shot's 24 x 24 cell over (x, y), flying nowhere this frame.
  static void shotAt(int slot, float x, float y) { shots[slot] = {x, y, 1, 1, 0}; }
};

// A sheet whose every pixel column x is coloured (x, 90, 160), so a drawn pixel tells the
// source column it came from.
inline SDL_Surface* makeColumnCodedSheet(int width, int height) {
  SDL_Surface* sheet = makeSolidSheet(width, height, 0, 90, 160);
  for (int x = 0; x < width; ++x) {
    SDL_Rect column = {Sint16(x), 0, 1, Uint16(height)};
    SDL_FillRect(sheet, &column, SDL_MapRGBA(sheet->format, uint8_t(x), 90, 160, 255));
  }
  return sheet;
}
