// Every text the menu screens draw stays legible over the title picture and the pictures laid on it:
// each character cell found on the screen is measured, its face's ink against the backdrop around
// the strokes, as the contrast ratio of their luminances.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "field/scene_blitters.h"
#include "player/kaizyou_kichi.h"
#include "player/ufos.h"
#include "shell/text.h"
#include "support/campaign_fixture.h"

namespace {

// The contrast that text of this size needs to be read at a glance.
const double kLegibleContrast = 4.5;

double channel(uint32_t v) {
  double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(uint32_t rgb) {
  return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) + 0.0722 * channel(rgb & 255);
}
double contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

// The backdrop as it shows around the strokes: bright enough that a tenth of the cell is brighter.
double backdropLuminance(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() * 9 / 10];
}

bool near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 2) return false;
  return true;
}

struct Point {
  int x, y;
};

// A face's glyphs as the sheet draws them: the face's ink, the 12-pixel faces' shadow, and the
// cell's clear pixels, where the backdrop shows.
struct Glyph {
  int code;
  std::vector<Point> ink, shadow, clear;
  std::vector<uint32_t> inkColour, shadowColour;
};
struct Face {
  const char* name;
  SDL_Surface* sheet;
  int cell;
  std::vector<Glyph> glyphs;
  std::vector<uint32_t> rowColour;  // the ink colour of each pixel row of a cell (the faces run top to foot)
  double inkLuminance = 0;          // mean over every glyph's ink
};

Face readFace(const char* name, SDL_Surface* sheet, int cell) {
  Face f{name, sheet, cell, {}, std::vector<uint32_t>(size_t(cell), 0u)};
  double sum = 0;
  int n = 0;
  // The rules of underscores are lines that run on under the screens' chips, not characters to read.
  for (int code = '!'; code < 127; ++code) {
    if (code == '_') continue;
    Glyph g{code, {}, {}, {}, {}, {}};
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        Uint8 r, gr, b, a;
        SDL_GetRGBA(pixelAt(code % 16 * cell + x, code / 16 * cell + y, sheet), sheet->format, &r, &gr, &b, &a);
        uint32_t rgb = uint32_t(r) << 16 | uint32_t(gr) << 8 | b;
        if (a == 0) {
          g.clear.push_back({x, y});
        } else if (r + gr + b > 300) {
          g.ink.push_back({x, y});
          g.inkColour.push_back(rgb);
          f.rowColour[size_t(y)] = rgb;
          sum += luminance(rgb);
          ++n;
        } else {
          g.shadow.push_back({x, y});
          g.shadowColour.push_back(rgb);
        }
      }
    f.glyphs.push_back(g);
  }
  f.inkLuminance = n ? sum / n : 0;
  return f;
}

// One screen's pixels as 0xRRGGBB.
struct Shot {
  std::vector<uint32_t> rgb;
  uint32_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= 600 || y >= 375 ? 0u : rgb[size_t(y) * 600 + size_t(x)];
  }
};
Shot takeShot() {
  Shot s{std::vector<uint32_t>(600 * 375)};
  for (int y = 0; y < 375; ++y)
    for (int x = 0; x < 600; ++x) s.rgb[size_t(y) * 600 + size_t(x)] = rgbAt(x, y);
  return s;
}

// Whether glyph g of face f is drawn with its cell at (ox, oy): its ink and shadow are there, and
// none of its clear pixels holds the face's ink (so a T is not found inside an I).
bool drawnAt(const Shot& s, const Face& f, const Glyph& g, int ox, int oy) {
  for (size_t i = 0; i < g.ink.size(); ++i)
    if (!near(s.at(ox + g.ink[i].x, oy + g.ink[i].y), g.inkColour[i])) return false;
  for (size_t i = 0; i < g.shadow.size(); ++i)
    if (!near(s.at(ox + g.shadow[i].x, oy + g.shadow[i].y), g.shadowColour[i])) return false;
  for (const Point& p : g.clear)
    if (near(s.at(ox + p.x, oy + p.y), f.rowColour[size_t(p.y)])) return false;
  return true;
}

