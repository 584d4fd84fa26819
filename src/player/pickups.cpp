/*
 * Carries field pickups from spawn to reward, and supplies reward rolls that the KOSAME rain also
 * uses. A spawn fills a free record with a kind and a reward selector; updatePickups then moves
 * and draws it until the craft touches it, when its kind goes up by one. From then on the same
 * record counts frames for a delay, gives its reward once, shows the line for it and is freed. The
 * rolls write straight into the shared craft and sea base state, and the result codes pick the
 * line to show.
 */
#include "player/pickups.h"

#include <SDL.h>

#include "player/kaizyou_kichi.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "player/sprite_blit.h"
#include "screens/campaign_state.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

PickupRecord pickups[PICKUP_COUNT] = {};

const char* const hakaseRewardLines[7] = {
    "A DOUMO... (-_-;)/",    "KYOUKA >> ZYOSYU",       "KYOUKA >> HANAGATA MISSILE", "KYOUKA >> TWIN BOMB",
    "KYOUKA >> OSHIRI SHOT", "KYOUKA >> PSYCHO LASER", "FLASH BOMB GETTO",
};
const char* const buhinRewardLines[4] = {"SLOT KAKUCHOU", "KAKUCHOU ITEM", "ENERGY KAIFUKU", "ENEGRY MAX UP"};

namespace {

enum { PICKUP_CHANNEL = 6, PICKUP_SIZE = 24, TOUCH_MARGIN = 7, TOUCH_SIZE = 38 };

// KYOUKA codes 1..5 are the entries 0..4: the level, the slot that must be owned.
struct Kyouka {
  int32_t* level;
  int slot;
};
// clang-format off
const Kyouka kyoukaTable[5] = {
    {&zyosyuLevel, SLOT_ZYOSYU},         {&hanagataMissileLevel, SLOT_HANAGATA_MISSILE},
    {&lovelyBombLevel, SLOT_LOVELY_BOMB}, {&oshiriShotLevel, SLOT_OSHIRI_SHOT},
    {&psychoLaserLevel, SLOT_PSYCHO_LASER},
};
// clang-format on
enum { KYOUKA_MAX_LEVEL = 2, KYOUKA_TRIES = 5 };

// A HAKASE's subKind 0..10 names a KYOUKA entry; 11 and 12 a FLASH BOMB.
const int8_t hakaseKyouka[13] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, -1, -1};
// HAKASE_SUBKINDS must equal the length of hakaseKyouka, whose repeats set the odds: OSHIRI SHOT
// has 3 draws in 13, the other entries and the FLASH BOMB 2 each.
enum { HAKASE_SUBKINDS = 13, HAKASE_FLASH_BOMB = 6 };

// The kinds that lie or walk in the field; each collected kind is its field kind + 1.
struct FieldKind {
  int32_t kind;
  uint16_t row;
  const char* tag;
  float tagOffset;
  uint32_t walkMs;  // 0: lies still on the ground layer
  const char* heading;
};
const FieldKind fieldKinds[] = {
    {PICKUP_BUHIN, PICKUP_ROW_BUHIN, "BUHIN", -6.0f, 0, "BUSHIN GETTO:"},
    {PICKUP_HAKASE, PICKUP_ROW_HAKASE, "HAKASE", -3.0f, HAKASE_WALK_MS, "HAKASE KYUUSYUTSU:"},
    {PICKUP_BUHIN_B, PICKUP_ROW_BUHIN_B, "BUHIN", -6.0f, 0, "BUSHIN GETTO:"},
    {PICKUP_UTYUUZIN, PICKUP_ROW_UTYUUZIN, "UTYUUZIN", -3.0f, UTYUUZIN_WALK_MS, "UTYUUZIN KYUUSYUTSU:"},
};

// A walker's step: a fixed drift, and the flying layer's delta on one axis only.
struct WalkStep {
  float dx;
  float dy;
  bool layerOnX;
};
const WalkStep walkSteps[8] = {
    {-0.25f, 0.25f, true}, {-0.25f, -0.5f, false}, {0.5f, -0.25f, false}, {-0.5f, -0.25f, true},
    {0.25f, -0.5f, true},  {0.5f, 0.5f, true},     {0.25f, 0.5f, false},  {-0.5f, 0.25f, false},
};

// Finds field kinds only; a collected kind gives null, which updatePickups takes as the cue to try
// kind - 1.
const FieldKind* fieldKindOf(int32_t kind) {
  for (const FieldKind& f : fieldKinds)
    if (f.kind == kind) return &f;
  return nullptr;
}

void voice(int index) { playVoice(index, 0, PICKUP_CHANNEL); }

