// The generated font sheets: their cells, a line of every character drawn through the text
// routines, and glyphs that tell apart.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <bitset>
#include <cctype>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "shell/text.h"

// The four generated font sheets in ./data: their cells, and a line of every printable
// character drawn through the game's text routines (kept as an artefact for review).
namespace {

struct FaceCase {
  const char* file;
  int cell;
  SDL_Surface** sheet;
  void (*draw)(SDL_Surface*, float, float, const char*, ...);
};

const FaceCase faceCases[] = {
    {"data/fontA6.dat", FONT_CELL_SMALL, &fontA6, drawTextA6},
    {"data/fontA12.dat", FONT_CELL_LARGE, &fontA12, drawTextA12},
    {"data/fontB6.dat", FONT_CELL_SMALL, &fontB6, drawTextB6},
    {"data/fontB12.dat", FONT_CELL_LARGE, &fontB12, drawTextB12},
};

Uint8 alphaAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixelAt(x, y, s), s->format, &r, &g, &b, &a);
  return a;
}

int inkInCell(SDL_Surface* sheet, int cell, int code) {
  int ink = 0;
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) ink += alphaAt(sheet, code % 16 * cell + x, code / 16 * cell + y) > 0;
  return ink;
}

// The mean colour of a sheet's face (its opaque ink, leaving out the dark drop shadow).
void meanInk(SDL_Surface* sheet, double rgb[3]) {
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = 0; y < sheet->h; ++y)
    for (int x = 0; x < sheet->w; ++x) {
      Uint8 c[4];
      SDL_GetRGBA(pixelAt(x, y, sheet), sheet->format, &c[0], &c[1], &c[2], &c[3]);
      if (c[3] < 255 || c[0] + c[1] + c[2] < 300) continue;
      for (int k = 0; k < 3; ++k) sum[k] += c[k];
      ++n;
    }
  for (int k = 0; k < 3; ++k) rgb[k] = n ? sum[k] / n : 0;
}

}  // namespace

class FontSheet : public ::testing::Test {
 protected:
  void SetUp() override { harnessStart(); }
  void TearDown() override { harnessStop(); }
};

TEST_F(FontSheet, SheetsHaveTheGridInkedPrintablesAndATransparentBackground) {
  for (const FaceCase& f : faceCases) {
    SDL_Surface* sheet = IMG_Load(f.file);
    ASSERT_NE(sheet, nullptr) << f.file << ": " << IMG_GetError();
    EXPECT_EQ(sheet->w, 16 * f.cell) << f.file;
    EXPECT_EQ(sheet->h, 8 * f.cell) << f.file;
    EXPECT_NE(sheet->format->Amask, 0u) << f.file << " has no alpha";
    for (int code = 0; code < 128; ++code) {
      bool printable = code > ' ' && code < 127;
      int ink = inkInCell(sheet, f.cell, code);
      if (printable) {
        EXPECT_GT(ink, 0) << f.file << " has no glyph for '" << char(code) << "'";
        EXPECT_LT(ink, f.cell * f.cell * 3 / 4) << f.file << " '" << char(code) << "' fills its cell";
      } else {
        EXPECT_EQ(ink, 0) << f.file << " code " << code;
      }
    }
    // The underscore's bottom row is solid from edge to edge, so rules of them join.
    int ux = '_' % 16 * f.cell, uy = '_' / 16 * f.cell + f.cell - 1;
    for (int x = 0; x < f.cell; ++x) EXPECT_EQ(alphaAt(sheet, ux + x, uy), 255) << f.file << " '_' column " << x;
    SDL_FreeSurface(sheet);
  }
}

TEST_F(FontSheet, HighlightFacesDifferClearlyInColourFromTheOrdinaryFaces) {
  for (int size = 0; size < 2; ++size) {
    SDL_Surface* a = IMG_Load(faceCases[size].file);
    SDL_Surface* b = IMG_Load(faceCases[size + 2].file);
    ASSERT_TRUE(a && b);
    double ca[3], cb[3];
    meanInk(a, ca);
    meanInk(b, cb);
    double d2 = 0;
    for (int k = 0; k < 3; ++k) d2 += (ca[k] - cb[k]) * (ca[k] - cb[k]);
    EXPECT_GT(d2, 80.0 * 80.0) << faceCases[size].file << " vs " << faceCases[size + 2].file;
    EXPECT_GT(cb[0] + cb[1] + cb[2], 3 * 180.0) << "the ordinary face is light";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
  }
}

// Every printable character, once per face, drawn with drawTextA6 .. drawTextB12 onto a
// backdrop: the backdrop shows exactly where the sheet is transparent, and every glyph leaves ink.
TEST_F(FontSheet, EveryPrintableCharacterDrawsThroughTheTextRoutines) {
  std::string line;
  for (int c = ' '; c < 127; ++c) line += char(c);
  const int width = int(line.size()) * FONT_CELL_LARGE;
  SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, width, 4 + 4 * (FONT_CELL_LARGE + 4), 32, 0x00ff0000,
                                             0x0000ff00, 0x000000ff, 0);
  ASSERT_NE(target, nullptr);
  const Uint32 backdrop = SDL_MapRGB(target->format, 16, 24, 48);
  SDL_FillRect(target, nullptr, backdrop);
  int y = 4;
  for (const FaceCase& f : faceCases) {
    ASSERT_NE(*f.sheet, nullptr) << f.file << " was not loaded by loadFonts";
    f.draw(target, 0.0f, float(y), "%s", line.c_str());
    for (size_t i = 0; i < line.size(); ++i) {
      const int code = line[i];
      int ink = 0, leaks = 0;
      for (int py = 0; py < f.cell; ++py)
        for (int px = 0; px < f.cell; ++px) {
          Uint8 a = alphaAt(*f.sheet, code % 16 * f.cell + px, code / 16 * f.cell + py);
          bool untouched = pixelAt(int(i) * f.cell + px, y + py, target) == backdrop;
          if (a == 255 && !untouched) ++ink;
          if (a == 0 && !untouched) ++leaks;
        }
      if (code != ' ') {
        EXPECT_GT(ink, 0) << f.file << " '" << char(code) << "'";
      }
      EXPECT_EQ(leaks, 0) << f.file << " '" << char(code) << "' paints its background";
    }
    y += FONT_CELL_LARGE + 4;
  }
  EXPECT_TRUE(saveSurfacePng(target, artefactPath("font_line.png")));
  SDL_FreeSurface(target);
}

// The glyphs of each generated face tell apart: no two printable characters share their ink but
// for a pixel or two, so that in the 6-pixel cells V does not read as U, nor 0 as O or 8 as B.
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
