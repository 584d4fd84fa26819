// The glyphs of each generated face tell apart: no two printable characters share their ink but
// for a pixel or two, so that in the 6-pixel cells V does not read as U, nor 0 as O or 8 as B.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <bitset>
#include <cctype>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "shell/text.h"

namespace {

struct Face {
  const char* file;
  int cell;
};
const Face kFaces[] = {
    {"data/fontA6.dat", FONT_CELL_SMALL},
    {"data/fontA12.dat", FONT_CELL_LARGE},
    {"data/fontB6.dat", FONT_CELL_SMALL},
    {"data/fontB12.dat", FONT_CELL_LARGE},
};

// Letters and digits are read in words and numbers, so they must stand further apart than marks.
const int kLetterDistance = 3;
const int kMarkDistance = 2;

using Ink = std::bitset<FONT_CELL_LARGE * FONT_CELL_LARGE>;

// The face's own ink in a character's cell: opaque and light, so the 12-pixel faces' dark drop
// shadow, which only follows the ink, is left out.
Ink inkOf(SDL_Surface* sheet, int cell, int code) {
  Ink ink;
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixelAt(code % 16 * cell + x, code / 16 * cell + y, sheet), sheet->format, &r, &g, &b, &a);
      if (a == 255 && r + g + b > 300) ink.set(size_t(y * cell + x));
    }
  return ink;
}

bool isLetterOrDigit(int code) { return std::isalnum(code) != 0; }

class FontGlyphs : public ::testing::Test {
 protected:
  void SetUp() override { harnessStart(); }
  void TearDown() override { harnessStop(); }
};

}  // namespace

// Pixels are counted at the face's design size: a 12-pixel face's pixel is a 2 x 2 block.
TEST_F(FontGlyphs, EveryTwoPrintableGlyphsOfAFaceDifferByMoreThanAFewPixels) {
  for (const Face& face : kFaces) {
    SDL_Surface* sheet = IMG_Load(face.file);
    ASSERT_NE(sheet, nullptr) << face.file << ": " << IMG_GetError();
    const int block = (face.cell / FONT_CELL_SMALL) * (face.cell / FONT_CELL_SMALL);
    std::vector<Ink> ink(127);
    for (int code = '!'; code < 127; ++code) ink[code] = inkOf(sheet, face.cell, code);
    for (int a = '!'; a < 127; ++a)
      for (int b = a + 1; b < 127; ++b) {
        const int differing = int((ink[a] ^ ink[b]).count()) / block;
        const int needed = isLetterOrDigit(a) && isLetterOrDigit(b) ? kLetterDistance : kMarkDistance;
        EXPECT_GE(differing, needed) << face.file << ": '" << char(a) << "' and '" << char(b) << "' differ in only "
                                     << differing << " pixels";
      }
    SDL_FreeSurface(sheet);
  }
}
