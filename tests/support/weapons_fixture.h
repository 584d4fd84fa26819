// The craft's weapons with every target pool empty: the player tests' launched craft, no drain,
// and helpers to read sprites and texts off the screen.
#pragma once
#include <cstring>

#include "player/flash_bomb.h"
#include "player/hanagata_missile.h"
#include "player/psycho_laser.h"
#include "shell/game_state.h"
#include "shell/platform/platform.h"
#include "support/player_flight.h"
#include "support/stand_in_sheets.h"

// Every byte of each record or pool, so that no field of an earlier test is left behind.
template <typename... Records>
void zeroAll(Records&... records) {
  (std::memset(&records, 0, sizeof records), ...);
}

inline void clearTargetsAndWeapons() {
  zeroAll(dangoPool, hoshiPool, otoriPoolA, otoriPoolB, zakoPool, hayabusaPool, manziPool, sakanaPool, mushiPool,
          kuragePool, hebiPool, mukadePool, kuroHebi, ikaPool, midoriIkaPool, samePool, syachiPool, kazikiPool,
          kuziraPool, yakkaiPool, shiroYakkai, zyamaPool, zyamaShiro, suPool, shiroSuPool, shurikenPool,
          enemyBulletPool, enemyMissilePool, lasubosu, shireitouTable, kouzyouTable, honkyochi);
  destroyedCount = fighterCount = kiraiCount = dummyCount = carrierCount = shipCount = tankCount = 0;
  homingLock = {-1, -1, 0, {0, 0}, {}};
  homingSideFlag = twinHomingMode = twinHomingDelay = lockMarkerCounter = 0;
  twinBombPending = twinBombDelay = 0;
  zeroAll(hanagataMissiles, hanagataTrails, hanagataTrailTime, psychoBeams);
  flashButtonTime = 0;
  flashBombStock = 3;
  zyosyuLevel = hanagataMissileLevel = psychoLaserLevel = 0;
  hitSoundStampMs = 0;
}

// The first draw of rand() % 55 after this seed is r.
inline unsigned seedRolling(int r) {
  for (unsigned seed = 1;; ++seed) {
    gameSrand(seed);
    if (gameRand() % 55 == r) {
      gameSrand(seed);
      return seed;
    }
  }
}

class Weapons : public PlayerFlight {
 protected:
  SDL_Surface* savedFonts[2] = {};
  void SetUp() override {
    PlayerFlight::SetUp();
    // The new game's map places its facilities; these tests' only targets are their own.
    zeroAll(shireitouTable, kouzyouTable);
    energyRates.flight = 0;  // no drain: every change of energy is a weapon's
    savedFonts[0] = fontA6;
    savedFonts[1] = fontB6;
    fontA6 = makeCodedSheet(FONT_CELL_SMALL);
    fontB6 = makeCodedSheet(FONT_CELL_SMALL);
    fillScreen(0);
  }
  void TearDown() override {
    SDL_FreeSurface(fontA6);
    SDL_FreeSurface(fontB6);
    fontA6 = savedFonts[0];
    fontB6 = savedFonts[1];
    PlayerFlight::TearDown();
  }
  // The first character of a text drawn with the coded face at (x, y).
  static bool textStartsAt(int x, int y, SDL_Surface* face, char c) {
    return rgbAt(x, y) == glyphMark(face, FONT_CELL_SMALL, c);
  }
};
