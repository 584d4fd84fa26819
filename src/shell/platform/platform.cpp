/*
 * Stands between the game and SDL, SDL_image and SDL_mixer. Many calls test headless.active: when
 * it is off they go to the library, and when it is on they answer from the headless record, with
 * its virtual clock, scripted input and sound log. Start-up, video modes, image loading and
 * opening the audio use the real libraries either way. The random generator is separate from both
 * and depends only on its seed.
 */
#include "shell/platform/platform.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/platform/platform_headless.h"
#include "shell/platform/platform_x11.h"
#include "shell/sheet_blit.h"

// Zeroed at start, so active is false and the real libraries answer until platformStartHeadless is
// called.
HeadlessPlatform headless;

// ---- time ----

uint32_t platformTicks() { return headless.active ? headless.clockMs : SDL_GetTicks(); }

void platformDelay(uint32_t ms) {
  // A headless wait returns at once and only moves the clock, so timed code sees the full delay.
  if (headless.active) {
    headless.clockMs += ms;
    headless.delayedMsTotal += ms;
    return;
  }
  SDL_Delay(ms);
}

// Headless, the calendar is the test's, so that a scripted run can be played again exactly.
std::time_t platformCalendarTime() { return headless.active ? headless.calendarTime : std::time(nullptr); }

// ---- pseudo-random generator ----

static uint32_t randomSeed = 1;

int gameRand() {
  // Unsigned arithmetic wraps at 32 bits, which the generator relies on. From seed 1 the new seed
  // is 22695478, and its bits from 16 up give 346, the first number after resetGameRandom.
  randomSeed = randomSeed * 22695477u + 1u;
  return int((randomSeed >> 16) & 0x7fff);
}

void gameSrand(unsigned int seed) {
  randomSeed = seed;
  // Throws one number away, so gameSrand(1) starts one step further along than resetGameRandom.
  gameRand();
}

void resetGameRandom() { randomSeed = 1; }

uint32_t gameRandSeed() { return randomSeed; }

// ---- events ----

PlatformEvent platformPollEvent() {
  if (headless.active) {
    // SDL is still pumped, though what it collects is not returned; only scripted events are.
    SDL_PumpEvents();
    if (headless.eventCount == 0) return {PLATFORM_EVENT_NONE, 0};
    PlatformEvent e = headless.events[headless.eventHead];
    headless.eventHead = (headless.eventHead + 1) % HEADLESS_EVENT_QUEUE_SIZE;
    --headless.eventCount;
    return e;
  }
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return {PLATFORM_EVENT_NONE, 0};
  if (event.type == SDL_QUIT) return {PLATFORM_EVENT_QUIT, 0};
  if (event.type == SDL_KEYDOWN) return {PLATFORM_EVENT_KEY_DOWN, int(event.key.keysym.sym)};
  // Distinct from NONE, which means the queue was empty: more events may be waiting behind this
  // one.
  return {PLATFORM_EVENT_OTHER, 0};
}

// ---- keyboard and joystick ----

// A stand-in handle for the scripted joystick; never dereferenced.
static char headlessJoystickToken;
// The address is never null, so a joystick test against null passes as it would for a real device.
static SDL_Joystick* const HEADLESS_JOYSTICK = reinterpret_cast<SDL_Joystick*>(&headlessJoystickToken);

const Uint8* platformKeyState() { return headless.active ? headless.keys : SDL_GetKeyState(nullptr); }

const char* platformJoystickName(int index) {
  if (headless.active) return headless.joystickAttached && index == 0 ? headless.joystickName : nullptr;
  return SDL_JoystickName(index);
}

SDL_Joystick* platformJoystickOpen(int index) {
  if (headless.active) return headless.joystickAttached && index == 0 ? HEADLESS_JOYSTICK : nullptr;
  return SDL_JoystickOpen(index);
}

void platformJoystickClose(SDL_Joystick* joystick) {
  // The headless handle must not reach SDL, and null is accepted so that closing without an opened
  // joystick does nothing.
  if (headless.active || joystick == nullptr) return;
  SDL_JoystickClose(joystick);
}

void platformJoystickUpdate() {
  if (!headless.active) SDL_JoystickUpdate();
}

Sint16 platformJoystickAxis(SDL_Joystick* joystick, int axis) {
  if (joystick == nullptr) return 0;
  // An axis outside 0 to 7 reads as centred.
  if (headless.active) return axis >= 0 && axis < 8 ? headless.joystickAxes[axis] : 0;
  return SDL_JoystickGetAxis(joystick, axis);
}

