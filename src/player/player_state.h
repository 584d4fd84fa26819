// The craft SUZAKU's state: global scalars, the eight equipment slots, the energy rates, the
// KYOUKA levels and the technology words. The world's scroll velocity and layer deltas, which
// the craft's motion step writes once per frame, live here too.
#pragma once
#include <cstdint>

#include "shell/coordinates.h"

// Fixed geometry: the craft never moves on screen.
enum {
  SUZAKU_SPRITE_X = 288,
  SUZAKU_SPRITE_Y = 175,
  SUZAKU_HIT_X = 296,
  SUZAKU_HIT_Y = 183,
  SUZAKU_HIT_SIZE = 8,
  SUZAKU_CENTRE_X = 300,
  SUZAKU_CENTRE_Y = 187,
};

enum {
  SLOT_ZYOSYU,
  SLOT_HANAGATA_MISSILE,
  SLOT_LOVELY_BOMB,
  SLOT_SCANNER,
  SLOT_RADAR,
  SLOT_OSHIRI_SHOT,
  SLOT_TSUBAME_ENGINE,
  SLOT_PSYCHO_LASER,
  EQUIPMENT_SLOT_COUNT
};

struct EquipmentSlot {
  uint8_t fitted;   // switched on for this flight; the only byte devices test in flight
  uint8_t owned;    // unlocked by a pickup; offered on the setup screen
  uint8_t setupOk;  // shown as "OK" on the setup screen
  uint8_t chosen;   // bought for the coming mission
};

// Energy units per second; only flight and equipment are drained.
struct EnergyRates {
  float flight;
  float equipment;
  float lastShot;
  float lastBomb;
  float spare[4];
};

extern EquipmentSlot equipmentSlots[EQUIPMENT_SLOT_COUNT];
extern const char* const slotNames[EQUIPMENT_SLOT_COUNT];
extern const float slotEnergyCost[EQUIPMENT_SLOT_COUNT];
extern const float slotItemCost[EQUIPMENT_SLOT_COUNT];
extern EnergyRates energyRates;

extern float playerEnergy;
extern float playerMaxEnergy;
extern float usedEnergyTotal;
extern uint8_t fireButtonLatch;
extern uint8_t bombState;
extern uint8_t boostSoundOn;
extern float playerSpeed;
extern float missionDamage;
extern int32_t playerDead;
extern int32_t playerHeading;       // degrees, multiple of 15; 0 up, 90 left, 180 down, 270 right
extern int32_t craftSpriteColumn;   // playerHeading / 15 * 24
extern int32_t energyWarningState;  // 0 none, 1 low, 2 critical
extern int32_t turnInterval;
extern int32_t flashBombStock;
extern int32_t panelDamage;
extern int32_t zyosyuLevel;
extern int32_t hanagataMissileLevel;
extern int32_t lovelyBombLevel;
extern int32_t oshiriShotLevel;
extern int32_t psychoLaserLevel;
extern uint32_t bombChargeStart;
extern uint32_t deathTime;
extern uint32_t techMessageStart;
extern int32_t itemPoints;

// KODAI NO TECHNOLOGY words, owned at 1 or more.
extern int32_t techTebureShot;
extern int32_t techHomingBomb;
extern int32_t techCustomEngine;
extern int32_t techTedareShot;

// The world's motion this frame, opposite to the flight, and its layer fractions.
extern PointF scrollVelocity;
extern PointF scrollDeltaDiv72;  // far backdrop, giant flyby
extern PointF scrollDeltaDiv30;  // terrain, ground and sea objects, the sea base, bombs
extern PointF scrollDeltaDiv12;  // weather layers, boost streaks
extern PointF scrollDelta2Div9;  // weather layers
extern PointF scrollDeltaFull;   // nearest decoration layers
extern PointF scrollDeltaDiv15;  // flying enemies, enemy fire, effects, trails, beams
extern PointF scrollDeltaDiv18;  // the craft's main shots
