/*
 * Sets the state behind each panel of the in/out test screen, draws it, and reads the result back
 * from the screen's pixels or from the counters that drawing moved on. The input tests run whole
 * passes of the main loop, while the figures, gallery, font and map tests call one panel's drawing
 * function directly. The coded fonts from the set-up make text readable, face included; the last
 * test puts the game's own fonts back for its pictures.
 */
#include "enemies/sea_enemies.h"
#include "enemies/squids.h"
#include "field/map_drawing.h"
#include "player/ufos.h"
#include "screens/result_screen.h"
#include "shell/image_bank.h"
#include "support/screen_pictures.h"
#include "support/tools_fixture.h"
#include "tools/inout_test_panels.h"
#include "tools/inout_test_screen.h"

namespace {

// Panel positions on the screen: the panel at (204, 36).
const int JOYSTICK_STATE_X = 258, KEYBOARD_STATE_X = 360, FIRST_STATE_Y = 96;

// The order is that of the lines on the screen: stateAt multiplies the value by 6 pixels, so
// BUTTON2_LINE, 5, is read at y = 96 + 30 = 126.
enum Line { UP_LINE, DOWN_LINE, LEFT_LINE, RIGHT_LINE, BUTTON1_LINE, BUTTON2_LINE };

// The face is checked along with the word: ON counts only in the highlight face and OFF only in
// the ordinary one. Anything else, such as OFF highlighted, gives "?".
std::string stateAt(int x, Line line) {
  int y = FIRST_STATE_Y + 6 * line;
  if (readBack(x, y, "ON", MARK_HIGHLIGHT) == "ON") return "ON";
  if (readBack(x, y, "OFF", MARK_ORDINARY) == "OFF") return "OFF";
  return "?";
}

}  // namespace

class InoutTestPanels : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    enterScreen(SCREEN_INOUT_TEST);
  }
};

TEST_F(InoutTestPanels, KeyboardLinesFollowTheKeysAndNoJoystickShowsOff) {
  setKey(SDLK_UP, true);
  setKey(SDLK_a, true);
  runPasses(1);
  // In the order of Line: the up key gives the first ON, the a key the one for button 1.
  const char* keyboard[] = {"ON", "OFF", "OFF", "OFF", "ON", "OFF"};
  for (int line = UP_LINE; line <= BUTTON2_LINE; ++line) {
    EXPECT_EQ(stateAt(KEYBOARD_STATE_X, Line(line)), keyboard[line]) << line;
    EXPECT_EQ(stateAt(JOYSTICK_STATE_X, Line(line)), "OFF") << line;
  }
  // Without this the up key would still be held and its line could not go back to OFF.
  releaseAllKeys();
  setKey(SDLK_RIGHT, true);
  setKey(SDLK_z, true);
  runPasses(1);
  EXPECT_EQ(stateAt(KEYBOARD_STATE_X, UP_LINE), "OFF");
  EXPECT_EQ(stateAt(KEYBOARD_STATE_X, RIGHT_LINE), "ON");
  EXPECT_EQ(stateAt(KEYBOARD_STATE_X, BUTTON2_LINE), "ON");
}

// An axis counts as pushed from 256 away from the centre, in either direction; the cases take 256
// and 255 on each side of both axes.
TEST_F(InoutTestPanels, JoystickLinesUseTheGameThresholds) {
  attachJoystick("TEST PAD");
  openJoystick();
  struct Case {
    int axis;
    Sint16 value;
    Line line;
    const char* state;
    // clang-format off
  } axes[] = {
      {1, -256, UP_LINE, "ON"},    {1, -255, UP_LINE, "OFF"},   {1, 256, DOWN_LINE, "ON"},
      {1, 255, DOWN_LINE, "OFF"},  {0, -256, LEFT_LINE, "ON"},  {0, -255, LEFT_LINE, "OFF"},
      {0, 256, RIGHT_LINE, "ON"},  {0, 255, RIGHT_LINE, "OFF"},
  };
  // clang-format on
  for (const Case& c : axes) {
    // Both axes are centred first, so that the push of the case before cannot light a line in this
    // one.
    setJoystickAxis(0, 0);
    setJoystickAxis(1, 0);
    setJoystickAxis(c.axis, c.value);
    runPasses(1);
    EXPECT_EQ(stateAt(JOYSTICK_STATE_X, c.line), c.state) << c.axis << " " << c.value;
  }
  setJoystickAxis(0, 0);
  // The pad's button 3 is the game's button 1, and its button 2 is the game's button 2.
  setJoystickButton(3, true);
  runPasses(1);
  EXPECT_EQ(stateAt(JOYSTICK_STATE_X, BUTTON1_LINE), "ON");
  EXPECT_EQ(stateAt(JOYSTICK_STATE_X, BUTTON2_LINE), "OFF");
  setJoystickButton(3, false);
  setJoystickButton(2, true);
  runPasses(1);
  EXPECT_EQ(stateAt(JOYSTICK_STATE_X, BUTTON1_LINE), "OFF");
  EXPECT_EQ(stateAt(JOYSTICK_STATE_X, BUTTON2_LINE), "ON");
  // The pad's button is still held here, and the keyboard's line must not follow it.
  EXPECT_EQ(stateAt(KEYBOARD_STATE_X, BUTTON2_LINE), "OFF");
}

