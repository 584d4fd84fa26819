// The KOSAME item rain: the KOSAME missions' spawn-set switches, the start after the music's
// fade, KOSAME's rise, hover, drops and departure with the campaign written, the two item pools'
// placing, falling, wrapping and catching with their rewards, and the three sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "shell/resets.h"
#include "shell/sound_bank.h"
#include "support/hud_text.h"
#include "support/player_flight.h"
#include "support/seeded_draws.h"
#include "support/stand_in_sheets.h"

namespace {

class KosameRain : public PlayerFlight {
 protected:
  std::unique_ptr<SheetSwap> sheets;
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    areaLetter = 'C';
    missionNumber = 7;
    missionType = MISSION_TYPE_KUUSEN;
    musicVolumeNormal = 115;  // as the sound check leaves it
    musicVolume = musicVolumeNormal;
    weatherCode = WEATHER_HARE;
    weatherName = "HARE";
    mapWidth = 50;
    mapHeight = 16;
  }
  void SetUp() override {
    PlayerFlight::SetUp();
    sheets.reset(new SheetSwap);
    sheets->put(&imgKosame, makeKosameSheet());
    sheets->put(&imgItem1, makeCellSheet(2, 1, 1));
    sheets->put(&imgItem2, makeCellSheet(3, 5, 1));
  }
  void TearDown() override {
    sheets.reset();
    PlayerFlight::TearDown();
  }
  // 48 x 72 cells in two rows of eight, cell n coloured as cell (n % 8, n / 8) of tint 1.
  static SDL_Surface* makeKosameSheet() {
    SDL_Surface* sheet = makeSolidSheet(384, 144, 0, 0, 0);
    for (int n = 0; n < 16; ++n) {
      SDL_Rect r = {Sint16(48 * (n % 8)), Sint16(72 * (n / 8)), 48, 72};
      const uint32_t c = cellColour(1, n % 8, n / 8);
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255));
    }
    return sheet;
  }
  void rainFrame() {
    nowMs += 16;
    stepFrameCounters();
    updateKosame();
  }
  static int falling(const FallingItem (&pool)[FALLING_ITEM_COUNT]) {
    int n = 0;
    for (const FallingItem& item : pool) n += item.state == FALLING_ITEM_FALLING;
    return n;
  }
};

TEST_F(KosameRain, TheKosameMissionsTurnTheirSpawnSetsAsTheQuotaRunsDown) {
  const struct {
    uint8_t area, number;
    int32_t points;
    int32_t eventState;
    int32_t type;  // after the check; 1 is the type the case starts with
  } cases[] = {
      {'C', 7, 501, 0, 1},  {'C', 7, 500, 0, 7},    {'C', 7, 1, 0, 7},      {'C', 9, 3001, 0, 1},
      {'C', 9, 3000, 0, 6}, {'C', 11, 15001, 0, 1}, {'C', 11, 15000, 0, 4}, {'C', 8, 10, 0, 1},
      {'B', 7, 10, 0, 1},   {'C', 7, 10, 3, 1},     {'C', 7, 10, 2, 1},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    areaLetter = c.area;
    missionNumber = c.number;
    remainingPoints = c.points;
    kosameEventState = c.eventState;
    checkKosameEvent();
    EXPECT_EQ(missionType, c.type) << c.area << int(c.number) << " at " << c.points;
    EXPECT_EQ(kosameEventState, c.eventState);
  }
}

