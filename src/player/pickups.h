// BUHIN, HAKASE, BUHIN B and UTYUUZIN pickups and their reward rolls. The rolls are shared with
// the KOSAME item rain.
#pragma once
#include <cstdint>

enum { PICKUP_COUNT = 128 };

// A field kind becomes its collected kind (+1) when the craft touches it.
enum {
  PICKUP_FREE = 0,
  PICKUP_BUHIN = 1,
  PICKUP_BUHIN_COLLECTED = 2,
  PICKUP_HAKASE = 5,
  PICKUP_HAKASE_RESCUED = 6,
  PICKUP_BUHIN_B = 10,
  PICKUP_BUHIN_B_COLLECTED = 11,
  PICKUP_UTYUUZIN = 20,
  PICKUP_UTYUUZIN_RESCUED = 21,
};

// Rows of the pickup sheet.
enum { PICKUP_ROW_BUHIN = 0, PICKUP_ROW_HAKASE = 24, PICKUP_ROW_BUHIN_B = 48, PICKUP_ROW_UTYUUZIN = 72 };

enum {
  PICKUP_MESSAGE_DELAY_FRAMES = 55,
  PICKUP_MESSAGE_MS = 4300,
  HAKASE_WALK_MS = 750,
  UTYUUZIN_WALK_MS = 1500,
};

struct PickupRecord {
  int32_t kind;         // 0 free
  int32_t rewardPhase;  // collected: 0 not rolled yet, 1 given and its line showing
  int32_t subKind;      // reward selector drawn at the spawn
  int32_t anim;         // field: sprite frame 0..17; collected: frames counted up to the message
  int32_t walkDir;      // walkers: direction 0..7; collected: the roll's result code
  uint32_t messageTime;
  uint32_t walkStart;
  float x;
  float y;
  // The reward line, chosen once when the reward is given: a later roll that redraws subKind
  // cannot change what is shown.
  const char* rewardLine;
};

extern PickupRecord pickups[PICKUP_COUNT];

void updatePickups();
void spawnBuhin(float x, float y);
void spawnHakase(float x, float y);
void spawnBuhinB(float x, float y);
void spawnUtyuuzin(float x, float y);

// 0 when a slot was unlocked, 1 when nothing happened.
int32_t rollSlotUnlock();
// A KYOUKA level + 1, or after five failed picks one FLASH BOMB; *pick gets the last level drawn.
void rollKyoukaUpgrade(int32_t* pick);
void addEnergyBonus();
void raiseMaxEnergy();
void restoreEnergyRandom();
// +2 one time in n, else +1. A divisor of 0 or less counts as 1.
void addItemPoints(int32_t n);
void rollExtraItemPoint();
int32_t rollMinorReward();                // 1 item points, 2 energy, 3 maximum energy
int32_t rollBuhinReward();                // 0 slot, then as rollMinorReward
int32_t rollHakaseReward(int32_t index);  // 0 nothing, 1..5 the KYOUKA code, 6 FLASH BOMB

// The reward lines by result code.
extern const char* const hakaseRewardLines[7];
extern const char* const buhinRewardLines[4];

// A pickup's cell: the frame swings through five cells; row 0 BUHIN, 24 HAKASE, 48 BUHIN B,
// 72 UTYUUZIN.
void drawPickupSprite(int32_t frame, uint16_t row, float x, float y);
// The source column of the five-cell swing, shared with the KOSAME rain's HOUZYU: 0 for frames
// up to 2, then 24, 48, 72, 96, 72, 48, 24 two frames each, and 0 above 16.
int swingColumnOf(int32_t frame);
