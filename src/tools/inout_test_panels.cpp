/*
 * Draws the panels of a test screen: live input and frame figures, a gallery of sprites, the font
 * sheets and a sample of map chips. Each public routine takes the panel's origin, places
 * everything at fixed offsets from it and draws straight to screenSurface. The input, font and map
 * panels only read state. The gallery also steps animation counters that belong to the game's own
 * objects, so every call moves its figures on.
 */
#include "tools/inout_test_panels.h"

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_images.h"
#include "enemies/sea_enemies.h"
#include "enemies/squids.h"
#include "field/map_drawing.h"
#include "player/charge_bomb.h"
#include "player/craft_sprites.h"
#include "player/homing_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "player/pickups.h"
#include "screens/menu_input.h"
#include "player/ufos.h"
#include "screens/result_screen.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/text.h"
#include "tools/inout_test_screen.h"

namespace {

// Bar widths in characters. In the 6 px face, 65 of them starting at x - 6 end at x + 384, level
// with 16 chips of 24 px.
enum { PANEL_BAR_WIDTH = 31, GALLERY_BAR_WIDTH = 33, SHEET_BAR_WIDTH = 65 };
enum { CHIP = 24 };

// Nothing is erased first: ON drawn over an old OFF would leave the third letter standing, so the
// ground has to be redrawn between frames.
void drawOnOff(float x, float y, bool on) {
  if (on) drawTextA6(screenSurface, x, y, "ON");
  else drawTextB6(screenSurface, x, y, "OFF");
}

// Without a key table every key counts as released. The key is used as an index, so it must lie
// within the table.
bool keyHeld(int key) { return keyState != nullptr && keyState[key] == 1; }

// The top is inclusive: a top of 3 gives 0, 1, 2, 3, 0. Testing with >= also brings back to 0 a
// counter that other code left above the top.
void stepCounter(int32_t& counter, int32_t top) { counter = counter >= top ? 0 : counter + 1; }

typedef void (*TextFace)(SDL_Surface*, float, float, const char*, ...);

// Every code of a range in one face; "%" would be a format, so a blank stands in for it.
void drawCodeRow(TextFace face, float x, float y, int first, int last) {
  char row[128];
  int length = 0;
  // Stops one short of the buffer to leave room for the terminator. The range must not include
  // code 0, which would end the row early.
  for (int code = first; code <= last && length < int(sizeof row) - 1; ++code)
    row[length++] = code == '%' ? ' ' : char(code);
  row[length] = '\0';
  face(screenSurface, x, y, "%s", row);
}

typedef void (*TerrainBlitter)(uint16_t, float, float);
typedef void (*TargetBlitter)(int32_t, float, float);
// One chip of the sample: a terrain sheet's cell by source x, or a facility chip by state.
struct SampleChip {
  // Exactly one of the two pointers is set in every entry. The drawing loop tests this one and
  // otherwise calls the other unchecked, so an entry with neither would call null.
  TerrainBlitter terrain;
  TargetBlitter target;
  // For terrain this is a pixel offset, so 0, 24, 48 and 72 pick the first four chips of a row;
  // for a facility it is the state, 0 or 1.
  int32_t argument;
};
enum { SAMPLE_ROWS = 3, SAMPLE_COLUMNS = 16 };
// clang-format off
const SampleChip MAP_SAMPLE[SAMPLE_ROWS][SAMPLE_COLUMNS] = {
    {{drawMapBonchi0, nullptr, 0}, {drawMapBonchi1, nullptr, 24}, {drawMapBonchi2, nullptr, 48},
     {drawMapBonchi3, nullptr, 72}, {drawMapSangaku0, nullptr, 0}, {drawMapSangaku1, nullptr, 24},
     {drawMapSangaku2, nullptr, 48}, {drawMapSangaku3, nullptr, 72}, {drawMapMetal0, nullptr, 0},
     {drawMapMetal1, nullptr, 24}, {drawMapMetal2, nullptr, 48}, {drawMapMetal3, nullptr, 72},
     {drawMapLine0, nullptr, 0}, {drawMapLine1, nullptr, 24}, {drawMapLine2, nullptr, 48},
     {drawMapLine3, nullptr, 72}},
    {{drawMapIzigen0, nullptr, 0}, {drawMapIzigen1, nullptr, 24}, {drawMapIzigen2, nullptr, 48},
     {drawMapIzigen3, nullptr, 72}, {drawMapIseki0, nullptr, 0}, {drawMapIseki1, nullptr, 24},
     {drawMapIseki2, nullptr, 48}, {drawMapIseki3, nullptr, 72}, {drawMapToshiA0, nullptr, 0},
     {drawMapToshiA1, nullptr, 24}, {drawMapToshiB0, nullptr, 48}, {drawMapToshiB1, nullptr, 72},
     {drawMapToshiC0, nullptr, 0}, {drawMapToshiC1, nullptr, 0}, {drawMapLoadA0, nullptr, 0},
     {drawMapLoadA1, nullptr, 0}},
    {{drawMapLoadB0, nullptr, 0}, {drawMapLoadB1, nullptr, 0}, {drawMapLoadC0, nullptr, 0},
     {drawMapLoadC1, nullptr, 0}, {drawMapTizyoue0, nullptr, 0}, {drawMapTizyoue1, nullptr, 0},
     {drawMapTizyoue2, nullptr, 0}, {drawMapTizyoue3, nullptr, 0}, {nullptr, drawMapTargetA0, 0},
     {nullptr, drawMapTargetA0, 1}, {nullptr, drawMapTargetB0, 0}, {nullptr, drawMapTargetB0, 1},
     {nullptr, drawMapTargetC0, 0}, {nullptr, drawMapTargetC0, 1}, {nullptr, drawGohreath, 0},
     {nullptr, drawGohreath, 1}},
};
// clang-format on

}  // namespace

