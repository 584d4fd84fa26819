// Target pointers, the scanner sweep and the ZYOSYU scope rings.
#pragma once
#include <cstdint>

extern int32_t scannerSweepState;
extern uint32_t scannerSweepStart;
extern float targetPointerAngle;
extern uint32_t targetPointerTime;
extern int32_t zyosyuTargetLock;
extern int32_t zyosyuTargetKind;
extern int32_t zyosyuTargetIndex;
extern float zyosyuTargetAngle;
extern float kaizyouKichiAngle;
extern uint32_t zyosyuRefreshTime;

void updateTargetPointers();
void drawFireMarker(uint16_t x, uint16_t y);
