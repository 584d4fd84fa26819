/*
 * Runs the campaign map one frame at a time, from its entry to its exits to the setup screen and
 * the title. The entry frame books the last mission into the run totals, the next one stamps the
 * start of the reveal, and input counts only once MAP_REVEAL_MS has passed. Tests of the shown map
 * therefore call enterAndReveal before they press anything. Mission statuses and the cursor are
 * globals set directly by the tests, and results are read from globals, logged sounds and texts,
 * or the pixels themselves.
 */
#include <map>
#include <string>

#include "support/campaign_fixture.h"
#include "support/drawn_texts.h"
#include "support/tools_fixture.h"
#include "support/screen_pictures.h"

class CampaignMap : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    nowMs = 50000;
    screenState = SCREEN_MISSION_MAP;
    keyState = platformKeyState();
  }
  // One frame of the map at this time, with the keyboard as given.
  void frameAt(uint32_t ms) {
    nowMs = ms;
    runMissionMapScreen();
  }
  // Entry frame, reveal restart and the reveal, up to the map proper.
  void enterAndReveal() {
    // Three frames are the least that reach the map: entry, the frame that stamps the reveal at
    // 50016, and the first one at which the full time has passed. That last frame already takes
    // input, so keys meant for the shown map must be set after this call.
    screenPhase = SCREEN_PHASE_ENTRY;
    frameAt(50000);
    frameAt(50016);
    frameAt(50016 + MAP_REVEAL_MS);
  }
};

TEST_F(CampaignMap, EntryBooksTheMissionAndTakesEquipmentOff) {
  missionClock = {2, 30, 0};
  destroyedCount = 700;
  missionDamage = 12.5f;
  missionGohreathDestroyed = 3;
  kaizyouKichiEnergyStore = 100;
  energyRates.flight = 2.458f;
  energyRates.equipment = 3.1f;
  equipmentSlots[SLOT_RADAR] = {1, 1, 1, 1};
  frameAt(50000);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_REVEAL_RESTART);
  EXPECT_EQ(runTotals.minutes, 2);
  EXPECT_EQ(runTotals.seconds, 30);
  EXPECT_EQ(runTotals.destroyed, 700);
  EXPECT_FLOAT_EQ(runTotals.damage, 12.5f);
  EXPECT_EQ(runTotals.gohreath, 3);
  // The 100 in store grows by the bonus for 700 destroyed, which lies in the flat 500 tier, and so
  // becomes 600.
  EXPECT_FLOAT_EQ(kaizyouKichiEnergyStore, 600);
  // With everything taken off, flight still costs 1.024, while the equipment rate drops to
  // nothing.
  EXPECT_FLOAT_EQ(energyRates.flight, 1.024f);
  EXPECT_FLOAT_EQ(energyRates.equipment, 0);
  // Ownership outlasts the mission; only the marks for fitted, setup and chosen are cleared, so
  // the player has to equip again.
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].owned, 1);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].fitted, 0);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].setupOk, 0);
  EXPECT_EQ(equipmentSlots[SLOT_RADAR].chosen, 0);
  ASSERT_NE(lastSoundCall(SOUND_CALL_HALT_CHANNEL), nullptr);
  // As in SDL_mixer, channel -1 means all channels, and -1 loops for the music below means it
  // repeats without end.
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL)->channel, -1);
  const SoundCall* music = lastSoundCall(SOUND_CALL_MUSIC);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->id, 0);
  EXPECT_EQ(music->loops, -1);

  // Back from the setup screen: the reveal restarts, nothing is booked again.
  frameAt(50016);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_REVEALING);
  EXPECT_EQ(mapRevealStartTime, 50016u);
  // Booking belongs to the entry phase alone. If this phase booked the same figures again, the
  // total would read 1400 and the store 1100.
  screenPhase = SCREEN_PHASE_REVEAL_RESTART;
  frameAt(60000);
  EXPECT_EQ(mapRevealStartTime, 60000u);
  EXPECT_EQ(runTotals.destroyed, 700);
  EXPECT_FLOAT_EQ(kaizyouKichiEnergyStore, 600);
}

