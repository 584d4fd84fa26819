// The result screen and its cast roll.
#pragma once
#include <cstdint>

// The cast roll's animation counters c0..c9; c6 stands for the UNMO MI's own counter and its
// slot here is unused. The test screen's gallery steps some of them too.
enum { CAST_ANIM_FRAME_COUNT = 10 };
extern int32_t castAnimFrames[CAST_ANIM_FRAME_COUNT];

void runResultScreen();