void spawnPickup(int32_t kind, int32_t subKind, bool walks, float x, float y) {
  // Takes the first free record; when all 128 are in use, the pickup is not spawned.
  for (PickupRecord& p : pickups) {
    if (p.kind != PICKUP_FREE) continue;
    p.kind = kind;
    p.rewardPhase = 0;
    p.anim = 0;
    p.subKind = subKind;
    p.rewardLine = nullptr;
    p.x = x;
    p.y = y;
    if (walks) {
      p.walkDir = gameRand() & 7;
      p.walkStart = nowMs;
    }
    return;
  }
}

bool spawningAllowed() { return areaLetter != 'F'; }

// The sea base's rewards, shared by BUHIN B and UTYUUZIN.
const char* growKichiStore() {
  float added = 256;
  // Two draws: 256 half the time, 512 and 1024 a quarter each.
  if ((gameRand() & 1) != 0) added = (gameRand() & 1) == 0 ? 512 : 1024;
  kaizyouKichiEnergyStore += added;
  voice(VOICE_KICHI_ENERGY_SOURCE);
  return "KICHI ENERGY HOKYUU";
}
const char* growKichiShieldMax() {
  kaizyouKichiShieldMax += float(1 + gameRand() % 108);
  voice(VOICE_SHIELD_SOURCE);
  return "SHIELD MAX UP";
}
const char* growKichiEnergyRegen(float step) {
  kaizyouKichiEnergyRegen += step;
  voice(VOICE_ENERGY_KAIFUKU_SPEED_UP);
  return "ENERGY KAIFUKU SPEED UP";
}
const char* growKichiShieldRegen() {
  kaizyouKichiShieldRegen += 0.0625f;
  voice(VOICE_SHIELD_KAIFUKU_SPEED_UP);
  return "SHIELD KAIFUKU SPEED UP";
}

const char* energyLine() {
  restoreEnergyRandom();
  return "ENERGY KAIFUKU";
}
const char* maxEnergyLine() {
  raiseMaxEnergy();
  return "ENEGRY MAX UP";
}
const char* buhinRollLine(PickupRecord& p) {
  p.walkDir = rollBuhinReward();
  return buhinRewardLines[p.walkDir];
}
const char* hakaseRollLine(PickupRecord& p, int index) {
  p.walkDir = rollHakaseReward(index);
  return hakaseRewardLines[p.walkDir];
}

// Of the selectors 0..13, five restore energy, four make the slot roll and five raise the maximum.
const char* giveBuhinReward(PickupRecord& p) {
  if (p.subKind <= 4) return energyLine();
  if (p.subKind <= 8) return buhinRollLine(p);
  return maxEnergyLine();
}

const char* giveBuhinBReward(const PickupRecord& p) {
  const int32_t s = p.subKind;
  if (s <= 1) return growKichiStore();
  if (s <= 3) return growKichiShieldMax();
  if (s <= 6) return growKichiEnergyRegen(0.0625f);
  if (s <= 9) return growKichiShieldRegen();
  voice(VOICE_KICHI_ATTACK_POWER_UP);
  if (s <= 12) {
    kaizyouKichiFighterAttackLevel += 1;
    return "ATTACK TO FIGHTER POWER UP";
  }
  kaizyouKichiShipAttackLevel += 1;
  return "ATTACK TO SHIP POWER UP";
}

const char* giveUtyuuzinReward(PickupRecord& p, int index) {
  switch (p.subKind) {
    case 0: return maxEnergyLine();
    case 1: return energyLine();
    case 2: return growKichiStore();
    case 3: return growKichiShieldMax();
    case 4: return growKichiEnergyRegen(0.125f);
    case 5: return growKichiShieldRegen();
    // The selector 6 led here and would always try OSHIRI SHOT first, so it is redrawn as a HAKASE
    // selector before the roll reads it from the record. This is one reason the reward must be
    // given once only: a second call would branch on the new value.
    case 6: p.subKind = gameRand() % HAKASE_SUBKINDS; return hakaseRollLine(p, index);
    default: return buhinRollLine(p);
  }
}

const char* giveReward(PickupRecord& p, int index) {
  switch (p.kind) {
    case PICKUP_BUHIN_COLLECTED: return giveBuhinReward(p);
    case PICKUP_HAKASE_RESCUED: return hakaseRollLine(p, index);
    case PICKUP_BUHIN_B_COLLECTED: return giveBuhinBReward(p);
    default: return giveUtyuuzinReward(p, index);
  }
}

