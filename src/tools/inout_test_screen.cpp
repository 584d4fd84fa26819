/*
 * Draws a test screen for sounds and video modes and acts on its input, once per call of
 * runInoutTestScreen. The sound lists and the way back to the title share one run of row numbers,
 * which menuCursor walks in the first column; mapCursorRow walks the video modes in the second,
 * and menuColumn tells which column has the cursor. handleInoutTestMenu moves and wraps these,
 * draws the chosen row over the plain lists and passes a confirmed row to runRowAction, so it has
 * to run after the lists are drawn.
 */
#include "tools/inout_test_screen.h"

#include "field/scene_blitters.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "tools/inout_test_panels.h"
#include "tools/map_editor.h"
#include "tools/screen_mode.h"

// The index is the row in the MODE column, so mapCursorRow picks both the caption and the mode
// from here.
const InoutScreenMode INOUT_SCREEN_MODES[INOUT_MODE_COUNT] = {
    {"32BIT FULLSCREEN", 32, true},
    {"16BIT FULLSCREEN", 16, true},
    {"32BIT WINDOW", 32, false},
    {"16BIT WINDOW", 16, false},
};

namespace {

enum { LIST_BAR_WIDTH = 30, LIST_LINE = 6, LIST_SECOND_COLUMN = 90 };
// menuCursor gets this value whenever the screen goes back to the title, so that the cursor stands
// on this row there.
enum { TITLE_ROW_INOUT_TEST = 2 };

// The track that each music row plays.
const int MUSIC_ROW_TRACKS[MUSIC_TRACK_COUNT] = {
    MUSIC_SETUP,    MUSIC_AREA_A,   MUSIC_AREA_B,   MUSIC_AREA_C,   MUSIC_AREA_D,   MUSIC_AREA_E,
    MUSIC_KUUSEN_A, MUSIC_KUUSEN_B, MUSIC_KUUSEN_C, MUSIC_KUUSEN_D, MUSIC_SENKAN_A, MUSIC_SENKAN_B,
    MUSIC_SENKAN_C, MUSIC_SENKAN_E, MUSIC_BOSS_A,   MUSIC_BOSS_B,   MUSIC_BOSS_C,   MUSIC_BOSS_D,
    MUSIC_BOSS_E,   MUSIC_CLEAR,    MUSIC_ISEKI,    MUSIC_KESSEN,   MUSIC_ENDING,
};

// A list of sound rows: its header, the word its row captions begin with, and how many rows
// stand in its first column before the second one begins.
struct SoundList {
  const char* header;
  const char* rowWord;
  // Row number of entry 0 in the numbering that the lists share; a row minus firstRow gives the
  // entry.
  int firstRow;
  int rowCount;
  int firstColumnRows;
};
// SOUND_LISTS and listY in handleInoutTestMenu are laid out in this order, and rowCaptionWord
// switches on it.
enum { LIST_BGM, LIST_VOICE, LIST_OTHER, LIST_COUNT };
const SoundList SOUND_LISTS[LIST_COUNT] = {
    {"BACK GROUND MUSICS", "BGM", 0, MUSIC_TRACK_COUNT, 15},
    {"SOUND EFFECTS A", "VOICE", INOUT_FIRST_VOICE_ROW, VOICE_COUNT, 17},
    {"SOUND EFFECTS B", "OTHER", INOUT_FIRST_OTHER_ROW, SE_COUNT, 13},
};

// The rows past the cursor's wrap, drawn beside "BACK TO TITLE".
const struct {
  const char* caption;
  int dy;
} CHOICE_ROWS[INOUT_ROW_COUNT - INOUT_CURSOR_ROWS] = {
    {"CHOICE >> SET UP SCREEN", -6},
    {"CHOICE >> RESULT SCREEN", 0},
    {"CHOICE >> MAP EDIT", 6},
    {"CHOICE >> MISSION DEGUG", 12},
};

// Where entry k of a list stands.
void listEntryPosition(const SoundList& list, int k, float x, float y, float* entryX, float* entryY) {
  // Entries start one line below y, where the header stands. With x 18 and y 42, entry 14 of the
  // music list is at (18, 132) and entry 15 opens the second column at (108, 48).
  if (k < list.firstColumnRows) {
    *entryX = x;
    *entryY = y + float(LIST_LINE * (k + 1));
  } else {
    *entryX = x + LIST_SECOND_COLUMN;
    *entryY = y + float(LIST_LINE * (k - list.firstColumnRows + 1));
  }
}

void drawSoundList(const SoundList& list, float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, x - 6, y, "%s", paddedBarText(list.header, LIST_BAR_WIDTH, bar));
  for (int k = 0; k < list.rowCount; ++k) {
    float entryX, entryY;
    listEntryPosition(list, k, x, y, &entryX, &entryY);
    drawTextB6(screenSurface, entryX, entryY, "%s %02d", list.rowWord, k);
  }
}