TEST_F(KosameRain, AMetQuotaWaitsForTheFadeThenWipesTheSkyAndStartsTheRain) {
  remainingPoints = 0;
  spawnDango(100, 100);
  ASSERT_EQ(dangoPool[0].state, ENEMY_ENTERING);
  headlessClearSoundLog();
  int fadeFrames = 0;
  while (kosameEventState == KOSAME_NONE && fadeFrames < 2000) {
    nowMs += 16;
    checkKosameEvent();
    if (kosameEventState == KOSAME_NONE) {
      ++fadeFrames;
      EXPECT_EQ(missionPhase, MISSION_PHASE_PLAYING);
      EXPECT_EQ(weatherCode, WEATHER_HARE);
    }
  }
  // From volume 115, a step every 100 ms: about 11.5 s of fading first.
  EXPECT_GE(fadeFrames * 16, 11500);
  EXPECT_EQ(kosameEventState, KOSAME_TRIGGERED);
  EXPECT_EQ(dangoPool[0].state, ENEMY_FREE);
  EXPECT_EQ(kiraiCount, 0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(SE_ENEMY_DESTROY_1)), 1);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 2);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->id, 8);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC)->loops, -1);
  EXPECT_EQ(weatherCode, WEATHER_KOSAME_EVENT);
  EXPECT_STREQ(weatherName, "KOSAME");
  EXPECT_EQ(missionPhase, MISSION_PHASE_KOSAME);
  // Started once: later frames change nothing.
  nowMs += 16;
  checkKosameEvent();
  EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, 8), 1);
}

// No item is caught here (the craft is dead to touches): KOSAME's own course and schedule.
TEST_F(KosameRain, KosameRisesHoversDropsOneHundredAndEightItemsAndLeaves) {
  gameSrand(19);
  playerDead = 1;
  playerMaxEnergy = 1000;
  playerEnergy = 1000;
  kosameEventState = KOSAME_TRIGGERED;
  kosameDropTotal = kosameDropCount = 99;
  rainFrame();
  EXPECT_EQ(kosameEventState, KOSAME_RAINING);
  EXPECT_STREQ(kosame.name, "KOSAME");
  EXPECT_EQ(kosame.x, 276);
  EXPECT_EQ(kosame.y, 591);
  EXPECT_EQ(kosameDropTotal, 0);
  EXPECT_EQ(kosameDropCount, 0);
  EXPECT_EQ(kosame.appearTime, nowMs);
  int rising = 0;
  while (kosame.y != 24) {
    rainFrame();
    ++rising;
    EXPECT_EQ(kosameDropTotal, 0);
    EXPECT_EQ(kosame.x, 276);
  }
  EXPECT_EQ(rising, 1134);  // (591 - 24) / 0.5
  std::vector<uint32_t> drops;
  float x = kosame.x;
  playerEnergy = 900;
  while (kosameDropTotal < KOSAME_DROPS) {
    const int32_t before = kosameDropTotal;
    const float energyBefore = playerEnergy;
    rainFrame();
    // Hovering: one of the six steps a frame, wrapping beyond the screen's sides.
    const float wrapped = x < -48 ? 600 : x > 600 ? -48 : x;
    const float step = kosame.x - wrapped;
    EXPECT_TRUE(step == -1 || step == 1 || step == -5 || step == 5 || step == -3 || step == 3) << step;
    x = kosame.x;
    EXPECT_EQ(kosame.y, 24);
    if (kosameDropTotal != before) {
      drops.push_back(nowMs);
      EXPECT_EQ(playerEnergy, energyBefore < 1000 ? energyBefore + 3.5f : 1000.0f);
    }
  }
  EXPECT_EQ(drops.size(), size_t(KOSAME_DROPS));
  for (size_t i = 1; i < drops.size(); ++i) EXPECT_GT(drops[i] - drops[i - 1], 750u);
  EXPECT_EQ(falling(botamochiPool) + falling(houzyuPool) + 0, KOSAME_DROPS);  // none caught, none lost
  EXPECT_GT(falling(houzyuPool), 0);
  // Leaving: to the middle at half a pixel a frame, then up and off the top.
  while (kosame.x < 276 || kosame.x > 277) {
    const float before = kosame.x;
    rainFrame();
    EXPECT_EQ(std::fabs(kosame.x - before), 0.5f);
    EXPECT_EQ(kosame.y, 24);
  }
  int climbing = 0;
  while (kosameEventState == KOSAME_RAINING) {
    rainFrame();
    ++climbing;
  }
  EXPECT_EQ(climbing, 673);  // (24 + 144) / 0.25 frames up, then the end
  EXPECT_EQ(kosame.y, -144);
  EXPECT_EQ(kosameEventState, KOSAME_FINISHED);
  EXPECT_EQ(falling(botamochiPool) + falling(houzyuPool), 0);
  EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
}

