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

// Every target pool and every weapon's record as the program started them, so that no field of an
// earlier case is left behind; the flash bombs as a new game stocks them.
inline void clearTargetsAndWeapons() {
  putBackAsAtStart(dangoPool, hoshiPool, otoriPoolA, otoriPoolB, zakoPool, hayabusaPool, manziPool, sakanaPool,
                   mushiPool, kuragePool, hebiPool, mukadePool, kuroHebi, ikaPool, midoriIkaPool, samePool, syachiPool,
                   kazikiPool, kuziraPool, yakkaiPool, shiroYakkai, zyamaPool, zyamaShiro, suPool, shiroSuPool,
                   shurikenPool, enemyBulletPool, enemyMissilePool, lasubosu, shireitouTable, kouzyouTable, honkyochi);
  putBackAsAtStart(destroyedCount, fighterCount, kiraiCount, dummyCount, carrierCount, shipCount, tankCount);
  putBackAsAtStart(homingLock, homingSideFlag, twinHomingMode, twinHomingDelay, lockMarkerCounter, twinBombPending,
                   twinBombDelay);
  putBackAsAtStart(hanagataMissiles, hanagataTrails, hanagataTrailTime, psychoBeams, flashButtonTime);
  flashBombStock = 3;
  putBackAsAtStart(zyosyuLevel, hanagataMissileLevel, psychoLaserLevel, hitSoundStampMs);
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
    putBackAsAtStart(shireitouTable, kouzyouTable);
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