// The panel is drawn directly, with no pass in between, so the figures set here are the ones it
// shows. Numbers take two places, padded with a blank, and a null label reads as OFF.
TEST_F(InoutTestPanels, FrameFiguresShowWhatThePacerLeft) {
  struct Case {
    int32_t sleep;
    const char* skip;
    uint8_t figure;
    const char *sleepLine, *skipLine, *fpsLine;
  } cases[] = {
      {7, "ON", 59, "CPU SLEEP :  7", "FLAME SKIP: ON", "FPS       : 59"},
      {16, "OFF", 62, "CPU SLEEP : 16", "FLAME SKIP:OFF", "FPS       : 62"},
      {0, nullptr, 0, "CPU SLEEP :  0", "FLAME SKIP:OFF", "FPS       :  0"},  // before the first check
  };
  for (const Case& c : cases) {
    cpuSleepMs = c.sleep;
    frameSkipLabel = c.skip;
    fps = c.figure;
    fillScreen(0);
    drawWindowInputFramePanel(204, 36);
    EXPECT_EQ(readBack(204, 144, c.sleepLine, MARK_ORDINARY), c.sleepLine);
    EXPECT_EQ(readBack(204, 150, c.skipLine, MARK_ORDINARY), c.skipLine);
    EXPECT_EQ(readBack(204, 156, c.fpsLine, MARK_ORDINARY), c.fpsLine);
  }
}

// One drawing moves a counter on once, and from its top it goes back to 0. The OTORI pair takes
// two steps from one counter of 23 values, 0 to 22: from 21, B is drawn with 22 and the second
// step wraps to 0; from 22, the first step wraps to 0 and the second leaves 1. The case of 100
// shows that a value already past its top returns to 0 as well.
TEST_F(InoutTestPanels, GalleryCountersRunToTheirTopsAndTheOtoriPairSharesOneTwoStepCounter) {
  struct Case {
    int32_t* counter;
    int32_t before, after;
    // clang-format off
  } cases[] = {
      {&castAnimFrames[2], 20, 22},  // OTORI A shows 20, OTORI B 21
      {&castAnimFrames[2], 21, 0},   // B shows 22, then the counter wraps
      {&castAnimFrames[2], 22, 1},   // A shows 22, B 0
      {&castAnimFrames[0], 318, 0},  {&castAnimFrames[1], 40, 0},  {&castAnimFrames[3], 7, 0},
      {&castAnimFrames[4], 41, 0},   {&castAnimFrames[5], 17, 0},  {&castAnimFrames[5], 100, 0},  // as the roll left it
      {&castAnimFrames[7], 55, 56},  {&castAnimFrames[7], 56, 0},  {&unmoMi.anim, 32, 0},
      {&ikaPool[0].animCounter, 63, 0}, {&samePool[0].animCounter, 160, 0}, {&samePool[0].animCounter, 3, 4},
  };
  // clang-format on
  for (const Case& c : cases) {
    *c.counter = c.before;
    drawGraphicsGallery(390, 42);
    EXPECT_EQ(*c.counter, c.after) << c.before;
  }
}