TEST_F(KosameRain, TheEndOfTheRainClearsTheMissionAndOpensItsHiddenNeighbours) {
  auto at = [](char area, int number) { return missionStatusIndex(uint8_t(area), uint8_t(number)); };
  const struct {
    uint8_t number;
    std::vector<int> opened;
  } cases[] = {
      {7, {at('C', 4), at('C', 8), at('D', 1)}},
      {9, {at('C', 5), at('D', 2)}},
      {11, {at('C', 6), at('C', 10), at('D', 3)}},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    missionStatus[at('C', 8)] = MISSION_CLEARED;  // a neighbour already cleared stays so
    missionNumber = c.number;
    kosameEventState = KOSAME_RAINING;
    kosameDropTotal = KOSAME_DROPS;
    kosame.x = 276;
    kosame.y = -144;
    botamochiPool[5].state = FALLING_ITEM_FALLING;
    houzyuPool[9].state = FALLING_ITEM_DROPPED;
    rainFrame();
    EXPECT_EQ(kosameEventState, KOSAME_FINISHED);
    EXPECT_EQ(screenState, SCREEN_MISSION_MAP);
    EXPECT_EQ(botamochiPool[5].state, FALLING_ITEM_FREE);
    EXPECT_EQ(houzyuPool[9].state, FALLING_ITEM_FREE);
    for (int i = 0; i < MISSION_STATUS_COUNT; ++i) {
      int want = i == at('C', 8) ? MISSION_CLEARED : MISSION_HIDDEN;
      if (i == at('C', c.number)) want = MISSION_CLEARED;
      for (int o : c.opened)
        if (i == o && want == MISSION_HIDDEN) want = MISSION_OPEN;
      EXPECT_EQ(missionStatus[i], want) << "C-" << int(c.number) << " entry " << i;
    }
  }
}

// Steps of half a pixel from off the grid would pass the hover line: the rise stops on it.
TEST_F(KosameRain, TheRiseEndsOnTheHoverLine) {
  playerDead = 1;
  kosameEventState = KOSAME_RAINING;
  kosame.x = 100;
  kosame.y = 24.3f;
  kosameLastDropTime = nowMs;
  rainFrame();
  EXPECT_EQ(kosame.y, 24);
  EXPECT_EQ(kosameDropTotal, 0);
  kosameHoverTime = nowMs;
  kosameHoverDir = 3;
  rainFrame();
  EXPECT_EQ(kosame.y, 24);
  EXPECT_EQ(kosame.x, 105);
}

// Hovering on the line: each direction's step a frame, and a new direction only once more than
// 2500 ms have passed since the last was drawn.
TEST_F(KosameRain, EachHoverDirectionHasItsStepAndANewOneComesAfter2500Ms) {
  playerDead = 1;
  kosameEventState = KOSAME_RAINING;
  kosame.y = 24;
  const float steps[6] = {-1, +1, -5, +5, -3, +3};
  for (int direction = 0; direction < 6; ++direction) {
    kosame.x = 300;
    kosameHoverDir = int8_t(direction);
    kosameHoverTime = nowMs;
    kosameLastDropTime = nowMs;
    rainFrame();
    EXPECT_EQ(kosame.x, 300 + steps[direction]) << "direction " << direction;
    EXPECT_EQ(kosame.y, 24) << "direction " << direction;
  }
  for (int drawn = 0; drawn < 6; ++drawn) {
    kosame.x = 300;
    kosameHoverDir = int8_t((drawn + 3) % 6);
    kosameLastDropTime = nowMs;
    kosameHoverTime = nowMs + 16 - 2500;  // 2500 ms on the next frame: not yet
    rainFrame();
    EXPECT_EQ(kosameHoverDir, (drawn + 3) % 6);
    EXPECT_EQ(kosameHoverTime, nowMs - 2500);
    kosame.x = 300;
    kosameHoverTime = nowMs + 16 - 2501;
    kosameLastDropTime = nowMs + 16;
    ASSERT_TRUE(seedDraws({{6, drawn}}));
    rainFrame();
    EXPECT_EQ(kosameHoverDir, drawn);
    EXPECT_EQ(kosameHoverTime, nowMs);
    EXPECT_EQ(kosame.x, 300 + steps[drawn]) << "drawn direction " << drawn;  // the new step at once
  }
}

