/*
 * Checks which backdrop tiles a mission shows, how the layers scroll and how their offsets fold
 * back. The fixture puts a plain sheet of its own colour behind every image handle, so a pixel
 * names the image that was drawn. A test sets area, mission number and type through start, draws
 * one or more frames, then reads pixels or the global layer offsets. The offsets carry over from
 * frame to frame until start clears them, while the scroll deltas stay as the test last set them.
 */
#include <gtest/gtest.h>

#include <map>

#include "field/field_background.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/image_bank.h"
#include "support/stand_in_sheets.h"

namespace {

class FieldBackground : public testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    SDL_Surface** quads[] = {&imgBackA0,  &imgBackA1,  &imgBackA2,  &imgBackA3,  &imgBackB0,  &imgBackB1,
                             &imgBackB2,  &imgBackB3,  &imgBackD0,  &imgBackD1,  &imgBackD2,  &imgBackD3,
                             &imgBackE0,  &imgBackE1,  &imgBackE2,  &imgBackE3,  &imgBackF00, &imgBackF01,
                             &imgBackF02, &imgBackF03, &imgBackF04, &imgBackF05, &imgBackF06, &imgBackF07,
                             &imgBackF08, &imgBackF09, &imgBackF10, &imgBackF11, &imgBackH0,  &imgBackH1,
                             &imgBackH2,  &imgBackH3,  &imgBackH4,  &imgBackH5,  &imgBackH6,  &imgBackH7};
    SDL_Surface** small[] = {&imgBackG0,  &imgBackG1,  &imgBackG2,  &imgBackG3,  &imgBackG4,  &imgBackG5,
                             &imgBackC00, &imgBackC01, &imgBackC02, &imgBackC03, &imgBackC04, &imgBackC05,
                             &imgBackC06, &imgBackC07, &imgBackC08, &imgBackC09, &imgBackC10, &imgBackC11,
                             &imgBackC12, &imgBackC13, &imgBackC14, &imgBackC15};
    // Numbering runs on through both lists, so a 24-pixel image does not repeat the colour of a
    // 48-pixel one.
    int id = 1;
    for (SDL_Surface** handle : quads) put(handle, 48, id++);
    for (SDL_Surface** handle : small) put(handle, 24, id++);
  }
  void TearDown() override { harnessStop(); }

  // Green falls by 3 for each id, from 252 to 81 over the 58 images, and so keeps the colours
  // distinct even where red wraps past 255 from id 52 on. Blue is 77 throughout, so no image can
  // be mistaken for the black of a cleared screen.
  void put(SDL_Surface** handle, int size, int id) {
    uint8_t r = uint8_t(id * 5), g = uint8_t(255 - id * 3), b = 77;
    sheets.put(handle, makeSolidSheet(size, size, r, g, b));
    colourOf[handle] = packRgb(r, g, b);
  }
  // Clears offsets, animation counters and screen, so the first tile lies at a known place. The
  // scroll deltas are not touched: a test that has set them must clear them before it expects a
  // still backdrop.
  void start(uint8_t area, uint8_t number, int32_t type) {
    areaLetter = area;
    missionNumber = number;
    missionType = type;
    backdropLayer1Offset = backdropLayer2Offset = {0.0f, 0.0f};
    backdropAnimFrame = backdropCAnimFrame = 0;
    fillScreen(0);
  }
  SheetSwap sheets;
  // Keyed by the address of the handle, not by the surface it points to, so a lookup does not
  // depend on what the handle holds at the time.
  std::map<SDL_Surface**, uint32_t> colourOf;
};

}  // namespace

