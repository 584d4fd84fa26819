/*
 * Runs the campaign map through its phases, one call per frame. The entry call books the finished
 * mission and starts the music, the next restarts the reveal clock, and elapsed time then picks
 * between the reveal and the live map. The live map draws nodes and links from missionStatus,
 * moves the cursor through the shared menu input and looks up the mission under it; confirming an
 * open one stores its letter and number and switches to the setup screen. Path pieces and links
 * are parallel tables that must keep the same order.
 */
#include "screens/mission_map_screen.h"

#include <SDL.h>

#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "screens/mission_indices.h"
#include "field/chip_theme.h"
#include "field/flower_petals.h"
#include "field/scene_blitters.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "screens/campaign_links.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

uint32_t mapRevealStartTime = 0;

// Two straight pieces and four corners. A new kind needs a case in drawPathPiece, whose default
// draws nothing.
enum PathPieceKind : uint8_t { PATH_H, PATH_V, PATH_DR, PATH_DL, PATH_UR, PATH_UL };
struct PathPiece {
  uint8_t kind;
  int16_t x;
  int16_t y;
};

// clang-format off
static const PathPiece pathPieces[] = {
    // always: the first node to A4 and A1
    {PATH_H, 96, 48}, {PATH_V, 72, 66}, {PATH_V, 72, 90}, {PATH_V, 72, 114}, {PATH_V, 72, 138},
    // A1-A2
    {PATH_V, 72, 174}, {PATH_V, 72, 198}, {PATH_V, 72, 210},
    // A2-A3
    {PATH_V, 72, 246},
    // A1-A6
    {PATH_H, 96, 156},
    // A2-A7
    {PATH_H, 96, 228}, {PATH_UL, 120, 228}, {PATH_V, 120, 210},
    // A3-B3
    {PATH_H, 96, 264}, {PATH_H, 120, 264}, {PATH_H, 144, 264}, {PATH_H, 168, 264}, {PATH_H, 192, 264},
    {PATH_UL, 216, 264}, {PATH_V, 216, 246},
    // A4-A5
    {PATH_V, 120, 66}, {PATH_V, 120, 90}, {PATH_V, 120, 102},
    // A5-A6
    {PATH_V, 120, 138},
    // A6-A7
    {PATH_V, 120, 174},
    // A4-A8
    {PATH_H, 144, 48}, {PATH_DL, 168, 48}, {PATH_V, 168, 66},
    // A5-A9
    {PATH_H, 144, 120},
    // A7-A11
    {PATH_H, 144, 192},
    // A8-A9
    {PATH_V, 168, 102},
    // A10-A11
    {PATH_V, 168, 174},
    // A8-B4
    {PATH_H, 192, 84}, {PATH_H, 216, 84}, {PATH_H, 240, 84},
    // A9-B1
    {PATH_H, 192, 120},
    // A10-B1
    {PATH_H, 192, 156}, {PATH_UL, 216, 156}, {PATH_V, 216, 138},
    // A11-B2
    {PATH_H, 192, 192},
    // A0-B3
    {PATH_H, 192, 228},
    // B2-B3
    {PATH_V, 216, 210},
    // B1-B5
    {PATH_H, 240, 120},
    // B2-B6
    {PATH_H, 240, 192},
    // B3-B10
    {PATH_H, 240, 228}, {PATH_H, 264, 228}, {PATH_H, 288, 228},
    // B4-B7
    {PATH_DR, 264, 48}, {PATH_V, 264, 66}, {PATH_H, 288, 48},
    // B4-B5
    {PATH_V, 264, 102},
    // B0-B5
    {PATH_V, 264, 138},
    // B6-B11
    {PATH_V, 264, 210}, {PATH_V, 264, 234}, {PATH_V, 264, 240}, {PATH_UR, 264, 264}, {PATH_H, 288, 264},
    // B4-B8
    {PATH_H, 288, 84}, {PATH_DL, 312, 84}, {PATH_V, 312, 102},
    // B0-B9
    {PATH_H, 288, 156},
    // B6-B9
    {PATH_H, 288, 192}, {PATH_UL, 312, 192}, {PATH_V, 312, 174},
    // B10-B11
    {PATH_V, 312, 246},
    // B7-C3
    {PATH_H, 336, 48}, {PATH_H, 360, 48}, {PATH_H, 384, 48},
    // B8-C1
    {PATH_H, 336, 120},
    // B11-C2
    {PATH_H, 336, 264},
    // C1-C4
    {PATH_V, 360, 102}, {PATH_DR, 360, 84}, {PATH_H, 384, 84},
    // C2-C5
    {PATH_DR, 360, 156}, {PATH_H, 384, 156}, {PATH_V, 360, 180}, {PATH_V, 360, 204}, {PATH_V, 360, 228},
    {PATH_V, 360, 246},
    // C1-C8
    {PATH_H, 384, 120}, {PATH_H, 408, 120}, {PATH_H, 432, 120},
    // C2-C6
    {PATH_H, 384, 264}, {PATH_UL, 408, 264}, {PATH_V, 408, 246},
    // C3-C4
    {PATH_V, 408, 66},
    // C4-C5
    {PATH_V, 408, 102}, {PATH_V, 408, 126}, {PATH_V, 408, 138},
    // C5-C10
    {PATH_V, 408, 174}, {PATH_UR, 408, 192}, {PATH_H, 432, 192},
    // C3-D0
    {PATH_H, 432, 48}, {PATH_H, 456, 48}, {PATH_H, 480, 48}, {PATH_H, 504, 48}, {PATH_H, 528, 48},
    // C5-C9
    {PATH_H, 432, 156},
    // C6-C11
    {PATH_H, 432, 228},
    // C7-C8
    {PATH_V, 456, 102},
    // C10-C11
    {PATH_V, 456, 210},
    // C7-D1
    {PATH_H, 480, 84},
    // C9-D2
    {PATH_H, 480, 156},
    // C10-D3
    {PATH_H, 480, 192}, {PATH_DL, 504, 192}, {PATH_V, 504, 210},
    // C11-D3
    {PATH_H, 480, 228},
    // D1-D2
    {PATH_V, 504, 102}, {PATH_V, 504, 126}, {PATH_V, 504, 138},
    // D2-D4
    {PATH_H, 528, 156}, {PATH_DL, 552, 156}, {PATH_V, 552, 180}, {PATH_V, 552, 204}, {PATH_V, 552, 210},
    // D3-D4
    {PATH_H, 528, 228},
    // C0-D4
    {PATH_H, 480, 264}, {PATH_H, 504, 264}, {PATH_H, 528, 264}, {PATH_UL, 552, 264}, {PATH_V, 552, 246},
    // C0 to AREA X
    {PATH_V, 456, 282}, {PATH_V, 456, 298}, {PATH_UR, 456, 322}, {PATH_H, 480, 322}, {PATH_H, 504, 322},
    {PATH_H, 528, 322},
};
// clang-format on

