// The one layer that talks to the machine: clock, events, keys, joystick, video, audio and
// image files. Everything else asks here, so that tests can run the real game headless on a
// virtual clock with scripted input (see platform_headless.h).
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <ctime>

// ---- time ----
uint32_t platformTicks();            // milliseconds since start
void platformDelay(uint32_t ms);     // blocks (advances the virtual clock when headless)
std::time_t platformCalendarTime();  // calendar seconds, for the one seeding

// ---- the runtime's pseudo-random generator ----
// seed <- seed * 22695477 + 1 (mod 2^32); each draw returns bits 16..30 of the new seed.
// srand sets the seed and discards one draw; the seed is 1 before the first srand.
// The game's rand() and srand(): never the C library's.
int gameRand();
void gameSrand(unsigned int seed);
// The generator as at program start: seed 1, nothing drawn.
void resetGameRandom();
uint32_t gameRandSeed();  // the current seed, for tests and fixtures

// ---- events ----
enum PlatformEventKind { PLATFORM_EVENT_NONE, PLATFORM_EVENT_QUIT, PLATFORM_EVENT_KEY_DOWN, PLATFORM_EVENT_OTHER };
struct PlatformEvent {
  PlatformEventKind kind;
  int key;  // SDLK_* for PLATFORM_EVENT_KEY_DOWN
};
// Takes at most one event from the queue; PLATFORM_EVENT_NONE when it is empty.
PlatformEvent platformPollEvent();

// ---- keyboard and joystick ----
const Uint8* platformKeyState();              // indexed by SDLK_*, 1 while held
const char* platformJoystickName(int index);  // NULL when no such joystick
SDL_Joystick* platformJoystickOpen(int index);
void platformJoystickClose(SDL_Joystick* joystick);
void platformJoystickUpdate();
Sint16 platformJoystickAxis(SDL_Joystick* joystick, int axis);
Uint8 platformJoystickButton(SDL_Joystick* joystick, int button);

// ---- failures that end the program ----
// The program entry sends standard output and error to files; it hands over the standard error
// the program was started with (-1 for none), so that the line of a failure reaches the player's
// terminal too.
void platformKeepStartingStderr(int descriptor);
// Writes the line to standard output, and to the standard error the program was started with.
void platformReportFailure(const char* line);

// ---- video ----
bool platformInit();  // SDL with video, audio and joystick
void platformQuit();
const char* platformError();
int platformDesktopBitsPerPixel();
SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags);
// A switch of the mode in force: when the new mode can't be had, the mode in force is set again
// (the old surface may be gone after a failed attempt). Returns the screen, NULL when even the
// old mode could not be set again; *changed tells whether the new mode was had.
SDL_Surface* platformChangeVideoMode(int width, int height, int bpp, Uint32 flags, bool* changed);
void platformHideCursor();
void platformShowCursor();
void platformSetCaption(const char* caption);
void platformFlip(SDL_Surface* surface);
void platformUpdateRect(SDL_Surface* surface, int x, int y, int w, int h);
// IMG_Load then SDL_DisplayFormatAlpha, the scratch surface freed; NULL when either fails.
SDL_Surface* platformLoadImage(const char* path);
void platformFreeSurface(SDL_Surface* surface);

// ---- audio ----
// The id names the sound for the headless recorder: family * 100 + index (see sound_bank.h).
bool platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
void platformCloseAudio();
Mix_Music* platformLoadMusic(const char* path);
Mix_Chunk* platformLoadChunk(const char* path);
void platformFreeMusic(Mix_Music* music);
void platformFreeChunk(Mix_Chunk* chunk);
void platformPlayMusic(Mix_Music* music, int loops, int id);
void platformPlayChunk(int channel, Mix_Chunk* chunk, int loops, int id);
void platformHaltMusic();
void platformHaltChannel(int channel);  // -1 halts every channel
void platformResumeMusic();
void platformVolumeMusic(int volume);
void platformVolume(int channel, int volume);  // -1 sets every channel
int platformPlaying(int channel);              // 1 while the channel plays
int platformPlayingMusic();
