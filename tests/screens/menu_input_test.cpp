/*
 * Feeds key states and clock times straight into the menu, map and setup cursor handlers and
 * checks what they leave in shared globals and the sound log. A handler call stands for one frame,
 * and time moves only when a test changes nowMs, so repeat intervals can be checked to the
 * millisecond. The backdrop test works the same way, but its scrolling follows screenState and not
 * the input.
 */
#include "support/campaign_fixture.h"

class MenuInput : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    nowMs = 10000;
  }
};

TEST_F(MenuInput, HeldDirectionRepeatsOnceMoreThan200msHavePassed) {
  keyboardInput.down = 1;
  handleMenuInput();
  EXPECT_EQ(menuCursor, 1);
  EXPECT_EQ(menuLastDirection, 0);
  // The limit is strict: after a move at 10000 the held key does nothing at 10200 and steps again
  // at 10201.
  nowMs += 200;
  handleMenuInput();
  EXPECT_EQ(menuCursor, 1);
  nowMs += 1;
  handleMenuInput();
  EXPECT_EQ(menuCursor, 2);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_MOVE)), 2);

  // Released and pressed again within the interval: acts at once.
  keyboardInput.down = 0;
  nowMs += 10;
  handleMenuInput();
  // The release clears the stamp, which is why the next press may act only 20 ms after the last
  // move.
  EXPECT_EQ(menuMoveTime, 0u);
  joystickInput.up = 1;  // either device counts
  nowMs += 10;
  handleMenuInput();
  EXPECT_EQ(menuCursor, 1);
  EXPECT_EQ(menuLastDirection, 1);
}

TEST_F(MenuInput, OneDirectionPerCallInFixedOrder) {
  struct Case {
    int up, down, left, right;
    int cursor, column;
  };
  // Up beats down, left beats right, and a vertical key beats a horizontal one. The handler does
  // not wrap, so up from 0 leaves -1.
  const Case cases[] = {
      {1, 1, 0, 0, -1, 0},
      {0, 0, 1, 1, 0, -1},
      {0, 1, 1, 0, 1, 0},
      {0, 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    menuCursor = menuColumn = 0;
    // The clock stands still between cases, so a stamp left by the case before would block this
    // one as a held key.
    menuMoveTime = 0;
    keyboardInput = {c.up, c.down, c.left, c.right, 0, 0, 0, 0};
    handleMenuInput();
    EXPECT_EQ(menuCursor, c.cursor);
    EXPECT_EQ(menuColumn, c.column);
  }
}

TEST_F(MenuInput, BothButtonsGiveCancelAndPlayBothSounds) {
  keyboardInput.button1 = 1;
  joystickInput.button2 = 1;
  handleMenuInput();
  EXPECT_EQ(menuAction, MENU_ACTION_CANCEL);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CANCEL)), 1);
  const SoundCall* last = lastSoundCall(SOUND_CALL_CHUNK);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->channel, 1);
  // Held on: nothing until the interval has passed; the action is cleared every call.
  nowMs += 150;
  handleMenuInput();
  EXPECT_EQ(menuAction, MENU_ACTION_NONE);
}

TEST_F(MenuInput, ButtonThreeAloneNeitherActsNorKeepsTheStamp) {
  keyboardInput.button1 = 1;
  handleMenuInput();
  EXPECT_EQ(menuAction, MENU_ACTION_CONFIRM);
  keyboardInput.button1 = 0;
  keyboardInput.button3 = 1;
  nowMs += 20;
  handleMenuInput();
  EXPECT_EQ(menuAction, MENU_ACTION_NONE);
  EXPECT_EQ(menuButtonTime, 0u);
}

TEST_F(MenuInput, MapCursorRepeatsAfter333msAndZeroStepsStillSound) {
  keyboardInput.right = 1;
  handleMapCursorInput(1, 1, 1, 1);
  EXPECT_EQ(mapCursorColumn, 1);
  nowMs += 333;
  handleMapCursorInput(1, 1, 1, 1);
  EXPECT_EQ(mapCursorColumn, 1);
  nowMs += 1;
  handleMapCursorInput(1, 1, 1, 1);
  EXPECT_EQ(mapCursorColumn, 2);
  // Down would write 0 here, so a 1 that survives shows the map handler leaves this field alone.
  menuLastDirection = 1;
  keyboardInput = {};
  keyboardInput.down = 1;
  nowMs += 1000;
  headlessClearSoundLog();
  handleMapCursorInput(0, 0, 0, 0);
  EXPECT_EQ(mapCursorRow, 0);
  EXPECT_EQ(menuLastDirection, 1);  // not the map's business
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_MOVE)), 1);
}

TEST_F(MenuInput, SetupCursorWrapsAndSkipsWithoutWrapping) {
  keyboardInput.up = 1;
  handleSetupCursorInput();
  EXPECT_EQ(menuCursor, SETUP_LAUNCH_ROW);
  keyboardInput = {};
  keyboardInput.down = 1;
  // The key changes with no released frame between, so the clock has to pass the repeat interval
  // first.
  nowMs += 500;
  handleSetupCursorInput();
  EXPECT_EQ(menuCursor, 0);

  menuCursor = 7;
  // The skip goes one row further the way the cursor last moved: 0 is down, 1 is up.
  menuLastDirection = 0;
  skipUnownedSetupRow();
  EXPECT_EQ(menuCursor, 8);
  skipUnownedSetupRow();
  EXPECT_EQ(menuCursor, 8);  // the launch row is never skipped
  menuCursor = 0;
  menuLastDirection = 1;
  skipUnownedSetupRow();
  EXPECT_EQ(menuCursor, -1);  // the next input call wraps it
}

TEST_F(MenuInput, BackdropScrollsByScreenAndWrapsOncePerCall) {
  struct Case {
    uint8_t state;
    float dx, dy;
  };
  const Case cases[] = {{SCREEN_TITLE, -1, 0},  {SCREEN_INOUT_TEST, 0, -1},  {SCREEN_MISSION_EDIT, 0, -1},
                        {SCREEN_SETUP, -3, 0},  {SCREEN_FIRST_SETUP, -3, 0}, {SCREEN_MISSION_MAP, 0, -3},
                        {SCREEN_RESULT, 0, -3}, {SCREEN_MISSION, 0, 0}};
  for (const Case& c : cases) {
    menuBackdropX[0] = 0, menuBackdropX[1] = 1200, menuBackdropY[0] = 0, menuBackdropY[1] = 700;
    screenState = c.state;
    drawMenuBackdrop();
    EXPECT_FLOAT_EQ(menuBackdropX[0], c.dx);
    EXPECT_FLOAT_EQ(menuBackdropX[1], 1200 + c.dx);
    EXPECT_FLOAT_EQ(menuBackdropY[0], c.dy);
    EXPECT_FLOAT_EQ(menuBackdropY[1], 700 + c.dy);
  }
  screenState = SCREEN_TITLE;
  // Both tiles reach -1200 in this call, but only the first jumps to 600. The second is sent there
  // one call later.
  menuBackdropX[0] = -1199;
  menuBackdropX[1] = -1199;
  drawMenuBackdrop();
  EXPECT_FLOAT_EQ(menuBackdropX[0], 600);
  EXPECT_FLOAT_EQ(menuBackdropX[1], -1200);  // its wrap waits for the next call
  drawMenuBackdrop();
  EXPECT_FLOAT_EQ(menuBackdropX[1], 600);
}