// Links in drawing order, with the number of their pieces; first offsets are summed on the fly.
static constexpr int8_t pathLinks[][3] = {
    {-1, -1, 5},         {A_(1), A_(2), 3},  {A_(2), A_(3), 1},  {A_(1), A_(6), 1},   {A_(2), A_(7), 3},
    {A_(3), B_(3), 7},   {A_(4), A_(5), 3},  {A_(5), A_(6), 1},  {A_(6), A_(7), 1},   {A_(4), A_(8), 3},
    {A_(5), A_(9), 1},   {A_(7), A_(11), 1}, {A_(8), A_(9), 1},  {A_(10), A_(11), 1}, {A_(8), B_(4), 3},
    {A_(9), B_(1), 1},   {A_(10), B_(1), 3}, {A_(11), B_(2), 1}, {A_(0), B_(3), 1},   {B_(2), B_(3), 1},
    {B_(1), B_(5), 1},   {B_(2), B_(6), 1},  {B_(3), B_(10), 3}, {B_(4), B_(7), 3},   {B_(4), B_(5), 1},
    {B_(0), B_(5), 1},   {B_(6), B_(11), 5}, {B_(4), B_(8), 3},  {B_(0), B_(9), 1},   {B_(6), B_(9), 3},
    {B_(10), B_(11), 1}, {B_(7), C_(3), 3},  {B_(8), C_(1), 1},  {B_(11), C_(2), 1},  {C_(1), C_(4), 3},
    {C_(2), C_(5), 6},   {C_(1), C_(8), 3},  {C_(2), C_(6), 3},  {C_(3), C_(4), 1},   {C_(4), C_(5), 3},
    {C_(5), C_(10), 3},  {C_(3), D_(0), 5},  {C_(5), C_(9), 1},  {C_(6), C_(11), 1},  {C_(7), C_(8), 1},
    {C_(10), C_(11), 1}, {C_(7), D_(1), 1},  {C_(9), D_(2), 1},  {C_(10), D_(3), 3},  {C_(11), D_(3), 1},
    {D_(1), D_(2), 3},   {D_(2), D_(4), 5},  {D_(3), D_(4), 1},  {C_(0), D_(4), 5},   {C_(0), C_(0), 6},
};

