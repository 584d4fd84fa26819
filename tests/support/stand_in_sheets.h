// Stand-in sheets for the field's drawing tests: each 24 x 24 cell (or each pixel) filled
// with its own colour, swapped into an image-bank handle for one test and restored after.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "harness/harness.h"
#include "shell/main_loop.h"
#include "shell/sheet_blit.h"

// Colours as 0xRRGGBB, as rgbAt reads them.
inline uint32_t packRgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
// The colour of cell (column, row) of a sheet made with the given tint.
inline uint32_t cellColour(int tint, int column, int row) {
  return packRgb(uint8_t(tint * 9 + 20), uint8_t(column * 10 + 5), uint8_t(row * 100 + 50));
}

inline SDL_Surface* makeCellSheet(int tint, int columns, int rows, int cell = 24) {
  SDL_Surface* sheet = makeSolidSheet(columns * cell, rows * cell, 0, 0, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      SDL_Rect rect = {Sint16(c * cell), Sint16(r * cell), Uint16(cell), Uint16(cell)};
      SDL_FillRect(sheet, &rect,
                   SDL_MapRGBA(sheet->format, uint8_t(tint * 9 + 20), uint8_t(c * 10 + 5), uint8_t(r * 100 + 50), 255));
    }
  return sheet;
}

// Swaps sheets into handles; the destructor frees them and puts the old handles back.
struct SheetSwap {
  std::vector<std::pair<SDL_Surface**, SDL_Surface*>> saved;
  void put(SDL_Surface** handle, SDL_Surface* sheet) {
    saved.push_back({handle, *handle});
    *handle = sheet;
  }
  // A sheet of one colour (0xRRGGBB).
  void put(SDL_Surface*& handle, int width, int height, uint32_t colour) {
    put(&handle, makeSolidSheet(width, height, uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)));
  }
  ~SheetSwap() {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) replaceSheet(*it->first, it->second);
  }
};
