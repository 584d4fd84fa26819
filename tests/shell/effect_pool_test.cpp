/*
 * Starts effects, steps them frame by frame and reads back slot fields and screen pixels. A slot
 * of effectPool holds one part for each kind with its own active flag, so different kinds can
 * share a slot and a free one is asked for by kind. startKind and updateKind turn a kind constant
 * into the matching calls, which lets one table drive many cases. The updaters also read globals
 * such as framePhase3 and frameParity, which the tests set by hand. Between table cases slot 0 is
 * put back, so the next start lands in it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/ufos.h"
#include "shell/effect_pool.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/smoke_and_popups.h"
#include "shell/text.h"

namespace {

const uint32_t background = 0x00123456;

// Solid sheets, one colour per sheet and a red channel per cell, so the top cell at a point tells
// which sheet and which frame was drawn last there.
SDL_Surface* makeColumnSheet(int cell, int columns, uint8_t blue) {
  // Red is 10 + 8 x column, which topCellAt turns back into the column: 34 gives (34 - 10) / 8 =
  // 3. Past column 30 it would no longer fit in a byte.
  SDL_Surface* sheet = makeSolidSheet(cell * columns, cell, 0, 0, blue);
  for (int column = 0; column < columns; ++column) {
    SDL_Rect r = {Sint16(column * cell), 0, Uint16(cell), Uint16(cell)};
    SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, uint8_t(10 + 8 * column), 50, blue, 255));
  }
  return sheet;
}

struct TopCell {
  uint8_t sheetBlue;
  int cell;
  bool operator==(const TopCell& o) const { return sheetBlue == o.sheetBlue && cell == o.cell; }
};
// The cast to int matters, since a uint8_t would be streamed as a character.
std::ostream& operator<<(std::ostream& out, const TopCell& t) {
  return out << "sheet " << int(t.sheetBlue) << " cell " << t.cell;
}

TopCell topCellAt(int x, int y) {
  uint8_t r, g, b;
  SDL_GetRGB(pixelAt(x, y), screenSurface->format, &r, &g, &b);
  // Green 50 marks a cell from makeColumnSheet; a pixel with another green is reported as no cell
  // rather than as a wrong one.
  if (pixelAt(x, y) == background || g != 50) return {0, -1};
  return {b, (r - 10) / 8};
}

enum : uint8_t { A = 101, B = 102, C = 103, D = 104, E = 105, F = 106, G = 107, H = 108 };

class EffectPool : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    replaceSheet(fontA6, makeCodedSheet(FONT_CELL_SMALL));
    fillScreen(background);
  }
  void TearDown() override {
    // Comes before harnessStop, so the image handles are emptied while the harness is still
    // running, also after a test that never filled them.
    useSheets(false);
    harnessStop();
  }
  // Puts a fresh coloured sheet behind each image handle, or a null one. The column counts decide
  // the expected end cell, which is the last column: cell 12 of a 13-column sheet.
  static void useSheets(bool on) {
    struct Use {
      SDL_Surface** handle;
      int cell, columns;
      uint8_t blue;
    };
    const Use uses[] = {{&imgHitA, 48, 7, A},  {&imgHitB, 48, 14, B}, {&imgHitC, 48, 14, C}, {&imgHitD, 48, 14, D},
                        {&imgHitE, 48, 15, E}, {&imgHitF, 48, 14, F}, {&imgHitG, 24, 13, G}, {&imgHitH, 24, 13, H}};
    for (const Use& use : uses) {
      replaceSheet(*use.handle, on ? makeColumnSheet(use.cell, use.columns, use.blue) : nullptr);
    }
  }
};

// Starts one effect of a kind in the first free slot, as the callers do.
void startKind(int kind, float x, float y) {
  // Gives -1 when the kind is full, and that value is passed on to the spawners, which must then
  // do nothing. The player hit takes no position, and the debris call takes no slot.
  int slot = firstFreeEffectSlot(kind);
  switch (kind) {
    case EFFECT_EXPLOSION_MEDIUM: spawnExplosionMedium(slot, x, y); break;
    case EFFECT_EXPLOSION_BIG: spawnExplosionBig(slot, x, y); break;
    case EFFECT_PLAYER_HIT: spawnPlayerHitEffect(slot); break;
    case EFFECT_ITEM_GET:
      // This kind is started by writing its fields directly, so the slot has to be checked here;
      // -1 would write in front of the array.
      if (slot >= 0) {
        effectPool[slot].itemGetPos = {x, y};
        effectPool[slot].itemGetActive = 1;
        effectPool[slot].itemGetFrame = 0;
      }
      break;
    case EFFECT_HIT_SMALL: spawnHitSmall(slot, x, y); break;
    case EFFECT_EXPLOSION_SMALL: spawnExplosionSmall(slot, x, y); break;
    case EFFECT_SPARK: spawnSpark(slot, x, y); break;
    // The first argument is a mode: 0 starts a burst and 1, as in updateKind, moves the running
    // ones on a frame.
    case EFFECT_DEBRIS: runDebrisBursts(0, x, y); break;
  }
}

// Runs one frame for a kind. The same call moves, draws and ages the active effects, so a test
// that only wants a later frame draws the earlier ones too.
void updateKind(int kind) {
  switch (kind) {
    case EFFECT_EXPLOSION_MEDIUM: updateExplosionsMedium(); break;
    case EFFECT_EXPLOSION_BIG: updateExplosionsBig(); break;
    case EFFECT_PLAYER_HIT: updatePlayerHitEffects(); break;
    case EFFECT_ITEM_GET: updateItemGetEffects(); break;
    case EFFECT_HIT_SMALL: updateHitsSmall(); break;
    case EFFECT_EXPLOSION_SMALL: updateExplosionsSmall(); break;
    case EFFECT_SPARK: updateSparks(); break;
    case EFFECT_DEBRIS: runDebrisBursts(1, 0, 0); break;
  }
}

PointF positionOf(int kind, const EffectSlot& e) {
  switch (kind) {
    case EFFECT_EXPLOSION_MEDIUM: return e.explosionMediumPos;
    case EFFECT_EXPLOSION_BIG: return e.explosionBigPos;
    case EFFECT_PLAYER_HIT: return e.playerHitPos;
    case EFFECT_ITEM_GET: return e.itemGetPos;
    case EFFECT_HIT_SMALL: return e.hitSmallPos;
    case EFFECT_EXPLOSION_SMALL: return e.explosionSmallPos;
    case EFFECT_SPARK: return e.sparkPos;
    default: return e.debrisPos;
  }
}

TEST_F(EffectPool, EveryKindRunsItsFramesAndFreesItsPlace) {
  const struct {
    int kind;
    int frames;
    // clang-format off
  } cases[] = {{EFFECT_EXPLOSION_MEDIUM, 116}, {EFFECT_EXPLOSION_BIG, 116}, {EFFECT_PLAYER_HIT, 126},
               {EFFECT_ITEM_GET, 112},         {EFFECT_HIT_SMALL, 69},     {EFFECT_EXPLOSION_SMALL, 58},
               {EFFECT_SPARK, 37},             {EFFECT_DEBRIS, 70}};
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    putBackAsAtStart(effectPool);
    startKind(c.kind, 100, 50);
    ASSERT_EQ(firstFreeEffectSlot(c.kind), 1);
    // One update short of its life the effect must still hold its slot, and the next must free it:
    // a spark is there after 36 updates and gone after 37. The two-part kinds still count as taken
    // although part B is over by then.
    for (int i = 0; i < c.frames - 1; ++i) updateKind(c.kind);
    EXPECT_EQ(firstFreeEffectSlot(c.kind), 1);
    updateKind(c.kind);
    EXPECT_EQ(firstFreeEffectSlot(c.kind), 0);
  }
}

TEST_F(EffectPool, EachKindDriftsWithItsLayer) {
  // Four different steps, so that a mixed-up layer or axis gives a wrong position. They are exact
  // in binary, which allows EXPECT_EQ on floats. The item moves down by 3 with the scroll and up
  // by 0.5 on its own, from 50 to 52.5.
  scrollDeltaDiv15 = {1.5f, -2.0f};
  scrollDeltaDiv30 = {0.25f, 3.0f};
  const struct {
    int kind;
    PointF start, after;
  } cases[] = {
      {EFFECT_EXPLOSION_MEDIUM, {100, 50}, {101.5f, 48}},
      {EFFECT_EXPLOSION_BIG, {100, 50}, {101.5f, 48}},
      {EFFECT_PLAYER_HIT, {300, 187}, {301.5f, 185}},
      {EFFECT_ITEM_GET, {100, 50}, {101.5f, 52.5f}},  // across with the flying layer, rising on the terrain layer
      {EFFECT_HIT_SMALL, {112, 62}, {112.25f, 65}},
      {EFFECT_EXPLOSION_SMALL, {112, 62}, {112.25f, 65}},
      {EFFECT_SPARK, {112, 62}, {112.25f, 65}},
      {EFFECT_DEBRIS, {112, 62}, {113.5f, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    putBackAsAtStart(effectPool);
    startKind(c.kind, 100, 50);
    // The small kinds and debris are stored at the middle of a 24-pixel object, 12 right of and
    // below the point given, so 100, 50 becomes 112, 62. The player hit ignores the point.
    EXPECT_EQ(positionOf(c.kind, effectPool[0]).x, c.start.x);
    EXPECT_EQ(positionOf(c.kind, effectPool[0]).y, c.start.y);
    updateKind(c.kind);
    EXPECT_EQ(positionOf(c.kind, effectPool[0]).x, c.after.x);
    EXPECT_EQ(positionOf(c.kind, effectPool[0]).y, c.after.y);
  }
}

TEST_F(EffectPool, SpritesAreDrawnInOrderAtTheirPlaces) {
  useSheets(true);
  struct Case {
    int kind;
    int updates;  // updates before the one looked at
    int x, y;     // where the sprites' corner lies
    TopCell top;  // the cell drawn last there
  };
  // After n updates the next one draws frame n, and the last copy drawn lies on top. The small
  // explosion at 30 ends with H(30 - 16), beyond the 13 cells of its sheet, so end cell 12 shows.
  const Case cases[] = {
      {EFFECT_SPARK, 0, 100, 50, {G, 12}},           // drawHitG(0), then drawHitG(-8) = end cell
      {EFFECT_SPARK, 8, 100, 50, {G, 0}},            // drawHitG(8), then drawHitG(0)
      {EFFECT_EXPLOSION_MEDIUM, 0, 88, 38, {A, 0}},  // a 48-pixel cell centred on the 24-pixel object
      {EFFECT_EXPLOSION_MEDIUM, 3, 88, 38, {A, 3}},
      {EFFECT_EXPLOSION_BIG, 0, 88, 38, {B, 8}},  // B(f), A(f-11), A(f-13), B(f+8)
      {EFFECT_EXPLOSION_BIG, 20, 88, 38, {B, 13}},
      {EFFECT_PLAYER_HIT, 4, 276, 163, {D, 0}},       // D(f), D(f-4) at the fixed point
      {EFFECT_HIT_SMALL, 11, 100, 50, {G, 0}},        // G(f), G(f-11)
      {EFFECT_EXPLOSION_SMALL, 16, 100, 50, {H, 0}},  // H(f), G(f-8), G(f-24), H(f-16)
      {EFFECT_EXPLOSION_SMALL, 30, 100, 50, {H, 12}},
      {EFFECT_DEBRIS, 5, 100, 50, {G, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " after " << c.updates);
    putBackAsAtStart(effectPool);
    startKind(c.kind, 100, 50);
    for (int i = 0; i < c.updates; ++i) updateKind(c.kind);
    fillScreen(background);
    updateKind(c.kind);
    // The cell must cover c.x + 1 and leave c.x - 1 alone, which fixes its left edge to within a
    // pixel.
    EXPECT_EQ(topCellAt(c.x + 1, c.y), (TopCell{c.top}));
    EXPECT_EQ(pixelAt(c.x - 1, c.y), background);
  }
}

TEST_F(EffectPool, ItemGetShowsItsThirdCopyOnOddFramesOnly) {
  useSheets(true);
  // With no scroll the item rises half a pixel an update, so after 61 updates it is at y 69.5. A
  // 48-pixel cell centred on it starts 12 further up and left, hence the pixel read at 89, 57.
  startKind(EFFECT_ITEM_GET, 100, 100);
  for (int i = 0; i < 60; ++i) updateItemGetEffects();
  // Frame 60: E0(60) and E0(32) are end cells; E1(4) is cell 2, on odd frames only.
  fillScreen(background);
  frameParity = 0;  // an even frame: no third copy
  updateItemGetEffects();
  EXPECT_EQ(topCellAt(89, 57), (TopCell{E, 14}));
  fillScreen(background);
  frameParity = 1;
  updateItemGetEffects();
  EXPECT_EQ(topCellAt(89, 57), (TopCell{E, 2}));
}

TEST_F(EffectPool, PartBOfTheTwoPartKindsEndsFirst) {
  startKind(EFFECT_EXPLOSION_BIG, 300, 100);
  startKind(EFFECT_EXPLOSION_SMALL, 300, 100);
  // Part B of the small explosion lasts 48 of its 58 frames and that of the big one 84 of 116, so
  // each loop stops just after B has ended.
  for (int i = 0; i < 48; ++i) updateExplosionsSmall();
  EXPECT_EQ(effectPool[0].explosionSmallActiveB, 0);
  EXPECT_EQ(effectPool[0].explosionSmallActiveA, 1);
  for (int i = 0; i < 84; ++i) updateExplosionsBig();
  EXPECT_EQ(effectPool[0].explosionBigActiveB, 0);
  EXPECT_EQ(effectPool[0].explosionBigActiveA, 1);
  // With part B over, its spreads stay as they were.
  float spreadB = effectPool[0].explosionBigSpreadB[0];
  updateExplosionsBig();
  EXPECT_EQ(effectPool[0].explosionBigSpreadB[0], spreadB);
}

TEST_F(EffectPool, LateParticlesShowOnlyOnEveryThirdFrame) {
  startKind(EFFECT_EXPLOSION_MEDIUM, 300, 100);
  // Phase 1 is held through the first 95 updates: it has no effect up to frame 93 and holds the
  // particles back at frame 94.
  framePhase3 = 1;
  for (int i = 0; i < 94; ++i) updateExplosionsMedium();  // frames 0..93 grow the spreads every time
  float spread = effectPool[0].explosionMediumSpread[0];
  EXPECT_GT(spread, 0.0f);
  fillScreen(background);
  updateExplosionsMedium();  // frame 94 with framePhase3 1: no particles
  EXPECT_EQ(effectPool[0].explosionMediumSpread[0], spread);
  framePhase3 = 0;
  updateExplosionsMedium();
  EXPECT_GT(effectPool[0].explosionMediumSpread[0], spread);
}

// The frames of an effect's life on which a burst's spreads grow, that is on which its particles
// are drawn: "from f0 to f1" when they are exactly those, else the list of them.
std::string framesGrowing(int kind, float* spread, int life) {
  // Watches only the float pointed to, the first of a burst's four spreads, and notes each frame
  // whose update changed it. Frames 0, 1, 2 give "from 0 to 2", while 0, 1, 3 are listed one by
  // one, so a gap shows in the failure message.
  std::vector<int> grew;
  for (int f = 0; f < life; ++f) {
    const float before = *spread;
    updateKind(kind);
    if (*spread != before) grew.push_back(f);
  }
  if (grew.empty()) return "none";
  bool runs = true;
  for (size_t i = 1; i < grew.size(); ++i) runs &= grew[i] == grew[i - 1] + 1;
  if (runs) return "from " + std::to_string(grew.front()) + " to " + std::to_string(grew.back());
  std::string list;
  for (int f : grew) list += std::to_string(f) + " ";
  return list;
}

// Each burst is drawn on every frame of its part's life, except that late in their life the medium
// and big explosions show theirs only on frames with framePhase3 0; part B ends before part A.
TEST_F(EffectPool, EachBurstIsDrawnOnTheFramesOfItsLife) {
  // The medium and big explosions run with both phases: 0 shows the whole life, 1 shows where the
  // thinning starts, after frame 93 for the medium one and after frame 48 for the big one.
  const struct {
    const char* name;
    int kind;
    float* (*spread)(EffectSlot& e);
    int life;  // of the whole effect
    int phase3;
    const char* frames;
  } cases[] = {
      {"medium", EFFECT_EXPLOSION_MEDIUM, [](EffectSlot& e) { return e.explosionMediumSpread; }, 116, 0,
       "from 0 to 115"},
      {"medium", EFFECT_EXPLOSION_MEDIUM, [](EffectSlot& e) { return e.explosionMediumSpread; }, 116, 1,
       "from 0 to 93"},
      {"big A", EFFECT_EXPLOSION_BIG, [](EffectSlot& e) { return e.explosionBigSpreadA; }, 116, 0, "from 0 to 115"},
      {"big A", EFFECT_EXPLOSION_BIG, [](EffectSlot& e) { return e.explosionBigSpreadA; }, 116, 1, "from 0 to 48"},
      {"big B", EFFECT_EXPLOSION_BIG, [](EffectSlot& e) { return e.explosionBigSpreadB; }, 116, 0, "from 0 to 83"},
      {"big B", EFFECT_EXPLOSION_BIG, [](EffectSlot& e) { return e.explosionBigSpreadB; }, 116, 1, "from 0 to 48"},
      {"player hit", EFFECT_PLAYER_HIT, [](EffectSlot& e) { return e.playerHitSpread; }, 126, 1, "from 0 to 125"},
      {"small hit", EFFECT_HIT_SMALL, [](EffectSlot& e) { return e.hitSmallSpread; }, 69, 1, "from 0 to 68"},
      {"small A", EFFECT_EXPLOSION_SMALL, [](EffectSlot& e) { return e.explosionSmallSpreadA; }, 58, 1, "from 0 to 57"},
      {"small B", EFFECT_EXPLOSION_SMALL, [](EffectSlot& e) { return e.explosionSmallSpreadB; }, 58, 1, "from 0 to 47"},
      {"debris", EFFECT_DEBRIS, [](EffectSlot& e) { return e.debrisSpread; }, 70, 1, "from 0 to 69"},
  };
  for (const auto& c : cases) {
    putBackAsAtStart(effectPool);
    framePhase3 = c.phase3;
    startKind(c.kind, 300, 150);
    // Ten updates past the end would reveal a burst that goes on growing. The left side is a
    // std::string, so texts are compared and not pointers.
    EXPECT_EQ(framesGrowing(c.kind, c.spread(effectPool[0]), c.life + 10), c.frames)
        << c.name << " with framePhase3 " << c.phase3;
  }
}

TEST_F(EffectPool, SpawnersSetVariantsFromTheGeneratorInOrder) {
  gameSrand(1234);
  // Declarators are evaluated from left to right, so first is surely the first draw. Seeding again
  // with the same number makes the spawner repeat these draws, A before B.
  int first = gameRand() % 3, second = gameRand() % 3;
  gameSrand(1234);
  spawnExplosionBig(5, 10, 20);
  EXPECT_EQ(effectPool[5].explosionBigVariantA, first);
  EXPECT_EQ(effectPool[5].explosionBigVariantB, second);
  EXPECT_EQ(effectPool[5].explosionBigFrame, 0);
  EXPECT_EQ(effectPool[5].explosionBigActiveB, 1);
}

// Each starter writes its own kind's fields, clearing its stale frame and spreads, and no other word
// of the slot: the whole slot is compared with one filled by name.
TEST_F(EffectPool, EachStarterWritesOnlyItsOwnKindsFields) {
  struct Case {
    int kind;
    void (*expect)(EffectSlot& e, int v1, int v2);
  };
  // The item kind has no case, because startKind itself writes its fields.
  const Case cases[] = {
      {EFFECT_EXPLOSION_MEDIUM,
       [](EffectSlot& e, int v1, int) {
         e.explosionMediumPos = {10, 20};
         e.explosionMediumActive = 1;
         e.explosionMediumVariant = v1;
         e.explosionMediumFrame = 0;
         std::memset(e.explosionMediumSpread, 0, sizeof e.explosionMediumSpread);
       }},
      {EFFECT_EXPLOSION_BIG,
       [](EffectSlot& e, int v1, int v2) {
         e.explosionBigPos = {10, 20};
         e.explosionBigActiveA = e.explosionBigActiveB = 1;
         e.explosionBigVariantA = v1;
         e.explosionBigVariantB = v2;
         e.explosionBigFrame = 0;
         std::memset(e.explosionBigSpreadA, 0, sizeof e.explosionBigSpreadA);
         std::memset(e.explosionBigSpreadB, 0, sizeof e.explosionBigSpreadB);
       }},
      {EFFECT_PLAYER_HIT,
       [](EffectSlot& e, int v1, int) {
         e.playerHitPos = {300, 187};
         e.playerHitActive = 1;
         e.playerHitVariant = v1;
         e.playerHitFrame = 0;
         std::memset(e.playerHitSpread, 0, sizeof e.playerHitSpread);
       }},
      {EFFECT_HIT_SMALL,
       [](EffectSlot& e, int v1, int) {
         e.hitSmallPos = {22, 32};
         e.hitSmallActive = 1;
         e.hitSmallVariant = v1;
         e.hitSmallFrame = 0;
         std::memset(e.hitSmallSpread, 0, sizeof e.hitSmallSpread);
       }},
      {EFFECT_EXPLOSION_SMALL,
       [](EffectSlot& e, int v1, int v2) {
         e.explosionSmallPos = {22, 32};
         e.explosionSmallActiveA = e.explosionSmallActiveB = 1;
         e.explosionSmallVariantA = v1;
         e.explosionSmallVariantB = v2;
         e.explosionSmallFrame = 0;
         std::memset(e.explosionSmallSpreadA, 0, sizeof e.explosionSmallSpreadA);
         std::memset(e.explosionSmallSpreadB, 0, sizeof e.explosionSmallSpreadB);
       }},
      {EFFECT_SPARK,
       [](EffectSlot& e, int, int) {
         e.sparkPos = {22, 32};
         e.sparkActive = 1;
         e.sparkFrame = 0;
       }},
      {EFFECT_DEBRIS,
       [](EffectSlot& e, int v1, int) {
         e.debrisPos = {22, 32};
         e.debrisActive = 1;
         e.debrisVariant = v1;
         e.debrisFrame = 0;
         std::memset(e.debrisSpread, 0, sizeof e.debrisSpread);
       }},
  };
  // The filler 0x11 is neither zero nor a value a starter sets, so a field left uncleared or a
  // neighbour overwritten shows in the comparison.
  EffectSlot stale;
  std::memset(&stale, 0x11, sizeof stale);
  // With the fill left in them the active flags would make slot 0 count as taken, and startKind
  // would pick another slot.
  stale.explosionMediumActive = stale.explosionBigActiveA = stale.explosionBigActiveB = stale.playerHitActive = 0;
  stale.itemGetActive = stale.hitSmallActive = stale.explosionSmallActiveA = stale.explosionSmallActiveB = 0;
  stale.sparkActive = stale.debrisActive = 0;
  for (const Case& c : cases) {
    effectPool[0] = stale;
    gameSrand(77);
    const int v1 = gameRand() % 3, v2 = gameRand() % 3;
    gameSrand(77);
    startKind(c.kind, 10, 20);
    EffectSlot expected = stale;
    c.expect(expected, v1, v2);
    EXPECT_EQ(std::memcmp(&expected, &effectPool[0], sizeof expected), 0) << "kind " << c.kind;
  }
}

TEST_F(EffectPool, AFullKindDropsTheSpawnWhileOtherKindsStillStart) {
  // x carries the number of the start, so each slot tells which one filled it: the last of 128
  // slots holds 127, and the extra start is number 128.
  for (int i = 0; i < EFFECT_POOL_SIZE + 1; ++i) startKind(EFFECT_EXPLOSION_MEDIUM, float(i), 0);
  EXPECT_EQ(firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM), -1);
  EXPECT_EQ(effectPool[0].explosionMediumPos.x, 0.0f);  // the 129th did not overwrite slot 0
  EXPECT_EQ(effectPool[EFFECT_POOL_SIZE - 1].explosionMediumPos.x, float(EFFECT_POOL_SIZE - 1));
  EXPECT_EQ(firstFreeEffectSlot(EFFECT_EXPLOSION_BIG), 0);

  for (int i = 0; i < EFFECT_POOL_SIZE; ++i) runDebrisBursts(0, float(i), 0);
  // If this extra burst had found a place, its x would be 999 + 12 = 1011, the value looked for in
  // every slot.
  runDebrisBursts(0, 999, 0);
  for (const EffectSlot& e : effectPool) EXPECT_NE(e.debrisPos.x, 1011.0f);
}

TEST_F(EffectPool, OutOfRangeSlotsAndModesStartNothing) {
  static EffectSlot before[EFFECT_POOL_SIZE];
  std::memcpy(before, effectPool, sizeof before);
  // A refused spawn must not use the generator either, or it would shift the random numbers drawn
  // after it.
  uint32_t seed = gameRandSeed();
  for (int slot : {-1, int(EFFECT_POOL_SIZE), 100000}) {
    spawnExplosionMedium(slot, 1, 1);
    spawnExplosionBig(slot, 1, 1);
    spawnPlayerHitEffect(slot);
    spawnHitSmall(slot, 1, 1);
    spawnExplosionSmall(slot, 1, 1);
    spawnSpark(slot, 1, 1);
  }
  runDebrisBursts(2, 1, 1);
  runDebrisBursts(-1, 1, 1);
  EXPECT_EQ(std::memcmp(before, effectPool, sizeof before), 0);
  EXPECT_EQ(gameRandSeed(), seed);
  EXPECT_EQ(firstFreeEffectSlot(0), -1);
  EXPECT_EQ(firstFreeEffectSlot(9), -1);
}

TEST_F(EffectPool, PlayerHitsShowTheFirstSlotsLatestDamage) {
  spawnPlayerHitEffect(0);
  spawnPlayerHitEffect(1);
  // The text is taken from slot 0 whichever slot is running, so 42 must appear although only slot
  // 1 is active.
  effectPool[0].lastDamage = 42;
  effectPool[1].lastDamage = 7;       // never shown
  effectPool[0].playerHitActive = 0;  // only slot 1 runs
  updatePlayerHitEffects();
  // "DAMEGE:42": the coded font marks each cell's corner with its character.
  EXPECT_EQ(pixelAt(312 + 7 * 6, 175), pixelAt(('4' % 16) * 6, ('4' / 16) * 6, fontA6));
  // The 2 is character 8 of the text, counted from 0 in 6-pixel cells from x 312, so it starts at
  // 360. Its code 50 puts it at column 2, row 3 of the font, pixel 12, 18.
  EXPECT_EQ(pixelAt(312 + 8 * 6, 175), pixelAt(('2' % 16) * 6, ('2' / 16) * 6, fontA6));
  // With the update above this makes 105, frames 0 to 104. The effect lives for 126 frames, so it
  // outlasts its text.
  for (int i = 1; i < 105; ++i) updatePlayerHitEffects();
  fillScreen(background);
  updatePlayerHitEffects();  // frame 105: the text is gone
  EXPECT_EQ(pixelAt(312, 175), background);
}

TEST_F(EffectPool, CraftFlashRunsThirtySevenFrames) {
  useSheets(true);
  craftFlashActive = 1;
  craftFlashFrame = 0;
  updateCraftFlash();
  EXPECT_EQ(topCellAt(277, 163), (TopCell{F, 13}));  // F(0), F(-12), F(-24): the delayed copies are end cells
  // Brings the count to 36 updates; the 37th ends the flash, and its frame count then rests at 37.
  for (int i = 1; i < 36; ++i) updateCraftFlash();
  EXPECT_EQ(craftFlashActive, 1);
  updateCraftFlash();
  EXPECT_EQ(craftFlashActive, 0);
  EXPECT_EQ(craftFlashFrame, 37);
  fillScreen(background);
  updateCraftFlash();
  EXPECT_EQ(pixelAt(277, 163), background);
}

TEST_F(EffectPool, OneUfoBurstAtATimeInRecordOrder) {
  useSheets(true);
  unmoMi.touched = 1;
  unmoIwa.touched = 1;
  // A start other than 0 makes it visible that this burst waits unchanged until the first has
  // ended.
  unmoIwa.anim = 5;
  // The flag must last through 120 updates and drop with the 121st. That call does not go on to
  // the second burst, whose anim is still 5 afterwards.
  for (int i = 0; i < 121; ++i) {
    EXPECT_EQ(unmoMi.touched, 1);
    updateUnmoBursts();
  }
  EXPECT_EQ(unmoMi.anim, 121);
  EXPECT_EQ(unmoMi.touched, 0);  // ended: back to untouched
  EXPECT_EQ(unmoIwa.anim, 5);
  fillScreen(background);
  updateUnmoBursts();
  EXPECT_EQ(unmoIwa.anim, 6);
  // Frames 5, -7, ..., -103: the first copy shows cell 5, the later ones end cells on top.
  EXPECT_EQ(topCellAt(277, 139), (TopCell{C, 13}));
}

TEST_F(EffectPool, ResetClearsEveryActiveWordOnly) {
  for (int kind = EFFECT_EXPLOSION_MEDIUM; kind <= EFFECT_DEBRIS; ++kind) startKind(kind, 10, 20);
  // Smoke puffs and energy popups have pools of their own, which the reset must clear as well.
  runSmokePuffs(0, 1, 2);
  rewardEnergy(0, 0, 1, 2);
  resetEffectPools();
  for (int kind = EFFECT_EXPLOSION_MEDIUM; kind <= EFFECT_DEBRIS; ++kind) EXPECT_EQ(firstFreeEffectSlot(kind), 0);
  // The part B flags are read directly, so the test does not depend on whether the search for a
  // free slot looks at them.
  EXPECT_EQ(effectPool[0].explosionBigActiveB, 0);
  EXPECT_EQ(effectPool[0].explosionSmallActiveB, 0);
  EXPECT_EQ(smokePuffPool[0].active, 0u);
  EXPECT_EQ(energyPopupPool[0].active, 0u);
  EXPECT_EQ(effectPool[0].sparkPos.x, 22.0f);  // stale until the next spawn
  fillScreen(background);
  updateExplosionsBig();
  updateExplosionsSmall();
  EXPECT_EQ(pixelAt(300, 187), background);
}

}  // namespace