TEST_F(FieldBackground, EachMissionTakesItsCase) {
  struct Case {
    uint8_t area, number;
    int32_t type;
    SDL_Surface** topLeft;   // what shows at (0, 0)
    SDL_Surface** topRight;  // at (48, 0), or (24, 0) where an overlay of 24-pixel quarters lies on top
  } cases[] = {
      {'A', 255, MISSION_TYPE_BAKUGEKI, &imgBackA0, &imgBackA1},     // the first mission
      {'C', 0, MISSION_TYPE_RUIN_SURVEY_C, &imgBackD0, &imgBackD1},  // area C's ruin mission: only quad set 2
      {'A', 0, MISSION_TYPE_ISEKI_CHOUSA, &imgBackD0, &imgBackD1},
      {'E', 5, MISSION_TYPE_SEA_ONLY, &imgBackE2, &imgBackE3},
      {'E', 5, MISSION_TYPE_KUUSEN, &imgBackG4, &imgBackG5},  // with the overlay
      {'F', 5, MISSION_TYPE_SEA_ONLY, &imgBackC02, &imgBackC03},
      {'A', 2, MISSION_TYPE_SENKAN, &imgBackB0, &imgBackB1},  // 24-pixel tiles under quad set 1
      {'B', 3, MISSION_TYPE_SENKAN_ESCORT, &imgBackH4, &imgBackH5},
      {'C', 4, MISSION_TYPE_ALL_OUT, &imgBackF10, &imgBackF11},  // animated set 2, variant 1 in row 1
      {'D', 4, MISSION_TYPE_SENKAN, &imgBackB0, &imgBackB1},
      {'B', 1, MISSION_TYPE_BAKUGEKI, &imgBackH0, &imgBackH1},
      {'C', 1, MISSION_TYPE_BAKUGEKI, &imgBackF04, &imgBackF05},
      {'D', 5, MISSION_TYPE_BAKUGEKI, &imgBackE0, &imgBackE1},
      {'D', 2, MISSION_TYPE_BAKUGEKI, &imgBackF04, &imgBackF05},
      {'A', 7, MISSION_TYPE_KUUSEN, &imgBackG4, &imgBackG5},
      {'B', 9, MISSION_TYPE_KUUSEN_RUSH, &imgBackG4, &imgBackG5},
  };
  for (const Case& c : cases) {
    start(c.area, c.number, c.type);
    drawFieldBackground();
    bool overlay = c.topLeft == &imgBackG4 || c.topLeft == &imgBackC02;  // 24-pixel cells
    EXPECT_EQ(rgbAt(0, 0), colourOf[c.topLeft]) << c.area << int(c.number) << " type " << c.type;
    EXPECT_EQ(rgbAt(overlay ? 24 : 48, 0), colourOf[c.topRight]) << c.area << int(c.number) << " type " << c.type;
  }
  // The 24-pixel grid of area D's SENKAN missions starts at image 12: tile (2, 4) shows 12 + 2.
  SDL_Surface* layer2[4] = {imgBackB0, imgBackB1, imgBackB2, imgBackB3};
  // The four handles are emptied to uncover the lower layer and put back straight after the check,
  // from the copies in layer2.
  imgBackB0 = imgBackB1 = imgBackB2 = imgBackB3 = nullptr;  // let the layer under it show
  start('D', 4, MISSION_TYPE_SENKAN);
  drawFieldBackground();
  // Tile row 2 starts at y 0, so y 50 falls in row 4. The image is 12 + (2 + 2 * 4) % 4 = 14.
  EXPECT_EQ(rgbAt(0, 50), colourOf[&imgBackC14]);
  imgBackB0 = layer2[0], imgBackB1 = layer2[1], imgBackB2 = layer2[2], imgBackB3 = layer2[3];
  // Another area draws no backdrop and leaves its offset still.
  start('Z', 1, MISSION_TYPE_BAKUGEKI);
  // A delta that is not zero, so the offset staying at 0 shows that the layer really was left
  // alone.
  scrollDeltaDiv72 = {5.0f, 5.0f};
  drawFieldBackground();
  EXPECT_EQ(rgbAt(0, 0), 0u);
  EXPECT_EQ(backdropLayer1Offset.x, 0.0f);
}