// The drops: one once more than 750 ms have passed since the last, a HOUZYU when rand() % 11 is 0,
// else a BOTAMOCHI, into the first free record of its pool, placed that frame under KOSAME.
TEST_F(KosameRain, ADropComesAfter750MsAndIsAHouzyuOneTimeInEleven) {
  const struct {
    int draw;  // rand() % 11
    bool houzyu;
  } cases[] = {{0, true}, {1, false}, {10, false}, {5, false}};
  for (const auto& c : cases) {
    startCaseAfresh();
    playerDead = 1;
    kosameEventState = KOSAME_RAINING;
    kosame.y = 24;
    botamochiPool[0] = houzyuPool[0] = {FALLING_ITEM_FALLING, 0, 0, 0, 2000};  // taken
    kosame.x = 200;
    kosameHoverDir = 0;
    kosameHoverTime = nowMs;
    kosameDropTotal = 40;
    kosameLastDropTime = nowMs + 16 - 750;  // 750 ms on the next frame: no drop yet
    rainFrame();
    EXPECT_EQ(kosameDropTotal, 40) << "at 750 ms";
    kosameLastDropTime = nowMs + 16 - 751;
    kosame.x = 200;
    ASSERT_TRUE(seedDraws({{11, c.draw}}));
    rainFrame();
    EXPECT_EQ(kosameDropTotal, 41) << "at 751 ms";
    EXPECT_EQ(kosameLastDropTime, nowMs);
    FallingItem& dropped = c.houzyu ? houzyuPool[1] : botamochiPool[1];
    const FallingItem& other = c.houzyu ? botamochiPool[1] : houzyuPool[1];
    const char* kind = c.houzyu ? "HOUZYU" : "BOTAMOCHI";
    EXPECT_EQ(dropped.state, FALLING_ITEM_FALLING) << kind << " on draw " << c.draw;
    EXPECT_EQ(other.state, FALLING_ITEM_FREE) << "draw " << c.draw;
    // Placed at KOSAME's x (after this frame's step of -1) + 12, at y 48, then its first fall.
    const float falls[2][3] = {{3.9f, 3.6f, 3.3f}, {4.5f, 4.2f, 3.9f}};
    const float fall = falls[c.houzyu ? 1 : 0][dropped.speedClass];
    EXPECT_EQ(dropped.x, 199 + 12.0f) << kind;
    EXPECT_EQ(dropped.y, 48 + fall) << kind;
  }
}

// The catch box is 38 x 38 from 7 left of and above the item, truncated, against the craft's
// 8 x 8 at (296, 183): just inside and just outside each side, where the item stands after its
// fall of this frame.
TEST_F(KosameRain, AnItemIsCaughtInsideItsBoxAroundTheCraftOnly) {
  const struct {
    const char* where;
    float x, y;  // after the fall
    bool caught;
  } cases[] = {
      {"left, outside", 265.6f, 175.5f, false}, {"left, inside", 266.4f, 175.5f, true},
      {"right, inside", 310.6f, 175.5f, true},  {"right, outside", 311.4f, 175.5f, false},
      {"top, outside", 288.5f, 152.6f, false},  {"top, inside", 288.5f, 153.4f, true},
      {"bottom, inside", 288.5f, 197.6f, true}, {"bottom, outside", 288.5f, 198.4f, false},
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    FallingItem& item = botamochiPool[2];
    item = {FALLING_ITEM_FALLING, 2, 0, c.x, c.y - 3.3f};
    updateBotamochiPool(&kosameDropTotal);
    ASSERT_NEAR(item.y, c.y, 0.01f) << c.where;
    EXPECT_EQ(item.state, c.caught ? FALLING_ITEM_FREE : FALLING_ITEM_FALLING) << c.where;
    EXPECT_EQ(kosameDropCount, c.caught ? 1 : 0) << c.where;
  }
}

