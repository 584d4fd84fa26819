// The craft's weapons with every target pool empty: the player tests' launched craft, no drain,
// and helpers to read sprites and texts off the screen; each case of a table starts afresh from
// it (startCaseAfresh).
#pragma once
#include <cstring>

#include "player/flash_bomb.h"
#include "player/hanagata_missile.h"
#include "player/psycho_laser.h"
#include "shell/game_state.h"
#include "shell/platform/platform.h"
#include "support/player_flight.h"
#include "support/stand_in_sheets.h"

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
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    // The new game's map places its facilities; the mission reset empties them, so that these
    // tests' only targets are their own.
    resetMissionState();
    energyRates.flight = 0;  // no drain: every change of energy is a weapon's
  }
  void SetUp() override {
    PlayerFlight::SetUp();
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