const char* rowCaptionWord(int list, int k) {
  switch (list) {
    case LIST_BGM: return musicTrackCaptions[MUSIC_ROW_TRACKS[k]];
    case LIST_VOICE: return voiceCaptions[k];
    default: return seCaptions[k];
  }
}

// Redraws one row, now with its caption, at the spot where drawSoundList put it; both ask
// listEntryPosition, so the two texts coincide.
void highlightRow(int row, int x, const int* listY, int backY) {
  for (int list = 0; list < LIST_COUNT; ++list) {
    const SoundList& sounds = SOUND_LISTS[list];
    // Row 23 gives 23 in the music list, which ends at entry 22, so the search goes on and finds
    // entry 0 of the voices.
    int k = row - sounds.firstRow;
    if (k < 0 || k >= sounds.rowCount) continue;
    float entryX, entryY;
    listEntryPosition(sounds, k, float(x), float(listY[list]), &entryX, &entryY);
    drawTextA6(screenSurface, entryX, entryY, "%s %02d >> %s", sounds.rowWord, k, rowCaptionWord(list, k));
    return;
  }
  if (row == INOUT_BACK_ROW) {
    drawTextA6(screenSurface, float(x - 6), float(backY + 24), "BACK TO TITLE");
  } else if (row > INOUT_BACK_ROW && row < INOUT_ROW_COUNT) {
    const auto& choice = CHOICE_ROWS[row - INOUT_CURSOR_ROWS];
    drawTextA6(screenSurface, float(x + LIST_SECOND_COLUMN), float(backY + choice.dy), "%s", choice.caption);
  }
}

// The tests climb through the row numbers and each relies on the ones before it: row 57 fails the
// music and voice tests, so it plays effect 57 - 55 = 2.
void runRowAction(int row) {
  if (row < INOUT_FIRST_VOICE_ROW) {
    playMusic(MUSIC_ROW_TRACKS[row], -1);
  } else if (row < INOUT_FIRST_OTHER_ROW) {
    playVoice(row - INOUT_FIRST_VOICE_ROW, 0, 0);
  } else if (row < INOUT_BACK_ROW) {
    playSe(row - INOUT_FIRST_OTHER_ROW, 0, 0);
  } else if (row == INOUT_BACK_ROW) {
    menuCursor = TITLE_ROW_INOUT_TEST;
    platformHaltMusic();
    screenState = SCREEN_TITLE;
  } else if (row == 73) {
    menuCursor = 0;
    screenState = SCREEN_SETUP;
  } else if (row == 74) {
    screenState = SCREEN_RESULT;
  } else if (row == 75) {
    enterMapEditor();
  } else if (row == 76) {
    setScreenMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, true);
    platformHideCursor();
    resetNewGame();
    unlockAllMissions();
  }
}

void setInoutScreenMode(const InoutScreenMode& mode) {
  // A mode that can't be had leaves the screen and its cursor as they were.
  if (!setScreenMode(SCREEN_WIDTH, SCREEN_HEIGHT, mode.bpp, mode.fullScreen)) return;
  if (mode.fullScreen) platformHideCursor();
  else platformShowCursor();
}

}  // namespace

void drawInoutTestHeader(float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, x, y - 12, "%s", menuBarText("IN/OUT TEST", bar));
  drawTextB6(screenSurface, x, y, "SOUND CHECK >> KEYBOARD:[CURSOR_KEYS]=SELECT  [ KEY_A ]=PLAY  [ KEY_Z ]=STOP/EXIT");
  drawTextB6(screenSurface, x, y + 6,
             "               JOYSTICK:[ Axis_KEYS ]=SELECT  [BUTTON1]=PLAY  [BUTTON2]=STOP/EXIT");
}

void drawBgmList(float x, float y) { drawSoundList(SOUND_LISTS[LIST_BGM], x, y); }
void drawVoiceList(float x, float y) { drawSoundList(SOUND_LISTS[LIST_VOICE], x, y); }
void drawOtherSoundList(float x, float y) { drawSoundList(SOUND_LISTS[LIST_OTHER], x, y); }

