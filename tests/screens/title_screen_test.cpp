/*
 * Plays the title menu through simulated keys and checks the cursor, the screen each row opens and
 * the picture drawn. The fixture enters the title screen and lets virtual time pass before each
 * test, and the tests then read the globals the passes have changed.
 */
#include "support/campaign_fixture.h"
#include "support/passes.h"
#include "support/screen_pictures.h"

class TitleScreen : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    enterScreen(SCREEN_TITLE);
    runForMs(500);  // past the first repeat interval of the virtual clock
  }
};

TEST_F(TitleScreen, CursorWrapsOverTheThreeRows) {
  tapKey(SDLK_UP);
  EXPECT_EQ(menuCursor, 2);
  tapKey(SDLK_DOWN);
  EXPECT_EQ(menuCursor, 0);
  tapKey(SDLK_DOWN);
  tapKey(SDLK_DOWN);
  tapKey(SDLK_DOWN);
  EXPECT_EQ(menuCursor, 0);
}

TEST_F(TitleScreen, CancelPutsTheCursorOnStartAndWinsOverConfirm) {
  tapKey(SDLK_DOWN);
  tapKey(SDLK_z);
  EXPECT_EQ(menuCursor, 0);
  tapKey(SDLK_DOWN);
  // Both keys are down before the one pass, so it meets them together; if confirm won, row 1 would
  // open SCREEN_MISSION_EDIT.
  setKey(SDLK_a, true);
  setKey(SDLK_z, true);
  runPasses(1);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(menuCursor, 0);
}

TEST_F(TitleScreen, EachRowEntersItsScreenWithTheCursorBackOnZero) {
  struct Case {
    int downs;
    uint8_t target;
  };
  const Case cases[] = {{0, SCREEN_FIRST_SETUP}, {1, SCREEN_MISSION_EDIT}, {2, SCREEN_INOUT_TEST}};
  for (const Case& c : cases) {
    enterScreen(SCREEN_TITLE);
    // Leftovers other than zero, so the zeros expected on the third row show a reset.
    menuColumn = 4;
    mapCursorRow = 3;
    for (int i = 0; i < c.downs; ++i) tapKey(SDLK_DOWN);
    setKey(SDLK_a, true);
    runPasses(1);
    setKey(SDLK_a, false);
    EXPECT_EQ(screenState, c.target);
    EXPECT_EQ(menuCursor, 0);
    if (c.target == SCREEN_INOUT_TEST) {
      EXPECT_EQ(menuColumn, 0);
      EXPECT_EQ(mapCursorRow, 0);
    }
  }
}

TEST_F(TitleScreen, PictureArtefact) {
  harnessLoadImages();
  tapKey(SDLK_DOWN);
  fillScreen(0);  // one frame alone, whatever earlier frames left
  runPasses(1);
  expectScreenMatchesPicture("title_screen");
}