struct Cell {
  std::string screen;
  const Face* face;
  int code, x, y;
  double ratio;
};

// Every character cell of every face on the screen, each with the contrast of its ink. Cells are
// looked for where a pixel has the colour of a glyph's first ink pixel.
std::vector<Cell> textCells(const std::string& screen, const Shot& s, const std::vector<Face>& faces) {
  std::vector<Cell> cells;
  for (const Face& f : faces) {
    std::unordered_map<uint32_t, std::vector<const Glyph*>> byFirstInk;
    for (const Glyph& g : f.glyphs)
      if (!g.ink.empty()) byFirstInk[g.inkColour[0]].push_back(&g);
    for (int y = 0; y < 375; ++y)
      for (int x = 0; x < 600; ++x) {
        auto found = byFirstInk.find(s.rgb[size_t(y) * 600 + size_t(x)]);
        if (found == byFirstInk.end()) continue;
        for (const Glyph* g : found->second) {
          int ox = x - g->ink[0].x, oy = y - g->ink[0].y;
          if (!drawnAt(s, f, *g, ox, oy)) continue;
          double ink = 0;
          for (const Point& p : g->ink) ink += luminance(s.at(ox + p.x, oy + p.y));
          std::vector<double> back;
          for (const Point& p : g->clear)
            if (ox + p.x >= 0 && oy + p.y >= 0 && ox + p.x < 600 && oy + p.y < 375)
              back.push_back(luminance(s.at(ox + p.x, oy + p.y)));
          cells.push_back(
              {screen, &f, g->code, ox, oy, contrast(ink / double(g->ink.size()), backdropLuminance(back))});
        }
      }
  }
  return cells;
}

// Fails with the illegible cells, the first dozen of them named.
void expectNoneBelow(const std::vector<std::string>& illegible, const std::string& what) {
  if (illegible.empty()) return;
  std::string list;
  for (size_t i = 0; i < illegible.size() && i < 12; ++i) list += "\n  " + illegible[i];
  ADD_FAILURE() << what << ": " << illegible.size() << " cells below contrast " << kLegibleContrast << list;
}

class MenuBackdropContrast : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    harnessLoadImages();
    faces = {readFace("A6", fontA6, FONT_CELL_SMALL), readFace("A12", fontA12, FONT_CELL_LARGE),
             readFace("B6", fontB6, FONT_CELL_SMALL), readFace("B12", fontB12, FONT_CELL_LARGE)};
  }

  // One frame of the screen alone, whatever earlier frames left, kept as an artefact; every text
  // cell on it must be legible, and there must be text to measure.
  void expectLegible(const std::string& screen, const std::function<void()>& frame) {
    fillScreen(0);
    frame();
    saveSurfacePng(screenSurface, artefactPath("contrast_" + screen + ".png"));
    std::vector<Cell> cells = textCells(screen, takeShot(), faces);
    EXPECT_FALSE(cells.empty()) << screen << ": no text found";
    std::vector<std::string> illegible;
    for (const Cell& c : cells)
      if (c.ratio < kLegibleContrast)
        illegible.push_back(std::string("'") + char(c.code) + "' of " + c.face->name + " at (" + std::to_string(c.x) +
                            ", " + std::to_string(c.y) + "): " + std::to_string(c.ratio));
    expectNoneBelow(illegible, screen);
  }

  void runFrame(uint8_t state, uint32_t forMs) {
    enterScreen(state);
    runForMs(forMs);
    fillScreen(0);
    runPasses(1);
  }

  std::vector<Face> faces;
};

}  // namespace

TEST_F(MenuBackdropContrast, TitleScreen) {
  for (int row = 0; row < 3; ++row)
    expectLegible("title_row" + std::to_string(row), [&] {
      enterScreen(SCREEN_TITLE);
      menuCursor = row;
      runPasses(1);
    });
}

