/*
 * Runs the item-rain event as a state machine over one shared record. checkKosameEvent watches the
 * mission's remaining points, and once they run out and the music has faded it wipes the enemies
 * and sets the triggered state. updateKosame then takes over: its first call sets the record up,
 * and later calls draw, move and drop. Dropped items pass through two pools handled by one
 * routine, which places, moves, draws and rewards them. The drop total decides between raining and
 * leaving, and the end of the leaving frees both pools and clears the mission.
 */
#include "player/kosame_rain.h"

#include <SDL.h>

#include "enemies/enemy_wipes.h"
#include "field/weather.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/sprite_blit.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

UnmoRecord kosame = {};
int32_t& kosameEventState = kosame.state;
int32_t& kosameDropTotal = kosame.extraA;
int32_t& kosameDropCount = kosame.extraB;
FallingItem botamochiPool[FALLING_ITEM_COUNT] = {};
FallingItem houzyuPool[FALLING_ITEM_COUNT] = {};
int8_t kosameHoverDir = 0;
uint32_t kosameHoverTime = 0;
uint32_t kosameLastDropTime = 0;

namespace {

enum { ITEM_SIZE = 24, KOSAME_WIDTH = 48, KOSAME_HEIGHT = 72, KOSAME_CELLS_PER_ROW = 8 };
enum { HOVER_MS = 2500, DROP_MS = 750, HOUZYU_ONE_IN = 11, VOICE_CHANNEL = 6 };
const float START_X = 276.0f, START_Y = 591.0f, HOVER_Y = 24.0f, GONE_Y = -144.0f;
const float ITEM_START_Y = 48.0f, ITEM_WRAP_LEFT = -24.0f, ITEM_WRAP_RIGHT = 1050.0f;
const float DROP_ENERGY = 3.5f;

const float botamochiFall[3] = {3.9f, 3.6f, 3.3f};
const float houzyuFall[3] = {4.5f, 4.2f, 3.9f};
const int hoverStep[6] = {-1, 1, -5, 5, -3, 3};

// The spawn set each KOSAME mission turns to as its quota runs down.
struct KosameMission {
  uint8_t number;
  // Exclusive limit: mission 7 switches at 500 points left, not at 501.
  int32_t below;
  int32_t missionType;
};
const KosameMission kosameMissions[3] = {
    {7, 501, MISSION_TYPE_KUUSEN_RUSH},
    {9, 3001, MISSION_TYPE_SENKAN_ESCORT},
    {11, 15001, MISSION_TYPE_BAKUGEKI_OTORI},
};

const KosameMission* runningKosameMission() {
  if (areaLetter != 'C') return nullptr;
  for (const KosameMission& m : kosameMissions)
    if (m.number == missionNumber) return &m;
  return nullptr;
}

bool scannerFitted() { return equipmentSlots[SLOT_SCANNER].fitted == 1; }

// Marks the first free entry; updateItemPool fills in its position and speed later. With no free
// entry the item is skipped, but one event drops 108 at most and a pool holds 128.
void drop(FallingItem (&pool)[FALLING_ITEM_COUNT]) {
  for (FallingItem& item : pool) {
    if (item.state != FALLING_ITEM_FREE) continue;
    item.state = FALLING_ITEM_DROPPED;
    return;
  }
}

// One item out of the ship, and a little energy for the craft.
void dropItem() {
  kosameDropTotal += 1;
  drop(gameRand() % HOUZYU_ONE_IN == 0 ? houzyuPool : botamochiPool);
  if (playerEnergy < playerMaxEnergy) playerEnergy += DROP_ENERGY;
  else playerEnergy = playerMaxEnergy;
  kosameLastDropTime = nowMs;
}

void rainStep() {
  if (kosame.x < -48.0f) kosame.x = 600.0f;
  else if (kosame.x > 600.0f) kosame.x = -48.0f;
  // From 591 the climb takes 1134 steps, and nothing is dropped until it ends, since this branch
  // returns first.
  if (kosame.y != HOVER_Y) {
    // Steps of 0.5 from anywhere but the start could pass the hover line: it stops there.
    kosame.y -= 0.5f;
    if (kosame.y < HOVER_Y) kosame.y = HOVER_Y;
    return;
  }
  if (nowMs - kosameHoverTime > HOVER_MS) {
    // Even picks go left and odd picks right: 2 moves the figure 5 to the left on each frame until
    // the next pick.
    kosameHoverDir = int8_t(gameRand() % 6);
    kosameHoverTime = nowMs;
  }
  if (kosameHoverDir >= 0 && kosameHoverDir < 6) kosame.x += float(hoverStep[kosameHoverDir]);
  if (nowMs - kosameLastDropTime > DROP_MS) dropItem();
}

void endEvent() {
  for (FallingItem& item : botamochiPool) item.state = FALLING_ITEM_FREE;
  for (FallingItem& item : houzyuPool) item.state = FALLING_ITEM_FREE;
  // checkKosameEvent acts only on KOSAME_NONE, so this state keeps the rain from starting again.
  kosameEventState = KOSAME_FINISHED;
  // The mission's own clear: cleared, and its hidden neighbours opened.
  clearMission(areaLetter, missionNumber);
  screenState = SCREEN_MISSION_MAP;
}

// To the middle, then up and away; off the top the event ends.
void leaveStep() {
  // The band 276..277 is wider than one step of 0.5, so the figure settles in it and cannot swing
  // from side to side. The climb from 24 to -144 then takes 672 frames, while items go on falling
  // and can still be caught.
  if (kosame.x < 276.0f) kosame.x += 0.5f;
  else if (kosame.x > 277.0f) kosame.x -= 0.5f;
  else if (kosame.y > GONE_Y) kosame.y -= 0.25f;
  else endEvent();
}

void rewardBotamochi(FallingItem& item) {
  playVoice(VOICE_ENERGY_SOURCE, 0, VOICE_CHANNEL);
  addEnergyBonus();
  // The faster the class falls, the more it can pay: up to 26, 16 or 7 on the maximum for classes
  // 0, 1 and 2.
  if (item.speedClass == 0) playerMaxEnergy += float(gameRand() % 27);
  else if (item.speedClass == 1) playerMaxEnergy += float(gameRand() % 17);
  else if (item.speedClass == 2) playerMaxEnergy += float(gameRand() & 7);
}

void rewardKaizyouKichi() {
  int voice = VOICE_KICHI_ATTACK_POWER_UP;
  switch (gameRand() % 6) {
    case 0: kaizyouKichiEnergyStore += 512.0f, voice = VOICE_KICHI_ENERGY_SOURCE; break;
    case 1: kaizyouKichiShieldMax += float(1 + gameRand() % 108), voice = VOICE_SHIELD_SOURCE; break;
    case 2: kaizyouKichiEnergyRegen += 0.0625f, voice = VOICE_ENERGY_KAIFUKU_SPEED_UP; break;
    case 3: kaizyouKichiShieldRegen += 0.0625f, voice = VOICE_SHIELD_KAIFUKU_SPEED_UP; break;
    case 4: kaizyouKichiFighterAttackLevel += 1; break;
    default: kaizyouKichiShipAttackLevel += 1; break;
  }
  playVoice(voice, 0, VOICE_CHANNEL);
}

// A slot unlocked is the whole reward; otherwise the sea base, a KYOUKA level or item points.
void rewardHouzyu(FallingItem& item) {
  if (rollSlotUnlock() == 0) return;
  switch (gameRand() & 3) {
    case 0: rewardKaizyouKichi(); break;
    // The roll overwrites speedClass with 0..4; the entry is freed right after the reward and gets
    // a new class when it is next placed.
    case 1: rollKyoukaUpgrade(&item.speedClass); break;
    default:
      itemPoints += 1;
      playVoice(VOICE_EXPANTION_EQUIPMENT_ITEM, 0, VOICE_CHANNEL);
      break;
  }
}

// What sets the two pools apart.
struct ItemKind {
  FallingItem* pool;
  const char* name;
  void (*fall)(int32_t speedClass, float* y);
  void (*draw)(const FallingItem& item, int32_t dropTotal);
  void (*reward)(FallingItem& item);
};

void drawBotamochi(const FallingItem& item, int32_t) { drawBotamochiSprite(item.x, item.y, item.anim); }
void drawHouzyu(const FallingItem& item, int32_t dropTotal) {
  drawHouzyuSprite(uint8_t(item.anim), item.x, item.y, int32_t(uint8_t(dropTotal)));
}

const ItemKind botamochiKind = {botamochiPool, "BOTAMOCHI", fallBotamochi, drawBotamochi, rewardBotamochi};
const ItemKind houzyuKind = {houzyuPool, "HOUZYU", fallHouzyu, drawHouzyu, rewardHouzyu};

void startItemGetEffect(const FallingItem& item) {
  const int slot = firstFreeEffectSlot(EFFECT_ITEM_GET);
  // With no free effect slot the catch still counts and pays; only the effect is left out.
  if (slot < 0) return;
  effectPool[slot].itemGetActive = 1;
  effectPool[slot].itemGetPos = {item.x, item.y};
  effectPool[slot].itemGetFrame = 0;
}

void updateItemPool(const ItemKind& k, int32_t* dropTotal) {
  // Places one waiting item per call, 12 to the right of the figure's edge, so that its 24 pixels
  // sit centred under the figure's 48. The drop is made before this call in the same frame, so the
  // item falls and is drawn at once.
  for (int i = 0; i < FALLING_ITEM_COUNT; ++i) {
    FallingItem& item = k.pool[i];
    if (item.state != FALLING_ITEM_DROPPED) continue;
    item.state = FALLING_ITEM_FALLING;
    item.x = kosame.x + 12.0f;
    item.y = ITEM_START_Y;
    item.speedClass = gameRand() % 3;
    item.anim = 0;
    break;
  }
  for (int i = 0; i < FALLING_ITEM_COUNT; ++i) {
    FallingItem& item = k.pool[i];
    if (item.state != FALLING_ITEM_FALLING) continue;
    item.x += scrollDeltaDiv15.x;
    item.y += scrollDeltaDiv15.y;
    k.fall(item.speedClass, &item.y);
    // The items wrap far off the screen's sides and fall on below it until caught.
    if (item.x > ITEM_WRAP_RIGHT) item.x = ITEM_WRAP_LEFT;
    else if (item.x < ITEM_WRAP_LEFT) item.x = ITEM_WRAP_RIGHT;
    if (item.anim > 16) item.anim = 0;
    k.draw(item, *dropTotal);
    if (scannerFitted()) {
      drawTextB6(screenSurface, item.x + 24.0f, item.y, "%s", k.name);
      drawTextB6(screenSurface, item.x + 24.0f, item.y + 6.0f, "%d", *dropTotal);
    }
    item.anim += 1;
    // The 24-pixel sprite plus 7 on each side gives 38, so a near miss counts as a catch.
    SDL_Rect box = {toCoordinate16(item.x - 7.0f), toCoordinate16(item.y - 7.0f), 38, 38};
    if (overlapsPlayer(&box) != 1) continue;
    k.reward(item);
    kosameDropCount += 1;
    startItemGetEffect(item);
    item.state = FALLING_ITEM_FREE;
  }
}

void fall(const float (&speeds)[3], int32_t speedClass, float* y) {
  if (speedClass >= 0 && speedClass < 3) *y += speeds[speedClass];
}

// Cell 0 for the first four ticks, then two ticks a cell; past the last the tick starts again
// and the last cell shows once more.
int8_t kosameTick = 0;
int kosameCell() {
  if (kosameTick > 33) {
    // drawKosameSprite adds 1 straight after, so later rounds begin at tick 1: cell 0 then shows
    // for three frames, not four, and a round lasts 34 frames.
    kosameTick = 0;
    return 15;
  }
  // Tick 4 gives (4 - 2) / 2 = 1 and tick 33 gives 31 / 2 = 15, the last cell.
  return kosameTick <= 3 ? 0 : (kosameTick - 2) / 2;
}

}  // namespace

