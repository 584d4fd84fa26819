// The headless side of the platform layer, used by the test harness and the benchmarks:
// a virtual millisecond clock that platformDelay advances, scripted keys, joystick and events,
// and a recorder of every sound call. Video still runs on SDL's dummy driver, so drawing lands
// in real surfaces whose pixels tests can read.
#pragma once
#include <ctime>
#include "shell/platform/platform.h"

enum SoundCallKind {
  SOUND_CALL_MUSIC,  // id = track index, loops
  SOUND_CALL_CHUNK,  // id = family * 100 + index, loops, channel
  SOUND_CALL_HALT_MUSIC,
  SOUND_CALL_HALT_CHANNEL,    // channel (-1 all)
  SOUND_CALL_MUSIC_VOLUME,    // volume
  SOUND_CALL_CHANNEL_VOLUME,  // channel, volume
  SOUND_CALL_RESUME_MUSIC
};

struct SoundCall {
  SoundCallKind kind;
  int id;
  int loops;
  int channel;
  int volume;
  uint32_t atMs;
};

enum { HEADLESS_SOUND_LOG_SIZE = 8192, HEADLESS_EVENT_QUEUE_SIZE = 64, HEADLESS_MAX_KEYS = 512 };

struct HeadlessPlatform {
  bool active;
  uint32_t clockMs;
  uint32_t delayedMsTotal;   // every millisecond platformDelay has slept
  std::time_t calendarTime;  // the calendar seconds a headless run reads (0 unless a test sets it)
  Uint8 keys[HEADLESS_MAX_KEYS];
  bool joystickAttached;
  const char* joystickName;
  Sint16 joystickAxes[8];
  Uint8 joystickButtons[16];
  PlatformEvent events[HEADLESS_EVENT_QUEUE_SIZE];
  int eventHead, eventCount;
  SoundCall soundLog[HEADLESS_SOUND_LOG_SIZE];
  int soundLogCount;           // keeps counting past the log's size; only the first entries are kept
  int flipCount;               // SDL_Flip presents
  int updateRectCount;         // pacer presents
  int musicPlaying;            // 1 from a music start until a halt
  uint32_t channelUntilMs[8];  // a chunk plays until then on the virtual clock
  bool channelForever[8];      // looping chunk
  bool quitCalled;
  bool failFullScreenModes;               // a full-screen mode request fails, as on a display without it
  bool failVideoModes;                    // every mode request fails
  int videoWidthLimit;                    // a wider mode fails (0: no limit)
  int videoWidth, videoHeight, videoBpp;  // the mode in force, as requested
  Uint32 videoFlags;                      // with SDL_FULLSCREEN as requested (the dummy surface never has it)
  bool cursorShown;
};

extern HeadlessPlatform headless;

// Switches the platform layer to headless mode and clears every scripted state.
void platformStartHeadless();
void platformStopHeadless();
void headlessPushEvent(PlatformEventKind kind, int key = 0);
void headlessClearSoundLog();