TEST_F(MenuBackdropContrast, MissionEditPage) {
  expectLegible("mission_edit", [&] {
    enterScreen(SCREEN_MISSION_EDIT);
    runPasses(1);
  });
}

TEST_F(MenuBackdropContrast, CampaignMapAtTheStartOfARun) {
  clearMission('A', FIRST_MISSION_NUMBER);
  screenPhase = SCREEN_PHASE_ENTRY;
  expectLegible("map_start", [&] { runFrame(SCREEN_MISSION_MAP, MAP_REVEAL_MS + 200); });
}

// Every node cleared, so every path of the map is drawn, AREA X's lock with KOSAME and its lines.
TEST_F(MenuBackdropContrast, CampaignMapWithEveryNodeAndPath) {
  clearMission('A', FIRST_MISSION_NUMBER);
  for (int32_t& status : missionStatus) status = MISSION_CLEARED;
  missionStatus[missionStatusIndex('D', AREA_X_NUMBER)] = MISSION_OPEN;
  screenPhase = SCREEN_PHASE_ENTRY;
  expectLegible("map_every_node", [&] { runFrame(SCREEN_MISSION_MAP, MAP_REVEAL_MS + 200); });
}

// Everything owned and gained, so every line of the screen is drawn; the cursor on each row in turn
// shows that row's picture and description.
TEST_F(MenuBackdropContrast, SetupScreenWithEveryLine) {
  for (EquipmentSlot& slot : equipmentSlots) slot.owned = 1;
  equipmentSlots[SLOT_SCANNER] = {1, 1, 1, 1};
  equipmentSlots[SLOT_PSYCHO_LASER] = {1, 1, 1, 1};
  itemPoints = 12;
  playerMaxEnergy = 1000;
  energyRates.flight = 1.024f;
  unmoPower = 1;
  unmoMi.state = unmoKika.state = unmoIwa.state = UNMO_TOUCHED;
  kodaiTechCount = 4;
  kodaizinAllyCount = 4;
  techTebureShot = techHomingBomb = techCustomEngine = techTedareShot = 1;
  kaizyouKichiFighterAttackLevel = kaizyouKichiShipAttackLevel = 2;
  kaizyouKichiEnergyRegen = kaizyouKichiShieldRegen = 0.5f;
  screenPhase = SCREEN_PHASE_MAP_SHOWN;
  enterScreen(SCREEN_SETUP);
  runForMs(2500);
  for (int row = 0; row <= 8; ++row)
    expectLegible("setup_row" + std::to_string(row), [&] {
      menuCursor = row;
      runPasses(1);
    });
}

TEST_F(MenuBackdropContrast, FirstSetupScreen) {
  screenPhase = FIRST_SETUP_PHASE_ENTRY;
  expectLegible("first_setup_rows", [&] { runFrame(SCREEN_FIRST_SETUP, 1700); });
}

// The result screen writes its lines over its panel laid on the title picture, with the scrolling
// backdrop last of all: every cell of the panel must take every face legibly.
TEST_F(MenuBackdropContrast, ResultPanelTakesEveryFaceEverywhere) {
  screenState = SCREEN_RESULT;
  fillScreen(0);
  drawTitleA();
  drawResultA(150, 0);
  drawMenuBackdrop();
  saveSurfacePng(screenSurface, artefactPath("contrast_result_panel.png"));
  const Shot s = takeShot();
  std::vector<std::string> illegible;
  for (const Face& f : faces)
    for (int y = 0; y + f.cell <= 375; y += f.cell)
      for (int x = 150; x + f.cell <= 450; x += f.cell) {
        std::vector<double> back;
        for (int j = 0; j < f.cell; ++j)
          for (int i = 0; i < f.cell; ++i) back.push_back(luminance(s.at(x + i, y + j)));
        double ratio = contrast(f.inkLuminance, backdropLuminance(back));
        if (ratio < kLegibleContrast)
          illegible.push_back(std::string(f.name) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                              "): " + std::to_string(ratio));
      }
  expectNoneBelow(illegible, "result panel");
}
