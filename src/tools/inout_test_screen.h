// The IN/OUT TEST screen: every track, voice and effect on its rows, the four video modes, and
// the panels beside them. It reads its own input: two columns, 73 reachable rows.
#pragma once

enum { INOUT_ROW_COUNT = 77, INOUT_CURSOR_ROWS = 73, INOUT_BACK_ROW = 72, INOUT_MODE_COUNT = 4 };
enum { INOUT_FIRST_VOICE_ROW = 23, INOUT_FIRST_OTHER_ROW = 55 };

struct InoutScreenMode {
  const char* name;
  int bpp;
  bool fullScreen;
};
// The modes of the MODE column, all 600 x 375.
extern const InoutScreenMode INOUT_SCREEN_MODES[INOUT_MODE_COUNT];

void runInoutTestScreen();
void drawInoutTestHeader(float x, float y);
void drawBgmList(float x, float y);
void drawVoiceList(float x, float y);
void drawOtherSoundList(float x, float y);
void drawBackToTitleRow(float x, float y);
// The input step, the highlight and the chosen action; x of the lists, y of each list header.
void handleInoutTestMenu(int x, int bgmY, int voiceY, int otherY, int backY);
