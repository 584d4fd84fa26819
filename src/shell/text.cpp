/*
 * Loads four bitmap font sheets and prints formatted text from them, one cell per character. The
 * public draw routines differ just in sheet and cell size; they pass their arguments to one shared
 * routine, which formats into a local buffer and blits the cells from left to right. The sheets
 * are globals, so text shows only between loadFonts and freeFonts: while a pointer is null,
 * drawing with it does nothing.
 */
#include "shell/text.h"

#include <cstdarg>
#include <cstdio>

#include "shell/coordinates.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"

SDL_Surface* fontA6 = nullptr;
SDL_Surface* fontA12 = nullptr;
SDL_Surface* fontB6 = nullptr;
SDL_Surface* fontB12 = nullptr;

const char* const fontFiles[FONT_COUNT] = {"data/fontA6.dat", "data/fontA12.dat", "data/fontB6.dat",
                                           "data/fontB12.dat"};

// The pointers are overwritten without a look at what they held, so freeFonts comes before a
// second load.
void loadFonts() {
  fontA6 = platformLoadImage(fontFiles[0]);
  fontA12 = platformLoadImage(fontFiles[1]);
  fontB6 = platformLoadImage(fontFiles[2]);
  fontB12 = platformLoadImage(fontFiles[3]);
  registerSheet(fontA6);
  registerSheet(fontA12);
  registerSheet(fontB6);
  registerSheet(fontB12);
}

void freeFonts() {
  platformFreeSurface(fontA6);
  platformFreeSurface(fontA12);
  platformFreeSurface(fontB6);
  platformFreeSurface(fontB12);
  fontA6 = fontA12 = fontB6 = fontB12 = nullptr;
}

// One cell of the sheet per byte; a byte of 128 or more is a negative code whose cell lies
// outside the sheet and is clipped to nothing, while the pen still advances.
static void drawTextCells(SDL_Surface* sheet, int cell, SDL_Surface* surface, float x, float y, const char* format,
                          va_list args) {
  if (sheet == nullptr || surface == nullptr) return;
  char text[TEXT_BUFFER_SIZE];
  // Bounded: an over-long text is cut rather than written past the buffer.
  std::vsnprintf(text, sizeof text, format, args);
  for (const char* p = text; *p != 0; ++p) {
    int code = static_cast<signed char>(*p);
    // With 16 cells to a row, 'A' (65) in the 6 px face is column 1, row 4: source x 6, y 24.
    SDL_Rect source = {Sint16(code % 16 * cell), Sint16(code / 16 * cell), Uint16(cell), Uint16(cell)};
    SDL_Rect destination = {toCoordinate16(x), toCoordinate16(y), 0, 0};
    blitSheet(sheet, &source, surface, &destination);
    x += float(cell);
  }
}

// The sheet argument is the global's name, read anew at each call, so a reloaded font is picked
// up.
#define DEFINE_TEXT_ROUTINE(name, sheet, cell)                                 \
  void name(SDL_Surface* surface, float x, float y, const char* format, ...) { \
    va_list args;                                                              \
    va_start(args, format);                                                    \
    drawTextCells(sheet, cell, surface, x, y, format, args);                   \
    va_end(args);                                                              \
  }

DEFINE_TEXT_ROUTINE(drawTextA6, fontA6, FONT_CELL_SMALL)
DEFINE_TEXT_ROUTINE(drawTextA12, fontA12, FONT_CELL_LARGE)
DEFINE_TEXT_ROUTINE(drawTextB6, fontB6, FONT_CELL_SMALL)
DEFINE_TEXT_ROUTINE(drawTextB12, fontB12, FONT_CELL_LARGE)
