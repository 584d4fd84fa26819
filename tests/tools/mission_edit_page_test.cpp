/*
 * Checks the mission edit screen: its text, the move sound of the arrow keys and the return to the
 * title. SetUp enters the screen and runs the clock on; the tests then press keys and read the
 * sound log, screenState and menuCursor.
 */
#include "support/tools_fixture.h"
#include "tools/mission_edit_page.h"

class MissionEditPage : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    enterScreen(SCREEN_MISSION_EDIT);
    runForMs(500);  // past the first repeat interval of the virtual clock
  }
  // Sets all the keys before the single pass, so a pair such as a and z is seen down together.
  void hold(std::initializer_list<int> held) {
    for (int key : held) setKey(key, true);
    runPasses(1);
    releaseAllKeys();
  }
};

TEST_F(MissionEditPage, ShowsItsNoticeAndItsOneHighlightedRow) {
  runPasses(1);
  EXPECT_EQ(readBack(12, 12, "MISSION EDIT____", MARK_ORDINARY), "MISSION EDIT____");
  EXPECT_EQ(readBack(12 + 95 * 6, 12, "_", MARK_ORDINARY), "_");
  EXPECT_EQ(readBack(240, 180, "SORRY,UNDER CONSTRUCTION", MARK_ORDINARY), "SORRY,UNDER CONSTRUCTION");
  EXPECT_EQ(readBack(240, 192, "BACK TO TITLE", MARK_HIGHLIGHT), "BACK TO TITLE");
}

TEST_F(MissionEditPage, UpAndDownOnlyPlayTheMoveSound) {
  for (int key : {SDLK_UP, SDLK_DOWN}) {
    headlessClearSoundLog();
    hold({key});
    runPasses(1);
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_MOVE)), 1) << key;
    EXPECT_EQ(menuCursor, 0);
    EXPECT_EQ(screenState, SCREEN_MISSION_EDIT);
  }
}

TEST_F(MissionEditPage, ConfirmCancelOrBothGoBackWithTheTitleCursorOnMissionEdit) {
  const std::initializer_list<int> presses[] = {{SDLK_a}, {SDLK_z}, {SDLK_a, SDLK_z}};
  for (const auto& press : presses) {
    enterScreen(SCREEN_MISSION_EDIT);
    // Starts from 0 so that the 1 expected below comes from this press, not from the round before.
    menuCursor = 0;
    runForMs(300);
    hold(press);
    EXPECT_EQ(screenState, SCREEN_TITLE) << press.size();
    EXPECT_EQ(menuCursor, 1) << press.size();
  }
}