void checkKosameEvent() {
  const KosameMission* m = runningKosameMission();
  if (m == nullptr || kosameEventState != KOSAME_NONE) return;
  if (remainingPoints >= 1) {
    if (remainingPoints < m->below) missionType = m->missionType;
    return;
  }
  // The rain waits until the music has faded out.
  if (musicFadeState <= 1) {
    updateMusicFade();
    return;
  }
  destroyAllEnemies();
  playSe(SE_ENEMY_DESTROY_1, 0, 2);
  playMusic(MUSIC_BOSS_C, -1);
  setWeather(WEATHER_KOSAME_EVENT);
  missionPhase = MISSION_PHASE_KOSAME;
  // This hands over to updateKosame and closes the test at the top, so the wipe and the music
  // change happen once.
  kosameEventState = KOSAME_TRIGGERED;
}

void updateKosame() {
  // The setup call draws and moves nothing. The hover and drop times are left alone, so the first
  // frame on the hover line may both turn the figure and drop an item.
  if (kosameEventState == KOSAME_TRIGGERED) {
    kosameEventState = KOSAME_RAINING;
    kosame.name = "KOSAME";
    kosame.anim = 0;
    kosame.x = START_X;
    kosame.y = START_Y;
    kosameDropTotal = 0;
    kosameDropCount = 0;
    kosame.appearTime = nowMs;
    return;
  }
  if (kosameEventState != KOSAME_RAINING) return;
  drawKosameSprite(kosame.x, kosame.y);
  if (scannerFitted()) drawTextB6(screenSurface, kosame.x + 48.0f, kosame.y + 60.0f, "%s", kosame.name);
  // Reached only when all 108 were caught, since the count rises by one per catch.
  if (kosameDropCount >= KOSAME_DROPS) drawTextA6(screenSurface, kosame.x + 48.0f, kosame.y + 66.0f, "SUGEEEE!!");
  // The 108th drop is made inside rainStep, so leaving starts a frame later and the pool updates
  // below still place that item.
  if (kosameDropTotal < KOSAME_DROPS) rainStep();
  else leaveStep();
  updateBotamochiPool(&kosameDropTotal);
  updateHouzyuPool(&kosameDropTotal);
}

void updateBotamochiPool(int32_t* dropTotal) { updateItemPool(botamochiKind, dropTotal); }
void updateHouzyuPool(int32_t* dropTotal) { updateItemPool(houzyuKind, dropTotal); }
void fallBotamochi(int32_t speedClass, float* y) { fall(botamochiFall, speedClass, y); }
void fallHouzyu(int32_t speedClass, float* y) { fall(houzyuFall, speedClass, y); }

void drawKosameSprite(float x, float y) {
  const int cell = kosameCell();
  kosameTick = int8_t(kosameTick + 1);
  blitCell(imgKosame, KOSAME_WIDTH * (cell % KOSAME_CELLS_PER_ROW), KOSAME_HEIGHT * (cell / KOSAME_CELLS_PER_ROW),
           KOSAME_WIDTH, KOSAME_HEIGHT, x, y);
}

void drawBotamochiSprite(float x, float y, int32_t) { blitCell(imgItem1, 0, 0, ITEM_SIZE, ITEM_SIZE, x, y); }

void drawHouzyuSprite(uint8_t frame, float x, float y, int32_t) {
  blitCell(imgItem2, swingColumnOf(frame), 0, ITEM_SIZE, ITEM_SIZE, x, y);
}