// Each falling item is drawn every frame where its fall has taken it, truncated.
TEST_F(KosameRain, EachItemIsDrawnWhereItFellTo) {
  playerDead = 1;
  scrollDeltaDiv15 = {-2, 1};
  botamochiPool[6] = {FALLING_ITEM_FALLING, 1, 0, 100.5f, 150.2f};
  houzyuPool[9] = {FALLING_ITEM_FALLING, 0, 0, 400.5f, 50.2f};
  fillScreen(0);
  updateBotamochiPool(&kosameDropTotal);
  updateHouzyuPool(&kosameDropTotal);
  // BOTAMOCHI: (98.5, 154.8) after a scroll of (-2, 1) and 3.6; HOUZYU: (398.5, 55.7) after 4.5.
  const struct {
    const char* name;
    int x, y;
    uint32_t colour;
  } items[] = {{"BOTAMOCHI", 98, 154, cellColour(2, 0, 0)}, {"HOUZYU", 398, 55, cellColour(3, 0, 0)}};
  for (const auto& item : items) {
    EXPECT_EQ(rgbAt(item.x, item.y), item.colour) << item.name << " top left";
    EXPECT_EQ(rgbAt(item.x + 23, item.y + 23), item.colour) << item.name << " bottom right";
    EXPECT_EQ(rgbAt(item.x - 1, item.y), 0u) << item.name << " left of it";
    EXPECT_EQ(rgbAt(item.x, item.y - 1), 0u) << item.name << " above it";
    EXPECT_EQ(rgbAt(item.x + 24, item.y + 23), 0u) << item.name << " right of it";
    EXPECT_EQ(rgbAt(item.x + 23, item.y + 24), 0u) << item.name << " below it";
  }
}

TEST_F(KosameRain, ADroppedItemIsPlacedUnderKosameOnePerFrameAndFallsByItsClass) {
  const auto leaving = [] {
    playerDead = 1;
    kosameEventState = KOSAME_RAINING;
    kosameDropTotal = KOSAME_DROPS;  // leaving: no more drops
    kosame.x = 100;
    kosame.y = -100;
    scrollDeltaDiv15 = {0.5f, -0.25f};
  };
  leaving();
  botamochiPool[3].state = FALLING_ITEM_DROPPED;
  botamochiPool[7].state = FALLING_ITEM_DROPPED;
  houzyuPool[0].state = FALLING_ITEM_DROPPED;
  rainFrame();  // KOSAME moves half a pixel to the middle first
  EXPECT_EQ(botamochiPool[3].state, FALLING_ITEM_FALLING);
  EXPECT_EQ(botamochiPool[7].state, FALLING_ITEM_DROPPED);
  EXPECT_EQ(houzyuPool[0].state, FALLING_ITEM_FALLING);
  const float falls[2][3] = {{3.9f, 3.6f, 3.3f}, {4.5f, 4.2f, 3.9f}};
  const FallingItem* placed[2] = {&botamochiPool[3], &houzyuPool[0]};
  for (int kind = 0; kind < 2; ++kind) {
    const FallingItem& item = *placed[kind];
    EXPECT_EQ(item.x, 100.5f + 12 + 0.5f);
    EXPECT_EQ(item.y, 48 - 0.25f + falls[kind][item.speedClass]);
    EXPECT_EQ(item.anim, 1);
  }
  rainFrame();
  EXPECT_EQ(botamochiPool[7].state, FALLING_ITEM_FALLING);
  // Each class's fall, and the far wrap; nothing takes an item that falls below the screen.
  const struct {
    int32_t speedClass;
    float x, y;
    float wantX;
  } cases[] = {{0, 1049.75f, 500, -24}, {1, -24.75f, 900, 1050}, {2, 300, 2000, 300.5f}};
  for (int kind = 0; kind < 2; ++kind)
    for (const auto& c : cases) {
      startCaseAfresh();
      leaving();
      FallingItem& item = kind == 0 ? botamochiPool[20] : houzyuPool[20];
      item = {FALLING_ITEM_FALLING, c.speedClass, 16, c.x, c.y};
      rainFrame();
      EXPECT_EQ(item.x, c.wantX) << kind << " class " << c.speedClass;
      EXPECT_EQ(item.y, c.y - 0.25f + falls[kind][c.speedClass]);
      EXPECT_EQ(item.state, FALLING_ITEM_FALLING);
      EXPECT_EQ(item.anim, 17);
      rainFrame();
      EXPECT_EQ(item.anim, 1);  // past 16 it starts again at 0
    }
}