constexpr int countLinkPieces() {
  int total = 0;
  for (const auto& link : pathLinks) total += link[2];
  return total;
}
// Catches a wrong total only: two counts that are off in opposite directions still pass, and the
// pieces between them go to the wrong links.
static_assert(countLinkPieces() == sizeof pathPieces / sizeof pathPieces[0], "path pieces and links out of step");

static void drawPathPiece(const PathPiece& piece) {
  float x = piece.x, y = piece.y;
  switch (piece.kind) {
    case PATH_H: drawMissionChipPathH(x, y); break;
    case PATH_V: drawMissionChipPathV(x, y); break;
    case PATH_DR: drawMissionChipCornerDownRight(x, y); break;
    case PATH_DL: drawMissionChipCornerDownLeft(x, y); break;
    case PATH_UR: drawMissionChipCornerUpRight(x, y); break;
    case PATH_UL: drawMissionChipCornerUpLeft(x, y); break;
    default: break;
  }
}

static void drawPaths() {
  // Index of the current link's first piece. The opening link owns pieces 0 to 4, so A1-A2 with
  // its 3 pieces takes 5 to 7.
  int first = 0;
  for (const int8_t* link : pathLinks) {
    // A negative first end marks the link that needs no clear, and testing it first keeps -1 from
    // being used as an index. Other links show once either end is cleared; the last names C0
    // twice, so the way to AREA X waits for C0.
    bool shown = link[0] < 0 || missionStatus[link[0]] == MISSION_CLEARED || missionStatus[link[1]] == MISSION_CLEARED;
    if (shown)
      for (int i = 0; i < link[2]; ++i) drawPathPiece(pathPieces[first + i]);
    // Hidden links advance the index too; otherwise later links would draw pieces belonging to
    // earlier ones.
    first += link[2];
  }
}

static float nodeX(const MissionEntry& entry) {
  // AREA X sits off the grid at a fixed place. Elsewhere x is 72 + 48 * column, so column 3 gives
  // 216.
  return entry.row == AREA_X_ROW ? float(AREA_X_NODE_X) : float(MAP_NODE_X0 + MAP_NODE_DX * entry.column);
}
static float nodeY(const MissionEntry& entry) {
  // Uses the same row test as nodeX, so both coordinates switch to the fixed place together. Row 2
  // of the grid gives 48 + 36 * 2 = 120.
  return entry.row == AREA_X_ROW ? float(AREA_X_NODE_Y) : float(MAP_NODE_Y0 + MAP_NODE_DY * entry.row);
}

static void drawNodes() {
  // The start node is drawn as cleared without consulting a status, so the loop begins at 1 and
  // table entry i reads status slot i - 1.
  drawMissionChipCleared(MAP_NODE_X0, MAP_NODE_Y0);
  for (int i = 1; i < MISSION_TABLE_SIZE; ++i) {
    const MissionEntry& entry = missionTable[i];
    int status = missionStatus[i - 1];
    if (status == MISSION_OPEN) drawMissionChipOpen(nodeX(entry), nodeY(entry));
    else if (status == MISSION_CLEARED) drawMissionChipCleared(nodeX(entry), nodeY(entry));
    else {
      // The first mission's two neighbours and AREA X have no hidden chip.
      bool noHiddenChip = (entry.area == 'A' && (entry.number == 1 || entry.number == 4)) ||
                          (entry.area == 'D' && entry.number == AREA_X_NUMBER);
      if (!noHiddenChip) drawMissionChipHidden(nodeX(entry), nodeY(entry));
    }
  }
}

static const int areaLabelX[4] = {114, 258, 402, 522};
// Milliseconds since the reveal began, one per area. The last has to stay below MAP_REVEAL_MS, or
// its label would first appear with the live map.
static const uint32_t areaLabelFrom[4] = {1250, 1350, 1450, 1550};

static void drawAreaLabels(uint32_t elapsed, bool revealing) {
  for (int a = 0; a < 4; ++a)
    if (!revealing || elapsed >= areaLabelFrom[a]) drawTextB6(screenSurface, areaLabelX[a], 36, "AREA %c", 'A' + a);
}

