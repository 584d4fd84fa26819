// The cast roll: every kind of the game in one column, with its name, one frame per call.
#pragma once
#include <cstdint>

// The roll's own animation counters c0..c9. c6 is the UNMO MI's own counter, so its slot here
// stays unused; the test screen's gallery steps some of these too.
enum { CAST_ANIM_FRAME_COUNT = 10 };
extern int32_t castAnimFrames[CAST_ANIM_FRAME_COUNT];

// One frame of the roll anchored at (x, y); steps the counters after the rows that use them.
void drawCastRoll(float x, float y);