void moveInField(PickupRecord& p, const FieldKind& f) {
  if (f.walkMs == 0) {
    p.x += scrollDeltaDiv30.x;
    p.y += scrollDeltaDiv30.y;
    return;
  }
  // The frame that picks a new direction makes no step.
  if (nowMs - p.walkStart >= f.walkMs) {
    p.walkDir = gameRand() & 7;
    p.walkStart = nowMs;
    return;
  }
  const WalkStep& step = walkSteps[p.walkDir & 7];
  if (step.layerOnX) {
    p.x += scrollDeltaDiv15.x + step.dx;
    p.y += step.dy;
  } else {
    p.x += step.dx;
    p.y += scrollDeltaDiv15.y + step.dy;
  }
}

void updateInField(PickupRecord& p, const FieldKind& f) {
  // Built before the move, so the touch is tested where the pickup stood at the end of the last
  // frame.
  const SDL_Rect touch = {toCoordinate16(p.x - TOUCH_MARGIN), toCoordinate16(p.y - TOUCH_MARGIN), TOUCH_SIZE,
                          TOUCH_SIZE};
  moveInField(p, f);
  wrapWorldPositionHalf(&p.x, &p.y);
  // Outside the window a pickup still moves, but it is not drawn, animated or open to touch.
  if (!insideScreenWindow(p.x, p.y)) return;
  drawPickupSprite(p.anim, f.row, p.x, p.y);
  drawScannerName(f.tag, p.x + f.tagOffset, p.y);
  // Frame 17 lies past the swing table and shows column 0, so the cycle is 18 frames with four of
  // them on the first cell.
  p.anim = p.anim < 17 ? p.anim + 1 : 0;
  if (overlapsPlayer(&touch) == 1) {
    playSe(SE_ITEM_GET, 0, PICKUP_CHANNEL);
    craftFlashActive = 1;
    craftFlashFrame = 0;
    // From here anim counts the wait for the message, so it must restart from 0.
    p.anim = 0;
    p.kind += 1;
  }
}

void updateCollected(PickupRecord& p, const FieldKind& f, int index) {
  p.anim += 1;
  // The reward comes on the 55th frame after the touch, not at the touch itself, and its line
  // shows from the frame after that.
  if (p.anim < PICKUP_MESSAGE_DELAY_FRAMES) return;
  drawTextB6(screenSurface, 264, 162, "%s", f.heading);
  if (p.rewardPhase == 0) {
    p.rewardLine = giveReward(p, index);
    p.messageTime = nowMs;
    p.rewardPhase = 1;
  } else if (nowMs - p.messageTime < PICKUP_MESSAGE_MS) {
    drawTextA6(screenSurface, 264, 168, "%s", p.rewardLine);
  } else {
    p.kind = PICKUP_FREE;
  }
}

}  // namespace

void spawnBuhin(float x, float y) {
  if (spawningAllowed()) spawnPickup(PICKUP_BUHIN, gameRand() % 14, false, x, y);
}
void spawnHakase(float x, float y) {
  if (spawningAllowed()) spawnPickup(PICKUP_HAKASE, gameRand() % HAKASE_SUBKINDS, true, x, y);
}
void spawnBuhinB(float x, float y) {
  if (spawningAllowed()) spawnPickup(PICKUP_BUHIN_B, gameRand() & 15, false, x, y);
}
void spawnUtyuuzin(float x, float y) {
  if (spawningAllowed()) spawnPickup(PICKUP_UTYUUZIN, gameRand() & 7, true, x, y);
}

// The slot roll both the slot unlock and the BUHIN reward make: two draws in five miss; otherwise a
// slot of the eight, fitted (with its voice) unless it already is.
enum SlotRoll { SLOT_ROLL_MISSED, SLOT_ROLL_ALREADY_OWNED, SLOT_ROLL_FITTED };
// With no slot owned an unlock is 60 percent likely; each slot already owned takes 7.5 points off
// that.
static SlotRoll rollForSlot() {
  const int r = gameRand() % 5;
  if (r == 3 || r == 4) return SLOT_ROLL_MISSED;
  const int s = gameRand() & 7;
  if (equipmentSlots[s].owned != 0) return SLOT_ROLL_ALREADY_OWNED;
  // Only owned changes; whether the slot is fitted is left as it was.
  equipmentSlots[s].owned = 1;
  voice(VOICE_EQUIPMENT_SLOT_KAKUTYOU);
  return SLOT_ROLL_FITTED;
}

int32_t rollSlotUnlock() { return rollForSlot() == SLOT_ROLL_FITTED ? 0 : 1; }

