// Coded font faces for reading the HUD's texts back from the screen: the top-left pixel of each
// character's cell names its face and its character; the space cell is see-through, as on the
// real faces, so text drawn earlier shows through the spaces of a later one.
#pragma once
#include <SDL.h>

#include <string>

#include "harness/harness.h"
#include "shell/text.h"
#include "support/drawn_texts.h"

inline SDL_Surface* makeCodedFace(CodedFace face) {
  const int cell = face == FACE_A12 || face == FACE_B12 ? FONT_CELL_LARGE : FONT_CELL_SMALL;
  SDL_Surface* sheet = makeSolidSheet(16 * cell, 8 * cell, 40, 40, 40);
  for (int code = 0; code < 128; ++code) {
    SDL_Rect r = {Sint16(code % 16 * cell), Sint16(code / 16 * cell), Uint16(cell), Uint16(cell)};
    if (code == ' ') {
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
      continue;
    }
    r.w = r.h = 1;
    SDL_FillRect(sheet, &r,
                 SDL_MapRGBA(sheet->format, uint8_t(code * 2), uint8_t(200 + face), uint8_t(255 - code), 255));
  }
  return sheet;
}

inline void useCodedFaces() {
  replaceSheet(fontA6, makeCodedFace(FACE_A6));
  replaceSheet(fontA12, makeCodedFace(FACE_A12));
  replaceSheet(fontB6, makeCodedFace(FACE_B6));
  replaceSheet(fontB12, makeCodedFace(FACE_B12));
}

// n cells of one face from (x, y) rightward; a cell holding no character of that face reads ' '.
inline std::string textAt(CodedFace face, int x, int y, int n) {
  const int cell = face == FACE_A12 || face == FACE_B12 ? FONT_CELL_LARGE : FONT_CELL_SMALL;
  noteTextRead(face, x, y, n);
  std::string text;
  for (int i = 0; i < n; ++i) {
    const int px = x + i * cell;
    char c = ' ';
    if (px >= 0 && px < 600 && y >= 0 && y < 375) {
      const uint32_t rgb = rgbAt(px, y);
      const int r = int(rgb >> 16), g = int(rgb >> 8 & 0xff), b = int(rgb & 0xff);
      if (g == 200 + face && r % 2 == 0 && b == 255 - r / 2) c = char(r / 2);
    }
    text += c;
  }
  return text;
}

// The text of a face as it stands at (x, y), as long as the expected one.
inline std::string textAt(CodedFace face, int x, int y, const std::string& expected) {
  return textAt(face, x, y, int(expected.size()));
}
