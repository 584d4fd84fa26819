// The craft's weapons with every target pool empty: the player tests' launched craft, no drain,
// and helpers to read sprites and texts off the screen.
#pragma once
#include <cstring>

#include "player/flash_bomb.h"
#include "player/hanagata_missile.h"
#include "player/psycho_laser.h"
#include "field_test_sheets.h"
#include "player_flight.h"
#include "shell/game_state.h"
#include "shell/platform/platform.h"

// Leaves the weapons nothing to hit or lock on to. The memsets put each slot's bytes to zero, the
// counters go back to 0 to agree with the emptied pools, and the weapons' own missiles, beams and
// delays are cleared so that no shot from an earlier test flies on.
inline void clearTargetsAndWeapons() {
  std::memset(dangoPool, 0, sizeof dangoPool);
  std::memset(hoshiPool, 0, sizeof hoshiPool);
  std::memset(otoriPoolA, 0, sizeof otoriPoolA);
  std::memset(otoriPoolB, 0, sizeof otoriPoolB);
  std::memset(zakoPool, 0, sizeof zakoPool);
  std::memset(hayabusaPool, 0, sizeof hayabusaPool);
  std::memset(manziPool, 0, sizeof manziPool);
  std::memset(sakanaPool, 0, sizeof sakanaPool);
  std::memset(mushiPool, 0, sizeof mushiPool);
  std::memset(kuragePool, 0, sizeof kuragePool);
  std::memset(hebiPool, 0, sizeof hebiPool);
  std::memset(mukadePool, 0, sizeof mukadePool);
  std::memset(&kuroHebi, 0, sizeof kuroHebi);
  std::memset(ikaPool, 0, sizeof ikaPool);
  std::memset(midoriIkaPool, 0, sizeof midoriIkaPool);
  std::memset(samePool, 0, sizeof samePool);
  std::memset(syachiPool, 0, sizeof syachiPool);
  std::memset(kazikiPool, 0, sizeof kazikiPool);
  std::memset(kuziraPool, 0, sizeof kuziraPool);
  std::memset(yakkaiPool, 0, sizeof yakkaiPool);
  std::memset(&shiroYakkai, 0, sizeof shiroYakkai);
  std::memset(zyamaPool, 0, sizeof zyamaPool);
  std::memset(&zyamaShiro, 0, sizeof zyamaShiro);
  std::memset(suPool, 0, sizeof suPool);
  std::memset(shiroSuPool, 0, sizeof shiroSuPool);
  std::memset(shurikenPool, 0, sizeof shurikenPool);
  std::memset(enemyBulletPool, 0, sizeof enemyBulletPool);
  std::memset(enemyMissilePool, 0, sizeof enemyMissilePool);
  std::memset(&lasubosu, 0, sizeof lasubosu);
  std::memset(shireitouTable, 0, sizeof shireitouTable);
  std::memset(kouzyouTable, 0, sizeof kouzyouTable);
  honkyochi = {};
  destroyedCount = fighterCount = kiraiCount = dummyCount = carrierCount = shipCount = tankCount = 0;
  // Unlike the pools, an empty lock is not all zero: its first two fields are -1, because 0 would
  // be a valid index.
  homingLock = {-1, -1, 0, {0, 0}, {}};
  homingSideFlag = twinHomingMode = twinHomingDelay = lockMarkerCounter = 0;
  twinBombPending = twinBombDelay = 0;
  std::memset(hanagataMissiles, 0, sizeof hanagataMissiles);
  std::memset(hanagataTrails, 0, sizeof hanagataTrails);
  std::memset(hanagataTrailTime, 0, sizeof hanagataTrailTime);
  std::memset(psychoBeams, 0, sizeof psychoBeams);
  flashButtonTime = 0;
  flashBombStock = 3;
  zyosyuLevel = hanagataMissileLevel = psychoLaserLevel = 0;
  hitSoundStampMs = 0;
}

// The first draw of rand() % 55 after this seed is r.
inline unsigned seedRolling(int r) {
  // Tries seeds from 1 upward and seeds again on a match, since the trial used up the draw; the
  // caller's next gameRand() % 55 is then r. r must lie in 0 to 54, or the search never ends.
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
    // The base set-up comes first, so the clearing and the zero drain below act on the craft it
    // has launched.
    PlayerFlight::SetUp();
    clearTargetsAndWeapons();
    energyRates.flight = 0;  // no drain: every change of energy is a weapon's
    // The fixture's own fonts are kept aside, because the coded sheets below take over the same
    // global handles.
    savedFonts[0] = fontA6;
    savedFonts[1] = fontB6;
    fontA6 = makeCodedSheet(FONT_CELL_SMALL);
    fontB6 = makeCodedSheet(FONT_CELL_SMALL);
    fillScreen(0);
  }
  void TearDown() override {
    // The coded sheets are freed while the globals still point at them. Only then do the old fonts
    // return, so that the base tear-down finds the handles it left.
    SDL_FreeSurface(fontA6);
    SDL_FreeSurface(fontB6);
    fontA6 = savedFonts[0];
    fontB6 = savedFonts[1];
    PlayerFlight::TearDown();
  }
  // The first character of a text drawn with the coded face at (x, y).
  static bool textStartsAt(int x, int y, SDL_Surface* face, char c) {
    // Compares one pixel, the top left of the character's cell, so x and y must be the exact place
    // of the text.
    return rgbAt(x, y) == glyphMark(face, FONT_CELL_SMALL, c);
  }
};
