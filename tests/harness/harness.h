// The headless harness: the starts of the real game code on SDL's dummy drivers, the fresh start
// that puts the game's state back, and helpers over the headless platform (its virtual clock,
// scripted input and sound recorder live in shell/platform/platform_headless.h): keys, joystick
// and events to script, the recorded sounds to count, the screen's pixels and test sheets.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/platform/platform_headless.h"
#include "shell/sound_bank.h"  // the sound names the id helpers take

// Headless platform, SDL with dummy drivers, the 600 x 375 screen and the fonts from ./data.
// startUpGame() is not run; call harnessStartUpGame() for the whole start-up.
void harnessStart();
// The whole start-up sequence of the program (fonts, sounds, sound check, images, voice 1).
void harnessStartUpGame();
// Loads every image sheet from ./data, as start-up does.
void harnessLoadImages();
void harnessStop();
// Puts every entry of the game's state list back as the program started it (harness/state_places.h)
// and frees the loaded sheets; both starts call it, tests without the harness may too.
void restoreFreshProcessState();
// Set by the benchmarks, which load the sheets once for the whole run: the starts then keep the
// loaded sheets instead of freeing them as a fresh process would have none.
extern bool harnessKeepsLoadedSheets;
// Puts each given object back as the program started it, for a test that starts its next case
// afresh without a whole fresh start. Each must be a whole entry of the state list: any other
// object (a field of an entry, a local) fails the test, as nothing could be put back.
void putBackAsAtStart(const void* at, size_t size);
template <typename... Objects>
void putBackAsAtStart(const Objects&... objects) {
  (putBackAsAtStart(static_cast<const void*>(&objects), sizeof objects), ...);
}
// Puts one record of a pool back as the program started it, the rest of the pool as it is; the
// pool must be a whole entry of the state list and the slot one of its records.
void putBackSlotAsAtStart(const void* pool, size_t poolSize, size_t recordSize, int slot);
template <typename Record, size_t N>
void putBackSlotAsAtStart(const Record (&pool)[N], int slot) {
  putBackSlotAsAtStart(static_cast<const void*>(pool), sizeof pool, sizeof(Record), slot);
}

// The game's state as a fixture set it up, for each case of a table to start from again: every
// entry of the state list but what the harness owns, which stays as the cases leave it. The
// harness owns the platform (its keys, clock, sound log and video mode, and the generator, which
// moves on from case to case as in one run), the screen surface, the fonts and sounds its start
// loaded, and the sheets, which a test swaps in for itself, with what the blitter learnt of them.
// What the game's start set (the screen shown, a volume) is the game's and goes back.
struct CaseStart {
  std::vector<std::vector<unsigned char>> bytes;  // by entry of the list; none for what the harness holds
};
CaseStart takeCaseStart();
// Every entry back as it stood when the start was taken; the backdrop pictures composed since are
// let go of first, to be composed again when drawn.
void startCaseFrom(const CaseStart& start);

// Runs passes of the main loop; returns how many ran before the loop asked to end.
int runPasses(int count);
void enterScreen(uint8_t state);

void setKey(int sdlKey, bool held);
void releaseAllKeys();
void attachJoystick(const char* name);
void setJoystickAxis(int axis, Sint16 value);
void setJoystickButton(int button, bool held);
void pushKeyDown(int sdlKey);
void pushQuit();

// How often the recorder saw a sound call of this kind and id since the last clear.
int countSoundCalls(SoundCallKind kind, int id);
// The last recorded call of a kind, or nullptr.
const SoundCall* lastSoundCall(SoundCallKind kind);
inline int seId(int index) { return 100 + index; }
inline int voiceId(int index) { return 200 + index; }
inline int switchId(int index) { return 300 + index; }

// The raw pixel value at (x, y) of a surface (screenSurface by default).
uint32_t pixelAt(int x, int y, SDL_Surface* surface = nullptr);
// The colour at (x, y) as 0xRRGGBB, comparable across surfaces of different formats.
uint32_t rgbAt(int x, int y, SDL_Surface* surface = nullptr);
// The top-left pixel colour of a character's cell in a font sheet.
uint32_t glyphMark(SDL_Surface* sheet, int cell, char c);
uint32_t mapRgb(uint8_t r, uint8_t g, uint8_t b, SDL_Surface* surface = nullptr);
void fillScreen(uint32_t rawColour);
// Writes a surface as a PNG (for artefacts and for diagnosing a failing test).
bool saveSurfacePng(SDL_Surface* surface, const std::string& path);
// The artefacts folder of the build, created on first use.
std::string artefactPath(const std::string& name);

// A small display-format sheet filled with one opaque colour, for tests that draw cells.
SDL_Surface* makeSolidSheet(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// Frees what a sheet handle holds and puts a test sheet in its place.
void replaceSheet(SDL_Surface*& sheet, SDL_Surface* replacement);
// A font-like sheet: 16 x 8 cells, each cell's top-left pixel coloured by its code (red code * 2,
// green the mark, blue 255 - code), rest opaque grey.
SDL_Surface* makeCodedSheet(int cell, uint8_t mark = 200);