void drawWindowInputFramePanel(float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, x - 6, y + 6, "%s", paddedBarText("WINDOW SETTING", PANEL_BAR_WIDTH, bar));
  drawTextB6(screenSurface, x, y + 12, "MODE");
  // Modes are listed 6 px apart from y + 12, so six fit before the INPUTS bar at y + 48.
  for (int i = 0; i < INOUT_MODE_COUNT; ++i)
    drawTextB6(screenSurface, x + 48, y + 12 + float(6 * i), "%s", INOUT_SCREEN_MODES[i].name);

  drawTextB6(screenSurface, x - 6, y + 48, "%s", paddedBarText("INPUTS", PANEL_BAR_WIDTH, bar));
  drawTextB6(screenSurface, x - 6, y + 54, "JOYSTICK______");
  drawTextB6(screenSurface, x + 96, y + 54, "KEYBOARD______");
  static const char* const LABELS[] = {"UP      :", "DOWN    :", "LEFT    :", "RIGHT   :", "BUTTON 1:", "BUTTON 2:"};
  // Read straight from the devices, with the game's own thresholds; no joystick reads as 0.
  Sint16 vertical = platformJoystickAxis(joystick, 1);
  Sint16 horizontal = platformJoystickAxis(joystick, 0);
  // The order here, in keyboardOn and in LABELS must agree, since one index reads all three. Up
  // and left are the negative ends of their axes.
  const bool joystickOn[] = {
      vertical <= -JOYSTICK_AXIS_THRESHOLD,     vertical >= JOYSTICK_AXIS_THRESHOLD,
      horizontal <= -JOYSTICK_AXIS_THRESHOLD,   horizontal >= JOYSTICK_AXIS_THRESHOLD,
      platformJoystickButton(joystick, 3) == 1, platformJoystickButton(joystick, 2) == 1,
  };
  const bool keyboardOn[] = {keyHeld(SDLK_UP),    keyHeld(SDLK_DOWN), keyHeld(SDLK_LEFT),
                             keyHeld(SDLK_RIGHT), keyHeld(SDLK_a),    keyHeld(SDLK_z)};
  for (int i = 0; i < 6; ++i) {
    float lineY = y + 60 + float(6 * i);
    // A label is nine characters, 54 px in this face, so its ON or OFF starts 54 px further right:
    // x + 54 and x + 156.
    drawTextB6(screenSurface, x, lineY, "%s", LABELS[i]);
    drawTextB6(screenSurface, x + 102, lineY, "%s", LABELS[i]);
    drawOnOff(x + 54, lineY, joystickOn[i]);
    drawOnOff(x + 156, lineY, keyboardOn[i]);
  }

  drawTextB6(screenSurface, x - 6, y + 102, "%s", paddedBarText("FRAME LATE", PANEL_BAR_WIDTH, bar));
  // Variadic arguments are not converted to fit the format, so the casts make the values match
  // %3d.
  drawTextB6(screenSurface, x, y + 108, "CPU SLEEP :%3d", int(cpuSleepMs));
  // Before the pacer's first check nothing has been skipped.
  drawTextB6(screenSurface, x, y + 114, "FLAME SKIP:%3s", frameSkipLabel != nullptr ? frameSkipLabel : "OFF");
  drawTextB6(screenSurface, x, y + 120, "FPS       :%3d", int(fps));
}

