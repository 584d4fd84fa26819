/*
 * Checks how readInput turns key, button and axis states into the flags of keyboardInput and
 * joystickInput, and what openJoystick writes on the loading screen. A test sets device states
 * through the harness, calls readInput once and reads the two flag sets, which are kept apart. A
 * pad has to be attached before openJoystick and opened before readInput for its state to count.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/text.h"
#include "support/drawn_texts.h"

class Input : public ::testing::Test {
 protected:
  void SetUp() override { harnessStart(); }
  void TearDown() override { harnessStop(); }
};

TEST_F(Input, JoystickAxesCountFrom256) {
  attachJoystick("PAD");
  openJoystick();
  struct Case {
    int axis;
    Sint16 value;
    int up, down, left, right;
  } cases[] = {
      {1, -256, 1, 0, 0, 0},   {1, -255, 0, 0, 0, 0}, {1, 255, 0, 0, 0, 0}, {1, 256, 0, 1, 0, 0},
      {1, -32768, 1, 0, 0, 0}, {0, -256, 0, 0, 1, 0}, {0, 256, 0, 0, 0, 1}, {0, 32767, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // Both axes go back to rest first, otherwise a direction from the previous case would still be
    // held.
    setJoystickAxis(0, 0);
    setJoystickAxis(1, 0);
    setJoystickAxis(c.axis, c.value);
    readInput();
    EXPECT_EQ(joystickInput.up, c.up) << c.axis << " " << c.value;
    EXPECT_EQ(joystickInput.down, c.down) << c.axis << " " << c.value;
    EXPECT_EQ(joystickInput.left, c.left) << c.axis << " " << c.value;
    EXPECT_EQ(joystickInput.right, c.right) << c.axis << " " << c.value;
  }
}

TEST_F(Input, ButtonsAndKeysMapToTheirFlags) {
  attachJoystick("PAD");
  openJoystick();
  struct Case {
    // -1 marks the directions, which have no button here; on the pad they come from the axes.
    int joystickButton;
    int key;
    // A pointer to member lets one case check the same flag in both keyboardInput and
    // joystickInput.
    int32_t InputFlags::* flag;
  } cases[] = {
      {3, SDLK_a, &InputFlags::button1},      {2, SDLK_z, &InputFlags::button2},
      {8, SDLK_RETURN, &InputFlags::button3}, {9, SDLK_SPACE, &InputFlags::button4},
      {-1, SDLK_UP, &InputFlags::up},         {-1, SDLK_DOWN, &InputFlags::down},
      {-1, SDLK_LEFT, &InputFlags::left},     {-1, SDLK_RIGHT, &InputFlags::right},
  };
  for (const Case& c : cases) {
    releaseAllKeys();
    for (int b = 0; b < 16; ++b) setJoystickButton(b, false);
    if (c.joystickButton >= 0) setJoystickButton(c.joystickButton, true);
    setKey(c.key, true);
    readInput();
    EXPECT_EQ(keyboardInput.*c.flag, 1) << "key " << c.key;
    if (c.joystickButton >= 0) {
      EXPECT_EQ(joystickInput.*c.flag, 1) << "button " << c.joystickButton;
    }
    // The sum shows that the key set its own flag and no other, which the check of a single flag
    // would miss.
    int held = keyboardInput.up + keyboardInput.down + keyboardInput.left + keyboardInput.right +
               keyboardInput.button1 + keyboardInput.button2 + keyboardInput.button3 + keyboardInput.button4;
    EXPECT_EQ(held, 1);
  }
}

// The devices are held in opposite directions, so merging them or letting one overwrite the other
// would show.
TEST_F(Input, BothDevicesAreReadSideBySide) {
  attachJoystick("PAD");
  openJoystick();
  setKey(SDLK_UP, true);
  setJoystickAxis(1, 20000);
  readInput();
  EXPECT_EQ(keyboardInput.up, 1);
  EXPECT_EQ(joystickInput.down, 1);
  EXPECT_EQ(keyboardInput.down, 0);
}

TEST_F(Input, WithoutAJoystickOnlyTheKeyboardIsReadAndTheNameShowsNull) {
  replaceSheet(fontB6, makeCodedSheet(FONT_CELL_SMALL));
  openJoystick();
  EXPECT_EQ(joystick, nullptr);
  // "JOYSTICK:(null)": the tenth cell at x 236 + 9 * 6 is "(".
  EXPECT_EQ(rgbAt(236 + 9 * 6, 168), glyphMark(fontB6, 6, '('));
  // The device state is set all the same, to show that it is ignored while no pad is open.
  setJoystickButton(3, true);
  setJoystickAxis(1, -30000);
  readInput();
  EXPECT_EQ(joystickInput.button1, 0);
  EXPECT_EQ(joystickInput.up, 0);
}

TEST_F(Input, TheJoystickLineNamesThePadOpened) {
  attachJoystick("TEST PAD");
  // The log must run before openJoystick, which draws the line.
  startTextLog();
  openJoystick();
  expectTextsDrawn({{FACE_B6, 236, 168, "JOYSTICK:TEST PAD"}}, "the loading screen with a pad");
}

// These two keys end the program through pollEvents, so readInput must leave them out of the
// flags.
TEST_F(Input, EscapeAndQAreNotInputFlags) {
  setKey(SDLK_ESCAPE, true);
  setKey(SDLK_q, true);
  readInput();
  const int32_t* flags = &keyboardInput.up;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(flags[i], 0);
}