void rollKyoukaUpgrade(int32_t* pick) {
  *pick = gameRand() % 5;
  // Five picks are tested. After the fifth failure one more is drawn into *pick, but it is not
  // tested, and the FLASH BOMB is given.
  for (int tries = 0; tries < KYOUKA_TRIES; ++tries) {
    const Kyouka& k = kyoukaTable[*pick];
    if (*k.level != KYOUKA_MAX_LEVEL && equipmentSlots[k.slot].owned != 0) {
      *k.level += 1;
      voice(VOICE_KAIZOH_SHITAYO);
      return;
    }
    *pick = gameRand() % 5;
  }
  flashBombStock += 1;
  voice(VOICE_FLASH_BOMB);
}

// With an equipment rate of 2 the gain is 2 * 1.5 + 1.03 = 4.03. The maximum is not applied here.
void addEnergyBonus() { playerEnergy = float(double(playerEnergy) + (double(energyRates.equipment * 1.5f) + 1.03)); }

void raiseMaxEnergy() {
  playerMaxEnergy += float(1 + gameRand() % 108);
  voice(VOICE_ENERGY_SOURCE);
}

void restoreEnergyRandom() {
  static const int base[3] = {128, 64, 32};
  const int r = gameRand() % 3;
  // Gives 128..255, 64..191 or 32..159, each range as likely as the others; the result may go
  // above the maximum.
  playerEnergy += float(base[r] + (gameRand() & 127));
  voice(VOICE_ENERGY_SOURCE);
}

void addItemPoints(int32_t n) {
  // Guards the modulo below against 0. With n at 1 the larger gain is certain; with 108 it comes
  // about once in 108 calls.
  if (n < 1) n = 1;
  itemPoints += gameRand() % n == 0 ? 2 : 1;
  voice(VOICE_EXPANTION_EQUIPMENT_ITEM);
}

void rollExtraItemPoint() {
  if ((gameRand() & 15) == 0) itemPoints += 1;
}

int32_t rollMinorReward() {
  switch (gameRand() % 3) {
    case 0: addItemPoints(108); return 1;
    case 1: restoreEnergyRandom(); return 2;
    default: raiseMaxEnergy(); return 3;
  }
}

int32_t rollBuhinReward() {
  switch (rollForSlot()) {
    case SLOT_ROLL_MISSED: addItemPoints(108); return 1;
    case SLOT_ROLL_ALREADY_OWNED: return rollMinorReward();
    case SLOT_ROLL_FITTED: break;
  }
  rollExtraItemPoint();
  addEnergyBonus();
  return 0;
}

int32_t rollHakaseReward(int32_t index) {
  if (index < 0 || index >= PICKUP_COUNT) return 0;
  PickupRecord& p = pickups[index];
  for (int tries = 0; tries < KYOUKA_TRIES; ++tries) {
    const int s = p.subKind;
    // -2 marks a selector outside 0..12: neither branch below takes it, so it is redrawn, while -1
    // means the FLASH BOMB.
    const int entry = s >= 0 && s < HAKASE_SUBKINDS ? hakaseKyouka[s] : -2;
    if (entry == -1) {
      flashBombStock += 1;
      voice(VOICE_FLASH_BOMB);
      return HAKASE_FLASH_BOMB;
    }
    if (entry >= 0) {
      const Kyouka& k = kyoukaTable[entry];
      if (*k.level != KYOUKA_MAX_LEVEL && equipmentSlots[k.slot].owned != 0) {
        *k.level += 1;
        voice(VOICE_KAIZOH_SHITAYO);
        // Entry 0 becomes code 1, because code 0 is kept for no reward and hakaseRewardLines is
        // indexed by the code.
        return entry + 1;
      }
    }
    // Selector 6 names OSHIRI SHOT; with its level already at 2 a new selector is drawn here, up
    // to five tests in all. If none passes, 0 is returned with no voice.
    p.subKind = gameRand() % HAKASE_SUBKINDS;
  }
  return 0;
}

void updatePickups() {
  for (int i = 0; i < PICKUP_COUNT; ++i) {
    PickupRecord& p = pickups[i];
    if (p.kind == PICKUP_FREE) continue;
    // A pickup touched in this pass already has its collected kind, but updateCollected first sees
    // it on the next call.
    if (const FieldKind* f = fieldKindOf(p.kind)) {
      updateInField(p, *f);
    } else if (const FieldKind* got = fieldKindOf(p.kind - 1)) {
      updateCollected(p, *got, i);
    }
  }
}

int swingColumnOf(int32_t frame) {
  static const uint8_t swingColumn[17] = {0, 0, 0, 24, 24, 48, 48, 72, 72, 96, 96, 72, 72, 48, 48, 24, 24};
  return frame >= 0 && frame <= 16 ? swingColumn[frame] : 0;
}

void drawPickupSprite(int32_t frame, uint16_t row, float x, float y) {
  const int column = swingColumnOf(frame);
  blitCell(imgItem0, column, row, PICKUP_SIZE, PICKUP_SIZE, x, y);
}
