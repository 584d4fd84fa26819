// The body every YAKKAI and the SHIRO YAKKAI share: the layout of the core and the 36 parts,
// and the frame of a carrier in view, shared by both: parts drawn and fired in their order,
// the craft's shots and its contact taken part by part, and the removal of a fallen part.
#pragma once
#include <cstdint>

#include "bosses/yakkai.h"

// The pieces of a carrier: the 36 parts by their indices, then the core.
enum { CARRIER_CORE = YAKKAI_PART_COUNT, CARRIER_PIECE_COUNT = YAKKAI_PART_COUNT + 1 };
enum {
  CARRIER_GROUP_A,
  CARRIER_GROUP_B,
  CARRIER_GROUP_C,
  CARRIER_GROUP_D,
  CARRIER_GROUP_E,
  CARRIER_GROUP_CORE,
  CARRIER_GROUP_COUNT
};

// Offsets from the carrier's top left. A part's hit box lies at its draw offset.
struct CarrierPiece {
  uint8_t group;
  int16_t drawX, drawY;
  uint16_t row;  // the sheet row its routine takes
  int16_t boxX, boxY;
  uint16_t boxW, boxH;
  int16_t anchorX, anchorY;  // where its explosions and sparks are placed
  int16_t labelX, labelY;    // the point of its SCANNER line
  int16_t muzzleX, muzzleY;  // where its bullets or missiles start
};
extern const CarrierPiece carrierPieces[CARRIER_PIECE_COUNT];
// The order pieces are drawn in: bays, core, plates, blocks, turrets, launchers.
extern const uint8_t carrierDrawOrder[CARRIER_PIECE_COUNT];

struct CarrierSprites {
  void (*core)(int anim, float x, float y);
  void (*plate)(int anim, uint16_t row, float x, float y);
  void (*block)(int anim, uint16_t row, float x, float y);
  void (*bay)(int anim, float x, float y);
  void (*turret)(int anim, uint16_t row, float x, float y);
  void (*launcher)(int anim, uint16_t row, float x, float y);
};
extern const CarrierSprites yakkaiSprites;       // ImgBossB
extern const CarrierSprites shiroYakkaiSprites;  // ImgBossA

// What sets one carrier kind apart from the other.
struct CarrierKind {
  const CarrierSprites* sprites;
  uint32_t corePeriod;  // frames; the core fires bullet pattern 1
  uint32_t turretPeriod[12];
  int turretPattern[12];
  uint32_t launcherPeriod[8];  // missile kind 0
  const uint8_t* shotOrder;    // groups scanned for a shot, core last
  void (*shotHook)(int* hp, int shot);
  float contactFraction[CARRIER_GROUP_COUNT];
  int contactAdd[CARRIER_GROUP_COUNT];
  float lossFraction[CARRIER_GROUP_COUNT];
  float reward[CARRIER_GROUP_COUNT];
};

// One piece's sprite at the carrier's corner (x, y).
void drawCarrierPiece(const CarrierSprites& sprites, int piece, int anim, float x, float y);
// Every standing piece drawn, labelled and fired; the animation stepped; the shots, the contact
// and the removal of at most one fallen part. The caller then tests the core.
void runCarrierInView(YakkaiRecord& r, const CarrierKind& kind);
// Every part alive with its group's hit points, the core too.
void standCarrierParts(YakkaiRecord& r, const int32_t (&hpByGroup)[CARRIER_GROUP_COUNT]);