// An item over the craft, its fall this frame keeping it there.
FallingItem& itemOverCraft(FallingItem (&pool)[FALLING_ITEM_COUNT], int32_t speedClass) {
  pool[4] = {FALLING_ITEM_FALLING, speedClass, 3, 285, 170};
  return pool[4];
}

// The sea base's and the craft's values a HOUZYU may raise, as one comparable row.
struct Rewardable {
  float store, shieldMax, energyRegen, shieldRegen;
  int32_t fighterLevel, shipLevel, itemPoints, flashBombs, slotsOwned, lovelyBomb;
  bool operator==(const Rewardable& o) const {
    return store == o.store && shieldMax == o.shieldMax && energyRegen == o.energyRegen &&
           shieldRegen == o.shieldRegen && fighterLevel == o.fighterLevel && shipLevel == o.shipLevel &&
           itemPoints == o.itemPoints && flashBombs == o.flashBombs && slotsOwned == o.slotsOwned &&
           lovelyBomb == o.lovelyBomb;
  }
};
Rewardable rewardable() {
  int32_t owned = 0;
  for (const EquipmentSlot& slot : equipmentSlots) owned += slot.owned;
  return {kaizyouKichiEnergyStore,
          kaizyouKichiShieldMax,
          kaizyouKichiEnergyRegen,
          kaizyouKichiShieldRegen,
          kaizyouKichiFighterAttackLevel,
          kaizyouKichiShipAttackLevel,
          itemPoints,
          flashBombStock,
          owned,
          lovelyBombLevel};
}

TEST_F(KosameRain, ACaughtBotamochiGivesEnergyAndMaximumEnergyByItsClass) {
  const struct {
    int32_t speedClass;
    Draw draw;  // the maximum's draw: % 27, % 17 or & 7
  } cases[] = {{0, {27, 26}}, {1, {17, 16}}, {2, {8, 7}}, {0, {27, 0}}};
  for (const auto& c : cases) {
    startCaseAfresh();
    energyRates.equipment = 2;
    playerEnergy = 500;
    kosameDropCount = 7;
    FallingItem& item = itemOverCraft(botamochiPool, c.speedClass);
    ASSERT_TRUE(seedDraws({c.draw}));
    updateBotamochiPool(&kosameDropTotal);
    EXPECT_EQ(item.state, FALLING_ITEM_FREE) << c.speedClass;
    EXPECT_EQ(kosameDropCount, 8);
    EXPECT_EQ(playerEnergy, float(500.0 + (2 * 1.5f + 1.03)));
    EXPECT_EQ(playerMaxEnergy, 1000.0f + float(c.draw.value));
    EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ENERGY_SOURCE)), 1);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 6);
    // The glow rises from where the item was caught.
    EXPECT_EQ(effectPool[0].itemGetActive, 1);
    EXPECT_EQ(effectPool[0].itemGetFrame, 0);
    EXPECT_EQ(effectPool[0].itemGetPos.x, item.x);
    EXPECT_EQ(effectPool[0].itemGetPos.y, item.y);
  }
}

