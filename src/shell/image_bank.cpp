/*
 * Holds the image sheet handles and loads them by family. One macro list gives the table of
 * family, file stem and handle that loadImageFamily walks, and loadSheet loads each file and
 * registers its surface for blitting. The two bank loaders put up a progress line first, then call
 * the family loaders.
 */
#include "shell/image_bank.h"

#include <cstdio>

#include "bosses/boss_images.h"
#include "enemies/enemy_images.h"
#include "field/field_background.h"
#include "player/hanagata_missile_images.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"
#include "shell/text.h"

// imgAir is an array, so it is defined by itself below.
#define VELMORANTH_DEFINE_SHEET(family, stem, variable) SDL_Surface* variable = nullptr;
VELMORANTH_IMAGE_SHEETS_PLAIN(VELMORANTH_DEFINE_SHEET)
#undef VELMORANTH_DEFINE_SHEET
SDL_Surface* imgAir[8][8] = {};

#define VELMORANTH_SHEET_ENTRY(family, stem, variable) {family, #stem, &variable},
const ImageSheet imageSheets[IMAGE_SHEET_COUNT] = {VELMORANTH_IMAGE_SHEETS(VELMORANTH_SHEET_ENTRY)};
#undef VELMORANTH_SHEET_ENTRY

// A path too long for the buffer is cut but still terminated.
void imageSheetPath(const char* stem, char* path, size_t size) { std::snprintf(path, size, "data/%s.dat", stem); }

void loadSheet(SDL_Surface** handle, const char* stem) {
  char path[96];
  imageSheetPath(stem, path, sizeof path);
  // This has to come before the handle is overwritten, while the old surface can still be named.
  forgetSheet(*handle);  // a sheet loaded again (the tests do) leaves the registry
  *handle = platformLoadImage(path);
  // A sheet never changes after its load: its visible runs are found once, here.
  registerSheet(*handle);
}

void loadImageFamily(ImageFamily family) {
  for (const ImageSheet& sheet : imageSheets)
    if (sheet.family == family) loadSheet(sheet.handle, sheet.stem);
}

void loadImageBank() {
  drawTextB6(screenSurface, 236, 180, "IMAGE CHECK");
  // Flipped before loading starts, so the line is on screen while the files are read.
  platformFlip(screenSurface);
  loadImageFamily(IMAGE_FAMILY_BANK);
  loadSceneImages();
  loadMapImages();
}

void loadImageBankExtras() {
  drawTextB6(screenSurface, 236, 186, "IMAGE CONVERT");
  platformFlip(screenSurface);
  loadBossCImages();
  loadSeaEnemyImages();
  loadEnemyBulletImages();
  loadHanagataMissileImages();
  loadLasubosuImages();
  loadAirImages();
}

void loadSceneImages() {
  loadImageFamily(IMAGE_FAMILY_SCENE);
  // Runs after the family load, with the scene sheets already in place.
  prepareBackdropPictures();
}
void loadMapImages() { loadImageFamily(IMAGE_FAMILY_MAP); }
void loadAirImages() { loadImageFamily(IMAGE_FAMILY_AIR); }

// Releases only the thirteen sheets listed. With their handles null, blitWhole and blitCell return
// early, so a later drawExA1 draws nothing.
void freeImages() {
  SDL_Surface** const released[IMAGE_SHEETS_FREED_AT_SHUTDOWN] = {
      &imgMeA,    &imgExA1A1, &imgExA1A2, &imgExA1A3, &imgExA1A4, &imgExA1B1, &imgExA1B2,
      &imgExA1B3, &imgExA1B4, &imgExB1,   &imgExB2,   &imgExB3,   &imgExB4,
  };
  // Emptied as well as freed, so that no handle is left on freed memory.
  for (SDL_Surface** sheet : released) {
    platformFreeSurface(*sheet);
    *sheet = nullptr;
  }
}