TEST_F(FieldBackground, AnimatedAndTwentyFourPixelGridsRepeatTheirVariantsEveryFrame) {
  start('C', 1, MISSION_TYPE_BAKUGEKI);
  // Two frames, because the second would show other images if the animation counter moved on.
  for (int frame = 0; frame < 2; ++frame) {
    drawFieldBackground();
    // Row r of 96-pixel tiles (r = 1, 2, 3 at y 0, 96, 192) shows variant r mod 3.
    EXPECT_EQ(rgbAt(0, 0), colourOf[&imgBackF04]);
    EXPECT_EQ(rgbAt(96, 0), colourOf[&imgBackF04]);
    // Variants 0, 1 and 2 begin at images 0, 4 and 2 of their set, so the rows for variants 1, 2
    // and 0 show F04, F02 and F00.
    EXPECT_EQ(rgbAt(0, 96), colourOf[&imgBackF02]);
    EXPECT_EQ(rgbAt(0, 192), colourOf[&imgBackF00]);
    EXPECT_EQ(backdropAnimFrame, 0);
  }
  start('F', 5, MISSION_TYPE_SEA_ONLY);
  drawFieldBackground();
  SDL_Surface** images[4] = {&imgBackC00, &imgBackC01, &imgBackC02, &imgBackC03};
  // Tile 2 is the first one on the screen at offset 0, since the grid starts two cells, or 48
  // pixels, outside it. Tile (2, 2) shows image (2 + 4) % 4 = 2.
  for (int r = 2; r < 6; ++r)
    for (int c = 2; c < 6; ++c)
      EXPECT_EQ(rgbAt(24 * (c - 2), 24 * (r - 2)), colourOf[images[(c + 2 * r) % 4]]) << c << "," << r;
  EXPECT_EQ(backdropCAnimFrame, 0);
}

TEST_F(FieldBackground, FoldsKeepTheOffsetsInsideOneTile) {
  struct Case {
    void (*fold)(PointF*);
    PointF before, after;
  } cases[] = {
      {foldBackdrop96, {96.5f, 120.0f}, {0.0f, 120.0f}}, {foldBackdrop96, {0.0f, 120.0f}, {0.0f, 0.0f}},
      {foldBackdrop96, {-96.5f, 0.0f}, {0.0f, 0.0f}},    {foldBackdrop96, {96.0f, -96.0f}, {96.0f, -96.0f}},
      {foldBackdrop96h, {5.0f, -96.5f}, {5.0f, 48.0f}},  {foldBackdrop96h, {5.0f, 96.5f}, {5.0f, -48.0f}},
      {foldBackdrop96h, {97.0f, 97.0f}, {0.0f, 97.0f}},  {foldBackdrop24, {-48.25f, 0.0f}, {48.0f, 0.0f}},
      {foldBackdrop24, {48.25f, 0.0f}, {-48.0f, 0.0f}},  {foldBackdrop24, {0.0f, 49.0f}, {0.0f, 0.0f}},
      {foldBackdrop24, {0.0f, -49.0f}, {0.0f, 0.0f}},    {foldBackdrop48, {0.0f, -48.5f}, {0.0f, 24.0f}},
      {foldBackdrop48, {0.0f, 48.5f}, {0.0f, -24.0f}},   {foldBackdrop48, {48.5f, 100.0f}, {0.0f, 100.0f}},
  };
  // A limit itself is kept: 96 stays, 96.5 folds. At most one axis folds per call, x first, so
  // (97, 97) becomes (0, 97). Some axes go back to 0 and others jump to the opposite side, as y
  // does from -96.5 to 48 in foldBackdrop96h and x from 48.25 to -48 in foldBackdrop24.
  for (const Case& c : cases) {
    PointF offset = c.before;
    c.fold(&offset);
    EXPECT_EQ(offset.x, c.after.x) << c.before.x << "," << c.before.y;
    EXPECT_EQ(offset.y, c.after.y) << c.before.x << "," << c.before.y;
  }
  // In a ruin mission (96.5, 120) becomes (0, 120), then (0, 0) in the next frame.
  start('C', 0, MISSION_TYPE_RUIN_SURVEY_C);
  // Set after start, which would have cleared it.
  backdropLayer1Offset = {96.5f, 120.0f};
  drawFieldBackground();
  EXPECT_EQ(backdropLayer1Offset.x, 0.0f);
  EXPECT_EQ(backdropLayer1Offset.y, 120.0f);
  drawFieldBackground();
  EXPECT_EQ(backdropLayer1Offset.y, 0.0f);
}

