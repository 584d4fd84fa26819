#include "player/target_pointers.h"

int32_t scannerSweepState = 0;
uint32_t scannerSweepStart = 0;
float targetPointerAngle = 0;
uint32_t targetPointerTime = 0;
int32_t zyosyuTargetLock = 0;
int32_t zyosyuTargetKind = 0;
int32_t zyosyuTargetIndex = 0;
float zyosyuTargetAngle = 0;
float kaizyouKichiAngle = 0;
uint32_t zyosyuRefreshTime = 0;

void updateTargetPointers() {}
void drawFireMarker(uint16_t, uint16_t) {}