// Pays one per unit up to 499, then flat tiers whose lower bound belongs to the higher tier: 499
// gives 499, 999 gives 500, 1000 gives 1000. The tests run from low to high, and the result
// depends on that order.
float seaBaseBonusFor(int32_t destroyed) {
  if (destroyed < 500) return float(destroyed);
  if (destroyed < 1000) return 500;
  if (destroyed < 2000) return 1000;
  if (destroyed < 3000) return 1250;  // between the tiers around it
  if (destroyed < 4000) return 1500;
  if (destroyed < 5000) return 2000;
  return 2500;
}

// Runs once per arrival because it leaves the entry phase itself; staying there would add the run
// totals and the bonus again each frame. It picks the music by C0's status, so a clear must be
// recorded before the map opens.
static void enterAfterMission() {
  mapRevealStartTime = nowMs;
  platformHaltChannel(-1);
  playMusic(missionStatus[C_(0)] == MISSION_CLEARED ? MUSIC_KESSEN : MUSIC_SETUP, -1);
  screenPhase = SCREEN_PHASE_REVEAL_RESTART;
  addMissionToRunTotals();
  kaizyouKichiEnergyStore += seaBaseBonusFor(destroyedCount);
  energyRates.equipment = 0;
  energyRates.flight = 1.024f;
  // Empties each slot along with the equipment rate above, so no choice from the finished mission
  // carries over.
  for (EquipmentSlot& slot : equipmentSlots) {
    slot.fitted = 0;
    slot.setupOk = 0;
    slot.chosen = 0;
  }
}

static void drawReveal(uint32_t elapsed) {
  for (int k = 0; k < MISSION_GRID_COLUMNS * MISSION_GRID_ROWS; ++k) {
    // Chips start 15 ms apart, with 10 ms more from k = 68 on: 67 starts at 1005 ms, 68 at 1030.
    uint32_t from = k <= 67 ? uint32_t(15 * k) : uint32_t(15 * k + 10);
    // Eleven nodes make a row: k = 25 is column 3, row 2, drawn at (216, 120) from 375 ms. The
    // literal 11 has to agree with MISSION_GRID_COLUMNS.
    if (elapsed >= from)
      drawMissionChipHidden(float(MAP_NODE_X0 + MAP_NODE_DX * (k % 11)), float(MAP_NODE_Y0 + MAP_NODE_DY * (k / 11)));
  }
  drawAreaLabels(elapsed, true);
  char bar[MENU_BAR_WIDTH + 1];
  if (elapsed >= 1650) drawTextA6(screenSurface, 12, 306, "%s", menuBarText("INFORMATION", bar));
  drawMenuBackdrop();
  drawTextB6(screenSurface, 12, 12, "%s", menuBarText("MISSION SELECT", bar));
}

static void drawNodeInformation(const MissionEntry& entry) {
  char line[128];
  drawTextB6(screenSurface, 12, 318, "%s", missionInfoFirstLine(&entry, line, sizeof line));
  // An entry without a type text gets one fixed line instead, and the return keeps the null
  // pointer from reaching %s.
  if (entry.typeText == nullptr) {
    drawTextB6(screenSurface, 12, 324, "NIKAI ONAZI MISSION HA DEKINAI NOYO");
    return;
  }
  drawTextB6(screenSurface, 12, 324, "MISSION TYPE :%s", entry.typeText);
  drawTextB6(screenSurface, 12, 330, "OSUSUMEHIN   :%s", entry.recommended);
}