TEST_F(FieldBackground, LayersFollowTheirDeltas) {
  // Here layer 1 takes its delta whole, while the overlay takes half of another one: (3, 5) moves
  // it by (1.5, 2.5).
  start('A', 7, MISSION_TYPE_KUUSEN);
  scrollDeltaDiv72 = {1.5f, -2.0f};
  scrollDelta2Div9 = {3.0f, 5.0f};
  drawFieldBackground();
  EXPECT_EQ(backdropLayer1Offset.x, 1.5f);
  EXPECT_EQ(backdropLayer1Offset.y, -2.0f);
  EXPECT_EQ(backdropLayer2Offset.x, 1.5f);  // the overlay moves by half of its delta
  EXPECT_EQ(backdropLayer2Offset.y, 2.5f);
  // In this mission layer 2 follows a different delta, and follows it whole. Its offset was
  // cleared by start, so the check sees one frame's motion.
  start('B', 3, MISSION_TYPE_SENKAN);
  scrollDeltaDiv30 = {4.0f, 1.0f};
  drawFieldBackground();
  EXPECT_EQ(backdropLayer2Offset.x, 4.0f);
  EXPECT_EQ(backdropLayer2Offset.y, 1.0f);
  // With no motion nothing moves.
  scrollDeltaDiv72 = scrollDeltaDiv30 = scrollDelta2Div9 = {0.0f, 0.0f};
  start('A', 1, MISSION_TYPE_KUUSEN);
  drawFieldBackground();
  EXPECT_EQ(backdropLayer1Offset.x, 0.0f);
  EXPECT_EQ(backdropLayer2Offset.y, 0.0f);
}

TEST_F(FieldBackground, TileBlittersDrawWholeImagesAndIgnoreUnknownSets) {
  fillScreen(0);
  // Set, variant and image numbers just outside their ranges must leave the screen black. For
  // drawBackC the valid images are 0 to 15.
  drawBackQuad(7, 0.0f, 0.0f);
  drawBackAnim(3, 0, 0.0f, 0.0f);
  drawBackAnim(0, 3, 0.0f, 0.0f);
  drawBackC(16, 0.0f, 0.0f);
  drawBackC(-1, 0.0f, 0.0f);
  EXPECT_EQ(rgbAt(0, 0), 0u);
  drawBackQuad(3, 10.7f, 0.0f);  // E0 E1 / E1 E0, truncated to x 10
  EXPECT_EQ(rgbAt(10, 0), colourOf[&imgBackE0]);
  EXPECT_EQ(rgbAt(9, 0), 0u);
  EXPECT_EQ(rgbAt(58, 0), colourOf[&imgBackE1]);
  EXPECT_EQ(rgbAt(10, 48), colourOf[&imgBackE1]);
  EXPECT_EQ(rgbAt(58, 48), colourOf[&imgBackE0]);
  // Quarters of 24 pixels, so (224, 24) lies in the fourth one and shows image 2 + 3 = 5.
  drawBackAnim(1, 2, 200.0f, 0.0f);  // images 2, 3, 4, 5 in 24-pixel quarters
  EXPECT_EQ(rgbAt(200, 0), colourOf[&imgBackG2]);
  EXPECT_EQ(rgbAt(224, 24), colourOf[&imgBackG5]);
  drawBackA0Cell(300, 300);
  EXPECT_EQ(rgbAt(300, 300), colourOf[&imgBackA0]);
  // The sheet is 48 wide but the cell only 24, so the next pixel to the right stays black.
  EXPECT_EQ(rgbAt(324, 300), 0u);
}
