// Stand-ins for the craft, weapon, pickup, UFO and sea-base state that the player subsystem is
// building now, with the layouts that subsystem gives them. Removed when the real ones land.
#pragma once
#include <SDL.h>
#include <cstdint>

#include "shell/coordinates.h"
#include "shell/effects_pending.h"
#include "shell/hit_tests.h"

// Lengths of the pools and of the arrays inside them; valid indices run from 0 to one below each.
// Loops should use these names, as the arrays carry no length of their own.
enum {
  HANAGATA_TRAIL_COUNT = 128,
  HOMING_BOMB_COUNT = 8,
  EXHAUST_PUFF_COUNT = 17,
  PSYCHO_TRAIL_POINTS = 15,
  PICKUP_COUNT = 128,
  FALLING_ITEM_COUNT = 128,
  KODAIZIN_ALLY_COUNT = 4,
};

// Front and rear shots share this layout but live in separate arrays, so a slot index means
// nothing without its array.
struct ShotSlot {
  float x;
  float y;
  int32_t active;
  int32_t velocitySet;
  int32_t spread;
};
extern ShotSlot shots[SHOT_SLOT_COUNT];
extern ShotSlot rearShots[REAR_SHOT_SLOT_COUNT];

struct BombSlot {
  float x;
  float y;
  int32_t state;
  int32_t age;
};
extern BombSlot bombs[BOMB_SLOT_COUNT];

// One bomb is the same index, 0 to 7, across all these arrays. Clearing or copying a bomb has to
// touch each of them.
struct HomingBombs {
  float x[HOMING_BOMB_COUNT];
  float y[HOMING_BOMB_COUNT];
  float aim[HOMING_BOMB_COUNT];
  float heading[HOMING_BOMB_COUNT];
  float turnRate[HOMING_BOMB_COUNT];
  float speed[HOMING_BOMB_COUNT];
  int32_t state[HOMING_BOMB_COUNT];
  int32_t frame[HOMING_BOMB_COUNT];
  int32_t targetIndex[HOMING_BOMB_COUNT];
  int32_t targetKind[HOMING_BOMB_COUNT];
};
extern HomingBombs homingBombs;

// A single record, not a pool: there is one lock at a time.
struct HomingLock {
  int32_t targetIndex;
  int32_t targetKind;
  int32_t locked;
  PointF marker;
  // SDL 1.2 rectangles hold 16-bit whole numbers, so a position taken from the float marker loses
  // its fraction.
  SDL_Rect squares[3];
};
extern HomingLock homingLock;

// Holds a target index but no target kind, unlike HomingBombs and PsychoBeam.
struct HanagataMissile {
  float x;
  float y;
  float heading;
  float aim;
  int32_t state;
  int32_t targetIndex;
  // Unsigned 32-bit, like the result of platformTicks: an elapsed time found by subtraction stays
  // right when such a counter wraps.
  uint32_t lastLaunchTime;
};
extern HanagataMissile hanagataMissiles[HANAGATA_MISSILE_SLOT_COUNT];

struct HanagataTrail {
  float x;
  float y;
  int32_t state;
  int32_t age;
};
extern HanagataTrail hanagataTrails[HANAGATA_TRAIL_COUNT];

// Position and heading are kept for each of the 15 trail points, while aim, state and target
// belong to the beam as a whole.
struct PsychoBeam {
  float x[PSYCHO_TRAIL_POINTS];
  float y[PSYCHO_TRAIL_POINTS];
  float heading[PSYCHO_TRAIL_POINTS];
  float aim;
  int32_t state;
  int32_t targetKind;
  int32_t targetIndex;
  uint32_t launchTime;
  uint32_t lastShiftTime;
};
extern PsychoBeam psychoBeams[PSYCHO_BEAM_COUNT];

// Parallel arrays again: puff i is entry i, 0 to 16, of all five.
struct ExhaustPuffs {
  float x[EXHAUST_PUFF_COUNT];
  float y[EXHAUST_PUFF_COUNT];
  int32_t active[EXHAUST_PUFF_COUNT];
  int32_t column[EXHAUST_PUFF_COUNT];
  int32_t age[EXHAUST_PUFF_COUNT];
};
extern ExhaustPuffs exhaustPuffs;

struct PickupRecord {
  int32_t kind;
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

struct FallingItem {
  int32_t state;
  int32_t speedClass;
  int32_t anim;
  float x;
  float y;
};
extern FallingItem botamochiPool[FALLING_ITEM_COUNT];
// Same type and length as botamochiPool, but the slots of the two pools are unrelated.
extern FallingItem houzyuPool[FALLING_ITEM_COUNT];

// unmoMi, unmoKika, unmoIwa and ruinKodaizin: in effects_pending.h.
extern UnmoRecord kosame;  // its state word is kosameEventState

struct KodaizinAlly {
  float x;
  float y;
  int32_t state;
  int32_t hp;
  int32_t maxHp;
  int32_t explosionCount;
  int32_t patrolPhase;
  int32_t burstDir;
  uint32_t smokeTime;
  uint32_t burstTime;
};
extern KodaizinAlly kodaizinAllies[KODAIZIN_ALLY_COUNT];

// The sea base KAIZYOU KICHI.
extern int32_t kaizyouKichiPresent;
extern int32_t kaizyouKichiShieldWarning;
extern int32_t kaizyouKichiUnderAttack;
extern int32_t kaizyouKichiFighterAttackLevel;
extern int32_t kaizyouKichiShipAttackLevel;
extern int32_t kaizyouKichiAttackMessageActive;
extern int32_t kaizyouKichiAttackMessageFrames;
// Added to the label's fixed position in runMissionFrame, so the label follows it.
extern PointF kaizyouKichiOffset;
extern float kaizyouKichiEnergyStore;
extern float kaizyouKichiShield;
extern float kaizyouKichiShieldMax;
extern float kaizyouKichiEnergyRegen;
extern float kaizyouKichiShieldRegen;

// UFOs, technologies, allies, pointers.
extern int8_t unmoPower;
extern int32_t unmoEventState;
extern uint32_t unmoEventTime;
extern int32_t kodaiTechCount;
extern int32_t kodaizinAllyCount;
extern int32_t zyosyuTargetLock;
extern int32_t scannerSweepState;

// Runs after the weather composer and the triggers, and before updateMissionProgress.
void checkKosameEvent();
// Comes after the composer, so that panels lie over the field; only the sea-base label is drawn
// later.
void drawStatusPanels();
