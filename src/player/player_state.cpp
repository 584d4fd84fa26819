/*
 * Defines the craft's shared globals, with fixed tables for its eight equipment slots. The pickup
 * rewards and the KOSAME rain read and write them directly, so a change made by one is seen by the
 * other at once. The values that change start at zero or idle.
 */
#include "player/player_state.h"

#include "player/charge_bomb.h"

EquipmentSlot equipmentSlots[EQUIPMENT_SLOT_COUNT] = {};
const char* const slotNames[EQUIPMENT_SLOT_COUNT] = {
    "ZYOSYU", "HANAGATA MISSILE", "LOVELY BOMB", "SCANNER", "RADAR", "OSHIRI SHOT", "TSUBAME ENGINE", "PSYCHO LASER",
};
// The slot tables share one index and must stay in the same order: SCANNER, at 3, has 0.83 here
// and 1 in slotItemCost.
const float slotEnergyCost[EQUIPMENT_SLOT_COUNT] = {1.63f, 0.45f, 1.32f, 0.83f, 1.53f, 1.23f, 1.47f, 1.13f};
const float slotItemCost[EQUIPMENT_SLOT_COUNT] = {2, 2, 2, 1, 1, 2, 3, 2};
EnergyRates energyRates = {};

float playerEnergy = 0;
float playerMaxEnergy = 0;
float usedEnergyTotal = 0;
uint8_t fireButtonLatch = 0;
uint8_t bombState = BOMB_IDLE;
uint8_t boostSoundOn = 0;
float playerSpeed = 0;
float missionDamage = 0;
int32_t playerDead = 0;
int32_t playerHeading = 0;
int32_t craftSpriteColumn = 0;
int32_t energyWarningState = 0;
int32_t turnInterval = 0;
int32_t flashBombStock = 0;
int32_t panelDamage = 0;
int32_t zyosyuLevel = 0;
int32_t hanagataMissileLevel = 0;
int32_t lovelyBombLevel = 0;
int32_t oshiriShotLevel = 0;
int32_t psychoLaserLevel = 0;
uint32_t bombChargeStart = 0;
uint32_t deathTime = 0;
uint32_t techMessageStart = 0;
int32_t itemPoints = 0;

int32_t techTebureShot = 0;
int32_t techHomingBomb = 0;
int32_t techCustomEngine = 0;
int32_t techTedareShot = 0;

PointF scrollVelocity = {};
PointF scrollDeltaDiv72 = {};
PointF scrollDeltaDiv30 = {};
PointF scrollDeltaDiv12 = {};
PointF scrollDelta2Div9 = {};
PointF scrollDeltaFull = {};
PointF scrollDeltaDiv15 = {};
PointF scrollDeltaDiv18 = {};
