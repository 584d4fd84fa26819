// BUHIN, HAKASE, BUHIN B and UTYUUZIN pickups and their reward rolls.
#pragma once
#include <cstdint>

enum { PICKUP_COUNT = 128 };

struct PickupRecord {
  int32_t kind;  // 0 free
  int32_t rewardPhase;
  int32_t subKind;
  int32_t anim;
  int32_t walkDir;
  uint32_t messageTime;
  uint32_t walkStart;
  float x;
  float y;
};

extern PickupRecord pickups[PICKUP_COUNT];

void updatePickups();
void spawnBuhin(float x, float y);
void spawnHakase(float x, float y);
void spawnBuhinB(float x, float y);
void spawnUtyuuzin(float x, float y);

// A pickup's cell: the frame swings through five cells; row 0 BUHIN, 24 HAKASE, 48 BUHIN B,
// 72 UTYUUZIN.
void drawPickupSprite(int32_t frame, uint16_t row, float x, float y);
