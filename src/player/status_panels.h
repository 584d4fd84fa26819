// The status panels drawn over the field once per mission frame: the title block, the input
// state, the mission record with its clock, the sea base, and the damageable left panels
// (energy, slots, scanner, radar, quota) that flash at panelDamage 1 and vanish from 2.
#pragma once
#include <cstdint>

#include "shell/coordinates.h"

enum { PANEL_BLINK_CYCLE_TOP = 32, MISSION_CLOCK_SECOND_MS = 945 };

extern int32_t panelBlinkCounter;          // 0..32, one step per drawStatusPanels
extern PointF mapOriginReadout;            // mapOrigin in chips, refreshed on framePhase4 0
extern PointF kaizyouKichiAddressReadout;  // the sea base's offset in chips, likewise
extern uint32_t missionClockTickTime;      // nowMs of the mission clock's last second

void drawStatusPanels();
void drawStatusTitlePanel();
void drawInputPanel(float yJoystick, float yKeyboard);
// Also runs the mission clock.
void drawRecordPanel(float y);
void drawKaizyouKichiPanel(float y);
void drawLeftPanels();
void drawEnergyPanel(float y);
void drawSlotPanel(float y);
void drawScannerPanel(float y);
void drawRadarPanel(float y);
void drawPointsPanel(float y);
