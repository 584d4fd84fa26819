// Stand-in sheets that tell which cell of which sheet was drawn: cell (column c, row r) of a
// sheet tagged t is red 10 + 12c, green 10 + 20r, blue t, so one pixel of the screen names its
// sheet and its cell (up to 21 columns and 13 rows). The fixture swaps them in for one test.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "harness/harness.h"
#include "shell/main_loop.h"
#include "support/stand_in_sheets.h"

inline SDL_Surface* makeTaggedSheet(int cellWidth, int cellHeight, int columns, int rows, uint8_t tag) {
  SDL_Surface* sheet = makeSolidSheet(cellWidth * columns, cellHeight * rows, 0, 0, tag);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      SDL_Rect cell = {Sint16(c * cellWidth), Sint16(r * cellHeight), Uint16(cellWidth), Uint16(cellHeight)};
      SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, uint8_t(10 + 12 * c), uint8_t(10 + 20 * r), tag, 255));
    }
  return sheet;
}

struct SheetCell {
  int column, row;  // -1, -1 where nothing was drawn
  bool operator==(const SheetCell& o) const { return column == o.column && row == o.row; }
  bool operator!=(const SheetCell& o) const { return !(*this == o); }
};
inline std::ostream& operator<<(std::ostream& os, const SheetCell& c) {
  return os << "(" << c.column << ", " << c.row << ")";
}
const SheetCell NO_CELL = {-1, -1};

// The cell drawn at (x, y) and the tag of its sheet; NO_CELL where the screen is black.
inline SheetCell sheetCellAt(int x, int y, int* tag = nullptr) {
  const uint32_t rgb = rgbAt(x, y);
  if (rgb == 0) return NO_CELL;
  if (tag != nullptr) *tag = int(rgb & 0xff);
  return {(int(rgb >> 16) - 10) / 12, (int((rgb >> 8) & 0xff) - 10) / 20};
}

struct TaggedSheet {
  SDL_Surface** handle;
  int cellWidth, cellHeight, columns;
  int rows = 1;
};

// The harness started, and every sheet put in returned to its handle after the test.
class TaggedSheetTest : public ::testing::Test {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void SetUp() override {
    harnessStart();
    sheets.reset(new SheetSwap);
  }
  void TearDown() override {
    sheets.reset();
    harnessStop();
  }
  // Swaps in a sheet under a tag none of the test's other sheets has; returns the tag.
  uint8_t put(const TaggedSheet& s) {
    static uint8_t nextTag = 30;
    const uint8_t tag = nextTag++;
    sheets->put(s.handle, makeTaggedSheet(s.cellWidth, s.cellHeight, s.columns, s.rows, tag));
    return tag;
  }
};