// The slot roll first (% 5 below 3, then & 7 names the slot); then c = & 3, and for the sea
// base d = % 6.
TEST_F(KosameRain, ACaughtHouzyuUnlocksASlotOrRewardsTheSeaBaseAKyoukaOrItemPoints) {
  const struct {
    const char* what;
    std::vector<Draw> draws;
    int voice;
    void (*change)(Rewardable&);
  } cases[] = {
      {"slot", {{5, 0}, {8, 6}}, 5, [](Rewardable& r) { r.slotsOwned += 1; }},
      {"store", {{5, 3}, {4, 0}, {6, 0}}, 31, [](Rewardable& r) { r.store += 512; }},
      {"shield", {{5, 4}, {4, 0}, {6, 1}, {108, 50}}, 18, [](Rewardable& r) { r.shieldMax += 51; }},
      {"store growth", {{5, 3}, {4, 0}, {6, 2}}, 19, [](Rewardable& r) { r.energyRegen += 0.0625f; }},
      {"shield growth", {{5, 3}, {4, 0}, {6, 3}}, 20, [](Rewardable& r) { r.shieldRegen += 0.0625f; }},
      {"fighters", {{5, 3}, {4, 0}, {6, 4}}, 29, [](Rewardable& r) { r.fighterLevel += 1; }},
      {"ships", {{5, 3}, {4, 0}, {6, 5}}, 29, [](Rewardable& r) { r.shipLevel += 1; }},
      {"kyouka", {{5, 3}, {4, 1}, {5, 2}}, 16, [](Rewardable& r) { r.lovelyBomb += 1; }},  // LOVELY BOMB owned
      {"points", {{5, 3}, {4, 2}}, 3, [](Rewardable& r) { r.itemPoints += 1; }},
      {"points", {{5, 1}, {8, SLOT_LOVELY_BOMB}, {4, 3}}, 3, [](Rewardable& r) { r.itemPoints += 1; }},  // owned
  };
  for (const auto& c : cases) {
    startCaseAfresh();
    equipmentSlots[SLOT_LOVELY_BOMB].owned = 1;
    FallingItem& item = itemOverCraft(houzyuPool, 1);
    Rewardable want = rewardable();
    c.change(want);
    ASSERT_TRUE(seedDraws(c.draws)) << c.what;
    updateHouzyuPool(&kosameDropTotal);
    EXPECT_EQ(item.state, FALLING_ITEM_FREE) << c.what;
    EXPECT_EQ(kosameDropCount, 1);
    EXPECT_TRUE(rewardable() == want) << c.what;
    ASSERT_NE(lastSoundCall(SOUND_CALL_CHUNK), nullptr);
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->id, voiceId(c.voice)) << c.what;
    EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 6);
  }
}

// With SCANNER fitted: KOSAME's name, the items' names and the drop total beside them, and the
// praise once every item is caught.
TEST_F(KosameRain, TheScannerNamesKosameAndHerItemsAndAFullCatchIsPraised) {
  useCodedFaces();
  struct Read {
    CodedFace face;
    int x, y;
    const char* text;
  };
  for (int fitted = 0; fitted <= 1; ++fitted) {
    startCaseAfresh();
    playerDead = 1;
    kosameEventState = KOSAME_RAINING;
    kosame.name = "KOSAME";
    kosame.x = 100;
    kosame.y = 24;
    kosameDropTotal = KOSAME_DROPS;
    kosameDropCount = 107;
    botamochiPool[0] = {FALLING_ITEM_FALLING, 2, 0, 300.0f, 96.7f};
    houzyuPool[0] = {FALLING_ITEM_FALLING, 2, 0, 400.0f, 96.1f};
    equipmentSlots[SLOT_SCANNER].fitted = uint8_t(fitted);
    fillScreen(0);
    rainFrame();
    // BOTAMOCHI class 2 falls 3.3 to y 100, HOUZYU 3.9 to 100; KOSAME is drawn before its step.
    for (const Read& r : {Read{FACE_B6, 148, 84, "KOSAME"}, Read{FACE_B6, 324, 100, "BOTAMOCHI"},
                          Read{FACE_B6, 324, 106, "108"}, Read{FACE_B6, 424, 100, "HOUZYU"}})
      EXPECT_EQ(textAt(r.face, r.x, r.y, r.text), fitted ? r.text : std::string(std::strlen(r.text), ' ')) << r.text;
  }
  EXPECT_EQ(textAt(FACE_A6, 148, 90, 9), std::string(9, ' '));  // 107 caught
  kosameDropCount = 108;
  kosame.x = 100;
  fillScreen(0);
  rainFrame();
  EXPECT_EQ(textAt(FACE_A6, 148, 90, "SUGEEEE!!"), "SUGEEEE!!");
}

