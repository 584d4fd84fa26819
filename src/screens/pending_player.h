// Names of the craft's side (sea base, UFOs, technologies, KOSAME) that the campaign screens
// use and that have not landed yet.
#pragma once
#include <cstdint>

// The UFO records and their layout are pending in the effects' stand-ins as well.
#include "shell/effects_pending.h"

// The KOSAME record's state word is the KOSAME event's state.
extern UnmoRecord kosame;

extern int8_t unmoPower;
extern int32_t kodaiTechCount;
extern int32_t kodaizinAllyCount;

extern float kaizyouKichiEnergyStore;
extern float kaizyouKichiEnergyRegen;
extern float kaizyouKichiShieldRegen;
extern int32_t kaizyouKichiFighterAttackLevel;
extern int32_t kaizyouKichiShipAttackLevel;

void drawUnmoMiSprite(int32_t frame, float x, float y);
void drawUnmoKikaSprite(int32_t frame, float x, float y);
void drawUnmoIwaSprite(int32_t frame, float x, float y);
void drawKodaizinSprite(int32_t frame, float x, float y);
void drawKaizyouKichiSprite(float x, float y);
void drawKosameSprite(float x, float y);