// Below 500 each one destroyed is worth one point of bonus. From there the bonus moves in steps
// whose lower bound is included: 1999 gives 1000, 2000 gives 1250. From 5000 on it is 2500, and
// 90000 earns no more.
TEST_F(CampaignMap, SeaBaseBonusTiers) {
  struct Case {
    int32_t destroyed;
    float bonus;
  };
  // clang-format off
  const Case cases[] = {{0, 0},       {499, 499},   {500, 500},   {999, 500},   {1000, 1000}, {1999, 1000},
                        {2000, 1250}, {2999, 1250}, {3000, 1500}, {3999, 1500}, {4000, 2000}, {4999, 2000},
                        {5000, 2500}, {90000, 2500}};
  // clang-format on
  for (const Case& c : cases) EXPECT_FLOAT_EQ(seaBaseBonusFor(c.destroyed), c.bonus) << c.destroyed;
}

TEST_F(CampaignMap, MusicSixteenOnceC0IsCleared) {
  // The table holds twelve statuses to an area, so C0 is at 2 * 12 = 24 and area D begins at 36.
  missionStatus[24] = MISSION_CLEARED;
  frameAt(50000);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 16);
}

TEST_F(CampaignMap, RevealTakesNoInputThenSoundsOnce) {
  missionStatus[1] = MISSION_OPEN;
  screenPhase = SCREEN_PHASE_ENTRY;
  frameAt(50000);
  frameAt(50016);
  keyboardInput.right = 1;
  keyState = platformKeyState();
  setKey(SDLK_x, true);
  startTextLog();
  // One millisecond before the end, right and the title key are both held, yet neither the cursor
  // nor the screen may change.
  frameAt(50016 + MAP_REVEAL_MS - 1);
  expectTextsDrawn(
      {{FACE_B6, 114, 36, "AREA A"},
       {FACE_B6, 258, 36, "AREA B"},
       {FACE_B6, 402, 36, "AREA C"},
       {FACE_B6, 522, 36, "AREA D"},
       {FACE_A6, 12, 306,
        "INFORMATION_____________________________________________________________________________________"},
       {FACE_B6, 12, 12,
        "MISSION SELECT__________________________________________________________________________________"}},
      "the campaign map at the end of its reveal");
  EXPECT_EQ(mapCursorColumn, 0);
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_REVEALING);
  // The title key has to be up before the next frame, because the shown map would obey it and
  // leave for the title.
  setKey(SDLK_x, false);
  frameAt(50016 + MAP_REVEAL_MS);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_MAP_SHOWN);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
  // Right has been held all along and acts in the very frame that ends the reveal.
  EXPECT_EQ(mapCursorColumn, 1);
  frameAt(50016 + MAP_REVEAL_MS + 16);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_CONFIRM)), 1);
}

// The ordinary face's text on the screen from (x, y) rightward, as far as its cells run.
static std::string ordinaryLineAt(int x, int y) {
  // Reads text back from pixels. With the coded fonts installed, a character's cell carries a
  // colour made from its code: 'A' is 65 and gives red 130, green MARK_ORDINARY, blue 190. Codes
  // stop at 126, so the doubled value is at most 252 and still fits a byte.
  std::map<uint32_t, char> glyphs;
  for (int code = 32; code < 127; ++code) {
    Uint8 r, g, b;
    // The colour goes through the screen's own pixel format and back, because a format with fewer
    // bits would round it and the lookup would then miss.
    SDL_GetRGB(SDL_MapRGB(screenSurface->format, uint8_t(code * 2), MARK_ORDINARY, uint8_t(255 - code)),
               screenSurface->format, &r, &g, &b);
    glyphs[uint32_t(r) << 16 | uint32_t(g) << 8 | b] = char(code);
  }
  std::string line;
  for (int cx = x; cx < 600; cx += FONT_CELL_SMALL) {
    // A space has a colour of its own, so gaps between words are kept. Reading ends at the first
    // pixel that is no glyph colour, and a place without text gives an empty string.
    auto glyph = glyphs.find(rgbAt(cx, y));
    if (glyph == glyphs.end()) break;
    line += glyph->second;
  }
  noteTextRead(FACE_B6, x, y, int(line.size()));
  return line;
}

