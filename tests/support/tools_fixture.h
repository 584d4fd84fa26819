// Shared set-up for the test screen, MISSION EDIT page and map editor tests: the campaign
// fixture with coded font sheets, so that a test can read back which text a screen drew where
// and in which face.
#pragma once
#include <string>

#include "shell/text.h"
#include "support/campaign_fixture.h"
#include "support/drawn_texts.h"

// The green of each face's coded cells tells the faces apart.
enum : uint8_t { MARK_HIGHLIGHT = 120, MARK_ORDINARY = 200, MARK_HIGHLIGHT_LARGE = 60, MARK_ORDINARY_LARGE = 250 };

inline void installCodedFonts() {
  replaceSheet(fontA6, makeCodedSheet(FONT_CELL_SMALL, MARK_HIGHLIGHT));
  replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL, MARK_ORDINARY));
  replaceSheet(fontA12, makeCodedSheet(FONT_CELL_LARGE, MARK_HIGHLIGHT_LARGE));
  replaceSheet(fontB12, makeCodedSheet(FONT_CELL_LARGE, MARK_ORDINARY_LARGE));
}

inline CodedFace faceOfMark(uint8_t mark) {
  switch (mark) {
    case MARK_HIGHLIGHT: return FACE_A6;
    case MARK_HIGHLIGHT_LARGE: return FACE_A12;
    case MARK_ORDINARY_LARGE: return FACE_B12;
    default: return FACE_B6;
  }
}

// The expected text read back from the screen: each character whose cell at (x + cell * i, y)
// carries that character's mark in the face given, '?' for every other cell.
inline std::string readBack(int x, int y, const std::string& expected, uint8_t mark, int cell = FONT_CELL_SMALL) {
  noteTextRead(faceOfMark(mark), x, y, int(expected.size()));
  std::string seen;
  for (size_t i = 0; i < expected.size(); ++i) {
    uint8_t code = uint8_t(expected[i]);
    // The glyph's colour as the screen's format keeps it (a 16-bit screen drops low bits).
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(screenSurface->format, uint8_t(code * 2), mark, uint8_t(255 - code)), screenSurface->format,
               &r, &g, &b);
    uint32_t glyph = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    seen += rgbAt(x + cell * int(i), y) == glyph ? expected[i] : '?';
  }
  return seen;
}

class ToolsTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    installCodedFonts();
  }
};