void drawGraphicsGallery(float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  // Slots 0 to 5 and 7 are used here. A counter is stepped after the last sprite that shares it,
  // so those sprites show the same frame within one call.
  int32_t* c = castAnimFrames;
  // These are references, so stepping them writes into the live object and the first element of
  // each pool.
  int32_t& unmoFrame = unmoMi.anim;
  int32_t& ikaFrame = ikaPool[0].animCounter;
  int32_t& sameFrame = samePool[0].animCounter;
  drawTextB6(screenSurface, x, y, "%s", paddedBarText("GRAPHICS", GALLERY_BAR_WIDTH, bar));

  // Most small figures sit on a 24 px grid that starts at x + 6, y + 6, just below the 6 px title
  // bar.
  drawSuzakuIcon(x + 6, y + 6);
  drawUnmoMiSprite(unmoFrame, x + 30, y + 6);
  drawUnmoKikaSprite(unmoFrame, x + 54, y + 6);
  drawUnmoIwaSprite(unmoFrame, x + 78, y + 6);
  drawKodaizinSprite(unmoFrame, x + 102, y + 6);
  stepCounter(unmoFrame, GALLERY_UNMO_TOP);
  drawKaizyouKichiSprite(x + 126, y + 6);
  drawBotamochiSprite(x + 150, y + 6, 0);
  drawHouzyuSprite(uint8_t(c[5]), x + 174, y + 6, 0);
  drawPickupSprite(c[5], 0, x + 54, y + 30);
  drawPickupSprite(c[5], 24, x + 78, y + 30);
  drawPickupSprite(c[5], 48, x + 150, y + 150);
  drawPickupSprite(c[5], 72, x + 174, y + 150);
  stepCounter(c[5], GALLERY_PICKUP_TOP);
  drawKosameSprite(x + 6, y + 30);
  drawBombSprite(c[7], x + 102, y + 30);
  stepCounter(c[7], GALLERY_BOMB_TOP);
  drawLockMarkerSprite(0, x + 78, y + 102);
  drawDangoSprite(c[0], x + 54, y + 78);
  stepCounter(c[0], GALLERY_DANGO_TOP);
  drawHoshiSprite(c[1], x + 78, y + 78);
  stepCounter(c[1], GALLERY_HOSHI_TOP);
  // The two OTORI share one counter, a step apart.
  drawOtoriASprite(c[2], x + 150, y + 78);
  // Stepping between the two draws sets them apart: from 0, the first shows 0, the second 1, and
  // the next call starts at 2. The counter thus runs at twice the pace of the others.
  stepCounter(c[2], GALLERY_OTORI_TOP);
  drawOtoriBSprite(c[2], x + 174, y + 78);
  stepCounter(c[2], GALLERY_OTORI_TOP);
  drawZakoSprite(x + 54, y + 54, 270);
  drawHayabusaSprite(x + 78, y + 54, 270);
  drawManziSprite(c[3], x + 102, y + 54);
  stepCounter(c[3], GALLERY_MANZI_TOP);
  drawSakanaSprite(c[4], x + 6, y + 102, 270);
  drawMushiSprite(x + 30, y + 102, 270);
  drawKurageSprite(c[4], x + 54, y + 102);
  stepCounter(c[4], GALLERY_SAKANA_TOP);
  drawZyamaFigure(0, x + 126, y + 30);
  drawSuFigure(0, x + 150, y + 102);
  drawEnemyF0Sprite(ikaFrame, x + 102, y + 102);
  stepCounter(ikaFrame, GALLERY_IKA_TOP);
  drawSameSprite(0, sameFrame, 1, x + 6, y + 150);
  drawSyachiSprite(0, sameFrame, 1, x + 30, y + 144);
  drawKazikiSprite(0, sameFrame, 1, x + 66, y + 144);
  drawKuziraSprite(0, sameFrame, 1, x + 102, y + 138);
  stepCounter(sameFrame, GALLERY_SAME_TOP);
  // Row and offset tables are read with the same index, one pair per body segment. The last HEBI
  // segment stands 21 px after its neighbour instead of 24.
  static const uint16_t MUKADE_ROWS[] = {36, 24, 12, 0};
  static const float MUKADE_DX[] = {102, 114, 126, 138};
  static const uint16_t HEBI_ROWS[] = {72, 48, 24, 0};
  static const float HEBI_DX[] = {6, 30, 54, 75};
  for (int i = 0; i < 4; ++i) drawMukadeSegment(MUKADE_ROWS[i], x + MUKADE_DX[i], y + 84, 0);
  for (int i = 0; i < 4; ++i) drawHebiSegment(HEBI_ROWS[i], x + HEBI_DX[i], y + 126, 0);
  drawYakkaiFigure(0, x + 6, y + 174);
  // This routine is given whole pixels, so any fraction in the origin is cut off here.
  drawKame(1, int(x + 6), int(y + 270));
}

