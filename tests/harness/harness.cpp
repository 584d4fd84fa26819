#include "harness/harness.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bosses/yakkai_sprites.h"
#include "enemies/enemy_missiles.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/surface_enemies.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "player/craft_sprites.h"
#include "player/energy.h"
#include "player/flash_bomb.h"
#include "player/status_panels.h"
#include "png_write.h"
#include "screens/menu_input.h"
#include "screens/mission_map_screen.h"
#include "screens/result_screen.h"
#include "screens/setup_screen.h"
#include "shell/frame_pacer.h"
#include "shell/game_state.h"
#include "shell/image_bank.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sheet_blit.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "tools/map_editor.h"

#ifndef VELMORANTH_ARTEFACTS
#define VELMORANTH_ARTEFACTS "artefacts"
#endif

// The shell's own globals as at a fresh program start, so tests in one process do not see each
// other's frames.
static void resetShellGlobals() {
  screenSurface = nullptr;
  screenState = 0;
  frameParity = framePhase4 = framePhase3 = 0;
  animCounter315 = animCounter320 = animCounter270 = 0;
  nowMs = frameEndMs = frameSkipCheckMs = fpsWindowStartMs = 0;
  frameSkipCount = 0;
  frameSkipLabel = nullptr;
  fpsFrameCount = 60;
  fpsWindowPhase = 0;
  fpsAccumulator = fps = 0;
  cpuSleepMs = 0;
  joystickInput = {};
  keyboardInput = {};
  menuAction = MENU_ACTION_NONE;
  menuCursor = menuColumn = menuLastDirection = 0;
  joystick = nullptr;
  keyState = nullptr;
}

// A fresh process has no sheet loaded: a test that does not load them must not draw the last
// test's. Done at the start, once the last test's fixtures have put their handles back.
bool harnessKeepsLoadedSheets = false;

static void releaseImageBank() {
  if (harnessKeepsLoadedSheets) return;
  for (const ImageSheet& sheet : imageSheets) {
    platformFreeSurface(*sheet.handle);
    *sheet.handle = nullptr;
  }
}

// The layers that start away from 0, as the program's start left them (read before any test runs).
struct FreshLayers {
  PointF skyA, skyB1, skyB2, skyB3, seaOverlay;
  PointF seaQuarters[SEA_QUARTER_COUNT];
  float menuX[2], menuY[2];  // the menus' scrolling backdrop
};
static FreshLayers captureLayers() {
  FreshLayers f = {skyAPosition, skyB1Position, skyB2Position, skyB3Position, seaOverlayPosition, {}, {}, {}};
  for (int i = 0; i < SEA_QUARTER_COUNT; ++i) f.seaQuarters[i] = seaQuarterPositions[i];
  for (int i = 0; i < 2; ++i) f.menuX[i] = menuBackdropX[i], f.menuY[i] = menuBackdropY[i];
  return f;
}
static const FreshLayers freshLayers = captureLayers();

// Back to all zeros, as a global without an initialiser starts; arrays element by element.
template <typename T>
static void clearRecords(T& value) {
  value = T{};
}
template <typename T, size_t N>
static void clearRecords(T (&values)[N]) {
  for (T& value : values) clearRecords(value);
}