// Every node of the map, the cursor on it, shows its mission's three information lines.
TEST_F(CampaignMap, EveryNodeShowsItsMissionsInformation) {
  // Must come before the frames are drawn, since ordinaryLineAt recognises nothing but the coded
  // colours.
  installCodedFonts();
  struct Node {
    const char* mission;
    int column, row;
    const char* first;  // nullptr: "AREA x       :<area name> <number>"
    const char* type;
    const char* recommended;
  };
  const char* const NASHI = "TOKUNI NASHI";
  // A null first line is put together in the loop: C4 becomes area C, "METALY LAND" and 4. The
  // ruins, D2 and D5 do not follow that pattern and are written out. A null type marks the first
  // mission, which shows a warning in place of type and recommendation.
  const Node nodes[] = {
      {"first", 0, 0, "1ST MISSION", nullptr, nullptr},
      {"A0", 2, 5, "KODAI BUNMEI ATOCHI:BYAKKO ISEKI", "ISEKI CHOUSA", "PSYCHO LASER"},
      {"A1", 0, 3, nullptr, "BAKUGEKI", NASHI},
      {"A2", 0, 5, nullptr, "SENKAN", NASHI},
      {"A3", 0, 6, nullptr, "BAKUGEKI", NASHI},
      {"A4", 1, 0, nullptr, "SENKAN", NASHI},
      {"A5", 1, 2, nullptr, "BAKUGEKI", NASHI},
      {"A6", 1, 3, nullptr, "SENKAN", NASHI},
      {"A7", 1, 4, nullptr, "KUUSEN", NASHI},
      {"A8", 2, 1, nullptr, "BAKUGEKI", NASHI},
      {"A9", 2, 2, nullptr, "SENKAN, KUUSEN", "TSUBAME ENGINE"},
      {"A10", 2, 3, nullptr, "KUUSEN", NASHI},
      {"A11", 2, 4, nullptr, "BAKUGEKI", "TSUBAME ENGINE"},
      {"B0", 4, 3, "KODAI BUNMEI ATOCHI:GENBU ISEKI", "ISEKI CHOUSA", "PSYCHO LASER"},
      {"B1", 3, 2, nullptr, "BAKUGEKI", NASHI},
      {"B2", 3, 4, nullptr, "BAKUGEKI", NASHI},
      {"B3", 3, 5, nullptr, "SENKAN", NASHI},
      {"B4", 4, 1, nullptr, "BAKUGEKI", NASHI},
      {"B5", 4, 2, nullptr, "SENKAN", NASHI},
      {"B6", 4, 4, nullptr, "SENKAN", NASHI},
      {"B7", 5, 0, nullptr, "BAKUGEKI", NASHI},
      {"B8", 5, 2, nullptr, "SENKAN, KUUSEN", "HANAGATA MISSILE, TSUBAME ENGINE"},
      {"B9", 5, 3, nullptr, "KUUSEN", NASHI},
      {"B10", 5, 5, nullptr, "KUUSEN", NASHI},
      {"B11", 5, 6, nullptr, "BAKUGEKI", "HANAGATA MISSILE, TSUBAME ENGINE"},
      {"C0", 8, 6, "KODAI BUNMEI ATOCHI:SUZAKU ISEKI", "ISEKI CHOUSA",
       "HANAGATA MISSILE, OSHIRI SHOT, TSUBAME ENGINE, PSYCHO LASER"},
      {"C1", 6, 2, nullptr, "BAKUGEKI", NASHI},
      {"C2", 6, 6, nullptr, "BAKUGEKI", NASHI},
      {"C3", 7, 0, nullptr, "BAKUGEKI", NASHI},
      {"C4", 7, 1, nullptr, "SENKAN", NASHI},
      {"C5", 7, 3, nullptr, "BAKUGEKI", "ZYOSYU"},
      {"C6", 7, 5, nullptr, "SENKAN", NASHI},
      {"C7", 8, 1, nullptr, "KUUSEN", NASHI},
      {"C8", 8, 2, nullptr, "BAKUGEKI", "ZYOSYU"},
      {"C9", 8, 3, nullptr, "SENKAN", NASHI},
      {"C10", 8, 4, nullptr, "KUUSEN", NASHI},
      {"C11", 8, 5, nullptr, "BAKUGEKI", "ZYOSYU"},
      {"D0", 10, 0, "KODAI BUNMEI ATOCHI:SEIRYUU ISEKI", "ISEKI CHOUSA", "PSYCHO LASER"},
      {"D1", 9, 1, nullptr, "BAKUGEKI", "ZYOSYU OR RADAR"},
      {"D2", 9, 3, "AREA D       : OUTLINED 2", "BAKUGEKI", "ZYOSYU OR RADAR"},
      {"D3", 9, 5, nullptr, "BAKUGEKI", "ZYOSYU OR RADAR"},
      {"D4", 10, 5, nullptr, "SENKAN", "HANAGATA MISSILE, TSUBAME ENGINE, PSYCHO LASER"},
      {"D5", 10, 7, "AREA X       :IZIGEN SPACE IRIGUCHI", "BAKUGEKI, SENKAN, KUUSEN",
       "LOVELY BOMB, HANAGATA MISSILE, PSYCHO LASER"},
  };
  const char* const areaName[4] = {"BONCHI CITY", "SANGAKU CHITAI", "METALY LAND", "OUTLINED"};
  for (int32_t& status : missionStatus) status = MISSION_OPEN;
  enterAndReveal();
  uint32_t t = nowMs;
  for (const Node& node : nodes) {
    const std::string mission = node.mission;
    // AREA X is reached only once C0 is cleared, which holds the cursor on it.
    missionStatus[24] = mission == "D5" ? MISSION_CLEARED : MISSION_OPEN;
    mapCursorColumn = node.column;
    mapCursorRow = node.row;
    // Wiped so that a line left by the node before cannot be read as this node's text.
    fillScreen(0);
    t += 1000;
    frameAt(t);
    std::string first = node.first != nullptr ? node.first : "";
    if (node.first == nullptr)
      first = "AREA " + mission.substr(0, 1) + "       :" + areaName[mission[0] - 'A'] + " " + mission.substr(1);
    EXPECT_EQ(ordinaryLineAt(12, 318), first) << mission << " at (" << node.column << ", " << node.row << ")";
    if (node.type == nullptr) {
      EXPECT_EQ(ordinaryLineAt(12, 324), "NIKAI ONAZI MISSION HA DEKINAI NOYO") << mission;
      EXPECT_EQ(ordinaryLineAt(12, 330), "") << mission;
    } else {
      EXPECT_EQ(ordinaryLineAt(12, 324), std::string("MISSION TYPE :") + node.type) << mission;
      EXPECT_EQ(ordinaryLineAt(12, 330), std::string("OSUSUMEHIN   :") + node.recommended) << mission;
    }
  }
}

