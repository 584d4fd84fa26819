// Target pointers around the craft: the scanner sweep and the special-target pointer shown
// while a boss fight, a UFO or the ruin's KODAIZIN is on, and the ZYOSYU scope rings that
// point at a mission target chosen by the mission type and at the sea base.
#pragma once
#include <cstdint>

enum { SCANNER_SWEEP_IDLE = 0, SCANNER_SWEEP_RUNNING = 1, SCANNER_SWEEP_DONE = 2 };
enum { POINTER_REFRESH_MS = 250, SWEEP_MARK_MS = 40, SWEEP_MS = 1000, RING_POSITIONS = 24 };
// Where a target's bearing is measured from: the sea base's place at offset (0, 0).
enum { POINTER_REFERENCE_X = 288, POINTER_REFERENCE_Y = 213 };

extern int32_t scannerSweepState;
extern uint32_t scannerSweepStart;
extern float targetPointerAngle;
extern uint32_t targetPointerTime;
extern int32_t zyosyuTargetLock;
extern int32_t zyosyuTargetKind;  // the table the target lies in, by the mission type's codes
extern int32_t zyosyuTargetIndex;
extern float zyosyuTargetAngle;
extern float kaizyouKichiAngle;
extern uint32_t zyosyuRefreshTime;
// The mission type the lock was last seen under; a change drops the lock, since the kind
// codes name different tables in different mission types.
extern int32_t zyosyuLockMissionType;

// Degrees toward (dx, dy), 0 right, 90 down, clamped into [-180, 180].
float pointerAngle(float dx, float dy);
// The ring position 0..23 of an angle (0 right, growing clockwise on screen), -1 for none.
int32_t ringPositionOf(float angle);

void updateTargetPointers();
void updateScannerSweep();
void drawTargetPointer(float angle);
void drawScopeRing(float targetAngle, float baseAngle);
void drawSweepMark(uint16_t cellX, uint16_t x, uint16_t y);
void drawPointerHead();
void drawScopeMarkA(int32_t frame, uint16_t x, uint16_t y);
void drawScopeMarkB(int32_t frame, uint16_t x, uint16_t y);
// The homing bomb's lock frame; drawn on odd frames only.
void drawFireMarker(uint16_t x, uint16_t y);