// The two strings hold the codes 32 to 95 and 96 to 127, with a blank where the percent sign would
// stand. That blank must be a drawn space: readBack looks for the space's own mark, which the
// black screen does not have.
TEST_F(InoutTestPanels, FontSetsShowEveryCodeWithABlankForPercent) {
  fillScreen(0);
  drawFontSets(204, 168);
  EXPECT_EQ(readBack(198, 168, "IMAGE FONT SETS__", MARK_ORDINARY), "IMAGE FONT SETS__");
  // 64 characters in one row of the small faces; the large face needs two rows of 32, hence the
  // substr calls below.
  const std::string small = " !\"#$ &'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_";
  const std::string smallTail = "`abcdefghijklmnopqrstuvwxyz{|}~\x7f";
  EXPECT_EQ(readBack(204, 174, small, MARK_ORDINARY), small);
  EXPECT_EQ(readBack(204, 180, smallTail, MARK_ORDINARY), smallTail);
  EXPECT_EQ(readBack(204, 222, small, MARK_HIGHLIGHT), small);
  EXPECT_EQ(readBack(204, 228, smallTail, MARK_HIGHLIGHT), smallTail);
  EXPECT_EQ(readBack(204, 186, small.substr(0, 32), MARK_ORDINARY_LARGE, 12), small.substr(0, 32));
  EXPECT_EQ(readBack(204, 198, small.substr(32), MARK_ORDINARY_LARGE, 12), small.substr(32));
  EXPECT_EQ(readBack(204, 258, smallTail, MARK_HIGHLIGHT_LARGE, 12), smallTail);
}

TEST_F(InoutTestPanels, MapImagesShowTheirSheetsCells) {
  // Must come before the table, which copies the sheet pointers as they are at that moment.
  harnessLoadImages();
  struct Case {
    int row, column;
    SDL_Surface* sheet;
    int sourceX, sourceY;
  } cases[] = {
      {0, 1, imgMapBonchi1, 24, 0}, {0, 15, imgMapLine3, 72, 0},  {1, 11, imgMapToshiB1, 72, 0},
      {1, 13, imgMapToshiC1, 0, 0}, {2, 7, imgMapTizyoue3, 0, 0}, {2, 9, imgMapTargetA0, 192, 0},
      {2, 15, imgGohreath, 0, 24},
  };
  fillScreen(0);
  drawMapImageGallery(204, 282);
  for (const Case& c : cases) {
    ASSERT_NE(c.sheet, nullptr);
    int differing = 0, compared = 0;
    for (int dy = 0; dy < 24; ++dy) {
      for (int dx = 0; dx < 24; ++dx) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixelAt(c.sourceX + dx, c.sourceY + dy, c.sheet), c.sheet->format, &r, &g, &b, &a);
        // Where the sheet is not opaque the cell need not show the sheet's colour, so only opaque
        // pixels are compared.
        if (a != 255) continue;
        ++compared;
        uint32_t want = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
        if (rgbAt(204 + 24 * c.column + dx, 282 + 24 * c.row + dy) != want) ++differing;
      }
    }
    // A cell without one opaque pixel would otherwise pass with nothing compared.
    EXPECT_GT(compared, 0) << c.row << "," << c.column;
    EXPECT_EQ(differing, 0) << c.row << "," << c.column;
  }
}

// The coded fonts are exchanged for the loaded ones, as these pictures are meant to be looked at.
// The cursor's row and the number of passes are part of what the hash stands for, since drawing
// the gallery moves its counters on.
TEST_F(InoutTestPanels, PicturesOfTheScreenAndItsGallery) {
  harnessLoadImages();
  freeFonts();
  loadFonts();
  fillScreen(0);
  menuCursor = 24;
  runPasses(2);
  expectScreenHash(0x68A1E8A18E17F813ull, "inout_test_screen");
  // The gallery alone, enlarged three times, to look at.
  const int x0 = 384, y0 = 36, w = 216, h = 339, scale = 3;
  // The masks lay a pixel out as 0xRRGGBB, just as rgbAt returns it, so the colour can be filled
  // in without mapping. The 216 x 339 area becomes 648 x 1017.
  SDL_Surface* gallery = SDL_CreateRGBSurface(SDL_SWSURFACE, w * scale, h * scale, 32, 0xff0000, 0xff00, 0xff, 0);
  ASSERT_NE(gallery, nullptr);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t rgb = rgbAt(x0 + x, y0 + y);
      SDL_Rect block = {Sint16(x * scale), Sint16(y * scale), scale, scale};
      SDL_FillRect(gallery, &block, rgb);
    }
  }
  // This picture is only saved; no stored one is compared with it.
  EXPECT_TRUE(saveSurfacePng(gallery, artefactPath("inout_test_gallery.png")));
  SDL_FreeSurface(gallery);
}