TEST_F(CampaignMap, CursorWrapsOnBothAxes) {
  enterAndReveal();
  struct Case {
    int col, row;
    int SDLKey;
    int wantCol, wantRow;
  };
  // Columns wrap between 0 and 10. Rows wrap between 0 and 6 although D5 stands in row 7, so an
  // ordinary step down from row 6 goes to the top and not to AREA X.
  const Case cases[] = {
      {0, 3, SDLK_LEFT, 10, 3}, {10, 3, SDLK_RIGHT, 0, 3}, {4, 0, SDLK_UP, 4, 6}, {4, 6, SDLK_DOWN, 4, 0}};
  uint32_t t = nowMs;
  for (const Case& c : cases) {
    mapCursorColumn = c.col;
    mapCursorRow = c.row;
    keyboardInput = {};
    keyboardInput.up = c.SDLKey == SDLK_UP;
    keyboardInput.down = c.SDLKey == SDLK_DOWN;
    keyboardInput.left = c.SDLKey == SDLK_LEFT;
    keyboardInput.right = c.SDLKey == SDLK_RIGHT;
    // Keys change from case to case without a released frame, so each step in time must exceed the
    // map's 333 ms repeat interval.
    t += 1000;
    frameAt(t);
    EXPECT_EQ(mapCursorColumn, c.wantCol);
    EXPECT_EQ(mapCursorRow, c.wantRow);
  }
}

TEST_F(CampaignMap, ConfirmStartsOnlyOpenNodes) {
  missionStatus[4] = MISSION_OPEN;     // A4 at (1, 0)
  missionStatus[1] = MISSION_CLEARED;  // A1 at (0, 3)
  enterAndReveal();
  struct Case {
    int col, row;
    bool starts;
  };
  // In order: the first mission, the cleared A1, A0 which was not opened, a place with no node,
  // and the open A4. Only the last may start.
  const Case cases[] = {{0, 0, false}, {0, 3, false}, {2, 5, false}, {3, 0, false}, {1, 0, true}};
  uint32_t t = nowMs;
  for (const Case& c : cases) {
    screenState = SCREEN_MISSION_MAP;
    mapCursorColumn = c.col;
    mapCursorRow = c.row;
    keyboardInput = {};
    keyboardInput.button1 = 1;
    t += 1000;
    frameAt(t);
    // A frame with the button up parts the cases, so that the next press is a new one and not the
    // old one held on.
    keyboardInput = {};
    frameAt(t + 16);
    EXPECT_EQ(screenState == SCREEN_SETUP, c.starts) << c.col << "," << c.row;
  }
  // The case that starts comes last in the table, so the area and number left here are those of
  // A4.
  EXPECT_EQ(areaLetter, 'A');
  EXPECT_EQ(missionNumber, 4);
  // Leaving for the setup screen does not reset the phase, unlike leaving for the title.
  EXPECT_EQ(screenPhase, SCREEN_PHASE_MAP_SHOWN);
}