void drawFontSets(float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, x - 6, y, "%s", paddedBarText("IMAGE FONT SETS", SHEET_BAR_WIDTH, bar));
  // The small face fits 64 codes into 384 px; the large one needs two rows of 32 for the same
  // range. Each row starts one cell height below the last, 6 or 12 px.
  drawCodeRow(drawTextB6, x, y + 6, 32, 95);
  drawCodeRow(drawTextB6, x, y + 12, 96, 127);
  drawCodeRow(drawTextB12, x, y + 18, 32, 63);
  drawCodeRow(drawTextB12, x, y + 30, 64, 95);
  drawCodeRow(drawTextB12, x, y + 42, 96, 127);
  drawCodeRow(drawTextA6, x, y + 54, 32, 95);
  drawCodeRow(drawTextA6, x, y + 60, 96, 127);
  drawCodeRow(drawTextA12, x, y + 66, 32, 63);
  drawCodeRow(drawTextA12, x, y + 78, 64, 95);
  drawCodeRow(drawTextA12, x, y + 90, 96, 127);
}

// The bar goes above the origin, so the chips start exactly at x, y. Row 2, column 8 lands at x +
// 192, y + 48 and is drawMapTargetA0 in state 0.
void drawMapImageGallery(float x, float y) {
  char bar[MENU_BAR_WIDTH + 1];
  drawTextB6(screenSurface, x - 6, y - 6, "%s", paddedBarText("MAP IMAGES", SHEET_BAR_WIDTH, bar));
  for (int row = 0; row < SAMPLE_ROWS; ++row) {
    for (int column = 0; column < SAMPLE_COLUMNS; ++column) {
      const SampleChip& chip = MAP_SAMPLE[row][column];
      float chipX = x + float(CHIP * column), chipY = y + float(CHIP * row);
      if (chip.terrain != nullptr) chip.terrain(uint16_t(chip.argument), chipX, chipY);
      else chip.target(chip.argument, chipX, chipY);
    }
  }
}
