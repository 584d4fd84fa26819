// The sea base KAIZYOU KICHI: follows the craft, feeds its shield from its energy store,
// refills the craft on its docking pad, warns, counter-attacks, and can be lost.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "shell/coordinates.h"

extern int32_t kaizyouKichiPresent;
extern int32_t kaizyouKichiShieldWarning;  // 0 armed, 1 half given, 2 quarter given
extern int32_t craftFlashActive;
extern int32_t craftFlashFrame;
extern int32_t kaizyouKichiUnderAttack;
extern uint32_t kaizyouKichiUnderAttackTime;
extern int32_t kaizyouKichiFighterAttackLevel;
extern int32_t kaizyouKichiShipAttackLevel;
extern int32_t kaizyouKichiAttackMessageActive;
extern int32_t kaizyouKichiAttackMessageFrames;
extern PointF kaizyouKichiAttackMessagePos;
extern PointF kaizyouKichiOffset;  // drawn at (x + 288, y + 213)
extern float kaizyouKichiEnergyStore;
extern float kaizyouKichiShield;
extern float kaizyouKichiShieldMax;
extern float kaizyouKichiEnergyRegen;
extern float kaizyouKichiShieldRegen;
extern uint32_t kaizyouKichiLastResupply;

enum { KAIZYOU_KICHI_X = 288, KAIZYOU_KICHI_Y = 213, KICHI_ATTACK_MESSAGE_FRAMES = 120 };
// Its blinking name stands this far right of where it is drawn.
enum { KAIZYOU_KICHI_LABEL_DX = 24 };
enum { COUNTER_ATTACK_FIGHTER = 0, COUNTER_ATTACK_SHIP = 1 };
enum { KICHI_BOMB_HOMING = 0, KICHI_BOMB_PLAIN = 1 };

// The docking pad for the current offset: also where the player's own bombs hurt the base.
SDL_Rect kaizyouKichiPadBox();

void updateKaizyouKichi();
void markKaizyouKichiUnderAttack();
void rollKaizyouKichiCounterAttack(int kind, int chance, int* enemyState, float x, float y);
int damageKaizyouKichiByBomb(int mode, float* shield, int slot);
void drawKichiAttackMessage();
void drawKaizyouKichiSprite(float x, float y);
