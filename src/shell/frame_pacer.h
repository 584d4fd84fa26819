// Holds the game to one presented frame per 16 ms, skips presents when it runs slow, counts FPS.
#pragma once
#include <cstdint>

enum { FRAME_PERIOD_MS = 16, FRAME_SKIP_CHECK_MS = 24, FPS_WINDOW_MS = 1000 };

extern uint32_t nowMs;  // the one clock of the game, taken at the start of paceFrame
extern uint32_t frameEndMs;
extern uint32_t frameSkipCheckMs;
extern uint8_t frameSkipCount;
extern const char* frameSkipLabel;  // "ON" / "OFF"; NULL before the first check
extern uint8_t fpsFrameCount;
extern uint32_t fpsWindowStartMs;
extern int32_t fpsWindowPhase;
extern uint8_t fpsAccumulator;
extern uint8_t fps;
extern int32_t cpuSleepMs;

void paceFrame();
