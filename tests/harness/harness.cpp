#include "harness/harness.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "field/field_background.h"
#include "harness/state_places.h"
#include "png_write.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

#ifndef VELMORANTH_ARTEFACTS
#define VELMORANTH_ARTEFACTS "artefacts"
#endif

#ifdef __SANITIZE_ADDRESS__
// SDL is built without frame pointers: the slow unwinder follows each allocation through it to
// the game's caller, however the sanitized tests are run, so that a leak made through SDL is seen.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif

// A fresh process has no sheet loaded: a test that does not load them must not draw the last
// test's. Done at the start, once the last test's fixtures have put their handles back.
bool harnessKeepsLoadedSheets = false;

static void releaseImageBank() {
  if (harnessKeepsLoadedSheets) return;
  for (const ImageSheet& sheet : imageSheets) {
    platformFreeSurface(*sheet.handle);
    *sheet.handle = nullptr;
  }
  releaseBackdropPictures();
  // What a fixture freed behind the platform's back is still registered: the registry lets go
  // of it here, before a fresh start empties its table.
  forgetEverySheet();
}

static bool ofFile(const StatePlace& place, const char* file) {
  return place.file != nullptr && std::strcmp(place.file, file) == 0;
}

// The sheets' handles and what the blitter learnt of them.
static bool holdsSheets(const StatePlace& place) {
  if (place.file != nullptr) return ofFile(place, "sheet_blit.cpp");
  for (const ImageSheet& sheet : imageSheets) {
    const unsigned char* handle = reinterpret_cast<const unsigned char*>(sheet.handle);
    if (handle >= place.at && handle < place.at + place.size) return true;
  }
  return false;
}

// The sheets stay when the harness keeps the loaded sheets.
static bool keptWithTheSheets(const StatePlace& place) { return harnessKeepsLoadedSheets && holdsSheets(place); }

// What the harness owns rather than the game's play (harness.h, CaseStart): the platform (its
// keys, clock, sound log, video mode and generator), the screen surface, the fonts and sounds its
// start loaded, and the sheets with what the blitter learnt of them.
static bool heldByTheHarness(const StatePlace& place) {
  static const void* const owned[] = {&headless, &screenSurface, &fontA6,      &fontA12,      &fontB6,
                                      &fontB12,  &seChunks,      &voiceChunks, &switchChunks, &musicTracks};
  for (const void* at : owned)
    if (place.at == at) return true;
  if (ofFile(place, "platform.cpp") || ofFile(place, "platform_x11.cpp")) return true;
  return holdsSheets(place);
}

// A run of the game never sets back what lives the whole process, and in one process its clock
// only moves on: a test after another would find stamps "in the future", pools, kept rectangles
// and the generator where the last test left them. Every entry of the state list goes back to
// the program's start instead.
void restoreFreshProcessState() {
  releaseImageBank();
  for (const StatePlace& place : statePlaces())
    if (!keptWithTheSheets(place)) std::memcpy(place.at, place.programStart.data(), place.size);
}

void putBackAsAtStart(const void* at, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(at);
  for (const StatePlace& place : statePlaces()) {
    if (bytes < place.at || bytes >= place.at + place.size) continue;
    if (bytes == place.at && size == place.size) {
      std::memcpy(place.at, place.programStart.data(), place.size);
      return;
    }
    ADD_FAILURE() << "the " << size << " bytes at " << at << " are not the whole state entry " << place.name << " ("
                  << place.size << " bytes) they fall in: only whole entries go back";
    return;
  }
  ADD_FAILURE() << "the " << size << " bytes at " << at << " are no entry of the state list";
}

void putBackSlotAsAtStart(const void* pool, size_t poolSize, size_t recordSize, int slot) {
  if (slot < 0 || size_t(slot) >= poolSize / recordSize) {
    ADD_FAILURE() << "slot " << slot << " is no record of the " << poolSize / recordSize << " in the pool at " << pool;
    return;
  }
  for (const StatePlace& place : statePlaces()) {
    if (place.at != pool || place.size != poolSize) continue;
    const size_t offset = size_t(slot) * recordSize;
    std::memcpy(place.at + offset, place.programStart.data() + offset, recordSize);
    return;
  }
  ADD_FAILURE() << "the pool of " << poolSize << " bytes at " << pool << " is no whole entry of the state list";
}

CaseStart takeCaseStart() {
  releaseBackdropPictures();
  const std::vector<StatePlace>& places = statePlaces();
  CaseStart start;
  start.bytes.resize(places.size());
  for (size_t i = 0; i < places.size(); ++i)
    if (!heldByTheHarness(places[i])) start.bytes[i].assign(places[i].at, places[i].at + places[i].size);
  return start;
}

void startCaseFrom(const CaseStart& start) {
  releaseBackdropPictures();
  const std::vector<StatePlace>& places = statePlaces();
  for (size_t i = 0; i < start.bytes.size() && i < places.size(); ++i)
    if (!start.bytes[i].empty()) std::memcpy(places[i].at, start.bytes[i].data(), places[i].size);
}

void harnessStart() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  restoreFreshProcessState();
  platformStartHeadless();
  initVideo();
  loadFonts();
}

void harnessStartUpGame() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  restoreFreshProcessState();
  platformStartHeadless();
  startUpGame();
}