TEST_F(CampaignMap, C0ClearedLocksTheCursorOnAreaX) {
  missionStatus[24] = MISSION_CLEARED;
  missionStatus[36 + 5] = MISSION_OPEN;
  enterAndReveal();
  // No key was pressed on the way here; the cleared C0 alone has put the cursor on AREA X.
  EXPECT_EQ(mapCursorColumn, AREA_X_COLUMN);
  EXPECT_EQ(mapCursorRow, AREA_X_ROW);
  headlessClearSoundLog();
  keyboardInput.left = 1;
  startTextLog();
  frameAt(nowMs + 1000);
  expectTextsInclude({{FACE_B6, 480, 72, "IYOIYO"},
                      {FACE_B6, 480, 78, "SAIGOZYA!"},
                      {FACE_A6, 474, 322, "UGE!! AREA X"},
                      {FACE_B6, 474, 340, "IZIGEN SPACE"},
                      {FACE_B6, 498, 346, "IRIGUCHI"}},
                     "the campaign map held on AREA X");
  // The press is taken and heard, but by the end of the frame the cursor is back on AREA X.
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(SWITCH_MOVE)), 1);
  EXPECT_EQ(mapCursorColumn, AREA_X_COLUMN);
  EXPECT_EQ(mapCursorRow, AREA_X_ROW);
  keyboardInput = {};
  keyboardInput.button1 = 1;
  frameAt(nowMs + 1000);
  EXPECT_EQ(screenState, SCREEN_SETUP);
  EXPECT_EQ(areaLetter, 'D');
  EXPECT_EQ(missionNumber, AREA_X_NUMBER);
}

TEST_F(CampaignMap, TitleKeyWinsOverAChosenNodeAndStopsAllSound) {
  missionStatus[4] = MISSION_OPEN;
  enterAndReveal();
  mapCursorColumn = 1;
  mapCursorRow = 0;
  keyboardInput.button1 = 1;
  keyState = platformKeyState();
  setKey(SDLK_x, true);
  // The entry frame also halts all channels. Emptying the log first means the halt found below
  // comes from leaving the map.
  headlessClearSoundLog();
  frameAt(nowMs + 1000);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_ENTRY);
  EXPECT_EQ(mapCursorColumn, 0);
  EXPECT_EQ(mapCursorRow, 0);
  EXPECT_NE(lastSoundCall(SOUND_CALL_HALT_MUSIC), nullptr);
  ASSERT_NE(lastSoundCall(SOUND_CALL_HALT_CHANNEL), nullptr);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL)->channel, -1);
}

TEST_F(CampaignMap, JoystickButtonOneIsATitleKeyToo) {
  attachJoystick("PAD");
  joystick = platformJoystickOpen(0);
  enterAndReveal();
  setJoystickButton(1, true);
  frameAt(nowMs + 1000);
  EXPECT_EQ(screenState, SCREEN_TITLE);
  // The handle is a global, so it is closed and set to null here; otherwise a later test could
  // read a closed joystick.
  platformJoystickClose(joystick);
  joystick = nullptr;
}

TEST_F(CampaignMap, PictureArtefact) {
  harnessLoadImages();
  clearMission('A', FIRST_MISSION_NUMBER);
  clearMission('A', 4);
  clearMission('A', 8);
  missionStatus[24] = MISSION_HIDDEN;
  screenPhase = SCREEN_PHASE_ENTRY;
  enterScreen(SCREEN_MISSION_MAP);
  // The extra 200 ms leave room for the entry and restart frames, which run before the reveal
  // starts to count.
  runForMs(MAP_REVEAL_MS + 200);
  EXPECT_EQ(screenPhase, SCREEN_PHASE_MAP_SHOWN);
  fillScreen(0);  // one frame alone, whatever earlier frames left
  runPasses(1);
  expectScreenMatchesPicture("campaign_map");
}
