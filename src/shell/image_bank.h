// Every picture the game draws besides the fonts: 431 sheets read once at start-up, converted
// to the display format with alpha. A sheet that fails to load stays NULL and draws nothing.
#pragma once
#include <SDL.h>

#include <cstddef>

enum ImageFamily {
  IMAGE_FAMILY_BANK,
  IMAGE_FAMILY_SCENE,
  IMAGE_FAMILY_MAP,
  IMAGE_FAMILY_BOSS_C,
  IMAGE_FAMILY_SEA_ENEMY,
  IMAGE_FAMILY_ENEMY_BULLET,
  IMAGE_FAMILY_HANAGATA_MISSILE,
  IMAGE_FAMILY_LASUBOSU,
  IMAGE_FAMILY_AIR,
};

#include "shell/image_sheets.inc"

#define VELMORANTH_DECLARE_SHEET(family, stem, variable) extern SDL_Surface* variable;
VELMORANTH_IMAGE_SHEETS_PLAIN(VELMORANTH_DECLARE_SHEET)
#undef VELMORANTH_DECLARE_SHEET

// Weather particles: 8 sets (A..H) by 8 frames.
extern SDL_Surface* imgAir[8][8];

enum { IMAGE_SHEET_COUNT = 431, IMAGE_SHEETS_FREED_AT_SHUTDOWN = 13 };

struct ImageSheet {
  ImageFamily family;
  const char* stem;  // file stem: data/<stem>.dat
  SDL_Surface** handle;
};
extern const ImageSheet imageSheets[IMAGE_SHEET_COUNT];

// The path of a sheet's file, "data/<stem>.dat".
void imageSheetPath(const char* stem, char* path, size_t size);
// Load-and-convert one file into a handle; the handle stays NULL when the file is missing.
void loadSheet(SDL_Surface** handle, const char* stem);
void loadImageFamily(ImageFamily family);

void loadImageBank();        // "IMAGE CHECK", the sprite sheets, then scene and map sheets
void loadImageBankExtras();  // "IMAGE CONVERT", then the boss, sea-enemy, bullet, missile, last-boss and weather sheets
void loadSceneImages();
void loadMapImages();
void loadAirImages();
void freeImages();  // the craft, the giant flyby and the UFO sheets; the rest go with the process
