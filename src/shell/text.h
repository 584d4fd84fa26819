// printf-style text in four bitmap faces of 16 x 8 cells; cell index = character code.
#pragma once
#include <SDL.h>

enum { FONT_CELL_SMALL = 6, FONT_CELL_LARGE = 12, TEXT_BUFFER_SIZE = 256 };

extern SDL_Surface* fontA6;   // highlight face, 6 px
extern SDL_Surface* fontA12;  // highlight face, 12 px
extern SDL_Surface* fontB6;   // ordinary face, 6 px
extern SDL_Surface* fontB12;  // ordinary face, 12 px

enum { FONT_COUNT = 4 };
// The faces' files, in load order: fontA6, fontA12, fontB6, fontB12.
extern const char* const fontFiles[FONT_COUNT];

void loadFonts();
void freeFonts();

void drawTextA6(SDL_Surface* surface, float x, float y, const char* format, ...) __attribute__((format(printf, 4, 5)));
void drawTextA12(SDL_Surface* surface, float x, float y, const char* format, ...) __attribute__((format(printf, 4, 5)));
void drawTextB6(SDL_Surface* surface, float x, float y, const char* format, ...) __attribute__((format(printf, 4, 5)));
void drawTextB12(SDL_Surface* surface, float x, float y, const char* format, ...) __attribute__((format(printf, 4, 5)));