Uint8 platformJoystickButton(SDL_Joystick* joystick, int button) {
  if (joystick == nullptr) return 0;
  if (headless.active) return button >= 0 && button < 16 ? headless.joystickButtons[button] : 0;
  return SDL_JoystickGetButton(joystick, button);
}

// ---- failures that end the program ----

static int startingStderr = -1;

// Nothing here closes the descriptor, so it must stay open as long as a failure may be reported.
// With -1 the second message is left out.
void platformKeepStartingStderr(int descriptor) { startingStderr = descriptor; }

void platformReportFailure(const char* line) {
  std::printf("%s\n", line);
  // Flushed first, so this line leaves the buffer before the unbuffered write below.
  std::fflush(stdout);
  // Named, as the terminal mixes it with other programs' lines.
  if (startingStderr >= 0) dprintf(startingStderr, "velmoranth: %s\n", line);
}

// ---- video ----

static bool environmentSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as not set.
  return value != nullptr && value[0] != '\0';
}

static bool videoDriverIs(const char* name) {
  char driver[32];
  // SDL gives no driver name before its video part is up, so the answer is then false.
  return SDL_VideoDriverName(driver, sizeof driver) != nullptr && std::strcmp(driver, name) == 0;
}

// When no display answers, SDL quietly falls back to a driver that draws off screen, and the
// game would run unseen for ever. A driver named on purpose (tests, benchmarks) is kept.
static bool offScreenByFallback() {
  if (headless.active || environmentSet("SDL_VIDEODRIVER") || environmentSet("SDL_VIDEO_DRIVER")) return false;
  return videoDriverIs("offscreen") || videoDriverIs("dummy");
}

bool platformInit() {
  // The full-screen mode is scaled up to the desktop by the compatibility layer. Nearest
  // neighbour keeps the pixel art crisp and costs well under half the default smooth filter;
  // a player's own setting is left alone.
  setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) == -1) return false;
  // Has to follow SDL_Init, as the driver is chosen there. SDL is still running when this path
  // returns false, and the caller shuts it down.
  if (offScreenByFallback()) {
    const char* advice = "start VELMORANTH from a desktop session, or set DISPLAY to a running X server";
    // The message names only the displays that were tried, and goes through SDL_SetError so that
    // platformError returns it like any other SDL failure.
    const bool x = environmentSet("DISPLAY"), wayland = environmentSet("WAYLAND_DISPLAY");
    if (x && wayland)
      SDL_SetError("No display could be opened: neither DISPLAY=%s nor WAYLAND_DISPLAY=%s answered; %s",
                   std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), advice);
    else if (x || wayland)
      SDL_SetError("No display could be opened: %s=%s did not answer; %s", x ? "DISPLAY" : "WAYLAND_DISPLAY",
                   std::getenv(x ? "DISPLAY" : "WAYLAND_DISPLAY"), advice);
    else SDL_SetError("No display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set; %s", advice);
    return false;
  }
  return true;
}

void platformQuit() {
  if (headless.active) headless.quitCalled = true;
  SDL_Quit();
}

const char* platformError() { return SDL_GetError(); }

int platformDesktopBitsPerPixel() {
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  // Missing or zero information falls back to 32 bits; headless runs get 32 whatever the machine
  // has.
  if (headless.active || info == nullptr || info->vfmt == nullptr || info->vfmt->BitsPerPixel == 0) return 32;
  return info->vfmt->BitsPerPixel;
}

// Full screen is the window manager's work under the compatibility layer; see platform_x11.h.
static void keepFullScreenWhole(Uint32 flags) {
  if ((flags & SDL_FULLSCREEN) != 0 && videoDriverIs("x11")) coverDisplayWithoutWindowManager();
}

// The mode last set, for setting it again when a switch fails.
static int modeWidth, modeHeight, modeBpp;
static Uint32 modeFlags;

SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags) {
  SDL_Surface* surface;
  if (headless.active) {
    // A width limit of 0 means no limit.
    if (headless.failVideoModes || (headless.failFullScreenModes && (flags & SDL_FULLSCREEN) != 0) ||
        (headless.videoWidthLimit > 0 && width > headless.videoWidthLimit)) {
      // Leaves an error text behind, as a real refusal would, for the caller to report.
      SDL_SetError("no such video mode: %dx%d, %d bits", width, height, bpp);
      return nullptr;
    }
    // The dummy driver has no full screen; tests want a plain surface to read.
    surface = SDL_SetVideoMode(width, height, bpp, flags & ~Uint32(SDL_FULLSCREEN));
    if (surface != nullptr) {
      headless.videoWidth = width;
      headless.videoHeight = height;
      headless.videoBpp = bpp;
      // Keeps the flags as asked for, so a test can see a full-screen request although the flag
      // was removed for the call.
      headless.videoFlags = flags;
    }
  } else {
    surface = SDL_SetVideoMode(width, height, bpp, flags);
    if (surface != nullptr) keepFullScreenWhole(flags);
  }
  // A refused mode leaves these values alone, so they still describe the last one that worked.
  if (surface != nullptr) {
    modeWidth = width;
    modeHeight = height;
    modeBpp = bpp;
    modeFlags = flags;
  }
  return surface;
}

// A surface may come back even when the change failed: it is then the old mode set again, and only
// changed tells the two apart. Take the returned surface in both cases, because setting a mode can
// replace the earlier one.
SDL_Surface* platformChangeVideoMode(int width, int height, int bpp, Uint32 flags, bool* changed) {
  int oldWidth = modeWidth, oldHeight = modeHeight, oldBpp = modeBpp;
  Uint32 oldFlags = modeFlags;
  SDL_Surface* surface = platformSetVideoMode(width, height, bpp, flags);
  *changed = surface != nullptr;
  // A width of 0 means no mode was ever set, so there is nothing to go back to.
  if (surface == nullptr && oldWidth > 0) surface = platformSetVideoMode(oldWidth, oldHeight, oldBpp, oldFlags);
  return surface;
}

void platformHideCursor() {
  headless.cursorShown = false;
  SDL_ShowCursor(SDL_DISABLE);
}

void platformShowCursor() {
  headless.cursorShown = true;
  SDL_ShowCursor(SDL_ENABLE);
}

void platformSetCaption(const char* caption) { SDL_WM_SetCaption(caption, nullptr); }

void platformFlip(SDL_Surface* surface) {
  if (headless.active) {
    ++headless.flipCount;
    return;
  }
  if (surface) SDL_Flip(surface);
}

void platformUpdateRect(SDL_Surface* surface, int x, int y, int w, int h) {
  if (headless.active) {
    ++headless.updateRectCount;
    return;
  }
  if (surface) SDL_UpdateRect(surface, x, y, w, h);
}

SDL_Surface* platformLoadImage(const char* path) {
  SDL_Surface* scratch = IMG_Load(path);
  if (scratch == nullptr) return nullptr;
  // Needs a video mode in force, since it converts to the display's format. The result is a new
  // surface, so the loaded one is freed whether or not the conversion worked.
  SDL_Surface* converted = SDL_DisplayFormatAlpha(scratch);
  SDL_FreeSurface(scratch);
  return converted;
}

void platformFreeSurface(SDL_Surface* surface) {
  if (surface == nullptr) return;
  // Done before the free, as a later surface may be given the same address.
  forgetSheet(surface);
  SDL_FreeSurface(surface);
}

// ---- audio ----
// Headless, nothing reaches the mixer's device: every call is recorded and the channels are
// modelled on the virtual clock, so tests see the same sounds on every run.

static void recordSound(SoundCallKind kind, int id, int loops, int channel, int volume) {
  if (headless.soundLogCount < HEADLESS_SOUND_LOG_SIZE)
    headless.soundLog[headless.soundLogCount] = {kind, id, loops, channel, volume, headless.clockMs};
  // Counts on past a full log, so a reader must stop at the smaller of the count and the log size.
  ++headless.soundLogCount;
}

// At this format 88200 bytes last 1000 ms. The 64-bit product keeps long chunks from overflowing
// before the division.
static uint32_t chunkLengthMs(const Mix_Chunk* chunk) {
  // The device format is 22050 Hz, 16-bit stereo: 4 bytes a sample frame.
  return chunk ? uint32_t(uint64_t(chunk->alen) * 1000 / (22050 * 4)) : 0;
}

bool platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
  return Mix_OpenAudio(frequency, format, channels, chunkSize) != -1;
}

void platformCloseAudio() { Mix_CloseAudio(); }

Mix_Music* platformLoadMusic(const char* path) { return Mix_LoadMUS(path); }

// The final 1 has SDL_mixer close the file once it is read; a file that cannot be opened gives a
// null chunk.
Mix_Chunk* platformLoadChunk(const char* path) { return Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); }

void platformFreeMusic(Mix_Music* music) {
  if (music) Mix_FreeMusic(music);
}

