// The KAME's blitters, one per kind of part, and its assembly before the fight. Mode 1 draws a
// part animated by its clock, mode 2 destroyed, mode 0 the burnt-out hull of the wreck (the
// small parts and the glow draw nothing in mode 0). The top left of the part is at (x, y).
#pragma once

void drawBossCPartA(int mode, int anim, float x, float y);
void drawBossCPartB(int mode, int anim, float x, float y);
void drawBossCPartC(int mode, int anim, float x, float y);
void drawBossCPartD(int mode, int anim, float x, float y);
void drawBossCPartE1(int mode, int anim, float x, float y);
void drawBossCPartE2(int mode, int anim, float x, float y);
void drawBossCPartF1(int mode, int anim, float x, float y);
void drawBossCPartF2(int mode, int anim, float x, float y);
void drawBossCLightsUp(int mode, int anim, float x, float y);
void drawBossCLightsDown(int mode, int anim, float x, float y);
void drawBossCPartH(int mode, int anim, float x, float y);
void drawBossCPartI(int mode, int anim, float x, float y);
// Drawn only on frames where framePhase4 is 2, 12 pixels above y.
void drawBossCGlow(int mode, int anim, float x, float y);

// Horizontal offsets of the plate groups A, B, C, D, E and F while they fly in.
enum { KAME_PLATE_GROUP_COUNT = 6 };
extern float kameAssemblyOffsets[KAME_PLATE_GROUP_COUNT];
// Phase 0 puts the plates at their starting offsets, phase 1 moves and draws them, phase 2 draws
// the assembled hull; anim is the plates' clock.
void animateKameAssembly(int phase, int anim, float x, float y);

// The cell of each clock table: hull plates (0..401), small parts (0..101) and the glow.
int kameHullCell(int anim);
int kameSmallPartCell(int anim);
int kameGlowCell(int anim);
