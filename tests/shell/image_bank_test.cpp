/*
 * Checks the table that ties image files to their global handles, and the two loading steps that
 * fill it. A test writes the few sheets it needs into data/ under a scratch working directory,
 * then runs loadImageBank and loadImageBankExtras, in that order, and looks at the handles and the
 * screen.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "harness/harness.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/text.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

// Runs in a scratch working directory whose data/ holds only what the test writes.
class ImageBank : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything can fail, because TearDown returns to it. The directory changes before
    // the harness starts, so relative data/ paths lead to the scratch folder from then on.
    home = fs::current_path();
    ASSERT_FALSE(scratch.path().empty());
    fs::create_directories(scratch.path() / "data");
    fs::current_path(scratch.path());
    harnessStart();
  }
  void TearDown() override {
    harnessStop();
    // The scratch folder is a member and outlives TearDown, so the process has left it before it
    // is destroyed.
    fs::current_path(home);
  }
  // The file is a PNG although its name ends in .dat.
  void writeSheet(const char* stem, int w, int h) {
    SDL_Surface* s = makeSolidSheet(w, h, 200, 30, 30);
    ASSERT_TRUE(saveSurfacePng(s, std::string("data/") + stem + ".dat"));
    SDL_FreeSurface(s);
  }
  fs::path home;
  ScratchFolder scratch{"velmoranth_images"};
};

TEST_F(ImageBank, TheTableNamesEverySheetOnceWithItsVariable) {
  // Sets drop duplicates, so a stem or handle used twice makes the size fall short of
  // IMAGE_SHEET_COUNT.
  std::set<std::string> stems;
  std::set<SDL_Surface**> handles;
  int perFamily[9] = {};
  for (const ImageSheet& sheet : imageSheets) {
    stems.insert(sheet.stem);
    handles.insert(sheet.handle);
    ++perFamily[sheet.family];
  }
  EXPECT_EQ(stems.size(), size_t(IMAGE_SHEET_COUNT));
  EXPECT_EQ(handles.size(), size_t(IMAGE_SHEET_COUNT));
  const int expected[9] = {114, 149, 67, 10, 5, 4, 2, 16, 64};
  for (int f = 0; f < 9; ++f) EXPECT_EQ(perFamily[f], expected[f]) << "family " << f;
  EXPECT_STREQ(imageSheets[0].stem, "ImgBase");
  EXPECT_EQ(imageSheets[0].handle, &imgBase);
}

TEST_F(ImageBank, AFileFillsOnlyItsOwnHandleAndMissingFilesLeaveSheetsEmpty) {
  writeSheet("ImgAirB3", 16, 8);
  writeSheet("bulletA", 24, 24);
  writeSheet("ImgFubuki", 10, 10);
  loadImageBank();
  loadImageBankExtras();
  ASSERT_NE(imgAir[1][3], nullptr);
  EXPECT_EQ(imgAir[1][3]->w, 16);
  EXPECT_NE(imgBulletA, nullptr);
  EXPECT_NE(imgFubuki, nullptr);  // loaded although nothing draws it
  // Three files must give exactly three filled handles; a file loaded into a second handle would
  // raise the count.
  int loaded = 0;
  for (const ImageSheet& sheet : imageSheets) loaded += *sheet.handle != nullptr;
  EXPECT_EQ(loaded, 3);
  // Converted to the display format with alpha.
  EXPECT_NE(imgAir[1][3]->format->Amask, 0u);
  // Drawing from an empty sheet draws nothing and does not crash.
  SDL_Rect source = {0, 0, 24, 24}, destination = {0, 0, 0, 0};
  EXPECT_NE(SDL_UpperBlit(imgSeaA1, &source, screenSurface, &destination), 0);
}

TEST_F(ImageBank, ThePhaseLinesShowWithoutAnyImageFile) {
  replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL));
  loadImageBank();
  loadImageBankExtras();
  EXPECT_EQ(rgbAt(236, 180), glyphMark(fontB6, 6, 'I'));
  EXPECT_EQ(rgbAt(236 + 6 * 6, 180), glyphMark(fontB6, 6, 'C'));  // "IMAGE CHECK"
  EXPECT_EQ(rgbAt(236 + 6 * 6, 186), glyphMark(fontB6, 6, 'C'));  // "IMAGE CONVERT"
  // The eighth cell after the start tells the two lines apart: N in CONVERT, where CHECK has an E.
  EXPECT_EQ(rgbAt(236 + 8 * 6, 186), glyphMark(fontB6, 6, 'N'));
  EXPECT_EQ(headless.flipCount, 2);
}
