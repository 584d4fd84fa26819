// Energy: the drain for flight and equipment, damage from rams, panel and equipment losses,
// and the low-energy warnings that also keep the energy at or below its maximum.
#pragma once
#include <cstdint>

#include "shell/coordinates.h"

extern uint32_t lastDrainTime;
extern uint32_t warningSmokeTime;
extern uint32_t warningSparkTime;
extern int32_t warningSparkIndex;
extern const PointF warningSparkPoints[8];

// The craft is rammed: a fraction of the current energy plus a constant, cut by SUTEKI SHIELD.
void damageSuzaku(float fraction, int add, int* attackerHp);
// The craft loses d, or 0.4 d + 0.5 while SUTEKI SHIELD is owned and the craft is off its
// cruise speed; the hit effect's number shows what was taken, rounded.
void takeCraftDamage(float d);
void rollPanelDamage(int n);
void rollEquipmentLoss(float fraction, int n);
void drainEnergy();
void updateEnergyWarning();