static void runMapProper() {
  // The first call after the reveal still finds the revealing phase, and changing it here makes
  // the sound play once.
  if (screenPhase == SCREEN_PHASE_REVEALING) {
    playSwitch(SWITCH_CONFIRM, 0, -1);
    screenPhase = SCREEN_PHASE_MAP_SHOWN;
  }
  drawNodes();
  drawPaths();

  char bar[MENU_BAR_WIDTH + 1];
  drawMenuBackdrop();
  drawTextB6(screenSurface, 12, 12, "%s", menuBarText("MISSION SELECT", bar));
  drawTextA6(screenSurface, 12, 306, "%s", menuBarText("INFORMATION", bar));
  drawAreaLabels(0, false);
  drawTextB6(screenSurface, 24, 57, "START");
  drawTextB6(screenSurface, 57, 57, ">>");

  bool areaXOnly = missionStatus[C_(0)] == MISSION_CLEARED;
  if (!areaXOnly) {
    handleMapCursorInput(1, 1, 1, 1);
    // An accepted step changes one axis by one, so at most one of these tests holds: column 10
    // plus 1 gives 11 and wraps to 0.
    if (mapCursorColumn < 0) mapCursorColumn = 10;
    else if (mapCursorColumn > 10) mapCursorColumn = 0;
    else if (mapCursorRow < 0) mapCursorRow = 6;
    else if (mapCursorRow > 6) mapCursorRow = 0;
    drawMissionChipCursor(float(MAP_NODE_X0 + MAP_NODE_DX * mapCursorColumn),
                          float(MAP_NODE_Y0 + MAP_NODE_DY * mapCursorRow));
  } else {
    // Zero steps leave the cursor still, yet the call is needed: it refreshes menuAction, which
    // the confirm test below reads.
    handleMapCursorInput(0, 0, 0, 0);
    mapCursorColumn = AREA_X_COLUMN;
    mapCursorRow = AREA_X_ROW;
    drawMissionChipCursor(AREA_X_NODE_X, AREA_X_NODE_Y);
    drawMissionChipSelectMark(AREA_X_NODE_X, AREA_X_NODE_Y);
    drawKosameSprite(528, 72);
    drawTextB6(screenSurface, 480, 72, "IYOIYO");
    drawTextB6(screenSurface, 480, 78, "SAIGOZYA!");
    drawTextA6(screenSurface, 474, 322, "UGE!! AREA X");
    drawTextB6(screenSurface, 474, 340, "IZIGEN SPACE");
    drawTextB6(screenSurface, 498, 346, "IRIGUCHI");
  }

  // Columns 0-2 are area A, 3-5 B, 6-8 C, 9-10 D.
  int area = mapCursorColumn <= 2 ? 0 : mapCursorColumn <= 5 ? 1 : mapCursorColumn <= 8 ? 2 : 3;
  drawTextA6(screenSurface, areaLabelX[area], 36, "AREA %c", 'A' + area);
  static const int areaNameX[4] = {99, 234, 387, 516};
  // Area A needs no test; the other names stay off the map until their area is reached, although
  // the letters are drawn regardless.
  const bool reached = area == 0 || (area == 1 && isAreaBReached()) || (area == 2 && isAreaCReached()) ||
                       (area == 3 && isAreaDReached());
  if (reached) drawTextB6(screenSurface, areaNameX[area], 42, "%s", areaNames[area]);

  const MissionEntry* entry = findMissionAtNode(mapCursorColumn, mapCursorRow);
  if (entry != nullptr) {
    int index = missionStatusIndex(entry->area, entry->number);
    // A negative index means the entry has no status. Counting it as cleared shows its information
    // but keeps it from being chosen, since the confirm test accepts an open mission only.
    int status = index < 0 ? MISSION_CLEARED : missionStatus[index];
    if (status != MISSION_HIDDEN) {
      drawNodeInformation(*entry);
      if (entry->row != AREA_X_ROW) drawMissionChipSelectMark(nodeX(*entry), nodeY(*entry));
      if (status == MISSION_OPEN && menuAction == MENU_ACTION_CONFIRM) {
        areaLetter = entry->area;
        missionNumber = entry->number;
        screenState = SCREEN_SETUP;
      }
    }
  }

  // The title key: SDL's own button 1, not one of the four mapped buttons, or "x".
  if (platformJoystickButton(joystick, 1) == 1 || (keyState != nullptr && keyState[SDLK_x] == 1)) {
    // Comes after the confirm test, so when both are pressed in one frame the title wins over the
    // setup screen.
    platformHaltChannel(-1);
    platformHaltMusic();
    mapCursorRow = 0;
    mapCursorColumn = 0;
    screenPhase = SCREEN_PHASE_ENTRY;
    screenState = SCREEN_TITLE;
  }
}

void runMissionMapScreen() {
  if (screenPhase == SCREEN_PHASE_ENTRY) enterAfterMission();
  else if (screenPhase == SCREEN_PHASE_REVEAL_RESTART) {
    // The clock was already set at entry; setting it again on the second call keeps the time
    // between those two frames from shortening the reveal.
    mapRevealStartTime = nowMs;
    screenPhase = SCREEN_PHASE_REVEALING;
  }

  drawTitleA();
  uint32_t elapsed = nowMs - mapRevealStartTime;
  // At 1749 ms the reveal still draws; at 1750 the live map takes over and input begins to count.
  if (elapsed < MAP_REVEAL_MS) drawReveal(elapsed);
  else runMapProper();
}