// highlightRow draws its BACK TO TITLE at the same x - 6 and y + 24, so the two places must change
// together.
void drawBackToTitleRow(float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, x - 6, y + 18, "%s", paddedBarText("", LIST_BAR_WIDTH, bar));
  drawTextB6(screenSurface, x - 6, y + 24, "BACK TO TITLE");
}

// The wrap has to come after the move and before the highlight and the action, because both of
// those index tables with the row.
void handleInoutTestMenu(int x, int bgmY, int voiceY, int otherY, int backY) {
  menuAction = MENU_ACTION_NONE;
  InputFlags in = heldOnEitherDevice();
  int up = in.up, down = in.down, left = in.left, right = in.right;

  if (nowMs - menuMoveTime > MENU_REPEAT_MS) {
    // The row and the column move independently, so a diagonal moves both at once.
    int32_t& row = menuColumn == 0 ? menuCursor : mapCursorRow;
    // The row was bound by the column in force before this step, so on a diagonal the row step
    // goes to the column being left. Up wins over down when both are held.
    int rowStep = up ? -1 : down ? 1 : 0;
    if (rowStep != 0) {
      row += rowStep;
      playSwitch(SWITCH_MOVE, 0, 1);
      menuMoveTime = nowMs;
    }
    int columnStep = left ? -1 : right ? 1 : 0;
    if (columnStep != 0) {
      menuColumn += columnStep;
      playSwitch(SWITCH_MOVE, 0, 1);
      menuMoveTime = nowMs;
    }
  }
  readMenuButtons(in.button1, in.button2, MENU_REPEAT_MS);
  // With no direction held the time drops to 0, so a new press moves at once instead of waiting
  // out the repeat delay.
  if (!up && !down && !left && !right) menuMoveTime = 0;

  if (menuColumn < 0) menuColumn = 1;
  else if (menuColumn >= 2) menuColumn = 0;

  if (menuColumn == 0) {
    // Up from row 0 gives -1 and lands on 72; down from 72 gives 73 and lands on 0.
    if (menuCursor < 0) menuCursor = INOUT_BACK_ROW;
    else if (menuCursor >= INOUT_CURSOR_ROWS) menuCursor = 0;
    const int listY[LIST_COUNT] = {bgmY, voiceY, otherY};
    highlightRow(menuCursor, x, listY, backY);
    if (menuAction == MENU_ACTION_CONFIRM) runRowAction(menuCursor);
  } else {
    if (mapCursorRow < 0) mapCursorRow = INOUT_MODE_COUNT - 1;
    else if (mapCursorRow >= INOUT_MODE_COUNT) mapCursorRow = 0;
    drawTextA6(screenSurface, float(x + 186), float(bgmY + 6), "MODE");
    // The chosen mode stands on its own line: row 3 with bgmY 42 is drawn at y 66.
    drawTextA6(screenSurface, float(x + 210), float(bgmY + 6 * (mapCursorRow + 1)), " >> %s",
               INOUT_SCREEN_MODES[mapCursorRow].name);
    if (menuAction == MENU_ACTION_CONFIRM) setInoutScreenMode(INOUT_SCREEN_MODES[mapCursorRow]);
  }

  if (menuAction == MENU_ACTION_CONFIRM) {
    platformResumeMusic();
  } else if (menuAction == MENU_ACTION_CANCEL) {
    // The first cancel stops what plays; a cancel in silence leaves.
    bool silent = !platformPlayingMusic() && !platformPlaying(0);
    // The silence test has to come before these two calls; after them nothing would be playing and
    // the first cancel would already leave. Only channel 0 is tested and halted besides the music.
    platformHaltMusic();
    platformHaltChannel(0);
    if (silent) {
      menuCursor = TITLE_ROW_INOUT_TEST;
      screenState = SCREEN_TITLE;
    }
  }
}

void runInoutTestScreen() {
  drawTitleA();
  drawMenuBackdrop();
  drawInoutTestHeader(12, 24);
  drawBgmList(18, 42);
  drawVoiceList(18, 144);
  drawOtherSoundList(18, 258);
  drawBackToTitleRow(18, 324);
  drawWindowInputFramePanel(204, 36);
  drawGraphicsGallery(390, 42);
  drawFontSets(204, 168);
  drawMapImageGallery(204, 282);
  // These positions must equal the ones given to the list calls above, or the highlight would miss
  // its row.
  handleInoutTestMenu(18, 42, 144, 258, 324);
}