// What a run of the game never sets back because, in one process, its clock only moves on: the
// stamps taken from nowMs (all 0 at program start), the generator, the button latches. A test
// after another starts its clock at 0 again, and would find these "in the future".
void restoreFreshProcessState() {
  releaseImageBank();
  resetGameRandom();
  uint32_t* const stamps[] = {
      &lastRippleStartMsA, &lastRippleStartMsB, &hitSoundStampMs, &lastSuEdgeSpawnMs, &zyamaEdgeSpawnMs,
      &lastHebiSpawnMs, &hebiMinuteSpawnMs, &lastYakkaiEdgeSpawnMs, &shurikenThrowStampMs, &lastDangoEdgeSpawnMs,
      &lastHoshiEdgeSpawnMs, &facilityProductionDelayMs, &carrierProductionDelayMs, &sakanaEdgeSpawnMs,
      &lastOtoriAEdgeSpawnMs, &lastOtoriBEdgeSpawnMs, &lastAmbientOtoriSpawnMs, &zakoEdgeStampMs,
      &hayabusaEdgeStampMs, &manziEdgeStampMs, &lastSameSpawnMs, &lastSyachiSpawnMs, &lastKazikiSpawnMs,
      &lastKuziraSpawnMs, &editorRedrawMs, &missionClockTickTime, &targetPointerTime, &zyosyuRefreshTime,
      &lastTurnTime, &deathTime, &lastExhaustTime, &flashButtonTime, &kaizyouKichiUnderAttackTime,
      &kaizyouKichiLastResupply, &unmoEventTime, &kosameHoverTime, &kosameLastDropTime, &lastDrainTime,
      &warningSmokeTime, &warningSparkTime, &menuMoveTime, &menuButtonTime, &resultStartTime, &missionEndTime,
      &setupEntryTime, &firstSetupEntryTime, &mapRevealStartTime, &bombChargeStart, &scannerSweepStart,
      &techMessageStart,
  };
  for (uint32_t* stamp : stamps) *stamp = 0;
  for (uint32_t& stamp : hanagataTrailTime) stamp = 0;
  for (uint32_t& stamp : unmoWanderTime) stamp = 0;
  fireButtonLatch = 0;
  musicVolumeNormal = musicVolume = musicFadeState = 0;
  musicFadeTimer = 0;
  // The last frame's motion and what it left in the pools whose records a run only marks free.
  for (PointF* delta : {&scrollVelocity, &scrollDeltaDiv72, &scrollDeltaDiv30, &scrollDeltaDiv12, &scrollDelta2Div9,
                        &scrollDeltaFull, &scrollDeltaDiv15, &scrollDeltaDiv18})
    *delta = {};
  turnInterval = 0;
  zyosyuLockMissionType = 0;
  // A reused record keeps what its spawner does not write, so a free record's other fields steer
  // play as much as a live one's: every pool and single record as the program's start has them.
  clearRecords(dustSpecks), clearRecords(effectPool), clearRecords(energyPopupPool), clearRecords(petalPools);
  for (BoostStreakGroup& group : boostStreakGroups) clearRecords(group.squares);  // their colours and sizes stay
  clearRecords(airParticlePools), clearRecords(giantFlyby), clearRecords(missionClock);
  clearRecords(shots), clearRecords(rearShots), clearRecords(psychoBeams), clearRecords(bombs);
  clearRecords(homingBombs), clearRecords(homingLock), clearRecords(hanagataMissiles), clearRecords(hanagataTrails);
  clearRecords(exhaustPuffs), clearRecords(smokePuffPool), clearRecords(missileSmokePool);
  clearRecords(dangoPool), clearRecords(hoshiPool), clearRecords(otoriPoolA), clearRecords(otoriPoolB);
  clearRecords(zakoPool), clearRecords(hayabusaPool), clearRecords(manziPool), clearRecords(sakanaPool);
  clearRecords(mushiPool), clearRecords(kuragePool), clearRecords(hebiPool), clearRecords(mukadePool);
  clearRecords(ikaPool), clearRecords(midoriIkaPool), clearRecords(samePool), clearRecords(syachiPool);
  clearRecords(kazikiPool), clearRecords(kuziraPool), clearRecords(yakkaiPool), clearRecords(zyamaPool);
  clearRecords(suPool), clearRecords(shiroSuPool), clearRecords(shurikenPool), clearRecords(enemyBulletPool);
  clearRecords(enemyMissilePool), clearRecords(botamochiPool), clearRecords(houzyuPool), clearRecords(pickups);
  clearRecords(shireitouTable), clearRecords(kouzyouTable), clearRecords(kuukouTable), clearRecords(minatoTable);
  clearRecords(soukoTable), clearRecords(isekiTable), clearRecords(gohreathTable);
  clearRecords(honkyochi), clearRecords(kame), clearRecords(kosame), clearRecords(kuroHebi), clearRecords(lasubosu);
  clearRecords(ruinKodaizin), clearRecords(shiroYakkai), clearRecords(zyamaShiro), clearRecords(kodaizinAllies);
  clearRecords(unmoMi), clearRecords(unmoKika), clearRecords(unmoIwa);
  clearRecords(mapClassA), clearRecords(mapClassC), clearRecords(mapLayerA), clearRecords(mapLayerB);
  clearRecords(mapLayerC);
  panelBlinkCounter = 0;
  resetCarrierSpriteRects();
  skyAPosition = freshLayers.skyA;
  skyB1Position = freshLayers.skyB1;
  skyB2Position = freshLayers.skyB2;
  skyB3Position = freshLayers.skyB3;
  seaOverlayPosition = freshLayers.seaOverlay;
  for (int i = 0; i < SEA_QUARTER_COUNT; ++i) seaQuarterPositions[i] = freshLayers.seaQuarters[i];
  for (int i = 0; i < 2; ++i) menuBackdropX[i] = freshLayers.menuX[i], menuBackdropY[i] = freshLayers.menuY[i];
}

void harnessStart() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platformStartHeadless();
  resetShellGlobals();
  restoreFreshProcessState();
  initVideo();
  loadFonts();
}

void harnessStartUpGame() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platformStartHeadless();
  resetShellGlobals();
  restoreFreshProcessState();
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
  const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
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
  SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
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