// A drop into a full pool is lost, and still counts.
TEST_F(KosameRain, ADropIntoAFullPoolStillCounts) {
  playerDead = 1;
  for (FallingItem& item : botamochiPool) item = {FALLING_ITEM_FALLING, 0, 0, 0, 2000};
  for (FallingItem& item : houzyuPool) item = {FALLING_ITEM_FALLING, 0, 0, 0, 2000};
  kosameEventState = KOSAME_RAINING;
  kosame.x = 276;
  kosame.y = 24;
  kosameDropTotal = 5;
  kosameHoverTime = nowMs;
  kosameLastDropTime = nowMs - 1000;
  rainFrame();
  EXPECT_EQ(kosameDropTotal, 6);
  for (const FallingItem& item : botamochiPool) EXPECT_EQ(item.state, FALLING_ITEM_FALLING);
  for (const FallingItem& item : houzyuPool) EXPECT_EQ(item.state, FALLING_ITEM_FALLING);
}

TEST_F(KosameRain, KosamesFigureRunsItsSixteenCellsOnASharedTick) {
  // A round ends with the last cell three times running: its two ticks and the restart.
  std::vector<int> cells;
  auto cellDrawn = [] {
    for (int n = 0; n < 16; ++n)
      if (rgbAt(10, 10) == cellColour(1, n % 8, n / 8)) return n;
    return -1;
  };
  for (int i = 0; i < 80; ++i) {
    fillScreen(0);
    drawKosameSprite(10.5f, 10.5f);
    cells.push_back(cellDrawn());
  }
  size_t start = 2;
  while (start < cells.size() && !(cells[start - 2] == 15 && cells[start - 1] == 15 && cells[start] == 15)) ++start;
  ASSERT_LT(start + 35, cells.size());
  // Then cell 0 for three ticks (1..3), two ticks a cell, and the last cell once more.
  std::vector<int> round(cells.begin() + long(start) + 1, cells.begin() + long(start) + 35);
  std::vector<int> want = {0, 0, 0};
  for (int n = 1; n <= 15; ++n) want.insert(want.end(), {n, n});
  want.push_back(15);
  EXPECT_EQ(round, want);
}

TEST_F(KosameRain, TheItemSpritesAreAStillCakeAndASwingingJewel) {
  for (int frame : {0, 7, 40}) {
    startCaseAfresh();
    fillScreen(0);
    drawBotamochiSprite(30.7f, 40.2f, frame);
    EXPECT_EQ(rgbAt(30, 40), cellColour(2, 0, 0));
    EXPECT_EQ(rgbAt(53, 63), cellColour(2, 0, 0));
    EXPECT_EQ(rgbAt(54, 40), 0u);
  }
  const int columns[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
  for (int frame = 0; frame <= 18; ++frame) {
    fillScreen(0);
    drawHouzyuSprite(uint8_t(frame), 30, 40, 77);
    EXPECT_EQ(rgbAt(30, 40), cellColour(3, columns[frame], 0)) << frame;
  }
}

TEST_F(KosameRain, ANewGameForgetsTheLastRunsCatch) {
  kosameEventState = KOSAME_FINISHED;
  kosameDropTotal = 108;
  kosameDropCount = 97;
  resetNewGame();
  EXPECT_EQ(kosameEventState, KOSAME_NONE);
  EXPECT_EQ(kosameDropTotal, 0);
  EXPECT_EQ(kosameDropCount, 0);
}

}  // namespace