void platformFreeChunk(Mix_Chunk* chunk) {
  if (chunk) Mix_FreeChunk(chunk);
}

void platformPlayMusic(Mix_Music* music, int loops, int id) {
  if (headless.active) {
    recordSound(SOUND_CALL_MUSIC, id, loops, -1, 0);
    // Stays set until a halt or a null play: headless music does not run out by itself.
    headless.musicPlaying = music != nullptr;
    return;
  }
  if (music) Mix_PlayMusic(music, loops);
}

// Channels come free as the clock passes their end times. With all eight busy the result is -1 and
// the sound is dropped.
static int firstFreeHeadlessChannel() {
  for (int c = 0; c < 8; ++c)
    if (!platformPlaying(c)) return c;
  return -1;
}

void platformPlayChunk(int channel, Mix_Chunk* chunk, int loops, int id) {
  if (headless.active) {
    // Logged before the null test, so a sound that failed to load still shows in the log.
    recordSound(SOUND_CALL_CHUNK, id, loops, channel, 0);
    if (chunk == nullptr) return;
    int c = channel < 0 ? firstFreeHeadlessChannel() : channel;
    if (c < 0 || c >= 8) return;
    headless.channelForever[c] = loops < 0;
    // loops counts repeats after the first play: a 500 ms chunk started at 1000 with 2 loops ends
    // at 2500. For endless loops the flag above decides instead.
    headless.channelUntilMs[c] = headless.clockMs + chunkLengthMs(chunk) * uint32_t(loops + 1);
    return;
  }
  if (chunk) Mix_PlayChannelTimed(channel, chunk, loops, -1);
}

void platformHaltMusic() {
  if (headless.active) {
    recordSound(SOUND_CALL_HALT_MUSIC, 0, 0, -1, 0);
    headless.musicPlaying = 0;
    return;
  }
  Mix_HaltMusic();
}

void platformHaltChannel(int channel) {
  if (headless.active) {
    recordSound(SOUND_CALL_HALT_CHANNEL, 0, 0, channel, 0);
    // A negative channel stops all eight, as in SDL_mixer.
    for (int c = 0; c < 8; ++c)
      if (channel < 0 || c == channel) {
        headless.channelForever[c] = false;
        headless.channelUntilMs[c] = headless.clockMs;
      }
    return;
  }
  Mix_HaltChannel(channel);
}

void platformResumeMusic() {
  if (headless.active) {
    recordSound(SOUND_CALL_RESUME_MUSIC, 0, 0, -1, 0);
    return;
  }
  Mix_ResumeMusic();
}

void platformVolumeMusic(int volume) {
  if (headless.active) {
    recordSound(SOUND_CALL_MUSIC_VOLUME, 0, 0, -1, volume);
    return;
  }
  Mix_VolumeMusic(volume);
}

void platformVolume(int channel, int volume) {
  if (headless.active) {
    recordSound(SOUND_CALL_CHANNEL_VOLUME, 0, 0, channel, volume);
    return;
  }
  Mix_Volume(channel, volume);
}

int platformPlaying(int channel) {
  if (headless.active) {
    if (channel < 0 || channel >= 8) return 0;
    // The signed difference stays right across a wrap of the clock. With an end at 2500, the
    // channel plays at 2499 and is free at 2500.
    return headless.channelForever[channel] || int32_t(headless.channelUntilMs[channel] - headless.clockMs) > 0;
  }
  return Mix_Playing(channel);
}

int platformPlayingMusic() { return headless.active ? headless.musicPlaying : Mix_PlayingMusic(); }

// ---- headless control ----

void platformStartHeadless() {
  // Wipes everything scripted or recorded before, so keys, events and limits must be set after
  // this call.
  std::memset(&headless, 0, sizeof headless);
  headless.active = true;
}

// Only the switch is cleared; the log and counters can still be read until the next start.
void platformStopHeadless() { headless.active = false; }

void headlessPushEvent(PlatformEventKind kind, int key) {
  // When the queue is full the new event is dropped and the older ones stay.
  if (headless.eventCount >= HEADLESS_EVENT_QUEUE_SIZE) return;
  int tail = (headless.eventHead + headless.eventCount) % HEADLESS_EVENT_QUEUE_SIZE;
  headless.events[tail] = {kind, key};
  ++headless.eventCount;
}

// Old entries stay in memory and are overwritten as new calls are logged.
void headlessClearSoundLog() { headless.soundLogCount = 0; }
