/*
 * Gives the craft's weapons, pickups, allies and sea base their storage: fixed arrays and plain
 * globals, zeroed before main runs and never allocated or freed. The two routines at the end only
 * report their names, which lets an observer see where they fall in a mission frame.
 */
#include "shell/pending_player.h"

#include "shell/placeholder_trace.h"

ShotSlot shots[SHOT_SLOT_COUNT] = {};
ShotSlot rearShots[REAR_SHOT_SLOT_COUNT] = {};
BombSlot bombs[BOMB_SLOT_COUNT] = {};
HomingBombs homingBombs = {};
HomingLock homingLock = {};
HanagataMissile hanagataMissiles[HANAGATA_MISSILE_SLOT_COUNT] = {};
HanagataTrail hanagataTrails[HANAGATA_TRAIL_COUNT] = {};
PsychoBeam psychoBeams[PSYCHO_BEAM_COUNT] = {};
ExhaustPuffs exhaustPuffs = {};
PickupRecord pickups[PICKUP_COUNT] = {};
FallingItem botamochiPool[FALLING_ITEM_COUNT] = {};
FallingItem houzyuPool[FALLING_ITEM_COUNT] = {};
UnmoRecord kosame = {};
KodaizinAlly kodaizinAllies[KODAIZIN_ALLY_COUNT] = {};

// While this is 0, runMissionFrame leaves out the KAIZYOU KICHI label; only the value 1 shows it.
int32_t kaizyouKichiPresent = 0;
int32_t kaizyouKichiShieldWarning = 0;
int32_t kaizyouKichiUnderAttack = 0;
int32_t kaizyouKichiFighterAttackLevel = 0;
int32_t kaizyouKichiShipAttackLevel = 0;
int32_t kaizyouKichiAttackMessageActive = 0;
int32_t kaizyouKichiAttackMessageFrames = 0;
PointF kaizyouKichiOffset = {};
float kaizyouKichiEnergyStore = 0;
float kaizyouKichiShield = 0;
float kaizyouKichiShieldMax = 0;
float kaizyouKichiEnergyRegen = 0;
float kaizyouKichiShieldRegen = 0;

int8_t unmoPower = 0;
int32_t unmoEventState = 0;
uint32_t unmoEventTime = 0;
int32_t kodaiTechCount = 0;
int32_t kodaizinAllyCount = 0;
int32_t zyosyuTargetLock = 0;
int32_t scannerSweepState = 0;

void checkKosameEvent() { tracePlaceholder("checkKosameEvent"); }
void drawStatusPanels() { tracePlaceholder("drawStatusPanels"); }
