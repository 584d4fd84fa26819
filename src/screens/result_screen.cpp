#include "screens/result_screen.h"

int32_t castAnimFrames[CAST_ANIM_FRAME_COUNT] = {};

void runResultScreen() {}