void harnessLoadImages() {
  loadImageBank();
  loadImageBankExtras();
}

// Frees what either start loaded (the sounds, the images, the fonts), so that a run of many tests
// holds no more than one start's worth; the benchmarks' sheets stay, as they asked.
void harnessStop() {
  freeSounds();
  releaseImageBank();
  freeFonts();
  platformQuit();
  platformStopHeadless();
}

int runPasses(int count) {
  for (int i = 0; i < count; ++i)
    if (!runMainLoopPass()) return i;
  return count;
}

void enterScreen(uint8_t state) { screenState = state; }

void setKey(int sdlKey, bool held) {
  if (sdlKey >= 0 && sdlKey < HEADLESS_MAX_KEYS) headless.keys[sdlKey] = held ? 1 : 0;
}

void releaseAllKeys() { std::memset(headless.keys, 0, sizeof headless.keys); }

void attachJoystick(const char* name) {
  headless.joystickAttached = true;
  headless.joystickName = name;
}

void setJoystickAxis(int axis, Sint16 value) { headless.joystickAxes[axis] = value; }
void setJoystickButton(int button, bool held) { headless.joystickButtons[button] = held ? 1 : 0; }
void pushKeyDown(int sdlKey) { headlessPushEvent(PLATFORM_EVENT_KEY_DOWN, sdlKey); }
void pushQuit() { headlessPushEvent(PLATFORM_EVENT_QUIT); }

int countSoundCalls(SoundCallKind kind, int id) {
  int n = 0;
  int kept = headless.soundLogCount < HEADLESS_SOUND_LOG_SIZE ? headless.soundLogCount : HEADLESS_SOUND_LOG_SIZE;
  for (int i = 0; i < kept; ++i)
    if (headless.soundLog[i].kind == kind && headless.soundLog[i].id == id) ++n;
  return n;
}

const SoundCall* lastSoundCall(SoundCallKind kind) {
  int kept = headless.soundLogCount < HEADLESS_SOUND_LOG_SIZE ? headless.soundLogCount : HEADLESS_SOUND_LOG_SIZE;
  for (int i = kept - 1; i >= 0; --i)
    if (headless.soundLog[i].kind == kind) return &headless.soundLog[i];
  return nullptr;
}

uint32_t pixelAt(int x, int y, SDL_Surface* surface) {
  if (surface == nullptr) surface = screenSurface;
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  SDL_LockSurface(surface);
  const uint8_t* p =
      static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
  uint32_t value = 0;
  switch (surface->format->BytesPerPixel) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const uint16_t*>(p); break;
    case 3: value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16; break;
    default: value = *reinterpret_cast<const uint32_t*>(p); break;
  }
  SDL_UnlockSurface(surface);
  return value;
}

uint32_t rgbAt(int x, int y, SDL_Surface* surface) {
  if (surface == nullptr) surface = screenSurface;
  Uint8 r, g, b;
  SDL_GetRGB(pixelAt(x, y, surface), surface->format, &r, &g, &b);
  return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

uint32_t glyphMark(SDL_Surface* sheet, int cell, char c) { return rgbAt(c % 16 * cell, c / 16 * cell, sheet); }

uint32_t mapRgb(uint8_t r, uint8_t g, uint8_t b, SDL_Surface* surface) {
  if (surface == nullptr) surface = screenSurface;
  return SDL_MapRGB(surface->format, r, g, b);
}

void fillScreen(uint32_t rawColour) { SDL_FillRect(screenSurface, nullptr, rawColour); }

bool saveSurfacePng(SDL_Surface* surface, const std::string& path) {
  if (surface == nullptr) return false;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  return writeRgbaPng(path, surface->w, surface->h, -1, [surface](int y, uint8_t* row) {
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixelAt(x, y, surface), surface->format, &r, &g, &b, &a);
      if (surface->format->Amask == 0) a = 255;
      uint8_t* px = &row[size_t(x) * 4];
      px[0] = r;
      px[1] = g;
      px[2] = b;
      px[3] = a;
    }
    return static_cast<const uint8_t*>(row);
  });
}

std::string artefactPath(const std::string& name) {
  std::filesystem::create_directories(VELMORANTH_ARTEFACTS);
  return std::string(VELMORANTH_ARTEFACTS) + "/" + name;
}

SDL_Surface* makeSolidSheet(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  SDL_Surface* raw =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
  SDL_FillRect(raw, nullptr, SDL_MapRGBA(raw->format, r, g, b, 255));
  SDL_Surface* sheet = SDL_DisplayFormatAlpha(raw);
  SDL_FreeSurface(raw);
  return sheet;
}

void replaceSheet(SDL_Surface*& sheet, SDL_Surface* replacement) {
  forgetSheet(sheet);
  if (sheet != nullptr) SDL_FreeSurface(sheet);
  sheet = replacement;
}

SDL_Surface* makeCodedSheet(int cell, uint8_t mark) {
  SDL_Surface* sheet = makeSolidSheet(16 * cell, 8 * cell, 40, 40, 40);
  for (int code = 0; code < 128; ++code) {
    SDL_Rect r = {Sint16(code % 16 * cell), Sint16(code / 16 * cell), 1, 1};
    SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, uint8_t(code * 2), mark, uint8_t(255 - code), 255));
  }
  return sheet;
}
